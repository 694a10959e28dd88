// The editor's data logic, without any window: the slots, the length rule,
// the chooser's lists, theme creation, the replace question and the copy of
// a question with its media.

#include "themes/catalogue.h"
#include "questionnaire/copiequestion.h"
#include "base/fichiersediteur.h"
#include "questionnaire/questionnaireouvert.h"
#include "formats/importquestions.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "fakes.h"
#include "outils.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// Builds a filled record whose first answer is the question followed by "-juste" and whose other
// four answers are the fixed letters b to e. For example, fiche("Q3") gives "Q3" with answers
// "Q3-juste", "b", "c", "d", "e". Even fiche("") carries five answers, which is why the tests
// below clear them when they need a truly empty block.
FicheQuestion fiche(const QString &question)
{
    FicheQuestion f;
    f.question = question;
    f.reponses = {question + QStringLiteral("-juste"), QStringLiteral("b"), QStringLiteral("c"),
                  QStringLiteral("d"), QStringLiteral("e")};
    return f;
}

// Writes fiche("Qn") into slot n through the reference that modifiable(n) returns, leaving every
// other slot at its default. For example, {1, 3} fills slots 1 and 3 and leaves slot 2 empty, a
// single gap.
void remplit(QuestionnaireOuvert &q, const QList<int> &places)
{
    for (int n : places)
        q.modifiable(n) = fiche(QStringLiteral("Q%1").arg(n));
}

} // namespace

// Every slot builds its own questionnaire, temporary folders and fakes, so no test depends on
// another or on the order they run in.
class TestLogique : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The walk from slot 1 crosses a single empty slot but stops at two in a row. {1, 2, 4} gives
    // length 4, fin(1) 5 (the slot after the last question) and 3 blocks, because the gap is not
    // written. {1, 2, 5} stops at slots 3 and 4, giving length 2. {2, 3} crosses the empty first
    // slot, giving length 3. {3, 4} stops at once, giving 0. With all 200 slots filled, fin(1)
    // stays 200 because there is no slot 201.
    void longueurEtFin_data()
    {
        QTest::addColumn<QList<int>>("remplies");
        QTest::addColumn<int>("longueur");
        QTest::addColumn<int>("finDepuisUn");
        QTest::addColumn<int>("blocs"); // written: an empty slot never is
        QTest::newRow("vide") << QList<int>{} << 0 << 1 << 0;
        QTest::newRow("1 a 5") << QList<int>{1, 2, 3, 4, 5} << 5 << 6 << 5;
        QTest::newRow("un trou") << QList<int>{1, 2, 4} << 4 << 5 << 3;
        QTest::newRow("deux trous") << QList<int>{1, 2, 5} << 2 << 3 << 2;
        QTest::newRow("premiere vide") << QList<int>{2, 3} << 3 << 4 << 2;
        QTest::newRow("premieres vides") << QList<int>{3, 4} << 0 << 1 << 0;
        QList<int> toutes;
        for (int i = 1; i <= 200; ++i)
            toutes.append(i);
        QTest::newRow("pleine") << toutes << 200 << 200 << 200;
        QTest::newRow("199 et 200") << QList<int>{1, 199, 200} << 1 << 2 << 1;
    }

    // Runs one row of the table above. A single filled questionnaire is checked for its length,
    // the end of the walk from slot 1 and the number of blocks a save would write.
    void longueurEtFin()
    {
        QFETCH(QList<int>, remplies);
        QFETCH(int, longueur);
        QFETCH(int, finDepuisUn);
        QFETCH(int, blocs);
        QuestionnaireOuvert q;
        remplit(q, remplies);
        QCOMPARE(q.longueur(), longueur);
        QCOMPARE(q.fin(1), finDepuisUn);
        QCOMPARE(q.blocsAEnregistrer().size(), blocs);
        // Besides their count, none of the blocks a save would write may have a blank question, so
        // a crossed gap never reaches the file.
        for (const FicheQuestion &f : q.blocsAEnregistrer())
            QVERIFY(!f.question.trimmed().isEmpty());
    }

    // A file holding blocks without a question, left by hand or by an older
    // version: two of them in a row used to end the slots' walk, hiding every
    // later question, and the next save dropped them. "" is an empty block,
    // " " a question of spaces, "~" an empty question with answers: the
    // author's unfinished work, kept as a question to write.
    void blocsVidesALaLecture_data()
    {
        QTest::addColumn<QStringList>("blocs");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("retires");
        QTest::addColumn<int>("aEcrire");
        // For "trois vides", the three empty blocks are dropped at load, so Q5 and Q6 land in
        // slots 2 and 3 and the walk is not cut short by the run of empties.
        QTest::newRow("trois vides") << QStringList{"Q1"_s, ""_s, ""_s, ""_s, "Q5"_s, "Q6"_s}
                                     << QStringList{"Q1"_s, "Q5"_s, "Q6"_s} << 3 << 0;
        QTest::newRow("un trou") << QStringList{"Q1"_s, " "_s, "Q3"_s} << QStringList{"Q1"_s, "Q3"_s} << 1 << 0;
        QTest::newRow("au debut") << QStringList{""_s, ""_s, "Q3"_s} << QStringList{"Q3"_s} << 2 << 0;
        QTest::newRow("a la fin") << QStringList{"Q1"_s, ""_s, ""_s} << QStringList{"Q1"_s} << 2 << 0;
        // The "~" block keeps its answers and stays in slot 2 as a place to write, while the plain
        // empty block after it is dropped. This gives one block removed and one kept.
        QTest::newRow("avec des reponses") << QStringList{"Q1"_s, "~"_s, ""_s, "Q4"_s}
                                           << QStringList{"Q1"_s, ""_s, "Q4"_s} << 1 << 1;
        // Two "~" blocks in a row are not two empty slots, since each holds answers. Both stay,
        // and the walk still reaches Q3 in slot 3.
        QTest::newRow("deux a ecrire de suite") << QStringList{"~"_s, "~"_s, "Q3"_s}
                                                << QStringList{""_s, ""_s, "Q3"_s} << 0 << 2;
        QTest::newRow("aucun") << QStringList{"Q1"_s, "Q2"_s} << QStringList{"Q1"_s, "Q2"_s} << 0 << 0;
    }

    // Writes the row's blocks to a real file with ecrit_questionnaire, loads it back, then
    // compares what the slots show, what a save would write and the counts reported for blank
    // blocks.
    void blocsVidesALaLecture()
    {
        QFETCH(QStringList, blocs);
        QFETCH(QStringList, places);
        QFETCH(int, retires);
        QFETCH(int, aEcrire);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("SERIE_01.TXT"));
        QList<FicheQuestion> fiches;
        // Turns each row entry into a block. A blank entry loses its answers and becomes truly
        // empty. "~" keeps five answers but gets an empty question and the first answer "perdue",
        // which later identifies the kept blocks.
        for (const QString &b : blocs) {
            FicheQuestion f = fiche(b);
            // " " is blank once trimmed, so it is stored as a question of spaces with no answers.
            // The "un trou" row expects it to be dropped like "".
            if (b.trimmed().isEmpty())
                f.reponses = {};
            if (b == QLatin1String("~")) {
                f.question.clear();
                f.reponses[0] = QStringLiteral("perdue");
            }
            fiches.append(f);
        }
        QVERIFY(ecrit_questionnaire(chemin, QStringLiteral("T"), fiches));
        QuestionnaireOuvert q;
        // The load must succeed before any slot is inspected; every later check reads the slots
        // that charger filled.
        QCOMPARE(q.charger(chemin), QuestionnaireOuvert::Lecture::Lu);
        QStringList vues;
        // Only slots 1 up to the expected count are read. Anything past them is covered by the
        // fin(1) check that follows.
        for (int n = 1; n <= places.size(); ++n)
            vues.append(q.fiche(n).question);
        QCOMPARE(vues, places);
        // ">>" from slot 1 reaches the slot after the last question.
        QCOMPARE(q.fin(1), places.size() + 1);
        QStringList ecrites;
        for (const FicheQuestion &f : q.blocsAEnregistrer())
            ecrites.append(f.question);
        QCOMPARE(ecrites, places);
        QCOMPARE(q.videsALaLecture().retires, retires);
        QCOMPARE(q.videsALaLecture().aEcrire, aEcrire);
        // The message about blank blocks is empty exactly when nothing was removed and nothing
        // kept. With two or more removals it gives their count, and it mentions "à écrire" only
        // when a block was kept.
        const QString texte = QuestionnaireOuvert::texteVides(q.videsALaLecture(), true);
        QCOMPARE(texte.isEmpty(), retires == 0 && aEcrire == 0);
        if (retires > 1)
            QVERIFY2(texte.contains(QStringLiteral("%1 blocs sans question").arg(retires)), qPrintable(texte));
        QCOMPARE(texte.contains(QStringLiteral("à écrire")), aEcrire > 0);
        // The blocks kept have their answers, and are the ones to write.
        QCOMPARE(q.placesAEcrire().size(), aEcrire);
        // Each kept place must hold the "perdue" answer. This shows the kept slots are the "~"
        // blocks from the file and not freshly emptied slots.
        for (int k : q.placesAEcrire())
            QCOMPARE(q.fiche(k).reponses[0], QStringLiteral("perdue"));
    }

    // A slot to write is part of the questionnaire: the walk goes across it,
    // closing up leaves it, an import places after it, its answers can be
    // typed while its question is still blank, and deleting the blocks to
    // write closes them up.
    void placesAEcrire()
    {
        // Slots 2 and 3 get a record with only an image: no question and no answers. That is
        // enough for aEcrire to hold, while filled slot 1 and empty slot 5 are not to write.
        QuestionnaireOuvert q;
        remplit(q, {1});
        // This record deliberately has only an image, so it tests that some field other than the
        // question is what makes a slot count as to write.
        FicheQuestion sansQuestion;
        sansQuestion.image = QStringLiteral("CHAT.BMP");
        q.modifiable(2) = sansQuestion;
        q.modifiable(3) = sansQuestion;
        q.modifiable(4) = fiche(QStringLiteral("Q4"));
        QVERIFY(q.aEcrire(2) && q.aEcrire(3) && !q.aEcrire(1) && !q.aEcrire(5));
        // The walk counts slots 2 and 3 as part of the questionnaire, not as gaps. That gives
        // length 4 and fin(1) 5, and refermer below removes nothing.
        QCOMPARE(q.longueur(), 4);
        QCOMPARE(q.fin(1), 5);
        QCOMPARE(q.refermer().retires, 0);
        QCOMPARE(q.placesAEcrire(), (QList<int>{2, 3}));
        // All four blocks are written, the two without a question included, so a save keeps the
        // author's unfinished work.
        QCOMPARE(q.blocsAEnregistrer().size(), 4);
        // ranger accepts an empty question on a slot to write, stores the typed answers and leaves
        // the image in place. On a filled slot a blank question is refused, as
        // rangerGardeLaPlaceQuandLaQuestionEstVide shows.
        QVERIFY(q.ranger(2, QString(), {QStringLiteral("oui"), QStringLiteral("non"), {}, {}, {}}));
        QCOMPARE(q.fiche(2).reponses[0], QStringLiteral("oui"));
        QCOMPARE(q.fiche(2).image, QStringLiteral("CHAT.BMP"));
        // Slot 6 is past the questionnaire and not to write, so answers without a question are
        // refused there and the slot stays unoccupied.
        QVERIFY(!q.ranger(6, QString(), {QStringLiteral("oui"), {}, {}, {}, {}}));
        QVERIFY(!q.occupee(6));
        QVERIFY(q.insertionPossible(3));

        // An import fills the first slot that is neither filled nor to write.
        QuestionnaireOuvert importe = q;
        // The import works on a copy so that q is untouched. The single GIFT question goes to slot
        // 5, skipping slots 2 and 3 because they are to write, and slot 2 keeps its image.
        const RapportImport r = importe_questions(QByteArray("Nouvelle ? {=oui ~non}\n"), QStringLiteral("n.gift"), importe);
        QCOMPARE(r.prises.size(), 1);
        QCOMPARE(r.prises.first().place, 5);
        QCOMPARE(importe.fiche(2).image, QStringLiteral("CHAT.BMP"));

        // The text names the to-write places in order, "2, 3". The second argument is passed as 0
        // here.
        const QString question = QuestionnaireOuvert::questionAEcrire(q.placesAEcrire(), 0);
        QVERIFY2(question.startsWith(QStringLiteral("Les questions n° 2, 3 n'ont pas de texte")), qPrintable(question));
        QCOMPARE(QuestionnaireOuvert::boutonsAEcrire(2).size(), 3);
        // retirerAEcrire drops slots 2 and 3, even though answers were typed into slot 2. Q4 then
        // moves up to slot 2 and the length falls to 2.
        q.retirerAEcrire();
        QCOMPARE(q.placesAEcrire(), QList<int>());
        QCOMPARE(q.fiche(2).question, QStringLiteral("Q4"));
        QCOMPARE(q.longueur(), 2);
    }

    // An empty slot left between questions in the window is closed up before
    // a save, the questions after it moving up with every field.
    void refermer_data()
    {
        QTest::addColumn<QList<int>>("remplies");
        QTest::addColumn<QStringList>("apres"); // questions of slots 1..5
        QTest::addColumn<int>("retires");
        // For "un trou" with {1, 2, 4, 5}, Q4 and Q5 each move up one slot, leaving slot 5 empty:
        // one gap removed.
        QTest::newRow("un trou") << QList<int>{1, 2, 4, 5} << QStringList{"Q1"_s, "Q2"_s, "Q4"_s, "Q5"_s, ""_s} << 1;
        // Each single gap is closed, so Q3 moves up once and Q5 moves up twice, giving two
        // removals.
        QTest::newRow("deux trous") << QList<int>{1, 3, 5} << QStringList{"Q1"_s, "Q3"_s, "Q5"_s, ""_s, ""_s} << 2;
        // An empty first slot is a gap like any other: Q2 and Q3 move into slots 1 and 2.
        QTest::newRow("premiere") << QList<int>{2, 3} << QStringList{"Q2"_s, "Q3"_s, ""_s, ""_s, ""_s} << 1;
        QTest::newRow("aucun") << QList<int>{1, 2} << QStringList{"Q1"_s, "Q2"_s, ""_s, ""_s, ""_s} << 0;
    }

    // Closes up the gaps of one row's questionnaire and checks three things: where the questions
    // land, that a save would write the same blocks, and that a whole record moved with its
    // question.
    void refermer()
    {
        QFETCH(QList<int>, remplies);
        QFETCH(QStringList, apres);
        QFETCH(int, retires);
        QuestionnaireOuvert q;
        remplit(q, remplies);
        // The last question gets an image. After closing up it must sit at slot remplies.size(),
        // which shows every field moves with the question. With {1, 3, 5}, the image ends in slot
        // 3.
        q.modifiable(remplies.last()).image = QStringLiteral("DERNIERE.BMP");
        // Captured before closing up. A save already skips single gaps, so refermer must not
        // change what would be written.
        const QList<FicheQuestion> avant = q.blocsAEnregistrer();
        QCOMPARE(q.refermer().retires, retires);
        QStringList vues;
        for (int n = 1; n <= 5; ++n)
            vues.append(q.fiche(n).question);
        QCOMPARE(vues, apres);
        QCOMPARE(q.blocsAEnregistrer(), avant);
        QCOMPARE(q.fiche(remplies.size()).image, QStringLiteral("DERNIERE.BMP"));
    }

    // Copying an empty slot used to append a block without a question, and
    // two of them hid what was copied after them.
    void copieDUneQuestionVideRefusee()
    {
        // The target file starts with one question, Z1. Its bytes are kept so every refused copy
        // can be checked to leave it byte for byte the same.
        QTemporaryDir racine;
        const QString themes = racine.path() + QStringLiteral("/themes");
        const QString anim = theme(themes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        const QString origine = anim + QStringLiteral("/QUESTION/SERIE_01.TXT");
        const QString cible = anim + QStringLiteral("/QUESTION/SERIE_02.TXT");
        QVERIFY(ecrit(cible, lignes({"001"_s, "Cible"_s, "Z1"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s})));
        const QByteArray avant = lit(cible);
        // Both a null question and a question of spaces are refused twice: by ajoute_fiche, with
        // an error that mentions "vide", and by copie_question, with EcritureImpossible. The
        // target file is unchanged after each.
        for (const QString &question : {QString(), QStringLiteral("   ")}) {
            FicheQuestion f = fiche(question);
            QString erreur;
            QVERIFY(!ajoute_fiche(cible, f, &erreur));
            QVERIFY(erreur.contains(QStringLiteral("vide")));
            const ResultatCopieQuestion r = copie_question(f, cible, origine, dossiers_du_theme(anim),
                                                           dossiers_du_theme(anim));
            QCOMPARE(r.etat, ResultatCopieQuestion::Etat::EcritureImpossible);
            QCOMPARE(lit(cible), avant);
        }
        // A real question is then copied and appended after Z1, so loading the target gives Q1 in
        // slot 2 and a walk that ends at slot 3.
        QCOMPARE(copie_question(fiche(QStringLiteral("Q1")), cible, origine, dossiers_du_theme(anim),
                                dossiers_du_theme(anim))
                     .etat,
                 ResultatCopieQuestion::Etat::Copiee);
        QuestionnaireOuvert q;
        q.charger(cible);
        QCOMPARE(q.fin(1), 3);
        QCOMPARE(q.fiche(2).question, QStringLiteral("Q1"));
    }

    // Checks how ranger stores what was typed: what it refuses on a filled slot, how it cleans the
    // question and answers, and what happens past the last slot.
    void rangerGardeLaPlaceQuandLaQuestionEstVide()
    {
        QuestionnaireOuvert q;
        remplit(q, {1});
        const FicheQuestion avant = q.fiche(1);
        // On filled slot 1, a question of spaces is refused and the whole record stays as it was.
        // The typed answer "x" is not stored either.
        QVERIFY(!q.ranger(1, QStringLiteral("   "), {QStringLiteral("x"), {}, {}, {}, {}}));
        QCOMPARE(q.fiche(1), avant);
        // The question is trimmed, answers are kept as typed, pasted line
        // breaks become spaces so the block keeps its six lines.
        QVERIFY(q.ranger(2, QStringLiteral("  Deux\r\nlignes "),
                         {QStringLiteral(" a "), QStringLiteral("b\nc"), {}, {}, {}}));
        QCOMPARE(q.fiche(2).question, QStringLiteral("Deux lignes"));
        QCOMPARE(q.fiche(2).reponses[0], QStringLiteral(" a "));
        QCOMPARE(q.fiche(2).reponses[1], QStringLiteral("b c"));
        // Past the 200 slots, nothing is stored and an empty record is read.
        QVERIFY(!q.ranger(201, QStringLiteral("Q"), {}));
        QCOMPARE(q.fiche(201), FicheQuestion());
    }

    void supprimer_data()
    {
        QTest::addColumn<QList<int>>("remplies");
        QTest::addColumn<int>("supprimee");
        QTest::addColumn<QStringList>("apres"); // questions of slots 1..6
        QTest::newRow("milieu") << QList<int>{1, 2, 3, 4} << 2
                                << QStringList{"Q1"_s, "Q3"_s, "Q4"_s, ""_s, ""_s, ""_s};
        QTest::newRow("derniere") << QList<int>{1, 2, 3} << 3
                                  << QStringList{"Q1"_s, "Q2"_s, ""_s, ""_s, ""_s, ""_s};
        // The shift goes on across a single empty slot, as the save does.
        QTest::newRow("passe le trou") << QList<int>{1, 2, 4, 5} << 1
                                       << QStringList{"Q2"_s, ""_s, "Q4"_s, "Q5"_s, ""_s, ""_s};
        // Deleting slot 2 pulls the empty slot 3 into slot 2 and moves Q4 and Q5 up one.
        QTest::newRow("juste avant le trou") << QList<int>{1, 2, 4, 5} << 2
                                             << QStringList{"Q1"_s, ""_s, "Q4"_s, "Q5"_s, ""_s, ""_s};
        // A question between two single gaps: the gaps would join, so one goes.
        QTest::newRow("entre deux trous") << QList<int>{1, 3, 5} << 3
                                          << QStringList{"Q1"_s, ""_s, "Q5"_s, ""_s, ""_s, ""_s};
        // Deleting the empty slot itself just moves Q3 up into slot 2.
        QTest::newRow("la place vide") << QList<int>{1, 3} << 2
                                       << QStringList{"Q1"_s, "Q3"_s, ""_s, ""_s, ""_s, ""_s};
        // Past two empty slots nothing is part of the questionnaire: untouched.
        QTest::newRow("apres deux trous") << QList<int>{1, 2, 5, 6} << 1
                                          << QStringList{"Q2"_s, ""_s, ""_s, ""_s, "Q5"_s, "Q6"_s};
    }

    // Deletes one slot and checks where the other questions land, that a save still writes every
    // question but the deleted one, and that the following record moved as a whole.
    void supprimer()
    {
        QFETCH(QList<int>, remplies);
        QFETCH(int, supprimee);
        QFETCH(QStringList, apres);
        QuestionnaireOuvert q;
        remplit(q, remplies);
        // When the slot after the deleted one is filled, it gets an image. After the delete that
        // image must appear in the deleted slot, showing the whole record moved.
        const bool suivanteRemplie = q.remplie(supprimee + 1);
        if (suivanteRemplie)
            q.modifiable(supprimee + 1).image = QStringLiteral("SUIT.BMP");
        auto enregistrees = [&q] {
            QStringList questions;
            for (const FicheQuestion &f : q.blocsAEnregistrer()) {
                if (!f.question.isEmpty())
                    questions.append(f.question);
            }
            return questions;
        };
        // The expected saved questions are worked out before the delete. For "la place vide", the
        // deleted slot has an empty question, and enregistrees already skips empty questions, so
        // removeAll removes nothing.
        QStringList attendues = enregistrees();
        attendues.removeAll(q.fiche(supprimee).question);
        q.supprimer(supprimee);
        QStringList vues;
        for (int n = 1; n <= 6; ++n)
            vues.append(q.fiche(n).question);
        QCOMPARE(vues, apres);
        // The save still writes every question but the deleted one.
        QCOMPARE(enregistrees(), attendues);
        // Every field moves up with the question.
        if (suivanteRemplie)
            QCOMPARE(q.fiche(supprimee).image, QStringLiteral("SUIT.BMP"));
    }

    // In a full questionnaire, deleting slot 200 empties it, since there is no slot 201 to shift
    // in, and Q199 stays where it was.
    void supprimerLaDeuxCentieme()
    {
        QuestionnaireOuvert q;
        for (int n = 1; n <= 200; ++n)
            q.modifiable(n) = fiche(QStringLiteral("Q%1").arg(n));
        q.supprimer(200);
        QVERIFY(!q.remplie(200));
        QCOMPARE(q.fiche(199).question, QStringLiteral("Q199"));
    }

    // Loads a file with 205 blocks. The slots show only the first 200, the 5 extra blocks are kept
    // in surplus, and blocsAEnregistrer returns all 205 in order, so a save writes them all back.
    void plusDe200BlocsJamaisPerdus()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("SERIE_01.TXT"));
        QList<FicheQuestion> blocs;
        for (int k = 1; k <= 205; ++k)
            blocs.append(fiche(QStringLiteral("Q%1").arg(k)));
        QVERIFY(ecrit_questionnaire(chemin, QStringLiteral("Long"), blocs));
        QuestionnaireOuvert q;
        QCOMPARE(q.charger(chemin), QuestionnaireOuvert::Lecture::Lu);
        QCOMPARE(q.fiche(200).question, QStringLiteral("Q200"));
        QCOMPARE(q.surplus().size(), 5);
        QCOMPARE(q.blocsAEnregistrer(), blocs);
    }

    void lecture_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<int>("attendu");
        // A missing file gives Absent, a folder at the file's path gives Illisible, and a
        // questionnaire just made by ecrit_nouveau_questionnaire gives Lu.
        QTest::newRow("absent") << "absent" << int(QuestionnaireOuvert::Lecture::Absent);
        QTest::newRow("dossier") << "dossier" << int(QuestionnaireOuvert::Lecture::Illisible);
        QTest::newRow("nouveau") << "nouveau" << int(QuestionnaireOuvert::Lecture::Lu);
    }

    // Slot 1 is filled before loading, so each outcome, the failed ones included, is shown to
    // clear what was there: slot 1 empty and length 0 afterwards.
    void lecture()
    {
        QFETCH(QString, cas);
        QFETCH(int, attendu);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("SERIE_01.TXT"));
        if (cas == QLatin1String("dossier"))
            QDir().mkpath(chemin);
        if (cas == QLatin1String("nouveau"))
            QVERIFY(ecrit_nouveau_questionnaire(chemin, QStringLiteral("Le Nil")));
        QuestionnaireOuvert q;
        q.modifiable(1) = fiche(QStringLiteral("ancienne"));
        QCOMPARE(int(q.charger(chemin)), attendu);
        QVERIFY(!q.remplie(1));
        QCOMPARE(q.longueur(), 0);
    }

    // Lists themes and then the questionnaires of one theme, checking how long descriptions are
    // cut, how each line is built and how the next questionnaire number is found.
    void listes()
    {
        QTemporaryDir racine;
        const QString themes = racine.path() + QStringLiteral("/themes");
        // A 60-character description is cut to 50 characters. The full line is that text followed
        // directly by the theme's path, which ligne().mid(50) reads back.
        const QString longue = QString(60, QLatin1Char('x'));
        const QString math = theme(themes, QStringLiteral("MATH"), longue);
        theme(themes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        // SANSDESCR has a question folder but no descriptor, and it is not listed: only ANIM and
        // MATH make the two lines.
        QDir().mkpath(themes + QStringLiteral("/SANSDESCR/QUESTION"));
        // The files are named in lower case, serie_01, 02 and 04. Only 01 and 02 are listed, and
        // the next number is 3, because numbering stops at the first missing number and 04 is
        // never reached.
        for (int n : {1, 2, 4})
            QVERIFY(ecrit_nouveau_questionnaire(
                math + QStringLiteral("/QUESTION/serie_0%1.txt").arg(n), QStringLiteral("T%1").arg(n)));

        const QList<LigneCatalogue> t = lister_themes(themes);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(1).texte, longue.left(50));
        QCOMPARE(t.at(1).ligne().mid(50), math);
        // The short description "Animaux" is padded with spaces to 50 characters, so every line's
        // path starts at the same column.
        QCOMPARE(t.at(0).texte, QStringLiteral("Animaux").leftJustified(50));

        const ListeQuestionnaires q = lister_questionnaires(dossiers_du_theme(math).questions);
        QCOMPARE(q.lignes.size(), 2);
        QCOMPARE(q.prochainNumero, 3);
        QCOMPARE(q.lignes.at(1).texte.trimmed(), QStringLiteral("T2"));
        QCOMPARE(QFileInfo(q.lignes.at(1).chemin).fileName(), QStringLiteral("serie_02.txt"));
    }

    // A new questionnaire never takes the number of a file that exists but
    // cannot be read: the save would rename over it.
    void numeroDuNouveauQuestionnaire_data()
    {
        QTest::addColumn<QStringList>("lisibles");   // readable questionnaires
        QTest::addColumn<QStringList>("illisibles"); // dangling links
        QTest::addColumn<QStringList>("dossiers");   // folders of that name
        QTest::addColumn<int>("listes");
        QTest::addColumn<int>("prochain");
        QTest::addColumn<QString>("bloquant"); // number of the file that blocks the numbering
        QTest::newRow("aucun") << QStringList{} << QStringList{} << QStringList{} << 0 << 1 << QString();
        QTest::newRow("trou") << QStringList{"01"_s, "02"_s, "04"_s} << QStringList{} << QStringList{} << 2 << 3
                              << QString();
        // An unreadable file blocks the numbering: a questionnaire made past
        // it was listed nowhere, and the game hid the theme.
        QTest::newRow("illisible") << QStringList{"01"_s, "03"_s} << QStringList{"02"_s} << QStringList{} << 1 << 2
                                   << "02"_s;
        QTest::newRow("premier illisible") << QStringList{} << QStringList{"01"_s} << QStringList{} << 0 << 1
                                           << "01"_s;
        // A folder named SERIE_02.TXT blocks the numbering the same way an unreadable file does.
        QTest::newRow("dossier") << QStringList{"01"_s} << QStringList{} << QStringList{"02"_s} << 1 << 2 << "02"_s;
    }

    // Fills one QUESTION folder with the row's readable files, dangling links and folders, lists
    // it, and checks the count, the next number and the blocking file.
    void numeroDuNouveauQuestionnaire()
    {
        QFETCH(QStringList, lisibles);
        QFETCH(QStringList, illisibles);
        QFETCH(QStringList, dossiers);
        QFETCH(int, listes);
        QFETCH(int, prochain);
        QTemporaryDir racine;
        const QString questions = racine.path() + QStringLiteral("/QUESTION/");
        QDir().mkpath(questions);
        for (const QString &n : lisibles)
            QVERIFY(ecrit_nouveau_questionnaire(questions + QStringLiteral("SERIE_") + n + QStringLiteral(".TXT"), n));
        // Each link points at "nulle-part", which is never created, so the name exists in the
        // folder but cannot be read.
        for (const QString &n : illisibles)
            QVERIFY(QFile::link(racine.path() + QStringLiteral("/nulle-part"),
                                questions + QStringLiteral("SERIE_") + n + QStringLiteral(".TXT")));
        for (const QString &n : dossiers)
            QVERIFY(QDir().mkpath(questions + QStringLiteral("SERIE_") + n + QStringLiteral(".TXT")));
        QFETCH(QString, bloquant);
        const ListeQuestionnaires q = lister_questionnaires(questions);
        QCOMPARE(q.lignes.size(), listes);
        QCOMPARE(q.prochainNumero, prochain);
        // The blocking path must name exactly the row's file, and raisonBloquant must be non-empty
        // exactly when something blocks.
        QCOMPARE(QFileInfo(q.bloquant).fileName(), bloquant.isEmpty() ? QString() : "SERIE_"_s + bloquant + ".TXT"_s);
        QCOMPARE(q.raisonBloquant.isEmpty(), bloquant.isEmpty());
    }

    void creationDeTheme_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("resultat");
        QTest::addColumn<QString>("debutMessage");
        const int ecrit = int(ResultatTheme::Ecrit);
        const int refuse = int(ResultatTheme::Refuse);
        const int existe = int(ResultatTheme::Existe);
        QTest::newRow("simple") << "HISTOIRE" << ecrit << "";
        // The name is trimmed before use. The test later finds the folders under
        // "geographie_du_monde", and lower case is accepted.
        QTest::newRow("long et minuscules") << "  geographie_du_monde " << ecrit << "";
        // An empty name gives Vide with no message at all.
        QTest::newRow("vide") << "" << int(ResultatTheme::Vide) << "";
        QTest::newRow("existe") << "MATH" << existe << "Ce répertoire existe déjà";
        // Comparison with existing themes ignores case, so "math" matches the MATH folder already
        // there.
        QTest::newRow("existe autre casse") << "math" << existe << "Ce répertoire existe déjà";
        // A name of spaces only is reported as existing, with the same message, rather than as
        // empty.
        QTest::newRow("espaces") << "   " << existe << "Ce répertoire existe déjà";
        // Names that leave the themes folder or carry a path separator, a drive colon or a star
        // are refused. The message begins with the name as typed.
        QTest::newRow("remonte") << ".." << refuse << "Le nom de répertoire : ..";
        QTest::newRow("chemin") << "../DEHORS" << refuse << "Le nom de répertoire : ../DEHORS";
        QTest::newRow("sous-dossier") << "A\\B" << refuse << "Le nom de répertoire : A\\B";
        QTest::newRow("lecteur") << "C:X" << refuse << "Le nom de répertoire : C:X";
        QTest::newRow("etoile") << "A*B" << refuse << "Le nom de répertoire : A*B";
        const QString cache = "Un nom de dossier ne peut pas commencer par un point : le dossier serait caché."_s;
        // After trimming, a name that begins with a dot is refused, with a second line explaining
        // that the folder would be hidden.
        QTest::newRow("cache") << ".maths" << refuse << "Le nom de répertoire : .maths est refusé.\r\n"_s + cache;
        QTest::newRow("cache avec espaces") << " .Histoire" << refuse
                                            << "Le nom de répertoire : .Histoire est refusé.\r\n"_s + cache;
        const QString archive = " » est le nom d'un dossier d'archives de l'éditeur, où le contrôle des "
                                "images et des sons range les fichiers inutiles."_s;
        // The editor's archive folder names are refused in any case and with surrounding spaces.
        // The message quotes the name in upper case, such as ARC_BMP.
        QTest::newRow("archive images") << "ARC_BMP" << refuse
                                        << "Le nom de répertoire : ARC_BMP est refusé.\r\n« ARC_BMP"_s + archive;
        QTest::newRow("archive sons minuscules") << "arc_wav" << refuse
                                                 << "Le nom de répertoire : arc_wav est refusé.\r\n« ARC_WAV"_s + archive;
        QTest::newRow("archive casse melangee") << " Arc_Bmp " << refuse
                                                << "Le nom de répertoire : Arc_Bmp est refusé.\r\n« ARC_BMP"_s + archive;
        // Only the exact archive name is refused; ARC_BMP2 is written normally.
        QTest::newRow("proche d'une archive") << "ARC_BMP2" << ecrit << "";
    }

    // Tries one theme name against a themes folder that already holds MATH, then checks the
    // result, the single warning (if any) and what ended up on disk.
    void creationDeTheme()
    {
        QFETCH(QString, nom);
        QFETCH(int, resultat);
        QFETCH(QString, debutMessage);
        QTemporaryDir racine;
        const QString themes = racine.path() + QStringLiteral("/themes/");
        // MATH is made first so the "existe" rows have something to collide with. The root listing
        // taken just after is the reference for the refused rows.
        theme(racine.path() + QStringLiteral("/themes"), QStringLiteral("MATH"), QStringLiteral("Maths"));
        const QStringList avant = QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        FakeMessages messages;
        // The descriptor's text fields are padded with spaces. On success DESCR.TXT holds them
        // trimmed, one per CR LF line, with the number written last.
        const Descripteur d{QStringLiteral("  Histoire "), QStringLiteral(" Moi "), 1};
        // Every refusal except Vide raises exactly one warning, carrying the title passed in and
        // the warning icon.
        QCOMPARE(int(enregistre_theme(themes, nom, true, d, messages, QStringLiteral("TITRE"))), resultat);
        if (debutMessage.isEmpty()) {
            QVERIFY(messages.appels.isEmpty());
        } else {
            QCOMPARE(messages.appels.size(), 1);
            QVERIFY2(messages.appels.first().texte.startsWith(debutMessage),
                     qPrintable(messages.appels.first().texte));
            QCOMPARE(messages.appels.first().titre, QStringLiteral("TITRE"));
            QCOMPARE(messages.appels.first().icone, Messages::Icone::Avertissement);
        }
        if (resultat == int(ResultatTheme::Ecrit)) {
            const QString dossier = themes + nom.trimmed();
            for (const char *sous : {"QUESTION", "IMAGES", "SON"})
                QVERIFY(QFileInfo(dossier + QLatin1Char('/') + QLatin1String(sous)).isDir());
            QCOMPARE(lit(dossier + QStringLiteral("/DESCR.TXT")), QByteArray("Histoire\r\nMoi\r\n1\r\n"));
        } else {
            // Nothing made anywhere, not even beside the themes folder.
            QCOMPARE(QDir(racine.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
            QCOMPARE(QDir(themes).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"MATH"_s});
        }
    }

    // Checks two failures of enregistre_theme: a descriptor that cannot be written and a themes
    // folder where nothing can be made.
    void descripteurProtegeOuDossierImpossible()
    {
        QTemporaryDir racine;
        const QString themes = racine.path() + QStringLiteral("/themes/");
        const QString math = theme(racine.path() + QStringLiteral("/themes"), QStringLiteral("MATH"),
                                   QStringLiteral("Maths"));
        const QString descr = math + QStringLiteral("/DESCR.TXT");
        // DESCR.TXT is made read-only. Saving MATH's descriptor then gives Protege, with a message
        // quoting the path in upper case, and the file keeps its bytes.
        QFile::setPermissions(descr, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        FakeMessages messages;
        const Descripteur d{QStringLiteral("Autre"), QString(), 0};
        QCOMPARE(enregistre_theme(themes, QStringLiteral("MATH"), false, d, messages, QStringLiteral("T")),
                 ResultatTheme::Protege);
        QCOMPARE(messages.textes(),
                 QStringList{QStringLiteral("Le fichier descripteur : ") + descr.toUpper()
                             + QStringLiteral(" est protégé en écriture.")});
        // The empty second field is stored as an empty line, which is why two CR LF pairs follow
        // "Maths".
        QCOMPARE(lit(descr), QByteArray("Maths\r\n\r\n0\r\n"));

        // A themes folder where nothing can be made (here: a file in the way).
        messages.appels.clear();
        // A plain file named "bloque" stands where the themes folder should be, so the new theme
        // folder cannot be made: CreationImpossible with one message.
        QVERIFY(ecrit(racine.path() + QStringLiteral("/bloque"), "x"));
        QCOMPARE(enregistre_theme(racine.path() + QStringLiteral("/bloque/"), QStringLiteral("NEUF"), true, d,
                                  messages, QStringLiteral("T")),
                 ResultatTheme::CreationImpossible);
        QCOMPARE(messages.appels.size(), 1);
        QVERIFY(messages.appels.first().texte.contains(QStringLiteral("n'a pas pu être créé")));
    }

    // Checks the text and title of the replace question, then the copy that replaces a file.
    void questionDeRemplacement()
    {
        QTemporaryDir dossier;
        const QString e = dossier.filePath(QStringLiteral("chat.bmp"));
        const QString n = dossier.filePath(QStringLiteral("neuf/chat.bmp"));
        QVERIFY(ecrit(e, QByteArray(1234, 'a')));
        QVERIFY(ecrit(n, QByteArray(5678, 'b')));
        // Both files get set modification times, so the expected text can state their dates
        // exactly, written as day-month-year with hours and minutes.
        for (const auto &[chemin, quand] :
             {std::pair{e, QDateTime(QDate(2013, 3, 5), QTime(14, 22))},
              std::pair{n, QDateTime(QDate(2014, 2, 1), QTime(9, 7))}}) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(quand, QFileDevice::FileModificationTime));
        }
        // Each file is shown by its upper-case name, its size in bytes and its date. The two are
        // joined by "par" on its own line, with CR LF between lines.
        QCOMPARE(texte_remplacement(QFileInfo(e), QFileInfo(n)),
                 QStringLiteral("Remplacer\r\nCHAT.BMP  1234 octets du 05-03-2013 14:22\r\n par \r\n"
                                "CHAT.BMP  5678 octets du 01-02-2014 09:07"));
        QCOMPARE(titre_remplacement(QStringLiteral("KAVRILO - Editeur de questions")),
                 QStringLiteral("KAVRILO - Editeur de questions : Confirmer le remplacement"));
        // copie_remplace overwrites the existing file, which now holds the 5678 bytes of the new
        // one.
        QVERIFY(copie_remplace(n, e));
        QCOMPARE(lit(e), QByteArray(5678, 'b'));
        // Onto itself: nothing is lost.
        QVERIFY(copie_remplace(e, e));
        QCOMPARE(lit(e), QByteArray(5678, 'b'));
    }

    // debut_texte keeps the first 10 characters, CR and LF included, and always appends "...". A
    // blank text gives an empty string.
    void debutDeTexte_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("vu");
        QTest::newRow("vide") << "" << "";
        QTest::newRow("blanc") << "  \r\n" << "";
        QTest::newRow("court") << "Nil\r\n" << "Nil\r\n...";
        // "Le Nil coule\r\n" keeps "Le Nil cou", which is 10 characters. In "A\r\nB\r\nCDEFGH",
        // the 10 characters reach "CDEF".
        QTest::newRow("long") << "Le Nil coule\r\n" << "Le Nil cou...";
        QTest::newRow("deux lignes") << "A\r\nB\r\nCDEFGH\r\n" << "A\r\nB\r\nCDEF...";
    }

    void debutDeTexte()
    {
        QFETCH(QString, texte);
        QFETCH(QString, vu);
        QCOMPARE(debut_texte(texte), vu);
    }

    // Copies a question with its media from ANIM into a questionnaire of AUTRE, then checks which
    // files came along, what was left alone and how the target file changed.
    void copieDUneQuestionAvecSesMedias()
    {
        QTemporaryDir racine;
        const QString themes = racine.path() + QStringLiteral("/themes");
        const QString anim = theme(themes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        const QString autre = theme(themes, QStringLiteral("AUTRE"), QStringLiteral("Autre"));
        const QString origine = anim + QStringLiteral("/QUESTION/SERIE_01.TXT");
        const QString cible = autre + QStringLiteral("/QUESTION/SERIE_01.TXT");
        QVERIFY(ecrit_nouveau_questionnaire(origine, QStringLiteral("Chats")));
        QVERIFY(ecrit(cible, lignes({"001"_s, "Cible"_s, "Ancienne"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s})));
        QVERIFY(ecrit(anim + QStringLiteral("/IMAGES/CHAT.BMP"), "chat d'origine"));
        QVERIFY(ecrit(anim + QStringLiteral("/SON/MIAOU.WAV"), "miaou"));
        QVERIFY(ecrit(anim + QStringLiteral("/IMAGES/AIDE.BMP"), "aide"));
        // AUTRE already has chat.bmp in lower case. CHAT.BMP must not be copied over it or beside
        // it.
        QVERIFY(ecrit(autre + QStringLiteral("/IMAGES/chat.bmp"), "chat de la cible"));

        FicheQuestion f = fiche(QStringLiteral("Qui miaule ?"));
        f.image = QStringLiteral("CHAT.BMP");
        f.son = QStringLiteral("MIAOU.WAV");
        f.imageAide = QStringLiteral("AIDE.BMP");
        // The explanation sound does not exist in ANIM, so it is reported in absents instead of
        // failing the copy.
        f.sonExplication = QStringLiteral("ABSENT.WAV");
        f.texteAide = QStringLiteral("Il aime les souris.\r\n");

        const ResultatCopieQuestion r = copie_question(f, cible, origine, dossiers_du_theme(anim),
                                                       dossiers_du_theme(autre));
        QCOMPARE(r.etat, ResultatCopieQuestion::Etat::Copiee);
        // Only MIAOU.WAV and AIDE.BMP are copied. CHAT.BMP is skipped because a file of that name,
        // in another case, is already there.
        QCOMPARE(r.copies, (QStringList{"MIAOU.WAV"_s, "AIDE.BMP"_s}));
        QCOMPARE(r.absents, QStringList{"ABSENT.WAV"_s});
        // Not overwritten, whatever the case of its name.
        QCOMPARE(lit(autre + QStringLiteral("/IMAGES/chat.bmp")), QByteArray("chat de la cible"));
        QVERIFY(!QFile::exists(autre + QStringLiteral("/IMAGES/CHAT.BMP")));
        QCOMPARE(lit(autre + QStringLiteral("/SON/MIAOU.WAV")), QByteArray("miaou"));
        // The block is appended; the count line is left as it was.
        const LectureQuestionnaire lu = lit_questionnaire(cible);
        QCOMPARE(lu.fiches.size(), 2);
        QCOMPARE(lu.fiches.at(1), f);
        QVERIFY(lit(cible).startsWith("001\r\n"));

        // Into the open questionnaire itself: refused, nothing written.
        const QByteArray avant = lit(origine);
        // Copying into the questionnaire the question comes from gives FichierOrigine and writes
        // nothing.
        const ResultatCopieQuestion meme = copie_question(f, origine, origine, dossiers_du_theme(anim),
                                                          dossiers_du_theme(anim));
        QCOMPARE(meme.etat, ResultatCopieQuestion::Etat::FichierOrigine);
        QCOMPARE(lit(origine), avant);

        // A target that cannot be written is reported, and left unchanged.
        const QByteArray cibleAvant = lit(cible);
        // With the target made read-only, the copy gives EcritureImpossible and the target keeps
        // its bytes.
        QFile::setPermissions(cible, QFileDevice::ReadOwner);
        const ResultatCopieQuestion protege = copie_question(f, cible, origine, dossiers_du_theme(anim),
                                                             dossiers_du_theme(autre));
        QCOMPARE(protege.etat, ResultatCopieQuestion::Etat::EcritureImpossible);
        QCOMPARE(lit(cible), cibleAvant);
    }
};

// The tests open no window, so the test main starts an application without a GUI.
QTEST_GUILESS_MAIN(TestLogique)
#include "test_logique.moc"
