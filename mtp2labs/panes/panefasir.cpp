#include "panefasir.h"
#include "access.h"

#include "canvas/alignment.h"
#include "canvas/signalpaths.h"
#include "mtpfonts.h"

PaneFasir::PaneFasir(QWidget* menu)
    : TheoryPane(menu, "ScrollBoxFasir", {517, 305}, QColor(0xFF, 0xB7, 0xB7)) {
    const QColor maroon(0x80, 0x00, 0x00);
    Label2 = heading("Label2", {8, 0, 485, 22}, "Функции 2-го уровня ОКС №7",
                     lab::font("Arial", panePixels(14), true), maroon);
    Memo12 = text("Memo12", {8, 32, 489, 233}, 8, ":/panes/texts/Memo12.txt");
    Label3 = heading("Label3", {8, 264, 485, 19}, "Функциональные блоки 2-го уровня",
                     lab::font("Arial", panePixels(12), true), maroon);
    Chart2 = chart("Chart2", {8, 304, 481, 265}, QColor(0xEB, 0xEB, 0xEB));
    lab::describe(Chart2, QStringLiteral("Функциональные блоки 2-го уровня"),
                  QStringLiteral("Управление состоянием звена, управление начальным фазированием, управление "
                                 "перегрузкой, блок разграничения, управление передачей, управление приемом и "
                                 "контроль частоты ошибок; кнопки MSU, LSSU и FISU показывают путь сигнальной "
                                 "единицы через блоки."));
    const QFont small = lab::font("MS Sans Serif", panePixels(8));
    BBMSU = button("BBMSU", {136, 574, 75, 25}, "MSU", small);
    BBLSSU = button("BBLSSU", {216, 574, 75, 25}, "LSSU", small);
    BBFISU = button("BBFISU", {296, 574, 75, 25}, "FISU", small);
    Memo13 = text("Memo13", {8, 612, 489, 2164}, 8, ":/panes/texts/Memo13.txt");
    Edit1 = overlay("Edit1", {43, 717, 415, 28}, "Путь сигнальных единиц через уровень 2", 14);
    Edit2 = overlay("Edit2", {110, 1087, 281, 28}, "Контроль интенсивности ошибок", 12);
    Edit3 = overlay("Edit3", {113, 1460, 261, 28}, "Управление перегрузками", 14);
    Edit4 = overlay("Edit4", {57, 1492, 391, 21}, "Перегрузка в блоке управления приема (УВ)", 12);
    Edit5 = overlay("Edit5", {46, 1678, 398, 21}, "Перегрузка в блоке управления передачей (УИ)", 12);
    Edit6 = overlay("Edit6", {80, 1798, 332, 22}, "Таймеры, используемые на 2-м уровне", 12);
    Edit7 = overlay("Edit7", {30, 2078, 449, 27}, "Вхождение в связь - начальное фазирование", 14);
    Chart1 = chart("Chart1", {13, 2731, 481, 266}, QColor(0xEE, 0xEE, 0xEE));
    lab::describe(Chart1, QStringLiteral("Вхождение в связь — начальное фазирование"),
                  QStringLiteral("Состояния пункта А при фазировании, сигнальные единицы состояния звена, которыми "
                                 "он обменивается с пунктом Б, и таймеры каждого состояния; кнопка «Фазирование» "
                                 "проигрывает процедуру."));
    BBFas = button("BBFas", {170, 3004, 177, 21}, "Фазирование",
                   lab::font("MS Sans Serif", panePixels(10)));

    setLayoutTable({
        // control   top normal, large   height normal, large   points
        {Label2,     {0, 0}},
        {Memo12,     {32, 32},           {233, 353},            {8, 12}},
        {Label3,     {264, 392}},
        {Chart2,     {304, 424}},
        {BBMSU,      {574, 702}},
        {BBLSSU,     {574, 702}},
        {BBFISU,     {574, 702}},
        {Memo13,     {612, 740},         {2164, 3275},          {8, 12}},
        {Edit1,      {717, 893}},
        {Edit2,      {1087, 1471}},
        {Edit3,      {1460, 2052}},
        {Edit4,      {1492, 2100}},
        {Edit5,      {1678, 2382}},
        {Edit6,      {1798, 2558}},
        {Edit7,      {2078, 2990}},
        {Chart1,     {2731, 4003}},
        {BBFas,      {3004, 4294}},
    });
    chartGroup(Chart2, {BBMSU, BBLSSU, BBFISU});
    chartGroup(Chart1, {BBFas});
    finishBuild();
    connectSignalPaths(Chart2, BBMSU, BBLSSU, BBFISU);
    connectAlignment(Chart1, BBFas);
}

void PaneFasir::ScrollBoxFasirResize() { switchLayout(Memo12, 500); }
