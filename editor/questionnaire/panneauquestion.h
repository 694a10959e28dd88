#pragma once

#include "base/etatediteur.h"
#include "medias/voixquestionnaire.h"
#include "questionnaire/documentquestionnaire.h"

#include <QFrame>
#include <QList>
#include <QPair>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kav {

// A text or media field of a question slot.
using ChampFiche = QString FicheQuestion::*;

// The question panel of the editor's window: one slot of the open
// questionnaire shown in its boxes, the side fields' names, and the buttons
// that move from slot to slot. What the teacher types is stored into the
// document at once, as steps merged keystroke by keystroke; the buttons
// that call on other parts (a media picker, the voice, the copy) are
// reported by signals.
class PanneauQuestion : public QFrame
{
    Q_OBJECT

public:
    // The row added under each sound field for its "Créer la voix" button:
    // the question's frame and the two groups grow by it, and what lies
    // below moves down.
    static constexpr int kRangVoix = 420;

    PanneauQuestion(ContexteEditeur &contexte, DocumentQuestionnaire &document, QWidget *parent);

    int questionCourante() const { return mQuestionCourante; }
    // Shows slot n in the boxes (the slot shown stays the current one).
    void afficherQuestion(int n);
    // Makes n the slot shown and shows it.
    void montre(int n);
    // What the boxes hold is stored into slot n as typed.
    void rangerQuestion(int n);
    // Stores the boxes, then shows slot n, starting a new run of typing.
    void deplaceVers(int n);
    void majBoutons();
    void montreMedias();
    // After an undo or a redo: the slot that changed and the title.
    void montreApresAnnulation(int place);
    // Changes the open questionnaire as one undoable step named texte, then
    // shows the slot place (0: the question shown). The shown question's
    // boxes are stored first. Nothing is pushed when change leaves the
    // questionnaire as it was.
    void modifieQuestionnaire(const QString &texte, int place,
                              const std::function<void(QuestionnaireOuvert &)> &change);
    // The title box from the document, not as typing.
    void montreIntitule();
    // A questionnaire another editor holds: its boxes and the buttons that
    // change it are shut.
    void montreLectureSeule(bool seul);
    // Before a write: the fields that the document finds holding characters
    // the file cannot hold are shown; the replacements go in if the teacher
    // asks, and the first question left to rephrase is shown. True when
    // nothing is left, so the write may go on. seule: the one slot
    // concerned, 0 for the title and every slot.
    bool verifieCodage(int seule = 0);
    // Before a write: a block kept without its question would be a question
    // with no text in the game, so the teacher writes it (it is shown) or
    // deletes the blocks. True when the write may go on.
    bool regleBlocsAEcrire();
    // "Edition": whether a slot can be opened before the shown question, and
    // the shown question moved up or down by one; and doing it.
    bool peutInserer() const;
    bool peutMonter() const;
    bool peutDescendre() const;
    void inserer();
    void monter();
    void descendre();
    // "Su&pprimer": the shown question deleted, once the teacher said yes.
    void supprimer();
    // The "Créer la voix" buttons: enabled when refus is empty, otherwise
    // saying why not.
    void majVoix(const QString &refus);
    QPlainTextEdit *saisieQuestion() const { return mQuestion; }
    QString texteQuestion() const;
    QString intitule() const;
    // The media field a widget of the panel stands for (its button, its
    // label, the picture), or none; and whether it is a picture field.
    ChampFiche champDe(QObject *objet, bool *image) const;

Q_SIGNALS:
    // The buttons of the side fields.
    void choixMedia(kav::ChampFiche champ, const QString &filtre);
    void ecoute(kav::ChampFiche champ);
    void voirImage(kav::ChampFiche champ);
    void editeTexte(kav::ChampFiche champ);
    void creerVoix(kav::PartieVoix partie);
    void copier();
    // The slot shown, or what it holds, changed: the menu's items follow.
    void navigationChange();
    // The open questionnaire may have changed (a mere move also says so).
    void contenuTouche();

private:
    // The characters the file cannot hold replaced in the slots (seule: that
    // slot only, 0: every slot and the title) and in the boxes as they
    // stand, so that nothing typed and not yet stored is lost; one step.
    void remplaceHorsCodage(int seule);
    void questionTapee();
    void majCopie();
    // The boxes of the panel as the teacher types: stored at once, as a
    // command merged with the previous keystrokes in the same box.
    void rangerFrappe(CommandeQuestionnaire::Champ champ);
    // Stores the boxes into slot n as one keystroke in champ.
    void rangeSaisie(int n, CommandeQuestionnaire::Champ champ);
    void intituleTape();
    // The preview of the title as the board's squares show it.
    void montreApercuPlateau();

    ContexteEditeur &mContexte;
    DocumentQuestionnaire &mDocument;
    EtatEditeur &mEtatEditeur;
    int mQuestionCourante = 1;
    // Set while the panel's boxes are filled from the slots: those changes
    // are not typing.
    bool mAffichage = false;
    // The shown slot as it was when shown: what it keeps when its question
    // box is emptied.
    FicheQuestion mFicheMontree;

    QPlainTextEdit *mQuestion = nullptr;
    std::array<QLineEdit *, 5> mReponses{};
    QLineEdit *mIntitule = nullptr;
    QLabel *mApercuPlateau = nullptr;
    QLabel *mPhoto = nullptr;
    QLabel *mEtiqImage = nullptr;
    QLabel *mEtiqSon = nullptr;
    QLabel *mEtiqTexteAide = nullptr;
    QLabel *mEtiqImageAide = nullptr;
    QLabel *mEtiqSonAide = nullptr;
    QLabel *mEtiqTexteExplication = nullptr;
    QLabel *mEtiqImageExplication = nullptr;
    QLabel *mEtiqSonExplication = nullptr;
    QPushButton *mEcouterSon = nullptr;
    QPushButton *mVoirImageAide = nullptr;
    QPushButton *mEcouterAide = nullptr;
    QPushButton *mVoirImageExplication = nullptr;
    QPushButton *mEcouterExplication = nullptr;
    std::array<QPushButton *, 3> mCreerVoix{}; // question, help, explanation
    // The widgets of each media field that take a dropped file.
    QList<QPair<QWidget *, ChampFiche>> mCibles;
    QPushButton *mDeplacer = nullptr;
    QPushButton *mSupprimer = nullptr;
    QPushButton *mDebut = nullptr;
    QPushButton *mPrecedent = nullptr;
    QPushButton *mSuivant = nullptr;
    QPushButton *mFin = nullptr;
    QLabel *mNumQuest = nullptr;
};

} // namespace kav
