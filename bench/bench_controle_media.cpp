// The editor's media check of the pictures (ControleMedia::construit): every
// questionnaire read, the pictures folder listed, the unused and missing
// names worked out. 5,000 files as well, to show the growth.

#include "arbrebench.h"

#include "controle/controlemedia.h"

#include <benchmark/benchmark.h>

namespace {

void controle_media(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    kav::ControleMedia controle(a.questions, a.images, QStringLiteral("*.BMP"));
    controle.construit();
    if (controle.listes().presents.size() != etat.range(0)) {
        etat.SkipWithError("the pictures folder was not listed whole");
        return;
    }
    for (auto _ : etat) {
        controle.construit();
        benchmark::DoNotOptimize(controle.listes());
    }
    etat.counters["necessaires"] = double(controle.listes().necessaires.size());
    etat.counters["inutiles"] = double(controle.listes().inutiles.size());
}

} // namespace

BENCHMARK(controle_media)
    ->ArgNames({"medias", "series"})
    ->Args({1000, 10})
    ->Args({5000, 99})
    ->Args({10000, 99})
    ->Args({20000, 99})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
