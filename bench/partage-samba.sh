#!/bin/sh
# The shipped themes on a Samba share against the local disk, as ratios:
# open + save of every questionnaire of a theme, the media check of its
# pictures and sounds, and its export as one file.
#
#   bench/partage-samba.sh [BUILD_DIR] [REPETITIONS]
#
# Builds nothing: BUILD_DIR (default build) must hold bench/bench_samba
# (-DKAVRILO_BENCH=ON) and the shipped themes (its "donnees" target).
# Runs as scripts/partage-samba.sh allows (root, /dev/fuse).
set -e
RACINE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
REPETITIONS=${2:-5}
[ -x "$BUILD/bench/bench_samba" ] || { echo "missing $BUILD/bench/bench_samba (-DKAVRILO_BENCH=ON)" >&2; exit 2; }
SORTIE=$(mktemp)
trap 'rm -f "$SORTIE"' EXIT
"$RACINE/scripts/partage-samba.sh" "$BUILD/bench/bench_samba" "$BUILD/themes" \
  --benchmark_repetitions="$REPETITIONS" --benchmark_report_aggregates_only=true \
  --benchmark_out="$SORTIE" --benchmark_out_format=json
python3 - "$SORTIE" <<'PY'
import json, sys
donnees = json.load(open(sys.argv[1]))
medianes = {}
for b in donnees["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    nom = b["run_name"]  # travail/lieu:L/theme:T
    travail, lieu, theme = nom.split("/")
    medianes[(travail, theme, lieu.split(":")[1])] = (b["real_time"], b["cpu_time"])
print()
print("%-22s %-8s %12s %12s %8s" % ("travail", "thème", "local (ms)", "partage (ms)", "rapport"))
for (travail, theme, lieu), (reel, cpu) in sorted(medianes.items()):
    if lieu != "0":
        continue
    partage = medianes.get((travail, theme, "1"))
    if partage:
        print("%-22s %-8s %12.1f %12.1f %7.1fx" % (travail, theme.split(":")[1], reel, partage[0], partage[0] / reel))
PY
