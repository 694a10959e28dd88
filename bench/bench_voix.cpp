// The reading voice: how long a pupil waits between the question window
// asking for speech and the first sample reaching the audio sink, for a
// typical question with its three answers. Beside it, what that wait is
// made of: the engine's whole synthesis of the text and its first chunk.
// With no sound device the samples go to the timed wait instead of a sink
// (the voice is told not to require one): the moment measured is the same
// hand-over. Run it with a sound server (a PulseAudio null sink will do) to
// include the sink's own start.

#include "core/textevoix.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const QString kQuestion = QStringLiteral(
    "Quel animal a huit pattes ? L'araignée. La fourmi. Le papillon.");

QTemporaryDir *gDossier = nullptr;

void premier_echantillon(benchmark::State &etat)
{
    kav::LecteurQt lecteur;
    kav::VoixEspeak::Options options;
    options.fichierReglages = gDossier->filePath(QStringLiteral("reglages.ini"));
    options.sortieExigee = false;
    kav::VoixEspeak voix(lecteur, options);
    QElapsedTimer chrono;
    qint64 ns = -1;
    QEventLoop boucle;
    QObject::connect(&lecteur, &kav::LecteurQt::pcmRemis, &boucle, [&] {
        ns = chrono.nsecsElapsed();
        boucle.quit();
    });
    for (auto _ : etat) {
        ns = -1;
        chrono.start();
        voix.dit(kQuestion);
        if (ns < 0) {
            QTimer::singleShot(5000, &boucle, &QEventLoop::quit);
            boucle.exec();
        }
        if (ns < 0) {
            etat.SkipWithError("no sample reached the sink");
            break;
        }
        etat.SetIterationTime(double(ns) / 1e9);
        voix.arrete();
    }
}

void synthese_entiere(benchmark::State &etat)
{
    kav::MoteurEspeak &moteur = kav::MoteurEspeak::instance();
    const QString texte = kav::prepare_texte_voix(kQuestion);
    qsizetype echantillons = 0;
    for (auto _ : etat) {
        echantillons = moteur.synthetise(texte, kav::Voix::kDebitEnfants).size();
        benchmark::DoNotOptimize(echantillons);
    }
    etat.counters["secondes_de_parole"] = double(echantillons) / moteur.frequence();
}

void premier_morceau(benchmark::State &etat)
{
    kav::MoteurEspeak &moteur = kav::MoteurEspeak::instance();
    const QString texte = kav::prepare_texte_voix(kQuestion);
    for (auto _ : etat)
        moteur.synthetise(texte, kav::Voix::kDebitEnfants, [](const qint16 *, int) { return false; });
}

void preparation_texte(benchmark::State &etat)
{
    for (auto _ : etat)
        benchmark::DoNotOptimize(kav::prepare_texte_voix(kQuestion));
}

BENCHMARK(premier_echantillon)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(synthese_entiere)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(premier_morceau)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(preparation_texte)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir dossier;
    gDossier = &dossier;
    const QString absence = kav::MoteurEspeak::instance().absence();
    if (!absence.isEmpty()) {
        fprintf(stderr, "%s\n", qPrintable(absence));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
