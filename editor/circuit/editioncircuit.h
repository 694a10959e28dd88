#pragma once

#include "circuit/commandecircuit.h"
#include "circuit/plancircuit.h"

#include <QObject>
#include <QStringList>

class QUndoStack;

namespace kav {

// The circuit drawing under edit with its undo stack: every change that a
// drop, a copy or the bin makes is a command, and the stack's clean state is
// the drawing as the current file holds it. Undoing back to it leaves
// nothing to save.
class EditionCircuit : public QObject
{
    Q_OBJECT
public:
    explicit EditionCircuit(QObject *parent = nullptr);

    const PlanCircuit &plan() const { return mPlan; }
    QUndoStack *pile() const { return mPile; }

    // A palette piece or a board square dropped on square `cible`. Refused
    // as the drawing's rules say; accepted, it is one command, or none when
    // the square already held that piece.
    PlanCircuit::Depot pose(int cible, PlanCircuit::Origine source);
    // A drop on the bin: a board square holding a piece is emptied, as one
    // command. A palette piece, or an empty square, changes nothing.
    void jette(PlanCircuit::Origine source);

    // An empty drawing with no file, and nothing to undo.
    void nouveau();
    // The codes read from `fichier`, unchanged, and nothing to undo.
    void charge(const QString &fichier, const QStringList &codes);
    void setFichierCourant(const QString &chemin) { mPlan.setFichierCourant(chemin); }
    // The drawing has just been written to the current file.
    void marqueEnregistre();

    // Whether the drawing differs from its file by a command not undone.
    bool modifie() const;
    // The 35 lines a save would write now; empty and *accepte false when the
    // loop check would refuse it (no message is shown).
    QStringList lignesAEnregistrer(bool *accepte = nullptr) const;
    // The drawing as 35 lines that reading gives back square for square,
    // pieces off the loop and unfinished loops included: what a copy of
    // unsaved changes keeps.
    QStringList lignesDessin() const;
    // Lines such as lignesDessin() gives, laid over `fichier` as it is on
    // disk (an empty board when there is none): they are unsaved changes,
    // one command that undoing takes back to the file.
    void chargeModifications(const QString &fichier, const QStringList &lignes);

Q_SIGNALS:
    // A square's code changed (a command done or undone, a new or loaded
    // drawing).
    void caseChangee(int carre);
    // Once after each change of the drawing, whatever its cause.
    void dessinChange();
    void modifieChange(bool modifie);

private:
    // A square changed by a command, done or undone: said to whoever shows it.
    void annonceCase(int carre);
    // A command of the drawing, changing mPlan.
    void ajoute(QList<CommandeCircuit::Changement> changements, const QString &texte);

    void pousse(int carre, const QString &apres, const QString &texte);
    void remplace(const QString &fichier, const QStringList &codes);
    void synchronise();

    PlanCircuit mPlan;
    QUndoStack *mPile = nullptr;
    bool mModifieAnnonce = false;
};

} // namespace kav
