#include "listethemes.h"

#include "core/dossiers.h"
#include "core/theme.h"

#include <QDir>

#include <algorithm>

namespace kav {

QString ListeThemes::texte_affiche(const QString &description)
{
    return description.left(50).leftJustified(50, QLatin1Char(' '));
}

QList<ElementTheme> ListeThemes::cherche(const QString &dossierThemes)
{
    QList<ElementTheme> themes;
    const QDir racine(resoudre_chemin(avec_separateur(dossierThemes)));
    if (dossierThemes.isEmpty() || !racine.exists())
        return themes;
    const QStringList sousDossiers =
        racine.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &nom : sousDossiers) {
        const QString dossier = racine.absoluteFilePath(nom) + QLatin1Char('/');
        const auto descripteur = lit_descripteur(dossier);
        if (!descripteur || !theme_jouable(dossier))
            continue;
        themes.append({texte_affiche(descripteur->description), dossier});
    }
    std::stable_sort(themes.begin(), themes.end(), [](const ElementTheme &a, const ElementTheme &b) {
        const int c = QString::compare(a.texte, b.texte, Qt::CaseInsensitive);
        if (c != 0)
            return c < 0;
        return QString::compare(a.dossier, b.dossier, Qt::CaseInsensitive) < 0;
    });
    return themes;
}

} // namespace kav
