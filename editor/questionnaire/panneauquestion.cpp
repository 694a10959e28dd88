/*
 * Builds the panel that edits one numbered question slot of an open questionnaire: the question
 * text, one right and four wrong answers, the questionnaire's title, and the names of the image,
 * sound, help and explanation media. Typing in the boxes is stored in the DocumentQuestionnaire as
 * an undoable change through rangeSaisie and intituleTape. Whenever the panel fills the boxes
 * itself, mAffichage is raised so those same textChanged signals store nothing. Structural edits
 * such as deleting, inserting and moving go through modifieQuestionnaire, which stores the boxes,
 * snapshots the questionnaire, applies the change, records it and shows the resulting slot. Media
 * buttons do not act here: they emit signals naming a FicheQuestion member, and another part of
 * the editor carries them out.
 */
#include "questionnaire/panneauquestion.h"

#include "base/fenetrehorscodage.h"
#include "base/fenetres.h"
#include "base/fichiersediteur.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/messages.h"
#include "garde/gardefichier.h"
#include "medias/apercuimage.h"
#include "ui/application.h"
#include "ui/etiquettecase.h"
#include "ui/imagebmp.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QCoreApplication>

#include <algorithm>

namespace kav {

namespace {

// Vertical offset added to every control below the question area; the navigation row and the
// panel's height take it twice.
constexpr int kRangVoix = PanneauQuestion::kRangVoix;

// True for an empty string and for one made only of whitespace, so a question of spaces counts as
// empty and a media name of spaces hides its listen or view button.
bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

QLabel *etiquetteNom(QWidget *parent, const QString &nom, int g, int h, int l)
{
    // File names: window colour, a single border, magenta text.
    auto *e = look::etiquette(parent, nom, QString(), g, h, l, 255);
    e->setFrameShape(QFrame::Box);
    e->setLineWidth(1);
    e->setAutoFillBackground(true);
    QPalette p = e->palette();
    p.setColor(QPalette::Window, look::gris);
    p.setColor(QPalette::WindowText, look::magenta);
    e->setPalette(p);
    return e;
}

// An outlined box with no content, used only to group controls visually; like every layout number
// in this file, its coordinates go through px before use.
QFrame *forme(QWidget *parent, const QString &nom, int g, int h, int l, int ht)
{
    auto *f = new QFrame(parent);
    f->setObjectName(nom);
    f->setGeometry(px(g), px(h), px(l), px(ht));
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(1);
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    f->setPalette(p);
    return f;
}

// Builds the label under which a typed change is recorded. Any field that is not the question, the
// right answer or the title is taken as a wrong answer, numbered by its distance from Reponse0:
// the box built with i = 2 reads "réponse fausse 2 de la question n". The title's label takes no
// slot number.
QString texteFrappe(CommandeQuestionnaire::Champ champ, int n)
{
    using C = CommandeQuestionnaire::Champ;
    switch (champ) {
    case C::Question:
        return QCoreApplication::translate("kav::PanneauQuestion", "la saisie de la question %1").arg(n);
    case C::Reponse0:
        return QCoreApplication::translate("kav::PanneauQuestion", "la saisie de la réponse juste de la question %1").arg(n);
    case C::Intitule:
        return QCoreApplication::translate("kav::PanneauQuestion", "la saisie de l'intitulé");
    default:
        return QCoreApplication::translate("kav::PanneauQuestion", "la saisie de la réponse fausse %1 de la question %2")
            .arg(static_cast<int>(champ) - static_cast<int>(C::Reponse0))
            .arg(n);
    }
}

} // namespace

// Lays out every control at fixed coordinates and then wires them. The contexte.etat pointer is
// dereferenced here, so it must be set before the panel is built.
PanneauQuestion::PanneauQuestion(ContexteEditeur &contexte, DocumentQuestionnaire &document, QWidget *parent)
    : QFrame(parent)
    , mContexte(contexte)
    , mDocument(document)
    , mEtatEditeur(*contexte.etat)
{
    setObjectName(QStringLiteral("support_questions"));
    // The height takes two kRangVoix, one for each lowered row of controls.
    setGeometry(px(60), px(60), px(9015), px(6135 + 2 * kRangVoix));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    look::fenetre(this);
    QWidget *p = this;

    // The three frames lie under the controls they group.
    forme(p, QStringLiteral("Forme(0)"), 5580, 480, 3255, 2775 + kRangVoix);
    forme(p, QStringLiteral("Forme(1)"), 300, 3360 + kRangVoix, 4275, 1695 + kRangVoix);
    forme(p, QStringLiteral("Forme(2)"), 4680, 3360 + kRangVoix, 4215, 1695 + kRangVoix);

    look::etiquette(p, QStringLiteral("Etiq(2)"), tr("Une question"), 240, 60, 1755, 195);
    mQuestion = new QPlainTextEdit(p);
    mQuestion->setObjectName(QStringLiteral("saisie_question"));
    mQuestion->setGeometry(px(240), px(300), px(5175), px(1275));
    mQuestion->setFrameShape(QFrame::NoFrame);
    // Tab moves to the first answer instead of inserting a tab, as the hint at the bottom of the
    // panel says.
    mQuestion->setTabChangesFocus(true);
    mQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ctrl+Z is the questionnaire's, not the box's own.
    mQuestion->setUndoRedoEnabled(false);
    look::couleurTexte(mQuestion, look::marine);
    connect(mQuestion, &QPlainTextEdit::textChanged, this, &PanneauQuestion::questionTapee);

    look::etiquette(p, QStringLiteral("Etiq(3)"),
                    tr("Une réponse juste suivie de quatre fausses (mais plausibles)"),
                    240, 1620, 5115, 195);
    const int hautsFleches[5] = {1860, 2100, 2400, 2760, 3060};
    const int hautsReponses[5] = {1860, 2160, 2460, 2760, 3060};
    QWidget *precedent = mQuestion;
    // Row 0 is the right answer and rows 1 to 4 the wrong ones; the loop also chains the tab order
    // from the question box through the five answers.
    for (int i = 0; i < 5; ++i) {
        // The right-pointing arrow: green for the right answer, red for the others.
        auto *fleche = look::etiquette(p, QStringLiteral("Etiqu_flèche(%1)").arg(i), QStringLiteral("➔"),
                                       240, hautsFleches[i], 255, 255);
        fleche->setFont(police(QStringLiteral("Wingdings"), 13.5, true));
        fleche->setAlignment(Qt::AlignCenter);
        look::couleurTexte(fleche, i == 0 ? QColor(0, 128, 0) : QColor(255, 0, 0));
        auto *reponse = new QLineEdit(p);
        reponse->setObjectName(QStringLiteral("Saisie_réponse(%1)").arg(i));
        reponse->setGeometry(px(540), px(hautsReponses[i]), px(4875), px(195));
        reponse->setFrame(false);
        reponse->setTextMargins(0, 0, 0, 0);
        look::couleurTexte(reponse, look::marine);
        mReponses[static_cast<size_t>(i)] = reponse;
        // Row i edits field Reponse0 + i, so texteFrappe can recover the row's number from the
        // field.
        const auto champ = static_cast<CommandeQuestionnaire::Champ>(
            static_cast<int>(CommandeQuestionnaire::Champ::Reponse0) + i);
        // Each answer box stores on every keystroke; the captured field only names the change,
        // while rangeSaisie always reads all five boxes.
        connect(reponse, &QLineEdit::textChanged, this, [this, champ] { rangerFrappe(champ); });
        setTabOrder(precedent, reponse);
        precedent = reponse;
    }

    // Drawn with a wider font than the one it was laid out for, the heading
    // would lose its colon under the title's box: it grows to the left, into
    // the free space after the question, and keeps its right edge.
    look::etiquette(p, QStringLiteral("Etiq(4)"), tr("Intitulé du questionnaire :"), 5505, 180, 2010, 195);
    mIntitule = new QLineEdit(p);
    mIntitule->setObjectName(QStringLiteral("etiqu_questionnaire"));
    mIntitule->setGeometry(px(7560), px(135), px(1275), px(285));
    mIntitule->setFrame(false);
    look::couleurTexte(mIntitule, look::marine);
    // The title comes after the last answer in the tab order.
    setTabOrder(precedent, mIntitule);

    mPhoto = new QLabel(p);
    mPhoto->setObjectName(QStringLiteral("photo"));
    mPhoto->setGeometry(px(5700), px(600), px(2955), px(1815));

    auto *btnImage = look::bouton(p, QStringLiteral("btn_image"), tr("&Image"), 5700, 2460, 975, 315);
    mEtiqImage = etiquetteNom(p, QStringLiteral("Etiqu_image"), 6780, 2520, 1515);
    auto *btnSon = look::bouton(p, QStringLiteral("btn_son"), tr("Son"), 5700, 2820, 975, 315);
    mEtiqSon = etiquetteNom(p, QStringLiteral("Etiqu_son"), 6780, 2880, 1515);
    // Shown only when the slot names a sound; montreMedias sets its visibility.
    mEcouterSon = look::bouton(p, QStringLiteral("btn_EcouterSon"), QStringLiteral("<-"), 8400, 2820, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(5)"),
                    tr("L'aide (facultative) peut être appelée par le joueur"), 420, 3420 + kRangVoix, 4035, 255);
    auto *btnTexteAide = look::bouton(p, QStringLiteral("btn_texteAide"), tr("Texte d'aide"), 420, 3720 + kRangVoix, 1815, 375);
    mEtiqTexteAide = etiquetteNom(p, QStringLiteral("etiqu_texteAide"), 2340, 3780 + kRangVoix, 1755);
    auto *btnImageAide = look::bouton(p, QStringLiteral("btn_imageAide"), tr("Image d'aide"), 420, 4140 + kRangVoix, 1815, 375);
    mEtiqImageAide = etiquetteNom(p, QStringLiteral("Etiqu_ImageAide"), 2340, 4200 + kRangVoix, 1755);
    mVoirImageAide = look::bouton(p, QStringLiteral("btn_VoirImageAide"), QStringLiteral("<-"), 4140, 4140 + kRangVoix, 315, 315);
    auto *btnSonAide = look::bouton(p, QStringLiteral("btn_SonAide"), tr("Son d'aide"), 420, 4560 + kRangVoix, 1815, 375);
    mEtiqSonAide = etiquetteNom(p, QStringLiteral("Etiqu_SonAide"), 2340, 4620 + kRangVoix, 1755);
    mEcouterAide = look::bouton(p, QStringLiteral("Btn_EcouterAide"), QStringLiteral("<-"), 4140, 4560 + kRangVoix, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(1)"),
                    tr("L'explication (facultative) apparaît en cas d'erreur"), 4800, 3420 + kRangVoix, 3975, 255);
    auto *btnTexteExpl = look::bouton(p, QStringLiteral("btn_TexteExplication"), tr("Texte d'explication"), 4800, 3720 + kRangVoix, 1815, 375);
    mEtiqTexteExplication = etiquetteNom(p, QStringLiteral("Etiqu_texteExplication"), 6720, 3780 + kRangVoix, 1755);
    auto *btnImageExpl = look::bouton(p, QStringLiteral("Btn_imageExplication"), tr("Image d'explication"), 4800, 4140 + kRangVoix, 1815, 375);
    mEtiqImageExplication = etiquetteNom(p, QStringLiteral("Etiqu_ImageExplication"), 6720, 4200 + kRangVoix, 1755);
    mVoirImageExplication = look::bouton(p, QStringLiteral("btn_VoirImageExplication"), QStringLiteral("<-"), 8520, 4140 + kRangVoix, 315, 315);
    auto *btnSonExpl = look::bouton(p, QStringLiteral("Btn_SonExplication"), tr("Son d'explication"), 4800, 4560 + kRangVoix, 1815, 375);
    mEtiqSonExplication = etiquetteNom(p, QStringLiteral("Etiqu_SonExplication"), 6720, 4620 + kRangVoix, 1755);
    mEcouterExplication = look::bouton(p, QStringLiteral("Btn_EcouterExplication"), QStringLiteral("<-"), 8520, 4560 + kRangVoix, 315, 315);

    // Each sound field's text spoken into a file, under the field.
    mCreerVoix[0] = look::bouton(p, QStringLiteral("btn_CreerVoixSon"), tr("Créer la voix"), 5700, 3180, 1515, 315);
    mCreerVoix[1] = look::bouton(p, QStringLiteral("btn_CreerVoixAide"), tr("Créer la voix"), 420, 4980 + kRangVoix, 1815, 375);
    mCreerVoix[2] = look::bouton(p, QStringLiteral("btn_CreerVoixExplication"), tr("Créer la voix"), 4800, 4980 + kRangVoix, 1815, 375);
    for (QPushButton *e : {mEcouterSon, mEcouterAide, mEcouterExplication})
        e->setToolTip(tr("Écouter"));

    // Its enabled state is set by majCopie, which depends on the Supprimer button and on the
    // question text.
    mDeplacer = look::bouton(p, QStringLiteral("btn_déplacer"), tr("&Copier vers un autre fichier"), 1320, 5160 + 2 * kRangVoix, 2775, 495);
    mSupprimer = look::bouton(p, QStringLiteral("btn_supprimer"), tr("Su&pprimer"), 4140, 5160 + 2 * kRangVoix, 1035, 495);
    const QFont grande = look::sansSerif(true, 13.5);
    mDebut = look::bouton(p, QStringLiteral("btn_début"), QStringLiteral("<<"), 5340, 5160 + 2 * kRangVoix, 495, 495);
    mPrecedent = look::bouton(p, QStringLiteral("btn_précédent"), QStringLiteral("<"), 5880, 5160 + 2 * kRangVoix, 435, 495);
    // Shows the current slot number; majBoutons writes it.
    mNumQuest = look::etiquette(p, QStringLiteral("Etiqu_numQuest"), QString(), 6360, 5220 + 2 * kRangVoix, 615, 435);
    mNumQuest->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mNumQuest->setFont(look::sansSerif(false, 13.5));
    mSuivant = look::bouton(p, QStringLiteral("btn_suivant"), QStringLiteral(">"), 7020, 5160 + 2 * kRangVoix, 435, 495);
    mFin = look::bouton(p, QStringLiteral("btn_fin"), QStringLiteral(">>"), 7500, 5160 + 2 * kRangVoix, 495, 495);
    for (QPushButton *b : {mDebut, mPrecedent, mSuivant, mFin})
        b->setFont(grande);

    // How the board's squares will show the title, drawn like a square's
    // label: the teacher sees at once when it is cut.
    mApercuPlateau = look::etiquette(p, QStringLiteral("Etiq_plateau"), QString(), 150, 5175 + 2 * kRangVoix,
                                     kLargeurEtiquetteTwips, 465);
    // Two pixels wider, one for each side of the border, so the text area keeps the label's full
    // width.
    mApercuPlateau->resize(mApercuPlateau->width() + 2, mApercuPlateau->height());
    mApercuPlateau->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mApercuPlateau->setTextFormat(Qt::PlainText);
    mApercuPlateau->setStyleSheet(QStringLiteral(
        "background: rgb(255, 222, 128); color: rgb(128, 0, 0); border: 1px solid rgb(200, 40, 40);"));
    // Connected before intituleTape, so the preview follows the box even when the panel fills it
    // under mAffichage and nothing is stored.
    connect(mIntitule, &QLineEdit::textChanged, this, &PanneauQuestion::montreApercuPlateau);
    connect(mIntitule, &QLineEdit::textChanged, this, &PanneauQuestion::intituleTape);
    // Gives the preview its empty-title state before any questionnaire is shown.
    montreApercuPlateau();

    auto *astuce = look::etiquette(
        p, QStringLiteral("Etiq(0)"),
        tr("Utiliser la touche [TAB] ou [SHIFT] [TAB] pour passer d'un champ à l'autre."),
        1560, 5760 + 2 * kRangVoix, 5415, 255);
    astuce->setFont(police(QStringLiteral("Arial"), 8.25));
    astuce->setAlignment(Qt::AlignCenter);

    using F = FicheQuestion;
    const QString bmp = QStringLiteral("*.BMP");
    const QString wav = QStringLiteral("*.WAV");
    // Each choice names the FicheQuestion member to fill and a file pattern; whoever receives the
    // signal does the picking and attaching.
    connect(btnImage, &QPushButton::clicked, this, [this, bmp] { Q_EMIT choixMedia(&F::image, bmp); });
    connect(btnSon, &QPushButton::clicked, this, [this, wav] { Q_EMIT choixMedia(&F::son, wav); });
    connect(btnImageAide, &QPushButton::clicked, this, [this, bmp] { Q_EMIT choixMedia(&F::imageAide, bmp); });
    connect(btnSonAide, &QPushButton::clicked, this, [this, wav] { Q_EMIT choixMedia(&F::sonAide, wav); });
    connect(btnImageExpl, &QPushButton::clicked, this, [this, bmp] { Q_EMIT choixMedia(&F::imageExplication, bmp); });
    connect(btnSonExpl, &QPushButton::clicked, this, [this, wav] { Q_EMIT choixMedia(&F::sonExplication, wav); });
    connect(mEcouterSon, &QPushButton::clicked, this, [this] { Q_EMIT ecoute(&F::son); });
    connect(mEcouterAide, &QPushButton::clicked, this, [this] { Q_EMIT ecoute(&F::sonAide); });
    connect(mEcouterExplication, &QPushButton::clicked, this, [this] { Q_EMIT ecoute(&F::sonExplication); });
    connect(mCreerVoix[0], &QPushButton::clicked, this, [this] { Q_EMIT creerVoix(PartieVoix::Question); });
    connect(mCreerVoix[1], &QPushButton::clicked, this, [this] { Q_EMIT creerVoix(PartieVoix::Aide); });
    connect(mCreerVoix[2], &QPushButton::clicked, this, [this] { Q_EMIT creerVoix(PartieVoix::Explication); });
    connect(mVoirImageAide, &QPushButton::clicked, this, [this] { Q_EMIT voirImage(&F::imageAide); });
    connect(mVoirImageExplication, &QPushButton::clicked, this, [this] { Q_EMIT voirImage(&F::imageExplication); });
    connect(btnTexteAide, &QPushButton::clicked, this, [this] { Q_EMIT editeTexte(&F::texteAide); });
    connect(btnTexteExpl, &QPushButton::clicked, this, [this] { Q_EMIT editeTexte(&F::texteExplication); });
    connect(mDeplacer, &QPushButton::clicked, this, &PanneauQuestion::copier);
    connect(mSupprimer, &QPushButton::clicked, this, &PanneauQuestion::supprimer);
    // deplaceVers clamps its target, and majBoutons disables these buttons at the ends of the
    // slots.
    connect(mDebut, &QPushButton::clicked, this, [this] { deplaceVers(1); });
    connect(mPrecedent, &QPushButton::clicked, this, [this] { deplaceVers(mQuestionCourante - 1); });
    connect(mSuivant, &QPushButton::clicked, this, [this] { deplaceVers(mQuestionCourante + 1); });
    connect(mFin, &QPushButton::clicked, this, [this] {
        // The current boxes are stored first so that fin(), which reads the questionnaire, takes
        // the text just typed into account.
        rangerQuestion(mQuestionCourante);
        deplaceVers(mDocument.questionnaire().fin(mQuestionCourante));
    });
    // An undo or a redo shows what it changed.
    connect(&mDocument, &DocumentQuestionnaire::aMontrer, this, &PanneauQuestion::montreApresAnnulation);

    // Files dragged from the desktop: onto a media field they are brought
    // in and attached to it, anywhere else on the panel only brought in.
    mCibles = {{btnImage, &F::image}, {mEtiqImage, &F::image}, {mPhoto, &F::image},
               {btnSon, &F::son}, {mEtiqSon, &F::son},
               {btnImageAide, &F::imageAide}, {mEtiqImageAide, &F::imageAide},
               {btnSonAide, &F::sonAide}, {mEtiqSonAide, &F::sonAide},
               {btnImageExpl, &F::imageExplication}, {mEtiqImageExplication, &F::imageExplication},
               {btnSonExpl, &F::sonExplication}, {mEtiqSonExplication, &F::sonExplication}};
    // The panel and each target accept drops; champDe maps the widget that got a file to its
    // field.
    setAcceptDrops(true);
    for (const auto &c : std::as_const(mCibles))
        c.first->setAcceptDrops(true);
}

// Linear search of mCibles. A widget not listed returns nullptr and leaves *image untouched, so
// callers must initialise it; image is true only for the three image fields.
ChampFiche PanneauQuestion::champDe(QObject *objet, bool *image) const
{
    for (const auto &c : mCibles) {
        if (c.first == objet) {
            if (image)
                *image = c.second == &FicheQuestion::image || c.second == &FicheQuestion::imageAide
                         || c.second == &FicheQuestion::imageExplication;
            return c.second;
        }
    }
    return nullptr;
}

QString PanneauQuestion::texteQuestion() const
{
    return mQuestion->toPlainText();
}

QString PanneauQuestion::intitule() const
{
    return mIntitule->text();
}

// Only the media buttons in mCibles are switched, since labels fail the cast, plus the two text
// buttons found by object name. Leaving read-only does not enable Supprimer again; majBoutons
// decides that.
void PanneauQuestion::montreLectureSeule(bool seul)
{
    mQuestion->setReadOnly(seul);
    for (QLineEdit *r : mReponses)
        r->setReadOnly(seul);
    mIntitule->setReadOnly(seul);
    for (const auto &c : std::as_const(mCibles)) {
        if (auto *bouton = qobject_cast<QPushButton *>(c.first))
            bouton->setEnabled(!seul);
    }
    for (const char *nom : {"btn_texteAide", "btn_TexteExplication"}) {
        if (auto *bouton = findChild<QPushButton *>(QString::fromUtf8(nom)))
            bouton->setEnabled(!seul);
    }
    if (seul)
        mSupprimer->setEnabled(false);
}

// With seule at 0, every slot and the title are rewritten; otherwise only slot seule is. The whole
// rewrite is recorded as a single change against the snapshot taken before it.
void PanneauQuestion::remplaceHorsCodage(int seule)
{
    QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const QuestionnaireOuvert avant = questionnaire;
    {
        // Raised so that the answer boxes' textChanged signals store nothing one by one while they
        // are rewritten.
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        for (int n = 1; n <= QuestionnaireOuvert::kPlaces; ++n) {
            if (seule == 0 || n == seule)
                remplace_dans_fiche(questionnaire.modifiable(n));
        }
        if (seule == 0) {
            mIntitule->setText(remplace_1252(mIntitule->text()));
            questionnaire.setIntitule(mIntitule->text());
        }
        {
            // Also blocked, because questionTapee would otherwise run and change the button
            // states.
            const QSignalBlocker bloque(mQuestion);
            mQuestion->setPlainText(remplace_1252(mQuestion->toPlainText()));
        }
        for (QLineEdit *r : mReponses)
            r->setText(remplace_1252(r->text()));
    }
    mDocument.enregistreChangement(
        avant, tr("le remplacement des caractères que le fichier ne peut pas contenir"), seule);
    // Media names may have been rewritten, so their labels are refreshed.
    montreMedias();
}

// Returns true when no field holds characters the file cannot store, either at once or after the
// teacher chose to replace them. Otherwise it returns false and shows the first slot still
// affected. A place outside 1..kPlaces is not navigated to.
bool PanneauQuestion::verifieCodage(int seule)
{
    const QList<ChampHorsCodage> avant = mDocument.champsHorsCodage(seule);
    if (avant.isEmpty())
        return true;
    FenetreHorsCodage fenetre(mEtatEditeur.titreEditeur, avant, window());
    fenetre.exec();
    if (fenetre.choix() == FenetreHorsCodage::Choix::Remplacer)
        remplaceHorsCodage(seule);
    // What is left is for the teacher to rephrase: the first such question
    // is shown.
    const QList<ChampHorsCodage> restants = mDocument.champsHorsCodage(seule);
    if (restants.isEmpty())
        return true;
    const int place = restants.first().place;
    if (place >= 1 && place <= QuestionnaireOuvert::kPlaces && place != mQuestionCourante)
        deplaceVers(place);
    return false;
}

// Returns true when nothing waits to be written or once the blocks waiting were removed. The first
// choice returns false after showing the first such block with the cursor in its question. Any
// choice other than the first two returns false and changes nothing.
bool PanneauQuestion::regleBlocsAEcrire()
{
    const int montree = mQuestionCourante;
    QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    // A block kept without its question would be a question with no text in
    // the game: written only once the teacher wrote it or deleted it.
    if (const QList<int> aEcrire = questionnaire.placesAEcrire();
        !aEcrire.isEmpty() || questionnaire.surplusAEcrire() > 0) {
        const int nombre = int(aEcrire.size()) + questionnaire.surplusAEcrire();
        switch (mContexte.services.messages->choix(
            QuestionnaireOuvert::questionAEcrire(aEcrire, questionnaire.surplusAEcrire()),
            Messages::Icone::Question, QuestionnaireOuvert::boutonsAEcrire(nombre), mEtatEditeur.titreEditeur)) {
        case 0:
            if (!aEcrire.isEmpty())
                deplaceVers(aEcrire.first());
            mQuestion->setFocus();
            return false;
        // Example: the shown slot is 5 and slots 2, 3 and 7 wait to be written. Two of them lie
        // before 5, so slot 3 is shown after removal. qMax keeps the result at 1 or above.
        case 1:
            // The slot shown keeps its question: the slots deleted before it
            // move it up.
            modifieQuestionnaire(tr("la suppression des blocs sans question"),
                                 qMax(1, montree - int(std::count_if(aEcrire.begin(), aEcrire.end(),
                                                                     [montree](int k) { return k < montree; }))),
                                 [](QuestionnaireOuvert &q) { q.retirerAEcrire(); });
            break;
        default:
            return false;
        }
    }
    return true;
}

// Insertion needs an open, writable questionnaire that accepts a question at the current slot.
bool PanneauQuestion::peutInserer() const
{
    return mDocument.ouvert() && !mDocument.garde().lectureSeule()
           && mDocument.questionnaire().insertionPossible(mQuestionCourante);
}

bool PanneauQuestion::peutMonter() const
{
    // A questionnaire another editor holds is only looked at.
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const int n = mQuestionCourante;
    // The current slot and the one above must both be filled, since moving up swaps them.
    return mDocument.ouvert() && !mDocument.garde().lectureSeule() && n > 1 && questionnaire.remplie(n)
           && questionnaire.remplie(n - 1);
}

bool PanneauQuestion::peutDescendre() const
{
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const int n = mQuestionCourante;
    // At kPlaces there is no slot below, so the check on n stops before n + 1 would leave the
    // range.
    return mDocument.ouvert() && !mDocument.garde().lectureSeule() && n < QuestionnaireOuvert::kPlaces
           && questionnaire.remplie(n) && questionnaire.remplie(n + 1);
}

// Acts only after an explicit Yes; any other answer leaves the questionnaire untouched.
void PanneauQuestion::supprimer()
{
    if (mContexte.services.messages->affiche(tr("On supprime la question affichée ?"),
                                             Messages::Icone::Question, Messages::Boutons::OuiNon,
                                             mEtatEditeur.titreEditeur)
        != Messages::Reponse::Oui)
        return;
    Sablier sablier;
    const int n = mQuestionCourante;
    // Slot n is shown again after the deletion.
    modifieQuestionnaire(tr("la suppression de la question %1").arg(n), n,
                         [n](QuestionnaireOuvert &q) { q.supprimer(n); });
}

void PanneauQuestion::inserer()
{
    const int n = mQuestionCourante;
    if (!mDocument.ouvert() || !mDocument.questionnaire().insertionPossible(n))
        return;
    modifieQuestionnaire(tr("l'insertion d'une question en %1").arg(n), n,
                         [n](QuestionnaireOuvert &q) { q.inserer(n); });
    // The cursor is put in the question box of slot n, which stays shown.
    mQuestion->setFocus();
}

void PanneauQuestion::monter()
{
    const int n = mQuestionCourante;
    if (!peutMonter())
        return;
    // Slot n - 1 is shown afterwards, so the question just moved up stays on screen.
    modifieQuestionnaire(tr("la montée de la question %1").arg(n), n - 1,
                         [n](QuestionnaireOuvert &q) { q.echanger(n - 1, n); });
}

void PanneauQuestion::descendre()
{
    const int n = mQuestionCourante;
    if (!peutDescendre())
        return;
    // Slot n + 1 is shown afterwards, so the question just moved down stays on screen.
    modifieQuestionnaire(tr("la descente de la question %1").arg(n), n + 1,
                         [n](QuestionnaireOuvert &q) { q.echanger(n, n + 1); });
}

// ---- The slots and the panel ----

void PanneauQuestion::afficherQuestion(int n)
{
    const FicheQuestion &f = mDocument.questionnaire().fiche(n);
    // Kept as the reference rangeSaisie falls back to when the question box is left empty.
    mFicheMontree = f;
    {
        // While the boxes are filled, mAffichage stops the answer boxes from storing, and the
        // signal blocker stops questionTapee. The title is not refreshed here; montreIntitule does
        // that.
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        const QSignalBlocker bloque(mQuestion);
        mQuestion->setPlainText(f.question);
        for (size_t i = 0; i < 5; ++i)
            mReponses[i]->setText(f.reponses[i]);
    }
    montreMedias();
    majBoutons();
}

void PanneauQuestion::montre(int n)
{
    // Unlike deplaceVers, this stores nothing from the boxes before switching slot.
    mQuestionCourante = qBound(1, n, QuestionnaireOuvert::kPlaces);
    afficherQuestion(mQuestionCourante);
}

void PanneauQuestion::montreMedias()
{
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    // Every label is filled from the stored slot, not from the boxes.
    const FicheQuestion &f = questionnaire.fiche(mQuestionCourante);
    // A block kept without its question says so where the question goes.
    mQuestion->setPlaceholderText(questionnaire.aEcrire(mQuestionCourante)
                                      ? tr("Question à écrire : ce bloc a des réponses ou des "
                                                       "médias, mais pas encore de question.")
                                      : QString());
    mEtiqImage->setText(f.image);
    // The picture is loaded only when nom_media_sur accepts the name and the file exists in the
    // image folder; in any other case the photo area is cleared.
    const QString image = nom_media_sur(f.image) ? dans_dossier(mEtatEditeur.dossierImages, f.image)
                                                 : QString();
    if (!image.isEmpty() && fichier_existe(image))
        montre_en_proportion(mPhoto, charge_image_fichier(image));
    else
        mPhoto->clear();
    mEtiqSon->setText(f.son);
    mEcouterSon->setVisible(!blanc(f.son));
    mEtiqTexteAide->setText(debut_texte(f.texteAide));
    mEtiqTexteExplication->setText(debut_texte(f.texteExplication));
    mEtiqImageAide->setText(f.imageAide);
    mEtiqSonAide->setText(f.sonAide);
    mEtiqImageExplication->setText(f.imageExplication);
    mEtiqSonExplication->setText(f.sonExplication);
    mVoirImageAide->setVisible(!blanc(f.imageAide));
    mEcouterAide->setVisible(!blanc(f.sonAide));
    mVoirImageExplication->setVisible(!blanc(f.imageExplication));
    mEcouterExplication->setVisible(!blanc(f.sonExplication));
    // Every change of a slot ends by showing it again.
    Q_EMIT contenuTouche();
}

// Example: on slot 4 with slots 4 and 5 both empty, fin is true, so Suivant, Fin and Supprimer are
// disabled. On slot kPlaces, fin is true whatever the slots hold.
void PanneauQuestion::majBoutons()
{
    const QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    const int n = mQuestionCourante;
    mNumQuest->setText(QString::number(n));
    mDebut->setEnabled(n > 1);
    mPrecedent->setEnabled(n > 1);
    const bool fin = n >= QuestionnaireOuvert::kPlaces || (!questionnaire.occupee(n) && !questionnaire.occupee(n + 1));
    for (QPushButton *b : {mSuivant, mFin, mSupprimer})
        b->setEnabled(!fin);
    if (mDocument.garde().lectureSeule())
        mSupprimer->setEnabled(false);
    // Called after Supprimer is settled, because majCopie reads its enabled state.
    majCopie();
    Q_EMIT navigationChange();
}

// An empty refusal enables the three voice buttons with their usual tooltip. Any other text
// disables them and shows that text as the tooltip.
void PanneauQuestion::majVoix(const QString &refus)
{
    for (QPushButton *b : mCreerVoix) {
        b->setEnabled(refus.isEmpty());
        b->setToolTip(refus.isEmpty() ? tr("Dit le texte avec la voix de synthèse, en fait un "
                                                       "son du thème et l'attache")
                                      : refus);
    }
}

// The boxes are stored first, as their own change, so the snapshot already holds what was typed.
// Undoing the structural change therefore keeps the typing. The slot at place is shown afterwards.
void PanneauQuestion::modifieQuestionnaire(const QString &texte, int place,
                                           const std::function<void(QuestionnaireOuvert &)> &change)
{
    rangerQuestion(mQuestionCourante);
    const QuestionnaireOuvert avant = mDocument.questionnaire();
    change(mDocument.questionnaire());
    mDocument.enregistreChangement(avant, texte, place);
    montreApresAnnulation(place);
}

// An unchanged title is not set again, which leaves the cursor and the selection alone. mAffichage
// keeps intituleTape from recording the refresh.
void PanneauQuestion::montreIntitule()
{
    if (mIntitule->text() == mDocument.questionnaire().intitule())
        return;
    const QScopedValueRollback<bool> affichage(mAffichage, true);
    mIntitule->setText(mDocument.questionnaire().intitule());
}

// A place below 1, such as the 0 that title changes are recorded with, keeps the current slot. The
// slot is shown again either way, and so is the title.
void PanneauQuestion::montreApresAnnulation(int place)
{
    if (!mDocument.ouvert())
        return;
    mDocument.nouvelleSerie();
    if (place >= 1)
        mQuestionCourante = qBound(1, place, QuestionnaireOuvert::kPlaces);
    afficherQuestion(mQuestionCourante);
    montreIntitule();
}

void PanneauQuestion::rangerFrappe(CommandeQuestionnaire::Champ champ)
{
    rangeSaisie(mQuestionCourante, champ);
}

// Reads all five answer boxes together with the question. Nothing is stored while the panel fills
// the boxes, while no questionnaire is open, or for a slot out of range. When ranger returns
// false, nothing is recorded.
void PanneauQuestion::rangeSaisie(int n, CommandeQuestionnaire::Champ champ)
{
    if (mAffichage || !mDocument.ouvert() || n < 1 || n > QuestionnaireOuvert::kPlaces)
        return;
    QuestionnaireOuvert &questionnaire = mDocument.questionnaire();
    std::array<QString, 5> reponses;
    for (size_t i = 0; i < 5; ++i)
        reponses[i] = mReponses[i]->text();
    const QuestionnaireOuvert avant = questionnaire;
    // Example: the teacher empties the question of slot 3, which was not waiting to be written.
    // Answers typed meanwhile are not kept, and slot 3 goes back to what it held when shown.
    if (n == mQuestionCourante && blanc(mQuestion->toPlainText()) && !questionnaire.aEcrire(n)) {
        // A question box left empty stores nothing: the slot is again what
        // it held when it was shown, answers included.
        if (questionnaire.fiche(n) == mFicheMontree)
            return;
        questionnaire.modifiable(n) = mFicheMontree;
    } else if (!questionnaire.ranger(n, mQuestion->toPlainText(), reponses)) {
        return;
    }
    mDocument.enregistreChangement(avant, texteFrappe(champ, n), n, champ);
}

// Title changes are recorded with place 0, so showing them does not move to another slot.
void PanneauQuestion::intituleTape()
{
    if (mAffichage || !mDocument.ouvert())
        return;
    const QuestionnaireOuvert avant = mDocument.questionnaire();
    mDocument.questionnaire().setIntitule(mIntitule->text());
    mDocument.enregistreChangement(avant, texteFrappe(CommandeQuestionnaire::Champ::Intitule, 0), 0,
                                   CommandeQuestionnaire::Champ::Intitule);
}

void PanneauQuestion::majCopie()
{
    // Only a question with a text is copied: a block without one, appended to
    // another file, would hide every question added after it there. Copying
    // appends to another questionnaire of the tree, so a read-only tree
    // offers no copy.
    mDeplacer->setEnabled(mSupprimer->isEnabled() && !blanc(mQuestion->toPlainText())
                          && !mEtatEditeur.lectureSeule);
}

// Typing on a slot treated as the end makes it a real question: Supprimer is enabled, and Suivant
// and Fin are too unless the slot is the last one.
void PanneauQuestion::questionTapee()
{
    if (!mSuivant->isEnabled()) {
        mSupprimer->setEnabled(true);
        if (mQuestionCourante < QuestionnaireOuvert::kPlaces) {
            mSuivant->setEnabled(true);
            mFin->setEnabled(true);
        }
    }
    // The change is stored before the copy button and listeners are updated, so they see the new
    // text.
    rangerFrappe(CommandeQuestionnaire::Champ::Question);
    majCopie();
    Q_EMIT navigationChange();
    Q_EMIT contenuTouche();
}

// The field passed only names the change recorded.
void PanneauQuestion::rangerQuestion(int n)
{
    // What the boxes hold is stored as typed (the boxes store themselves as
    // the teacher types; this catches what was put in them otherwise).
    rangeSaisie(n, CommandeQuestionnaire::Champ::Question);
}

// The boxes are stored before leaving, so typed text is not lost; the target is clamped to
// 1..kPlaces.
void PanneauQuestion::deplaceVers(int n)
{
    rangerQuestion(mQuestionCourante);
    mDocument.nouvelleSerie();
    mQuestionCourante = qBound(1, n, QuestionnaireOuvert::kPlaces);
    afficherQuestion(mQuestionCourante);
}

void PanneauQuestion::montreApercuPlateau()
{
    // The preview is drawn inside a 1-pixel border: the text gets the
    // board label's own width.
    const MiseEnPageEtiquette m = mise_en_page_etiquette(mIntitule->text(), px(kLargeurEtiquetteTwips));
    mApercuPlateau->setFont(m.police);
    mApercuPlateau->setText(m.texte());
    const QString apercu = tr("Sur le plateau, ce titre s'affiche ainsi : « ")
                           + m.lignes.join(QLatin1Char(' ')) + tr(" »");
    // The title box shares the tooltip, so the teacher sees the board's rendering while typing.
    mApercuPlateau->setToolTip(m.coupe ? apercu + tr(" (il est coupé : raccourcissez-le)")
                                       : apercu);
    mIntitule->setToolTip(mApercuPlateau->toolTip());
}

} // namespace kav
