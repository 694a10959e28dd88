/*
 * Builds the modal, fixed-size dialog shown before a save when fields hold characters that
 * Windows-1252 lacks. It holds a header, one list line per character from lignes_hors_codage,
 * advice text assembled from two flags, and two buttons. The caller reads choix() after exec(). It
 * returns Remplacer only after that button is clicked; the other button and closing the window
 * both leave mChoix at its initial Revenir.
 */
#include "base/fenetrehorscodage.h"

#include "base/fenetres.h"
#include "ui/application.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kav {

FenetreHorsCodage::FenetreHorsCodage(const QString &titre, const QList<ChampHorsCodage> &champs,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("hors_codage"));
    setWindowTitle(titre);
    setModal(true);
    look::fenetre(this);

    // Set when a listed character belongs to a file name or has no replacement; a field with no
    // characters leaves it unchanged. Example: a single text field whose only character has a
    // replacement leaves it false, so the advice ends with the save sentence instead of the
    // rephrase one.
    bool aReformuler = false;
    for (const ChampHorsCodage &c : champs) {
        for (const CaractereHorsCodage &h : c.caracteres)
            aReformuler = aReformuler || c.nomDeFichier || !h.remplacement;
    }
    const bool remplacable = remplacement_propose(champs);

    auto *disposition = new QVBoxLayout(this);
    auto *entete = new QLabel(
        tr("Ces caractères ne peuvent pas être enregistrés : les fichiers des "
                       "questionnaires sont écrits en Windows-1252, le codage que lisent le jeu et "
                       "l'éditeur, qui ne les contient pas."),
        this);
    entete->setObjectName(QStringLiteral("Etiq_entete"));
    entete->setWordWrap(true);
    entete->setTextFormat(Qt::PlainText);
    disposition->addWidget(entete);

    auto *liste = new QListWidget(this);
    liste->setObjectName(QStringLiteral("liste_caracteres"));
    liste->setFont(look::sansSerif(false, 9));
    liste->addItems(lignes_hors_codage(champs));
    look::couleurTexte(liste, look::marine);
    disposition->addWidget(liste);

    // The advice is the replace sentence, when replacing is offered, followed by either the
    // rephrase sentence or the save sentence, never both.
    QString conseil;
    if (remplacable)
        conseil = tr("« Remplacer » met les remplacements proposés (→) à leur place. ");
    if (aReformuler)
        conseil += tr("Les caractères « à reformuler » n'ont pas d'équivalent simple : "
                                  "changez le texte (par exemple « au plus 5 » ou « x <= 5 » pour "
                                  "« x ≤ 5 »). Un nom de fichier se change en renommant le fichier. "
                                  "Rien n'est enregistré tant qu'il en reste.");
    else
        conseil += tr("Le questionnaire est ensuite enregistré.");
    auto *bas = new QLabel(conseil, this);
    bas->setObjectName(QStringLiteral("Etiq_conseil"));
    bas->setWordWrap(true);
    bas->setTextFormat(Qt::PlainText);
    bas->setFont(look::sansSerif(false));
    disposition->addWidget(bas);

    auto *rangee = new QHBoxLayout;
    rangee->addStretch();
    auto *remplacer = new QPushButton(tr("&Remplacer"), this);
    remplacer->setObjectName(QStringLiteral("btn_remplacer"));
    // Hidden rather than left out when nothing can be replaced, and then Revenir becomes the
    // default button that Enter presses.
    remplacer->setVisible(remplacable);
    auto *revenir = new QPushButton(tr("Re&venir au texte"), this);
    revenir->setObjectName(QStringLiteral("btn_revenir"));
    (remplacable ? remplacer : revenir)->setDefault(true);
    rangee->addWidget(remplacer);
    rangee->addWidget(revenir);
    disposition->addLayout(rangee);

    // accept() and reject() both end exec(), and the result code matches choix(), so the caller
    // may test either one.
    connect(remplacer, &QPushButton::clicked, this, [this] {
        mChoix = Choix::Remplacer;
        accept();
    });
    connect(revenir, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(px(8400), px(4200));
    look::centre(this);
}

} // namespace kav
