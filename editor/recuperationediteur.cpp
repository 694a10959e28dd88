/*
 * Ties the editor to a recovery guard for questionnaires. Each content change from the editor is
 * passed to the guard, which calls `releve` to snapshot the open questionnaire and tell whether it
 * differs from the file on disk. At start-up, `proposeAuDemarrage` offers copies left behind:
 * circuit copies through a plan dialog, and questionnaire copies by reopening them in the editor.
 * `mVu` holds the path the guard was last told about, and it is shared by the change handler and
 * the restore.
 */
#include "recuperationediteur.h"

#include "editeur.h"
#include "circuit/pplan.h"

#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/messages.h"
#include "core/services.h"

#include <QFile>
#include <QFileInfo>

namespace kav {

RecuperationEditeur::RecuperationEditeur(Editeur &editeur, const QString &dossier, Horloge &horloge,
                                         QObject *parent)
    : QObject(parent)
    , mEditeur(editeur)
    , mHorloge(horloge)
    , mGardien(CopieRecuperation::Genre::Questionnaire, dossier, horloge, [this] { return releve(); })
{
    connect(&editeur, &Editeur::contenuTouche, this, [this] {
        // An empty path when no questionnaire is open, so closing one also counts as a change of
        // path.
        const QString chemin = mEditeur.etat() == Editeur::Etat::QuestionnaireOuvert
                                   ? mEditeur.cheminQuestionnaire()
                                   : QString();
        // The first word of a questionnaire just opened: the file as read.
        if (chemin != mVu) {
            mVu = chemin;
            // The guard hears of a new path before the change itself is reported.
            mGardien.ouvert(chemin);
        }
        mGardien.changement();
    });
    // Not saved by choice: kept with the refused copies for some days.
    connect(&editeur, &Editeur::travailAbandonne, this, [this] { mGardien.metDeCote(); });
}

QString RecuperationEditeur::titre(const QString &chemin, const QString &intitule)
{
    return titre_questionnaire(chemin, intitule);
}

GardienRecuperation::Releve RecuperationEditeur::releve()
{
    GardienRecuperation::Releve r;
    // An empty snapshot when nothing is open or the questionnaire is read-only.
    if (mEditeur.etat() != Editeur::Etat::QuestionnaireOuvert || mEditeur.lectureSeule())
        return r;
    r.original = mEditeur.cheminQuestionnaire();
    const QStringList lignes = mEditeur.lignesAEnregistrer();
    r.contenu = assemble_lignes(lignes);
    // The typed lines are kept apart only when refus_1252 reports something for them.
    if (!refus_1252(lignes).isEmpty())
        r.lignesTapees = lignes;
    bool lu = false;
    const QByteArray fichier = lit_octets(r.original, &lu);
    // Unsaved when the file cannot be read or its lines differ from the editor's.
    r.nonEnregistre = !lu || decoupe_lignes(fichier) != lignes;
    // Line index 1 is taken as the title; value gives an empty string when there are fewer lines.
    r.titre = titre(r.original, lignes.value(1));
    return r;
}

void RecuperationEditeur::proposeAuDemarrage(Messages &messages)
{
    const DossierRecuperation dossier(mGardien.dossier());
    const QDateTime maintenant = mHorloge.maintenant();
    // Old copies are purged even in read-only mode.
    dossier.purge(maintenant);
    // Nothing could be saved from here: the copies wait for an editor that can.
    if (mEditeur.lectureSeule())
        return;
    bool repris = false;
    for (const DossierRecuperation::Trouvee &t : dossier.delaissees(maintenant)) {
        // Each circuit copy is asked about, however many questionnaire copies were reopened; a
        // refused one is set aside.
        if (t.copie.genre == CopieRecuperation::Genre::Circuit) {
            if (messages.affiche(question_recuperation(t.copie), Messages::Icone::Question,
                                 Messages::Boutons::OuiNon, mEditeur.contexte().etat->titreEditeur)
                == Messages::Reponse::Oui) {
                PPlan plan(mEditeur.contexte(), &mEditeur);
                plan.retablit(t);
                plan.exec();
            } else {
                dossier.metDeCote(t.fichier, maintenant);
            }
            continue;
        }
        // The file already holds that work (saved just before the end).
        bool lu = false;
        const QByteArray fichier = lit_octets(t.copie.original, &lu);
        // A copy whose lines already match its file is deleted without asking.
        if (lu && decoupe_lignes(fichier) == t.copie.lignes()) {
            QFile::remove(t.fichier);
            continue;
        }
        // Only one questionnaire copy is reopened per start; later ones are neither asked about
        // nor removed.
        if (repris)
            continue;
        const Messages::Reponse r = messages.affiche(question_recuperation(t.copie),
                                                     Messages::Icone::Question, Messages::Boutons::OuiNon,
                                                     mEditeur.contexte().etat->titreEditeur);
        if (r == Messages::Reponse::Oui) {
            mEditeur.ouvrirContenu(t.copie.original, t.copie.lignes(), t.copie.origine, &t.copie.auteur);
            // Setting `mVu` to the reopened path keeps the next change from calling `ouvert`
            // again, and `reprend` hands the copy to the guard instead.
            mVu = t.copie.original;
            mGardien.reprend(t);
            repris = true;
        } else {
            dossier.metDeCote(t.fichier, maintenant);
        }
    }
}

} // namespace kav
