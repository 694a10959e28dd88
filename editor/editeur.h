#pragma once

#include "controlecodage.h"
#include "etatediteur.h"
#include "partagetheme.h"
#include "questionnaireouvert.h"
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
    // and shows the first question taken. Nothing is saved.
    RapportImport importerFichier(const QString &chemin);
    // Writes the open questionnaire, as it stands, as GIFT; a failure is
    // reported.
    bool exporterVers(const QString &chemin);

    // How the file to import or the GIFT file to write is chosen: a standard
    // file dialog unless a test puts its own answer. Empty: cancelled.
    using ChoixChemin = std::function<QString(bool pourEcrire)>;
    void setChoixChemin(ChoixChemin choix) { mChoixChemin = std::move(choix); }
    // The class record's folder; empty: the user's own (tests give theirs).
    void setDossierResultats(const QString &dossier) { mDossierResultats = dossier; }
    // Opens question q of questionnaire n of the open theme.
    void ouvreQuestion(int n, int q);

public Q_SLOTS:
    // The menu items, also callable by tests.
    void ouvrir();
    void creer();
    void quitter();
    void copierImage();
    void copierSon();
    // "&Editeur de circuits...": shows the circuit editor, modal.
    void ouvrirEditeurCircuits();
    // "&Contrôle des images..." and "Con&trôle des sons...": set the media
    // filter, then show the media check, modal.
    void controlerImages();
    void controlerSons();
    // "&Importer des questions..." and "E&xporter en GIFT...".
    void importer();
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
    PartageTheme &partage() { return mPartage; }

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
    bool rappelSauvegarde();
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
    void questionTapee();
    void majCopie();
    void annonce(const QString &texte);
    void deplaceVers(int n);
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
    QAction *mImporter = nullptr;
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
