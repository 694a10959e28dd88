// Escape pressed while a real answer sound plays, on a sound server of the
// test's own (a PulseAudio null sink, recorded by parec): the real sound
// player waits for the sound as the game does, the key comes in the middle
// of it, and the answer keeps what the first click made of it. A right
// answer stands; a wrong one stays wrong; no explanation opens and the
// window closes.

#include "fixture_question.h"
#include "serveurson.h"
#include "supportquestion.h"

#include "core/formatwav.h"
#include "ui/lecteurqt.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>

using namespace kav;

namespace {

constexpr int kTaux = 22050;
constexpr int kDureeMs = 1500; // each answer sound

// A tone, loud enough to tell from the null sink's silence.
void ecrit_ton(const QString &chemin, int ms, double frequence)
{
    QVector<qint16> e(kTaux * ms / 1000);
    for (qsizetype i = 0; i < e.size(); ++i)
        e[i] = qint16(8000 * std::sin(2 * M_PI * frequence * double(i) / kTaux));
    ecrit_octets(chemin, wav_pcm16(e, kTaux, 1));
}

// The RMS of the whole recording (16-bit mono samples).
double efficace(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray o = f.readAll();
    const qsizetype n = o.size() / 2;
    if (n == 0)
        return 0;
    const auto *e = reinterpret_cast<const qint16 *>(o.constData());
    double somme = 0;
    for (qsizetype i = 0; i < n; ++i)
        somme += double(e[i]) * e[i];
    return std::sqrt(somme / double(n));
}

QWidget *ligne(QWidget *q, const QString &tag)
{
    for (int r = 0; r < 5; ++r)
        if (q->findChild<QWidget *>(QStringLiteral("etiqu_Réponse(%1)").arg(r))->property("Tag").toString() == tag)
            return q->findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(r));
    return nullptr;
}

} // namespace

class TestEchapSonReel : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    ServeurSonEssai mPulse;
    std::unique_ptr<LecteurQt> mLecteur;

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *programme : {"pulseaudio", "pactl", "parec"})
            if (QStandardPaths::findExecutable(QLatin1String(programme)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/installe.sh installs it)")
                                     .arg(QLatin1String(programme))));
        // A sound server of our own, before anything of Qt Multimedia starts.
        const QString erreur = mPulse.demarre(mRacine.path(), false);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        mLecteur = std::make_unique<LecteurQt>();
    }

    void cleanupTestCase()
    {
        mLecteur.reset();
        mPulse.arrete();
    }

    void echap_pendant_le_son_data()
    {
        QTest::addColumn<bool>("premierJuste");
        QTest::newRow("pendant le son gagnant") << true;
        QTest::newRow("pendant le son perdant") << false;
    }
    void echap_pendant_le_son()
    {
        QFETCH(bool, premierJuste);
        FicheQuestion f = fiche_simple();
        f.texteExplication = QStringLiteral("Deux et deux font quatre.\r\n");
        FixtureQuestion fx({f});
        ecrit_ton(fx.ressources + QStringLiteral("gagn_1.wav"), kDureeMs, 660);
        ecrit_ton(fx.ressources + QStringLiteral("perd_1.wav"), kDureeMs, 220);
        ecrit_ton(fx.ressources + QStringLiteral("clic_04.wav"), 200, 880);
        // The real sound player behind the interface sounds.
        fx.sons = std::make_unique<Sonorisation>(*mLecteur, fx.fakes.hasard);
        fx.sons->setDossierRessources(fx.ressources);
        fx.service = std::make_unique<Service>(fx.fakes.messages, *fx.sons);
        fx.contexte.sons = fx.sons.get();
        fx.contexte.service = fx.service.get();
        fx.contexte.services.lecteur = mLecteur.get();
        fx.etat.explications_si_juste[1] = 1;

        const QString fichier = fx.dossier.filePath(QStringLiteral("entendu.raw"));
        QProcess parec;
        parec.setStandardOutputFile(fichier);
        parec.start(QStringLiteral("parec"),
                    {QStringLiteral("--device=nul.monitor"), QStringLiteral("--format=s16le"),
                     QStringLiteral("--rate=%1").arg(kTaux), QStringLiteral("--channels=1"),
                     QStringLiteral("--latency-msec=20")});
        QVERIFY(parec.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fichier).size() >= 2 * kTaux / 5, 15000);
        const qint64 avant = QFileInfo(fichier).size();

        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        Guetteur guetteur(QStringLiteral("complément"));
        QWidget *cible = ligne(&q, premierJuste ? QStringLiteral("J") : QStringLiteral("F"));
        QVERIFY(cible);

        // A third of the way into the sound, the key comes as the window
        // system brings it: queued to the window.
        QElapsedTimer montre;
        qint64 echapMs = -1;
        QTimer::singleShot(kDureeMs / 3, &q, [&] {
            echapMs = montre.elapsed();
            QCoreApplication::postEvent(&q, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        });
        montre.start();
        QTest::mouseClick(cible, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!q.isVisible());
        const qint64 fermeeMs = montre.elapsed();
        QTest::qWait(500);
        parec.terminate();
        QVERIFY(parec.waitForFinished(10000));

        QVERIFY2(echapMs > 0 && echapMs < kDureeMs, qPrintable(QString::number(echapMs)));
        QCOMPARE(q.result(), int(QDialog::Rejected));
        QCOMPARE(fx.etat.reponse_juste, premierJuste);
        QCOMPARE(fx.etat.bilan.juste_premier_clic, premierJuste);
        QCOMPARE(fx.etat.bilan.clics_faux, premierJuste ? 0 : 1);
        QCOMPARE(guetteur.vus, 0);
        // The answer's sound really went out through the sink.
        const double rms = efficace(fichier);
        qInfo("Escape %lld ms into the sound, window closed after %lld ms; recording RMS %.1f over %lld bytes "
              "(%lld before the window)",
              echapMs, fermeeMs, rms, QFileInfo(fichier).size(), avant);
        QVERIFY2(rms > 100.0, qPrintable(QString::number(rms)));
    }
};

QTEST_MAIN(TestEchapSonReel)
#include "test_echap_son_reel.moc"
