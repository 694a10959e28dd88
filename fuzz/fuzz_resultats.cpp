// The class record, read from files that other computers append to on a
// school's share. Properties: any bytes give at most one result per line,
// the same bytes read twice give the same results, and the results table
// made from them counts no more right answers than questions asked.
#include "commun.h"

#include "core/tableauresultats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const QList<kav::LigneResultat> lignes = kav::lit_journal(entree);
    KAV_VERIFIE(lignes.size() <= entree.count('\n') + entree.count('\r') + 1);
    KAV_VERIFIE(kav::lit_journal(entree) == lignes);

    if (!lignes.isEmpty()) {
        const QDate aujourdhui(2026, 12, 14);
        const QList<kav::LigneTableau> tableau = kav::tableau_resultats(
            lignes, lignes.first().theme, 0, kav::PeriodeResultats::Tout, aujourdhui);
        int posees = 0;
        for (const kav::LigneTableau &l : tableau) {
            KAV_VERIFIE(l.posee > 0 && l.justes >= 0 && l.justes <= l.posee);
            posees += l.posee;
        }
        KAV_VERIFIE(posees <= lignes.size());
        kav::texte_tableau(tableau);
        kav::csv_tableau(tableau);
    }
    return 0;
}
