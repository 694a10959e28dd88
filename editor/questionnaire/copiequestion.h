#pragma once

#include "themes/catalogue.h"
#include "core/theme.h"

#include <QString>
#include <QStringList>

namespace kav {

// Appending the shown question to another questionnaire, with the pictures
// and sounds it names copied into the target theme when that theme lacks
// them. A file already in the target theme is never overwritten.
struct ResultatCopieQuestion
{
    enum class Etat { Copiee, FichierOrigine, EcritureImpossible };
    Etat etat = Etat::Copiee;
    QString erreur;        // why the block could not be appended
    QStringList absents;   // media missing from the current theme
    QStringList echecs;    // media that could not be copied
    QStringList copies;    // media copied
};

ResultatCopieQuestion copie_question(const FicheQuestion &fiche, const QString &cible,
                                     const QString &cheminQuestionnaire,
                                     const DossiersTheme &origine, const DossiersTheme &destination);

} // namespace kav
