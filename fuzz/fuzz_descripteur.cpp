// A theme's "DESCR.TXT" and a questionnaire's head (count and title).
// Property: what is read, written back as the editor writes it, reads the same.
#include "commun.h"

#include "core/fichiers.h"
#include "core/theme.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::Descripteur d = kav::descripteur_depuis_octets(entree);
    KAV_VERIFIE(!d.description.contains(QLatin1Char('\r')) && !d.auteur.contains(QLatin1Char('\r')));

    const kav::Entete e = kav::entete_depuis_octets(entree);
    KAV_VERIFIE(e.lu);
    KAV_VERIFIE(e.nombre >= -1000000000 && e.nombre <= 1000000000);
    const kav::Entete relue = kav::entete_depuis_octets(
        kav::assemble_lignes({QString::number(e.nombre), e.intitule}));
    KAV_VERIFIE(relue.nombre == e.nombre && relue.intitule == e.intitule);
    return 0;
}
