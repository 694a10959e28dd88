#pragma once

#include "garde/gardienrecuperation.h"

#include <QObject>

namespace kav {

class PPlan;

// The recovery of the circuit editor's drawing: while it has unsaved
// changes a copy of its 35 squares is kept, and it goes when the window
// closes. A drawing on its way is seldom a closed loop yet, so the copy
// holds the squares' piece codes rather than the lines a save would write.
class RecuperationCircuit : public QObject
{
    Q_OBJECT

public:
    RecuperationCircuit(PPlan &plan, const QString &dossier, Horloge &horloge);

    GardienRecuperation &gardien() { return mGardien; }

    // Where a copy of a circuit never saved belongs: the circuits folder.
    static bool jamaisEnregistre(const QString &original);

private:
    GardienRecuperation::Releve releve() const;

    PPlan &mPlan;
    GardienRecuperation mGardien;
};

} // namespace kav
