// The update reminder's data file. Properties: the new text keeps the next day
// under the tag, and read again the same day it is neither due nor rewritten;
// the tag routines give back the value they were given.
#include "commun.h"

#include "core/fichiers.h"
#include "core/codage1252.h"
#include "core/rappel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    // The day comes from the last bytes, so the schedule's three seasons are
    // all reached.
    const int mois = taille > 0 ? donnees[taille - 1] % 12 + 1 : 5;
    const QDate aujourdhui(2026, mois, taille > 1 ? donnees[taille - 2] % 28 + 1 : 10);

    kav::fuzz::MessagesMuets messages;
    const kav::ExamenRappel examen = kav::examine_rappel(entree, aujourdhui, &messages);
    KAV_VERIFIE(messages.appels == 0);
    KAV_VERIFIE(!examen.du || examen.ecrire);
    if (examen.ecrire) {
        const QString jour = kav::prochain_rappel(aujourdhui);
        KAV_VERIFIE(kav::valeur_cle(kav::cle_rappel(), examen.texte) == jour);
        const QByteArray ecrit = kav::assemble_lignes(kav::decoupe_lignes(kav::encode1252(examen.texte)));
        const kav::ExamenRappel ensuite = kav::examine_rappel(ecrit, aujourdhui);
        KAV_VERIFIE(!ensuite.du && !ensuite.ecrire);
    }

    const QString texte = kav::texte_depuis_octets(entree);
    const QString valeur = QStringLiteral(" 21-03-2027 ");
    KAV_VERIFIE(kav::valeur_cle(QStringLiteral("[X]"), kav::change_cle(QStringLiteral("[X]"), texte, valeur))
                == valeur.trimmed());
    return 0;
}
