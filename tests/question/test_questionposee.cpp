// The judging of one question without any window: which rows can be
// clicked in each state, and what each click means.

#include "fakes.h"
#include "questionposee.h"

#include <QtTest>

using namespace kav;

using Jugement = QuestionPosee::Jugement;
using Etat = QuestionPosee::Etat;

namespace {

FicheQuestion fiche()
{
    FicheQuestion f;
    f.question = QStringLiteral("Capitale de l'Italie ?");
    f.reponses = {QStringLiteral("Rome"), QStringLiteral("Milan"), QStringLiteral("Turin"),
                  QStringLiteral("Naples"), QStringLiteral("Venise")};
    f.texteAide = QStringLiteral("Elle a sept collines.\r\n");
    return f;
}

} // namespace

class TestQuestionPosee : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A wrong click leaves only the right row clickable; that row then ends
    // the question, still wrong. Empty rows and repeated clicks count for
    // nothing.
    void parcours()
    {
        FakeHasard hasard;
        QuestionPosee q(fiche(), 5, 2, hasard);
        QCOMPARE(q.nb_reponses(), 3);
        const int j = q.ligne_juste();
        const int faux = (j + 1) % 3;
        QCOMPARE(q.texte_de_ligne(j), QStringLiteral("Rome"));
        QCOMPARE(q.clic(3), Jugement::Ignore);
        QCOMPARE(q.etat(), Etat::AttenteReponse);
        QCOMPARE(q.clic(faux), Jugement::Fausse);
        QCOMPARE(q.etat(), Etat::MontreBonneReponse);
        for (int r = 0; r < QuestionPosee::kLignes; ++r)
            QCOMPARE(q.cliquable(r), r == j);
        QCOMPARE(q.clic(faux), Jugement::Ignore);
        QCOMPARE(q.clic(j), Jugement::JusteApresFausse);
        QCOMPARE(q.etat(), Etat::Fermee);
        QVERIFY(!q.reponse_juste());
        QCOMPARE(q.clic(j), Jugement::Ignore);
    }

    void juste_puis_abandon()
    {
        FakeHasard hasard;
        QuestionPosee q(fiche(), 5, 1, hasard);
        QCOMPARE(q.clic(q.ligne_juste()), Jugement::Juste);
        QVERIFY(q.reponse_juste());
        QCOMPARE(q.etat(), Etat::Fermee);
        QuestionPosee r(fiche(), 5, 1, hasard);
        r.abandonne();
        QVERIFY(!r.reponse_juste());
        QVERIFY(!r.cliquable(r.ligne_juste()));
    }

    // Escape after the first click: a right answer stands (the pupil pressed
    // Escape while its win sound played), a wrong one stays wrong.
    void abandon_apres_un_clic_data()
    {
        QTest::addColumn<bool>("premierJuste");
        QTest::newRow("après la bonne réponse") << true;
        QTest::newRow("après une fausse") << false;
    }
    void abandon_apres_un_clic()
    {
        QFETCH(bool, premierJuste);
        FakeHasard hasard;
        QuestionPosee q(fiche(), 5, 3, hasard);
        const int j = q.ligne_juste();
        q.clic(premierJuste ? j : (j + 1) % q.nb_reponses());
        q.abandonne();
        QCOMPARE(q.reponse_juste(), premierJuste);
        QCOMPARE(q.etat(), Etat::Fermee);
        for (int r = 0; r < QuestionPosee::kLignes; ++r)
            QVERIFY(!q.cliquable(r));
    }

    // The help at stake 3 keeps its picture and sound, not its text.
    void aide_par_mise_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("presente");
        QTest::newRow("texte, mise 2") << 2 << QString() << true;
        QTest::newRow("texte, mise 3") << 3 << QString() << false;
        QTest::newRow("texte et image, mise 3") << 3 << QStringLiteral("/t/IMAGES/rome.bmp") << true;
    }
    void aide_par_mise()
    {
        QFETCH(int, mise);
        QFETCH(QString, image);
        QFETCH(bool, presente);
        FicheQuestion f = fiche();
        f.imageAide = image;
        FakeHasard hasard;
        QuestionPosee q(f, 5, mise, hasard);
        QCOMPARE(q.aide_presente(), presente);
        QCOMPARE(q.aide().texte.isEmpty(), mise == 3);
    }

    // What the viewer gets: something to show, a sound alone, or nothing.
    void contenus_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("son");
        QTest::addColumn<bool>("aMontrer");
        QTest::addColumn<bool>("sonSeul");
        QTest::newRow("rien") << QString() << QString() << QString() << false << false;
        QTest::newRow("blancs") << QStringLiteral("  \r\n") << QStringLiteral(" ") << QString() << false
                                << false;
        QTest::newRow("texte") << QStringLiteral("Oui.\r\n") << QString() << QStringLiteral("a.wav") << true
                               << false;
        QTest::newRow("image") << QString() << QStringLiteral("a.bmp") << QString() << true << false;
        QTest::newRow("son") << QString() << QString() << QStringLiteral("a.wav") << false << true;
    }
    void contenus()
    {
        QFETCH(QString, texte);
        QFETCH(QString, image);
        QFETCH(QString, son);
        QFETCH(bool, aMontrer);
        QFETCH(bool, sonSeul);
        const ContenuComplement c{texte, image, son};
        QCOMPARE(c.a_montrer(), aMontrer);
        QCOMPARE(c.son_seul(), sonSeul);
    }
};

QTEST_MAIN(TestQuestionPosee)
#include "test_questionposee.moc"
