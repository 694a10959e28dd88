// The real voice, with no sound device needed: the engine's samples, the
// WAV it writes, and the order of speech, sounds and their ends. The voice
// is told not to require a device, so that on a machine without one its
// samples are timed as if heard.

#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/son.h"
#include "core/textevoix.h"
#include "medias.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace kav;
using namespace Qt::StringLiterals;

namespace {

const QString kPhrase = u"Combien de pattes a une araignée ? Elle en a huit."_s;

struct Niveau
{
    int crete = 0;
    double efficace = 0; // root mean square
};

Niveau niveau(const QVector<qint16> &e)
{
    Niveau n;
    double somme = 0;
    for (qint16 v : e) {
        n.crete = std::max(n.crete, std::abs(int(v)));
        somme += double(v) * v;
    }
    n.efficace = e.isEmpty() ? 0 : std::sqrt(somme / e.size());
    return n;
}

// A mu-law WAV: the sound player hands it to the media player, whose state
// shows whether it was stopped.
QByteArray wav_mu_law(int octets)
{
    QByteArray w("RIFF");
    ajoute32(w, quint32(36 + octets));
    w.append("WAVEfmt ");
    ajoute32(w, 16);
    ajoute16(w, 7);
    ajoute16(w, 1);
    ajoute32(w, 8000);
    ajoute32(w, 8000);
    ajoute16(w, 1);
    ajoute16(w, 8);
    w.append("data");
    ajoute32(w, quint32(octets));
    w.append(QByteArray(octets, char(0x55)));
    return w;
}

} // namespace

class TestVoixEspeak : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDossier;

    VoixEspeak::Options options() const
    {
        VoixEspeak::Options o;
        o.fichierReglages = mDossier.filePath(u"reglages.ini"_s);
        o.sortieExigee = false;
        return o;
    }

    // The length in milliseconds of a text said at a rate.
    static int duree_ms(const QString &texte, int debit = Voix::kDebitEnfants)
    {
        MoteurEspeak &moteur = MoteurEspeak::instance();
        return int(qint64(moteur.synthetise(prepare_texte_voix(texte), debit).size()) * 1000
                   / moteur.frequence());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mDossier.isValid());
        const QString absence = MoteurEspeak::instance().absence();
        QVERIFY2(absence.isEmpty(), qPrintable(absence));
    }

    // A French sentence is sound, not silence, of the length of speech at a
    // child's pace.
    void synthese()
    {
        MoteurEspeak &moteur = MoteurEspeak::instance();
        QCOMPARE(moteur.frequence(), 22050);
        const QVector<qint16> e = moteur.synthetise(kPhrase, Voix::kDebitEnfants);
        const double secondes = double(e.size()) / moteur.frequence();
        QVERIFY2(secondes >= 1.0 && secondes <= 6.0, qPrintable(QString::number(secondes)));
        const Niveau n = niveau(e);
        QVERIFY2(n.crete > 3000, qPrintable(QString::number(n.crete)));
        QVERIFY2(n.efficace > 300, qPrintable(QString::number(n.efficace)));
        // Stopping from the chunk callback ends the synthesis early.
        int morceaux = 0;
        QVERIFY(!moteur.synthetise(kPhrase, Voix::kDebitEnfants, [&morceaux](const qint16 *, int) {
            return ++morceaux < 2;
        }));
        QCOMPARE(morceaux, 2);
    }

    // The rate changes the length, is clamped to what the engine takes and
    // is kept in the settings; a setting that is not a number gives the
    // children's rate.
    void debit()
    {
        const int lent = duree_ms(kPhrase, 90);
        const int rapide = duree_ms(kPhrase, 260);
        QVERIFY2(lent > rapide * 3 / 2, qPrintable(u"%1 / %2"_s.arg(lent).arg(rapide)));

        LecteurQt lecteur;
        {
            VoixEspeak voix(lecteur, options());
            QCOMPARE(voix.debit(), Voix::kDebitEnfants);
            voix.setDebit(1000);
            QCOMPARE(voix.debit(), MoteurEspeak::kDebitMax);
            voix.setDebit(10);
            QCOMPARE(voix.debit(), MoteurEspeak::kDebitMin);
            voix.setDebit(170);
        }
        {
            VoixEspeak voix(lecteur, options());
            QCOMPARE(voix.debit(), 170);
        }
        QSettings(options().fichierReglages, QSettings::IniFormat)
            .setValue(VoixEspeak::cleDebit(), u"vite"_s);
        VoixEspeak voix(lecteur, options());
        QCOMPARE(voix.debit(), Voix::kDebitEnfants);
    }

    // The WAV written is what the project's readers take, as long as the
    // samples; it replaces a file already there, and a path that cannot be
    // written or a text with nothing to say is refused with a reason.
    void enregistre()
    {
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        const QString chemin = mDossier.filePath(u"S01_Q001.WAV"_s);
        QVERIFY(ecrit_octets(chemin, QByteArray("ancien")));
        QString erreur;
        QVERIFY2(voix.enregistre(kPhrase, chemin, &erreur), qPrintable(erreur));

        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::ReadOnly));
        const EnteteWav entete = lit_entete_wav(fichier);
        QVERIFY(entete.lu);
        QCOMPARE(entete.format, quint16(EnteteWav::Pcm));
        QCOMPARE(entete.bits, quint16(16));
        QCOMPARE(entete.canaux, quint16(1));
        QCOMPARE(entete.frequence, quint32(22050));
        // The samples written are the whole file's data, which the readers
        // time alike.
        QVERIFY(fichier.seek(entete.debutDonnees));
        const QByteArray donnees = fichier.readAll();
        QCOMPARE(qint64(donnees.size()), entete.octetsDonnees);
        QCOMPARE(duree_wav(chemin), int(entete.octetsDonnees * 1000 / (2 * 22050)));
        QCOMPARE(duree_fichier_wav(chemin), duree_wav(chemin));
        QVector<qint16> ecrits(donnees.size() / 2);
        memcpy(ecrits.data(), donnees.constData(), size_t(ecrits.size()) * 2);
        QVERIFY(niveau(ecrits).crete > 3000);
        // The engine varies a text's length by a few samples from one
        // synthesis to the next: the file is that text at that rate.
        const qsizetype attendu =
            MoteurEspeak::instance().synthetise(prepare_texte_voix(kPhrase), voix.debit()).size();
        QVERIFY2(qAbs(ecrits.size() - attendu) <= attendu / 100,
                 qPrintable(u"%1 / %2"_s.arg(ecrits.size()).arg(attendu)));

        erreur.clear();
        QVERIFY(!voix.enregistre(kPhrase, mDossier.filePath(u"absent/x.wav"_s), &erreur));
        QVERIFY(!erreur.isEmpty());
        erreur.clear();
        QVERIFY(!voix.enregistre(u"   "_s, mDossier.filePath(u"vide.wav"_s), &erreur));
        QVERIFY(!erreur.isEmpty());
        QVERIFY(!QFile::exists(mDossier.filePath(u"vide.wav"_s)));
    }

    // dit() returns at once, the text is heard for its length, then `fini`
    // runs once.
    void dit_puis_fini()
    {
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        QVERIFY(voix.disponible());
        const int duree = duree_ms(u"Bonjour les enfants."_s);
        int finis = 0;
        QElapsedTimer chrono;
        chrono.start();
        voix.dit(u"Bonjour les enfants."_s, [&finis] { ++finis; });
        QVERIFY(chrono.elapsed() < 100);
        QVERIFY(voix.parle());
        QTRY_COMPARE_WITH_TIMEOUT(finis, 1, duree + 5000);
        QVERIFY2(chrono.elapsed() >= duree - 20, qPrintable(u"%1 < %2"_s.arg(chrono.elapsed()).arg(duree)));
        QVERIFY(!voix.parle());
        QTest::qWait(200);
        QCOMPARE(finis, 1);
    }

    // Only the last text asked for ends with its `fini`: a text cut short by
    // arrete() or by the next dit() never does, whether it was still being
    // made or already heard.
    void seul_le_dernier_fini_data()
    {
        QTest::addColumn<bool>("avecArret");
        QTest::addColumn<int>("attente"); // ms before the next text
        QTest::newRow("arrete tout de suite") << true << 0;
        QTest::newRow("arrete pendant la parole") << true << 300;
        QTest::newRow("dit tout de suite") << false << 0;
        QTest::newRow("dit pendant la parole") << false << 300;
    }
    void seul_le_dernier_fini()
    {
        QFETCH(bool, avecArret);
        QFETCH(int, attente);
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        QStringList finis;
        voix.dit(kPhrase, [&finis] { finis << u"premier"_s; });
        if (attente)
            QTest::qWait(attente);
        if (avecArret) {
            voix.arrete();
            QVERIFY(!voix.parle());
        }
        voix.dit(u"Oui."_s, [&finis] { finis << u"second"_s; });
        QTRY_COMPARE_WITH_TIMEOUT(finis, QStringList{u"second"_s}, 5000);
        // Long enough for the first text to have ended, had it gone on.
        QTest::qWait(duree_ms(kPhrase) + 200);
        QCOMPARE(finis, QStringList{u"second"_s});
    }

    void arrete_sans_fini()
    {
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        bool fini = false;
        voix.dit(u"Non."_s, [&fini] { fini = true; });
        QTest::qWait(50);
        voix.arrete();
        QVERIFY(!voix.parle());
        QTest::qWait(duree_ms(u"Non."_s) + 200);
        QVERIFY(!fini);
    }

    // One sound at a time: a sound that starts, before or after the
    // samples are ready, stops the speech, which then never ends with its
    // `fini`; and the voice stops the sound that plays.
    void un_son_a_la_fois_data()
    {
        QTest::addColumn<int>("attente");
        QTest::newRow("avant les echantillons") << 0;
        QTest::newRow("pendant la parole") << 300;
    }
    void un_son_a_la_fois()
    {
        QFETCH(int, attente);
        const QString son = mDossier.filePath(u"son.wav"_s);
        QVERIFY(ecrit_octets(son, wav_pcm16(QVector<qint16>(800), 8000, 1)));
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        bool fini = false;
        voix.dit(kPhrase, [&fini] { fini = true; });
        if (attente) {
            QTest::qWait(attente);
            QVERIFY(voix.parle());
        }
        lecteur.joue(son, false);
        QVERIFY(!voix.parle());
        QTest::qWait(duree_ms(kPhrase) + 300);
        QVERIFY(!fini);
        QVERIFY(!voix.parle());
    }

    void dit_arrete_le_son()
    {
        const QString son = mDossier.filePath(u"long.wav"_s);
        QVERIFY(ecrit_octets(son, wav_mu_law(80000)));
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options());
        lecteur.joue(son, false);
        auto *media = lecteur.findChild<QMediaPlayer *>();
        QVERIFY(media);
        QCOMPARE(media->playbackState(), QMediaPlayer::PlayingState);
        voix.dit(u"Écoute."_s);
        QCOMPARE(media->playbackState(), QMediaPlayer::StoppedState);
        // The voice's arrete() leaves a sound that is not its own alone.
        bool fini = false;
        voix.dit(u"Écoute."_s, [&fini] { fini = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fini, 5000);
        lecteur.joue(son, false);
        voix.arrete();
        QCOMPARE(media->playbackState(), QMediaPlayer::PlayingState);
        lecteur.arrete();
    }

    // With no sound device a voice that needs one is missing, says why in
    // French, and says nothing.
    void sans_sortie_son()
    {
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("This machine has a sound output");
        LecteurQt lecteur;
        VoixEspeak::Options o = options();
        o.sortieExigee = true;
        VoixEspeak voix(lecteur, o);
        QCOMPARE(voix.absence(), u"Aucune sortie son n'est disponible : la lecture à voix haute n'est pas possible."_s);
        bool fini = false;
        voix.dit(u"Bonjour."_s, [&fini] { fini = true; });
        QVERIFY(!voix.parle());
        QTest::qWait(duree_ms(u"Bonjour."_s) + 200);
        QVERIFY(!fini);
        // Writing a file needs no device.
        QVERIFY(voix.enregistre(u"Bonjour."_s, mDossier.filePath(u"b.wav"_s)));
    }
};

QTEST_MAIN(TestVoixEspeak)
#include "test_voixespeak.moc"
