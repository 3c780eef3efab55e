#pragma once
#include "build.h"
#include "errors.h"
#include "labfonts.h"
#include "mainwindow.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "labpanel.h"
#include "testframe.h"

// A working folder holding sound/CLAP.WAV and sound/GLASS.WAV (a few silent
// samples each), entered for the object's lifetime: the test windows open
// their sounds relative to the working folder.
class SoundFolder {
public:
    SoundFolder() : m_old(QDir::currentPath()) {
        QDir(m_dir.path()).mkdir(QStringLiteral("sound"));
        write(QStringLiteral("sound/CLAP.WAV"), silentWave());
        write(QStringLiteral("sound/GLASS.WAV"), silentWave());
        QDir::setCurrent(m_dir.path());
    }
    ~SoundFolder() { QDir::setCurrent(m_old); }
    void write(const QString& rel, const QByteArray& bytes) const {
        QFile f(m_dir.filePath(rel));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    void remove(const QString& rel) const { QFile::remove(m_dir.filePath(rel)); }
    QString path() const { return m_dir.path(); }

    // 8 kHz, 8-bit mono PCM, 16 samples of silence.
    static QByteArray silentWave() {
        auto le32 = [](quint32 v) { QByteArray b(4, 0); for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i)); return b; };
        auto le16 = [](quint16 v) { QByteArray b(2, 0); b[0] = char(v); b[1] = char(v >> 8); return b; };
        const QByteArray data(16, char(0x80));
        QByteArray fmt = le16(1) + le16(1) + le32(8000) + le32(8000) + le16(1) + le16(8);
        QByteArray body = "WAVE" + QByteArray("fmt ") + le32(fmt.size()) + fmt + "data" + le32(data.size()) + data;
        return "RIFF" + le32(body.size()) + body;
    }

private:
    QString m_old;
    QTemporaryDir m_dir;
};

// What the test windows need around them: the main window (the owner of the
// score store, set to `score` before each test) and a working folder with
// their sounds.
class StageFixture {
public:
    void start() {
        lab::registerLabFonts();
        QApplication::setFont(lab::defaultFont());
        m_form = new TForm1;
        Form1 = m_form;
    }
    void stop() { delete m_form; Form1 = nullptr; }
    void beginTest(int score) {
        sounds = new SoundFolder;
        lab::setTag(Form1->Label4(), score);
    }
    void endTest() {
        delete sounds;
        sounds = nullptr;
        lab::setErrorSink(nullptr);
    }

    // Opens W through the main window as a run would. Returns what the
    // general error handler reported; *shown tells whether a window came up
    // (it is closed again at once).
    template <class W> QStringList open(bool* shown) {
        QStringList reports;
        lab::setErrorSink([&](const QString& t) { reports << t; });
        *shown = false;
        QTimer::singleShot(0, [shown] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *shown = true;
                w->reject();
            }
        });
        Form1->ShowStageWindow<W>();
        lab::setErrorSink(nullptr);
        return reports;
    }

    SoundFolder* sounds = nullptr;

private:
    TForm1* m_form = nullptr;
};

// Closes a running test window as the window system does (the title bar's
// cross, Alt+F4) and as the program could: both refused, and nothing that
// the window counted or shows has changed, nor the score store.
inline void checkCloseIsRefused(TestFrame& w) {
    const int asked = w.QuestionNo, right = w.RightCount, score = lab::tag(Form1->Label4());
    const QString shownAsked = w.Label5->text(), shownRight = w.rightValue->text();
    const bool verdictShown = w.Panel0->isVisible();
    QVERIFY(!w.close());
    w.windowHandle()->close();
    QCoreApplication::processEvents();
    QVERIFY(w.isVisible());
    QCOMPARE(w.QuestionNo, asked);
    QCOMPARE(w.RightCount, right);
    QCOMPARE(w.Label5->text(), shownAsked);
    QCOMPARE(w.rightValue->text(), shownRight);
    QCOMPARE(w.Panel0->isVisible(), verdictShown);
    QCOMPARE(lab::tag(Form1->Label4()), score);
}

// A test window W from its start to question `question` (answered, its
// verdict on screen, or not yet), closed there in vain, then on to its end.
// advanceTo(w, q) answers right up to question q; answer(w, right) answers
// the question on screen. Every answer after the close is right but one.
template <class W>
void checkCloseIsRefusedAt(int question, bool answered, const std::function<void(W&, int)>& advanceTo,
                           const std::function<void(W&, bool)>& answer) {
    const int score = lab::tag(Form1->Label4());
    W w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    advanceTo(w, question);
    if (answered) answer(w, false);
    checkCloseIsRefused(w);
    if (QTest::currentTestFailed()) return;
    if (!answered) answer(w, false);
    w.Button1->click();
    while (w.QuestionNo <= w.setup().lastQuestion) {
        answer(w, true);
        w.Button1->click();
    }
    QVERIFY(!w.isVisible());
    const int first = w.setup().firstQuestion, last = w.setup().lastQuestion;
    QCOMPARE(lab::tag(Form1->Label4()), (first == 1 ? 0 : score) + last - first);
}
