#pragma once

#include "listethemes.h"

#include <QDialog>
#include <QPixmap>

#include <optional>

class QLabel;
class QListWidget;

namespace kav {

struct ContexteJeu;
class Lanceur;

// The theme chooser: the themes by description, one click to choose, a link
// to leave the game for the editor. Escape ends the program.
class ChoixRepertoire : public QDialog
{
    Q_OBJECT

public:
    ChoixRepertoire(ContexteJeu &contexte, Lanceur &lanceur, const QList<ElementTheme> &themes,
                    const QString &entete, QWidget *parent = nullptr);

    // Fills the list and, unless there is exactly one theme, lets the player
    // choose. Nothing when the program must end: no theme (after the
    // message), Escape, or the editor started. `ancre` is the title screen's
    // place on screen and the bottom of its animation picture, under which
    // the chooser opens.
    static std::optional<QString> choisit_theme(ContexteJeu &contexte, Lanceur &lanceur,
                                                const QString &entete, QWidget *parent = nullptr,
                                                const QRect &ancre = QRect(), int basAnimation = 0);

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
};

} // namespace kav
