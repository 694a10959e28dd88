#include "rappelmiseajour.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "lanceur.h"

#include <QFile>

namespace kav {

namespace {

const QString &cle()
{
    static const QString c = QStringLiteral("[NOTIFICATION_MAJ]");
    return c;
}

// 21 March or 21 September, whichever comes next after this month.
QString prochain_jour(const QDate &aujourdhui)
{
    const int mois = aujourdhui.month();
    const int annee = aujourdhui.year();
    if (mois <= 2)
        return QStringLiteral("21-03-%1").arg(annee);
    if (mois <= 8)
        return QStringLiteral("21-09-%1").arg(annee);
    return QStringLiteral("21-03-%1").arg(annee + 1);
}

} // namespace

RappelMiseAJour::RappelMiseAJour(Messages &messages, Lanceur &lanceur)
    : mMessages(messages)
    , mLanceur(lanceur)
{
}

bool RappelMiseAJour::rappel_du(const QString &dossierRessources, const QDate &aujourdhui)
{
    const QString fichier = dans_dossier(dossierRessources, QStringLiteral("Rappel.dat"));
    if (!fichier_existe(fichier))
        return false;
    const QString texte = lit_fichier(fichier);
    const QString jour = valeur_cle(cle(), texte, &mMessages);
    bool du = false;
    if (!jour.isEmpty()) {
        const QDate date = QDate::fromString(jour, QStringLiteral("dd-MM-yyyy"));
        // A value the reminder did not write is replaced by the next day,
        // without a reminder.
        if (date.isValid()) {
            du = date < aujourdhui;
            if (!du)
                return false;
        }
    }
    ecrit_cles_triees(fichier, change_cle(cle(), texte, prochain_jour(aujourdhui)), mMessages);
    return du;
}

QString RappelMiseAJour::texte()
{
    return QStringLiteral("Des mises à jour pour le logiciel sont peut-être disponibles. "
                          "Voulez-vous lancer le logiciel de mise à jour de l'application?")
           + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Ce message de rappel vous est  proposé en mars et en septembre "
                            "de chaque année.")
           + QStringLiteral("\r\n")
           + QStringLiteral("Vous pouvez aussi consulter le site de l'auteur sur ") + site_auteur()
           + QStringLiteral(" pour être tenu au courant des nouveautés.");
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
    const QString programme = avec_separateur(dossierProgramme);
    const QString nouveau = dans_dossier(programme, QStringLiteral("MiseAJourB.exe"));
    const QString ancien = dans_dossier(programme, QStringLiteral("MiseAJour.exe"));
    if (fichier_existe(nouveau) && fichier_existe(ancien)) {
        QFile::remove(ancien);
        if (laissePasser)
            laissePasser();
        QFile::rename(nouveau, programme + QStringLiteral("MiseAJour.exe"));
        if (laissePasser)
            laissePasser();
    }
    mLanceur.lance_fichier(dans_dossier(programme, QStringLiteral("MiseAJour.exe")));
}

} // namespace kav
