#include "testutil.h"

#include "canvas/animationplayer.h"
#include "canvas/chartsurface.h"
#include "clickguard.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "mtpfonts.h"
#include "startup.h"
#include "testwindow.h"
#include "upperedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <limits>

namespace tu {

void setUpProgram() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    lab::registerLabFonts();
    ClickGuard::install();
}

void typeText(QWidget* w, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

void finishScene(ChartSurface* chart) {
    AnimationPlayer* player = chart->player();
    player->setClock([] { return std::numeric_limits<qint64>::max() / 2; });
    player->tick();
    player->setClock({});
}

void pressKey(QWidget* w, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }

QMessageBox* messageBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

void tearDownProgram() {
    if (QMessageBox* box = messageBox()) delete box;
    destroyForms();
}

void acceptMessageBox() {
    QMessageBox* box = messageBox();
    if (!box) return;
    box->button(QMessageBox::Ok)->click();
    QApplication::processEvents();
}

void chooseWork(int work) {
    // The windows a test has made already (to set something up before the
    // choice) are the ones the student goes on in.
    if (!FormHello) createForms();
    FormHello->show();
    const QByteArray name = "BitBtnLab" + QByteArray::number(work);
    click(find<QPushButton>(FormHello, name.constData()));
}

void registerStudent(int work, const QString& surname, const QString& group) {
    chooseWork(work);
    typeText(FormHello->EditSoname, surname);
    typeText(FormHello->EditGroup, group);
    click(FormHello->BBStart);
}

void answer(bool right) {
    TFormTest2* t = FormTest2;
    const vopr& q = t->VoprWork[t->NomVopr];
    if (!t->CheckListBox1->isHidden()) {
        for (int i = 0; i < 7; ++i) {
            bool tick = q.verno[i];
            if (!right && i == 0) tick = !tick;
            t->CheckListBox1->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        }
        click(t->Dalee1);
        return;
    }
    // An empty answer is wrong for every typed question.
    if (right) typeText(t->EditOtvet, q.otvet[0]);
    pressKey(t->EditOtvet, Qt::Key_Return, QStringLiteral("\r"));
}

QString runTest(int right, int seconds) {
    click(FormMenu->ToolButton2);
    // The test's clock is ours to drive: no real second may slip in.
    FormTest2->Timer1->stop();
    for (int i = 0; i < seconds; ++i) FormTest2->Timer1Timer();
    for (int i = 0; i < 30 && !messageBox(); ++i) answer(i < right);
    QMessageBox* box = messageBox();
    if (!box) return QString();
    const QString text = box->text();
    acceptMessageBox();
    return text;
}

} // namespace tu
