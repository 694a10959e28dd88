// The real sound player, with whatever audio the machine has (none on a
// build machine): a waited sound lasts about its clip's length and always
// returns; a missing file does not hang; the pause lets timers run. Plain PCM
// goes to the audio sink as it is stored, exactly its data chunk, and never
// starts the media player; other formats still go to the media player.

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/hasard.h"
#include "core/son.h"
#include "medias.h"
#include "ui/lecteurqt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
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
    w.append("RIFF");
    ajoute32(w, 36 + donnees.size());
    w.append("WAVEfmt ");
    ajoute32(w, 16);
    ajoute16(w, 1);
    ajoute16(w, 1);
    ajoute32(w, frequence);
    ajoute32(w, frequence * 2);
    ajoute16(w, 2);
    ajoute16(w, 16);
    w.append("data");
    ajoute32(w, donnees.size());
    w.append(donnees);
    return w;
}

// The layout a WAV header announces; the data is written as given.
struct Disposition
{
    quint16 format = 1;
    quint16 canaux = 1;
    quint32 frequence = 8000;
    quint16 bits = 16;
    int alignement = -1; // -1: canaux * bits / 8
    bool extensible = false;
};

QByteArray morceau(const char *id, const QByteArray &contenu, qint64 tailleDite = -1)
{
    QByteArray o(id, 4);
    ajoute32(o, quint32(tailleDite >= 0 ? tailleDite : contenu.size()));
    o.append(contenu);
    if (contenu.size() % 2 && tailleDite < 0)
        o.append('\0');
    return o;
}

// A WAV file: "fmt ", then `avant` (whole chunks), the data chunk (its size
// as told, or the true one), then `apres`.
QByteArray fichier_wav(const Disposition &d, const QByteArray &donnees, const QByteArray &avant = {},
                       const QByteArray &apres = {}, qint64 tailleDite = -1)
{
    QByteArray fmt;
    ajoute16(fmt, d.extensible ? 0xFFFE : d.format);
    ajoute16(fmt, d.canaux);
    ajoute32(fmt, d.frequence);
    const int alignement = d.alignement >= 0 ? d.alignement : d.canaux * d.bits / 8;
    ajoute32(fmt, d.frequence * quint32(alignement));
    ajoute16(fmt, quint16(alignement));
    ajoute16(fmt, d.bits);
    if (d.extensible) {
        ajoute16(fmt, 22);
        ajoute16(fmt, d.bits);
        ajoute32(fmt, d.canaux == 2 ? 3 : 4);
        ajoute16(fmt, d.format);
        fmt.append("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    QByteArray corps = QByteArray("WAVE") + morceau("fmt ", fmt) + avant
                       + morceau("data", donnees, tailleDite) + apres;
    QByteArray w("RIFF");
    ajoute32(w, quint32(corps.size()));
    return w + corps;
}

// Bytes that tell their position, so that a shifted read shows.
QByteArray motif(int taille)
{
    QByteArray o(taille, '\0');
    for (int i = 0; i < taille; ++i)
        o[i] = char((i * 7 + i / 251) & 0xFF);
    return o;
}

EnteteWav entete(const QByteArray &octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    return lit_entete_wav(tampon);
}

} // namespace

Q_DECLARE_METATYPE(Disposition)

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

    // A stream fed piece by piece with pauses of silence between them: each
    // piece's mark comes as its first sample is played, never before the
    // samples ahead of it have had their time, in order, and the end once
    // everything has been played. Stopped, or replaced by a sound, it says
    // nothing more. Closed with nothing in it, it ends at once.
    void flux_data()
    {
        QTest::addColumn<QString>("fin"); // how it ends
        QTest::newRow("entendu jusqu'au bout") << QStringLiteral("bout");
        QTest::newRow("arrêté en route") << QStringLiteral("arrêt");
        QTest::newRow("remplacé par un son") << QStringLiteral("son");
        QTest::newRow("vide") << QStringLiteral("vide");
    }
    void flux()
    {
        QFETCH(QString, fin);
        const QString chemin = ecrit(QStringLiteral("coupe.wav"), wav(100));
        LecteurQt lecteur;
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setChannelCount(1);
        format.setSampleRate(22050);
        QList<int> marques;
        QList<qint64> quand;
        int fins = 0;
        QElapsedTimer chrono;
        chrono.start();
        const quint64 ticket = lecteur.ouvre_flux(
            format,
            [&](int m) {
                marques << m;
                quand << chrono.elapsed();
            },
            [&] {
                ++fins;
                quand << chrono.elapsed();
            });
        QVERIFY(ticket != 0);
        QVERIFY(lecteur.joue_encore(ticket));
        if (fin == QStringLiteral("vide")) {
            lecteur.ferme_flux(ticket);
            QCOMPARE(fins, 1);
            QCOMPARE(marques, QList<int>());
            QVERIFY(!lecteur.joue_encore(ticket));
            return;
        }
        const QByteArray morceau(format.bytesForDuration(300000), char(0));
        lecteur.ajoute_flux(ticket, morceau, 0);
        lecteur.ajoute_flux(ticket, morceau, 1, 200);
        lecteur.ajoute_flux(ticket, morceau, 2, 200);
        lecteur.ferme_flux(ticket);
        if (fin != QStringLiteral("bout")) {
            QTRY_COMPARE_WITH_TIMEOUT(marques.size(), 2, 10000);
            if (fin == QStringLiteral("arrêt"))
                lecteur.arrete();
            else
                lecteur.joue(chemin, false);
            QVERIFY(!lecteur.joue_encore(ticket));
            QTest::qWait(1500);
            QCOMPARE(marques, (QList<int>{0, 1}));
            QCOMPARE(fins, 0);
            lecteur.arrete();
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(fins, 1, 10000);
        QCOMPARE(marques, (QList<int>{0, 1, 2}));
        // Within a period of the output's and a timer's tick.
        const qint64 marge = 40;
        QVERIFY2(quand.at(1) >= 500 - marge, qPrintable(QString::number(quand.at(1))));
        QVERIFY2(quand.at(2) >= 1000 - marge, qPrintable(QString::number(quand.at(2))));
        QVERIFY2(quand.at(3) >= 1300 - marge, qPrintable(QString::number(quand.at(3))));
        QVERIFY(!lecteur.joue_encore(ticket));
        QTest::qWait(200);
        QCOMPARE(fins, 1);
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

    // Which layouts the audio sink takes as they are stored. A wrong "yes"
    // plays noise or the wrong speed; a wrong "no" starts the media player,
    // and GStreamer with it, for the programs' own sounds.
    void format_direct_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("echantillon"); // QAudioFormat::SampleFormat; Unknown: the media player
        QTest::addColumn<int>("canaux");
        QTest::addColumn<int>("frequence");
        auto d = [](quint16 format, quint16 canaux, quint32 frequence, quint16 bits) {
            return Disposition{format, canaux, frequence, bits};
        };
        const QByteArray son = motif(960);
        const int inconnu = QAudioFormat::Unknown;
        QTest::newRow("pcm 8 mono") << fichier_wav(d(1, 1, 11025, 8), son) << int(QAudioFormat::UInt8) << 1 << 11025;
        QTest::newRow("pcm 16 stereo") << fichier_wav(d(1, 2, 44100, 16), son) << int(QAudioFormat::Int16) << 2 << 44100;
        QTest::newRow("pcm 32 mono") << fichier_wav(d(1, 1, 48000, 32), son) << int(QAudioFormat::Int32) << 1 << 48000;
        QTest::newRow("float stereo") << fichier_wav(d(3, 2, 22050, 32), son) << int(QAudioFormat::Float) << 2 << 22050;
        Disposition ext = d(1, 2, 32000, 16);
        ext.extensible = true;
        QTest::newRow("extensible 16 stereo") << fichier_wav(ext, son) << int(QAudioFormat::Int16) << 2 << 32000;
        ext = d(3, 1, 16000, 32);
        ext.extensible = true;
        QTest::newRow("extensible float mono") << fichier_wav(ext, son) << int(QAudioFormat::Float) << 1 << 16000;
        QTest::newRow("pcm sans donnees") << fichier_wav(d(1, 1, 22050, 16), {}) << int(QAudioFormat::Int16) << 1 << 22050;
        QTest::newRow("pcm 24") << fichier_wav(d(1, 1, 44100, 24), son) << inconnu << 0 << 0;
        QTest::newRow("float 64") << fichier_wav(d(3, 1, 44100, 64), son) << inconnu << 0 << 0;
        QTest::newRow("pcm 12") << fichier_wav(d(1, 1, 8000, 12), son) << inconnu << 0 << 0;
        QTest::newRow("mu-law") << fichier_wav(d(7, 1, 8000, 8), son) << inconnu << 0 << 0;
        QTest::newRow("a-law") << fichier_wav(d(6, 2, 8000, 8), son) << inconnu << 0 << 0;
        Disposition ima = d(0x11, 1, 22050, 4);
        ima.alignement = 512;
        QTest::newRow("ima adpcm") << fichier_wav(ima, son) << inconnu << 0 << 0;
        QTest::newRow("six canaux") << fichier_wav(d(1, 6, 48000, 16), son) << inconnu << 0 << 0;
        Disposition large = d(1, 1, 8000, 16);
        large.alignement = 4;
        QTest::newRow("trame plus large") << fichier_wav(large, son) << inconnu << 0 << 0;
        QTest::newRow("frequence nulle") << fichier_wav(d(1, 1, 0, 16), son) << inconnu << 0 << 0;
        QTest::newRow("sans canal") << fichier_wav(d(1, 0, 8000, 16), son) << inconnu << 0 << 0;
        QTest::newRow("pas un wav") << QByteArray("RIFF\x10\0\0\0AVI LIST", 16) << inconnu << 0 << 0;
    }
    void format_direct()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, echantillon);
        QFETCH(int, canaux);
        QFETCH(int, frequence);
        const QAudioFormat f = kav::format_direct(entete(octets));
        QCOMPARE(int(f.sampleFormat()), echantillon);
        QCOMPARE(f.isValid(), echantillon != QAudioFormat::Unknown);
        if (f.isValid()) {
            QCOMPARE(f.channelCount(), canaux);
            QCOMPARE(f.sampleRate(), frequence);
        }
    }

    // What reaches the sink is the data chunk and nothing else, whatever
    // comes before or after it, cut to what the file holds and to whole
    // frames.
    void donnees_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QByteArray>("attendu");
        const Disposition mono{1, 1, 8000, 16};
        const Disposition stereo{1, 2, 8000, 16};
        const QByteArray son = motif(4000);
        const QByteArray liste = morceau("LIST", QByteArray("INFOISFT\x05\0\0\0kav\0\0", 17));
        QTest::newRow("seul") << fichier_wav(mono, son) << son;
        QTest::newRow("morceau apres") << fichier_wav(mono, son, {}, liste) << son;
        QTest::newRow("morceaux avant") << fichier_wav(mono, son, morceau("JUNK", motif(7)) + liste) << son;
        QTest::newRow("taille au-dela du fichier") << fichier_wav(mono, son, {}, {}, 1000000) << son;
        QTest::newRow("taille de flux") << fichier_wav(mono, son, {}, {}, 0xFFFFFFFF) << son;
        QTest::newRow("trame entamee") << fichier_wav(stereo, son.left(3999), {}, liste) << son.left(3996);
        QTest::newRow("vide") << fichier_wav(mono, {}, {}, liste) << QByteArray();
    }
    void donnees()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QByteArray, attendu);
        const QString chemin = ecrit(QStringLiteral("donnees.wav"), octets);
        DonneesWav source(chemin, entete(octets));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(source.size(), qint64(attendu.size()));
        QCOMPARE(source.readAll(), attendu);
        QVERIFY(source.atEnd());
        QCOMPARE(source.read(16), QByteArray());
        // Back and forth, as a sink that restarts may read.
        const int milieu = attendu.size() / 2;
        QVERIFY(source.seek(milieu));
        QCOMPARE(source.read(100), attendu.mid(milieu, 100));
        QVERIFY(source.seek(0));
        QCOMPARE(source.read(10), attendu.left(10));
        QVERIFY(!source.seek(attendu.size() + 1));
    }

    // The file shrank between the header's reading and the play: only what
    // is left is read.
    void donneesFichierCoupe()
    {
        const QByteArray son = motif(4000);
        const QByteArray octets = fichier_wav(Disposition{1, 1, 8000, 16}, son);
        const QString chemin = ecrit(QStringLiteral("coupe.wav"), octets);
        DonneesWav source(chemin, entete(octets));
        QVERIFY(ecrit_octets(chemin, octets.left(octets.size() - 1000)));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(source.readAll(), son.left(3000));
    }

    // Plain PCM plays without the media player; anything else starts it, and
    // a sound of the other kind stops it.
    void voies_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lecteurMedia");
        const QByteArray son = motif(8000);
        QTest::newRow("pcm 16") << wav(300) << false;
        QTest::newRow("pcm 8 stereo") << fichier_wav(Disposition{1, 2, 22050, 8}, son) << false;
        QTest::newRow("float") << fichier_wav(Disposition{3, 1, 16000, 32}, son) << false;
        QTest::newRow("pcm 24") << fichier_wav(Disposition{1, 1, 44100, 24}, son.left(7998)) << true;
        QTest::newRow("mu-law") << fichier_wav(Disposition{7, 1, 8000, 8}, son) << true;
        QTest::newRow("pas un wav") << QByteArray("bonjour tout le monde") << true;
    }
    void voies()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lecteurMedia);
        const QString chemin = ecrit(QStringLiteral("voie.wav"), octets);
        if (!lecteurMedia && QMediaDevices::defaultAudioOutput().isNull() && carte_son_presente())
            QSKIP("A sound card and no sound server: the media player, which may reach the card, plays all");
        LecteurQt lecteur;
        lecteur.joue(chemin, false);
        auto *media = lecteur.findChild<QMediaPlayer *>();
        QCOMPARE(media != nullptr, lecteurMedia);
        if (media) {
            QCOMPARE(media->playbackState(), QMediaPlayer::PlayingState);
            // The next plain PCM sound stops the decoded one.
            lecteur.joue(ecrit(QStringLiteral("suivant.wav"), wav(200)), false);
            QCOMPARE(media->playbackState(), QMediaPlayer::StoppedState);
        }
        lecteur.arrete();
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
