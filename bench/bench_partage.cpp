// Sharing a theme as one file: the export of every file of a theme of 10,000
// pictures and 99 questionnaires, and its import (check, unpacking beside the
// themes folder, rename), against `zip -r` and `unzip` of the same folder at
// the same level (6, both zip's default and the export's).

#include "arbrebench.h"

#include "partage/exporttheme.h"

#include "core/importtheme.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

// Every benchmark here works on the same tree of 10,000 pictures and 99 questionnaires; arbre
// makes it on the first call and keeps it, and each benchmark calls this before its timed loop, so
// making the tree is never timed.
const auto &arbreBench()
{
    return kav::bench::arbre(10000, 99);
}

// Archives go to the root of the temporary folder, beside themes/ rather than inside BENCH, so
// neither the export nor zip -r takes in an earlier archive; they go away with the folder when the
// program ends.
QString archive(const QString &nom)
{
    return QDir(arbreBench().dossier.path()).filePath(nom);
}

// Runs the program from dossier and waits up to ten minutes; a timeout or a nonzero exit code
// marks the benchmark skipped under the program's name.
void lance(benchmark::State &etat, const QString &programme, const QStringList &arguments,
           const QString &dossier)
{
    QProcess p;
    p.setWorkingDirectory(dossier);
    p.start(programme, arguments);
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        etat.SkipWithError(qPrintable(programme + QStringLiteral(" failed")));
}

void exporte_theme(benchmark::State &etat)
{
    const auto &a = arbreBench();
    const QString sortie = archive(QStringLiteral("export.kavrilo"));
    QString erreur;
    for (auto _ : etat) {
        if (!kav::exporte_theme(a.theme, sortie, true, &erreur))
            etat.SkipWithError(qPrintable(erreur));
    }
    // The size of the last archive written, to set beside zip_r's for the same theme.
    etat.counters["octets"] = double(QFile(sortie).size());
}

void zip_r(benchmark::State &etat)
{
    const auto &a = arbreBench();
    const QString sortie = archive(QStringLiteral("zip.zip"));
    for (auto _ : etat) {
        // zip updates an archive that already exists, so each iteration removes the previous one
        // to write a whole new archive.
        QFile::remove(sortie);
        // Run from the themes folder with the relative name BENCH, so the entries start at BENCH/,
        // one level above the theme as in the export.
        lance(etat, QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-6"),
                                             sortie, QStringLiteral("BENCH")},
              a.dossier.path() + QStringLiteral("/themes"));
    }
    etat.counters["octets"] = double(QFile(sortie).size());
}

void importe_theme(benchmark::State &etat)
{
    const QString fichier = archive(QStringLiteral("import.kavrilo"));
    QString erreur;
    // The archive is made once, before the loop, so that only the import is timed.
    if (!kav::exporte_theme(arbreBench().theme, fichier, true, &erreur)) {
        etat.SkipWithError(qPrintable(erreur));
        return;
    }
    const QString themes = archive(QStringLiteral("importes/themes/"));
    for (auto _ : etat) {
        const kav::BilanImport bilan =
            kav::importe_theme(fichier, themes, QString(), kav::SiThemeExiste::Refuser);
        // Removing the imported theme is left out of the time; without it the next import would
        // find the theme already there, which Refuser turns down.
        etat.PauseTiming();
        if (!bilan.fait)
            etat.SkipWithError(qPrintable(bilan.erreur));
        QDir(themes).removeRecursively();
        etat.ResumeTiming();
    }
}

void unzip(benchmark::State &etat)
{
    const QString fichier = archive(QStringLiteral("unzip.zip"));
    const QString dossier = archive(QStringLiteral("deballe"));
    QFile::remove(fichier);
    // The archive is zipped once here, so the loop times only unzip.
    lance(etat, QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("-6"), fichier,
                                        QStringLiteral("BENCH")},
          arbreBench().dossier.path() + QStringLiteral("/themes"));
    for (auto _ : etat) {
        // Made again on each iteration, because the previous one removes it whole.
        QDir().mkpath(dossier);
        lance(etat, QStringLiteral("unzip"), {QStringLiteral("-q"), fichier, QStringLiteral("-d"), dossier},
              dossier);
        etat.PauseTiming();
        QDir(dossier).removeRecursively();
        etat.ResumeTiming();
    }
}

} // namespace

// A fixed three iterations, since each one handles the theme's 10,000 pictures and 99
// questionnaires.
BENCHMARK(exporte_theme)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(zip_r)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(importe_theme)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(unzip)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
