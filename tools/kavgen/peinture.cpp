/*
 * Shared drawing support for the picture generator: process-wide language and resolution settings,
 * image and painter setup, bevels, outlined text, a loudspeaker icon, font choice and a seeded
 * pseudo-random generator. gFinesse and gAnglais are globals read by image_unie, mots and langue,
 * so the fixe_ calls must come before the drawing they should affect. Which fonts are present is
 * probed once per run and cached by position in kFaces. police_px ends the program rather than
 * return a font it did not find.
 */
#include "peinture.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <QVector>

#include <cstdio>
#include <cstdlib>

namespace kavgen {

namespace {

// Kept at 1 or more by fixe_finesse.
int gFinesse = 1;
bool gAnglais = false;

} // namespace

void fixe_langue(const QString &code)
{
    // Any code other than "en" selects French.
    gAnglais = code == QLatin1String("en");
}

QString langue()
{
    return gAnglais ? QStringLiteral("en") : QStringLiteral("fr");
}

QString mots(const QString &francais, const QString &anglais)
{
    return gAnglais ? anglais : francais;
}

QMap<QString, QImage> en_anglais(const std::function<QMap<QString, QImage>()> &dessine)
{
    // The previous language is restored after both drawings, so the caller's setting survives.
    const bool avant = gAnglais;
    gAnglais = false;
    const QMap<QString, QImage> francais = dessine();
    gAnglais = true;
    const QMap<QString, QImage> anglais = dessine();
    gAnglais = avant;
    QMap<QString, QImage> differents;
    // QImage comparison covers size, format and pixels. A name missing from the French map meets a
    // null image, so it always counts as different.
    for (auto it = anglais.cbegin(); it != anglais.cend(); ++it)
        if (it.value() != francais.value(it.key()))
            differents.insert(it.key(), it.value());
    return differents;
}

void fixe_finesse(int facteur)
{
    gFinesse = qMax(1, facteur);
}

int finesse()
{
    return gFinesse;
}

QImage image_unie(int largeur, int hauteur, const QColor &fond)
{
    // The buffer grows by the factor, while the device pixel ratio keeps painter coordinates in
    // designed pixels: 320 × 240 at finesse 2 gives 640 × 480 pixels.
    QImage image(largeur * gFinesse, hauteur * gFinesse, QImage::Format_RGB32);
    image.setDevicePixelRatio(gFinesse);
    image.fill(fond);
    return image;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void biseau(QPainter &p, const QRect &rect, bool enfonce, int epaisseur)
{
    p.save();
    // Aliased one-pixel lines land on whole pixel rows.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor clair(255, 255, 255, 200);
    const QColor sombre(0, 0, 0, 150);
    // Pass i draws a ring i pixels in. Light top and left with dark bottom and right reads as
    // raised; enfonce swaps them.
    for (int i = 0; i < epaisseur; ++i) {
        const QRect r = rect.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(enfonce ? sombre : clair);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(enfonce ? clair : sombre);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.restore();
}

namespace {

// Every face the pictures are drawn with, as fontconfig names it.
struct Face
{
    // gras and etirement are matched against police_px requests, style is the style name
    // fontconfig must return, and paquet only appears in messages.
    bool gras;
    int etirement;
    const char *style;
    const char *paquet;
};

// Order matters: face_presente_memo indexes its cache by position in this array.
constexpr Face kFaces[] = {
    {false, 100, "Book", "fonts-dejavu-core"},
    {true, 100, "Bold", "fonts-dejavu-core"},
    {true, 75, "Condensed Bold", "fonts-dejavu-extra"},
};

const char *const kFamille = "DejaVu Sans";

QFont demande(qreal pixels, bool gras, int etirement)
{
    QFont f{QString::fromLatin1(kFamille)};
    f.setPixelSize(qRound(pixels));
    f.setBold(gras);
    if (etirement != 100)
        f.setStretch(etirement);
    // Unhinted outlines are not snapped to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The face that fontconfig really hands out for the request, which is a
// look-alike when the asked one is not installed.
bool face_presente(const Face &face)
{
    // The family and style actually resolved are compared, so a substituted look-alike counts as
    // absent.
    const QRawFont brut = QRawFont::fromFont(demande(20, face.gras, face.etirement));
    return brut.isValid() && brut.familyName() == QLatin1String(kFamille)
        && brut.styleName() == QLatin1String(face.style);
}

QString nom(const Face &face)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(QLatin1String(kFamille), QLatin1String(face.style), QLatin1String(face.paquet));
}

// Asked once per run: the answer cannot change while the program draws.
bool face_presente_memo(const Face &face)
{
    static const QVector<bool> presentes = [] {
        QVector<bool> v;
        for (const Face &f : kFaces)
            v << face_presente(f);
        return v;
    }();
    // The index comes from pointer arithmetic, so face must be an element of kFaces itself, not a
    // copy.
    return presentes.at(int(&face - kFaces));
}

} // namespace

QStringList faces_manquantes()
{
    QStringList manquantes;
    for (const Face &face : kFaces)
        if (!face_presente_memo(face))
            manquantes << nom(face);
    return manquantes;
}

QFont police_px(qreal pixels, bool gras, int etirement)
{
    const Face *connue = nullptr;
    // A combination absent from kFaces leaves connue null; police_px(12, false, 75) therefore
    // aborts.
    for (const Face &face : kFaces)
        if (face.gras == gras && face.etirement == etirement)
            connue = &face;
    if (!connue || !face_presente_memo(*connue)) {
        std::fprintf(stderr, "kavgen: police introuvable : %s\n",
                     connue ? qPrintable(nom(*connue))
                            : qPrintable(QStringLiteral("%1, gras %2, étirement %3")
                                             .arg(QLatin1String(kFamille))
                                             .arg(gras)
                                             .arg(etirement)));
        std::abort();
    }
    return demande(pixels, gras, etirement);
}

void inscrit(QImage &image, const QStringList &textes)
{
    // Inscriptions already on the image are kept, so repeated calls accumulate.
    QStringList toutes = inscriptions(image);
    toutes += textes;
    image.setText(QStringLiteral("Inscriptions"), toutes.join(QLatin1Char('\n')));
}

QStringList inscriptions(const QImage &image)
{
    const QString texte = image.text(QStringLiteral("Inscriptions"));
    // An empty key yields an empty list rather than one empty line.
    return texte.isEmpty() ? QStringList() : texte.split(QLatin1Char('\n'));
}

void texte_contour(QPainter &p, const QRectF &rect, const QString &texte, const QFont &police,
                   const QColor &remplissage, const QColor &contour, qreal epaisseurContour)
{
    QPainterPath chemin;
    const QFontMetricsF fm(police);
    const qreal largeur = fm.horizontalAdvance(texte);
    // The text is centred by its advance width. The baseline sits (ascent − descent)/2 below
    // centre: ascent 10 and descent 2 put it 4 pixels down.
    const QPointF base(rect.center().x() - largeur / 2,
                       rect.center().y() + (fm.ascent() - fm.descent()) / 2);
    chemin.addText(base, police, texte);
    p.save();
    if (epaisseurContour > 0) {
        // The pen is twice as wide and drawn before the fill, which covers its inner half, leaving
        // epaisseurContour visible outside.
        QPen pen(contour, epaisseurContour * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(chemin, pen);
    }
    p.fillPath(chemin, remplissage);
    p.restore();
}

void haut_parleur(QPainter &p, QPointF o, qreal t, const QColor &couleur, int ondes)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    QPolygonF corps;
    // A box from 0.35t to 0.65t high flares into a cone reaching x 0.5t and spanning 0.08t to
    // 0.92t.
    corps << QPointF(o.x(), o.y() + t * 0.35) << QPointF(o.x() + t * 0.22, o.y() + t * 0.35)
          << QPointF(o.x() + t * 0.5, o.y() + t * 0.08) << QPointF(o.x() + t * 0.5, o.y() + t * 0.92)
          << QPointF(o.x() + t * 0.22, o.y() + t * 0.65) << QPointF(o.x(), o.y() + t * 0.65);
    p.drawPolygon(corps);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(couleur, qMax<qreal>(1.5, t * 0.08), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < ondes; ++i) {
        // Wave radii start at 0.2t and grow 0.17t each, centred at 0.52t. Each arc runs from −45°
        // to +45°, in Qt's sixteenths of a degree.
        const qreal r = t * (0.2 + 0.17 * i);
        const QRectF arc(o.x() + t * 0.52 - r, o.y() + t * 0.5 - r, 2 * r, 2 * r);
        p.drawArc(arc, -45 * 16, 90 * 16);
    }
    p.restore();
}

quint32 Alea::suivant()
{
    // xorshift32: small, fast and the same everywhere.
    mEtat ^= mEtat << 13;
    mEtat ^= mEtat >> 17;
    mEtat ^= mEtat << 5;
    return mEtat;
}

double Alea::reel()
{
    // The top 24 bits over 2^24 give a value in [0, 1) with steps of 2^-24.
    return (suivant() >> 8) / double(1u << 24);
}

int Alea::entier(int min, int max)
{
    // For entier(1, 6), suivant() % 6 gives 0..5, shifted to 1..6.
    return min + int(suivant() % quint32(max - min + 1));
}

} // namespace kavgen
