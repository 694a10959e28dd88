// The shipped themes on a school's share against the same on the local disk:
// a questionnaire opened into the editor's slots and saved back, the media
// check of a theme's pictures and sounds, and a theme exported as one file.
// Run inside scripts/partage-samba.sh (bench/partage-samba.sh does it); the
// themes folder to copy is the first argument:
//
//   bench_samba THEMES [benchmark options]
//
// Each theme is copied to a local temporary folder and to the share; "lieu"
// 0 is the local disk, 1 the share.

#include "controle/controlemedia.h"
#include "partage/exporttheme.h"
#include "questionnaire/questionnaireouvert.h"

#include "core/dossiers.h"
#include "core/theme.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The themes folder from the command line, the local copy's temporary folder (owned by main), the
// share's root from KAVRILO_PARTAGE and the copied themes' names in name order, set once by main
// before any benchmark runs.
QString gThemes;
QTemporaryDir *gLocal = nullptr;
QString gPartage;
QStringList gNoms;

// Copies the tree under source to cible, making each sub-folder before the files in it, and stops
// at the first folder it cannot make or file it cannot copy; QFile::copy does not overwrite, so a
// file already at the target makes the copy fail.
bool copie_dossier(const QString &source, const QString &cible)
{
    if (!QDir().mkpath(cible))
        return false;
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        const QString relatif = QDir(source).relativeFilePath(chemin);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(cible + QLatin1Char('/') + relatif))
                return false;
        } else if (!QFile::copy(chemin, cible + QLatin1Char('/') + relatif)) {
            return false;
        }
    }
    return true;
}

// lieu 0 picks the local copy, any other value the share; n indexes gNoms, so theme(1, 0) is the
// share's themes/<first name>/.
QString theme(int lieu, int n)
{
    return (lieu == 0 ? gLocal->path() : gPartage) + QStringLiteral("/themes/") + gNoms.at(n) + QLatin1Char('/');
}

void ouvre_et_enregistre(benchmark::State &etat)
{
    const QString dossier = theme(int(etat.range(0)), int(etat.range(1)));
    for (auto _ : etat) {
        // Questionnaires are numbered from 1; the first number without a file ends the theme, so a
        // theme of four questionnaires opens four per iteration.
        for (int n = 1; n <= 10; ++n) {
            const QString fichier = kav::nom_questionnaire(dossier, n);
            if (!QFile::exists(fichier))
                break;
            kav::QuestionnaireOuvert q;
            if (q.charger(fichier) != kav::QuestionnaireOuvert::Lecture::Lu
                || !kav::ecrit_questionnaire(fichier, q.intitule(), q.blocsAEnregistrer())) {
                etat.SkipWithError("a questionnaire could not be opened and saved");
                return;
            }
        }
    }
}

void controle_media(benchmark::State &etat)
{
    const QString dossier = theme(int(etat.range(0)), int(etat.range(1)));
    for (auto _ : etat) {
        // Each iteration checks both kinds of media: the BMP filter against IMAGES/, the WAV
        // filter against SON/.
        for (const QString &filtre : {QStringLiteral("*.BMP"), QStringLiteral("*.WAV")}) {
            kav::ControleMedia controle(dossier + QStringLiteral("QUESTION/"),
                                        dossier + (filtre == QStringLiteral("*.BMP") ? QStringLiteral("IMAGES/")
                                                                                    : QStringLiteral("SON/")),
                                        filtre);
            controle.construit();
            benchmark::DoNotOptimize(controle.listes());
        }
    }
}

void exporte_theme(benchmark::State &etat)
{
    const int lieu = int(etat.range(0));
    const QString dossier = theme(lieu, int(etat.range(1)));
    // The export is written where the theme is read, so on the share both the reading and the
    // writing go over the network.
    const QString sortie = (lieu == 0 ? gLocal->path() : gPartage) + QStringLiteral("/export.kavrilo");
    QString erreur;
    for (auto _ : etat) {
        if (!kav::exporte_theme(dossier, sortie, true, &erreur))
            etat.SkipWithError(qPrintable(erreur));
    }
    etat.counters["octets"] = double(QFile(sortie).size());
}

// Four cases, for themes 0 and 1, each first on the local disk and then on the share, so the two
// places of one theme run one after the other.
void arguments(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lieu", "theme"});
    for (int t = 0; t < 2; ++t)
        for (int lieu = 0; lieu < 2; ++lieu)
            b->Args({lieu, t});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(ouvre_et_enregistre)->Apply(arguments);
BENCHMARK(controle_media)->Apply(arguments);
BENCHMARK(exporte_theme)->Apply(arguments);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Without the share's root there is nowhere to copy to, so the program stops with usage code
    // 2.
    gPartage = qEnvironmentVariable("KAVRILO_PARTAGE");
    if (argc < 2 || gPartage.isEmpty()) {
        std::fprintf(stderr, "usage: scripts/partage-samba.sh bench_samba THEMES\n");
        return 2;
    }
    gThemes = QString::fromLocal8Bit(argv[1]);
    // Drops THEMES from argv, moving each later argument down one place, so benchmark::Initialize
    // sees only its own options: for bench_samba THEMES --x, argv[1] becomes --x and argc goes
    // from 3 to 2.
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    --argc;
    // The local copy lives until main returns and is removed then, after every benchmark has run.
    QTemporaryDir local;
    gLocal = &local;
    // Only sub-folders holding DESCR.TXT count as themes; each one is copied to both places before
    // any benchmark starts.
    for (const QString &nom : QDir(gThemes).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QFile::exists(gThemes + QLatin1Char('/') + nom + QStringLiteral("/DESCR.TXT")))
            continue;
        if (!copie_dossier(gThemes + QLatin1Char('/') + nom, local.path() + QStringLiteral("/themes/") + nom)
            || !copie_dossier(gThemes + QLatin1Char('/') + nom, gPartage + QStringLiteral("/themes/") + nom)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(nom));
            return 1;
        }
        gNoms << nom;
    }
    // arguments always registers themes 0 and 1, so gNoms.at(1) needs at least two copied themes.
    if (gNoms.size() < 2) {
        std::fprintf(stderr, "two shipped themes are needed in %s\n", qPrintable(gThemes));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
