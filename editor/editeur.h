#pragma once

#include "etatediteur.h"
#include "questionnaireouvert.h"

#include <QMainWindow>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kav {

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
    int questionCourante() const { return mQuestionCourante; }
    const QString &cheminQuestionnaire() const { return mCheminQuestionnaire; }
    QuestionnaireOuvert &questionnaire() { return mQuestionnaire; }
    ContexteEditeur &contexte() { return mContexte; }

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

public:
    // The program folder cannot be written: says so, and leaves only the
    // menu items that read (open, quit), so that nothing is opened for
    // writing there.
    void passeEnLectureSeule(const QString &dossier);
    bool lectureSeule() const { return mLectureSeule; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void construitMenus();
    void construitPanneau();
    void installeFiltreTouches(QWidget *racine);
    void changeEtat(Etat etat);
    // The preview of the title as the board's squares show it.
    void montreApercuPlateau();
    bool rappelSauvegarde();

    void montreMedias();
    void questionTapee();
    void deplaceVers(int n);
    void supprimer();
    void enregistrer();
    void choisitMedia(QString FicheQuestion::*champ, const QString &filtre);
    void ecoute(QString FicheQuestion::*champ);
    void voitImage(QString FicheQuestion::*champ);
    void editeTexte(QString FicheQuestion::*champ);
    void copieMedia(const QString &filtre, const QString &dossierCible);
    void copierVersAutreFichier();
    void avertit(const QString &texte);
    QString demandeChemin(bool pourEcrire);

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
    bool mLectureSeule = false;
    std::array<QAction *, 4> mOutilsTheme{};
    QAction *mVerifier = nullptr;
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
    QPushButton *mDeplacer = nullptr;
    QPushButton *mSupprimer = nullptr;
    QPushButton *mDebut = nullptr;
    QPushButton *mPrecedent = nullptr;
    QPushButton *mSuivant = nullptr;
    QPushButton *mFin = nullptr;
    QLabel *mNumQuest = nullptr;
};

} // namespace kav
