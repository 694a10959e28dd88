#!/bin/sh
# Takes the screenshots of the teacher's guide (docs/*.png) from the real
# programs of a build, on a display of our own (Xvfb, 1280x1024, depth 24),
# driven with xdotool and taken with ImageMagick's import.
#
#   scripts/captures-guide.sh [BUILD_DIR] [DOCS_DIR]
#
# The programs run at scale 1 on a copy of the build's data tree, with a home
# of their own, so nothing of the user's is touched. The game: the title
# screen, the theme chooser, the board and a question; the editor: its window
# on a sample questionnaire, the theme creation window and the class results
# of the question just answered in the game. Each picture is cut to its
# window and kept to 64 colours, so that the guide stays small.
# Needs Xvfb, xdotool and ImageMagick (scripts/installe.sh installs them).
set -e
BUILD=$(cd "${1:-build}" && pwd)
DOCS=$(cd "${2:-$(dirname "$0")/../docs}" && pwd)
for p in Kavrilo Editeur; do
  [ -x "$BUILD/$p" ] || { echo "missing $BUILD/$p" >&2; exit 2; }
done
for p in Xvfb xdotool import convert; do
  command -v $p >/dev/null || { echo "missing $p (scripts/installe.sh)" >&2; exit 2; }
done

TRAVAIL=$(mktemp -d)
PROGRAMME= XVFB=
fin() {
  for pid in $PROGRAMME $XVFB; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap fin EXIT INT TERM

export HOME="$TRAVAIL/home"
export XDG_RUNTIME_DIR="$TRAVAIL/run"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM PULSE_SERVER
export KAVRILO_ECHELLE=1
DONNEES="$TRAVAIL/Kavrilo"
mkdir -p "$DONNEES"
for d in ressources themes circuits; do cp -r "$BUILD/$d" "$DONNEES/"; done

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

clique() { xdotool mousemove --sync "$1" "$2" click 1; }
couleur() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f; }
# The screen cut to WxH+X+Y, in 64 colours.
capture() { # name geometry
  import -window root -crop "$2" +repage "$TRAVAIL/brut.png"
  convert "$TRAVAIL/brut.png" -colors 64 -strip "PNG8:$DOCS/$1"
  echo "$DOCS/$1: $(stat -c %s "$DOCS/$1") bytes"
}
attend() { # seconds command...
  limite=$(($1 * 5)); shift
  i=0
  until "$@"; do
    i=$((i + 1)); [ $i -lt $limite ] || return 1
    sleep 0.2
  done
}
pas_vert() { c=$(couleur "$1" "$2"); [ -n "$c" ] && [ "$c" != 008000 ]; }
pas_noir() { c=$(couleur "$1" "$2"); [ -n "$c" ] && [ "$c" != 000000 ]; }
blanc() { [ "$(couleur "$1" "$2")" = ffffff ]; }

# The game. At scale 1 every window is centred: the title screen is 632x456
# at 324,284, the chooser opens under its animation picture, the board panel
# is 577x457 at 351,283 and the question window 640x459 at 320,282.
"$BUILD/Kavrilo" --dossier "$DONNEES" --sans-lecture >"$TRAVAIL/jeu.log" 2>&1 &
PROGRAMME=$!
attend 30 pas_vert 778 516 || { echo "no title screen" >&2; exit 1; }
sleep 1.5
capture ecran-titre.png 632x456+324+284
clique 778 516
sleep 2
capture choix-theme.png 632x456+324+284
clique 480 573
sleep 3
capture plateau.png 577x457+351+283
clique 571 717
attend 20 blanc 326 500 || { import -window root "$DOCS/echec.png"; echo "no question window" >&2; exit 1; }
sleep 1.5
capture question.png 640x459+320+282
# An answer, for the class results: the first row. A wrong one opens the
# explanation, closed with Escape, and Escape then closes the question.
clique 350 552
sleep 3
if blanc 326 500; then
  clique 640 480; xdotool key Escape; sleep 1
  clique 330 300; xdotool key Escape; sleep 1
fi
sleep 2
kill "$PROGRAMME"; wait "$PROGRAMME" 2>/dev/null || true
PROGRAMME=

# The editor: its window is 610x513 at 335,255.
"$BUILD/Editeur" --dossier "$DONNEES" >"$TRAVAIL/editeur.log" 2>&1 &
PROGRAMME=$!
attend 30 pas_noir 400 700 || { echo "no editor window" >&2; exit 1; }
sleep 1
# Fichier > Ouvrir..., the second theme, its questionnaire "La France" (the
# one the game asked from above).
clique 361 263; sleep 1
clique 392 307; sleep 1.5
clique 449 418; sleep 1.5
clique 772 471; sleep 2
capture editeur.png 610x513+335+255
# Outils > Résultats de la classe...: the answer just given.
clique 453 263; sleep 1
clique 534 395; sleep 2
capture resultats.png 760x440+260+292
clique 971 709; sleep 1
# Fichier > Créer un thème ou un questionnaire..., "Nouveau Thème", filled in.
clique 361 263; sleep 1
clique 483 283; sleep 2
clique 445 585; sleep 2
clique 587 455; xdotool type --delay 30 "HISTOIRE"
clique 712 483; xdotool type --delay 30 "Les rois de France"
clique 712 511; xdotool type --delay 30 "Mme Martin"
sleep 0.5
capture nouveau-theme.png 535x155+372+434
