#pragma once

#include "core/theme.h"

#include <QString>

#include <array>

namespace kav {

class Hasard;

// A help or an explanation: a text, a picture and a sound, each full path or
// text possibly empty.
struct ContenuComplement
{
    QString texte;
    QString image;
    QString son;

    // Something for the viewer to show: a text or a picture.
    bool a_montrer() const;
    // A sound with nothing to show: played at once, without the viewer.
    bool son_seul() const;
    bool vide() const { return !a_montrer() && son.trimmed().isEmpty(); }
};

// One question put to a player, without any window: the answers kept by the
// stake, their rows in random order, and the judging of the clicks.
class QuestionPosee
{
public:
    enum class Etat { AttenteReponse, MontreBonneReponse, Fermee };
    enum class Jugement { Juste, Fausse, JusteApresFausse, Ignore };

    static constexpr int kLignes = 5;

    // How many answers a stake offers: 1 gives 2, 2 gives 3, 3 gives 5.
    static int reponses_pour_mise(int mise);

    // fiche as fetched by the game (media as full paths), nbLues the number
    // of answer lines read. Only the answers that are not blank are offered,
    // the right one first; none when the right one is blank. At stake 3 the
    // help loses its text.
    QuestionPosee(const FicheQuestion &fiche, int nbLues, int mise, Hasard &hasard);

    const FicheQuestion &fiche() const { return mFiche; }
    int nb_reponses() const { return mNbReponses; }
    Etat etat() const { return mEtat; }

    // The answer index shown on a row (0 is the right answer), -1 for an
    // empty row.
    int reponse_de_ligne(int ligne) const;
    QString texte_de_ligne(int ligne) const;
    // The row of the right answer, -1 when none is offered.
    int ligne_juste() const { return mLigneJuste; }
    // Rows the player may click in the current state.
    bool cliquable(int ligne) const;

    bool aide_presente() const { return !aide().vide(); }
    ContenuComplement aide() const;
    ContenuComplement explication() const;

    // A click on a row: a first click judges the answer; after a wrong one,
    // only the right row closes the question.
    Jugement clic(int ligne);
    // Escape: the question ends. A right answer already clicked stands (the
    // pupil may press Escape while its win sound plays); otherwise the
    // answer is wrong.
    void abandonne();
    // True when the player clicked the right answer first.
    bool reponse_juste() const { return mJuste; }

private:
    FicheQuestion mFiche;
    int mNbReponses = 0;
    std::array<int, kLignes> mReponseDeLigne{};
    int mLigneJuste = -1;
    Etat mEtat = Etat::AttenteReponse;
    bool mJuste = false;
};

} // namespace kav
