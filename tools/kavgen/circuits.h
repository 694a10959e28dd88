#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kavgen {

// A shipped circuit: its start cell and the moves from it (E, O, N, S) that
// lead round the loop and back into the start square from the west.
struct TraceCircuit
{
    int rangee;
    int colonne;
    QString deplacements;
};

QList<TraceCircuit> traces_circuits();

// The 35 piece codes of the circuit editor for a trace ("07" on the start).
QStringList pieces_du_trace(const TraceCircuit &trace);

} // namespace kavgen
