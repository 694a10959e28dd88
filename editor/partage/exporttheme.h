#pragma once

#include "core/archivetheme.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kav {

// What an export of a theme writes: only what the theme uses (the
// descriptor, every questionnaire, and the pictures and sounds the media
// check does not call unused), or every file of its folder.
struct ContenuExport
{
    QString nomTheme;
    QList<FichierExporte> fichiers;
    QStringList dossiers; // folders kept even when empty
};
ContenuExport contenu_export(const QString &dossierTheme, bool tout);

// The program's name and version, as KAVRILO.TXT gives them.
QString version_programme();

// Writes the theme's archive. *nombre gets the count of files written. A
// theme the import would refuse (a name outside Windows-1252, names alike but
// for case, no descriptor, too big) is not written, and *erreur says why.
bool exporte_theme(const QString &dossierTheme, const QString &fichier, bool tout, QString *erreur,
                   int *nombre = nullptr);

} // namespace kav
