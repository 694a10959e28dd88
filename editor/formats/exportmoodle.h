#pragma once

#include "core/theme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kav {

struct ExportMoodle
{
    QByteArray octets;     // the file, UTF-8
    int questions = 0;     // questions written
    QStringList remarques; // pictures and sounds named but not found, in French
};

// A questionnaire as Moodle XML, as Moodle's "Importer des questions" reads
// it: a category named after the theme's description and the questionnaire's
// title, then one single-answer multichoice per question (shuffled, the
// right answer at 100 %, the others at 0), its picture carried as PNG in the
// question's text with the question as its "alt", its sound carried as the
// WAV it is with an audio player, the help as the hint and the explanation
// as the general feedback, each with its picture and sound. The media are
// read from the theme's folders; slots whose question is blank are left out.
ExportMoodle exporte_moodle(const QString &dossierTheme, const QString &intitule,
                            const QList<FicheQuestion> &fiches);

// Whether a file name asks for Moodle XML rather than GIFT.
bool nom_moodle(const QString &chemin);

} // namespace kav
