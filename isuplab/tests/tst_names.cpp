// Surname and group: the length limits count the characters a student sees,
// control characters stay out whether typed or pasted, and the results page
// shows any name inside its place, left-aligned, the whole of it in a tip.
#include "errors.h"
#include "fcimagebtn.h"
#include "labfonts.h"
#include "mainwindow.h"
#include "nameentry.h"
#include "testutil.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

const QString kEmoji = QString::fromUtf8("😀");                    // two UTF-16 units
const QString kFamily = QString::fromUtf8("👨\u200D👩\u200D👧");      // one character of eight units
const QString kAccented = QString::fromUtf8("e\u0301");            // e + combining acute
const QString kHebrew = QString::fromUtf8("כהן");
const QString kArabic = QString::fromUtf8("عبد الله");

QString times(const QString& s, int n) { return s.repeated(n); }

void paste(QLineEdit* e, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    e->setFocus();
    // Ctrl+V as the keyboard sends it, text and all.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(e, &press);
    QApplication::sendEvent(e, &release);
}

// No half of a surrogate pair on its own.
bool wholeCodePoints(const QString& s) {
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        else if (s.at(i).isSurrogate()) return false;
    }
    return true;
}

// The main window on its registration page; stages do nothing.
struct Lab {
    TForm1 form;
    Lab() {
        form.openStage = [](TForm1::Stage) {};
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        tu::click(tu::find<FcImageBtn>(&form, "fcImageBtn1"));
    }
    void toResults() {
        // "Далее" appears after a key in the group box.
        tu::click(tu::find<FcImageBtn>(&form, "fcImageBtn2"));
        for (const char* b : {"fcImageBtn3", "fcImageBtn4", "fcImageBtn5", "fcImageBtn6"})
            tu::click(tu::find<FcImageBtn>(&form, b));
        QCOMPARE(form.PageControl1->currentWidget()->objectName(), QStringLiteral("TabSheet7"));
    }
};

// The columns of the label that hold ink (not the page behind it).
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
    void initTestCase() {
        lab::registerLabFonts();
        lab::setErrorSink([](const QString&) {});
    }
    void cleanName_data();
    void cleanName();
    void boxesKeepWholeCharacters_data();
    void boxesKeepWholeCharacters();
    void aFullBoxRefusesTypingAnywhere();
    void resultsKeepNamesInTheirPlace_data();
    void resultsKeepNamesInTheirPlace();
};

void TestNames::cleanName_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<int>("characters");  // -1: not counted here
    QTest::newRow("plain") << "Иванов" << 15 << "Иванов" << 6;
    QTest::newRow("emoji is one character") << times(kEmoji, 20) << 15 << times(kEmoji, 15) << 15;
    QTest::newRow("family emoji is one character") << (kFamily + "Ан") << 2 << (kFamily + "А") << 2;
    QTest::newRow("accent stays with its letter") << times(kAccented, 20) << 15 << times(kAccented, 15) << 15;
    QTest::newRow("tab, line breaks, DEL, C1 dropped")
        << QString::fromUtf8("Ив\tан\r\nов\x7f\xc2\x85") << 15 << "Иванов" << 6;
    QTest::newRow("direction marks and overrides dropped")
        << QString::fromUtf8("\u200EИван\u202Eов\u2066\u2069\u200F") << 15 << "Иванов" << 6;
    QTest::newRow("joiner inside a name kept") << QString::fromUtf8("می\u200Cخواهم") << 0
                                                << QString::fromUtf8("می\u200Cخواهم") << -1;
    QTest::newRow("a lone half of an emoji dropped") << (QString(kEmoji.at(0)) + "Ли") << 15 << "Ли" << 2;
    QTest::newRow("right-to-left kept") << kHebrew << 15 << kHebrew << 3;
    QTest::newRow("10 000 characters") << times("Щ", 10000) << 15 << times("Щ", 15) << 15;
    QTest::newRow("a letter under 10 000 accents")
        << ("Ли" + times(QString::fromUtf8("\u0301"), 10000)) << 15 << "Л" << 1;
    QTest::newRow("no limit") << times("Щ", 100) << 0 << times("Щ", 100) << 100;
}

void TestNames::cleanName() {
    QFETCH(QString, input);
    QFETCH(int, limit);
    QFETCH(QString, clean);
    QFETCH(int, characters);
    const QString got = lab::cleanName(input, limit);
    QCOMPARE(got, clean);
    if (characters >= 0) QCOMPARE(lab::characterCount(got), characters);
}

void TestNames::boxesKeepWholeCharacters_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");   // typed first, key by key
    QTest::addColumn<QString>("pasted");  // then pasted at the end
    QTest::addColumn<QString>("kept");
    const QString fourteen = times("Ж", 14);
    QTest::newRow("emoji fills the last place") << "Edit1" << fourteen << (kEmoji + "Я") << (fourteen + kEmoji);
    QTest::newRow("emoji past the limit is not halved") << "Edit1" << times("Ж", 15) << kEmoji << times("Ж", 15);
    QTest::newRow("emoji in the group") << "Edit2" << "ИС" << times(kEmoji, 4) << ("ИС" + times(kEmoji, 3));
    QTest::newRow("family emoji, one place") << "Edit2" << "1234" << kFamily << ("1234" + kFamily);
    QTest::newRow("accented letters, fifteen") << "Edit1" << "" << times(kAccented, 16) << times(kAccented, 15);
    QTest::newRow("control characters pasted") << "Edit1" << "Пет" << QString::fromUtf8("\tров\n\x7f") << "Петров";
    QTest::newRow("control characters in the group") << "Edit2" << "" << QString::fromUtf8("4\r\n1\u200E")
                                                      << "41";
    QTest::newRow("right-to-left name") << "Edit1" << "" << kHebrew << kHebrew;
    QTest::newRow("10 000 characters pasted") << "Edit1" << "" << times("Ю", 10000) << times("Ю", 15);
    QTest::newRow("10 000 into the group") << "Edit2" << "" << times("7", 10000) << "77777";
}

void TestNames::boxesKeepWholeCharacters() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Lab lab;
    auto* e = lab.form.findChild<QLineEdit*>(box);
    QVERIFY(e);
    e->setFocus();
    tu::typeText(e, typed);
    paste(e, pasted);
    QCOMPARE(e->text(), kept);
    QVERIFY(wholeCodePoints(e->text()));
    QCOMPARE(e->cursorPosition(), int(kept.size()));
    // Typed control keys add nothing either.
    for (const QString& c : {QStringLiteral("\x7f"), QStringLiteral("\t"), QStringLiteral("\x1b")}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(e, &press);
    }
    QCOMPARE(e->text(), kept);
}

void TestNames::aFullBoxRefusesTypingAnywhere() {
    Lab lab;
    QLineEdit* e = lab.form.Edit1;
    paste(e, times(kEmoji, 7) + "АБВГДЕЖЗ");
    const QString full = times(kEmoji, 7) + "АБВГДЕЖЗ";
    QCOMPARE(e->text(), full);
    // In the middle, between two emoji, and at the start: nothing moves out.
    for (int at : {4, 2, 0}) {
        e->setCursorPosition(at);
        tu::typeText(e, QStringLiteral("Ы"));
        QCOMPARE(e->text(), full);
    }
    // A character typed after one is deleted takes its place.
    e->end(false);
    QTest::keyClick(e, Qt::Key_Backspace);
    tu::typeText(e, QStringLiteral("Ы"));
    QCOMPARE(e->text(), times(kEmoji, 7) + "АБВГДЕЖЫ");
    e->home(false);
    QTest::keyClick(e, Qt::Key_Delete);  // deletes a whole emoji
    QCOMPARE(e->text(), times(kEmoji, 6) + "АБВГДЕЖЫ");
}

void TestNames::resultsKeepNamesInTheirPlace_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << "Орлов" << "41" << false;
    QTest::newRow("fifteen wide letters") << times("Ш", 15) << "ШШШШШ" << true;
    QTest::newRow("fifteen emoji") << times(kEmoji, 15) << times(kEmoji, 5) << true;
    QTest::newRow("short right-to-left") << kHebrew << "41" << false;
    QTest::newRow("longest right-to-left fits") << times(QString::fromUtf8("ש"), 15) << "41" << false;
    QTest::newRow("arabic") << kArabic << QString::fromUtf8("١٢") << false;
}

void TestNames::resultsKeepNamesInTheirPlace() {
    QFETCH(QString, surname);
    QFETCH(QString, group);
    QFETCH(bool, elided);
    Lab lab;
    paste(lab.form.Edit1, surname);
    paste(lab.form.Edit2, group);
    lab.toResults();

    struct Row { const char* value; const char* caption; QString text; };
    for (const Row& r : {Row{"Label1", "fcLabel14", surname}, Row{"Label2", "fcLabel15", group}}) {
        auto* l = lab.form.findChild<QLabel*>(r.value);
        auto* caption = lab.form.findChild<QWidget*>(r.caption);
        const QString what = QStringLiteral("%1 %2").arg(r.value, l->text());
        // Ends before the caption beside it: by its place and by its ink.
        QVERIFY2(l->geometry().right() < caption->x(), qPrintable(what));
        const auto ink = inkColumns(l);
        QVERIFY2(ink.first >= 0, qPrintable(what));
        QVERIFY2(l->x() + ink.second < caption->x(), qPrintable(what));
        // Starts at the label's left edge whatever the direction of the name.
        QVERIFY2(ink.first <= 4, qPrintable(QStringLiteral("%1 ink from %2").arg(what).arg(ink.first)));
        if (r.value == QByteArray("Label1")) {
            QCOMPARE(l->text() != r.text, elided);
            QCOMPARE(l->toolTip(), elided ? r.text : QString());
        }
        if (l->text() != r.text) {
            QVERIFY(l->text().contains(QChar(0x2026)));
            QVERIFY(wholeCodePoints(l->text()));
            QVERIFY(!l->text().contains(QChar(QChar::ReplacementCharacter)));
        }
    }
}

QTEST_MAIN(TestNames)
#include "tst_names.moc"
