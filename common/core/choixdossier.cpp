/*
 * Picks the program's working folder at start-up and, for a folder under the user's data home,
 * fills it from the shipped model tree. choisit_dossier tries sources in a fixed order: the
 * command-line option, the program folder when it holds the game data, the KAVRILO_DOSSIER
 * variable, the configuration file, then a kavrilo folder under the data home. Only that last
 * choice is seeded, by seme_dossier, which compares a fingerprint of the model tree with the one
 * stored in .modele and copies only when they differ. prepare_dossier runs the choice and the
 * seeding, and dossier_au_lancement adds the real environment and the message for a missing
 * folder.
 */
#include "choixdossier.h"

#include "dossiers.h"
#include "fichiers.h"
#include "messages.h"
#include "verrou.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    // Gives Textes a static tr() under the ChoixDossier context, so the strings below are
    // translated without a QObject.
    Q_DECLARE_TR_FUNCTIONS(ChoixDossier)
};

} // namespace

namespace {

// The fingerprint of the shipped tree that a user's folder was last seeded from.
const QString kEmpreinte = QStringLiteral(".modele");

// The folders that belong to the teacher: seeding adds missing files there but never replaces one
// that exists.
const QStringList &dossiersEnseignant()
{
    static const QStringList noms{QStringLiteral("themes"), QStringLiteral("circuits")};
    return noms;
}

// The path is made absolute against the current directory and cleaned of "." and "..", then passed
// through avec_separateur.
QString absolu(const QString &chemin)
{
    return avec_separateur(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()));
}

// The files under dossier, as paths relative to it, in a fixed order.
QStringList fichiersSous(const QString &dossier)
{
    // A missing folder, or a path that is not a folder, gives an empty list, so seeding and the
    // fingerprint skip it instead of failing.
    QStringList relatifs;
    if (!QFileInfo(dossier).isDir())
        return relatifs;
    const QDir base(dossier);
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        // A teacher editing the model tree locks files there: the lock is
        // neither copied nor part of what the copy is checked against.
        if (!Verrou::est_fichier_verrou(chemin))
            relatifs.append(base.relativeFilePath(chemin));
    }
    // Iteration order depends on the file system; sorting makes the same tree always hash the same
    // way.
    std::sort(relatifs.begin(), relatifs.end());
    return relatifs;
}

QByteArray empreinte(const QString &modele)
{
    QCryptographicHash hachage(QCryptographicHash::Sha256);
    for (const QString &dossier : {QStringLiteral("ressources"), QStringLiteral("themes"),
                                   QStringLiteral("circuits")}) {
        const QString racine = dans_dossier(modele, dossier);
        for (const QString &relatif : fichiersSous(racine)) {
            const QFileInfo info(racine + QLatin1Char('/') + relatif);
            hachage.addData(QStringLiteral("%1/%2\n%3\n%4\n")
                                .arg(dossier, relatif)
                                .arg(info.size())
                                .arg(info.lastModified().toMSecsSinceEpoch())
                                .toUtf8());
        }
    }
    return hachage.result().toHex();
}

// Copies one file of the shipped tree, through a whole-file write.
bool copie(const QString &source, const QString &cible, QString *erreur)
{
    QFile entree(source);
    if (!entree.open(QIODevice::ReadOnly)) {
        *erreur = source + Textes::tr(" : ") + entree.errorString();
        return false;
    }
    // The relative path can be nested, so every parent folder is created first.
    const QString parent = QFileInfo(cible).absolutePath();
    if (!QDir().mkpath(parent)) {
        *erreur = Textes::tr("Impossible de créer le dossier ") + parent;
        return false;
    }
    QString raison;
    // The whole source is read into memory and handed to ecrit_octets in one call.
    if (!ecrit_octets(cible, entree.readAll(), &raison)) {
        *erreur = cible + Textes::tr(" : ") + raison;
        return false;
    }
    return true;
}

} // namespace

// Both ressources/ and themes/ must exist; circuits/ is not required. An empty name is refused at
// once.
bool contient_arbre(const QString &dossier)
{
    if (dossier.isEmpty())
        return false;
    return dossier_existe(dans_dossier(dossier, QStringLiteral("ressources/")))
           && dossier_existe(dans_dossier(dossier, QStringLiteral("themes/")));
}

QString dossier_configure(const QString &fichier)
{
    QFile f(fichier);
    if (fichier.isEmpty() || !f.open(QIODevice::ReadOnly))
        return QString();
    // Only the first 64 KiB are read. Splitting on CR or LF alone turns a CRLF ending into an
    // empty line, which the loop skips.
    const QString texte = QString::fromUtf8(f.read(64 * 1024));
    const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("[\r\n]")));
    for (const QString &brute : lignes) {
        QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        // Requiring egal > 0 means a line starting with "=" is not taken as a key.
        const int egal = ligne.indexOf(QLatin1Char('='));
        // The line naming the class record's folder is not the program
        // folder, wherever it stands in the file.
        if (egal > 0
            && ligne.left(egal).trimmed().compare(QLatin1String("resultats"), Qt::CaseInsensitive)
                   == 0)
            continue;
        // Only the first useful line counts. "dossier = /srv/kav" gives "/srv/kav", a bare line is
        // returned whole, and "dossier=" gives an empty string, which callers treat as no setting.
        if (egal > 0
            && ligne.left(egal).trimmed().compare(QLatin1String("dossier"), Qt::CaseInsensitive)
                   == 0)
            ligne = ligne.mid(egal + 1).trimmed();
        return ligne;
    }
    return QString();
}

QString option_dossier(const QStringList &arguments)
{
    const QString nom = QStringLiteral("--dossier");
    // Index 0 is the program's own name. The first occurrence wins, as "--dossier X" or
    // "--dossier=X"; a trailing "--dossier" with nothing after it gives an empty string.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == nom)
            return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (a.startsWith(nom + QLatin1Char('=')))
            return a.mid(nom.size() + 1);
    }
    return QString();
}

bool dossier_modifiable(const QString &dossier)
{
    const QString reel = resoudre_chemin(dossier);
    if (!QFileInfo(reel).isDir())
        return false;
    // Writability is tested by creating a temporary file there. QTemporaryFile deletes it when
    // essai goes out of scope.
    QTemporaryFile essai(avec_separateur(reel) + QStringLiteral(".essai-XXXXXX"));
    return essai.open();
}

ChoixDossier choisit_dossier(const EnvironnementDossier &environnement)
{
    ChoixDossier choix;
    // A folder typed on the command line is meant for this run; the variable
    // and the configuration file are standing settings, which a program folder
    // laid out beside the programs takes over.
    if (!environnement.option.trimmed().isEmpty()) {
        choix.dossier = absolu(environnement.option.trimmed());
        choix.origine = OrigineDossier::Option;
    } else if (contient_arbre(environnement.dossierExecutable)) {
        choix.dossier = absolu(environnement.dossierExecutable);
        choix.origine = OrigineDossier::Programme;
    } else if (!environnement.variable.trimmed().isEmpty()) {
        choix.dossier = absolu(environnement.variable.trimmed());
        choix.origine = OrigineDossier::Variable;
    } else if (const QString configure = dossier_configure(environnement.configuration);
               !configure.isEmpty()) {
        choix.dossier = absolu(configure);
        choix.origine = OrigineDossier::Configuration;
    } else {
        // Without a data home (no HOME at all), the program's own folder.
        const QString base = environnement.donneesUtilisateur.isEmpty()
                                 ? environnement.dossierExecutable
                                 : environnement.donneesUtilisateur;
        // With a data home of /home/u/.local/share, this gives /home/u/.local/share/kavrilo.
        choix.dossier = absolu(avec_separateur(base) + QStringLiteral("kavrilo"));
        choix.origine = OrigineDossier::Utilisateur;
    }
    // The user's own folder is made before use; the others must be writable
    // as they are.
    if (choix.origine != OrigineDossier::Utilisateur) {
        // Only non-user choices are tested here; prepare_dossier sets modifiable for the user
        // folder after seeding it.
        choix.existe = QFileInfo(resoudre_chemin(choix.dossier)).isDir();
        // The peutEcrire hook, when given, replaces the real write test, for instance to check
        // choices without touching the disk.
        choix.modifiable = choix.existe
                           && (environnement.peutEcrire ? environnement.peutEcrire(choix.dossier)
                                                        : dossier_modifiable(choix.dossier));
    }
    return choix;
}

QString texte_dossier_absent(const ChoixDossier &choix)
{
    // An existing folder needs no message, and an empty string is returned.
    if (choix.existe)
        return QString();
    QString source;
    switch (choix.origine) {
    case OrigineDossier::Option:
        source = Textes::tr("l'option --dossier");
        break;
    case OrigineDossier::Variable:
        source = Textes::tr("la variable KAVRILO_DOSSIER");
        break;
    case OrigineDossier::Configuration:
        source = Textes::tr("le fichier de configuration");
        break;
    case OrigineDossier::Programme:
    case OrigineDossier::Utilisateur:
        source = Textes::tr("le programme");
        break;
    }
    // The text is built with explicit CRLF line breaks and the path in native separators.
    return Textes::tr("Le dossier indiqué par ") + source + Textes::tr(" n'existe pas :")
           + QStringLiteral("\r\n") + QDir::toNativeSeparators(choix.dossier)
           + QStringLiteral("\r\n\r\n")
           + Textes::tr("Vérifiez son nom : il doit contenir les dossiers « ressources » "
                            "et « themes ».");
}

bool seme_dossier(const QString &modele, const QString &cible, BilanSemis *bilan,
                  QString *erreur)
{
    BilanSemis compte;
    QString raison;
    // Every exit goes through fin, so the counts reached so far and the reason reach the caller
    // even on failure. Either output pointer may be null.
    auto fin = [&](bool ok) {
        if (bilan)
            *bilan = compte;
        if (erreur)
            *erreur = raison;
        return ok;
    };
    if (!contient_arbre(modele)) {
        raison = Textes::tr("Le dossier modèle est introuvable : ") + modele;
        return fin(false);
    }
    if (!QDir().mkpath(cible)) {
        raison = Textes::tr("Impossible de créer le dossier ") + cible;
        return fin(false);
    }
    const QByteArray signature = empreinte(modele);
    const QString cheminEmpreinte = dans_dossier(cible, kEmpreinte);
    QFile ancienne(cheminEmpreinte);
    // A matching fingerprint returns success with compte.fait left unset, which tells "already up
    // to date" apart from a seeding that was done.
    if (ancienne.open(QIODevice::ReadOnly) && ancienne.read(256).trimmed() == signature)
        return fin(true);
    // Closed before the same path is rewritten at the end.
    ancienne.close();

    // ressources/ belongs to the programs: every shipped file is written again.
    const QString ressources = dans_dossier(modele, QStringLiteral("ressources"));
    for (const QString &relatif : fichiersSous(ressources)) {
        const QString vers = dans_dossier(cible, QStringLiteral("ressources/") + relatif);
        if (!copie(ressources + QLatin1Char('/') + relatif, vers, &raison))
            return fin(false);
        ++compte.rafraichis;
    }
    // Themes and circuits belong to the teacher: only what is missing is added.
    for (const QString &dossier : dossiersEnseignant()) {
        const QString source = dans_dossier(modele, dossier);
        // The target folder is made even when the model's one is empty or missing. Its result is
        // not checked.
        QDir().mkpath(dans_dossier(cible, dossier));
        for (const QString &relatif : fichiersSous(source)) {
            const QString vers = dans_dossier(cible, dossier + QLatin1Char('/') + relatif);
            // An existing file counts as kept whatever its contents, so teacher edits survive.
            if (QFileInfo::exists(vers)) {
                ++compte.gardes;
                continue;
            }
            if (!copie(source + QLatin1Char('/') + relatif, vers, &raison))
                return fin(false);
            ++compte.ajoutes;
        }
    }
    // The fingerprint is written last. A failure earlier leaves the old one, or none, so the next
    // start tries the whole seeding again.
    if (!ecrit_octets(cheminEmpreinte, signature + '\n', &raison))
        return fin(false);
    compte.fait = true;
    return fin(true);
}

EnvironnementDossier environnement_courant(const QString &dossierExecutable,
                                           const QStringList &arguments)
{
    const QProcessEnvironment systeme = QProcessEnvironment::systemEnvironment();
    EnvironnementDossier e;
    e.dossierExecutable = dossierExecutable;
    e.option = option_dossier(arguments);
    e.variable = systeme.value(QStringLiteral("KAVRILO_DOSSIER"));
    e.configuration = QStringLiteral("/etc/kavrilo.conf");
    e.donneesUtilisateur = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The model is two levels above the executables, so /usr/bin gives /usr/share/kavrilo.
    e.modele = QDir::cleanPath(dossierExecutable + QStringLiteral("/../../share/kavrilo"));
    return e;
}

ChoixDossier dossier_au_lancement(const QString &dossierExecutable, const QStringList &arguments,
                                  const QString &option, Messages &messages, const QString &titre)
{
    EnvironnementDossier environnement = environnement_courant(dossierExecutable, arguments);
    // The caller's option replaces the one parsed from the arguments.
    environnement.option = option;
    const ChoixDossier dossier = prepare_dossier(environnement, messages);
    // The message is shown, but the choice is still returned; the caller decides whether to go on.
    if (!dossier.existe) {
        // A mistyped folder: said as such, and nothing is made there.
        messages.affiche(texte_dossier_absent(dossier), Messages::Icone::Erreur, Messages::Boutons::Ok,
                         titre);
    }
    return dossier;
}

ChoixDossier prepare_dossier(const EnvironnementDossier &environnement, Messages &messages)
{
    ChoixDossier choix = choisit_dossier(environnement);
    // Folders chosen from the option, program, variable or file are returned as chosen and are
    // never seeded.
    if (choix.origine != OrigineDossier::Utilisateur)
        return choix;
    QString erreur;
    // A failed seeding only warns; the folder is still returned, and its writability is tested
    // anyway.
    if (!seme_dossier(environnement.modele, choix.dossier, nullptr, &erreur)) {
        messages.affiche(Textes::tr("Votre dossier de travail n'a pas pu être préparé :")
                             + QStringLiteral("\r\n") + choix.dossier + QStringLiteral("\r\n")
                             + erreur,
                         Messages::Icone::Avertissement, Messages::Boutons::Ok,
                         Textes::tr("Problème !"));
    }
    choix.modifiable = dossier_modifiable(choix.dossier);
    return choix;
}

QString ordre_des_dossiers()
{
    return Textes::tr("Sans --dossier, le dossier du programme est celui des programmes quand il contient "
        "les données du jeu, sinon celui de la variable KAVRILO_DOSSIER, sinon la première "
        "ligne de /etc/kavrilo.conf, sinon ~/.local/share/kavrilo/, préparé au premier "
        "lancement.");
}

// A single shared path, empty until something assigns it; chemin_guide_enseignant reads it.
QString &dossier_executables()
{
    static QString dossier;
    return dossier;
}

} // namespace kav

namespace kav {

// Tries, in order, docs/ beside the executables, the installed share/doc/kavrilo/ two levels up,
// then docs/ in the program folder. The first that is a regular file is returned as a clean
// absolute path; with none, an empty string.
QString chemin_guide_enseignant()
{
    const QString nom = QStringLiteral("guide-enseignant.md");
    QStringList candidats;
    if (!dossier_executables().isEmpty()) {
        const QDir executables(dossier_executables());
        candidats << executables.filePath(QStringLiteral("docs/") + nom)
                  << executables.filePath(QStringLiteral("../../share/doc/kavrilo/") + nom);
    }
    if (!dossiers().programme.isEmpty())
        candidats << QDir(dossiers().programme).filePath(QStringLiteral("docs/") + nom);
    for (const QString &c : std::as_const(candidats))
        if (QFileInfo(c).isFile())
            return QDir::cleanPath(QFileInfo(c).absoluteFilePath());
    return QString();
}

} // namespace kav
