#include "build.h"
#include "colors.h"
#include "errors.h"
#include "labfonts.h"
#include "labversion.h"
#include "mainwindow.h"
#include "testutil.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace {
using Stage = TForm1::Stage;

const char* stageName(Stage s) {
    switch (s) {
    case Stage::Teor1: return "Tteor1";
    case Stage::Part1: return "Tpart1";
    case Stage::Teor2: return "Tteor2";
    case Stage::Part2: return "Tpart2";
    }
    return "";
}

// The main window with its stages replaced by a recorder that notes which
// stage opened on top of which page and plays the tests' part in the score
// store: part one assigns its count, part two adds its own to what it finds.
struct Lab {
    TForm1 form;
    QStringList opened;
    int part1Right = 0, part2Right = 0;

    Lab() {
        form.openStage = [this](Stage s) {
            opened << QStringLiteral("%1 over %2").arg(stageName(s), page());
            if (s == Stage::Part1) lab::setTag(form.Label4(), part1Right);
            if (s == Stage::Part2) lab::setTag(form.Label4(), lab::tag(form.Label4()) + part2Right);
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    QString page() const { return form.PageControl1->currentWidget()->objectName(); }
    FcImageBtn* btn(const char* name) { return tu::find<FcImageBtn>(&form, name); }
    QString text(const char* label) { return tu::find<QLabel>(&form, label)->text(); }
    void click(const char* name) { tu::click(btn(name)); }
    void registerStudent(const QString& surname, const QString& group) {
        click("fcImageBtn1");
        tu::typeText(form.Edit1(), surname);
        tu::typeText(form.Edit2(), group);
        // A student can only press what is shown: "Далее" appears once both
        // boxes have been typed into.
        QVERIFY(btn("fcImageBtn2")->isVisible());
        click("fcImageBtn2");
    }
    void walkStages() {
        click("fcImageBtn3");
        click("fcImageBtn4");
        click("fcImageBtn5");
    }
    void fullRun(const QString& surname, const QString& group) {
        registerStudent(surname, group);
        walkStages();
        click("fcImageBtn6");
    }
};

// A stage window that cannot be created, as a test window whose sound file
// is missing; it notes the cursor it was created under.
Qt::CursorShape g_cursorWhileCreating = Qt::ArrowCursor;
int g_throwKind = 0;
struct BrokenStage : QDialog {
    BrokenStage() {
        const QCursor* c = QGuiApplication::overrideCursor();
        g_cursorWhileCreating = c ? c->shape() : Qt::ArrowCursor;
        if (g_throwKind == 0) throw std::runtime_error("Не удается открыть файл sound\\CLAP.WAV");
        throw 42;
    }
};

QString g_reported;
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        lab::registerLabFonts();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        lab::setErrorSink([](const QString& t) { g_reported = t; });
    }
    void init() {
        g_reported.clear();
        FcStatusBar::setTimeSource(nullptr);
    }

    void wholeRunGoesThroughTheStagesInOrder() {
        Lab lab;
        lab.part1Right = 8;
        lab.part2Right = 14;
        QCOMPARE(lab.page(), "TabSheet1");
        FcStatusBar::setTimeSource([] { return QTime(9, 5, 12); });
        lab.click("fcImageBtn1");
        QCOMPARE(lab.page(), "TabSheet2");
        QCOMPARE(QApplication::focusWidget(), lab.form.Edit1());
        tu::typeText(lab.form.Edit1(), "Петров");
        QVERIFY(!lab.btn("fcImageBtn2")->isVisible());
        tu::pressKey(lab.form.Edit1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lab.form.Edit2());
        tu::typeText(lab.form.Edit2(), "ИС-41");
        QVERIFY(lab.btn("fcImageBtn2")->isVisible());
        lab.click("fcImageBtn2");
        QVERIFY(!lab.btn("fcImageBtn2")->isVisible());
        QCOMPARE(lab.page(), "TabSheet3");
        lab.walkStages();
        QCOMPARE(lab.opened, QStringList({"Tteor1 over TabSheet3", "Tpart1 over TabSheet4",
                                          "Tteor2 over TabSheet5", "Tpart2 over TabSheet6"}));
        FcStatusBar::setTimeSource([] { return QTime(9, 47, 59); });
        lab.click("fcImageBtn6");
        QCOMPARE(lab.page(), "TabSheet7");
        const QStringList shown = {lab.text("Label1"), lab.text("Label2"), lab.text("Label6"), lab.text("Label7"),
                                   lab.text("Label3"), lab.text("Label4"), lab.text("Label5")};
        QCOMPARE(shown, QStringList({"Петров", "ИС-41", "09:05", "09:47", "30", "22", "Хорошо"}));

        // Back to the title page; a second run starts clean.
        lab.click("fcImageBtn7");
        QCOMPARE(lab.page(), "TabSheet1");
        lab.click("fcImageBtn1");
        QCOMPARE(lab.form.Edit1()->text(), QString());
        QCOMPARE(lab.form.Edit2()->text(), QString());
        QVERIFY(!lab.btn("fcImageBtn2")->isVisible());
        lab::setTag(lab.form.Label4(), 17);
        tu::typeText(lab.form.Edit2(), "1");
        lab.click("fcImageBtn2");
        QCOMPARE(lab::tag(lab.form.Label4()), 0);
    }

    // The real stage windows, opened modally one after the other.
    void stageWindowsOpenModallyOverTheNextPage() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QStringList seen;
        QTimer closer;
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            seen << QStringLiteral("%1 modal=%2 cursor=%3 over %4")
                        .arg(d->metaObject()->className())
                        .arg(d->isModal())
                        .arg(QGuiApplication::overrideCursor() != nullptr)
                        .arg(form.PageControl1->currentWidget()->objectName());
            d->reject();
        });
        closer.start();
        form.fcImageBtn1Click();
        form.fcImageBtn2Click();
        form.fcImageBtn3Click();
        form.fcImageBtn4Click();
        form.fcImageBtn5Click();
        QCOMPARE(seen, QStringList({"Tteor1 modal=1 cursor=0 over TabSheet3", "Tpart1 modal=1 cursor=0 over TabSheet4",
                                    "Tteor2 modal=1 cursor=0 over TabSheet5", "Tpart2 modal=1 cursor=0 over TabSheet6"}));
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<QDialog*>(w));
    }

    void gradeBandsAtTheirLimits_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("grade");
        QTest::newRow("0") << 0 << "Плохо !";
        QTest::newRow("9") << 9 << "Плохо !";
        QTest::newRow("10") << 10 << "Удовлетворительно";
        QTest::newRow("19") << 19 << "Удовлетворительно";
        QTest::newRow("20") << 20 << "Хорошо";
        QTest::newRow("25") << 25 << "Хорошо";
        QTest::newRow("26") << 26 << "Отлично !";
        QTest::newRow("30") << 30 << "Отлично !";
    }
    void gradeBandsAtTheirLimits() {
        QFETCH(int, score);
        QFETCH(QString, grade);
        Lab lab;
        lab.part1Right = std::min(score, 10);
        lab.part2Right = score - lab.part1Right;
        lab.fullRun("Сидоров", "12");
        QCOMPARE(lab.text("Label4"), QString::number(score));
        QCOMPARE(lab.text("Label5"), grade);
    }

    // The group box shows "Далее" on a key unless the surname, or the group
    // as it stood before the key, is exactly two blanks; it never hides it.
    void groupKeyShowsNextButton_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("groupBefore");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("shown");
        QTest::newRow("first key, all empty") << "" << "" << 0 << "1" << false << true;
        QTest::newRow("surname and a letter") << "Петров" << "" << 0 << "И" << false << true;
        QTest::newRow("backspace counts") << "Петров" << "12" << int(Qt::Key_Backspace) << "\b" << false << true;
        QTest::newRow("surname of two blanks") << "  " << "" << 0 << "1" << false << false;
        QTest::newRow("surname of one blank") << " " << "" << 0 << "1" << false << true;
        QTest::newRow("surname of three blanks") << "   " << "" << 0 << "1" << false << true;
        QTest::newRow("group of two blanks before the key") << "Петров" << "  " << 0 << "1" << false << false;
        QTest::newRow("group of three blanks") << "Петров" << "   " << 0 << "1" << false << true;
        QTest::newRow("arrow key, no character") << "Петров" << "" << int(Qt::Key_Left) << "" << false << false;
        QTest::newRow("tab leaves the box") << "Петров" << "" << int(Qt::Key_Tab) << "\t" << false << false;
        QTest::newRow("never hidden again") << "  " << "  " << 0 << "1" << true << true;
    }
    void groupKeyShowsNextButton() {
        QFETCH(QString, surname);
        QFETCH(QString, groupBefore);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(bool, shownBefore);
        QFETCH(bool, shown);
        Lab lab;
        lab.click("fcImageBtn1");
        lab.form.Edit1()->setText(surname);
        lab.form.Edit2()->setText(groupBefore);
        lab.form.Edit2()->setFocus();
        if (shownBefore) lab.btn("fcImageBtn2")->show();
        if (key)
            tu::pressKey(lab.form.Edit2(), Qt::Key(key), keyText);
        else
            tu::typeText(lab.form.Edit2(), keyText);
        QCOMPARE(lab.btn("fcImageBtn2")->isVisible(), shown);
        if (!key) QCOMPARE(lab.form.Edit2()->text(), groupBefore + keyText);  // the key itself goes in
    }

    // Typing into the surname box alone never shows the button.
    void surnameKeysDoNotShowNextButton() {
        Lab lab;
        lab.click("fcImageBtn1");
        tu::typeText(lab.form.Edit1(), "Кузнецова");
        QVERIFY(!lab.btn("fcImageBtn2")->isVisible());
    }

    void editBoxesHoldTheirLengthTypedOrPasted_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("already");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        QTest::newRow("surname typed") << "Edit1" << false << "" << "Константинопольский" << "Константинополь";
        QTest::newRow("surname pasted") << "Edit1" << true << "" << "Константинопольский" << "Константинополь";
        QTest::newRow("surname pasted after text") << "Edit1" << true << "Ван " << "дер Ваальс-Петровский" << "Ван дер Ваальс-";
        QTest::newRow("group typed") << "Edit2" << false << "" << "ИС-41-2024" << "ИС-41";
        QTest::newRow("group pasted") << "Edit2" << true << "" << "ИС-41-2024" << "ИС-41";
        QTest::newRow("group pasted after text") << "Edit2" << true << "ab" << "12345" << "ab123";
    }
    void editBoxesHoldTheirLengthTypedOrPasted() {
        QFETCH(QString, box);
        QFETCH(bool, paste);
        QFETCH(QString, already);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        Lab lab;
        lab.click("fcImageBtn1");
        auto* e = lab.form.findChild<QLineEdit*>(box);
        e->setFocus();
        tu::typeText(e, already);
        if (paste) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            tu::typeText(e, input);
        }
        QCOMPARE(e->text(), kept);
    }

    void resultsShowSurnameAndGroupAsTyped_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("group");
        QTest::newRow("blanks around") << "  Орлов " << " 41 ";
        QTest::newRow("empty surname") << "" << "ИС-1";
        QTest::newRow("longest") << "Римский-Корсако" << "АБВГД";
        QTest::newRow("mixed letters") << "Ivanов" << "TK-3";
    }
    void resultsShowSurnameAndGroupAsTyped() {
        QFETCH(QString, surname);
        QFETCH(QString, group);
        Lab lab;
        lab.fullRun(surname, group);
        QCOMPARE(lab.text("Label1"), surname);
        QCOMPARE(lab.text("Label2"), group);
    }

    void resultsButtonOnlyAfterAFirstRun() {
        Lab lab;
        QVERIFY(!lab.btn("fcImageBtn10")->isEnabled());
        lab.click("fcImageBtn10");
        QCOMPARE(lab.page(), "TabSheet1");

        lab.part1Right = 5;
        lab.part2Right = 4;
        lab.fullRun("Белов", "7");
        QVERIFY(!lab.btn("fcImageBtn10")->isEnabled());  // not before leaving the results
        lab.click("fcImageBtn7");
        QVERIFY(lab.btn("fcImageBtn10")->isEnabled());

        // The results are shown as they were filled, not recomputed, also
        // after a visit to the about page and with the run's data changed.
        lab::setTag(lab.form.Label4(), 29);
        lab.form.Edit1()->setText("Другой");
        lab.click("fcImageBtn9");
        QCOMPARE(lab.page(), "TabSheet8");
        lab.click("fcImageBtn11");
        QCOMPARE(lab.page(), "TabSheet1");
        lab.click("fcImageBtn10");
        QCOMPARE(lab.page(), "TabSheet7");
        QCOMPARE(QStringList({lab.text("Label1"), lab.text("Label4"), lab.text("Label5")}),
                 QStringList({"Белов", "9", "Плохо !"}));
        lab.click("fcImageBtn7");
        QVERIFY(lab.btn("fcImageBtn10")->isEnabled());
    }

    // A stage window whose construction fails: reported, cursor back, the
    // page already switched, the score store untouched, the run goes on.
    void stageThatCannotBeCreatedIsReported_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("error with a text") << 0 << "Не удается открыть файл sound\\CLAP.WAV";
        QTest::newRow("unknown error") << 1 << "Неизвестная ошибка";
    }
    void stageThatCannotBeCreatedIsReported() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        g_throwKind = kind;
        g_cursorWhileCreating = Qt::ArrowCursor;
        Lab lab;
        auto recorder = lab.form.openStage;
        lab.form.openStage = [&](Stage s) {
            if (s == Stage::Part1) lab.form.ShowStageWindow<BrokenStage>();
            else recorder(s);
        };
        lab.registerStudent("Петров", "1");
        lab::setTag(lab.form.Label4(), 6);
        lab.click("fcImageBtn3");
        QCOMPARE(g_cursorWhileCreating, Qt::WaitCursor);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(g_reported, message);
        QCOMPARE(lab.page(), "TabSheet4");
        QCOMPARE(lab::tag(lab.form.Label4()), 6);
        lab.click("fcImageBtn4");
        QCOMPARE(lab.opened.last(), "Tteor2 over TabSheet5");
    }

    void everyImageButtonTurnsRedUnderTheMouse_data() {
        QTest::addColumn<QString>("name");
        for (int i = 1; i <= 11; ++i) {
            const QByteArray n = "fcImageBtn" + QByteArray::number(i);
            QTest::newRow(n.constData()) << QString::fromLatin1(n);
        }
    }
    void everyImageButtonTurnsRedUnderTheMouse() {
        QFETCH(QString, name);
        Lab lab;
        // Pages are built when first shown: visit them all, as a whole run does.
        for (int i = 0; i < lab.form.PageControl1->count(); ++i) lab.form.PageControl1->setCurrentIndex(i);
        auto* b = lab.form.findChild<FcImageBtn*>(name);
        lab.form.PageControl1->setCurrentWidget(b->parentWidget());
        b->setEnabled(true);
        b->show();
        QCOMPARE(b->captionColor(), lab::col::clNavy);
        QTest::mouseMove(b, b->rect().center());
        QCOMPARE(b->captionColor(), lab::col::clRed);
        QTest::mouseMove(&lab.form, QPoint(2, 2));
        QCOMPARE(b->captionColor(), lab::col::clNavy);
    }

    void exitClosesAtOnceAndTitleShowsFirst() {
        Lab lab;
        QCOMPARE(lab.page(), "TabSheet1");
        lab.form.PageControl1->setCurrentWidget(lab.form.TabSheet5);
        lab.form.activateWindow();  // later activations keep the page
        QCOMPARE(lab.page(), "TabSheet5");
        lab.form.PageControl1->setCurrentWidget(lab.form.TabSheet1);
        lab.click("fcImageBtn8");
        QVERIFY(!lab.form.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(g_reported, QString());
    }

    void titlePageComesFirstWhateverWasShownBefore() {
        TForm1 form;
        form.PageControl1->setCurrentWidget(form.TabSheet6);
        form.show();
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);
    }

    // Every control of the window stands where the layout puts it; a zero
    // size is a label sized by its caption.
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QRect>("geometry");
        struct Row { const char* name; const char* page; QRect g; };
        const Row rows[] = {
            {"Image1", "TabSheet1", {0, 0, 794, 590}},
            {"fcLabel16", "TabSheet1", {208, 184, 372, 46}},
            {"fcLabel1", "TabSheet1", {56, 240, 699, 53}},
            {"fcLabel17", "TabSheet1", {288, 552, 212, 27}},
            {"fcImageBtn1", "TabSheet1", {576, 400, 209, 185}},
            {"fcImageBtn8", "TabSheet1", {72, 456, 113, 73}},
            {"fcImageBtn10", "TabSheet1", {196, 456, 137, 73}},
            {"fcImageBtn9", "TabSheet1", {344, 456, 113, 73}},
            {"fcLabel2", "TabSheet2", {176, 128, 453, 35}},
            {"fcLabel3", "TabSheet2", {144, 224, 138, 35}},
            {"Edit1", "TabSheet2", {288, 224, 225, 33}},
            {"fcLabel4", "TabSheet2", {170, 304, 109, 35}},
            {"Edit2", "TabSheet2", {288, 304, 73, 33}},
            {"fcImageBtn2", "TabSheet2", {608, 456, 113, 57}},
            {"fcStatusBar1", "TabSheet2", {0, 568, 794, 22}},
            {"fcLabel5", "TabSheet3", {136, 192, 601, 201}},
            {"fcImageBtn3", "TabSheet3", {608, 456, 113, 57}},
            {"fcLabel6", "TabSheet4", {104, 176, 625, 161}},
            {"fcImageBtn4", "TabSheet4", {608, 456, 113, 57}},
            {"fcLabel7", "TabSheet5", {136, 192, 601, 201}},
            {"fcImageBtn5", "TabSheet5", {608, 456, 113, 57}},
            {"fcLabel8", "TabSheet6", {168, 240, 481, 73}},
            {"fcImageBtn6", "TabSheet6", {336, 384, 113, 57}},
            {"fcStatusBar2", "TabSheet6", {0, 560, 794, 30}},
            {"Image7", "TabSheet7", {0, 0, 794, 590}},
            {"fcLabel9", "TabSheet7", {16, 130, 0, 0}},
            {"Label1", "TabSheet7", {168, 130, 0, 0}},
            {"fcLabel10", "TabSheet7", {42, 170, 0, 0}},
            {"Label2", "TabSheet7", {168, 170, 0, 0}},
            {"fcLabel14", "TabSheet7", {467, 130, 0, 0}},
            {"Label6", "TabSheet7", {680, 134, 0, 0}},
            {"fcLabel15", "TabSheet7", {422, 170, 0, 0}},
            {"Label7", "TabSheet7", {680, 174, 0, 0}},
            {"fcLabel11", "TabSheet7", {291, 234, 0, 0}},
            {"Label3", "TabSheet7", {544, 237, 0, 0}},
            {"fcLabel12", "TabSheet7", {248, 282, 0, 0}},
            {"Label4", "TabSheet7", {544, 284, 0, 0}},
            {"fcLabel13", "TabSheet7", {256, 474, 0, 0}},
            {"Label5", "TabSheet7", {448, 479, 0, 0}},
            {"fcImageBtn7", "TabSheet7", {336, 520, 113, 65}},
            {"Label8", "TabSheet8", {112, 24, 593, 377}},
            {"Label9", "TabSheet8", {136, 432, 0, 0}},
            {"Label10", "TabSheet8", {304, 496, 0, 0}},
            {"Image8", "TabSheet8", {48, 432, 79, 116}},
            {"fcImageBtn11", "TabSheet8", {648, 504, 113, 49}},
        };
        for (const Row& r : rows) QTest::newRow(r.name) << r.name << r.page << r.g;
    }
    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QFETCH(QRect, geometry);
        TForm1 form;
        // A page is built when it is first shown.
        form.PageControl1->setCurrentWidget(form.PageControl1->findChild<QWidget*>(page));
        auto* w = form.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), page);
        QCOMPARE(w->pos(), geometry.topLeft());
        if (geometry.width()) QCOMPARE(w->size(), geometry.size());
        // Whatever their size, captions are not cut off.
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            QVERIFY(l->width() >= l->sizeHint().width());
    }

    // The grading table of the about page is laid out with blanks: each of
    // its rows must stay on one line of the label, and all of them in view.
    void aboutTextKeepsEveryRowOnOneLine() {
        TForm1 form;
        const QLabel* l = form.Label8();
        const QFontMetrics fm(l->font());
        const QStringList lines = l->text().split('\n');
        QCOMPARE(lines.size(), 13);
        for (const QString& line : lines) QVERIFY2(fm.horizontalAdvance(line) <= l->width(), qPrintable(line));
        QVERIFY(l->heightForWidth(l->width()) <= l->height());
    }

    // The about page names the version the build carries and the licence,
    // on a line of its own, clear of the page's other controls.
    void aboutPageNamesVersionAndLicence() {
        Lab lab;
        lab.click("fcImageBtn9");
        const auto* l = tu::find<QLabel>(&lab.form, "LabelLicence");
        QVERIFY(l->isVisible());
        QWidget* page = l->parentWidget();
        QCOMPARE(page->objectName(), lab.page());
        QCOMPARE(page->objectName(), "TabSheet8");
        QCOMPARE(l->text(), QString("Версия %1. Лицензия: GNU GPLv3+").arg(lab::kVersion));
        QVERIFY(l->width() >= l->sizeHint().width());
        QVERIFY(QRect(QPoint(), page->size()).contains(l->geometry()));
        for (const QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != l && w->objectName() != "Panel1")  // the background panel
                QVERIFY2(!w->geometry().intersects(l->geometry()), qPrintable(w->objectName()));
    }

    void windowIsFramelessAtTheScreenCorner() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.geometry(), QRect(0, 0, 802, 600));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.PageControl1->geometry(), QRect(0, 0, 802, 600));
        QCOMPARE(form.TabSheet1->size(), QSize(794, 590));
        QCOMPARE(form.windowTitle(), "Form1");
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
