#pragma once
#include "timeline.h"

#include <QAbstractButton>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

class ChartSurface;

// Shows a recorded script on its surface at the script's own pace while the
// window goes on working.
//
// Each tick applies every operation whose time has come by the elapsed time
// since the start, then repaints once; the next tick is set for the next
// operation's time. A late tick therefore catches up instead of stretching
// the animation. Actions that must wait for the end of the running script
// are kept with whenIdle() and run, in order, as soon as it ends:
//
//     chart->player()->whenIdle([chart] { chart->player()->play(MyScript); });
//
// A surface that has a resting picture (the clean diagram its click draws)
// never keeps a half-played frame: a run cut short by stop(), or by the
// surface being hidden, leaves the resting picture instead.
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
    // Ends the running script where it stands, forgets what waits, lets the
    // buttons up and, if a run was cut short, draws the resting picture.
    void stop();
    bool isPlaying() const { return m_playing; }
    // The picture a run cut short gives way to; none by default.
    void setRestingPicture(Timeline::Script picture) { m_resting = std::move(picture); }
    // Runs the action now if no script runs, else when the running one ends.
    void whenIdle(std::function<void()> action);
    // A run asked for by a button. Its button is held down while the run
    // plays, and while it waits for the running one to end; only one run
    // waits, and a later choice replaces it (its button comes up again).
    void runWhenIdle(std::function<void()> run, QAbstractButton* by);
    // The buttons whose runs play and wait now, if any.
    QAbstractButton* runningButton() const { return m_runBy; }
    QAbstractButton* waitingButton() const { return m_waitingRun ? m_waitingRun->by.data() : nullptr; }

    // For tests: a clock they move themselves.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Applies what is due now (the timer calls it; tests may too).
    void tick();

signals:
    void finished();

private:
    struct Run {
        std::function<void()> start;
        QPointer<QAbstractButton> by;
    };
    qint64 now() const { return m_clock ? m_clock() : m_elapsed.elapsed(); }
    void runWaiting();
    void startRun(const Run& run);
    // Shows a button held down (checked) or lets it up.
    static void hold(QAbstractButton* b, bool held);
    void showHeld();

    ChartSurface* m_surface;
    Timeline m_timeline;
    std::size_t m_next = 0;
    qint64 m_start = 0;
    bool m_playing = false;
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    Timeline::Script m_resting;
    std::deque<std::function<void()>> m_waiting;
    std::optional<Run> m_waitingRun;
    QPointer<QAbstractButton> m_runBy;
};
