/*
 * Brings teacher files into the open theme. apporte and apporteTous convert a file with
 * convertit_media, and apporteImage encodes a clipboard picture as PNG and converts it with
 * convertit_image. All three end in ecrit, which asks before replacing a file, writes with
 * ecrit_media and reports any failure. refuseLectureSeule runs first on every path, so a read-only
 * theme stops before any conversion or prompt. The target folders come from the shared state in
 * mContexte, and the dialogs' start folders are kept in the editor's settings, under one key per
 * Usage.
 */
#include "medias/apportfichiers.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/nommedia.h"
#include "base/fichiersediteur.h"
#include "base/fenetres.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QCoreApplication>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Gives the settings key for each Usage. Import, and any value the switch does not name, fall to
// the import key.
QString cle(ApportFichiers::Usage usage)
{
    switch (usage) {
    case ApportFichiers::Usage::Images:
        return QStringLiteral("dossiers/apportImages");
    case ApportFichiers::Usage::Sons:
        return QStringLiteral("dossiers/apportSons");
    case ApportFichiers::Usage::Import:
        break;
    }
    return QStringLiteral("dossiers/import");
}

// The editor's own settings file, whatever the program's name.
QSettings reglages()
{
    return QSettings(QStringLiteral("Kavrilo"), QStringLiteral("Editeur"));
}

} // namespace

ApportFichiers::ApportFichiers(ContexteEditeur &contexte, QWidget *parent)
    : mContexte(contexte)
    , mParent(parent)
{
}

QString ApportFichiers::dossierPour(GenreMedia genre) const
{
    return genre == GenreMedia::Son ? mContexte.etat->dossierSons : mContexte.etat->dossierImages;
}

// Tries, in order: the folder remembered for this usage, the standard folder for its kind,
// Documents, Home, and last QDir::homePath(). Each candidate must exist as a directory, so a
// remembered folder that is gone is skipped.
QString ApportFichiers::dossierDepart(Usage usage)
{
    const QString dernier = reglages().value(cle(usage)).toString();
    if (!dernier.isEmpty() && QFileInfo(dernier).isDir())
        return dernier;
    // Images maps to Pictures, Sons to Music and Import to Documents. For Import, the first two
    // candidates of the loop are therefore both Documents.
    const QStandardPaths::StandardLocation lieu = usage == Usage::Images ? QStandardPaths::PicturesLocation
                                                  : usage == Usage::Sons ? QStandardPaths::MusicLocation
                                                                         : QStandardPaths::DocumentsLocation;
    for (const QStandardPaths::StandardLocation l : {lieu, QStandardPaths::DocumentsLocation,
                                                     QStandardPaths::HomeLocation}) {
        const QString d = QStandardPaths::writableLocation(l);
        if (!d.isEmpty() && QFileInfo(d).isDir())
            return d;
    }
    // Reached only when no standard location exists as a directory.
    return QDir::homePath();
}

void ApportFichiers::retientDossier(Usage usage, const QString &dossier)
{
    // An empty folder leaves the stored value unchanged, and a relative folder is stored as an
    // absolute path.
    if (!dossier.isEmpty())
        reglages().setValue(cle(usage), QFileInfo(dossier).absoluteFilePath());
}

QStringList ApportFichiers::fichiersLocaux(const QMimeData *donnees)
{
    QStringList chemins;
    // No data, or data without URLs, gives an empty list.
    if (!donnees || !donnees->hasUrls())
        return chemins;
    for (const QUrl &url : donnees->urls()) {
        // Remote URLs and folders are left out; only existing local files remain, in the order
        // carried.
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            chemins << url.toLocalFile();
    }
    return chemins;
}

// The common end of every path. source is the file brought in, or empty for a pasted picture.
// Returns the name written; returns empty after saying why, or after the teacher declines to
// replace.
QString ApportFichiers::ecrit(const MediaApporte &media, const QString &source)
{
    Messages &messages = *mContexte.services.messages;
    const QString titre = mContexte.etat->titreEditeur;
    if (refuseLectureSeule(media.nom))
        return QString();
    const QString dossier = dossierPour(media.genre);
    // A file already in the folder under another letter case counts as the same file. For example,
    // with 'Vache.bmp' present, bringing in 'vache.BMP' leads to the replace question.
    const QString present = nom_deja_present(dossier, media.nom);
    if (!present.isEmpty()) {
        const QFileInfo existant(dans_dossier(dossier, present));
        // A paste has no source file, so the existing file stands for both sides of the comparison
        // text.
        const QFileInfo nouveau(source.isEmpty() ? existant : QFileInfo(source));
        // No is the default button. Any answer other than Oui keeps the existing file and returns
        // empty.
        if (messages.affiche(texte_remplacement(existant, nouveau), Messages::Icone::Question,
                             Messages::Boutons::OuiNonParDefautNon, titre_remplacement(titre))
            != Messages::Reponse::Oui)
            return QString();
    }
    // Replacing keeps the name already there, whatever its letter case.
    const QString nom = present.isEmpty() ? media.nom : present;
    QString erreur;
    // A failed write is reported with the reason ecrit_media fills in.
    if (!ecrit_media(dossier, nom, media.octets, &erreur)) {
        messages.affiche(QCoreApplication::translate("kav::ApportFichiers", "Le fichier : ") + nom + QCoreApplication::translate("kav::ApportFichiers", " n'a pas pu être écrit.")
                             + kCrLf + erreur,
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
        return QString();
    }
    // The conversion's remark, such as an animation cut to its first frame, is shown only after a
    // successful write.
    if (!media.remarque.isEmpty())
        messages.affiche(nom + QStringLiteral(" : ") + media.remarque, Messages::Icone::Information,
                         Messages::Boutons::Ok, titre);
    return nom;
}

bool ApportFichiers::refuseLectureSeule(const QString &nom)
{
    // Checked before any conversion or prompt, so nothing is read or asked in a read-only theme.
    if (!mContexte.etat->lectureSeule)
        return false;
    mContexte.services.messages->affiche(QCoreApplication::translate("kav::ApportFichiers", "Le dossier des thèmes est en lecture seule : le fichier ")
                                             + nom + QCoreApplication::translate("kav::ApportFichiers", " ne peut pas y être apporté."),
                                         Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mContexte.etat->titreEditeur);
    return true;
}

// Messages use the source file's own name, because the stored name is known only after conversion.
QString ApportFichiers::apporte(const QString &chemin, GenreMedia voulu, UsageImage usage)
{
    Messages &messages = *mContexte.services.messages;
    const QString nomSource = QFileInfo(chemin).fileName();
    if (refuseLectureSeule(nomSource))
        return QString();
    MediaApporte media;
    {
        // The Sablier object lives only across the conversion; its scope closes before any message
        // is shown.
        Sablier sablier;
        media = convertit_media(chemin, usage);
    }
    // With voulu set to Inconnu, any kind passes. Otherwise a file of the other kind is turned
    // into a failure with its reason, so it goes through the same warning below. For example, a
    // WAV dropped on an image field is refused as a sound.
    if (media.ok && voulu != GenreMedia::Inconnu && media.genre != voulu) {
        media.ok = false;
        media.raison = media.genre == GenreMedia::Son ? QCoreApplication::translate("kav::ApportFichiers", "c'est un son, pas une image")
                                                       : QCoreApplication::translate("kav::ApportFichiers", "c'est une image, pas un son");
    }
    if (!media.ok) {
        messages.affiche(QCoreApplication::translate("kav::ApportFichiers", "Le fichier : ") + nomSource
                             + QCoreApplication::translate("kav::ApportFichiers", " ne peut pas être apporté dans le thème : ") + media.raison
                             + QLatin1Char('.'),
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, mContexte.etat->titreEditeur);
        return QString();
    }
    // The source path is passed on so the replace question can compare both files.
    return ecrit(media, chemin);
}

ApportFichiers::Apportes ApportFichiers::apporteTous(const QStringList &chemins, UsageImage usage)
{
    Apportes a;
    for (const QString &c : chemins) {
        // The kind is read from the source before apporte, because apporte returns only a name.
        // Anything not read as a sound is listed with the images.
        const GenreMedia genre = genre_media(c);
        const QString nom = apporte(c, GenreMedia::Inconnu, usage);
        if (nom.isEmpty())
            continue;
        (genre == GenreMedia::Son ? a.sons : a.images) << nom;
    }
    return a;
}

QString ApportFichiers::apporteImage(const QImage &image, const QString &nomPropose, UsageImage usage)
{
    // Read-only is checked before asking for a name; the message quotes the proposed name.
    if (refuseLectureSeule(nomPropose))
        return QString();
    Messages &messages = *mContexte.services.messages;
    const QString saisi = messages.saisie(QCoreApplication::translate("kav::ApportFichiers", "Nom de l'image collée :"),
                                          mContexte.etat->titreEditeur, nomPropose);
    // A blank entry, spaces only included, stores nothing.
    if (saisi.trimmed().isEmpty())
        return QString();
    // The clipboard picture is encoded as PNG in memory so it goes through the same byte
    // conversion as a file, fitted to the frame for this usage.
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    const ImageConvertie i = convertit_image(png, cadre_image(usage));
    if (!i.ok) {
        messages.affiche(QCoreApplication::translate("kav::ApportFichiers", "L'image collée ne peut pas être apportée : ") + i.raison,
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, mContexte.etat->titreEditeur);
        return QString();
    }
    MediaApporte media;
    media.genre = GenreMedia::Image;
    media.ok = true;
    media.octets = i.bmp;
    QString base = saisi.trimmed();
    // A typed '.bmp' ending, in any letter case, is cut off. 'chat.BMP' leaves the base 'chat',
    // and the extension is passed separately below.
    if (base.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        base.chop(4);
    media.nom = nom_media_pour_theme(base, QStringLiteral("BMP"));
    // An empty source means the replace question has no file to compare the existing one with.
    return ecrit(media, QString());
}

} // namespace kav
