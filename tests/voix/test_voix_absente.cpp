// A voice without its data: the engine is pointed at a data folder that is
// empty, or that holds everything but the French dictionary, or everything
// but the English one, or everything with its phoneme data damaged. The
// engine is one per process, so CTest runs this program once for each case,
// named by KAV_CAS_VOIX ("sans-donnees", "sans-francais", "sans-anglais" or
// "donnees-abimees"). Either way the voice says why in
// French, says nothing in the missing language (never with another voice),
// never calls `fini`, never hangs, and writes no file; without English the
// French voice still speaks.

#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace Qt::StringLiterals;

namespace {

// The system's data folder of the engine, where Debian puts it.
QString donnees_systeme()
{
    QStringList candidats{u"/usr/share/espeak-ng-data"_s};
    const QDir lib(u"/usr/lib"_s);
    for (const QString &d : lib.entryList({u"*-linux-gnu*"_s}, QDir::Dirs))
        candidats << lib.filePath(d + u"/espeak-ng-data"_s);
    for (const QString &c : candidats)
        if (QFile::exists(c + u"/phontab"_s))
            return c;
    return QString();
}

} // namespace

class TestVoixAbsente : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDossier;
    QString mCas;
    QString mAttendu;
    QString mLangue; // the language missing; empty: French

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mDossier.isValid());
        mCas = qEnvironmentVariable("KAV_CAS_VOIX");
        const QString donnees = mDossier.filePath(u"espeak-ng-data"_s);
        QVERIFY(QDir().mkpath(donnees));
        if (mCas == u"sans-donnees"_s) {
            mAttendu = u"Les données de la voix (paquet espeak-ng-data) sont introuvables : "
                       "la lecture à voix haute n'est pas possible."_s;
        } else if (mCas == u"sans-francais"_s || mCas == u"sans-anglais"_s
                   || mCas == u"donnees-abimees"_s) {
            // Every file of the system's data but the one missing or damaged.
            const QString systeme = donnees_systeme();
            if (systeme.isEmpty())
                QSKIP("No espeak-ng-data on this machine to copy from");
            const QDir source(systeme);
            const QString manque = mCas == u"sans-anglais"_s    ? u"en_dict"_s
                                   : mCas == u"sans-francais"_s ? u"fr_dict"_s
                                                                : u"phondata"_s;
            for (const QString &nom : source.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (nom != manque)
                    QVERIFY(QFile::link(source.filePath(nom), donnees + u'/' + nom));
            }
            if (mCas == u"donnees-abimees"_s) {
                QFile abime(donnees + u"/phondata"_s);
                QVERIFY(abime.open(QIODevice::WriteOnly));
                abime.write(QByteArray(4096, '\x5a'));
                mAttendu = u"Les données de la voix (paquet espeak-ng-data) sont introuvables : "
                           "la lecture à voix haute n'est pas possible."_s;
            } else if (mCas == u"sans-anglais"_s) {
                mLangue = u"en"_s;
                mAttendu = u"La voix anglaise d'espeak-ng est absente de cet ordinateur (paquet "
                           "espeak-ng-data) : ce qui est écrit en anglais n'est pas lu à voix haute."_s;
            } else {
                mAttendu = u"La voix française d'espeak-ng est absente (paquet espeak-ng-data) : "
                           "la lecture à voix haute n'est pas possible."_s;
            }
        } else {
            QFAIL("KAV_CAS_VOIX must name the case");
        }
        // The first voice of the process starts the engine from this folder.
        VoixEspeak::Options options;
        options.dossierDonnees = donnees;
        options.fichierReglages = mDossier.filePath(u"reglages.ini"_s);
        options.sortieExigee = false;
        LecteurQt lecteur;
        VoixEspeak voix(lecteur, options);
        if (mCas == u"donnees-abimees"_s) {
            // Every file is there: the engine has not read them yet, and
            // asking whether there is a voice does not make it.
            QCOMPARE(voix.absence(), QString());
            // Its first text finds them damaged, says why, and from then
            // on so does the voice.
            QString erreur;
            QVERIFY(!voix.enregistre(u"Bonjour."_s, mDossier.filePath(u"premier.wav"_s), &erreur));
            QCOMPARE(erreur, mAttendu);
            QVERIFY(!QFile::exists(mDossier.filePath(u"premier.wav"_s)));
        }
        QCOMPARE(voix.absence_langue(mLangue), mAttendu);
    }

    void muette()
    {
        LecteurQt lecteur;
        VoixEspeak::Options options;
        options.fichierReglages = mDossier.filePath(u"reglages.ini"_s);
        options.sortieExigee = false;
        VoixEspeak voix(lecteur, options);
        QCOMPARE(voix.disponible(), !mLangue.isEmpty());
        QCOMPARE(voix.absence_langue(mLangue), mAttendu);
        QVERIFY(!voix.parle_langue(mLangue));

        int finis = 0;
        QElapsedTimer chrono;
        chrono.start();
        voix.dit(u"Bonjour les enfants."_s, [&finis] { ++finis; }, mLangue);
        voix.arrete();
        voix.dit(u"Au revoir."_s, [&finis] { ++finis; }, mLangue);
        QVERIFY(!voix.parle());
        // Nor in a stream where one text is in the missing language.
        voix.dit_suite({u"Au revoir."_s, u"Goodbye."_s}, [&finis](int) { ++finis; }, [&finis] { ++finis; },
                       {QString(), mLangue});
        QVERIFY(chrono.elapsed() < 100);
        QVERIFY(!voix.parle());
        QTest::qWait(1500);
        QCOMPARE(finis, 0);
        QVERIFY(!voix.parle());

        QString erreur;
        const QString chemin = mDossier.filePath(u"S01_Q001.WAV"_s);
        QVERIFY(!voix.enregistre(u"Bonjour."_s, chemin, &erreur, mLangue));
        QCOMPARE(erreur, mAttendu);
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(MoteurEspeak::instance().phonemes(u"Bonjour."_s, mLangue).isEmpty());
        QVERIFY(MoteurEspeak::instance().synthetise(u"Bonjour."_s, 130, mLangue).isEmpty());
        if (!mLangue.isEmpty()) {
            // French is still spoken, by its own voice.
            QVERIFY(!MoteurEspeak::instance().phonemes(u"Bonjour."_s).isEmpty());
            QVERIFY(voix.enregistre(u"Bonjour."_s, chemin, &erreur));
        }
    }
};

QTEST_MAIN(TestVoixAbsente)
#include "test_voix_absente.moc"
