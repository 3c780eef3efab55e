// Names of message types and parameters. Table 4 and the course's parameter
// set live in isupdata.h (the pictures draw them from there); the parameter
// codes of Q.763 beyond that set are named here, in English, as Q.763 names
// them, so that any parameter a real trace carries is at least named.
#include "isupcodec.h"
#include "isupdata.h"

#include <cstdio>

namespace isup {

namespace {

struct Name {
    std::uint8_t code;
    const char* english;
};

// Q.763 table 5, the codes the course's set (isupdata::parameters) leaves out.
constexpr Name kMoreParameters[] = {
    {0x18, "Facility indicator"},
    {0x25, "Circuit assignment map"},
    {0x2B, "Origination ISC point code"},
    {0x2C, "Generic notification indicator"},
    {0x2D, "Call history information"},
    {0x2E, "Access delivery information"},
    {0x2F, "Network specific facility"},
    {0x30, "User service information prime"},
    {0x31, "Propagation delay counter"},
    {0x32, "Remote operations"},
    {0x33, "Service activation"},
    {0x34, "User teleservice information"},
    {0x35, "Transmission medium used"},
    {0x36, "Call diversion information"},
    {0x37, "Echo control information"},
    {0x38, "Message compatibility information"},
    {0x39, "Parameter compatibility information"},
    {0x3A, "MLPP precedence"},
    {0x3B, "MCID request indicators"},
    {0x3C, "MCID response indicators"},
    {0x3D, "Hop counter"},
    {0x3E, "Transmission medium requirement prime"},
    {0x3F, "Location number"},
    {0x40, "Redirection number restriction"},
    {0x42, "Call transfer reference"},
    {0x43, "Loop prevention indicators"},
    {0x44, "Call transfer number"},
    {0x45, "CCSS"},
    {0x46, "Forward GVNS"},
    {0x47, "Backward GVNS"},
    {0x48, "Redirect capability"},
    {0x4B, "Network management controls"},
    {0x4D, "Correlation id"},
    {0x4E, "SCF id"},
    {0x51, "Call diversion treatment indicators"},
    {0x52, "Called IN number"},
    {0x53, "Call offering treatment indicators"},
    {0x54, "Charged party identification"},
    {0x55, "Conference treatment indicators"},
    {0x56, "Display information"},
    {0x57, "UID action indicators"},
    {0x58, "UID capability indicators"},
    {0x5B, "Redirect counter"},
    {0x5C, "Application transport"},
    {0x5D, "Collect call request"},
    {0x5E, "CCNR possible indicator"},
    {0x5F, "Pivot capability"},
    {0x60, "Pivot routing indicators"},
    {0x61, "Called directory number"},
    {0x62, "Original called IN number"},
    {0x64, "Calling geodetic location"},
    {0x65, "HTR information"},
    {0x66, "Network routing number"},
    {0x67, "Query on release capability"},
    {0x68, "Pivot status"},
    {0x69, "Pivot counter"},
    {0x6A, "Pivot routing forward information"},
    {0x6B, "Pivot routing backward information"},
    {0x6C, "Redirect status"},
    {0x6D, "Redirect forward information"},
    {0x6E, "Redirect backward information"},
    {0x6F, "Number portability forward information"},
    {0xC0, "Generic number"},
    {0xC1, "Generic digits"},
};

} // namespace

const char* messageMnemonic(int code) {
    const isupdata::MessageType* m = isupdata::messageType(code);
    return m ? m->mnemonic : nullptr;
}

std::string messageName(int code) {
    if (const isupdata::MessageType* m = isupdata::messageType(code))
        return std::string(m->mnemonic) + " (" + m->russian + ")";
    for (const auto& r : isupdata::reservedCodes)
        if (r.code == code) return std::string("код ") + hex2(code) + "h: резерв (прежде " + r.mnemonic + ")";
    return "код " + hex2(code) + "h: в таблице 4/Q.763 не определён";
}

std::string parameterName(int code) {
    if (const isupdata::Parameter* p = isupdata::parameter(code)) return p->russian;
    for (const Name& n : kMoreParameters)
        if (n.code == code) return n.english;
    return "параметр " + hex2(code) + "h, в таблице 5/Q.763 не определён";
}

} // namespace isup
