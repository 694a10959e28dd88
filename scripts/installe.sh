#!/bin/sh
# Installs the Debian packages needed to build, run and test Kavrilo.
# Only what is missing is installed; apt-get runs through sudo when not root.
set -e
PAQUETS="cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-translations-l10n \
qt6-image-formats-plugins libqt6svg6 qt6-l10n-tools qt6-tools-dev \
gstreamer1.0-plugins-base gstreamer1.0-plugins-good \
gstreamer1.0-plugins-bad gstreamer1.0-libav gstreamer1.0-tools sox \
fonts-liberation fonts-dejavu-core fonts-dejavu-extra espeak-ng libespeak-ng-dev espeak-ng-data libbenchmark-dev libx11-dev \
xvfb xauth xdotool imagemagick x11-apps poppler-utils pulseaudio pulseaudio-utils \
clang libclang-rt-14-dev libarchive-dev python3 \
xdg-utils desktop-file-utils appstream shared-mime-info libglib2.0-bin zip unzip \
samba smbnetfs fuse3 iproute2 procps"
MANQUANTS=""
for p in $PAQUETS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    MANQUANTS="$MANQUANTS $p"
  fi
done
[ -z "$MANQUANTS" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
echo "Installing:$MANQUANTS"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $MANQUANTS
