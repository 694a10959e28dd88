#pragma once

#include "moteurcourse.h"
#include "vuecourse.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QTimer;

namespace kav {

struct ContexteJeu;
class CliqueImage;
class Lanceur;

// The board window, the game's main window: it covers the screen and holds
// the board panel with its 35 squares, their labels, the turn indicator, the
// blinking choice bar with its three stake zones, the sound switch and the
// quit button; and the win and end pictures. The rules are the engine's.
class Decors : public QWidget, public VueCourse
{
    Q_OBJECT

public:
    Decors(ContexteJeu &contexte, Lanceur &lanceur, QWidget *parent = nullptr);
    ~Decors() override;

    MoteurCourse &moteur() { return *mMoteur; }
    std::array<QString, 4> &credits() { return mCredits; }

    // Game after game: after the end sequence (or a click on the win or end
    // picture) the title screen comes back for the next players, and the
    // program ends from the title screen. Off, the program ends after one
    // game.
    void setEnchaine(bool enchaine) { mEnchaine = enchaine; }
    bool enchaine() const { return mEnchaine; }
    // Games ended (through a win or a quit) since the program started.
    int parties_finies() const { return mPartiesFinies; }

    // Shorter timers for tests: start, choice-bar blink, indicator step.
    void setIntervalles(int depart, int choix, int anim);
    // Replaces the question window (tests); empty: the real one.
    void setPoseQuestion(MoteurCourse::PoseQuestion pose);

    // The load of the window: background, sound on, intro, start timer.
    void charge();
    // The start timer's event: title screen, questionnaires, circuit, board.
    void demarre();

    // VueCourse
    void dessine_case(int cellule, const QString &image) override;
    void place_indicateur(int cellule) override;
    void etiquette(int cellule, const QString &texte, const QString &numero,
                   const QColor &couleur) override;
    void couleurs_choix(int joueur) override;
    void montre_choix() override;
    void cache_choix() override;
    void montre_image_anim(int cachee, int montree) override;
    void demarre_animation() override;
    void arrete_animation() override;
    void montre_tchao(const QString &image, bool fin) override;
    void montre_credits(bool paireRouge, bool paireBleue) override;
    void cache_tchao() override;
    void ferme() override;
    void laisse_passer() override;

Q_SIGNALS:
    // The program is to end now.
    void termine();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void construit_plateau();
    // Builds the panel unless it is there: called by every entry from
    // outside that touches it (the private ones run only once it exists).
    void assure_plateau();
    // One line of the class record for the question just closed.
    void note_resultat();
    void clignote_choix();
    void bascule_son();
    // What screen readers tell of the sound switch.
    void montre_son(bool actif);
    void quitte_tout_de_suite();
    // The end of the program after the end sequence, or from the title
    // screen once a game has ended: the update reminder, then the end.
    void termine_programme();
    // A click on the win or end picture.
    void clic_tchao();
    // The end of a game when games follow each other: the board and the
    // pictures go, the title screen comes back once the start timer fires.
    void retour_au_titre();
    // What the last game left, forgotten before the next title screen.
    void efface_partie();
    QPixmap image(const QString &nom);
    QRect ecran() const;

    ContexteJeu &mContexte;
    Lanceur &mLanceur;
    std::unique_ptr<MoteurCourse> mMoteur;
    std::array<QString, 4> mCredits;
    QPixmap mFond;
    QColor mCouleurFond;
    bool mCharge = false;
    bool mFini = false;
    bool mEnchaine = false;
    bool mRetourPrevu = false;
    int mPartiesFinies = 0;

    QWidget *mSupportPiste = nullptr;
    std::array<QLabel *, 35> mPiste{};
    std::array<QLabel *, 35> mEtiqTheme{};
    std::array<QLabel *, 7> mImageAnim{};
    QLabel *mImageChoix = nullptr;
    QLabel *mImageChoixe = nullptr;
    std::array<CliqueImage *, 3> mBtnAvance{};
    CliqueImage *mBtnQuitter = nullptr;
    CliqueImage *mBtnSon = nullptr;
    CliqueImage *mDessinTchao = nullptr;
    std::array<QLabel *, 4> mEtiqAuteur{};
    QTimer *mMinuterieChoix = nullptr;
    QTimer *mMinuterieAnim = nullptr;
    QTimer *mMinuterieDepart = nullptr;
};

} // namespace kav
