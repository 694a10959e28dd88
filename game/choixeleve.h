#pragma once

#include "choixrepertoire.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace kav {

struct ContexteJeu;
class CliqueImage;
class Lanceur;
class LectureVoix;

// The title screen: one or two players, then each player's theme. Accepted
// when the players are set; rejected when the program must end (Escape or
// the "Quitter" button, no theme, the editor started). Escape in a chooser
// goes back one screen: from the blue player's to the red player's, from
// the red player's to the buttons.
class ChoixEleve : public QDialog
{
    Q_OBJECT

public:
    // Runs the chooser with a heading.
    using ChoisitTheme = std::function<ChoixTheme(const QString &entete)>;

    // credits: the board's four credit labels, filled here.
    ChoixEleve(ContexteJeu &contexte, Lanceur &lanceur, std::array<QString, 4> &credits,
               QWidget *parent = nullptr);
    ~ChoixEleve() override;

    void setChoisitTheme(ChoisitTheme choisit) { mChoisit = std::move(choisit); }
    void setIntervalleClignotement(int ms);

    // The click on the one-player (0) or two-player (1) button.
    void clic_joueur(int i);
    // Escape, the "Quitter" button or a close from outside: the players
    // asked to end the program (rather than no theme or the editor started).
    bool quitte() const { return mQuitte; }

    // The click (or tap) on the reading switch.
    void clic_lecture();

    void done(int resultat) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void clignote();
    void quitter();
    // Lets pending window events run; false when they closed the window.
    bool laisse_passer();
    // The animation pictures, the heading and the voice of one player's
    // turn to choose, then the chooser; the theme is read into the credits
    // and the game state.
    ChoixTheme::Issue choisit_pour(int joueur);
    // Escape in the red player's chooser: the buttons again, as the title
    // screen opened, with nothing chosen.
    void revient_aux_boutons();
    // Whether the themes chosen so far ask for reading aloud.
    void applique_souhait_lecture();
    QPixmap image(const QString &nom);
    bool ressource_existe(const QString &nom) const;
    // The switch drawn as the run's reading stands, and the game state
    // following it.
    void montre_lecture();

    ContexteJeu &mContexte;
    Lanceur &mLanceur;
    std::array<QString, 4> &mCredits;
    ChoisitTheme mChoisit;
    QPixmap mFond;
    QTimer *mMinuterie = nullptr;
    QLabel *mTitre = nullptr;
    QLabel *mTacot = nullptr;
    std::array<QLabel *, 2> mBoutonA{};
    std::array<QLabel *, 2> mBoutonE{};
    std::array<CliqueImage *, 2> mBtnJoueur{};
    QLabel *mAnimJ1 = nullptr;
    QLabel *mAnimJ2 = nullptr;
    CliqueImage *mBtnQuitter = nullptr;
    CliqueImage *mBtnLecture = nullptr;
    std::unique_ptr<LectureVoix> mLectureLocale;
    LectureVoix *mLecture = nullptr;
    // Per player (index 1 and 2): the chosen theme asks for reading aloud.
    std::array<bool, 3> mLectureDemandee{};
    bool mImagesLecture = false;
    bool mFerme = false;
    bool mQuitte = false;
};

} // namespace kav
