#pragma once

#include "base/etatediteur.h"
#include "core/empreintefichier.h"
#include "core/recuperation.h"
#include "medias/voixquestionnaire.h"
#include "partage/partagetheme.h"
#include "questionnaire/documentquestionnaire.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QUndoStack;

namespace kav {

class BanquesQuestionnaire;
class ChampsQuestion;
class GardeFichier;
class PanneauQuestion;
class VoixEditeur;
struct RapportImport;

// The editor's main window: its menus and what they enable, the window's
// events, and the parts it connects: the open questionnaire (a document
// without a window), the question panel that shows one of its slots, the
// side fields and the voice; and the editor's other windows it opens.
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
    // Writes the slots and the title; a failure is reported and the file on
    // disk stays as it was.
    bool enregistrerQuestionnaire();

    Etat etat() const { return mEtat; }
    // The status line's message: what a reading or a save changed on its own.
    QString messageEtat() const;
    int questionCourante() const;
    const QString &cheminQuestionnaire() const { return mDocument.chemin(); }
    QuestionnaireOuvert &questionnaire() { return mDocument.questionnaire(); }
    DocumentQuestionnaire &document() { return mDocument; }
    ContexteEditeur &contexte() { return mContexte; }
    // The lock and the on-disk state of the open questionnaire.
    GardeFichier &garde() { return mDocument.garde(); }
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
    void setChoixChemin(ChoixChemin choix);
    // The class record's folder; empty: the user's own (tests give theirs).
    void setDossierResultats(const QString &dossier) { mDossierResultats = dossier; }
    // Opens question q of questionnaire n of the open theme.
    void ouvreQuestion(int n, int q);

    // Every change of the open questionnaire goes on this stack.
    QUndoStack *pileAnnulation() const { return mDocument.pile(); }
    // Changes not saved: a save would change the file (the document's one
    // notion of unsaved work).
    bool modifie() const { return mDocument.nonEnregistre(); }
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
    // Before the open questionnaire is left (quit, another one opened): with
    // unsaved changes, asks whether to save them. True when the command may
    // go on: saved, or the teacher chose not to save.
    bool rappelSauvegarde();
    // "Enregistrer": enabled while a save can write the work somewhere.
    void majEnregistrer();
    // Before a window that reads the saved files (lecteur names it, as the
    // question's subject): with unsaved changes, offers to save. True when
    // the window may go on: saved, or the teacher said Non.
    bool proposeEnregistrement(const QString &lecteur);
    // The voice buttons and menu item: enabled with a voice that can speak
    // and a tree that can be written, otherwise saying why not.
    void majVoix();
    void annonce(const QString &texte);
    void majEdition();
    void majTitreFenetre(bool modifie);
    bool toucheAnnulation(QEvent *evenement);
    void fermeQuestionnaire();
    void enregistrer();
    void copierVersAutreFichier();
    void avertit(const QString &texte);

    ContexteEditeur &mContexte;
    EtatEditeur &mEtatEditeur;
    Etat mEtat = Etat::AucunQuestionnaire;
    DocumentQuestionnaire mDocument;
    bool mCentre = false;

    QAction *mEnregistrer = nullptr;
    QAction *mAnnuler = nullptr;
    QAction *mRetablir = nullptr;
    QAction *mInserer = nullptr;
    QAction *mMonter = nullptr;
    QAction *mDescendre = nullptr;
    QAction *mImporter = nullptr;
    QAction *mImporterCategories = nullptr;
    QAction *mExporter = nullptr;
    QString mDossierResultats;
    QAction *mNouveau = nullptr;
    QAction *mCircuits = nullptr;
    std::array<QAction *, 4> mOutilsTheme{};
    QAction *mVerifier = nullptr;
    QAction *mExporterTheme = nullptr;
    QAction *mImporterTheme = nullptr;
    PartageTheme mPartage;
    QAction *mResultats = nullptr;
    QAction *mFaireParler = nullptr;

    PanneauQuestion *mPanneau = nullptr;
    ChampsQuestion *mChamps = nullptr;
    VoixEditeur *mVoix = nullptr;
    BanquesQuestionnaire *mBanques = nullptr;
};

} // namespace kav
