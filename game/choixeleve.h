#pragma once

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
// the "Quitter" button, no theme, the editor started).
class ChoixEleve : public QDialog
{
    Q_OBJECT

public:
    // Runs the chooser with a heading; nothing when the program must end.
    using ChoisitTheme = std::function<std::optional<QString>(const QString &entete)>;

    // credits: the board's four credit labels, filled here.
    ChoixEleve(ContexteJeu &contexte, Lanceur &lanceur, std::array<QString, 4> &credits,
               QWidget *parent = nullptr);
    ~ChoixEleve() override;

    void setChoisitTheme(ChoisitTheme choisit) { mChoisit = std::move(choisit); }
    void setIntervalleClignotement(int ms);

    // The click on the one-player (0) or two-player (1) button.
    void clic_joueur(int i);
    // Escape or the "Quitter" button: the players asked to end the program
    // (rather than no theme or the editor started).
    bool quitte() const { return mQuitte; }

    // The click (or tap) on the reading switch.
    void clic_lecture();

    void done(int resultat) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void clignote();
    void quitter();
    // Lets pending window events run; false when they closed the window.
    bool laisse_passer();
    bool choisit_pour(int joueur, const QString &entete);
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
    bool mImagesLecture = false;
    bool mFerme = false;
    bool mQuitte = false;
};

} // namespace kav
