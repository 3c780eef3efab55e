#include "scenario.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace linklab {

namespace {

constexpr std::size_t kMaxText = 1 << 20;
constexpr std::size_t kMaxLine = 1000;

struct Failure {
    std::string what;
};

std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) {
        if (s[0] == '#')
            break;
        w.push_back(s);
    }
    return w;
}

double number(const std::string& s, const char* what)
{
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end || errno || !std::isfinite(v))
        throw Failure{std::string("expected ") + what + ", found '" + s + "'"};
    return v;
}

long integer(const std::string& s, long lo, long hi, const char* what)
{
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 0);
    if (s.empty() || *end || errno)
        throw Failure{std::string("expected ") + what + ", found '" + s + "'"};
    if (v < lo || v > hi)
        throw Failure{std::string(what) + " must be " + std::to_string(lo) + " to " + std::to_string(hi) + ", found " + s};
    return v;
}

Time duration(const std::string& s)
{
    const char* what = "a time such as 12s, 250ms or 500us";
    std::size_t unitAt = s.find_first_not_of("0123456789.eE+-");
    if (unitAt == std::string::npos || unitAt == 0)
        throw Failure{std::string("expected ") + what + ", found '" + s + "'"};
    std::string unit = s.substr(unitAt);
    double v = number(s.substr(0, unitAt), what);
    double scale = unit == "s" ? kSecond : unit == "ms" ? kMilli : unit == "us" ? kMicro : 0;
    if (scale == 0)
        throw Failure{std::string("expected ") + what + ", found '" + s + "'"};
    if (v < 0 || v * scale > 1e17)
        throw Failure{"time out of range: '" + s + "'"};
    return static_cast<Time>(std::llround(v * scale));
}

Side side(const std::string& s)
{
    if (s == "A")
        return Side::A;
    if (s == "B")
        return Side::B;
    throw Failure{"expected A or B, found '" + s + "'"};
}

void need(const std::vector<std::string>& w, std::size_t n, const char* form)
{
    if (w.size() != n)
        throw Failure{std::string("expected '") + form + "'"};
}

void setting(const std::vector<std::string>& w, Settings& s)
{
    const std::string& k = w[0];
    if (k == "timer") {
        need(w, 3, "timer T1..T7 TIME");
        Time v = duration(w[2]);
        Time* t = w[1] == "T1" ? &s.timers.t1 : w[1] == "T2" ? &s.timers.t2 : w[1] == "T3" ? &s.timers.t3
                : w[1] == "T4n" || w[1] == "T4" ? &s.timers.t4n : w[1] == "T4e" ? &s.timers.t4e
                : w[1] == "T5" ? &s.timers.t5 : w[1] == "T6" ? &s.timers.t6 : w[1] == "T7" ? &s.timers.t7 : nullptr;
        if (!t)
            throw Failure{"expected a timer T1, T2, T3, T4n, T4e, T5, T6 or T7, found '" + w[1] + "'"};
        *t = v;
        return;
    }
    need(w, 2, (k + " VALUE").c_str());
    const std::string& v = w[1];
    if (k == "rate") s.bitRate = static_cast<int>(integer(v, 4800, 64000, "rate"));
    else if (k == "delay") s.delay = duration(v);
    else if (k == "ber") s.ber = number(v, "a bit error rate");
    else if (k == "seed") s.seed = static_cast<std::uint64_t>(integer(v, 0, 0x7FFFFFFF, "seed"));
    else if (k == "method") {
        if (v == "basic") s.method = Method::Basic;
        else if (v == "pcr") s.method = Method::Pcr;
        else throw Failure{"expected method basic or pcr, found '" + v + "'"};
    }
    else if (k == "n1") s.pcrN1 = static_cast<int>(integer(v, 1, 127, "n1"));
    else if (k == "n2") s.pcrN2 = static_cast<int>(integer(v, 300, 1000000, "n2"));
    else if (k == "tin") s.tin = static_cast<int>(integer(v, 1, 1000, "tin"));
    else if (k == "tie") s.tie = static_cast<int>(integer(v, 1, 1000, "tie"));
    else if (k == "m") s.provingAttempts = static_cast<int>(integer(v, 1, 100, "m"));
    else if (k == "suerm-t") s.suermT = static_cast<int>(integer(v, 1, 100000, "suerm-t"));
    else if (k == "suerm-d") s.suermD = static_cast<int>(integer(v, 1, 100000, "suerm-d"));
    else if (k == "octets") s.octetN = static_cast<int>(integer(v, 1, 1000, "octets"));
    else if (k == "onset") s.congestionOnset = static_cast<int>(integer(v, 1, 100000, "onset"));
    else if (k == "abatement") s.congestionAbatement = static_cast<int>(integer(v, 0, 100000, "abatement"));
    else throw Failure{"unknown setting '" + k + "'"};
}

const struct {
    const char* word;
    Command command;
} kOrders[] = {
    {"start", Command::Start}, {"stop", Command::Stop}, {"emergency", Command::Emergency},
    {"emergency-ceases", Command::EmergencyCeases}, {"lpo", Command::LocalProcessorOutage},
    {"lpr", Command::LocalProcessorRecovered}, {"retrieve-bsnt", Command::RetrieveBsnt},
    {"retrieve", Command::RetrievalRequestAndFsnc}, {"flush", Command::FlushBuffers},
    {"continue", Command::Continue}, {"clear-rtb", Command::ClearRtb}, {"clear-buffers", Command::ClearBuffers},
    {"hold", Command::HoldReceiveBuffer}, {"release", Command::ReleaseReceiveBuffer},
};

// "xN" and "corrupt" and key=value options after the fixed words.
void options(const std::vector<std::string>& w, std::size_t from, Action& a, bool unitFields)
{
    int li = -1, octets = 2;
    for (std::size_t i = from; i < w.size(); ++i) {
        const std::string& o = w[i];
        if (o.size() > 1 && o[0] == 'x') {
            a.copies = static_cast<int>(integer(o.substr(1), 1, 100000, "copies (xN)"));
        } else if (o == "corrupt" && unitFields) {
            a.flag = true;
        } else if (o == "sio" && i + 1 < w.size()) {
            a.sio = static_cast<std::uint8_t>(integer("0x" + w[++i], 0, 255, "SIO (hex)"));
        } else if (unitFields && o.find('=') != std::string::npos) {
            std::string k = o.substr(0, o.find('=')), v = o.substr(o.find('=') + 1);
            if (k == "bsn") a.unit.bsn = static_cast<std::uint8_t>(integer(v, 0, 127, "bsn"));
            else if (k == "fsn") a.unit.fsn = static_cast<std::uint8_t>(integer(v, 0, 127, "fsn"));
            else if (k == "bib") a.unit.bib = static_cast<std::uint8_t>(integer(v, 0, 1, "bib"));
            else if (k == "fib") a.unit.fib = static_cast<std::uint8_t>(integer(v, 0, 1, "fib"));
            else if (k == "li") li = static_cast<int>(integer(v, 0, 63, "li"));
            else if (k == "octets") octets = static_cast<int>(integer(v, 0, ss7::kMaxSif, "octets"));
            else if (k == "sio") a.sio = static_cast<std::uint8_t>(integer("0x" + v, 0, 255, "SIO (hex)"));
            else throw Failure{"unknown field '" + k + "' (bsn, bib, fsn, fib, li, octets, sio)"};
        } else {
            throw Failure{"unexpected '" + o + "'"};
        }
    }
    if (a.kind == Action::Inject && a.unit.li == 3) { // MSU placeholder set below
        a.unit.payload.assign(1, a.sio);
        a.unit.payload.resize(static_cast<std::size_t>(octets) + 1, 0);
        a.unit.li = ss7::lengthIndicator(a.unit.payload.size());
    }
    if (li >= 0)
        a.unit.li = li;
}

Action action(const std::vector<std::string>& w)
{
    Action a;
    if (w.size() < 3)
        throw Failure{"expected 'at TIME A|B|link ...'"};
    a.at = duration(w[1]);
    if (w[2] == "link") {
        if (w.size() < 4)
            throw Failure{"expected 'link A|B break|restore|burst BITS' or 'link ber RATE'"};
        if (w[3] == "ber") {
            need(w, 5, "at TIME link ber RATE");
            a.kind = Action::Ber;
            a.value = number(w[4], "a bit error rate");
            if (!(a.value >= 0 && a.value <= 0.01))
                throw Failure{"bit error rate must be 0 to 0.01, found " + w[4]};
            return a;
        }
        a.side = side(w[3]);
        if (w.size() < 5)
            throw Failure{"expected break, restore or burst BITS"};
        if (w[4] == "break" || w[4] == "restore") {
            need(w, 5, "at TIME link A|B break|restore");
            a.kind = w[4] == "break" ? Action::Break : Action::Restore;
        } else if (w[4] == "burst") {
            need(w, 6, "at TIME link A|B burst BITS");
            a.kind = Action::Burst;
            a.argument = static_cast<int>(integer(w[5], 1, 1000000, "burst length in bits"));
        } else {
            throw Failure{"expected break, restore or burst, found '" + w[4] + "'"};
        }
        return a;
    }
    a.side = side(w[2]);
    if (w.size() < 4)
        throw Failure{"expected an order after the side"};
    const std::string& verb = w[3];
    if (verb == "send") {
        if (w.size() < 5)
            throw Failure{"expected 'send OCTETS [xN] [sio HH]'"};
        a.kind = Action::Send;
        a.argument = static_cast<int>(integer(w[4], 0, ss7::kMaxSif, "SIF octets"));
        options(w, 5, a, false);
        return a;
    }
    if (verb == "manual") {
        need(w, 5, "at TIME A|B manual on|off");
        if (w[4] != "on" && w[4] != "off")
            throw Failure{"expected on or off, found '" + w[4] + "'"};
        a.kind = Action::Manual;
        a.flag = w[4] == "on";
        return a;
    }
    if (verb == "inject") {
        if (w.size() < 5)
            throw Failure{"expected 'inject UNIT' (SIO SIN SIE SIOS SIPO SIB FISU MSU)"};
        a.kind = Action::Inject;
        if (auto st = ss7::statusFromName(w[4]))
            a.unit = ss7::SignalUnit::lssu(*st);
        else if (w[4] == "FISU")
            a.unit = ss7::SignalUnit::fisu(127, 1, 127, 1);
        else if (w[4] == "MSU")
            a.unit = ss7::SignalUnit::fisu(127, 1, 127, 1), a.unit.li = 3;
        else
            throw Failure{"expected a unit SIO SIN SIE SIOS SIPO SIB FISU or MSU, found '" + w[4] + "'"};
        options(w, 5, a, true);
        return a;
    }
    for (const auto& o : kOrders) {
        if (verb == o.word) {
            a.kind = Action::Order;
            a.command = o.command;
            if (o.command == Command::RetrievalRequestAndFsnc) {
                need(w, 5, "at TIME A|B retrieve FSNC");
                a.argument = static_cast<int>(integer(w[4], 0, 127, "FSNC"));
            } else {
                need(w, 4, ("at TIME A|B " + verb).c_str());
            }
            return a;
        }
    }
    throw Failure{"unknown order '" + verb +
                  "' (start, stop, emergency, emergency-ceases, lpo, lpr, retrieve-bsnt, retrieve, flush, continue, "
                  "clear-rtb, clear-buffers, hold, release, send, manual, inject)"};
}

} // namespace

ParseResult parseScenario(const std::string& text)
{
    ParseResult r;
    if (text.size() > kMaxText) {
        r.error = "scenario too large (more than 1 MiB)";
        return r;
    }
    if (text.find('\0') != std::string::npos) {
        r.error = "not a text file (contains NUL bytes)";
        return r;
    }
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool seenAction = false, seenRun = false, seenAnything = false;
    Time last = 0;
    try {
        while (std::getline(in, line)) {
            ++n;
            r.line = n;
            if (line.size() > kMaxLine)
                throw Failure{"line longer than " + std::to_string(kMaxLine) + " characters"};
            auto w = words(line);
            if (w.empty())
                continue;
            seenAnything = true;
            if (seenRun)
                throw Failure{"nothing may follow 'run TIME'"};
            if (w[0] == "at") {
                Action a = action(w);
                if (a.at < last)
                    throw Failure{"time goes back: " + w[1] + " is before the previous action"};
                last = a.at;
                a.line = n;
                r.scenario.actions.push_back(std::move(a));
                seenAction = true;
            } else if (w[0] == "run") {
                need(w, 2, "run TIME");
                r.scenario.end = duration(w[1]);
                if (r.scenario.end < last)
                    throw Failure{"the run ends before its last action"};
                seenRun = true;
            } else {
                if (seenAction)
                    throw Failure{"settings come before the first 'at' line; found '" + w[0] + "'"};
                setting(w, r.scenario.settings);
            }
        }
        r.line = 0;
        if (!seenAnything)
            throw Failure{"empty scenario: expected settings, 'at' lines and 'run TIME'"};
        if (!seenRun)
            throw Failure{"expected 'run TIME' as the last line"};
        std::string bad = r.scenario.settings.validate();
        if (!bad.empty())
            throw Failure{bad};
    } catch (const Failure& f) {
        r.error = f.what;
        return r;
    }
    r.ok = true;
    return r;
}

void play(const Scenario& sc, Simulation& sim)
{
    for (const Action& a : sc.actions) {
        sim.runUntil(a.at);
        switch (a.kind) {
        case Action::Order:
            sim.command(a.side, a.command, a.argument);
            break;
        case Action::Send:
            for (int i = 0; i < a.copies; ++i)
                sim.sendMessage(a.side, a.sio, std::vector<std::uint8_t>(static_cast<std::size_t>(a.argument),
                                                                         static_cast<std::uint8_t>(i)));
            break;
        case Action::Manual:
            sim.setManual(a.side, a.flag);
            break;
        case Action::Inject:
            sim.inject(a.side, a.unit, a.copies, a.flag);
            break;
        case Action::Break:
            sim.interrupt(a.side, true);
            break;
        case Action::Restore:
            sim.interrupt(a.side, false);
            break;
        case Action::Burst:
            sim.errorBurst(a.side, a.argument);
            break;
        case Action::Ber:
            sim.setBitErrorRate(a.value);
            break;
        }
    }
    sim.runUntil(sc.end);
}

} // namespace linklab
