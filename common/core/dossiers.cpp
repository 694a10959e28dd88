#include "dossiers.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QMutex>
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

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Dossiers)
};

} // namespace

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

namespace {

// What one folder held when it was last listed: each name folded to one case,
// with the real name it stands for (the first in listing order when two differ
// only by case).
struct ListeDossier
{
    QDateTime modification;
    QHash<QString, QString> noms;
};

// Lists the folder again into its entry of the index.
void relit_dossier(const QString &dossier, const QDateTime &modification, ListeDossier &liste)
{
    liste.modification = modification;
    liste.noms.clear();
    const QStringList noms = QDir(dossier).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    liste.noms.reserve(noms.size());
    for (const QString &nom : noms) {
        QString &reel = liste.noms[cle_sans_casse(nom)];
        if (reel.isEmpty()) // the first in listing order wins, as it always did
            reel = nom;
    }
}

// The real name of `partie` inside `dossier`, whatever its case, through an
// index of each folder's listing: a folder is listed again when its time of
// change moved, and whenever the index cannot answer (a name it lacks, or one
// whose file has gone), since another program may have added, renamed or
// removed a file within the clock's resolution. A look-up after the first
// listing is then one map access and one or two stats. Empty when no entry
// matches.
QString nom_sans_casse(const QString &dossier, const QString &partie)
{
    static QMutex verrou;
    static QHash<QString, ListeDossier> index;

    const QFileInfo info(dossier);
    if (!info.isDir())
        return QString();
    const QString cle = cle_sans_casse(partie);
    const QString prefixe = avec_separateur(dossier);
    const QDateTime modification = info.lastModified();

    // Keyed by the absolute path, so a change of working folder never mixes
    // two folders' listings.
    const QString entree = info.absoluteFilePath();
    QMutexLocker garde(&verrou);
    auto it = index.find(entree);
    const bool neuf = it == index.end();
    if (neuf)
        it = index.insert(entree, ListeDossier());
    if (neuf || it->modification != modification)
        relit_dossier(dossier, modification, *it);
    else {
        const auto trouve = it->noms.constFind(cle);
        if (trouve != it->noms.constEnd() && QFileInfo::exists(prefixe + *trouve))
            return *trouve;
        relit_dossier(dossier, modification, *it);
    }
    return it->noms.value(cle);
}

} // namespace

QString cle_sans_casse(const QString &nom)
{
    // Folded one code point at a time, as QString::compare does without case,
    // so that two names match here exactly when that comparison calls them
    // equal ("ß" stays "ß").
    const qsizetype n = nom.size();
    // Most names are plain ASCII, where folding only lowers A to Z: written
    // straight into the key, which the media check makes for every name.
    QString cle(n, Qt::Uninitialized);
    QChar *sortie = cle.data();
    const QChar *entree = nom.constData();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const char16_t u = entree[i].unicode();
        if (u >= 0x80)
            break;
        sortie[i] = QChar(u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u);
    }
    if (i == n)
        return cle;
    cle.truncate(i);
    for (; i < n; ++i) {
        const QChar c = entree[i];
        if (c.isHighSurrogate() && i + 1 < n && entree[i + 1].isLowSurrogate()) {
            const char32_t plie =
                QChar::toCaseFolded(QChar::surrogateToUcs4(c, entree[i + 1]));
            cle.append(QChar::highSurrogate(plie));
            cle.append(QChar::lowSurrogate(plie));
            ++i;
        } else {
            cle.append(c.toCaseFolded());
        }
    }
    return cle;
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
            trouve = nom_sans_casse(courant.isEmpty() ? QStringLiteral(".") : courant, partie);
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
    *erreur = Textes::tr("Impossible de créer le dossier.");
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
                    Textes::tr("Une erreur est survenue lors de la tentative de création de :")
                        + QStringLiteral("\r\n") + chemin + QStringLiteral("\r\n") + erreur,
                    Messages::Icone::Avertissement, Messages::Boutons::Ok,
                    Textes::tr("Problème !"));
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
