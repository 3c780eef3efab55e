// Surname and group of the work choice: control characters stay out and
// letters turn capital whether typed or pasted, emoji stay whole, and the
// result window shows any name inside its frame, left-aligned, the whole
// of it in a tip.
#include "forms.h"
#include "hellowindow.h"
#include "resultwindow.h"
#include "startup.h"
#include "testutil.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QPushButton>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kEmoji = QString::fromUtf8("😀");

void paste(QLineEdit* e, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    e->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(e, &press);
    QApplication::sendEvent(e, &release);
}

bool wholeCodePoints(const QString& s) {
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        else if (s.at(i).isSurrogate()) return false;
    }
    return true;
}

// The columns of the label that hold ink (not what is behind it).
QPair<int, int> inkColumns(QLabel* l) {
    const QImage with = l->grab().toImage();
    const QString text = l->text();
    l->setText(QString());
    const QImage without = l->grab().toImage();
    l->setText(text);
    int first = -1, last = -1;
    for (int x = 0; x < with.width(); ++x)
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

class TestNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tu::setUpProgram(); }
    void cleanup() { tu::tearDownProgram(); }
    void entriesDropControlsAndKeepEmojiWhole_data();
    void entriesDropControlsAndKeepEmojiWhole();
    void resultKeepsNamesInsideItsFrame_data();
    void resultKeepsNamesInsideItsFrame();
};

void TestNames::entriesDropControlsAndKeepEmojiWhole_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("control characters") << QString::fromUtf8("пет\tров\r\nа\x7f") << "ПЕТРОВА";
    QTest::newRow("direction override") << QString::fromUtf8("\u202Eиванов\u202C\u200F") << "ИВАНОВ";
    QTest::newRow("emoji between letters") << ("ли" + kEmoji + "на") << ("ЛИ" + kEmoji + "НА");
    QTest::newRow("right-to-left") << QString::fromUtf8("כהן") << QString::fromUtf8("כהן");
    QTest::newRow("10 000 characters") << QString("ю").repeated(10000) << QString("Ю").repeated(10000);
}

void TestNames::entriesDropControlsAndKeepEmojiWhole() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    tu::chooseWork(1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(FormHello->EditSoname), static_cast<QLineEdit*>(FormHello->EditGroup)}) {
        paste(e, pasted);
        QCOMPARE(e->text(), kept);
        QVERIFY(wholeCodePoints(e->text()));
        // Typed control keys add nothing either.
        for (const QString& c : {QStringLiteral("\x7f"), QStringLiteral("\x1b"), QStringLiteral("\x01")}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
            QApplication::sendEvent(e, &press);
        }
        QCOMPARE(e->text(), kept);
    }
}

void TestNames::resultKeepsNamesInsideItsFrame_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << "ОРЛОВА" << "МТС-12" << false;
    QTest::newRow("long") << QString("Ш").repeated(40) << QString("Ш").repeated(30) << true;
    QTest::newRow("emoji") << kEmoji.repeated(40) << kEmoji << true;
    QTest::newRow("short right-to-left") << QString::fromUtf8("כהן") << "12" << false;
    QTest::newRow("long right-to-left") << QString::fromUtf8("אברהם בן דוד מירושלים הגדולה") << "12" << true;
    QTest::newRow("10 000 characters") << QString("Ю").repeated(10000) << QString("7").repeated(10000) << true;
}

void TestNames::resultKeepsNamesInsideItsFrame() {
    QFETCH(QString, surname);
    QFETCH(QString, group);
    QFETCH(bool, elided);
    tu::chooseWork(1);
    paste(FormHello->EditSoname, surname);
    paste(FormHello->EditGroup, group);
    tu::click(FormHello->BBStart);
    tu::runTest(20, 90);
    FormOzenka->show();
    QVERIFY(QTest::qWaitForWindowExposed(FormOzenka));

    // Inside the frame's border (4 pixels) of the text column.
    const int inner = FormOzenka->Shape1->geometry().right() + 1 - 4;
    const QString names[] = {surname.toUpper(), group.toUpper()};
    QLabel* labels[] = {FormOzenka->LabelSoname, FormOzenka->LabelGroup};
    for (int i = 0; i < 2; ++i) {
        QLabel* l = labels[i];
        const QString what = l->objectName();
        QVERIFY2(l->geometry().right() < inner, qPrintable(what));
        const auto ink = inkColumns(l);
        QVERIFY2(ink.first >= 0 && l->x() + ink.second < inner, qPrintable(what));
        QVERIFY2(ink.first <= 4, qPrintable(QStringLiteral("%1 ink from %2").arg(what).arg(ink.first)));
        QVERIFY(wholeCodePoints(l->text()));
        if (i == 0) QCOMPARE(l->text() != names[i], elided);
        QCOMPARE(l->toolTip(), l->text() == names[i] ? QString() : names[i]);
        if (l->text() != names[i]) QVERIFY(l->text().contains(QChar(0x2026)));
    }
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
