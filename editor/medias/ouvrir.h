#pragma once

#include "base/etatediteur.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kav {

class SourceSon;

// The editor's file picker. The opener sets filtreMedia, makes the window in
// the mode it wants, may change the caption and the controls, then runs it;
// choix() then gives the chosen bare name, "" for "&Pas de fichier", or
// nothing when the picker was cancelled.
class Ouvrir : public QDialog
{
    Q_OBJECT

public:
    enum class Mode { Media, Copie, Circuit };

    // Media: a file of the theme for a question's field; Copie: a file from
    // anywhere, to bring into the theme; Circuit: a circuit of the tree.
    Ouvrir(ContexteEditeur &contexte, Mode mode, QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // What the teacher chose; nothing when the picker was cancelled.
    const std::optional<QString> &choix() const { return mChoix; }

    // What the openers may change after the window is made.
    void cachePasDeFichier();
    void activeNavigation();   // enables the drive and folder lists

    // The folder whose files are listed (ends without a separator, except a
    // root); it is also the editor's working folder.
    QString dossierCourant() const { return mDossier; }
    void changeDossier(const QString &dossier);

    // The path of the selected file as preview and listen open it.
    QString cheminSelection() const;

    // Media mode on an empty folder: "Apporter un fichier..." was pressed,
    // and the opener is to run copy mode (nothing is chosen).
    bool apportDemande() const { return mApportDemande; }

    // Media mode for a sound field: "Enregistrer..." records a new sound,
    // stored under `nom` and chosen as if picked from the list.
    void permetEnregistrement(const QString &nom);
    // Where recordings come from: the microphone unless a test says
    // otherwise.
    void setFabriqueSource(std::function<std::unique_ptr<SourceSon>()> fabrique)
    {
        mFabriqueSource = std::move(fabrique);
    }

    static constexpr int kLargeurMedia = 7980;
    static constexpr int kLargeurEtroite = 4575;
    static constexpr int kHauteur = 3675;
    // Copy mode adds a line under its buttons for the reason a file is greyed.
    static constexpr int kHauteurCopie = 3975;

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    // Files dragged from the desktop are brought into the theme.
    void dragEnterEvent(QDragEnterEvent *evenement) override;
    void dropEvent(QDropEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void construit();
    void charge();
    void remplitLecteurs();
    void remplitRepertoires();
    void remplitFichiers();
    bool essaieDossier(const QString &dossier);
    void replieSurProgramme();

    void lecteurChoisi(int index);
    void fichierClique();
    void valide();
    void pasDeFichier();
    void apercu();
    void ecoute();

    void demandeApport();
    void enregistreSon();
    void montreDossierVide();

    ContexteEditeur &mContexte;
    EtatEditeur &mEtat;
    Mode mMode = Mode::Media;
    QString mDossier;
    bool mPasDeFichierVisible = true;
    bool mApportDemande = false;
    std::optional<QString> mChoix;

    QLabel *mChemin = nullptr;
    QComboBox *mLecteurs = nullptr;
    QListWidget *mRepertoires = nullptr;
    QListWidget *mFichiers = nullptr;
    QLabel *mPhoto = nullptr;
    QPushButton *mAnnuler = nullptr;
    QPushButton *mAbandonner = nullptr;
    QPushButton *mOk = nullptr;
    QPushButton *mImage = nullptr;
    QPushButton *mEcouter = nullptr;
    QLabel *mRaison = nullptr;      // copy mode: why the selected file cannot be brought in
    QLabel *mVide = nullptr;        // media mode: how to bring a file into an empty folder
    QPushButton *mApporter = nullptr;
    QPushButton *mEnregistrer = nullptr;
    QString mNomEnregistrement;
    std::function<std::unique_ptr<SourceSon>()> mFabriqueSource;
};

} // namespace kav
