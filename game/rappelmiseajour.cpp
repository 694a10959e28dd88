/*
 * Handles the twice-yearly update reminder. propose first asks rappel_du whether the reminder is
 * due, which may rewrite Rappel.dat. Only a Yes answer touches the program folder, where a newer
 * copy of the update program may replace the old one before it is launched.
 */
#include "rappelmiseajour.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/rappel.h"
#include "lanceur.h"

#include <QCoreApplication>
#include <QFile>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(RappelMiseAJour)
};

} // namespace

RappelMiseAJour::RappelMiseAJour(Messages &messages, Lanceur &lanceur)
    : mMessages(messages)
    , mLanceur(lanceur)
{
}

bool RappelMiseAJour::rappel_du(const QString &dossierRessources, const QDate &aujourdhui)
{
    const QString fichier = dans_dossier(dossierRessources, QStringLiteral("Rappel.dat"));
    // Without Rappel.dat there is no reminder, and nothing is written.
    if (!fichier_existe(fichier))
        return false;
    const ExamenRappel examen = examine_rappel(lit_octets(fichier), aujourdhui, &mMessages);
    // The file is rewritten only when the examination asks for it, with the text it returned.
    if (examen.ecrire)
        ecrit_cles_triees(fichier, examen.texte, mMessages);
    return examen.du;
}

QString RappelMiseAJour::texte()
{
    return Textes::tr("Des mises à jour pour le logiciel sont peut-être disponibles. "
                          "Voulez-vous lancer le logiciel de mise à jour de l'application?")
           + QStringLiteral("\r\n\r\n")
           + Textes::tr("Ce message de rappel vous est  proposé en mars et en septembre "
                            "de chaque année.")
           + QStringLiteral("\r\n")
           + Textes::tr("Vous pouvez aussi consulter le site de l'auteur sur ") + site_auteur()
           + Textes::tr(" pour être tenu au courant des nouveautés.");
}

void RappelMiseAJour::propose(const QString &dossierRessources, const QString &dossierProgramme,
                              const QDate &aujourdhui, const std::function<void()> &laissePasser)
{
    if (!rappel_du(dossierRessources, aujourdhui))
        return;
    const auto reponse = mMessages.affiche(texte(), Messages::Icone::Question,
                                           Messages::Boutons::OuiNon, QStringLiteral("KAVRILO"));
    if (reponse != Messages::Reponse::Oui)
        return;
    // The separator is needed because the rename target is built by plain concatenation.
    const QString programme = avec_separateur(dossierProgramme);
    const QString nouveau = dans_dossier(programme, QStringLiteral("MiseAJourB.exe"));
    const QString ancien = dans_dossier(programme, QStringLiteral("MiseAJour.exe"));
    // The swap happens only when both copies exist. The old one is removed first because
    // QFile::rename does not overwrite an existing file.
    if (fichier_existe(nouveau) && fichier_existe(ancien)) {
        QFile::remove(ancien);
        if (laissePasser)
            laissePasser();
        QFile::rename(nouveau, programme + QStringLiteral("MiseAJour.exe"));
        if (laissePasser)
            laissePasser();
    }
    // Launched whether or not the swap took place.
    mLanceur.lance_fichier(dans_dossier(programme, QStringLiteral("MiseAJour.exe")));
}

} // namespace kav
