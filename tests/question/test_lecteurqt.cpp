// The real sound player, with whatever audio the machine has (none on a
// build machine): a waited sound lasts about its clip's length and always
// returns; a missing file does not hang; the pause lets timers run.

#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/son.h"
#include "ui/lecteurqt.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace kav;

namespace {

// A mono 16-bit PCM sine of ms milliseconds.
QByteArray wav(int ms, int frequence = 8000)
{
    const int echantillons = frequence * ms / 1000;
    QByteArray donnees(echantillons * 2, '\0');
    for (int i = 0; i < echantillons; ++i) {
        const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / frequence));
        qToLittleEndian<qint16>(v, donnees.data() + 2 * i);
    }
    QByteArray w;
    auto u32 = [&w](quint32 v) { char b[4]; qToLittleEndian(v, b); w.append(b, 4); };
    auto u16 = [&w](quint16 v) { char b[2]; qToLittleEndian(v, b); w.append(b, 2); };
    w.append("RIFF");
    u32(36 + donnees.size());
    w.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(frequence);
    u32(frequence * 2);
    u16(2);
    u16(16);
    w.append("data");
    u32(donnees.size());
    w.append(donnees);
    return w;
}

} // namespace

class TestLecteurQt : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDossier;

    QString ecrit(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = mDossier.filePath(nom);
        return ecrit_octets(chemin, octets) ? chemin : QString();
    }

private Q_SLOTS:
    void duree_wav_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("duree");
        QTest::newRow("600 ms") << wav(600) << 600;
        QTest::newRow("22 kHz") << wav(250, 22050) << 249;
        QTest::newRow("pas un wav") << QByteArray("bonjour tout le monde") << -1;
        QTest::newRow("vide") << QByteArray() << -1;
    }
    void duree_wav()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, duree);
        const QString chemin = ecrit(QStringLiteral("d.wav"), octets);
        QVERIFY(qAbs(kav::duree_wav(chemin) - duree) <= 1);
    }

    // Waiting lasts the clip's length (never hangs, device or not), during
    // which timers still run.
    void attend_la_fin()
    {
        const QString chemin = ecrit(QStringLiteral("la.WAV"), wav(600));
        LecteurQt lecteur;
        int tics = 0;
        QTimer minuterie;
        connect(&minuterie, &QTimer::timeout, this, [&tics] { ++tics; });
        minuterie.start(50);
        QElapsedTimer chrono;
        chrono.start();
        lecteur.joue(chemin, true);
        const qint64 ecoule = chrono.elapsed();
        QVERIFY2(ecoule >= 580, qPrintable(QString::number(ecoule)));
        QVERIFY2(ecoule < 10000, qPrintable(QString::number(ecoule)));
        QVERIFY(tics >= 3);
        // A second sound stops the first and plays; a missing one returns.
        lecteur.joue(chemin, false);
        lecteur.joue(mDossier.filePath(QStringLiteral("absent.wav")), true);
        lecteur.arrete();
    }

    // Through the game's sound service: a drawn win sound is waited for.
    void son_au_hasard()
    {
        QVERIFY(!ecrit(QStringLiteral("gagn_bravo.wav"), wav(400)).isEmpty());
        LecteurQt lecteur;
        HasardStandard hasard(3);
        Sonorisation sons(lecteur, hasard);
        sons.setDossierRessources(mDossier.path() + QLatin1Char('/'));
        QElapsedTimer chrono;
        chrono.start();
        sons.son_au_hasard(sons.pool(QStringLiteral("gagn_*.wav")));
        QVERIFY2(chrono.elapsed() >= 380, qPrintable(QString::number(chrono.elapsed())));
        QVERIFY(chrono.elapsed() < 10000);
    }

    void pause()
    {
        LecteurQt lecteur;
        int tics = 0;
        QTimer minuterie;
        connect(&minuterie, &QTimer::timeout, this, [&tics] { ++tics; });
        minuterie.start(20);
        QElapsedTimer chrono;
        chrono.start();
        lecteur.pause(300);
        QVERIFY(chrono.elapsed() >= 290);
        QVERIFY(tics >= 3);
    }
};

QTEST_MAIN(TestLecteurQt)
#include "test_lecteurqt.moc"
