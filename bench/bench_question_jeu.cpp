// The game's fetch of one question (lit_question_jeu) from a 200-question
// questionnaire whose blocks name their pictures in another case than the
// files: question 200 and question 1, to show how the fetch grows with the
// question's place and with the size of the pictures folder.

#include "arbrebench.h"

#include "core/theme.h"

#include <benchmark/benchmark.h>

namespace {

void question_jeu(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    const int k = int(etat.range(2));
    const QString fichier = kav::nom_questionnaire(a.theme, 1);
    const kav::QuestionJeu q = kav::lit_question_jeu(fichier, k, a.theme);
    if (!q.lu || !q.fiche.image.startsWith(a.images + QStringLiteral("IMG"))) {
        etat.SkipWithError("the question or its picture is not found");
        return;
    }
    for (auto _ : etat)
        benchmark::DoNotOptimize(kav::lit_question_jeu(fichier, k, a.theme));
}

} // namespace

BENCHMARK(question_jeu)
    ->ArgNames({"medias", "series", "question"})
    ->Args({1000, 10, 200})
    ->Args({10000, 99, 200})
    ->Args({20000, 99, 200})
    ->Args({1000, 10, 1})
    ->Args({10000, 99, 1})
    ->Args({20000, 99, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
