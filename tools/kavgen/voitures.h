#pragma once

#include <QRectF>

class QPainter;

namespace kavgen {

// The two cars, seen from the side, filling the box and facing right or
// left. Red is a low racing car with a spoiler and the number 1; blue a tall
// rounded van with a roof stripe and the number 2, so the two differ by shape
// and marking as well as by colour.
void voiture_rouge(QPainter &p, const QRectF &boite, bool versLaDroite);
void voiture_bleue(QPainter &p, const QRectF &boite, bool versLaDroite);

} // namespace kavgen
