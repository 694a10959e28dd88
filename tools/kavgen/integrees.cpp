/*
 * Draws the pictures built into the programs: 42 × 38 buttons in raised and pressed states, 32 ×
 * 32 palette pieces and the bin open and closed. `bouton` paints a bevelled face and hands the
 * painter to a symbol function. `piece_route`, `piece_depart` and `poubelle` paint the tiles on
 * the colour of the window around them. `images_integrees` keys each picture by its resource path.
 * The two other public functions call drawing again after setting a factor with `fixe_finesse`,
 * and insert that factor, and "en", after the first folder of each key. That factor lives outside
 * these functions, so each loop sets it back to 1 right after drawing.
 */
#include "integrees.h"

#include "peinture.h"
#include "route.h"

#include <QPainter>

namespace kavgen {

namespace {

constexpr int kLargeurBouton = 42;
constexpr int kHauteurBouton = 38;

// A square-cornered raised button; the symbol moves down and right by one
// pixel when pressed, as a real key would.
template<typename Symbole>
QImage bouton(const QColor &face, bool enfonce, Symbole symbole)
{
    // The dark fill stays visible only as the 1-pixel border left around the inset interior.
    QImage image = image_unie(kLargeurBouton, kHauteurBouton, QColor(40, 40, 40));
    QPainter p(&image);
    prepare(p);
    const QRect interieur(1, 1, kLargeurBouton - 2, kHauteurBouton - 2);
    QLinearGradient degrade(0, 0, 0, kHauteurBouton);
    // Raised faces run from lighter at the top to darker at the bottom; pressed ones are darker
    // throughout, so the key looks sunk.
    degrade.setColorAt(0, enfonce ? face.darker(115) : face.lighter(125));
    degrade.setColorAt(1, enfonce ? face.darker(100) : face.darker(110));
    p.fillRect(interieur, degrade);
    biseau(p, interieur, enfonce, 2);
    // Translated after the face and bevel, so only the symbol shifts when pressed. Symbole is any
    // callable taking a QPainter&, a plain function or a lambda.
    const int decalage = enfonce ? 1 : 0;
    p.translate(decalage, decalage);
    symbole(p);
    return image;
}

void symbole_aide(QPainter &p)
{
    p.setPen(QPen(QColor(20, 40, 120), 1.5));
    p.setBrush(QColor(40, 90, 200));
    // A radius-13 disc around (21,19) spans 8..34 by 6..32, the same area as the text box of the
    // question mark.
    p.drawEllipse(QPointF(21, 19), 13, 13);
    texte_contour(p, QRectF(8, 6, 26, 27), QStringLiteral("?"), police_px(21), Qt::white,
                  QColor(20, 40, 120), 0);
}

void symbole_son(QPainter &p)
{
    haut_parleur(p, QPointF(9, 7), 24, QColor(30, 30, 60), 3);
}

void symbole_quitter(QPainter &p)
{
    // An open door with an arrow going out of it.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(120, 60, 20));
    p.drawRect(QRectF(8, 7, 14, 24));
    p.setBrush(QColor(250, 230, 150));
    QPolygonF battant;
    // The door leaf is hinged on the frame's left edge; its free edge runs 10..34, lower than the
    // frame's 7..31.
    battant << QPointF(8, 7) << QPointF(15, 10) << QPointF(15, 34) << QPointF(8, 31);
    p.drawPolygon(battant);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(19, 19), QPointF(33, 19));
    QPolygonF pointe;
    // The shaft ends at x=33 under the filled head, whose tip at 36 stays inside the 42-pixel
    // width.
    pointe << QPointF(36, 19) << QPointF(29, 13) << QPointF(29, 25);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPolygon(pointe);
}

void symbole_son_actif(QPainter &p, bool actif)
{
    // The on state passes 3 as the last argument and the off state 0. Only the off state adds the
    // red cross, two strokes meeting at (28.5,19) right of the speaker.
    haut_parleur(p, QPointF(7, 7), 24, Qt::white, actif ? 3 : 0);
    if (!actif) {
        p.setPen(QPen(QColor(200, 0, 0), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(23, 12), QPointF(34, 26));
        p.drawLine(QPointF(34, 12), QPointF(23, 26));
    }
}

// Palette pieces: a yellow road on the green of the palette squares, the
// colour the editor shows around them.
const QColor kVertPalette(0, 128, 0);
const QColor kJaune(255, 214, 0);
const QColor kBordJaune(150, 110, 0);

QImage piece_route(Cote a, Cote b)
{
    QImage image = image_unie(32, 32, kVertPalette);
    QPainter p(&image);
    prepare(p);
    // The yellow surface is 7 wide, and the two brown edges are `ligne_route` at offsets 6.5 and
    // −6.5, each stroked with the 1-pixel pen.
    const QPainterPath route = surface_route(a, b, 32, 7);
    p.fillPath(route, kJaune);
    p.setPen(QPen(kBordJaune, 1));
    p.strokePath(ligne_route(a, b, 32, 6.5), p.pen());
    p.strokePath(ligne_route(a, b, 32, -6.5), p.pen());
    return image;
}

QImage piece_depart()
{
    QImage image = image_unie(32, 32, kVertPalette);
    QPainter p(&image);
    prepare(p);
    // The band covers y 11..26, leaving the top 11 pixels for the word. The edge lines sit on .5
    // so a 1-pixel pen covers exactly one row.
    p.fillRect(QRectF(0, 11, 32, 15), kJaune);
    p.setPen(QPen(kBordJaune, 1));
    p.drawLine(QPointF(0, 11.5), QPointF(32, 11.5));
    p.drawLine(QPointF(0, 25.5), QPointF(32, 25.5));
    p.setPen(QPen(QColor(220, 0, 0), 2, Qt::CustomDashLine, Qt::FlatCap));
    // The dash pattern is set on a copy of the pen. Qt counts it in pen widths, so with width 2
    // this gives 3-pixel dashes and 2-pixel gaps.
    QPen tirets = p.pen();
    tirets.setDashPattern({1.5, 1});
    p.setPen(tirets);
    // A red dashed line at x=7 across the band, then a black arrow from x=11 whose head tip is at
    // x=29, pointing east.
    p.drawLine(QPointF(7, 12), QPointF(7, 25));
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 18.5), QPointF(24, 18.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({QPointF(29, 18.5), QPointF(23, 14.5), QPointF(23, 22.5)}));
    QFont f = police_px(8, true, 75);
    p.setFont(f);
    p.setPen(QColor(0, 0, 230));
    // `mots` receives both the French and the English word for the only text drawn on the palette.
    p.drawText(QRectF(0, 0, 32, 11), Qt::AlignCenter, mots(QStringLiteral("DEPART"), QStringLiteral("START")));
    return image;
}

// The bin sits on the grey of the circuit editor's window.
QImage poubelle(bool ouverte)
{
    QImage image = image_unie(32, 32, QColor(192, 192, 192));
    QPainter p(&image);
    prepare(p);
    const QColor metal(90, 110, 130), clair(150, 170, 190);
    QPolygonF corps;
    corps << QPointF(8, 11) << QPointF(24, 11) << QPointF(22, 30) << QPointF(10, 30);
    p.setPen(QPen(QColor(40, 50, 60), 1));
    p.setBrush(metal);
    p.drawPolygon(corps);
    p.setPen(QPen(clair, 1.2));
    // Three ribs; the middle one stays upright, and the offset (x−16)·0.12 moves the others'
    // bottoms outward, to 12.08 and 19.92.
    for (qreal x : {12.5, 16.0, 19.5})
        p.drawLine(QPointF(x, 14), QPointF(x + (x - 16) * 0.12, 27));
    if (ouverte) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        // The dark ellipse is the mouth of the bin, seen under the lifted lid.
        p.drawEllipse(QRectF(8.5, 9.5, 15, 3));
        // The lid lifted and tipped back over the left.
        p.save();
        // The lid is turned −40° about (7,9), which raises its right end over the left. Its handle
        // is drawn in the same turned frame.
        p.translate(7, 9);
        p.rotate(-40);
        p.setPen(QPen(QColor(40, 50, 60), 1));
        p.setBrush(clair);
        p.drawRoundedRect(QRectF(0, -3.5, 20, 3.5), 1, 1);
        p.drawRect(QRectF(7.5, -6, 5, 2.5));
        p.restore();
    } else {
        p.setPen(QPen(QColor(40, 50, 60), 1));
        p.setBrush(clair);
        // Closed, the lid spans 6..26 across and its handle 13.5..18.5, centred on x=16 like the
        // body.
        p.drawRoundedRect(QRectF(6, 8, 20, 3.5), 1, 1);
        p.drawRect(QRectF(13.5, 5.5, 5, 2.5));
    }
    return image;
}

} // namespace

QMap<QString, QImage> images_integrees()
{
    QMap<QString, QImage> images;
    const QColor jaune(250, 200, 60), bleuCiel(130, 190, 240), rouge(215, 60, 50);
    const QColor vert(60, 170, 70), gris(150, 150, 150);
    for (bool enfonce : {false, true}) {
        // An empty argument gives "boutons/aide.bmp"; the pressed one, with "E", gives
        // "boutons/aideE.bmp".
        const QString e = enfonce ? QStringLiteral("E") : QString();
        images.insert(QStringLiteral("boutons/aide%1.bmp").arg(e), bouton(jaune, enfonce, symbole_aide));
        images.insert(QStringLiteral("boutons/son%1.bmp").arg(e), bouton(bleuCiel, enfonce, symbole_son));
        images.insert(QStringLiteral("boutons/quitter%1.bmp").arg(e),
                      bouton(rouge, enfonce, symbole_quitter));
    }
    // These two exist only raised. The lambda turns the two-argument symbol into the one-argument
    // form `bouton` calls.
    images.insert(QStringLiteral("boutons/paron.bmp"),
                  bouton(vert, false, [](QPainter &p) { symbole_son_actif(p, true); }));
    images.insert(QStringLiteral("boutons/paroff.bmp"),
                  bouton(gris, false, [](QPainter &p) { symbole_son_actif(p, false); }));

    // Pieces 1 to 6 are the six pairs of sides a road can join; piece 7 is the start.
    images.insert(QStringLiteral("palette/piece1.bmp"), piece_route(Cote::Ouest, Cote::Est));
    images.insert(QStringLiteral("palette/piece2.bmp"), piece_route(Cote::Nord, Cote::Sud));
    images.insert(QStringLiteral("palette/piece3.bmp"), piece_route(Cote::Ouest, Cote::Sud));
    images.insert(QStringLiteral("palette/piece4.bmp"), piece_route(Cote::Nord, Cote::Est));
    images.insert(QStringLiteral("palette/piece5.bmp"), piece_route(Cote::Est, Cote::Sud));
    images.insert(QStringLiteral("palette/piece6.bmp"), piece_route(Cote::Ouest, Cote::Nord));
    images.insert(QStringLiteral("palette/piece7.bmp"), piece_depart());
    images.insert(QStringLiteral("palette/poubelle_ouverte.bmp"), poubelle(true));
    images.insert(QStringLiteral("palette/poubelle_fermee.bmp"), poubelle(false));
    return images;
}

QMap<QString, QImage> images_integrees_fines()
{
    QMap<QString, QImage> images;
    for (int facteur : {2, 3, 4}) {
        // The pictures are copied into dessins while the factor is set, and the factor is back at
        // 1 before the keys are built.
        fixe_finesse(facteur);
        const QMap<QString, QImage> dessins = images_integrees();
        fixe_finesse(1);
        for (auto it = dessins.cbegin(); it != dessins.cend(); ++it) {
            // barre is the first slash. "boutons/aide.bmp" with factor 2 becomes "boutons" + "/x2"
            // + "/aide.bmp", since mid keeps the slash.
            const qsizetype barre = it.key().indexOf(QLatin1Char('/'));
            images.insert(it.key().left(barre) + QStringLiteral("/x%1").arg(facteur) + it.key().mid(barre),
                          it.value());
        }
    }
    return images;
}

QMap<QString, QImage> images_integrees_anglaises()
{
    QMap<QString, QImage> images;
    for (int facteur : {1, 2, 3, 4}) {
        fixe_finesse(facteur);
        // `en_anglais` receives the drawing function itself rather than its result.
        const QMap<QString, QImage> dessins = en_anglais(images_integrees);
        fixe_finesse(1);
        // Factor 1 adds no size folder, giving "palette/en/piece7.bmp"; factor 2 gives
        // "palette/en/x2/piece7.bmp".
        const QString fines = facteur == 1 ? QString() : QStringLiteral("/x%1").arg(facteur);
        for (auto it = dessins.cbegin(); it != dessins.cend(); ++it) {
            const qsizetype barre = it.key().indexOf(QLatin1Char('/'));
            images.insert(it.key().left(barre) + QStringLiteral("/en") + fines + it.key().mid(barre),
                          it.value());
        }
    }
    return images;
}

} // namespace kavgen
