// Every coloured text reads on what lies behind it: the windows are drawn
// offscreen as the student sees them, the background behind each text's
// letters is read from the drawing, and its contrast with the text's colour
// must reach the common legibility rule (4.5 : 1, or 3 : 1 for large text:
// 14-point bold or 18-point and more).
#include "colors.h"
#include "fclabel.h"
#include "fcshapebtn.h"
#include "labfonts.h"
#include "mainwindow.h"
#include "part1window.h"
#include "teststage.h"
#include "testutil.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace lab::col;

namespace {

double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The text of the controls that carry one, and its colour.
QString textOf(QWidget* w) {
    if (auto* l = qobject_cast<FcLabel*>(w)) return l->caption();
    if (auto* b = qobject_cast<FcShapeBtn*>(w)) return b->caption();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}
void setTextOf(QWidget* w, const QString& t) {
    if (auto* l = qobject_cast<FcLabel*>(w)) l->setCaption(t);
    else if (auto* b = qobject_cast<FcShapeBtn*>(w)) b->setCaption(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
}
QColor colorOf(QWidget* w) {
    if (auto* l = qobject_cast<FcLabel*>(w)) return l->color();
    if (auto* b = qobject_cast<FcShapeBtn*>(w)) return b->captionColor();
    if (qobject_cast<QAbstractButton*>(w)) return w->palette().color(QPalette::ButtonText);
    return w->palette().color(QPalette::WindowText);
}

struct Reading {
    double worst = 0;    // contrast with the lighter or darker tenth of the background
    int letters = 0;     // pixels the text changes
};

// Draws the window with and without the text: the pixels the text changes
// are its letters (outline and shading included), and the same pixels
// drawn without the text are the background the letters stand on.
Reading read(QWidget* text, const QColor& color) {
    QWidget* win = text->window();
    const QRect area(text->mapTo(win, QPoint(0, 0)), text->size());
    const QImage with = win->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QString saved = textOf(text);
    setTextOf(text, QString());
    const QImage without = win->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    setTextOf(text, saved);
    std::vector<double> ground;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ground.push_back(luminance(without.pixel(x, y)));
    Reading r;
    r.letters = int(ground.size());
    if (ground.empty()) return r;
    std::sort(ground.begin(), ground.end());
    const double fg = luminance(color.rgb());
    const double dark = ground[ground.size() / 10], light = ground[ground.size() * 9 / 10];
    r.worst = std::min(contrast(fg, dark), contrast(fg, light));
    return r;
}

bool large(const QFont& f) {
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96 / 72;
    return px >= 24 || (f.bold() && px >= 18.6);
}

// Where each window is brought before its texts are read.
using Scene = std::function<QWidget*(StageFixture&, std::unique_ptr<QWidget>&)>;

QWidget* mainPage(const char* page) {
    Form1->PageControl1->setCurrentWidget(Form1->findChild<QWidget*>(page));
    return Form1;
}

QWidget* results() {
    // A long name: the values run far to the right on the stone.
    Form1->Edit1->setText(QStringLiteral("Константинополь"));
    Form1->Edit2->setText(QStringLiteral("ИВТ41"));
    lab::setTag(Form1->Label4, 27);
    Form1->fcImageBtn6Click();
    return Form1;
}

QWidget* part1Question(int question, bool wrong, std::unique_ptr<QWidget>& keep) {
    auto* w = new Tpart1;
    keep.reset(w);
    w->show();
    // The pages are stepped as the run does; only the page matters here.
    w->PageControl1->setCurrentWidget(w->findChild<QWidget*>(QStringLiteral("TabSheet%1").arg(question)));
    w->QuestionNo = question;
    if (wrong) {
        if (question == 1) tu::click(w->fcImageBtn1);
        if (question == 5) tu::click(w->fcImageBtn3);
        if (question == 8) tu::click(w->fcImageBtn5);
        if (question == 9) tu::click(w->fcImageBtn6);
        w->Timer1Timer();
    }
    return w;
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT
    StageFixture stage;

private slots:
    void initTestCase() {
        stage.start();
        Form1->show();
    }
    void cleanupTestCase() { stage.stop(); }
    void init() { stage.beginTest(0); }
    void cleanup() { stage.endTest(); }

    void textsReadOnTheirBackground_data() {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        struct Row { int scene; const char* name; QColor color; };
        enum { Registration, BeforeTest1, BeforeTheory2, BeforeTest2, Results, Question1Wrong, Question9,
               Question9Wrong, WorkDone, About, Question5Wrong, Question8Wrong };
        const Row rows[] = {
            {Registration, "fcLabel2", clNavy},  {Registration, "fcLabel3", clMaroon},
            {Registration, "fcLabel4", clMaroon},
            {BeforeTest1, "fcLabel5", clSilver}, {BeforeTheory2, "fcLabel6", clSilver},
            {BeforeTest2, "fcLabel7", clSilver},
            {Results, "fcLabel9", clMaroon},     {Results, "fcLabel10", clMaroon},
            {Results, "fcLabel14", clNavy},      {Results, "fcLabel15", clNavy},
            {Results, "fcLabel11", clBlue},      {Results, "fcLabel12", clBlue},
            {Results, "fcLabel13", clRed},       {Results, "Label1", clLime},
            {Results, "Label2", clLime},         {Results, "Label6", clBlack},
            {Results, "Label7", clTeal},         {Results, "Label3", clLime},
            {Results, "Label4", clLime},         {Results, "Label5", clNavy},
            {Question1Wrong, "CheckBox1", clMaroon}, {Question1Wrong, "CheckBox4", clMaroon},
            {Question1Wrong, "CheckBox6", clMaroon}, {Question1Wrong, "CheckBox7", clMaroon},
            {WorkDone, "fcLabel8", clTeal},
            {About, "Label8", clLime},           {About, "Label9", clWhite},
            {About, "Label10", clYellow},
            {Question5Wrong, "RadioButton3", clBlue}, {Question5Wrong, "RadioButton1", clBlue},
            {Question8Wrong, "CheckBox11", clPurple}, {Question8Wrong, "CheckBox8", clPurple},
        };
        static const char* const scenes[] = {"registration", "before test 1", "before theory 2", "before test 2",
                                             "results", "question 1 wrong", "question 9", "question 9 wrong",
                                             "work done", "about", "question 5 wrong", "question 8 wrong"};
        for (const Row& r : rows)
            QTest::addRow("%s %s", scenes[r.scene], r.name) << r.scene << QString(r.name) << r.color;
        for (int i = 1; i <= 11; ++i) {
            if (i == 5) continue;
            QTest::addRow("question 9 slot %d", i) << int(Question9) << QString("fcButtonGroup2fcShapeBtn%1").arg(i)
                                                   << clNavy;
            QTest::addRow("question 9 wrong slot %d", i)
                << int(Question9Wrong) << QString("fcButtonGroup2fcShapeBtn%1").arg(i) << clNavy;
        }
    }
    void textsReadOnTheirBackground() {
        QFETCH(int, scene);
        QFETCH(QString, name);
        QFETCH(QColor, color);
        std::unique_ptr<QWidget> keep;
        QWidget* win = nullptr;
        switch (scene) {
        case 0: win = mainPage("TabSheet2"); break;
        case 1: win = mainPage("TabSheet3"); break;
        case 2: win = mainPage("TabSheet4"); break;
        case 3: win = mainPage("TabSheet5"); break;
        case 4: win = results(); break;
        case 5: win = part1Question(1, true, keep); break;
        case 6: win = part1Question(9, false, keep); break;
        case 7: win = part1Question(9, true, keep); break;
        case 8: win = mainPage("TabSheet6"); break;
        case 9: win = mainPage("TabSheet8"); break;
        case 10: win = part1Question(5, true, keep); break;
        case 11: win = part1Question(8, true, keep); break;
        }
        QWidget* text = nullptr;
        const QList<QWidget*> named = win->findChildren<QWidget*>(name);
        for (QWidget* w : named)
            if (w->isVisible()) text = w;
        QVERIFY2(text, qPrintable(QStringLiteral("%1 controls of that name, none shown").arg(named.size())));
        QVERIFY(text->isVisible());
        // The colour is the one the window is meant to show.
        QCOMPARE(colorOf(text).rgb(), color.rgb());
        const Reading r = read(text, color);
        QVERIFY2(r.letters > 20, "the text draws nothing");
        const double need = large(text->font()) ? 3.0 : 4.5;
        QVERIFY2(r.worst >= need, qPrintable(QStringLiteral("contrast %1 : 1, needs %2 : 1")
                                                 .arg(r.worst, 0, 'f', 2)
                                                 .arg(need, 0, 'f', 1)));
        qInfo("%s: %.2f : 1 (needs %.1f)", qPrintable(name), r.worst, need);
    }
};

QTEST_MAIN(TestLegibility)
#include "tst_legibility.moc"
