/*
 * Keeps an editor's unsaved work in a folder of JSON recovery copies, and finds the copies left by
 * editors that ended. Processus identifies a writing process by host, pid, boot id, program name
 * and start ticks, and enCours() decides whether that process still runs. CopieRecuperation goes
 * to and from JSON with serialise() and depuis(). DossierRecuperation names one file per process
 * and original, writes copies, and lists the abandoned ones through delaissees(). metDeCote()
 * moves refused or unreadable copies into the "anciennes" folder with a fresh date, and purge()
 * deletes them there after kJoursGardes days.
 */
#include "recuperation.h"

#include "codage1252.h"
#include "dossiers.h"
#include "fichiers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Recuperation)
};

} // namespace

namespace {

// depuis() refuses any other number, so a change to the layout of the JSON must change it.
constexpr int kFormat = 1;
const QString kSuffixe = QStringLiteral(".recup");

QString lit_petit_fichier(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // At most 256 bytes are read, enough for the boot id or a program name; trimming drops the
    // newline that /proc ends them with.
    return QString::fromUtf8(f.read(256)).trimmed();
}

// The start of process pid in ticks since the system started (the 22nd
// field of its stat line, counted after the name, which may hold spaces);
// empty when the system does not say.
QString lancement_de(const QString &pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray ligne = f.read(4096);
    // The last ")" closes the name even when the name itself holds ")" or spaces.
    const int fin = ligne.lastIndexOf(')');
    if (fin < 0)
        return QString();
    const QList<QByteArray> champs = ligne.mid(fin + 1).simplified().split(' ');
    // The field after the name is the 3rd, at index 0, so the 22nd is at index 19.
    return champs.size() > 19 ? QString::fromLatin1(champs.at(19)) : QString();
}

QString nom_genre(CopieRecuperation::Genre genre)
{
    return genre == CopieRecuperation::Genre::Circuit ? QStringLiteral("circuit")
                                                      : QStringLiteral("questionnaire");
}

// A whole number stored as a JSON number; 0 for what is not one or lies
// beyond what a 64-bit integer holds (casting such a double is undefined).
qint64 entier_json(const QJsonValue &valeur)
{
    const double d = valeur.toDouble();
    // 9.2e18 stays below 2^63, about 9.22e18, so every double that passes fits in qint64.
    if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18)
        return 0;
    return static_cast<qint64>(d);
}

QJsonObject json_etat(const EmpreinteFichier &e)
{
    QJsonObject o;
    o[QStringLiteral("existe")] = e.existe();
    o[QStringLiteral("taille")] = static_cast<double>(e.taille());
    // An invalid date is stored as 0; etat_json reads it back as the epoch.
    o[QStringLiteral("modification")] = static_cast<double>(e.modification().isValid()
                                                                ? e.modification().toMSecsSinceEpoch()
                                                                : 0);
    o[QStringLiteral("empreinte")] = QString::fromLatin1(e.hachage().toHex());
    return o;
}

EmpreinteFichier etat_json(const QJsonObject &o)
{
    // A missing or false "existe" gives the default print, whatever the other fields hold.
    if (!o.value(QStringLiteral("existe")).toBool())
        return EmpreinteFichier();
    return EmpreinteFichier(
        true, entier_json(o.value(QStringLiteral("taille"))),
        QDateTime::fromMSecsSinceEpoch(entier_json(o.value(QStringLiteral("modification"))), Qt::UTC),
        QByteArray::fromHex(o.value(QStringLiteral("empreinte")).toString().toLatin1()));
}

} // namespace

// ---- The process ----

Processus Processus::courant()
{
    Processus p;
    p.pid = QCoreApplication::applicationPid();
    p.hote = QSysInfo::machineHostName();
    // Without /proc these reads give empty texts, and enCours() then treats each empty one as
    // matching.
    p.demarrage = lit_petit_fichier(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    p.programme = lit_petit_fichier(QStringLiteral("/proc/self/comm"));
    p.lancement = lancement_de(QStringLiteral("self"));
    return p;
}

bool Processus::ici() const
{
    return hote == QSysInfo::machineHostName();
}

bool Processus::enCours() const
{
    // The order matters. A copy from another host cannot be checked, so it counts as running. A
    // different boot means its process is gone. Our own pid is us unless the start ticks differ.
    // Otherwise the pid must exist with the same name and start.
    const Processus ici = courant();
    if (hote != ici.hote)
        return true;
    if (!demarrage.isEmpty() && !ici.demarrage.isEmpty() && demarrage != ici.demarrage)
        return false;
    if (pid == ici.pid)
        return lancement.isEmpty() || ici.lancement.isEmpty() || lancement == ici.lancement;
    if (pid <= 0)
        return false;
#ifdef Q_OS_UNIX
    // Only ESRCH means no such process; EPERM means it exists under another user, so the checks go
    // on.
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    // The number given again to another program after the editor ended.
    const QString nom = lit_petit_fichier(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!nom.isEmpty() && !programme.isEmpty() && nom != programme)
        return false;
    const QString debut = lancement_de(QString::number(pid));
    if (!debut.isEmpty() && !lancement.isEmpty() && debut != lancement)
        return false;
#endif
    // On systems other than Unix, any other pid above 0 on the same host and boot counts as
    // running.
    return true;
}

// ---- The copy ----

QStringList CopieRecuperation::lignes() const
{
    // Lines typed by hand, when any were kept, take precedence over splitting the content.
    return lignesTapees.isEmpty() ? decoupe_lignes(contenu) : lignesTapees;
}

QByteArray CopieRecuperation::serialise() const
{
    QJsonObject o;
    o[QStringLiteral("format")] = kFormat;
    o[QStringLiteral("genre")] = nom_genre(genre);
    o[QStringLiteral("original")] = original;
    // Milliseconds since the epoch stay far below 2^53, so the double holds them exactly.
    o[QStringLiteral("moment")] = static_cast<double>(moment.toMSecsSinceEpoch());
    o[QStringLiteral("pid")] = static_cast<double>(auteur.pid);
    o[QStringLiteral("hote")] = auteur.hote;
    o[QStringLiteral("demarrage")] = auteur.demarrage;
    o[QStringLiteral("programme")] = auteur.programme;
    o[QStringLiteral("lancement")] = auteur.lancement;
    o[QStringLiteral("titre")] = titre;
    o[QStringLiteral("origine")] = json_etat(origine);
    // Base64, since a JSON string cannot carry the content's raw bytes.
    o[QStringLiteral("contenu")] = QString::fromLatin1(contenu.toBase64());
    // Left out when empty; depuis() reads a missing array as no lines.
    if (!lignesTapees.isEmpty())
        o[QStringLiteral("lignes")] = QJsonArray::fromStringList(lignesTapees);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<CopieRecuperation> CopieRecuperation::depuis(const QByteArray &octets)
{
    QJsonParseError erreur{};
    const QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
    // Bytes that are not JSON, or JSON that is not an object, refuse the copy.
    if (erreur.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    if (o.value(QStringLiteral("format")).toInt() != kFormat)
        return std::nullopt;
    CopieRecuperation c;
    const QString genre = o.value(QStringLiteral("genre")).toString();
    if (genre == nom_genre(Genre::Circuit))
        c.genre = Genre::Circuit;
    else if (genre != nom_genre(Genre::Questionnaire))
        return std::nullopt;
    c.original = o.value(QStringLiteral("original")).toString();
    // A copy that does not say which file it belongs to cannot be offered back, so it is refused.
    if (c.original.isEmpty())
        return std::nullopt;
    c.moment = QDateTime::fromMSecsSinceEpoch(entier_json(o.value(QStringLiteral("moment"))));
    c.auteur.pid = entier_json(o.value(QStringLiteral("pid")));
    c.auteur.hote = o.value(QStringLiteral("hote")).toString();
    c.auteur.demarrage = o.value(QStringLiteral("demarrage")).toString();
    c.auteur.programme = o.value(QStringLiteral("programme")).toString();
    c.auteur.lancement = o.value(QStringLiteral("lancement")).toString();
    c.titre = o.value(QStringLiteral("titre")).toString();
    c.origine = etat_json(o.value(QStringLiteral("origine")).toObject());
    const auto contenu = QByteArray::fromBase64Encoding(
        o.value(QStringLiteral("contenu")).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!contenu)
        return std::nullopt;
    c.contenu = *contenu;
    for (const QJsonValue &l : o.value(QStringLiteral("lignes")).toArray())
        c.lignesTapees.append(l.toString());
    return c;
}

QString question_recuperation(const CopieRecuperation &copie)
{
    // Shown in local time, day/month and hours:minutes.
    const QDateTime m = copie.moment.toLocalTime();
    return Textes::tr("Des modifications non enregistrées de « %1 » (%2 à %3) ont été retrouvées. "
                          "Les rétablir ?")
        .arg(copie.titre, m.toString(QStringLiteral("dd/MM")), m.toString(QStringLiteral("hh:mm")));
}

// ---- The folder ----

DossierRecuperation::DossierRecuperation(const QString &dossier)
    : mDossier(QDir::cleanPath(dossier))
{
}

QString DossierRecuperation::dossier_utilisateur()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/recuperation");
}

QString DossierRecuperation::anciennes() const
{
    return mDossier + QStringLiteral("/anciennes");
}

QString DossierRecuperation::fichierPour(CopieRecuperation::Genre genre, const QString &original,
                                         const Processus &auteur) const
{
    // One file per process and original: two editors never write the same
    // copy, and the name says nothing a folder listing should not show.
    const QByteArray cle = (auteur.hote + QLatin1Char('\n') + QString::number(auteur.pid)
                            + QLatin1Char('\n') + auteur.demarrage + QLatin1Char('\n') + auteur.lancement
                            + QLatin1Char('\n')
                            + QDir::cleanPath(original))
                               .toUtf8();
    const QString empreinte = QString::fromLatin1(
        QCryptographicHash::hash(cle, QCryptographicHash::Sha1).toHex().left(20));
    return mDossier + QLatin1Char('/') + nom_genre(genre) + QLatin1Char('-') + empreinte + kSuffixe;
}

bool DossierRecuperation::ecrit(const CopieRecuperation &copie, QString *erreur) const
{
    // mkpath creates the parent folders too, and succeeds when the folder already exists.
    if (!QDir().mkpath(mDossier)) {
        if (erreur)
            *erreur = Textes::tr("le dossier %1 ne peut pas être créé").arg(mDossier);
        return false;
    }
    // Each write for the same process and original uses the same name, so it replaces the previous
    // copy.
    return ecrit_octets_tel_quel(fichierPour(copie.genre, copie.original, copie.auteur),
                                 copie.serialise(), erreur);
}

QList<DossierRecuperation::Trouvee> DossierRecuperation::delaissees(const QDateTime &maintenant) const
{
    QList<Trouvee> trouvees;
    const QFileInfoList fichiers =
        QDir(mDossier).entryInfoList({QLatin1Char('*') + kSuffixe}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : fichiers) {
        std::optional<CopieRecuperation> copie;
        // A file larger than kTailleMax is not read, so it goes aside like an unreadable one.
        if (info.size() <= kTailleMax) {
            QFile f(info.filePath());
            if (ouvre_fichier_ordinaire(f))
                copie = CopieRecuperation::depuis(f.readAll());
        }
        if (!copie) {
            // Not a copy this program can read: out of the way, and gone
            // with the refused ones.
            metDeCote(info.filePath(), maintenant);
            continue;
        }
        // Another computer's editor cannot be looked at from here: its copy
        // is its own while that editor keeps touching it.
        const bool gardee = copie->auteur.ici()
                                ? copie->auteur.enCours()
                                : info.lastModified().msecsTo(maintenant) <= kAbandonMs;
        if (gardee)
            continue;
        trouvees.append({info.filePath(), *copie});
    }
    // Oldest first; a stable sort keeps the listing order for equal moments.
    std::stable_sort(trouvees.begin(), trouvees.end(), [](const Trouvee &a, const Trouvee &b) {
        return a.copie.moment < b.copie.moment;
    });
    return trouvees;
}

bool DossierRecuperation::metDeCote(const QString &fichier, const QDateTime &maintenant) const
{
    if (!QDir().mkpath(anciennes()))
        return false;
    QString cible = anciennes() + QLatin1Char('/') + QFileInfo(fichier).fileName();
    // Avoids overwriting an older refused copy: "x.recup" becomes "x-2.recup", then "x-3.recup",
    // and so on.
    for (int n = 2; QFileInfo::exists(cible); ++n)
        cible = anciennes() + QLatin1Char('/') + QFileInfo(fichier).completeBaseName()
                + QStringLiteral("-%1").arg(n) + kSuffixe;
    // When the move fails, the file stays where it was and is found again by the next
    // delaissees().
    if (!QFile::rename(fichier, cible))
        return false;
    // The 30 days count from the refusal, not from the crash.
    rafraichit(cible, maintenant);
    return true;
}

bool DossierRecuperation::rafraichit(const QString &fichier, const QDateTime &maintenant)
{
    // By its path, never by opening it: a share refuses the handle's way.
    return change_date_fichier(fichier, maintenant);
}

int DossierRecuperation::purge(const QDateTime &maintenant) const
{
    int supprimees = 0;
    // A file dated earlier than kJoursGardes days before maintenant is deleted; only the removals
    // that succeed are counted.
    const QDateTime limite = maintenant.addDays(-kJoursGardes);
    const QFileInfoList fichiers = QDir(anciennes()).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : fichiers) {
        if (info.lastModified() < limite && QFile::remove(info.filePath()))
            ++supprimees;
    }
    return supprimees;
}

} // namespace kav
