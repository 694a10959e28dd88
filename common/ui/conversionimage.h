#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

namespace kav {

// Where a picture brought into a theme will be shown, which decides the size
// it is fitted into and the colour its transparent parts are laid on.
enum class UsageImage {
    Question,    // the question window's picture box
    Aide,        // the help viewer (black)
    Explication, // the explanation viewer after a wrong answer (dark red)
    Theme,       // not yet attached to any field: the largest frame, on white
};

struct CadreImage
{
    QSize taille; // the largest size stored, three times the frame's own
    QColor fond;
};

// The question window shows its picture in a box of 325 × 245 pixels at
// scale 1; the viewers grow up to the screen, taken here as 1600 × 1200 at
// most once the window's margins are kept. Three times the box keeps a
// picture crisp on a classroom screen at scale 3.
CadreImage cadre_image(UsageImage usage);

struct ImageConvertie
{
    bool ok = false;
    QByteArray bmp;          // the stored file, whole
    QString raison;          // why it was refused: "format non reconnu", "fichier abîmé"...
    QString format;          // what Qt's reader called the source ("jpeg", "png", "svg"...)
    QSize tailleSource;      // as read, orientation applied
    QSize taille;            // as stored
    int bits = 0;            // 4, 8 or 24
    bool premiereImageSeule = false; // an animation of which the first frame is kept
    QString remarque;        // what the report adds, in French; empty when nothing
};

// Reads a picture in any format that Qt's image plugins read, applies the
// orientation a camera wrote into it, lays its transparent parts on the
// frame's colour, fits it inside the frame keeping its proportions (never
// enlarging it, except a drawing in SVG which has no size of its own to keep),
// and writes it as a BMP: with a palette of 4 or 8 bits when it has at most
// 256 colours, else 24 bits. Any bytes are taken; pictures whose decoding
// would need more than Qt's allocation limit are refused.
ImageConvertie convertit_image(const QByteArray &octets, const CadreImage &cadre);

// What Qt's readers recognise in these bytes (the start of a file is
// enough): "png", "jpeg", "svg"..., or empty.
QByteArray format_image(const QByteArray &debut);

} // namespace kav
