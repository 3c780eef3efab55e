#pragma once
#include <QtGlobal>

// The run-time library's random generator: a linear congruential generator
// whose seed starts at 0 and is never taken from the clock. Question draws and
// the random colours of the question pictures share the one instance, so
// every draw advances the same sequence.
class RtlRandom {
public:
    // The program's one generator.
    static RtlRandom& shared();

    // seed := seed * 134775813 + 1 (mod 2^32); result (seed * n) div 2^32,
    // a value 0..n-1 for n > 0.
    int Random(int n);

    quint32 seed() const { return m_seed; }
    void setSeed(quint32 s) { m_seed = s; }

private:
    quint32 m_seed = 0;
};
