#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class FcImageBtn;
class LabPanel;
class QWidget;

// Building blocks shared by the question area and the reference pages of
// test part two.
namespace part2 {
QFont sans(int px, bool bold = false);
QFont times(int px, bool bold = false);
// A panel filled with the tiled background of the test pages.
LabPanel* texturedPanel(QWidget* parent, const char* name, const QRect& r);
// An image button drawn as the grey shaded oval, with a raised caption.
FcImageBtn* ovalButton(QWidget* parent, const char* name, const QRect& r, const QString& caption, const QFont& font,
                       const QColor& color = Qt::black);
// The captured message as the trace tool printed it.
QString messageText();
} // namespace part2
