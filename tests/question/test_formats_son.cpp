// Every WAV format a teacher's recorder or old program makes: the length the
// game waits for is right within 50 ms, and the sound decodes through the
// player the programs use (Qt Multimedia over GStreamer). Damaged headers
// give a bounded length or none, and never a hang or a crash.
//
// PCM, float and the extensible header are written here; the companded and
// compressed formats are made from them by sox, as a teacher's tools would.

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/son.h"
#include "medias.h"
#include "ui/lecteurqt.h"

#include <QApplication>
#include <QAudioOutput>
#include <QBuffer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstdio>

using namespace kav;

namespace {

struct Forme
{
    quint16 format = 1; // 1 PCM, 3 float
    int bits = 16;
    int canaux = 1;
    int frequence = 8000;
    bool extensible = false;
};

} // namespace

Q_DECLARE_METATYPE(Forme)

namespace {

// A 440 Hz tone of `echantillons` frames in the given layout.
QByteArray wav(const Forme &f, int echantillons)
{
    const int octets = f.bits / 8;
    QByteArray donnees;
    donnees.reserve(echantillons * f.canaux * octets);
    for (int i = 0; i < echantillons; ++i) {
        const double x = 0.4 * std::sin(2 * M_PI * 440.0 * i / f.frequence);
        for (int c = 0; c < f.canaux; ++c) {
            if (f.format == 3) {
                char b[4];
                qToLittleEndian(float(x), b);
                donnees.append(b, 4);
            } else if (f.bits == 8) {
                donnees.append(char(quint8(128 + int(x * 127))));
            } else {
                const qint64 v = qint64(x * double((qint64(1) << (f.bits - 1)) - 1));
                for (int k = 0; k < octets; ++k)
                    donnees.append(char((v >> (8 * k)) & 0xFF));
            }
        }
    }
    QByteArray fmt;
    ajoute16(fmt, f.extensible ? 0xFFFE : f.format);
    ajoute16(fmt, quint16(f.canaux));
    ajoute32(fmt, quint32(f.frequence));
    ajoute32(fmt, quint32(f.frequence * f.canaux * octets));
    ajoute16(fmt, quint16(f.canaux * octets));
    ajoute16(fmt, quint16(f.bits));
    if (f.extensible) {
        ajoute16(fmt, 22);
        ajoute16(fmt, quint16(f.bits));
        ajoute32(fmt, f.canaux == 2 ? 3 : 4); // front left+right, or centre
        ajoute16(fmt, f.format);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray w("RIFF");
    ajoute32(w, quint32(4 + 8 + fmt.size() + 8 + donnees.size()));
    w.append("WAVEfmt ");
    ajoute32(w, quint32(fmt.size()));
    w.append(fmt);
    w.append("data");
    ajoute32(w, quint32(donnees.size()));
    w.append(donnees);
    return w;
}

// Plays a file through QMediaPlayer, as the programs do, until it ends or
// fails: the error text, empty when it played to its end.
QString joue_ici(const QString &chemin)
{
    QMediaPlayer lecteur;
    QAudioOutput sortie;
    sortie.setVolume(0.0f);
    lecteur.setAudioOutput(&sortie);
    QEventLoop boucle;
    QString erreur;
    bool fini = false;
    QObject::connect(&lecteur, &QMediaPlayer::mediaStatusChanged, &boucle,
                     [&](QMediaPlayer::MediaStatus s) {
                         if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) {
                             fini = s == QMediaPlayer::EndOfMedia;
                             if (!fini && erreur.isEmpty())
                                 erreur = QStringLiteral("média invalide");
                             boucle.quit();
                         }
                     });
    QObject::connect(&lecteur, &QMediaPlayer::errorOccurred, &boucle,
                     [&](QMediaPlayer::Error, const QString &texte) {
                         erreur = texte.isEmpty() ? QStringLiteral("erreur") : texte;
                         boucle.quit();
                     });
    QTimer::singleShot(30000, &boucle, [&] {
        erreur = QStringLiteral("pas de fin au bout de 30 s");
        boucle.quit();
    });
    lecteur.setSource(QUrl::fromLocalFile(chemin));
    lecteur.play();
    boucle.exec();
    lecteur.stop();
    return fini ? QString() : erreur;
}

// The same, in a child process of this test. Qt's GStreamer player can lock
// up for good inside setSource(): the flushing seek it makes at once races
// the decoder's thread adding its pads, and each waits for a lock the other
// holds. That fault is the player's, not the format's, and strikes at random,
// more often when everything runs slowly (under the sanitizers). A child that
// neither ends nor fails in time is killed and the file played again; a
// format that really does not play still fails at every try.
QString joue_jusqua_la_fin(const QString &chemin)
{
    constexpr int kEssais = 3;
    for (int essai = 1; essai <= kEssais; ++essai) {
        QProcess enfant;
        enfant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--joue"), chemin});
        if (!enfant.waitForStarted())
            return QStringLiteral("le processus de lecture n'a pas démarré");
        if (enfant.waitForFinished(60000)) {
            const QString erreur = QString::fromUtf8(enfant.readAllStandardOutput());
            if (enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0)
                return QString();
            return erreur.isEmpty() ? QStringLiteral("lecture arrêtée, code %1").arg(enfant.exitCode())
                                    : erreur;
        }
        enfant.kill();
        enfant.waitForFinished();
        qWarning("%s : lecteur bloqué, essai %d sur %d", qPrintable(chemin), essai, kEssais);
    }
    return QStringLiteral("lecteur bloqué à chaque essai");
}

} // namespace

class TestFormatsSon : public QObject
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
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty(),
                 "sox is installed by scripts/installe.sh");
    }

    void formats_data()
    {
        QTest::addColumn<Forme>("forme");
        QTest::addColumn<QStringList>("sox"); // conversion of the written file, if any
        QTest::addColumn<int>("echantillons");
        QTest::addColumn<bool>("sansFact"); // the "fact" chunk hidden: timed by the byte rate
        auto f = [](quint16 format, int bits, int canaux, int frequence, bool ext = false) {
            return Forme{format, bits, canaux, frequence, ext};
        };
        const QStringList rien;
        QTest::newRow("pcm 8 mono 11025") << f(1, 8, 1, 11025) << rien << 13000 << false;
        QTest::newRow("pcm 16 stereo 44100") << f(1, 16, 2, 44100) << rien << 60000 << false;
        QTest::newRow("pcm 24 mono 48000") << f(1, 24, 1, 48000) << rien << 50000 << false;
        QTest::newRow("pcm 32 stereo 22050") << f(1, 32, 2, 22050) << rien << 30000 << false;
        QTest::newRow("float 32 mono 16000") << f(3, 32, 1, 16000) << rien << 20000 << false;
        QTest::newRow("extensible 16 stereo") << f(1, 16, 2, 32000, true) << rien << 40000 << false;
        QTest::newRow("extensible 24 mono") << f(1, 24, 1, 44100, true) << rien << 50000 << false;
        QTest::newRow("extensible float stereo") << f(3, 32, 2, 48000, true) << rien << 50000 << false;
        QTest::newRow("mu-law mono 8000") << f(1, 16, 1, 8000) << QStringList{QStringLiteral("-e"), QStringLiteral("u-law")} << 9000 << false;
        QTest::newRow("a-law stereo 22050") << f(1, 16, 2, 22050) << QStringList{QStringLiteral("-e"), QStringLiteral("a-law")}
                                            << 25000 << false;
        QTest::newRow("ima adpcm mono 22050") << f(1, 16, 1, 22050)
                                              << QStringList{QStringLiteral("-e"), QStringLiteral("ima-adpcm")} << 25000 << false;
        QTest::newRow("ima adpcm stereo 8000") << f(1, 16, 2, 8000)
                                               << QStringList{QStringLiteral("-e"), QStringLiteral("ima-adpcm")} << 11111 << false;
        QTest::newRow("ms adpcm mono 11025") << f(1, 16, 1, 11025)
                                             << QStringList{QStringLiteral("-e"), QStringLiteral("ms-adpcm")} << 15000 << false;
        QTest::newRow("ms adpcm stereo 44100") << f(1, 16, 2, 44100)
                                               << QStringList{QStringLiteral("-e"), QStringLiteral("ms-adpcm")} << 50000 << false;
        QTest::newRow("gsm 6.10 mono 8000") << f(1, 16, 1, 8000)
                                            << QStringList{QStringLiteral("-e"), QStringLiteral("gsm-full-rate")} << 12345 << false;
        QTest::newRow("ima adpcm sans fact") << f(1, 16, 1, 22050)
                                             << QStringList{QStringLiteral("-e"), QStringLiteral("ima-adpcm")} << 25000 << true;
        QTest::newRow("ms adpcm sans fact") << f(1, 16, 2, 44100)
                                            << QStringList{QStringLiteral("-e"), QStringLiteral("ms-adpcm")} << 50000 << true;
        QTest::newRow("gsm 6.10 sans fact") << f(1, 16, 1, 8000)
                                            << QStringList{QStringLiteral("-e"), QStringLiteral("gsm-full-rate")} << 12345 << true;
    }

    void formats()
    {
        QFETCH(Forme, forme);
        QFETCH(QStringList, sox);
        QFETCH(int, echantillons);
        QFETCH(bool, sansFact);
        const QString nom = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        QString chemin = ecrit(nom + QStringLiteral("_src.wav"), wav(forme, echantillons));
        QVERIFY(!chemin.isEmpty());
        if (!sox.isEmpty()) {
            const QString converti = mDossier.filePath(nom + QStringLiteral(".wav"));
            QProcess p;
            p.start(QStringLiteral("sox"), QStringList{chemin} + sox + QStringList{converti});
            QVERIFY(p.waitForFinished(30000));
            QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
            chemin = converti;
        }
        if (sansFact) {
            QByteArray octets;
            {
                QFile f(chemin);
                QVERIFY(f.open(QIODevice::ReadOnly));
                octets = f.readAll();
            }
            const qsizetype fact = octets.indexOf("fact");
            QVERIFY(fact > 0 && fact < octets.indexOf("data"));
            octets.replace(fact, 4, "JUNK");
            chemin = ecrit(nom + QStringLiteral("_sans_fact.wav"), octets);
        }
        // The format really is the one named.
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const EnteteWav entete = lit_entete_wav(fichier);
        QVERIFY(entete.lu);
        static const QHash<QString, quint16> formats{{QStringLiteral("u-law"), EnteteWav::MuLaw},
                                                     {QStringLiteral("a-law"), EnteteWav::ALaw},
                                                     {QStringLiteral("ima-adpcm"), EnteteWav::ImaAdpcm},
                                                     {QStringLiteral("ms-adpcm"), EnteteWav::MsAdpcm},
                                                     {QStringLiteral("gsm-full-rate"), EnteteWav::Gsm610}};
        QCOMPARE(entete.format, sox.isEmpty() ? forme.format : formats.value(sox.value(1)));

        const int reelle = int(qint64(echantillons) * 1000 / forme.frequence);
        const int lue = duree_wav(chemin);
        qInfo("%d ms read, %d ms real", lue, reelle);
        QVERIFY2(qAbs(lue - reelle) <= 50,
                 qPrintable(QStringLiteral("%1 ms read, %2 ms real").arg(lue).arg(reelle)));

        const QString erreur = joue_jusqua_la_fin(chemin);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
    }

    // Headers damaged in every way: the length is bounded by what the file
    // holds (or unknown), and the real player, waiting, comes back.
    void endommages_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("maximum"); // ms; -1: no length at all
        const QByteArray bon = wav(Forme{1, 16, 1, 8000}, 8000); // 1 s
        QByteArray coupe = bon.left(44 + 4000);
        QTest::newRow("donnees coupees") << coupe << 300;
        QByteArray debitNul = bon;
        qToLittleEndian<quint32>(0, debitNul.data() + 28);
        QTest::newRow("debit nul") << debitNul << 1050;
        QByteArray toutNul = bon;
        std::fill(toutNul.begin() + 22, toutNul.begin() + 36, '\0');
        QTest::newRow("format nul") << toutNul << -1;
        QByteArray debitMinuscule = bon.left(44 + 1000);
        qToLittleEndian<quint32>(1, debitMinuscule.data() + 28);
        qToLittleEndian<quint16>(0, debitMinuscule.data() + 32);
        QTest::newRow("debit minuscule") << debitMinuscule << 1000;
        QByteArray taille = bon;
        qToLittleEndian<quint32>(0xFFFFFFFFu, taille.data() + 40);
        QTest::newRow("taille de flux") << taille << 1050;
        QByteArray morceauGeant = bon;
        qToLittleEndian<quint32>(0xFFFFFFF0u, morceauGeant.data() + 16);
        QTest::newRow("morceau geant") << morceauGeant << -1;
        QTest::newRow("entete seul") << bon.left(30) << -1;
        QTest::newRow("riff sans wave") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << -1;
        // IMA ADPCM whose "fact" chunk claims two billion samples.
        QByteArray factFou("RIFF\0\0\0\0WAVEfmt ", 16);
        ajoute32(factFou, 20);
        for (quint16 v : {quint16(0x11), quint16(1)})
            ajoute16(factFou, v);
        ajoute32(factFou, 8000);
        ajoute32(factFou, 4055);
        for (quint16 v : {quint16(256), quint16(4), quint16(2), quint16(505)})
            ajoute16(factFou, v);
        factFou.append("fact");
        ajoute32(factFou, 4);
        ajoute32(factFou, 0x7FFFFFFF);
        factFou.append("data");
        ajoute32(factFou, 4096);
        factFou.append(QByteArray(4096, '\x55'));
        QTest::newRow("fact demesure") << factFou << 1100;
        QByteArray bruit(20000, '\0');
        for (int i = 0; i < bruit.size(); ++i)
            bruit[i] = char((i * 7919) ^ (i >> 3));
        QTest::newRow("bruit") << QByteArray("RIFF\0\0\0\0WAVE", 12) + bruit << 20000;
    }
    void endommages()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, maximum);
        const QString chemin = ecrit(QStringLiteral("abime.wav"), octets);
        const int duree = duree_wav(chemin);
        if (maximum < 0)
            QCOMPARE(duree, -1);
        else
            QVERIFY2(duree >= -1 && duree <= maximum, qPrintable(QString::number(duree)));
        LecteurQt lecteur;
        lecteur.joue(chemin, true);
        lecteur.arrete();
    }

    // The playing check does see a sound the player cannot decode.
    void formatInconnuSignale()
    {
        QByteArray octets = wav(Forme{1, 16, 1, 8000}, 8000);
        qToLittleEndian<quint16>(0x4242, octets.data() + 20);
        const QString chemin = ecrit(QStringLiteral("inconnu.wav"), octets);
        QVERIFY(!joue_jusqua_la_fin(chemin).isEmpty());
        // Its header still gives the game a length to wait: the average byte
        // rate over the data.
        QCOMPARE(duree_wav(chemin), 1000);
    }

    void lectureDepuisOctets()
    {
        // The reader takes a device, so a header in memory reads the same.
        QByteArray octets = wav(Forme{1, 16, 2, 44100}, 44100);
        QBuffer tampon(&octets);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        const EnteteWav e = lit_entete_wav(tampon);
        QVERIFY(e.lu);
        QCOMPARE(e.canaux, quint16(2));
        QCOMPARE(e.octetsDonnees, qint64(44100 * 4));
        QCOMPARE(duree_entete_wav(e), 1000);
    }
};

// "--joue FILE" plays one file for joue_jusqua_la_fin() and exits; anything
// else runs the tests.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--joue") == 0) {
        const QString erreur = joue_ici(QString::fromLocal8Bit(argv[2]));
        std::fputs(erreur.toUtf8().constData(), stdout);
        return erreur.isEmpty() ? 0 : 1;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFormatsSon test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_formats_son.moc"
