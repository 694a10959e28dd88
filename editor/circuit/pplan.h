#pragma once

#include "circuit/editioncircuit.h"
#include "base/etatediteur.h"
#include "circuit/plancircuit.h"

#include "core/recuperation.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QMenuBar;
class QWidget;

namespace kav {

class CaseCircuit;
class RecuperationCircuit;
class GardeFichier;

// The circuit editor: road pieces dragged from the palette onto the board,
// squares copied onto others or dropped on the bin, and the circuit files of
// the circuits folder saved, opened and erased.
class PPlan : public QDialog
{
    Q_OBJECT
public:
    // Asks for a circuit file of the circuits folder under the given caption;
    // gives its name, empty when cancelled.
    using Selecteur = std::function<QString(const QString &titre)>;

    // The window's caption, in the interface language.
    static QString titre();

    PPlan(ContexteEditeur &contexte, QWidget *parent = nullptr);

    void setSelecteur(Selecteur selecteur) { mSelecteur = std::move(selecteur); }
    // Off in tests: a press only records where the drag began, and the test
    // sends the drag events itself.
    void setGlisserReel(bool reel) { mGlisserReel = reel; }

    const PlanCircuit &plan() const { return mEdition->plan(); }
    // The drawing with its undo stack: whether it has unsaved changes (and
    // the signal when that flips), the lines a save would write, the lines
    // that keep the drawing as it is.
    EditionCircuit &edition() const { return *mEdition; }
    // Lines kept from an earlier session laid over `fichier` as unsaved
    // changes: nothing is written until the teacher saves.
    void chargeModifications(const QString &fichier, const QStringList &lignes);
    CaseCircuit *carre(int k) const { return mCarres.at(k - 1); }
    CaseCircuit *piecePalette(int p) const { return mPalette.at(p - 1); }
    CaseCircuit *poubelle() const { return mPoubelle; }
    // The lock and the on-disk state of the circuit open.
    GardeFichier &garde() { return *mGarde; }

    // The file commands of the "Fichier" menu.
    void nouveau();
    void ouvrir();
    bool enregistrer();
    bool enregistrerSous();
    void effacer();
    void quitter();
    // Opens a drawing kept aside by an editor that ended, as unsaved changes.
    void retablit(const DossierRecuperation::Trouvee &trouvee);

    // The drag handlers the squares' events call.
    void commenceGlisser(CaseCircuit *source);
    void deposeSurCase(int k);
    void deposeSurPoubelle();

Q_SIGNALS:
    // A square turned red under the loop check, in visiting order.
    void caseVisitee(int carre);
    // The teacher chose not to save the drawing ("Ne pas enregistrer"): its
    // recovery copy is set aside rather than deleted.
    void travailAbandonne();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The title bar's close box asks the same question as "&Quitter".
    void closeEvent(QCloseEvent *event) override;

private:
    void construitFenetre();
    void construitMenus(QMenuBar *barre);
    void construitMenuEdition(QMenuBar *barre);

    // Asked before New, Open and Quit: whether the command may go on.
    bool question_enregistrer();
    bool ecritCircuit(const QStringList &lignes);
    // The picker's choice, reduced to a file name; empty when cancelled.
    QString choisit(const QString &titre);
    QString selecteurParDefaut(const QString &titre);
    // The loop check with the visited squares painted red as it walks.
    QStringList verifieCircuit(bool *accepte);
    void toutEnVert();
    void montreCase(int k);
    void recommence();

    ContexteEditeur &mContexte;
    EditionCircuit *mEdition = nullptr;
    QString mDossierCircuits;
    Selecteur mSelecteur;
    bool mGlisserReel = true;

    // Where the current drag began.
    PlanCircuit::Origine mSourceGlisser;

    std::array<CaseCircuit *, 7> mPalette{};
    std::array<CaseCircuit *, PlanCircuit::kCarres> mCarres{};
    CaseCircuit *mPoubelle = nullptr;
    QLabel *mNomFichier = nullptr;
    RecuperationCircuit *mRecuperation = nullptr;
    GardeFichier *mGarde = nullptr;
};

} // namespace kav
