/*
 * Helpers for the editor's file handling: checking whether a file is write-protected, telling
 * whether two paths name the same file, a short preview of a text, the wording of a replace-file
 * confirmation, and a copy that replaces its target. Every path goes through resoudre_chemin
 * before it is used. copie_remplace uses protege_en_ecriture and meme_fichier, so its refusals
 * follow their rules.
 */
#include "fichiersediteur.h"

#include "core/dossiers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace kav {

namespace {

// Separates the lines of the replacement confirmation text.
const QString kCrLf = QStringLiteral("\r\n");

// Gives a line such as "NOM.TXT  1234 octets du " followed by the day-month-year and hours:minutes
// of the last change.
QString ligneFichier(const QFileInfo &f)
{
    // The size keeps the blank of a number's sign position: two spaces in all.
    return f.fileName().toUpper() + QStringLiteral("  ") + QString::number(f.size())
           + QStringLiteral(" octets du ")
           + f.lastModified().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

} // namespace

bool protege_en_ecriture(const QString &chemin)
{
    const QFileInfo f(resoudre_chemin(chemin));
    // A missing file counts as not protected, and only the owner's write bit is looked at.
    return f.exists() && !(f.permissions() & QFileDevice::WriteOwner);
}

// Blank or whitespace-only text gives an empty string. Any other text gives its first ten
// characters plus "...", even when it is shorter: "abc" gives "abc...".
QString debut_texte(const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return QString();
    return texte.left(10) + QStringLiteral("...");
}

QString texte_remplacement(const QFileInfo &existant, const QFileInfo &nouveau)
{
    return QStringLiteral("Remplacer") + kCrLf + ligneFichier(existant) + kCrLf
           + QStringLiteral(" par ") + kCrLf + ligneFichier(nouveau);
}

QString titre_remplacement(const QString &titreEditeur)
{
    return titreEditeur + QStringLiteral(" : Confirmer le remplacement");
}

bool meme_fichier(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(resoudre_chemin(a)).canonicalFilePath();
    const QString cb = QFileInfo(resoudre_chemin(b)).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so two missing paths never count
    // as the same file.
    return !ca.isEmpty() && ca == cb;
}

bool copie_remplace(const QString &source, const QString &cible, QString *erreur)
{
    const QString reelleSource = resoudre_chemin(source);
    const QString reelleCible = resoudre_chemin(cible);
    // Copying a file onto itself does nothing and reports success.
    if (meme_fichier(reelleSource, reelleCible))
        return true;
    if (protege_en_ecriture(reelleCible)) {
        if (erreur)
            *erreur = QStringLiteral("fichier protégé en écriture");
        return false;
    }
    QFile entree(reelleSource);
    if (!entree.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = entree.errorString();
        return false;
    }
    // Copied beside the target under a temporary name, then renamed over it:
    // a failure halfway never leaves a damaged target.
    QTemporaryFile temporaire(QFileInfo(reelleCible).absolutePath()
                              + QStringLiteral("/.kavcopie_XXXXXX"));
    if (!temporaire.open()) {
        if (erreur)
            *erreur = temporaire.errorString();
        return false;
    }
    // The whole source is read into memory in one go.
    const QByteArray octets = entree.readAll();
    if (temporaire.write(octets) != octets.size() || !temporaire.flush()) {
        if (erreur)
            *erreur = temporaire.errorString();
        return false;
    }
    temporaire.close();
    // The old target is removed first because QFile::rename does not overwrite an existing file.
    if (QFile::exists(reelleCible) && !QFile::remove(reelleCible)) {
        if (erreur)
            *erreur = QStringLiteral("le fichier existant ne peut pas être remplacé");
        return false;
    }
    if (!temporaire.rename(reelleCible)) {
        if (erreur)
            *erreur = temporaire.errorString();
        return false;
    }
    // Without this, the QTemporaryFile destructor would delete the file that now bears the
    // target's name.
    temporaire.setAutoRemove(false);
    // Adds read access for group and others, since QTemporaryFile creates its file readable by its
    // owner only.
    QFile::setPermissions(reelleCible, QFile::permissions(reelleCible) | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther);
    return true;
}

} // namespace kav
