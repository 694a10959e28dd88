#!/bin/sh
# Listens to the real game reading a question aloud, and checks that the
# voice stops when an answer is clicked.
#
#   scripts/ecoute-lecture.sh [BUILD_DIR] [CAPTURES_DIR]
#
# A sound server of our own (PulseAudio with a null sink) and a display of
# our own (Xvfb) are started; the game (BUILD_DIR/Kavrilo, on the data tree
# beside it) runs with --lecture at scale 1 and is driven with xdotool: one
# player, the second theme of the list, the board's sound switch off (so that
# only the voice can be heard), stake 1. The null sink's monitor is recorded
# with parec all along. While the first answer is read (its row framed), it
# is clicked. When it is the right one, the window closes and the board stays
# silent until it says whose turn it is; when it is wrong, the explanation is
# read, so the script closes it, clicks the right answer and plays the next
# turn. It prints the speech level before the click, when the speech ended,
# and the silence after it, and fails when speech was not heard or did not
# stop within 150 ms of the click.
#
# CAPTURES_DIR (default /work/captures) receives lecture_entendue.wav (what
# was heard, from the window's opening to the end) and
# lecture_question_jeu.png (the window while its answers are read).
# Needs Xvfb, xdotool, ImageMagick, pulseaudio, pulseaudio-utils and python3
# (scripts/installe.sh installs them).
set -e
BUILD=$(cd "${1:-build}" && pwd)
CAPTURES=${2:-/work/captures}
[ -x "$BUILD/Kavrilo" ] || { echo "missing $BUILD/Kavrilo" >&2; exit 2; }
for p in Xvfb xdotool import pulseaudio pactl parec python3; do
  command -v $p >/dev/null || { echo "missing $p (scripts/installe.sh)" >&2; exit 2; }
done
mkdir -p "$CAPTURES"

TRAVAIL=$(mktemp -d)
JEU= PAREC= XVFB= PULSE=
fin() {
  for pid in $JEU $PAREC $XVFB $PULSE; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap fin EXIT INT TERM

# A home and a sound server of our own: nothing of the user's is touched.
export HOME="$TRAVAIL/home"
export XDG_RUNTIME_DIR="$TRAVAIL/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER QT_QPA_PLATFORM
pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  --load="module-null-sink sink_name=nul" --load=module-native-protocol-unix \
  >"$TRAVAIL/pulse.log" 2>&1 &
PULSE=$!
i=0
until pactl info >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -lt 100 ] || { echo "pulseaudio did not start" >&2; exit 1; }
  sleep 0.1
done
pactl set-default-sink nul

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

# Everything is recorded from the start, at the voice's own rate; positions
# in the recording are its size in bytes at the moment.
BRUT="$TRAVAIL/entendu.raw"
parec --device=nul.monitor --format=s16le --rate=22050 --channels=1 --latency-msec=20 >"$BRUT" 2>/dev/null &
PAREC=$!
taille() { stat -c %s "$BRUT"; }

KAVRILO_ECHELLE=1 "$BUILD/Kavrilo" --lecture >"$TRAVAIL/jeu.log" 2>&1 &
JEU=$!

# At scale 1 on a 1280x1024 screen, one twip is 1/15 pixel and every window
# is centred: the title screen is 632x456, the board 577x457, the question
# window 640x459.
clique() { xdotool mousemove --sync "$1" "$2" click 1; }
couleur() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f; }
attend_couleur() { # x y rrggbb seconds
  i=0
  until [ "$(couleur "$1" "$2")" = "$3" ]; do
    i=$((i + 1)); [ $i -lt $(($4 * 5)) ] || return 1
    sleep 0.2
  done
}
# Whether the recording holds a loud 20 ms frame after that byte.
entendu() {
  python3 - "$BRUT" "$1" <<'EOF'
import array, math, sys
with open(sys.argv[1], 'rb') as f:
    f.seek(int(sys.argv[2]) & ~1)
    e = array.array('h', f.read())
t = 441
sys.exit(0 if any(math.sqrt(sum(v * v for v in e[i:i + t]) / t) > 200
                  for i in range(0, len(e) - t + 1, t)) else 1)
EOF
}

# The title screen, once its "1 joueur" button covers the green background.
i=0
while [ "$(couleur 778 516)" = 008000 ] || [ -z "$(couleur 778 516)" ]; do
  i=$((i + 1)); [ $i -lt 150 ] || { echo "no title screen" >&2; exit 1; }
  sleep 0.2
done
sleep 1
clique 778 516
sleep 2
# The theme chooser: the second line of the list.
clique 480 573
sleep 3
# The board: the sound switch off, so that nothing but the voice is heard.
clique 428 718
sleep 1

# Positions of the question window: the middle of each answer row, and a
# point of its white frame (the board's green background when it is gone).
ligne() { [ "$1" -eq 0 ] && echo 552 || echo $((588 + 40 * ($1 - 1))); }
question_ouverte() { [ "$(couleur 326 500)" = ffffff ]; }

OUVERTURE= CLIC= APRES=
essai=1
while :; do
  [ $essai -le 8 ] || { echo "the right answer was never clicked in 8 turns" >&2; exit 1; }
  avant=$(taille)
  # Stake 1: two answers, the right one and a wrong one, in random rows.
  clique 571 717
  if ! attend_couleur 326 500 ffffff 20; then
    import -window root "$CAPTURES/lecture_echec.png"
    echo "no question window (screen in $CAPTURES/lecture_echec.png)" >&2
    exit 1
  fi
  OUVERTURE=$avant
  i=0
  until entendu "$avant"; do
    i=$((i + 1)); [ $i -lt 100 ] || { echo "nothing heard from the question window" >&2; exit 1; }
    sleep 0.2
  done
  # The title and the question are read first, then the answers, each row
  # framed in yellow while it is read. The first answer is clicked while it
  # is read: were the voice not stopped, the second would follow.
  xdotool mousemove --sync 350 "$(ligne 0)"
  if ! attend_couleur 331 549 ffff00 30; then
    import -window root "$CAPTURES/lecture_echec.png"
    echo "the first answer was never read (screen in $CAPTURES/lecture_echec.png)" >&2
    exit 1
  fi
  import -window root -crop 640x459+320+282 +repage "$CAPTURES/lecture_question_jeu.png"
  CLIC=$(taille)
  xdotool click 1
  APRES=$(taille)
  sleep 1
  if ! question_ouverte; then
    # The right answer: the window has closed, and the board stays silent
    # while the car moves, until it says whose turn it is.
    sleep 4
    break
  fi
  # A wrong answer: the explanation is shown and read. Close it, then click
  # the right answer, the one row whose button still shows (it blinks).
  echo "try $essai: a wrong answer was clicked, next turn" >&2
  sleep 1
  clique 640 480
  xdotool key Escape
  sleep 1
  juste=
  i=0
  while [ -z "$juste" ] && [ $i -lt 20 ]; do
    for r in 0 1; do
      [ "$(couleur 340 "$(ligne $r)")" = 008080 ] || juste=$r
    done
    i=$((i + 1)); sleep 0.1
  done
  [ -n "$juste" ] || { import -window root "$CAPTURES/lecture_echec.png"; echo "no right answer blinks" >&2; exit 1; }
  clique 350 "$(ligne "$juste")"
  sleep 4
  essai=$((essai + 1))
done
kill "$PAREC"; wait "$PAREC" 2>/dev/null || true
PAREC=

python3 - "$BRUT" "$OUVERTURE" "$CLIC" "$APRES" "$CAPTURES/lecture_entendue.wav" <<'EOF'
import array, math, sys, wave
brut, ouverture, clic, apres, sortie = sys.argv[1], *map(int, sys.argv[2:5]), sys.argv[5]
TAUX, TRAME, SEUIL = 22050, 441, 200  # 20 ms frames; louder than SEUIL is sound
with open(brut, 'rb') as f:
    e = array.array('h', f.read())
o, c = ouverture // 2, (clic + apres) // 4  # the click: between the two sizes
def rms(a, b):
    a, b = max(a, 0), min(b, len(e))
    return math.sqrt(sum(v * v for v in e[a:b]) / (b - a)) if b > a else 0.0
def ms(n):
    return round(n * 1000 / TAUX)
trames = [(i, rms(i, i + TRAME)) for i in range(o, len(e) - TRAME + 1, TRAME)]
fortes = [i for i, r in trames if r > SEUIL]
debut = fortes[0] if fortes else -1
# The click lies between two positions: the recording's size just before
# and just after xdotool clicked. The speech ends at the last loud frame
# before the first half-second of silence that reaches past the click; the
# silence lasts until the next loud frame (what the game says next) or the
# end of the recording.
lo, hi = clic // 2, apres // 2
fin, suite = None, None
for i in fortes:
    if i < lo - TAUX:
        continue
    if fin is not None and i - fin >= TAUX // 2 and i > hi:
        suite = i
        break
    fin = i + TRAME
fin = fin if fin is not None else lo
silence = (suite if suite is not None else len(e)) - fin
avant = rms(c - TAUX, c)
# The level of the silence, without the first rise of what comes next.
dans = rms(fin, fin + silence - 2 * TRAME)
with wave.open(sortie, 'wb') as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(TAUX)
    w.writeframes(e[o:].tobytes())
print(f"speech heard {ms(debut - o)} ms after the stake was clicked;"
      f" the answer clicked {ms(c - debut)} ms into it")
print(f"RMS over the second before the click: {avant:.1f}")
print(f"speech ended {ms(fin - hi)} to {ms(fin - lo)} ms after the click; then {ms(silence)} ms of silence at RMS {dans:.1f}"
      + (f", until the board said whose turn it was, about {ms(suite - c)} ms after the click"
         if suite is not None else ", and the board never spoke again"))
print(f"recording: {sortie} ({ms(len(e) - o)} ms)")
ok = debut >= 0 and avant > 500 and ms(fin - hi) <= 150 and suite is not None and dans < 10
sys.exit(0 if ok else 1)
EOF
