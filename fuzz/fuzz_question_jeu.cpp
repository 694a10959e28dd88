// The game's two readings of a questionnaire: every block (what the theme
// check looks at) and the fetch of question k (what the game asks).
// Properties: they agree on each block; k below 1 fetches block 1 and any k
// past the last block fetches the last one; at most five answers; only the
// last block may be left open by the end of the file.
#include "commun.h"

#include "core/theme.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::LectureJeu lecture = kav::blocs_jeu_depuis_octets(entree);
    KAV_VERIFIE(lecture.lu);
    const int n = lecture.blocs.size();
    for (int i = 0; i < n; ++i) {
        KAV_VERIFIE(lecture.blocs.at(i).nbReponses >= 0 && lecture.blocs.at(i).nbReponses <= 5);
        KAV_VERIFIE(lecture.blocs.at(i).ferme || i == n - 1);
    }

    // A few k, the first byte choosing one inside the file: fetching every k
    // would make one run cost the square of the input.
    const int choisi = n > 0 && taille > 0 ? donnees[0] % n + 1 : 1;
    for (int k : {INT_MIN, 0, 1, choisi, n, n + 1, INT_MAX}) {
        const kav::QuestionJeuBrute q = kav::question_jeu_depuis_octets(entree, k);
        KAV_VERIFIE(q.intitule == lecture.intitule);
        if (n == 0) {
            KAV_VERIFIE(q.fiche == kav::FicheQuestion() && q.nbReponses == 0 && !q.ligneImage);
            continue;
        }
        const kav::BlocJeu &attendu = lecture.blocs.at(std::clamp(k, 1, n) - 1);
        KAV_VERIFIE(q.fiche == attendu.fiche);
        KAV_VERIFIE(q.nbReponses == attendu.nbReponses);
    }
    return 0;
}
