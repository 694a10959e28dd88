#!/bin/bash
# Tries the README's set-up commands on a machine that holds nothing but a
# minimal Debian 12: a package, font or plugin that the install script forgets
# shows up here, while a machine that earlier work has filled cannot see it.
#
#   scripts/machine-neuve.sh          ./test.sh in a fresh Debian 12
#   scripts/machine-neuve.sh --jeu    then ./run.sh under xvfb-run: the game
#                                     must still be running 60 s after it shows
#
# Needs root (debootstrap, chroot, mount). The system is built in a temporary
# folder with the mirror that this machine's own apt sources name, and is
# unmounted and removed afterwards, also when a step fails. Only Debian's base
# packages are kept between runs (in /var/cache/kavrilo-debootstrap); nothing of
# the project is.
set -euo pipefail

DEPOT="$(cd "$(dirname "$0")/.." && pwd)"
JEU=0
[ "${1:-}" = "--jeu" ] && JEU=1
CACHE=/var/cache/kavrilo-debootstrap
SUITE=bookworm
RACINE=""
ETAPE="preparation"
DEBUT_ETAPE=$(date +%s)

etape() {
  local maintenant
  maintenant=$(date +%s)
  [ "$ETAPE" != "preparation" ] &&
    echo "== machine neuve : « $ETAPE » terminée en $(( (maintenant - DEBUT_ETAPE) / 60 )) min $(( (maintenant - DEBUT_ETAPE) % 60 )) s"
  ETAPE="$1"
  DEBUT_ETAPE=$maintenant
  echo "== machine neuve : $ETAPE"
}

# Every process whose root is the new system, so that nothing keeps a mount
# busy when it is taken down.
processus_du_systeme() {
  local pid
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$RACINE" ] && echo "${pid#/proc/}"
  done
  return 0
}

montages_sous_racine() {
  awk -v r="$RACINE" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts | sort -r
}

nettoie() {
  local code=$?
  set +e
  if [ $code -ne 0 ]; then
    echo "== machine neuve : ÉCHEC à l'étape « $ETAPE » (code $code)" >&2
  fi
  [ -n "$RACINE" ] && [ -d "$RACINE" ] || exit $code
  local pids
  pids=$(processus_du_systeme)
  [ -n "$pids" ] && kill $pids 2>/dev/null && sleep 2
  pids=$(processus_du_systeme)
  [ -n "$pids" ] && kill -9 $pids 2>/dev/null && sleep 1
  local m
  for m in $(montages_sous_racine); do
    umount "$m" || umount -l "$m"
  done
  # Removing while /dev is still bound in would remove this machine's devices.
  if [ -n "$(montages_sous_racine)" ]; then
    echo "== machine neuve : des montages restent sous $RACINE, le dossier est laissé en place" >&2
    [ $code -eq 0 ] && code=1
  else
    rm -rf --one-file-system "$RACINE"
  fi
  exit $code
}
trap nettoie EXIT
trap 'exit 130' INT TERM

# The first Debian mirror of the machine's apt sources (one-line or deb822
# form), for the main archive rather than the security one.
miroir() {
  local uri
  uri=$( (cat /etc/apt/sources.list 2>/dev/null; cat /etc/apt/sources.list.d/*.list 2>/dev/null) |
    awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }')
  if [ -z "$uri" ]; then
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
      awk '/^URIs:/ && $2 !~ /security/ { print $2; exit }')
  fi
  [ -n "$uri" ] || { echo "aucun miroir Debian dans les sources d'apt" >&2; return 1; }
  echo "$uri"
}

[ "$(id -u)" -eq 0 ] || { echo "machine-neuve.sh doit tourner en root (debootstrap, chroot, mount)" >&2; exit 1; }

etape "outils de la machine hôte"
if ! command -v debootstrap >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi
MIROIR=$(miroir)
echo "miroir : $MIROIR"

etape "debootstrap --variant=minbase $SUITE"
mkdir -p "$CACHE"
RACINE=$(mktemp -d /var/tmp/kavrilo-machine-neuve.XXXXXX)
chmod 755 "$RACINE"
debootstrap --variant=minbase --cache-dir="$CACHE" "$SUITE" "$RACINE" "$MIROIR" >"$RACINE.debootstrap.log" 2>&1 ||
  { tail -40 "$RACINE.debootstrap.log"; rm -f "$RACINE.debootstrap.log"; exit 1; }
tail -1 "$RACINE.debootstrap.log"
rm -f "$RACINE.debootstrap.log"

etape "copie d'une extraction propre du dépôt"
mkdir -p "$RACINE/root/kavrilo"
git -C "$DEPOT" archive --format=tar HEAD | tar -x -C "$RACINE/root/kavrilo"
cp /etc/resolv.conf "$RACINE/etc/resolv.conf"

etape "montage de /proc, /sys et /dev"
mount -t proc proc "$RACINE/proc"
mount -t sysfs sysfs "$RACINE/sys"
mount --bind /dev "$RACINE/dev"

# Run in the background and waited for, so that an interruption reaches the
# clean-up at once instead of after the whole build.
dans_le_systeme() {
  chroot "$RACINE" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c "$1" &
  wait $!
}

etape "./test.sh dans le système neuf"
dans_le_systeme "cd /root/kavrilo && ./test.sh"

if [ $JEU -eq 1 ]; then
  etape "./run.sh sous xvfb-run dans le système neuf"
  # A display number of its own: the new system's /tmp is not the host's, but
  # X's abstract sockets are shared with the host.
  ECRAN=$(( 300 + $$ % 600 ))
  dans_le_systeme "cd /root/kavrilo && exec xvfb-run -n $ECRAN -f /root/xauth \
    -s '-screen 0 1280x1024x24 -nolisten tcp' ./run.sh" >"$RACINE/root/run.log" 2>&1 &
  LANCEUR=$!
  JEU_PID=""
  for _ in $(seq 1 900); do
    for pid in $(processus_du_systeme); do
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "Kavrilo" ] && JEU_PID=$pid
    done
    [ -n "$JEU_PID" ] && break
    kill -0 $LANCEUR 2>/dev/null || break
    sleep 1
  done
  if [ -z "$JEU_PID" ]; then
    tail -40 "$RACINE/root/run.log"
    echo "le jeu n'a pas démarré" >&2
    exit 1
  fi
  echo "le jeu tourne (processus $JEU_PID) ; attente de 60 s"
  sleep 60
  if ! kill -0 "$JEU_PID" 2>/dev/null; then
    tail -40 "$RACINE/root/run.log"
    echo "le jeu s'est arrêté avant 60 s" >&2
    exit 1
  fi
  dans_le_systeme "XAUTHORITY=/root/xauth DISPLAY=:$ECRAN import -window root /root/jeu.png" &&
    cp "$RACINE/root/jeu.png" "${KAVRILO_CAPTURES:-/tmp}/machine-neuve-jeu.png" &&
    echo "capture : ${KAVRILO_CAPTURES:-/tmp}/machine-neuve-jeu.png"
  echo "le jeu tourne encore après 60 s"
  kill "$JEU_PID"
  wait $LANCEUR 2>/dev/null || true
fi

etape "fin"
echo "== machine neuve : réussite"
