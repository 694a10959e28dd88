// A voice without its data: the engine is pointed at a data folder that is
// empty, or that holds everything but the French dictionary. The engine is
// one per process, so CTest runs this program once for each case, named by
// KAV_CAS_VOIX ("sans-donnees" or "sans-francais"). Either way the voice
// says why in French, says nothing, never calls `fini`, never hangs, and
// writes no file.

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
        } else if (mCas == u"sans-francais"_s) {
            // Every file of the system's data but the French dictionary.
            const QString systeme = donnees_systeme();
            if (systeme.isEmpty())
                QSKIP("No espeak-ng-data on this machine to copy from");
            const QDir source(systeme);
            for (const QString &nom : source.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
                if (nom != u"fr_dict"_s)
                    QVERIFY(QFile::link(source.filePath(nom), donnees + u'/' + nom));
            }
            mAttendu = u"La voix française d'espeak-ng est absente (paquet espeak-ng-data) : "
                       "la lecture à voix haute n'est pas possible."_s;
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
        QCOMPARE(voix.absence(), mAttendu);
    }

    void muette()
    {
        LecteurQt lecteur;
        VoixEspeak::Options options;
        options.fichierReglages = mDossier.filePath(u"reglages.ini"_s);
        options.sortieExigee = false;
        VoixEspeak voix(lecteur, options);
        QVERIFY(!voix.disponible());
        QCOMPARE(voix.absence(), mAttendu);

        int finis = 0;
        QElapsedTimer chrono;
        chrono.start();
        voix.dit(u"Bonjour les enfants."_s, [&finis] { ++finis; });
        voix.arrete();
        voix.dit(u"Au revoir."_s, [&finis] { ++finis; });
        QVERIFY(chrono.elapsed() < 100);
        QVERIFY(!voix.parle());
        QTest::qWait(1500);
        QCOMPARE(finis, 0);
        QVERIFY(!voix.parle());

        QString erreur;
        const QString chemin = mDossier.filePath(u"S01_Q001.WAV"_s);
        QVERIFY(!voix.enregistre(u"Bonjour."_s, chemin, &erreur));
        QCOMPARE(erreur, mAttendu);
        QVERIFY(!QFile::exists(chemin));
        QVERIFY(MoteurEspeak::instance().phonemes(u"Bonjour."_s).isEmpty());
    }
};

QTEST_MAIN(TestVoixAbsente)
#include "test_voix_absente.moc"
