#pragma once
#include "timeline.h"

#include <QAbstractButton>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

class ChartSurface;

// Shows a recorded script on its surface at the script's own pace while the
// window goes on working.
//
// Each tick applies every operation whose time has come by the elapsed time
// since the start, then repaints once; the next tick is set for the next
// operation's time. A late tick therefore catches up instead of stretching
// the animation. Clicks that must wait for the end of the running script are
// kept with whenIdle() and run, in order, as soon as it ends:
//
//     chart->player()->whenIdle([chart] { chart->player()->play(MyScript); });
class AnimationPlayer : public QObject {
    Q_OBJECT
public:
    // Milliseconds on some steady clock.
    using Clock = std::function<qint64()>;

    explicit AnimationPlayer(ChartSurface* surface);

    // Starts the timeline from its beginning; what is due at once is drawn
    // before play() returns. A script still running is abandoned.
    void play(Timeline timeline);
    void play(const Timeline::Script& script) { play(Timeline::record(script)); }
    // Abandons the running script where it stands and forgets waiting actions.
    void stop();
    bool isPlaying() const { return m_playing; }
    // Runs the action now if no script runs, else when the running one ends.
    void whenIdle(std::function<void()> action);
    // A run asked for by a button: it waits as whenIdle does, but only one
    // run waits at a time (clicks on while one waits are dropped, so a
    // student's impatient clicks do not line up minutes of replays), and the
    // button that asked for it shows pressed while its run plays.
    void runWhenIdle(std::function<void()> run, QAbstractButton* by);
    // The button whose run plays now, if any.
    QAbstractButton* runningButton() const { return m_runBy; }

    // For tests: a clock they move themselves.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Applies what is due now (the timer calls it; tests may too).
    void tick();

signals:
    void finished();

private:
    qint64 now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }
    void runWaiting();
    void startRun(const std::function<void()>& run, QAbstractButton* by);
    void releaseButton();

    ChartSurface* m_surface;
    Timeline m_timeline;
    std::size_t m_next = 0;
    qint64 m_start = 0;
    bool m_playing = false;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    struct Waiting {
        std::function<void()> action;
        bool run = false;
        QPointer<QAbstractButton> by;
    };
    std::deque<Waiting> m_waiting;
    QPointer<QAbstractButton> m_runBy;
};
