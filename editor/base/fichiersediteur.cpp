#include "base/fichiersediteur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString ligneFichier(const QFileInfo &f)
{
    // The size keeps the blank of a number's sign position: two spaces in all.
    return f.fileName().toUpper() + QStringLiteral("  ") + QString::number(f.size())
           + QCoreApplication::translate("FichiersEditeur", " octets du ")
           + f.lastModified().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

} // namespace

bool protege_en_ecriture(const QString &chemin)
{
#ifdef Q_OS_UNIX
    // Looked at once: a file whose share stops answering between two looks
    // (there, and then no rights at all) is not protected, only out of
    // reach, and the write says so.
    struct stat etat;
    if (::stat(QFile::encodeName(resoudre_chemin(chemin)).constData(), &etat) != 0)
        return false;
    return (etat.st_mode & S_IWUSR) == 0;
#else
    const QFileInfo f(resoudre_chemin(chemin));
    return f.exists() && !(f.permissions() & QFileDevice::WriteOwner);
#endif
}

QString debut_texte(const QString &texte)
{
    if (texte.trimmed().isEmpty())
        return QString();
    return texte.left(10) + QStringLiteral("...");
}

QString texte_remplacement(const QFileInfo &existant, const QFileInfo &nouveau)
{
    return QCoreApplication::translate("FichiersEditeur", "Remplacer") + kCrLf + ligneFichier(existant) + kCrLf
           + QCoreApplication::translate("FichiersEditeur", " par ") + kCrLf + ligneFichier(nouveau);
}

QString titre_remplacement(const QString &titreEditeur)
{
    return titreEditeur + QCoreApplication::translate("FichiersEditeur", " : Confirmer le remplacement");
}

bool meme_fichier(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(resoudre_chemin(a)).canonicalFilePath();
    const QString cb = QFileInfo(resoudre_chemin(b)).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

bool copie_remplace(const QString &source, const QString &cible, QString *erreur)
{
    return copie_remplace_tel_quel(resoudre_chemin(source), resoudre_chemin(cible), erreur);
}

bool copie_remplace_tel_quel(const QString &source, const QString &cible, QString *erreur,
                             const QDateTime &date)
{
    const QString ca = QFileInfo(source).canonicalFilePath();
    if (!ca.isEmpty() && ca == QFileInfo(cible).canonicalFilePath())
        return true;
    const QFileInfo infoCible(cible);
    if (infoCible.exists() && !(infoCible.permissions() & QFileDevice::WriteOwner)) {
        if (erreur)
            *erreur = QCoreApplication::translate("FichiersEditeur", "fichier protégé en écriture");
        return false;
    }
    QByteArray octets;
    {
        QFile entree(source);
        if (!entree.open(QIODevice::ReadOnly)) {
            if (erreur)
                *erreur = raison_en_francais(entree.errorString());
            return false;
        }
        octets = entree.readAll();
    }
    // Written whole beside the target and renamed over it: a failure halfway
    // never leaves a damaged or missing target.
    if (!date.isValid()) {
        if (!ecrit_octets_tel_quel(cible, octets, erreur))
            return false;
    } else if (!ecrit_en_flux(
                   cible,
                   [&](QIODevice &f, QString *) {
                       auto &fichier = static_cast<QFileDevice &>(f);
                       // The bytes first: a write after it would change the date again.
                       return fichier.write(octets) == octets.size() && fichier.flush()
                              && fichier.setFileTime(date, QFileDevice::FileModificationTime);
                   },
                   erreur)) {
        return false;
    }
    QFile::setPermissions(cible, QFile::permissions(cible) | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther);
    return true;
}

} // namespace kav
