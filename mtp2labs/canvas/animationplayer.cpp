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
    m_timer.stop();
    m_playing = false;
    m_waiting.clear();
    releaseButton();
}

void AnimationPlayer::whenIdle(std::function<void()> action) {
    if (m_playing)
        m_waiting.push_back({std::move(action), false, nullptr});
    else
        action();
}

void AnimationPlayer::runWhenIdle(std::function<void()> run, QAbstractButton* by) {
    if (!m_playing) {
        startRun(run, by);
        return;
    }
    bool runWaits = false;
    for (const Waiting& w : m_waiting) runWaits = runWaits || w.run;
    if (!runWaits) m_waiting.push_back({std::move(run), true, by});
    // The click that got here let the running button up; it stays pressed.
    if (m_runBy) m_runBy->setDown(true);
}

void AnimationPlayer::startRun(const std::function<void()>& run, QAbstractButton* by) {
    run();
    if (m_playing && by) {
        m_runBy = by;
        by->setDown(true);
    }
}

void AnimationPlayer::releaseButton() {
    if (m_runBy) m_runBy->setDown(false);
    m_runBy = nullptr;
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
    releaseButton();
    QPointer<AnimationPlayer> alive(this);
    emit finished();
    if (alive) runWaiting();
}

void AnimationPlayer::runWaiting() {
    while (!m_playing && !m_waiting.empty()) {
        Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (next.run) startRun(next.action, next.by);
        else next.action();
    }
}
