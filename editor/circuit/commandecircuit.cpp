/*
 * An undoable command that writes each change's before or after code into the plan and reports
 * every written square through the optional callback. The static helpers build its menu names from
 * the piece that a code holds.
 */
#include "circuit/commandecircuit.h"

#include "circuit/plancircuit.h"
#include <QCoreApplication>

namespace kav {

namespace {

// "d'un virage", ready to follow "la pose ", "la copie "...
QString complementPiece(const QString &code)
{
    // Piece numbers 0, 1, 2 and kPieceDepart have their own wording; every other piece number
    // reads as a curve.
    switch (PlanCircuit::piece_du_code(code)) {
    case 0:
        return QCoreApplication::translate("kav::CommandeCircuit", "d'une case vide");
    case 1:
    case 2:
        return QCoreApplication::translate("kav::CommandeCircuit", "d'une ligne droite");
    case PlanCircuit::kPieceDepart:
        return QCoreApplication::translate("kav::CommandeCircuit", "de la case Départ");
    default:
        return QCoreApplication::translate("kav::CommandeCircuit", "d'un virage");
    }
}

} // namespace

// The plan is held by reference and must outlive the command.
CommandeCircuit::CommandeCircuit(PlanCircuit &plan, CaseChangee caseChangee, QList<Changement> changements,
                                 const QString &texte)
    : mPlan(plan)
    , mCaseChangee(std::move(caseChangee))
    , mChangements(std::move(changements))
{
    setText(texte);
}

void CommandeCircuit::metCode(int carre, const QString &code)
{
    mPlan.setCode(carre, code);
    if (mCaseChangee)
        mCaseChangee(carre);
}

void CommandeCircuit::redo()
{
    // QUndoStack::push calls redo, so the change is applied as soon as the command is pushed.
    for (const Changement &c : std::as_const(mChangements))
        metCode(c.carre, c.apres);
}

void CommandeCircuit::undo()
{
    // Undone in reverse order so that a square listed twice ends on its first before-code: the
    // changes 5:A→B and then 5:B→C undo to B, then to A.
    for (auto it = mChangements.crbegin(); it != mChangements.crend(); ++it)
        metCode(it->carre, it->avant);
}

QString CommandeCircuit::texte_pose(const QString &code)
{
    return QCoreApplication::translate("kav::CommandeCircuit", "la pose ") + complementPiece(code);
}

QString CommandeCircuit::texte_copie(const QString &code)
{
    return QCoreApplication::translate("kav::CommandeCircuit", "la copie ") + complementPiece(code);
}

QString CommandeCircuit::texte_suppression(const QString &code)
{
    return QCoreApplication::translate("kav::CommandeCircuit", "la suppression ") + complementPiece(code);
}

QString CommandeCircuit::texte_retrouvees()
{
    return QCoreApplication::translate("kav::CommandeCircuit", "les modifications retrouvées");
}

} // namespace kav
