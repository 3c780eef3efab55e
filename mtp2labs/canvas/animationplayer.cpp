#include "animationplayer.h"

#include "chartsurface.h"

#include <QAbstractButton>
#include <QPointer>

AnimationPlayer::AnimationPlayer(ChartSurface* surface) : QObject(surface), m_surface(surface) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnimationPlayer::tick);
    m_elapsed.start();
}

void AnimationPlayer::play(Timeline timeline) {
    m_timeline = std::move(timeline);
    m_next = 0;
    m_start = now();
    m_playing = true;
    tick();
}

void AnimationPlayer::stop() {
    const bool cutShort = m_playing;
    m_timer.stop();
    m_playing = false;
    m_waiting.clear();
    if (m_waitingRun) hold(m_waitingRun->by, false);
    m_waitingRun.reset();
    hold(m_runBy, false);
    m_runBy = nullptr;
    if (cutShort && m_resting) Timeline::record(m_resting).playAll(*m_surface);
}

void AnimationPlayer::whenIdle(std::function<void()> action) {
    if (m_playing)
        m_waiting.push_back(std::move(action));
    else
        action();
}

void AnimationPlayer::runWhenIdle(std::function<void()> run, QAbstractButton* by) {
    if (!m_playing) {
        startRun({std::move(run), by});
        return;
    }
    if (m_waitingRun && m_waitingRun->by != by && m_waitingRun->by != m_runBy) hold(m_waitingRun->by, false);
    m_waitingRun = Run{std::move(run), by};
    // The click that got here toggled its button; the running and the
    // waiting one show held whatever the click did.
    showHeld();
}

void AnimationPlayer::startRun(const Run& run) {
    run.start();
    if (m_playing) {
        m_runBy = run.by;
        showHeld();
    } else {
        // A run that ended at once leaves its button up.
        hold(run.by, false);
    }
}

void AnimationPlayer::hold(QAbstractButton* b, bool held) {
    if (!b) return;
    // Checked rather than down: a button's down state goes when it loses
    // the focus, and the student must still see which runs play and wait.
    b->setCheckable(true);
    b->setChecked(held);
}

void AnimationPlayer::showHeld() {
    hold(m_runBy, true);
    if (m_waitingRun) hold(m_waitingRun->by, true);
}

void AnimationPlayer::tick() {
    if (!m_playing) return;
    const qint64 at = now() - m_start;
    const auto& ops = m_timeline.ops();
    while (m_next < ops.size() && ops[m_next].dueMs <= at) ops[m_next++].applyTo(*m_surface);
    m_surface->update();

    const qint64 nextDue = m_next < ops.size() ? ops[m_next].dueMs : m_timeline.durationMs();
    if (m_next < ops.size() || at < nextDue) {
        m_timer.start(int(qMax<qint64>(0, nextDue - at)));
        return;
    }
    m_playing = false;
    QAbstractButton* ran = m_runBy;
    m_runBy = nullptr;
    if (!m_waitingRun || m_waitingRun->by != ran) hold(ran, false);
    QPointer<AnimationPlayer> alive(this);
    emit finished();
    if (alive) runWaiting();
}

void AnimationPlayer::runWaiting() {
    while (!m_playing && !m_waiting.empty()) {
        auto next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
    if (!m_playing && m_waitingRun) {
        const Run run = std::move(*m_waitingRun);
        m_waitingRun.reset();
        startRun(run);
    }
}
