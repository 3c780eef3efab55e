#include "runjournal.h"
#include "access.h"
#include "build.h"
#include "colors.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "journalwindow.h"
#include "resultprint.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

using namespace lab::col;

namespace isup {

journal::Run& currentRun() {
    static journal::Run run;
    return run;
}

void buildResultActions(QWidget* page) {
    // Beside "Выход в меню", in the same navy bold serif.
    const struct { const char* name; const char* caption; QRect at; void (*act)(QWidget*, const journal::Record&); } buttons[] = {
        {"ButtonPrint", "Печать", {472, 533, 130, 42}, &journal::printResult},
        {"ButtonPdf", "Сохранить PDF", {614, 533, 170, 42},
         [](QWidget* parent, const journal::Record& r) { journal::saveResultPdf(parent, r); }},
    };
    for (const auto& b : buttons) {
        auto* btn = lab::make<FcShapeBtn>(page, b.name, b.at.x(), b.at.y(), b.at.width(), b.at.height());
        btn->setShape(FcShapeBtn::RoundRect);
        btn->setColor(QColor(0xE8, 0xE8, 0xF0));
        btn->setCaptionColor(clNavy);
        btn->setFont(lab::font("Times New Roman", 19, true));
        btn->setCaption(QString::fromUtf8(b.caption));
        btn->setCursor(Qt::PointingHandCursor);
        btn->setFocusPolicy(Qt::TabFocus);
        auto act = b.act;
        QObject::connect(btn, &FcShapeBtn::clicked, page, [page, act] { act(page->window(), currentRun().record()); });
    }
    // A plain light plate, so that the words read on the stone.
    auto* note = lab::make<QLabel>(page, "LabelJournal", 120, 350, 560, 100);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setFont(lab::font("MS Sans Serif", 16, true));
    note->setStyleSheet(QStringLiteral("QLabel { background: #FFF8E0; color: #8B0000; border: 2px solid #8B0000; padding: 6px; }"));
    note->hide();
}

void buildJournalEntry(QWidget* titlePage) {
    // In the sky at the top right, out of the way of the student's buttons.
    auto* btn = lab::make<FcShapeBtn>(titlePage, "ButtonJournal", 596, 12, 186, 32);
    btn->setShape(FcShapeBtn::RoundRect);
    btn->setColor(QColor(0xE8, 0xE8, 0xF0));
    btn->setCaptionColor(clNavy);
    btn->setFont(lab::font("MS Sans Serif", 15, true));
    btn->setCaption(QStringLiteral("Журнал результатов"));
    btn->setCursor(Qt::PointingHandCursor);
    btn->setFocusPolicy(Qt::TabFocus);
    QObject::connect(btn, &FcShapeBtn::clicked, titlePage, [titlePage] { JournalWindow::openOver(titlePage->window()); });
}

void showRecorded(QWidget* page, const journal::Written& w) {
    auto* note = page->findChild<QLabel*>(QStringLiteral("LabelJournal"));
    if (!note) return;
    const QString text = journal::notice(w);
    note->setText(text);
    note->setAccessibleName(text);
    note->setVisible(!text.isEmpty());
    if (!text.isEmpty()) qWarning("%s", qPrintable(text));
}

} // namespace isup
