#pragma once
#include <QString>

class QWidget;

// What the pictures of the lab work show, as a screen reader reads them:
// a name and a short description, looked up by the picture's file name.
// The pictures of the theory and of the tests are the same drawings where
// they share a file, so they read the same.
namespace isup {

// Names and describes the picture control `w` showing `resource`; a
// picture the table does not know keeps what it has.
void describePicture(QWidget* w, const QString& resource);

// The name and description of a picture file; empty if unknown.
struct PictureText {
    QString name, description;
};
PictureText pictureText(const QString& resource);

} // namespace isup
