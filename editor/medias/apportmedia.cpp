/*
 * Works out what a teacher's file is and turns it into the bytes a theme stores, without any
 * window. genre_media and raison_avant_apport classify a file from its content, testing sound
 * containers first and then picture formats. convertit_media reads and converts the file: a
 * fitting BMP or a plain PCM WAV is kept byte for byte, and any other file goes through the
 * separate converters. nom_deja_present finds a file of the same name in another letter case, and
 * ecrit_media writes the result, creating the folder if needed.
 */
#include "medias/apportmedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/nommedia.h"
#include "ui/conversionapart.h"
#include "ui/conversionson.h"
#include "ui/imagebmp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QCoreApplication>

namespace kav {

namespace {

// Pictures larger than this are not even read (a 100-megapixel TIFF is
// far below it).
constexpr qint64 kTailleImageMaximale = 256ll * 1024 * 1024;

} // namespace

GenreMedia genre_media(const QString &chemin)
{
    // A missing path or a folder is Inconnu; nothing is converted here.
    if (!QFileInfo(chemin).isFile())
        return GenreMedia::Inconnu;
    // Sound is tested first, so a container that nature_son recognises never counts as a picture.
    // A video also counts as Son here.
    if (nature_son(chemin) != NatureSon::Inconnue)
        return GenreMedia::Son;
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return GenreMedia::Inconnu;
    // Only the first 64 KiB go to format_image; the whole file is not read.
    return format_image(f.read(64 * 1024)).isEmpty() ? GenreMedia::Inconnu : GenreMedia::Image;
}

QString raison_avant_apport(const QString &chemin, GenreMedia voulu)
{
    if (!QFileInfo(chemin).isFile())
        return QCoreApplication::translate("ApportMedia", "fichier introuvable");
    GenreMedia genre = GenreMedia::Inconnu;
    // Video and sound-less containers return their own reasons; only a sound or an unrecognised
    // file goes on.
    switch (nature_son(chemin)) {
    case NatureSon::Video:
        return QCoreApplication::translate("ApportMedia", "fichier vidéo : seul un fichier de son peut être pris");
    case NatureSon::SansSon:
        return QCoreApplication::translate("ApportMedia", "aucune piste sonore");
    case NatureSon::Son:
        genre = GenreMedia::Son;
        break;
    case NatureSon::Inconnue:
        // Not a sound container, so the content test decides whether it is a picture.
        genre = genre_media(chemin);
        break;
    }
    if (genre == GenreMedia::Inconnu)
        return QCoreApplication::translate("ApportMedia", "format non reconnu");
    // A recognised file of the wrong kind is pointed to the other copy command. For example, a WAV
    // where an image is wanted gets the sound message.
    if (voulu != GenreMedia::Inconnu && genre != voulu)
        return genre == GenreMedia::Son ? QCoreApplication::translate("ApportMedia", "c'est un son : « Copier un fichier son... »")
                                        : QCoreApplication::translate("ApportMedia", "c'est une image : « Copier un fichier image... »");
    // Empty means the file looks acceptable; its conversion can still refuse it.
    return QString();
}

QString sous_dossier_media(GenreMedia genre)
{
    return genre == GenreMedia::Son ? QStringLiteral("SON") : QStringLiteral("IMAGES");
}

MediaApporte convertit_media(const QString &chemin, UsageImage usage)
{
    // Every early return leaves ok false with raison set.
    MediaApporte m;
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        m.raison = QCoreApplication::translate("ApportMedia", "fichier introuvable");
        return m;
    }
    m.genre = genre_media(chemin);
    // A name that is only an extension, such as '.bmp', has an empty complete base name, so the
    // whole file name is used as the base.
    const QString base = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    switch (m.genre) {
    case GenreMedia::Inconnu:
        m.raison = QCoreApplication::translate("ApportMedia", "format non reconnu");
        return m;
    case GenreMedia::Image: {
        // The file size is checked before any reading; a picture above 256 MiB is refused.
        if (info.size() > kTailleImageMaximale) {
            m.raison = QCoreApplication::translate("ApportMedia", "fichier trop gros");
            return m;
        }
        // The stored name is set before reading, so a later failure still carries it.
        m.nom = nom_media_pour_theme(base, QStringLiteral("BMP"));
        const CadreImage cadre = cadre_image(usage);
        QFile debut(info.absoluteFilePath());
        if (!debut.open(QIODevice::ReadOnly)) {
            m.raison = QCoreApplication::translate("ApportMedia", "fichier illisible");
            return m;
        }
        // Only a BMP that the game's own reader takes, and that fits, is
        // read here; every other picture is decoded apart.
        if (format_image(debut.read(64)) == "bmp") {
            bool lu = false;
            const QByteArray octets = lit_octets(info.absoluteFilePath(), &lu);
            if (!lu) {
                m.raison = QCoreApplication::translate("ApportMedia", "fichier illisible");
                return m;
            }
            const QImage telle = lit_image_bmp(octets);
            // The BMP is kept as it is only if lit_image_bmp decodes it and both sides fit
            // cadre.taille. A BMP wider or taller than the frame falls through to conversion.
            if (!telle.isNull() && telle.width() <= cadre.taille.width()
                && telle.height() <= cadre.taille.height()) {
                m.ok = true;
                m.octets = octets;
                m.resume = QCoreApplication::translate("ApportMedia", "%1 × %2, copié tel quel").arg(telle.width()).arg(telle.height());
                return m;
            }
        }
        // Every other picture, and a BMP that failed the test above, is converted by
        // convertit_image_a_part with the frame for this usage.
        const ImageConvertie i = convertit_image_a_part(info.absoluteFilePath(), cadre);
        m.ok = i.ok;
        m.raison = i.raison;
        m.octets = i.bmp;
        m.remarque = i.remarque;
        // The summary is built only on success, from the converted size and bit depth.
        if (i.ok)
            m.resume = QCoreApplication::translate("ApportMedia", "%1 × %2, %3 bits").arg(i.taille.width()).arg(i.taille.height()).arg(i.bits);
        return m;
    }
    case GenreMedia::Son: {
        // A plain PCM WAV is copied as it is, by the project's own reader;
        // any other sound is decoded apart.
        const SonConverti s = wav_pcm_simple(info.absoluteFilePath())
                                  ? convertit_son(info.absoluteFilePath())
                                  : convertit_son_a_part(info.absoluteFilePath());
        m.ok = s.ok;
        m.raison = s.raison;
        m.octets = s.wav;
        m.remarque = s.remarque;
        // The name is set even when the sound conversion fails.
        m.nom = nom_media_pour_theme(base, QStringLiteral("WAV"));
        if (s.ok) {
            // A French locale groups the frequency's digits, as in '44 100 Hz', whatever the
            // system language is.
            const QLocale fr(QLocale::French, QLocale::France);
            m.resume = texte_duree(s.dureeMs) + QStringLiteral(", ") + fr.toString(s.frequence)
                       + QStringLiteral(" Hz, ")
                       + (s.canaux == 1 ? QStringLiteral("mono") : QCoreApplication::translate("ApportMedia", "stéréo"))
                       + (s.copieTelle ? QCoreApplication::translate("ApportMedia", ", copié tel quel") : QString());
        }
        return m;
    }
    }
    return m;
}

QString nom_deja_present(const QString &dossier, const QString &nom)
{
    const QString reel = dans_dossier(avec_separateur(dossier), nom);
    // When a file answers to that path, its name as stored on disk is returned; otherwise the
    // result is empty.
    return QFileInfo::exists(reel) ? QFileInfo(reel).fileName() : QString();
}

bool ecrit_media(const QString &dossier, const QString &nom, const QByteArray &octets, QString *erreur)
{
    const QString d = avec_separateur(dossier);
    // The folder is resolved by resoudre_chemin and created with its parents. On failure, the
    // message names the unresolved folder in native separators.
    if (!QDir().mkpath(resoudre_chemin(d))) {
        if (erreur)
            *erreur = QCoreApplication::translate("ApportMedia", "le dossier %1 ne peut pas être créé").arg(QDir::toNativeSeparators(d));
        return false;
    }
    // The write itself is left to ecrit_octets, whose error text goes back to the caller.
    return ecrit_octets(dans_dossier(d, nom), octets, erreur);
}

} // namespace kav
