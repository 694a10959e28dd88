#include "verrou.h"

#include "dossiers.h"
#include "fichiers.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#endif

namespace kav {

namespace {

const QByteArray kUtilisateur = QByteArrayLiteral("utilisateur=");
const QByteArray kDepuis = QByteArrayLiteral("depuis=");
// A lock file is a few short lines: anything longer is not read further.
constexpr qint64 kTailleLue = 4096;

QString utilisateur_courant()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString nom = qEnvironmentVariable(variable).trimmed();
        if (!nom.isEmpty())
            return nom;
    }
    return QString();
}

// Whether process pid of this computer still runs the program recorded (an
// id given again to another program is no holder), as QLockFile judges it.
bool processus_actif(qint64 pid, const QString &programme)
{
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    const QString executable =
        QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!executable.isEmpty() && !programme.isEmpty()) {
        QString nom = QFileInfo(executable).fileName();
        if (nom.endsWith(QLatin1String(" (deleted)"))) // a program updated while it runs
            nom.chop(10);
        return nom == programme;
    }
    return true;
#else
    // No way to look at another process here: only the lock's age tells.
    Q_UNUSED(pid)
    Q_UNUSED(programme)
    return true;
#endif
}

// Something other than a regular file stands at the lock's place (a FIFO, a
// socket, a device): QLockFile would open it for reading to learn who holds
// it, and a FIFO makes that wait for ever. Nobody holds it, and nothing can
// take it.
bool place_speciale(const QString &chemin)
{
    return QFileInfo::exists(chemin) && !est_fichier_ordinaire(chemin);
}

} // namespace

QString Verrou::chemin_verrou(const QString &fichier)
{
    // The real name when the file exists, so that two editors spelling it in
    // different cases meet on one lock.
    const QFileInfo info(resoudre_chemin(fichier));
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".verrou");
}

bool Verrou::est_fichier_verrou(const QString &nom)
{
    const QString seul = QFileInfo(nom).fileName();
    return seul.startsWith(QLatin1Char('.'))
           && (seul.endsWith(QLatin1String(".verrou"), Qt::CaseInsensitive)
               || seul.endsWith(QLatin1String(".verrou.rmlock"), Qt::CaseInsensitive));
}

std::optional<TitulaireVerrou> Verrou::titulaire_de(const QString &fichier)
{
    const QString chemin = chemin_verrou(fichier);
    // QLockFile reads whole lines: a file far longer than a lock is not one.
    if (place_speciale(chemin) || QFileInfo(chemin).size() > kTailleLue)
        return std::nullopt;
    TitulaireVerrou t;
    {
        QLockFile lecteur(chemin);
        if (!lecteur.getLockInfo(&t.pid, &t.poste, &t.programme))
            return std::nullopt;
    }
    const QFileInfo info(chemin);
    t.depuis = info.lastModified();
    QFile f(chemin);
    if (ouvre_fichier_ordinaire(f)) {
        const QList<QByteArray> lignes = f.read(kTailleLue).split('\n');
        for (const QByteArray &brute : lignes) {
            const QByteArray ligne = brute.trimmed();
            if (ligne.startsWith(kUtilisateur)) {
                t.utilisateur = QString::fromUtf8(ligne.mid(kUtilisateur.size())).trimmed();
            } else if (ligne.startsWith(kDepuis)) {
                const QDateTime d = QDateTime::fromString(QString::fromLatin1(ligne.mid(kDepuis.size())),
                                                          Qt::ISODate);
                if (d.isValid())
                    t.depuis = d.toLocalTime();
            }
        }
    }
    return t;
}

bool Verrou::abandonne(const TitulaireVerrou &titulaire, const QDateTime &modification,
                       const QDateTime &maintenant)
{
    const bool ici = titulaire.poste.isEmpty() || titulaire.poste == QSysInfo::machineHostName();
    if (ici && !processus_actif(titulaire.pid, titulaire.programme))
        return true;
    return modification.isValid() && qAbs(modification.msecsTo(maintenant)) > kPeremptionMs;
}

Verrou::Verrou(const QString &fichier)
    : mFichier(fichier)
{
}

Verrou::~Verrou()
{
    libere();
}

void Verrou::changeFichier(const QString &fichier)
{
    libere();
    mFichier = fichier;
    mTitulaire = TitulaireVerrou();
}

bool Verrou::tenu() const
{
    return mVerrou && mVerrou->isLocked();
}

Verrou::Etat Verrou::examine(const QString &fichier, TitulaireVerrou *titulaire)
{
    const QString chemin = chemin_verrou(fichier);
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return Etat::Libre;
    if (place_speciale(chemin))
        return Etat::Impossible;
    const std::optional<TitulaireVerrou> t = titulaire_de(fichier);
    TitulaireVerrou lu = t.value_or(TitulaireVerrou());
    const QDateTime maintenant = QDateTime::currentDateTime();
    Etat etat;
    if (!t) {
        // Being written at this moment, or damaged: only its age tells.
        lu.depuis = info.lastModified();
        etat = info.lastModified().msecsTo(maintenant) > kPeremptionMs ? Etat::Abandonne
                                                                       : Etat::TenuAilleurs;
    } else {
        etat = abandonne(*t, info.lastModified(), maintenant) ? Etat::Abandonne : Etat::TenuAilleurs;
    }
    if (titulaire)
        *titulaire = lu;
    return etat;
}

Verrou::Etat Verrou::examineExistant()
{
    return examine(mFichier, &mTitulaire);
}

Verrou::Etat Verrou::essaie()
{
    const QString chemin = chemin_verrou(mFichier);
    if (place_speciale(chemin))
        return Etat::Impossible;
    mVerrou = std::make_unique<QLockFile>(chemin);
    mVerrou->setStaleLockTime(kPeremptionMs);
    // A lock released between the look and the try is tried once more.
    bool pris = mVerrou->tryLock(0);
    if (!pris && mVerrou->error() == QLockFile::LockFailedError && !QFileInfo::exists(chemin))
        pris = mVerrou->tryLock(0);
    if (pris) {
        // Who and since when, after the lines QLockFile reads.
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            f.write(kUtilisateur + utilisateur_courant().toUtf8() + '\n');
            f.write(kDepuis + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n');
        }
        return Etat::Tenu;
    }
    const QLockFile::LockError erreur = mVerrou->error();
    mVerrou.reset();
    if (erreur == QLockFile::LockFailedError) {
        const Etat e = examineExistant();
        return e == Etat::Libre ? Etat::Impossible : e;
    }
    return Etat::Impossible;
}

Verrou::Etat Verrou::prend()
{
    if (tenu())
        return Etat::Tenu;
    if (mFichier.isEmpty())
        return Etat::Impossible;
    const Etat existant = examineExistant();
    if (existant != Etat::Libre)
        return existant;
    return essaie();
}

Verrou::Etat Verrou::reprend()
{
    if (tenu())
        return Etat::Tenu;
    if (place_speciale(chemin_verrou(mFichier)))
        return Etat::Impossible;
    {
        QLockFile ancien(chemin_verrou(mFichier));
        ancien.setStaleLockTime(kPeremptionMs);
        if (!ancien.removeStaleLockFile()) {
            const Etat e = examineExistant();
            if (e != Etat::Libre)
                return Etat::TenuAilleurs;
        }
    }
    return essaie();
}

void Verrou::libere()
{
    if (mVerrou) {
        mVerrou->unlock();
        mVerrou.reset();
    }
}

void Verrou::rafraichit()
{
    if (!tenu())
        return;
    QFile f(chemin_verrou(mFichier));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

} // namespace kav
