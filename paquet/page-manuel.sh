#!/bin/sh
# Writes the manual page of one program from its own --help and --version,
# so the page says what the program says.
#   page-manuel.sh PROGRAMME COMMANDE SECTION "RÉSUMÉ" DATE SORTIE [LANGUE]
# PROGRAMME is run as COMMANDE (a link of that name beside SORTIE), so the usage
# shows the command's name; SORTIE gets the page, compressed when it ends
# with .gz. --help needs no display. LANGUE (fr when not given) is the
# interface language the program is asked to speak: "--langue LANGUE", or,
# from a program that does not take that option, the system's variables.
set -e
PROGRAMME="$1"
COMMANDE="$2"
SECTION="$3"
RESUME="$4"
DATE="$5"
SORTIE="$6"
LANGUE="${7:-fr}"
if [ -z "$SORTIE" ]; then
  echo "usage: $0 PROGRAMME COMMANDE SECTION RÉSUMÉ DATE SORTIE [LANGUE]" >&2
  exit 2
fi
DOSSIER="$(dirname "$SORTIE")"
mkdir -p "$DOSSIER/liens"
ln -sf "$PROGRAMME" "$DOSSIER/liens/$COMMANDE"
LIEN="$DOSSIER/liens/$COMMANDE"
if [ "$LANGUE" = fr ]; then
  AIDE="$("$LIEN" --help)"
  VERSION="$("$LIEN" --version)"
elif AIDE="$("$LIEN" --langue "$LANGUE" --help 2>/dev/null)"; then
  VERSION="$("$LIEN" --langue "$LANGUE" --version)"
else
  AIDE="$(env -u LC_ALL -u LC_MESSAGES LANG="${LANGUE}_GB.UTF-8" LANGUAGE="$LANGUE" "$LIEN" --help)"
  VERSION="$(env -u LC_ALL -u LC_MESSAGES LANG="${LANGUE}_GB.UTF-8" LANGUAGE="$LANGUE" "$LIEN" --version)"
fi

# The usage is laid out as (in English "Usage:" and "Options:"):
#   Utilisation :
#     commande [options]           one line per way to call it
#   (blank line) description paragraphs
#   Options :
#     --option VALEUR   help, continued on lines indented to its column
page() {
  printf '%s\n' "$AIDE" | LC_ALL=C.UTF-8 awk \
    -v commande="$COMMANDE" -v section="$SECTION" -v resume="$RESUME" \
    -v date="$DATE" -v version="$VERSION" -v apostrophe="'" '
    # Text for roff: backslashes, minus signs, and a leading dot or quote.
    function texte(s) {
      gsub(/\\/, "\\e", s)
      gsub(/-/, "\\-", s)
      if (substr(s, 1, 1) == "." || substr(s, 1, 1) == apostrophe) s = "\\&" s
      return s
    }
    # "--dossier DOSSIER" or "-h, --help": options in bold, values in italics.
    function forme(s,    n, i, mots, r, m, debut, fin) {
      n = split(s, mots, / +/)
      r = ""
      for (i = 1; i <= n; i++) {
        m = mots[i]
        debut = ""
        fin = ""
        while (m ~ /^[[(]/) { debut = debut substr(m, 1, 1); m = substr(m, 2) }
        while (m ~ /[]),]$/) { fin = substr(m, length(m)) fin; m = substr(m, 1, length(m) - 1) }
        if (m ~ /^-/) m = "\\fB" texte(m) "\\fR"
        else if (m ~ /^[A-Z]/) m = "\\fI" texte(m) "\\fR"
        else m = texte(m)
        r = r (i > 1 ? " " : "") debut m fin
      }
      return r
    }
    BEGIN {
      titre = toupper(commande)
      gsub(/-/, "\\-", titre)
      print ".TH " titre " " section " \"" date "\" \"" texte(version) "\" \"Kavrilo\""
      # Words are not cut at the ends of lines: man would cut French words
      # by English rules.
      print ".nh"
      print ".SH NAME"
      print texte(commande) " \\- " texte(resume)
      etat = "debut"
    }
    etat == "debut" && /^(Utilisation :|Usage:)/ { print ".SH SYNOPSIS"; etat = "synopsis"; next }
    etat == "synopsis" && /^  / {
      ligne = $0
      sub(/^ +/, "", ligne)
      nom = ligne; sub(/ .*/, "", nom)
      reste = substr(ligne, length(nom) + 2)
      if (n_synopsis++) print ".br"
      print ".B " texte(nom)
      if (reste != "") print forme(reste)
      next
    }
    etat == "synopsis" && /^$/ { print ".SH DESCRIPTION"; etat = "description"; next }
    etat == "description" && /^Options ?:/ { print ".SH OPTIONS"; etat = "options"; next }
    etat == "description" && /^$/ { if (n_description) paragraphe = 1; next }
    etat == "description" {
      if (paragraphe) print ".PP"
      paragraphe = 0
      n_description++
      print texte($0)
      next
    }
    etat == "options" && /^  -/ {
      ligne = substr($0, 3)
      gauche = ligne; aide = ""
      if (match(ligne, /  +/)) {
        gauche = substr(ligne, 1, RSTART - 1)
        aide = substr(ligne, RSTART + RLENGTH)
      }
      print ".TP"
      print forme(gauche)
      if (aide != "") print texte(aide)
      next
    }
    etat == "options" && /^ +[^ ]/ { ligne = $0; sub(/^ +/, "", ligne); print texte(ligne); next }
  '
}

case "$SORTIE" in
  *.gz) page | gzip -9n > "$SORTIE" ;;
  *) page > "$SORTIE" ;;
esac
