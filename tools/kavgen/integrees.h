#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace kavgen {

// The pictures built into both programs, by their path inside the resources
// (":/boutons/aide.bmp" is "boutons/aide.bmp" here): the eight 42 × 38
// buttons, the seven 32 × 32 palette pieces of the circuit editor and the
// open and closed bin.
QMap<QString, QImage> images_integrees();

// The same pictures drawn again with 2, 3 and 4 pixels per designed one, for a
// game shown larger or a desktop that scales: "boutons/x2/aide.bmp" ...
// "palette/x4/poubelle_fermee.bmp".
QMap<QString, QImage> images_integrees_fines();

// The built-in pictures that carry words, drawn in English beside the
// French ones, at the designed size and with 2, 3 and 4 pixels per designed
// one: "palette/en/piece7.bmp", "palette/en/x2/piece7.bmp" ...
QMap<QString, QImage> images_integrees_anglaises();

} // namespace kavgen
