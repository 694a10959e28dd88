#include "editeur.h"

#include "apportfichiers.h"
#include "archivage.h"
#include "catalogue.h"
#include "choixfichier.h"
#include "complementediteur.h"
#include "copiequestion.h"
#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/journalresultats.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/messages.h"
#include "core/nommedia.h"
#include "core/son.h"
#include "core/verrou.h"
#include "core/theme.h"
#include "exportgift.h"
#include "fenetrehorscodage.h"
#include "fenetrerapport.h"
#include "fenetres.h"
#include "fenetreresultats.h"
#include "fenetreverification.h"
#include "fichiersediteur.h"
#include "gardefichier.h"
#include "importquestions.h"
#include "ouvrir.h"
#include "pplan.h"
#include "ui/application.h"
#include "ui/etiquettecase.h"
#include "ui/imagebmp.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QRegularExpression>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kRappel = QStringLiteral("Avez-vous pensé à sauvegarder votre travail ?");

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

// The number of a questionnaire from its file name ("SERIE_07.TXT" gives 7),
// 0 for another name.
int numero_serie(const QString &chemin)
{
    static const QRegularExpression motif(QStringLiteral("^SERIE_([0-9]{1,3})\\.TXT$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = motif.match(QFileInfo(chemin).fileName());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

Editeur::Editeur(ContexteEditeur &contexte, QWidget *parent)
    : QMainWindow(parent)
    , mContexte(contexte)
    , mEtatEditeur(*contexte.etat)
    , mPartage(contexte, this)
{
    setObjectName(QStringLiteral("editeur"));
    setAcceptDrops(true);
    setWindowTitle(QStringLiteral("KAVRILO - Editeur de questions"));
    // Start-up: the caption is the title of every message box of the editor.
    mEtatEditeur.titreEditeur = windowTitle();
    mGarde = new GardeFichier(GardeFichier::Genre::Questionnaire, contexte, mEtatEditeur.titreEditeur, this);
    look::fenetre(this);
    construitMenus();
    construitPanneau();
    changeEtat(Etat::AucunQuestionnaire);
    // The status line tells what a reading or a save changed on its own.
    statusBar()->setObjectName(QStringLiteral("barre_etat"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFont(look::sansSerif(false));
    setFixedSize(px(9150), px(6330) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void Editeur::construitMenus()
{
    QMenuBar *barre = menuBar();
    barre->setFont(look::sansSerif(false));
    auto action = [this](QMenu *menu, const char *nom, const QString &texte) {
        QAction *a = menu->addAction(texte);
        a->setObjectName(QString::fromUtf8(nom));
        return a;
    };
    auto separateur = [](QMenu *menu, const char *nom) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(nom));
    };

    QMenu *fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("M_Fichier"));
    mNouveau = action(fichier, "M_Nouveau", QStringLiteral("&Créer un thème ou un questionnaire..."));
    connect(mNouveau, &QAction::triggered, this, &Editeur::creer);
    separateur(fichier, "Mt1");
    connect(action(fichier, "M_Ouvrir", QStringLiteral("&Ouvrir...")), &QAction::triggered, this,
            &Editeur::ouvrir);
    mEnregistrer = action(fichier, "M_Enregistrer", QStringLiteral("&Enregistrer"));
    connect(mEnregistrer, &QAction::triggered, this, &Editeur::enregistrer);
    separateur(fichier, "Mt5");
    mImporter = action(fichier, "M_Importer", QStringLiteral("&Importer des questions..."));
    connect(mImporter, &QAction::triggered, this, &Editeur::importer);
    mExporter = action(fichier, "M_Exporter", QStringLiteral("E&xporter en GIFT..."));
    connect(mExporter, &QAction::triggered, this, &Editeur::exporter);
    separateur(fichier, "Mt6");
    mImporterTheme = action(fichier, "M_ImporterTheme", QStringLiteral("Importer un thème..."));
    connect(mImporterTheme, &QAction::triggered, this, &Editeur::importerTheme);
    mExporterTheme = action(fichier, "M_ExporterTheme", QStringLiteral("Exporter le thème..."));
    connect(mExporterTheme, &QAction::triggered, this, &Editeur::exporterTheme);
    separateur(fichier, "Mt2");
    connect(action(fichier, "M_Quitter", QStringLiteral("&Quitter")), &QAction::triggered, this,
            &Editeur::quitter);

    QMenu *outils = barre->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("M_Outils"));
    mOutilsTheme[0] = action(outils, "M_CopierImage", QStringLiteral("Copier un fichier &image..."));
    mOutilsTheme[1] = action(outils, "M_CopierSon", QStringLiteral("Copier un fichier &son..."));
    separateur(outils, "Mt3");
    mOutilsTheme[2] = action(outils, "M_ArchiverImages", QStringLiteral("&Contrôle des images..."));
    mOutilsTheme[3] = action(outils, "M_ArchiverSons", QStringLiteral("Con&trôle des sons..."));
    mVerifier = action(outils, "M_VerifierTheme", QStringLiteral("&Vérifier le thème..."));
    mResultats = action(outils, "M_Resultats", QStringLiteral("&Résultats de la classe..."));
    separateur(outils, "Mt4");
    QAction *circuits = action(outils, "M_Circuit", QStringLiteral("&Editeur de circuits..."));
    mCircuits = circuits;
    connect(mOutilsTheme[0], &QAction::triggered, this, &Editeur::copierImage);
    connect(mOutilsTheme[1], &QAction::triggered, this, &Editeur::copierSon);
    connect(mOutilsTheme[2], &QAction::triggered, this, &Editeur::controlerImages);
    connect(mOutilsTheme[3], &QAction::triggered, this, &Editeur::controlerSons);
    connect(mVerifier, &QAction::triggered, this, &Editeur::verifierTheme);
    connect(mResultats, &QAction::triggered, this, &Editeur::resultatsClasse);
    connect(circuits, &QAction::triggered, this, &Editeur::ouvrirEditeurCircuits);
}

void Editeur::construitPanneau()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    mPanneau = new QFrame(central);
    mPanneau->setObjectName(QStringLiteral("support_questions"));
    mPanneau->setGeometry(px(60), px(60), px(9015), px(6135));
    mPanneau->setFrameShape(QFrame::Panel);
    mPanneau->setFrameShadow(QFrame::Sunken);
    look::fenetre(mPanneau);
    QWidget *p = mPanneau;

    // The three frames lie under the controls they group.
    forme(p, QStringLiteral("Forme(0)"), 5580, 480, 3255, 2775);
    forme(p, QStringLiteral("Forme(1)"), 300, 3360, 4275, 1695);
    forme(p, QStringLiteral("Forme(2)"), 4680, 3360, 4215, 1695);

    look::etiquette(p, QStringLiteral("Etiq(2)"), QStringLiteral("Une question"), 240, 60, 1755, 195);
    mQuestion = new QPlainTextEdit(p);
    mQuestion->setObjectName(QStringLiteral("saisie_question"));
    mQuestion->setGeometry(px(240), px(300), px(5175), px(1275));
    mQuestion->setFrameShape(QFrame::NoFrame);
    mQuestion->setTabChangesFocus(true);
    mQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    look::couleurTexte(mQuestion, look::marine);
    connect(mQuestion, &QPlainTextEdit::textChanged, this, &Editeur::questionTapee);

    look::etiquette(p, QStringLiteral("Etiq(3)"),
                    QStringLiteral("Une réponse juste suivie de quatre fausses (mais plausibles)"),
                    240, 1620, 5115, 195);
    const int hautsFleches[5] = {1860, 2100, 2400, 2760, 3060};
    const int hautsReponses[5] = {1860, 2160, 2460, 2760, 3060};
    QWidget *precedent = mQuestion;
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
        setTabOrder(precedent, reponse);
        precedent = reponse;
    }

    look::etiquette(p, QStringLiteral("Etiq(4)"), QStringLiteral("Intitulé du questionnaire :"), 5640, 180, 1875, 195);
    mIntitule = new QLineEdit(p);
    mIntitule->setObjectName(QStringLiteral("etiqu_questionnaire"));
    mIntitule->setGeometry(px(7560), px(135), px(1275), px(285));
    mIntitule->setFrame(false);
    look::couleurTexte(mIntitule, look::marine);
    setTabOrder(precedent, mIntitule);

    mPhoto = new QLabel(p);
    mPhoto->setObjectName(QStringLiteral("photo"));
    mPhoto->setGeometry(px(5700), px(600), px(2955), px(1815));
    mPhoto->setScaledContents(true);

    auto *btnImage = look::bouton(p, QStringLiteral("btn_image"), QStringLiteral("&Image"), 5700, 2460, 975, 315);
    mEtiqImage = etiquetteNom(p, QStringLiteral("Etiqu_image"), 6780, 2520, 1515);
    auto *btnSon = look::bouton(p, QStringLiteral("btn_son"), QStringLiteral("Son"), 5700, 2820, 975, 315);
    mEtiqSon = etiquetteNom(p, QStringLiteral("Etiqu_son"), 6780, 2880, 1515);
    mEcouterSon = look::bouton(p, QStringLiteral("btn_EcouterSon"), QStringLiteral("<-"), 8400, 2820, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(5)"),
                    QStringLiteral("L'aide (facultative) peut être appelée par le joueur"), 420, 3420, 4035, 255);
    auto *btnTexteAide = look::bouton(p, QStringLiteral("btn_texteAide"), QStringLiteral("Texte d'aide"), 420, 3720, 1815, 375);
    mEtiqTexteAide = etiquetteNom(p, QStringLiteral("etiqu_texteAide"), 2340, 3780, 1755);
    auto *btnImageAide = look::bouton(p, QStringLiteral("btn_imageAide"), QStringLiteral("Image d'aide"), 420, 4140, 1815, 375);
    mEtiqImageAide = etiquetteNom(p, QStringLiteral("Etiqu_ImageAide"), 2340, 4200, 1755);
    mVoirImageAide = look::bouton(p, QStringLiteral("btn_VoirImageAide"), QStringLiteral("<-"), 4140, 4140, 315, 315);
    auto *btnSonAide = look::bouton(p, QStringLiteral("btn_SonAide"), QStringLiteral("Son d'aide"), 420, 4560, 1815, 375);
    mEtiqSonAide = etiquetteNom(p, QStringLiteral("Etiqu_SonAide"), 2340, 4620, 1755);
    mEcouterAide = look::bouton(p, QStringLiteral("Btn_EcouterAide"), QStringLiteral("<-"), 4140, 4560, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(1)"),
                    QStringLiteral("L'explication (facultative) apparaît en cas d'erreur"), 4800, 3420, 3975, 255);
    auto *btnTexteExpl = look::bouton(p, QStringLiteral("btn_TexteExplication"), QStringLiteral("Texte d'explication"), 4800, 3720, 1815, 375);
    mEtiqTexteExplication = etiquetteNom(p, QStringLiteral("Etiqu_texteExplication"), 6720, 3780, 1755);
    auto *btnImageExpl = look::bouton(p, QStringLiteral("Btn_imageExplication"), QStringLiteral("Image d'explication"), 4800, 4140, 1815, 375);
    mEtiqImageExplication = etiquetteNom(p, QStringLiteral("Etiqu_ImageExplication"), 6720, 4200, 1755);
    mVoirImageExplication = look::bouton(p, QStringLiteral("btn_VoirImageExplication"), QStringLiteral("<-"), 8520, 4140, 315, 315);
    auto *btnSonExpl = look::bouton(p, QStringLiteral("Btn_SonExplication"), QStringLiteral("Son d'explication"), 4800, 4560, 1815, 375);
    mEtiqSonExplication = etiquetteNom(p, QStringLiteral("Etiqu_SonExplication"), 6720, 4620, 1755);
    mEcouterExplication = look::bouton(p, QStringLiteral("Btn_EcouterExplication"), QStringLiteral("<-"), 8520, 4560, 315, 315);

    mDeplacer = look::bouton(p, QStringLiteral("btn_déplacer"), QStringLiteral("&Copier vers un autre fichier"), 1320, 5160, 2775, 495);
    mSupprimer = look::bouton(p, QStringLiteral("btn_supprimer"), QStringLiteral("Su&pprimer"), 4140, 5160, 1035, 495);
    const QFont grande = look::sansSerif(true, 13.5);
    mDebut = look::bouton(p, QStringLiteral("btn_début"), QStringLiteral("<<"), 5340, 5160, 495, 495);
    mPrecedent = look::bouton(p, QStringLiteral("btn_précédent"), QStringLiteral("<"), 5880, 5160, 435, 495);
    mNumQuest = look::etiquette(p, QStringLiteral("Etiqu_numQuest"), QString(), 6360, 5220, 615, 435);
    mNumQuest->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mNumQuest->setFont(look::sansSerif(false, 13.5));
    mSuivant = look::bouton(p, QStringLiteral("btn_suivant"), QStringLiteral(">"), 7020, 5160, 435, 495);
    mFin = look::bouton(p, QStringLiteral("btn_fin"), QStringLiteral(">>"), 7500, 5160, 495, 495);
    for (QPushButton *b : {mDebut, mPrecedent, mSuivant, mFin})
        b->setFont(grande);

    // How the board's squares will show the title, drawn like a square's
    // label: the teacher sees at once when it is cut.
    mApercuPlateau = look::etiquette(p, QStringLiteral("Etiq_plateau"), QString(), 150, 5175,
                                     kLargeurEtiquetteTwips, 465);
    mApercuPlateau->resize(mApercuPlateau->width() + 2, mApercuPlateau->height());
    mApercuPlateau->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mApercuPlateau->setTextFormat(Qt::PlainText);
    mApercuPlateau->setStyleSheet(QStringLiteral(
        "background: rgb(255, 222, 128); color: rgb(128, 0, 0); border: 1px solid rgb(200, 40, 40);"));
    connect(mIntitule, &QLineEdit::textChanged, this, &Editeur::montreApercuPlateau);
    montreApercuPlateau();

    auto *astuce = look::etiquette(
        p, QStringLiteral("Etiq(0)"),
        QStringLiteral("Utiliser la touche [TAB] ou [SHIFT] [TAB] pour passer d'un champ à l'autre."),
        1560, 5760, 5415, 255);
    astuce->setFont(police(QStringLiteral("Arial"), 8.25));
    astuce->setAlignment(Qt::AlignCenter);

    using F = FicheQuestion;
    connect(btnImage, &QPushButton::clicked, this, [this] { choisitMedia(&F::image, QStringLiteral("*.BMP")); });
    connect(btnSon, &QPushButton::clicked, this, [this] { choisitMedia(&F::son, QStringLiteral("*.WAV")); });
    connect(btnImageAide, &QPushButton::clicked, this, [this] { choisitMedia(&F::imageAide, QStringLiteral("*.BMP")); });
    connect(btnSonAide, &QPushButton::clicked, this, [this] { choisitMedia(&F::sonAide, QStringLiteral("*.WAV")); });
    connect(btnImageExpl, &QPushButton::clicked, this, [this] { choisitMedia(&F::imageExplication, QStringLiteral("*.BMP")); });
    connect(btnSonExpl, &QPushButton::clicked, this, [this] { choisitMedia(&F::sonExplication, QStringLiteral("*.WAV")); });
    connect(mEcouterSon, &QPushButton::clicked, this, [this] { ecoute(&F::son); });
    connect(mEcouterAide, &QPushButton::clicked, this, [this] { ecoute(&F::sonAide); });
    connect(mEcouterExplication, &QPushButton::clicked, this, [this] { ecoute(&F::sonExplication); });
    connect(mVoirImageAide, &QPushButton::clicked, this, [this] { voitImage(&F::imageAide); });
    connect(mVoirImageExplication, &QPushButton::clicked, this, [this] { voitImage(&F::imageExplication); });
    connect(btnTexteAide, &QPushButton::clicked, this, [this] { editeTexte(&F::texteAide); });
    connect(btnTexteExpl, &QPushButton::clicked, this, [this] { editeTexte(&F::texteExplication); });
    connect(mDeplacer, &QPushButton::clicked, this, &Editeur::copierVersAutreFichier);
    connect(mSupprimer, &QPushButton::clicked, this, &Editeur::supprimer);
    connect(mDebut, &QPushButton::clicked, this, [this] { deplaceVers(1); });
    connect(mPrecedent, &QPushButton::clicked, this, [this] { deplaceVers(mQuestionCourante - 1); });
    connect(mSuivant, &QPushButton::clicked, this, [this] { deplaceVers(mQuestionCourante + 1); });
    connect(mFin, &QPushButton::clicked, this, [this] {
        rangerQuestion(mQuestionCourante);
        deplaceVers(mQuestionnaire.fin(mQuestionCourante));
    });

    // Files dragged from the desktop: onto a media field they are brought
    // in and attached to it, anywhere else on the panel only brought in.
    mCibles = {{btnImage, &F::image}, {mEtiqImage, &F::image}, {mPhoto, &F::image},
               {btnSon, &F::son}, {mEtiqSon, &F::son},
               {btnImageAide, &F::imageAide}, {mEtiqImageAide, &F::imageAide},
               {btnSonAide, &F::sonAide}, {mEtiqSonAide, &F::sonAide},
               {btnImageExpl, &F::imageExplication}, {mEtiqImageExplication, &F::imageExplication},
               {btnSonExpl, &F::sonExplication}, {mEtiqSonExplication, &F::sonExplication}};
    mPanneau->setAcceptDrops(true);
    for (const auto &c : std::as_const(mCibles))
        c.first->setAcceptDrops(true);

    installeFiltreTouches(central);
}

QString FicheQuestion::*Editeur::champDe(QObject *objet, bool *image) const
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

UsageImage Editeur::usagePour(QString FicheQuestion::*champ)
{
    if (champ == &FicheQuestion::image)
        return UsageImage::Question;
    if (champ == &FicheQuestion::imageAide)
        return UsageImage::Aide;
    if (champ == &FicheQuestion::imageExplication)
        return UsageImage::Explication;
    return UsageImage::Theme;
}

bool Editeur::recoitDepot(QObject *objet, QEvent *evenement)
{
    const QEvent::Type genre = evenement->type();
    if (genre != QEvent::DragEnter && genre != QEvent::DragMove && genre != QEvent::Drop)
        return false;
    const bool panneau = objet == mPanneau || champDe(objet, nullptr) != nullptr
                         || (objet->isWidgetType() && mPanneau->isAncestorOf(static_cast<QWidget *>(objet)));
    if (!panneau || mEtat != Etat::QuestionnaireOuvert || mEtatEditeur.lectureSeule
        || mGarde->lectureSeule())
        return false;
    if (genre != QEvent::Drop) {
        auto *e = static_cast<QDragMoveEvent *>(evenement);
        if (ApportFichiers::fichiersLocaux(e->mimeData()).isEmpty())
            return false;
        e->acceptProposedAction();
        return true;
    }
    auto *e = static_cast<QDropEvent *>(evenement);
    const QStringList chemins = ApportFichiers::fichiersLocaux(e->mimeData());
    if (chemins.isEmpty())
        return false;
    e->acceptProposedAction();
    bool image = false;
    QString FicheQuestion::*champ = champDe(objet, &image);
    ApportFichiers apport(mContexte, this);
    if (!champ) {
        apport.apporteTous(chemins);
        return true;
    }
    // Onto a field: its kind only, and the last file stored is attached.
    QString dernier;
    for (const QString &c : chemins) {
        const QString nom = apport.apporte(c, image ? GenreMedia::Image : GenreMedia::Son, usagePour(champ));
        if (!nom.isEmpty())
            dernier = nom;
    }
    if (!dernier.isEmpty()) {
        rangerQuestion(mQuestionCourante);
        mQuestionnaire.modifiable(mQuestionCourante).*champ = dernier;
        montreMedias();
    }
    return true;
}

void Editeur::colleImage()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull() || mGarde->lectureSeule())
        return;
    rangerQuestion(mQuestionCourante);
    ApportFichiers apport(mContexte, this);
    const QString nom = apport.apporteImage(image, nom_propose_question(mQuestion->toPlainText()),
                                            UsageImage::Question);
    if (nom.isEmpty())
        return;
    mQuestionnaire.modifiable(mQuestionCourante).image = nom;
    montreMedias();
}

void Editeur::installeFiltreTouches(QWidget *racine)
{
    // Key preview: the window sees Enter and Escape before any control.
    racine->installEventFilter(this);
    const QList<QWidget *> enfants = racine->findChildren<QWidget *>();
    for (QWidget *w : enfants)
        w->installEventFilter(this);
}

bool Editeur::eventFilter(QObject *objet, QEvent *evenement)
{
    // A theme archive dragged over a text box is the window's, not text to
    // insert.
    if (evenement->type() == QEvent::DragEnter || evenement->type() == QEvent::DragMove) {
        auto *glisse = static_cast<QDragMoveEvent *>(evenement);
        if (!archivesGlissees(glisse->mimeData()).isEmpty()) {
            glisse->acceptProposedAction();
            return true;
        }
    } else if (evenement->type() == QEvent::Drop) {
        auto *depose = static_cast<QDropEvent *>(evenement);
        if (!archivesGlissees(depose->mimeData()).isEmpty()) {
            dropEvent(depose);
            return true;
        }
    }
    if (recoitDepot(objet, evenement))
        return true;
    if (evenement->type() == QEvent::KeyPress) {
        const auto *touche = static_cast<QKeyEvent *>(evenement);
        // Ctrl+V with a picture on the clipboard (a screenshot, "copy image"
        // in a browser): brought in and attached to the question's picture.
        if (touche->matches(QKeySequence::Paste) && mEtat == Etat::QuestionnaireOuvert && !mEtatEditeur.lectureSeule
            && QGuiApplication::clipboard()->mimeData()
            && QGuiApplication::clipboard()->mimeData()->hasImage()) {
            colleImage();
            return true;
        }
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            mContexte.services.messages->bip();
            return true;
        }
        if (touche->key() == Qt::Key_Escape) {
            quitter();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void Editeur::changeEtat(Etat etat)
{
    mEtat = etat;
    const bool ouvert = etat == Etat::QuestionnaireOuvert;
    mPanneau->setVisible(ouvert);
    mEnregistrer->setEnabled(ouvert && !mEtatEditeur.lectureSeule && !mGarde->lectureSeule());
    // Importing writes into the theme; exporting only reads it.
    mImporter->setEnabled(ouvert && !mEtatEditeur.lectureSeule && !mGarde->lectureSeule());
    mExporter->setEnabled(ouvert);
    mExporterTheme->setEnabled(ouvert);
    mImporterTheme->setEnabled(!mEtatEditeur.lectureSeule);
    for (QAction *a : mOutilsTheme)
        a->setEnabled(ouvert && !mEtatEditeur.lectureSeule);
    // Checking a theme only reads it.
    mVerifier->setEnabled(ouvert);
    mResultats->setEnabled(ouvert);
    montreLectureSeule();
}

void Editeur::montreLectureSeule()
{
    const bool seul = mEtat == Etat::QuestionnaireOuvert && mGarde->lectureSeule();
    mQuestion->setReadOnly(seul);
    for (QLineEdit *r : mReponses)
        r->setReadOnly(seul);
    mIntitule->setReadOnly(seul);
    for (const auto &c : std::as_const(mCibles)) {
        if (auto *bouton = qobject_cast<QPushButton *>(c.first))
            bouton->setEnabled(!seul);
    }
    for (const char *nom : {"btn_texteAide", "btn_TexteExplication"}) {
        if (auto *bouton = mPanneau->findChild<QPushButton *>(QString::fromUtf8(nom)))
            bouton->setEnabled(!seul);
    }
    if (seul)
        mSupprimer->setEnabled(false);
}

void Editeur::passeEnLectureSeule(const QString &dossier)
{
    mEtatEditeur.lectureSeule = true;
    mNouveau->setEnabled(false);
    mCircuits->setEnabled(false);
    changeEtat(mEtat);
    if (mEtat == Etat::QuestionnaireOuvert)
        majBoutons();
    mContexte.services.messages->affiche(
        QStringLiteral("Le dossier des thèmes est en lecture seule :") + kCrLf
            + QDir::toNativeSeparators(dossier) + kCrLf + kCrLf
            + QStringLiteral("Vous pouvez ouvrir les questionnaires pour les lire, mais l'éditeur "
                             "ne pourra rien y enregistrer. Pour modifier ces thèmes, demandez "
                             "le droit d'écrire dans ce dossier."),
        Messages::Icone::Information, Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
}

void Editeur::avertit(const QString &texte)
{
    mContexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mEtatEditeur.titreEditeur);
}

bool Editeur::verifieCodage(const std::function<QList<ChampHorsCodage>()> &champs, int seule)
{
    const QList<ChampHorsCodage> avant = champs();
    if (avant.isEmpty())
        return true;
    FenetreHorsCodage fenetre(mEtatEditeur.titreEditeur, avant, this);
    fenetre.exec();
    if (fenetre.choix() == FenetreHorsCodage::Choix::Remplacer) {
        // Into the slots listed, and into the boxes as they stand, so that
        // nothing typed and not yet stored is lost.
        for (int n = 1; n <= QuestionnaireOuvert::kPlaces; ++n) {
            if (seule == 0 || n == seule)
                remplace_dans_fiche(mQuestionnaire.modifiable(n));
        }
        if (seule == 0)
            mIntitule->setText(remplace_1252(mIntitule->text()));
        {
            const QSignalBlocker bloque(mQuestion);
            mQuestion->setPlainText(remplace_1252(mQuestion->toPlainText()));
        }
        for (QLineEdit *r : mReponses)
            r->setText(remplace_1252(r->text()));
        montreMedias();
    }
    // What is left is for the teacher to rephrase: the first such question
    // is shown.
    const QList<ChampHorsCodage> restants = champs();
    if (restants.isEmpty())
        return true;
    const int place = restants.first().place;
    if (place >= 1 && place <= QuestionnaireOuvert::kPlaces && place != mQuestionCourante)
        deplaceVers(place);
    return false;
}

bool Editeur::rappelSauvegarde()
{
    // Nothing can be saved in a read-only folder, nor into a questionnaire
    // another editor holds: no reminder to save.
    if (mEtatEditeur.lectureSeule || mGarde->lectureSeule())
        return true;
    return mContexte.services.messages->affiche(kRappel, Messages::Icone::Question,
                                                Messages::Boutons::OuiNonAnnuler,
                                                mEtatEditeur.titreEditeur)
           == Messages::Reponse::Oui;
}

// ---- The slots and the panel ----

void Editeur::afficherQuestion(int n)
{
    const FicheQuestion &f = mQuestionnaire.fiche(n);
    {
        const QSignalBlocker bloque(mQuestion);
        mQuestion->setPlainText(f.question);
    }
    for (size_t i = 0; i < 5; ++i)
        mReponses[i]->setText(f.reponses[i]);
    montreMedias();
    majBoutons();
}

void Editeur::montreMedias()
{
    const FicheQuestion &f = mQuestionnaire.fiche(mQuestionCourante);
    mEtiqImage->setText(f.image);
    const QString image = nom_media_sur(f.image) ? dans_dossier(mEtatEditeur.dossierImages, f.image)
                                                 : QString();
    if (!image.isEmpty() && fichier_existe(image))
        mPhoto->setPixmap(QPixmap::fromImage(charge_image_fichier(image)));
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
}

void Editeur::majBoutons()
{
    const int n = mQuestionCourante;
    mNumQuest->setText(QString::number(n));
    mDebut->setEnabled(n > 1);
    mPrecedent->setEnabled(n > 1);
    const bool fin = n >= QuestionnaireOuvert::kPlaces
                     || (!mQuestionnaire.remplie(n) && !mQuestionnaire.remplie(n + 1));
    for (QPushButton *b : {mSuivant, mFin, mSupprimer})
        b->setEnabled(!fin);
    if (mGarde->lectureSeule())
        mSupprimer->setEnabled(false);
    majCopie();
}

void Editeur::majCopie()
{
    // Only a question with a text is copied: a block without one, appended to
    // another file, would hide every question added after it there. Copying
    // appends to another questionnaire of the tree, so a read-only tree
    // offers no copy.
    mDeplacer->setEnabled(mSupprimer->isEnabled() && !blanc(mQuestion->toPlainText())
                          && !mEtatEditeur.lectureSeule);
}

void Editeur::annonce(const QString &texte)
{
    statusBar()->showMessage(texte);
}

QString Editeur::messageEtat() const
{
    return statusBar()->currentMessage();
}

void Editeur::questionTapee()
{
    if (!mSuivant->isEnabled()) {
        mSupprimer->setEnabled(true);
        if (mQuestionCourante < QuestionnaireOuvert::kPlaces) {
            mSuivant->setEnabled(true);
            mFin->setEnabled(true);
        }
    }
    majCopie();
}

void Editeur::rangerQuestion(int n)
{
    std::array<QString, 5> reponses;
    for (size_t i = 0; i < 5; ++i)
        reponses[i] = mReponses[i]->text();
    mQuestionnaire.ranger(n, mQuestion->toPlainText(), reponses);
}

void Editeur::viderQuestionnaire()
{
    mQuestionnaire.vider();
}

QuestionnaireOuvert::Lecture Editeur::chargerQuestionnaire()
{
    const QuestionnaireOuvert::Lecture lecture = mQuestionnaire.charger(mCheminQuestionnaire);
    mIntitule->setText(mQuestionnaire.intitule());
    const QString nom = QDir::toNativeSeparators(mCheminQuestionnaire).toUpper();
    annonce(QuestionnaireOuvert::texteVides(mQuestionnaire.videsALaLecture(), true));
    if (lecture == QuestionnaireOuvert::Lecture::Illisible) {
        avertit(QStringLiteral("Le fichier questionnaire : ") + nom
                + QStringLiteral(" ne peut pas être lu.") + kCrLf
                + QStringLiteral("Il n'est pas ouvert, et rien n'y sera écrit."));
    } else if (!mQuestionnaire.surplus().isEmpty()) {
        avertit(QStringLiteral("Le fichier questionnaire : ") + nom + QStringLiteral(" contient ")
                + QString::number(QuestionnaireOuvert::kPlaces + mQuestionnaire.surplus().size())
                + QStringLiteral(" questions.") + kCrLf
                + QStringLiteral("Seules les 200 premières sont chargées dans l'éditeur ; les ")
                + QString::number(mQuestionnaire.surplus().size())
                + QStringLiteral(" suivantes sont conservées telles quelles à la fin du fichier lors de l'enregistrement."));
    }
    return lecture;
}

bool Editeur::enregistrerQuestionnaire()
{
    if (mEtatEditeur.lectureSeule)
        return false;
    if (mGarde->lectureSeule()) {
        mGarde->avantEcriture(); // says who holds it
        return false;
    }
    rangerQuestion(mQuestionCourante);
    if (!verifieCodage([this] {
            return champs_hors_codage(mIntitule->text(), mQuestionnaire.blocsAEnregistrer());
        }))
        return false;
    // A file changed on disk since it was read is not replaced unasked.
    QString cible = mCheminQuestionnaire;
    switch (mGarde->avantEcriture()) {
    case GardeFichier::AvantEcriture::Annuler:
        return false;
    case GardeFichier::AvantEcriture::AutreNumero:
        cible = autreNumero();
        if (cible.isEmpty())
            return false;
        break;
    case GardeFichier::AvantEcriture::Ecrire:
        break;
    }
    Sablier sablier;
    const QString nom = QDir::toNativeSeparators(cible).toUpper();
    if (cible == mCheminQuestionnaire && protege_en_ecriture(mCheminQuestionnaire)) {
        sablier.fin();
        avertit(QStringLiteral("Le fichier questionnaire : ") + nom
                + QStringLiteral(" est protégé en écriture.") + kCrLf
                + QStringLiteral("Le questionnaire n'a pas été enregistré."));
        return false;
    }
    // An empty slot left between questions is closed up, so that no block
    // without a question is written; the panel then shows the same question
    // (or the same empty slot after the questions before it) at its new place.
    int avant = 0;
    for (int k = 1; k < mQuestionCourante; ++k)
        avant += mQuestionnaire.remplie(k) ? 1 : 0;
    const QuestionnaireOuvert::BlocsVides vides = mQuestionnaire.refermer();
    if (vides.retires > 0) {
        mQuestionCourante = qBound(1, avant + 1, QuestionnaireOuvert::kPlaces);
        afficherQuestion(mQuestionCourante);
    }
    QString erreur;
    if (!ecrit_questionnaire(cible, mIntitule->text(), mQuestionnaire.blocsAEnregistrer(), &erreur)) {
        sablier.fin();
        avertit(QStringLiteral("Le fichier questionnaire : ") + nom
                + QStringLiteral(" n'a pas pu être enregistré.") + kCrLf + erreur + kCrLf
                + QStringLiteral("Le fichier précédent n'a pas été modifié."));
        return false;
    }
    QString message = QuestionnaireOuvert::texteVides(vides, false);
    if (cible != mCheminQuestionnaire) {
        message = (QStringLiteral("Questionnaire enregistré sous ") + QFileInfo(cible).fileName()
                   + QStringLiteral(" ; ") + QFileInfo(mCheminQuestionnaire).fileName()
                   + QStringLiteral(" n'a pas été modifié. ") + message).trimmed();
        mCheminQuestionnaire = cible;
    }
    mGarde->ecrit(cible);
    annonce(message);
    return true;
}

QString Editeur::autreNumero()
{
    const QString dossier = avec_separateur(QFileInfo(resoudre_chemin(mCheminQuestionnaire)).absolutePath());
    const ListeQuestionnaires liste = lister_questionnaires(dossier);
    if (!liste.bloquant.isEmpty()) {
        avertit(QStringLiteral("Aucun nouveau numéro de questionnaire n'est libre dans ce thème : ")
                + QDir::toNativeSeparators(liste.bloquant).toUpper() + kCrLf + liste.raisonBloquant);
        return QString();
    }
    return fichier_serie(dossier, liste.prochainNumero);
}

void Editeur::deplaceVers(int n)
{
    rangerQuestion(mQuestionCourante);
    mQuestionCourante = qBound(1, n, QuestionnaireOuvert::kPlaces);
    afficherQuestion(mQuestionCourante);
}

void Editeur::supprimer()
{
    if (mContexte.services.messages->affiche(QStringLiteral("On supprime la question affichée ?"),
                                             Messages::Icone::Question, Messages::Boutons::OuiNon,
                                             mEtatEditeur.titreEditeur)
        != Messages::Reponse::Oui)
        return;
    Sablier sablier;
    mQuestionnaire.supprimer(mQuestionCourante);
    afficherQuestion(mQuestionCourante);
}

// ---- Menus ----

void Editeur::ouvrir()
{
    if (mEtat == Etat::QuestionnaireOuvert && !rappelSauvegarde())
        return;
    viderQuestionnaire();
    mGarde->ferme();
    changeEtat(Etat::AucunQuestionnaire);
    annonce(QString());

    ChoixFichier choix(mContexte, ChoixFichier::Mode::Ouverture, this);
    choix.exec();
    if (mEtatEditeur.valeurEchange.isEmpty())
        return;
    ouvreQuestionnaire(mEtatEditeur.valeurEchange);
}

bool Editeur::ouvreQuestionnaire(const QString &chemin)
{
    viderQuestionnaire();
    mGarde->ferme();
    mCheminQuestionnaire = chemin;
    if (fichier_existe(mCheminQuestionnaire) || QFileInfo::exists(resoudre_chemin(mCheminQuestionnaire))) {
        if (chargerQuestionnaire() == QuestionnaireOuvert::Lecture::Illisible) {
            viderQuestionnaire();
            changeEtat(Etat::AucunQuestionnaire);
            return false;
        }
    } else {
        mIntitule->clear();
    }
    changeEtat(Etat::QuestionnaireOuvert);
    mQuestionCourante = 1;
    afficherQuestion(1);
    // Locked once shown, so that a notice that another editor has it comes
    // over the questions it is about.
    if (mGarde->ouvre(mCheminQuestionnaire) == GardeFichier::Ouverture::LectureSeule) {
        changeEtat(mEtat);
        annonce(QStringLiteral("Lecture seule : ") + mGarde->raison());
    }
    return true;
}

void Editeur::creer()
{
    if (mEtatEditeur.lectureSeule)
        return;
    const EtatEditeur avant = mEtatEditeur;
    ChoixFichier choix(mContexte, ChoixFichier::Mode::Creation, this);
    choix.exec();
    mEtatEditeur.valeurEchange.clear();
    if (mEtat == Etat::QuestionnaireOuvert) {
        mEtatEditeur.dossierImages = avant.dossierImages;
        mEtatEditeur.dossierSons = avant.dossierSons;
        mEtatEditeur.dossierQuestions = avant.dossierQuestions;
    }
}

void Editeur::enregistrer()
{
    enregistrerQuestionnaire();
}

void Editeur::quitter()
{
    close();
}

void Editeur::closeEvent(QCloseEvent *evenement)
{
    // The title bar's close box asks too: unsaved work is never thrown away
    // without a word.
    if (mEtat == Etat::QuestionnaireOuvert && !rappelSauvegarde()) {
        evenement->ignore();
        return;
    }
    mGarde->ferme();
    evenement->accept();
}

void Editeur::resizeEvent(QResizeEvent *evenement)
{
    QMainWindow::resizeEvent(evenement);
    if (mPanneau && mPanneau->isVisible())
        mPanneau->move((centralWidget()->width() - mPanneau->width()) / 2, mPanneau->y());
}

void Editeur::showEvent(QShowEvent *evenement)
{
    QMainWindow::showEvent(evenement);
    if (!mCentre) {
        mCentre = true;
        look::centre(this);
    }
}

void Editeur::copierImage()
{
    if (mEtatEditeur.lectureSeule)
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.BMP");
    copieMedia(mEtatEditeur.filtreMedia, mEtatEditeur.dossierImages);
}

void Editeur::copierSon()
{
    if (mEtatEditeur.lectureSeule)
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.WAV");
    copieMedia(mEtatEditeur.filtreMedia, mEtatEditeur.dossierSons);
}

void Editeur::ouvrirEditeurCircuits()
{
    if (mEtatEditeur.lectureSeule)
        return;
    PPlan plan(mContexte, this);
    plan.exec();
}

bool Editeur::modificationsNonEnregistrees()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return false;
    rangerQuestion(mQuestionCourante);
    // What a save would write, line for line, against the file as it is:
    // no flag to forget to set, and a change undone by hand counts as none.
    bool lu = false;
    const QByteArray octets = lit_octets(mCheminQuestionnaire, &lu);
    return !lu
           || decoupe_lignes(octets)
                  != lignes_questionnaire(mIntitule->text(), mQuestionnaire.blocsAEnregistrer());
}

bool Editeur::proposeEnregistrement(const QString &lecteur)
{
    if (mEtatEditeur.lectureSeule || mGarde->lectureSeule() || !modificationsNonEnregistrees())
        return true;
    const Messages::Reponse r = mContexte.services.messages->affiche(
        QStringLiteral("Le questionnaire ouvert a des modifications qui ne sont pas enregistrées. ")
            + lecteur
            + QStringLiteral(" ne lit que les fichiers enregistrés : une image ou un son que vous "
                             "venez de choisir n'y serait pas vu.")
            + kCrLf + kCrLf + QStringLiteral("Enregistrer le questionnaire maintenant ?"),
        Messages::Icone::Question, Messages::Boutons::OuiNonAnnuler, mEtatEditeur.titreEditeur);
    if (r == Messages::Reponse::Oui)
        return enregistrerQuestionnaire();
    return r == Messages::Reponse::Non;
}

void Editeur::controlerImages()
{
    if (mEtatEditeur.lectureSeule || !proposeEnregistrement(QStringLiteral("Le contrôle des images")))
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.BMP");
    Archivage archivage(mContexte, this);
    archivage.exec();
}

void Editeur::controlerSons()
{
    if (mEtatEditeur.lectureSeule || !proposeEnregistrement(QStringLiteral("Le contrôle des sons")))
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.WAV");
    Archivage archivage(mContexte, this);
    archivage.exec();
}

// ---- Question banks ----

RapportImport Editeur::importerFichier(const QString &chemin)
{
    Sablier sablier;
    rangerQuestion(mQuestionCourante);
    RapportImport rapport = importe_fichier(chemin, mQuestionnaire, dossierThemeOuvert());
    if (!rapport.prises.isEmpty()) {
        mQuestionCourante = rapport.prises.first().place;
        afficherQuestion(mQuestionCourante);
        // The theme check with this questionnaire as the save will write it,
        // so the teacher learns before saving what the game will make of it.
        OptionsVerification options;
        options.questionnaireEnCours = numero_serie(mCheminQuestionnaire);
        const QList<FicheQuestion> blocs = mQuestionnaire.blocsAEnregistrer();
        QStringList lignes{QString::number(blocs.size()).rightJustified(3, QLatin1Char('0')),
                           mIntitule->text().simplified()};
        for (const FicheQuestion &f : blocs)
            lignes += lignes_fiche(f);
        options.octetsEnCours = assemble_lignes(lignes);
        rapport.verification =
            lignes_verification_import(verifie_theme_editeur(dossierThemeOuvert(), options), false);
    }
    return rapport;
}

bool Editeur::exporterVers(const QString &chemin)
{
    Sablier sablier;
    rangerQuestion(mQuestionCourante);
    QString erreur;
    if (!ecrit_octets(chemin, exporte_gift(mIntitule->text(), mQuestionnaire.blocsAEnregistrer()),
                      &erreur)) {
        sablier.fin();
        avertit(QStringLiteral("Le fichier : ") + QDir::toNativeSeparators(chemin)
                + QStringLiteral(" n'a pas pu être écrit.") + kCrLf + erreur);
        return false;
    }
    return true;
}

QString Editeur::demandeChemin(bool pourEcrire)
{
    if (mChoixChemin)
        return mChoixChemin(pourEcrire);
    if (pourEcrire)
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exporter en GIFT"), QString(),
                                            QStringLiteral("GIFT (*.gift *.txt)"));
    const QString chemin = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importer des questions"),
        ApportFichiers::dossierDepart(ApportFichiers::Usage::Import),
        QStringLiteral("Questions (*.gift *.txt *.csv *.tsv *.tab);;Tous les fichiers (*)"));
    if (!chemin.isEmpty())
        ApportFichiers::retientDossier(ApportFichiers::Usage::Import, QFileInfo(chemin).absolutePath());
    return chemin;
}

void Editeur::importer()
{
    if (mEtat != Etat::QuestionnaireOuvert || mEtatEditeur.lectureSeule)
        return;
    const QString chemin = demandeChemin(false);
    if (chemin.isEmpty())
        return;
    const RapportImport rapport = importerFichier(chemin);
    FenetreRapport fenetre(mEtatEditeur.titreEditeur, rapport.texte(), this);
    fenetre.exec();
}

void Editeur::exporter()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    QString chemin = demandeChemin(true);
    if (chemin.isEmpty())
        return;
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".gift");
    if (exporterVers(chemin))
        mContexte.services.messages->affiche(
            QStringLiteral("Questionnaire exporté en GIFT vers : ") + QDir::toNativeSeparators(chemin),
            Messages::Icone::Information, Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
}

QString Editeur::dossierThemeOuvert() const
{
    // The questionnaire lies in the theme's "QUESTION" folder.
    const QString questions = QFileInfo(resoudre_chemin(mCheminQuestionnaire)).absolutePath();
    return avec_separateur(QFileInfo(questions).absolutePath());
}

void Editeur::exporterTheme()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    mPartage.exporte(dossierThemeOuvert());
}

void Editeur::importerTheme()
{
    importerThemeDe(QString());
}

void Editeur::importerThemeDe(const QString &fichier)
{
    if (mEtatEditeur.lectureSeule) {
        avertit(QStringLiteral("Le dossier des thèmes ne peut pas être modifié : aucun thème ne peut y être importé."));
        return;
    }
    mPartage.importe(fichier);
}

QStringList Editeur::archivesGlissees(const QMimeData *donnees)
{
    QStringList fichiers;
    if (donnees == nullptr || !donnees->hasUrls())
        return fichiers;
    for (const QUrl &url : donnees->urls()) {
        if (url.isLocalFile() && PartageTheme::est_archive_theme(url.toLocalFile()))
            fichiers.append(url.toLocalFile());
    }
    return fichiers;
}

void Editeur::dragEnterEvent(QDragEnterEvent *evenement)
{
    if (!mEtatEditeur.lectureSeule && !archivesGlissees(evenement->mimeData()).isEmpty())
        evenement->acceptProposedAction();
}

void Editeur::dragMoveEvent(QDragMoveEvent *evenement)
{
    if (!mEtatEditeur.lectureSeule && !archivesGlissees(evenement->mimeData()).isEmpty())
        evenement->acceptProposedAction();
}

void Editeur::dropEvent(QDropEvent *evenement)
{
    const QStringList fichiers = archivesGlissees(evenement->mimeData());
    if (fichiers.isEmpty())
        return;
    evenement->acceptProposedAction();
    // The drop ends before the questions and reports: the program that
    // dragged the file is not kept waiting.
    QTimer::singleShot(0, this, [this, fichiers] {
        for (const QString &f : fichiers)
            importerThemeDe(f);
    });
}

void Editeur::verifierTheme()
{
    if (mEtat != Etat::QuestionnaireOuvert
        || !proposeEnregistrement(QStringLiteral("La vérification du thème")))
        return;
    FenetreVerification fenetre(dossierThemeOuvert(), this);
    fenetre.exec();
}

void Editeur::montreApercuPlateau()
{
    // The preview is drawn inside a 1-pixel border: the text gets the
    // board label's own width.
    const MiseEnPageEtiquette m = mise_en_page_etiquette(mIntitule->text(), px(kLargeurEtiquetteTwips));
    mApercuPlateau->setFont(m.police);
    mApercuPlateau->setText(m.texte());
    const QString apercu = QStringLiteral("Sur le plateau, ce titre s'affiche ainsi : « ")
                           + m.lignes.join(QLatin1Char(' ')) + QStringLiteral(" »");
    mApercuPlateau->setToolTip(m.coupe ? apercu + QStringLiteral(" (il est coupé : raccourcissez-le)")
                                       : apercu);
    mIntitule->setToolTip(mApercuPlateau->toolTip());
}

void Editeur::resultatsClasse()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    // The number of the open questionnaire, from its name "SERIE_NN.TXT".
    const QString nom = QFileInfo(mCheminQuestionnaire).completeBaseName();
    const int ouvert = nom.mid(nom.lastIndexOf(QLatin1Char('_')) + 1).toInt();
    FenetreResultats fenetre(mContexte, dossierThemeOuvert(),
                             mDossierResultats.isEmpty() ? dossier_resultats_courant() : mDossierResultats,
                             ouvert, this);
    fenetre.exec();
    if (const auto choisie = fenetre.choisie())
        ouvreQuestion(choisie->first, choisie->second);
}

void Editeur::ouvreQuestion(int n, int q)
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    const QString chemin = nom_questionnaire(dossierThemeOuvert(), n);
    if (QFileInfo(resoudre_chemin(chemin)) != QFileInfo(resoudre_chemin(mCheminQuestionnaire))) {
        if (!fichier_existe(chemin)) {
            avertit(QStringLiteral("Le questionnaire %1 n'existe plus dans ce thème.")
                        .arg(n, 2, 10, QLatin1Char('0')));
            return;
        }
        if (!rappelSauvegarde())
            return;
        if (!ouvreQuestionnaire(chemin))
            return;
        mQuestionCourante = qBound(1, q, QuestionnaireOuvert::kPlaces);
        afficherQuestion(mQuestionCourante);
        return;
    }
    deplaceVers(q);
}

// ---- Media ----

void Editeur::choisitMedia(QString FicheQuestion::*champ, const QString &filtre)
{
    FicheQuestion &f = mQuestionnaire.modifiable(mQuestionCourante);
    mEtatEditeur.valeurEchange = f.*champ;
    mEtatEditeur.filtreMedia = filtre;
    bool apport = false;
    {
        Ouvrir picker(mContexte, this);
        // A sound field may also be recorded, named after the questionnaire
        // and the question.
        if (filtre == QLatin1String("*.WAV")) {
            const QString suffixe = champ == &FicheQuestion::sonAide          ? QStringLiteral("_AIDE")
                                    : champ == &FicheQuestion::sonExplication ? QStringLiteral("_EXPL")
                                                                              : QString();
            picker.permetEnregistrement(nom_enregistrement(numero_questionnaire(mCheminQuestionnaire),
                                                           mQuestionCourante, suffixe));
        }
        picker.exec();
        apport = picker.apportDemande();
    }
    if (apport) {
        // The theme had no such file yet: the one brought in is attached.
        const bool image = filtre == QLatin1String("*.BMP");
        const QString nom = copieMedia(filtre, image ? mEtatEditeur.dossierImages : mEtatEditeur.dossierSons,
                                       usagePour(champ));
        mEtatEditeur.filtreMedia = filtre;
        mEtatEditeur.valeurEchange = nom.isEmpty() ? f.*champ : nom;
    }
    mQuestionnaire.modifiable(mQuestionCourante).*champ = mEtatEditeur.valeurEchange;
    montreMedias();
}

void Editeur::ecoute(QString FicheQuestion::*champ)
{
    const QString nom = mQuestionnaire.fiche(mQuestionCourante).*champ;
    const QString chemin = nom_media_sur(nom) ? dans_dossier(mEtatEditeur.dossierSons, nom) : QString();
    if (chemin.isEmpty() || !fichier_existe(chemin)) {
        mContexte.services.messages->affiche(QStringLiteral("Problème pour jouer ce fichier"),
                                             Messages::Icone::Erreur, Messages::Boutons::Ok,
                                             mEtatEditeur.titreEditeur);
        return;
    }
    mContexte.services.lecteur->joue(chemin, false);
}

void Editeur::voitImage(QString FicheQuestion::*champ)
{
    mEtatEditeur.valeurEchange = mQuestionnaire.fiche(mQuestionCourante).*champ;
    ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Selon, this);
    fenetre.exec();
}

void Editeur::editeTexte(QString FicheQuestion::*champ)
{
    FicheQuestion &f = mQuestionnaire.modifiable(mQuestionCourante);
    mEtatEditeur.valeurEchange = f.*champ;
    // Always a text here, even one whose last letters are "BMP".
    ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Texte, this);
    fenetre.exec();
    f.*champ = mEtatEditeur.valeurEchange;
    montreMedias();
}

QString Editeur::copieMedia(const QString &filtre, const QString &dossierCible, UsageImage usage)
{
    mEtatEditeur.filtreMedia = filtre;
    mEtatEditeur.valeurEchange = QStringLiteral("@COPIE@");
    QString source;
    {
        Ouvrir picker(mContexte, this);
        picker.cachePasDeFichier();
        picker.activeNavigation();
        picker.exec();
        if (mEtatEditeur.valeurEchange == QLatin1String("@COPIE@"))
            return QString();
        source = avec_separateur(picker.dossierCourant()) + mEtatEditeur.valeurEchange;
    }
    // Converted to the stored format, asking before a file of the same name
    // is replaced.
    const DossiersTheme avant{mEtatEditeur.dossierImages, mEtatEditeur.dossierSons, QString()};
    const bool images = filtre == QLatin1String("*.BMP");
    (images ? mEtatEditeur.dossierImages : mEtatEditeur.dossierSons) = dossierCible;
    ApportFichiers apport(mContexte, this);
    const QString nom = apport.apporte(source, images ? GenreMedia::Image : GenreMedia::Son, usage);
    mEtatEditeur.dossierImages = avant.images;
    mEtatEditeur.dossierSons = avant.sons;
    return nom;
}

// ---- Copying the shown question ----

void Editeur::copierVersAutreFichier()
{
    if (mEtatEditeur.lectureSeule)
        return;
    rangerQuestion(mQuestionCourante);
    if (!verifieCodage([this] {
            return champs_hors_codage(mQuestionnaire.fiche(mQuestionCourante), mQuestionCourante);
        }, mQuestionCourante))
        return;
    const DossiersTheme origine{mEtatEditeur.dossierImages, mEtatEditeur.dossierSons,
                                mEtatEditeur.dossierQuestions};
    {
        ChoixFichier choix(mContexte, ChoixFichier::Mode::Ouverture, this);
        choix.exec();
    }
    const QString cible = mEtatEditeur.valeurEchange;
    // A questionnaire open in another editor would lose the question at its
    // next save, or ask about a change its teacher never made.
    TitulaireVerrou titulaire;
    const bool siens = mGarde->tenu()
                       && Verrou::chemin_verrou(cible) == Verrou::chemin_verrou(mCheminQuestionnaire);
    if (!cible.isEmpty() && !siens && Verrou::examine(cible, &titulaire) == Verrou::Etat::TenuAilleurs) {
        avertit(GardeFichier::texteTitulaire(GardeFichier::Genre::Questionnaire, titulaire,
                                             mContexte.services.horloge->maintenant())
                + QStringLiteral(" La question n'y a pas été copiée."));
    } else if (!cible.isEmpty()) {
        const DossiersTheme destination{mEtatEditeur.dossierImages, mEtatEditeur.dossierSons,
                                        mEtatEditeur.dossierQuestions};
        const ResultatCopieQuestion r = copie_question(mQuestionnaire.fiche(mQuestionCourante), cible,
                                                       mCheminQuestionnaire, origine, destination);
        const QString nomCible = QDir::toNativeSeparators(cible).toUpper();
        switch (r.etat) {
        case ResultatCopieQuestion::Etat::FichierOrigine:
            avertit(QStringLiteral("Vous ne pouvez pas déplacer les données vers le fichier d'origine !"));
            break;
        case ResultatCopieQuestion::Etat::EcritureImpossible:
            avertit(QStringLiteral("Le fichier questionnaire : ") + nomCible
                    + QStringLiteral(" n'a pas pu être complété.") + kCrLf + r.erreur);
            break;
        case ResultatCopieQuestion::Etat::Copiee:
            mContexte.services.messages->affiche(QStringLiteral("Copie réalisée vers : ") + nomCible,
                                                 Messages::Icone::Information, Messages::Boutons::Ok,
                                                 mEtatEditeur.titreEditeur);
            if (!r.absents.isEmpty() || !r.echecs.isEmpty()) {
                avertit(QStringLiteral("Ces fichiers n'ont pas pu être copiés dans le thème du questionnaire : ")
                        + nomCible + kCrLf + (r.absents + r.echecs).join(QStringLiteral(", ")) + kCrLf
                        + QStringLiteral("(absents du dossier du thème d'origine ou impossibles à écrire)."));
            }
            break;
        }
    }
    mEtatEditeur.dossierImages = origine.images;
    mEtatEditeur.dossierSons = origine.sons;
    mEtatEditeur.dossierQuestions = origine.questions;
}

} // namespace kav
