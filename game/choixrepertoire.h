#pragma once

#include "listethemes.h"

#include <QDialog>
#include <QPixmap>


class QLabel;
class QListWidget;

namespace kav {

struct ContexteJeu;
class Lanceur;

// What became of one run of the chooser.
struct ChoixTheme
{
    enum class Issue {
        Choisi, // a theme was chosen (or was the only one)
        Retour, // Escape: back to the screen before
        Fin,    // the program must end: no theme, or the editor started
    };
    Issue issue = Issue::Fin;
    QString dossier; // the theme folder, when chosen
};

// The theme chooser: the themes by description, one click to choose, a link
// to leave the game for the editor. Escape goes back one screen.
class ChoixRepertoire : public QDialog
{
    Q_OBJECT

public:
    ChoixRepertoire(ContexteJeu &contexte, Lanceur &lanceur, const QList<ElementTheme> &themes,
                    const QString &entete, QWidget *parent = nullptr);

    // Fills the list and, unless there is exactly one theme, lets the player
    // choose. `ancre` is the title screen's place on screen and the bottom
    // of its animation picture, under which the chooser opens.
    static ChoixTheme choisit_theme(ContexteJeu &contexte, Lanceur &lanceur, const QString &entete,
                                    QWidget *parent = nullptr, const QRect &ancre = QRect(),
                                    int basAnimation = 0);

    QString theme_choisi() const { return mChoisi; }

    // Where the chooser opens: under the animation picture, centred across
    // the title screen; centred on the screen without a title screen.
    void place(const QRect &ancre, int basAnimation);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choisit_ligne();
    void lance_editeur();

    ContexteJeu &mContexte;
    Lanceur &mLanceur;
    QPixmap mFond;
    QListWidget *mListe = nullptr;
    QLabel *mEntete = nullptr;
    QString mChoisi;
    bool mEditeurLance = false;
};

} // namespace kav
