#pragma once

#include "core/messages.h"

#include <QDialog>
#include <QString>

class QLabel;

namespace kav {

// The modal message box of both programs. Qt's own box wraps its text at a
// fixed 500 pixels and caps its width at 1000 whatever the font, so a game
// drawn 2.3 times larger wrapped "On abandonne cette partie ?" with "?"
// alone. Here the width limit follows the display scale (echelle()), while
// the text and icon take the program's font and style, which the game sizes
// at the same scale. The text is plain: a teacher's "<b>" quoted in a
// message stays "<b>". A web address is never broken across lines.
class BoiteMessage : public QDialog
{
    Q_OBJECT

public:
    // The widest a line may be at scale 1, as Qt's own box.
    static constexpr int kLargeurDessinee = 500;

    BoiteMessage(const QString &texte, Messages::Icone icone, Messages::Boutons boutons,
                 const QString &titre, QWidget *parent = nullptr);
    // Buttons named by what they do; the last one answers Escape and the
    // close box, the first one Enter.
    BoiteMessage(const QString &texte, Messages::Icone icone, const QStringList &boutons,
                 const QString &titre, QWidget *parent = nullptr);

    // The text as given, its CR LF made line breaks.
    const QString &texte() const { return mTexte; }
    // The answer once the box has closed; Escape or closing the window
    // gives OK, No or Cancel, as the buttons shown allow.
    Messages::Reponse reponse() const { return mReponse; }
    // For named buttons: the index of the one chosen.
    int choix() const { return mChoix; }

    // The width limit of the text at the current display scale, never
    // wider than most of the screen.
    int largeur_limite() const;

    // What a label shows for a text: the same text, with every web or mail
    // address joined so that no line breaks inside it.
    static QString sans_coupure_d_adresse(const QString &texte);

private:
    void ajuste();
    void prepare(Messages::Icone icone, const QString &titre);
    void place(QWidget *rangee);

    QString mTexte;
    Messages::Reponse mReponse;
    int mChoix = -1;
    QLabel *mIcone = nullptr;
    QLabel *mEtiquette = nullptr;
};

} // namespace kav
