/*
 * Appends one question block to another questionnaire file, then copies the pictures and sounds it
 * names from the source theme's folders into the target theme's. The checks stop at the first
 * failure: the target is the source file, the question is empty, or the file is write-protected.
 * Media are handled only once the block is appended, and each one lands in the missing, failed or
 * copied list.
 */
#include "questionnaire/copiequestion.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "base/fichiersediteur.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

namespace kav {

namespace {

struct Media
{
    const QString *nom;
    bool image;
};

} // namespace

ResultatCopieQuestion copie_question(const FicheQuestion &fiche, const QString &cible,
                                     const QString &cheminQuestionnaire,
                                     const DossiersTheme &origine, const DossiersTheme &destination)
{
    ResultatCopieQuestion r;
    if (cible == cheminQuestionnaire || meme_fichier(cible, cheminQuestionnaire)) {
        r.etat = ResultatCopieQuestion::Etat::FichierOrigine;
        return r;
    }
    if (fiche.question.trimmed().isEmpty()) {
        r.etat = ResultatCopieQuestion::Etat::EcritureImpossible;
        r.erreur = QCoreApplication::translate("CopieQuestion", "La question affichée est vide : il n'y a rien à copier.");
        return r;
    }
    if (protege_en_ecriture(cible)) {
        r.etat = ResultatCopieQuestion::Etat::EcritureImpossible;
        r.erreur = QCoreApplication::translate("CopieQuestion", "fichier protégé en écriture");
        return r;
    }
    if (!ajoute_fiche(cible, fiche, &r.erreur)) {
        r.etat = ResultatCopieQuestion::Etat::EcritureImpossible;
        return r;
    }
    const Media medias[] = {{&fiche.image, true},          {&fiche.son, false},
                            {&fiche.imageExplication, true}, {&fiche.sonExplication, false},
                            {&fiche.imageAide, true},      {&fiche.sonAide, false}};
    for (const Media &m : medias) {
        const QString &nom = *m.nom;
        if (nom.trimmed().isEmpty())
            continue;
        // A name that nom_media_sur rejects is never looked for on disk and counts as missing.
        if (!nom_media_sur(nom)) {
            r.absents.append(nom);
            continue;
        }
        const QString dossierCible = m.image ? destination.images : destination.sons;
        const QString dossierSource = m.image ? origine.images : origine.sons;
        const QString arrivee = dans_dossier(dossierCible, nom);
        // A file of that name already in the target theme is kept as it is and is not reported,
        // even if its content differs.
        if (QFileInfo::exists(arrivee))
            continue;
        const QString depart = dans_dossier(dossierSource, nom);
        if (!fichier_existe(depart)) {
            // Several fields can name the same file, and a missing name is listed only once here.
            if (!r.absents.contains(nom))
                r.absents.append(nom);
            continue;
        }
        QDir().mkpath(resoudre_chemin(dossierCible));
        QString erreur;
        if (copie_remplace(depart, arrivee, &erreur))
            r.copies.append(nom);
        else
            r.echecs.append(nom);
    }
    return r;
}

} // namespace kav
