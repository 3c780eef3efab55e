#include "resultwindow.h"
#include "access.h"

#include "mtpfonts.h"

#include <QFrame>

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
}
