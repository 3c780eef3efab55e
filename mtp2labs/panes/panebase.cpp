#include "panebase.h"
#include "access.h"

#include "canvas/errorcorrection.h"
#include "mtpfonts.h"

PaneBase::PaneBase(QWidget* menu)
    : TheoryPane(menu, "ScrollBoxBase", {517, 305}, QColor(0xFF, 0xB9, 0xB9)) {
    Label5 = heading("Label5", {8, 8, 486, 24}, "Основной (базовый) метод защиты от ошибок",
                     lab::font("Arial", panePixels(16), true), QColor(0x80, 0x00, 0x00), TopOnly);
    Memo16 = text("Memo16", {8, 40, 480, 671}, 8, ":/panes/texts/Memo16.txt");
    Edit9 = overlay("Edit9", {120, 160, 265, 30}, "Алгоритм базового метода", 14);
    ChartBase = chart("ChartBase", {-3, 697, 497, 226}, QColor(0xE8, 0xE8, 0xE8));
    lab::describe(ChartBase, QStringLiteral("Алгоритм базового метода"),
                  QStringLiteral("Пункты А и Б со звеном между ними: Б подтверждает принятые значащие сигнальные "
                                 "единицы или, приняв единицу с ошибкой, инвертирует бит BIB, и А повторяет "
                                 "единицы из буфера повторной передачи; кнопка «Базовый метод» проигрывает сцену."));
    BBBase = button("BBBase", {165, 934, 169, 25}, "Базовый метод", lab::font("Arial", panePixels(10)));

    setLayoutTable({
        // control   top normal, large   height normal, large   points
        {Label5,     {8, 8}},
        {Memo16,     {40, 40},           {671, 1016},           {8, 12}},
        {Edit9,      {160, 232}},
        {ChartBase,  {697, 1049}},
        {BBBase,     {934, 1286}},
    });
    chartGroup(ChartBase, {BBBase});
    finishBuild();
    connectBaseAnimation(ChartBase, BBBase);
}

void PaneBase::ScrollBoxBaseResize() { switchLayout(Memo16, 600); }
