#include "journalexport.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace journal {

namespace {

QString esc(const QString& s) { return s.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")); }

QString csvCell(QString s) {
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Lays the document out at the page's width and draws it on one page,
// shrunk to fit when it is longer.
void paintOnePage(QTextDocument& doc, QPagedPaintDevice* device) {
    QPainter p(device);
    const QRect page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    // Lay out in points so that the text keeps its size on any resolution.
    const qreal scale = device->logicalDpiX() / 72.0;
    const qreal width = page.width() / scale;
    doc.setPageSize(QSizeF(width, 1e9));
    doc.setTextWidth(width);
    const qreal height = doc.size().height();
    const qreal fit = std::min<qreal>(1.0, page.height() / scale / height);
    p.scale(scale * fit, scale * fit);
    doc.drawContents(&p);
}

// QPdfWriter finds out only while painting that it cannot write its file,
// and says nothing; ask first.
bool writable(const QString& path, QString* problem) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) return true;
    if (problem) *problem = QStringLiteral("%1: %2").arg(path, f.errorString());
    return false;
}

} // namespace

QStringList columnTitles() {
    return {QStringLiteral("Программа"), QStringLiteral("Работа"),    QStringLiteral("Фамилия"),
            QStringLiteral("Группа"),    QStringLiteral("Дата"),      QStringLiteral("Начало"),
            QStringLiteral("Конец"),     QStringLiteral("Время"),     QStringLiteral("Вопросов"),
            QStringLiteral("Верно"),     QStringLiteral("Оценка"),    QStringLiteral("Завершена"),
            QStringLiteral("Компьютер")};
}

QString duration(const Record& r) {
    if (!r.start.isValid() || !r.end.isValid()) return {};
    const qint64 s = std::max<qint64>(0, r.start.secsTo(r.end));
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QStringList cells(const Record& r) {
    return {r.program,
            r.work,
            r.surname,
            r.group,
            r.start.date().toString(QStringLiteral("dd.MM.yyyy")),
            r.start.time().toString(QStringLiteral("HH:mm")),
            r.end.time().toString(QStringLiteral("HH:mm")),
            duration(r),
            QString::number(r.asked),
            QString::number(r.right),
            r.grade,
            r.finished ? QStringLiteral("да") : QStringLiteral("нет, прервана"),
            r.pc};
}

QByteArray toCsv(const QList<Record>& records) {
    QByteArray out("\xEF\xBB\xBF");
    auto row = [&out](const QStringList& cells) {
        QStringList quoted;
        for (const QString& c : cells) quoted << csvCell(c);
        out += quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
    };
    row(columnTitles());
    for (const Record& r : records) row(cells(r));
    return out;
}

bool writeListPdf(const QList<Record>& records, const QString& title, const QString& path, QString* problem) {
    QString html = QStringLiteral("<h3>%1</h3><table border=1 cellspacing=0 cellpadding=3 width=100%><tr>").arg(esc(title));
    for (const QString& t : columnTitles()) html += QStringLiteral("<th>%1</th>").arg(esc(t));
    html += QStringLiteral("</tr>");
    for (const Record& r : records) {
        html += QStringLiteral("<tr>");
        for (const QString& c : cells(r)) html += QStringLiteral("<td>%1</td>").arg(esc(c));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    if (!writable(path, problem)) return false;
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    pdf.setTitle(title);
    QTextDocument doc;
    QFont f = doc.defaultFont();
    f.setPointSizeF(8);
    doc.setDefaultFont(f);
    doc.setHtml(html);
    doc.print(&pdf);
    return true;
}

QString resultHtml(const Record& r) {
    QString h;
    h += QStringLiteral("<h2>%1</h2>").arg(esc(r.work));
    h += QStringLiteral("<table cellpadding=2>");
    auto line = [&h](const QString& k, const QString& v) {
        h += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td></tr>").arg(esc(k), esc(v));
    };
    line(QStringLiteral("Студент:"), r.surname);
    line(QStringLiteral("Группа:"), r.group);
    line(QStringLiteral("Начало:"), r.start.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    line(QStringLiteral("Конец:"), r.end.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    line(QStringLiteral("Затрачено времени:"), duration(r));
    line(QStringLiteral("Задано вопросов:"), QString::number(r.asked));
    line(QStringLiteral("Верных ответов:"), QString::number(r.right));
    line(QStringLiteral("Оценка:"), r.grade);
    if (!r.finished) line(QStringLiteral("Внимание:"), QStringLiteral("тест прерван до конца"));
    h += QStringLiteral("</table>");
    if (!r.answers.isEmpty()) {
        // Black and white: the verdict is a word, not a colour.
        h += QStringLiteral("<p></p><table border=1 cellspacing=0 cellpadding=3 width=100%>"
                            "<tr><th>№</th><th>Вопрос</th><th>Ответ</th><th>Итог</th></tr>");
        for (int i = 0; i < r.answers.size(); ++i) {
            const Answer& a = r.answers[i];
            h += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td></tr>")
                     .arg(i + 1)
                     .arg(esc(a.asked), esc(a.given),
                          a.right ? QStringLiteral("верно") : QStringLiteral("<b>НЕВЕРНО</b>"));
        }
        h += QStringLiteral("</table>");
    }
    return h;
}

void paintResult(const Record& r, QPagedPaintDevice* device) {
    QTextDocument doc;
    QFont f = doc.defaultFont();
    f.setPointSizeF(9);
    doc.setDefaultFont(f);
    doc.setHtml(resultHtml(r));
    paintOnePage(doc, device);
}

bool writeResultPdf(const Record& r, const QString& path, QString* problem) {
    if (!writable(path, problem)) return false;
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(r.surname + QStringLiteral(" — ") + r.work);
    paintResult(r, &pdf);
    return true;
}

} // namespace journal
