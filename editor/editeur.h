#pragma once

#include "questionnaire/commandequestionnaire.h"
#include "core/empreintefichier.h"
#include "core/recuperation.h"
#include "base/controlecodage.h"
#include "base/etatediteur.h"
#include "partage/partagetheme.h"
#include "questionnaire/questionnaireouvert.h"
#include "medias/voixquestionnaire.h"
#include "ui/conversionimage.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QUndoStack;

namespace kav {

class GardeFichier;
struct RapportImport;

// The editor's main window: the open questionnaire's 200 slots, the question
// panel that shows one of them, and the menus that lead to the editor's
// other windows.
class Editeur : public QMainWindow
{
    Q_OBJECT

public:
    enum class Etat { AucunQuestionnaire, QuestionnaireOuvert };

    explicit Editeur(ContexteEditeur &contexte, QWidget *parent = nullptr);
    ~Editeur() override;

    // The operations the editor's windows share.
    void afficherQuestion(int n);
    void rangerQuestion(int n);
    void majBoutons();
    void viderQuestionnaire();
    // Reads cheminQuestionnaire into the slots and the title; a file that
    // cannot be read is reported and leaves the slots empty.
    QuestionnaireOuvert::Lecture chargerQuestionnaire();
    // Writes the slots and the title; a failure is reported and the file on
    // disk stays as it was.
    bool enregistrerQuestionnaire();

    Etat etat() const { return mEtat; }
    // The status line's message: what a reading or a save changed on its own.
    QString messageEtat() const;
    int questionCourante() const { return mQuestionCourante; }
    const QString &cheminQuestionnaire() const { return mCheminQuestionnaire; }
    QuestionnaireOuvert &questionnaire() { return mQuestionnaire; }
    ContexteEditeur &contexte() { return mContexte; }
    // The lock and the on-disk state of the open questionnaire.
    GardeFichier &garde() { return *mGarde; }
    // Opens that questionnaire file of the theme whose folders the chooser
    // set (what "&Ouvrir..." does once a questionnaire is chosen). False
    // when it cannot be read.
    bool ouvreQuestionnaire(const QString &chemin);

    // Imports a question bank into the free slots of the open questionnaire
    // and shows the first question taken; the open questionnaire is not
    // saved. parCategorie: each further category of the bank fills a new
    // questionnaire of the theme, saved at once.
    RapportImport importerFichier(const QString &chemin, bool parCategorie = false);
    // Writes the open questionnaire, as it stands, as GIFT, or as Moodle XML
    // when the name ends with ".xml"; a failure is reported.
    bool exporterVers(const QString &chemin);

    // How the file to import or the GIFT file to write is chosen: a standard
    // file dialog unless a test puts its own answer. Empty: cancelled.
    using ChoixChemin = std::function<QString(bool pourEcrire)>;
    void setChoixChemin(ChoixChemin choix) { mChoixChemin = std::move(choix); }
    // The class record's folder; empty: the user's own (tests give theirs).
    void setDossierResultats(const QString &dossier) { mDossierResultats = dossier; }
    // Opens question q of questionnaire n of the open theme.
    void ouvreQuestion(int n, int q);

    // Every change of the open questionnaire goes on this stack; its clean
    // state is the file as last saved or opened.
    QUndoStack *pileAnnulation() const { return mPile; }
    // Changes not saved: the stack is not at its clean state.
    bool modifie() const;
    // After putting in content that is not the file's (work brought back
    // after a crash): a save is needed even if every change is undone.
    void marqueNonEnregistre();
    // Changes the open questionnaire as one undoable step named texte ("la
    // suppression de la question 12"), then shows the slot place (0: the
    // question shown). The shown question's boxes are stored first. Nothing
    // is pushed when change leaves the questionnaire as it was.
    void modifieQuestionnaire(const QString &texte, int place,
                              const std::function<void(QuestionnaireOuvert &)> &change);

Q_SIGNALS:
    // The open questionnaire gained or lost changes not saved.
    void modifieChange(bool modifie);
    // The teacher chose not to save the changes shown ("Ne pas enregistrer"):
    // whoever keeps a copy of unsaved work sets it aside.
    void travailAbandonne();

public Q_SLOTS:
    // The menu items, also callable by tests.
    void ouvrir();
    void creer();
    void quitter();
    void copierImage();
    void copierSon();
    // "Edition": a slot opened before the shown question, and the shown
    // question moved up or down by one.
    void insererQuestion();
    void monterQuestion();
    void descendreQuestion();
    // "&Editeur de circuits...": shows the circuit editor, modal.
    void ouvrirEditeurCircuits();
    // "&Contrôle des images..." and "Con&trôle des sons...": set the media
    // filter, then show the media check, modal.
    void controlerImages();
    void controlerSons();
    // "&Importer des questions...", "Importer, un questionnaire par
    // catégorie..." and "E&xporter en GIFT ou Moodle XML...".
    void importer(bool parCategorie = false);
    void exporter();
    // "&Vérifier le thème...": the theme check of the open questionnaire's
    // theme, modal.
    void verifierTheme();
    // "Outils > Résultats de la classe...": the table of what the class got
    // wrong for the open theme; a question double-clicked there opens here.
    void resultatsClasse();
    // The folder of the open questionnaire's theme (ending with '/').
    QString dossierThemeOuvert() const;
    // "Exporter le thème..." (the open questionnaire's theme) and "Importer
    // un thème...", the latter also for a file given or dropped.
    void exporterTheme();
    void importerTheme();
    void importerThemeDe(const QString &fichier);
    // "Créer la voix" beside a sound field of the shown question: its text
    // spoken into the theme's sound folder and attached to that field.
    void creerVoix(PartieVoix partie);
    // "Outils > Faire parler le questionnaire...": the same for the sound of
    // every question that has none, with a progress bar that can cancel.
    void faireParler();

public:
    // The program folder cannot be written: says so, and leaves only the
    // menu items that read (open, quit), so that nothing is opened for
    // writing there.
    void passeEnLectureSeule(const QString &dossier);
    bool lectureSeule() const { return mEtatEditeur.lectureSeule; }

    // Whether a save would change the questionnaire file: the shown question
    // is stored first, then what a save would write is compared with the
    // file's lines.
    bool modificationsNonEnregistrees();
    // The lines a save would write now (the shown question stored first).
    QStringList lignesAEnregistrer();
    // Opens the questionnaire `chemin` holding `lignes` rather than what the
    // file holds: unsaved work taken back, shown as unsaved changes, with
    // nothing written until the teacher saves. origine is the file when that
    // work began (a save asks if it changed since); auteur the editor that
    // stopped, whose lock is then this one's.
    void ouvrirContenu(const QString &chemin, const QStringList &lignes,
                       const EmpreinteFichier &origine = EmpreinteFichier(),
                       const Processus *auteur = nullptr);
    PartageTheme &partage() { return mPartage; }

Q_SIGNALS:
    // The open questionnaire may have changed (a mere move also says so):
    // whoever keeps a copy of unsaved work looks again.
    void contenuTouche();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    // A theme archive dropped anywhere on the window is imported.
    void dragEnterEvent(QDragEnterEvent *evenement) override;
    void dragMoveEvent(QDragMoveEvent *evenement) override;
    void dropEvent(QDropEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void construitMenus();
    void construitPanneau();
    void installeFiltreTouches(QWidget *racine);
    void changeEtat(Etat etat);
    // A questionnaire another editor holds: its boxes and the buttons that
    // change it are shut.
    void montreLectureSeule();
    // The file of the first free questionnaire number of the open theme, for
    // a save that must not replace the file; empty (and said why) when none.
    QString autreNumero();
    // The preview of the title as the board's squares show it.
    void montreApercuPlateau();
    // Before the open questionnaire is left (quit, another one opened): with
    // unsaved changes, asks whether to save them. True when the command may
    // go on: saved, or the teacher chose not to save.
    bool rappelSauvegarde();
    // "Enregistrer": enabled while a save can write the work somewhere.
    void majEnregistrer();
    // Before a write: the fields that champs() finds holding characters the
    // file cannot hold are shown; the replacements go in if the teacher asks,
    // and the first question left to rephrase is shown. True when nothing is
    // left, so the write may go on. seule: the one slot concerned, 0 for the
    // title and every slot.
    bool verifieCodage(const std::function<QList<ChampHorsCodage>()> &champs, int seule = 0);
    // Before a window that reads the saved files (lecteur names it, as the
    // question's subject): with unsaved changes, offers to save. True when
    // the window may go on: saved, or the teacher said Non.
    bool proposeEnregistrement(const QString &lecteur);

    void montreMedias();
    // The voice buttons and menu item: enabled with a voice that can speak
    // and a tree that can be written, otherwise saying why not.
    void majVoix();
    // What the voice cannot do here, in French; empty when it can.
    QString refusVoix() const;
    // The replace question, for a sound file the voice would write over.
    bool demandeRemplacement(const QString &existant, const QString &nouveau);
    void questionTapee();
    void majCopie();
    void annonce(const QString &texte);
    void deplaceVers(int n);
    // Pushes what changed since avant as one command.
    void enregistreChangement(const QuestionnaireOuvert &avant, const QString &texte, int place,
                              CommandeQuestionnaire::Champ champ = CommandeQuestionnaire::Champ::Aucun);
    // The boxes of the panel as the teacher types: stored at once, as a
    // command merged with the previous keystrokes in the same box.
    void rangerFrappe(CommandeQuestionnaire::Champ champ);
    // Stores the boxes into slot n as one keystroke in champ.
    void rangeSaisie(int n, CommandeQuestionnaire::Champ champ);
    void intituleTape();
    // After an undo or a redo: the slot that changed and the title.
    void montreApresAnnulation(int place);
    void majEdition();
    void majTitreFenetre(bool propre);
    bool toucheAnnulation(QEvent *evenement);
    void fermeQuestionnaire();
    void supprimer();
    void enregistrer();
    void choisitMedia(QString FicheQuestion::*champ, const QString &filtre);
    void ecoute(QString FicheQuestion::*champ);
    void voitImage(QString FicheQuestion::*champ);
    void editeTexte(QString FicheQuestion::*champ);
    // Copy mode of the picker, then the chosen file brought into the theme;
    // the stored name, empty when nothing was stored.
    QString copieMedia(const QString &filtre, const QString &dossierCible,
                       UsageImage usage = UsageImage::Theme);
    // The media field a widget of the question panel stands for (its button,
    // its label, the picture), or none; and whether it is a picture field.
    QString FicheQuestion::*champDe(QObject *objet, bool *image) const;
    static UsageImage usagePour(QString FicheQuestion::*champ);
    bool recoitDepot(QObject *objet, QEvent *evenement);
    void colleImage();
    void copierVersAutreFichier();
    void avertit(const QString &texte);
    QString demandeChemin(bool pourEcrire);
    // The theme archives among what a drag carries: local files only.
    static QStringList archivesGlissees(const QMimeData *donnees);

    ContexteEditeur &mContexte;
    EtatEditeur &mEtatEditeur;
    Etat mEtat = Etat::AucunQuestionnaire;
    QuestionnaireOuvert mQuestionnaire;
    int mQuestionCourante = 1;
    QString mCheminQuestionnaire;
    bool mCentre = false;

    QAction *mEnregistrer = nullptr;
    QUndoStack *mPile = nullptr;
    QAction *mAnnuler = nullptr;
    QAction *mRetablir = nullptr;
    QAction *mInserer = nullptr;
    QAction *mMonter = nullptr;
    QAction *mDescendre = nullptr;
    // Set while the panel's boxes are filled from the slots: those changes
    // are not typing.
    bool mAffichage = false;
    // A run of typing: moving to another slot, undoing or any other change
    // starts a new one, so that typing after it is a step of its own.
    int mSerieFrappe = 0;
    // The shown slot as it was when shown: what it keeps when its question
    // box is emptied.
    FicheQuestion mFicheMontree;
    QAction *mImporter = nullptr;
    QAction *mImporterCategories = nullptr;
    QAction *mExporter = nullptr;
    ChoixChemin mChoixChemin;
    QString mDossierResultats;
    QAction *mNouveau = nullptr;
    QAction *mCircuits = nullptr;
    std::array<QAction *, 4> mOutilsTheme{};
    QAction *mVerifier = nullptr;
    QAction *mExporterTheme = nullptr;
    QAction *mImporterTheme = nullptr;
    PartageTheme mPartage;
    GardeFichier *mGarde = nullptr;
    QAction *mResultats = nullptr;
    QAction *mFaireParler = nullptr;
    std::array<QPushButton *, 3> mCreerVoix{}; // question, help, explanation

    QFrame *mPanneau = nullptr;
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
    // The widgets of each media field that take a dropped file.
    QList<QPair<QWidget *, QString FicheQuestion::*>> mCibles;
    QPushButton *mDeplacer = nullptr;
    QPushButton *mSupprimer = nullptr;
    QPushButton *mDebut = nullptr;
    QPushButton *mPrecedent = nullptr;
    QPushButton *mSuivant = nullptr;
    QPushButton *mFin = nullptr;
    QLabel *mNumQuest = nullptr;
};

} // namespace kav
