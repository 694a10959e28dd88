// A circuit file: the pieces the circuit editor shows, whether the game may
// draw it, the board the game loads and the cars' walk on it, and the editor's
// walk that rebuilds the file from the pieces.
// Properties: every move stays on the board; on a circuit the game may draw,
// each car comes back to the start within 35 moves; a circuit the editor's
// walk accepts is one the game may draw, with the same pieces on its loop.
#include "commun.h"

#include "core/circuit.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const QStringList pieces = kav::pieces_depuis_octets(entree);
    KAV_VERIFIE(pieces.size() == kav::kCases);
    const bool valide = kav::circuit_valide_octets(entree);

    for (int joueurs = 1; joueurs <= 2; ++joueurs) {
        kav::Circuit circuit;
        circuit.charge_octets(entree, joueurs);
        KAV_VERIFIE(circuit.tags().size() == kav::kCases);
        KAV_VERIFIE(circuit.caseIndicateur() < kav::kCases);
        // Player 1 is the red car, player 2 the blue one; 0 is no car at all,
        // whose walk must stay on the board all the same.
        for (int joueur = 0; joueur <= joueurs; ++joueur) {
            KAV_VERIFIE(circuit.case_visee(joueur, 3) >= 0
                        && circuit.case_visee(joueur, 3) < kav::kCases);
            bool arrive = false;
            for (int pas = 0; pas < kav::kCases && !arrive; ++pas) {
                const kav::Circuit::Pas p = circuit.avance_voiture(joueur);
                KAV_VERIFIE(p.cellule >= 0 && p.cellule < kav::kCases);
                arrive = p.arrivee;
            }
            if (valide && joueur >= 1)
                KAV_VERIFIE(arrive);
        }
    }

    kav::fuzz::MessagesMuets messages;
    const kav::ResultatCircuit resultat =
        kav::construit_circuit(pieces, messages, QStringLiteral("Circuit"));
    KAV_VERIFIE(resultat.accepte == (messages.appels == 0));
    KAV_VERIFIE(resultat.visites.size() <= kav::kCases + 1);
    if (resultat.accepte) {
        KAV_VERIFIE(kav::circuit_valide(resultat.tags));
        const QStringList relues = kav::pieces_depuis_lignes(resultat.tags);
        for (int cellule : resultat.visites)
            KAV_VERIFIE(relues.at(cellule) == pieces.at(cellule));
    }
    return 0;
}
