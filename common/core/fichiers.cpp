#include "fichiers.h"

#include "codage1252.h"
#include "dossiers.h"
#include "horscodage.h"
#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Fichiers)
};

} // namespace

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QStringList decoupe_lignes(const QByteArray &octets)
{
    QStringList lignes;
    const QString texte = decode1252(octets);
    int debut = 0;
    const int n = texte.size();
    int i = 0;
    // CR LF, a lone CR and a lone LF each end a line: any Unix tool writes LF
    // alone, and a file read as one long line would open empty and then be
    // saved over.
    while (i < n) {
        const QChar c = texte.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lignes.append(texte.mid(debut, i - debut));
            ++i;
            if (c == QLatin1Char('\r') && i < n && texte.at(i) == QLatin1Char('\n'))
                ++i;
            debut = i;
        } else {
            ++i;
        }
    }
    if (debut < n)
        lignes.append(texte.mid(debut));
    return lignes;
}

QByteArray assemble_lignes(const QStringList &lignes)
{
    QByteArray octets;
    for (const QString &ligne : lignes) {
        octets += encode1252(ligne);
        octets += "\r\n";
    }
    return octets;
}

bool est_fichier_ordinaire(const QString &reel)
{
#ifdef Q_OS_UNIX
    struct stat etat;
    return !reel.isEmpty() && ::stat(QFile::encodeName(reel).constData(), &etat) == 0
           && S_ISREG(etat.st_mode);
#else
    return QFileInfo(reel).isFile();
#endif
}

bool ouvre_fichier_ordinaire(QFile &fichier, QString *erreur)
{
    const QString nom = fichier.fileName();
#ifdef Q_OS_UNIX
    // Opened without waiting, then looked at through the open handle itself,
    // so that nothing can be put in the file's place between the look and
    // the reading.
    const int fd = ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (erreur)
            *erreur = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat etat;
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(fd);
        if (erreur)
            *erreur = Textes::tr("ce n'est pas un fichier ordinaire");
        return false;
    }
    const int drapeaux = ::fcntl(fd, F_GETFL);
    if (drapeaux != -1)
        ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    return true;
#else
    if (!QFileInfo(nom).isFile()) {
        if (erreur)
            *erreur = Textes::tr("ce n'est pas un fichier ordinaire");
        return false;
    }
    if (!fichier.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    return true;
#endif
}

bool fichier_existe(const QString &chemin)
{
    if (chemin.isEmpty())
        return false;
    QFile fichier(resoudre_chemin(chemin));
    if (!ouvre_fichier_ordinaire(fichier))
        return false;
    fichier.close();
    return true;
}

QByteArray lit_octets(const QString &chemin, bool *ok)
{
    if (ok)
        *ok = false;
    if (chemin.isEmpty())
        return {};
    QFile fichier(resoudre_chemin(chemin));
    if (!ouvre_fichier_ordinaire(fichier))
        return {};
    const QByteArray octets = fichier.readAll();
    if (ok)
        *ok = true;
    return octets;
}

QStringList lit_lignes(const QString &chemin, bool *ok)
{
    return decoupe_lignes(lit_octets(chemin, ok));
}

#ifdef Q_OS_UNIX
namespace {

// A name as the system gives it, decoded as QFile::decodeName does; a plain
// ASCII name, the usual one, is the same in every encoding and is copied.
QString nom_systeme(const char *nom)
{
    const size_t n = std::strlen(nom);
    for (size_t i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(nom[i]) >= 0x80)
            return QFile::decodeName(nom);
    }
    return QString::fromLatin1(nom, qsizetype(n));
}

} // namespace
#endif

QStringList fichiers_du_dossier(const QString &dossier, const QString &filtre)
{
#ifdef Q_OS_UNIX
    // The folder read directly: QDir makes a file information object for
    // each entry, which on a folder of thousands of pictures costs several
    // times the reading itself. The kind of entry comes with its name; only
    // a link (or a file system that does not tell) needs a stat.
    const QRegularExpression motif = QRegularExpression::fromWildcard(filtre, Qt::CaseInsensitive);
    // The usual filter, a star and an ASCII ending ("*.BMP"), is a plain
    // comparison of the ending: a regular expression on each of thousands of
    // names is a good part of listing the folder.
    const QString fin = filtre.mid(1);
    const bool parFin = filtre.startsWith(QLatin1Char('*')) && !fin.isEmpty()
                        && std::all_of(fin.cbegin(), fin.cend(), [](QChar c) {
                               return c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char('*')
                                      && c != QLatin1Char('?') && c != QLatin1Char('[')
                                      && c != QLatin1Char(']') && c != QLatin1Char('\\');
                           });
    DIR *repertoire = ::opendir(QFile::encodeName(dossier.isEmpty() ? QStringLiteral(".") : dossier)
                                    .constData());
    if (!repertoire)
        return {};
    QStringList noms;
    while (const dirent *entree = ::readdir(repertoire)) {
        if (entree->d_name[0] == '.') // hidden, and the folder and its parent
            continue;
        if (entree->d_type != DT_REG && entree->d_type != DT_LNK && entree->d_type != DT_UNKNOWN)
            continue;
        const QString nom = nom_systeme(entree->d_name);
        if (parFin ? !nom.endsWith(fin, Qt::CaseInsensitive) : !motif.match(nom).hasMatch())
            continue;
        if (entree->d_type != DT_REG) {
            struct stat etat;
            if (::fstatat(::dirfd(repertoire), entree->d_name, &etat, 0) != 0
                || !S_ISREG(etat.st_mode))
                continue;
        }
        noms.append(nom);
    }
    ::closedir(repertoire);
    return noms;
#else
    return QDir(dossier).entryList({filtre}, QDir::Files, QDir::Unsorted);
#endif
}

namespace {

// The temporary files of earlier saves of that file that could not be
// removed (the server of a share stopped in the middle of a save): the
// file's name and six letters or digits, as QSaveFile names them, older than
// any save still under way. The listings of a theme never show them (no
// pattern of theirs matches), and the next save that succeeds clears them.
void retire_temporaires_anciens(const QString &reel)
{
    const QFileInfo info(reel);
    QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList({info.fileName() + QStringLiteral(".??????")},
                                               QDir::Files | QDir::Hidden);
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-600);
    static const QRegularExpression suffixe(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    for (const QString &nom : noms) {
        const QFileInfo temporaire(dossier.filePath(nom));
        if (suffixe.match(nom).hasMatch() && temporaire.lastModified() < limite)
            QFile::remove(temporaire.filePath());
    }
}

} // namespace

bool ecrit_octets(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    return ecrit_octets_tel_quel(resoudre_chemin(chemin), octets, erreur);
}

bool ecrit_octets_tel_quel(const QString &reel, const QByteArray &octets, QString *erreur)
{
    // The bytes can be written again: a save refused for a moment because a
    // game or another editor is reading the file on the share is retried.
    QString raison;
    for (int essai = 0;; ++essai) {
        bool renommage = false;
        raison.clear();
        if (ecrit_en_flux(
                reel,
                [&octets](QIODevice &fichier, QString *) { return fichier.write(octets) == octets.size(); },
                &raison, EcritureFlux::Remplacement, &renommage))
            return true;
        if (!renommage || essai >= 8)
            break;
        QThread::msleep(250);
    }
    if (erreur)
        *erreur = raison;
    return false;
}

bool ecrit_en_flux(const QString &reel, const std::function<bool(QIODevice &, QString *)> &ecrit,
                   QString *erreur, EcritureFlux maniere, bool *renommageRefuse)
{
    if (renommageRefuse)
        *renommageRefuse = false;
    if (maniere == EcritureFlux::NouveauDansDossierTemporaire) {
        // Thousands of small files: a sync for each would cost far more than
        // the unpacking. Nothing is replaced, and the folder only counts once
        // renamed whole.
        QFile nouveau(reel);
        if (!nouveau.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (erreur)
                *erreur = nouveau.errorString();
            return false;
        }
        QString raison;
        const bool ok = ecrit(nouveau, &raison) && nouveau.flush() && nouveau.error() == QFileDevice::NoError;
        if (!ok && erreur)
            *erreur = raison.isEmpty() ? nouveau.errorString() : raison;
        nouveau.close();
        if (!ok)
            nouveau.remove();
        return ok;
    }
    QSaveFile fichier(reel);
    // Never write in place: a failure halfway must leave the old file whole.
    fichier.setDirectWriteFallback(false);
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = raison_en_francais(fichier.errorString());
        return false;
    }
    QString raison;
    if (!ecrit(fichier, &raison)) {
        if (erreur)
            *erreur = raison.isEmpty() ? raison_en_francais(fichier.errorString()) : raison;
        fichier.cancelWriting();
        return false;
    }
    // The bytes sit in the device's buffer until flushed, and Qt 6.4's
    // commit() renames even when that last flush hits a full disk: flush and
    // check here, so a short write is cancelled and the old file kept.
    if (!fichier.flush() || fichier.error() != QFileDevice::NoError) {
        if (erreur)
            *erreur = raison_en_francais(fichier.errorString());
        fichier.cancelWriting();
        return false;
    }
    if (!fichier.commit()) {
        if (erreur)
            *erreur = raison_en_francais(fichier.errorString());
        if (renommageRefuse)
            *renommageRefuse = fichier.error() == QFileDevice::RenameError;
        return false;
    }
    retire_temporaires_anciens(reel);
    return true;
}

bool supprime_fichier(const QString &chemin)
{
    for (int essai = 0; essai < 5; ++essai) {
        if (QFile::remove(chemin) || !QFileInfo::exists(chemin))
            return true;
        QThread::msleep(40);
    }
    return false;
}

bool change_date_fichier(const QString &chemin, const QDateTime &date)
{
#ifdef Q_OS_UNIX
    const qint64 ms = date.toMSecsSinceEpoch();
    struct timespec temps[2];
    temps[0].tv_sec = 0;
    temps[0].tv_nsec = UTIME_OMIT; // the time of last reading stays
    temps[1].tv_sec = static_cast<time_t>(ms / 1000);
    temps[1].tv_nsec = static_cast<long>((ms % 1000) * 1000000);
    return ::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), temps, 0) == 0;
#else
    QFile f(chemin);
    return f.open(QIODevice::ReadWrite) && f.setFileTime(date, QFileDevice::FileModificationTime);
#endif
}

QString raison_en_francais(const QString &raison)
{
    struct Traduction
    {
        const char *systeme;
        const char *francais;
    };
    static const Traduction kTraductions[] = {
        {"Input/output error",
         QT_TRANSLATE_NOOP("Fichiers", "erreur d'entrée-sortie : le serveur du dossier partagé ne répond pas (arrêté, ou réseau coupé)")},
        {"Transport endpoint is not connected",
         QT_TRANSLATE_NOOP("Fichiers", "le dossier partagé n'est plus relié à son serveur (montage perdu)")},
        {"Device or resource busy", QT_TRANSLATE_NOOP("Fichiers", "le fichier est ouvert ailleurs en ce moment (un autre poste le lit)")},
        {"No space left on device", QT_TRANSLATE_NOOP("Fichiers", "le disque est plein")},
        {"Disk quota exceeded", QT_TRANSLATE_NOOP("Fichiers", "le quota de disque est atteint")},
        {"File too large", QT_TRANSLATE_NOOP("Fichiers", "le fichier dépasse la taille permise")},
        {"Read-only file system", QT_TRANSLATE_NOOP("Fichiers", "le dossier est en lecture seule")},
        {"Permission denied", QT_TRANSLATE_NOOP("Fichiers", "accès refusé")},
        {"Operation not permitted", QT_TRANSLATE_NOOP("Fichiers", "opération refusée")},
        {"No such file or directory", QT_TRANSLATE_NOOP("Fichiers", "le dossier n'existe plus (partage démonté ou dossier déplacé)")},
        {"Stale file handle", QT_TRANSLATE_NOOP("Fichiers", "le dossier partagé a été remplacé sur le serveur")},
        {"Connection timed out", QT_TRANSLATE_NOOP("Fichiers", "le serveur du dossier partagé ne répond plus")},
        {"Host is down", QT_TRANSLATE_NOOP("Fichiers", "le serveur du dossier partagé est arrêté")},
    };
    for (const Traduction &t : kTraductions) {
        if (raison.contains(QLatin1String(t.systeme), Qt::CaseInsensitive))
            return Textes::tr(t.francais);
    }
    return raison;
}

Creation cree_octets(const QString &chemin, const QByteArray &octets, QString *erreur)
{
    const QString reel = resoudre_chemin(chemin);
    const QFileInfo info(reel);
    if (info.exists() || info.isSymLink())
        return Creation::Existe;
    QFile fichier(reel);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // Made by someone else between the look and the creation.
        const QFileInfo apres(reel);
        if (apres.exists() || apres.isSymLink())
            return Creation::Existe;
        if (erreur)
            *erreur = fichier.errorString();
        return Creation::Echec;
    }
    // The new file is ours alone: nothing older to keep whole on a failure,
    // which removes it.
    if (fichier.write(octets) != octets.size() || !fichier.flush()) {
        if (erreur)
            *erreur = fichier.errorString();
        fichier.close();
        fichier.remove();
        return Creation::Echec;
    }
    fichier.close();
    return Creation::Cree;
}

bool ecrit_lignes(const QString &chemin, const QStringList &lignes, QString *erreur)
{
    // A character the code page has no byte for would be written as "?":
    // nothing is written, and the reason names it.
    const QString refus = refus_1252(lignes);
    if (!refus.isEmpty()) {
        if (erreur)
            *erreur = refus;
        return false;
    }
    return ecrit_octets(chemin, assemble_lignes(lignes), erreur);
}

QString lit_fichier(const QString &chemin)
{
    if (!fichier_existe(chemin))
        return QString();
    return texte_depuis_octets(lit_octets(chemin));
}

QString texte_depuis_octets(const QByteArray &octets)
{
    QString texte;
    for (const QString &ligne : decoupe_lignes(octets))
        texte += ligne + kCrLf;
    return texte;
}

QString valeur_cle(const QString &cle, const QString &texte, Messages *messages)
{
    if ((!cle.startsWith(QLatin1Char('[')) || !cle.endsWith(QLatin1Char(']'))) && messages) {
        messages->affiche(Textes::tr("Attention : Erreur dans la clé ") + cle + kCrLf
                              + Textes::tr("Le programme va néanmoins continuer."),
                          Messages::Icone::Avertissement, Messages::Boutons::Ok,
                          Textes::tr("Débogage programme."));
    }
    QString copie = texte;
    if (!copie.endsWith(kCrLf))
        copie += kCrLf;
    if (cle.isEmpty())
        return QString();
    const int p = copie.indexOf(cle);
    if (p < 0)
        return QString();
    const int debut = p + cle.size();
    const int fin = copie.indexOf(kCrLf, debut);
    return copie.mid(debut, fin - debut).trimmed();
}

QString change_cle(const QString &cle, const QString &texte, const QString &valeur)
{
    QString copie = texte;
    if (!copie.endsWith(kCrLf))
        copie += kCrLf;
    const int p = cle.isEmpty() ? -1 : copie.indexOf(cle);
    if (p < 0)
        return copie + cle + valeur + kCrLf;
    const int debut = p + cle.size();
    const int fin = copie.indexOf(kCrLf, debut);
    return copie.left(debut) + valeur + copie.mid(fin);
}

bool ecrit_cles_triees(const QString &chemin, const QString &texte, Messages &messages)
{
    QStringList lignes;
    // One pass with a position: cutting the rest off each time would copy the
    // text once per line.
    qsizetype debut = 0;
    while (texte.size() - debut > 2) {
        qsizetype fin = texte.indexOf(kCrLf, debut);
        if (fin < 0)
            fin = texte.size();
        const QString ligne = texte.mid(debut, fin - debut);
        debut = fin + 2;
        const int crochet = ligne.indexOf(QLatin1Char(']'));
        const bool aValeur = crochet < 0 ? !ligne.isEmpty() : crochet + 1 < ligne.size();
        if (aValeur)
            lignes.append(ligne);
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });

    for (int essai = 0; essai < 2; ++essai) {
        if (ecrit_lignes(chemin, lignes))
            return true;
        if (essai == 1)
            break;
        const auto reponse = messages.affiche(
            Textes::tr("Le réseau est occupé. Voulez-vous tenter une nouvelle sauvegarde des modifications ?"),
            Messages::Icone::Avertissement, Messages::Boutons::OuiNon,
            Textes::tr("Problème temporaire réseau."));
        if (reponse != Messages::Reponse::Oui)
            break;
    }
    return false;
}

int cherche_dans_liste(const QStringList *liste, const QString &texte, bool partiel, int depart)
{
    if (!liste || liste->isEmpty())
        return -1;
    const int n = liste->size();
    int debut = depart + 1;
    if (debut < 0 || debut >= n)
        debut = 0;
    for (int pas = 0; pas < n; ++pas) {
        const int i = (debut + pas) % n;
        const QString &item = liste->at(i);
        const bool trouve = partiel ? item.startsWith(texte, Qt::CaseInsensitive)
                                    : item.compare(texte, Qt::CaseInsensitive) == 0;
        if (trouve)
            return i;
    }
    return -1;
}

int valeur_numerique(const QString &texte)
{
    int i = 0;
    const int n = texte.size();
    while (i < n && texte.at(i).isSpace())
        ++i;
    bool negatif = false;
    if (i < n && (texte.at(i) == QLatin1Char('-') || texte.at(i) == QLatin1Char('+'))) {
        negatif = texte.at(i) == QLatin1Char('-');
        ++i;
    }
    long long valeur = 0;
    while (i < n && texte.at(i) >= QLatin1Char('0') && texte.at(i) <= QLatin1Char('9')) {
        valeur = valeur * 10 + (texte.at(i).unicode() - '0');
        if (valeur > 1000000000LL) {
            valeur = 1000000000LL; // a damaged line of digits saturates
            break;
        }
        ++i;
    }
    return static_cast<int>(negatif ? -valeur : valeur);
}

} // namespace kav
