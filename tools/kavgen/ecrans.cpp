/*
 * Paints the title-screen, button, winner and farewell pictures with QPainter and returns them
 * keyed by BMP file name. Each picture starts from image_unie filled with the colour of the window
 * it sits on, then calls prepare on the painter and draws in designed pixel coordinates. The scene
 * helpers (landscape, cloud, chequer, confetti, cup) draw into whatever painter and rectangle they
 * are given. Words are passed to mots as a French and an English wording. images_ecrans is the
 * only function outside the anonymous namespace.
 */
#include "ecrans.h"

#include "peinture.h"
#include "voitures.h"

#include <QPainter>
#include <QtMath>

namespace kavgen {

namespace {

// The background of pictures on the green windows; kBleuCanard is the background of the answer
// button.
const QColor kVertFenetre(0, 128, 0);
const QColor kBleuCanard(0, 128, 128);

// Sky, hills and a road: the landscape behind the cars.
void paysage(QPainter &p, const QRectF &r)
{
    // Every proportion is taken from r, so the scene scales with its frame. The sun sits 85%
    // across and 20% down. The hills rise from 62% at the left to 50% at the right. The grey road
    // spans 78% to 94% of the height, which in tacot's 267×167 frame is about y 133 to 160.
    QLinearGradient ciel(r.topLeft(), r.bottomLeft());
    ciel.setColorAt(0, QColor(110, 190, 250));
    ciel.setColorAt(1, QColor(215, 240, 255));
    p.fillRect(r, ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.15, r.top() + r.height() * 0.2), r.height() * 0.1,
                  r.height() * 0.1);
    QPainterPath collines;
    collines.moveTo(r.left(), r.top() + r.height() * 0.62);
    collines.cubicTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.4,
                     r.left() + r.width() * 0.5, r.top() + r.height() * 0.75,
                     r.right(), r.top() + r.height() * 0.5);
    collines.lineTo(r.bottomRight());
    collines.lineTo(r.bottomLeft());
    collines.closeSubpath();
    p.setBrush(QColor(110, 190, 80));
    p.drawPath(collines);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.78, r.width(), r.height() * 0.16));
    p.setBrush(Qt::white);
    // Dashes 16×3 every 30 pixels, starting 6 in, at 85.5% down near the road's middle. The last
    // dash can run past r, where tacot's clip cuts it.
    for (qreal x = r.left() + 6; x < r.right(); x += 30)
        p.drawRect(QRectF(x, r.top() + r.height() * 0.855, 16, 3));
}

void nuage(QPainter &p, QPointF c, qreal t)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, t, t * 0.6);
    p.drawEllipse(c + QPointF(-t * 0.8, t * 0.15), t * 0.6, t * 0.45);
    p.drawEllipse(c + QPointF(t * 0.8, t * 0.15), t * 0.65, t * 0.45);
}

// Cell (0,0) is black and the colours alternate with i + j. The rectangle is split evenly, so the
// title's 509×19 strip with 54×2 cells has cells of about 9.4×9.5.
void damier(QPainter &p, const QRectF &r, int colonnes, int rangees)
{
    const qreal l = r.width() / colonnes, h = r.height() / rangees;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < colonnes; ++i)
        for (int j = 0; j < rangees; ++j) {
            p.setBrush((i + j) % 2 ? Qt::white : Qt::black);
            p.drawRect(QRectF(r.left() + i * l, r.top() + j * h, l, h));
        }
}

QImage titre()
{
    QImage image = image_unie(515, 126, kVertFenetre);
    QPainter p(&image);
    prepare(p);
    const QRectF cadre(3, 3, 509, 120);
    QPainterPath forme;
    forme.addRoundedRect(cadre, 22, 22);
    // The sky, clouds and chequered strip are clipped to the rounded frame. Restoring before the
    // border lets the 5-pixel pen draw both halves of its width over the edge.
    p.save();
    p.setClipPath(forme);
    QLinearGradient ciel(0, 0, 0, 126);
    ciel.setColorAt(0, QColor(90, 180, 250));
    ciel.setColorAt(1, QColor(225, 245, 255));
    p.fillRect(cadre, ciel);
    nuage(p, QPointF(70, 26), 16);
    nuage(p, QPointF(440, 22), 13);
    damier(p, QRectF(3, 104, 509, 19), 54, 2);
    p.restore();
    p.setPen(QPen(QColor(255, 210, 0), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cadre, 22, 22);
    // KAVRILO, one bright colour a letter, bobbing up and down.
    const QString mot = QStringLiteral("KAVRILO");
    // One colour per letter of the seven-letter word: couleurs is indexed by letter position, so a
    // longer word needs more entries.
    const QColor couleurs[] = {QColor(230, 40, 40), QColor(255, 150, 0), QColor(250, 210, 0),
                               QColor(60, 180, 60), QColor(30, 140, 230), QColor(120, 70, 210),
                               QColor(230, 60, 160)};
    const QFont f = police_px(80);
    const QFontMetricsF fm(f);
    // The width adds 2 pixels per letter, just as the drawing loop does, so the word is centred on
    // 257.5, half of the image's 515.
    qreal largeur = 0;
    for (QChar c : mot)
        largeur += fm.horizontalAdvance(c) + 2;
    qreal x = 257.5 - largeur / 2;
    for (int i = 0; i < mot.size(); ++i) {
        const QString lettre(mot.at(i));
        QPainterPath chemin;
        // Odd letters sit on baseline 83 and even ones on 91, which gives the bobbing. The layers
        // must come in this order: a translucent shadow offset 3 pixels, a wide white outline, a
        // thin dark one, then the fill, which covers the inner half of both strokes.
        chemin.addText(x, 88 + (i % 2 ? -5 : 3), f, lettre);
        p.strokePath(chemin.translated(3, 3), QPen(QColor(0, 0, 0, 90), 6, Qt::SolidLine, Qt::RoundCap,
                                                    Qt::RoundJoin));
        p.strokePath(chemin, QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(chemin, QPen(QColor(40, 40, 40), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(chemin, couleurs[i]);
        x += fm.horizontalAdvance(lettre) + 2;
    }
    return image;
}

// Uses the same frame scheme as the title at 273×173: the landscape and cloud are clipped to the
// rounded frame, and the border is drawn after restore.
QImage tacot()
{
    QImage image = image_unie(273, 173, kVertFenetre);
    QPainter p(&image);
    prepare(p);
    const QRectF cadre(3, 3, 267, 167);
    QPainterPath forme;
    forme.addRoundedRect(cadre, 16, 16);
    p.save();
    p.setClipPath(forme);
    paysage(p, cadre);
    nuage(p, QPointF(60, 30), 14);
    // Puffs of smoke behind the old car.
    p.setBrush(QColor(235, 235, 235));
    p.drawEllipse(QPointF(46, 112), 7, 6);
    p.drawEllipse(QPointF(32, 104), 9, 8);
    p.drawEllipse(QPointF(16, 94), 11, 9);
    voiture_rouge(p, QRectF(54, 88, 96, 54), true);
    voiture_bleue(p, QRectF(160, 84, 92, 58), true);
    p.restore();
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cadre, 16, 16);
    return image;
}

// The one- and two-player buttons; the "E" picture is the lit frame of the
// blink.
QImage bouton_joueurs(int largeur, int hauteur, int joueurs, bool allume)
{
    QImage image = image_unie(largeur, hauteur, kVertFenetre);
    QPainter p(&image);
    prepare(p);
    const QRectF r(2, 2, largeur - 4, hauteur - 4);
    QLinearGradient degrade(0, 0, 0, hauteur);
    const QColor face = allume ? QColor(255, 150, 30) : QColor(255, 215, 60);
    degrade.setColorAt(0, face.lighter(125));
    degrade.setColorAt(1, face.darker(110));
    p.setPen(QPen(allume ? Qt::white : QColor(140, 90, 0), 3));
    p.setBrush(degrade);
    p.drawRoundedRect(r, 14, 14);
    // A single car is 60 wide and centred. With two cars, red ends 6 pixels left of the centre and
    // blue starts 4 right of it.
    if (joueurs == 1) {
        voiture_rouge(p, QRectF(largeur / 2.0 - 30, 8, 60, 33), true);
    } else {
        voiture_rouge(p, QRectF(largeur / 2.0 - 58, 10, 52, 29), true);
        voiture_bleue(p, QRectF(largeur / 2.0 + 4, 8, 52, 31), true);
    }
    const QString texte = joueurs == 1 ? mots(QStringLiteral("1 joueur"), QStringLiteral("1 player"))
                                       : mots(QStringLiteral("2 joueurs"), QStringLiteral("2 players"));
    // The words take a 30-pixel band starting 38 above the bottom, below the cars, for both the 82
    // and the 81 pixel heights.
    texte_contour(p, QRectF(0, hauteur - 38, largeur, 30), texte, police_px(20),
                  allume ? Qt::white : QColor(150, 30, 0), allume ? QColor(150, 60, 0) : Qt::white, 1.5);
    return image;
}

// The title screen's way out: a red button with a door and the word, raised,
// or pressed while held down.
QImage bouton_quitter(bool enfonce)
{
    const int l = 90, h = 50;
    QImage image = image_unie(l, h, kVertFenetre);
    QPainter p(&image);
    prepare(p);
    // Pressing shifts the face 1 pixel right and down and darkens it. The door, arrow and word are
    // all placed from r, so they move with it.
    const QPointF decalage = enfonce ? QPointF(1, 1) : QPointF(0, 0);
    const QRectF r = QRectF(2, 2, l - 4, h - 4).translated(decalage);
    QLinearGradient degrade(0, 0, 0, h);
    const QColor face = enfonce ? QColor(170, 25, 25) : QColor(215, 45, 40);
    degrade.setColorAt(0, face.lighter(enfonce ? 110 : 130));
    degrade.setColorAt(1, face.darker(115));
    p.setPen(QPen(enfonce ? QColor(255, 220, 200) : Qt::white, 2.5));
    p.setBrush(degrade);
    p.drawRoundedRect(r, 11, 11);
    // A door ajar with an arrow going out of it, then the word.
    const QRectF porte(r.left() + 7, r.top() + 10, 12, r.height() - 20);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(120, 60, 20));
    p.drawRect(porte);
    QPolygonF battant;
    // The leaf hangs on the door's left edge and reaches 7 pixels in, 3 below the top and 2 past
    // the bottom, so the door looks ajar.
    battant << porte.topLeft() << QPointF(porte.left() + 7, porte.top() + 3)
            << QPointF(porte.left() + 7, porte.bottom() + 2) << porte.bottomLeft();
    p.setBrush(QColor(190, 120, 50));
    p.drawPolygon(battant);
    p.setPen(QPen(QColor(255, 235, 120), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shaft runs at mid-height from inside the door to 6 pixels past it. The two head strokes
    // meet at its tip, coming from 4 pixels back and 4 above and below.
    const qreal y = porte.center().y();
    p.drawLine(QPointF(porte.left() + 9, y), QPointF(porte.right() + 6, y));
    p.drawLine(QPointF(porte.right() + 2, y - 4), QPointF(porte.right() + 6, y));
    p.drawLine(QPointF(porte.right() + 2, y + 4), QPointF(porte.right() + 6, y));
    texte_contour(p, QRectF(porte.right() + 8, r.top(), r.right() - porte.right() - 11, r.height()),
                  mots(QStringLiteral("Quitter"), QStringLiteral("Quit")), police_px(15, true, 75), Qt::white, QColor(110, 10, 10), 1.2);
    return image;
}

// The reading switch of the title screen: a loudspeaker on a round-cornered
// key, sending out waves when the questions are read aloud; grey, silent and
// crossed out when they are not.
QImage bouton_lecture(bool active)
{
    const int l = 70, h = 50;
    QImage image = image_unie(l, h, kVertFenetre);
    QPainter p(&image);
    prepare(p);
    const QRectF r(2, 2, l - 4, h - 4);
    const QColor face = active ? QColor(250, 190, 30) : QColor(150, 150, 150);
    QLinearGradient degrade(0, 0, 0, h);
    degrade.setColorAt(0, face.lighter(130));
    degrade.setColorAt(1, face.darker(120));
    p.setPen(QPen(active ? Qt::white : QColor(225, 225, 225), 2.5));
    p.setBrush(degrade);
    p.drawRoundedRect(r, 11, 11);
    const QColor trait = active ? QColor(90, 40, 0) : QColor(70, 70, 70);
    // The speaker is drawn in a dark tone of the face. Its last argument is 3 when active and 0
    // when not, and the red cross sits to its right.
    haut_parleur(p, QPointF(14, 7), 36, trait, active ? 3 : 0);
    if (!active) {
        p.setPen(QPen(QColor(200, 0, 0), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(38, 16), QPointF(54, 34));
        p.drawLine(QPointF(54, 16), QPointF(38, 34));
    }
    return image;
}

// The blinking picture at the start of an answer row.
QImage bouton_reponse(bool allume)
{
    QImage image = image_unie(63, 38, kBleuCanard);
    QPainter p(&image);
    prepare(p);
    const QColor face = allume ? QColor(255, 140, 20) : QColor(255, 220, 60);
    QLinearGradient degrade(0, 0, 0, 38);
    degrade.setColorAt(0, face.lighter(125));
    degrade.setColorAt(1, face.darker(112));
    p.setPen(QPen(allume ? Qt::white : QColor(130, 80, 0), 2));
    p.setBrush(degrade);
    p.drawRoundedRect(QRectF(2, 2, 59, 34), 12, 12);
    // A right-pointing arrow. The shaft runs from x 14 to 34 between y 15 and 23, and the head
    // spans y 8 to 30 up to its tip at (50,19), the middle line of the 2-to-36 face.
    QPolygonF fleche;
    fleche << QPointF(14, 15) << QPointF(34, 15) << QPointF(34, 8) << QPointF(50, 19) << QPointF(34, 30)
           << QPointF(34, 23) << QPointF(14, 23);
    p.setPen(QPen(allume ? QColor(130, 50, 0) : QColor(0, 60, 120), 2, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(allume ? Qt::white : QColor(30, 110, 220));
    p.drawPolygon(fleche);
    return image;
}

// Tries 140 points spread over zone and skips any that fall within 6 pixels of a reserved
// rectangle, so at most 140 pieces show. Each try draws two numbers, and a kept piece draws two
// more, so adding or moving a reserved rectangle reshuffles every later piece, not only the ones
// it covers.
void confettis(QPainter &p, const QRectF &zone, quint32 graine, const QList<QRectF> &reserves)
{
    Alea alea(graine);
    const QColor couleurs[] = {QColor(230, 40, 40), QColor(255, 160, 0), QColor(250, 210, 0),
                               QColor(60, 180, 60), QColor(30, 140, 230), QColor(160, 80, 220)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const QPointF c(zone.left() + alea.reel() * zone.width(), zone.top() + alea.reel() * zone.height());
        bool libre = true;
        for (const QRectF &r : reserves)
            libre = libre && !r.adjusted(-6, -6, 6, 6).contains(c);
        if (!libre)
            continue;
        p.save();
        // Restore undoes each piece's translation and rotation. A 7×3 rectangle looks the same
        // turned by 180 degrees, so 0 to 179 covers every angle.
        p.translate(c);
        p.rotate(alea.entier(0, 179));
        p.setBrush(couleurs[alea.entier(0, 5)]);
        p.drawRect(QRectF(-3.5, -1.5, 7, 3));
        p.restore();
    }
}

// The rim spans c.x ± t at c.y − t, the curved sides meet at c.y + 0.7t, and the stem and foot
// reach c.y + 1.45t. With t 52 at (240,140), as in gagne, the rim is at y 88 and the foot ends
// near 215.
void coupe(QPainter &p, QPointF c, qreal t)
{
    const QColor or_(250, 200, 30), contour(150, 100, 0);
    p.setPen(QPen(contour, 3));
    p.setBrush(or_);
    QPainterPath bol;
    bol.moveTo(c.x() - t, c.y() - t);
    bol.lineTo(c.x() + t, c.y() - t);
    bol.cubicTo(c.x() + t, c.y() + t * 0.4, c.x() + t * 0.4, c.y() + t * 0.7, c.x(), c.y() + t * 0.7);
    bol.cubicTo(c.x() - t * 0.4, c.y() + t * 0.7, c.x() - t, c.y() + t * 0.4, c.x() - t, c.y() - t);
    p.setBrush(Qt::NoBrush);
    // Each handle is a 9-pixel brown arc under a 5-pixel gold one, so it looks outlined. The left
    // arc turns from 90 to 270 degrees and the right from −90 to 90, in Qt's sixteenths of a
    // degree.
    p.setPen(QPen(contour, 9));
    p.drawArc(QRectF(c.x() - t * 1.45, c.y() - t * 0.85, t * 0.9, t * 0.9), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + t * 0.55, c.y() - t * 0.85, t * 0.9, t * 0.9), -90 * 16, 180 * 16);
    p.setPen(QPen(or_, 5));
    p.drawArc(QRectF(c.x() - t * 1.45, c.y() - t * 0.85, t * 0.9, t * 0.9), 90 * 16, 180 * 16);
    p.drawArc(QRectF(c.x() + t * 0.55, c.y() - t * 0.85, t * 0.9, t * 0.9), -90 * 16, 180 * 16);
    p.setPen(QPen(contour, 3));
    p.setBrush(or_);
    // The bowl is drawn after the handles so it covers their inner ends.
    p.drawPath(bol);
    p.drawRect(QRectF(c.x() - t * 0.14, c.y() + t * 0.7, t * 0.28, t * 0.45));
    p.drawRoundedRect(QRectF(c.x() - t * 0.6, c.y() + t * 1.15, t * 1.2, t * 0.3), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 180));
    p.drawEllipse(QRectF(c.x() - t * 0.7, c.y() - t * 0.8, t * 0.25, t * 0.8));
}

// The winner's picture. The game writes the credits over it in black, two
// lines from 1/7 of its height down (red's theme) and two from 3/4 down
// (blue's): each line about 13 designed pixels high, 50 twips apart. Those
// two bands, from a little above their top to a little below their second
// line, stay plain and light; the words and the cup keep out of them.
QImage gagne(bool rouge)
{
    const int l = 480, h = 360;
    QImage image = image_unie(l, h, QColor(255, 250, 225));
    QPainter p(&image);
    prepare(p);
    constexpr qreal kAuDessus = 4, kHauteurCredits = 38;
    // bandeHaute starts 4 pixels above 360/7, at about 47.4, and bandeBasse 4 above 270, at 266;
    // each is 38 high. Both are reserved from the confetti, along with the cup and the two word
    // bands.
    const QRectF bandeHaute(0, h / 7.0 - kAuDessus, l, kHauteurCredits),
        bandeBasse(0, h * 0.75 - kAuDessus, l, kHauteurCredits);
    const QColor couleur = rouge ? QColor(220, 30, 30) : QColor(30, 90, 220);
    p.setPen(QPen(couleur, 8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, l - 8, h - 8));
    const QRectF zoneCoupe(120, 80, 240, 170);
    const QRectF bravo(0, 8, l, 38), gagnant(0, 310, l, 34);
    confettis(p, QRectF(10, 10, l - 20, h - 20), rouge ? 11 : 22,
              {bandeHaute, bandeBasse, zoneCoupe, bravo, gagnant});
    coupe(p, QPointF(240, 140), 52);
    if (rouge)
        voiture_rouge(p, QRectF(40, 185, 110, 62), true);
    else
        voiture_bleue(p, QRectF(40, 180, 110, 66), true);
    texte_contour(p, bravo, mots(QStringLiteral("BRAVO !"), QStringLiteral("WELL DONE!")), police_px(34), couleur, Qt::white, 2);
    texte_contour(p, gagnant,
                  rouge ? mots(QStringLiteral("Le joueur ROUGE a gagné"), QStringLiteral("The RED player wins"))
                        : mots(QStringLiteral("Le joueur BLEU a gagné"), QStringLiteral("The BLUE player wins")),
                  police_px(20), QColor(40, 40, 40), Qt::white, 1.5);
    // A chequered flag on the right.
    p.setPen(QPen(QColor(90, 60, 30), 3));
    // The pole stands at x 360, the right edge of the cup zone. The flag's 6×4 cells are 10×9
    // pixels each.
    p.drawLine(QPointF(360, 250), QPointF(360, 170));
    damier(p, QRectF(361, 171, 60, 36), 6, 4);
    return image;
}

// The farewell picture, on the black of the window at the end.
QImage fin()
{
    const int l = 480, h = 360;
    QImage image = image_unie(l, h, Qt::black);
    QPainter p(&image);
    prepare(p);
    QLinearGradient soir(0, 20, 0, 260);
    soir.setColorAt(0, QColor(40, 30, 110));
    soir.setColorAt(0.6, QColor(240, 110, 60));
    soir.setColorAt(1, QColor(255, 200, 90));
    QPainterPath cadre;
    cadre.addRoundedRect(QRectF(20, 20, 440, 320), 24, 24);
    p.setClipPath(cadre);
    p.fillRect(QRectF(20, 20, 440, 320), soir);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    // The sun's centre is at y 250, where the ground begins; the ground is drawn after it and
    // hides its lower half, so the sun sets on the horizon.
    p.drawEllipse(QPointF(240, 250), 60, 60);
    Alea alea(33);
    p.setBrush(QColor(255, 255, 220));
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(30 + alea.reel() * 420, 28 + alea.reel() * 100), 1.3, 1.3);
    p.setBrush(QColor(60, 120, 50));
    p.drawRect(QRectF(20, 250, 440, 90));
    p.setBrush(QColor(90, 90, 90));
    QPolygonF route;
    // The road narrows from 360 pixels wide at the bottom to 80 at the horizon.
    route << QPointF(200, 250) << QPointF(280, 250) << QPointF(420, 340) << QPointF(60, 340);
    p.drawPolygon(route);
    voiture_rouge(p, QRectF(140, 262, 80, 45), false);
    voiture_bleue(p, QRectF(250, 258, 80, 48), true);
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 210, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(20, 20, 440, 320), 24, 24);
    texte_contour(p, QRectF(0, 130, l, 60), mots(QStringLiteral("Au revoir !"), QStringLiteral("Goodbye!")), police_px(50), Qt::white,
                  QColor(60, 20, 80), 3);
    texte_contour(p, QRectF(0, 185, l, 40), mots(QStringLiteral("À bientôt sur la piste"), QStringLiteral("See you soon on the track")), police_px(26),
                  QColor(255, 240, 150), QColor(60, 20, 80), 2);
    return image;
}

// Drawn at the top-left corner of the green and teal windows and of the
// question's picture frame: two pixels of a colour between the two, so the
// designed colours show and nothing looks like a stray mark.
QImage pal16()
{
    // Green 128 with blue 64 lies between kVertFenetre (0,128,0) and kBleuCanard (0,128,128): its
    // blue is the mean of theirs.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 64));
    return image;
}

} // namespace

// Keys are file names relative to the folder the pictures are written to, with their case as given
// (btnch2.bmp is lower case). In the button names a trailing A marks the unlit or raised frame and
// E the lit or pressed one. The lit player buttons are 133×81; the unlit ones are 131×82.
QMap<QString, QImage> images_ecrans()
{
    QMap<QString, QImage> images;
    images.insert(QStringLiteral("TITRE.BMP"), titre());
    images.insert(QStringLiteral("TACOT.BMP"), tacot());
    images.insert(QStringLiteral("BTN1JA.BMP"), bouton_joueurs(131, 82, 1, false));
    images.insert(QStringLiteral("BTN2JA.BMP"), bouton_joueurs(131, 82, 2, false));
    images.insert(QStringLiteral("BTN1JE.BMP"), bouton_joueurs(133, 81, 1, true));
    images.insert(QStringLiteral("BTN2JE.BMP"), bouton_joueurs(133, 81, 2, true));
    images.insert(QStringLiteral("BTNQUITA.BMP"), bouton_quitter(false));
    images.insert(QStringLiteral("BTNQUITE.BMP"), bouton_quitter(true));
    images.insert(QStringLiteral("LECTON.BMP"), bouton_lecture(true));
    images.insert(QStringLiteral("LECTOFF.BMP"), bouton_lecture(false));
    images.insert(QStringLiteral("btnch1.BMP"), bouton_reponse(true));
    images.insert(QStringLiteral("btnch2.bmp"), bouton_reponse(false));
    images.insert(QStringLiteral("GAGNE_R.BMP"), gagne(true));
    images.insert(QStringLiteral("GAGNE_B.BMP"), gagne(false));
    images.insert(QStringLiteral("C_FINI.BMP"), fin());
    images.insert(QStringLiteral("PAL16.BMP"), pal16());
    return images;
}

} // namespace kavgen
