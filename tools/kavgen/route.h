#pragma once

#include <QPainterPath>
#include <QPointF>

namespace kavgen {

// A side of a square, as the circuit files write it: n, s, e, o.
enum class Cote { Nord, Sud, Est, Ouest };

Cote cote_depuis_lettre(QChar lettre);

// The middle of a side of a square of the given size.
QPointF milieu(Cote cote, qreal taille);

// The road joining two sides of a square: a straight band for opposite
// sides, a quarter ring around the shared corner otherwise. Its width at each
// side is 2 × demiLargeur, centred on the side, so two squares side by side
// always meet road to road.
QPainterPath surface_route(Cote a, Cote b, qreal taille, qreal demiLargeur);

// The centre line from side a (t = 0) to side b (t = 1), and its direction.
QPointF point_route(Cote a, Cote b, qreal taille, qreal t);
QPointF direction_route(Cote a, Cote b, qreal taille, qreal t);

// The line of the road at a given offset from its centre (positive to the
// left of the direction of travel), as a path from side a to side b.
QPainterPath ligne_route(Cote a, Cote b, qreal taille, qreal decalage);

} // namespace kavgen
