// The coding example of theory section two: one captured IAM, cut into
// segments of octets; each segment brings up the table that decodes it, and
// rows of those tables lead to the pages that explain their fields.
#include "access.h"
#include "build.h"
#include "colors.h"
#include "fcimagebtn.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "picturebox.h"
#include "teor2assets.h"
#include "teor2window.h"
#include "workbench.h"

#include <QLabel>
#include <QStackedWidget>

using namespace lab::col;

namespace {

// The segments left to right, top to bottom; each opens the sub-page of its
// Tag, which holds the decoding table of its octets.
struct Segment {
    QRect at;
    const char* octets;
    const char* what;
};
const Segment Segments[] = {
    {QRect(32, 64, 121, 25), "D7 C9 25 85", "BSN, BIB, FSN, FIB, LI, SIO"},
    {QRect(168, 64, 209, 25), "C1 64 00 38 03 00", "Этикетка маршрутизации и CIC"},
    {QRect(372, 63, 73, 30), "01 01", "Тип сообщения и характер соединения"},
    {QRect(453, 63, 68, 30), "48 00", "Индикаторы прямого вызова"},
    {QRect(512, 62, 169, 30), "0A 03 02 0A 08", "Категория вызывающего абонента, среда передачи, указатели"},
    {QRect(3, 103, 266, 27), "83 90 93 25 22 89 28 0F", "Номер вызываемого абонента"},
    {QRect(261, 104, 286, 27), "0A 07 03 13 24 24 55 46 18", "Номер вызывающего абонента"},
    {QRect(559, 103, 117, 27), "08 01 00 00", "Необязательные индикаторы прямого вызова, конец"},
};

// A link over a row of a decoding table, opening the page of its Tag.
struct Link {
    const char* name;
    QRect at;
    int tag;
};
struct Decoding {
    const char* image;
    QSize size;
    std::initializer_list<Link> links;
};
const Decoding Decodings[] = {
    {"Image20", QSize(684, 234), {}},
    {"Image21", QSize(684, 252), {{"Label32", QRect(248, 32, 289, 25), 5}}},
    {"Image22", QSize(681, 190), {{"Label33", QRect(248, 5, 225, 25), 4}, {"Label34", QRect(248, 34, 417, 25), 12}}},
    {"Image23", QSize(681, 380), {{"Label36", QRect(248, 2, 353, 25), 8}}},
    {"Image24", QSize(681, 200), {{"Label37", QRect(248, 2, 353, 25), 9}, {"Label38", QRect(248, 66, 417, 25), 9}}},
    {"Image25", QSize(681, 318), {{"Label39", QRect(248, 2, 329, 25), 10}}},
    {"Image26", QSize(681, 369), {{"Label41", QRect(248, 2, 393, 25), 6}, {"Label40", QRect(248, 50, 329, 25), 11}}},
    {"Image27", QSize(677, 276),
     {{"Label42", QRect(248, 2, 393, 25), 6},
      {"Label35", QRect(248, 50, 417, 25), 12},
      {"Label43", QRect(240, 218, 393, 39), 6}}},
};

// What the pages the table rows lead to explain.
const char* linkedPage(int tag) {
    switch (tag) {
    case 4: return "сообщения подсистемы ISUP";
    case 5: return "этикетка маршрутизации";
    case 6: return "параметры сообщений ISUP";
    case 8: return "индикаторы прямого направления";
    case 9: return "категория вызывающего абонента и требование к среде передачи";
    case 10: return "номер вызываемого абонента";
    case 11: return "номер вызывающего абонента";
    case 12: return "индикаторы характера соединения и необязательные индикаторы прямого направления";
    default: return "";
    }
}

} // namespace

void Tteor2::buildExample() {
    QWidget* p = addPage("TabSheet17", {teor2::tilePicture("tile_detail.png")});
    Label45 = addText(p, "Label45", QRect(8, 8, 661, 32),
                      QStringLiteral("    Ниже приведен пример кодирования сообщения IAM подсистемы пользователей ISUP.\r\n"
                                     "Значащая сигнальная единица представлена без флагов в HEX коде:"),
                      clNavy, lab::font("MS Sans Serif", 11, true));
    Label44 = addText(p, "Label44", QRect(8, 48, 135, 16), QStringLiteral("SLink1 02:01:03.628"), clBlack,
                      lab::font("MS Sans Serif", 11, true));
    Label44->setWordWrap(false);

    int i = 0;
    for (const Segment& s : Segments) {
        const int tag = 22 + i;
        const QByteArray name = "fcImageBtn" + QByteArray::number(10 + i);
        auto* b = lab::make<FcImageBtn>(p, name.constData(), s.at.x(), s.at.y(), s.at.width(), s.at.height());
        b->setPicture(lab::picture(teor2::examplePicture(QStringLiteral("seg%1.png").arg(tag)), s.at.size()));
        b->setCaption(QString());
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(QString::fromLatin1(s.octets));
        b->setAccessibleDescription(QString::fromUtf8(s.what));
        lab::setTag(b, tag);
        connect(b, &QAbstractButton::clicked, this, [this, b] { fcImageBtn10Click(b); });
        segments[std::size_t(i)] = b;
        ++i;
    }

    Image18 = addPicture(p, "Image18", QRect(1, 138, 684, 56), teor2::examplePicture(QStringLiteral("head.png")));
    PageControl4 = addSubPages(p, "PageControl4", QRect(0, 192, 682, 393));
    i = 0;
    for (const Decoding& d : Decodings) {
        const int n = 22 + i++;
        QWidget* sub = addSubPage(PageControl4, qPrintable(QStringLiteral("TabSheet%1").arg(n)));
        PictureBox* table = addPicture(sub, d.image, QRect(QPoint(0, 0), d.size),
                                       teor2::examplePicture(QStringLiteral("decode%1.png").arg(n)));
        // The table decodes the octets of its segment button.
        const Segment& s = Segments[std::size_t(i - 1)];
        lab::describe(table, QStringLiteral("Расшифровка байтов ") + QString::fromLatin1(s.octets),
                      QStringLiteral("Таблица: номер байта, значение в HEX, значение в битах, комментарий; ") +
                          QString::fromUtf8(s.what) + QLatin1Char('.'));
        for (const Link& link : d.links) {
            FcLabel* l = addRowLabel(sub, link.name, link.at, link.tag);
            // A link over a row of the table is read out by the page it opens.
            lab::describe(l, QStringLiteral("Подробнее: ") + QString::fromUtf8(linkedPage(link.tag)));
            connect(l, &FcLabel::clicked, this, [this, l] { Label32Click(l); });
        }
    }
    // Under the heading row, so that the table's first rows are not hidden.
    Image18->raise();

    fcImageBtn5 = addArrow(p, "fcImageBtn5", QPoint(680, 320), true);
    fcImageBtn4 = addArrow(p, "fcImageBtn4", QPoint(680, 384), false);
    connect(fcImageBtn5, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn5Click);
    connect(fcImageBtn4, &QAbstractButton::clicked, this, &Tteor2::fcImageBtn4Click);
}

void Tteor2::buildExampleColumn() {
    fcShapeBtn14 = addBackArrow(this, "fcShapeBtn14", QPoint(720, 520));
    fcShapeBtn14->hide();
    connect(fcShapeBtn14, &QAbstractButton::clicked, this, &Tteor2::fcShapeBtn9Click);

    // Under the page arrows: any message taken apart the way the example is.
    WorkbenchButton = lab::make<FcShapeBtn>(this, "WorkbenchButton", 714, 118, 85, 46);
    WorkbenchButton->setShape(FcShapeBtn::RoundRect);
    WorkbenchButton->setFlat(true);
    WorkbenchButton->setColor(clSilver);
    WorkbenchButton->setCaption(QStringLiteral("Разбор\r\nсообщения"));
    WorkbenchButton->setCaptionColor(clNavy);
    WorkbenchButton->setFont(lab::font("MS Sans Serif", 11, true));
    connect(WorkbenchButton, &QAbstractButton::clicked, this, &Tteor2::WorkbenchButtonClick);
}

void Tteor2::WorkbenchButtonClick() {
    auto* w = new IsupWorkbench(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A parameter's link leads to its page here, where its "Назад" leads on.
    w->openReferencePage = [this, w](int n) {
        w->close();
        enterDetailPage(n);
    };
    w->showModal();
}

void Tteor2::fcImageBtn10Click(QObject* sender) {
    if (auto* sub = PageControl4->findChild<QWidget*>(QStringLiteral("TabSheet") + QString::number(lab::tag(sender)),
                                                       Qt::FindDirectChildrenOnly))
        PageControl4->setCurrentWidget(sub);
}

void Tteor2::fcImageBtn4Click() { stepSubPage(PageControl4, +1); }
void Tteor2::fcImageBtn5Click() { stepSubPage(PageControl4, -1); }

void Tteor2::Label32Click(QObject* sender) {
    const int n = lab::tag(sender);
    // The message, routing-label and parameter tables have no way back of
    // their own.
    if (n == 4 || n == 5 || n == 6) fcShapeBtn14->show();
    openPage(n);
}
