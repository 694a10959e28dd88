#!/bin/bash
# A school's file server for the tests: a Samba share, reached over SMB
# through a FUSE client, as a classroom PC reaches the data tree on the
# school's server.
#
#   scripts/partage-samba.sh COMMAND [ARG...]
#       Starts a Samba server on 127.0.0.1 only, with a configuration, state
#       and log folder of its own, mounts its share with smbnetfs, runs
#       COMMAND with these variables set, then unmounts and stops everything:
#         KAVRILO_PARTAGE          the share as the programs see it (mounted)
#         KAVRILO_PARTAGE_B        the same share mounted a second time, with
#                                  a client and an SMB session of its own: a
#                                  second computer's view of it
#         KAVRILO_PARTAGE_SERVEUR  the same folder on the server's side
#         KAVRILO_PARTAGE_ETAT     the private folder of this server
#       The exit code is COMMAND's. When the share cannot be made here (not
#       root, no /dev/fuse, no network namespace), the reason is printed and
#       the exit code is 77, which CTest reads as "skipped"; with
#       KAVRILO_PARTAGE_EXIGE=1 (CI), it is 1 instead: there, the share tests
#       must run.
#   scripts/partage-samba.sh --arrete    (from inside COMMAND)
#       Stops the server at once (every smbd process of it, with SIGKILL):
#       the share stops answering, as when the server is switched off.
#   scripts/partage-samba.sh --relance   (from inside COMMAND)
#       Starts the server again on the same share.
#   scripts/partage-samba.sh --lecture-seule | --ecriture   (inside COMMAND)
#       The server's disk turns read-only, or writable again, under the
#       running server: every write through the share is then refused by the
#       server, as when a school's server runs out of rights or its disk
#       fails.
#   scripts/partage-samba.sh --perd-montage [demonte]   (inside COMMAND)
#       The first mount goes away: its FUSE client is killed, so the mount
#       answers "Transport endpoint is not connected"; with "demonte" it is
#       unmounted too, and the mount point is an empty local folder again.
#   scripts/partage-samba.sh --remonte   (inside COMMAND)
#       Mounts the share again at the first mount point.
#
# Everything runs in namespaces of its own (network, mounts, processes, host
# name): the server listens on a loopback interface nobody else sees, so
# several runs never meet on port 445, and whatever is left running when
# COMMAND ends goes with the namespace. The host name inside is POSTE-A;
# "unshare --uts" with "hostname" makes another computer.
# Needs root, samba, smbnetfs, fuse3 and iproute2 (scripts/installe.sh
# installs them).
set -u

SAUTE=77
[ "${KAVRILO_PARTAGE_EXIGE:-0}" = 1 ] && SAUTE=1
saute() {
  echo "partage Samba impossible ici : $*" >&2
  exit $SAUTE
}

pid_serveur() {
  cat "$KAVRILO_PARTAGE_ETAT/pid/smbd.pid" 2>/dev/null
}

# Every process of the server: the main smbd and its children (one per
# client connection, and its helpers), found from the recorded id.
processus_serveur() {
  local racine enfants p
  racine=$(pid_serveur) || return 0
  [ -n "$racine" ] || return 0
  enfants=$racine
  local tous="$racine"
  while [ -n "$enfants" ]; do
    local suivants=""
    for p in $enfants; do
      suivants="$suivants $(ps -o pid= --ppid "$p" 2>/dev/null)"
    done
    enfants=$(echo $suivants)
    tous="$tous $enfants"
  done
  echo $tous
}

demarre_serveur() {
  rm -f "$KAVRILO_PARTAGE_ETAT/pid/smbd.pid"
  setsid smbd -s "$KAVRILO_PARTAGE_ETAT/smb.conf" -D </dev/null >>"$KAVRILO_PARTAGE_ETAT/log/demarrage" 2>&1 ||
    return 1
  local i
  for i in $(seq 1 100); do
    if (exec 3<>/dev/tcp/127.0.0.1/445) 2>/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

arrete_serveur() {
  local pids
  pids=$(processus_serveur)
  [ -n "$pids" ] && kill -KILL $pids 2>/dev/null
  local i
  for i in $(seq 1 50); do
    local reste=""
    for p in $pids; do kill -0 "$p" 2>/dev/null && reste="$reste $p"; done
    [ -z "$reste" ] && break
    sleep 0.1
  done
  return 0
}

# The first mount's client, started again by --remonte: its id is kept in a
# file, so that the commands run from inside COMMAND find it.
demarre_client_a() {
  HOME="$KAVRILO_PARTAGE_ETAT/client" smbnetfs "$KAVRILO_PARTAGE_ETAT/montage" -f \
    >>"$KAVRILO_PARTAGE_ETAT/log/smbnetfs" 2>&1 &
  echo $! >"$KAVRILO_PARTAGE_ETAT/pid/client-a"
  disown $! 2>/dev/null
}

# Waits until a view of the share answers (a file can be made in it).
attend_vue() {
  local vue=$1
  for _ in $(seq 1 100); do
    if [ -d "$vue" ] && touch "$vue/.essai" 2>/dev/null; then
      rm -f "$vue/.essai"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

case "${1:-}" in
--lecture-seule | --ecriture)
  [ -n "${KAVRILO_PARTAGE_ETAT:-}" ] || { echo "$1 : aucun partage en cours" >&2; exit 2; }
  mode=rw
  [ "$1" = --lecture-seule ] && mode=ro
  # Refused (busy) while a file is still open for writing there: the
  # server closes a client's file a moment after the client is done.
  for _ in $(seq 1 50); do
    mount -o remount,bind,$mode "$KAVRILO_PARTAGE_ETAT/partage" 2>/dev/null && exit 0
    sleep 0.1
  done
  mount -o remount,bind,$mode "$KAVRILO_PARTAGE_ETAT/partage"
  exit 1
  ;;
--perd-montage)
  [ -n "${KAVRILO_PARTAGE_ETAT:-}" ] || { echo "--perd-montage : aucun partage en cours" >&2; exit 2; }
  client=$(cat "$KAVRILO_PARTAGE_ETAT/pid/client-a" 2>/dev/null)
  [ -n "$client" ] && kill -KILL "$client" 2>/dev/null
  for _ in $(seq 1 50); do
    [ -n "$client" ] && kill -0 "$client" 2>/dev/null || break
    sleep 0.1
  done
  if [ "${2:-}" = demonte ]; then
    fusermount3 -u "$KAVRILO_PARTAGE_ETAT/montage" 2>/dev/null ||
      fusermount3 -uz "$KAVRILO_PARTAGE_ETAT/montage" || exit 1
  fi
  exit 0
  ;;
--remonte)
  [ -n "${KAVRILO_PARTAGE_ETAT:-}" ] || { echo "--remonte : aucun partage en cours" >&2; exit 2; }
  fusermount3 -u "$KAVRILO_PARTAGE_ETAT/montage" 2>/dev/null ||
    fusermount3 -uz "$KAVRILO_PARTAGE_ETAT/montage" 2>/dev/null
  demarre_client_a
  attend_vue "$KAVRILO_PARTAGE" || { echo "le partage ne se remonte pas" >&2; exit 1; }
  exit 0
  ;;
--arrete)
  [ -n "${KAVRILO_PARTAGE_ETAT:-}" ] || { echo "--arrete : aucun partage en cours" >&2; exit 2; }
  arrete_serveur
  exit 0
  ;;
--relance)
  [ -n "${KAVRILO_PARTAGE_ETAT:-}" ] || { echo "--relance : aucun partage en cours" >&2; exit 2; }
  arrete_serveur
  demarre_serveur || { echo "le serveur Samba ne redémarre pas" >&2; exit 1; }
  exit 0
  ;;
"")
  echo "usage : $0 COMMANDE [ARGUMENT...]" >&2
  exit 2
  ;;
esac

if [ -z "${KAVRILO_PARTAGE_DANS_ESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || saute "il faut être root (port 445, espaces de noms, montage FUSE)"
  [ -c /dev/fuse ] || saute "/dev/fuse manque (pas de système de fichiers FUSE sur cette machine)"
  for outil in smbd smbnetfs fusermount3 unshare ip ps mount; do
    command -v "$outil" >/dev/null || saute "$outil manque (scripts/installe.sh l'installe)"
  done
  # /dev/fuse that exists but cannot be opened (a container without the
  # device allowed) gives the same answer as no /dev/fuse.
  (exec 3<>/dev/fuse) 2>/dev/null || saute "/dev/fuse ne peut pas être ouvert"
  unshare --net --mount --uts --pid --fork --mount-proc true 2>/dev/null ||
    saute "espaces de noms refusés (unshare --net --mount --uts --pid)"
  export KAVRILO_PARTAGE_DANS_ESPACE=1
  exec unshare --net --mount --uts --pid --fork --mount-proc --propagation private "$0" "$@"
fi

# From here on, inside the namespaces.
hostname POSTE-A
ip link set lo up || saute "l'interface locale ne démarre pas"

ETAT=$(mktemp -d /tmp/kavrilo-samba.XXXXXX)
export KAVRILO_PARTAGE_ETAT=$ETAT
mkdir -p "$ETAT"/{pid,verrous,etat,cache,prive,log,ncalrpc,partage,client/.smb,client-b,montage,montage-b}
chmod 777 "$ETAT/partage"
# The share's folder is a mount of its own, so that --lecture-seule can turn
# it read-only under the running server.
mount --bind "$ETAT/partage" "$ETAT/partage" || saute "le dossier du partage ne peut pas être monté"

cat >"$ETAT/smb.conf" <<EOF
[global]
  workgroup = KAVRILO
  server role = standalone server
  interfaces = lo
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  map to guest = Bad User
  guest account = root
  pid directory = $ETAT/pid
  lock directory = $ETAT/verrous
  state directory = $ETAT/etat
  cache directory = $ETAT/cache
  private dir = $ETAT/prive
  ncalrpc dir = $ETAT/ncalrpc
  log file = $ETAT/log/smbd.%m
  max log size = 1000
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  server min protocol = SMB2

[kavrilo]
  path = $ETAT/partage
  guest ok = yes
  read only = no
  force user = root
EOF

cat >"$ETAT/client/.smb/smbnetfs.conf" <<EOF
auth "guest" ""
host 127.0.0.1 visible=true
EOF
chmod 600 "$ETAT/client/.smb/smbnetfs.conf"
cat >"$ETAT/client/.smb/smb.conf" <<EOF
[global]
  client min protocol = SMB2
EOF

cp -a "$ETAT/client/.smb" "$ETAT/client-b/.smb"

CLIENT_B=""
fin() {
  local code=$?
  set +e
  local m
  for m in montage montage-b; do
    fusermount3 -u "$ETAT/$m" 2>/dev/null || fusermount3 -uz "$ETAT/$m" 2>/dev/null
  done
  for p in $(cat "$ETAT/pid/client-a" 2>/dev/null) $CLIENT_B; do kill "$p" 2>/dev/null; done
  arrete_serveur
  umount "$ETAT/partage" 2>/dev/null
  rm -rf "$ETAT"
  exit $code
}
trap fin EXIT
trap 'exit 130' INT TERM

demarre_serveur || { cat "$ETAT"/log/* >&2 2>/dev/null; saute "le serveur Samba ne démarre pas"; }

export KAVRILO_PARTAGE="$ETAT/montage/127.0.0.1/kavrilo"
demarre_client_a
HOME="$ETAT/client-b" smbnetfs "$ETAT/montage-b" -f >"$ETAT/log/smbnetfs-b" 2>&1 &
CLIENT_B=$!
export KAVRILO_PARTAGE_B="$ETAT/montage-b/127.0.0.1/kavrilo"
export KAVRILO_PARTAGE_SERVEUR="$ETAT/partage"
for vue in "$KAVRILO_PARTAGE" "$KAVRILO_PARTAGE_B"; do
  if ! attend_vue "$vue"; then
    cat "$ETAT"/log/smbnetfs* >&2
    # A machine where FUSE mounts but the client gets no answer (a bare
    # chroot, say) cannot hold the share: skipped there, a failure where the
    # share is required.
    saute "le partage monté par smbnetfs ne répond pas ($vue)"
  fi
done

"$@"
