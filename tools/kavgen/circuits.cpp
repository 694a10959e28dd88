/*
 * Turns each shipped circuit, given as a start cell and a string of compass moves, into the
 * circuit editor's piece code for every cell. traces_circuits lists the loops; pieces_du_trace
 * walks one of them cell by cell, finds the two sides through which the track enters and leaves
 * each cell, and maps that pair to a code, with the start cell always given "07".
 */
#include "circuits.h"

#include "core/circuit.h"

#include <QHash>

namespace kavgen {

QList<TraceCircuit> traces_circuits()
{
    return {
        {1, 2, QStringLiteral("ESOONE")},                                       // small 2 × 3 loop
        {3, 2, QStringLiteral("EESOOONE")},                                     // 2 × 4 loop
        {1, 2, QStringLiteral("EESSOOONNE")},                                   // 3 × 4 rectangle
        {1, 3, QStringLiteral("ENEESSSOOSOOONNNEE")},                           // castle with a tower
        {3, 1, QStringLiteral("EEENNNEESSSSOOOOOONE")},                         // L shape
        {0, 1, QStringLiteral("EEEEESSSSOOOOOONNNNE")},                         // round the edge
        {0, 1, QStringLiteral("EEEEESOOOOSEEEESSOOOOOONNNNE")},                 // snake over most of the board
    };
}

QStringList pieces_du_trace(const TraceCircuit &trace)
{
    QStringList pieces;
    for (int i = 0; i < kav::kCases; ++i)
        pieces << QString();
    // The cells in order of travel; the last move comes back to the start.
    QList<int> cellules;
    int r = trace.rangee, c = trace.colonne;
    cellules << r * kav::kColonnes + c;
    // Cells are row-major indices. E and O change the column and N changes the row; any other
    // letter counts as S. For "ESOONE" from row 1, column 2, the walk visits (1,3), (2,3), (2,2),
    // (2,1), (1,1) and then (1,2) again, which is removed just below.
    for (QChar m : trace.deplacements) {
        switch (m.unicode()) {
        case 'E': ++c; break;
        case 'O': --c; break;
        case 'N': --r; break;
        default: ++r; break;
        }
        cellules << r * kav::kColonnes + c;
    }
    cellules.removeLast();
    const int n = cellules.size();
    auto cote = [](int de, int vers) {
        if (vers == de + 1) return QLatin1Char('e');
        if (vers == de - 1) return QLatin1Char('o');
        if (vers == de - kav::kColonnes) return QLatin1Char('n');
        return QLatin1Char('s');
    };
    for (int i = 0; i < n; ++i) {
        const int ici = cellules.at(i);
        if (i == 0) {
            pieces[ici] = QStringLiteral("07");
            continue;
        }
        // The sides face the previous and the next cell, and the next of the last cell wraps to
        // the start. At (1,3) of the first trace the previous cell lies west and the next lies
        // south, giving "os", which is already sorted and becomes "03". A pair missing from codes
        // gives an empty string.
        QString paire = QString(cote(ici, cellules.at(i - 1))) + cote(ici, cellules.at((i + 1) % n));
        const QString triee = (paire.at(0) < paire.at(1)) ? paire : QString(paire.at(1)) + paire.at(0);
        static const QHash<QString, QString> codes = {
            {QStringLiteral("eo"), QStringLiteral("01")}, {QStringLiteral("ns"), QStringLiteral("02")},
            {QStringLiteral("os"), QStringLiteral("03")}, {QStringLiteral("en"), QStringLiteral("04")},
            {QStringLiteral("es"), QStringLiteral("05")}, {QStringLiteral("no"), QStringLiteral("06")}};
        pieces[ici] = codes.value(triee);
    }
    return pieces;
}

} // namespace kavgen
