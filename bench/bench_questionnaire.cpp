// The editor's open and save of a 200-question questionnaire (read into the
// 200 slots, written back whole), against reading and writing the same bytes
// raw through QFile and QSaveFile.

#include "arbrebench.h"

#include "core/theme.h"
#include "questionnaire/questionnaireouvert.h"

#include <QSaveFile>

#include <benchmark/benchmark.h>

namespace {

// Each iteration reads questionnaire 1 and writes it back to the same file, so the next iteration
// reads what this one wrote; a read or write that fails stops the benchmark at once.
void ouvre_et_enregistre(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    const QString fichier = kav::nom_questionnaire(a.theme, 1);
    for (auto _ : etat) {
        kav::QuestionnaireOuvert q;
        if (q.charger(fichier) != kav::QuestionnaireOuvert::Lecture::Lu
            || !kav::ecrit_questionnaire(fichier, q.intitule(), q.blocsAEnregistrer())) {
            etat.SkipWithError("the questionnaire could not be opened and saved");
            return;
        }
    }
}

// The floor for the same file: its bytes read whole and written back unchanged, with no parsing.
void octets_bruts(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    const QString fichier = kav::nom_questionnaire(a.theme, 1);
    for (auto _ : etat) {
        QFile entree(fichier);
        if (!entree.open(QIODevice::ReadOnly)) {
            etat.SkipWithError("cannot read");
            return;
        }
        const QByteArray octets = entree.readAll();
        entree.close();
        // QSaveFile writes to a temporary file and replaces the questionnaire only on commit, so a
        // failed write leaves the earlier bytes in place.
        QSaveFile sortie(fichier);
        if (!sortie.open(QIODevice::WriteOnly) || sortie.write(octets) != octets.size()
            || !sortie.commit()) {
            etat.SkipWithError("cannot write");
            return;
        }
    }
}

} // namespace

// Questionnaire 1 holds the same bytes at all three sizes: its blocks name pictures 400 to 799,
// all below 1000, so only the tree around it grows.
BENCHMARK(ouvre_et_enregistre)
    ->ArgNames({"medias", "series"})
    ->Args({1000, 10})
    ->Args({10000, 99})
    ->Args({20000, 99})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(octets_bruts)
    ->ArgNames({"medias", "series"})
    ->Args({1000, 10})
    ->Args({10000, 99})
    ->Args({20000, 99})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
