// The editor's recovery copies, read back at start from the user's data
// folder: any bytes give a copy or nothing, and a copy read back is written
// again to the same bytes, so a copy offered is exactly the one kept.
#include "commun.h"

#include "core/recuperation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const std::optional<kav::CopieRecuperation> copie =
        kav::CopieRecuperation::depuis(kav::fuzz::octets(donnees, taille));
    if (!copie)
        return 0;
    const QByteArray ecrite = copie->serialise();
    const std::optional<kav::CopieRecuperation> relue = kav::CopieRecuperation::depuis(ecrite);
    KAV_VERIFIE(relue.has_value());
    KAV_VERIFIE(relue->serialise() == ecrite);
    KAV_VERIFIE(relue->lignes() == copie->lignes());
    (void)kav::question_recuperation(*relue);
    return 0;
}
