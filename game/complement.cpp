#include "complement.h"

#include "cliqueimage.h"
#include "contextejeu.h"
#include "etatjeu.h"
#include "service.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/son.h"
#include "core/voix.h"
#include "core/typographie.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace kav {

namespace {

// The designed window, in twips.
constexpr int kLargeur = 5370;
constexpr int kHauteur = 2625;
constexpr int kTexteX = 360, kTexteY = 300, kTexteL = 4815, kTexteH = 1515;
constexpr int kPhotoX = 360, kPhotoY = 300, kPhotoL = 1815, kPhotoH = 1035;
constexpr int kOkX = 4560, kOkY = 1920, kOkL = 615, kOkH = 555;
constexpr int kRepeterX = 3900, kRepeterL = 630, kRepeterH = 570;
constexpr int kEcart = 80;        // between the stacked parts
constexpr int kSupplement = 1500; // a stacked window: picture + text + this
constexpr int kCadre = 405;       // title bar and borders of a fixed dialog

bool present(const QString &valeur)
{
    return !valeur.trimmed().isEmpty();
}

QRect ecran()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

int Complement::hauteurCadre()
{
    return px(kCadre);
}

Complement::Complement(ContexteJeu &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mContexte(contexte)
    , mLecture(contexte.etat->lecture_voix ? contexte.services.voix : nullptr)
{
    setObjectName(QStringLiteral("complément"));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    setAutoFillBackground(true);
    setFixedSize(px(kLargeur), px(kHauteur));
    cree_controles();
    prend_mode();

    const EtatJeu &etat = *mContexte.etat;
    const bool texte = present(etat.texte_complement);
    const bool image = present(etat.image_complement);
    const bool son = present(etat.son_complement);

    if (texte) {
        QString t = etat.texte_complement;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        while (t.endsWith(QLatin1Char('\n')))
            t.chop(1);
        saisie_texte->setPlainText(espaces_insecables(t));
        mTexte = t;
    }
    bool imageChargee = false;
    if (image) {
        const QPixmap p = image_ajustee(etat.image_complement, texte ? px(kTexteH) : 0);
        if (!p.isNull()) {
            photo->setPixmap(p);
            // A single-line border around the picture.
            const int bord = photo->lineWidth();
            photo->setFixedSize(p.deviceIndependentSize().toSize() + QSize(2 * bord, 2 * bord));
            imageChargee = true;
        }
    }
    // With reading aloud, a text can be heard again like a sound.
    const bool repeter = son || (texte && mLecture.possible());
    place(texte, imageChargee, repeter);
    if (repeter && mContexte.service)
        btn_repeter->setImages(mContexte.service->Dessin_son(), mContexte.service->dessin_SonE());

    QCoreApplication::processEvents();
    // The window it opens over may have closed meanwhile (Escape, or an
    // answer clicked): it is then never shown, and its sound never starts.
    if (parentWidget() && !parentWidget()->isVisible())
        return;
    centre();
    if (son && mContexte.sons)
        mContexte.sons->joue_fichier(etat.son_complement, false);
}

void Complement::cree_controles()
{
    saisie_texte = new QPlainTextEdit(this);
    saisie_texte->setObjectName(QStringLiteral("saisie_texte"));
    saisie_texte->setGeometry(px(kTexteX), px(kTexteY), px(kTexteL), px(kTexteH));
    saisie_texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    saisie_texte->setReadOnly(true);
    saisie_texte->setFocusPolicy(Qt::NoFocus);
    saisie_texte->hide();

    photo = new QLabel(this);
    photo->setObjectName(QStringLiteral("photo"));
    photo->setFrameStyle(QFrame::Box | QFrame::Plain);
    photo->setLineWidth(px(15));
    photo->setGeometry(px(kPhotoX), px(kPhotoY), px(kPhotoL), px(kPhotoH));
    photo->hide();

    btn_ok = new QPushButton(tr("Ok"), this);
    btn_ok->setObjectName(QStringLiteral("btn_ok"));
    btn_ok->setGeometry(px(kOkX), px(kOkY), px(kOkL), px(kOkH));
    // Only a click and Escape close the viewer: Enter does nothing.
    btn_ok->setAutoDefault(false);
    btn_ok->setDefault(false);
    btn_ok->setFocusPolicy(Qt::NoFocus);
    connect(btn_ok, &QPushButton::clicked, this, &QDialog::accept);

    btn_repeter = new CliqueImage(this);
    btn_repeter->setObjectName(QStringLiteral("btn_répéter"));
    btn_repeter->setAccessibleName(tr("Écouter encore"));
    btn_repeter->setGeometry(px(kRepeterX), px(kOkY), px(kRepeterL), px(kRepeterH));
    btn_repeter->hide();
    connect(btn_repeter, &CliqueImage::clic, this, &Complement::clic_repeter);
}

void Complement::clic_repeter()
{
    if (mLecture.possible() && !mTexte.isEmpty()) {
        lit(true);
        return;
    }
    if (mContexte.sons)
        mContexte.sons->joue_fichier(mContexte.etat->son_complement, false);
}

void Complement::lit(bool rejoue)
{
    if (!mLecture.possible() || mTexte.isEmpty())
        return;
    const QString son = mContexte.etat->son_complement;
    int attente = 0;
    if (present(son)) {
        mLecture.arrete();
        if (rejoue && mContexte.sons)
            mContexte.sons->joue_fichier(son, false);
        attente = std::max(0, duree_wav(son));
    }
    // Help and explanation are written in the questions' language.
    const EtatJeu &etat = *mContexte.etat;
    mLecture.lit({{mTexte, LectureAVoix::kAucuneLigne, etat.langue_questions[etat.joueur_actif == 2 ? 2 : 1]}},
                 attente);
}

void Complement::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (mLectureCommencee)
        return;
    mLectureCommencee = true;
    lit(false);
}

void Complement::prend_mode()
{
    QColor fond;
    switch (mContexte.etat->mode_complement) {
    case ModeComplement::Aide:
        setWindowTitle(tr("Une petite aide..."));
        fond = QColor(0, 0, 0);
        break;
    case ModeComplement::ApresFausse:
        setWindowTitle(tr("Pour en savoir plus..."));
        fond = QColor(128, 0, 0);
        break;
    case ModeComplement::ApresJuste:
        setWindowTitle(tr("En effet..."));
        fond = QColor(0, 128, 0);
        break;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, fond);
    setPalette(p);
}

// The picture at the display scale, scaled down with its proportions kept
// when it would not fit on the screen with the rest of the viewer.
QPixmap Complement::image_ajustee(const QString &chemin, int hauteurTexte) const
{
    if (!fichier_existe(chemin))
        return QPixmap();
    QImage image = charge_image_fichier(chemin);
    if (image.isNull())
        return QPixmap();
    const QRect e = ecran();
    // Room is kept for the picture's border and the window's frame.
    const int maxL = e.width() - 2 * px(kPhotoX) - px(600);
    const int maxH = e.height() - hauteurTexte - px(kSupplement) - px(600);
    return a_l_echelle_dans(image, maxL > 0 && maxH > 0 ? QSize(maxL, maxH) : QSize());
}

void Complement::place(bool texte, bool image, bool son)
{
    int largeur = px(kLargeur);
    int hauteur = px(kHauteur);
    const int ecart = px(kEcart);

    // A picture that does not fit the designed window, centred above the
    // "Ok" button, makes the window grow around it as when it is stacked.
    const bool deborde = image && !texte
                         && (photo->width() > largeur - 2 * ecart
                             || (hauteur + photo->height()) / 2 > px(kOkY));
    if (image && (texte || deborde)) {
        largeur = std::max(largeur, photo->width() + 2 * px(kPhotoX));
        const int hTexte = texte ? px(kTexteH) : 0;
        const int total = photo->height() + hTexte + px(kSupplement);
        hauteur = total - hauteurCadre();
    }
    setFixedSize(largeur, hauteur);
    // The buttons keep their distance from the right edge.
    const int decalage = largeur - px(kLargeur);
    btn_ok->move(px(kOkX) + decalage, px(kOkY));

    if (texte) {
        saisie_texte->move((largeur - saisie_texte->width()) / 2, px(kTexteY));
        saisie_texte->show();
    }
    if (image) {
        photo->move((largeur - photo->width()) / 2, (hauteur - photo->height()) / 2);
        photo->show();
    }
    if (image && (texte || deborde)) {
        photo->move((largeur - photo->width()) / 2, ecart);
        int bas = photo->y() + photo->height() + ecart;
        if (texte) {
            saisie_texte->move(saisie_texte->x(), bas);
            bas = saisie_texte->y() + saisie_texte->height() + ecart;
        }
        btn_ok->move(btn_ok->x(), bas);
    }
    if (son) {
        btn_repeter->move(px(kRepeterX) + decalage, btn_ok->y());
        btn_repeter->show();
    }
}

void Complement::centre()
{
    const QRect e = ecran();
    const int hauteurTotale = height() + hauteurCadre();
    move(e.x() + (e.width() - width()) / 2, e.y() + (e.height() - hauteurTotale) / 2);
}

void Complement::keyPressEvent(QKeyEvent *event)
{
    // Escape closes like "Ok"; no other key does anything.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    event->accept();
}

void Complement::done(int resultat)
{
    // The reading ends with the window; a sound still playing goes on.
    mLecture.arrete();
    QDialog::done(resultat);
    QCoreApplication::processEvents();
}

} // namespace kav
