// One case-blind look-up of a picture whose name is spelt in small letters
// while the file is in capitals, in a folder of 1,000 to 20,000 files.

#include "arbrebench.h"

#include "core/dossiers.h"

#include <benchmark/benchmark.h>

namespace {

void recherche_sans_casse(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    const QString demande = a.images + QStringLiteral("img00042.bmp");
    const QString attendu = a.images + QStringLiteral("IMG00042.BMP");
    if (kav::resoudre_chemin(demande) != attendu) {
        etat.SkipWithError("the picture is not found");
        return;
    }
    for (auto _ : etat)
        benchmark::DoNotOptimize(kav::resoudre_chemin(demande));
    etat.counters["fichiers"] = double(etat.range(0));
}

} // namespace

BENCHMARK(recherche_sans_casse)
    ->ArgNames({"medias", "series"})
    ->Args({1000, 10})
    ->Args({10000, 99})
    ->Args({20000, 99})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
