#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace kav {

// French standard buttons and the font families of the designed windows
// mapped onto installed ones, the same on every machine.
void prepare_application(QApplication &application);

// "MS Sans Serif", "Arial", "Courier New" as designed, mapped to installed
// families. taille in points.
QFont police(const QString &famille, double taille, bool gras = false,
             bool italique = false);

// Designed twips to pixels (15 twips a pixel), rounded.
constexpr int px(int twips) { return (twips * 2 + 15) / 30; }

} // namespace kav
