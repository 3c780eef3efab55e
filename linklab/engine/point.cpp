#include "blocks.h"

namespace linklab {

Point::Point(Side s, const Settings& st, Clock& c, Tracer& tr)
    : side(s), settings(st), timers(st.timers.resolved(st.bitRate)), clock(c), tracer(tr), t(c, tr, s),
      lsc(*this), iac(*this), aerm(*this), suerm(*this), daedr(*this),
      ec(st.method == Method::Pcr ? std::unique_ptr<ErrorCorrection>(new PcrErrorCorrection(*this))
                                  : std::unique_ptr<ErrorCorrection>(new BasicErrorCorrection(*this))),
      txc(*this), rc(*this), cc(*this)
{
}

void Point::timerExpired(TimerId id)
{
    switch (id) {
    case TimerId::T1: lsc.t1Expired(); break;
    case TimerId::T2: iac.t2Expired(); break;
    case TimerId::T3: iac.t3Expired(); break;
    case TimerId::T4: iac.t4Expired(); break;
    case TimerId::T5: cc.t5Expired(); break;
    case TimerId::T6: cc.t6Expired(); break;
    case TimerId::T7: lsc.linkFailure(OutOfServiceReason::ExcessiveDelay); break;
    case TimerId::Count: break;
    }
}

void Point::indicate(Indication i, const std::string& detail)
{
    if (!tracer.wanted())
        return;
    std::string text = indicationName(i);
    if (!detail.empty())
        text += " (" + detail + ")";
    tracer.text(side, TraceKind::Indication, std::move(text));
}

void Point::state(const char* block, const char* name)
{
    if (tracer.wanted())
        tracer.text(side, TraceKind::State, std::string(block) + ": " + name);
}

} // namespace linklab
