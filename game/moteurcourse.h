#pragma once

#include "core/circuit.h"

#include <QString>

#include <array>
#include <functional>

namespace kav {

struct EtatJeu;
class Hasard;
class Messages;
class Sonorisation;
class VueCourse;
class Voix;

// Where a game stands. Only Choosing accepts a stake, so a click that reaches
// the board while a turn runs (during a pause, for instance) never starts a
// second turn.
enum class Phase {
    Preparing,   // before the board is shown
    Choosing,    // the active player may click a stake, the sound or quit
    Questioning, // from the click on a stake until the question window closes
    Moving,      // the car moves square by square
    Passing,     // the turn indicator turns to the other player
    Winning,     // the win picture and its sounds
    Ending,      // the end picture and its sounds, then the board closes
};

// The race rules over the 35 squares and the game state: the questionnaires
// of each player, the labels of the squares, one turn from the stake to the
// turn change, the win and the end. The question window, the sounds, the
// messages, the random numbers and the board on screen are injected.
class MoteurCourse
{
public:
    // Asks the question described by etat.mise, num_questionnaire and
    // num_question; leaves the answer in etat.reponse_juste.
    using PoseQuestion = std::function<void()>;

    MoteurCourse(EtatJeu &etat, Sonorisation &sons, Messages &messages, Hasard &hasard,
                 VueCourse &vue);

    void setPoseQuestion(PoseQuestion pose) { mPoseQuestion = std::move(pose); }
    // The four credit labels of the win picture: red's description and
    // "par " + author, then blue's.
    void setCredits(const std::array<QString, 4> &credits) { mCredits = credits; }
    // The voice that says whose turn it is when reading aloud is on; none:
    // nothing is said.
    void setVoix(Voix *voix) { mVoix = voix; }

    Phase phase() const { return mPhase; }
    const Circuit &circuit() const { return mCircuit; }
    // The two-digit number held by the label of a square ("" on grass).
    QString numero_case(int cellule) const;
    QString texte_case(int cellule) const;

    void charge_questionnaires();
    // Lays a circuit on the board; the first grass square takes the turn
    // indicator. Returns false when the file could not be read.
    bool charge_circuit(const QString &fichier);
    void charge_tags(const QStringList &tags); // the same from tags in memory
    // Red begins: labels, red choice bar, the bar blinking.
    void commence();

    void marque_cases(int joueur);
    int question_suivante(int joueur, int numero);

    // The handler of the three zones: one whole turn. Ignored unless the
    // active player is choosing.
    void joue_tour(int mise);
    void joueur_suivant();
    // One event of the turn indicator's timer.
    void pas_animation();
    void victoire();
    void fin_de_partie();

    // The quit button: "On abandonne cette partie ?"; Yes ends the game.
    // Ignored while a turn is being played.
    void quitter();
    // The sound switch; returns the new state.
    bool bascule_son();
    // A click on the win or end picture: everything stops at once.
    void interrompt();
    bool interrompu() const { return mInterrompu; }
    // True while a turn, the quit question or an indicator step is still on
    // the call stack: a click on the end picture stops the sequence, but the
    // handler that played it returns only after its current pause.
    bool occupe() const { return mProfondeur > 0; }
    // Everything of the last game forgotten, for the next players: no
    // circuit, no labels, no credits, back to Preparing. Only when not
    // occupe().
    void reinitialise();

private:
    void joue(const QString &nom);
    // The active player may now choose a stake.
    void attend_mise();
    void tais_toi();
    void avance_une_case();
    bool existe_ressource(const QString &nom) const;

    EtatJeu &mEtat;
    Sonorisation &mSons;
    Messages &mMessages;
    Hasard &mHasard;
    VueCourse &mVue;
    PoseQuestion mPoseQuestion;
    Voix *mVoix = nullptr;
    Circuit mCircuit;
    std::array<QString, kCases> mNumeros;
    std::array<QString, kCases> mTextes;
    std::array<QString, 4> mCredits;
    Phase mPhase = Phase::Preparing;
    bool mInterrompu = false;
    int mProfondeur = 0;
};

} // namespace kav
