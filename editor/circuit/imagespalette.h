#pragma once

#include <QPixmap>

namespace kav {

// The pictures of the circuit editor: the seven road pieces of the palette
// and the open and closed bin, 32 x 32 pixels, transparent outside the
// drawing so the square's colour shows around the road.
QPixmap image_piece(int piece);
QPixmap image_poubelle(bool ouverte);
// A computer mouse drawn in the given colour, for the hint above the board.
QPixmap image_souris(const QColor &couleur, int cote);

} // namespace kav
