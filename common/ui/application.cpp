/*
 * One process-wide factor, gEchelle, scales everything drawn: px() turns designed twips into
 * pixels, points() and police() scale font sizes, and the a_l_echelle functions resample pictures
 * through a_la_taille at the screen's pixel ratio. Sizes computed before fixe_echelle is called
 * keep the old factor. prepare_application maps the designed font families onto installed ones and
 * installs the translations.
 */
#include "application.h"

#include "core/traductions.h"

#include <QApplication>
#include <QImage>

namespace kav {

namespace {

double gEchelle = 1.0;

// The picture resampled smoothly to `dessinee` logical pixels, at the
// screen's pixel ratio.
QPixmap a_la_taille(const QImage &image, const QSize &dessinee)
{
    // With no application object, ratio 1 is used; each side is at least one pixel, e.g. 100x50
    // logical at ratio 1.5 asks 150x75 device pixels.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize pixels(qMax(1, qRound(dessinee.width() * ratio)),
                       qMax(1, qRound(dessinee.height() * ratio)));
    // An image already at that pixel size is converted without resampling.
    QPixmap pixmap = pixels == image.size()
                         ? QPixmap::fromImage(image)
                         : QPixmap::fromImage(image.scaled(pixels, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

double echelle()
{
    return gEchelle;
}

void fixe_echelle(double facteur)
{
    // Zero or negative factors are ignored and the previous scale stays.
    if (facteur > 0)
        gEchelle = facteur;
}

double points(double taille)
{
    return taille * gEchelle;
}

int px(int twips)
{
    // E.g. 1500 twips at scale 1 give 100 pixels, at scale 1.5 give 150.
    return qRound(twips * gEchelle / 15.0);
}

QPixmap a_l_echelle(const QImage &image)
{
    return a_l_echelle(image, 1);
}

QPixmap a_l_echelle(const QImage &image, int facteur)
{
    if (image.isNull() || facteur < 1)
        return QPixmap();
    // E.g. a 64-pixel image with facteur 2 at scale 1.5 is drawn 64 / 2 * 1.5 = 48 logical pixels.
    return a_la_taille(image, QSize(qMax(1, qRound(image.width() / double(facteur) * gEchelle)),
                                    qMax(1, qRound(image.height() / double(facteur) * gEchelle))));
}

QPixmap a_l_echelle_dans(const QImage &image, const QSize &place)
{
    if (image.isNull())
        return QPixmap();
    QSize taille(qMax(1, qRound(image.width() * gEchelle)), qMax(1, qRound(image.height() * gEchelle)));
    // Only shrinks, keeping proportions: 400x200 into a 200x200 place becomes 200x100.
    if (!place.isEmpty() && (taille.width() > place.width() || taille.height() > place.height()))
        taille.scale(place, Qt::KeepAspectRatio);
    return a_la_taille(image, taille.expandedTo(QSize(1, 1)));
}

void prepare_application(QApplication &)
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Wingdings"), {QStringLiteral("DejaVu Sans")});

    // The interface language's texts, Qt's own included, and its locale.
    installe_traductions();
}

QFont police(const QString &famille, double taille, bool gras, bool italique)
{
    QFont f(famille);
    f.setPointSizeF(points(taille));
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

} // namespace kav
