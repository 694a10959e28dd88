// A real recording: PulseAudio with a null sink whose monitor is the default
// input (through a remapped source), fed with a known tone by paplay; the recording window, on the
// microphone source the editor uses, keeps that tone, trimmed.

#include "medias/fenetreenregistrement.h"
#include "medias/sourceson.h"

#include "core/formatwav.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"
#include "serveurson.h"
#include "ui/conversionson.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace kav;
using namespace kav::essai;

namespace {

// The tone's frequency from its rising zero crossings.
double frequence(const QVector<qint16> &e, int taux)
{
    qsizetype premier = -1, dernier = -1;
    int montees = 0;
    for (qsizetype i = 1; i < e.size(); ++i) {
        if (e[i - 1] < 0 && e[i] >= 0) {
            if (premier < 0)
                premier = i;
            dernier = i;
            ++montees;
        }
    }
    return montees > 1 ? (montees - 1) * double(taux) / double(dernier - premier) : 0.0;
}

} // namespace

class TestMicro : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    ServeurSonEssai mPulse;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
            QSKIP("pulseaudio is not installed (scripts/installe.sh installs it)");
        // A sound server of our own, before anything of Qt Multimedia starts.
        const QString erreur = mPulse.demarre(mRacine.path(), true);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
        mEtat.dossierSons = mRacine.filePath(QStringLiteral("SON/"));
    }

    void cleanupTestCase()
    {
        mPulse.arrete();
    }

    void tonEnregistre()
    {
        // 1.5 s of 1 kHz at -6 dBFS between two half-seconds of silence.
        const int taux = 44100;
        QVector<qint16> ton;
        for (int i = 0; i < taux / 2; ++i)
            ton.append(0);
        for (int i = 0; i < taux * 3 / 2; ++i)
            ton.append(static_cast<qint16>(std::lround(16384 * std::sin(2 * M_PI * 1000.0 * i / taux))));
        for (int i = 0; i < taux / 2; ++i)
            ton.append(0);
        const QString wav = mRacine.filePath(QStringLiteral("ton.wav"));
        QVERIFY(ecrit(wav, wav_pcm16(ton, taux, 1)));

        auto micro = std::make_unique<SourceMicro>();
        QVERIFY2(micro->indisponible().isEmpty(), qPrintable(micro->indisponible()));
        FenetreEnregistrement f(mContexte, QStringLiteral("S01_Q001.WAV"), std::move(micro));
        f.show();
        f.enregistre();
        QCOMPARE(f.etat(), FenetreEnregistrement::Etat::EnCours);
        QProcess lecture;
        lecture.start(QStringLiteral("paplay"), {QStringLiteral("--device=nul"), wav});
        // The null sink's latency: the tone reaches the monitor late.
        QTRY_VERIFY_WITH_TIMEOUT(lecture.state() == QProcess::NotRunning, 15000);
        QTest::qWait(1500);
        f.arrete();
        const QVector<qint16> &e = f.echantillons();
        const double ms = e.size() * 1000.0 / FenetreEnregistrement::kFrequence;
        // The tone and 100 ms of margin on each side; the silence around it gone.
        QVERIFY2(ms > 1500 && ms < 1900, qPrintable(QString::number(ms)));
        const double hz = frequence(e, FenetreEnregistrement::kFrequence);
        qInfo("kept %.0f ms of a 1500 ms tone, at %.1f Hz for 1000 Hz", ms, hz);
        QVERIFY2(std::abs(hz - 1000.0) <= 20.0, qPrintable(QString::number(hz)));
        f.garde();
        QVERIFY(QFileInfo::exists(mEtat.dossierSons + QStringLiteral("S01_Q001.WAV")));
    }
};

QTEST_MAIN(TestMicro)
#include "test_micro.moc"
