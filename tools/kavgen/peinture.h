#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

namespace kavgen {

// A picture of the given size filled with one colour (RGB, no alpha: BMP).
// Sizes and drawing are in designed pixels: under a finesse above 1 the
// picture holds that many pixels per designed one, and a painter on it
// draws the same shapes with that much more detail.
QImage image_unie(int largeur, int hauteur, const QColor &fond);

// The pixels per designed pixel of the pictures drawn from now on (1 to 4).
void fixe_finesse(int facteur);
int finesse();

// The language of the words drawn on the pictures from now on: "fr", the
// designed pictures, or "en". Names and sizes do not change with it.
void fixe_langue(const QString &code);
QString langue();
// The words a picture carries, in the drawing language.
QString mots(const QString &francais, const QString &anglais);
// The pictures of `dessine` that carry words, drawn in English: those whose
// English drawing differs from the French one, under the same names. A
// picture without words is left out, the French one serving both.
QMap<QString, QImage> en_anglais(const std::function<QMap<QString, QImage>()> &dessine);

// A painter with antialiasing on, for the drawing helpers below.
void prepare(QPainter &p);

// The raised (or pressed) edge of a button drawn inside rect.
void biseau(QPainter &p, const QRect &rect, bool enfonce, int epaisseur = 2);

// A text drawn centred in rect with an outline of another colour, so it
// stays legible on any background.
void texte_contour(QPainter &p, const QRectF &rect, const QString &texte, const QFont &police,
                   const QColor &remplissage, const QColor &contour, qreal epaisseurContour);

// The words and numbers written on a picture go with it, one a line, under
// the picture's text key "Inscriptions" (kept in memory, not in the BMP), so
// that a check can tell what a picture shown with a question reads. Call it
// once the painter has ended.
void inscrit(QImage &image, const QStringList &textes);
QStringList inscriptions(const QImage &image);

// The bold sans-serif family every picture uses, at a size in pixels.
// Only the faces listed by faces_manquantes() may be asked for; a face the
// machine lacks stops the program, since fontconfig would otherwise draw with
// a look-alike and the shipped pictures would change from machine to machine.
QFont police_px(qreal pixels, bool gras = true, int etirement = 100);

// The faces the generator draws with that this machine does not have, each
// named with the Debian package that brings it ("DejaVu Sans Condensed Bold
// (fonts-dejavu-extra)"); empty when all are there.
QStringList faces_manquantes();

// A loudspeaker pointing right inside the box (x, y, taille), with waves
// when ondes > 0.
void haut_parleur(QPainter &p, QPointF origine, qreal taille, const QColor &couleur, int ondes);

// A small deterministic pseudo-random sequence, so pictures come out the
// same on every run.
class Alea
{
public:
    explicit Alea(quint32 graine) : mEtat(graine ? graine : 1) {}
    quint32 suivant();
    double reel(); // in [0, 1)
    int entier(int min, int max); // min..max inclusive

private:
    quint32 mEtat;
};

} // namespace kavgen
