// The editor's media check of the pictures (ControleMedia::construit): every
// questionnaire read, the pictures folder listed, the unused and missing
// names worked out. 5,000 files as well, to show the growth. Beside it, its
// floor: each picture opened, its first 54 bytes read and closed, on one
// thread, which the machine's load slows as it slows the check.

#include "arbrebench.h"

#include "controle/controlemedia.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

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

void plancher(benchmark::State &etat)
{
    const auto &a = kav::bench::arbre(int(etat.range(0)), int(etat.range(1)));
    QList<QByteArray> noms;
    for (int i = 0; i < etat.range(0); ++i)
        noms << kav::bench::nom_image(i);
    const int dossier = ::open(QFile::encodeName(a.images).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    char debut[54];
    for (auto _ : etat) {
        qint64 lus = 0;
        for (const QByteArray &nom : std::as_const(noms)) {
            const int fd = ::openat(dossier, nom.constData(), O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            lus += ::pread(fd, debut, sizeof debut, 0);
            ::close(fd);
        }
        benchmark::DoNotOptimize(lus);
    }
    ::close(dossier);
}

} // namespace

BENCHMARK(plancher)
    ->ArgNames({"medias", "series"})
    ->Args({5000, 99})
    ->Args({10000, 99})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(controle_media)
    ->ArgNames({"medias", "series"})
    ->Args({1000, 10})
    ->Args({5000, 99})
    ->Args({10000, 99})
    ->Args({20000, 99})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
