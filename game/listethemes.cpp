/*
 * Builds the chooser's lines from the playable theme folders and sorts them by French comparison
 * of the shown text, then by folder without case, so equal descriptions keep a fixed order.
 */
#include "listethemes.h"

#include "core/theme.h"
#include "core/tri.h"

#include <algorithm>

namespace kav {

QString ListeThemes::texte_affiche(const QString &description)
{
    // A 60-character description keeps its first 50; a 7-character one gets 43 trailing spaces.
    return description.left(50).leftJustified(50, QLatin1Char(' '));
}

QList<ElementTheme> ListeThemes::cherche(const QString &dossierThemes)
{
    QList<ElementTheme> themes;
    if (dossierThemes.isEmpty())
        return themes;
    for (const ThemeTrouve &theme : liste_themes(dossierThemes)) {
        if (theme_jouable(theme.dossier))
            themes.append({texte_affiche(theme.descripteur.description), theme.dossier});
    }
    std::stable_sort(themes.begin(), themes.end(), [](const ElementTheme &a, const ElementTheme &b) {
        const int c = compare_francais(a.texte, b.texte);
        if (c != 0)
            return c < 0;
        return QString::compare(a.dossier, b.dossier, Qt::CaseInsensitive) < 0;
    });
    return themes;
}

} // namespace kav
