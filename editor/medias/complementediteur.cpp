/*
 * The dialog either edits a help or explanation text or shows one picture of the theme, and the
 * constructor picks the mode from the opening kind and the value's last three letters. In text
 * mode the value is shown with "\n" line ends and handed back with "\r\n". ok() stores the edited
 * text in mValeur, effacer() empties it, and Escape rejects with mValeur left as given. In picture
 * mode the text box is hidden and a framed label holds the picture. If the picture cannot be
 * loaded, the text box stays and shows a message instead.
 */
#include "medias/complementediteur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "base/fenetres.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kav {

ComplementEditeur::ComplementEditeur(ContexteEditeur &contexte, Ouverture ouverture, const QString &valeur,
                                     QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint)
    , mContexte(contexte)
    , mValeur(valeur)
{
    setObjectName(QStringLiteral("complément"));
    setWindowTitle(tr("KAVRILO - EDITEUR"));
    setModal(true);
    look::fenetre(this);
    setFixedSize(px(5205), px(4110));

    mTexte = new QPlainTextEdit(this);
    mTexte->setObjectName(QStringLiteral("Saisie_texte"));
    mTexte->setGeometry(px(180), px(120), px(4935), px(3315));
    mTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTexte->setTabChangesFocus(true);
    look::couleurTexte(mTexte, look::marine);

    mPhoto = new QLabel(this);
    mPhoto->setObjectName(QStringLiteral("photo"));
    mPhoto->setGeometry(px(180), px(120), px(1815), px(1215));
    mPhoto->setFrameShape(QFrame::Box);
    mPhoto->hide();

    // Shown under the text while a line begins with "@" or "#": it stays
    // text, but an older version of the game would read it as a picture or
    // a sound.
    mAvertissement = new QLabel(this);
    mAvertissement->setObjectName(QStringLiteral("etiqu_avertissement"));
    // The label covers the bottom 450 units of the text box's area: its top is 120 + 3315 - 450 =
    // 2985, so both end at 3435. majAvertissement shortens the box by 480 so the label does not
    // hide the last line.
    mAvertissement->setGeometry(px(180), px(120 + 3315 - 450), px(4935), px(450));
    mAvertissement->setWordWrap(true);
    mAvertissement->setTextFormat(Qt::PlainText);
    mAvertissement->setFont(look::sansSerif(false));
    look::couleurTexte(mAvertissement, look::magenta);
    mAvertissement->setText(tr("Une ligne qui commence par « @ » ou « # » reste du texte ; "
                                           "un jeu plus ancien y verrait une image ou un son."));
    mAvertissement->hide();

    mEffacer = look::bouton(this, QStringLiteral("btn_effacer"), tr("&Pas de texte"), 2040, 3600, 1455, 375);
    mEffacer->hide();
    auto *btnOk = look::bouton(this, QStringLiteral("btn_ok"), tr("&Ok"), 3600, 3600, 1455, 375);

    // Tab goes from "&Ok" to the text, then to "&Pas de texte".
    setTabOrder(btnOk, mTexte);
    setTabOrder(mTexte, mEffacer);
    connect(btnOk, &QPushButton::clicked, this, &ComplementEditeur::ok);
    connect(mEffacer, &QPushButton::clicked, this, &ComplementEditeur::effacer);

    look::centre(this);
    // The check ignores case. With Selon, "AIDE.BMP" and "aide.bmp" open as pictures; with Texte,
    // both stay text.
    const bool image = ouverture == Ouverture::Selon
                       && valeur.right(3).toUpper() == QLatin1String("BMP");
    if (image) {
        mMode = Mode::Image;
        montreImage();
    } else {
        mTexte->setPlainText(QString(valeur).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        mEffacer->show();
        // The warning follows only text mode. The direct call sets it for the value given, since
        // textChanged does not fire for the setPlainText above, made before the connection.
        connect(mTexte, &QPlainTextEdit::textChanged, this, &ComplementEditeur::majAvertissement);
        majAvertissement();
    }
    // The focus starts on "&Ok", which Enter and Space then press (see keyPressEvent).
    btnOk->setFocus();
}

void ComplementEditeur::montreImage()
{
    const QString nom = mValeur;
    // Only a name accepted by nom_media_sur is looked up in the theme's picture folder; otherwise
    // the path stays empty and the message branch below is taken.
    const QString chemin = nom_media_sur(nom) ? dans_dossier(mContexte.etat->dossierImages, nom) : QString();
    const QPixmap image = QPixmap::fromImage(charge_image_fichier(chemin));
    if (chemin.isEmpty() || !fichier_existe(chemin) || image.isNull()) {
        mTexte->setPlainText(tr("L'image n'est pas accessible dans le dossier de ce questionnaire !"));
        return;
    }
    mTexte->hide();
    mPhoto->setPixmap(image);
    // The label is 2 pixels wider and taller than the picture, leaving room for its Box frame.
    mPhoto->resize(image.size() + QSize(2, 2));
    // Centred in the window's outer size, leaving room for the button below.
    const int hauteur = frameGeometry().height() > 0 ? frameGeometry().height() : height();
    const int largeur = frameGeometry().width() > 0 ? frameGeometry().width() : width();
    mPhoto->move((largeur - mPhoto->width()) / 2,
                 std::max(0, (hauteur - mPhoto->height() - px(1000)) / 2));
    mPhoto->show();
}

void ComplementEditeur::majAvertissement()
{
    const bool avertir = texte_commence_comme_marqueur(mTexte->toPlainText());
    // When the visibility already matches, the call returns early, so typing does not resize the
    // box on every key.
    if (avertir == !mAvertissement->isHidden())
        return;
    mAvertissement->setVisible(avertir);
    mTexte->resize(mTexte->width(), px(avertir ? 3315 - 480 : 3315));
}

void ComplementEditeur::ok()
{
    // A picture shown leaves no text to return: the caller does nothing with it.
    if (mMode == Mode::Texte || mTexte->isVisible()) {
        QString texte = mTexte->toPlainText();
        // The editor works with "\n"; the value goes back with the "\r\n" it came with.
        texte.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        mValeur = texte;
    }
    accept();
}

void ComplementEditeur::effacer()
{
    mTexte->clear();
    // The value handed back is empty, and the dialog is accepted so the caller applies it.
    mValeur.clear();
    accept();
}

void ComplementEditeur::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Neither button is the default one: Enter outside the text presses only
    // the button that has the focus, as Space does.
    if (evenement->key() == Qt::Key_Return || evenement->key() == Qt::Key_Enter) {
        auto *bouton = qobject_cast<QPushButton *>(focusWidget());
        if (bouton && bouton->isVisible() && bouton->isEnabled())
            bouton->click();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

} // namespace kav
