#include "resultwindow.h"
#include "access.h"

#include "mtpfonts.h"
#include "resultprint.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

TFormOzenka::TFormOzenka(QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FormOzenka"));
    setWindowTitle(QStringLiteral("Результат"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(lab::defaultFont());
    resize(lab::clientOf(531, 375));
    lab::setBackground(this, QColor(0xE6, 0xF9, 0xF2));

    Image1 = lab::picture(this, "Image1", {0, 0, 281, 347}, QStringLiteral(":/shell/pictures/result.png"));

    lab::markDecorative(Image1);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { background-color: #D9D9FF; border: 4px solid #9BCDFF; }"));
    Shape1->setGeometry(280, 0, 243, 347);

    const QFont text = lab::font("Arial", 13, true);
    const QColor black(Qt::black), blue(Qt::blue);
    Label7 = lab::label(this, "Label7", {304, 24, 0, 0}, QStringLiteral("Студент"), text, black);
    LabelSoname = lab::label(this, "LabelSoname", {368, 24, 0, 0}, QStringLiteral("XXX"), text, blue);
    Label8 = lab::label(this, "Label8", {304, 56, 0, 0}, QStringLiteral("группы"), text, black);
    LabelGroup = lab::label(this, "LabelGroup", {368, 56, 0, 0}, QStringLiteral("XXX"), text, blue);
    Label9 = lab::label(this, "Label9", {296, 104, 160, 38}, QStringLiteral("выполнил работу    с результатом :"),
                        text, black, Qt::AlignLeft | Qt::AlignTop, true);
    Label10 = lab::label(this, "Label10", {328, 168, 0, 0}, QStringLiteral("Всего вопросов :"), text, black);
    LabelVopros = lab::label(this, "LabelVopros", {448, 168, 0, 0}, QStringLiteral("0"), text, blue);
    Label11 = lab::label(this, "Label11", {328, 192, 0, 0}, QStringLiteral("Верных ответов :"), text, black);
    LabelVerno = lab::label(this, "LabelVerno", {448, 192, 0, 0}, QStringLiteral("0"), text, blue);
    Label12 = lab::label(this, "Label12", {328, 216, 0, 0}, QStringLiteral("За время "), text, black);
    LabelTime = lab::label(this, "LabelTime", {400, 216, 0, 0}, QStringLiteral("00:00"), text, blue);
    Label1 = lab::label(this, "Label1", {344, 288, 0, 0}, QStringLiteral("Оценка :"), lab::font("Arial", 16, true),
                        black);
    LabelResult = lab::label(this, "LabelResult", {424, 286, 0, 0}, QStringLiteral("0"),
                             lab::font("Arial", 21, true), blue);

    // Below the grade, inside the frame: the result on paper, and a word
    // when the journal could not take it.
    LabelJournal = lab::label(this, "LabelJournal", {290, 236, 226, 46}, QString(), lab::font("Arial", 11, true),
                              QColor(0x8B, 0, 0), Qt::AlignLeft | Qt::AlignTop, true);
    LabelJournal->hide();
    const struct { QPushButton** button; const char* name; const char* text; QRect at; } buttons[] = {
        {&ButtonPrint, "ButtonPrint", "Печать", {290, 318, 80, 23}},
        {&ButtonPdf, "ButtonPdf", "Сохранить PDF", {376, 318, 138, 23}},
    };
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromUtf8(b.text), this);
        (*b.button)->setObjectName(QLatin1String(b.name));
        (*b.button)->setGeometry(b.at);
        (*b.button)->setFont(lab::font("Arial", 12, true));
        (*b.button)->setEnabled(false);   // nothing to print before a finished test
    }
    connect(ButtonPrint, &QPushButton::clicked, this, [this] { journal::printResult(this, shown); });
    connect(ButtonPdf, &QPushButton::clicked, this, [this] { journal::saveResultPdf(this, shown); });
}

void TFormOzenka::showRecord(const journal::Record& r, const journal::Written& w) {
    shown = r;
    ButtonPrint->setEnabled(true);
    ButtonPdf->setEnabled(true);
    const QString full = journal::notice(w);
    LabelJournal->setVisible(!full.isEmpty());
    LabelJournal->setToolTip(full);
    LabelJournal->setAccessibleName(full);
    if (full.isEmpty()) return;
    LabelJournal->setText(w.file.isEmpty()
                              ? QStringLiteral("Не записано в журнал! Распечатайте или сохраните результат.")
                              : QStringLiteral("Не записано в журнал. Сохранено в %1")
                                    .arg(QDir::toNativeSeparators(QFileInfo(w.file).absolutePath())));
    qWarning("%s", qPrintable(full));
}
