// The lines of a Windows-1252 text, and the whole text as the tag routines see
// it. Properties: no line holds a CR or an LF, and lines written back and read again
// are the same lines (every byte value survives the round trip).
#include "commun.h"

#include "core/fichiers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const QStringList lignes = kav::decoupe_lignes(entree);
    for (const QString &ligne : lignes)
        KAV_VERIFIE(!ligne.contains(QLatin1Char('\r')) && !ligne.contains(QLatin1Char('\n')));
    KAV_VERIFIE(lignes.size() <= entree.size());
    KAV_VERIFIE(kav::decoupe_lignes(kav::assemble_lignes(lignes)) == lignes);

    const QString texte = kav::texte_depuis_octets(entree);
    KAV_VERIFIE(texte.isEmpty() || texte.endsWith(QStringLiteral("\r\n")));
    kav::valeur_numerique(texte);
    return 0;
}
