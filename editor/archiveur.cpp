/*
 * Moves the media files a theme no longer uses from its media folder into an archive folder and
 * reports the outcome in a BilanArchivage: files moved, write-protected files skipped, names kept
 * when the teacher refuses to replace an archived file, and a message for each failure. Each move
 * copies the bytes, sets the source's modification date on the copy, then deletes the source, so a
 * file leaves the theme only after its copy is written.
 */
#include "archiveur.h"

#include "lectureseule.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kav {

Archiveur::Archiveur(Messages &messages, const QString &titreEditeur)
    : mMessages(messages)
    , mTitre(titreEditeur)
{
}

QString Archiveur::texte_remplacement(const QString &existant, const QString &nouveau)
{
    // Each file is shown by its upper-cased name, its size in bytes and its modification date;
    // CRLF separates "Remplacer", the archived file, " par " and the theme's file.
    const auto description = [](const QString &chemin) {
        const QFileInfo info(chemin);
        return info.fileName().toUpper() + QStringLiteral("  ") + QString::number(info.size())
               + QStringLiteral(" octets du ")
               + info.lastModified().toString(QStringLiteral("dd-MM-yyyy hh:mm"));
    };
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Remplacer") + crlf + description(existant) + crlf
           + QStringLiteral(" par ") + crlf + description(nouveau);
}

QString Archiveur::texte_proteges(int proteges)
{
    // One file gets its own sentence; two or more get the count after a leading space, so 3 gives
    // " 3 fichiers protégés…"; zero or less gives an empty text.
    if (proteges == 1)
        return QStringLiteral("Un fichier protégé en écriture n'a pas pu être déplacé !");
    if (proteges >= 2)
        return QLatin1Char(' ') + QString::number(proteges)
               + QStringLiteral(" fichiers protégés en écriture n'ont pas pu être déplacés !");
    return QString();
}

Archiveur::Remplacement Archiveur::demandeRemplacement(const QString &existant,
                                                       const QString &nouveau)
{
    // The hooks run around the modal question whatever the answer; only an explicit Oui replaces,
    // and any other answer keeps the archived file.
    if (avantQuestion)
        avantQuestion();
    const Messages::Reponse reponse =
        mMessages.affiche(texte_remplacement(existant, nouveau), Messages::Icone::Question,
                          Messages::Boutons::OuiNon,
                          mTitre + QStringLiteral(" : Confirmer le remplacement"));
    if (apresQuestion)
        apresQuestion();
    return reponse == Messages::Reponse::Oui ? Remplacement::Oui : Remplacement::Non;
}

BilanArchivage Archiveur::archive(const QStringList &inutiles, const QString &dossierMedia,
                                  const QString &dossierArchive)
{
    BilanArchivage bilan;
    const QString archive = avec_separateur(resoudre_chemin(dossierArchive));
    // When the archive folder can neither be found nor made, no file is touched and the caller
    // learns it from dossierPret.
    if (!dossier_existe(archive) && !cree_dossiers(archive, mMessages)) {
        bilan.dossierPret = false;
        return bilan;
    }
    for (const QString &nom : inutiles) {
        const QString source = dans_dossier(dossierMedia, nom);
        const QString cible = dans_dossier(archive, nom);
        // Protection is checked before the replacement question, so a read-only file is counted
        // without any question and stays in the theme.
        if (lecture_seule(source)) {
            ++bilan.proteges;
            continue;
        }
        if (fichier_existe(cible) && demandeRemplacement(cible, source) == Remplacement::Non) {
            bilan.gardes.append(nom);
            continue;
        }
        deplace(source, cible, bilan);
    }
    return bilan;
}

void Archiveur::deplace(const QString &source, const QString &cible, BilanArchivage &bilan)
{
    const QString nom = QFileInfo(source).fileName();
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly)) {
        bilan.echecs.append(QStringLiteral("Le fichier ") + nom
                            + QStringLiteral(" n'a pas pu être lu : il reste dans le thème."));
        return;
    }
    const QByteArray octets = entree.readAll();
    // The source's date is kept here because the written copy carries the date of the write.
    const QDateTime date = QFileInfo(source).lastModified();
    entree.close();
    // Written through a temporary file: a failed copy leaves an archived
    // file of the same name as it was.
    QString erreur;
    if (!ecrit_octets(cible, octets, &erreur)) {
        bilan.echecs.append(QStringLiteral("Le fichier ") + nom
                            + QStringLiteral(" n'a pas pu être copié dans ")
                            + QDir::toNativeSeparators(QFileInfo(cible).absolutePath())
                            + QStringLiteral(" : il reste dans le thème."));
        return;
    }
    QFile copie(cible);
    // Append mode keeps the bytes just written; if the copy cannot be opened it keeps the write's
    // date, and the move still goes on.
    if (copie.open(QIODevice::Append))
        copie.setFileTime(date, QFileDevice::FileModificationTime);
    copie.close();
    // When deletion fails the file exists in both places and is not counted as moved.
    if (!QFile::remove(source)) {
        bilan.echecs.append(QStringLiteral("Le fichier ") + nom
                            + QStringLiteral(" a été copié dans l'archive mais n'a pas pu être "
                                             "effacé du thème."));
        return;
    }
    ++bilan.deplaces;
}

} // namespace kav
