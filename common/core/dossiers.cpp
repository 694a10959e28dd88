#include "dossiers.h"

#include "messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace kav {

Dossiers &dossiers()
{
    static Dossiers instance;
    return instance;
}

QString avec_separateur(const QString &chemin)
{
    if (chemin.endsWith(QLatin1Char('/')) || chemin.endsWith(QLatin1Char('\\')))
        return chemin;
    return chemin + QLatin1Char('/');
}

QString resoudre_chemin(const QString &chemin)
{
    if (chemin.isEmpty() || QFileInfo::exists(chemin))
        return chemin;

    const bool finSeparateur = chemin.endsWith(QLatin1Char('/'));
    const QString propre = QDir::fromNativeSeparators(chemin);
    const QStringList parties = propre.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString courant;
    int debut = 0;
    if (propre.startsWith(QLatin1Char('/'))) {
        courant = QStringLiteral("/");
    } else if (!parties.isEmpty() && parties.first().size() == 2
               && parties.first().at(1) == QLatin1Char(':')) {
        courant = parties.first() + QLatin1Char('/');
        debut = 1;
    }

    for (int i = debut; i < parties.size(); ++i) {
        const QString &partie = parties.at(i);
        const QString exact = courant + partie;
        QString trouve;
        if (partie == QLatin1String(".") || partie == QLatin1String("..")
            || QFileInfo::exists(exact)) {
            trouve = partie;
        } else {
            const QDir dossier(courant.isEmpty() ? QStringLiteral(".") : courant);
            const QStringList noms = dossier.entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &nom : noms) {
                if (nom.compare(partie, Qt::CaseInsensitive) == 0) {
                    trouve = nom;
                    break;
                }
            }
        }
        if (trouve.isEmpty()) {
            // Nothing matches: keep the rest as given.
            QStringList reste = parties.mid(i);
            QString resultat = courant + reste.join(QLatin1Char('/'));
            if (finSeparateur)
                resultat += QLatin1Char('/');
            return resultat;
        }
        courant += trouve;
        if (i + 1 < parties.size())
            courant += QLatin1Char('/');
    }
    if (finSeparateur && !courant.endsWith(QLatin1Char('/')))
        courant += QLatin1Char('/');
    return courant;
}

QString dans_dossier(const QString &dossier, const QString &nom)
{
    return resoudre_chemin(avec_separateur(dossier) + nom);
}

bool dossier_existe(const QString &chemin)
{
    if (chemin.isEmpty())
        return false;
    return QFileInfo(resoudre_chemin(chemin)).isDir();
}

namespace {

// Creates one folder; on failure gives the system's description of the error.
bool creeUnDossier(const QString &chemin, QString *erreur)
{
#ifdef Q_OS_UNIX
    const QByteArray local = QFile::encodeName(chemin);
    if (::mkdir(local.constData(), 0777) == 0)
        return true;
    *erreur = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#else
    if (QDir().mkdir(chemin))
        return true;
    *erreur = QStringLiteral("Impossible de créer le dossier.");
    return false;
#endif
}

} // namespace

bool cree_dossiers(const QString &chemin, Messages &messages)
{
    const QString propre = QDir::fromNativeSeparators(chemin);
    QString racine;
    QString reste;
    if (propre.startsWith(QLatin1String("//"))) {
        // Network path: the server part is never created.
        const int fin = propre.indexOf(QLatin1Char('/'), 2);
        racine = fin < 0 ? propre + QLatin1Char('/') : propre.left(fin + 1);
        reste = fin < 0 ? QString() : propre.mid(fin + 1);
    } else if (propre.startsWith(QLatin1Char('/'))) {
        racine = QStringLiteral("/");
        reste = propre.mid(1);
    } else if (propre.size() >= 2 && propre.at(1) == QLatin1Char(':')) {
        racine = propre.left(3);
        reste = propre.mid(3);
    } else {
        reste = propre;
    }

    const QStringList parties = reste.split(QLatin1Char('/'));
    for (const QString &partie : parties) {
        if (partie.isEmpty())
            continue;
        const QString cible = racine + partie;
        QString reel = resoudre_chemin(cible);
        if (!QFileInfo(reel).isDir()) {
            QString erreur;
            if (!creeUnDossier(cible, &erreur)) {
                messages.affiche(
                    QStringLiteral("Une erreur est survenue lors de la tentative de création de :")
                        + QStringLiteral("\r\n") + chemin + QStringLiteral("\r\n") + erreur,
                    Messages::Icone::Avertissement, Messages::Boutons::Ok,
                    QStringLiteral("Problème !"));
                return false;
            }
            reel = cible;
        }
        racine = reel + QLatin1Char('/');
    }
    return true;
}

QString dossier_special(int numero)
{
    if (numero != 5)
        return QString();
    QString chemin = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (chemin.endsWith(QLatin1Char('/')) && chemin.size() > 1)
        chemin.chop(1);
    return chemin;
}

void initialise_dossiers_jeu(const QString &dossierExecutable, Messages &messages)
{
    Dossiers &d = dossiers();
    d.programme = avec_separateur(dossierExecutable);
    const QString documents = dossier_special(5);
    // Without a documents folder the game starts all the same: nothing else
    // uses the per-user folder.
    d.utilisateur = documents.isEmpty() ? QString()
                                        : documents + QStringLiteral("/MORVANEL/");
    if (!d.utilisateur.isEmpty() && !dossier_existe(d.utilisateur))
        cree_dossiers(d.utilisateur, messages);
    d.ressources = dans_dossier(d.programme, QStringLiteral("ressources/"));
    d.themes = dans_dossier(d.programme, QStringLiteral("themes/"));
}

void initialise_dossiers_editeur(const QString &dossierExecutable)
{
    Dossiers &d = dossiers();
    d.programme = avec_separateur(dossierExecutable);
    d.themes = dans_dossier(d.programme, QStringLiteral("themes/"));
}

} // namespace kav
