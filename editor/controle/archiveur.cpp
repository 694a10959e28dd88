#include "controle/archiveur.h"

#include "base/fichiersediteur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QCoreApplication>

#include <cstdio>

namespace kav {

Archiveur::Archiveur(Messages &messages, const QString &titreEditeur)
    : mMessages(messages)
    , mTitre(titreEditeur)
{
}

QString Archiveur::texte_proteges(int proteges)
{
    if (proteges == 1)
        return QCoreApplication::translate("kav::Archiveur", "Un fichier protégé en écriture n'a pas pu être déplacé !");
    if (proteges >= 2)
        return QLatin1Char(' ') + QString::number(proteges)
               + QCoreApplication::translate("kav::Archiveur", " fichiers protégés en écriture n'ont pas pu être déplacés !");
    return QString();
}

Archiveur::Remplacement Archiveur::demandeRemplacement(const QString &existant,
                                                       const QString &nouveau)
{
    if (avantQuestion)
        avantQuestion();
    const Messages::Reponse reponse =
        mMessages.affiche(texte_remplacement(QFileInfo(existant), QFileInfo(nouveau)),
                          Messages::Icone::Question, Messages::Boutons::OuiNonParDefautNon,
                          titre_remplacement(mTitre));
    if (apresQuestion)
        apresQuestion();
    return reponse == Messages::Reponse::Oui ? Remplacement::Oui : Remplacement::Non;
}

BilanArchivage Archiveur::archive(const QStringList &inutiles, const QString &dossierMedia,
                                  const QString &dossierArchive)
{
    BilanArchivage bilan;
    const QString archive = avec_separateur(resoudre_chemin(dossierArchive));
    if (!dossier_existe(archive) && !cree_dossiers(archive, mMessages)) {
        bilan.dossierPret = false;
        return bilan;
    }
    // The archive's names are listed once and kept up to date here: each file
    // then costs a map access, not a case-blind look-up that would list again
    // a folder the loop itself keeps changing. The unused names come from the
    // theme's listing, so their own look-up finds them at once.
    QHash<QString, QString> archives;
    const QStringList dejaLa =
        QDir(archive).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                | QDir::NoDotAndDotDot);
    for (const QString &nom : dejaLa) {
        QString &reel = archives[cle_sans_casse(nom)];
        if (reel.isEmpty())
            reel = nom;
    }
    for (const QString &nom : inutiles) {
        const QString source = dans_dossier(dossierMedia, nom);
        const QString existant = archives.value(cle_sans_casse(nom));
        const QString cible = archive + (existant.isEmpty() ? nom : existant);
        if (protege_en_ecriture(source)) {
            ++bilan.proteges;
            continue;
        }
        if (!existant.isEmpty() && fichier_existe(cible)
            && demandeRemplacement(cible, source) == Remplacement::Non) {
            bilan.gardes.append(nom);
            continue;
        }
        deplace(source, cible, bilan);
        if (existant.isEmpty() && QFileInfo::exists(cible))
            archives.insert(cle_sans_casse(nom), nom);
    }
    return bilan;
}

namespace {

// A move within one disk or one share: one rename, the file itself with its
// date, and nothing half done. A file server dates a file it receives by
// copy when the handle that wrote it closes, which comes after a date set
// through that handle (a FUSE client closes in the background), so a copy
// would lose the date the replace question shows. A write-protected archived
// file, a link and a move to another disk keep to the copy.
bool renomme(const QString &source, const QString &cible)
{
#ifdef Q_OS_UNIX
    const QFileInfo origine(source);
    const QFileInfo arrivee(cible);
    if (origine.isSymLink() || !origine.isFile())
        return false;
    if (arrivee.exists() && (!arrivee.isFile() || !(arrivee.permissions() & QFileDevice::WriteOwner)))
        return false;
    return ::rename(QFile::encodeName(source).constData(), QFile::encodeName(cible).constData()) == 0;
#else
    Q_UNUSED(source);
    Q_UNUSED(cible);
    return false;
#endif
}

} // namespace

void Archiveur::deplace(const QString &source, const QString &cible, BilanArchivage &bilan)
{
    const QString nom = QFileInfo(source).fileName();
    if (renomme(source, cible)) {
        ++bilan.deplaces;
        return;
    }
    const QDateTime date = QFileInfo(source).lastModified();
    // A failed copy leaves an archived file of the same name as it was.
    QString erreur;
    // The archived file keeps its date, which the replace question shows.
    if (!copie_remplace_tel_quel(source, cible, &erreur, date)) {
        bilan.echecs.append(QCoreApplication::translate("kav::Archiveur", "Le fichier ") + nom
                            + QCoreApplication::translate("kav::Archiveur", " n'a pas pu être copié dans ")
                            + QDir::toNativeSeparators(QFileInfo(cible).absolutePath())
                            + QStringLiteral(" (") + erreur
                            + QCoreApplication::translate("kav::Archiveur", ") : il reste dans le thème."));
        return;
    }
    if (!supprime_fichier(source)) {
        bilan.echecs.append(QCoreApplication::translate("kav::Archiveur", "Le fichier ") + nom
                            + QCoreApplication::translate("kav::Archiveur", " a été copié dans l'archive mais n'a pas pu être "
                                             "effacé du thème."));
        return;
    }
    ++bilan.deplaces;
}

} // namespace kav
