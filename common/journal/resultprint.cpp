#include "resultprint.h"
#include "journalexport.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace journal {

std::function<QString(QWidget*, const QString&)> choosePdfPath = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить PDF"), QDir::home().filePath(suggested),
                                        QStringLiteral("PDF (*.pdf)"));
};

void printResult(QWidget* parent, const Record& r) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setDocName(r.surname + QStringLiteral(" — ") + r.work);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted) return;
    paintResult(r, &printer);
}

bool saveResultPdf(QWidget* parent, const Record& r) {
    QString name = QStringLiteral("%1-%2.pdf").arg(r.surname.trimmed(), r.end.date().toString(Qt::ISODate));
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString path = choosePdfPath(parent, name);
    if (path.isEmpty()) return false;
    QString problem;
    if (writeResultPdf(r, path, &problem)) return true;
    QMessageBox::warning(parent, QStringLiteral("Сохранить PDF"), QStringLiteral("PDF не сохранён: %1").arg(problem));
    return false;
}

} // namespace journal
