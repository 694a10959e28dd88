#pragma once

#include "lectureavoix.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kav {

struct ContexteJeu;
class CliqueImage;

// The viewer of a help or an explanation: a text, a picture, or both stacked,
// with "Ok" and a button to hear the sound again. Its title and colour tell
// what it shows. It reads the viewer inputs of the game state and changes
// nothing.
class Complement : public QDialog
{
    Q_OBJECT

public:
    explicit Complement(ContexteJeu &contexte, QWidget *parent = nullptr);

    // Space taken by a title bar and the borders of a fixed dialog: the
    // designed heights count the whole window, the layout places the inside.
    static int hauteurCadre();

    void done(int resultat) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cree_controles();
    void prend_mode();
    QPixmap image_ajustee(const QString &chemin, int hauteurTexte) const;
    void place(bool texte, bool image, bool son);
    void centre();
    // The sound when there is one (started again when `rejoue`), then the
    // text read aloud once the sound has ended.
    void lit(bool rejoue);
    void clic_repeter();

    ContexteJeu &mContexte;
    LectureAVoix mLecture;
    QString mTexte; // as shown
    bool mLectureCommencee = false;
    QPlainTextEdit *saisie_texte = nullptr;
    QLabel *photo = nullptr;
    QPushButton *btn_ok = nullptr;
    CliqueImage *btn_repeter = nullptr;
};

} // namespace kav
