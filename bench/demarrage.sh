#!/bin/sh
# Times the start of the game and of the editor against a bare Qt window:
# the milliseconds until each program's first window is mapped under Xvfb,
# and its peak resident memory when that window shows and 2 s later (the game
# has then started its intro sound and shown its title screen). The three
# programs take turns in every round so that the machine's load falls on all
# of them alike; the ratios are taken within each round and their medians
# printed. A bare window that covers the screen, as the game's board does,
# is timed too: its memory is the like-for-like floor of the game's (the
# same back buffer), printed as a second ratio.
#
#   bench/demarrage.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR (default: build) must have been configured with -DKAVRILO_BENCH=ON
# and built (targets Kavrilo, Editeur, fenetre_nue, chrono_fenetre).
# KAV_JEU_AVANT may name another game program (an older build, placed beside
# its data tree) to time in each round as well, for a before and after in
# the same run.
set -e
BUILD=${1:-build}
TOURS=${2:-15}
[ "$TOURS" -ge 10 ] || { echo "at least 10 rounds" >&2; exit 2; }
for f in "$BUILD/Kavrilo" "$BUILD/Editeur" "$BUILD/bench/fenetre_nue" "$BUILD/bench/chrono_fenetre"; do
  [ -x "$f" ] || { echo "missing $f: build with -DKAVRILO_BENCH=ON" >&2; exit 2; }
done
BUILD=$(cd "$BUILD" && pwd)

# A home of its own, so that the game's per-user folder is made there.
TRAVAIL=$(mktemp -d)
trap 'kill $XVFB 2>/dev/null; rm -rf "$TRAVAIL"' EXIT INT TERM
export HOME="$TRAVAIL"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb

# A free display number of our own.
N=90
while [ -e "/tmp/.X11-unix/X$N" ] || [ -e "/tmp/.X$N-lock" ]; do N=$((N + 1)); done
Xvfb ":$N" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
XVFB=$!
export DISPLAY=":$N"
i=0
until [ -e "/tmp/.X11-unix/X$N" ]; do
  i=$((i + 1)); [ $i -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
sleep 0.5

chrono() { "$BUILD/bench/chrono_fenetre" "$@"; }
# One warm-up round, not counted: the first start reads the libraries from disk.
chrono "$BUILD/bench/fenetre_nue" >/dev/null
chrono "$BUILD/bench/fenetre_nue" --ecran >/dev/null
chrono "$BUILD/Kavrilo" >/dev/null
chrono "$BUILD/Editeur" >/dev/null
[ -z "$KAV_JEU_AVANT" ] || chrono "$KAV_JEU_AVANT" >/dev/null

MESURES="$TRAVAIL/mesures"
: > "$MESURES"
t=1
while [ $t -le "$TOURS" ]; do
  nue=$(chrono "$BUILD/bench/fenetre_nue")
  jeu=$(chrono "$BUILD/Kavrilo")
  edi=$(chrono "$BUILD/Editeur")
  grande=$(chrono "$BUILD/bench/fenetre_nue" --ecran)
  avant=
  [ -z "$KAV_JEU_AVANT" ] || avant=$(chrono "$KAV_JEU_AVANT")
  echo "$nue $jeu $edi $grande $avant" >> "$MESURES"
  t=$((t + 1))
done

# Three columns a program: ms to the window, peak KiB then, peak KiB 2 s
# later; in order the bare window, the game, the editor, the full-screen
# bare window and the game before.
awk '
function mediane(v, n,   i, j, x) {
  for (i = 2; i <= n; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ n++
  tn[n] = $1; mn[n] = $2; Mn[n] = $3; tj[n] = $4; mj[n] = $5; Mj[n] = $6
  te[n] = $7; me[n] = $8; Me[n] = $9
  rtj[n] = $4 / $1; rmj[n] = $5 / $2; rMj[n] = $6 / $3
  rte[n] = $7 / $1; rme[n] = $8 / $2; rMe[n] = $9 / $3
  tg[n] = $10; mg[n] = $11; Mg[n] = $12; rmjg[n] = $5 / $11; rMjg[n] = $6 / $12
  if (NF >= 15) { ta[n] = $13; ma[n] = $14; Ma[n] = $15; rta[n] = $13 / $1; rma[n] = $14 / $2; rMa[n] = $15 / $3
                  rMag[n] = $15 / $12 } }
END {
  printf "rounds: %d (medians)     window   peak then  peak 2 s later\n", n
  printf "bare window:          %7.1f ms  %6d KiB  %6d KiB\n", mediane(tn, n), mediane(mn, n), mediane(Mn, n)
  printf "game:                 %7.1f ms  %6d KiB  %6d KiB\n", mediane(tj, n), mediane(mj, n), mediane(Mj, n)
  printf "editor:               %7.1f ms  %6d KiB  %6d KiB\n", mediane(te, n), mediane(me, n), mediane(Me, n)
  printf "game / bare:          %7.2fx     %6.2fx      %6.2fx\n", mediane(rtj, n), mediane(rmj, n), mediane(rMj, n)
  printf "editor / bare:        %7.2fx     %6.2fx      %6.2fx\n", mediane(rte, n), mediane(rme, n), mediane(rMe, n)
  printf "full-screen bare:     %7.1f ms  %6d KiB  %6d KiB\n", mediane(tg, n), mediane(mg, n), mediane(Mg, n)
  printf "game / full-screen:               %6.2fx      %6.2fx\n", mediane(rmjg, n), mediane(rMjg, n)
  if (length(ta) == n) {
    printf "game before:          %7.1f ms  %6d KiB  %6d KiB\n", mediane(ta, n), mediane(ma, n), mediane(Ma, n)
    printf "game before / bare:   %7.2fx     %6.2fx      %6.2fx\n", mediane(rta, n), mediane(rma, n), mediane(rMa, n)
    printf "before / full-screen:                          %6.2fx\n", mediane(rMag, n)
  }
}' "$MESURES"
