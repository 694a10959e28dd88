#!/bin/sh
# Builds the Debian package kavrilo_<version>_amd64.deb in the current folder
# (or in the folder given), from a build folder of its own (build-paquet/),
# then checks it with lintian and the metainfo with appstreamcli.
# Install it with: sudo apt-get install ./kavrilo_*.deb
set -e
SOURCE="$(cd "$(dirname "$0")/.." && pwd)"
SORTIE="$(cd "${1:-.}" && pwd)"
"$SOURCE/scripts/installe.sh"

# What making and checking a package needs, beyond building the programs.
PAQUETS="dpkg-dev file lintian appstream desktop-file-utils"
MANQUANTS=""
for p in $PAQUETS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    MANQUANTS="$MANQUANTS $p"
  fi
done
if [ -n "$MANQUANTS" ]; then
  if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
  echo "Installing:$MANQUANTS"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $MANQUANTS
fi

BUILD="$SOURCE/build-paquet"
LANCEUR=""
if command -v ccache >/dev/null 2>&1; then LANCEUR="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"; fi
cmake -S "$SOURCE" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAV_PAQUET=ON $LANCEUR
cmake --build "$BUILD" -j"$(nproc)"
(cd "$BUILD" && cpack -G DEB -B "$BUILD/cpack")
cp "$BUILD"/cpack/kavrilo_*_amd64.deb "$SORTIE/"
DEB="$(ls "$SORTIE"/kavrilo_*_amd64.deb | tail -n 1)"
echo "Package: $DEB"

echo "--- appstreamcli validate"
appstreamcli validate --no-net "$SOURCE/build-paquet/paquet/org.kavrilo.Kavrilo.metainfo.xml"
echo "--- desktop-file-validate"
desktop-file-validate "$SOURCE"/paquet/*.desktop
echo "--- lintian"
lintian "$DEB"
