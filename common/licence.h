#pragma once
#include <QString>

namespace lab {

// The line both about pages show: the version (from the build) and the
// licence the programs are distributed under.
QString versionAndLicence();

} // namespace lab
