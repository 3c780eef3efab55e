#include "startup.h"

#include "splashwindow.h"

#include "aboutwindow.h"
#include "forms.h"
#include "hellowindow.h"
#include "menuwindow.h"
#include "resultwindow.h"
#include "splashwindow.h"
#include "testwindow.h"
#include "formkit.h"
#include "screenfit.h"

#include <QApplication>
#include <QElapsedTimer>

TFormHello* FormHello = nullptr;
TFormMenu* FormMenu = nullptr;
TFormOzenka* FormOzenka = nullptr;
TFormTest2* FormTest2 = nullptr;
TFormAbout* FormAbout = nullptr;

namespace {
qint64 realClock() {
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t.elapsed();
}

void createHello(const std::function<void(QWidget*)>& created) {
    FormHello = new TFormHello;
    // Closing the work-choice window, at any time, ends the program.
    QObject::connect(FormHello, &TFormHello::closed, qApp, &QCoreApplication::quit);
    if (created) created(FormHello);
}

// The windows after FormHello, in their order of creation.
void createTheRest(const std::function<void(QWidget*)>& created) {
    FormMenu = new TFormMenu;
    if (created) created(FormMenu);
    FormOzenka = new TFormOzenka;
    if (created) created(FormOzenka);
    FormTest2 = new TFormTest2;
    if (created) created(FormTest2);
    FormAbout = new TFormAbout;
    if (created) created(FormAbout);
}
} // namespace

StartUp::StartUp(Clock clock, QObject* parent)
    : QObject(parent), m_clock(clock ? std::move(clock) : Clock(realClock)) {
    m_watch.setInterval(20);
    connect(&m_watch, &QTimer::timeout, this, &StartUp::poll);
}

StartUp::~StartUp() { delete m_splash; }

void StartUp::begin() {
    // X11 takes the window class from the application name: a Latin-1
    // property that the desktop matches against the menu entry's
    // StartupWMClass, and through it shows the entry's name ("ОКС №7: МТР-2")
    // as the program's task-bar text. A display name would instead be added to
    // every window's caption.
    QApplication::setApplicationName(QStringLiteral("mtp2labs"));
    m_splash = new TFormZast;
    m_splash->show();
    m_splash->repaint();
    createHello([this](QWidget* w) { emit windowCreated(w); });
    m_untilSecond = m_clock() / 1000 + 2;
    m_watch.start();
}

void StartUp::poll() {
    if (!m_watch.isActive() || m_clock() / 1000 < m_untilSecond) return;
    m_watch.stop();
    m_splash->hide();
    delete m_splash;
    createTheRest([this](QWidget* w) { emit windowCreated(w); });
    FormHello->show();
}

QSize largestWindowSize() {
    // The work choice and the test are the widest (544), the menu the
    // highest (381).
    return lab::withFrameAllowance(lab::clientOf(544, 381));
}

void createForms(const std::function<void(QWidget*)>& created) {
    createHello(created);
    createTheRest(created);
}

void destroyForms() {
    for (QWidget* w : std::initializer_list<QWidget*>{FormAbout, FormTest2, FormOzenka, FormMenu, FormHello})
        delete w;
    FormHello = nullptr;
    FormMenu = nullptr;
    FormOzenka = nullptr;
    FormTest2 = nullptr;
    FormAbout = nullptr;
}
