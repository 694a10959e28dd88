/*
 * Runs "copy to another file" from the menu. A chooser picks the target questionnaire and its
 * theme folders. A target whose lock is held by another editor is refused. Otherwise
 * copie_question does the work, and its result becomes a warning or an information message. An
 * empty choice does nothing.
 */
#include "questionnaire/copieversautre.h"

#include "core/messages.h"
#include "core/verrou.h"
#include "garde/gardefichier.h"
#include "questionnaire/copiequestion.h"
#include "questionnaire/documentquestionnaire.h"
#include "themes/catalogue.h"
#include "themes/choixfichier.h"

#include <QDir>
#include <QCoreApplication>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void avertit(ContexteEditeur &contexte, const QString &texte)
{
    contexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                        contexte.etat->titreEditeur);
}

} // namespace

void copie_vers_autre_fichier(ContexteEditeur &contexte, DocumentQuestionnaire &document, int n,
                              QWidget *fenetre)
{
    const EtatEditeur &etat = *contexte.etat;
    // Media come from the current theme's folders, taken from the editor state, and go to the
    // folders of the theme chosen in the dialog.
    const DossiersTheme origine{etat.dossierImages, etat.dossierSons, etat.dossierQuestions};
    QString cible;
    DossiersTheme destination;
    {
        // The enclosing block destroys the chooser before any message box is shown.
        ChoixFichier choix(contexte, ChoixFichier::Mode::Ouverture, fenetre);
        choix.exec();
        cible = choix.choisi();
        destination = choix.dossiersChoisis();
    }
    // A questionnaire open in another editor would lose the question at its
    // next save, or ask about a change its teacher never made.
    TitulaireVerrou titulaire;
    // The open questionnaire's own lock is held by this editor. A target sharing its lock path is
    // therefore not counted as held elsewhere, and copie_question reports it as the source file
    // instead.
    const bool siens = document.garde().tenu()
                       && Verrou::chemin_verrou(cible) == Verrou::chemin_verrou(document.chemin());
    if (!cible.isEmpty() && !siens && Verrou::examine(cible, &titulaire) == Verrou::Etat::TenuAilleurs) {
        avertit(contexte, GardeFichier::texteTitulaire(GardeFichier::Genre::Questionnaire, titulaire,
                                                       contexte.services.horloge->maintenant())
                              + QCoreApplication::translate("CopieVersAutre", " La question n'y a pas été copiée."));
    } else if (!cible.isEmpty()) {
        const ResultatCopieQuestion r = copie_question(document.questionnaire().fiche(n), cible,
                                                       document.chemin(), origine, destination);
        // The path is shown with native separators and in upper case, as in the document's other
        // messages.
        const QString nomCible = QDir::toNativeSeparators(cible).toUpper();
        switch (r.etat) {
        case ResultatCopieQuestion::Etat::FichierOrigine:
            avertit(contexte, QCoreApplication::translate("CopieVersAutre", "Vous ne pouvez pas déplacer les données vers le fichier d'origine !"));
            break;
        case ResultatCopieQuestion::Etat::EcritureImpossible:
            avertit(contexte, QCoreApplication::translate("CopieVersAutre", "Le fichier questionnaire : ") + nomCible
                                  + QCoreApplication::translate("CopieVersAutre", " n'a pas pu être complété.") + kCrLf + r.erreur);
            break;
        case ResultatCopieQuestion::Etat::Copiee:
            contexte.services.messages->affiche(QCoreApplication::translate("CopieVersAutre", "Copie réalisée vers : ") + nomCible,
                                                Messages::Icone::Information, Messages::Boutons::Ok,
                                                etat.titreEditeur);
            // The copy counts as done even when some media did not follow; missing names are
            // listed first, then the names that failed to copy.
            if (!r.absents.isEmpty() || !r.echecs.isEmpty()) {
                avertit(contexte,
                        QCoreApplication::translate("CopieVersAutre", "Ces fichiers n'ont pas pu être copiés dans le thème du questionnaire : ")
                            + nomCible + kCrLf + (r.absents + r.echecs).join(QStringLiteral(", ")) + kCrLf
                            + QCoreApplication::translate("CopieVersAutre", "(absents du dossier du thème d'origine ou impossibles à écrire)."));
            }
            break;
        }
    }
}

} // namespace kav
