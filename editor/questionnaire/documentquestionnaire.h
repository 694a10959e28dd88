#pragma once

#include "base/controlecodage.h"
#include "base/etatediteur.h"
#include "questionnaire/commandequestionnaire.h"
#include "questionnaire/questionnaireouvert.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QUndoStack;

namespace kav {

class GardeFichier;

// The questionnaire file open in the editor, without any window: its slots
// and title, the changes made since it was read as undoable steps, its lock,
// whether a save would change it, the characters its code page cannot hold,
// and the save itself. The question panel reports the teacher's typing to
// it; the window asks the teacher and shows what it reports.
class DocumentQuestionnaire : public QObject
{
    Q_OBJECT

public:
    using Champ = CommandeQuestionnaire::Champ;

    explicit DocumentQuestionnaire(ContexteEditeur &contexte, QObject *parent = nullptr);
    ~DocumentQuestionnaire() override;

    QuestionnaireOuvert &questionnaire() { return mQuestionnaire; }
    const QuestionnaireOuvert &questionnaire() const { return mQuestionnaire; }
    const QString &chemin() const { return mChemin; }
    // Whether a questionnaire is open (its slots shown and changed).
    bool ouvert() const { return mOuvert; }
    void setOuvert(bool ouvert);
    // Every change of the open questionnaire goes on this stack.
    QUndoStack *pile() const { return mPile; }
    // The lock and the on-disk state of the open questionnaire.
    GardeFichier &garde() { return *mGarde; }
    // The folder of the open questionnaire's theme (ending with '/'): the
    // questionnaire lies in the theme's "QUESTION" folder.
    QString dossierTheme() const;

    // ---- Reading and closing ----

    // Empties the slots and the title.
    void vider();
    // Nothing open any more: slots emptied, lock released, no step to undo.
    void fermer();
    // Reads the questionnaire `chemin` into the slots and the title; a file
    // that cannot be read is reported and leaves the slots empty. A missing
    // file is a new questionnaire: nothing is read (Absent).
    QuestionnaireOuvert::Lecture lire(const QString &chemin);
    // Takes `lignes` as the content of the questionnaire `chemin` rather than
    // what the file holds (unsaved work taken back): unsaved as long as a
    // save would change that file.
    void prendre(const QString &chemin, const QStringList &lignes);

    // ---- What a save writes ----

    // The lines a save writes now: the one making of them, for the save, the
    // import's check and the copies of unsaved work.
    QStringList lignesAEnregistrer() const;
    // Unsaved: a save would write other lines than the file held when it was
    // last read or saved (a change undone, or typed back, is none), or the
    // content is marked as not the file's.
    bool nonEnregistre() const { return mNonEnregistre; }
    // After putting in content that is not the file's: a save is needed even
    // if every change is undone, until the next save.
    void marqueNonEnregistre();
    // The fields a save would write that the file's code page cannot hold:
    // with seule 0 the title and every block, otherwise that slot only.
    QList<ChampHorsCodage> champsHorsCodage(int seule = 0) const;

    // Changes the slots as one undoable step named texte (nothing is pushed
    // when they are as avant); place is the slot an undo shows (0: the one
    // shown). Typing in champ merges with the keystrokes before it in the
    // same field and run of typing.
    void enregistreChangement(const QuestionnaireOuvert &avant, const QString &texte, int place,
                              Champ champ = Champ::Aucun);
    // A new run of typing: the next keystroke is a step of its own.
    void nouvelleSerie() { ++mSerieFrappe; }

    // Where a save goes: the file open, or another number of the theme when
    // the file is another editor's or changed on disk and the teacher says
    // so. Empty: nothing is to be written (said why, or cancelled).
    QString cibleEcriture();
    // The file of the first free questionnaire number of the theme; empty
    // (and said why) when none.
    QString autreNumero();

    // What a save did.
    struct Ecriture
    {
        bool ecrit = false;
        QString erreur;  // why nothing was written, for the teacher
        QString message; // the status line's sentence after a save
        int place = 1;   // the slot to show: the same question, closed up
    };
    // Writes the slots to cible (the file open, or another number whose
    // file it becomes). An empty slot left between questions is closed up
    // first, as one step; shown is the slot shown, whose question keeps its
    // place in Ecriture::place.
    Ecriture ecrire(const QString &cible, int montree);

    // ---- Before leaving it, or before a window that reads the saved files ----

    // With unsaved changes, asks whether to save them (enregistre does the
    // save). True when the command may go on: saved, or the teacher chose
    // not to save. Nothing can be saved in a read-only tree: no question.
    bool rappelSauvegarde(const std::function<bool()> &enregistre);
    // Before a window that reads the saved files (lecteur names it, as the
    // question's subject): with unsaved changes, offers to save. True when
    // the window may go on: saved, or the teacher said Non.
    bool proposeEnregistrement(const QString &lecteur, const std::function<bool()> &enregistre);

Q_SIGNALS:
    // The teacher chose not to save the changes shown ("Ne pas enregistrer"):
    // whoever keeps a copy of unsaved work sets it aside.
    void travailAbandonne();
    // An undo or a redo changed the slots: the panel shows place (0: the
    // slot shown).
    void aMontrer(int place);
    // Unsaved changes appeared or went.
    void nonEnregistreChange(bool nonEnregistre);
    // The slots may have changed: whoever keeps a copy of unsaved work looks.
    void contenuTouche();
    // What a reading changed on its own, for the status line.
    void annonce(const QString &texte);

private:
    void avertit(const QString &texte);
    // The file's content as the editor reads it: the lines a save would
    // write right after reading it. Empty when it cannot be read.
    void prendBase(const QStringList &lignes);
    void revoit();

    ContexteEditeur &mContexte;
    QuestionnaireOuvert mQuestionnaire;
    QString mChemin;
    bool mOuvert = false;
    QUndoStack *mPile = nullptr;
    GardeFichier *mGarde = nullptr;
    // A run of typing: moving to another slot, undoing or any other change
    // starts a new one, so that typing after it is a step of its own.
    int mSerieFrappe = 0;
    // What the file held as last read or saved, as a save would write it;
    // mBaseConnue false: content not the file's, a save is owed.
    QStringList mBase;
    bool mBaseConnue = true;
    bool mNonEnregistre = false;
};

} // namespace kav
