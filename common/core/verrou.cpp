#include "verrou.h"

#include "dossiers.h"
#include "fichiers.h"
#include "tourlocal.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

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

// The bytes of a lock file, read with one short open for reading (which a
// share lets through while another computer reads it too).
QByteArray lit_verrou(const QString &chemin, bool *ok = nullptr)
{
    QFile f(chemin);
    const bool ouvert = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = ouvert;
    return ouvert ? f.read(kTailleLue) : QByteArray();
}

// The content of the lock this process takes: QLockFile's lines first.
QByteArray contenu_verrou()
{
    QByteArray c = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                   + QCoreApplication::applicationName().toUtf8() + '\n'
                   + QSysInfo::machineHostName().toUtf8() + '\n'
                   + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    c += kUtilisateur + utilisateur_courant().toUtf8() + '\n';
    c += kDepuis + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
    return c;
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
    // ".SERIE_03.TXT.verrou", and ".SERIE_03.TXT.verrou.<marque>.rmlock"
    // for one being removed.
    return seul.startsWith(QLatin1Char('.'))
           && (seul.endsWith(QLatin1String(".verrou"), Qt::CaseInsensitive)
               || (seul.endsWith(QLatin1String(".rmlock"), Qt::CaseInsensitive)
                   && seul.contains(QLatin1String(".verrou."), Qt::CaseInsensitive)));
}

std::optional<TitulaireVerrou> Verrou::titulaire_de(const QString &fichier)
{
    const QString chemin = chemin_verrou(fichier);
    // QLockFile reads whole lines: a file far longer than a lock is not one.
    if (QFileInfo(chemin).size() > kTailleLue)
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
    if (f.open(QIODevice::ReadOnly)) {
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
    return !mCheminTenu.isEmpty();
}

Verrou::Etat Verrou::examine(const QString &fichier, TitulaireVerrou *titulaire)
{
    const QString chemin = chemin_verrou(fichier);
    const QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return Etat::Libre;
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
    const QByteArray contenu = contenu_verrou();
    auto tour = std::make_unique<TourLocal>(chemin, 0);
    if (!tour->tenu()) {
        // Another editor of this computer holds it, or is taking it.
        const Etat e = examineExistant();
        return e == Etat::Libre || e == Etat::Abandonne ? Etat::TenuAilleurs : e;
    }
    // A lock released between the look and the try is tried once more.
    for (int essai = 0; essai < 2; ++essai) {
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool ecrit = f.write(contenu) == contenu.size() && f.flush();
            f.close();
            if (!ecrit || f.error() != QFileDevice::NoError) {
                supprime_fichier(chemin);
                return Etat::Impossible;
            }
            mCheminTenu = chemin;
            mContenu = contenu;
            mTour = std::move(tour);
            return Etat::Tenu;
        }
        if (!QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink())
            continue;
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
    if (mFichier.isEmpty())
        return Etat::Impossible;
    const QString chemin = chemin_verrou(mFichier);
    bool lu = false;
    const QByteArray vu = lit_verrou(chemin, &lu);
    const Etat e = examineExistant();
    if (e == Etat::Libre)
        return essaie();
    if (e != Etat::Abandonne)
        return Etat::TenuAilleurs;
    // Its holder still runs on this computer, whatever the file says.
    if (!TourLocal(chemin, 0).tenu())
        return Etat::TenuAilleurs;
    // Taken aside under a name of its own first: of two editors taking the
    // same lock over, one only finds it, and what it took is checked to be
    // the lock judged left behind, not a new one written meanwhile (which
    // goes back). No handle is open on the file while it is renamed or
    // removed: a share refuses both then.
    const QString aside = chemin + QLatin1Char('.')
                          + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-')
                          + QString::number(QRandomGenerator::global()->generate(), 16)
                          + QStringLiteral(".rmlock");
    if (!QFile::rename(chemin, aside)) {
        if (QFileInfo::exists(chemin))
            return examineExistant() == Etat::Libre ? essaie() : Etat::TenuAilleurs;
        return essaie();
    }
    bool luAside = false;
    const QByteArray pris = lit_verrou(aside, &luAside);
    if (lu && luAside && pris != vu) {
        if (!QFile::rename(aside, chemin))
            supprime_fichier(aside);
        examineExistant();
        return Etat::TenuAilleurs;
    }
    supprime_fichier(aside);
    return essaie();
}

void Verrou::libere()
{
    if (mCheminTenu.isEmpty())
        return;
    // Only this editor's own lock: one taken over meanwhile by another
    // editor (this one judged gone) is that editor's now.
    bool lu = false;
    const QByteArray present = lit_verrou(mCheminTenu, &lu);
    if (lu && present == mContenu)
        supprime_fichier(mCheminTenu);
    mCheminTenu.clear();
    mContenu.clear();
    mTour.reset();
}

void Verrou::rafraichit()
{
    if (!tenu())
        return;
    // By path, never by opening it for appending (refused on a share).
    change_date_fichier(mCheminTenu, QDateTime::currentDateTime());
}

} // namespace kav
