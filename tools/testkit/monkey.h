#pragma once
#include <QPointer>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QWidget>

// A seeded stream of what an impatient or careless student does to a
// window: clicks anywhere and on any control, double and triple clicks,
// keys (digits, Latin and Cyrillic letters, Enter, Escape, Tab, Alt+F4),
// pastes of odd text, closing, minimising and restoring. The same seed
// gives the same stream, so a failing run can be replayed.
namespace monkey {

// Seeds and length of a run: MONKEY_SEED (one seed) and MONKEY_EVENTS from
// the environment when they are set (a long run by hand), else the
// defaults. The suite runs a few seeds, so that no single lucky stream
// hides a fault.
struct Run {
    QList<quint32> seeds;
    int events;
};
Run runFromEnvironment(const QList<quint32>& seeds, int events);
// The name of a row run with `seed`, and the row's name without its seed.
QByteArray seededRow(const char* rowName, quint32 seed);
QByteArray unseededRow(const char* seededName);
// A stream number for a row of a data-driven test, from its name.
quint32 streamOf(const char* rowName);

class Monkey {
public:
    // `stream` tells apart the rows of one run that share its seed.
    Monkey(quint32 seed, quint32 stream) : m_rng(seed * 1000003u + stream), m_seed(seed), m_stream(stream) {}

    // One event on `window`, or on a message box standing over it. A modal
    // loop that the event opens is ended by closing what it shows, so no
    // event can hang. Returns what was done.
    QString poke(QWidget* window);

    // Uniform in [0, n).
    int bounded(int n) { return int(m_rng.bounded(quint32(n))); }
    // The last events, oldest first, for a failure message.
    QString trail() const { return m_trail.join(QStringLiteral("\n  ")); }
    // Notes an event done by the test itself (an answer given the way a
    // student would) in the trail.
    QString note(const QString& what);
    // "seed N, event K: <trail>": what a failure message names to replay it.
    QString where(int event) const;

private:
    QString clickAnywhere(QWidget* window);
    QString clickControl(QWidget* window);
    QString key(QWidget* window);
    QString paste(QWidget* window);

    QRandomGenerator m_rng;
    quint32 m_seed, m_stream;
    QStringList m_trail;
};

// The message boxes on screen, from the top.
QList<QWidget*> messageBoxes();
// Closes every message box on screen; returns how many there were.
int closeMessageBoxes();

// The visible controls of `window` that stand (partly) outside it, as
// "objectName (class) at x,y wxh". Contents of scroll areas move under
// their viewport by design and are not counted.
QStringList controlsOutside(QWidget* window);

// Name of a widget for messages: its objectName, else its class.
QString nameOf(const QWidget* w);

} // namespace monkey
