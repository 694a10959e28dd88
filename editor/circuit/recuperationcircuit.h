#pragma once

#include "garde/gardienrecuperation.h"

#include <QObject>

namespace kav {

class EditionCircuit;

// The recovery of the circuit editor's drawing: while it has unsaved
// changes a copy of its 35 squares is kept, and it goes when the window
// closes. A drawing on its way is seldom a closed loop yet, so the copy
// holds the squares' piece codes rather than the lines a save would write.
class RecuperationCircuit : public QObject
{
    Q_OBJECT

public:
    // Follows the changes of the drawing under edit; the window tells it
    // when the teacher chose not to save and when it closes.
    RecuperationCircuit(EditionCircuit &edition, const QString &dossier, Horloge &horloge,
                        QObject *parent = nullptr);

    GardienRecuperation &gardien() { return mGardien; }

    // Where a copy of a circuit never saved belongs: the circuits folder.
    static bool jamaisEnregistre(const QString &original);

private:
    GardienRecuperation::Releve releve() const;

    EditionCircuit &mEdition;
    GardienRecuperation mGardien;
};

} // namespace kav
