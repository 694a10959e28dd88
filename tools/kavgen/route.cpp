/*
 * Geometry for drawing a road across one square of the board, in a t × t box with y pointing down.
 * cote_depuis_lettre turns a side letter into a Cote, and milieu places the middle of that side.
 * The other functions build either a straight band between opposite sides or a quarter ring
 * centred on the corner two adjacent sides share. point_route and direction_route walk the centre
 * line with s running from 0 to 1, and ligne_route samples both to shift that line sideways into a
 * path.
 */
#include "route.h"

#include <QtMath>

namespace kavgen {

Cote cote_depuis_lettre(QChar lettre)
{
    switch (lettre.toLower().unicode()) {
    case 'n': return Cote::Nord;
    case 's': return Cote::Sud;
    case 'e': return Cote::Est;
    // Any letter other than n, s or e, in either case, falls through to Ouest, so both the tag's
    // "o" and any unexpected letter give the west side.
    default: return Cote::Ouest;
    }
}

QPointF milieu(Cote cote, qreal t)
{
    switch (cote) {
    case Cote::Nord: return {t / 2, 0};
    case Cote::Sud: return {t / 2, t};
    case Cote::Est: return {t, t / 2};
    case Cote::Ouest: return {0, t / 2};
    }
    return {};
}

static bool opposes(Cote a, Cote b)
{
    auto vertical = [](Cote c) { return c == Cote::Nord || c == Cote::Sud; };
    return vertical(a) == vertical(b);
}

static QPointF coin(Cote a, Cote b, qreal t)
{
    const QPointF ma = milieu(a, t), mb = milieu(b, t);
    // The shared corner takes its x from the vertical side and y from the horizontal one.
    const bool aVertical = (a == Cote::Est || a == Cote::Ouest);
    return aVertical ? QPointF(ma.x(), mb.y()) : QPointF(mb.x(), ma.y());
}

QPainterPath surface_route(Cote a, Cote b, qreal t, qreal d)
{
    QPainterPath carre;
    carre.addRect(0, 0, t, t);
    if (opposes(a, b)) {
        QPainterPath bande;
        if (a == Cote::Nord || a == Cote::Sud)
            bande.addRect(t / 2 - d, 0, 2 * d, t);
        else
            bande.addRect(0, t / 2 - d, t, 2 * d);
        return bande;
    }
    const QPointF c = coin(a, b, t);
    QPainterPath grand, petit;
    // Radii of t/2 ± d around the shared corner cross each side's middle, which lies t/2 from that
    // corner, with width 2d there; intersecting with the square drops the rest of the ring.
    grand.addEllipse(c, t / 2 + d, t / 2 + d);
    petit.addEllipse(c, t / 2 - d, t / 2 - d);
    return grand.subtracted(petit).intersected(carre);
}

QPointF point_route(Cote a, Cote b, qreal t, qreal s)
{
    if (opposes(a, b))
        return milieu(a, t) + (milieu(b, t) - milieu(a, t)) * s;
    const QPointF c = coin(a, b, t);
    const QPointF va = milieu(a, t) - c, vb = milieu(b, t) - c;
    const qreal angle = s * M_PI / 2;
    // For Nord→Est with t = 100: c = (100, 0), va = (-50, 0), vb = (0, 50), so s = 0 gives (50, 0)
    // on the north side and s = 1 gives (100, 50) on the east side.
    return c + va * qCos(angle) + vb * qSin(angle);
}

QPointF direction_route(Cote a, Cote b, qreal t, qreal s)
{
    QPointF v;
    if (opposes(a, b)) {
        v = milieu(b, t) - milieu(a, t);
    } else {
        const QPointF c = coin(a, b, t);
        const QPointF va = milieu(a, t) - c, vb = milieu(b, t) - c;
        const qreal angle = s * M_PI / 2;
        v = -va * qSin(angle) + vb * qCos(angle);
    }
    const qreal n = std::hypot(v.x(), v.y());
    return n > 0 ? v / n : v;
}

QPainterPath ligne_route(Cote a, Cote b, qreal t, qreal decalage)
{
    QPainterPath chemin;
    const int pas = 24;
    // 25 samples (s = 0, 1/24, …, 1) approximate the arc; for opposite sides they simply lie on a
    // straight line.
    for (int i = 0; i <= pas; ++i) {
        const qreal s = qreal(i) / pas;
        const QPointF d = direction_route(a, b, t, s);
        const QPointF gauche(d.y(), -d.x()); // left of the travel, y pointing down
        const QPointF p = point_route(a, b, t, s) + gauche * decalage;
        if (i == 0)
            chemin.moveTo(p);
        else
            chemin.lineTo(p);
    }
    return chemin;
}

} // namespace kavgen
