/*
 * Reads, checks, extracts and writes theme ZIP archives through libarchive. lit_archive walks the
 * entries with a Lecteur over a seekable QIODevice, recording each entry and keeping the bytes of
 * the texts the check reads, and it stops at the first limit passed. analyse_archive turns that
 * reading into a control, adding the questionnaire checks. extrait_theme reads the archive a
 * second time and writes only the files that control listed, refusing as soon as anything differs
 * from what was checked. ecrit_archive_theme writes an archive in the other direction, and every
 * libarchive call runs under a UTF-8 thread locale so that names keep their stored bytes.
 */
#include "archivetheme.h"

#include "fichiers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <locale.h>

#include <array>
#include <functional>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveTheme)
};

} // namespace

namespace {

// What the reader asks the device for at a time: libarchive seeks to every
// entry of a ZIP and reads from there, so the first read after a seek is
// small (thousands of small entries then cost what they hold), and the
// following ones double up to the largest block.
constexpr qint64 kBloc = 256 * 1024;
// Example: after a seek, lis asks for 4, 8, 16, 32, 64, 128 and then 256 KiB, and stays at 256 KiB
// until the next seek or skip.
constexpr qint64 kBlocApresSaut = 4 * 1024;

// libarchive converts names through the current locale. Inside this guard the
// thread's locale is UTF-8, so names come out as the bytes stored (a name
// marked UTF-8 in the archive, converted to UTF-8) whatever the user's locale.
class LocaleUtf8
{
public:
    // If newlocale fails, mLocale stays null and no switch is made, so names then follow the
    // user's locale.
    LocaleUtf8()
    {
        // Only LC_CTYPE changes, which governs character conversion; number and date formats of
        // the thread stay as they were.
        mLocale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (mLocale != static_cast<locale_t>(nullptr))
            mAncienne = uselocale(mLocale);
    }
    ~LocaleUtf8()
    {
        if (mLocale != static_cast<locale_t>(nullptr)) {
            // The previous thread locale is put back before the UTF-8 one is freed, because POSIX
            // leaves freeing the locale in use undefined.
            uselocale(mAncienne);
            freelocale(mLocale);
        }
    }
    // A copy would restore and free the same locale twice.
    LocaleUtf8(const LocaleUtf8 &) = delete;
    LocaleUtf8 &operator=(const LocaleUtf8 &) = delete;

private:
    locale_t mLocale = static_cast<locale_t>(nullptr);
    locale_t mAncienne = static_cast<locale_t>(nullptr);
};

// DOS code page 850, the one French Windows writes zip names in (its accented
// small letters sit where code page 437 has them).
const std::array<char16_t, 128> kCp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// A stored name: UTF-8 when its bytes are valid UTF-8 (a name marked UTF-8,
// or written by a system that uses it), otherwise the DOS code page that
// Windows' own zip writes. Accented French names in that code page are never
// valid UTF-8.
QString decodeNom(const char *brut)
{
    // A null name gives an empty string.
    if (brut == nullptr)
        return {};
    const QByteArray octets(brut);
    // Stateless, so hasError reports only this one conversion.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texte = utf8(octets);
    if (!utf8.hasError())
        return texte;
    QString dos;
    dos.reserve(octets.size());
    // Each byte gives one UTF-16 unit: ASCII stays as it is (0x41 stays 'A') and an upper-half
    // byte is looked up at index byte minus 0x80. The result is therefore exactly as long as the
    // bytes, which is what the reserve above counts on.
    for (const char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        dos.append(u < 0x80 ? QChar(char16_t(u)) : QChar(kCp850[u - 0x80]));
    }
    return dos;
}

// Strips every trailing slash: "images//" becomes "images", and "/" becomes an empty string.
QString sansBarreFinale(QString nom)
{
    while (nom.endsWith(QLatin1Char('/')))
        nom.chop(1);
    return nom;
}

// The texts the check reads: KAVRILO.TXT, the descriptor and the
// questionnaires, at the root or under one folder.
bool texteGarde(const QString &nom)
{
    // Compiled once. At most one leading folder is allowed, and questionnaires must sit directly
    // in QUESTION: "theme/question/q1.txt" matches because case is ignored, while "a/b/DESCR.TXT"
    // does not.
    static const QRegularExpression motif(
        QStringLiteral("^([^/]+/)?(KAVRILO\\.TXT|DESCR\\.TXT|QUESTION/[^/]+\\.TXT)$"),
        QRegularExpression::CaseInsensitiveOption);
    return motif.match(nom).hasMatch();
}

// With detail "x" the text ends in "ZIP (x)."; with no detail it ends in "ZIP.".
QString raisonEndommagee(const QString &detail)
{
    QString texte = Textes::tr("L'archive est tronquée ou endommagée, ou n'est pas un fichier ZIP");
    if (!detail.isEmpty())
        texte += QStringLiteral(" (") + detail + QLatin1Char(')');
    return texte + QLatin1Char('.');
}

// One reading of an archive from a device that can seek, entry by entry.
class Lecteur
{
public:
    // The archive is opened here and the outcome kept in mOuverte, which erreurOuverture reads.
    // mLocale is the first member, so the UTF-8 locale is in force before archive_read_new and
    // until after archive_read_free.
    explicit Lecteur(QIODevice &source)
        : mSource(source)
    {
        mArchive = archive_read_new();
        // Only the ZIP reader, and only the one that trusts the central
        // directory: a cut archive then fails instead of reading short.
        archive_read_support_format_zip_seekable(mArchive);
        // The static callbacks get this pointer back, which is why a Lecteur cannot be copied.
        archive_read_set_callback_data(mArchive, this);
        archive_read_set_read_callback(mArchive, &Lecteur::lis);
        archive_read_set_seek_callback(mArchive, &Lecteur::cherche);
        archive_read_set_skip_callback(mArchive, &Lecteur::saute);
        // Opening runs through the read, seek and skip callbacks set just above.
        mOuverte = archive_read_open1(mArchive) == ARCHIVE_OK;
    }
    ~Lecteur() { archive_read_free(mArchive); }
    Lecteur(const Lecteur &) = delete;
    Lecteur &operator=(const Lecteur &) = delete;

    // Empty once the archive has opened.
    QString erreurOuverture() const { return mOuverte ? QString() : raisonEndommagee(detail()); }

    // 1: an entry; 0: the end; -1: damaged (erreur set).
    int suivante(EntreeArchive &e, QString *erreur)
    {
        archive_entry *entree = nullptr;
        // A warning header still counts as an entry, since only results below ARCHIVE_WARN are
        // treated as damage.
        const int r = archive_read_next_header(mArchive, &entree);
        if (r == ARCHIVE_EOF)
            return 0;
        if (r < ARCHIVE_WARN || entree == nullptr) {
            *erreur = raisonEndommagee(detail());
            return -1;
        }
        // Reset, so fields from the previous entry never carry over.
        e = EntreeArchive();
        const char *brut = archive_entry_pathname(entree);
        // When the name cannot be given in the thread locale, the UTF-8 form is tried instead.
        if (brut == nullptr)
            brut = archive_entry_pathname_utf8(entree);
        e.nom = decodeNom(brut);
        switch (archive_entry_filetype(entree)) {
        case 0: // no kind stored: an ordinary file, or a folder by its '/'
        case AE_IFREG:
            e.type = TypeEntree::Fichier;
            break;
        case AE_IFDIR:
            e.type = TypeEntree::Dossier;
            break;
        case AE_IFLNK:
            e.type = TypeEntree::Lien;
            break;
        default:
            e.type = TypeEntree::Special;
            break;
        }
        // Hard and symbolic links count as links, whatever kind is stored.
        if (archive_entry_hardlink(entree) != nullptr || archive_entry_symlink(entree) != nullptr)
            e.type = TypeEntree::Lien;
        // Example: "images/" stored with no kind becomes a folder.
        if (e.type == TypeEntree::Fichier && e.nom.endsWith(QLatin1Char('/')))
            e.type = TypeEntree::Dossier;
        e.chiffree = archive_entry_is_encrypted(entree) != 0;
        // -1 means the archive gives no size. e.taille then starts at 0 and donnees grows it as
        // data arrives.
        mDeclaree = archive_entry_size_is_set(entree) ? archive_entry_size(entree) : -1;
        e.taille = qMax<qint64>(mDeclaree, 0);
        return 1;
    }

    qint64 declaree() const { return mDeclaree; }

    // The entry's data, block by block, into puits. Stops, returning false
    // with arret set, as soon as the entry passes the ratio of a bomb or the
    // whole archive passes plafond unpacked; e then holds what was measured.
    // A damaged entry (a bad check sum, more or less data than declared)
    // returns false with erreur set.
    bool donnees(EntreeArchive &e, qint64 &total, qint64 plafond,
                 const std::function<bool(const char *, qint64)> &puits, bool &arret, QString *erreur)
    {
        arret = false;
        // The raw bytes read from the device so far. The difference from this value gives the
        // packed bytes this entry has used.
        const qint64 debut = archive_filter_bytes(mArchive, -1);
        qint64 produit = 0;
        const void *bloc = nullptr;
        size_t taille = 0;
        la_int64_t position = 0;
        for (;;) {
            const int r = archive_read_data_block(mArchive, &bloc, &taille, &position);
            if (r == ARCHIVE_EOF)
                break;
            // A warning here is a check sum that does not hold.
            if (r < ARCHIVE_OK) {
                *erreur = raisonEndommagee(detail());
                return false;
            }
            // Sparse data never comes from a ZIP; holes would be zeros.
            if (position > produit) {
                *erreur = raisonEndommagee(QString());
                return false;
            }
            produit += static_cast<qint64>(taille);
            total += static_cast<qint64>(taille);
            // The measured sizes are updated before any test, so on a stop e holds what was read.
            e.taille = qMax(e.taille, produit);
            e.tailleCompressee = archive_filter_bytes(mArchive, -1) - debut;
            // Passing the declared size fails on the block that does it, rather than at the end.
            if (mDeclaree >= 0 && produit > mDeclaree) {
                *erreur = raisonEndommagee(Textes::tr("taille décompressée fausse"));
                return false;
            }
            // total counts every entry read so far. Example: with plafond at 100 MiB and 99 MiB
            // already out, a 2 MiB block stops the reading. arret, rather than erreur, tells the
            // caller this is a limit and not damage.
            if (total > plafond || rapport_excessif(produit, e.tailleCompressee)) {
                arret = true;
                return false;
            }
            // A block is measured before puits sees it, so a block that passes a limit is never
            // handed on.
            if (taille > 0 && !puits(static_cast<const char *>(bloc), static_cast<qint64>(taille))) {
                *erreur = Textes::tr("L'écriture a échoué.");
                return false;
            }
        }
        e.tailleCompressee = archive_filter_bytes(mArchive, -1) - debut;
        // Less data than declared is also damage: declared 1000 bytes but only 900 produced fails
        // here.
        if (mDeclaree >= 0 && produit != mDeclaree) {
            *erreur = raisonEndommagee(Textes::tr("taille décompressée fausse"));
            return false;
        }
        return true;
    }

    // The packed size of an entry whose data is skipped, when the archive
    // tells it: the distance to the next entry is measured instead.
    void saute() { archive_read_data_skip(mArchive); }

private:
    QString detail() const
    {
        const char *texte = archive_error_string(mArchive);
        return texte == nullptr ? QString() : QString::fromUtf8(texte);
    }

    // Reads up to mBloc bytes into the single buffer and doubles the next request, never above
    // kBloc, which is the buffer's size. A short or empty read at the end of the device is passed
    // on as it is, and a read error becomes ARCHIVE_FATAL.
    static la_ssize_t lis(archive *, void *donnees, const void **bloc)
    {
        auto *moi = static_cast<Lecteur *>(donnees);
        const qint64 n = moi->mSource.read(moi->mTampon.data(), moi->mBloc);
        moi->mBloc = qMin(moi->mBloc * 2, kBloc);
        *bloc = moi->mTampon.data();
        return n < 0 ? ARCHIVE_FATAL : static_cast<la_ssize_t>(n);
    }
    // Converts the SEEK_CUR and SEEK_END origins to an absolute position and sets the next read
    // back to the small block.
    static la_int64_t cherche(archive *, void *donnees, la_int64_t decalage, int origine)
    {
        auto *moi = static_cast<Lecteur *>(donnees);
        qint64 cible = decalage;
        if (origine == SEEK_CUR)
            cible += moi->mSource.pos();
        else if (origine == SEEK_END)
            cible += moi->mSource.size();
        if (cible < 0 || !moi->mSource.seek(cible))
            return ARCHIVE_FATAL;
        moi->mBloc = kBlocApresSaut;
        return cible;
    }
    // The skip is clamped to what the device still holds: a request for 10 bytes with 4 left skips
    // 4. A failed seek reports 0 bytes skipped.
    static la_int64_t saute(archive *, void *donnees, la_int64_t demande)
    {
        auto *moi = static_cast<Lecteur *>(donnees);
        const qint64 reste = moi->mSource.size() - moi->mSource.pos();
        const qint64 n = qBound<qint64>(0, static_cast<qint64>(demande), reste);
        moi->mBloc = kBlocApresSaut;
        return moi->mSource.seek(moi->mSource.pos() + n) ? n : 0;
    }

    LocaleUtf8 mLocale;
    QIODevice &mSource;
    archive *mArchive = nullptr;
    bool mOuverte = false;
    qint64 mDeclaree = -1;
    qint64 mBloc = kBloc;
    // One largest block. The pointer lis hands to libarchive points into it and is overwritten by
    // the next read.
    std::array<char, kBloc> mTampon{};
};

// Matches only the whole name, ignoring case, so a name with a folder in front never matches.
bool estKavriloRacine(const QString &nom)
{
    return nom.compare(nomFichierKavrilo(), Qt::CaseInsensitive) == 0;
}

} // namespace

LectureArchive lit_archive(QIODevice &source)
{
    LectureArchive lecture;
    Lecteur lecteur(source);
    lecture.erreur = lecteur.erreurOuverture();
    if (!lecture.erreur.isEmpty())
        return lecture;
    qint64 total = 0;
    qint64 gardes = 0;
    for (;;) {
        EntreeArchive e;
        const int r = lecteur.suivante(e, &lecture.erreur);
        // On -1, suivante has already set lecture.erreur; on 0 the archive has ended.
        if (r <= 0)
            break;
        // With a limit of N entries, N+1 are recorded and reading stops there.
        if (lecture.entrees.size() >= LimitesArchive::entrees) {
            // One past the limit is enough for the check to refuse.
            lecture.entrees.append(e);
            break;
        }
        // A text is kept only while its declared size fits what is left of the shared text budget.
        // An unknown size (-1) passes this test and is then measured block by block.
        const bool texte = e.type == TypeEntree::Fichier && texteGarde(e.nom)
                        && lecteur.declaree() <= LimitesArchive::textes - gardes;
        // Data is read only where the check needs it: the texts, and the
        // entries big enough to be judged by their ratio. Both stop at the
        // first limit passed.
        if (e.type == TypeEntree::Fichier
            && (texte || lecteur.declaree() < 0 || lecteur.declaree() > LimitesArchive::seuilRapport)) {
            // A declared size larger than the unpacked budget left is recorded and ends the
            // reading without decompressing anything. An unknown size (-1) never stops here.
            if (lecteur.declaree() > LimitesArchive::taille - total) {
                lecture.entrees.append(e);
                break;
            }
            QByteArray octets;
            bool arret = false;
            const bool lu = lecteur.donnees(
                e, total, LimitesArchive::taille,
                [&](const char *bloc, qint64 n) {
                    // Data of an entry that is not a text is measured by donnees and then dropped.
                    if (!texte)
                        return true;
                    // Returning false makes donnees stop reading this entry.
                    if (gardes + n > LimitesArchive::textes)
                        return false;
                    gardes += n;
                    octets.append(bloc, n);
                    return true;
                },
                arret, &lecture.erreur);
            // The entry is recorded even when reading stopped, with the sizes measured so far, so
            // the check can refuse it.
            lecture.entrees.append(e);
            if (arret) {
                // A limit is not damage: the error is cleared so that the check refuses from the
                // recorded entries.
                lecture.erreur.clear();
                break;
            }
            if (!lu)
                break;
            // Keyed by the decoded stored name, including any leading folder.
            if (texte)
                lecture.textes.insert(e.nom, octets);
        } else {
            // A skipped entry counts toward the total at its declared size, or 0 when that size is
            // unknown.
            total += e.taille;
            lecture.entrees.append(e);
            if (total > LimitesArchive::taille)
                break;
            lecteur.saute();
        }
    }
    return lecture;
}

// A reading error is reported before, and instead of, the control's reasons.
QString AnalyseArchive::raisons() const
{
    if (!lecture.erreur.isEmpty())
        return lecture.erreur;
    return controle.texte();
}

AnalyseArchive analyse_archive(QIODevice &source, const QString &nomFichier)
{
    AnalyseArchive analyse;
    analyse.lecture = lit_archive(source);
    if (!analyse.lecture.erreur.isEmpty())
        return analyse;
    // If several root names match when case is ignored, the last one iterated wins.
    for (auto it = analyse.lecture.textes.constBegin(); it != analyse.lecture.textes.constEnd(); ++it) {
        if (estKavriloRacine(it.key()))
            analyse.infos = lit_infos_kavrilo(it.value());
    }
    // Falls back to the file's name: "animaux.v2.zip" gives "animaux.v2" through completeBaseName.
    QString nom = analyse.infos.theme.trimmed();
    if (nom.isEmpty() || !raison_nom_theme(nom).isEmpty())
        nom = QFileInfo(nomFichier).completeBaseName();
    analyse.controle = controle_entrees(analyse.lecture.entrees, nom);
    // A newer format adds a refusal, but the remaining checks still run.
    if (analyse.infos.format > kFormatKavrilo)
        analyse.controle.refus.append(
            Textes::tr("L'archive est au format %1, plus récent que celui que ce programme lit (%2) : "
                           "installez une version plus récente de Kavrilo.")
                .arg(analyse.infos.format)
                .arg(kFormatKavrilo));
    // The questionnaires, as the game would read them.
    if (analyse.controle.nomTheme.isEmpty())
        return analyse;
    // The theme's prefix is stripped, so est_questionnaire and raison_questionnaire see paths
    // inside the theme.
    for (auto it = analyse.lecture.textes.constBegin(); it != analyse.lecture.textes.constEnd(); ++it) {
        const QString &prefixe = analyse.controle.prefixe;
        if (!it.key().startsWith(prefixe))
            continue;
        const QString chemin = it.key().mid(prefixe.size());
        if (!est_questionnaire(chemin))
            continue;
        const QString raison = raison_questionnaire(chemin, it.value());
        if (!raison.isEmpty())
            analyse.controle.refus.append(raison);
    }
    return analyse;
}

bool extrait_theme(QIODevice &source, const ControleArchive &controle, const QString &dossier,
                   QString *erreur)
{
    QString raison;
    auto echec = [&](const QString &texte) {
        if (erreur)
            *erreur = texte;
        return false;
    };
    if (!controle.accepte())
        return echec(controle.texte());
    // The trailing slash lets racine + chemin join into a path.
    const QString racine = QDir::cleanPath(dossier) + QLatin1Char('/');
    if (!QDir().mkpath(racine))
        return echec(Textes::tr("Le dossier %1 ne peut pas être créé.").arg(QDir::toNativeSeparators(racine)));
    // Every listed folder is created before any file is written.
    for (const QString &d : controle.dossiers) {
        if (!QDir().mkpath(racine + d))
            return echec(Textes::tr("Le dossier %1 ne peut pas être créé.").arg(QDir::toNativeSeparators(racine + d)));
    }
    // ecrits catches a name given twice; the final size comparison catches a name that never came.
    const QSet<QString> attendus(controle.fichiers.cbegin(), controle.fichiers.cend());
    QSet<QString> ecrits;
    Lecteur lecteur(source);
    raison = lecteur.erreurOuverture();
    if (!raison.isEmpty())
        return echec(raison);
    qint64 total = 0;
    const QString change = Textes::tr("L'archive a changé depuis son contrôle : rien n'est importé.");
    for (;;) {
        EntreeArchive e;
        const int r = lecteur.suivante(e, &raison);
        if (r < 0)
            return echec(raison);
        if (r == 0)
            break;
        // Trailing slashes are stripped so that folder names compare with the prefix.
        const QString nom = sansBarreFinale(e.nom);
        if (e.type == TypeEntree::Dossier) {
            lecteur.saute();
            continue;
        }
        // The info file is skipped only at the root, where it has no slash.
        if (!nom.contains(QLatin1Char('/')) && estKavriloRacine(nom)) {
            lecteur.saute();
            continue;
        }
        // A link, a special entry, or anything outside the theme's prefix means the archive is not
        // the one checked.
        if (e.type != TypeEntree::Fichier || !nom.startsWith(controle.prefixe))
            return echec(change);
        const QString chemin = nom.mid(controle.prefixe.size());
        // Example: a second entry named "images/a.bmp" is refused, because that path is already in
        // ecrits.
        if (!attendus.contains(chemin) || ecrits.contains(chemin))
            return echec(change);
        ecrits.insert(chemin);
        bool arret = false;
        QString raisonEcriture;
        const bool ecrit = ecrit_en_flux(
            racine + chemin,
            [&](QIODevice &sortie, QString *pourquoi) {
                // The limit is the smaller of the size the control measured and the global limit,
                // and total runs across all files. An archive that now unpacks to more than was
                // checked therefore stops with arret set.
                const bool lu = lecteur.donnees(
                    e, total, qMin(controle.taille, LimitesArchive::taille),
                    [&](const char *bloc, qint64 n) { return sortie.write(bloc, n) == n; }, arret,
                    &raisonEcriture);
                // The generic write message is replaced by the output device's own error.
                if (!lu && !arret && raisonEcriture == Textes::tr("L'écriture a échoué."))
                    raisonEcriture = sortie.errorString();
                // A stop on a limit is reported as the archive having changed; any other failure
                // gives its own reason.
                if (!lu && pourquoi)
                    *pourquoi = arret ? change : raisonEcriture;
                return lu;
            },
            &raison, EcritureFlux::NouveauDansDossierTemporaire);
        if (!ecrit)
            return echec(arret ? change
                               : Textes::tr("Le fichier %1 n'a pas pu être écrit : %2")
                                     .arg(QDir::toNativeSeparators(racine + chemin), raison));
    }
    // Fewer files written than the control listed also means the archive has changed.
    if (ecrits.size() != attendus.size())
        return echec(change);
    return true;
}

bool ecrit_archive_theme(const QString &fichier, const QString &nomTheme,
                         const QList<FichierExporte> &fichiers, const QStringList &dossiers,
                         const InfosKavrilo &infos, QString *erreur, int niveau)
{
    // Kept for the whole write, so the UTF-8 entry names go through unchanged.
    LocaleUtf8 locale;
    // Every folder above a file, and the ones given, each once, parents first.
    QStringList tousDossiers;
    QSet<QString> vus;
    // Example: "a/b/c" adds "a", then "a/b", then "a/b/c", each only the first time it is seen, so
    // parents always come before their children.
    auto ajouteDossier = [&](const QString &d) {
        const QStringList parties = d.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (int i = 1; i <= parties.size(); ++i) {
            const QString p = parties.mid(0, i).join(QLatin1Char('/'));
            if (!vus.contains(p)) {
                vus.insert(p);
                tousDossiers.append(p);
            }
        }
    };
    for (const QString &d : dossiers)
        ajouteDossier(d);
    for (const FichierExporte &f : fichiers) {
        // A name with no slash, or whose only slash is the first character, adds no folder.
        const int barre = f.nom.lastIndexOf(QLatin1Char('/'));
        if (barre > 0)
            ajouteDossier(f.nom.left(barre));
    }
    const QDateTime maintenant = QDateTime::currentDateTime();

    auto ecrit = [&](QIODevice &sortie, QString *pourquoi) {
        archive *a = archive_write_new();
        archive_write_set_format_zip(a);
        archive_write_set_format_option(a, "zip", "hdrcharset", "UTF-8");
        // Clamped: a level of 12 becomes 9 and a level of -1 becomes 0.
        const QByteArray niveauTexte = QByteArray::number(qBound(0, niveau, 9));
        archive_write_set_format_option(a, "zip", "compression-level", niveauTexte.constData());
        // Written as it comes: the device is the save file's.
        archive_write_set_bytes_in_last_block(a, 1);
        struct Flux
        {
            QIODevice *sortie;
        } flux{&sortie};
        // A short write on the device fails the whole archive with ARCHIVE_FATAL.
        auto ecritBloc = [](archive *, void *d, const void *octets, size_t n) -> la_ssize_t {
            auto *f = static_cast<Flux *>(d);
            const qint64 ecrits = f->sortie->write(static_cast<const char *>(octets), static_cast<qint64>(n));
            return ecrits == static_cast<qint64>(n) ? static_cast<la_ssize_t>(n) : ARCHIVE_FATAL;
        };
        // No open or close callback is given: the device's lifetime is managed by ecrit_en_flux.
        bool ok = archive_write_open2(a, &flux, nullptr, ecritBloc, nullptr, nullptr) == ARCHIVE_OK;
        auto raisonArchive = [&](const QString &defaut) {
            const char *t = archive_error_string(a);
            return t == nullptr ? defaut : defaut + QStringLiteral(" (") + QString::fromUtf8(t) + QLatin1Char(')');
        };
        // Only files get a size; folders are written with mode 0755 and files with 0644.
        auto entete = [&](const QString &nom, bool dossier, qint64 taille, const QDateTime &date) {
            archive_entry *e = archive_entry_new();
            const QByteArray utf8 = nom.toUtf8();
            archive_entry_copy_pathname(e, utf8.constData());
            archive_entry_set_filetype(e, dossier ? AE_IFDIR : AE_IFREG);
            archive_entry_set_perm(e, dossier ? 0755 : 0644);
            if (!dossier)
                archive_entry_set_size(e, taille);
            archive_entry_set_mtime(e, date.toSecsSinceEpoch(), 0);
            const bool bon = archive_write_header(a, e) == ARCHIVE_OK;
            archive_entry_free(e);
            return bon;
        };
        // Entry order: the info file at the root first, then the theme's folder, its sub-folders
        // with parents first, and last the files.
        QByteArray kavrilo = texte_kavrilo(infos);
        if (ok)
            ok = entete(nomFichierKavrilo(), false, kavrilo.size(), maintenant)
              && archive_write_data(a, kavrilo.constData(), static_cast<size_t>(kavrilo.size()))
                     == static_cast<la_ssize_t>(kavrilo.size());
        if (ok)
            ok = entete(nomTheme + QLatin1Char('/'), true, 0, maintenant);
        for (int i = 0; ok && i < tousDossiers.size(); ++i)
            ok = entete(nomTheme + QLatin1Char('/') + tousDossiers.at(i) + QLatin1Char('/'), true, 0, maintenant);
        QString raisonFichier;
        // One buffer is reused for every file.
        QByteArray tampon(kBloc, Qt::Uninitialized);
        for (int i = 0; ok && i < fichiers.size(); ++i) {
            QFile source(fichiers.at(i).chemin);
            if (!source.open(QIODevice::ReadOnly)) {
                raisonFichier = Textes::tr("Le fichier %1 ne peut pas être lu : %2")
                                    .arg(QDir::toNativeSeparators(fichiers.at(i).chemin), source.errorString());
                ok = false;
                break;
            }
            // The size is taken once, before copying. If the file shrinks, the read returns 0 and
            // is reported as changed; if it grows, only the first taille bytes go into the
            // archive.
            const qint64 taille = source.size();
            ok = entete(nomTheme + QLatin1Char('/') + fichiers.at(i).nom, false, taille,
                        QFileInfo(source).lastModified());
            qint64 restant = taille;
            while (ok && restant > 0) {
                const qint64 n = source.read(tampon.data(), qMin<qint64>(restant, tampon.size()));
                if (n <= 0) {
                    raisonFichier = Textes::tr("Le fichier %1 a changé pendant l'export.")
                                        .arg(QDir::toNativeSeparators(fichiers.at(i).chemin));
                    ok = false;
                    break;
                }
                ok = archive_write_data(a, tampon.constData(), static_cast<size_t>(n)) == n;
                restant -= n;
            }
        }
        // The archive is closed only if everything so far succeeded.
        if (ok)
            ok = archive_write_close(a) == ARCHIVE_OK;
        // A reason about a source file is preferred over libarchive's message.
        if (!ok && pourquoi)
            *pourquoi = raisonFichier.isEmpty() ? raisonArchive(Textes::tr("L'archive n'a pas pu être écrite"))
                                                : raisonFichier;
        // Freed whether or not the write succeeded.
        archive_write_free(a);
        return ok;
    };
    QString raison;
    // The path is made absolute before it is handed to ecrit_en_flux.
    if (!ecrit_en_flux(QFileInfo(fichier).absoluteFilePath(), ecrit, &raison)) {
        if (erreur)
            *erreur = raison;
        return false;
    }
    return true;
}

} // namespace kav
