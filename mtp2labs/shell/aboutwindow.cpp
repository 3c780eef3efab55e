#include "aboutwindow.h"
#include "access.h"
#include "licence.h"

#include "mtpfonts.h"

TFormAbout::TFormAbout(QWidget* parent) : LabForm(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(lab::defaultFont());
    setFixedSize(435, 257);
    lab::setBackground(this, QColor(0x80, 0xFF, 0xFF));

    const QFont heading = lab::font("Arial", 16, true);
    const QFont small = lab::font("MS Sans Serif", 11, true);
    Image1 = lab::picture(this, "Image1", {8, 8, 177, 241}, QStringLiteral(":/shell/pictures/about.png"));
    lab::markDecorative(Image1);
    Label1 = lab::label(this, "Label1", {192, 32, 233, 49}, QStringLiteral("Цикл лабораторных работ для  изучения"),
                        heading, Qt::black, Qt::AlignHCenter | Qt::AlignTop, true);
    Label2 = lab::label(this, "Label2", {208, 72, 195, 20}, QStringLiteral("системы сигнализации"), heading,
                        Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = lab::label(this, "Label3", {264, 96, 0, 0}, QStringLiteral("ОКС №7"), lab::font("Arial", 19, true),
                        QColor(0x00, 0x80, 0x00));
    // No names of real people: the credits name roles only.
    Label5 = lab::label(this, "Label5", {240, 144, 0, 0}, QStringLiteral("Автор : дипломник кафедры"), small,
                        Qt::black);
    Label6 = lab::label(this, "Label6", {208, 168, 0, 0}, QStringLiteral("Руководитель : доцент кафедры"), small,
                        Qt::black);
    Label4 = lab::label(this, "Label4", {224, 192, 0, 0}, QStringLiteral("Дипломный проект, 2002 г."), small,
                        Qt::black);
    LabelLicence = lab::label(this, "LabelLicence", {192, 224, 233, 16}, lab::versionAndLicence(),
                              lab::font("MS Sans Serif", 11), Qt::black, Qt::AlignHCenter | Qt::AlignTop);
}
