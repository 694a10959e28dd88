// Undo and redo of the questionnaire editor, checked on the saved bytes: a
// change undone saves the file as it was, redone saves it as it became.

#include "editeur.h"
#include "formats/importquestions.h"

#include "core/dossiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <random>

using namespace kav;
using namespace kav::essai;

namespace {

// In the picker: selects a name and presses "&Ok", or presses a button.
void prend(const QString &nomOuBouton)
{
    // The picker is modal. This action is therefore scheduled before the click that opens it and
    // runs from a timer once the picker shows.
    quandModal(QStringLiteral("ouvrir"), [=](QWidget *w) {
        // An argument that is the object name of a button, such as btn_abandonner, presses that
        // button instead of choosing a file.
        if (auto *b = w->findChild<QPushButton *>(nomOuBouton)) {
            b->click();
            return;
        }
        auto *fichiers = w->findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        // MatchFixedString compares the whole name without regard to case. If nothing matches, Ok
        // is pressed with whatever item was current.
        const auto trouves = fichiers->findItems(nomOuBouton, Qt::MatchFixedString);
        if (!trouves.isEmpty())
            fichiers->setCurrentItem(trouves.first());
        w->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
    });
}

// In the help and explanation window: types texte and presses "&Ok", or
// presses "&Pas de texte" when texte is null.
void ecritComplement(const QString &texte)
{
    quandModal(QStringLiteral("complément"), [=](QWidget *w) {
        // Only a null string presses "Pas de texte". An empty but non-null string would be typed
        // and confirmed.
        if (texte.isNull()) {
            w->findChild<QPushButton *>(QStringLiteral("btn_effacer"))->click();
            return;
        }
        w->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->setPlainText(texte);
        w->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
    });
}

} // namespace

// Each test gets a fresh editor over a freshly written theme. mOrigine holds the questionnaire
// file's bytes before any edit, and saves are compared against it to judge undo and redo.
class TestAnnulation : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    QString mThemes;
    QString mAnim;
    QString mSerie1;
    FakeServices mFakes;
    EtatEditeur mEtat;
    // Filled once in initTestCase. It points at mEtat and at mFakes' services, and every Editeur
    // built in init reuses it.
    ContexteEditeur mContexte;
    std::unique_ptr<Editeur> mEditeur;
    QByteArray mOrigine;

    // Stops the whole run on a missing control. A misnamed object then fails loudly instead of
    // crashing on a null pointer.
    template<typename T = QWidget>
    T *w(const QString &nom) const
    {
        T *t = mEditeur->findChild<T *>(nom);
        if (!t)
            qFatal("missing control %s", qPrintable(nom));
        return t;
    }
    QPushButton *b(const QString &nom) const { return w<QPushButton>(nom); }
    QAction *a(const QString &nom) const { return w<QAction>(nom); }
    QUndoStack *pile() const { return mEditeur->pileAnnulation(); }

    // A failed save returns a marker that can never equal a file's bytes, so a comparison fails
    // instead of reading a stale file.
    QByteArray enregistre()
    {
        if (!mEditeur->enregistrerQuestionnaire())
            return QByteArray("(non enregistré)");
        return lit(mSerie1);
    }

    // Steps with the arrow buttons until slot n is shown. When n is beyond the questions, it stops
    // at the first empty slot, where ">" is disabled. With five questions that is slot 6.
    void va(int n)
    {
        while (mEditeur->questionCourante() > n)
            b(QStringLiteral("btn_précédent"))->click();
        // Not past the slot after the last question.
        while (mEditeur->questionCourante() < n && b(QStringLiteral("btn_suivant"))->isEnabled())
            b(QStringLiteral("btn_suivant"))->click();
    }

    // Does one change of the given kind, from the slot it names.
    void fais(const QString &genre)
    {
        // Each kind first moves to its own slot. The "montree" column in the data below depends on
        // these slot numbers.
        if (genre == QLatin1String("frappe question")) {
            va(3);
            auto *q = w<QPlainTextEdit>(QStringLiteral("saisie_question"));
            q->setFocus();
            q->moveCursor(QTextCursor::End);
            QTest::keyClicks(q, QStringLiteral(" et le loup"));
        } else if (genre == QLatin1String("frappe reponse")) {
            va(2);
            auto *r = w<QLineEdit>(QStringLiteral("Saisie_réponse(4)"));
            r->setFocus();
            // Selecting everything first makes the typing replace the whole answer.
            r->selectAll();
            QTest::keyClicks(r, QStringLiteral("Une autre"));
        } else if (genre == QLatin1String("frappe intitule")) {
            auto *t = w<QLineEdit>(QStringLiteral("etiqu_questionnaire"));
            t->setFocus();
            // end(false) puts the cursor at the end of the title without selecting anything, so
            // the words are appended.
            t->end(false);
            QTest::keyClicks(t, QStringLiteral(" et chiens"));
        } else if (genre == QLatin1String("suppression")) {
            va(2);
            // The queued Oui answers the confirmation that the delete button asks for.
            mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
            b(QStringLiteral("btn_supprimer"))->click();
        } else if (genre == QLatin1String("insertion")) {
            va(3);
            a(QStringLiteral("M_Inserer"))->trigger();
            // Insertion makes an empty question and typing fills it, which is two commands. That
            // is why its row says 2 steps.
            QTest::keyClicks(w(QStringLiteral("saisie_question")), QStringLiteral("Inseree ?"));
        } else if (genre == QLatin1String("montee")) {
            va(4);
            // Moving question 4 up makes it question 3, the slot its undo shows.
            a(QStringLiteral("M_Monter"))->trigger();
        } else if (genre == QLatin1String("descente")) {
            va(1);
            a(QStringLiteral("M_Descendre"))->trigger();
        } else if (genre == QLatin1String("image attachee")) {
            va(2);
            // Scheduled before the click, because the click blocks inside the modal picker until
            // the picker closes.
            prend(QStringLiteral("LOUP.BMP"));
            b(QStringLiteral("btn_image"))->click();
        } else if (genre == QLatin1String("image retiree")) {
            va(1);
            // Question 1 holds CHAT.BMP, so abandoning the picker there removes that picture.
            prend(QStringLiteral("btn_abandonner"));
            b(QStringLiteral("btn_image"))->click();
        } else if (genre == QLatin1String("son aide")) {
            va(3);
            prend(QStringLiteral("MIAOU.WAV"));
            b(QStringLiteral("btn_SonAide"))->click();
        } else if (genre == QLatin1String("texte aide")) {
            va(2);
            ecritComplement(QStringLiteral("Il aboie.\r\nSouvent."));
            b(QStringLiteral("btn_texteAide"))->click();
        } else if (genre == QLatin1String("explication retiree")) {
            va(1);
            ecritComplement(QString());
            b(QStringLiteral("btn_TexteExplication"))->click();
        } else if (genre == QLatin1String("import")) {
            va(2);
            // A GIFT file with two questions. Importing both must be a single undo step.
            const QString banque = mRacine.path() + QStringLiteral("/banque.gift");
            ecrit(banque, "Quelle couleur ? {=Rouge ~Bleu ~Vert ~Jaune ~Noir}\n\n"
                          "Combien de pattes ? {=Quatre ~Deux ~Six ~Huit ~Zéro}\n");
            const RapportImport r = mEditeur->importerFichier(banque);
            QCOMPARE(r.prises.size(), 2);
        } else {
            QFAIL(qPrintable(QStringLiteral("genre inconnu : ") + genre));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Redirects QStandardPaths to test locations, so the editor's user folders and recovery
        // copies stay out of the real profile.
        QStandardPaths::setTestModeEnabled(true);
        mThemes = mRacine.path() + QStringLiteral("/themes");
        // The global folders point into the temporary root, where the theme list is looked up.
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    // A theme with five questions, the first with a picture and an
    // explanation, and media to attach.
    void init()
    {
        // The themes tree is rebuilt for every test, so files changed or imported by an earlier
        // test never carry over.
        QDir(mThemes).removeRecursively();
        mAnim = theme(mThemes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        mSerie1 = mAnim + QStringLiteral("/QUESTION/SERIE_01.TXT");
        QVERIFY(ecrit(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), bmp_valide()));
        QVERIFY(ecrit(mAnim + QStringLiteral("/IMAGES/LOUP.BMP"), bmp_valide()));
        QVERIFY(ecrit(mAnim + QStringLiteral("/SON/MIAOU.WAV"), wav_valide()));
        QList<FicheQuestion> fiches;
        for (const QString &q : {QStringLiteral("Le chat"), QStringLiteral("Le chien"), QStringLiteral("La vache"),
                                 QStringLiteral("Le cheval"), QStringLiteral("Le coq")}) {
            FicheQuestion f;
            f.question = q + QStringLiteral(" ?");
            f.reponses = {q, QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
            fiches.append(f);
        }
        fiches[0].image = QStringLiteral("CHAT.BMP");
        fiches[0].texteExplication = QStringLiteral("Il miaule.");
        QVERIFY(ecrit_questionnaire(mSerie1, QStringLiteral("Les chats"), fiches));
        mOrigine = lit(mSerie1);

        // Recorded calls and queued answers from the previous test are dropped, and unasked
        // questions default to Oui.
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.choixScriptes.clear();
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        // mEtat is assigned in place rather than replaced, so the pointer held in mContexte stays
        // valid.
        mEtat = EtatEditeur();
        mEditeur = std::make_unique<Editeur>(mContexte);
        mEditeur->show();
        // Any modal window still open after 8 s is closed, so a stuck test fails instead of
        // hanging.
        garde();
        choisit(mAnim, mSerie1);
        // ouvrir blocks in the chooser. The action scheduled just before picks ANIM and SERIE_01
        // inside it.
        mEditeur->ouvrir();
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        QVERIFY(!mEditeur->modifie());
        // Opening a file starts with nothing to undo and nothing unsaved.
        QCOMPARE(pile()->count(), 0);
    }

    void cleanup()
    {
        // Pending modal actions are cancelled before the editor goes, so none of them fires into
        // the next test's windows.
        annuleModaux();
        mEditeur.reset();
    }

    // Each kind of change: undone, the save gives the file's bytes before;
    // redone, the bytes after. The menu names the change, and undoing shows
    // the question it changed.
    void annulerRetablir_data()
    {
        QTest::addColumn<QString>("genre");
        QTest::addColumn<int>("pas");          // commands the change makes
        QTest::addColumn<QString>("annuler");  // the undo item's text
        QTest::addColumn<int>("montree");      // the slot shown after undoing
        QTest::newRow("frappe question") << "frappe question"_s << 1
                                         << "Annuler la saisie de la question 3"_s << 3;
        QTest::newRow("frappe reponse") << "frappe reponse"_s << 1
                                        << "Annuler la saisie de la réponse fausse 4 de la question 2"_s << 2;
        // The title belongs to no question. 5 is the slot moved to before undoing, so undoing the
        // title leaves the view where it was.
        QTest::newRow("frappe intitule") << "frappe intitule"_s << 1 << "Annuler la saisie de l'intitulé"_s << 5;
        QTest::newRow("suppression") << "suppression"_s << 1 << "Annuler la suppression de la question 2"_s << 2;
        QTest::newRow("insertion") << "insertion"_s << 2 << "Annuler la saisie de la question 3"_s << 3;
        QTest::newRow("montee") << "montee"_s << 1 << "Annuler la montée de la question 4"_s << 3;
        // Moving question 1 down makes it question 2, so its undo shows slot 2.
        QTest::newRow("descente") << "descente"_s << 1 << "Annuler la descente de la question 1"_s << 2;
        QTest::newRow("image attachee") << "image attachee"_s << 1
                                        << "Annuler l'ajout de l'image de la question 2"_s << 2;
        QTest::newRow("image retiree") << "image retiree"_s << 1
                                       << "Annuler le retrait de l'image de la question 1"_s << 1;
        QTest::newRow("son aide") << "son aide"_s << 1 << "Annuler l'ajout du son d'aide de la question 3"_s << 3;
        QTest::newRow("texte aide") << "texte aide"_s << 1
                                      << "Annuler l'ajout du texte d'aide de la question 2"_s << 2;
        QTest::newRow("explication retiree") << "explication retiree"_s << 1
                                             << "Annuler le retrait du texte d'explication de la question 1"_s << 1;
        QTest::newRow("import") << "import"_s << 1 << "Annuler l'import de 2 questions"_s << 6;
    }

    void annulerRetablir()
    {
        QFETCH(QString, genre);
        QFETCH(int, pas);
        QFETCH(QString, annuler);
        QFETCH(int, montree);
        // Saving the untouched questionnaire must give the written bytes back unchanged, or none
        // of the later comparisons would mean anything.
        QCOMPARE(enregistre(), mOrigine);

        fais(genre);
        // The stack holds exactly the commands this kind makes, and no extra steps.
        QCOMPARE(pile()->count(), pas);
        QVERIFY(mEditeur->modifie());
        QVERIFY(mEditeur->isWindowModified());
        QCOMPARE(a(QStringLiteral("M_Annuler"))->text(), annuler);
        // The bytes after the change are kept to compare with redo. Saving also clears the
        // modified flag.
        const QByteArray apres = enregistre();
        QVERIFY(apres != mOrigine);
        QVERIFY(!mEditeur->modifie());

        // Away from the change, so that undoing has to bring it back into view.
        va(mEditeur->questionCourante() == 5 ? 1 : 5);
        // Undoing past the save point makes the questionnaire modified again, and saving then must
        // give the original file.
        for (int i = 0; i < pas; ++i)
            a(QStringLiteral("M_Annuler"))->trigger();
        QCOMPARE(mEditeur->questionCourante(), montree);
        QVERIFY(mEditeur->modifie());
        QCOMPARE(enregistre(), mOrigine);

        for (int i = 0; i < pas; ++i)
            a(QStringLiteral("M_Retablir"))->trigger();
        QCOMPARE(enregistre(), apres);
        // A media file brought into the theme stays there whatever is undone.
        QVERIFY(QFileInfo::exists(mAnim + QStringLiteral("/IMAGES/LOUP.BMP")));
    }

    // Typing in one box is one step while the teacher keeps typing in it;
    // another box, another question or another change starts a new one, and
    // text typed then erased leaves nothing to undo.
    void frappeFusionnee()
    {
        // Successive typing in one box merges into one undo step. Moving to another box, another
        // question or another change starts a new step.
        auto *q = w<QPlainTextEdit>(QStringLiteral("saisie_question"));
        auto *r1 = w<QLineEdit>(QStringLiteral("Saisie_réponse(1)"));
        q->setFocus();
        q->moveCursor(QTextCursor::End);
        QTest::keyClicks(q, QStringLiteral(" noir"));
        QCOMPARE(pile()->count(), 1);
        // A different box starts step 2 while the question box still holds its text.
        QTest::keyClicks(r1, QStringLiteral("xyz"));
        QCOMPARE(pile()->count(), 2);
        // The same box as step 1, but another box came between them, so this is step 3.
        QTest::keyClicks(q, QStringLiteral("!"));
        QCOMPARE(pile()->count(), 3);
        // Leaving the question and coming back also closes the run of typing, so the "!" typed
        // after it is step 4.
        b(QStringLiteral("btn_suivant"))->click();
        b(QStringLiteral("btn_précédent"))->click();
        q->moveCursor(QTextCursor::End);
        QTest::keyClicks(q, QStringLiteral("!"));
        QCOMPARE(pile()->count(), 4);
        // Question 1 now holds both exclamation marks, one from step 3 and one from step 4.
        QCOMPARE(mEditeur->questionnaire().fiche(1).question, QStringLiteral("Le chat ? noir!!"));

        // Typed and erased in the same run: the step goes away.
        auto *r2 = w<QLineEdit>(QStringLiteral("Saisie_réponse(2)"));
        r2->setFocus();
        r2->end(false);
        QTest::keyClicks(r2, QStringLiteral("ab"));
        QCOMPARE(pile()->count(), 5);
        // Erasing what this run typed removes its step, and the count drops back from 5 to 4.
        QTest::keyClick(r2, Qt::Key_Backspace);
        QTest::keyClick(r2, Qt::Key_Backspace);
        QCOMPARE(pile()->count(), 4);

        // Undoing step 4 removes only the last "!", both in the stored questionnaire and in the
        // box on screen.
        pile()->undo();
        QCOMPARE(mEditeur->questionnaire().fiche(1).question, QStringLiteral("Le chat ? noir!"));
        QCOMPARE(q->toPlainText(), QStringLiteral("Le chat ? noir!"));
        pile()->undo();
        pile()->undo();
        // Steps 3 and 2 are undone, so answer 1 is back to its written "b".
        QCOMPARE(r1->text(), QStringLiteral("b"));
        pile()->undo();
        QCOMPARE(q->toPlainText(), QStringLiteral("Le chat ?"));
        // Back at the state read from disk, so the editor reports nothing unsaved and the title
        // mark is gone.
        QVERIFY(!mEditeur->modifie());
        QVERIFY(!mEditeur->isWindowModified());
    }

    // Clearing the question box stores nothing: the slot is again what it
    // was when shown, and a save gives the file unchanged.
    void questionEffacee()
    {
        va(2);
        auto *r = w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"));
        // The answer typed here must be dropped together with the question.
        QTest::keyClicks(r, QStringLiteral(" ou le loup"));
        w<QPlainTextEdit>(QStringLiteral("saisie_question"))->clear();
        // With the question box cleared, neither the question nor answer 0's typing is kept for
        // slot 2.
        QCOMPARE(mEditeur->questionnaire().fiche(2).question, QStringLiteral("Le chien ?"));
        QCOMPARE(mEditeur->questionnaire().fiche(2).reponses[0], QStringLiteral("Le chien"));
        va(1);
        // After leaving the slot, a save writes the file exactly as it was read.
        QCOMPARE(enregistre(), mOrigine);
    }

    // The keys: Ctrl+Z in a text box undoes the questionnaire's last change
    // (not the box's own typing), Ctrl+Y and Ctrl+Shift+Z redo it.
    void touches_data()
    {
        QTest::addColumn<QString>("boite");
        QTest::addColumn<int>("retablir"); // 0: Ctrl+Y, 1: Ctrl+Shift+Z
        QTest::newRow("question, Ctrl+Y") << "saisie_question"_s << 0;
        QTest::newRow("réponse, Ctrl+Shift+Z") << "Saisie_réponse(3)"_s << 1;
        QTest::newRow("intitulé, Ctrl+Y") << "etiqu_questionnaire"_s << 0;
    }

    void touches()
    {
        QFETCH(QString, boite);
        QFETCH(int, retablir);
        // The Oui answers the confirmation of the deletion below.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        va(2);
        b(QStringLiteral("btn_supprimer"))->click();
        QWidget *cible = w(boite);
        cible->setFocus();
        // The deletion and the typing in the box make two steps.
        QTest::keyClicks(cible, QStringLiteral("zz"));
        QCOMPARE(pile()->count(), 2);
        const QByteArray tout = enregistre();
        // Ctrl+Z pressed in a text box goes to the questionnaire's stack. The second press
        // therefore undoes the deletion too, not just the box's own text.
        QTest::keyClick(cible, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(cible, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(pile()->index(), 0);
        QCOMPARE(enregistre(), mOrigine);
        cible = w(boite);
        cible->setFocus();
        for (int i = 0; i < 2; ++i) {
            if (retablir == 0)
                QTest::keyClick(cible, Qt::Key_Y, Qt::ControlModifier);
            else
                QTest::keyClick(cible, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        }
        // Both redo keys bring back the two steps, and the save matches the one made before
        // undoing.
        QCOMPARE(pile()->index(), 2);
        QCOMPARE(enregistre(), tout);
    }

    // Fifty changes drawn at random, of every kind the panel makes, undone
    // to the start: the file as it was; redone: the file as it became.
    void sequenceAuHasard()
    {
        // A fixed seed makes the same fifty changes on every run.
        std::mt19937 hasard(20261213u);
        // tire(n) gives a value from 0 to n−1. For example, tire(7) is between 0 and 6, so n
        // ranges from 1 to 7.
        auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<unsigned>(n)); };
        const QStringList mots{"loup"_s, "ours"_s, "renard"_s, "ete"_s, " "_s, "lapin"_s};
        int faites = 0;
        int essais = 0;
        // The 1000-try cap ends the loop should too many draws make no change, such as setText
        // with the current text or a move at the edge.
        while (faites < 50 && essais < 1000) {
            ++essais;
            const int avant = pile()->index();
            // Slot 7 may lie past the last question. va then stops at the first empty slot.
            const int n = 1 + tire(7);
            va(n);
            // The values 0 to 6 match the cases and 7 goes to the default, so a help text is set a
            // little more often.
            switch (tire(8)) {
            case 0:
                QTest::keyClicks(w(QStringLiteral("saisie_question")), mots.at(tire(mots.size())));
                break;
            case 1:
                w<QLineEdit>(QStringLiteral("Saisie_réponse(%1)").arg(tire(5)))->setText(mots.at(tire(mots.size())));
                break;
            case 2:
                w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->setText(mots.at(tire(mots.size())));
                break;
            case 3:
                // Deletion is tried only while its button is enabled, with Oui queued for its
                // confirmation.
                if (b(QStringLiteral("btn_supprimer"))->isEnabled()) {
                    mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
                    b(QStringLiteral("btn_supprimer"))->click();
                }
                break;
            case 4:
                a(QStringLiteral("M_Inserer"))->trigger();
                break;
            case 5:
                a(tire(2) ? QStringLiteral("M_Monter") : QStringLiteral("M_Descendre"))->trigger();
                break;
            case 6: {
                const QString nom = tire(2) ? QStringLiteral("LOUP.BMP") : QString();
                // These edits go straight through modifieQuestionnaire, with a label, the slot and
                // a change made on the open questionnaire, as the panel's own changes do.
                mEditeur->modifieQuestionnaire(QStringLiteral("une image"), n, [n, nom](QuestionnaireOuvert &q) {
                    q.modifiable(n).imageAide = nom;
                });
                break;
            }
            default:
                mEditeur->modifieQuestionnaire(QStringLiteral("un texte"), n, [n, &mots, &tire](QuestionnaireOuvert &q) {
                    q.modifiable(n).texteAide = mots.at(tire(mots.size()));
                });
                break;
            }
            // Moving from slot to slot starts a new step; each counted
            // command is one more on the stack.
            if (pile()->index() > avant)
                ++faites;
        }
        // Fifty changes must actually land on the stack within the cap on tries.
        QCOMPARE(faites, 50);
        const QByteArray fin = enregistre();
        QVERIFY(fin != mOrigine);
        // Undoing everything must reproduce the original bytes, and redoing everything must
        // reproduce the final ones.
        while (pile()->canUndo())
            pile()->undo();
        QCOMPARE(enregistre(), mOrigine);
        while (pile()->canRedo())
            pile()->redo();
        QCOMPARE(enregistre(), fin);
    }

    // The reminder on opening another questionnaire is asked only with
    // changes not saved: not right after a save, nor once the changes are
    // undone back to the saved file; a restored copy needs a save even
    // unchanged.
    void rappelSeulementSiModifie_data()
    {
        QTest::addColumn<QString>("etat");
        QTest::addColumn<bool>("demande");
        QTest::newRow("ouvert sans changement") << "rien"_s << false;
        QTest::newRow("tapé") << "tape"_s << true;
        QTest::newRow("tapé puis enregistré") << "enregistre"_s << false;
        QTest::newRow("tapé puis annulé") << "annule"_s << false;
        // Undoing after a save moves away from the saved file, so the reminder is due.
        QTest::newRow("enregistré puis annulé") << "enregistre puis annule"_s << true;
        // A content restored from elsewhere is marked unsaved even though nothing in it has
        // changed.
        QTest::newRow("contenu rétabli d'ailleurs") << "marque"_s << true;
    }

    void rappelSeulementSiModifie()
    {
        QFETCH(QString, etat);
        QFETCH(bool, demande);
        // Watches every change of the modified state made during this row.
        QSignalSpy signal(mEditeur.get(), &Editeur::modifieChange);
        if (etat != QLatin1String("rien") && etat != QLatin1String("marque"))
            QTest::keyClicks(w(QStringLiteral("Saisie_réponse(1)")), QStringLiteral("x"));
        if (etat.startsWith(QLatin1String("enregistre")))
            QVERIFY(mEditeur->enregistrerQuestionnaire());
        if (etat.endsWith(QLatin1String("annule")))
            a(QStringLiteral("M_Annuler"))->trigger();
        if (etat == QLatin1String("marque"))
            mEditeur->marqueNonEnregistre();
        QCOMPARE(mEditeur->modifie(), demande);
        QCOMPARE(mEditeur->isWindowModified(), demande);
        // The last emission carries the final state. The "tapé puis annulé" row, for example,
        // emits true and then false.
        if (!signal.isEmpty())
            QCOMPARE(signal.last().first().toBool(), demande);
        // Every row except "rien" changes the state at least once, so the signal fires in all of
        // them.
        QCOMPARE(signal.isEmpty(), etat == QLatin1String("rien"));

        mFakes.messages.appels.clear();
        // Choice 2 is the reminder's third button, Annuler, as the creation test's data shows (0
        // saves, 1 does not save).
        mFakes.messages.choixScriptes.enqueue(2);
        choisit(mAnim, mSerie1);
        mEditeur->ouvrir();
        // Drops the chooser action if it is still pending after ouvrir returns, so it cannot act
        // on the next test.
        annuleModaux();
        const QStringList attendus = demande ? QStringList{"Enregistrer les modifications de « SERIE_01 — Les chats » ?"_s}
                                             : QStringList{};
        QCOMPARE(mFakes.messages.textes(), attendus);
        // Asked and answered Annuler: the questionnaire stays, changes and all.
        QCOMPARE(mEditeur->modifie(), demande);
    }

    // Ctrl+S saves and the status line gives the time of the save.
    void ctrlS()
    {
        // A fixed clock makes the time in the status line predictable.
        mFakes.horloge.instant = QDateTime(QDate(2026, 12, 13), QTime(10, 42, 31));
        mEditeur->activateWindow();
        // The shortcut reaches the editor only once its window is really active.
        QVERIFY(QTest::qWaitForWindowActive(mEditeur.get()));
        auto *r = w<QLineEdit>(QStringLiteral("Saisie_réponse(2)"));
        r->setFocus();
        QTest::keyClicks(r, QStringLiteral("!"));
        QVERIFY(mEditeur->modifie());
        QTest::keyClick(r, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!mEditeur->modifie());
        // The saved file holds answer 2 of the first question as "c" with the typed "!" after it.
        QCOMPARE(lit_questionnaire(mSerie1).fiches.at(0).reponses[2], QStringLiteral("c!"));
        QCOMPARE(mEditeur->messageEtat(), QStringLiteral("Questionnaire enregistré à 10:42"));
    }

    // A questionnaire made in the creation window opens when clicked there,
    // after the reminder when the open one has changes.
    void creationOuvreLeQuestionnaire_data()
    {
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("sans changement") << false << 2 << true;
        QTest::newRow("changé, enregistrer") << true << 0 << true;
        QTest::newRow("changé, ne pas enregistrer") << true << 1 << true;
        QTest::newRow("changé, annuler") << true << 2 << false;
    }

    void creationOuvreLeQuestionnaire()
    {
        QFETCH(bool, modifie);
        QFETCH(int, reponse);
        QFETCH(bool, ouvert);
        if (modifie)
            QTest::keyClicks(w(QStringLiteral("Saisie_réponse(1)")), QStringLiteral("x"));
        const QString serie2 = mAnim + QStringLiteral("/QUESTION/SERIE_02.TXT");
        // Inside the chooser: picks the theme, creates a questionnaire titled through the queued
        // input, then clicks the new file, which may first raise the save reminder.
        quandModal(QStringLiteral("choix_fichier"), [=](QWidget *c) {
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim));
            // The queued text answers the title prompt that btn_NouveauQuestionnaire asks for.
            mFakes.messages.saisies.enqueue(QStringLiteral("Les oiseaux"));
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            auto *qs = c->findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"));
            QListWidgetItem *nouveau = ligneDe(qs, serie2);
            QVERIFY(nouveau);
            // Queued before the click, because clicking the new file is what raises the reminder.
            mFakes.messages.choixScriptes.enqueue(reponse);
            Q_EMIT qs->itemClicked(nouveau);
        });
        mEditeur->creer();
        QCOMPARE(mFakes.messages.textes(),
                 modifie ? QStringList{"Enregistrer les modifications de « SERIE_01 — Les chats » ?"_s} : QStringList{});
        // The new file is open unless the reminder was answered with Annuler.
        QCOMPARE(QFileInfo(mEditeur->cheminQuestionnaire()) == QFileInfo(serie2), ouvert);
        QCOMPARE(w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->text(),
                 ouvert ? QStringLiteral("Les oiseaux") : QStringLiteral("Les chats"));
        QCOMPARE(mEditeur->modifie(), !ouvert);
        // Annuler keeps the one unsaved typing step. Opening the new file starts with an empty
        // stack.
        QCOMPARE(pile()->count(), ouvert ? 0 : 1);
        // The folders are the open questionnaire's theme either way.
        QCOMPARE(QFileInfo(mEtat.dossierQuestions), QFileInfo(mAnim + QStringLiteral("/QUESTION/")));
    }
};

// A full GUI application, because the editor and its modal windows are real widgets.
QTEST_MAIN(TestAnnulation)
#include "test_annulation.moc"
