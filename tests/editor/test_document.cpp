// The open questionnaire without any window (no GUI application at all):
// reading, saving, taking back unsaved work, and the one notion of unsaved
// work that the reminder, the media check and the recovery copy share.

#include "questionnaire/documentquestionnaire.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "outils.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

FicheQuestion fiche(const QString &question)
{
    FicheQuestion f;
    f.question = question;
    f.reponses = {question + QStringLiteral("!"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                  QStringLiteral("e")};
    return f;
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;
    QString mSerie;

    // Changes the title as the panel does when the teacher types.
    static void tapeTitre(DocumentQuestionnaire &d, const QString &titre)
    {
        const QuestionnaireOuvert avant = d.questionnaire();
        d.questionnaire().setIntitule(titre);
        d.enregistreChangement(avant, QStringLiteral("la saisie de l'intitulé"), 0,
                               DocumentQuestionnaire::Champ::Intitule);
    }

    static void tapeQuestion(DocumentQuestionnaire &d, int n, const QString &question)
    {
        const QuestionnaireOuvert avant = d.questionnaire();
        d.questionnaire().modifiable(n) = fiche(question);
        d.enregistreChangement(avant, QStringLiteral("la saisie de la question %1").arg(n), n);
    }

    // Opens the questionnaire as the window does: read, then shown.
    void ouvre(DocumentQuestionnaire &d)
    {
        QCOMPARE(d.lire(mSerie), QuestionnaireOuvert::Lecture::Lu);
        d.setOuvert(true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        dossiers().themes = mRacine.path() + QStringLiteral("/themes/");
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    void init()
    {
        QDir(mRacine.path() + QStringLiteral("/themes")).removeRecursively();
        const QString anim = theme(mRacine.path() + QStringLiteral("/themes"), QStringLiteral("ANIM"),
                                   QStringLiteral("Animaux"));
        mSerie = anim + QStringLiteral("/QUESTION/SERIE_01.TXT");
        QVERIFY(ecrit_questionnaire(mSerie, QStringLiteral("Les chats"),
                                    {fiche(QStringLiteral("Q1")), fiche(QStringLiteral("Q2"))}));
        mFakes.messages.appels.clear();
    }

    // Unsaved means that a save would write other lines than the file held
    // when it was last read or saved: however the content got there (typed,
    // undone, typed back, taken back after a crash), and until a save.
    void nonEnregistre_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("attendu");
        QTest::newRow("lu") << "lu" << false;
        QTest::newRow("titre tapé") << "titre" << true;
        QTest::newRow("question tapée") << "question" << true;
        QTest::newRow("tapé puis annulé") << "titre annule" << false;
        QTest::newRow("tapé puis remis à la main") << "titre remis" << false;
        QTest::newRow("tapé puis enregistré") << "titre enregistre" << false;
        QTest::newRow("enregistré puis annulé") << "titre enregistre annule" << true;
        QTest::newRow("marqué") << "marque" << true;
        QTest::newRow("marqué puis enregistré") << "marque enregistre" << false;
        QTest::newRow("repris, comme le fichier") << "repris pareil" << false;
        QTest::newRow("repris, autre que le fichier") << "repris autre" << true;
        QTest::newRow("repris, fichier disparu") << "repris sans fichier" << true;
        QTest::newRow("nouveau questionnaire") << "nouveau" << false;
        QTest::newRow("fermé après un changement") << "titre ferme" << false;
    }

    void nonEnregistre()
    {
        QFETCH(QString, geste);
        QFETCH(bool, attendu);
        DocumentQuestionnaire d(mContexte);
        QSignalSpy signal(&d, &DocumentQuestionnaire::nonEnregistreChange);
        const QStringList fichier = decoupe_lignes(lit(mSerie));
        if (geste.startsWith(QLatin1String("repris"))) {
            QStringList lignes = fichier;
            if (geste == QLatin1String("repris autre"))
                lignes[1] = QStringLiteral("Les chiens");
            if (geste == QLatin1String("repris sans fichier"))
                QVERIFY(QFile::remove(mSerie));
            d.prendre(mSerie, lignes);
            d.setOuvert(true);
        } else if (geste == QLatin1String("nouveau")) {
            QVERIFY(QFile::remove(mSerie));
            QCOMPARE(d.lire(mSerie), QuestionnaireOuvert::Lecture::Absent);
            d.setOuvert(true);
        } else {
            ouvre(d);
        }
        if (geste.startsWith(QLatin1String("titre")))
            tapeTitre(d, QStringLiteral("Les chiens"));
        if (geste == QLatin1String("question"))
            tapeQuestion(d, 3, QStringLiteral("Q3"));
        if (geste.startsWith(QLatin1String("marque")))
            d.marqueNonEnregistre();
        if (geste.contains(QLatin1String("remis")))
            tapeTitre(d, QStringLiteral("Les chats"));
        if (geste.contains(QLatin1String("enregistre"))) {
            const DocumentQuestionnaire::Ecriture e = d.ecrire(d.chemin(), 1);
            QVERIFY2(e.ecrit, qPrintable(e.erreur));
            // What was written is what a save writes, line for line.
            QCOMPARE(decoupe_lignes(lit(mSerie)), d.lignesAEnregistrer());
        }
        if (geste.endsWith(QLatin1String("annule")))
            d.pile()->undo();
        if (geste.endsWith(QLatin1String("ferme")))
            d.fermer();
        QCOMPARE(d.nonEnregistre(), attendu);
        // The window's title and the recovery follow the signal.
        QCOMPARE(signal.isEmpty() ? false : signal.last().first().toBool(), attendu);
        // Nothing was ever asked: the document has no window to ask from.
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    // Reading a file that holds empty blocks: they are closed up, and said
    // so; the questionnaire is what the editor holds of the file, not unsaved.
    void blocsVidesALaLecture()
    {
        QVERIFY(ecrit(mSerie, lignes(QStringList{QStringLiteral("003"), QStringLiteral("Les chats")}
                                     + lignes_fiche(fiche(QStringLiteral("Q1"))) + lignes_fiche(FicheQuestion())
                                     + lignes_fiche(fiche(QStringLiteral("Q3"))))));
        DocumentQuestionnaire d(mContexte);
        QSignalSpy annonces(&d, &DocumentQuestionnaire::annonce);
        ouvre(d);
        QCOMPARE(d.questionnaire().fiche(2).question, QStringLiteral("Q3"));
        QCOMPARE(annonces.size(), 1);
        QVERIFY(!annonces.first().first().toString().isEmpty());
        QVERIFY(!d.nonEnregistre());
    }

    // A questionnaire file that cannot be read is said so, and leaves the
    // slots empty.
    void illisible()
    {
        QVERIFY(QFile::remove(mSerie));
        QVERIFY(QDir().mkpath(mSerie));
        DocumentQuestionnaire d(mContexte);
        QCOMPARE(d.lire(mSerie), QuestionnaireOuvert::Lecture::Illisible);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QVERIFY(mFakes.messages.appels.first().texte.contains(QStringLiteral(" ne peut pas être lu.")));
        QVERIFY(d.questionnaire().blocsAEnregistrer().isEmpty());
        QVERIFY(d.questionnaire().intitule().isEmpty());
    }

    // The fields a save would write that Windows-1252 cannot hold: the
    // title and every block, or one slot only.
    void horsCodage()
    {
        DocumentQuestionnaire d(mContexte);
        ouvre(d);
        QVERIFY(d.champsHorsCodage().isEmpty());
        tapeTitre(d, QStringLiteral("Les chats → les chiens"));
        tapeQuestion(d, 2, QStringLiteral("x ≤ 4 ?"));
        // The title, then the question and its right answer (the question
        // with "!").
        QCOMPARE(d.champsHorsCodage().size(), 3);
        QCOMPARE(d.champsHorsCodage().first().place, 0);
        QCOMPARE(d.champsHorsCodage(2).size(), 2);
        for (const ChampHorsCodage &c : d.champsHorsCodage(2))
            QCOMPARE(c.place, 2);
        QVERIFY(d.champsHorsCodage(1).isEmpty());
    }

    // An empty slot between questions is closed up by the save, as a step
    // that can be undone, and the question shown keeps its place.
    void enregistrementFermeLesPlaces()
    {
        DocumentQuestionnaire d(mContexte);
        ouvre(d);
        tapeQuestion(d, 4, QStringLiteral("Q4"));
        QSignalSpy montrees(&d, &DocumentQuestionnaire::aMontrer);
        const DocumentQuestionnaire::Ecriture e = d.ecrire(d.chemin(), 4);
        QVERIFY2(e.ecrit, qPrintable(e.erreur));
        QCOMPARE(e.place, 3);
        QCOMPARE(montrees.size(), 1);
        QCOMPARE(d.questionnaire().fiche(3).question, QStringLiteral("Q4"));
        QVERIFY(e.message.startsWith(QStringLiteral("Questionnaire enregistré à ")));
        QCOMPARE(lit_questionnaire(mSerie).fiches.size(), 3);
        QVERIFY(!d.nonEnregistre());
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
