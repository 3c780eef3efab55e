// The link lab window: its presets run the engine to the unit sequences of
// their subjects, through the window's own controls and a clock the test
// moves; the diagram's geometry follows the delay; a click on a unit lays its
// octets out; closing mid-run stops everything; Tab reaches every control.
#include "forms.h"
#include "hellowindow.h"
#include "ladderstyle.h"
#include "ladderview.h"
#include "linklabwindow.h"
#include "menuwindow.h"
#include "playback.h"
#include "pointpanel.h"
#include "presets.h"
#include "startup.h"
#include "textstamp.h"
#include "labfonts.h"
#include "testutil.h"
#include "timerranges.h"
#include "unittable.h"

#include <QApplication>
#include <QPainter>
#include <QCheckBox>
#include <QToolBar>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>

using linklab::Side;
using linklab::Time;

namespace {

// The window on a clock of the test's own.
struct Lab {
    TFormLinkLab* w;
    std::int64_t wall = 0;
    explicit Lab(TFormLinkLab* window) : w(window) {
        w->playback()->setClock([this] { return wall; });
    }
    // Lets `ms` milliseconds of wall time pass, a frame every 16 ms.
    void pass(int ms) {
        for (int t = 0; t < ms; t += 16) {
            wall += 16'000'000;
            w->playback()->tick();
        }
    }
};

// The window chooses a preset as the student does: the list of presets has
// the focus and the arrow keys move in it.
void choosePresetByKeys(TFormLinkLab* w, int preset) {
    w->ComboScenariy->setFocus();
    QTest::keyClick(w->ComboScenariy, Qt::Key_Home);
    for (int i = 0; i < preset; ++i) QTest::keyClick(w->ComboScenariy, Qt::Key_Down);
    QCOMPARE(w->ComboScenariy->currentIndex(), preset);
}

// The kinds of the units a direction carried, each change once:
// "SIOS SIO SIN FISU".
QString sequence(const LadderHistory& h, LadderRow::Dir dir, bool withErrors = false) {
    QStringList kinds;
    for (const LadderRow& r : h.rows()) {
        if (r.dir != dir) continue;
        QString k = r.kind;
        if (withErrors && r.errored) k += QLatin1Char('!');
        if (withErrors && r.retransmitted) k += QLatin1Char('^');
        if (kinds.isEmpty() || kinds.last() != k) kinds << k;
    }
    return kinds.join(QLatin1Char(' '));
}

double luminance(const QColor& c) {
    auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

class TestLinkLab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void presetSequences_data();
    void presetSequences();
    void errorsAndRetransmissions();
    void ladderFollowsDelay();
    void unitTableFromClick();
    void openedFromWorkAndMenu();
    void closingMidRun();
    void keyboardWalk();
    void coloursReadOnWhite();
    void historyTellsWhatChanged();
    void labelsStampedAsWritten_data();
    void labelsStampedAsWritten();
    void ladderMovedMatchesDrawnAfresh_data();
    void ladderMovedMatchesDrawnAfresh();
    void brokenCopyInBandShowsItsFsn_data();
    void brokenCopyInBandShowsItsFsn();
    void timerRangesFollowRate_data();
    void timerRangesFollowRate();
    void readmePictures();
};

void TestLinkLab::presetSequences_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("aToB");
    QTest::addColumn<QString>("bToA");
    QTest::addColumn<QString>("lscA");
    // Normal alignment: SIO until the far end answers, SIN through the
    // normal proving period (8.2 s at 64 kbit/s), then FISUs in service.
    QTest::newRow("normal") << 0 << 10'000 << "SIO SIN FISU" << "SIOS SIO SIN FISU" << "IN SERVICE";
    // Emergency: SIE and the short proving period.
    QTest::newRow("emergency") << 1 << 1'500 << "SIO SIE FISU" << "SIOS SIO SIE FISU" << "IN SERVICE";
    // Congestion: B's receive buffer fills under A's load; B says so with SIB.
    QTest::newRow("congestion") << 5 << 3'000 << "SIO SIE FISU MSU" << "SIB" << "IN SERVICE";
}

void TestLinkLab::presetSequences() {
    QFETCH(int, preset);
    QFETCH(int, ms);
    QFETCH(QString, aToB);
    QFETCH(QString, bToA);
    QFETCH(QString, lscA);
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(0);
    choosePresetByKeys(w, preset);
    lab.pass(ms);
    const QString seq = sequence(w->run().ladder(), LadderRow::AtoB);
    QVERIFY2(seq.startsWith(aToB), qPrintable(seq));
    const QString back = sequence(w->run().ladder(), LadderRow::BtoA);
    QVERIFY2(bToA.startsWith(QLatin1String("SIO")) ? back.startsWith(bToA) : back.contains(bToA), qPrintable(back.left(200)));
    QVERIFY2(w->PanelA->LabelLsc->text().contains(lscA), qPrintable(w->PanelA->LabelLsc->text()));
}

void TestLinkLab::errorsAndRetransmissions() {
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(2);   // a unit lost under basic error correction
    lab.pass(1'500);
    const QString seq = sequence(w->run().ladder(), LadderRow::AtoB, true);
    // The MSU broken on the line, then it again (retransmitted) with the
    // ones after it; B answers with its BIB inverted.
    QVERIFY2(seq.contains(QLatin1String("MSU!")), qPrintable(seq));
    QVERIFY2(seq.contains(QLatin1String("MSU^")), qPrintable(seq));

    choosePresetByKeys(w, 3);   // PCR over a satellite hop
    lab.pass(4'000);
    const QString pcr = sequence(w->run().ladder(), LadderRow::AtoB, true);
    QVERIFY2(pcr.contains(QLatin1String("MSU^")), qPrintable(pcr));
    QCOMPARE(w->PanelA->LabelMethod->text().contains(QLatin1String("PCR")), true);
}

void TestLinkLab::ladderFollowsDelay() {
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(0);
    // Two delays, one scale: the slope of a unit is its time on the line and
    // its propagation delay, in pixels of the scale.
    for (int delayMs : {15, 270}) {
        w->SpinZaderzhka->setValue(delayMs);
        w->ComboMasshtab->setCurrentIndex(3);   // 1 ms per pixel
        tu::click(w->BtnZanovo);
        lab.pass(200);
        const auto& rows = w->run().ladder().rows();
        QVERIFY(!rows.empty());
        const LadderRow& r = rows.front();
        const Time line = w->run().lineTime(ss7::SignalUnit::lssu(ss7::LinkStatus::SIOS));
        QCOMPARE(r.firstArrived - r.firstSent, line + linklab::milliseconds(delayMs));
        LadderView* v = w->ladder();
        QCOMPARE(v->scale(), 1e6);
        const int dy = v->yOf(r.firstArrived) - v->yOf(r.firstSent);
        QVERIFY2(std::abs(dy - int((line + linklab::milliseconds(delayMs)) / 1'000'000)) <= 1,
                 qPrintable(QString::number(dy)));
        QVERIFY(v->xOfB() - v->xOfA() > 300);
    }
    // The diagram follows the clock, and stays where the student scrolled back.
    lab.pass(3'000);
    LadderView* v = w->ladder();
    QVERIFY(v->following());
    v->scrollBar()->setValue(0);
    QVERIFY(!v->following());
    const Time top = v->topTime();
    lab.pass(500);
    QCOMPARE(v->topTime(), top);
    QTest::keyClick(v, Qt::Key_End);
    QVERIFY(v->following());
}

void TestLinkLab::unitTableFromClick() {
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(0);
    w->ComboMasshtab->setCurrentIndex(3);
    lab.pass(100);
    // Pause and click the first unit A sent, a quarter along its line (B's
    // first unit crosses it in the middle).
    tu::click(w->BtnPauza);
    LadderView* v = w->ladder();
    v->scrollBar()->setValue(0);
    const LadderRow& r = w->run().ladder().rows().front();
    const QPoint at((3 * v->xOfA() + v->xOfB()) / 4, (3 * v->yOf(r.firstSent) + v->yOf(r.firstArrived)) / 4);
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(v->selected().has_value());
    QTableWidget* t = w->Edinica->TableOctets;
    // The table's rows are the unit's octets as the engine puts them on the
    // line; its fields are what the decoder reads from them.
    const LadderRow& chosen = *w->run().ladder().row(*v->selected());
    QCOMPARE(chosen.dir, LadderRow::AtoB);
    const auto octets = w->run().octetsOf(chosen);
    const ss7::Decoded d = ss7::decode(octets);
    QCOMPARE(t->rowCount(), int(octets.size()));
    for (int i = 0; i < t->rowCount(); ++i)
        QCOMPARE(t->item(i, 1)->text(), QStringLiteral("%1").arg(octets[std::size_t(i)], 2, 16, QLatin1Char('0')).toUpper());
    QVERIFY(t->item(0, 3)->text().contains(QStringLiteral("BSN = %1").arg(d.su.bsn)));
    QVERIFY(t->item(1, 3)->text().contains(QStringLiteral("FSN = %1").arg(d.su.fsn)));
    QVERIFY(t->item(3, 3)->text().contains(QString::fromLatin1(ss7::statusName(*d.su.status()))));
    QCOMPARE(QString::fromLatin1(ss7::statusName(*d.su.status())), chosen.kind);
    QVERIFY(w->Edinica->LabelUnit->text().contains(chosen.label()));
}

void TestLinkLab::openedFromWorkAndMenu() {
    // From the work choice, on normal alignment; from the menu of work 3,
    // on PCR.
    createForms();
    FormHello->show();
    tu::click(FormHello->BitBtnLab6);
    auto* fromHello = linkLabOf(FormHello);
    QVERIFY(fromHello->isVisible());
    QCOMPARE(fromHello->ComboScenariy->currentIndex(), 0);
    fromHello->close();
    QVERIFY(!fromHello->playback()->playing());

    tu::registerStudent(3);
    // In the menu's toolbar, within the window as it opens.
    QToolButton* entry = FormMenu->ToolButton6;
    QVERIFY(entry->isVisible());
    QVERIFY(FormMenu->rect().contains(QRect(entry->mapTo(FormMenu, QPoint(0, 0)), entry->size())));
    QCOMPARE(entry->accessibleName(), QStringLiteral("Лаборатория звена"));
    tu::click(entry);
    auto* fromMenu = linkLabOf(FormMenu);
    QVERIFY(fromMenu->isVisible());
    QCOMPARE(fromMenu->ComboScenariy->currentIndex(), presetForWork(3));
    QCOMPARE(fromMenu->ComboMetod->currentIndex(), 1);
}

void TestLinkLab::closingMidRun() {
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(5);
    w->PanelB->CheckNagruzka->setChecked(true);
    lab.pass(800);
    QVERIFY(w->playback()->playing());
    w->close();
    QVERIFY(!w->playback()->playing());
    // Opened again, it goes on; the program then ends with the window open
    // and running (the sanitizer build reports anything left behind).
    w->openWithPreset(5);
    QVERIFY(w->playback()->playing());
    lab.pass(100);
}

void TestLinkLab::keyboardWalk() {
    createForms();
    auto* w = linkLabOf(FormHello);
    w->openWithPreset(0);
    QApplication::setActiveWindow(w);
    w->ComboScenariy->setFocus();
    QSet<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    for (int i = 0; i < 200; ++i) {
        QWidget* f = QApplication::focusWidget();
        QVERIFY(f);
        reached.insert(f);
        QVERIFY2(!f->accessibleName().isEmpty() || f->inherits("QTabBar") || !f->property("text").toString().isEmpty(),
                 qPrintable(f->objectName()));
        QTest::keyClick(f, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) break;
    }
    // Every control of the window that takes the focus is on the walk
    // (those of the tab pages not shown are reached when their page is).
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w) || !(c->focusPolicy() & Qt::TabFocus) || !c->isEnabled()) continue;
        if (c->focusProxy()) continue;
        QVERIFY2(reached.contains(c), qPrintable(c->objectName() + QLatin1Char(' ') + c->metaObject()->className()));
    }
    QVERIFY(reached.contains(w->Ladder));
    QVERIFY(reached.contains(w->PanelB->SpinNagruzka));
    // Space on "Пауза" pauses, as a click does.
    w->BtnPauza->setFocus();
    QTest::keyClick(w->BtnPauza, Qt::Key_Space);
    QVERIFY(!w->playback()->playing());
}

void TestLinkLab::coloursReadOnWhite() {
    for (const QColor& c : {ladder::kAxis, ladder::kNow, ladder::kFisu, ladder::kLssu, ladder::kMsu,
                            ladder::kRetransmitted, ladder::kError})
        QVERIFY2(contrast(c, ladder::kBackground) >= 4.5, qPrintable(c.name()));
}

void TestLinkLab::historyTellsWhatChanged() {
    // A view keeps its picture and draws again from the earliest moment the
    // history says it altered: each kind of change names its own.
    const std::int64_t ms = linklab::milliseconds(1), delay = linklab::milliseconds(15);
    auto fisu = [&](std::int64_t sent) {
        LadderRow u;
        u.kind = QStringLiteral("FISU");
        u.fsn = u.fsnLast = 5;
        u.bsn = 9;
        u.firstSent = u.lastSent = sent;
        u.firstArrived = u.lastArrived = sent + ms + delay;
        return u;
    };
    LadderHistory h;
    QCOMPARE(h.changedSince(h.revision()), INT64_MAX);
    std::uint64_t rev = h.revision();
    h.add(fisu(1000 * ms));
    QCOMPARE(h.changedSince(rev), 1000 * ms);   // a new row, from its first unit
    rev = h.revision();
    h.add(fisu(1001 * ms));
    QCOMPARE(h.changedSince(rev), 1000 * ms);   // a repeat folds in: from the run's old last unit
    rev = h.revision();
    h.add(fisu(1002 * ms));
    QCOMPARE(h.changedSince(rev), 1001 * ms);
    LadderRow run = fisu(1003 * ms);
    run.count = 3;
    run.lastSent = 1005 * ms;
    run.lastArrived = run.lastSent + ms + delay;
    rev = h.revision();
    h.setOpenRun(LadderRow::AtoB, run);
    QCOMPARE(h.changedSince(rev), 1003 * ms);   // a run not yet reported appears
    run.count = 4;
    run.lastSent = 1006 * ms;
    rev = h.revision();
    h.setOpenRun(LadderRow::AtoB, run);
    QCOMPARE(h.changedSince(rev), 1005 * ms);   // it grows: from its old end
    rev = h.revision();
    h.setOpenRun(LadderRow::AtoB, run);
    QCOMPARE(h.changedSince(rev), INT64_MAX);   // the same again changes nothing
    h.setOpenRun(LadderRow::AtoB, std::nullopt);
    QCOMPARE(h.changedSince(rev), 1003 * ms);   // it goes
    rev = h.revision();
    h.markErrored(LadderRow::AtoB, 1000 * ms + delay + ms / 2, delay);
    QCOMPARE(h.changedSince(rev), 1000 * ms);   // a copy found broken in the band
    // More changes than the history keeps count of: everything may have changed.
    rev = h.revision();
    for (int i = 0; i < 600; ++i) {
        LadderRow msu = fisu((2000 + 2 * i) * ms);
        msu.kind = QStringLiteral("MSU");
        h.add(msu);
    }
    QCOMPARE(h.changedSince(rev), INT64_MIN);
    QCOMPARE(h.changedSince(h.revision() - 1), (2000 + 2 * 599) * ms);
}

void TestLinkLab::labelsStampedAsWritten_data() {
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::newRow("retransmitted, broken") << true << QStringLiteral("↻ MSU  FSN 12…15  BSN 127/1  ×8  ошибка") << 10.0;
    QTest::newRow("status unit, between pixels") << false << QStringLiteral("LSSU SIOS  FSN 127/1  BSN 0/0") << 10.4;
    QTest::newRow("time mark") << false << QStringLiteral("12,375 с") << 3.75;
}

void TestLinkLab::labelsStampedAsWritten() {
    // Labels written from glyph pictures stand where the painter writes the
    // same text, as wide and as dark.
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFETCH(double, x);
    const QFont font = lab::font(QStringLiteral("Arial"), 11, bold);
    auto picture = [&](bool stamped) {
        QImage im(420, 30, QImage::Format_RGB32);
        im.fill(ladder::kBackground);
        QPainter p(&im);
        if (stamped) {
            TextStamp(font).draw(p, x, 5, 13, text, ladder::kMsu);
        } else {
            p.setFont(font);
            p.setPen(ladder::kMsu);
            p.drawText(QRectF(x, 5, 400, 13), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
        return im;
    };
    auto ink = [](const QImage& im, QRect& box) {
        double sum = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const int d = qGray(ladder::kBackground.rgb()) - qGray(im.pixel(x, y));
                if (d <= 0) continue;
                sum += d;
                box |= QRect(x, y, 1, 1);
            }
        return sum;
    };
    QRect written, stamped;
    const double a = ink(picture(false), written), b = ink(picture(true), stamped);
    QVERIFY(a > 0);
    QVERIFY2(std::abs(written.left() - stamped.left()) <= 1 && std::abs(written.right() - stamped.right()) <= 1 &&
                 written.top() == stamped.top() && written.bottom() == stamped.bottom(),
             qPrintable(QStringLiteral("written %1,%2 %3x%4, stamped %5,%6 %7x%8")
                            .arg(written.x()).arg(written.y()).arg(written.width()).arg(written.height())
                            .arg(stamped.x()).arg(stamped.y()).arg(stamped.width()).arg(stamped.height())));
    QVERIFY2(std::abs(a - b) <= 0.03 * a, qPrintable(QStringLiteral("ink %1 against %2").arg(b).arg(a)));
}

void TestLinkLab::ladderMovedMatchesDrawnAfresh_data() {
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("ms");
    QTest::newRow("normal alignment") << 0 << 9'000;
    QTest::newRow("emergency alignment") << 1 << 5'000;
    QTest::newRow("unit lost, basic method") << 2 << 4'000;
    QTest::newRow("PCR with errors") << 3 << 3'000;
    QTest::newRow("PCR with errors, later") << 3 << 7'000;
    QTest::newRow("proving fails") << 4 << 6'000;
    QTest::newRow("congestion") << 5 << 2'000;
    QTest::newRow("congestion, later") << 5 << 6'000;
}

void TestLinkLab::ladderMovedMatchesDrawnAfresh() {
    // Frame by frame the diagram keeps its picture and draws again only
    // what a frame changes: at any moment it must look as one drawn afresh.
    QFETCH(int, preset);
    QFETCH(int, ms);
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(preset);
    LadderView* v = w->ladder();
    for (int t = 0; t < ms; t += 16) {
        lab.pass(16);
        QApplication::processEvents();
    }
    // What the window holds to show, not what a paint would draw now.
    const QPoint at = v->mapTo(w, QPoint(0, 0));
    const QImage moved = w->screen()->grabWindow(w->winId(), at.x(), at.y(), v->width(), v->height()).toImage();
    LadderView fresh(&w->run().ladder());
    fresh.resize(v->size());
    fresh.setScale(v->scale());
    fresh.setNow(v->now());
    const QImage drawn = fresh.grab().toImage();
    int differ = 0;
    for (int y = 0; y < moved.height(); ++y)
        for (int x = 0; x < moved.width() - v->scrollBar()->width(); ++x)
            differ += moved.pixel(x, y) != drawn.pixel(x, y);
    if (differ) {
        moved.save(QStringLiteral("/tmp/lablab2-moved.png"));
        drawn.save(QStringLiteral("/tmp/lablab2-drawn.png"));
    }
    QCOMPARE(differ, 0);
}

void TestLinkLab::brokenCopyInBandShowsItsFsn_data() {
    QTest::addColumn<int>("copy");
    QTest::newRow("first cycle") << 2;
    QTest::newRow("second cycle, first FSN") << 3;
    QTest::newRow("second cycle") << 4;
}

void TestLinkLab::brokenCopyInBandShowsItsFsn() {
    // PCR sends MSUs 5, 6, 7 again and again, back to back; zero insertion
    // makes them of unequal length. One copy arrives broken.
    QFETCH(int, copy);
    const std::int64_t delay = linklab::milliseconds(15);
    const int fsns[] = {5, 6, 7, 5, 6, 7};
    const std::int64_t lines[] = {3'250'000, 3'375'000, 3'250'000, 3'500'000, 3'250'000, 3'375'000};
    LadderHistory h;
    std::int64_t t = linklab::seconds(1), sent[6] = {};
    for (int i = 0; i < 6; ++i) {
        LadderRow u;
        u.kind = QStringLiteral("MSU");
        u.fsn = u.fsnLast = fsns[i];
        u.bsn = 20;
        u.retransmitted = true;
        u.firstSent = u.lastSent = sent[i] = t;
        u.firstArrived = u.lastArrived = t + lines[i] + delay;
        h.add(u);
        t += lines[i];
    }
    QCOMPARE(h.rows().size(), std::size_t(1));   // one band
    h.markErrored(LadderRow::AtoB, sent[copy] + lines[copy] + delay - 1, delay);
    const LadderRow* broken = nullptr;
    for (const LadderRow& r : h.rows())
        if (r.errored && r.count == 1) broken = &r;
    QVERIFY(broken);
    QCOMPARE(broken->fsn, fsns[copy]);
    QCOMPARE(broken->firstSent, sent[copy]);
    QCOMPARE(broken->firstArrived, sent[copy] + lines[copy] + delay);
    QVERIFY2(broken->label().contains(QStringLiteral("FSN %1/").arg(fsns[copy])), qPrintable(broken->label()));
}

void TestLinkLab::timerRangesFollowRate_data() {
    QTest::addColumn<int>("bitRate");
    QTest::addColumn<int>("rateItem");
    QTest::newRow("64 kbit/s") << 64000 << 0;
    QTest::newRow("4.8 kbit/s") << 4800 << 1;
}

void TestLinkLab::timerRangesFollowRate() {
    QFETCH(int, bitRate);
    QFETCH(int, rateItem);
    // The engine's defaults lie within Q.703's ranges for the rate ...
    const linklab::Timers d = linklab::Timers::defaults(bitRate);
    for (const TimerRange& r : timerRanges(bitRate)) {
        const double v = double(d.*r.field) / 1e9;
        QVERIFY2(v >= r.lo && v <= r.hi, qPrintable(QStringLiteral("%1 = %2").arg(QLatin1String(r.name)).arg(v)));
    }
    // ... and the window's controls offer those ranges once the rate is
    // chosen (from the other rate, whatever it was), the defaults on them,
    // and a restart runs with them.
    createForms();
    auto* w = linkLabOf(FormHello);
    w->openWithPreset(0);
    w->ComboSkorostLinii->setCurrentIndex(1 - rateItem);
    w->ComboSkorostLinii->setCurrentIndex(rateItem);
    tu::click(w->BtnZanovo);
    const linklab::Timers used = w->run().settings().timers;
    for (const TimerRange& r : timerRanges(bitRate)) {
        auto* spin = w->findChild<QDoubleSpinBox*>(QStringLiteral("Spin") + QLatin1String(r.name));
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), r.lo);
        QCOMPARE(spin->maximum(), r.hi);
        const double v = double(used.*r.field) / 1e9;
        QVERIFY2(std::abs(v - double(d.*r.field) / 1e9) <= 0.5 * std::pow(10.0, -r.decimals),
                 qPrintable(QStringLiteral("%1 = %2").arg(QLatin1String(r.name)).arg(v)));
    }
    QCOMPARE(w->run().settings().bitRate, bitRate);
}

QTEST_MAIN(TestLinkLab)
void TestLinkLab::readmePictures() {
    // The README's pictures of the window, taken as a student would see it:
    // LINKLAB_SCREENSHOTS=docs/screenshots ./mtp2labs_tst_linklab readmePictures
    const QString dir = qEnvironmentVariable("LINKLAB_SCREENSHOTS");
    if (dir.isEmpty()) QSKIP("LINKLAB_SCREENSHOTS names the folder for the README's pictures");
    createForms();
    auto* w = linkLabOf(FormHello);
    Lab lab(w);
    w->openWithPreset(0);
    lab.pass(2'700);
    tu::click(w->BtnPauza);
    // Proving under way; the diagram from the start, the first unit laid out.
    LadderView* v = w->ladder();
    v->setFocus();
    QTest::keyClick(v, Qt::Key_Home);
    QTest::keyClick(v, Qt::Key_Down);
    // Laid out as the texts now on the panels ask.
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/mtp2labs-linklab-alignment.png")));
    // PCR over a satellite hop, the first MSU broken on its way.
    w->choosePreset(3);
    tu::click(w->BtnPauza);
    lab.pass(3'500);
    tu::click(w->BtnPauza);
    const auto& rows = w->run().ladder().rows();
    const auto broken = std::find_if(rows.begin(), rows.end(), [](const LadderRow& r) { return r.errored && r.isMsu(); });
    QVERIFY(broken != rows.end());
    v->select(std::size_t(broken - rows.begin()));
    QApplication::processEvents();
    QVERIFY(w->grab().save(dir + QStringLiteral("/mtp2labs-linklab-pcr.png")));
}

#include "tst_linklab.moc"
