#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// What the link lab shows of one signalling point at a moment of a run: the
// level-2 state as the engine has it, filled in by LinkRun.
struct PointView {
    struct Timer {
        QString name;               // "T2"
        std::int64_t remaining = 0; // ns until it expires
        std::int64_t total = 0;     // ns it was started with
    };
    QString lsc;     // link state control, Q.703's name ("IN SERVICE")
    QString iac;     // initial alignment control ("PROVING")
    std::vector<Timer> timers;   // the running ones
    int cs = 0;      // SUERM count
    int ca = 0;      // AERM count
    int cp = 0;      // proving attempts
    int tb = 0;      // MSUs waiting in the transmission buffer
    int rtb = 0;     // MSUs sent and not yet acknowledged
    int rtbCapacity = 127;
    int fsnSent = 127, bsnSent = 127;         // in the last unit sent
    int fsnAccepted = 127, bsnAccepted = 127; // last MSU accepted, last BSN taken
    QString method;  // "basic" or "PCR"
    bool congested = false;

};

// The Russian names of Q.703's states, with the English one after them as
// the Recommendation writes it: "В работе (IN SERVICE)".
QString stateText(const QString& q703Name);
// The Russian name of a timer's purpose: "T2 — ожидание разрешения...".
QString timerPurpose(const QString& name);
