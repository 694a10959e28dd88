/*
 * Builds one run's options: the user's settings are read first, then each known command-line
 * argument overrides them.
 */
#include "optionsjeu.h"

#include <QSettings>

namespace kav {

OptionsJeu OptionsJeu::lit(const QStringList &arguments, const QSettings *reglages)
{
    OptionsJeu options;
    // With no settings object, unePartie stays false and resultats true; the settings never set
    // lecture.
    if (reglages) {
        options.unePartie = reglages->value(QStringLiteral("jeu/une_partie"), false).toBool();
        options.resultats = reglages->value(QStringLiteral("jeu/resultats"), true).toBool();
    }
    // Index 0 is the program's name. Unknown arguments are ignored, and a later argument wins, so
    // "--lecture --sans-lecture" leaves lecture false.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--une-partie"))
            options.unePartie = true;
        else if (arguments.at(i) == QLatin1String("--sans-resultats"))
            options.resultats = false;
        else if (arguments.at(i) == QLatin1String("--lecture"))
            options.lecture = true;
        else if (arguments.at(i) == QLatin1String("--sans-lecture"))
            options.lecture = false;
    }
    return options;
}

QString OptionsJeu::aide()
{
    return QStringLiteral(
        "  --une-partie       le programme s'arrête après une partie, au lieu de revenir\n"
        "                     à l'écran titre pour les joueurs suivants\n"
        "  --sans-resultats   les réponses ne sont pas enregistrées dans le journal\n"
        "                     de la classe\n"
        "  --lecture          les questions sont lues à voix haute pour cette fois\n"
        "  --sans-lecture     rien n'est lu à voix haute pour cette fois\n");
}

} // namespace kav
