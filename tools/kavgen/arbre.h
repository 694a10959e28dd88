#pragma once

#include <QImage>
#include <QMap>
#include <QString>

namespace kavgen {

// Writes each picture as a BMP under dossier (the keys are relative paths).
bool ecrit_images(const QString &dossier, const QMap<QString, QImage> &images, QString *erreur);

// The whole data tree in dossier: ressources/ (rewritten every time: it
// belongs to the programs), then the sample themes and the circuits, whose
// files are written only where none exists, so a teacher's changes stay.
bool ecrit_arbre(const QString &dossier, QString *erreur);

} // namespace kavgen
