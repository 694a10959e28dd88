#include "imagebmp.h"

#include "core/dossiers.h"
#include "core/fichiers.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kav {

namespace {

constexpr qint64 kTailleMax = 64 * 1024 * 1024;
// Below twice this many files, a second thread costs more than it saves.
constexpr qsizetype kImagesParFil = 256;
// The share of the list a thread takes at a time.
constexpr qsizetype kImagesParBloc = 64;

quint16 u16(const QByteArray &o, int i)
{
    return qFromLittleEndian<quint16>(o.constData() + i);
}

quint32 u32(const QByteArray &o, int i)
{
    return qFromLittleEndian<quint32>(o.constData() + i);
}

void ajoute32(QByteArray &o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

// The fields of a BMP's headers that both checks below look at, read from the
// OS/2 header (12 bytes) or any Windows one (40 to 124 bytes). Each check
// applies its own rules to them.
struct EnteteBmp
{
    bool lu = false; // false for an unknown header size or too few bytes
    quint32 debutPixels = 0;
    quint32 entete = 0;
    qint64 largeur = 0;
    qint64 hauteur = 0;
    quint16 plans = 0;
    quint16 bits = 0;
    quint32 compression = 0;
    quint32 comptees = 0;
    int tailleEntree = 4; // bytes per palette entry
};

// o starts with "BM" and holds at least 26 bytes.
EnteteBmp lit_entete_bmp(const QByteArray &o)
{
    EnteteBmp e;
    e.debutPixels = u32(o, 10);
    e.entete = u32(o, 14);
    if (e.entete == 12) {
        e.largeur = u16(o, 18);
        e.hauteur = qint16(u16(o, 20));
        e.plans = u16(o, 22);
        e.bits = u16(o, 24);
        e.tailleEntree = 3;
        e.lu = true;
    } else if (e.entete >= 40 && e.entete <= 124 && o.size() >= 54) {
        e.largeur = qint32(u32(o, 18));
        e.hauteur = qint32(u32(o, 22));
        e.plans = u16(o, 26);
        e.bits = u16(o, 28);
        e.compression = u32(o, 30);
        e.comptees = u32(o, 46);
        e.lu = true;
    }
    return e;
}

// Older writers store only the colours a picture uses, without counting them
// in the header (the OS/2 header has no count at all): only the offset of the
// pixels tells where the palette ends, and Qt then refuses the file. Such a
// file is rewritten in memory with the Windows header and the palette's true
// count; anything else gives nothing.
QByteArray palette_recomptee(const QByteArray &o)
{
    if (o.size() < 26 || !o.startsWith("BM"))
        return {};
    const EnteteBmp e = lit_entete_bmp(o);
    if (!e.lu || e.compression > 2)
        return {};
    const quint32 debutPixels = e.debutPixels;
    const quint32 entete = e.entete;
    const quint16 bits = e.bits;
    const quint32 compression = e.compression;
    const quint32 comptees = e.comptees;
    const int tailleEntree = e.tailleEntree;
    if (bits != 1 && bits != 4 && bits != 8)
        return {};
    const qint64 debutPalette = 14 + qint64(entete);
    if (debutPixels > quint32(o.size()) || debutPixels < debutPalette)
        return {};
    const qint64 presentes = std::min<qint64>((debutPixels - debutPalette) / tailleEntree, 1 << bits);
    const qint64 attendues = comptees > 0 ? std::min<qint64>(comptees, 1 << bits) : (1 << bits);
    if (presentes <= 0 || presentes >= attendues)
        return {};

    QByteArray r("BM");
    const quint32 nouveauDebut = quint32(14 + 40 + 4 * presentes);
    ajoute32(r, nouveauDebut + quint32(o.size() - debutPixels));
    ajoute32(r, 0);
    ajoute32(r, nouveauDebut);
    ajoute32(r, 40);
    ajoute32(r, quint32(e.largeur));
    ajoute32(r, quint32(e.hauteur));
    ajoute32(r, 1u | (quint32(bits) << 16));
    ajoute32(r, compression);
    ajoute32(r, 0);
    ajoute32(r, 0);
    ajoute32(r, 0);
    ajoute32(r, quint32(presentes));
    ajoute32(r, 0);
    for (qint64 i = 0; i < presentes; ++i) {
        r.append(o.constData() + debutPalette + i * tailleEntree, 3);
        r.append('\0');
    }
    r.append(o.constData() + debutPixels, o.size() - qsizetype(debutPixels));
    return r;
}

// A contiguous run of 1 to 8 set bits: a colour field the reader scales.
bool champ_simple(quint32 masque)
{
    if (masque == 0)
        return false;
    while (!(masque & 1))
        masque >>= 1;
    return masque <= 0xFF && (masque & (masque + 1)) == 0;
}

} // namespace

AvisImage avis_rapide_image(const QByteArray &o, qint64 taille)
{
    // Every header the BMP reader knows, even the OS/2 one, ends past byte
    // 26, and so does the short-palette rescue: a shorter "BM" file (or an
    // empty one) is no picture in any format.
    if (taille == 0 || (taille < 26 && o.startsWith("BM")))
        return AvisImage::Illisible;
    if (taille > kTailleMax)
        return AvisImage::Illisible;
    if (o.size() < 26 || !o.startsWith("BM") || taille < o.size())
        return AvisImage::Incertain;

    const EnteteBmp e = lit_entete_bmp(o);
    const qint64 debutPixels = e.debutPixels;
    const quint32 entete = e.entete;
    const quint16 plans = e.plans;
    const quint16 bits = e.bits;
    const quint32 compression = e.compression;
    const quint32 comptees = e.comptees;
    const int tailleEntree = e.tailleEntree;
    const qint64 largeur = e.largeur;
    qint64 hauteur = e.hauteur;
    qint64 finEntete = 14 + qint64(entete);
    // Only the header sizes the reader is sure to take; the whole header in
    // the bytes read.
    if (!e.lu || (entete != 12 && entete != 40 && entete != 108 && entete != 124)
        || o.size() < finEntete)
        return AvisImage::Incertain;
    // The reserved word of the latest header must be zero.
    if (entete == 124 && u32(o, 14 + 120) != 0)
        return AvisImage::Incertain;

    if (plans != 1 || largeur <= 0 || hauteur == 0)
        return AvisImage::Incertain;
    hauteur = qAbs(hauteur);
    // Sane dimensions: far below any limit of the reader.
    if (largeur > 16384 || hauteur > 16384 || largeur * hauteur > 16 * 1024 * 1024)
        return AvisImage::Incertain;

    qint64 finPalette = finEntete;
    if (bits == 1 || bits == 4 || bits == 8) {
        if (compression != 0)
            return AvisImage::Incertain; // RLE: only decoding tells
        if (comptees > (1u << bits))
            return AvisImage::Incertain;
        const qint64 couleurs = comptees ? comptees : (1 << bits);
        finPalette += couleurs * tailleEntree;
    } else if (bits == 16 || bits == 24 || bits == 32) {
        if (compression == 3) {
            if (bits == 24)
                return AvisImage::Incertain;
            // The masks follow a 40-byte header and are inside the later ones.
            if (entete == 40) {
                finPalette += 12;
                if (o.size() < finPalette)
                    return AvisImage::Incertain;
            }
            for (int i = 0; i < 3; ++i) {
                if (!champ_simple(u32(o, 54 + 4 * i)))
                    return AvisImage::Incertain;
            }
            if (entete >= 108 && u32(o, 66) != 0 && !champ_simple(u32(o, 66)))
                return AvisImage::Incertain;
        } else if (compression != 0) {
            return AvisImage::Incertain;
        }
    } else {
        return AvisImage::Incertain;
    }

    // The pixels start after the header and palette and are all there, rows
    // padded to four bytes.
    const qint64 ligne = ((largeur * bits + 31) / 32) * 4;
    if (debutPixels < finPalette || debutPixels + ligne * hauteur > taille)
        return AvisImage::Incertain;
    return AvisImage::Lisible;
}

QImage lit_image_bmp(const QByteArray &octets)
{
    QImage image;
    // A BMP read as one by Qt's own reader: guessing the format, even with
    // the format named, loads every image plugin installed (and their
    // libraries) to ask each, the first time a program shows a picture.
    // What the BMP reader refuses is guessed as before.
    if (octets.startsWith("BM")) {
        QBuffer tampon;
        tampon.setData(octets);
        tampon.open(QIODevice::ReadOnly);
        QImageReader lecteur(&tampon, "BMP");
        lecteur.setAutoDetectImageFormat(false);
        if (lecteur.read(&image))
            return image;
        image = QImage();
    }
    if (image.loadFromData(octets))
        return image;
    const QByteArray recomptee = palette_recomptee(octets);
    if (!recomptee.isEmpty())
        image.loadFromData(recomptee, "BMP");
    return image;
}

bool charge_image_chemin(QImage &image, const QString &chemin)
{
    QFile fichier(chemin);
    if (fichier.open(QIODevice::ReadOnly) && fichier.peek(2) == "BM") {
        QImageReader lecteur(&fichier, "BMP");
        lecteur.setAutoDetectImageFormat(false);
        if (lecteur.read(&image))
            return true;
    }
    fichier.close();
    return image.load(chemin);
}

QImage charge_image_fichier(const QString &chemin)
{
    if (chemin.isEmpty())
        return QImage();
    QFile fichier(resoudre_chemin(chemin));
    if (!ouvre_fichier_ordinaire(fichier) || fichier.size() > kTailleMax)
        return QImage();
    // Read what the file holds, not the limit: the buffer is sized by the
    // request before any byte comes.
    return lit_image_bmp(fichier.read(fichier.size()));
}

bool fichier_image_lisible(const QString &cheminExact)
{
    if (cheminExact.isEmpty())
        return false;
    QFile fichier(cheminExact);
    if (!ouvre_fichier_ordinaire(fichier))
        return false;
    const qint64 taille = fichier.size();
    QByteArray octets = fichier.read(kDebutAvisImage);
    switch (avis_rapide_image(octets, taille)) {
    case AvisImage::Lisible:
        return true;
    case AvisImage::Illisible:
        return false;
    case AvisImage::Incertain:
        break;
    }
    octets += fichier.read(qMax<qint64>(0, qMin(taille, kTailleMax) - octets.size()));
    return !lit_image_bmp(octets).isNull();
}

} // namespace kav

namespace kav {

#ifdef Q_OS_UNIX
namespace {

// The file name as the system takes it, in a buffer kept from one name to the
// next: a plain ASCII name is copied as it is, any other encoded as QFile does.
const char *nom_local(const QString &nom, QByteArray &tampon)
{
    const qsizetype n = nom.size();
    tampon.resize(n);
    char *sortie = tampon.data();
    const QChar *entree = nom.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = entree[i].unicode();
        if (u == 0 || u >= 0x80) {
            tampon = QFile::encodeName(nom);
            return tampon.constData();
        }
        sortie[i] = char(u);
    }
    return tampon.constData();
}

} // namespace
#endif

QList<bool> images_lisibles(const QString &dossier, const QStringList &noms)
{
    const QString prefixe = dossier.isEmpty() ? QString() : avec_separateur(dossier);
#ifdef Q_OS_UNIX
    QList<bool> verdicts(noms.size(), false);
    bool *const sorties = verdicts.data();
    // One path walk for the folder, then one name per file: the walk of the
    // whole path for each file was most of the check's time.
    const int repertoire = ::open(QFile::encodeName(dossier.isEmpty() ? QStringLiteral(".") : dossier)
                                      .constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto juge = [&](qsizetype premier, qsizetype fin) {
        char debut[kDebutAvisImage];
        QByteArray tampon;
        for (qsizetype i = premier; i < fin; ++i) {
            const QString &nom = noms.at(i);
            int verdict = -1; // -1: let the full reader decide
            if (repertoire >= 0) {
                const int fd = ::openat(repertoire, nom_local(nom, tampon), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
                struct stat etat;
                if (fd >= 0 && ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode)) {
                    const ssize_t lus = ::pread(fd, debut, sizeof debut, 0);
                    if (lus >= 0) {
                        switch (avis_rapide_image(QByteArray::fromRawData(debut, int(lus)), etat.st_size)) {
                        case AvisImage::Lisible:
                            verdict = 1;
                            break;
                        case AvisImage::Illisible:
                            verdict = 0;
                            break;
                        case AvisImage::Incertain:
                            break;
                        }
                    }
                }
                if (fd >= 0)
                    ::close(fd);
            }
            sorties[i] = verdict >= 0 ? verdict == 1 : fichier_image_lisible(prefixe + nom);
        }
    };
    // Four system calls a file, nearly all of it time in the kernel: on
    // thousands of files a second thread helps. The two take blocks of the
    // list in turn rather than a half each: a second core taken by another
    // program, or a thread that starts late, only leaves more blocks to the
    // calling thread, which never waits for more than the block in hand.
    // Each verdict has its own place, so the order is kept.
    const qsizetype n = noms.size();
    if (n >= kImagesParFil * 2 && QThread::idealThreadCount() > 1) {
        std::atomic<qsizetype> suivant{0};
        const auto prend_des_blocs = [&] {
            for (;;) {
                const qsizetype premier = suivant.fetch_add(kImagesParBloc, std::memory_order_relaxed);
                if (premier >= n)
                    return;
                juge(premier, std::min(premier + kImagesParBloc, n));
            }
        };
        std::unique_ptr<QThread> fil(QThread::create(prend_des_blocs));
        fil->start();
        prend_des_blocs();
        fil->wait();
    } else {
        juge(0, n);
    }
    if (repertoire >= 0)
        ::close(repertoire);
#else
    QList<bool> verdicts;
    verdicts.reserve(noms.size());
    for (const QString &nom : noms)
        verdicts.append(fichier_image_lisible(prefixe + nom));
#endif
    return verdicts;
}

} // namespace kav
