#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

namespace kavgen {

// Pictures of the sample themes. Each fits the question window's picture
// frame (at most 320 × 240) on a light card of its own.

enum class Forme { Triangle, Carre, Rectangle, Cercle, Losange, Pentagone, Hexagone, Octogone, Trapeze, Cube };
// A flat shape or the cube; numerote writes the number of each side.
QImage image_forme(Forme forme, bool numerote = false, bool anglesDroits = false);

// A disc (or a bar when barre) cut in n equal parts, k of them coloured.
QImage image_fraction(int k, int n, bool barre);

// A clock face showing heures:minutes.
QImage image_horloge(int heures, int minutes);

// The subject picture of the times tables: a table drawn without figures.
QImage image_tables();

// Flags drawn from their stripes and crosses, by country code ("fr", "it"...).
QImage image_drapeau(const QString &pays);

// France with its main rivers, mountains and cities, and no name written:
// the questions ask for those names.
QImage image_carte_france();

// A staircase of notes going up, for the music explanations.
QImage image_escalier();

} // namespace kavgen
