#pragma once

#include <QString>

#include <array>

namespace kav {

// What the viewer shows: the help, the explanation after a wrong answer, or
// the explanation after a right one. The values are those of the stored
// mode numbers 1 to 3.
enum class ModeComplement { Aide = 1, ApresFausse = 2, ApresJuste = 3 };

// What the question window saw of the player's answer, for the class
// record: filled while the window is open, read when it has closed.
struct BilanQuestion
{
    bool repondu = false;    // an answer was clicked (not Escape alone)
    bool aide = false;       // the help was opened or played
    bool juste_premier_clic = false; // the first answer clicked was the right one
    int clics_faux = 0;
    qint64 ms_premier_clic = -1;
    QString reponse_fausse;  // the text of the wrong answer clicked
    QString texte_question;
};

// The values the game's windows share for one run: one game per run, so the
// set is never reset. Player indexes are 1 (red) and 2 (blue); index 0 of the
// per-player arrays is unused. Questionnaire numbers run from 1 to 10. The
// sound switch lives in Sonorisation.
struct EtatJeu
{
    int nb_joueurs = 0;
    std::array<QString, 3> dossier_theme;
    std::array<int, 3> explications_si_juste{};
    // The languages of each player's theme (codes of langues.h): its
    // questions, help and explanations, and its answers, each read aloud
    // by the voice of its language.
    std::array<QString, 3> langue_questions;
    std::array<QString, 3> langue_reponses;
    QString theme_choisi;

    std::array<std::array<QString, 11>, 3> titres_questionnaires;
    std::array<std::array<QString, 11>, 3> ordre_questions;
    std::array<int, 3> nb_questionnaires{};

    // Questions, answers, help and turns are read aloud (the title screen's
    // switch, the command line, or a theme that asks for it).
    bool lecture_voix = false;

    int joueur_actif = 1;
    int mise = 1;
    int num_questionnaire = 1;
    int num_question = 1;
    bool reponse_juste = false;
    bool arrivee = false;
    BilanQuestion bilan;

    int attente = 0;
    int image_visee = 7;
    int image_precedente = 7;

    // Inputs of the help and explanation viewer.
    ModeComplement mode_complement = ModeComplement::Aide;
    QString texte_complement;
    QString image_complement;
    QString son_complement;
};

} // namespace kav
