#pragma once
#include <QSize>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "splashwindow.h"



// The program's start-up: title, splash, the work-choice window, a wait of
// one to two seconds with the splash on screen, then the other windows,
// hidden, and the work choice shown. The wait is watched by a timer, so the
// event loop keeps running and the splash keeps painting.
class StartUp : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; the default is the real one.
    using Clock = std::function<qint64()>;
    explicit StartUp(Clock clock = {}, QObject* parent = nullptr);
    // A start-up ended during its wait takes its splash with it.
    ~StartUp() override;

    // Title, splash, FormHello; starts watching the clock.
    void begin();
    // Ends the wait once the clock's whole second has reached the start
    // second plus 2; called by the timer, and by tests that move the clock.
    void poll();

    bool waiting() const { return m_watch.isActive(); }
    TFormZast* splash() const { return m_splash; }

signals:
    // Each window as it is created, in order.
    void windowCreated(QWidget* w);

private:
    Clock m_clock;
    qint64 m_untilSecond = 0;
    QTimer m_watch;
    QPointer<TFormZast> m_splash;
};

// The outer size of the program's largest window, its frame allowed for; the
// program's scale is fitted to it before the first window is made.
QSize largestWindowSize();

// Creates every window of the run (FormHello first), hidden. Used by the
// start-up and by tests that need the windows without a splash.
void createForms(const std::function<void(QWidget*)>& created = {});
// Destroys them again (tests).
void destroyForms();
