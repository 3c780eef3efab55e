// The pictures and scenes of the test questions, played instantly on their
// own surfaces: what each one shows at its end, where and in which colours,
// and how long a scene takes.
#include "canvas/chartsurface.h"
#include "canvas/timeline.h"
#include "questionillustrations.h"
#include "rtlrandom.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QtTest>
#include <functional>
#include <map>

namespace {

const QColor kScene(0xEB, 0xEB, 0xEB);
const QColor kPicture(0xEA, 0xEA, 0xEA);
const QColor kUnit(0x53, 0xF2, 0xFB);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kReceiveFill(0xFE, 0xAE, 0x7E);  // background of the captions
const QColor kSeqColumn(0xE6, 0xF9, 0xF2);
const QColor kBitColumn(0xF0, 0xF9, 0xF2);

using FontSetup = std::function<void(ChartSurface&)>;
const FontSetup kSceneFont = [](ChartSurface& c) {
    c.setFontSize(7);
    c.setFontBold(true);
};
const FontSetup kSystemFont = [](ChartSurface& c) {
    c.setFontHeight(8);
    c.setFontName(QStringLiteral("System"));
};
const FontSetup kLinkNumberFont = [](ChartSurface& c) { c.setFontBold(true); };

// A surface of the test window's size with a script played to its end (or
// to `ms`).
struct Played {
    ChartSurface chart;
    Timeline timeline;
    Played(QSize size, QColor empty, const Timeline::Script& script, int ms = -1)
        : timeline(Timeline::record(script)) {
        chart.resize(size);
        chart.setEmptyColor(empty);
        timeline.playTo(chart, ms < 0 ? timeline.durationMs() : ms);
    }
    QColor at(int x, int y) const { return chart.image().pixelColor(x, y); }

    // The text last written with its top-left corner at (x, y).
    QString textAt(int x, int y) const {
        QString found;
        for (const CanvasOp& op : timeline.ops()) {
            if (op.kind == CanvasOp::DrawText && op.arg[0] == x && op.arg[1] == y) found = op.text;
            if (op.kind == CanvasOp::DrawTextAtDepth && op.arg[0] + op.arg[2] == x && op.arg[1] - op.arg[2] == y)
                found = op.text;
        }
        return found;
    }

    // Whether the picture shows `text` at (x, y) in the font colour `fg` on
    // `bg`, pixel for pixel as the surface writes it; text that is all
    // blanks means a place wiped clean.
    bool shows(int x, int y, const QString& text, QColor fg, QColor bg, const FontSetup& font) const {
        ChartSurface reference;
        reference.resize(chart.size());
        reference.setEmptyColor(bg);
        font(reference);
        reference.setFontColor(fg);
        reference.setBrushColor(bg);
        reference.DrawText(x, y, text);
        const QFontMetricsF fm(reference.textFont());
        const QRect box(x, y, qCeil(fm.horizontalAdvance(text)), qCeil(fm.ascent()) + qCeil(fm.descent()));
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px)
                if (chart.image().pixel(px, py) != reference.image().pixel(px, py)) return false;
        return true;
    }
};

Played scene(int code, int ms = -1) {
    return Played(QSize(513, 217), kScene, [code](Timeline& t) { QuestionScene(t, code); }, ms);
}

QColor captionColour(QChar c) { return c == u'm' ? kMaroon : c == u'r' ? kRed : kBlue; }

} // namespace

class TestIllustrations : public QObject {
    Q_OBJECT
private slots:
    void sceneEndsShowingItsUnitsCaptionsAndRows_data();
    void sceneEndsShowingItsUnitsCaptionsAndRows();
    void corruptedUnitTurnsRedWhenItsRightEdgeReaches260_data();
    void corruptedUnitTurnsRedWhenItsRightEdgeReaches260();
    void scene345RepeatsUnit81BeforeTheNewUnitIsStored();
    void scenesBelongToTheirMethod();
    void routingPictureShowsPointsAndLabels_data();
    void routingPictureShowsPointsAndLabels();
    void linksPictureShowsItsLinksWithTheOneToAlignInRed_data();
    void linksPictureShowsItsLinksWithTheOneToAlignInRed();
    void pictureDescriptionReadsWhatIsDrawn_data();
    void pictureDescriptionReadsWhatIsDrawn();
    void pictureColoursAreTheNextTwoRandomDrawsPenFirst_data();
    void pictureColoursAreTheNextTwoRandomDrawsPenFirst();
};

// Units: kind (F forward, B back, C corrupted) and end x, label, caption;
// every unit stays where it stopped. Rows of A's buffer at their end: y,
// number, bit, colour (m maroon, b blue, r red), or "-" for a row wiped
// clean; a row not listed was never written.
void TestIllustrations::sceneEndsShowingItsUnitsCaptionsAndRows_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("rows");
        QTest::newRow("338") << 338 << 1385
            << QStringLiteral("F435:49  1:ЗНСЕ|B60:49  1:ЗHСЕ|F390:50  1:ЗНСЕ|F345:51  1:ЗНСЕ|B105:51  1:ЗHСЕ")
            << QStringLiteral("89:51:1:m|101:50:1:m|113:49:1:m");
        QTest::newRow("339") << 339 << 1130
            << QStringLiteral("F445:81  1:ЗНСЕ|F390:82  1:ЗНСЕ|F345:83  1:ЗНСЕ|B90:81  1:ЗHСЕ")
            << QStringLiteral("89:83:1:m|101:82:1:m|113:81:1:m");
        QTest::newRow("340") << 340 << 815
            << QStringLiteral("F405:82  1:ЗНСЕ|F360:83  1:ЗНСЕ|B90:82  1:ЗHСЕ")
            << QStringLiteral("89:84:1:m|101:83:1:m|113:82:1:m");
        QTest::newRow("341") << 341 << 1442
            << QStringLiteral("B60:40  1:ЗHСЕ|F445:41  1:ЗНСЕ|F409:42  1:ЗНСЕ|F373:43  1:ЗНСЕ|B105:42  1:ЗHСЕ")
            << QStringLiteral("89:43:1:m|101:42:1:m|113:41:1:m");
        QTest::newRow("342") << 342 << 1385
            << QStringLiteral("F435:20  1:ЗНСЕ|B60:20  1:ЗHСЕ|F390:21  1:ЗНСЕ|F345:22  1:ЗНСЕ|B105:22  1:ЗHСЕ")
            << QStringLiteral("89:22:1:m|101:21:1:m|113:-");
        QTest::newRow("343") << 343 << 1080
            << QStringLiteral("F405:59  1:ЗНСЕ|B60:59  1:ЗHСЕ|F360:60  1:ЗНСЕ|B105:60  1:ЗHСЕ")
            << QStringLiteral("77:60:1:b|113:59:1:m");
        QTest::newRow("344") << 344 << 1679
            << QStringLiteral("B60:40  1:ЗHСЕ|F445:41  1:ЗНСЕ|F409:42  1:ЗНСЕ|F373:43  1:ЗНСЕ|F337:44  1:ЗНСЕ|B105:44  1:ЗHСЕ")
            << QStringLiteral("77:44:1:b|89:43:1:m|101:42:1:m|113:41:1:m");
        QTest::newRow("345") << 345 << 1177
            << QStringLiteral("B90:80  1:ЗHСЕ|F445:81  1:ЗНСЕ|F409:82  1:ЗНСЕ|F373:81  1:ЗНСЕ")
            << QStringLiteral("77:83:1:b|89:82:1:m|101:81:1:m|113:-");
        QTest::newRow("346") << 346 << 1385
            << QStringLiteral("F435:12  1:ЗНСЕ|B60:12  1:ЗHСЕ|F390:13  1:ЗНСЕ|F345:14  1:ЗНСЕ|B105:14  1:ЗHСЕ")
            << QStringLiteral("77:14:1:b|89:13:1:m|101:12:1:m");
        QTest::newRow("347") << 347 << 1679
            << QStringLiteral("F445:35  1:ЗНСЕ|B60:35  1:ЗHСЕ|F409:36  1:ЗНСЕ|F373:37  1:ЗНСЕ|F337:38  1:ЗНСЕ|B105:38  1:ЗHСЕ")
            << QStringLiteral("77:38:1:b|89:37:1:m|101:36:1:m|113:35:1:m");
        QTest::newRow("422") << 422 << 1045
            << QStringLiteral("F435:11  1:ЗHСЕ|B90:11  1:ЗHСЕ|C390::ЗНСЕ|F270:13  1:ЗНСЕ")
            << QStringLiteral("77:13:1:m|89:12:1:m");
        QTest::newRow("423") << 423 << 905
            << QStringLiteral("F435:11  1:ЗHСЕ|B60:11  1:ЗHСЕ|C390::ЗНСЕ")
            << QStringLiteral("89:11:1:m");
        QTest::newRow("424") << 424 << 1150
            << QStringLiteral("F435:12  0:ЗHСЕ|B60:12  0:ЗHСЕ|C390::ЗНСЕ|F345:14  0:ЗНСЕ")
            << QStringLiteral("77:14:0:m|89:13:0:m|101:-");
        QTest::newRow("425") << 425 << 1080
            << QStringLiteral("F405:36  1:ЗHСЕ|B60:36  1:ЗHСЕ|C360::ЗHСЕ|B105:??  ?:ЗНСЕ")
            << QStringLiteral("");
        QTest::newRow("426") << 426 << 1620
            << QStringLiteral("F435:20  1:ЗНСЕ|B45:20  1:ЗНСЕ|F390:21  1:ЗНСЕ|B90:21  1:ЗНСЕ|C345::ЗНСЕ|B135:??  ?:ЗНСЕ")
            << QStringLiteral("89:XX:X:b|101:-|113:-");
        QTest::newRow("427") << 427 << 1620
            << QStringLiteral("F435:15  1:ЗНСЕ|B45:15  1:ЗНСЕ|F390:16  1:ЗНСЕ|B90:16  1:ЗНСЕ|C345::ЗHСЕ|B135:??  ?:ЗНСЕ")
            << QStringLiteral("89:-|101:-|113:17:1:b");
        QTest::newRow("428") << 428 << 1325
            << QStringLiteral("F435:21  0:ЗНСЕ|B90:21  0:ЗНСЕ|C390::ЗНСЕ|F345:23  0:ЗНСЕ|B135:??  ?:ЗНСЕ")
            << QStringLiteral("77:23:0:r|89:22:0:m|101:-|113:-");
        QTest::newRow("429") << 429 << 1385
            << QStringLiteral("F435:11  1:ЗНСЕ|B60:11  1:ЗHСЕ|C390::ЗНСЕ|F345:13  1:ЗНСЕ|B105:??  ?:ЗHСЕ")
            << QStringLiteral("77:13:1:r|89:12:1:m");
        QTest::newRow("430") << 430 << 1385
            << QStringLiteral("F435:20  1:ЗНСЕ|B60:20  1:ЗНСЕ|C390::ЗНСЕ|F345:22  1:ЗНСЕ|B105:??  ?:ЗНСЕ")
            << QStringLiteral("77:22:1:r|89:21:1:m|101:-");
        QTest::newRow("431") << 431 << 1620
            << QStringLiteral("F435:20  0:ЗНСЕ|B45:19  0:ЗНСЕ|F390:20  0:ЗНСЕ|B90:20  0:ЗНСЕ|C345::ЗНСЕ|B135:??  ?:ЗНСЕ")
            << QStringLiteral("77:22:0:b|101:-|113:-");
        QTest::newRow("432") << 432 << 1080
            << QStringLiteral("F405:08  0:ЗНСЕ|B60:08  0:ЗНСЕ|C360::ЗHСЕ|B105:??  ?:ЗНСЕ")
            << QStringLiteral("77:-|89:09:0:b");
        QTest::newRow("433") << 433 << 1080
            << QStringLiteral("F405:76  1:ЗHСЕ|B60:76  1:ЗHСЕ|C360::ЗHСЕ|B105:??  ?:ЗНСЕ")
            << QStringLiteral("");
        QTest::newRow("438") << 438 << 555
            << QStringLiteral("F405:11  1:ЗНСЕ|B90:??  ?:ЗHСЕ")
            << QStringLiteral("77:11:1:m");
        QTest::newRow("439") << 439 << 540
            << QStringLiteral("F390:21  1:ЗНСЕ|B90:??  ?:ЗHСЕ")
            << QStringLiteral("77:21:1:m|89:22:1:m");
        QTest::newRow("440") << 440 << 535
            << QStringLiteral("F390:36  1:ЗпСЕ|F345:??  ?:ЗпСЕ")
            << QStringLiteral("");
        QTest::newRow("441") << 441 << 885
            << QStringLiteral("F445:26  0:ЗHСЕ|B90:26  0:ЗНСЕ|F390:??  ?:ЗHСЕ")
            << QStringLiteral("");
        QTest::newRow("442") << 442 << 1620
            << QStringLiteral("F435:32  1:ЗНСЕ|B45:32  1:ЗНСЕ|F390:33  1:ЗНСЕ|B90:33  1:ЗНСЕ|F345:34  1:ЗНСЕ|B135:34  1:ЗНСЕ")
            << QStringLiteral("77:-|89:-|101:-");
        QTest::newRow("443") << 443 << 1620
            << QStringLiteral("F435:42  1:ЗНСЕ|B45:42  1:ЗНСЕ|F390:43  1:ЗНСЕ|B90:43  1:ЗНСЕ|F345:44  1:ЗНСЕ|B135:43  0:ЗНСЕ")
            << QStringLiteral("77:-|89:-|101:-");
        QTest::newRow("444") << 444 << 1385
            << QStringLiteral("F435:32  1:ЗНСЕ|B60:32  1:ЗНСЕ|F390:33  1:ЗНСЕ|F345:34  1:ЗНСЕ|B105:??  ?:ЗНСЕ")
            << QStringLiteral("89:34:1:m|101:-|113:-");
        QTest::newRow("445") << 445 << 1385
            << QStringLiteral("F435:32  1:ЗНСЕ|B60:32  1:ЗНСЕ|F390:33  1:ЗНСЕ|F345:34  1:ЗНСЕ|B105:32  0:ЗНСЕ")
            << QStringLiteral("77:34:1:m|89:33:1:m|101:-");
        QTest::newRow("446") << 446 << 815
            << QStringLiteral("F405:36  1:ЗНСЕ|B90:36  1:ЗНСЕ|F360:??  ?:ЗHСЕ")
            << QStringLiteral("");
        QTest::newRow("447") << 447 << 800
            << QStringLiteral("F405:86  1:ЗНСЕ|B105:86  0:ЗНСЕ|F360:??  ?:ЗHСЕ")
            << QStringLiteral("");
        QTest::newRow("448") << 448 << 540
            << QStringLiteral("F390:36  1:ЗHСЕ|B90:??  ?:ЗНСЕ")
            << QStringLiteral("");
        QTest::newRow("449") << 449 << 540
            << QStringLiteral("F390:96  0:ЗHСЕ|B90:??  ?:ЗНСЕ")
            << QStringLiteral("");
        QTest::newRow("450") << 450 << 870
            << QStringLiteral("F435:21  1:ЗНСЕ|F390:22  1:ЗНСЕ|F345:??  ?:ЗНСЕ")
            << QStringLiteral("89:22:1:m|101:??:?:b");
        QTest::newRow("451") << 451 << 1679
            << QStringLiteral("F445:12  1:ЗНСЕ|B60:12  1:ЗHСЕ|F409:13  1:ЗНСЕ|F373:14  1:ЗНСЕ|F337:15  1:ЗНСЕ|B105:15  1:ЗHСЕ")
            << QStringLiteral("77:15:1:m|89:14:1:m|101:13:1:m|113:12:1:m");
        QTest::newRow("452") << 452 << 1080
            << QStringLiteral("F405:14  1:ЗНСЕ|B60:14  1:ЗHСЕ|F360:15  1:ЗНСЕ|B105:??  ?:ЗHСЕ")
            << QStringLiteral("77:15:1:m|89:-|101:-|113:-");
}

void TestIllustrations::sceneEndsShowingItsUnitsCaptionsAndRows() {
    QFETCH(int, code);
    QFETCH(int, steps);
    QFETCH(QString, units);
    QFETCH(QString, rows);
    const Played p = scene(code);
    // One pause of 5 ms for each pixel a unit moves, and no other pause.
    QCOMPARE(p.timeline.durationMs(), steps * 5);

    for (const QString& u : units.split(u'|')) {
        const QStringList f = u.split(u':');
        const QChar kind = f[0][0];
        const int x = f[0].mid(1).toInt();
        const bool upper = kind != u'B';
        const bool corrupted = kind == u'C';
        const int labelY = upper ? 48 : 183;
        const int captionY = upper ? 28 : 163;
        const QString label = corrupted ? QStringLiteral("XX X") : f[1];
        const QColor fill = corrupted ? kRed : kUnit;
        const int captionX = corrupted ? x + 4 : x + 5;
        QVERIFY2(p.at(x + 3, labelY + 4) == fill, qPrintable(u));
        QCOMPARE(p.textAt(x + 4, labelY), label);
        QVERIFY2(p.shows(x + 4, labelY, label, kBlack, fill, kSceneFont), qPrintable(u));
        QCOMPARE(p.textAt(captionX, captionY), f[2]);
        QVERIFY2(p.shows(captionX, captionY, f[2], corrupted ? kRed : kBlue, kReceiveFill, kSceneFont),
                 qPrintable(u));
    }

    std::map<int, QStringList> written;
    for (const QString& r : rows.split(u'|')) {
        const QStringList f = r.split(u':');
        written[f[0].toInt()] = f.mid(1);
    }
    for (int y : {77, 89, 101, 113}) {
        const QStringList f = written.count(y) ? written[y] : QStringList{QStringLiteral("-")};
        const QString where = QStringLiteral("row %1").arg(y);
        if (f[0] == u'-') {
            QVERIFY2(p.shows(84, y, QStringLiteral("    "), kBlack, kSeqColumn, kSceneFont), qPrintable(where));
            QVERIFY2(p.shows(115, y, QStringLiteral("  "), kBlack, kBitColumn, kSceneFont), qPrintable(where));
        } else {
            const QColor colour = captionColour(f[2][0]);
            QCOMPARE(p.textAt(84, y), f[0]);
            QCOMPARE(p.textAt(115, y), f[1]);
            QVERIFY2(p.shows(84, y, f[0], colour, kSeqColumn, kSceneFont), qPrintable(where));
            QVERIFY2(p.shows(115, y, f[1], colour, kBitColumn, kSceneFont), qPrintable(where));
        }
    }
}

void TestIllustrations::corruptedUnitTurnsRedWhenItsRightEdgeReaches260_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stepsBefore");  // one-pixel steps before the corrupted unit leaves A
    QTest::newRow("423") << 423 << 335 + 280;
    QTest::newRow("426") << 426 << 335 + 295 + 290 + 250;
    QTest::newRow("433") << 433 << 305 + 280;
}

// The unit leaves A blank and unlabelled; at the step that brings its right
// edge to 260 (left edge 227 moving on to 228) it is red with "XX X".
void TestIllustrations::corruptedUnitTurnsRedWhenItsRightEdgeReaches260() {
    QFETCH(int, code);
    QFETCH(int, stepsBefore);
    const int redAt = (stepsBefore + 127) * 5;
    const Played before = scene(code, redAt - 1);
    QCOMPARE(before.at(227 + 3, 52), kUnit);
    QVERIFY(before.shows(227 + 4, 48, QStringLiteral("     "), kBlack, kUnit, kSceneFont));
    const Played after = scene(code, redAt);
    QCOMPARE(after.at(228 + 3, 52), kRed);
    QVERIFY(after.shows(228 + 4, 48, QStringLiteral("XX X"), kBlack, kRed, kSceneFont));
}

// While 81 and 82 are being repeated, 81 goes out a second time and only
// then does the new unit 83 enter A's buffer.
void TestIllustrations::scene345RepeatsUnit81BeforeTheNewUnitIsStored() {
    QStringList order;
    const Played p = scene(345);
    for (const CanvasOp& op : p.timeline.ops()) {
        if (op.kind != CanvasOp::DrawText) continue;
        if (op.arg[1] == 28 && !op.text.isEmpty()) order << QStringLiteral("sent %1").arg(op.arg[0] - 5);
        if (op.arg[0] == 84 && op.text.trimmed().size()) order << QStringLiteral("row %1").arg(op.text);
    }
    QCOMPARE(order, (QStringList{"row 82", "row 81", "row 80", "sent 445", "sent 409", "sent 373", "row 83"}));
    QCOMPARE(p.textAt(377, 48), QStringLiteral("81  1"));
    QCOMPARE(p.textAt(449, 48), QStringLiteral("81  1"));
    QCOMPARE(p.textAt(413, 48), QStringLiteral("82  1"));
}

void TestIllustrations::scenesBelongToTheirMethod() {
    for (int code = 300; code < 500; ++code) {
        const bool pcr = code >= 338 && code <= 347;
        const bool basic = (code >= 422 && code <= 433) || (code >= 438 && code <= 452);
        QCOMPARE(isPcrScene(code), pcr);
        QCOMPARE(isBasicScene(code), basic);
    }
}

void TestIllustrations::routingPictureShowsPointsAndLabels_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("labels");  // at 93,20  228,20  93,50  228,50  20,95  290,95
    QTest::newRow("135") << 135 << QStringList{"SLS=0001", "SLS=0101", "SLS=0010", "SLS=0110", "OPC=1110", "DPC=0110"};
    QTest::newRow("136") << 136 << QStringList{"SLS=0110", "SLS=0001", "SLS=0111", "SLS=0010", "OPC=1111", "DPC=0111"};
    QTest::newRow("137") << 137 << QStringList{"SLS=1000", "SLS=1011", "SLS=1001", "SLS=1100", "OPC=0011", "DPC=0111"};
    QTest::newRow("138") << 138 << QStringList{"SLS=0010", "SLS=1010", "SLS=0011", "SLS=1011", "OPC=0110", "DPC=1110"};
}

void TestIllustrations::routingPictureShowsPointsAndLabels() {
    QFETCH(int, code);
    QFETCH(QStringList, labels);
    const QColor pen(0x20, 0x60, 0xA0), brush(0xC0, 0xD0, 0x90);
    QVERIFY(isRoutingPicture(code));
    const Played p(QSize(377, 121), kPicture, [&](Timeline& t) { RoutingPicture(t, code, pen, brush); });

    const QPoint at[6] = {{93, 20}, {228, 20}, {93, 50}, {228, 50}, {20, 95}, {290, 95}};
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(p.textAt(at[i].x(), at[i].y()), labels[i]);
        QVERIFY2(p.shows(at[i].x(), at[i].y(), labels[i], kBlack, kPicture, kSystemFont), qPrintable(labels[i]));
    }
    // Point names at depth 2 (Latin b and T).
    QCOMPARE(p.textAt(37, 53), QStringLiteral("ПСа"));
    QCOMPARE(p.textAt(307, 53), QStringLiteral("ПСb"));
    QCOMPARE(p.textAt(172, 48), QStringLiteral("TПС"));
    // Point A's front face is 10..50 x 50..110 moved to depth 20; the two
    // other boxes follow with the brush their predecessor left, 64 darker.
    QCOMPARE(p.at(30, 70), pen);
    QCOMPARE(p.at(45, 80), brush);
    QCOMPARE(p.at(310, 80), QColor(brush.red() - 64, brush.green() - 64, brush.blue() - 64));
    // The four links at depth 3 in the pen's colour, 3 pixels wide.
    for (QPoint link : {QPoint(120, 37), QPoint(120, 67), QPoint(250, 37), QPoint(250, 67)})
        for (int dy : {-1, 0, 1}) QCOMPARE(p.at(link.x(), link.y() + dy), pen);
}

void TestIllustrations::linksPictureShowsItsLinksWithTheOneToAlignInRed_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("links");  // at y 40, 60, 80: k black, r red, - none; then its number
    QTest::newRow("234") << 234 << QStringLiteral("k1 k2 r3");
    QTest::newRow("235") << 235 << QStringLiteral("k1 -- r2");
    QTest::newRow("236") << 236 << QStringLiteral("k1 r2 k3");
    QTest::newRow("237") << 237 << QStringLiteral("-- k1 --");
}

void TestIllustrations::linksPictureShowsItsLinksWithTheOneToAlignInRed() {
    QFETCH(int, code);
    QFETCH(QString, links);
    const QColor pen(0x10, 0x80, 0x40), brush(0x90, 0xA0, 0xF0);
    QVERIFY(isLinksPicture(code));
    const Played p(QSize(377, 121), kPicture, [&](Timeline& t) { LinksPicture(t, code, pen, brush); });

    const QStringList marks = links.split(u' ');
    for (int i = 0; i < 3; ++i) {
        const int y = 40 + 20 * i;
        const QString where = QStringLiteral("link at %1").arg(y);
        if (marks[i] == QLatin1String("--")) {
            for (int z : {3, 4}) QVERIFY2(p.at(130 + z, y - z) == kPicture, qPrintable(where));
            QVERIFY2(p.textAt(190, y - 10).isEmpty(), qPrintable(where));
            continue;
        }
        // Black links lie at depth 3, the red one at depth 4; 3 pixels wide.
        const bool red = marks[i][0] == u'r';
        const int z = red ? 4 : 3;
        for (int dy : {-1, 0, 1}) QVERIFY2(p.at(130 + z, y - z + dy) == (red ? kRed : kBlack), qPrintable(where));
        // Each link's number is written 10 pixels above it, at x 190.
        QCOMPARE(p.textAt(190, y - 10), QString(marks[i][1]));
        QVERIFY2(p.shows(190, y - 10, QString(marks[i][1]), kBlack, kPicture, kLinkNumberFont), qPrintable(where));
    }
    QCOMPARE(p.textAt(39, 59), QStringLiteral("ПСа"));
    QCOMPARE(p.textAt(309, 59), QStringLiteral("ПСb"));
    QCOMPARE(p.at(30, 70), pen);
    QCOMPARE(p.at(45, 80), brush);
}

// A screen reader reads the picture by its description: it states the codes
// and link numbers the picture draws, where it draws them.
void TestIllustrations::pictureDescriptionReadsWhatIsDrawn_data() {
    QTest::addColumn<int>("code");
    for (int code : {135, 136, 137, 138, 234, 235, 236, 237}) QTest::addRow("%d", code) << code;
}

void TestIllustrations::pictureDescriptionReadsWhatIsDrawn() {
    QFETCH(int, code);
    const QColor pen(0x20, 0x60, 0xA0), brush(0xC0, 0xD0, 0x90);
    const QString d = PictureDescription(code);
    if (isRoutingPicture(code)) {
        const Played p(QSize(377, 121), kPicture, [&](Timeline& t) { RoutingPicture(t, code, pen, brush); });
        // A left, B right; the links above and below, from A to the transit
        // point and on to B.
        const QString expected =
            QStringLiteral("Пункт сигнализации А (%1) связан с пунктом Б (%2) через транзитный пункт, "
                           "по два звена на каждом участке. Звенья от А до транзитного пункта: верхнее %3, "
                           "нижнее %4; от транзитного пункта до Б: верхнее %5, нижнее %6.")
                .arg(p.textAt(20, 95), p.textAt(290, 95), p.textAt(93, 20), p.textAt(93, 50), p.textAt(228, 20),
                     p.textAt(228, 50));
        QCOMPARE(d, expected);
        return;
    }
    QVERIFY(isLinksPicture(code));
    const Played p(QSize(377, 121), kPicture, [&](Timeline& t) { LinksPicture(t, code, pen, brush); });
    QStringList numbers;
    QString red;
    for (int y = 40; y <= 80; y += 20) {
        const QString n = p.textAt(190, y - 10);
        if (n.isEmpty()) continue;
        numbers << n;
        if (p.at(134, y - 4) == kRed) red = n;
    }
    QVERIFY(!numbers.isEmpty());
    QVERIFY2(d.contains(QStringLiteral("звенья (сверху вниз): %1.").arg(numbers.join(QStringLiteral(", ")))), qPrintable(d));
    QCOMPARE(d.contains(QStringLiteral("выделено красным")), !red.isEmpty());
    if (!red.isEmpty()) QVERIFY2(d.contains(QStringLiteral("Звено %1 выделено красным").arg(red)), qPrintable(d));
}

void TestIllustrations::pictureColoursAreTheNextTwoRandomDrawsPenFirst_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("routing 135, seed 0") << 135 << 0u;
    QTest::newRow("routing 138") << 138 << 0x9E3779B9u;
    QTest::newRow("links 234") << 234 << 12345u;
    QTest::newRow("links 237") << 237 << 0xFFFFFFFFu;
}

// A random colour is one draw of Random(2^24) taken as RGB.
void TestIllustrations::pictureColoursAreTheNextTwoRandomDrawsPenFirst() {
    QFETCH(int, code);
    QFETCH(quint32, seed);
    RtlRandom expected;
    expected.setSeed(seed);
    const QColor pen(QRgb(uint(expected.Random(0x1000000))));
    const QColor brush(QRgb(uint(expected.Random(0x1000000))));

    ChartSurface chart;
    chart.resize(377, 121);
    chart.setEmptyColor(kPicture);
    RtlRandom::shared().setSeed(seed);
    if (isRoutingPicture(code)) DrawRoutingPicture(&chart, code);
    else DrawLinksPicture(&chart, code);
    QCOMPARE(chart.image().pixelColor(30, 70), pen);
    QCOMPARE(chart.image().pixelColor(45, 80), brush);
    QCOMPARE(RtlRandom::shared().seed(), expected.seed());
}

QTEST_MAIN(TestIllustrations)
#include "tst_illustrations.moc"
