// The editor's reading of a questionnaire. Property: the editor's save is
// stable. A file read, saved and read again gives blocks that a second save
// writes byte for byte the same, so opening and saving a questionnaire twice
// never changes it further.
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
    const QByteArray seconde = enregistre(relue);
    KAV_VERIFIE(relue.fiches.size() == lecture.fiches.size());
    KAV_VERIFIE(seconde == premiere);
    return 0;
}
