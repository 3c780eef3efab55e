#include "panesu.h"
#include "access.h"

#include "mtpfonts.h"
#include "panepicture.h"
#include "panetext.h"

#include <QLabel>
#include <QScrollBar>

PaneSU::PaneSU(QWidget* menu) : TheoryPane(menu, "ScrollBoxSU", {517, 306}, QColor(0xFF, 0xB7, 0xB7)) {
    QPalette bar = verticalScrollBar()->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        bar.setColor(role, QColor(0xFF, 0xBB, 0xBB));
    verticalScrollBar()->setPalette(bar);

    QFont title = lab::font("Arial Black", panePixels(11));
    title.setUnderline(true);
    Label1 = heading("Label1", {20, 0, 469, 23}, "Функции и коды полей сигнальных единиц", title,
                     QColor(0x80, 0x00, 0x40));
    Memo1 = text("Memo1", {8, 32, 485, 120}, 9, ":/panes/texts/Memo1.txt");
    Image1 = picture("Image1", {8, 152, 485, 81}, ":/panes/pictures/Image1.png");
    lab::describe(Image1, QStringLiteral("Значащая сигнальная единица ЗНСЕ (MSU)"),
                  QStringLiteral("Поля слева направо: флаг F, проверочные биты CK, поле сигнальной информации SIF, байт служебной информации SIO, резерв, индикатор длины LI, FIB, FSN, BIB, BSN, флаг F; первым передается бит справа."));
    StaticText1 = textLine("StaticText1", {16, 232, 310, 17},
                           "ЗНСЕ служат для передачи любой сигнальной информации.", 9);
    Image2 = picture("Image2", {8, 256, 485, 89}, ":/panes/pictures/Image2.png");
    lab::describe(Image2, QStringLiteral("Заполняющая сигнальная единица ЗПСЕ (FISU)"),
                  QStringLiteral("Поля слева направо: F, CK, резерв, LI, FIB, FSN, BIB, BSN, F; первым передается бит справа."));
    Memo2 = text("Memo2", {8, 344, 485, 40}, 9, ":/panes/texts/Memo2.txt");
    Image3 = picture("Image3", {8, 384, 485, 86}, ":/panes/pictures/Image3.png");
    lab::describe(Image3, QStringLiteral("Сигнальная единица состояния звена СЕСЗ (LSSU)"),
                  QStringLiteral("Поля слева направо: F, CK, поле состояния SF, резерв, LI, FIB, FSN, BIB, BSN, F; первым передается бит справа."));
    Memo4 = text("Memo4", {8, 464, 485, 73}, 9, ":/panes/texts/Memo4.txt");
    Memo5 = text("Memo5", {176, 528, 317, 113}, 9, ":/panes/texts/Memo5.txt");
    Image4 = picture("Image4", {8, 536, 161, 65}, ":/panes/pictures/Image4.png", LeftTop);
    lab::describe(Image4, QStringLiteral("Поле состояния ПСО (SF)"),
                  QStringLiteral("Биты H, G, F, E, D — резерв, биты C, B, A — индикация состояния; бит A передается первым."));
    Memo3 = text("Memo3", {8, 640, 485, 369}, 9, ":/panes/texts/Memo3.txt");
    Image5 = picture("Image5", {8, 1008, 485, 99}, ":/panes/pictures/Image5.png");
    lab::describe(Image5, QStringLiteral("Байт служебной информации БСИ (SIO)"),
                  QStringLiteral("Подполе подвида службы SSF: индикатор сети NI в битах D и C, биты B и A — резерв; индикатор пользователя SI — код подсистемы из четырех бит; бит A поля SI передается первым."));
    Memo6 = text("Memo6", {8, 1098, 485, 231}, 9, ":/panes/texts/Memo6.txt");
    Memo7 = text("Memo7", {8, 1328, 485, 153}, 9, ":/panes/texts/Memo7.txt");
    Image6 = picture("Image6", {8, 1480, 485, 97}, ":/panes/pictures/Image6.png");
    lab::describe(Image6, QStringLiteral("Этикетка маршрутизации"),
                  QStringLiteral("Поля слева направо: код селекции звена SLS, код исходящего пункта OPC, код пункта назначения DPC; младший бит DPC передается первым."));
    Memo9 = text("Memo9", {8, 1584, 477, 72}, 9, ":/panes/texts/Memo9.txt");
    Image7 = picture("Image7", {8, 1656, 485, 75}, ":/panes/pictures/Image7.png");
    lab::describe(Image7, QStringLiteral("Разделение нагрузки между звеньями"),
                  QStringLiteral("Пункты ПСa (исходящий, OPC) и ПСb (назначения, DPC) соединены двумя звеньями; нагрузка делится между ними по младшему биту кода селекции звена SLS."));
    Memo8 = text("Memo8", {8, 1736, 477, 71}, 9, ":/panes/texts/Memo8.txt");
    Image8 = picture("Image8", {8, 1800, 485, 329}, ":/panes/pictures/Image8.png");
    lab::describe(Image8, QStringLiteral("Типы этикеток"),
                  QStringLiteral("Тип A — сообщения управления сетью MTP: SLC, OPC, DPC; тип B — подсистема TUP: CIC, OPC, DPC; тип C — подсистема ISUP: резерв, CIC, SLS, OPC, DPC; тип D — подсистема SCCP: SLS, OPC, DPC; первый передаваемый бит справа."));
    Memo10 = text("Memo10", {8, 2129, 485, 71}, 9, ":/panes/texts/Memo10.txt");
    Image9 = picture("Image9", {0, 2199, 493, 295}, ":/panes/pictures/Image9.png");
    lab::describe(Image9, QStringLiteral("ЗНСЕ (MSU) с раскрытыми полями SIO и SIF"),
                  QStringLiteral("SIO раскрыт на индикатор сети NI, резерв и индикатор пользователя SI; SIF — на сигнальную информацию, тип сообщения (H1, H0) и этикетку (CIC, OPC, DPC)."));
    Memo11 = text("Memo11", {8, 2509, 485, 250}, 9, ":/panes/texts/Memo11.txt");

    setLayoutTable({
        // control       top normal, large   height normal, large   points
        {Memo1,          {32, 32},           {120, 193},            {9, 12}},
        {StaticText1,    {232, 312},         {17, 24},              {9, 12}},
        {Memo2,          {344, 432},         {40, 65},              {9, 12}},
        {Memo4,          {464, 584},         {73, 113},             {9, 12}},
        {Memo5,          {528, 680},         {113, 169},            {9, 12}},
        {Memo3,          {640, 842},         {369, 571},            {9, 12}},
        {Memo6,          {1098, 1514},       {231, 353},            {9, 12}},
        {Memo7,          {1328, 1856},       {153, 227},            {9, 12}},
        {Memo9,          {1584, 2202},       {72, 111},             {9, 12}},
        {Memo8,          {1736, 2372},       {71, 107},             {9, 12}},
        {Memo10,         {2129, 2801},       {71, 110},             {9, 12}},
        {Memo11,         {2509, 3221},       {250, 450},            {9, 12}},
        {Image1,         {152, 224}},
        {Image2,         {256, 344}},
        {Image3,         {384, 496}},
        {Image4,         {536, 704}},
        {Image5,         {1008, 1408}},
        {Image6,         {1480, 2080}},
        {Image7,         {1656, 2302}},
        {Image8,         {1800, 2474}},
        {Image9,         {2199, 2911}},
    });
    finishBuild();
}

void PaneSU::ScrollBoxSUResize() { switchLayout(Memo1, 500); }
