#!/usr/bin/env bash
# ./scripts/package.sh : builds a Release tree in build-package/ and the
# Debian package of both programs into dist/ (ss7labs_<version>_<arch>.deb),
# then checks it with lintian (an error or a warning fails).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
# Only the programs: cpack would otherwise build every test first.
# Prefix /usr: the install folders are Debian's (the private library folder
# under /usr/lib/<multiarch>, where the system's library cache does not look).
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
  -DCMAKE_INSTALL_PREFIX=/usr -UCMAKE_INSTALL_LIBDIR >/dev/null
cmake --build build-package -j"$(nproc)" --target isuplab mtp2labs lab_changelog
rm -f dist/ss7labs_*.deb
(cd build-package && cpack -G DEB)
deb=$(ls dist/ss7labs_*.deb)
echo "package: $deb"
# The gate: an error or a warning fails the build; infos are shown, not fatal.
lintian --tag-display-limit 0 --display-info --fail-on error,warning "$deb"
echo "lintian: no errors or warnings"
