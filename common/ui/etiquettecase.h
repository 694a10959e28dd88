#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace kav {

// How a square's label on the board shows a questionnaire's title: at the
// designed size (Arial 8.25) when it fits the label's width; else the font
// shrinks, down to 7 points at scale 1, the smallest a class reads from its
// seats; then the title wraps onto two lines; only then is the second line
// cut with "…".
struct MiseEnPageEtiquette
{
    QFont police;
    QStringList lignes; // one or two
    bool coupe = false; // the title does not show whole

    // The text the label shows, lines joined by a line break.
    QString texte() const { return lignes.join(QLatin1Char('\n')); }
};

// The board's label width in twips (the start square's label is wider).
constexpr int kLargeurEtiquetteTwips = 1095;
constexpr double kTailleEtiquette = 8.25;
constexpr double kTailleEtiquetteMinimum = 7.0;

// The layout at the current display scale for a label `largeur` pixels wide.
MiseEnPageEtiquette mise_en_page_etiquette(const QString &titre, int largeur);
// The text a title shows as on the board at scale 1 on an ordinary square:
// two titles that give the same text look the same to the pupils.
QString titre_sur_plateau(const QString &titre);

} // namespace kav
