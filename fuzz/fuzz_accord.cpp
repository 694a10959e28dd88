// The editor's and the game's readings of one questionnaire agree on every
// block that both read whole: its question, its five answers (the first being
// the right one), its media names and its texts.
//
// A block is left out of the comparison, with every block after it, when the
// two readings may differ by design: an answer line that begins with "@", "#",
// "&", "*" or "----" (a media, text or end line for the game, an answer for the
// editor), a line "----" that is not "-----" after the answers (the end of the
// block for the game only), or a block that the end of the file cuts.
#include "commun.h"

#include "core/fichiers.h"
#include "core/theme.h"

namespace {

bool reponseAmbigue(const QString &ligne)
{
    return ligne.startsWith(QLatin1Char('@')) || ligne.startsWith(QLatin1Char('#'))
           || ligne.startsWith(QLatin1Char('&')) || ligne.startsWith(QLatin1Char('*'))
           || ligne.startsWith(QLatin1String("----"));
}

// The number of leading blocks that both programs read alike.
int blocsComparables(const QStringList &lignes)
{
    int blocs = 0;
    int i = 2;
    const int n = lignes.size();
    while (i < n) {
        // Question and five answers, then lines up to "-----".
        if (i + 6 > n)
            return blocs;
        for (int r = 1; r <= 5; ++r) {
            if (reponseAmbigue(lignes.at(i + r)))
                return blocs;
        }
        i += 6;
        bool ferme = false;
        while (i < n) {
            const QString &l = lignes.at(i++);
            if (l.startsWith(QLatin1String("-----"))) {
                ferme = true;
                break;
            }
            if (l.startsWith(QLatin1String("----")))
                return blocs;
        }
        if (!ferme)
            return blocs;
        ++blocs;
    }
    return blocs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray entree = kav::fuzz::octets(donnees, taille);
    const kav::LectureQuestionnaire editeur = kav::questionnaire_depuis_octets(entree);
    const int comparables = blocsComparables(kav::decoupe_lignes(entree));
    // The game's reading of every block; fuzz_question_jeu checks that its
    // fetch of question k gives the same block.
    const kav::LectureJeu lecture = kav::blocs_jeu_depuis_octets(entree);
    KAV_VERIFIE(comparables <= editeur.fiches.size());
    KAV_VERIFIE(comparables <= lecture.blocs.size());
    KAV_VERIFIE(lecture.intitule == editeur.intitule);
    for (int k = 1; k <= comparables; ++k) {
        const kav::BlocJeu &jeu = lecture.blocs.at(k - 1);
        const kav::FicheQuestion &attendue = editeur.fiches.at(k - 1);
        KAV_VERIFIE(jeu.fiche.question == attendue.question);
        KAV_VERIFIE(jeu.fiche.reponses[0] == attendue.reponses[0]);
        KAV_VERIFIE(jeu.nbReponses == 5);
        KAV_VERIFIE(jeu.fiche == attendue);
    }
    return 0;
}
