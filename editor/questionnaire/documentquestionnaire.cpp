/*
 * Holds the open questionnaire file's state apart from any window: its slots, the undo stack of
 * its changes, its lock guard, and whether a save would change the file. Unsaved is decided by
 * comparing the lines a save would write now with mBase, the lines taken when the file was last
 * read or saved. revoit recomputes this after each stack index change and when the document opens
 * or closes, and it signals only when the answer flips. lire, prendre and fermer reset the stack
 * and the base. ecrire closes up empty slots as an undoable step, writes the file, and takes the
 * written lines as the new base.
 */
#include "questionnaire/documentquestionnaire.h"

#include "base/fichiersediteur.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "garde/gardefichier.h"
#include "themes/catalogue.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QStringList lignes_de(const QuestionnaireOuvert &questionnaire)
{
    // The base and the current lines come from this one function, so a file read and then saved
    // unchanged compares equal.
    return lignes_questionnaire(questionnaire.intitule(), questionnaire.blocsAEnregistrer());
}

} // namespace

DocumentQuestionnaire::DocumentQuestionnaire(ContexteEditeur &contexte, QObject *parent)
    : QObject(parent)
    , mContexte(contexte)
{
    mPile = new QUndoStack(this);
    // Every change, its undo and its redo: unsaved or not, and the recovery
    // copy follows them.
    connect(mPile, &QUndoStack::indexChanged, this, [this] {
        // revoit runs before contenuTouche, so whoever listens already sees the updated unsaved
        // flag.
        revoit();
        Q_EMIT contenuTouche();
    });
    mGarde = new GardeFichier(GardeFichier::Genre::Questionnaire, contexte, contexte.etat->titreEditeur, this);
}

DocumentQuestionnaire::~DocumentQuestionnaire()
{
    // The stack is deleted with this object's children, after this object
    // stopped being a document: its last signals must not reach it.
    mPile->disconnect(this);
}

void DocumentQuestionnaire::setOuvert(bool ouvert)
{
    mOuvert = ouvert;
    revoit();
}

QString DocumentQuestionnaire::dossierTheme() const
{
    // Goes two levels up, from the file to its questions folder and then to the theme folder: a
    // file in T/QUESTION/ gives T/.
    const QString questions = QFileInfo(resoudre_chemin(mChemin)).absolutePath();
    return avec_separateur(QFileInfo(questions).absolutePath());
}

void DocumentQuestionnaire::avertit(const QString &texte)
{
    mContexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mContexte.etat->titreEditeur);
}

void DocumentQuestionnaire::vider()
{
    mQuestionnaire.vider();
}

void DocumentQuestionnaire::fermer()
{
    // Order matters: the base is taken from the emptied slots once mOuvert is false, so revoit
    // ends with nothing unsaved.
    vider();
    mGarde->ferme();
    mOuvert = false;
    mPile->clear();
    prendBase(lignesAEnregistrer());
}

QuestionnaireOuvert::Lecture DocumentQuestionnaire::lire(const QString &chemin)
{
    mChemin = chemin;
    QuestionnaireOuvert::Lecture lecture = QuestionnaireOuvert::Lecture::Absent;
    // A path that exists neither as given nor resolved is a new questionnaire: nothing is loaded,
    // the result stays Absent, and the base below is taken from the slots as they are.
    if (fichier_existe(mChemin) || QFileInfo::exists(resoudre_chemin(mChemin))) {
        lecture = mQuestionnaire.charger(mChemin);
        mPile->clear();
        const QString nom = QDir::toNativeSeparators(mChemin).toUpper();
        // Blocks found empty while reading are announced whatever the outcome of the read.
        Q_EMIT annonce(QuestionnaireOuvert::texteVides(mQuestionnaire.videsALaLecture(), true));
        if (lecture == QuestionnaireOuvert::Lecture::Illisible) {
            avertit(tr("Le fichier questionnaire : ") + nom
                    + tr(" ne peut pas être lu.") + kCrLf
                    + tr("Il n'est pas ouvert, et rien n'y sera écrit."));
            // An unreadable file leaves the slots empty, so the base below is that of an empty
            // questionnaire.
            vider();
        } else if (!mQuestionnaire.surplus().isEmpty()) {
            // For example, a file of 230 questions loads 200 and reports the 30 in surplus as kept
            // at the end.
            avertit(tr("Le fichier questionnaire : ") + nom + tr(" contient ")
                    + QString::number(QuestionnaireOuvert::kPlaces + mQuestionnaire.surplus().size())
                    + tr(" questions.") + kCrLf
                    + tr("Seules les 200 premières sont chargées dans l'éditeur ; les ")
                    + QString::number(mQuestionnaire.surplus().size())
                    + tr(" suivantes sont conservées telles quelles à la fin du fichier lors de l'enregistrement."));
        }
    }
    // The stack is cleared on every path, a missing file included, so no step from the previous
    // questionnaire can be undone into this one.
    mPile->clear();
    prendBase(lignesAEnregistrer());
    return lecture;
}

void DocumentQuestionnaire::prendre(const QString &chemin, const QStringList &lignes)
{
    vider();
    mChemin = chemin;
    // Unsaved as long as a save would change the file: the file as this
    // editor reads it.
    QuestionnaireOuvert fichier;
    // The base is the file as this editor reads it. A file that cannot be read leaves the base
    // unknown, so the taken lines stay unsaved until a save.
    if (fichier.charger(chemin) == QuestionnaireOuvert::Lecture::Lu)
        prendBase(lignes_de(fichier));
    else
        mBaseConnue = false;
    mQuestionnaire.prendre(questionnaire_depuis_lignes(lignes));
    mPile->clear();
    revoit();
}

void DocumentQuestionnaire::prendBase(const QStringList &lignes)
{
    mBase = lignes;
    mBaseConnue = true;
    revoit();
}

void DocumentQuestionnaire::revoit()
{
    // Nothing is unsaved while closed. Once open, the document is unsaved when the base is unknown
    // or the lines differ; a change typed and then undone compares equal again.
    const bool non = mOuvert && (!mBaseConnue || lignesAEnregistrer() != mBase);
    // The signal fires only when the flag flips, not on every change.
    if (non == mNonEnregistre)
        return;
    mNonEnregistre = non;
    Q_EMIT nonEnregistreChange(non);
}

QStringList DocumentQuestionnaire::lignesAEnregistrer() const
{
    return lignes_de(mQuestionnaire);
}

void DocumentQuestionnaire::marqueNonEnregistre()
{
    mBaseConnue = false;
    revoit();
}

QList<ChampHorsCodage> DocumentQuestionnaire::champsHorsCodage(int seule) const
{
    // With seule 0 the check covers the title and every block a save writes; any other value
    // checks only that slot's fiche.
    if (seule == 0)
        return champs_hors_codage(mQuestionnaire.intitule(), mQuestionnaire.blocsAEnregistrer());
    return champs_hors_codage(mQuestionnaire.fiche(seule), seule);
}

void DocumentQuestionnaire::enregistreChangement(const QuestionnaireOuvert &avant, const QString &texte, int place,
                                                 Champ champ)
{
    // The caller has already changed the slots, so avant is compared with the current slots, and
    // the command's first redo only records.
    ChangementQuestionnaire changement = ChangementQuestionnaire::entre(avant, mQuestionnaire);
    if (changement.vide())
        return;
    const bool frappe = champ != Champ::Aucun;
    // A step that is not typing gets a series number of its own, bumped before and after, so that
    // no keystroke merges into it or across it; with mSerieFrappe at 4, the command gets 5 and the
    // counter ends at 6.
    if (!frappe)
        ++mSerieFrappe;
    // The stack owns its commands.
    mPile->push(new CommandeQuestionnaire(mQuestionnaire, std::move(changement), texte, place,
                                          [this](int p) { Q_EMIT aMontrer(p); }, champ, mSerieFrappe));
    if (!frappe)
        ++mSerieFrappe;
}

bool DocumentQuestionnaire::rappelSauvegarde(const std::function<bool()> &enregistre)
{
    // Nothing can be saved in a read-only folder: no question.
    if (mContexte.etat->lectureSeule)
        return true;
    if (!nonEnregistre())
        return true;
    // The buttons say what they do, and the default one keeps the work:
    // Enter, pressed in a hurry, saves.
    const QStringList boutons{tr("Enregistrer"), tr("Ne pas enregistrer"),
                              tr("Annuler")};
    // The answer indexes the button list: 0 saves, 1 abandons the work, and any other answer
    // cancels the command.
    const int choix = mContexte.services.messages->choix(
        tr("Enregistrer les modifications de « ")
            + titre_questionnaire(mChemin, mQuestionnaire.intitule()) + tr(" » ?"),
        Messages::Icone::Question, boutons, mContexte.etat->titreEditeur);
    switch (choix) {
    case 0:
        // A save refused or cancelled stops the command: the work stays.
        return enregistre();
    case 1:
        // Listeners set aside their copy of unsaved work; the slots themselves are not changed
        // here.
        Q_EMIT travailAbandonne();
        return true;
    default:
        return false;
    }
}

bool DocumentQuestionnaire::proposeEnregistrement(const QString &lecteur, const std::function<bool()> &enregistre)
{
    // No question is asked when nothing can or need be saved: a read-only tree or guard, nothing
    // open, or nothing unsaved.
    if (mContexte.etat->lectureSeule || mGarde->lectureSeule() || !mOuvert || !nonEnregistre())
        return true;
    const Messages::Reponse r = mContexte.services.messages->affiche(
        tr("Le questionnaire ouvert a des modifications qui ne sont pas enregistrées. ")
            + lecteur
            + tr(" ne lit que les fichiers enregistrés : une image ou un son que vous "
                             "venez de choisir n'y serait pas vu.")
            + kCrLf + kCrLf + tr("Enregistrer le questionnaire maintenant ?"),
        Messages::Icone::Question, Messages::Boutons::OuiNonAnnuler, mContexte.etat->titreEditeur);
    if (r == Messages::Reponse::Oui)
        return enregistre();
    // Oui returns the save's result, Non lets the window go on unsaved, and any other reply stops
    // it.
    return r == Messages::Reponse::Non;
}

QString DocumentQuestionnaire::cibleEcriture()
{
    // A file changed on disk since it was read is not replaced unasked.
    if (mGarde->lectureSeule()) {
        const QStringList boutons{tr("Enregistrer sous un autre numéro"), tr("Annuler")};
        // Only the first button, index 0, goes on to another number; any other answer gives an
        // empty target.
        if (mContexte.services.messages->choix(
                mGarde->raison() + kCrLf
                    + tr("Les modifications ne peuvent pas y être enregistrées ; elles peuvent "
                                     "l'être sous un autre numéro de questionnaire de ce thème."),
                Messages::Icone::Avertissement, boutons, mContexte.etat->titreEditeur)
            != 0)
            return QString();
        return autreNumero();
    }
    // Otherwise the guard decides before writing: cancel, divert to another number, or write over
    // the open file.
    switch (mGarde->avantEcriture()) {
    case GardeFichier::AvantEcriture::Annuler:
        return QString();
    case GardeFichier::AvantEcriture::AutreNumero:
        return autreNumero();
    case GardeFichier::AvantEcriture::Ecrire:
        break;
    }
    return mChemin;
}

QString DocumentQuestionnaire::autreNumero()
{
    // The new number is sought in the folder that holds the open file.
    const QString dossier = avec_separateur(QFileInfo(resoudre_chemin(mChemin)).absolutePath());
    const ListeQuestionnaires liste = lister_questionnaires(dossier);
    // A file that blocks the numbering stops the search and is named to the teacher with its
    // reason.
    if (!liste.bloquant.isEmpty()) {
        avertit(tr("Aucun nouveau numéro de questionnaire n'est libre dans ce thème : ")
                + QDir::toNativeSeparators(liste.bloquant).toUpper() + kCrLf + liste.raisonBloquant);
        return QString();
    }
    return fichier_serie(dossier, liste.prochainNumero);
}

DocumentQuestionnaire::Ecriture DocumentQuestionnaire::ecrire(const QString &cible, int montree)
{
    Ecriture e;
    e.place = montree;
    const QString nom = QDir::toNativeSeparators(cible).toUpper();
    // Write protection is checked here only when the target is the open file.
    if (cible == mChemin && protege_en_ecriture(mChemin)) {
        e.erreur = tr("Le fichier questionnaire : ") + nom
                   + tr(" est protégé en écriture.") + kCrLf
                   + tr("Le questionnaire n'a pas été enregistré.");
        return e;
    }
    // An empty slot left between questions is closed up, so that no block
    // without a question is written; the panel then shows the same question
    // (or the same empty slot after the questions before it) at its new place.
    int avant = 0;
    // Counts the filled slots before the shown one. With slots 1 and 3 filled and slot 5 shown,
    // avant is 2, so after closing up that slot's question sits at 3.
    for (int k = 1; k < montree; ++k)
        avant += mQuestionnaire.remplie(k) ? 1 : 0;
    // A copy taken before closing up, so that the closing can be recorded as a change and undone.
    const QuestionnaireOuvert slots = mQuestionnaire;
    const QuestionnaireOuvert::BlocsVides vides = mQuestionnaire.refermer();
    if (vides.retires > 0) {
        e.place = qBound(1, avant + 1, QuestionnaireOuvert::kPlaces);
        // Recorded with champ Aucun, so it is a step of its own and starts a new run of typing.
        enregistreChangement(slots, tr("la fermeture des places sans question"), e.place);
        Q_EMIT aMontrer(e.place);
    }
    const QStringList lignes = lignesAEnregistrer();
    QString erreur;
    // On failure the stack is not marked clean and the base is kept, so the work stays unsaved;
    // the closing up stays as an undoable step.
    if (!ecrit_lignes(cible, lignes, &erreur)) {
        e.erreur = tr("Le fichier questionnaire : ") + nom
                   + tr(" n'a pas pu être enregistré.") + kCrLf + erreur + kCrLf
                   + tr("Le fichier précédent n'a pas été modifié.");
        return e;
    }
    // setClean marks this stack index as saved, while the unsaved flag itself comes from comparing
    // lines with the base set below.
    mPile->setClean();
    const Horloge *horloge = mContexte.services.horloge;
    // Without a clock service the system's current time is used.
    const QString heure = (horloge ? horloge->maintenant() : QDateTime::currentDateTime())
                              .toString(QStringLiteral("HH:mm"));
    // Saving under another number makes that file the open one, and the message says the former
    // file was left as it was.
    if (cible != mChemin) {
        e.message = tr("Questionnaire enregistré sous ") + QFileInfo(cible).fileName()
                    + tr(" à ") + heure + QStringLiteral(" ; ")
                    + QFileInfo(mChemin).fileName() + tr(" n'a pas été modifié.");
        mChemin = cible;
    } else {
        e.message = tr("Questionnaire enregistré à ") + heure;
    }
    const QString fermees = QuestionnaireOuvert::texteVides(vides, false);
    if (!fermees.isEmpty())
        e.message += QStringLiteral(" ; ") + fermees;
    // The written lines become the base, so revoit finds nothing unsaved; the guard is then told
    // of the write to cible.
    prendBase(lignes);
    mGarde->ecrit(cible);
    e.ecrit = true;
    return e;
}

} // namespace kav
