/*
 * Builds a modal message box of a style icon, a plain-text label and a row of buttons, in two
 * forms: standard button sets answering a Messages::Reponse, or free captions answering an index
 * in mChoix. Both constructors call prepare() to make the icon and label, then place() to lay them
 * in a grid, and place() calls ajuste() to choose between the text as written and text wrapped at
 * a width bounded by the display scale and the screen. A click records its answer and closes with
 * Accepted; otherwise the answer set at construction stands. Web and mail addresses in the text
 * are joined so they never break across lines.
 */
#include "boitemessage.h"

#include "application.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace kav {

namespace {

// Between two characters, it forbids a line break and shows nothing.
constexpr QChar kJointure(0x2060);

QStyle::StandardPixmap image_icone(Messages::Icone icone)
{
    switch (icone) {
    case Messages::Icone::Erreur: return QStyle::SP_MessageBoxCritical;
    case Messages::Icone::Avertissement: return QStyle::SP_MessageBoxWarning;
    case Messages::Icone::Question: return QStyle::SP_MessageBoxQuestion;
    case Messages::Icone::Information: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The icon as Qt's own box shows it at scale 1, times the display scale.
// The style's pictures stop at 32 pixels and a QIcon never enlarges one, so
// the game's scaled style alone left it at 32: it is drawn larger here, and
// grows with the text beside it.
QPixmap image_a_la_taille(const QIcon &icone, int tailleStyle, qreal ratio)
{
    const double e = echelle();
    // The style's size is divided by the scale to find the size asked at scale 1, since the style
    // may already be scaled: 48 at scale 1.5 asks 32.
    const QSize dessinee = icone.actualSize(QSize(1, 1) * qMax(1, qRound(tailleStyle / e)));
    if (dessinee.isEmpty())
        return QPixmap();
    const QSize logique(qMax(1, qRound(dessinee.width() * e)), qMax(1, qRound(dessinee.height() * e)));
    QPixmap image = icone.pixmap(logique, ratio);
    const QSize voulue = logique * ratio;
    // When the icon falls short of the wanted device pixels, its largest version (asked up to
    // 1024) is enlarged smoothly with its shape kept and tagged with the ratio, so it draws at the
    // logical size.
    if (image.width() < voulue.width() || image.height() < voulue.height()) {
        image = icone.pixmap(icone.actualSize(QSize(1024, 1024)))
                    .scaled(voulue, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}

// What Escape or the window's close button answers: the only button, else
// No, else Cancel, as Qt's own box does.
Messages::Reponse reponse_d_echappement(Messages::Boutons boutons)
{
    switch (boutons) {
    case Messages::Boutons::Ok: return Messages::Reponse::Ok;
    case Messages::Boutons::OuiNon:
    case Messages::Boutons::OuiNonParDefautNon: return Messages::Reponse::Non;
    case Messages::Boutons::OuiNonAnnuler: break;
    }
    return Messages::Reponse::Annuler;
}

} // namespace

// Windows line ends become one line break each; mReponse starts as the Escape answer and only a
// click replaces it.
BoiteMessage::BoiteMessage(const QString &texte, Messages::Icone icone, Messages::Boutons boutons,
                           const QString &titre, QWidget *parent)
    : QDialog(parent)
    , mTexte(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    , mReponse(reponse_d_echappement(boutons))
{
    prepare(icone, titre);

    auto *rangee = new QDialogButtonBox(this);
    rangee->setObjectName(QStringLiteral("boutons"));
    struct Bouton
    {
        QDialogButtonBox::StandardButton qui;
        const char *libelle;
        Messages::Reponse reponse;
    };
    QList<Bouton> liste;
    switch (boutons) {
    case Messages::Boutons::Ok:
        // QT_TRANSLATE_NOOP only marks the captions for extraction; they are translated below with
        // the same context.
        liste = {{QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("BoiteMessage", "OK"), Messages::Reponse::Ok}};
        break;
    case Messages::Boutons::OuiNon:
    case Messages::Boutons::OuiNonParDefautNon:
        liste = {{QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("BoiteMessage", "Oui"), Messages::Reponse::Oui},
                 {QDialogButtonBox::No, QT_TRANSLATE_NOOP("BoiteMessage", "Non"), Messages::Reponse::Non}};
        break;
    case Messages::Boutons::OuiNonAnnuler:
        liste = {{QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("BoiteMessage", "Oui"), Messages::Reponse::Oui},
                 {QDialogButtonBox::No, QT_TRANSLATE_NOOP("BoiteMessage", "Non"), Messages::Reponse::Non},
                 {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("BoiteMessage", "Annuler"), Messages::Reponse::Annuler}};
        break;
    }
    for (const Bouton &b : std::as_const(liste)) {
        QPushButton *bouton = rangee->addButton(b.qui);
        // Our own captions in the interface language, whether or not Qt's
        // own translation was found.
        bouton->setText(QCoreApplication::translate("BoiteMessage", b.libelle));
        const Messages::Reponse reponse = b.reponse;
        // Every button closes with Accepted, No and Cancel included, so the dialog's result only
        // tells whether a button was clicked; the answer is in mReponse.
        connect(bouton, &QPushButton::clicked, this, [this, reponse] {
            mReponse = reponse;
            done(QDialog::Accepted);
        });
    }
    // The first button (OK or Yes) answers Enter, unless No is asked to.
    const QDialogButtonBox::StandardButton parDefaut =
        boutons == Messages::Boutons::OuiNonParDefautNon ? QDialogButtonBox::No : liste.first().qui;
    // button() answers null for a button not in the row, hence the check.
    if (QPushButton *premier = rangee->button(parDefaut)) {
        premier->setDefault(true);
        premier->setFocus();
    }

    place(rangee);
}

// mChoix starts at the last index, so Escape or closing answers the last caption; an empty list
// leaves it at -1.
BoiteMessage::BoiteMessage(const QString &texte, Messages::Icone icone, const QStringList &boutons,
                           const QString &titre, QWidget *parent)
    : QDialog(parent)
    , mTexte(QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
    , mReponse(Messages::Reponse::Annuler)
    , mChoix(static_cast<int>(boutons.size()) - 1)
{
    prepare(icone, titre);
    auto *rangee = new QDialogButtonBox(this);
    rangee->setObjectName(QStringLiteral("boutons"));
    for (int i = 0; i < boutons.size(); ++i) {
        const bool dernier = i == boutons.size() - 1;
        // The last caption alone takes the reject role, the others the accept role, which also
        // decides their order in the row.
        QPushButton *bouton = rangee->addButton(boutons.at(i), dernier ? QDialogButtonBox::RejectRole
                                                                       : QDialogButtonBox::AcceptRole);
        // Names bouton_0, bouton_1 and so on let each button be found by its index.
        bouton->setObjectName(QStringLiteral("bouton_%1").arg(i));
        connect(bouton, &QPushButton::clicked, this, [this, i] {
            mChoix = i;
            done(QDialog::Accepted);
        });
        if (i == 0) {
            bouton->setDefault(true);
            bouton->setFocus();
        }
    }
    place(rangee);
}

void BoiteMessage::prepare(Messages::Icone icone, const QString &titre)
{
    setObjectName(QStringLiteral("boite_message"));
    setWindowTitle(titre);
    setModal(true);

    mIcone = new QLabel(this);
    mIcone->setObjectName(QStringLiteral("icone"));
    mIcone->setPixmap(image_a_la_taille(style()->standardIcon(image_icone(icone), nullptr, this),
                                        style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this),
                                        devicePixelRatioF()));
    mIcone->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    mEtiquette = new QLabel(this);
    mEtiquette->setObjectName(QStringLiteral("texte"));
    // Plain text, so that characters such as < or & show as written.
    mEtiquette->setTextFormat(Qt::PlainText);
    // Only the shown text gets the joiners; mTexte keeps the message as given.
    mEtiquette->setText(sans_coupure_d_adresse(mTexte));
    mEtiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mEtiquette->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void BoiteMessage::place(QWidget *rangee)
{
    auto *grille = new QGridLayout(this);
    grille->addWidget(mIcone, 0, 0, Qt::AlignTop);
    grille->addWidget(mEtiquette, 0, 1);
    grille->addWidget(rangee, 1, 0, 1, 2);
    // A fixed size constraint makes the dialog take exactly its layout's size and never be
    // resized.
    grille->setSizeConstraint(QLayout::SetFixedSize);
    ajuste();
}

int BoiteMessage::largeur_limite() const
{
    const QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen a 1024-pixel width is assumed.
    const int largeurEcran = ecran ? ecran->availableGeometry().width() : 1024;
    // The smaller of the designed width at the display scale and three quarters of the screen, at
    // least 1: a 1280-pixel screen caps it at 960.
    return std::max(1, std::min(qRound(kLargeurDessinee * echelle()), largeurEcran * 3 / 4));
}

void BoiteMessage::ajuste()
{
    // The text on lines as written while they fit; past the limit, wrapped
    // at the limit's width.
    mEtiquette->setWordWrap(false);
    // Wrapping is off first so that the size hint measures the longest written line, not a wrapped
    // guess.
    const int naturelle = mEtiquette->sizeHint().width();
    const int limite = largeur_limite();
    if (naturelle > limite) {
        mEtiquette->setWordWrap(true);
        // A fixed width lets the wrapped label's height follow from that width.
        mEtiquette->setFixedWidth(limite);
    } else {
        // The label is never squeezed narrower than its longest line.
        mEtiquette->setMinimumWidth(naturelle);
    }
}

QString BoiteMessage::sans_coupure_d_adresse(const QString &texte)
{
    // Words are runs of non-space characters; the spaces and line breaks between them are copied
    // unchanged.
    static const QRegularExpression mot(QStringLiteral("\\S+"));
    static const QRegularExpression adresse(QStringLiteral("^(\\W*)((?:https?|ftp)://|www\\.|[^@\\s]+@[^@\\s]+\\.)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString resultat;
    qsizetype depuis = 0;
    auto it = mot.globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        resultat += texte.mid(depuis, m.capturedStart() - depuis);
        const QString morceau = m.captured();
        if (adresse.match(morceau).hasMatch()) {
            for (qsizetype i = 0; i < morceau.size(); ++i) {
                // A joiner goes between every two characters but never before the low half of a
                // surrogate pair, which would split it.
                if (i > 0 && !morceau.at(i).isLowSurrogate())
                    resultat += kJointure;
                resultat += morceau.at(i);
            }
        } else {
            resultat += morceau;
        }
        depuis = m.capturedEnd();
    }
    // Whatever follows the last word, trailing spaces included, is kept.
    resultat += texte.mid(depuis);
    return resultat;
}

} // namespace kav
