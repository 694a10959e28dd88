#pragma once

#include <QList>
#include <QString>
#include <QUndoCommand>

#include <functional>

namespace kav {

class PlanCircuit;

// One change of the circuit drawing that can be undone: the codes of some
// squares go from what they held to what they hold now. A drop, a copy or a
// piece thrown in the bin changes one square; changes found again after a
// crash may change many at once.
class CommandeCircuit : public QUndoCommand
{
public:
    struct Changement
    {
        int carre = 0;
        QString avant;
        QString apres;
    };

    // Told of each square the command changed, done or undone.
    using CaseChangee = std::function<void(int carre)>;

    CommandeCircuit(PlanCircuit &plan, CaseChangee caseChangee, QList<Changement> changements,
                    const QString &texte);

    void undo() override;
    void redo() override;

    // The names the "Edition" menu gives the change, after "Annuler" or
    // "Rétablir": what was laid, copied or thrown away.
    static QString texte_pose(const QString &code);
    static QString texte_copie(const QString &code);
    static QString texte_suppression(const QString &code);
    static QString texte_retrouvees();

private:
    void metCode(int carre, const QString &code);

    PlanCircuit &mPlan;
    CaseChangee mCaseChangee;
    QList<Changement> mChangements;
};

} // namespace kav
