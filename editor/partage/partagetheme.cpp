/*
 * Runs the editor's side of sharing a theme as one file: the questions asked and the reports shown
 * around export_theme and importe_theme. exporte runs the theme check and shows its lines when the
 * theme is not ready, asks whether to take only what the theme uses or everything, asks for the
 * file, then exports. importe analyses the archive and looks for a theme already there, by folder
 * name or by description. It then asks whether to import a copy, add only missing files, or stop,
 * and finally imports and shows the import report with a check of the result. When set,
 * mChoixFichier and mRapport replace the file dialogs and the report window; the Messages service
 * is still used for the short questions.
 */
#include "partage/partagetheme.h"

#include "partage/exporttheme.h"
#include "base/fenetrerapport.h"
#include "base/fenetres.h"
#include "controle/fenetreverification.h"

#include "core/dossiers.h"
#include "core/messages.h"
#include "core/theme.h"
#include "core/verification.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QCoreApplication>
#include <QMimeData>
#include <QUrl>

namespace kav {

namespace {

// Lines of the reports and messages are joined with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

QString guillemets(const QString &nom)
{
    // The French quotes go through translate, so a translation can use its own quote marks.
    return QCoreApplication::translate("kav::PartageTheme", "« %1 »").arg(nom);
}

} // namespace

PartageTheme::PartageTheme(ContexteEditeur &contexte, QWidget *fenetre)
    : mContexte(contexte)
    , mFenetre(fenetre)
{
}

bool PartageTheme::est_archive_theme(const QString &chemin)
{
    // Only the extension counts, in any case: "Theme.KAVRILO" is accepted, while a ".zip" is not,
    // although the import dialog offers ZIP files.
    return QFileInfo(chemin).suffix().compare(QLatin1String("kavrilo"), Qt::CaseInsensitive) == 0;
}

QStringList PartageTheme::archivesGlissees(const QMimeData *donnees)
{
    QStringList fichiers;
    // A null drag or one without URLs yields an empty list.
    if (donnees == nullptr || !donnees->hasUrls())
        return fichiers;
    for (const QUrl &url : donnees->urls()) {
        // Remote URLs are skipped: only a local file has a path to read.
        if (url.isLocalFile() && est_archive_theme(url.toLocalFile()))
            fichiers.append(url.toLocalFile());
    }
    return fichiers;
}

void PartageTheme::montre(const QString &texte)
{
    // A rapport hook, when set, takes the text instead of the modal report window.
    if (mRapport) {
        mRapport(texte);
        return;
    }
    FenetreRapport fenetre(mContexte.etat->titreEditeur, texte, mFenetre);
    fenetre.exec();
}

QString PartageTheme::demande(bool pourEcrire, const QString &propose)
{
    if (mChoixFichier)
        return mChoixFichier(pourEcrire, propose);
    const QString filtre = QCoreApplication::translate("kav::PartageTheme", "Thème Kavrilo (*.kavrilo);;Archive ZIP (*.zip);;Tous les fichiers (*)");
    if (pourEcrire)
        return QFileDialog::getSaveFileName(mFenetre, QCoreApplication::translate("kav::PartageTheme", "Exporter le thème"), propose, filtre);
    // The open dialog starts from the default folder; `propose` only serves the save dialog.
    return QFileDialog::getOpenFileName(mFenetre, QCoreApplication::translate("kav::PartageTheme", "Importer un thème"), QString(), filtre);
}

bool PartageTheme::exporte(const QString &dossierTheme)
{
    Messages &messages = *mContexte.services.messages;
    const QString titre = mContexte.etat->titreEditeur;
    const QString nom = QFileInfo(QDir::cleanPath(dossierTheme)).fileName();
    VerificationTheme verification;
    {
        Sablier sablier;
        // The inner block limits the Sablier's lifetime to the check, so it ends before any window
        // is shown.
        verification = verifie_theme_editeur(dossierTheme);
    }
    // A theme that is not ready is reported but not refused: the flow continues to the export
    // choice.
    if (!verification.pret())
        montre(QCoreApplication::translate("kav::PartageTheme", "Avant l'export, la vérification du thème ") + guillemets(nom)
               + QCoreApplication::translate("kav::PartageTheme", " dit :") + kCrLf + kCrLf + verification.lignes().join(kCrLf) + kCrLf);
    // Oui exports only what the theme uses and Non exports everything; this answer becomes `tout`
    // below.
    const Messages::Reponse choix = messages.affiche(
        QCoreApplication::translate("kav::PartageTheme", "Exporter seulement ce que le thème utilise ?") + kCrLf + kCrLf
            + QCoreApplication::translate("kav::PartageTheme", "Oui : le descripteur, les questionnaires, les images et les sons qu'ils utilisent.")
            + kCrLf + QCoreApplication::translate("kav::PartageTheme", "Non : tous les fichiers du dossier du thème."),
        Messages::Icone::Question, Messages::Boutons::OuiNonAnnuler, titre);
    if (choix == Messages::Reponse::Annuler)
        return false;
    QString fichier = demande(true, nom + QStringLiteral(".kavrilo"));
    if (fichier.isEmpty())
        return false;
    // The extension is added only when the chosen name has none, so "theme.zip" is kept as typed.
    if (QFileInfo(fichier).suffix().isEmpty())
        fichier += QStringLiteral(".kavrilo");
    QString erreur;
    int nombre = 0;
    bool fait = false;
    {
        Sablier sablier;
        // choix == Non is passed as `tout`, the whole folder.
        fait = exporte_theme(dossierTheme, fichier, choix == Messages::Reponse::Non, &erreur, &nombre);
    }
    if (!fait) {
        messages.affiche(QCoreApplication::translate("kav::PartageTheme", "Le thème n'a pas été exporté : ") + erreur, Messages::Icone::Erreur,
                         Messages::Boutons::Ok, titre);
        return false;
    }
    messages.affiche(QCoreApplication::translate("kav::PartageTheme", "Thème ") + guillemets(nom) + QCoreApplication::translate("kav::PartageTheme", " exporté vers : ")
                         + QDir::toNativeSeparators(fichier) + QCoreApplication::translate("kav::PartageTheme", " (%1 fichiers).").arg(nombre),
                     Messages::Icone::Information, Messages::Boutons::Ok, titre);
    return true;
}

BilanImport PartageTheme::importe(const QString &fichierDonne)
{
    Messages &messages = *mContexte.services.messages;
    const QString titre = mContexte.etat->titreEditeur;
    BilanImport bilan;
    // With no file given, as from the menu, the open dialog asks for one; an empty answer means
    // cancelled, and the empty bilan is returned.
    const QString fichier = fichierDonne.isEmpty() ? demande(false, QString()) : fichierDonne;
    if (fichier.isEmpty())
        return bilan;
    QString erreur;
    AnalyseArchive analyse;
    {
        Sablier sablier;
        analyse = analyse_fichier_archive(fichier, &erreur);
    }
    // A non-empty error means the archive was refused before anything was written.
    if (!erreur.isEmpty()) {
        bilan.erreur = erreur;
        messages.affiche(QCoreApplication::translate("kav::PartageTheme", "Le thème de ") + QDir::toNativeSeparators(fichier)
                             + QCoreApplication::translate("kav::PartageTheme", " ne peut pas être importé, rien n'a été écrit :") + kCrLf + erreur,
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
        return bilan;
    }
    const QString themes = dossier_themes();
    QString nom = analyse.controle.nomTheme;
    // Stays Refuser when no theme of that name or description is found.
    SiThemeExiste siExiste = SiThemeExiste::Refuser;
    // The same theme brought in again: by its name, or by the description
    // the game lists it under.
    const Descripteur descripteur = descripteur_archive(analyse);
    QString existant;
    // The name is checked first, taking the folder's spelling as resolved on disk; only when it is
    // absent does the description search run.
    if (QFileInfo::exists(dans_dossier(themes, nom)))
        existant = QFileInfo(resoudre_chemin(dans_dossier(themes, nom))).fileName();
    else if (const auto meme = theme_de_description(themes, descripteur.description))
        existant = QFileInfo(QDir::cleanPath(meme->dossier)).fileName();
    if (!existant.isEmpty()) {
        const QString libre = nom_libre(themes, nom);
        const QString description = description_de_copie(themes, descripteur.description);
        QString texte = QCoreApplication::translate("kav::PartageTheme", "Un thème ") + guillemets(existant);
        // The present theme's own description is quoted in the question only when it has one.
        const auto present = lit_descripteur(dans_dossier(themes, existant));
        if (present && !present->description.trimmed().isEmpty())
            texte += QCoreApplication::translate("kav::PartageTheme", ", décrit ") + guillemets(present->description.trimmed()) + QStringLiteral(",");
        texte += QCoreApplication::translate("kav::PartageTheme", " est déjà là.") + kCrLf + kCrLf
                 + QCoreApplication::translate("kav::PartageTheme", "Oui : importer celui-ci comme une copie, sous le nom ") + guillemets(libre)
                 + QCoreApplication::translate("kav::PartageTheme", " et décrite ") + guillemets(description) + QLatin1Char('.') + kCrLf
                 + QCoreApplication::translate("kav::PartageTheme", "Non : ajouter au thème ") + guillemets(existant)
                 + QCoreApplication::translate("kav::PartageTheme", " les seuls fichiers qui lui manquent, sans en remplacer aucun.") + kCrLf
                 + QCoreApplication::translate("kav::PartageTheme", "Annuler : ne rien importer.");
        const Messages::Reponse choix =
            messages.affiche(texte, Messages::Icone::Question, Messages::Boutons::OuiNonAnnuler, titre);
        if (choix == Messages::Reponse::Annuler)
            return bilan;
        // Oui imports a copy under the free name; Non adds missing files to the existing folder,
        // whose name then replaces the archive's.
        if (choix == Messages::Reponse::Oui) {
            siExiste = SiThemeExiste::NouveauNom;
        } else {
            siExiste = SiThemeExiste::AjouterManquants;
            nom = existant;
        }
    }
    VerificationTheme verification;
    {
        Sablier sablier;
        // The target folder name is passed only when adding missing files; otherwise it is empty.
        bilan = importe_theme(fichier, themes, siExiste == SiThemeExiste::AjouterManquants ? nom : QString(),
                              siExiste);
        // The check runs only after a successful import, under the same Sablier.
        if (bilan.fait)
            verification = verifie_theme_editeur(bilan.dossierTheme);
    }
    if (!bilan.fait) {
        messages.affiche(bilan.erreur, Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
        return bilan;
    }
    const QString texte = bilan.texte();
    montre(texte + kCrLf + kCrLf + QCoreApplication::translate("kav::PartageTheme", "Vérification du thème :") + kCrLf
           + verification.lignes().join(kCrLf) + kCrLf);
    return bilan;
}

} // namespace kav
