// The game's reading of a questionnaire: whether it can be played and the
// fetch of question k for a few k (the first byte picks one of them).
// Properties: at most five answers; a k below 1 fetches block 1, and any k
// past the last block fetches the last block.
#include "commun.h"

#include "core/fichiers.h"
#include "core/theme.h"

namespace {

bool memeBloc(const kav::BlocJeu &a, const kav::BlocJeu &b)
{
    return a.fiche == b.fiche && a.nbReponses == b.nbReponses && a.ligneImage == b.ligneImage
           && a.intitule == b.intitule;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const int choisi = taille > 0 ? donnees[0] % 8 : 1;
    const kav::BlocJeu bloc = kav::bloc_jeu_depuis_octets(entree, choisi);
    KAV_VERIFIE(bloc.nbReponses >= 0 && bloc.nbReponses <= 5);

    const kav::BlocJeu premier = kav::bloc_jeu_depuis_octets(entree, 1);
    KAV_VERIFIE(memeBloc(kav::bloc_jeu_depuis_octets(entree, 0), premier));
    KAV_VERIFIE(memeBloc(kav::bloc_jeu_depuis_octets(entree, -5), premier));

    // There are never more blocks than lines.
    const int lignes = kav::decoupe_lignes(entree).size();
    const kav::BlocJeu dernier = kav::bloc_jeu_depuis_octets(entree, lignes + 1);
    KAV_VERIFIE(memeBloc(kav::bloc_jeu_depuis_octets(entree, 2147483647), dernier));

    if (kav::questionnaire_complet(entree)) {
        const int nombre = kav::entete_depuis_octets(entree).nombre;
        KAV_VERIFIE(nombre >= 1 && nombre <= 99);
    }
    return 0;
}
