/*
 * Draws two cartoon cars with QPainter: a low red racing car numbered 1 and a tall blue van
 * numbered 2. Each public function saves the painter and calls place to map a 100 × 56 design box
 * onto the caller's rectangle, mirrored when the car should face left. It then draws the body,
 * details, side number and wheels and restores the painter. Because of that restore, the caller's
 * transform, pen and brush come back unchanged.
 */
#include "voitures.h"

#include "peinture.h"

#include <QPainter>
#include <QPainterPath>

namespace kavgen {

namespace {

// Everything is drawn in a 100 × 56 box facing right, then fitted.
void place(QPainter &p, const QRectF &boite, bool versLaDroite)
{
    // Translating before scaling means later coordinates are design units. Pen widths set
    // afterwards scale with the box as well.
    p.translate(boite.topLeft());
    p.scale(boite.width() / 100.0, boite.height() / 56.0);
    // Mapping x to 100 - x keeps the mirrored car inside the same box: the nose at x = 98 lands at
    // x = 2.
    if (!versLaDroite) {
        p.translate(100, 0);
        p.scale(-1, 1);
    }
}

void roue(QPainter &p, QPointF centre, qreal rayon)
{
    // Three concentric disks with no outline: the tyre, a rim at half the radius and a hub at 0.18
    // of it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    p.drawEllipse(centre, rayon, rayon);
    p.setBrush(QColor(200, 200, 210));
    p.drawEllipse(centre, rayon * 0.5, rayon * 0.5);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(centre, rayon * 0.18, rayon * 0.18);
}

// The number on the side; drawn upright whatever way the car faces.
void numero(QPainter &p, QPointF centre, qreal rayon, const QString &texte, bool rond,
            const QColor &encre)
{
    p.setPen(QPen(encre, 2));
    p.setBrush(Qt::white);
    if (rond)
        p.drawEllipse(centre, rayon, rayon);
    else
        p.drawRoundedRect(QRectF(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon), 3, 3);
    // m11 is the horizontal scale of the full transform, which place makes negative when the car
    // faces left.
    const QTransform t = p.transform();
    p.save();
    // Undo a mirror so the digit never reads backwards.
    if (t.m11() < 0) {
        // Flips about the badge centre, so the digit stays on the badge while the car's mirror is
        // cancelled.
        p.translate(centre);
        p.scale(-1, 1);
        p.translate(-centre);
    }
    QPainterPath chiffre;
    QFont f = police_px(rayon * 1.7);
    const QFontMetricsF fm(f);
    // Centres the text. x moves back by half its advance, and the baseline sits (ascent - descent)
    // / 2 below the centre: with ascent 12 and descent 3, that is 4.5 below.
    chiffre.addText(centre.x() - fm.horizontalAdvance(texte) / 2,
                    centre.y() + (fm.ascent() - fm.descent()) / 2, f, texte);
    p.fillPath(chiffre, encre);
    // Ends only the local flip; the pen and brush set at the top of numero stay in effect for the
    // caller.
    p.restore();
}

} // namespace

// Draw order matters here. The spoiler strut goes under the body, the stripe under the number, and
// the wheels come last so they overlap the lower edge of the body.
void voiture_rouge(QPainter &p, const QRectF &boite, bool versLaDroite)
{
    p.save();
    place(p, boite, versLaDroite);
    const QColor rouge(225, 30, 30), sombre(120, 0, 0);
    // Spoiler at the back.
    p.setPen(QPen(sombre, 2));
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(2, 8, 16, 6));
    // The strut runs down to y = 28, where the body path begins, so it meets the body.
    p.drawRect(QRectF(9, 14, 4, 14));
    // Low, long body with a pointed nose.
    QPainterPath corps;
    corps.moveTo(4, 42);
    corps.lineTo(4, 28);
    corps.cubicTo(20, 22, 32, 22, 40, 22);
    corps.lineTo(62, 22);
    corps.cubicTo(78, 26, 92, 32, 98, 40);
    corps.lineTo(98, 44);
    corps.lineTo(4, 44);
    corps.closeSubpath();
    p.setPen(QPen(sombre, 2.5));
    p.setBrush(rouge);
    p.drawPath(corps);
    // Driver's helmet in the open cockpit.
    p.setBrush(QColor(255, 215, 0));
    p.setPen(QPen(QColor(120, 90, 0), 2));
    p.drawEllipse(QPointF(50, 17), 9, 9);
    p.setBrush(QColor(40, 40, 60));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(52, 13, 7, 5));
    // White stripe along the body.
    p.setBrush(Qt::white);
    // Drawn after the body so the stripe lies on top of the red paint, and before the number so
    // the badge covers it.
    p.drawRect(QRectF(6, 33, 90, 4));
    numero(p, QPointF(30, 33), 9, QStringLiteral("1"), true, sombre);
    // Wheels centred at y = 45 with radius 10 extend from 35 to 55, just inside the 56-unit height
    // of the box.
    roue(p, QPointF(22, 45), 10);
    roue(p, QPointF(80, 45), 10);
    p.restore();
}

void voiture_bleue(QPainter &p, const QRectF &boite, bool versLaDroite)
{
    p.save();
    place(p, boite, versLaDroite);
    const QColor bleu(30, 90, 220), sombre(0, 30, 110);
    // Tall rounded van body.
    QPainterPath corps;
    corps.moveTo(6, 46);
    corps.lineTo(6, 14);
    corps.cubicTo(6, 4, 12, 2, 22, 2);
    corps.lineTo(62, 2);
    corps.cubicTo(72, 2, 78, 10, 84, 20);
    corps.lineTo(94, 24);
    corps.cubicTo(98, 26, 98, 32, 98, 38);
    corps.lineTo(98, 46);
    // Closing the path draws the bottom edge from (98, 46) back to the start at (6, 46).
    corps.closeSubpath();
    p.setPen(QPen(sombre, 2.5));
    p.setBrush(bleu);
    p.drawPath(corps);
    // Big windows.
    p.setPen(QPen(sombre, 1.5));
    p.setBrush(QColor(200, 235, 255));
    p.drawRoundedRect(QRectF(14, 8, 24, 14), 3, 3);
    QPolygonF pareBrise;
    pareBrise << QPointF(46, 8) << QPointF(64, 8) << QPointF(77, 22) << QPointF(46, 22);
    p.drawPolygon(pareBrise);
    // Yellow zigzag band along the side.
    p.setPen(QPen(QColor(255, 210, 0), 3.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    QPolygonF zigzag;
    // Nine points from x = 8 to x = 96, 11 apart. y is 36 for even i and 30 for odd i, so the line
    // starts and ends low.
    for (int i = 0; i <= 8; ++i)
        zigzag << QPointF(8 + i * 11, (i % 2) ? 30 : 36);
    p.drawPolyline(zigzag);
    // A square badge, unlike the red car's round one, placed over the zigzag after it is drawn.
    numero(p, QPointF(55, 34), 8, QStringLiteral("2"), false, sombre);
    roue(p, QPointF(24, 46), 10);
    roue(p, QPointF(80, 46), 10);
    p.restore();
}

} // namespace kavgen
