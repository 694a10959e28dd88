/*
 * Draws the pictures shown with questions: flat shapes and a cube, fractions as bars or pies, a
 * clock, a times-table grid, flags, a map of France and the notes of the scale as stairs. Most
 * start from the cream 240 × 180 card of `carte`, centred at (120,90); the map uses its own 320 ×
 * 240 sea-coloured image. Each paints with a fresh QPainter set up by `prepare` and returns the
 * image. Pictures that write numbers or words collect the exact strings drawn. They end the
 * painter, then hand the image and those strings to `inscrit`.
 */
#include "medias.h"

#include "peinture.h"

#include <QPainter>
#include <QtMath>

namespace kavgen {

namespace {

const QColor kCarte(255, 252, 240);
const QColor kEncre(40, 40, 60);

// Every card-based picture relies on this default size when it places its shapes about (120,90).
QImage carte(int l = 240, int h = 180)
{
    QImage image = image_unie(l, h, kCarte);
    return image;
}

// Vertices are evenly spaced from angleDepart degrees. Qt's y grows downward, so −90 puts the
// first vertex straight up; 3 sides from −90 gives −90°, 30° and 150°.
QPolygonF polygone_regulier(QPointF c, qreal r, int cotes, qreal angleDepart)
{
    QPolygonF p;
    for (int i = 0; i < cotes; ++i) {
        const qreal a = qDegreesToRadians(angleDepart + 360.0 * i / cotes);
        p << c + QPointF(r * qCos(a), r * qSin(a));
    }
    return p;
}

// versA and versB are unit vectors along the two sides. The mark goes from 12 pixels along A to
// sommet+(versA+versB)·12, then to 12 pixels along B, a small square tucked into the corner.
void angle_droit(QPainter &p, QPointF sommet, QPointF versA, QPointF versB)
{
    const qreal t = 12;
    const QPointF a = sommet + versA * t, b = sommet + versB * t;
    p.save();
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({a, a + versB * t, b}));
    p.restore();
}

// Side i runs from vertex i to vertex i+1, the last one wrapping to vertex 0. Each label is set 16
// pixels beyond the side's midpoint, away from centre, in a red disc of radius 10. A square yields
// "1".."4", returned in drawing order.
QStringList numerote_cotes(QPainter &p, const QPolygonF &poly, QPointF centre)
{
    QStringList ecrits;
    p.save();
    p.setFont(police_px(16));
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF m = (poly.at(i) + poly.at((i + 1) % poly.size())) / 2;
        QPointF d = m - centre;
        d /= std::hypot(d.x(), d.y());
        const QPointF c = m + d * 16;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(c, 10, 10);
        p.setPen(Qt::white);
        p.drawText(QRectF(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, QString::number(i + 1));
        ecrits << QString::number(i + 1);
    }
    p.restore();
    return ecrits;
}

} // namespace

QImage image_forme(Forme forme, bool numerote, bool anglesDroits)
{
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    const QPointF c(120, 90);
    p.setPen(QPen(kEncre, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(120, 190, 250));
    QPolygonF poly;
    switch (forme) {
    // The tip-up triangle reaches 68 above its centre but only 34 below, so its centre is moved 12
    // below the card's.
    case Forme::Triangle: poly = polygone_regulier(c + QPointF(0, 12), 68, 3, -90); p.setBrush(QColor(250, 170, 60)); break;
    // A QPolygonF built from a QRectF repeats its first corner as a fifth point. removeLast leaves
    // four, so numbering and right-angle marks count four sides.
    case Forme::Carre: poly = QPolygonF(QRectF(65, 35, 110, 110)); poly.removeLast(); break;
    case Forme::Rectangle: poly = QPolygonF(QRectF(35, 50, 170, 85)); poly.removeLast(); p.setBrush(QColor(140, 210, 120)); break;
    case Forme::Losange:
        poly << QPointF(120, 18) << QPointF(185, 90) << QPointF(120, 162) << QPointF(55, 90);
        p.setBrush(QColor(230, 120, 200));
        break;
    case Forme::Pentagone: poly = polygone_regulier(c + QPointF(0, 5), 72, 5, -90); p.setBrush(QColor(250, 220, 80)); break;
    // Start angle 0 puts a vertex at the right, with flat sides top and bottom. The octagon's
    // 22.5°, half of 45°, does the same for eight sides.
    case Forme::Hexagone: poly = polygone_regulier(c, 70, 6, 0); p.setBrush(QColor(160, 130, 230)); break;
    case Forme::Octogone: poly = polygone_regulier(c, 72, 8, 22.5); p.setBrush(QColor(220, 50, 50)); break;
    case Forme::Trapeze:
        poly << QPointF(80, 40) << QPointF(160, 40) << QPointF(210, 140) << QPointF(30, 140);
        p.setBrush(QColor(250, 150, 120));
        break;
    // The circle and the cube return here, so numerote and anglesDroits do nothing for them and
    // `inscrit` is not called.
    case Forme::Cercle:
        p.setBrush(QColor(250, 200, 60));
        p.drawEllipse(c, 72, 72);
        return image;
    case Forme::Cube: {
        // The front square starts at o; the top and right faces are shifted by pr, 40 right and 30
        // up, and shaded lighter and darker.
        const QPointF o(80, 70), dx(80, 0), dy(0, 80), pr(40, -30);
        p.setBrush(QColor(120, 190, 250));
        p.drawPolygon(QPolygonF({o, o + dx, o + dx + dy, o + dy}));
        p.setBrush(QColor(170, 215, 255));
        p.drawPolygon(QPolygonF({o, o + pr, o + pr + dx, o + dx}));
        p.setBrush(QColor(80, 150, 220));
        p.drawPolygon(QPolygonF({o + dx, o + dx + pr, o + dx + pr + dy, o + dx + dy}));
        return image;
    }
    }
    p.drawPolygon(poly);
    QStringList ecrits;
    if (numerote)
        ecrits = numerote_cotes(p, poly, c);
    // Any four-vertex polygon gets the marks when asked, rhombus and trapezoid included. a points
    // to the next vertex and b to the previous one.
    if (anglesDroits && poly.size() == 4)
        for (int i = 0; i < 4; ++i) {
            const QPointF s = poly.at(i);
            QPointF a = poly.at((i + 1) % 4) - s, b = poly.at((i + 3) % 4) - s;
            a /= std::hypot(a.x(), a.y());
            b /= std::hypot(b.x(), b.y());
            angle_droit(p, s, a, b);
        }
    p.end();
    // With numerote false, ecrits stays empty.
    inscrit(image, ecrits);
    return image;
}

QImage image_fraction(int k, int n, bool barre)
{
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    const QColor plein(240, 90, 60), vide(255, 255, 255);
    p.setPen(QPen(kEncre, 2.5));
    if (barre) {
        // The bar splits 200 pixels from x=20 into n cells, the first k filled; n=4 gives four
        // 50-pixel cells.
        const qreal l = 200.0 / n;
        for (int i = 0; i < n; ++i) {
            p.setBrush(i < k ? plein : vide);
            p.drawRect(QRectF(20 + i * l, 60, l, 60));
        }
        return image;
    }
    const QRectF disque(50, 20, 140, 140);
    for (int i = 0; i < n; ++i) {
        p.setBrush(i < k ? plein : vide);
        // Qt pie angles are in sixteenths of a degree, counter-clockwise from 3 o'clock. Slice i
        // starts at 90−360(i+1)/n and spans 360/n, so slice 0 ends at 12 o'clock and slices go
        // clockwise from the top. For n=4, slice 0 runs 0°..90°, the top-right quarter.
        p.drawPie(disque, int((90 - 360.0 * (i + 1) / n) * 16), int(360.0 / n * 16));
    }
    return image;
}

QImage image_horloge(int heures, int minutes)
{
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    const QPointF c(120, 90);
    p.setPen(QPen(QColor(30, 90, 200), 6));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 82, 82);
    p.setFont(police_px(18));
    p.setPen(kEncre);
    QStringList ecrits;
    for (int h = 1; h <= 12; ++h) {
        // h·30−90 puts 12 at the top and 3 at the right; the numbers sit on a radius of 64.
        const qreal a = qDegreesToRadians(h * 30.0 - 90);
        const QPointF pos = c + QPointF(qCos(a), qSin(a)) * 64;
        p.drawText(QRectF(pos.x() - 14, pos.y() - 12, 28, 24), Qt::AlignCenter, QString::number(h));
        ecrits << QString::number(h);
    }
    for (int m = 0; m < 60; ++m) {
        const qreal a = qDegreesToRadians(m * 6.0);
        // Every fifth tick starts at 72 and is thicker, the others at 76, and all end at 79. Ticks
        // need no −90 since the 60 are symmetric.
        const qreal r1 = (m % 5) ? 76 : 72;
        p.setPen(QPen(kEncre, (m % 5) ? 1 : 2.5));
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * r1, c + QPointF(qCos(a), qSin(a)) * 79);
    }
    // Hour hand short and thick, minute hand long and thin.
    const qreal angleH = qDegreesToRadians((heures % 12) * 30.0 + minutes * 0.5 - 90);
    const qreal angleM = qDegreesToRadians(minutes * 6.0 - 90);
    p.setPen(QPen(QColor(200, 30, 30), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(qCos(angleH), qSin(angleH)) * 40);
    p.setPen(QPen(kEncre, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(qCos(angleM), qSin(angleM)) * 66);
    p.setPen(Qt::NoPen);
    p.setBrush(kEncre);
    p.drawEllipse(c, 6, 6);
    p.end();
    inscrit(image, ecrits);
    return image;
}

QImage image_tables()
{
    // A times table without a single figure: a grid whose first row and
    // first column are the numbers multiplied, one row and one column
    // picked out, and the cell where they meet, which holds their product.
    // Nothing on it reads as a sum, a word or a number.
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    constexpr int kColonnes = 9, kRangees = 7;
    constexpr qreal kCote = 20;
    // Nine columns of 20 make 180 and seven rows 140, so the grid starts at (30,20) and is centred
    // on the card.
    const QPointF origine(120 - kColonnes * kCote / 2, 90 - kRangees * kCote / 2);
    // Even counted, the cell picked (5 × 7) is no answer of the sample tables.
    constexpr int kLigne = 5, kColonne = 7;
    const QColor entete(120, 170, 230), choisie(255, 214, 120), croisement(240, 90, 60);
    const QColor couleurs[] = {QColor(255, 255, 255), QColor(236, 244, 252)};
    p.setPen(QPen(kEncre, 1.2));
    for (int r = 0; r < kRangees; ++r)
        for (int c = 0; c < kColonnes; ++c) {
            // The later assignments win: checker, then header, then the picked row and column up
            // to where they meet, then the meeting cell. Header cells on the picked lines
            // therefore take the picked colour.
            QColor fond = couleurs[(r + c) % 2];
            if (r == 0 || c == 0)
                fond = entete;
            if ((r == kLigne && c <= kColonne) || (c == kColonne && r <= kLigne))
                fond = choisie;
            if (r == kLigne && c == kColonne)
                fond = croisement;
            p.setBrush(fond);
            p.drawRect(QRectF(origine.x() + c * kCote, origine.y() + r * kCote, kCote, kCote));
        }
    // The corner of the table holds the sign of the operation, drawn as two
    // strokes rather than written.
    const QPointF coin = origine + QPointF(kCote / 2, kCote / 2);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(coin + QPointF(-5, -5), coin + QPointF(5, 5));
    p.drawLine(coin + QPointF(5, -5), coin + QPointF(-5, 5));
    // A star on the product.
    const QPointF centre = origine + QPointF((kColonne + 0.5) * kCote, (kLigne + 0.5) * kCote);
    QPolygonF etoile;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90 + 36.0 * i);
        // Ten points alternating radii 8 and 3.5, starting straight up, make a five-pointed star
        // centred in the meeting cell.
        etoile << centre + QPointF(qCos(a), qSin(a)) * (i % 2 ? 3.5 : 8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(etoile);
    return image;
}

namespace {

// verticales true lays stripes side by side, false stacks them. Each colour's int is its weight
// against the sum of all weights.
struct Bandes
{
    bool verticales;
    QList<QPair<QColor, int>> couleurs; // colour and relative width
};

void peint_bandes(QPainter &p, const QRectF &r, const Bandes &b)
{
    int total = 0;
    for (const auto &c : b.couleurs)
        total += c.second;
    qreal pos = 0;
    p.setPen(Qt::NoPen);
    for (const auto &c : b.couleurs) {
        // With weights 1,2,1 the parts are a quarter, a half and a quarter. The extra 0.5 on each
        // stripe overlaps the next one, hiding seams between antialiased edges. An empty list
        // draws nothing.
        const qreal part = c.second / qreal(total);
        p.setBrush(c.first);
        if (b.verticales)
            p.drawRect(QRectF(r.left() + pos * r.width(), r.top(), part * r.width() + 0.5, r.height()));
        else
            p.drawRect(QRectF(r.left(), r.top() + pos * r.height(), r.width(), part * r.height() + 0.5));
        pos += part;
    }
}

// A Nordic cross: its upright set towards the hoist.
void croix_nordique(QPainter &p, const QRectF &r, const QColor &fond, const QColor &croix, qreal largeur)
{
    p.fillRect(r, fond);
    // The upright sits at 36% of the width from the left, the bar on the vertical centre, both
    // largeur thick.
    const qreal x = r.left() + r.width() * 0.36, y = r.center().y();
    p.fillRect(QRectF(x - largeur / 2, r.top(), largeur, r.height()), croix);
    p.fillRect(QRectF(r.left(), y - largeur / 2, r.width(), largeur), croix);
}

} // namespace

QImage image_drapeau(const QString &pays)
{
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    // Flags are 180 × 120; "ch" alone is a 120 × 120 square centred at the same x.
    QRectF r(30, 30, 180, 120);
    if (pays == QLatin1String("ch"))
        r = QRectF(60, 30, 120, 120);
    // Shadow and pole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRect(r.translated(4, 4));
    p.setBrush(QColor(120, 90, 60));
    p.drawRect(QRectF(r.left() - 8, r.top() - 6, 5, 165));
    const QColor blanc(255, 255, 255), rouge(206, 17, 38), bleu(0, 56, 168), jaune(255, 205, 0);
    const QColor vertIt(0, 146, 70), noir(0, 0, 0);
    if (pays == QLatin1String("fr"))
        peint_bandes(p, r, {true, {{QColor(0, 35, 149), 1}, {blanc, 1}, {QColor(237, 41, 57), 1}}});
    else if (pays == QLatin1String("it"))
        peint_bandes(p, r, {true, {{vertIt, 1}, {blanc, 1}, {QColor(206, 43, 55), 1}}});
    else if (pays == QLatin1String("be"))
        peint_bandes(p, r, {true, {{noir, 1}, {QColor(253, 218, 36), 1}, {QColor(239, 51, 64), 1}}});
    else if (pays == QLatin1String("ie"))
        peint_bandes(p, r, {true, {{QColor(22, 155, 98), 1}, {blanc, 1}, {QColor(255, 136, 62), 1}}});
    else if (pays == QLatin1String("de"))
        peint_bandes(p, r, {false, {{noir, 1}, {QColor(221, 0, 0), 1}, {QColor(255, 206, 0), 1}}});
    else if (pays == QLatin1String("nl"))
        peint_bandes(p, r, {false, {{QColor(174, 28, 40), 1}, {blanc, 1}, {QColor(33, 70, 139), 1}}});
    else if (pays == QLatin1String("at"))
        peint_bandes(p, r, {false, {{QColor(200, 16, 46), 1}, {blanc, 1}, {QColor(200, 16, 46), 1}}});
    else if (pays == QLatin1String("pl"))
        peint_bandes(p, r, {false, {{blanc, 1}, {QColor(220, 20, 60), 1}}});
    else if (pays == QLatin1String("ua"))
        peint_bandes(p, r, {false, {{QColor(0, 87, 183), 1}, {QColor(255, 215, 0), 1}}});
    else if (pays == QLatin1String("es"))
        peint_bandes(p, r, {false, {{QColor(170, 21, 27), 1}, {QColor(241, 191, 0), 2}, {QColor(170, 21, 27), 1}}});
    else if (pays == QLatin1String("jp")) {
        p.fillRect(r, blanc);
        p.setBrush(QColor(188, 0, 45));
        // The disc's radius is 0.3 of the height, 36 pixels.
        p.drawEllipse(r.center(), r.height() * 0.3, r.height() * 0.3);
    } else if (pays == QLatin1String("ch")) {
        p.fillRect(r, QColor(218, 41, 28));
        // On the 120-pixel square the cross arms are 24 thick and 72 long.
        const qreal bras = r.width() * 0.2, longueur = r.width() * 0.6;
        p.fillRect(QRectF(r.center().x() - bras / 2, r.center().y() - longueur / 2, bras, longueur), blanc);
        p.fillRect(QRectF(r.center().x() - longueur / 2, r.center().y() - bras / 2, longueur, bras), blanc);
    } else if (pays == QLatin1String("se")) {
        croix_nordique(p, r, QColor(0, 106, 167), QColor(254, 204, 0), 24);
    } else if (pays == QLatin1String("dk")) {
        croix_nordique(p, r, QColor(200, 16, 46), blanc, 18);
    } else if (pays == QLatin1String("gr")) {
        const QColor bleuGr(13, 94, 175);
        QList<QPair<QColor, int>> bandes;
        // Nine stripes starting with blue; the canton is 5/9 of the height, five stripes tall. Its
        // cross is one stripe, height/9, thick.
        for (int i = 0; i < 9; ++i)
            bandes.append({i % 2 ? blanc : bleuGr, 1});
        peint_bandes(p, r, {false, bandes});
        const qreal c = r.height() * 5 / 9;
        const QRectF canton(r.left(), r.top(), c, c);
        p.fillRect(canton, bleuGr);
        const qreal b = r.height() / 9;
        p.fillRect(QRectF(canton.center().x() - b / 2, canton.top(), b, c), blanc);
        p.fillRect(QRectF(canton.left(), canton.center().y() - b / 2, c, b), blanc);
    }
    Q_UNUSED(rouge);
    Q_UNUSED(bleu);
    Q_UNUSED(jaune);
    // The frame is drawn last, over every flag's edges.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return image;
}

namespace {

// Longitude and latitude (degrees) to the picture's pixels.
QPointF projette(double lon, double lat)
{
    // Latitude is 22 pixels per degree and longitude shrunk by cos 46.5°, with (−5.4°, 51.4°) at
    // pixel (10,8) and y growing southwards. The Paris dot, at (2.35°, 48.86°), lands near
    // (127,64).
    const double k = 22.0, lon0 = -5.4, lat0 = 51.4;
    return {10 + (lon - lon0) * std::cos(qDegreesToRadians(46.5)) * k, 8 + (lat0 - lat) * k};
}

QPolygonF trace(std::initializer_list<std::pair<double, double>> points)
{
    QPolygonF poly;
    for (const auto &pt : points)
        poly << projette(pt.first, pt.second);
    return poly;
}

} // namespace

QImage image_carte_france()
{
    // The sea-blue fill is the background, and the land outlines are painted over it.
    QImage image = image_unie(320, 240, QColor(170, 215, 245));
    QPainter p(&image);
    prepare(p);
    const QPolygonF france = trace({
        {2.37, 51.03}, {1.85, 50.95}, {1.6, 50.7}, {1.37, 50.06}, {0.1, 49.5}, {-0.4, 49.3},
        {-1.25, 49.4}, {-1.6, 49.65}, {-1.95, 49.7}, {-1.5, 48.63}, {-2.0, 48.65}, {-3.0, 48.8},
        {-4.0, 48.7}, {-4.75, 48.4}, {-4.4, 48.0}, {-4.2, 47.8}, {-3.4, 47.7}, {-2.5, 47.3},
        {-2.2, 47.27}, {-2.0, 46.9}, {-1.15, 46.15}, {-1.2, 45.7}, {-1.1, 45.5}, {-1.25, 44.6},
        {-1.45, 43.7}, {-1.55, 43.45}, {-1.78, 43.36}, {-0.5, 42.8}, {0.7, 42.85}, {1.7, 42.5},
        {3.17, 42.45}, {3.05, 43.0}, {3.5, 43.3}, {3.9, 43.55}, {4.6, 43.4}, {5.35, 43.3},
        {5.93, 43.1}, {6.6, 43.2}, {7.25, 43.7}, {7.5, 43.78}, {7.0, 44.2}, {6.9, 44.8},
        {7.1, 45.3}, {6.85, 45.85}, {6.1, 46.2}, {6.1, 46.6}, {6.95, 47.3}, {7.58, 47.58},
        {7.6, 48.3}, {7.8, 48.6}, {8.2, 48.97}, {7.0, 49.15}, {6.4, 49.47}, {5.8, 49.55},
        {4.85, 49.8}, {4.85, 50.15}, {4.2, 49.95}, {3.7, 50.3}, {3.2, 50.75}, {2.6, 50.85}});
    const QPolygonF corse = trace({{9.4, 43.0}, {9.55, 42.6}, {9.4, 42.1}, {9.25, 41.5}, {9.15, 41.38},
                                   {8.8, 41.6}, {8.6, 41.9}, {8.73, 41.92}, {8.6, 42.3}, {8.7, 42.57},
                                   {9.3, 42.75}});
    p.setPen(QPen(QColor(90, 120, 60), 1.5));
    p.setBrush(QColor(235, 230, 170));
    p.drawPolygon(france);
    p.drawPolygon(corse);
    // Mountains: a few brown triangles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 120, 70));
    // Each mountain is a triangle 9 pixels tall and 10 wide around its projected point.
    for (const auto &m : {std::pair{6.87, 45.83}, {6.5, 45.2}, {7.0, 44.6}, {0.0, 42.9}, {1.2, 42.7},
                          {-0.8, 43.0}, {2.8, 45.5}, {2.6, 45.1}})
        p.drawPolygon(QPolygonF({projette(m.first, m.second) + QPointF(0, -6),
                                 projette(m.first, m.second) + QPointF(5, 3),
                                 projette(m.first, m.second) + QPointF(-5, 3)}));
    // Rivers.
    p.setPen(QPen(QColor(40, 110, 220), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Rivers are open polylines with round caps and joins, so each is stroked without being closed
    // into a shape.
    p.drawPolyline(trace({{4.22, 44.84}, {4.07, 46.04}, {3.16, 46.99}, {1.9, 47.9}, {0.69, 47.39},
                          {-0.55, 47.47}, {-1.55, 47.22}, {-2.2, 47.27}})); // Loire
    p.drawPolyline(trace({{4.72, 47.48}, {4.07, 48.3}, {2.35, 48.86}, {1.1, 49.44}, {0.1, 49.48}})); // Seine
    p.drawPolyline(trace({{6.15, 46.2}, {4.84, 45.76}, {4.9, 44.93}, {4.8, 43.95}, {4.63, 43.68},
                          {4.7, 43.38}})); // Rhône
    p.drawPolyline(trace({{0.6, 42.8}, {1.44, 43.6}, {0.62, 44.2}, {-0.58, 44.84}, {-1.05, 45.55}})); // Garonne
    // Cities as dots. No name is written, not even the seas': the questions
    // shown over this map ask for those very names.
    const std::pair<double, double> villes[] = {{2.35, 48.86}, {4.84, 45.76}, {5.37, 43.3},
                                                {-0.58, 44.84}, {1.44, 43.6}, {3.06, 50.63},
                                                {7.75, 48.58}, {-1.55, 47.22}};
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(200, 30, 30));
    // Radius-3.5 red dots with a white ring; no text is drawn, so `inscrit` is not called.
    for (const auto &[lon, lat] : villes)
        p.drawEllipse(projette(lon, lat), 3.5, 3.5);
    return image;
}

QImage image_escalier()
{
    QImage image = carte();
    QPainter p(&image);
    prepare(p);
    const QString notes[] = {QStringLiteral("do"), QStringLiteral("ré"), QStringLiteral("mi"),
                             QStringLiteral("fa"), QStringLiteral("sol"), QStringLiteral("la"),
                             QStringLiteral("si"), QStringLiteral("do")};
    const QColor couleurs[] = {QColor(230, 60, 60), QColor(250, 140, 30), QColor(240, 200, 30),
                               QColor(90, 180, 60), QColor(40, 170, 190), QColor(50, 110, 220),
                               QColor(140, 80, 210), QColor(230, 60, 60)};
    p.setFont(police_px(13));
    for (int i = 0; i < 8; ++i) {
        // Step i is 27 wide, starts at y=150−17i and is 20+17i tall, so every step ends at y=170:
        // step 0 spans 150..170 and step 7 spans 31..170.
        const QRectF marche(12 + i * 27, 150 - i * 17, 27, 20 + i * 17);
        p.setPen(QPen(kEncre, 1.5));
        p.setBrush(couleurs[i]);
        p.drawRect(marche);
        p.setPen(Qt::white);
        p.drawText(QRectF(marche.left(), marche.top(), 27, 20), Qt::AlignCenter, notes[i]);
    }
    p.end();
    // All eight names go to `inscrit`, "do" twice, in the order they were drawn.
    inscrit(image, QStringList(std::begin(notes), std::end(notes)));
    return image;
}

} // namespace kavgen
