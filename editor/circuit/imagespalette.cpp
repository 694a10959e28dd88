/*
 * Supplies the circuit editor's pictures. Each road piece and bin state is first looked up among
 * the program's picture resources. A finer set is tried when the screen scales, and a language
 * folder when the interface is not French. Only when no resource loads is the picture drawn with
 * QPainter on a transparent 32-pixel square. The mouse picture is always drawn, at whatever side
 * length the caller gives.
 */
#include "circuit/imagespalette.h"

#include "core/langueinterface.h"
#include "ui/application.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace kav {

namespace {

// Side of the drawn fallback pictures, in pixels; each road runs from the middle of one side (16)
// to the middle of another.
constexpr int kCote = 32;

// The program's own picture, with the colour of its top-left corner (always
// outside the drawing) made transparent. On a desktop that scales, it comes
// from the set drawn finer (":/palette/x2/...", x3, x4), for sharp edges.
QPixmap depuis_ressource(const QString &chemin)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // Rounds the screen's pixel ratio up to a drawn set: 1.0 keeps 1, 1.5 gives 2, 2.5 gives 3,
    // anything above 3 gives 4. The 1.01 margin keeps a ratio barely over 1 on the plain picture.
    const int facteur = ratio <= 1.01 ? 1 : ratio <= 2.0 ? 2 : ratio <= 3.0 ? 3 : 4;
    QImage image;
    if (facteur > 1) {
        const qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
        // The set's folder goes just before the file name: ":/palette/piece3.bmp" at factor 2
        // becomes ":/palette/x2/piece3.bmp".
        image.load(chemin.left(barre) + QStringLiteral("/x%1").arg(facteur) + chemin.mid(barre));
    }
    // Records whether the finer copy loaded, so the factor is only passed on for a picture drawn
    // at that factor; otherwise the plain file is tried.
    const bool fine = !image.isNull();
    if (!fine)
        image.load(chemin);
    if (image.isNull())
        return QPixmap();
    // Converted so each scan line can be read as 32-bit QRgb values in the loop below.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb fond = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel of exactly the corner's colour becomes transparent, wherever it lies in
            // the picture.
            if (ligne[x] == fond)
                ligne[x] = qRgba(0, 0, 0, 0);
        }
    }
    // The plain picture gets factor 1, whatever the screen's ratio.
    return a_l_echelle(image, fine ? facteur : 1);
}

QImage toile()
{
    QImage image(kCote, kCote, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A road from the middle of one side to the middle of another: n, s, e, o.
QPointF milieu(char cote)
{
    switch (cote) {
    case 'n': return {kCote / 2.0, 0};
    case 's': return {kCote / 2.0, double(kCote)};
    case 'e': return {double(kCote), kCote / 2.0};
    default: return {0, kCote / 2.0};
    }
}

// Draws the same quadratic path twice, a 14-wide dark pen and then a 10-wide yellow one, leaving a
// 2-pixel border on each side. Flat caps stop the road exactly at the square's edges. The control
// point at the centre gives a straight road between opposite sides and a bend between adjacent
// ones.
void route(QPainter &p, char a, char b)
{
    QPainterPath chemin(milieu(a));
    chemin.quadTo(QPointF(kCote / 2.0, kCote / 2.0), milieu(b));
    p.setPen(QPen(QColor(96, 64, 0), 14, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(chemin);
    p.setPen(QPen(QColor(255, 224, 0), 10, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(chemin);
}

// Drawn pictures for a program whose picture resources are missing, so the
// editor stays usable.
QPixmap piece_dessinee(int piece)
{
    // Indexed by piece number; entry 0 is never reached because image_piece only passes 1 to 7.
    // Piece 7 is the west-east road with the start marks added below.
    static const char *const cotes[] = {"", "oe", "ns", "os", "ne", "es", "on", "oe"};
    QImage image = toile();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const char *c = cotes[piece];
    route(p, c[0], c[1]);
    if (piece == 7) {
        p.setPen(QPen(QColor(220, 0, 0), 2, Qt::DashLine));
        p.drawLine(QPointF(8, 11), QPointF(8, 21));
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(QPointF(12, 16), QPointF(26, 16));
        p.drawLine(QPointF(22, 12), QPointF(26, 16));
        p.drawLine(QPointF(22, 20), QPointF(26, 16));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(7);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(0, 0, 200));
        p.drawText(QRectF(0, 0, kCote, 9), Qt::AlignCenter, QStringLiteral("DEPART"));
    }
    return QPixmap::fromImage(image);
}

QPixmap poubelle_dessinee(bool ouverte)
{
    QImage image = toile();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(150, 150, 150));
    QPolygonF cuve({QPointF(8, 10), QPointF(24, 10), QPointF(22, 30), QPointF(10, 30)});
    p.drawPolygon(cuve);
    for (int x : {12, 16, 20})
        p.drawLine(QPointF(x, 13), QPointF(x, 27));
    p.save();
    if (ouverte) {
        // The three steps rotate the lid by 35 degrees about its left end at (8, 9); save and
        // restore keep the rotation off the painter afterwards.
        p.translate(8, 9);
        p.rotate(-35);
        p.translate(-8, -9);
    }
    p.drawRect(QRectF(6, 6, 20, 3));
    p.drawRect(QRectF(13, 3, 6, 3));
    p.restore();
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap image_piece(int piece)
{
    // Numbers outside 1 to 7 give a null picture rather than reading past the drawn table.
    if (piece < 1 || piece > 7)
        return QPixmap();
    // A piece with a word on it is drawn in the interface's language too.
    QPixmap image;
    // The French pictures are the default set; another language first tries its own folder, as in
    // ":/palette/en/piece7.bmp", then falls back.
    if (langue_interface() != QLatin1String("fr"))
        image = depuis_ressource(QStringLiteral(":/palette/%1/piece%2.bmp").arg(langue_interface()).arg(piece));
    if (image.isNull())
        image = depuis_ressource(QStringLiteral(":/palette/piece%1.bmp").arg(piece));
    return image.isNull() ? piece_dessinee(piece) : image;
}

QPixmap image_poubelle(bool ouverte)
{
    QPixmap image = depuis_ressource(ouverte ? QStringLiteral(":/palette/poubelle_ouverte.bmp")
                                             : QStringLiteral(":/palette/poubelle_fermee.bmp"));
    return image.isNull() ? poubelle_dessinee(ouverte) : image;
}

QPixmap image_souris(const QColor &couleur, int cote)
{
    QImage image(cote, cote, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The mouse is laid out on a 24-unit grid and scaled to the requested side, pen width
    // included: a side of 48 gives a scale of 2.
    const double u = cote / 24.0;
    p.scale(u, u);
    p.setPen(QPen(couleur, 2));
    p.setBrush(Qt::NoBrush);
    // The body, the split between the two buttons and the cord.
    p.drawRoundedRect(QRectF(6, 6, 12, 17), 6, 6);
    p.drawLine(QPointF(6, 12), QPointF(18, 12));
    p.drawLine(QPointF(12, 6), QPointF(12, 12));
    QPainterPath cordon(QPointF(12, 6));
    cordon.cubicTo(QPointF(12, 2), QPointF(17, 4), QPointF(19, 1));
    p.drawPath(cordon);
    return QPixmap::fromImage(image);
}

} // namespace kav
