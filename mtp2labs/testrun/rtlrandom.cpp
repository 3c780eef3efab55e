#include "rtlrandom.h"

RtlRandom& RtlRandom::shared() {
    static RtlRandom generator;
    return generator;
}

int RtlRandom::Random(int n) {
    m_seed = m_seed * 134775813u + 1u;
    return int((quint64(m_seed) * quint32(n)) >> 32);
}
