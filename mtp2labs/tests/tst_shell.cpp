// Start-up, work choice with registration, the menu window and its toolbar,
// the about window.
#include "aboutwindow.h"
#include "forms.h"
#include "hellowindow.h"
#include "labversion.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "splashwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }

    void startUpShowsSplashForOneToTwoSeconds_data();
    void startUpShowsSplashForOneToTwoSeconds();
    void registration_data();
    void registration();
    void entriesAreUpperCaseTypedAndPasted();
    void workButtonsSetNumberTitleAndStopTheTestClock_data();
    void workButtonsSetNumberTitleAndStopTheTestClock();
    void closingTheChoiceEndsTheProgram();
    void menuShowsThePaneOfTheChosenWork_data();
    void menuShowsThePaneOfTheChosenWork();
    void restoredMenuKeepsTheReadingPlace();
    void menuToolbar();
    void leavingTheMenuEndsTheProgram();
    void aboutWindow();
};

void TestShell::startUpShowsSplashForOneToTwoSeconds_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("lastWaiting");
    QTest::newRow("start on a whole second: two seconds") << qint64(5000) << qint64(6999);
    QTest::newRow("start late in a second: just over one") << qint64(5999) << qint64(6999);
}

void TestShell::startUpShowsSplashForOneToTwoSeconds() {
    QFETCH(qint64, start);
    QFETCH(qint64, lastWaiting);
    qint64 now = start;
    StartUp startUp([&now] { return now; });
    QStringList created;
    connect(&startUp, &StartUp::windowCreated, this,
            [&created](QWidget* w) { created << w->metaObject()->className(); });

    startUp.begin();
    // The window class (and so the menu entry the desktop finds) is this name.
    QCOMPARE(QApplication::applicationName(), QStringLiteral("mtp2labs"));
    QPointer<TFormZast> splash = startUp.splash();
    QVERIFY(splash && splash->isVisible());
    QCOMPARE(splash->size(), QSize(377, 219));
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(created, QStringList{"TFormHello"});
    QVERIFY(!FormHello->isVisible());

    // The wait runs in the event loop, watched by a timer: nothing spins.
    QVERIFY(startUp.waiting());
    now = lastWaiting;
    startUp.poll();
    QApplication::processEvents();
    QVERIFY(startUp.waiting());
    QVERIFY(splash && splash->isVisible());

    now = lastWaiting + 1;
    startUp.poll();
    QVERIFY(!startUp.waiting());
    QVERIFY(splash.isNull());
    QCOMPARE(created, (QStringList{"TFormHello", "TFormMenu", "TFormOzenka", "TFormTest2", "TFormAbout"}));
    QVERIFY(FormHello->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(FormMenu), static_cast<QWidget*>(FormOzenka),
                       static_cast<QWidget*>(FormTest2), static_cast<QWidget*>(FormAbout)})
        QVERIFY(!w->isVisible());
    QVERIFY(FormTest2->Timer1->isActive());
    QCOMPARE(FormHello->windowTitle(), QStringLiteral("Здравствуйте !"));
    QVERIFY(FormHello->GroupBoxLabs->isVisible());
    QVERIFY(!FormHello->GroupBoxHello->isVisible());
}

void TestShell::registration_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("focus");
    QTest::newRow("both empty: focus in group") << "" << "" << false << "EditGroup";
    QTest::newRow("surname empty") << "" << "АЭС-21" << false << "EditSoname";
    QTest::newRow("group empty") << "ПЕТРОВ" << "" << false << "EditGroup";
    QTest::newRow("blanks only count as an entry") << "   " << " " << true << "";
    QTest::newRow("both filled") << "ПЕТРОВ" << "АЭС-21" << true << "";
}

void TestShell::registration() {
    QFETCH(QString, surname);
    QFETCH(QString, group);
    QFETCH(bool, accepted);
    QFETCH(QString, focus);
    tu::chooseWork(2);
    tu::typeText(FormHello->EditSoname, surname);
    tu::typeText(FormHello->EditGroup, group);
    tu::click(FormHello->BBStart);

    QMessageBox* box = tu::messageBox();
    if (accepted) {
        QVERIFY(!box);
        QVERIFY(!FormHello->isVisible());
        QVERIFY(FormMenu->isVisible());
        QCOMPARE(FormMenu->windowModality(), Qt::ApplicationModal);
        return;
    }
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Введите дaнныe !"));
    QCOMPARE(box->text().toUtf8().toHex(),
             QByteArray("d092d0b2d0b5d0b4d0b8d182d0b520d0b461d0bdd0bdd18b652021"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Warning"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->buttons().size(), 1);
    QVERIFY(box->button(QMessageBox::Ok));
    QCOMPARE(FormHello->focusWidget()->objectName(), focus);
    tu::acceptMessageBox();
    QVERIFY(!tu::messageBox());
    QVERIFY(FormHello->isVisible());
    QVERIFY(!FormMenu->isVisible());

    // Corrected, the same OK opens the menu.
    if (surname.isEmpty()) tu::typeText(FormHello->EditSoname, QStringLiteral("ПЕТРОВ"));
    if (group.isEmpty()) tu::typeText(FormHello->EditGroup, QStringLiteral("21"));
    tu::pressKey(FormHello->EditGroup, Qt::Key_Return, QStringLiteral("\r"));
    QVERIFY(!tu::messageBox());
    QVERIFY(FormMenu->isVisible());
}

void TestShell::entriesAreUpperCaseTypedAndPasted() {
    tu::chooseWork(1);
    tu::typeText(FormHello->EditSoname, QStringLiteral("иванов-Smith ё"));
    QCOMPARE(FormHello->EditSoname->text(), QStringLiteral("ИВАНОВ-SMITH Ё"));
    QApplication::clipboard()->setText(QStringLiteral("аэс-21б"));
    FormHello->EditGroup->paste();
    QCOMPARE(FormHello->EditGroup->text(), QStringLiteral("АЭС-21Б"));
    FormHello->EditGroup->setCursorPosition(0);
    FormHello->EditGroup->insert(QStringLiteral("z"));
    QCOMPARE(FormHello->EditGroup->text(), QStringLiteral("ZАЭС-21Б"));
    QCOMPARE(FormHello->EditGroup->cursorPosition(), 1);
}

void TestShell::workButtonsSetNumberTitleAndStopTheTestClock_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << 1 << "Форматы сигнальных единиц";
    QTest::newRow("2") << 2 << "Процедура вхождения в связь (фазирование)";
    QTest::newRow("3") << 3 << "Метод превентивного циклического повторения";
    QTest::newRow("4") << 4 << " Основной (базовый) метод защиты от ошибок ";
}

void TestShell::workButtonsSetNumberTitleAndStopTheTestClock() {
    QFETCH(int, work);
    QFETCH(QString, title);
    createForms();
    FormHello->show();
    QVERIFY(FormTest2->Timer1->isActive());
    tu::click(tu::find<QPushButton>(FormHello, QByteArray("BitBtnLab" + QByteArray::number(work)).constData()));
    QVERIFY(FormHello->GroupBoxHello->isVisible());
    QCOMPARE(FormHello->LabelNomer->text(), QString::number(work));
    QCOMPARE(FormHello->LabelCaption->text(), title);
    QCOMPARE(FormHello->windowTitle(), title);
    QCOMPARE(FormHello->focusWidget(), FormHello->EditSoname);
    QVERIFY(!FormTest2->Timer1->isActive());
    // The registration covers the choice for good.
    QCOMPARE(FormHello->GroupBoxHello->geometry(), QRect(2, 0, 532, 346));
}

void TestShell::closingTheChoiceEndsTheProgram() {
    for (bool byButton : {true, false}) {
        createForms();
        FormHello->show();
        QSignalSpy ended(FormHello, &TFormHello::closed);
        if (byButton) tu::click(FormHello->BitBtnLab5);
        else FormHello->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!FormHello->isVisible());
        destroyForms();
    }
}

void TestShell::menuShowsThePaneOfTheChosenWork_data() {
    QTest::addColumn<int>("work");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("caption");
    QTest::newRow("1") << 1 << "ScrollBoxSU" << "Форматы сигнальных единиц";
    QTest::newRow("2") << 2 << "ScrollBoxFasir" << "Фазирование";
    QTest::newRow("3") << 3 << "ScrollBoxPCP" << "Метод превентивного циклического повторения";
    QTest::newRow("4") << 4 << "ScrollBoxBase" << "Основной (базовый) метод защиты от ошибок";
}

void TestShell::menuShowsThePaneOfTheChosenWork() {
    QFETCH(int, work);
    QFETCH(QString, pane);
    QFETCH(QString, caption);
    createForms();
    // A pane that was left scrolled down opens at its top.
    for (QScrollArea* p : FormMenu->findChildren<QScrollArea*>()) {
        p->widget() ? void() : p->setWidget(new QWidget);
        p->widget()->setMinimumHeight(2000);
        p->widget()->resize(500, 2000);
        p->verticalScrollBar()->setRange(0, 1500);
        p->verticalScrollBar()->setValue(424);
    }
    tu::registerStudent(work);
    QVERIFY(FormMenu->isVisible());
    const QStringList panes{"ScrollBoxSU", "ScrollBoxFasir", "ScrollBoxPCP", "ScrollBoxBase"};
    for (const QString& name : panes) {
        auto* p = FormMenu->findChild<QScrollArea*>(name);
        QVERIFY2(p, qPrintable(name));
        QCOMPARE(p->isVisible(), name == pane);
    }
    auto* shown = FormMenu->findChild<QScrollArea*>(pane);
    QCOMPARE(shown->verticalScrollBar()->value(), 0);
    QCOMPARE(shown->pos(), QPoint(6, 48));
    QCOMPARE(FormMenu->windowTitle(), caption);
    QCOMPARE(FormTest2->windowTitle(), caption);
    QCOMPARE(FormOzenka->windowTitle(), caption);

    // The pane grows with the window.
    const QSize before = shown->size();
    FormMenu->resize(FormMenu->width() + 100, FormMenu->height() + 50);
    QCOMPARE(shown->size(), before + QSize(100, 50));
    QCOMPARE(shown->pos(), QPoint(6, 48));
}

// Minimised and brought back, the menu shows the theory where the student
// left it; opened anew (after the test) it starts at the top again.
void TestShell::restoredMenuKeepsTheReadingPlace() {
    createForms();
    tu::registerStudent(2);
    auto* pane = FormMenu->findChild<QScrollArea*>("ScrollBoxFasir");
    QVERIFY(pane->verticalScrollBar()->maximum() > 300);
    pane->verticalScrollBar()->setValue(300);

    FormMenu->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    FormMenu->showNormal();
    QCoreApplication::processEvents();
    QVERIFY(FormMenu->isVisible());
    QCOMPARE(pane->verticalScrollBar()->value(), 300);

    tu::click(FormMenu->ToolButton2);
    QVERIFY(!FormMenu->isVisible());
    FormTest2->close();
    QCoreApplication::processEvents();
    QVERIFY(FormMenu->isVisible());
    QCOMPARE(pane->verticalScrollBar()->value(), 0);
}

void TestShell::menuToolbar() {
    tu::registerStudent(3);
    const struct { const char* name; const char* text; } buttons[] = {
        {"ToolButton1", "     Теория       "}, {"ToolButton2", "Тест !"}, {"ToolButton3", "Оценка"},
        {"ToolButton4", "Про..."}, {"ToolButton5", "Выход"}};
    for (const auto& b : buttons) {
        auto* tb = tu::find<QToolButton>(FormMenu->ToolBar1, b.name);
        QVERIFY2(tb, b.name);
        QCOMPARE(tb->text(), QString::fromUtf8(b.text));
        QVERIFY(!tb->icon().isNull());
        QCOMPARE(tb->size(), QSize(103, 39));
        QCOMPARE(tb->cursor().shape(), Qt::PointingHandCursor);
    }
    // "Теория" stays pressed whatever the student does with it.
    QVERIFY(FormMenu->ToolButton1->isChecked());
    tu::click(FormMenu->ToolButton1);
    QVERIFY(FormMenu->ToolButton1->isChecked());

    // "Оценка" before any test: the result window with its first texts.
    tu::click(FormMenu->ToolButton3);
    QVERIFY(FormOzenka->isVisible());
    QCOMPARE(FormOzenka->windowModality(), Qt::ApplicationModal);
    QCOMPARE(FormOzenka->LabelSoname->text(), QStringLiteral("XXX"));
    QCOMPARE(FormOzenka->LabelResult->text(), QStringLiteral("0"));
    FormOzenka->close();
    QVERIFY(FormMenu->isVisible());

    tu::click(FormMenu->ToolButton4);
    QVERIFY(FormAbout->isVisible());
    FormAbout->close();
    QVERIFY(FormMenu->isVisible());

    // Escape closes none of the windows: only their buttons and close boxes do.
    tu::pressKey(FormMenu, Qt::Key_Escape);
    QVERIFY(FormMenu->isVisible());

    tu::click(FormMenu->ToolButton2);
    QVERIFY(!FormMenu->isVisible());
    QVERIFY(FormTest2->isVisible());
    QCOMPARE(FormTest2->windowModality(), Qt::ApplicationModal);
}

void TestShell::leavingTheMenuEndsTheProgram() {
    for (bool byButton : {true, false}) {
        tu::registerStudent(1);
        QSignalSpy ended(FormHello, &TFormHello::closed);
        if (byButton) tu::click(FormMenu->ToolButton5);
        else FormMenu->close();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!FormMenu->isVisible());
        destroyForms();
    }
}

void TestShell::aboutWindow() {
    createForms();
    FormAbout->show();
    QCOMPARE(FormAbout->windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(FormAbout->size(), QSize(435, 257));
    QCOMPARE(FormAbout->minimumSize(), FormAbout->maximumSize());
    QVERIFY(!FormAbout->Image1->pixmap().isNull());
    QCOMPARE(FormAbout->Label1->text(), QStringLiteral("Цикл лабораторных работ для  изучения"));
    QCOMPARE(FormAbout->Label2->text(), QStringLiteral("системы сигнализации"));
    QCOMPARE(FormAbout->Label3->text(), QStringLiteral("ОКС №7"));
    QVERIFY(FormAbout->Label5->text().startsWith(QStringLiteral("Автор : ")));
    QVERIFY(FormAbout->Label6->text().startsWith(QStringLiteral("Руководитель : ")));
    QCOMPARE(FormAbout->Label4->text(), QStringLiteral("Дипломный проект, 2002 г."));
    // Below the credits: the version the build carries and the licence,
    // whole and clear of every other control.
    const QLabel* licence = FormAbout->LabelLicence;
    QCOMPARE(licence->text(), QStringLiteral("Версия %1. Лицензия: GNU GPLv3+").arg(lab::kVersion));
    QVERIFY(licence->width() >= licence->sizeHint().width());
    QVERIFY(FormAbout->rect().contains(licence->geometry()));
    for (const QWidget* w : FormAbout->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != licence) QVERIFY2(!w->geometry().intersects(licence->geometry()), qPrintable(w->objectName()));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
