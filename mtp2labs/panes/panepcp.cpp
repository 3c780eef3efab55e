#include "panepcp.h"
#include "access.h"

#include "canvas/errorcorrection.h"
#include "mtpfonts.h"

#include <QLabel>

PanePCP::PanePCP(QWidget* menu)
    : TheoryPane(menu, "ScrollBoxPCP", {518, 305}, QColor(0xFF, 0xB7, 0xB7)) {
    Label4 = heading("Label4", {16, 0, 481, 49}, "Метод превентивного циклического повторения",
                     lab::font("Arial", panePixels(16), true), QColor(0x80, 0x00, 0x00), TopOnly);
    Label4->setWordWrap(true);
    Memo15 = text("Memo15", {8, 56, 481, 454}, 8, ":/panes/texts/Memo15.txt");
    Edit8 = overlay("Edit8", {155, 172, 185, 21}, "Алгоритм метода ПЦП", 12);
    ChartPCP = chart("ChartPCP", {0, 499, 497, 223}, QColor(0xEE, 0xEE, 0xEE));
    lab::describe(ChartPCP, QStringLiteral("Алгоритм метода ПЦП"),
                  QStringLiteral("Пункты А и Б со звеном между ними: А хранит переданные значащие сигнальные "
                                 "единицы в буфере повторной передачи и, пока нет новых, циклически повторяет "
                                 "неподтвержденные; кнопка «Метод ПЦП» проигрывает сцену."));
    BBPCP = button("BBPCP", {176, 733, 139, 25}, "Метод ПЦП", lab::font("Arial", panePixels(10)));

    setLayoutTable({
        // control   top normal, large   height normal, large   points
        {Label4,     {0, 0}},
        {Memo15,     {56, 56},           {454, 703},            {8, 12}},
        {Edit8,      {172, 236}},
        {ChartPCP,   {499, 747}},
        {BBPCP,      {733, 981}},
    });
    chartGroup(ChartPCP, {BBPCP});
    finishBuild();
    connectPcpAnimation(ChartPCP, BBPCP);
}

void PanePCP::ScrollBoxPCPResize() { switchLayout(Memo15, 600); }
