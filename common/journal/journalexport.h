#pragma once
#include "journal.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// What leaves the journal for the teacher's own tools: a table for a
// spreadsheet, a printed list, one student's result on one sheet.
namespace journal {

// The columns of the journal's table, as the window and the exports name them.
QStringList columnTitles();
// One record's cells, in the order of columnTitles().
QStringList cells(const Record& r);
// How long the work took, "м:сс".
QString duration(const Record& r);

// CSV for LibreOffice Calc and the like: UTF-8 with a byte-order mark (so
// Cyrillic is read as such), comma-separated, every cell quoted, CRLF lines.
QByteArray toCsv(const QList<Record>& records);

// The journal as a list on paper (landscape A4 pages).
bool writeListPdf(const QList<Record>& records, const QString& title, const QString& path, QString* problem = nullptr);

// One student's result and answers, laid out for one A4 page in black and
// white (scaled down if the answers would need more).
QString resultHtml(const Record& r);
void paintResult(const Record& r, QPagedPaintDevice* device);
bool writeResultPdf(const Record& r, const QString& path, QString* problem = nullptr);

} // namespace journal
