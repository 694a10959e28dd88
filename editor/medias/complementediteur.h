#pragma once

#include "base/etatediteur.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kav {

// The editor's small window for a help or explanation text, or for showing
// a picture of the current theme. The text comes in as valeur and goes back
// by valeur(); Escape leaves it as the caller gave it.
class ComplementEditeur : public QDialog
{
    Q_OBJECT

public:
    // Selon: picture mode when valeur ends in "BMP" (the "<-" buttons
    // of the help and explanation pictures); Texte: always a text, whatever
    // its last letters, so that a text ending in "BMP" is never lost.
    enum class Ouverture { Selon, Texte };
    enum class Mode { Texte, Image };

    ComplementEditeur(ContexteEditeur &contexte, Ouverture ouverture, const QString &valeur,
                      QWidget *parent = nullptr);

    Mode mode() const { return mMode; }
    // The text as the teacher left it ("" for "&Pas de texte"), or the
    // value given when the window was left otherwise.
    const QString &valeur() const { return mValeur; }

protected:
    void keyPressEvent(QKeyEvent *evenement) override;

private:
    void ok();
    void effacer();
    void montreImage();
    void majAvertissement();

    ContexteEditeur &mContexte;
    Mode mMode = Mode::Texte;
    QString mValeur;
    QPlainTextEdit *mTexte = nullptr;
    QLabel *mPhoto = nullptr;
    QPushButton *mEffacer = nullptr;
    QLabel *mAvertissement = nullptr;
};

} // namespace kav
