/*
 * Runs the student's title screen as a frameless fixed-size dialog: two blinking player-count
 * buttons, a reading-aloud switch and a way out. Clicking a player count hides the buttons and
 * runs each player's theme chooser in turn through choisit_pour. Each chosen theme writes its
 * folder, options and reading wish into the shared EtatJeu and its credits into the caller's
 * array. The dialog ends with accept once every player has chosen, or with reject on Escape, close
 * or "Quitter". The mFerme flag, set once in done, makes every later click, chooser step or close
 * decision a no-op.
 */
#include "choixeleve.h"

#include "choixrepertoire.h"
#include "contextejeu.h"
#include "core/son.h"
#include "core/theme.h"
#include "core/voix.h"
#include "etatjeu.h"
#include "lecturevoix.h"
#include "cliqueimage.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/lignecommande.h"
#include "service.h"
#include "ui/application.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>

namespace kav {

namespace {

// Creates a picture label placed in designed units, each passed through px before use; the caller
// owns nothing extra, since the parent deletes the label.
QLabel *imageA(QWidget *parent, const char *nom, int gauche, int haut, int largeur, int hauteur)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    label->setGeometry(px(gauche), px(haut), px(largeur), px(hauteur));
    return label;
}

} // namespace

ChoixEleve::ChoixEleve(ContexteJeu &contexte, Lanceur &lanceur, std::array<QString, 4> &credits,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mContexte(contexte)
    , mLanceur(lanceur)
    , mCredits(credits)
{
    setObjectName(QStringLiteral("choix_Elève"));
    setFixedSize(px(9480), px(6840));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));

    mTitre = imageA(this, "Dessin_titre", 840, 300, 7725, 1890);
    mTacot = imageA(this, "Dessin_tacot", 1440, 2880, 4095, 2595);
    for (int i = 0; i < 2; ++i) {
        const int haut = i == 0 ? 2880 : 4200;
        // The A and E pictures of a button share one place and start with only A shown, so
        // clignote, by flipping both, always leaves exactly one of the pair visible.
        mBoutonA[i] = imageA(this, "", 5820, haut, 1965, 1230);
        mBoutonA[i]->setObjectName(QStringLiteral("Image_NbJoueurA(%1)").arg(i));
        mBoutonE[i] = imageA(this, "", 5820, haut, 1995, 1215);
        mBoutonE[i]->setObjectName(QStringLiteral("Image_NbJoueurE(%1)").arg(i));
        mBoutonE[i]->hide();
    }
    mAnimJ1 = imageA(this, "AnimJ1", 7260, 2340, 1200, 1185);
    mAnimJ1->hide();
    // Unlike mAnimJ1 it stays shown from the start, but holds no picture until choisit_pour gives
    // it one.
    mAnimJ2 = imageA(this, "animJ2", 960, 2340, 1200, 1185);

    auto *version = new QLabel(QStringLiteral("Version ") + version_datee_kavrilo(), this);
    version->setObjectName(QStringLiteral("etiqu_version"));
    version->setTextFormat(Qt::PlainText);
    version->setGeometry(px(180), px(6390), px(1815), px(255));
    version->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    // A palette, not a style sheet: the sheet's machinery (its parser, a
    // style wrapped around the window's) would be loaded for this one label.
    version->setAutoFillBackground(true);
    QPalette couleurs = version->palette();
    couleurs.setColor(QPalette::WindowText, QColor(0, 255, 0));
    couleurs.setColor(QPalette::Window, QColor(0, 128, 0));
    version->setPalette(couleurs);
    // The mapped font is wider than the designed one: never cut the version.
    version->resize(std::max(version->width(), version->sizeHint().width()), version->height());

    // The click areas lie above the pictures they cover.
    for (int i = 0; i < 2; ++i) {
        mBtnJoueur[i] = new CliqueImage(this);
        mBtnJoueur[i]->setObjectName(QStringLiteral("btn_joueur(%1)").arg(i));
        mBtnJoueur[i]->setAccessibleName(i == 0 ? tr("Un joueur")
                                                : tr("Deux joueurs"));
        mBtnJoueur[i]->setGeometry(px(5820), px(i == 0 ? 2880 : 4200), px(1995), px(1215));
        mBtnJoueur[i]->setCursor(Qt::PointingHandCursor);
        mBtnJoueur[i]->hide();
        connect(mBtnJoueur[i], &CliqueImage::clic, this, [this, i] { clic_joueur(i); });
    }

    // The way out on a board without a keyboard: the bottom right corner is
    // free of the designed pictures. Without its pictures (a resources
    // folder older than the program) it is a plain word, so no message about
    // a missing picture ever comes on the title screen.
    mBtnQuitter = new CliqueImage(this);
    mBtnQuitter->setObjectName(QStringLiteral("btn_quitter"));
    mBtnQuitter->setGeometry(px(7980), px(5985), px(1350), px(750));
    mBtnQuitter->setCursor(Qt::PointingHandCursor);
    mBtnQuitter->setToolTip(tr("Quitter"));
    mBtnQuitter->setAccessibleName(tr("Quitter"));

    // The reading switch, beside the way out: a speaker, with waves when the
    // questions are read aloud.
    mBtnLecture = new CliqueImage(this);
    mBtnLecture->setObjectName(QStringLiteral("btn_lecture"));
    mBtnLecture->setGeometry(px(6840), px(5985), px(1050), px(750));
    mBtnLecture->setCursor(Qt::PointingHandCursor);
    mBtnLecture->setAccessibleName(tr("Lecture à voix haute"));
    connect(mBtnLecture, &CliqueImage::clic, this, &ChoixEleve::clic_lecture);
    // mLecture always points either to the run's shared switch or to the local one, which
    // mLectureLocale owns for the dialog's lifetime.
    if (mContexte.lecture) {
        // A new game: what the last game's themes asked is over.
        mLecture = mContexte.lecture;
        mLecture->nouvelle_partie();
    } else {
        // No switch of the run's: start from what the game already says.
        mLectureLocale = std::make_unique<LectureVoix>(
            nullptr, mContexte.etat->lecture_voix ? std::optional<bool>(true) : std::nullopt);
        mLecture = mLectureLocale.get();
    }
    connect(mBtnQuitter, &CliqueImage::clic, this, &ChoixEleve::quitter);

    mMinuterie = new QTimer(this);
    mMinuterie->setObjectName(QStringLiteral("Minuterie"));
    mMinuterie->setInterval(400);
    connect(mMinuterie, &QTimer::timeout, this, &ChoixEleve::clignote);

    // The chooser opens over the dialog's current geometry, its list starting one pixel below the
    // red car's animation, so the car picture stays visible above it.
    mChoisit = [this](const QString &entete) {
        const QRect ici = geometry();
        return ChoixRepertoire::choisit_theme(mContexte, mLanceur, entete, this, ici,
                                              mAnimJ1->geometry().bottom() + 1);
    };

    // Load: the background, the pictures, the click areas, the blinking.
    mFond = image(QStringLiteral("PAL16.BMP"));
    mBoutonA[0]->setPixmap(image(QStringLiteral("BTN1JA.BMP")));
    mBoutonA[1]->setPixmap(image(QStringLiteral("BTN2JA.BMP")));
    mBoutonE[0]->setPixmap(image(QStringLiteral("BTN1JE.BMP")));
    mBoutonE[1]->setPixmap(image(QStringLiteral("BTN2JE.BMP")));
    mTitre->setPixmap(image(QStringLiteral("TITRE.BMP")));
    mTacot->setPixmap(image(QStringLiteral("TACOT.BMP")));
    // Both pictures must exist, or neither is used: a single missing one falls back to the word,
    // so no missing-picture message is ever raised.
    if (ressource_existe(QStringLiteral("BTNQUITA.BMP"))
        && ressource_existe(QStringLiteral("BTNQUITE.BMP"))) {
        mBtnQuitter->setImages(image(QStringLiteral("BTNQUITA.BMP")),
                               image(QStringLiteral("BTNQUITE.BMP")));
    } else {
        mBtnQuitter->setText(tr("Quitter"));
        mBtnQuitter->setAlignment(Qt::AlignCenter);
        mBtnQuitter->setFont(police(QStringLiteral("MS Sans Serif"), 12, true));
        mBtnQuitter->setStyleSheet(
            QStringLiteral("color: white; background: rgb(160, 30, 30); border: 2px solid white;"));
    }
    // Without its pictures the switch is a plain word too.
    mImagesLecture = ressource_existe(QStringLiteral("LECTON.BMP"))
                     && ressource_existe(QStringLiteral("LECTOFF.BMP"));
    if (!mImagesLecture) {
        mBtnLecture->setAlignment(Qt::AlignCenter);
        mBtnLecture->setWordWrap(true);
        mBtnLecture->setFont(police(QStringLiteral("MS Sans Serif"), 10, true));
        mBtnLecture->setStyleSheet(
            QStringLiteral("color: white; background: rgb(0, 90, 0); border: 2px solid white;"));
    }
    // Called before the buttons show, so the switch's picture or word and EtatJeu::lecture_voix
    // already match the voice's availability on the first frame.
    montre_lecture();
    mBtnJoueur[0]->show();
    mBtnJoueur[1]->show();
    // Centres on the primary screen; with no screen the window keeps its default position.
    if (const QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QRect g = ecran->geometry();
        move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
    }
    mMinuterie->start();
}

ChoixEleve::~ChoixEleve() = default;

// The sound service's resources folder wins when it has one, so pictures are looked up where the
// sounds are; otherwise the default resources folder is used.
bool ChoixEleve::ressource_existe(const QString &nom) const
{
    const QString ressources = mContexte.sons && !mContexte.sons->dossierRessources().isEmpty()
                                   ? mContexte.sons->dossierRessources()
                                   : dossiers().ressources;
    return fichier_existe(dans_dossier(ressources, nom));
}

// Reading is on only if a voice exists and the switch is active; the result is written back to
// EtatJeu, so the game never believes it reads without a voice.
void ChoixEleve::montre_lecture()
{
    // No voice to read with: the switch shows off and says why, whatever
    // was asked.
    const QString absence = LectureVoix::absence(mContexte.services.voix);
    const bool lit = absence.isEmpty() && mLecture->active();
    mContexte.etat->lecture_voix = lit;
    if (mImagesLecture)
        mBtnLecture->setPixmap(image(lit ? QStringLiteral("LECTON.BMP") : QStringLiteral("LECTOFF.BMP")));
    else
        mBtnLecture->setText(lit ? QStringLiteral("Lecture : oui") : QStringLiteral("Lecture : non"));
    QString etat;
    if (!absence.isEmpty())
        etat = tr("Lecture à voix haute impossible : ") + absence;
    else if (lit)
        etat = tr("Lecture à voix haute : les questions et les réponses sont lues.");
    else
        etat = tr("Lecture à voix haute : arrêtée.");
    mBtnLecture->setToolTip(etat);
    mBtnLecture->setAccessibleDescription(etat);
    mBtnLecture->setProperty("coche", lit);
}

void ChoixEleve::clic_lecture()
{
    // With no voice a click does nothing; the tooltip set by montre_lecture already says why.
    if (mFerme || !LectureVoix::absence(mContexte.services.voix).isEmpty())
        return;
    mLecture->bascule();
    montre_lecture();
}

QPixmap ChoixEleve::image(const QString &nom)
{
    return mContexte.service ? mContexte.service->charge_image(nom) : QPixmap();
}

// Only changes the blink period; the default set in the constructor is 400 ms.
void ChoixEleve::setIntervalleClignotement(int ms)
{
    mMinuterie->setInterval(ms);
}

void ChoixEleve::clignote()
{
    for (int i = 0; i < 2; ++i) {
        mBoutonA[i]->setVisible(!mBoutonA[i]->isVisible());
        mBoutonE[i]->setVisible(!mBoutonE[i]->isVisible());
    }
}

// Player 1 is red and player 2 blue; returns Fin when the dialog closed meanwhile, Retour or
// another non-chosen issue as the chooser gave it, or Choisi once the theme's settings are stored.
ChoixTheme::Issue ChoixEleve::choisit_pour(int joueur)
{
    EtatJeu &etat = *mContexte.etat;
    const bool rouge = joueur == 1;
    mAnimJ1->setPixmap(image(rouge ? QStringLiteral("J0.BMP") : QStringLiteral("J1.BMP")));
    mAnimJ2->setPixmap(image(rouge ? QStringLiteral("J7.BMP") : QStringLiteral("J8.BMP")));
    mAnimJ1->show();
    mAnimJ2->show();
    // processEvents paints the cars before the chooser opens and lets a pending Escape close the
    // dialog first.
    if (!laisse_passer())
        return ChoixTheme::Issue::Fin;
    QString entete;
    if (etat.nb_joueurs == 2) {
        entete = rouge ? tr("Joueur ROUGE, choisissez un questionnaire.")
                       : tr("Joueur BLEU, choisissez un questionnaire.");
        mContexte.sons->joue_son(rouge ? QStringLiteral("JROUGE.WAV") : QStringLiteral("JBLEU.WAV"),
                                 true);
        // An Escape pressed during the voice ends the program: no chooser.
        if (!laisse_passer())
            return ChoixTheme::Issue::Fin;
    } else {
        entete = tr("Choisissez un questionnaire dans la liste ci-dessous.");
    }
    const ChoixTheme choix = mChoisit(entete);
    if (choix.issue != ChoixTheme::Issue::Choisi)
        return choix.issue;
    etat.dossier_theme[joueur] = choix.dossier;
    // An unreadable descriptor acts as an empty one, so the theme is still taken but adds no
    // credits and resets its options to the Descripteur defaults.
    const Descripteur d = lit_descripteur(choix.dossier).value_or(Descripteur());
    // A theme without an author adds no credits.
    const int premier = joueur == 1 ? 0 : 2;
    mCredits[premier].clear();
    mCredits[premier + 1].clear();
    if (!d.auteur.trimmed().isEmpty()) {
        mCredits[premier] = d.description;
        mCredits[premier + 1] = QStringLiteral("par ") + d.auteur;
    }
    etat.explications_si_juste[joueur] = d.explications;
    etat.langue_questions[joueur] = d.langueQuestions;
    etat.langue_reponses[joueur] = d.langueReponses;
    mLectureDemandee[joueur] = d.lectureVoix;
    applique_souhait_lecture();
    return ChoixTheme::Issue::Choisi;
}

void ChoixEleve::applique_souhait_lecture()
{
    // Reading is asked for if either player's theme wants it; player 1 alone in a one-player game
    // keeps mLectureDemandee[2] at false.
    mLecture->theme_choisi(mLectureDemandee[1] || mLectureDemandee[2]);
    montre_lecture();
}

void ChoixEleve::clic_joueur(int i)
{
    if (mFerme)
        return;
    // The blinking stops so that the hidden buttons stay hidden while the choosers run.
    mMinuterie->stop();
    EtatJeu &etat = *mContexte.etat;
    // Button 0 means one player, button 1 two players.
    etat.nb_joueurs = i + 1;
    for (int b = 0; b < 2; ++b) {
        mBtnJoueur[b]->hide();
        mBoutonA[b]->hide();
        mBoutonE[b]->hide();
    }
    mTacot->hide();
    mBtnQuitter->hide();
    mBtnLecture->hide();

    // Each player in turn, red first; Escape in a chooser goes back one
    // player, and from the red player's back to the buttons.
    int joueur = 1;
    // Trace for two players: red picks (joueur 2), blue presses Escape (Retour, joueur back to 1),
    // red picks again and blue picks (joueur 3), and the loop ends with accept.
    while (joueur <= etat.nb_joueurs) {
        switch (choisit_pour(joueur)) {
        case ChoixTheme::Issue::Choisi:
            ++joueur;
            break;
        case ChoixTheme::Issue::Retour:
            // The abandoned player's reading wish is dropped, so it no longer counts when the next
            // choice calls applique_souhait_lecture.
            mLectureDemandee[joueur] = false;
            if (joueur == 1) {
                revient_aux_boutons();
                return;
            }
            --joueur;
            break;
        case ChoixTheme::Issue::Fin:
            reject();
            return;
        }
    }
    accept();
}

void ChoixEleve::revient_aux_boutons()
{
    EtatJeu &etat = *mContexte.etat;
    // Undoes what the choosers stored for both players, so a later click starts from nothing;
    // applique_souhait_lecture then recomputes the switch with both wishes cleared.
    etat.nb_joueurs = 0;
    for (int joueur = 1; joueur <= 2; ++joueur) {
        etat.dossier_theme[joueur].clear();
        etat.explications_si_juste[joueur] = 0;
        mLectureDemandee[joueur] = false;
    }
    mCredits.fill(QString());
    applique_souhait_lecture();
    mAnimJ1->hide();
    // Cleared rather than hidden: the constructor shows mAnimJ2 from the start, and this restores
    // that state.
    mAnimJ2->setPixmap(QPixmap());
    mTacot->show();
    mBtnQuitter->show();
    mBtnLecture->show();
    for (int b = 0; b < 2; ++b) {
        mBoutonA[b]->show();
        mBoutonE[b]->hide();
        mBtnJoueur[b]->show();
        // Raised so the click areas stay above the pictures shown again just before.
        mBtnJoueur[b]->raise();
    }
    mMinuterie->start();
}

void ChoixEleve::quitter()
{
    if (mFerme)
        return;
    mQuitte = true;
    reject();
}

// Handles pending events, including Escape and close, then reports whether the dialog is still
// open; callers must stop their steps when it returns false.
bool ChoixEleve::laisse_passer()
{
    QCoreApplication::processEvents();
    return !mFerme;
}

// Every ending, accept, reject or a close, passes here, so mFerme and the stopped timer hold for
// all of them.
void ChoixEleve::done(int resultat)
{
    // The first decision stands: an Escape handled in the middle of a click
    // is not undone when that click's handler ends.
    if (mFerme)
        return;
    mFerme = true;
    mMinuterie->stop();
    QDialog::done(resultat);
}

// Marks a close that no decision preceded as quitting, so callers can tell it apart from a player
// count that was chosen.
void ChoixEleve::closeEvent(QCloseEvent *event)
{
    // Closed from outside: the players' way out, as "Quitter".
    if (!mFerme)
        mQuitte = true;
    QDialog::closeEvent(event);
}

void ChoixEleve::keyPressEvent(QKeyEvent *event)
{
    // Escape on the title screen quits; inside a chooser it is the chooser's own Retour.
    if (event->key() == Qt::Key_Escape) {
        quitter();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ChoixEleve::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // The green fill shows wherever PAL16.BMP is missing or smaller than the window.
    peintre.fillRect(rect(), QColor(0, 128, 0));
    if (!mFond.isNull())
        peintre.drawPixmap(0, 0, mFond);
}

} // namespace kav
