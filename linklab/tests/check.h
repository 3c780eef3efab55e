// A small assertion harness: CHECK records a failure with file and line and
// goes on, so one run shows every broken case of a table; main() returns the
// verdict.
#pragma once

#include <cstdio>
#include <string>

namespace check {
inline int failures = 0;
inline std::string context;

inline void fail(const char* file, int line, const std::string& what)
{
    ++failures;
    std::fprintf(stderr, "%s:%d: FAIL %s%s%s\n", file, line, context.empty() ? "" : "[", context.c_str(),
                 context.empty() ? what.c_str() : ("] " + what).c_str());
}
inline int result(const char* name)
{
    if (failures)
        std::fprintf(stderr, "%s: %d failure(s)\n", name, failures);
    else
        std::printf("%s: all passed\n", name);
    return failures ? 1 : 0;
}
} // namespace check

#define CHECK(cond) \
    do { if (!(cond)) check::fail(__FILE__, __LINE__, #cond); } while (0)
#define CHECK_EQ(a, b) \
    do { auto va_ = (a); auto vb_ = (b); if (!(va_ == vb_)) \
        check::fail(__FILE__, __LINE__, std::string(#a " == " #b ": ") + std::to_string(va_) + " vs " + std::to_string(vb_)); } while (0)
#define CHECK_STR(a, b) \
    do { std::string va_ = (a); std::string vb_ = (b); if (va_ != vb_) \
        check::fail(__FILE__, __LINE__, std::string(#a ":\n  got      ") + va_ + "\n  expected " + vb_); } while (0)
