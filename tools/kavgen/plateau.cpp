#include "plateau.h"

#include "peinture.h"
#include "route.h"
#include "voitures.h"

#include <QPainter>
#include <QtMath>

namespace kavgen {

namespace {

constexpr int kCase = 80;
// The road is 44 pixels wide at every edge: 18 to 62.
constexpr qreal kDemiRoute = 22;

const QColor kHerbe(126, 200, 92);
const QColor kRoute(252, 222, 110);
const QColor kFleche(226, 150, 30);

// Grass with a few deterministic tufts, the same on every square so the
// board reads as one field.
void peint_herbe(QPainter &p)
{
    p.fillRect(QRect(0, 0, kCase, kCase), kHerbe);
    Alea alea(20261213);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const qreal x = alea.reel() * kCase, y = alea.reel() * kCase;
        const bool clair = alea.reel() < 0.5;
        p.setBrush(clair ? QColor(156, 218, 120) : QColor(98, 172, 72));
        p.drawEllipse(QPointF(x, y), 1.3, 1.3);
    }
    // A few small flowers.
    for (int i = 0; i < 4; ++i) {
        const QPointF c(6 + alea.reel() * 68, 6 + alea.reel() * 68);
        p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(255, 230, 60));
        for (int k = 0; k < 4; ++k)
            p.drawEllipse(c + QPointF(qCos(k * M_PI / 2) * 1.6, qSin(k * M_PI / 2) * 1.6), 1.2, 1.2);
        p.setBrush(QColor(240, 140, 0));
        p.drawEllipse(c, 0.9, 0.9);
    }
}

// Road surface, red and white kerbs on both edges, and chevrons showing the
// direction of travel from a to b.
void peint_route(QPainter &p, Cote a, Cote b)
{
    p.fillPath(surface_route(a, b, kCase, kDemiRoute), kRoute);
    for (qreal cote : {kDemiRoute - 1.5, -(kDemiRoute - 1.5)}) {
        const QPainterPath bord = ligne_route(a, b, kCase, cote);
        p.strokePath(bord, QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
        QPen rouge(QColor(215, 40, 40), 3, Qt::CustomDashLine, Qt::FlatCap);
        rouge.setDashPattern({2, 2});
        p.strokePath(bord, rouge);
    }
    // The middle band of the square carries the questionnaire's title: the
    // chevrons keep out of it. On a straight east-west road they run in the
    // two lanes, at the corners the cars leave free.
    const bool horizontale = (a == Cote::Est || a == Cote::Ouest) && (b == Cote::Est || b == Cote::Ouest);
    for (qreal s : {0.17, 0.83}) {
        QPointF c = point_route(a, b, kCase, s);
        const QPointF d = direction_route(a, b, kCase, s);
        const QPointF n(-d.y(), d.x());
        if (horizontale)
            c.setY(s < 0.5 ? 54 : 26);
        else if (c.y() > 26 && c.y() < 55)
            continue;
        QPolygonF chevron;
        chevron << c + d * 4 << c - d * 2 + n * 5 << c + n * 5 << c + d * 6 << c - n * 5
                << c - d * 2 - n * 5;
        p.setPen(Qt::NoPen);
        p.setBrush(kFleche);
        p.drawPolygon(chevron);
        p.drawPolygon(chevron.translated(-d * 5));
    }
}

// The start square: the road leaves to the east, a chequered line across it
// and a banner reading DEPART over it.
void peint_depart(QPainter &p)
{
    peint_route(p, Cote::Ouest, Cote::Est);
    const qreal haut = kCase / 2 - kDemiRoute + 3, bas = kCase / 2 + kDemiRoute - 3;
    const qreal x0 = 10, cote = (bas - haut) / 8;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 2; ++c) {
            p.setBrush((r + c) % 2 ? Qt::white : Qt::black);
            p.drawRect(QRectF(x0 + c * cote, haut + r * cote, cote, cote));
        }
    // Banner on two posts.
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(3, 2, 2.5, 14));
    p.drawRect(QRectF(74.5, 2, 2.5, 14));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(6, 0.5, 68, 12), 3, 3);
    texte_contour(p, QRectF(6, 0.5, 68, 12), mots(QStringLiteral("DEPART"), QStringLiteral("START")), police_px(11), Qt::white,
                  QColor(120, 0, 0), 0.8);
}

// Cars stand above and below the middle band where the board writes the
// questionnaire's title: red at the top left, blue at the bottom right.
const QRectF kPlaceRouge(2, 12, 40, 21);
const QRectF kPlaceBleue(38, 50, 40, 22);

bool vers_la_droite(QChar entree, QChar sortie)
{
    const QChar e = entree.toLower(), s = sortie.toLower();
    if (s == QLatin1Char('e'))
        return true;
    if (s == QLatin1Char('o'))
        return false;
    // Leaving north or south: face the way the car came in.
    return e != QLatin1Char('e');
}

} // namespace

QImage case_herbe()
{
    QImage image = image_unie(kCase, kCase, kHerbe);
    QPainter p(&image);
    prepare(p);
    peint_herbe(p);
    return image;
}

QImage case_route(QChar entree, QChar sortie, bool rouge, bool bleu)
{
    QImage image = case_herbe();
    QPainter p(&image);
    prepare(p);
    const bool depart = entree.toLower() == QLatin1Char('d');
    if (depart)
        peint_depart(p);
    else
        peint_route(p, cote_depuis_lettre(entree), cote_depuis_lettre(sortie));
    const bool droite = depart || vers_la_droite(entree, sortie);
    if (rouge)
        voiture_rouge(p, kPlaceRouge, droite);
    if (bleu)
        voiture_bleue(p, kPlaceBleue, droite);
    return image;
}

namespace {

// A coin turned by angle degrees about its vertical axis: 0 shows red's
// face, 180 blue's. Its edge shows as a band while it turns.
QImage indicateur(qreal angle)
{
    QImage image = case_herbe();
    QPainter p(&image);
    prepare(p);
    const QPointF c(40, 40);
    const qreal r = 34;
    const qreal echelle = qAbs(qCos(qDegreesToRadians(angle)));
    const qreal tranche = 7 * qSin(qDegreesToRadians(angle));
    const bool rouge = angle < 90;
    // Shadow on the grass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(QPointF(c.x() + 3, c.y() + 4), r * qMax<qreal>(echelle, 0.12) + qAbs(tranche) / 2, r);
    // The edge.
    p.setBrush(QColor(200, 160, 40));
    p.setPen(QPen(QColor(110, 80, 10), 1.5));
    const qreal demiLargeur = r * echelle;
    p.drawRoundedRect(QRectF(c.x() - demiLargeur - qAbs(tranche) / 2, c.y() - r,
                             2 * demiLargeur + qAbs(tranche), 2 * r),
                      demiLargeur + 1, r);
    if (echelle < 0.05)
        return image;
    // The face, squeezed as it turns.
    const QPointF centreFace(c.x() - tranche / 2, c.y());
    p.save();
    p.translate(centreFace);
    p.scale(echelle, 1);
    const QColor fond = rouge ? QColor(225, 35, 35) : QColor(35, 95, 225);
    const QColor sombre = rouge ? QColor(120, 0, 0) : QColor(0, 30, 110);
    p.setPen(QPen(QColor(255, 215, 0), 3));
    p.setBrush(fond);
    p.drawEllipse(QPointF(0, 0), r - 1.5, r - 1.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r - 6, r - 6);
    // The player's car and name.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(-22, -25, 44, 26));
    if (rouge)
        voiture_rouge(p, QRectF(-19, -22, 38, 21), true);
    else
        voiture_bleue(p, QRectF(-19, -23, 38, 22), true);
    texte_contour(p, QRectF(-30, 2, 60, 20), rouge ? mots(QStringLiteral("ROUGE"), QStringLiteral("RED"))
                        : mots(QStringLiteral("BLEU"), QStringLiteral("BLUE")),
                  police_px(rouge ? 13 : 14), Qt::white, sombre, 1.2);
    p.restore();
    return image;
}

// The title screen's pictures of each player: the car under a flag, on the
// same grass as the turn indicator shown beside it.
QImage portrait(bool rouge)
{
    QImage image = case_herbe();
    QPainter p(&image);
    prepare(p);
    const QColor fond = rouge ? QColor(255, 225, 225) : QColor(225, 235, 255);
    const QColor trait = rouge ? QColor(200, 20, 20) : QColor(20, 70, 210);
    p.setPen(QPen(trait, 3));
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(3, 3, 74, 74), 12, 12);
    // The flag on its pole.
    p.setPen(QPen(QColor(90, 60, 30), 2));
    p.drawLine(QPointF(16, 10), QPointF(16, 44));
    QPainterPath drapeau;
    drapeau.moveTo(17, 11);
    drapeau.cubicTo(30, 6, 40, 18, 56, 12);
    drapeau.lineTo(56, 30);
    drapeau.cubicTo(40, 36, 30, 24, 17, 29);
    drapeau.closeSubpath();
    p.setPen(QPen(trait.darker(150), 1));
    p.setBrush(trait);
    p.drawPath(drapeau);
    texte_contour(p, QRectF(17, 12, 39, 17), rouge ? mots(QStringLiteral("ROUGE"), QStringLiteral("RED"))
                        : mots(QStringLiteral("BLEU"), QStringLiteral("BLUE")),
                  police_px(9), Qt::white, trait.darker(150), 0);
    if (rouge)
        voiture_rouge(p, QRectF(10, 46, 60, 28), true);
    else
        voiture_bleue(p, QRectF(10, 44, 60, 30), true);
    return image;
}

// The choice bar: three buttons over the three click zones of the board,
// stake 1 (x 0 to 37), 2 (40 to 101) and 3 (108 to 186).
QImage barre_choix(const QColor &couleur, bool allumee)
{
    QImage image = image_unie(186, 21, QColor(0, 128, 0));
    QPainter p(&image);
    prepare(p);
    const struct { qreal x0, x1; int mise; } zones[] = {{0, 37, 1}, {40, 101, 2}, {108, 186, 3}};
    const QColor face = allumee ? couleur.lighter(140) : couleur;
    const QColor encre = allumee ? QColor(255, 240, 80) : Qt::white;
    for (const auto &z : zones) {
        const QRectF r(z.x0 + 0.5, 0.5, z.x1 - z.x0 - 1, 20);
        QLinearGradient degrade(0, 0, 0, 21);
        degrade.setColorAt(0, face.lighter(120));
        degrade.setColorAt(1, face.darker(115));
        p.setPen(QPen(couleur.darker(200), 1));
        p.setBrush(degrade);
        p.drawRoundedRect(r, 6, 6);
        // The number, then one arrow per square.
        const QFont f = police_px(14);
        const qreal largeurFleches = z.mise * 8;
        const qreal total = QFontMetricsF(f).horizontalAdvance(QString::number(z.mise)) + 3 + largeurFleches;
        const qreal x = r.center().x() - total / 2;
        QPainterPath chiffre;
        chiffre.addText(x, 16, f, QString::number(z.mise));
        p.strokePath(chiffre, QPen(couleur.darker(250), 2));
        p.fillPath(chiffre, encre);
        qreal fx = x + total - largeurFleches;
        p.setPen(QPen(couleur.darker(250), 1));
        p.setBrush(encre);
        for (int i = 0; i < z.mise; ++i, fx += 8)
            p.drawPolygon(QPolygonF({QPointF(fx, 5), QPointF(fx + 7, 10.5), QPointF(fx, 16)}));
    }
    return image;
}

} // namespace

QMap<QString, QImage> images_plateau()
{
    QMap<QString, QImage> images;
    const QStringList paires = {QStringLiteral("eo"), QStringLiteral("oe"), QStringLiteral("ns"),
                                QStringLiteral("sn"), QStringLiteral("os"), QStringLiteral("so"),
                                QStringLiteral("ne"), QStringLiteral("en"), QStringLiteral("es"),
                                QStringLiteral("se"), QStringLiteral("on"), QStringLiteral("no"),
                                QStringLiteral("de")};
    for (const QString &paire : paires)
        for (int voitures = 0; voitures < 4; ++voitures) {
            const bool rouge = voitures & 1, bleu = voitures & 2;
            const QString nom = paire + (rouge ? QLatin1Char('1') : QLatin1Char('0'))
                                + (bleu ? QLatin1Char('1') : QLatin1Char('0')) + QStringLiteral(".bmp");
            images.insert(nom, case_route(paire.at(0), paire.at(1), rouge, bleu));
        }
    images.insert(QStringLiteral("gg.bmp"), case_herbe());
    // J7 is red's face, J1 blue's; the coin turns 30 degrees a step.
    for (int i = 1; i <= 7; ++i)
        images.insert(QStringLiteral("J%1.BMP").arg(i), indicateur((7 - i) * 30.0));
    images.insert(QStringLiteral("J0.BMP"), portrait(true));
    images.insert(QStringLiteral("J8.BMP"), portrait(false));
    const QColor rouge(205, 30, 30), bleu(30, 80, 210);
    images.insert(QStringLiteral("choixrg1.bmp"), barre_choix(rouge, false));
    images.insert(QStringLiteral("choixrg2.bmp"), barre_choix(rouge, true));
    images.insert(QStringLiteral("choixbl1.bmp"), barre_choix(bleu, false));
    images.insert(QStringLiteral("choixbl2.bmp"), barre_choix(bleu, true));
    return images;
}

} // namespace kavgen
