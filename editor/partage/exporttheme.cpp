/*
 * Builds the list of what a theme export writes, then writes it. contenu_export either walks the
 * whole theme tree, taking every folder and every file except editor locks, sorted by relative
 * name, or gathers only the descriptor, the questionnaires of the question folder, and the
 * pictures and sounds the media check does not list as unused. exporte_theme turns that list into
 * archive entries under a top folder named after the theme. It runs them through the same entry
 * check the import applies, and writes the archive only when that check accepts it, with an info
 * record of format, theme, date and program version.
 */
#include "partage/exporttheme.h"

#include "controle/controlemedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "core/verrou.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

// The real name of a sub-folder of the theme, or empty when there is none.
QString sousDossier(const QString &theme, const QString &sous)
{
    const QString reel = resoudre_chemin(theme + sous);
    // cleanPath drops any trailing separator before fileName: for ".../IMAGES/", fileName would
    // otherwise return an empty name and the folder would look absent.
    return QFileInfo(reel).isDir() ? QFileInfo(QDir::cleanPath(reel)).fileName() : QString();
}

// Adds one media folder: the folder itself, listed even when empty, then each present file the
// media check does not count as unused, as a pair of its name relative to the theme and its full
// path. A missing folder adds nothing at all.
void ajouteMedias(ContenuExport &contenu, const QString &theme, const QString &questions,
                  const QString &sous, const QString &filtre)
{
    const QString dossier = sousDossier(theme, sous);
    if (dossier.isEmpty())
        return;
    contenu.dossiers.append(dossier);
    ControleMedia controle(theme + questions, theme + dossier + QLatin1Char('/'), filtre);
    controle.construit_sans_lecture();
    // A set turns each test against the unused names into a lookup instead of a scan of the list.
    const QSet<QString> cles(controle.listes().inutiles.cbegin(), controle.listes().inutiles.cend());
    for (const QString &nom : controle.listes().presents) {
        if (!cles.contains(nom))
            contenu.fichiers.append({dossier + QLatin1Char('/') + nom, theme + dossier + QLatin1Char('/') + nom});
    }
}

} // namespace

ContenuExport contenu_export(const QString &dossierTheme, bool tout)
{
    ContenuExport contenu;
    // avec_separateur is applied before and after resolving, so `theme` always ends with a
    // separator and plain concatenation such as theme + "DESCR.TXT" forms valid paths.
    const QString theme = avec_separateur(resoudre_chemin(avec_separateur(dossierTheme)));
    // cleanPath strips the trailing separator first: "/x/MONTHEME/" gives "MONTHEME", which
    // becomes the archive's top folder.
    contenu.nomTheme = QFileInfo(QDir::cleanPath(theme)).fileName();
    if (tout) {
        const QDir base(theme);
        // Hidden is included so dot-folders and dot-files travel too. The iterator's order depends
        // on the file system, hence the sorts below.
        QDirIterator dossiers(theme, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (dossiers.hasNext())
            contenu.dossiers.append(base.relativeFilePath(dossiers.next()));
        QDirIterator fichiers(theme, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString chemin = fichiers.next();
            // An editor's lock belongs to this tree and this moment only.
            if (Verrou::est_fichier_verrou(chemin))
                continue;
            contenu.fichiers.append({base.relativeFilePath(chemin), chemin});
        }
        // Sorting folders and files by relative name gives the same archive order for the same
        // tree.
        contenu.dossiers.sort();
        std::sort(contenu.fichiers.begin(), contenu.fichiers.end(),
                  [](const FichierExporte &a, const FichierExporte &b) { return a.nom < b.nom; });
        return contenu;
    }
    const QString descripteur = resoudre_chemin(theme + QStringLiteral("DESCR.TXT"));
    if (QFileInfo(descripteur).isFile())
        contenu.fichiers.append({QFileInfo(descripteur).fileName(), descripteur});
    const QString questions = sousDossier(theme, dossierQuestion());
    if (!questions.isEmpty()) {
        contenu.dossiers.append(questions);
        QStringList noms = fichiers_du_dossier(theme + questions, QStringLiteral("*.TXT"));
        noms.sort();
        for (const QString &nom : noms)
            contenu.fichiers.append({questions + QLatin1Char('/') + nom, theme + questions + QLatin1Char('/') + nom});
    }
    // When the question folder is missing, its default name is passed so the media check still
    // gets a questions path; otherwise the real name plus a separator.
    const QString questionsChemin = (questions.isEmpty() ? dossierQuestion() : questions + QLatin1Char('/'));
    ajouteMedias(contenu, theme, questionsChemin, dossierImages(), QStringLiteral("*.BMP"));
    ajouteMedias(contenu, theme, questionsChemin, dossierSon(), QStringLiteral("*.WAV"));
    return contenu;
}

QString version_programme()
{
    return QStringLiteral("Kavrilo ") + QStringLiteral(KAV_VERSION);
}

bool exporte_theme(const QString &dossierTheme, const QString &fichier, bool tout, QString *erreur, int *nombre)
{
    const QString theme = resoudre_chemin(avec_separateur(dossierTheme));
    if (!dossier_existe(theme)) {
        if (erreur)
            *erreur = QCoreApplication::translate("ExportTheme", "Le dossier du thème %1 n'existe pas.").arg(QDir::toNativeSeparators(dossierTheme));
        return false;
    }
    const ContenuExport contenu = contenu_export(theme, tout);
    // What the import would refuse is not written: the archive is judged as
    // the import will judge it, from the files' names and sizes.
    QList<EntreeArchive> entrees;
    const QString prefixe = contenu.nomTheme + QLatin1Char('/');
    for (const QString &d : contenu.dossiers)
        entrees.append({prefixe + d + QLatin1Char('/'), TypeEntree::Dossier, 0, -1});
    for (const FichierExporte &f : contenu.fichiers)
        entrees.append({prefixe + f.nom, TypeEntree::Fichier, QFileInfo(f.chemin).size(), -1});
    const ControleArchive controle = controle_entrees(entrees, contenu.nomTheme);
    if (!controle.accepte()) {
        if (erreur)
            *erreur = QCoreApplication::translate("ExportTheme", "l'import de ce fichier serait refusé :\n") + controle.texte();
        return false;
    }
    InfosKavrilo infos;
    infos.format = kFormatKavrilo;
    infos.theme = contenu.nomTheme;
    infos.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    infos.programme = version_programme();
    // *nombre is set before the archive is written, so it holds the planned count whatever
    // ecrit_archive_theme returns.
    if (nombre)
        *nombre = int(contenu.fichiers.size());
    return ecrit_archive_theme(fichier, contenu.nomTheme, contenu.fichiers, contenu.dossiers, infos, erreur);
}

} // namespace kav
