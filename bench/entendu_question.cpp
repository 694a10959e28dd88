// What a pupil hears of the question window read aloud, measured at the
// output: a PulseAudio server of our own with a null sink, its monitor
// recorded in this process through a source laid over it, the real voice and
// the real sound player. Each run shows the real question window and reports
// (a) from the window being shown to the first audible sample, (b) each
// pause between the read pieces (the longest silences, one fewer than the
// pieces), and, in a second window of the same run, (c) from a click on an
// answer to the last audible sample. Medians of the runs are printed.
//
//   build/bench/entendu_question [runs]     (5 by default)

#include "fixture_question.h"
#include "serveurson.h"
#include "supportquestion.h"

#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioSource>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace kav;

namespace {

constexpr int kTaux = 22050;
constexpr int kTrame = kTaux / 100; // 10 ms
constexpr double kSeuil = 200.0;    // RMS of a frame that is heard
constexpr int kPauseMin = 60;       // ms: a shorter silence is within a word

QElapsedTimer gMontre;

// The monitor, recorded with the time each sample came out, on this
// process's clock. The server sends nothing while the sink is idle, so the
// samples are not one even stream: each read dates the samples it ends, and
// a sample's time is the earliest any later read allows (a read only ever
// comes late).
struct Enregistreur
{
    QAudioSource *source = nullptr;
    QIODevice *flux = nullptr;
    QVector<qint16> e;
    QVector<qsizetype> fins;    // samples recorded at each read
    QVector<double> ancres;     // that read's time minus its samples' length
    QVector<double> minSuivant; // the least anchor from that read on

    bool demarre()
    {
        QAudioFormat f;
        f.setSampleFormat(QAudioFormat::Int16);
        f.setChannelCount(1);
        f.setSampleRate(kTaux);
        const QAudioDevice entree = QMediaDevices::defaultAudioInput();
        if (entree.isNull())
            return false;
        source = new QAudioSource(entree, f);
        source->setBufferSize(f.bytesForDuration(20000));
        flux = source->start();
        if (!flux)
            return false;
        QObject::connect(flux, &QIODevice::readyRead, flux, [this] { lit(); });
        return true;
    }
    void lit()
    {
        const QByteArray o = flux->readAll();
        const qsizetype n = o.size() / 2;
        if (n == 0)
            return;
        const qsizetype avant = e.size();
        e.resize(avant + n);
        memcpy(e.data() + avant, o.constData(), size_t(n) * 2);
        const double maintenant = double(gMontre.nsecsElapsed()) / 1e6;
        fins << e.size();
        ancres << maintenant - double(e.size()) * 1000.0 / kTaux;
        minSuivant = ancres;
        for (qsizetype k = minSuivant.size() - 2; k >= 0; --k)
            minSuivant[k] = std::min(minSuivant[k], minSuivant[k + 1]);
    }
    double temps(qsizetype i) const
    {
        const auto k = std::lower_bound(fins.begin(), fins.end(), i + 1) - fins.begin();
        if (k >= minSuivant.size())
            return minSuivant.isEmpty() ? 0 : minSuivant.last() + double(i) * 1000.0 / kTaux;
        return minSuivant[k] + double(i) * 1000.0 / kTaux;
    }
    // The first sample heard at or after that time.
    qsizetype indice(double ms) const
    {
        qsizetype bas = 0, haut = e.size();
        while (bas < haut) {
            const qsizetype m = (bas + haut) / 2;
            if (temps(m) < ms)
                bas = m + 1;
            else
                haut = m;
        }
        return bas;
    }
    bool fort(qsizetype i) const
    {
        double s = 0;
        for (qsizetype k = i; k < i + kTrame; ++k)
            s += double(e[k]) * e[k];
        return std::sqrt(s / kTrame) > kSeuil;
    }
};

double mediane(QVector<double> v)
{
    if (v.isEmpty())
        return -1;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs events until the condition holds or ms have passed.
void attend(int ms, const std::function<bool()> &fini = {})
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !(fini && fini()))
        QTest::qWait(5);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir racine;
    ServeurSonEssai pulse;
    const QString erreur = pulse.demarre(racine.path(), true);
    QApplication app(argc, argv);
    if (!erreur.isEmpty()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(erreur));
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    gMontre.start();

    LecteurQt lecteur;
    VoixEspeak::Options options;
    options.fichierReglages = racine.filePath(QStringLiteral("reglages.ini"));
    VoixEspeak voix(lecteur, options);
    if (!voix.absence().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(voix.absence()));
        return 1;
    }
    Enregistreur enr;
    if (!enr.demarre()) {
        std::fprintf(stderr, "cannot record the monitor\n");
        return 1;
    }
    attend(500);

    FicheQuestion f;
    f.question = QStringLiteral("Quel animal a huit pattes ?");
    f.reponses = {QStringLiteral("L'araignée"), QStringLiteral("La fourmi"), QStringLiteral("Le papillon"),
                  QStringLiteral("Le chat"), QStringLiteral("La vache")};
    FixtureQuestion fx({f});
    fx.contexte.services.voix = &voix;
    fx.etat.lecture_voix = true;
    fx.etat.mise = 2; // three answers: five pieces with the title and the question

    QVector<double> premiers, clics;
    QVector<QVector<double>> pauses;
    for (int run = 0; run < runs; ++run) {
        // (a) and (b): the whole reading.
        {
            SupportQuestion q(fx.contexte);
            q.show();
            const double montre = double(gMontre.nsecsElapsed()) / 1e6;
            attend(1500);
            attend(20000, [&] { return !voix.parle(); });
            attend(800);
            const qsizetype debut = std::max<qsizetype>(enr.indice(montre), 0);
            // Silences are timed on the clock, not counted in samples: the
            // server sends nothing while no stream plays.
            qsizetype premier = -1, dernier = -1;
            QVector<double> silences;
            double finSon = -1;
            for (qsizetype i = debut; i + kTrame <= enr.e.size(); i += kTrame) {
                if (!enr.fort(i))
                    continue;
                const double t = enr.temps(i);
                if (premier < 0)
                    premier = i;
                else if (t - finSon >= kPauseMin)
                    silences << t - finSon;
                finSon = enr.temps(i + kTrame);
                dernier = i + kTrame;
            }
            q.reject();
            if (qEnvironmentVariableIsSet("KAV_DEBUG"))
                std::fprintf(stderr, "debug: %lld samples in %lld reads, shown %.0f ms, start index %lld, first %lld\n",
                             (long long)enr.e.size(), (long long)enr.fins.size(), montre, (long long)debut,
                             (long long)premier);
            if (qEnvironmentVariableIsSet("KAV_DEBUG")) {
                QFile brut(QStringLiteral("/tmp/entendu_%1.raw").arg(run));
                brut.open(QIODevice::WriteOnly);
                brut.write(reinterpret_cast<const char *>(enr.e.constData() + debut), (enr.e.size() - debut) * 2);
            }
            if (premier < 0) {
                std::fprintf(stderr, "run %d: nothing heard\n", run + 1);
                return 1;
            }
            premiers << enr.temps(premier) - montre;
            // One fewer pause than pieces: the longest silences, in order.
            QVector<double> tries = silences;
            std::sort(tries.begin(), tries.end(), std::greater<>());
            const double plancher = tries.size() >= 4 ? tries[3] : 0;
            QVector<double> entre;
            for (double s : silences)
                if (s >= plancher && entre.size() < 4)
                    entre << s;
            pauses << entre;
            std::printf("run %d: first sound %.0f ms after the window showed; pauses", run + 1, premiers.last());
            for (double s : entre)
                std::printf(" %.0f", s);
            std::printf(" ms; %.1f s from the first sound to the last\n",
                        (enr.temps(dernier) - enr.temps(premier)) / 1000.0);
            attend(300);
        }
        // (c): a wrong answer clicked while an answer is being read.
        {
            SupportQuestion q(fx.contexte);
            q.show();
            const double montre = double(gMontre.nsecsElapsed()) / 1e6;
            attend(15000, [&] {
                const qsizetype i = enr.indice(montre);
                for (qsizetype k = std::max<qsizetype>(i, 0); k + kTrame <= enr.e.size(); k += kTrame)
                    if (enr.fort(k))
                        return true;
                return false;
            });
            attend(2500);
            int fausse = -1;
            for (int r = 0; r < 5 && fausse < 0; ++r)
                if (q.findChild<QWidget *>(QStringLiteral("etiqu_Réponse(%1)").arg(r))->property("Tag").toString()
                    == QStringLiteral("F"))
                    fausse = r;
            QWidget *ligne = q.findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(fausse));
            const bool parlait = voix.parle();
            const double clic = double(gMontre.nsecsElapsed()) / 1e6;
            QTest::mouseClick(ligne, Qt::LeftButton, {}, QPoint(5, 5));
            attend(1500);
            qsizetype dernier = -1;
            for (qsizetype i = std::max<qsizetype>(enr.indice(clic - 500), 0); i + kTrame <= enr.e.size(); i += kTrame)
                if (enr.fort(i))
                    dernier = i + kTrame;
            q.reject();
            const double silence = dernier < 0 ? 0 : std::max(0.0, enr.temps(dernier) - clic);
            clics << silence;
            std::printf("run %d: silence %.0f ms after the click%s\n", run + 1, silence,
                        parlait ? "" : " (the voice had already stopped)");
            attend(300);
        }
    }
    QVector<double> toutesPauses, pireParRun;
    for (const auto &p : std::as_const(pauses)) {
        toutesPauses << p;
        pireParRun << (p.isEmpty() ? 0 : *std::max_element(p.begin(), p.end()));
    }
    std::printf("median of %d runs: (a) first audible sample %.0f ms after the window showed; "
                "(b) pause between pieces %.0f ms (longest pause of a run: %.0f ms); "
                "(c) silence %.0f ms after the click\n",
                runs, mediane(premiers), mediane(toutesPauses), mediane(pireParRun), mediane(clics));
    return 0;
}
