// Every control of the lab work reached and read out without a mouse or
// eyes: names, questions of the answer boxes, tab stops, a visible focus.
#include "../../tests/a11y/audit.h"
#include "part1window.h"
#include "part2window.h"
#include "teor1window.h"
#include "teor2window.h"
#include "teststage.h"
#include "testutil.h"

#include "fcimagebtn.h"
#include "fcshapebtn.h"

#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QHash>
#include <QTest>
#include <functional>
#include <memory>

namespace {
// The four drawn controls of the form kit that act on a click, each on a
// host window, with a count of its clicks.
struct Drawn {
    QString kind;
    QWidget* w;
};
QList<Drawn> drawnControls(QWidget* host, int* clicks) {
    QImage ball(60, 40, QImage::Format_ARGB32);
    ball.fill(QColor(200, 200, 200));
    auto* image = new FcImageBtn(host);
    image->setPicture(ball);
    image->setCaption(QStringLiteral("  Начать\r\n  работу\r\n \r\n"));
    auto* shape = new FcShapeBtn(host);
    shape->setCaption(QStringLiteral("Перейти к\r\nвопросам"));
    auto* label = new FcLabel(host);
    label->setCaption(QStringLiteral("IAM"));
    auto* picture = new PictureBox(host);
    picture->setPicture(ball);
    picture->setAccessibleName(QStringLiteral("Сигнальная единица"));
    QObject::connect(image, &QAbstractButton::clicked, host, [clicks] { ++*clicks; });
    QObject::connect(shape, &QAbstractButton::clicked, host, [clicks] { ++*clicks; });
    QObject::connect(label, &FcLabel::clicked, host, [clicks] { ++*clicks; });
    QObject::connect(picture, &PictureBox::clicked, host, [clicks] { ++*clicks; });
    int x = 0;
    for (QWidget* w : {static_cast<QWidget*>(image), static_cast<QWidget*>(shape), static_cast<QWidget*>(label),
                       static_cast<QWidget*>(picture)}) {
        w->setGeometry(x, 0, 60, 40);
        x += 70;
    }
    return {{"image button", image}, {"shape button", shape}, {"label", label}, {"picture", picture}};
}

// The window a data row names: the main window, or a stage window made for
// the test and owned by `made`.
QWidget* windowFor(const QString& window, std::unique_ptr<QWidget>& made) {
    if (window == "teor1") made.reset(new Tteor1);
    if (window == "part1") made.reset(new Tpart1);
    if (window == "teor2") made.reset(new Tteor2);
    if (window == "part2") made.reset(new Tpart2);
    return made ? made.get() : static_cast<QWidget*>(Form1);
}
} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    StageFixture fx;

private slots:
    void initTestCase() { fx.start(); }
    void cleanupTestCase() { fx.stop(); }
    void init() { fx.beginTest(0); }
    void cleanup() { fx.endTest(); }

    void everyControlIsNamedAndReached_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form1", "teor1", "part1", "teor2", "part2"}) QTest::newRow(w) << QString(w);
    }
    void everyControlIsNamedAndReached() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> made;
        QWidget* w = windowFor(window, made);
        const QStringList faults = a11y::faults(w);
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "controls a screen reader or the keyboard cannot use (listed above)");
    }

    // On every page, and among the controls around the pages, Tab goes the
    // way the page reads: rows from the top, left to right; the pages whose
    // order is laid down otherwise (registration, the questions that tell
    // the student where Tab goes) keep theirs.
    void tabGoesInReadingOrder_data() { everyControlIsNamedAndReached_data(); }
    void tabGoesInReadingOrder() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> made;
        QWidget* w = windowFor(window, made);
        // Registration and the questions that tell the student where Tab goes.
        const QHash<QString, QStringList> given{
            {"Form1", {"TabSheet2"}},
            {"part1", {"TabSheet4", "TabSheet7"}},
            {"part2", {"TabSheet31", "TabSheet32", "TabSheet34", "TabSheet38", "TabSheet44"}}};
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QStringList faults = a11y::readingOrderFaults(w, given.value(window));
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "Tab goes out of reading order (listed above)");
    }

    // The pictures a student reads (tables, formats, structures) are read
    // out with what they show; textures and photos are passed by.
    void picturesAreReadOrPassedBy_data() { everyControlIsNamedAndReached_data(); }
    void picturesAreReadOrPassedBy() {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> made;
        QWidget* w = windowFor(window, made);
        w->show();
        const QStringList faults = a11y::pictureFaults(w);
        for (const QString& f : faults) qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), "pictures a screen reader cannot read or pass by (listed above)");
    }

    // Each drawn control is a tab stop, shows where the focus is, is read
    // out by its caption, and Space and Enter press it; a held Enter
    // presses it once.
    void drawnControlsWorkFromTheKeyboard() {
        QWidget host;
        host.resize(300, 50);
        int clicks = 0;
        const QList<Drawn> controls = drawnControls(&host, &clicks);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        const QStringList names{"Начать работу", "Перейти к вопросам", "IAM", "Сигнальная единица"};
        for (int i = 0; i < controls.size(); ++i) {
            QWidget* w = controls[i].w;
            const QString kind = controls[i].kind;
            QVERIFY2(w->focusPolicy() & Qt::TabFocus, qPrintable(kind));
            QCOMPARE(a11y::nameOf(w), names[i]);
            w->clearFocus();
            const QImage before = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            QVERIFY2(w->hasFocus(), qPrintable(kind));
            QVERIFY2(w->grab().toImage() != before, qPrintable(kind + ": no focus to be seen"));
            clicks = 0;
            QTest::keyClick(w, Qt::Key_Space);
            QTest::keyClick(w, Qt::Key_Return);
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
            QApplication::sendEvent(w, &held);
            QCOMPARE(clicks, 2);
            // An assistive tool presses it the same way.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face->actionInterface());
            QCOMPARE(face->role(), QAccessible::Button);
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(clicks, 3);
        }
    }

    // A label nobody acts on is text, not a control; a name the window gave
    // stays when the caption changes.
    void labelsReadAsTextAndKeepGivenNames() {
        FcLabel text;
        text.setCaption(QStringLiteral("Фамилия :"));
        QCOMPARE(text.focusPolicy(), Qt::NoFocus);
        QCOMPARE(QAccessible::queryAccessibleInterface(&text)->role(), QAccessible::StaticText);
        QCOMPARE(a11y::nameOf(&text), QStringLiteral("Фамилия :"));
        FcImageBtn b;
        b.setCaption(QStringLiteral("&Далее"));
        QCOMPARE(a11y::nameOf(&b), QStringLiteral("Далее"));
        b.setAccessibleName(QStringLiteral("Следующая страница"));
        b.setCaption(QStringLiteral("Назад"));
        QCOMPARE(a11y::nameOf(&b), QStringLiteral("Следующая страница"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
