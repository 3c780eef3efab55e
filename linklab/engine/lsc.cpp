// Link state control.
#include "blocks.h"

namespace linklab {

using ss7::LinkStatus;

void Lsc::setState(LscState s)
{
    if (s == state_)
        return;
    state_ = s;
    p_.state("LSC", lscStateName(s));
}

void Lsc::powerOn()
{
    p_.txc.sendStatus(LinkStatus::SIOS);
    p_.aerm.setThreshold(p_.settings.tin);
    localPo_ = remotePo_ = emergency_ = false;
    setState(LscState::OutOfService);
}

void Lsc::command(Command c)
{
    switch (c) {
    case Command::Start:
        if (state_ != LscState::OutOfService)
            return;
        p_.rc.start();
        p_.txc.start();
        if (emergency_)
            p_.iac.emergency();
        setState(LscState::InitialAlignment);
        p_.iac.start();
        return;
    case Command::Stop:
        if (state_ != LscState::OutOfService && state_ != LscState::PowerOff)
            takeOutOfService(OutOfServiceReason::LocalStop, false);
        return;
    case Command::Emergency:
        emergency_ = true;
        if (state_ == LscState::InitialAlignment)
            p_.iac.emergency();
        return;
    case Command::EmergencyCeases:
        emergency_ = false;
        return;
    case Command::LocalProcessorOutage:
        localPo_ = true;
        switch (state_) {
        case LscState::AlignedReady:
            p_.txc.sendStatus(LinkStatus::SIPO);
            setState(LscState::AlignedNotReady);
            break;
        case LscState::InService:
            p_.txc.sendStatus(LinkStatus::SIPO);
            p_.rc.acceptMsuFisu(false);
            setState(LscState::ProcessorOutage);
            break;
        case LscState::ProcessorOutage:
            p_.txc.sendStatus(LinkStatus::SIPO);
            p_.rc.acceptMsuFisu(false);
            break;
        default:
            break;
        }
        return;
    case Command::LocalProcessorRecovered:
        if (!localPo_)
            return;
        localPo_ = false;
        if (state_ == LscState::AlignedNotReady) {
            p_.txc.sendFisu();
            setState(LscState::AlignedReady);
        } else if (state_ == LscState::ProcessorOutage) {
            p_.txc.sendFisu();
            p_.rc.acceptMsuFisu(true);
            p_.ec->receivingResumed();
            if (!remotePo_)
                enterInService();
        }
        return;
    case Command::RetrieveBsnt:
        if (state_ == LscState::OutOfService)
            p_.indicate(Indication::BsntRetrieved, std::to_string(p_.ec->bsnt()));
        else
            p_.indicate(Indication::BsntNotRetrievable);
        return;
    case Command::RetrievalRequestAndFsnc:
        return; // handled by the point: it needs the argument
    case Command::FlushBuffers:
        p_.ec->flush();
        p_.tb.clear();
        p_.rc.flush();
        p_.txChanged = true;
        return;
    case Command::Continue:
        p_.txChanged = true;
        return;
    case Command::ClearRtb:
        p_.ec->flush();
        p_.indicate(Indication::RtbCleared);
        p_.txChanged = true;
        return;
    case Command::ClearBuffers:
        p_.ec->flush();
        p_.tb.clear();
        p_.rc.flush();
        p_.indicate(Indication::RtbCleared);
        p_.indicate(Indication::RbCleared);
        p_.txChanged = true;
        return;
    case Command::HoldReceiveBuffer:
        p_.rc.setHeld(true);
        return;
    case Command::ReleaseReceiveBuffer:
        p_.rc.setHeld(false);
        return;
    }
}

void Lsc::alignmentComplete()
{
    if (state_ != LscState::InitialAlignment)
        return;
    p_.suerm.start();
    p_.t.start(TimerId::T1, p_.timers.t1);
    p_.rc.acceptMsuFisu(!localPo_);
    if (localPo_) {
        p_.txc.sendStatus(LinkStatus::SIPO);
        setState(LscState::AlignedNotReady);
    } else {
        p_.txc.sendFisu();
        setState(LscState::AlignedReady);
    }
}

void Lsc::alignmentNotPossible(OutOfServiceReason why)
{
    if (state_ == LscState::InitialAlignment)
        takeOutOfService(why, true);
}

void Lsc::linkFailure(OutOfServiceReason why)
{
    if (state_ != LscState::OutOfService && state_ != LscState::PowerOff)
        takeOutOfService(why, true);
}

void Lsc::takeOutOfService(OutOfServiceReason why, bool tellLevel3)
{
    p_.iac.stop();
    p_.t.stop(TimerId::T1);
    p_.t.stop(TimerId::T5);
    p_.t.stop(TimerId::T6);
    p_.t.stop(TimerId::T7);
    p_.suerm.stop();
    p_.aerm.stop();
    p_.rc.stop();
    p_.rc.acceptMsuFisu(false);
    p_.cc.reset();
    p_.txc.sendStatus(LinkStatus::SIOS);
    emergency_ = false;
    remotePo_ = false;
    setState(LscState::OutOfService);
    if (tellLevel3)
        p_.indicate(Indication::OutOfService, reasonName(why));
}

void Lsc::enterInService()
{
    p_.txc.msusAllowed_ = true;
    p_.rc.acceptMsuFisu(true);
    p_.txChanged = true;
    setState(LscState::InService);
}

void Lsc::receivedStatus(LinkStatus s)
{
    const bool outOfAlignment = s == LinkStatus::SIO || s == LinkStatus::SIOS;
    const OutOfServiceReason why = s == LinkStatus::SIOS ? OutOfServiceReason::ReceivedSios
                                 : s == LinkStatus::SIO  ? OutOfServiceReason::ReceivedSio
                                                         : OutOfServiceReason::ReceivedSinSie;
    switch (state_) {
    case LscState::InitialAlignment:
        p_.iac.receivedStatus(s);
        return;
    case LscState::AlignedReady:
    case LscState::AlignedNotReady:
        // The far end may still be proving (SIN, SIE): that is normal here.
        if (outOfAlignment) {
            linkFailure(why);
        } else if (s == LinkStatus::SIPO) {
            p_.t.stop(TimerId::T1);
            remotePo_ = true;
            p_.indicate(Indication::RemoteProcessorOutage);
            setState(LscState::ProcessorOutage);
        }
        return;
    case LscState::InService:
    case LscState::ProcessorOutage:
        if (s == LinkStatus::SIB) {
            p_.cc.sibReceived();
        } else if (s == LinkStatus::SIPO) {
            if (!remotePo_) {
                remotePo_ = true;
                p_.txc.msusAllowed_ = false;
                p_.txChanged = true;
                p_.indicate(Indication::RemoteProcessorOutage);
                setState(LscState::ProcessorOutage);
            }
        } else {
            linkFailure(why);
        }
        return;
    default:
        return;
    }
}

void Lsc::receivedFisuMsu()
{
    switch (state_) {
    case LscState::AlignedReady:
        p_.t.stop(TimerId::T1);
        p_.indicate(Indication::InService);
        enterInService();
        return;
    case LscState::AlignedNotReady:
        p_.t.stop(TimerId::T1);
        p_.indicate(Indication::InService);
        setState(LscState::ProcessorOutage);
        return;
    case LscState::ProcessorOutage:
        if (remotePo_) {
            remotePo_ = false;
            p_.indicate(Indication::RemoteProcessorRecovered);
            if (!localPo_)
                enterInService();
        }
        return;
    default:
        return;
    }
}

void Lsc::t1Expired()
{
    if (state_ == LscState::AlignedReady || state_ == LscState::AlignedNotReady)
        linkFailure(OutOfServiceReason::T1Expired);
}

} // namespace linklab
