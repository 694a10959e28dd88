/*
 * Starts a program without waiting and turns each failure into a numbered code with a French
 * message: ouvre checks the path and starts the process, lance_fichier shows the message when
 * ouvre fails, and the static helpers give the editor's path and its arguments.
 */
#include "lanceur.h"

#include "core/dossiers.h"
#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Lanceur)
};

} // namespace

Lanceur::Lanceur(Messages &messages)
    : mMessages(messages)
{
}

int Lanceur::ouvre(const QString &chemin, const QStringList &arguments)
{
    // Checks run in order, so the code names the first problem found; a missing file gives 2 when
    // its folder exists and 3 when the folder is missing too.
    if (chemin.isEmpty())
        return 2;
    const QFileInfo fichier(resoudre_chemin(chemin));
    if (!fichier.exists())
        return QFileInfo(fichier.absolutePath()).isDir() ? 2 : 3;
    // A folder, or a file without execute permission, gives 5.
    if (fichier.isDir() || !fichier.isExecutable())
        return 5;
    QProcess processus;
    processus.setProgram(fichier.absoluteFilePath());
    processus.setArguments(arguments);
    processus.setWorkingDirectory(fichier.absolutePath());
    if (processus.startDetached())
        return kSucces;
    // The file is there and may be run: the system could not load it.
    return 11;
}

bool Lanceur::lance_fichier(const QString &chemin, const QStringList &arguments)
{
    const int code = ouvre(chemin, arguments);
    // Only codes above 32 count as success, so kSucces (33) shows nothing.
    if (code > 32)
        return true;
    mMessages.affiche(message_echec(code), Messages::Icone::Avertissement,
                      Messages::Boutons::Ok, Textes::tr("Problème"));
    return false;
}

QString Lanceur::message_echec(int code)
{
    switch (code) {
    case 2: return Textes::tr("Fichier non trouvé");
    case 3: return Textes::tr("Chemin non trouvé");
    case 5: return Textes::tr("Accès refusé ou opération interrompue");
    case 8: return Textes::tr("Mémoire insuffisante");
    case 11: return Textes::tr("Erreur dans le format de fichier");
    case 26: return Textes::tr("Une violation de partage est survenue");
    case 27: return Textes::tr("Association de fichier incomplète");
    case 28: return Textes::tr("DDE Time out");
    case 29: return Textes::tr("DDE transaction failed");
    case 30: return Textes::tr("DDE busy");
    case 31: return Textes::tr("Pas d'extension de fichier ou d'association");
    case 32: return Textes::tr("DLL introuvable");
    default: break;
    }
    // Any other code up to 32, such as 0 or 4, gets the generic message; above 32 the text is
    // empty.
    return code > 32 ? QString() : Textes::tr("Une erreur est survenue");
}

QString Lanceur::chemin_editeur(const QString &dossierProgramme)
{
#ifdef Q_OS_WIN
    const QString nom = QStringLiteral("Editeur.exe");
#else
    const QString nom = QStringLiteral("Editeur");
#endif
    return dans_dossier(avec_separateur(dossierProgramme), nom);
}

QStringList Lanceur::arguments_editeur(const QString &dossierProgramme)
{
    return {QStringLiteral("--dossier"), QDir::toNativeSeparators(dossierProgramme)};
}

} // namespace kav
