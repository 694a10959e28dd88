/*
 * Shows the theme chooser as a frameless modal dialog and turns its outcome into a ChoixTheme.
 * choisit_theme is the way in: it looks for themes in the themes folder, shows a message and ends
 * with Fin when there are none, and takes a lone theme without opening any window. Otherwise it
 * builds the dialog, places it, and runs it with exec. Clicking or activating a row stores that
 * row's folder and accepts. Escape rejects, which gives Retour. The editor link starts the editor,
 * sets mEditeurLance and rejects, which gives Fin.
 */
#include "choixrepertoire.h"

#include "contextejeu.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/messages.h"
#include "etatjeu.h"
#include "cliqueimage.h"
#include "lanceur.h"
#include "service.h"
#include "ui/application.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

namespace kav {

namespace {

// Painted under the background picture, so it shows wherever the picture is missing or smaller
// than the window.
const QColor kVert(0, 128, 0);

} // namespace

ChoixRepertoire::ChoixRepertoire(ContexteJeu &contexte, Lanceur &lanceur,
                                 const QList<ElementTheme> &themes, const QString &entete,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mContexte(contexte)
    , mLanceur(lanceur)
{
    setObjectName(QStringLiteral("choix_répertoire"));
    setWindowTitle(tr("KAVRILO : Choix du thème"));
    setFixedSize(px(8145), px(3105));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Without a service mFond stays null, and paintEvent then draws only green and the frame.
    if (mContexte.service)
        mFond = mContexte.service->charge_image(QStringLiteral("PAL16.BMP"));

    mListe = new QListWidget(this);
    mListe->setObjectName(QStringLiteral("liste_fichiers"));
    mListe->setGeometry(px(300), px(300), px(7455), px(2460));
    mListe->setFont(police(QStringLiteral("Courier New"), 12, true));
    mListe->setFrameShape(QFrame::NoFrame);
    mListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListe->setStyleSheet(QStringLiteral("QListWidget { color: white; background: rgb(0, 128, 128); }"
                                         "QListWidget::item:selected { color: rgb(0, 128, 128);"
                                         " background: white; }"));
    for (const ElementTheme &theme : themes) {
        auto *ligne = new QListWidgetItem(theme.texte, mListe);
        // The folder rides on the row under Qt::UserRole, and choisit_ligne reads it back; the
        // description is all the player sees.
        ligne->setData(Qt::UserRole, theme.dossier);
    }
    connect(mListe, &QListWidget::itemClicked, this, &ChoixRepertoire::choisit_ligne);
    // Both signals reach the same slot, so a mouse click and a keyboard activation choose alike.
    connect(mListe, &QListWidget::itemActivated, this, &ChoixRepertoire::choisit_ligne);

    mEntete = new QLabel(entete, this);
    mEntete->setObjectName(QStringLiteral("Etiq_Joueur"));
    // Plain text keeps a heading from being read as rich text.
    mEntete->setTextFormat(Qt::PlainText);
    mEntete->setGeometry(px(2280), px(90), px(3915), px(255));
    mEntete->setAlignment(Qt::AlignCenter);
    mEntete->setFont(police(QStringLiteral("Arial"), 8.25));
    mEntete->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    auto *editeur = new CliqueImage(this);
    editeur->setObjectName(QStringLiteral("Btn_Editeur"));
    editeur->setGeometry(px(420), px(2790), px(7185), px(255));
    editeur->setAlignment(Qt::AlignCenter);
    editeur->setFont(police(QStringLiteral("Arial"), 8.25, true));
    editeur->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    editeur->setText(tr("Lancer l'éditeur de questions et de circuits"));
    editeur->setCursor(Qt::PointingHandCursor);
    connect(editeur, &CliqueImage::clic, this, &ChoixRepertoire::lance_editeur);

    // Centred on the primary screen until choisit_theme places it again against the title screen.
    place(QRect(), 0);
}

void ChoixRepertoire::place(const QRect &ancre, int basAnimation)
{
    if (ancre.isValid()) {
        // With an anchor at left 100 and width 1000 and a dialog 600 wide, the left edge is 100 +
        // 400 / 2 = 300. The top sits px(100) below the animation's bottom.
        move(ancre.left() + (ancre.width() - width()) / 2,
             ancre.top() + basAnimation + px(100));
        return;
    }
    // A default QRect() is invalid, so it lands here. With no primary screen the window stays
    // where Qt put it.
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
}

ChoixTheme ChoixRepertoire::choisit_theme(ContexteJeu &contexte, Lanceur &lanceur,
                                          const QString &entete, QWidget *parent,
                                          const QRect &ancre, int basAnimation)
{
    const QList<ElementTheme> themes = ListeThemes::cherche(dossiers().themes);
    if (themes.isEmpty()) {
        contexte.services.messages->affiche(tr("Aucun questionnaire n'est disponible"),
                                            Messages::Icone::Erreur, Messages::Boutons::Ok,
                                            tr("Interruption"));
        return {ChoixTheme::Issue::Fin, QString()};
    }
    QString choisi;
    // A lone theme is chosen without a window, so Escape cannot happen and Retour never comes from
    // this path.
    if (themes.size() == 1) {
        choisi = themes.first().dossier;
    } else {
        // The dialog lives on the stack; mEditeurLance and the choice are read after exec returns
        // and before it is destroyed.
        ChoixRepertoire fenetre(contexte, lanceur, themes, entete, parent);
        fenetre.place(ancre, basAnimation);
        if (fenetre.exec() != QDialog::Accepted)
            return {fenetre.mEditeurLance ? ChoixTheme::Issue::Fin : ChoixTheme::Issue::Retour,
                    QString()};
        choisi = fenetre.theme_choisi();
    }
    // The game state may be absent; the choice is still returned to the caller.
    if (contexte.etat)
        contexte.etat->theme_choisi = choisi;
    return {ChoixTheme::Issue::Choisi, choisi};
}

void ChoixRepertoire::choisit_ligne()
{
    const QListWidgetItem *ligne = mListe->currentItem();
    // A current row may have lost its selection, for example after a control-click; nothing is
    // chosen then.
    if (!ligne || !ligne->isSelected())
        return;
    mChoisi = ligne->data(Qt::UserRole).toString();
    accept();
}

void ChoixRepertoire::lance_editeur()
{
    const auto reponse = mContexte.services.messages->affiche(
        tr("Voulez-vous quitter le module de jeu et charger l'éditeur de "
                       "questionnaires et de circuits ?"),
        Messages::Icone::Question, Messages::Boutons::OuiNon, windowTitle());
    if (reponse != Messages::Reponse::Oui)
        return;
    // The game ends whether the editor started or not; a failure is told.
    // The editor lies beside the game's executable, which an installed
    // package keeps apart from the program folder.
    const QString executables =
        dossier_executables().isEmpty() ? dossiers().programme : dossier_executables();
    mLanceur.lance_fichier(Lanceur::chemin_editeur(executables),
                           Lanceur::arguments_editeur(dossiers().programme));
    // Set before reject so that choisit_theme, reading it after exec, returns Fin instead of
    // Retour.
    mEditeurLance = true;
    reject();
}

void ChoixRepertoire::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // mEditeurLance is still false here, so the caller gets Retour.
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChoixRepertoire::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), kVert);
    if (!mFond.isNull())
        peintre.drawPixmap(0, 0, mFond);
    // The frame: 5 designed pixels drawn inside the designed rectangle.
    const int trait = px(75);
    QPen blanc(Qt::white);
    blanc.setWidth(trait);
    blanc.setJoinStyle(Qt::MiterJoin);
    peintre.setPen(blanc);
    const QRect cadre(0, px(30), px(8115), px(3045));
    // With a pen 6 wide, the rectangle shrinks by 3 on every side, so the stroke's outer edge
    // meets the designed rectangle instead of spilling past it.
    peintre.drawRect(cadre.adjusted(trait / 2, trait / 2, trait / 2 - trait, trait / 2 - trait));
    peintre.setPen(QPen(Qt::white, px(15)));
    // The list spans 300 to 7755 across and ends at 2760, so these thin lines run along its bottom
    // and just right of it.
    peintre.drawLine(px(300), px(2760), px(7740), px(2760));
    peintre.drawLine(px(7770), px(330), px(7770), px(2745));
}

} // namespace kav
