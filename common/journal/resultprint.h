#pragma once
#include "journal.h"

#include <functional>

class QWidget;

// "Печать" and "Сохранить PDF" of the result pages: the result of one run
// on one A4 sheet.
namespace journal {

// Asks where to save the PDF (suggested file name given); empty = cancelled.
// A test puts its own answer here.
extern std::function<QString(QWidget* parent, const QString& suggested)> choosePdfPath;

void printResult(QWidget* parent, const Record& r);
// Asks for a file and writes the PDF; says so when it could not.
bool saveResultPdf(QWidget* parent, const Record& r);

} // namespace journal
