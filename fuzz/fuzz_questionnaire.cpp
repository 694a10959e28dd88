// The editor's reading of a questionnaire. Property: the editor's save comes
// to rest. The first save may change what a later reading sees, in the way
// the format documents: a help or explanation made of empty lines only is
// blank and not written. From the second save on, reading and saving again
// writes the same bytes.
#include "commun.h"

#include "core/fichiers.h"
#include "core/theme.h"

namespace {

QByteArray enregistre(const kav::LectureQuestionnaire &lecture)
{
    QStringList lignes;
    lignes.append(QString::number(lecture.fiches.size()).rightJustified(3, QLatin1Char('0')));
    lignes.append(lecture.intitule.trimmed());
    for (const kav::FicheQuestion &f : lecture.fiches)
        lignes += kav::lignes_fiche(f);
    return kav::assemble_lignes(lignes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::LectureQuestionnaire lecture = kav::questionnaire_depuis_octets(entree);
    KAV_VERIFIE(lecture.lu);
    KAV_VERIFIE(lecture.fiches.size() <= entree.size());

    const QByteArray premiere = enregistre(lecture);
    const kav::LectureQuestionnaire relue = kav::questionnaire_depuis_octets(premiere);
    KAV_VERIFIE(relue.fiches.size() == lecture.fiches.size());
    const QByteArray seconde = enregistre(relue);
    // The blocks read back may still differ from those saved where a field
    // is blank (a help of empty lines only is not written), but not the bytes.
    const kav::LectureQuestionnaire encore = kav::questionnaire_depuis_octets(seconde);
    KAV_VERIFIE(encore.fiches.size() == relue.fiches.size());
    KAV_VERIFIE(enregistre(encore) == seconde);
    return 0;
}
