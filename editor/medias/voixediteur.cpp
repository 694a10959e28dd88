/*
 * Drives the synthetic voice from the editor's question window. Both actions first ask refus and
 * warn with its text when it is not empty. creerVoix speaks one part of the shown question into a
 * free name in the sound folder and attaches that name as one undoable change. faireParler first
 * offers to redo outdated voices. It then voices every filled question that has no sound, under a
 * cancellable progress window, records the whole batch as a single change and ends with a summary
 * message.
 */
#include "medias/voixediteur.h"

#include "core/enregistrement.h"
#include "core/messages.h"
#include "core/voix.h"
#include "garde/gardefichier.h"
#include "questionnaire/documentquestionnaire.h"
#include "questionnaire/panneauquestion.h"
#include "base/fenetres.h"
#include "base/fichiersediteur.h"

#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>

namespace kav {

namespace {

// Messages join their lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

VoixEditeur::VoixEditeur(ContexteEditeur &contexte, DocumentQuestionnaire &document, PanneauQuestion &panneau,
                         QWidget *fenetre)
    : QObject(fenetre)
    , mContexte(contexte)
    , mEtatEditeur(*contexte.etat)
    , mDocument(document)
    , mPanneau(panneau)
    , mFenetre(fenetre)
{
}

void VoixEditeur::avertit(const QString &texte)
{
    mContexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mEtatEditeur.titreEditeur);
}

// The checks run in a fixed order and the first reason found wins: read-only themes folder, the
// document's guard, no voice installed, then the voice's own text about the theme's question
// language, which is empty when the voice can speak it.
QString VoixEditeur::refus() const
{
    if (mEtatEditeur.lectureSeule)
        return tr("Le dossier des thèmes est en lecture seule : aucune voix ne peut y être "
                              "enregistrée.");
    if (mDocument.garde().lectureSeule())
        return mDocument.garde().raison();
    if (!mContexte.services.voix)
        return tr("Aucune voix de synthèse n'est installée.");
    // The voice of the theme's questions, and no other.
    return mContexte.services.voix->absence_langue(langue_questions_du_theme(mEtatEditeur.dossierQuestions));
}

// Only an explicit Oui replaces the file; Non is the default button, and any other answer keeps
// the existing file.
bool VoixEditeur::demandeRemplacement(const QString &existant, const QString &nouveau)
{
    return mContexte.services.messages->affiche(texte_remplacement(QFileInfo(existant), QFileInfo(nouveau)),
                                                Messages::Icone::Question, Messages::Boutons::OuiNonParDefautNon,
                                                titre_remplacement(mEtatEditeur.titreEditeur))
           == Messages::Reponse::Oui;
}

void VoixEditeur::creerVoix(PartieVoix partie)
{
    if (!mDocument.ouvert())
        return;
    if (const QString r = refus(); !r.isEmpty()) {
        avertit(r);
        return;
    }
    const int n = mPanneau.questionCourante();
    // The panel's question is put away before fiche(n) is read, so the text spoken comes after
    // whatever the panel stores.
    mPanneau.rangerQuestion(n);
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const QString texte = texte_a_dire(questionnaire.fiche(n), partie);
    // cree_voix would only report SansTexte for a blank text, so the part is named here instead,
    // before any file or hourglass.
    if (texte.isEmpty()) {
        avertit(partie == PartieVoix::Question ? tr("La question n'a pas de texte : la voix n'a rien à dire.")
                : partie == PartieVoix::Aide   ? tr("L'aide n'a pas de texte : la voix n'a rien à dire.")
                                               : tr("L'explication n'a pas de texte : la voix n'a rien à dire."));
        return;
    }
    // The hourglass is ended inside the replace callback, before the question is asked, and again
    // once cree_voix returns, whichever path it took.
    Sablier sablier;
    // The name comes from nom_voix_libre, which skips names used by other fields of this
    // questionnaire or by other questionnaires of the theme.
    const VoixCreee v = cree_voix(
        *mContexte.services.voix, texte, mEtatEditeur.dossierSons,
        nom_voix_libre(questionnaire, numero_questionnaire(mDocument.chemin()), mEtatEditeur.dossierSons, n, partie),
        [this, &sablier](const QString &existant, const QString &nouveau) {
            sablier.fin();
            return demandeRemplacement(existant, nouveau);
        },
        langue_questions_du_theme(mEtatEditeur.dossierQuestions));
    sablier.fin();
    switch (v.etat) {
    case VoixCreee::Etat::Faite:
        // Undo takes the sound off the question; the file made stays.
        mPanneau.modifieQuestionnaire(tr("la création de la voix de la question %1").arg(n), n,
                                      [&v, n, partie](QuestionnaireOuvert &q) { q.modifiable(n).*champ_son(partie) = v.nom; });
        break;
    case VoixCreee::Etat::Echec:
        avertit(tr("Le fichier : ") + v.nom + tr(" n'a pas pu être écrit.") + kCrLf
                + v.erreur);
        break;
    // Existe means the teacher kept the file already there, so the field is left as it was;
    // SansTexte cannot arise after the check above and needs no message.
    case VoixCreee::Etat::Existe:
    case VoixCreee::Etat::SansTexte:
        break;
    }
}

void VoixEditeur::faireParler()
{
    if (!mDocument.ouvert())
        return;
    if (const QString r = refus(); !r.isEmpty()) {
        avertit(r);
        return;
    }
    mPanneau.rangerQuestion(mPanneau.questionCourante());
    QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    // Outdated voices are offered for redoing before new ones are made; the result is not needed
    // here.
    propose_refaire_voix(mContexte, questionnaire);
    QProgressDialog progression(tr("La voix lit les questions..."), tr("&Arrêter"),
                                0, 1, mFenetre);
    progression.setObjectName(QStringLiteral("progression_voix"));
    progression.setWindowTitle(mEtatEditeur.titreEditeur);
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(0);
    progression.setAutoClose(false);
    progression.setAutoReset(false);
    // Shown at once: the first question takes as long as the others.
    progression.show();
    // The copy taken before the batch is what enregistreChangement gets as the old state, so one
    // undo removes every sound attached below.
    const QuestionnaireOuvert avant = questionnaire;
    const BilanParole bilan = fait_parler_questionnaire(
        questionnaire, *mContexte.services.voix, mEtatEditeur.dossierSons,
        numero_questionnaire(mDocument.chemin()),
        [&progression](int faites, int total, int question) {
            // With nothing to voice the total is 0, and a maximum of 0 is avoided: the bar runs
            // from 0 to 1 and the final call sets 0.
            progression.setMaximum(std::max(total, 1));
            // The final call passes question 0, which leaves the last question's label in place.
            if (question > 0)
                progression.setLabelText(tr("Question %1 (%2 sur %3)...")
                                             .arg(question)
                                             .arg(faites + 1)
                                             .arg(total));
            progression.setValue(faites);
            // Returning false makes fait_parler_questionnaire stop before the next question and
            // mark the summary as cancelled.
            return !progression.wasCanceled();
        },
        [this](const QString &existant, const QString &nouveau) {
            return demandeRemplacement(existant, nouveau);
        },
        langue_questions_du_theme(mEtatEditeur.dossierQuestions));
    progression.close();
    // All the sounds attached are one change, undone at once.
    mDocument.enregistreChangement(avant, tr("la création des voix du questionnaire"),
                                   mPanneau.questionCourante());
    mPanneau.montreApresAnnulation(mPanneau.questionCourante());
    QStringList lignes = lignes_bilan_parole(bilan);
    // The reminder to save appears only when at least one sound was attached.
    if (!bilan.faits.isEmpty())
        lignes << QString() << tr("Les sons sont attachés aux questions : pensez à enregistrer le questionnaire.");
    mContexte.services.messages->affiche(lignes.join(kCrLf),
                                         bilan.reussi() ? Messages::Icone::Information
                                                        : Messages::Icone::Avertissement,
                                         Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
}

} // namespace kav
