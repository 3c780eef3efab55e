#include "playback.h"

Playback::Playback(QObject* parent) : QObject(parent) {
    m_elapsed.start();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, &Playback::tick);
}

void Playback::setClock(Clock clock) {
    const std::int64_t sim = target();
    m_clock = std::move(clock);
    rebase(sim);
}

std::int64_t Playback::target() const {
    if (!playing()) return m_baseSim;
    return m_baseSim + std::int64_t(double(wall() - m_baseWall) * m_speed);
}

void Playback::rebase(std::int64_t simNs) {
    m_baseSim = simNs;
    m_baseWall = wall();
}

void Playback::setSpeed(double speed) {
    if (speed <= 0) return;
    rebase(target());
    m_speed = speed;
}

void Playback::play() {
    if (playing()) return;
    m_baseWall = wall();
    m_timer.start();
}

void Playback::pause() {
    if (!playing()) return;
    const std::int64_t sim = target();
    m_timer.stop();
    m_baseSim = sim;
}
