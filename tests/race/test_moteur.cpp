/*
 * Runs the race engine with no widgets, so that its turns, sounds and board requests can be
 * checked step by step. VueEnregistreuse stands in for the board and records every request,
 * FakeServices provides the player, messages, draw and voice, and Partie writes themes and
 * resources into a temporary folder. Each test builds a Partie, writes one theme per player, calls
 * demarre, then drives joue_tour, victoire or quitter and checks the recorded sounds, journal
 * entries, car squares and phase. The question hook installed by Partie counts the questions, runs
 * an optional reentrant hook and then answers from a queue. Sound lists usually pass through maj,
 * so that the case of resource names does not matter.
 */
#include "fakes.h"
#include "fixtures.h"

#include "core/langueinterface.h"
#include "core/son.h"
#include "core/traductions.h"
#include "etatjeu.h"
#include "moteurcourse.h"
#include "vuecourse.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

// Records what the engine asks of the board.
class VueEnregistreuse : public VueCourse
{
public:
    // Keeps only the last image per cell for direct checks, and logs each request in order so that
    // tests can search the journal.
    void dessine_case(int cellule, const QString &image) override
    {
        cases[cellule] = image;
        journal << QStringLiteral("case %1 %2").arg(cellule).arg(image);
    }
    // Only the last cell is kept; the initial -1 means the indicator was never placed.
    void place_indicateur(int cellule) override { indicateur = cellule; }
    // Overwritten per cell, so tests read the labels as they finally stand, for example after
    // marque_cases recolours them.
    void etiquette(int cellule, const QString &texte, const QString &numero,
                   const QColor &couleur) override
    {
        textes[cellule] = texte;
        numeros[cellule] = numero;
        couleurs[cellule] = couleur;
    }
    // Logged as "couleurs N"; tour_a_deux looks for "couleurs 2" after the turn passes to blue.
    void couleurs_choix(int joueur) override { journal << QStringLiteral("couleurs %1").arg(joueur); }
    // choixVisible follows the last show or hide, and the journal entry lets a test check that
    // showing the choice was the final step of a turn.
    void montre_choix() override { choixVisible = true; journal << QStringLiteral("montre_choix"); }
    void cache_choix() override { choixVisible = false; journal << QStringLiteral("cache_choix"); }
    // Only the shown frame is stored, so a test can compare the indicator's whole sequence, such
    // as 7 down to 1.
    void montre_image_anim(int cachee, int montree) override
    {
        Q_UNUSED(cachee);
        images << montree;
    }
    // The flag ends finit_animation's loop, and the journal entry lets a test prove that the
    // indicator never started.
    void demarre_animation() override { animation = true; journal << QStringLiteral("animation"); }
    void arrete_animation() override { animation = false; }
    // The bool is written as 0 or 1, which is the form the tests search for, such as "tchao
    // C_FINI.BMP 1".
    void montre_tchao(const QString &image, bool fin) override
    {
        journal << QStringLiteral("tchao %1 %2").arg(image).arg(fin);
    }
    // Written the same way, so silences_de_victoire can rebuild the expected "credits 1 0" entry.
    void montre_credits(bool rouge, bool bleu) override
    {
        journal << QStringLiteral("credits %1 %2").arg(rouge).arg(bleu);
    }
    void cache_tchao() override { journal << QStringLiteral("cache_tchao"); }
    // Counted rather than flagged, so tests can tell one closing of the board from none.
    void ferme() override { ++fermetures; }
    void laisse_passer() override {}

    // Arrays are indexed by cell number; an empty string means nothing was ever drawn or labelled
    // there.
    std::array<QString, kCases> cases;
    std::array<QString, kCases> textes;
    std::array<QString, kCases> numeros;
    std::array<QColor, kCases> couleurs;
    int indicateur = -1;
    bool choixVisible = false;
    bool animation = false;
    QList<int> images;
    QStringList journal;
    int fermetures = 0;
};

// One game on the 8-square loop, with fakes all round.
struct Partie
{
    // imagesFin is passed on to ecrit_ressources; silences_de_victoire uses false to get a win
    // that shows no pictures.
    explicit Partie(int joueurs, bool imagesFin = true)
        : sons(fakes.lecteur, fakes.hasard)
        , moteur(etat, sons, fakes.messages, fakes.hasard, vue)
    {
        QVERIFY(dossier.isValid());
        ecrit_ressources(dossier.path() + QStringLiteral("/ressources"), imagesFin);
        // The trailing slash matters because the sound names are appended directly to this folder
        // path.
        sons.setDossierRessources(dossier.path() + QStringLiteral("/ressources/"));
        etat.nb_joueurs = joueurs;
        // The hook records the questionnaire and question numbers from the state, then runs
        // pendantQuestion while the turn is still inside its question. Only after that does it set
        // the answer; an empty queue gives a wrong answer.
        moteur.setPoseQuestion([this] {
            ++questions;
            posees << qMakePair(etat.num_questionnaire, etat.num_question);
            if (pendantQuestion)
                pendantQuestion();
            etat.reponse_juste = reponses.isEmpty() ? false : reponses.dequeue();
        });
    }

    // comptes gives each questionnaire's question count in order. Players are numbered from 1,
    // matching the indices of dossier_theme.
    void theme(int joueur, std::initializer_list<int> comptes)
    {
        etat.dossier_theme[joueur] = ecrit_theme(dossier.path(), QStringLiteral("T%1").arg(joueur),
                                                 QStringLiteral("Thème"), QString(), comptes);
    }

    // Questionnaires are loaded before the tags, and the recorded sound calls are cleared after
    // commence, so a test's sound list starts at its own turn.
    void demarre(const QStringList &tags)
    {
        moteur.charge_questionnaires();
        moteur.charge_tags(tags);
        moteur.commence();
        fakes.lecteur.appels.clear();
    }

    // Plays the turn indicator to its end.
    void finit_animation()
    {
        // Ten steps are enough for the seven frames seen in tour_a_deux; the loop stops as soon as
        // arrete_animation clears the flag.
        for (int i = 0; i < 10 && vue.animation; ++i)
            moteur.pas_animation();
    }

    QTemporaryDir dossier;
    FakeServices fakes;
    Sonorisation sons;
    EtatJeu etat;
    VueEnregistreuse vue;
    MoteurCourse moteur;
    QQueue<bool> reponses;
    int questions = 0;
    // Each pair is (questionnaire number, question number), as the engine set them when the
    // question was posed.
    QList<QPair<int, int>> posees;
    std::function<void()> pendantQuestion;
};

} // namespace

class TestMoteur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Points QStandardPaths at test locations, so the user's real files are never touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Squares cycle through the player's questionnaires by sequence number.
    void etiquettes_data()
    {
        QTest::addColumn<int>("questionnaires");
        QTest::addColumn<QStringList>("attendus"); // squares 1, 2, 3, 10, 9, 8, 7, 0
        // With one questionnaire, every square of the loop reads 01.
        QTest::newRow("un") << 1
                            << QStringList{u"01"_s, u"01"_s, u"01"_s, u"01"_s, u"01"_s, u"01"_s, u"01"_s, u"01"_s};
        // With three questionnaires, the walk reads 03, 01, 02 and repeats. Numbering follows the
        // position along the loop, modulo the count.
        QTest::newRow("trois") << 3
                               << QStringList{u"03"_s, u"01"_s, u"02"_s, u"03"_s, u"01"_s, u"02"_s, u"03"_s, u"01"_s};
    }
    void etiquettes()
    {
        QFETCH(int, questionnaires);
        QFETCH(QStringList, attendus);
        Partie p(2);
        if (questionnaires == 1) {
            p.theme(1, {4});
            p.theme(2, {4});
        } else {
            p.theme(1, {4, 4, 4});
            p.theme(2, {4, 4, 4});
        }
        p.demarre(tags_boucle());
        const QList<int> cases = parcours_boucle();
        for (int i = 0; i < cases.size(); ++i) {
            QCOMPARE(p.vue.numeros[cases[i]], attendus[i]);
            QCOMPARE(p.vue.textes[cases[i]], QStringLiteral("Titre %1").arg(attendus[i].toInt()));
            QCOMPARE(p.vue.couleurs[cases[i]], QColor(128, 0, 0));
        }
        // Square 4 is the start: it has no label, carries the indicator and no image. The last two
        // digits of a square's image mark red and blue cars, so de11 means both cars are on square
        // 0.
        QCOMPARE(p.vue.textes[4], QString());
        QCOMPARE(p.vue.numeros[4], QString());
        QCOMPARE(p.vue.indicateur, 4);
        QVERIFY(p.vue.cases[4].isEmpty());
        QCOMPARE(p.vue.cases[5], QStringLiteral("gg.bmp"));
        QCOMPARE(p.vue.cases[0], QStringLiteral("de11.bmp"));
        // Relabelling for player 2 turns the label colour from red (128,0,0) to blue (0,0,128).
        p.moteur.marque_cases(2);
        QCOMPARE(p.vue.couleurs[1], QColor(0, 0, 128));
    }

    void un_joueur_sans_voiture_bleue()
    {
        Partie p(1);
        p.theme(1, {4});
        p.demarre(tags_boucle());
        // de10 means only red stands on square 0 when there is one player.
        QCOMPARE(p.vue.cases[0], QStringLiteral("de10.bmp"));
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), 0);
    }

    // A questionnaire of 3 asked five times: a, b, c, a, b.
    void ordre_des_questions()
    {
        Partie p(1);
        p.theme(1, {3});
        p.demarre(tags_boucle());
        // Six characters hold three two-digit question numbers.
        const QString ordre = p.etat.ordre_questions[1][1];
        QCOMPARE(ordre.size(), 6);
        QList<int> tires;
        for (int i = 0; i < 5; ++i)
            tires << p.moteur.question_suivante(1, 1);
        // The sequence wraps after the third draw, so draws 4 and 5 repeat draws 1 and 2.
        // Questionnaire numbers 0 and 11 are out of range and give 0.
        QCOMPARE(tires[3], tires[0]);
        QCOMPARE(tires[4], tires[1]);
        QCOMPARE(QSet<int>({tires[0], tires[1], tires[2]}), QSet<int>({1, 2, 3}));
        QCOMPARE(p.moteur.question_suivante(1, 0), 0);
        QCOMPARE(p.moteur.question_suivante(1, 11), 0);
    }

    // The order is shuffled, not 01 02 03 ... (with a seeded draw, a
    // questionnaire of 12 comes out of order), and built for each player.
    void ordres_melanges_par_joueur()
    {
        Partie p(2);
        p.theme(1, {12});
        // Blue shares red's theme folder, yet still gets its own order of 24 characters, that is
        // twelve two-digit numbers.
        p.etat.dossier_theme[2] = p.etat.dossier_theme[1];
        p.demarre(tags_boucle());
        QString croissant;
        for (int i = 1; i <= 12; ++i)
            croissant += QString::number(i).rightJustified(2, QLatin1Char('0'));
        QVERIFY(p.etat.ordre_questions[1][1] != croissant);
        QCOMPARE(p.etat.ordre_questions[1][1].size(), 24);
        QCOMPARE(p.etat.ordre_questions[2][1].size(), 24);
        QCOMPARE(p.etat.nb_questionnaires[2], 1);
    }

    // Stakes 1, 2, 3 with a right answer: the car moves by the stake with one
    // chord a square; the question comes from the target square.
    void mises_data()
    {
        // The click sound depends on the stake, a silence follows, then one chord per square
        // moved: stake 2 gives ACCORD_A then ACCORD_B.
        QTest::addColumn<int>("mise");
        QTest::addColumn<int>("arrivee");
        QTest::addColumn<QStringList>("sons");
        QTest::newRow("1") << 1 << 1
                           << QStringList{u"CLIC01.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s};
        QTest::newRow("2") << 2 << 2
                           << QStringList{u"CLIC_02.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s, u"ACCORD_B.WAV"_s};
        QTest::newRow("3") << 3 << 3
                           << QStringList{u"CLIC_03.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s,
                                          u"ACCORD_B.WAV"_s, u"ACCORD_C.WAV"_s};
    }
    void mises()
    {
        QFETCH(int, mise);
        QFETCH(int, arrivee);
        QFETCH(QStringList, sons);
        Partie p(1);
        p.theme(1, {4, 4, 4});
        p.demarre(tags_boucle());
        // Read before the turn: the question must come from the target square's questionnaire, not
        // from the square red starts on.
        const QString numeroVise = p.vue.numeros[arrivee];
        p.reponses << true;
        p.moteur.joue_tour(mise);
        QCOMPARE(p.questions, 1);
        QCOMPARE(p.etat.mise, mise);
        QCOMPARE(p.posees[0].first, numeroVise.toInt());
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), arrivee);
        QCOMPARE(maj(p.fakes.lecteur.noms()), maj(sons));
        QCOMPARE(p.vue.cases[0], QStringLiteral("de00.bmp"));
        // The target square shows its tag prefix followed by 10, meaning red alone; square 0 falls
        // back to de00.
        QCOMPARE(p.vue.cases[arrivee], p.moteur.circuit().tag(arrivee).left(2) + QStringLiteral("10.bmp"));
        QCOMPARE(p.moteur.phase(), Phase::Choosing);
        QVERIFY(p.vue.choixVisible);
    }

    // Stake 3 with two squares left: two moves, two chords, a win. The
    // question came from the square beyond the start.
    void mise_trois_deux_cases_du_but()
    {
        Partie p(1);
        p.theme(1, {4, 4, 4});
        // Red starts on square 8 and blue is absent (-1); a stake of 3 reaches square 0 after two
        // moves, which wins.
        p.demarre(tags_avec_voitures(8, -1));
        p.reponses << true;
        const QString numeroAuDela = p.vue.numeros[1];
        // Squares 0 and 1 must differ, or the check on the question's source would prove nothing.
        QVERIFY(numeroAuDela != p.vue.numeros[0]);
        p.moteur.joue_tour(3);
        QCOMPARE(p.posees[0].first, numeroAuDela.toInt());
        QVERIFY(p.etat.arrivee);
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), 0);
        // Only two chords play, because the car stops at the goal. The win sounds and the end
        // sounds then follow in a single call of joue_tour.
        QCOMPARE(maj(p.fakes.lecteur.noms()),
                 (QStringList{u"CLIC_03.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s, u"ACCORD_B.WAV"_s,
                              u"SILENCE.WAV"_s, u"GAGNE.WAV"_s, u"SILENCE.WAV"_s, u"SILENCE.WAV"_s,
                              u"SILENCE.WAV"_s, u"MEEPMEEP.WAV"_s, u"C_FINI.WAV"_s, u"COING.WAV"_s}));
        QCOMPARE(p.vue.fermetures, 1);
        QCOMPARE(p.moteur.phase(), Phase::Ending);
        QVERIFY(p.vue.journal.contains(QStringLiteral("tchao GAGNE_R.BMP 0")));
        QVERIFY(p.vue.journal.contains(QStringLiteral("tchao C_FINI.BMP 1")));
    }

    // Silences of the win: 2 without picture, 3 with it and no credits, one
    // more per pair of credits.
    void silences_de_victoire_data()
    {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("auteurRouge");
        QTest::addColumn<QString>("auteurBleu");
        QTest::addColumn<int>("silences");
        QTest::newRow("sans image") << false << u"par A"_s << u"par B"_s << 2;
        QTest::newRow("sans crédits") << true << u""_s << u""_s << 3;
        QTest::newRow("un crédit") << true << u""_s << u"par B"_s << 4;
        QTest::newRow("deux crédits") << true << u"par A"_s << u"par B"_s << 5;
        // Both players chose the same theme: its credit once.
        QTest::newRow("même thème") << true << u"par A"_s << u"par A"_s << 4;
    }
    void silences_de_victoire()
    {
        QFETCH(bool, image);
        QFETCH(QString, auteurRouge);
        QFETCH(QString, auteurBleu);
        QFETCH(int, silences);
        Partie p(2, image);
        p.theme(1, {4});
        p.theme(2, {4});
        const bool meme = !auteurRouge.isEmpty() && auteurRouge == auteurBleu;
        // The credits are red name, red author, blue name, blue author. For "même thème" both
        // names and authors are equal, so the credit counts once: 3 + 1 = 4 silences.
        p.moteur.setCredits({QStringLiteral("Rouge"), auteurRouge, meme ? QStringLiteral("Rouge") : QStringLiteral("Bleu"),
                             auteurBleu});
        p.demarre(tags_avec_voitures(7, 0));
        // Red is the winner, which is why the win picture is GAGNE_R.
        p.etat.joueur_actif = 1;
        p.moteur.victoire();
        const QStringList noms = maj(p.fakes.lecteur.noms());
        QCOMPARE(noms.first(), QStringLiteral("GAGNE.WAV"));
        QCOMPARE(noms.count(QStringLiteral("SILENCE.WAV")), silences);
        // Skipping GAGNE and every silence must leave exactly the closing three sounds, so all the
        // silences come before MEEPMEEP.
        QCOMPARE(noms.mid(silences + 1),
                 (QStringList{u"MEEPMEEP.WAV"_s, u"C_FINI.WAV"_s, u"COING.WAV"_s}));
        QCOMPARE(p.vue.journal.contains(QStringLiteral("tchao GAGNE_R.BMP 0")), image);
        QCOMPARE(p.vue.journal.contains(QStringLiteral("tchao C_FINI.BMP 1")), image);
        if (image)
            QVERIFY(p.vue.journal.contains(QStringLiteral("credits %1 %2")
                                               .arg(!auteurRouge.isEmpty())
                                               .arg(!auteurBleu.isEmpty() && !meme)));
        QCOMPARE(p.vue.fermetures, 1);
    }

    // A wrong answer moves nothing and passes the turn.
    void mauvaise_reponse_un_joueur()
    {
        // With one player a wrong answer plays only the click: no chords, no indicator, and the
        // turn ends by showing the choice again.
        Partie p(1);
        p.theme(1, {4, 4});
        p.demarre(tags_boucle());
        p.vue.journal.clear();
        p.reponses << false;
        p.moteur.joue_tour(2);
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), 0);
        QCOMPARE(p.etat.joueur_actif, 1);
        QCOMPARE(p.fakes.lecteur.noms(), QStringList{u"CLIC_02.WAV"_s});
        QVERIFY(!p.vue.journal.contains(QStringLiteral("animation")));
        QCOMPARE(p.vue.journal.last(), QStringLiteral("montre_choix"));
        QCOMPARE(p.moteur.phase(), Phase::Choosing);
    }

    // Two players alternate whatever the answers; the indicator steps 7..1
    // to blue and 1..7 back to red, and the labels follow the player.
    void tour_a_deux()
    {
        // Blue's theme has two questionnaires, so its labels differ from red's, which lets the
        // test see whose labels are showing.
        Partie p(2);
        p.theme(1, {4});
        p.theme(2, {4, 4});
        p.demarre(tags_boucle());
        p.reponses << true;
        p.moteur.joue_tour(1);
        QCOMPARE(p.etat.joueur_actif, 2);
        QCOMPARE(p.moteur.phase(), Phase::Passing);
        QVERIFY(p.vue.animation);
        QVERIFY(!p.vue.choixVisible);
        QCOMPARE(p.fakes.lecteur.noms().last(), QStringLiteral("transit.wav"));
        // The transit is not waited for, so the indicator animation runs while it plays.
        QVERIFY(!p.fakes.lecteur.appels.last().attendre);
        p.finit_animation();
        QCOMPARE(p.vue.images, (QList<int>{7, 6, 5, 4, 3, 2, 1}));
        QCOMPARE(p.moteur.phase(), Phase::Choosing);
        QVERIFY(p.vue.journal.contains(QStringLiteral("couleurs 2")));
        QCOMPARE(p.vue.couleurs[1], QColor(0, 0, 128));
        QCOMPARE(p.vue.textes[2], QStringLiteral("Titre 2")); // blue's theme: 03 mod 2 + 1
        p.vue.images.clear();
        p.reponses << false;
        // Blue's wrong answer with stake 3 still passes the turn back, and the frames run from 1
        // up to 7. Red stays on 1 and blue on 0.
        p.moteur.joue_tour(3);
        QCOMPARE(p.etat.joueur_actif, 1);
        p.finit_animation();
        QCOMPARE(p.vue.images, (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(p.vue.couleurs[1], QColor(128, 0, 0));
        QCOMPARE(p.vue.textes[2], QStringLiteral("Titre 1"));
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), 1);
        QCOMPARE(p.moteur.circuit().trouve_voiture(2), 0);
    }

    // Moving onto the other car: u"coing.wav"_s for red, u"meepmeep.wav"_s for
    // blue, and the square shows both cars.
    void rencontres_data()
    {
        QTest::addColumn<int>("joueur");
        QTest::addColumn<QString>("son");
        QTest::newRow("rouge") << 1 << u"coing.wav"_s;
        QTest::newRow("bleu") << 2 << u"meepmeep.wav"_s;
    }
    void rencontres()
    {
        QFETCH(int, joueur);
        QFETCH(QString, son);
        Partie p(2);
        p.theme(1, {4});
        p.theme(2, {4});
        // The mover stands on square 1, the other car on square 2.
        p.demarre(joueur == 1 ? tags_avec_voitures(1, 2) : tags_avec_voitures(2, 1));
        p.etat.joueur_actif = joueur;
        p.reponses << true;
        p.moteur.joue_tour(1);
        // The meeting sound plays between the silence and the first chord, so only the first four
        // sounds are compared.
        QCOMPARE(maj(p.fakes.lecteur.noms().mid(0, 4)),
                 maj(QStringList{u"CLIC01.WAV"_s, u"SILENCE.WAV"_s, son, u"ACCORD_A.WAV"_s}));
        // oe11 shows both cars on square 2 after the move.
        QCOMPARE(p.vue.cases[2], QStringLiteral("oe11.bmp"));
    }

    // A click that arrives while a turn runs never starts a second turn,
    // nor quits the game.
    void pas_de_second_tour()
    {
        Partie p(2);
        p.theme(1, {4});
        p.theme(2, {4});
        p.demarre(tags_boucle());
        p.reponses << true;
        // Both reentrant calls happen inside the question: the extra turn must be ignored, and
        // quitter must not even ask.
        p.pendantQuestion = [&p] {
            p.moteur.joue_tour(2);
            p.moteur.quitter();
        };
        int relances = 0;
        // Each sound of the running turn also tries a new turn. Quitting is accepted during the
        // transit (see the test after quitter), so it is only tried outside Passing.
        p.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &) {
            ++relances;
            p.moteur.joue_tour(3);
            if (p.moteur.phase() != Phase::Passing)
                p.moteur.quitter();
        };
        p.moteur.joue_tour(1);
        // At least three sounds played, so the reentrant calls really ran while the turn was busy.
        QVERIFY(relances >= 3);
        QCOMPARE(p.questions, 1);
        QVERIFY(p.fakes.messages.appels.isEmpty());
        // Red moved only by the first stake, 1; the stakes of 2 and 3 had no effect.
        QCOMPARE(p.moteur.circuit().trouve_voiture(1), 1);
        // While the indicator turns, the zones are off too.
        p.fakes.lecteur.pendant = nullptr;
        // During Passing the indicator is turning, so this turn is refused; it is accepted only
        // once the animation ends.
        p.moteur.joue_tour(1);
        QCOMPARE(p.questions, 1);
        p.finit_animation();
        p.moteur.joue_tour(1);
        QCOMPARE(p.questions, 2);
    }

    // Quit: No keeps the game as it was, Yes runs the end sequence without
    // any win.
    void quitter()
    {
        Partie p(1);
        p.theme(1, {4});
        p.demarre(tags_boucle());
        // The first confirmation is answered No, the next one Yes.
        p.fakes.messages.reponses << Messages::Reponse::Non << Messages::Reponse::Oui;
        p.moteur.quitter();
        QCOMPARE(p.fakes.messages.appels.size(), 1);
        const auto appel = p.fakes.messages.appels.first();
        QCOMPARE(appel.texte, QStringLiteral("On abandonne cette partie ?"));
        QCOMPARE(appel.titre, QStringLiteral("Kavrilo"));
        QCOMPARE(appel.icone, Messages::Icone::Question);
        QCOMPARE(appel.boutons, Messages::Boutons::OuiNon);
        QCOMPARE(p.moteur.phase(), Phase::Choosing);
        // Refusing plays nothing and keeps the board open.
        QVERIFY(p.fakes.lecteur.appels.isEmpty());
        QCOMPARE(p.vue.fermetures, 0);
        p.moteur.quitter();
        // A confirmed quit plays only the end sounds; no win picture or sound appears.
        QCOMPARE(maj(p.fakes.lecteur.noms()), (QStringList{u"C_FINI.WAV"_s, u"COING.WAV"_s}));
        QVERIFY(!p.vue.journal.join(QLatin1Char(' ')).contains(QStringLiteral("GAGNE")));
        QCOMPARE(p.vue.fermetures, 1);
        QCOMPARE(p.moteur.phase(), Phase::Ending);
    }

    // With the sound off, the turn's transit is a pause that handles events:
    // a quit confirmed then ends the game, and the indicator does not start
    // again afterwards.
    void quitter_pendant_la_pause_du_transit()
    {
        Partie p(2);
        p.theme(1, {4});
        p.theme(2, {4});
        p.demarre(tags_boucle());
        // With the sound off, each sound becomes a pause, and action fires on the second player
        // call, the transit.
        p.sons.setSonActif(false);
        p.reponses << false;
        // CLIC01, then the transit: the second call.
        p.fakes.lecteur.action = {1, [&p](bool pause) {
                                      QVERIFY(pause);
                                      p.moteur.quitter();
                                  }};
        p.moteur.joue_tour(1);
        QCOMPARE(p.fakes.messages.appels.size(), 1);
        // The board closes once, and the missing "animation" entry shows the indicator never
        // started after the quit.
        QCOMPARE(p.vue.fermetures, 1);
        QCOMPARE(p.moteur.phase(), Phase::Ending);
        QVERIFY(!p.vue.animation);
        QVERIFY(!p.vue.journal.contains(QStringLiteral("animation")));
    }

    // A click on the win picture stops everything: no more sound, the board
    // is not closed through the end sequence.
    void interruption()
    {
        Partie p(1);
        p.theme(1, {4});
        // Red on 7 with a right stake-1 answer reaches the goal, so the win starts. interrompt is
        // called while GAGNE.WAV plays.
        p.demarre(tags_avec_voitures(7, -1));
        p.reponses << true;
        p.fakes.lecteur.pendant = [&p](const FakeLecteur::Appel &a) {
            if (a.chemin.endsWith(QStringLiteral("GAGNE.WAV")))
                p.moteur.interrompt();
        };
        p.moteur.joue_tour(1);
        QCOMPARE(p.fakes.lecteur.noms().last(), QStringLiteral("GAGNE.WAV"));
        QCOMPARE(p.vue.fermetures, 0);
        // GAGNE is the last sound, nothing closed the board, and the player was stopped at least
        // once.
        QVERIFY(p.fakes.lecteur.arrets > 0);
    }

    void interrupteur_son()
    {
        Partie p(1);
        QVERIFY(p.sons.son_actif());
        // bascule_son returns the new state: the first call turns the sound off, the second turns
        // it back on.
        QVERIFY(!p.moteur.bascule_son());
        p.theme(1, {4});
        p.demarre(tags_boucle());
        p.moteur.joue_tour(1);
        // The empty answer queue makes the answer wrong, so the only sound, the click, is recorded
        // as a pause.
        QCOMPARE(p.fakes.lecteur.noms(), QStringList{u"(pause)"_s});
        QVERIFY(p.moteur.bascule_son());
        QVERIFY(p.sons.son_actif());
    }

    // With reading aloud on, the game says whose turn it is once the turn's
    // own sounds are over, when the player may choose: at the start, after
    // the chords or the click of a one-player turn, after the transit and the
    // indicator of a two-player one. Reading off, or the sound switch off,
    // nothing is said. Each entry is what is said, with the sounds heard
    // before it, from the turn's click on.
    void annonce_du_tour_data()
    {
        QTest::addColumn<int>("joueurs");
        QTest::addColumn<bool>("juste");
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("son");
        QTest::addColumn<QStringList>("attendu");
        const QString rouge = u"Au tour du joueur rouge"_s;
        const QString bleu = u"Au tour du joueur bleu"_s;
        QTest::newRow("un joueur, juste")
            << 1 << true << true << true
            << QStringList{rouge + u" après "_s,
                           rouge + u" après CLIC_02.WAV SILENCE.WAV ACCORD_A.WAV ACCORD_B.WAV"_s};
        QTest::newRow("un joueur, faux")
            << 1 << false << true << true
            << QStringList{rouge + u" après "_s, rouge + u" après CLIC_02.WAV"_s};
        QTest::newRow("deux joueurs, juste")
            << 2 << true << true << true
            << QStringList{rouge + u" après "_s,
                           bleu + u" après CLIC_02.WAV SILENCE.WAV ACCORD_A.WAV ACCORD_B.WAV TRANSIT.WAV"_s};
        QTest::newRow("deux joueurs, faux")
            << 2 << false << true << true
            << QStringList{rouge + u" après "_s, bleu + u" après CLIC_02.WAV TRANSIT.WAV"_s};
        QTest::newRow("lecture arrêtée") << 2 << true << false << true << QStringList{};
        // The sound switch mutes the interface sounds, not the reading.
        QTest::newRow("son coupé")
            << 1 << true << true << false
            << QStringList{rouge + u" après "_s, rouge + u" après (PAUSE) (PAUSE) (PAUSE) (PAUSE)"_s};
    }
    // In "son coupé" the four pauses stand for the click, the silence and two chords, which shows
    // that the reading still happens with the interface sounds muted.
    void annonce_du_tour()
    {
        QFETCH(int, joueurs);
        QFETCH(bool, juste);
        QFETCH(bool, lecture);
        QFETCH(bool, son);
        QFETCH(QStringList, attendu);
        Partie p(joueurs);
        p.theme(1, {4});
        p.theme(2, {4});
        p.etat.lecture_voix = lecture;
        p.sons.setSonActif(son);
        p.moteur.setVoix(&p.fakes.voix);
        QStringList dits;
        p.fakes.voix.pendant = [&p, &dits](const QString &texte) {
            // Each spoken text is tagged with the sounds heard so far, giving entries such as "…
            // après CLIC_02.WAV TRANSIT.WAV".
            dits << texte + u" après "_s + maj(p.fakes.lecteur.noms()).join(u' ');
        };
        // Whether the voice still speaks as each sound starts.
        QList<bool> parleAuSon;
        p.fakes.lecteur.pendant = [&p, &parleAuSon](const FakeLecteur::Appel &) {
            parleAuSon << p.fakes.voix.parle();
        };
        p.demarre(tags_boucle());
        // Voice states recorded during demarre are dropped, so the first entry belongs to the
        // turn's click.
        parleAuSon.clear();
        p.reponses << juste;
        p.moteur.joue_tour(2);
        // Nothing is said while the indicator turns.
        QCOMPARE(dits.size(), std::min<qsizetype>(attendu.size(), joueurs == 2 ? 1 : 2));
        p.finit_animation();
        QCOMPARE(p.moteur.phase(), Phase::Choosing);
        QCOMPARE(dits, attendu);
        // A click on a stake silences what is being said before its sound.
        if (!attendu.isEmpty()) {
            QVERIFY(!parleAuSon.isEmpty());
            // The click on a stake stops the start announcement before its own sound plays.
            QVERIFY(!parleAuSon.first());
        }
    }

    // The game's own words are in the interface language and read with that
    // language's voice, whatever the languages of the theme being played.
    void annonce_dans_la_langue_de_l_interface_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("français") << u"fr"_s << u"Au tour du joueur rouge"_s;
        QTest::newRow("anglais") << u"en"_s << u"Red player's turn"_s;
    }
    void annonce_dans_la_langue_de_l_interface()
    {
        QFETCH(QString, langue);
        QFETCH(QString, attendu);
        // The interface language is set before the game starts, and set back to French afterwards
        // so later tests stay in French.
        QVERIFY(fixe_langue_interface(langue));
        installe_traductions();
        Partie p(1);
        p.theme(1, {4});
        p.etat.langue_questions[1] = u"de"_s;
        p.etat.langue_reponses[1] = u"it"_s;
        p.etat.lecture_voix = true;
        p.moteur.setVoix(&p.fakes.voix);
        p.demarre(tags_boucle());
        fixe_langue_interface(u"fr"_s);
        installe_traductions();
        QCOMPARE(p.fakes.voix.dits.value(0), attendu);
        // The voice's language is the interface's, not the de or it set for the theme's questions
        // and answers.
        QCOMPARE(p.fakes.voix.langues.value(0), langue);
    }

    // A quit confirmed silences the voice before the end sounds.
    void quitter_fait_taire()
    {
        Partie p(1);
        p.theme(1, {4});
        p.etat.lecture_voix = true;
        p.moteur.setVoix(&p.fakes.voix);
        p.demarre(tags_boucle());
        // The fake voice is still speaking after the announcements, so the quit has something to
        // silence.
        QVERIFY(p.fakes.voix.parle());
        p.reponses << false;
        p.moteur.joue_tour(1);
        QVERIFY(p.fakes.voix.parle());
        p.fakes.messages.reponses << Messages::Reponse::Oui;
        bool parleALaFin = true;
        p.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &) { parleALaFin = p.fakes.voix.parle(); };
        p.moteur.quitter();
        QVERIFY(!parleALaFin);
        // Two things were said: the start announcement and the one after the wrong one-player
        // turn.
        QCOMPARE(p.fakes.voix.dits.size(), 2);
    }

    // Themes that break the playable-theme rules never crash the engine: a
    // square without a usable questionnaire asks nothing and the turn passes.
    void themes_casses_data()
    {
        QTest::addColumn<QList<int>>("comptes");
        QTest::addColumn<int>("presents");
        QTest::newRow("aucun questionnaire") << QList<int>{} << 0;
        // -1 leaves a gap in the numbering, so only two questionnaires are found. A count of 0
        // still counts as one present questionnaire.
        QTest::newRow("trou dans les numéros") << QList<int>{4, -1, 4} << 2;
        QTest::newRow("compte nul") << QList<int>{0} << 1;
    }
    void themes_casses()
    {
        QFETCH(QList<int>, comptes);
        QFETCH(int, presents);
        Partie p(1);
        // The branches exist because theme takes an initializer_list, which cannot be built from a
        // list of runtime length.
        if (comptes.isEmpty())
            p.theme(1, {});
        else if (comptes.size() == 1)
            p.theme(1, {comptes[0]});
        else
            p.theme(1, {comptes[0], comptes[1], comptes[2]});
        p.demarre(tags_boucle());
        QCOMPARE(p.etat.nb_questionnaires[1], presents);
        // Each stake must bring the turn back to Choosing, even when the square has no usable
        // questionnaire.
        for (int mise = 1; mise <= 3; ++mise) {
            p.reponses << true;
            p.moteur.joue_tour(mise);
            QCOMPARE(p.moteur.phase(), Phase::Choosing);
        }
        // Any question that was posed has numbers of at least 1; a broken questionnaire never
        // yields question 0.
        for (const auto &posee : std::as_const(p.posees)) {
            QVERIFY(posee.first >= 1);
            QVERIFY(posee.second >= 1);
        }
    }
};

// A GUI-less main is enough, because the board here is the recording view and not a widget.
QTEST_GUILESS_MAIN(TestMoteur)
#include "test_moteur.moc"
