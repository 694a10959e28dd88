/*
 * Draws the desktop icons of the game, the editor and theme files, and writes them as PNG files in
 * a hicolor layout. Every picture is drawn on a 256-unit grid: `dessine` and
 * `dessine_fichier_theme` take a transparent square from `toile`, scale the painter by taille/256
 * and call `carte` for the shared green card. The game then adds a question mark and the editor a
 * pencil, while the theme-file icon nests a shrunken card in a sheet. `ecrit_icones` loops over
 * three sizes, makes each folder and stops at the first failure with a message in *erreur.
 */
#include "icones.h"

#include "peinture.h"
#include "voitures.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kavgen {

namespace {

// Drawn on a 256-unit grid and scaled, so every size shows the same picture.
constexpr qreal kGrille = 256.0;

// Premultiplied ARGB filled with transparent, so everything outside the rounded card stays
// see-through in the saved PNG.
QImage toile(int taille)
{
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The rounded green card with its road bend and the car: the board in small.
void carte(QPainter &p)
{
    // The card is inset 12 units on each side of the grid, more than half the 6-unit outline, so
    // its stroke is not clipped at the image edge.
    const QRectF fond(12, 12, 232, 232);
    QLinearGradient herbe(fond.topLeft(), fond.bottomRight());
    herbe.setColorAt(0, QColor(86, 170, 64));
    herbe.setColorAt(1, QColor(40, 120, 40));
    p.setPen(QPen(QColor(24, 70, 24), 6));
    p.setBrush(herbe);
    p.drawRoundedRect(fond, 40, 40);

    // A quarter-circle of road from the left edge to the bottom edge.
    QPainterPath route;
    // The path runs from (12,120) on the left edge to (150,244) on the bottom edge. It is stroked
    // twice in this order: first the wide grey flat-capped road, then the thin white dashes on top
    // of it.
    route.moveTo(12, 120);
    route.quadTo(150, 120, 150, 244);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 78), 62, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(route);
    p.setPen(QPen(QColor(250, 250, 250), 5, Qt::DashLine, Qt::FlatCap));
    p.drawPath(route);

    // Drawn last so the car sits over the road.
    voiture_rouge(p, QRectF(26, 66, 124, 70), true);
}

void point_interrogation(QPainter &p, const QRectF &boite)
{
    // The font size is 90% of the box height, so the 130-unit box given by `dessine` yields a
    // 117-unit font.
    texte_contour(p, boite, QStringLiteral("?"), police_px(boite.height() * 0.9),
                  QColor(255, 214, 0), QColor(40, 40, 40), 8);
}

void crayon(QPainter &p)
{
    // save/restore keep the translate and rotate local. The pencil is drawn in its own frame, with
    // its origin at (170,150), turned 45°, its body along y and its tip towards positive y.
    p.save();
    p.translate(170, 150);
    p.rotate(45);
    // Body, wooden tip and lead, the eraser at the top.
    p.setPen(QPen(QColor(40, 40, 40), 5));
    p.setBrush(QColor(255, 196, 0));
    p.drawRect(QRectF(-18, -70, 36, 94));
    p.setBrush(QColor(236, 120, 150));
    p.drawRect(QRectF(-18, -92, 36, 22));
    QPainterPath pointe;
    pointe.moveTo(-18, 24);
    pointe.lineTo(18, 24);
    pointe.lineTo(0, 64);
    pointe.closeSubpath();
    p.setBrush(QColor(238, 206, 160));
    p.drawPath(pointe);
    QPainterPath mine;
    mine.moveTo(-6, 50);
    mine.lineTo(6, 50);
    // The lead shares the apex (0,64) with the wooden tip and is painted over it.
    mine.lineTo(0, 64);
    mine.closeSubpath();
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(mine);
    p.restore();
}

QImage dessine(int taille, bool editeur)
{
    QImage image = toile(taille);
    QPainter p(&image);
    prepare(p);
    // Scaling comes before any drawing, so all coordinates below are grid units; at 48 pixels the
    // factor is 0.1875.
    p.scale(taille / kGrille, taille / kGrille);
    carte(p);
    if (editeur)
        crayon(p);
    else
        point_interrogation(p, QRectF(130, 16, 110, 130));
    return image;
}

// A theme file: a sheet with a folded corner that holds the card in small.
QImage dessine_fichier_theme(int taille)
{
    QImage image = toile(taille);
    QPainter p(&image);
    prepare(p);
    p.scale(taille / kGrille, taille / kGrille);
    QPainterPath feuille;
    feuille.moveTo(40, 8);
    feuille.lineTo(170, 8);
    feuille.lineTo(216, 54);
    feuille.lineTo(216, 248);
    feuille.lineTo(40, 248);
    feuille.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 100), 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(250, 250, 246));
    p.drawPath(feuille);
    QPainterPath coin;
    coin.moveTo(170, 8);
    coin.lineTo(170, 54);
    coin.lineTo(216, 54);
    coin.closeSubpath();
    p.setBrush(QColor(210, 210, 204));
    p.drawPath(coin);
    p.save();
    // Scaled by 0.56, the card's 12..244 square lands at about 62.7..192.6 across and 86.7..216.6
    // down, inside the sheet's 40..216 by 54..248 body.
    p.translate(56, 80);
    p.scale(0.56, 0.56);
    carte(p);
    p.restore();
    return image;
}

} // namespace

QImage icone_fichier_theme(int taille)
{
    return dessine_fichier_theme(taille);
}

QImage icone_jeu(int taille)
{
    return dessine(taille, false);
}

QImage icone_editeur(int taille)
{
    return dessine(taille, true);
}

bool ecrit_icones(const QString &dossier, QString *erreur)
{
    for (int taille : {48, 128, 256}) {
        // cleanPath drops a trailing slash from dossier. Both %2 take the same size, e.g. 48 gives
        // "…/hicolor/48x48/apps".
        const QString apps =
            QStringLiteral("%1/hicolor/%2x%2/apps").arg(QDir::cleanPath(dossier)).arg(taille);
        // mkpath also creates missing parents and succeeds when the folder already exists.
        if (!QDir().mkpath(apps)) {
            *erreur = QStringLiteral("impossible de créer %1").arg(apps);
            return false;
        }
        const struct { const char *nom; QImage image; } icones[] = {
            {"kavrilo.png", icone_jeu(taille)},
            {"kavrilo-editeur.png", icone_editeur(taille)},
        };
        for (const auto &icone : icones) {
            const QString chemin = apps + QLatin1Char('/') + QString::fromLatin1(icone.nom);
            // The first failed save ends the whole run; files already written stay on disk.
            if (!icone.image.save(chemin, "PNG")) {
                *erreur = QStringLiteral("impossible d'écrire %1").arg(chemin);
                return false;
            }
        }
        const QString types =
            QStringLiteral("%1/hicolor/%2x%2/mimetypes").arg(QDir::cleanPath(dossier)).arg(taille);
        const QString fichierTheme = types + QStringLiteral("/application-x-kavrilo-theme.png");
        // With `||`, the save is not tried when mkpath fails; both failures report the same
        // message naming the file.
        if (!QDir().mkpath(types) || !icone_fichier_theme(taille).save(fichierTheme, "PNG")) {
            *erreur = QStringLiteral("impossible d'écrire %1").arg(fichierTheme);
            return false;
        }
    }
    return true;
}

} // namespace kavgen
