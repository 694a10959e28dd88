#pragma once

#include <QColor>
#include <QString>

namespace kav {

// What the turn engine asks of the board on screen. The board window is one
// implementation; the tests give a recorder.
class VueCourse
{
public:
    virtual ~VueCourse() = default;

    // Shows square `cellule` with the picture `image` of the resources folder.
    virtual void dessine_case(int cellule, const QString &image) = 0;
    // Stacks the seven indicator pictures on the square and hides the square;
    // picture 7 (red begins) is the one shown.
    virtual void place_indicateur(int cellule) = 0;
    // The label of a square: the questionnaire's title, its two-digit number
    // (the label's tag) and the active player's colour. Empty on grass.
    virtual void etiquette(int cellule, const QString &texte, const QString &numero,
                           const QColor &couleur) = 0;

    // The choice bar's two pictures for a player (1 red, 2 blue).
    virtual void couleurs_choix(int joueur) = 0;
    // The labels, the three zones and the bar appear and the bar blinks.
    virtual void montre_choix() = 0;
    // The bar stops blinking; zones, bar and labels disappear.
    virtual void cache_choix() = 0;

    // One step of the turn indicator: picture `cachee` hides, `montree`
    // shows (both 1 to 7).
    virtual void montre_image_anim(int cachee, int montree) = 0;
    virtual void demarre_animation() = 0;
    virtual void arrete_animation() = 0;

    // The win or end picture in place of the board (fin: the end picture on
    // black). The picture is known to exist.
    virtual void montre_tchao(const QString &image, bool fin) = 0;
    // The credit pairs of the win picture, red's and blue's.
    virtual void montre_credits(bool paireRouge, bool paireBleue) = 0;
    virtual void cache_tchao() = 0;

    // The end sequence is over: the board closes.
    virtual void ferme() = 0;

    // Lets pending window events run (repaints, timers, clicks).
    virtual void laisse_passer() = 0;
};

} // namespace kav
