/*
 * Runs the board window: the race panel is built on first need, the game starts from a timer once
 * the window is on the screen, and the engine drives the screen through the VueCourse calls. A
 * show queues charge, which loads the background and intro sound and starts the single-shot start
 * timer; its timeout runs demarre, which shows the title screen and then loads questionnaires and
 * a circuit, starts the engine and centres the panel. Each question goes through the wrapper set
 * in setPoseQuestion, which clears the question's tally first and writes a record line after. A
 * game ends through ferme, clic_tchao or a close: mFini makes the program's end happen once, and
 * mRetourPrevu makes a return to the title screen happen once and tells demarre to clear the last
 * game first.
 */
#include "decors.h"

#include "choixeleve.h"
#include "contextejeu.h"
#include "core/circuit.h"
#include "core/journalresultats.h"
#include "core/dossiers.h"
#include "core/messages.h"
#include "core/son.h"
#include "core/voix.h"
#include "etatjeu.h"
#include "cliqueimage.h"
#include "lanceur.h"
#include "rappelmiseajour.h"
#include "service.h"
#include "supportquestion.h"
#include "ui/application.h"
#include "ui/etiquettecase.h"

#include <QCloseEvent>
#include <algorithm>
#include <QDir>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>

namespace kav {

namespace {

// The window's starting fill, the panel's background and the end picture's background;
// retour_au_titre brings it back after the black of the end.
const QColor kVert(0, 128, 0);

// A child label placed at designed coordinates, each passed through px.
QLabel *label(QWidget *parent, const QString &nom, int gauche, int haut, int largeur,
              int hauteur)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(px(gauche), px(haut), px(largeur), px(hauteur));
    return l;
}

// The same for a clickable picture zone.
CliqueImage *zone(QWidget *parent, const QString &nom, int gauche, int haut, int largeur,
                     int hauteur)
{
    auto *z = new CliqueImage(parent);
    z->setObjectName(nom);
    z->setGeometry(px(gauche), px(haut), px(largeur), px(hauteur));
    return z;
}

} // namespace

// The window is top-level and frameless. The engine is given this window as its view, and the
// state, sounds, messages and random services are dereferenced here, so they must be set in the
// context before construction.
Decors::Decors(ContexteJeu &contexte, Lanceur &lanceur, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , mContexte(contexte)
    , mLanceur(lanceur)
    , mCouleurFond(kVert)
{
    setObjectName(QStringLiteral("Decors"));
    setWindowTitle(QStringLiteral("KAVRILO"));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Maximised: without a window manager the screen's size is set by hand.
    setGeometry(ecran());

    mMoteur = std::make_unique<MoteurCourse>(*mContexte.etat, *mContexte.sons,
                                             *mContexte.services.messages,
                                             *mContexte.services.hasard, *this);
    mMoteur->setVoix(mContexte.services.voix);
    // An empty function installs the real question window.
    setPoseQuestion({});
    // The board's panel (its 35 squares, their labels and the stake buttons)
    // stays hidden until the race: it is built just after the window is on
    // the screen (charge), or at its first use, not before the window.

    mMinuterieChoix = new QTimer(this);
    mMinuterieChoix->setObjectName(QStringLiteral("Minuterie_choix"));
    mMinuterieChoix->setInterval(300);
    connect(mMinuterieChoix, &QTimer::timeout, this, &Decors::clignote_choix);
    mMinuterieAnim = new QTimer(this);
    mMinuterieAnim->setObjectName(QStringLiteral("Minuterie_anim"));
    mMinuterieAnim->setInterval(100);
    connect(mMinuterieAnim, &QTimer::timeout, this, [this] { mMoteur->pas_animation(); });
    mMinuterieDepart = new QTimer(this);
    mMinuterieDepart->setObjectName(QStringLiteral("Minuterie_départ"));
    mMinuterieDepart->setInterval(400);
    mMinuterieDepart->setSingleShot(true);
    connect(mMinuterieDepart, &QTimer::timeout, this, &Decors::demarre);
}

Decors::~Decors() = default;

// The primary screen's geometry, or 1024×768 when no screen is reported.
QRect Decors::ecran() const
{
    const QScreen *e = QGuiApplication::primaryScreen();
    return e ? e->geometry() : QRect(0, 0, 1024, 768);
}

void Decors::assure_plateau()
{
    if (!mSupportPiste)
        construit_plateau();
}

void Decors::construit_plateau()
{
    // The panel is 8655×6855 design units and stays hidden until demarre centres and shows it.
    mSupportPiste = new QWidget(this);
    mSupportPiste->setObjectName(QStringLiteral("support_piste"));
    mSupportPiste->setGeometry(0, 0, px(8655), px(6855));
    mSupportPiste->setAutoFillBackground(true);
    QPalette palette = mSupportPiste->palette();
    palette.setColor(QPalette::Window, kVert);
    mSupportPiste->setPalette(palette);
    mSupportPiste->hide();
    // The panel's background picture, drawn from its top left corner.
    auto *fond = new QLabel(mSupportPiste);
    fond->setObjectName(QStringLiteral("fond_support_piste"));
    fond->move(0, 0);

    // Squares fill a grid of kColonnes columns, 1200 units each, from a 120-unit margin: square
    // kColonnes+1 is column 1, row 1, at (1320, 1320).
    for (int k = 0; k < kCases; ++k) {
        const int colonne = k % kColonnes;
        const int rangee = k / kColonnes;
        mPiste[k] = label(mSupportPiste, QStringLiteral("piste(%1)").arg(k), 120 + 1200 * colonne,
                          120 + 1200 * rangee, 1200, 1200);
        mPiste[k]->setScaledContents(true);
    }
    // Seven indicator frames, all hidden; place_indicateur loads J1.BMP to J7.BMP into them.
    for (int i = 0; i < 7; ++i) {
        mImageAnim[i] = new QLabel(mSupportPiste);
        mImageAnim[i]->setObjectName(QStringLiteral("image_anim(%1)").arg(i));
        mImageAnim[i]->hide();
    }
    const QFont arial = police(QStringLiteral("Arial"), 8.25);
    for (int k = 0; k < kCases; ++k) {
        const int colonne = k % kColonnes;
        const int rangee = k / kColonnes;
        // Each label sits 600 units down into its row's square, 1095×255. Square 0 gets a wider,
        // taller label (1215×315), and square 34 a fixed top of 5340 instead of its row's value.
        int largeur = 1095, hauteur = 255, haut = 600 + 1200 * rangee;
        if (k == 0) {
            largeur = 1215;
            hauteur = 315;
        } else if (k == 34) {
            haut = 5340;
        }
        QLabel *e = label(mSupportPiste, QStringLiteral("Etiq_theme(%1)").arg(k),
                          180 + 1200 * colonne, haut, largeur, hauteur);
        e->setFont(arial);
        // A questionnaire's title is the teacher's text, shown as typed.
        e->setTextFormat(Qt::PlainText);
        e->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        e->setAttribute(Qt::WA_TransparentForMouseEvents);
        mEtiqTheme[k] = e;
    }
    // Two pictures on the same place; clignote_choix shows one and hides the other in turn.
    mImageChoix = label(mSupportPiste, QStringLiteral("image_choix"), 3060, 6360, 2790, 315);
    mImageChoixe = label(mSupportPiste, QStringLiteral("image_choixe"), 3060, 6360, 2775, 315);
    mImageChoixe->hide();

    // The three stake zones grow in width with the stake; zone i calls joue_tour with i + 1, so
    // the stakes are 1, 2 and 3.
    static const int gauches[] = {3000, 3660, 4680};
    static const int largeurs[] = {615, 915, 1275};
    for (int i = 0; i < 3; ++i) {
        mBtnAvance[i] = zone(mSupportPiste, QStringLiteral("btn_avance%1").arg(i + 1), gauches[i],
                             6300, largeurs[i], 435);
        mBtnAvance[i]->setCursor(Qt::PointingHandCursor);
        connect(mBtnAvance[i], &CliqueImage::clic, this, [this, i] { mMoteur->joue_tour(i + 1); });
    }
    mBtnAvance[0]->setAccessibleName(tr("Avancer d'une case"));
    mBtnAvance[1]->setAccessibleName(tr("Avancer de deux cases"));
    mBtnAvance[2]->setAccessibleName(tr("Avancer de trois cases"));

    mBtnQuitter = zone(mSupportPiste, QStringLiteral("btn_quitter"), 120, 6240, 630, 570);
    connect(mBtnQuitter, &CliqueImage::clic, this, [this] { mMoteur->quitter(); });
    mBtnQuitter->setAccessibleName(tr("Abandonner la partie"));
    mBtnSon = zone(mSupportPiste, QStringLiteral("btn_son"), 840, 6240, 630, 570);
    connect(mBtnSon, &CliqueImage::clic, this, &Decors::bascule_son);
    mBtnSon->setAccessibleName(tr("Son"));
    // Sets the switch's first screen-reader description to sound on.
    montre_son(true);

    // A child of the window, not of the panel, so it stays visible when montre_tchao hides the
    // panel.
    mDessinTchao = zone(this, QStringLiteral("dessin_tchao"), 6960, 1860, 1815, 1395);
    mDessinTchao->setAutoFillBackground(true);
    QPalette pt = mDessinTchao->palette();
    pt.setColor(QPalette::Window, kVert);
    mDessinTchao->setPalette(pt);
    mDessinTchao->hide();
    connect(mDessinTchao, &CliqueImage::clic, this, &Decors::clic_tchao);
    mDessinTchao->setAccessibleName(tr("Terminer"));
    // Starting places of the four credit labels; montre_credits later moves them vertically and
    // centres them.
    static const int places[4][2] = {{240, 180}, {240, 480}, {600, 660}, {1020, 840}};
    for (int i = 0; i < 4; ++i) {
        QLabel *a = new QLabel(mDessinTchao);
        a->setObjectName(QStringLiteral("Etiq_auteur(%1)").arg(i));
        a->move(px(places[i][0]), px(places[i][1]));
        a->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
        a->setTextFormat(Qt::PlainText);
        // Black on the picture, with no background of its own: a palette
        // rather than a style sheet, whose first use costs the start of the
        // game half a millisecond.
        QPalette noir = a->palette();
        noir.setColor(QPalette::WindowText, Qt::black);
        a->setPalette(noir);
        a->setAttribute(Qt::WA_TransparentForMouseEvents);
        a->hide();
        mEtiqAuteur[i] = a;
    }
}

void Decors::setIntervalles(int depart, int choix, int anim)
{
    mMinuterieDepart->setInterval(depart);
    mMinuterieChoix->setInterval(choix);
    mMinuterieAnim->setInterval(anim);
}

// Every question, real or replaced, goes through one wrapper: the tally is cleared before the
// question so note_resultat sees only this question's answer, and the line is written after it.
void Decors::setPoseQuestion(MoteurCourse::PoseQuestion pose)
{
    if (!pose) {
        // The question window, loaded afresh for every question.
        pose = [this] {
            // Modal; the window is destroyed when the lambda's scope ends.
            SupportQuestion question(mContexte, this);
            question.exec();
        };
    }
    mMoteur->setPoseQuestion([this, pose = std::move(pose)] {
        mContexte.etat->bilan = BilanQuestion();
        pose();
        note_resultat();
    });
}

// Nothing is written without a record or when the question went unanswered. Any player number
// other than 2 counts as player 1.
void Decors::note_resultat()
{
    const EtatJeu &etat = *mContexte.etat;
    if (!mContexte.journal || !etat.bilan.repondu)
        return;
    const int joueur = etat.joueur_actif == 2 ? 2 : 1;
    // The title index is kept within 1 to 10: a questionnaire number of 0 reads title 1, while the
    // line still keeps 0 in its questionnaire field.
    const int numero = std::clamp(etat.num_questionnaire, 1, 10);
    LigneResultat ligne;
    // The injected clock when there is one, so the time can be fixed; otherwise the system clock.
    ligne.quand = mContexte.services.horloge ? mContexte.services.horloge->maintenant()
                                             : QDateTime::currentDateTime();
    // Only the last folder name of the player's theme path.
    ligne.theme = QDir(etat.dossier_theme[joueur]).dirName();
    ligne.questionnaire = etat.num_questionnaire;
    // The title without its first two characters.
    ligne.titre = etat.titres_questionnaires[joueur][numero].mid(2);
    ligne.question = etat.num_question;
    ligne.texte = etat.bilan.texte_question;
    ligne.joueur = joueur;
    ligne.mise = etat.mise;
    ligne.juste = etat.bilan.juste_premier_clic;
    ligne.clicsFaux = etat.bilan.clics_faux;
    // A negative time means no first click and gives -1; 2500 ms gives 2.5 seconds.
    ligne.secondes = etat.bilan.ms_premier_clic < 0 ? -1.0 : etat.bilan.ms_premier_clic / 1000.0;
    ligne.aide = etat.bilan.aide;
    ligne.reponseFausse = etat.bilan.reponse_fausse;
    // The record must never hold the class up: a line that cannot be
    // written is lost, and the game goes on without a word.
    mContexte.journal->note(ligne);
}

QPixmap Decors::image(const QString &nom)
{
    // A null picture when there is no picture store.
    return mContexte.service ? mContexte.service->charge_image(nom) : QPixmap();
}

void Decors::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is put on the screen first: the background picture and the
    // intro sound, which starts the whole audio system, come just after.
    if (!mCharge)
        QTimer::singleShot(0, this, &Decors::charge);
}

// The panel is made sure of before the mCharge check, so it exists even on a second call; the rest
// runs only once and ends by arming the start timer that leads to demarre.
void Decors::charge()
{
    assure_plateau();
    if (mCharge)
        return;
    mCharge = true;
    mFond = image(QStringLiteral("PAL16.BMP"));
    // Found by the object name given in construit_plateau; lowering it keeps it behind the
    // squares.
    if (auto *fond = mSupportPiste->findChild<QLabel *>(QStringLiteral("fond_support_piste"))) {
        fond->setPixmap(mFond);
        fond->adjustSize();
        fond->lower();
    }
    mContexte.sons->setSonActif(true);
    mContexte.sons->joue_son(QStringLiteral("INTRO.WAV"), false);
    mMinuterieDepart->start();
}

// The timer is stopped first because demarre can also be called directly.
void Decors::demarre()
{
    assure_plateau();
    mMinuterieDepart->stop();
    // The last game's handler is still returning from its pause: the next
    // title screen waits for it, so no two games ever run at once.
    if (mMoteur->occupe()) {
        mMinuterieDepart->start();
        return;
    }
    // Set only by retour_au_titre, so the first game starts without clearing anything.
    if (mRetourPrevu)
        efface_partie();
    EtatJeu &etat = *mContexte.etat;
    etat.arrivee = false;
    {
        // The dialog lives only in this block, so it is gone before the board appears. The credits
        // array is passed to it, and its four entries then fill the credit labels.
        ChoixEleve titre(mContexte, mLanceur, mCredits, this);
        if (titre.exec() != QDialog::Accepted) {
            // Leaving the title screen after a game is the program's real
            // end: the reminder is asked then.
            if (mEnchaine && mPartiesFinies > 0 && titre.quitte())
                termine_programme();
            else
                quitte_tout_de_suite();
            return;
        }
    }
    // The questions will be read: the speech engine reads its data now, in
    // the background, rather than when the first question is on the screen.
    if (etat.lecture_voix && mContexte.services.voix)
        mContexte.services.voix->prepare();
    for (int i = 0; i < 4; ++i) {
        mEtiqAuteur[i]->setText(mCredits[i]);
        mEtiqAuteur[i]->adjustSize();
    }
    mMoteur->setCredits(mCredits);
    mMoteur->charge_questionnaires();

    // The circuits folder is set from the program folder before a circuit is drawn at random; an
    // empty choice shows an error and ends the program.
    Dossiers &d = dossiers();
    d.circuits = d.programme + QStringLiteral("circuits/");
    const QString circuit = choisit_circuit(d.circuits, *mContexte.services.hasard);
    if (circuit.isEmpty()) {
        mContexte.services.messages->affiche(tr("Aucun circuit n'est disponible"),
                                             Messages::Icone::Erreur, Messages::Boutons::Ok,
                                             tr("Interruption"));
        quitte_tout_de_suite();
        return;
    }
    mMoteur->charge_circuit(circuit);
    mMoteur->commence();

    // Centred in the window: a 1920-pixel-wide window and a 1000-pixel-wide panel give x = 460.
    const QRect e = rect();
    mSupportPiste->move((e.width() - mSupportPiste->width()) / 2,
                        (e.height() - mSupportPiste->height()) / 2);
    mSupportPiste->show();
    // Without a picture store the buttons keep no pictures.
    if (mContexte.service) {
        mBtnQuitter->setImages(mContexte.service->Dessin_quitter(),
                               mContexte.service->Dessin_quitterE());
        mBtnSon->setPixmap(mContexte.service->Dessin_paron());
    }
    montre_son(true);
}

// A square outside 0 to 34 is ignored.
void Decors::dessine_case(int cellule, const QString &nom)
{
    assure_plateau();
    if (cellule < 0 || cellule >= kCases)
        return;
    mPiste[cellule]->setPixmap(image(nom));
    mPiste[cellule]->show();
}

// All seven frames are moved onto the square and reloaded, only the seventh is shown, and the
// square's own picture is hidden so the indicator takes its place.
void Decors::place_indicateur(int cellule)
{
    assure_plateau();
    if (cellule < 0 || cellule >= kCases)
        return;
    for (int i = 0; i < 7; ++i) {
        mImageAnim[i]->hide();
        mImageAnim[i]->move(mPiste[cellule]->pos());
        mImageAnim[i]->setPixmap(image(QStringLiteral("J%1.BMP").arg(i + 1)));
        mImageAnim[i]->adjustSize();
    }
    mImageAnim[6]->show();
    mPiste[cellule]->hide();
}

// The title is fitted by mise_en_page_etiquette. The height is the designed one (315 for square 0,
// 255 otherwise) or line spacing × lines, whichever is greater: 15-pixel spacing over two lines
// gives 30 when that exceeds the designed height.
void Decors::etiquette(int cellule, const QString &texte, const QString &numero,
                       const QColor &couleur)
{
    assure_plateau();
    if (cellule < 0 || cellule >= kCases)
        return;
    QLabel *e = mEtiqTheme[cellule];
    // As much of the title as the square can show: a smaller font, then two
    // lines, then cut. The label grows down into its square for two lines.
    const MiseEnPageEtiquette m = mise_en_page_etiquette(texte, e->width());
    e->setFont(m.police);
    e->setText(m.texte());
    const int designee = px(cellule == 0 ? 315 : 255);
    e->resize(e->width(), std::max(designee, QFontMetrics(m.police).lineSpacing() * int(m.lignes.size())));
    // The tooltip always carries the whole title, even when the label shows a shortened one.
    e->setToolTip(Qt::convertFromPlainText(texte));
    // The questionnaire number is kept in the label's "Tag" property; the colour is set through
    // its palette.
    e->setProperty("Tag", numero);
    QPalette p = e->palette();
    p.setColor(QPalette::WindowText, couleur);
    e->setPalette(p);
}

// Player 2 gets the blue pictures; any other value gets the red ones.
void Decors::couleurs_choix(int joueur)
{
    assure_plateau();
    const bool bleu = joueur == 2;
    mImageChoix->setPixmap(image(bleu ? QStringLiteral("choixbl1.bmp") : QStringLiteral("choixrg1.bmp")));
    mImageChoixe->setPixmap(image(bleu ? QStringLiteral("choixbl2.bmp") : QStringLiteral("choixrg2.bmp")));
}

// The zones are raised so they sit above the squares and labels built before them; the blink timer
// starts with the bar.
void Decors::montre_choix()
{
    assure_plateau();
    for (QLabel *e : mEtiqTheme)
        e->show();
    for (CliqueImage *z : mBtnAvance) {
        z->show();
        z->raise();
    }
    mImageChoix->show();
    mMinuterieChoix->start();
}

// The blink stops first so that no later tick shows the bar again. The event pass at the end lets
// the hiding be painted before the engine goes on.
void Decors::cache_choix()
{
    assure_plateau();
    mMinuterieChoix->stop();
    for (CliqueImage *z : mBtnAvance)
        z->hide();
    mImageChoix->hide();
    mImageChoixe->hide();
    for (QLabel *e : mEtiqTheme)
        e->hide();
    laisse_passer();
}

// The second picture always takes the opposite of the first picture's new state.
void Decors::clignote_choix()
{
    mImageChoix->setVisible(!mImageChoix->isVisible());
    mImageChoixe->setVisible(!mImageChoix->isVisible());
}

// Frame numbers are 1 to 7; any other value, such as 0, changes nothing on that side.
void Decors::montre_image_anim(int cachee, int montree)
{
    assure_plateau();
    if (cachee >= 1 && cachee <= 7)
        mImageAnim[cachee - 1]->hide();
    if (montree >= 1 && montree <= 7)
        mImageAnim[montree - 1]->show();
}

void Decors::demarre_animation()
{
    mMinuterieAnim->start();
}

void Decors::arrete_animation()
{
    mMinuterieAnim->stop();
}

// Sized to the picture's device-independent size when it loads, then centred over the hidden
// panel. At the end the background picture is dropped and the window is painted black.
void Decors::montre_tchao(const QString &nom, bool fin)
{
    assure_plateau();
    const QPixmap p = image(nom);
    mDessinTchao->setPixmap(p);
    if (!p.isNull())
        mDessinTchao->resize(p.deviceIndependentSize().toSize());
    const QRect e = rect();
    mDessinTchao->move((e.width() - mDessinTchao->width()) / 2,
                       (e.height() - mDessinTchao->height()) / 2);
    mSupportPiste->hide();
    if (fin) {
        mFond = QPixmap();
        mCouleurFond = Qt::black;
        update();
    }
    mDessinTchao->show();
    mDessinTchao->raise();
}

// Heights come from the picture: with a height of 700, label 0 goes to y 100 and label 2 to y 525,
// and labels 1 and 3 each go just below, after a 50-unit gap. All four are moved, but only the
// pairs asked for (0–1 red, 2–3 blue) are sized, centred and shown.
void Decors::montre_credits(bool paireRouge, bool paireBleue)
{
    assure_plateau();
    const int hauteur = mDessinTchao->height();
    const int largeur = mDessinTchao->width();
    const int ecart = px(50);
    mEtiqAuteur[0]->move(mEtiqAuteur[0]->x(), hauteur / 7);
    mEtiqAuteur[1]->move(mEtiqAuteur[1]->x(), mEtiqAuteur[0]->geometry().bottom() + 1 + ecart);
    mEtiqAuteur[2]->move(mEtiqAuteur[2]->x(), hauteur * 3 / 4);
    mEtiqAuteur[3]->move(mEtiqAuteur[3]->x(), mEtiqAuteur[2]->geometry().bottom() + 1 + ecart);
    const bool montrees[2] = {paireRouge, paireBleue};
    for (int paire = 0; paire < 2; ++paire) {
        if (!montrees[paire])
            continue;
        for (int i = paire * 2; i < paire * 2 + 2; ++i) {
            QLabel *a = mEtiqAuteur[i];
            a->adjustSize();
            a->move((largeur - a->width()) / 2, a->y());
            a->show();
        }
    }
}

// Also empties the picture, so a later montre_tchao never shows a stale one.
void Decors::cache_tchao()
{
    assure_plateau();
    for (QLabel *a : mEtiqAuteur)
        a->hide();
    mDessinTchao->setPixmap(QPixmap());
    mDessinTchao->hide();
}

// The engine's end of a game: back to the title screen when games follow each other, otherwise the
// program's end.
void Decors::ferme()
{
    if (mFini)
        return;
    if (mEnchaine) {
        retour_au_titre();
        return;
    }
    termine_programme();
}

// mFini is set before the reminder, so the close below and any nested call find the program
// already ending. The reminder's callback keeps events flowing while it waits.
void Decors::termine_programme()
{
    if (mFini)
        return;
    mFini = true;
    const QDate aujourdhui = mContexte.services.horloge ? mContexte.services.horloge->maintenant().date()
                                                        : QDate::currentDate();
    RappelMiseAJour(*mContexte.services.messages, mLanceur)
        .propose(dossiers().ressources, dossiers().programme, aujourdhui,
                 [] { QCoreApplication::processEvents(); });
    close();
    Q_EMIT termine();
}

// Lets pending paints and events through before the engine goes on.
void Decors::laisse_passer()
{
    QCoreApplication::processEvents();
}

// The engine decides the new state; the picture and description follow it.
void Decors::bascule_son()
{
    const bool actif = mMoteur->bascule_son();
    if (mContexte.service)
        mBtnSon->setPixmap(actif ? mContexte.service->Dessin_paron()
                                 : mContexte.service->Dessin_paroff());
    montre_son(actif);
}

void Decors::montre_son(bool actif)
{
    // The "coche" property holds the switch's state on the button.
    mBtnSon->setProperty("coche", actif);
    mBtnSon->setAccessibleDescription(actif ? tr("Le son est en marche.")
                                            : tr("Le son est coupé."));
}

// Ends without the reminder: the engine is interrupted and the start and choice timers stopped
// before the window closes and termine is emitted.
void Decors::quitte_tout_de_suite()
{
    if (mFini)
        return;
    mFini = true;
    mMoteur->interrompt();
    mMinuterieDepart->stop();
    mMinuterieChoix->stop();
    close();
    Q_EMIT termine();
}

// When games follow each other, the engine is interrupted and the title screen comes back instead
// of the program ending.
void Decors::clic_tchao()
{
    if (!mEnchaine) {
        quitte_tout_de_suite();
        return;
    }
    // The sequence stops at once, and the next players come.
    mMoteur->interrompt();
    retour_au_titre();
}

// Runs once per ended game: mRetourPrevu stays set until efface_partie, which demarre calls once
// the start timer fires.
void Decors::retour_au_titre()
{
    if (mFini || mRetourPrevu)
        return;
    mRetourPrevu = true;
    ++mPartiesFinies;
    mMinuterieChoix->stop();
    mMinuterieAnim->stop();
    cache_tchao();
    mSupportPiste->hide();
    for (CliqueImage *z : mBtnAvance)
        z->hide();
    mImageChoix->hide();
    mImageChoixe->hide();
    // The green background with its picture, as when the program started.
    mFond = image(QStringLiteral("PAL16.BMP"));
    mCouleurFond = kVert;
    update();
    mMinuterieDepart->start();
}

// The squares are emptied but shown again, ready for the next circuit's pictures; the labels,
// credits and indicator frames are hidden.
void Decors::efface_partie()
{
    mRetourPrevu = false;
    mMoteur->reinitialise();
    // A fresh game state, the sound on again, as when the program started.
    *mContexte.etat = EtatJeu();
    mContexte.sons->setSonActif(true);
    mCredits.fill(QString());
    for (QLabel *a : mEtiqAuteur) {
        a->clear();
        a->hide();
    }
    for (QLabel *p : mPiste) {
        p->clear();
        p->show();
    }
    for (QLabel *e : mEtiqTheme) {
        e->clear();
        e->setToolTip(QString());
        e->setProperty("Tag", QString());
        e->hide();
    }
    for (QLabel *i : mImageAnim)
        i->hide();
    if (mContexte.service)
        mBtnSon->setPixmap(mContexte.service->Dessin_paron());
    montre_son(true);
}

// The close from quitte_tout_de_suite or termine_programme comes back here with mFini already set,
// so it is only accepted.
void Decors::closeEvent(QCloseEvent *event)
{
    // Closed from outside (a window manager's close): the program ends at
    // once, as with a click on the end picture.
    if (!mFini)
        quitte_tout_de_suite();
    event->accept();
}

// The colour fills the whole window first, and the background picture, when there is one, is drawn
// from the top-left corner over it.
void Decors::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), mCouleurFond);
    if (!mFond.isNull())
        peintre.drawPixmap(0, 0, mFond);
}

} // namespace kav
