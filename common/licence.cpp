#include "licence.h"
#include "labversion.h"

namespace lab {

QString versionAndLicence() {
    return QStringLiteral("Версия %1. Лицензия: GNU GPLv3+").arg(QString::fromLatin1(kVersion));
}

} // namespace lab
