#include "editeur.h"

#include "medias/apercuimage.h"
#include "medias/apportfichiers.h"
#include "controle/archivage.h"
#include "themes/catalogue.h"
#include "themes/choixfichier.h"
#include "medias/complementediteur.h"
#include "questionnaire/copiequestion.h"
#include "core/choixdossier.h"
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
#include "core/voix.h"
#include "formats/exportgift.h"
#include "formats/exportmoodle.h"
#include "formats/importbanque.h"
#include "base/fenetrehorscodage.h"
#include "base/fenetrerapport.h"
#include "base/fenetres.h"
#include "resultats/fenetreresultats.h"
#include "controle/fenetreverification.h"
#include "base/fichiersediteur.h"
#include "garde/gardefichier.h"
#include "formats/importquestions.h"
#include "medias/ouvrir.h"
#include "circuit/pplan.h"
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
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QUndoStack>

#include <algorithm>

namespace kav {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The row added under each sound field for its "Créer la voix" button: the
// question's frame and the two groups grow by it, and what lies below moves
// down.
constexpr int kRangVoix = 420;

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

// The name of a media or text field in the menu's "Annuler ..." line.
QString nomChamp(QString FicheQuestion::*champ)
{
    if (champ == &FicheQuestion::image)
        return QStringLiteral("de l'image");
    if (champ == &FicheQuestion::son)
        return QStringLiteral("du son");
    if (champ == &FicheQuestion::imageAide)
        return QStringLiteral("de l'image d'aide");
    if (champ == &FicheQuestion::sonAide)
        return QStringLiteral("du son d'aide");
    if (champ == &FicheQuestion::imageExplication)
        return QStringLiteral("de l'image d'explication");
    if (champ == &FicheQuestion::sonExplication)
        return QStringLiteral("du son d'explication");
    if (champ == &FicheQuestion::texteAide)
        return QStringLiteral("du texte d'aide");
    return QStringLiteral("du texte d'explication");
}

// "l'ajout de l'image de la question 3", "le retrait du son d'aide de la
// question 3", "la modification du texte d'aide de la question 3".
QString texteChangementChamp(QString FicheQuestion::*champ, const QString &avant, const QString &apres, int n)
{
    const QString action = blanc(apres)   ? QStringLiteral("le retrait ")
                           : blanc(avant) ? QStringLiteral("l'ajout ")
                                          : QStringLiteral("la modification ");
    return action + nomChamp(champ) + QStringLiteral(" de la question %1").arg(n);
}

QString texteFrappe(CommandeQuestionnaire::Champ champ, int n)
{
    using C = CommandeQuestionnaire::Champ;
    switch (champ) {
    case C::Question:
        return QStringLiteral("la saisie de la question %1").arg(n);
    case C::Reponse0:
        return QStringLiteral("la saisie de la réponse juste de la question %1").arg(n);
    case C::Intitule:
        return QStringLiteral("la saisie de l'intitulé");
    default:
        return QStringLiteral("la saisie de la réponse fausse %1 de la question %2")
            .arg(static_cast<int>(champ) - static_cast<int>(C::Reponse0))
            .arg(n);
    }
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
    // The title marks a questionnaire with changes not saved.
    setWindowTitle(mEtatEditeur.titreEditeur + QStringLiteral("[*]"));
    mPile = new QUndoStack(this);
    connect(mPile, &QUndoStack::cleanChanged, this, &Editeur::majTitreFenetre);
    // Every change, its undo and its redo: the recovery copy follows them.
    connect(mPile, &QUndoStack::indexChanged, this, &Editeur::contenuTouche);
    mGarde = new GardeFichier(GardeFichier::Genre::Questionnaire, contexte, mEtatEditeur.titreEditeur, this);
    look::fenetre(this);
    construitMenus();
    construitPanneau();
    changeEtat(Etat::AucunQuestionnaire);
    // The status line tells what a reading or a save changed on its own.
    statusBar()->setObjectName(QStringLiteral("barre_etat"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFont(look::sansSerif(false));
    setFixedSize(px(9150), px(6330 + 2 * kRangVoix) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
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
    mEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mEnregistrer, &QAction::triggered, this, &Editeur::enregistrer);
    separateur(fichier, "Mt5");
    mImporter = action(fichier, "M_Importer", QStringLiteral("&Importer des questions..."));
    connect(mImporter, &QAction::triggered, this, [this] { importer(false); });
    mImporterCategories =
        action(fichier, "M_ImporterCategories", QStringLiteral("Importer, un questionnaire par catégorie..."));
    connect(mImporterCategories, &QAction::triggered, this, [this] { importer(true); });
    mExporter = action(fichier, "M_Exporter", QStringLiteral("E&xporter en GIFT ou Moodle XML..."));
    connect(mExporter, &QAction::triggered, this, &Editeur::exporter);
    separateur(fichier, "Mt6");
    mImporterTheme = action(fichier, "M_ImporterTheme", QStringLiteral("Importer un thème..."));
    connect(mImporterTheme, &QAction::triggered, this, &Editeur::importerTheme);
    mExporterTheme = action(fichier, "M_ExporterTheme", QStringLiteral("Exporter le thème..."));
    connect(mExporterTheme, &QAction::triggered, this, &Editeur::exporterTheme);
    separateur(fichier, "Mt2");
    connect(action(fichier, "M_Quitter", QStringLiteral("&Quitter")), &QAction::triggered, this,
            &Editeur::quitter);

    QMenu *edition = barre->addMenu(QStringLiteral("&Edition"));
    edition->setObjectName(QStringLiteral("M_Edition"));
    // "Annuler la suppression de la question 12": the stack names the change.
    mAnnuler = mPile->createUndoAction(edition, QStringLiteral("Annuler"));
    mAnnuler->setObjectName(QStringLiteral("M_Annuler"));
    mAnnuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    edition->addAction(mAnnuler);
    mRetablir = mPile->createRedoAction(edition, QStringLiteral("Rétablir"));
    mRetablir->setObjectName(QStringLiteral("M_Retablir"));
    mRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edition->addAction(mRetablir);
    separateur(edition, "Mt7");
    mInserer = action(edition, "M_Inserer", QStringLiteral("&Insérer une question avant celle-ci"));
    connect(mInserer, &QAction::triggered, this, &Editeur::insererQuestion);
    mMonter = action(edition, "M_Monter", QStringLiteral("&Monter la question"));
    connect(mMonter, &QAction::triggered, this, &Editeur::monterQuestion);
    mDescendre = action(edition, "M_Descendre", QStringLiteral("&Descendre la question"));
    connect(mDescendre, &QAction::triggered, this, &Editeur::descendreQuestion);

    QMenu *outils = barre->addMenu(QStringLiteral("&Outils"));
    outils->setObjectName(QStringLiteral("M_Outils"));
    mOutilsTheme[0] = action(outils, "M_CopierImage", QStringLiteral("Copier un fichier &image..."));
    mOutilsTheme[1] = action(outils, "M_CopierSon", QStringLiteral("Copier un fichier &son..."));
    separateur(outils, "Mt3");
    mOutilsTheme[2] = action(outils, "M_ArchiverImages", QStringLiteral("&Contrôle des images..."));
    mOutilsTheme[3] = action(outils, "M_ArchiverSons", QStringLiteral("Con&trôle des sons..."));
    mVerifier = action(outils, "M_VerifierTheme", QStringLiteral("&Vérifier le thème..."));
    mResultats = action(outils, "M_Resultats", QStringLiteral("&Résultats de la classe..."));
    mFaireParler = action(outils, "M_FaireParler", QStringLiteral("Faire parler le questionnaire..."));
    // A disabled item says why in its tooltip.
    outils->setToolTipsVisible(true);
    separateur(outils, "Mt4");
    QAction *circuits = action(outils, "M_Circuit", QStringLiteral("&Editeur de circuits..."));
    mCircuits = circuits;
    connect(mOutilsTheme[0], &QAction::triggered, this, &Editeur::copierImage);
    connect(mOutilsTheme[1], &QAction::triggered, this, &Editeur::copierSon);
    connect(mOutilsTheme[2], &QAction::triggered, this, &Editeur::controlerImages);
    connect(mOutilsTheme[3], &QAction::triggered, this, &Editeur::controlerSons);
    connect(mVerifier, &QAction::triggered, this, &Editeur::verifierTheme);
    connect(mResultats, &QAction::triggered, this, &Editeur::resultatsClasse);
    connect(mFaireParler, &QAction::triggered, this, &Editeur::faireParler);
    connect(circuits, &QAction::triggered, this, &Editeur::ouvrirEditeurCircuits);

    QMenu *aide = barre->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("M_Aide"));
    connect(action(aide, "M_Guide", QStringLiteral("&Guide de l'enseignant")), &QAction::triggered, this, [this] {
        const QString guide = chemin_guide_enseignant();
        OuvreurDocuments *documents = mContexte.services.documents;
        if (!guide.isEmpty() && documents && documents->ouvre(guide))
            return;
        avertit(guide.isEmpty() ? QStringLiteral("Le guide de l'enseignant (guide-enseignant.md) n'est pas "
                                                 "installé avec l'éditeur.")
                                : QStringLiteral("Le guide de l'enseignant n'a pas pu être ouvert. Il se trouve "
                                                 "ici :") + kCrLf + QDir::toNativeSeparators(guide));
    });
}

void Editeur::construitPanneau()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);

    mPanneau = new QFrame(central);
    mPanneau->setObjectName(QStringLiteral("support_questions"));
    mPanneau->setGeometry(px(60), px(60), px(9015), px(6135 + 2 * kRangVoix));
    mPanneau->setFrameShape(QFrame::Panel);
    mPanneau->setFrameShadow(QFrame::Sunken);
    look::fenetre(mPanneau);
    QWidget *p = mPanneau;

    // The three frames lie under the controls they group.
    forme(p, QStringLiteral("Forme(0)"), 5580, 480, 3255, 2775 + kRangVoix);
    forme(p, QStringLiteral("Forme(1)"), 300, 3360 + kRangVoix, 4275, 1695 + kRangVoix);
    forme(p, QStringLiteral("Forme(2)"), 4680, 3360 + kRangVoix, 4215, 1695 + kRangVoix);

    look::etiquette(p, QStringLiteral("Etiq(2)"), QStringLiteral("Une question"), 240, 60, 1755, 195);
    mQuestion = new QPlainTextEdit(p);
    mQuestion->setObjectName(QStringLiteral("saisie_question"));
    mQuestion->setGeometry(px(240), px(300), px(5175), px(1275));
    mQuestion->setFrameShape(QFrame::NoFrame);
    mQuestion->setTabChangesFocus(true);
    mQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ctrl+Z is the questionnaire's, not the box's own.
    mQuestion->setUndoRedoEnabled(false);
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
        const auto champ = static_cast<CommandeQuestionnaire::Champ>(
            static_cast<int>(CommandeQuestionnaire::Champ::Reponse0) + i);
        connect(reponse, &QLineEdit::textChanged, this, [this, champ] { rangerFrappe(champ); });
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

    auto *btnImage = look::bouton(p, QStringLiteral("btn_image"), QStringLiteral("&Image"), 5700, 2460, 975, 315);
    mEtiqImage = etiquetteNom(p, QStringLiteral("Etiqu_image"), 6780, 2520, 1515);
    auto *btnSon = look::bouton(p, QStringLiteral("btn_son"), QStringLiteral("Son"), 5700, 2820, 975, 315);
    mEtiqSon = etiquetteNom(p, QStringLiteral("Etiqu_son"), 6780, 2880, 1515);
    mEcouterSon = look::bouton(p, QStringLiteral("btn_EcouterSon"), QStringLiteral("<-"), 8400, 2820, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(5)"),
                    QStringLiteral("L'aide (facultative) peut être appelée par le joueur"), 420, 3420 + kRangVoix, 4035, 255);
    auto *btnTexteAide = look::bouton(p, QStringLiteral("btn_texteAide"), QStringLiteral("Texte d'aide"), 420, 3720 + kRangVoix, 1815, 375);
    mEtiqTexteAide = etiquetteNom(p, QStringLiteral("etiqu_texteAide"), 2340, 3780 + kRangVoix, 1755);
    auto *btnImageAide = look::bouton(p, QStringLiteral("btn_imageAide"), QStringLiteral("Image d'aide"), 420, 4140 + kRangVoix, 1815, 375);
    mEtiqImageAide = etiquetteNom(p, QStringLiteral("Etiqu_ImageAide"), 2340, 4200 + kRangVoix, 1755);
    mVoirImageAide = look::bouton(p, QStringLiteral("btn_VoirImageAide"), QStringLiteral("<-"), 4140, 4140 + kRangVoix, 315, 315);
    auto *btnSonAide = look::bouton(p, QStringLiteral("btn_SonAide"), QStringLiteral("Son d'aide"), 420, 4560 + kRangVoix, 1815, 375);
    mEtiqSonAide = etiquetteNom(p, QStringLiteral("Etiqu_SonAide"), 2340, 4620 + kRangVoix, 1755);
    mEcouterAide = look::bouton(p, QStringLiteral("Btn_EcouterAide"), QStringLiteral("<-"), 4140, 4560 + kRangVoix, 315, 315);

    look::etiquette(p, QStringLiteral("Etiq(1)"),
                    QStringLiteral("L'explication (facultative) apparaît en cas d'erreur"), 4800, 3420 + kRangVoix, 3975, 255);
    auto *btnTexteExpl = look::bouton(p, QStringLiteral("btn_TexteExplication"), QStringLiteral("Texte d'explication"), 4800, 3720 + kRangVoix, 1815, 375);
    mEtiqTexteExplication = etiquetteNom(p, QStringLiteral("Etiqu_texteExplication"), 6720, 3780 + kRangVoix, 1755);
    auto *btnImageExpl = look::bouton(p, QStringLiteral("Btn_imageExplication"), QStringLiteral("Image d'explication"), 4800, 4140 + kRangVoix, 1815, 375);
    mEtiqImageExplication = etiquetteNom(p, QStringLiteral("Etiqu_ImageExplication"), 6720, 4200 + kRangVoix, 1755);
    mVoirImageExplication = look::bouton(p, QStringLiteral("btn_VoirImageExplication"), QStringLiteral("<-"), 8520, 4140 + kRangVoix, 315, 315);
    auto *btnSonExpl = look::bouton(p, QStringLiteral("Btn_SonExplication"), QStringLiteral("Son d'explication"), 4800, 4560 + kRangVoix, 1815, 375);
    mEtiqSonExplication = etiquetteNom(p, QStringLiteral("Etiqu_SonExplication"), 6720, 4620 + kRangVoix, 1755);
    mEcouterExplication = look::bouton(p, QStringLiteral("Btn_EcouterExplication"), QStringLiteral("<-"), 8520, 4560 + kRangVoix, 315, 315);

    // Each sound field's text spoken into a file, under the field.
    mCreerVoix[0] = look::bouton(p, QStringLiteral("btn_CreerVoixSon"), QStringLiteral("Créer la voix"), 5700, 3180, 1515, 315);
    mCreerVoix[1] = look::bouton(p, QStringLiteral("btn_CreerVoixAide"), QStringLiteral("Créer la voix"), 420, 4980 + kRangVoix, 1815, 375);
    mCreerVoix[2] = look::bouton(p, QStringLiteral("btn_CreerVoixExplication"), QStringLiteral("Créer la voix"), 4800, 4980 + kRangVoix, 1815, 375);
    for (QPushButton *e : {mEcouterSon, mEcouterAide, mEcouterExplication})
        e->setToolTip(QStringLiteral("Écouter"));

    mDeplacer = look::bouton(p, QStringLiteral("btn_déplacer"), QStringLiteral("&Copier vers un autre fichier"), 1320, 5160 + 2 * kRangVoix, 2775, 495);
    mSupprimer = look::bouton(p, QStringLiteral("btn_supprimer"), QStringLiteral("Su&pprimer"), 4140, 5160 + 2 * kRangVoix, 1035, 495);
    const QFont grande = look::sansSerif(true, 13.5);
    mDebut = look::bouton(p, QStringLiteral("btn_début"), QStringLiteral("<<"), 5340, 5160 + 2 * kRangVoix, 495, 495);
    mPrecedent = look::bouton(p, QStringLiteral("btn_précédent"), QStringLiteral("<"), 5880, 5160 + 2 * kRangVoix, 435, 495);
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
    mApercuPlateau->resize(mApercuPlateau->width() + 2, mApercuPlateau->height());
    mApercuPlateau->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mApercuPlateau->setTextFormat(Qt::PlainText);
    mApercuPlateau->setStyleSheet(QStringLiteral(
        "background: rgb(255, 222, 128); color: rgb(128, 0, 0); border: 1px solid rgb(200, 40, 40);"));
    connect(mIntitule, &QLineEdit::textChanged, this, &Editeur::montreApercuPlateau);
    connect(mIntitule, &QLineEdit::textChanged, this, &Editeur::intituleTape);
    montreApercuPlateau();

    auto *astuce = look::etiquette(
        p, QStringLiteral("Etiq(0)"),
        QStringLiteral("Utiliser la touche [TAB] ou [SHIFT] [TAB] pour passer d'un champ à l'autre."),
        1560, 5760 + 2 * kRangVoix, 5415, 255);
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
    connect(mCreerVoix[0], &QPushButton::clicked, this, [this] { creerVoix(PartieVoix::Question); });
    connect(mCreerVoix[1], &QPushButton::clicked, this, [this] { creerVoix(PartieVoix::Aide); });
    connect(mCreerVoix[2], &QPushButton::clicked, this, [this] { creerVoix(PartieVoix::Explication); });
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
        const int n = mQuestionCourante;
        modifieQuestionnaire(texteChangementChamp(champ, mQuestionnaire.fiche(n).*champ, dernier, n), n,
                             [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = dernier; });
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
    const int n = mQuestionCourante;
    modifieQuestionnaire(texteChangementChamp(&FicheQuestion::image, mQuestionnaire.fiche(n).image, nom, n),
                         n, [=](QuestionnaireOuvert &q) { q.modifiable(n).image = nom; });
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
    if (toucheAnnulation(evenement))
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
    majEnregistrer();
    // Importing writes into the theme; exporting only reads it.
    mImporter->setEnabled(ouvert && !mEtatEditeur.lectureSeule && !mGarde->lectureSeule());
    mImporterCategories->setEnabled(mImporter->isEnabled());
    mExporter->setEnabled(ouvert);
    mExporterTheme->setEnabled(ouvert);
    mImporterTheme->setEnabled(!mEtatEditeur.lectureSeule);
    for (QAction *a : mOutilsTheme)
        a->setEnabled(ouvert && !mEtatEditeur.lectureSeule);
    // Checking a theme only reads it.
    mVerifier->setEnabled(ouvert);
    mResultats->setEnabled(ouvert);
    majVoix();
    majEdition();
    Q_EMIT contenuTouche();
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
        // nothing typed and not yet stored is lost; one step to undo.
        const QuestionnaireOuvert avant = mQuestionnaire;
        {
            const QScopedValueRollback<bool> affichage(mAffichage, true);
            for (int n = 1; n <= QuestionnaireOuvert::kPlaces; ++n) {
                if (seule == 0 || n == seule)
                    remplace_dans_fiche(mQuestionnaire.modifiable(n));
            }
            if (seule == 0) {
                mIntitule->setText(remplace_1252(mIntitule->text()));
                mQuestionnaire.setIntitule(mIntitule->text());
            }
            {
                const QSignalBlocker bloque(mQuestion);
                mQuestion->setPlainText(remplace_1252(mQuestion->toPlainText()));
            }
            for (QLineEdit *r : mReponses)
                r->setText(remplace_1252(r->text()));
        }
        enregistreChangement(avant, QStringLiteral("le remplacement des caractères que le fichier ne peut pas contenir"),
                             seule);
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
    // Nothing can be saved in a read-only folder: no question.
    if (mEtatEditeur.lectureSeule)
        return true;
    rangerQuestion(mQuestionCourante);
    if (!modifie())
        return true;
    // The buttons say what they do, and the default one keeps the work:
    // Enter, pressed in a hurry, saves.
    const QStringList boutons{QStringLiteral("Enregistrer"), QStringLiteral("Ne pas enregistrer"),
                              QStringLiteral("Annuler")};
    const int choix = mContexte.services.messages->choix(
        QStringLiteral("Enregistrer les modifications de « ")
            + titre_questionnaire(mCheminQuestionnaire, mIntitule->text()) + QStringLiteral(" » ?"),
        Messages::Icone::Question, boutons, mEtatEditeur.titreEditeur);
    switch (choix) {
    case 0:
        // A save refused or cancelled stops the command: the work stays.
        return enregistrerQuestionnaire();
    case 1:
        Q_EMIT travailAbandonne();
        return true;
    default:
        return false;
    }
}

// ---- The slots and the panel ----

void Editeur::afficherQuestion(int n)
{
    const FicheQuestion &f = mQuestionnaire.fiche(n);
    mFicheMontree = f;
    {
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        const QSignalBlocker bloque(mQuestion);
        mQuestion->setPlainText(f.question);
        for (size_t i = 0; i < 5; ++i)
            mReponses[i]->setText(f.reponses[i]);
    }
    montreMedias();
    majBoutons();
}

void Editeur::montreMedias()
{
    const FicheQuestion &f = mQuestionnaire.fiche(mQuestionCourante);
    // A block kept without its question says so where the question goes.
    mQuestion->setPlaceholderText(mQuestionnaire.aEcrire(mQuestionCourante)
                                      ? QStringLiteral("Question à écrire : ce bloc a des réponses ou des "
                                                       "médias, mais pas encore de question.")
                                      : QString());
    mEtiqImage->setText(f.image);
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

void Editeur::majBoutons()
{
    const int n = mQuestionCourante;
    mNumQuest->setText(QString::number(n));
    mDebut->setEnabled(n > 1);
    mPrecedent->setEnabled(n > 1);
    const bool fin = n >= QuestionnaireOuvert::kPlaces
                     || (!mQuestionnaire.occupee(n) && !mQuestionnaire.occupee(n + 1));
    for (QPushButton *b : {mSuivant, mFin, mSupprimer})
        b->setEnabled(!fin);
    if (mGarde->lectureSeule())
        mSupprimer->setEnabled(false);
    majCopie();
    majEdition();
}

void Editeur::majEdition()
{
    // A questionnaire another editor holds is only looked at.
    const bool ouvert = mEtat == Etat::QuestionnaireOuvert && !mGarde->lectureSeule();
    const int n = mQuestionCourante;
    mInserer->setEnabled(ouvert && mQuestionnaire.insertionPossible(n));
    mMonter->setEnabled(ouvert && n > 1 && mQuestionnaire.remplie(n) && mQuestionnaire.remplie(n - 1));
    mDescendre->setEnabled(ouvert && n < QuestionnaireOuvert::kPlaces && mQuestionnaire.remplie(n)
                           && mQuestionnaire.remplie(n + 1));
}

bool Editeur::modifie() const
{
    return !mPile->isClean();
}

void Editeur::marqueNonEnregistre()
{
    mPile->resetClean();
}

Editeur::~Editeur()
{
    // The stack is deleted with the window's children, after this object
    // stopped being an editor: its last signals must not reach it.
    mPile->disconnect(this);
}

void Editeur::majTitreFenetre(bool propre)
{
    setWindowModified(!propre);
    majEnregistrer();
    Q_EMIT modifieChange(!propre);
}

void Editeur::majEnregistrer()
{
    // A questionnaire another editor holds is only looked at, unless it
    // shows work taken back that is not saved anywhere: that work can still
    // be saved under another number.
    if (!mEnregistrer)
        return;
    mEnregistrer->setEnabled(mEtat == Etat::QuestionnaireOuvert && !mEtatEditeur.lectureSeule
                             && (!mGarde->lectureSeule() || modifie()));
}

bool Editeur::toucheAnnulation(QEvent *evenement)
{
    // The text boxes have their own Ctrl+Z: the keys are taken before them,
    // for the questionnaire's stack.
    const QEvent::Type genre = evenement->type();
    if (genre != QEvent::KeyPress && genre != QEvent::ShortcutOverride)
        return false;
    auto *touche = static_cast<QKeyEvent *>(evenement);
    const QKeySequence frappe(touche->keyCombination());
    QAction *action = nullptr;
    if (mAnnuler->shortcuts().contains(frappe))
        action = mAnnuler;
    else if (mRetablir->shortcuts().contains(frappe))
        action = mRetablir;
    if (!action)
        return false;
    if (genre == QEvent::ShortcutOverride) {
        // The key is then delivered as a key press, handled below.
        touche->accept();
        return true;
    }
    if (mEtat == Etat::QuestionnaireOuvert) {
        rangerQuestion(mQuestionCourante);
        if (action->isEnabled())
            action->trigger();
    }
    return true;
}

void Editeur::enregistreChangement(const QuestionnaireOuvert &avant, const QString &texte, int place,
                                   CommandeQuestionnaire::Champ champ)
{
    ChangementQuestionnaire changement = ChangementQuestionnaire::entre(avant, mQuestionnaire);
    if (changement.vide())
        return;
    const bool frappe = champ != CommandeQuestionnaire::Champ::Aucun;
    if (!frappe)
        ++mSerieFrappe;
    // The stack owns its commands.
    mPile->push(new CommandeQuestionnaire(mQuestionnaire, std::move(changement), texte, place,
                                          [this](int p) { montreApresAnnulation(p); }, champ,
                                          mSerieFrappe));
    if (!frappe)
        ++mSerieFrappe;
}

void Editeur::modifieQuestionnaire(const QString &texte, int place,
                                   const std::function<void(QuestionnaireOuvert &)> &change)
{
    rangerQuestion(mQuestionCourante);
    const QuestionnaireOuvert avant = mQuestionnaire;
    change(mQuestionnaire);
    enregistreChangement(avant, texte, place);
    montreApresAnnulation(place);
}

void Editeur::montreApresAnnulation(int place)
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    ++mSerieFrappe;
    if (place >= 1)
        mQuestionCourante = qBound(1, place, QuestionnaireOuvert::kPlaces);
    afficherQuestion(mQuestionCourante);
    if (mIntitule->text() != mQuestionnaire.intitule()) {
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        mIntitule->setText(mQuestionnaire.intitule());
    }
}

void Editeur::rangerFrappe(CommandeQuestionnaire::Champ champ)
{
    rangeSaisie(mQuestionCourante, champ);
}

void Editeur::rangeSaisie(int n, CommandeQuestionnaire::Champ champ)
{
    if (mAffichage || mEtat != Etat::QuestionnaireOuvert || n < 1 || n > QuestionnaireOuvert::kPlaces)
        return;
    std::array<QString, 5> reponses;
    for (size_t i = 0; i < 5; ++i)
        reponses[i] = mReponses[i]->text();
    const QuestionnaireOuvert avant = mQuestionnaire;
    if (n == mQuestionCourante && blanc(mQuestion->toPlainText()) && !mQuestionnaire.aEcrire(n)) {
        // A question box left empty stores nothing: the slot is again what
        // it held when it was shown, answers included.
        if (mQuestionnaire.fiche(n) == mFicheMontree)
            return;
        mQuestionnaire.modifiable(n) = mFicheMontree;
    } else if (!mQuestionnaire.ranger(n, mQuestion->toPlainText(), reponses)) {
        return;
    }
    enregistreChangement(avant, texteFrappe(champ, n), n, champ);
}

void Editeur::intituleTape()
{
    if (mAffichage || mEtat != Etat::QuestionnaireOuvert)
        return;
    const QuestionnaireOuvert avant = mQuestionnaire;
    mQuestionnaire.setIntitule(mIntitule->text());
    enregistreChangement(avant, texteFrappe(CommandeQuestionnaire::Champ::Intitule, 0), 0,
                         CommandeQuestionnaire::Champ::Intitule);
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
    rangerFrappe(CommandeQuestionnaire::Champ::Question);
    majCopie();
    majEdition();
    Q_EMIT contenuTouche();
}

void Editeur::rangerQuestion(int n)
{
    // What the boxes hold is stored as typed (the boxes store themselves as
    // the teacher types; this catches what was put in them otherwise).
    rangeSaisie(n, CommandeQuestionnaire::Champ::Question);
}

void Editeur::viderQuestionnaire()
{
    mQuestionnaire.vider();
}

QuestionnaireOuvert::Lecture Editeur::chargerQuestionnaire()
{
    const QuestionnaireOuvert::Lecture lecture = mQuestionnaire.charger(mCheminQuestionnaire);
    mPile->clear();
    {
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        mIntitule->setText(mQuestionnaire.intitule());
    }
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
    // Work taken back over a questionnaire another editor now holds cannot
    // go into that file, but it can go under another number; nothing else
    // is saved from a questionnaire only looked at.
    const bool ailleurs = mGarde->lectureSeule();
    if (ailleurs && !modifie()) {
        mGarde->avantEcriture(); // says who holds it
        return false;
    }
    rangerQuestion(mQuestionCourante);
    // A block kept without its question would be a question with no text in
    // the game: written only once the teacher wrote it or deleted it.
    if (const QList<int> aEcrire = mQuestionnaire.placesAEcrire();
        !aEcrire.isEmpty() || mQuestionnaire.surplusAEcrire() > 0) {
        const int nombre = int(aEcrire.size()) + mQuestionnaire.surplusAEcrire();
        switch (mContexte.services.messages->choix(
            QuestionnaireOuvert::questionAEcrire(aEcrire, mQuestionnaire.surplusAEcrire()),
            Messages::Icone::Question, QuestionnaireOuvert::boutonsAEcrire(nombre), mEtatEditeur.titreEditeur)) {
        case 0:
            if (!aEcrire.isEmpty())
                deplaceVers(aEcrire.first());
            mQuestion->setFocus();
            return false;
        case 1:
            // The slot shown keeps its question: the slots deleted before it
            // move it up.
            modifieQuestionnaire(QStringLiteral("la suppression des blocs sans question"),
                                 qMax(1, mQuestionCourante - int(std::count_if(aEcrire.begin(), aEcrire.end(),
                                                                             [this](int k) {
                                                                                 return k < mQuestionCourante;
                                                                             }))),
                                 [](QuestionnaireOuvert &q) { q.retirerAEcrire(); });
            break;
        default:
            return false;
        }
    }
    if (!verifieCodage([this] {
            return champs_hors_codage(mIntitule->text(), mQuestionnaire.blocsAEnregistrer());
        }))
        return false;
    propose_refaire_voix(mContexte, mQuestionnaire);
    // A file changed on disk since it was read is not replaced unasked.
    QString cible = mCheminQuestionnaire;
    if (ailleurs) {
        const QStringList boutons{QStringLiteral("Enregistrer sous un autre numéro"), QStringLiteral("Annuler")};
        if (mContexte.services.messages->choix(
                mGarde->raison() + kCrLf
                    + QStringLiteral("Les modifications ne peuvent pas y être enregistrées ; elles peuvent "
                                     "l'être sous un autre numéro de questionnaire de ce thème."),
                Messages::Icone::Avertissement, boutons, mEtatEditeur.titreEditeur)
            != 0)
            return false;
        cible = autreNumero();
        if (cible.isEmpty())
            return false;
    } else {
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
    const QuestionnaireOuvert slots = mQuestionnaire;
    const QuestionnaireOuvert::BlocsVides vides = mQuestionnaire.refermer();
    if (vides.retires > 0) {
        mQuestionCourante = qBound(1, avant + 1, QuestionnaireOuvert::kPlaces);
        enregistreChangement(slots, QStringLiteral("la fermeture des places sans question"), mQuestionCourante);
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
    mPile->setClean();
    const Horloge *horloge = mContexte.services.horloge;
    const QString heure = (horloge ? horloge->maintenant() : QDateTime::currentDateTime())
                              .toString(QStringLiteral("HH:mm"));
    QString message;
    if (cible != mCheminQuestionnaire) {
        message = QStringLiteral("Questionnaire enregistré sous ") + QFileInfo(cible).fileName()
                  + QStringLiteral(" à ") + heure + QStringLiteral(" ; ")
                  + QFileInfo(mCheminQuestionnaire).fileName() + QStringLiteral(" n'a pas été modifié.");
        mCheminQuestionnaire = cible;
    } else {
        message = QStringLiteral("Questionnaire enregistré à ") + heure;
    }
    const QString fermees = QuestionnaireOuvert::texteVides(vides, false);
    if (!fermees.isEmpty())
        message += QStringLiteral(" ; ") + fermees;
    mGarde->ecrit(cible);
    // Saved under its own number, the work is no longer another editor's
    // questionnaire: it can be changed again.
    if (ailleurs)
        changeEtat(mEtat);
    annonce(message);
    Q_EMIT contenuTouche();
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
    ++mSerieFrappe;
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
    const int n = mQuestionCourante;
    modifieQuestionnaire(QStringLiteral("la suppression de la question %1").arg(n), n,
                         [n](QuestionnaireOuvert &q) { q.supprimer(n); });
}

void Editeur::insererQuestion()
{
    const int n = mQuestionCourante;
    if (mEtat != Etat::QuestionnaireOuvert || !mQuestionnaire.insertionPossible(n))
        return;
    modifieQuestionnaire(QStringLiteral("l'insertion d'une question en %1").arg(n), n,
                         [n](QuestionnaireOuvert &q) { q.inserer(n); });
    mQuestion->setFocus();
}

void Editeur::monterQuestion()
{
    const int n = mQuestionCourante;
    if (mEtat != Etat::QuestionnaireOuvert || !mMonter->isEnabled())
        return;
    modifieQuestionnaire(QStringLiteral("la montée de la question %1").arg(n), n - 1,
                         [n](QuestionnaireOuvert &q) { q.echanger(n - 1, n); });
}

void Editeur::descendreQuestion()
{
    const int n = mQuestionCourante;
    if (mEtat != Etat::QuestionnaireOuvert || !mDescendre->isEnabled())
        return;
    modifieQuestionnaire(QStringLiteral("la descente de la question %1").arg(n), n + 1,
                         [n](QuestionnaireOuvert &q) { q.echanger(n, n + 1); });
}

// ---- Menus ----

void Editeur::fermeQuestionnaire()
{
    viderQuestionnaire();
    mGarde->ferme();
    changeEtat(Etat::AucunQuestionnaire);
    mPile->clear();
    annonce(QString());
}

void Editeur::ouvrir()
{
    if (mEtat == Etat::QuestionnaireOuvert && !rappelSauvegarde())
        return;
    fermeQuestionnaire();

    ChoixFichier choix(mContexte, ChoixFichier::Mode::Ouverture, this);
    choix.exec();
    if (mEtatEditeur.valeurEchange.isEmpty())
        return;
    ouvreQuestionnaire(mEtatEditeur.valeurEchange);
}

bool Editeur::ouvreQuestionnaire(const QString &chemin)
{
    fermeQuestionnaire();
    mCheminQuestionnaire = chemin;
    if (fichier_existe(mCheminQuestionnaire) || QFileInfo::exists(resoudre_chemin(mCheminQuestionnaire))) {
        if (chargerQuestionnaire() == QuestionnaireOuvert::Lecture::Illisible) {
            viderQuestionnaire();
            changeEtat(Etat::AucunQuestionnaire);
            return false;
        }
    } else {
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        mIntitule->clear();
    }
    mPile->clear();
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
    // A questionnaire clicked there (the one just made, most often) opens,
    // once the teacher has been asked about the one open.
    const QString choisi = mEtatEditeur.valeurEchange;
    mEtatEditeur.valeurEchange.clear();
    if (!choisi.isEmpty() && (mEtat != Etat::QuestionnaireOuvert || rappelSauvegarde())) {
        ouvreQuestionnaire(choisi);
        return;
    }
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
    // What a save would write, line for line, against the file as it is:
    // no flag to forget to set, and a change undone by hand counts as none.
    const QStringList lignes = lignesAEnregistrer();
    bool lu = false;
    const QByteArray octets = lit_octets(mCheminQuestionnaire, &lu);
    return !lu || decoupe_lignes(octets) != lignes;
}

QStringList Editeur::lignesAEnregistrer()
{
    rangerQuestion(mQuestionCourante);
    return lignes_questionnaire(mIntitule->text(), mQuestionnaire.blocsAEnregistrer());
}

void Editeur::ouvrirContenu(const QString &chemin, const QStringList &lignes, const EmpreinteFichier &origine,
                            const Processus *auteur)
{
    viderQuestionnaire();
    mCheminQuestionnaire = chemin;
    const DossiersTheme d = dossiers_du_theme(dossierThemeOuvert());
    mEtatEditeur.dossierImages = d.images;
    mEtatEditeur.dossierSons = d.sons;
    mEtatEditeur.dossierQuestions = d.questions;
    mQuestionnaire.prendre(questionnaire_depuis_lignes(lignes));
    {
        const QScopedValueRollback<bool> affichage(mAffichage, true);
        mIntitule->setText(mQuestionnaire.intitule());
    }
    annonce(QString());
    // Nothing to undo, and yet not the file: a save is still owed.
    mPile->clear();
    changeEtat(Etat::QuestionnaireOuvert);
    mQuestionCourante = 1;
    afficherQuestion(1);
    marqueNonEnregistre();
    // Locked as any questionnaire opened; a file changed since the work
    // began asks before the save replaces it.
    if (mGarde->ouvre(chemin, auteur) == GardeFichier::Ouverture::LectureSeule) {
        changeEtat(mEtat);
        annonce(QStringLiteral("Lecture seule : ") + mGarde->raison());
    } else if (origine.existe()) {
        mGarde->partDe(origine);
    }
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

RapportImport Editeur::importerFichier(const QString &chemin, bool parCategorie)
{
    Sablier sablier;
    rangerQuestion(mQuestionCourante);
    const QuestionnaireOuvert avant = mQuestionnaire;
    RapportImport rapport = importe_dans_ouvert(chemin, dossierThemeOuvert(), mQuestionnaire, parCategorie);
    if (!rapport.prises.isEmpty()) {
        const int prises = static_cast<int>(rapport.prises.size());
        enregistreChangement(avant,
                             prises == 1 ? QStringLiteral("l'import d'une question")
                                         : QStringLiteral("l'import de %1 questions").arg(prises),
                             rapport.prises.first().place);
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
    const QByteArray octets = nom_moodle(chemin)
        ? exporte_moodle(dossierThemeOuvert(), mIntitule->text(), mQuestionnaire.blocsAEnregistrer()).octets
        : exporte_gift(mIntitule->text(), mQuestionnaire.blocsAEnregistrer());
    if (!ecrit_octets(chemin, octets, &erreur)) {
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
        return QFileDialog::getSaveFileName(this, QStringLiteral("Exporter en GIFT ou Moodle XML"), QString(),
                                            QStringLiteral("GIFT (*.gift *.txt);;Moodle XML (*.xml)"));
    const QString chemin = QFileDialog::getOpenFileName(
        this, QStringLiteral("Importer des questions"),
        ApportFichiers::dossierDepart(ApportFichiers::Usage::Import),
        QStringLiteral("Questions (*.gift *.txt *.csv *.tsv *.tab *.xml);;Tous les fichiers (*)"));
    if (!chemin.isEmpty())
        ApportFichiers::retientDossier(ApportFichiers::Usage::Import, QFileInfo(chemin).absolutePath());
    return chemin;
}

void Editeur::importer(bool parCategorie)
{
    if (mEtat != Etat::QuestionnaireOuvert || mEtatEditeur.lectureSeule)
        return;
    const QString chemin = demandeChemin(false);
    if (chemin.isEmpty())
        return;
    const RapportImport rapport = importerFichier(chemin, parCategorie);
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
            (nom_moodle(chemin) ? QStringLiteral("Questionnaire exporté en Moodle XML vers : ")
                                : QStringLiteral("Questionnaire exporté en GIFT vers : "))
                + QDir::toNativeSeparators(chemin),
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
    if (mEtat != Etat::QuestionnaireOuvert || !proposeEnregistrement(QStringLiteral("L'export du thème")))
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
    FenetreVerification fenetre(dossierThemeOuvert(), this, mContexte.services.voix);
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
        // and the question, never over another question's sound.
        if (filtre == QLatin1String("*.WAV"))
            picker.permetEnregistrement(nom_voix_libre(mQuestionnaire, numero_questionnaire(mCheminQuestionnaire),
                                                       mEtatEditeur.dossierSons, mQuestionCourante,
                                                       partie_du_champ(champ)));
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
    const int n = mQuestionCourante;
    const QString nom = mEtatEditeur.valeurEchange;
    modifieQuestionnaire(texteChangementChamp(champ, mQuestionnaire.fiche(n).*champ, nom, n), n,
                         [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = nom; });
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
    const int n = mQuestionCourante;
    mEtatEditeur.valeurEchange = mQuestionnaire.fiche(n).*champ;
    // Always a text here, even one whose last letters are "BMP".
    {
        ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Texte, this);
        fenetre.exec();
    }
    const QString texte = mEtatEditeur.valeurEchange;
    modifieQuestionnaire(texteChangementChamp(champ, mQuestionnaire.fiche(n).*champ, texte, n), n,
                         [=](QuestionnaireOuvert &q) { q.modifiable(n).*champ = texte; });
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

// ---- The voice ----

QString Editeur::refusVoix() const
{
    if (mEtatEditeur.lectureSeule)
        return QStringLiteral("Le dossier des thèmes est en lecture seule : aucune voix ne peut y être "
                              "enregistrée.");
    if (mGarde->lectureSeule())
        return mGarde->raison();
    if (!mContexte.services.voix)
        return QStringLiteral("Aucune voix de synthèse n'est installée.");
    // The voice of the theme's questions, and no other.
    return mContexte.services.voix->absence_langue(langue_questions_du_theme(mEtatEditeur.dossierQuestions));
}

void Editeur::majVoix()
{
    const QString refus = refusVoix();
    for (QPushButton *b : mCreerVoix) {
        b->setEnabled(refus.isEmpty());
        b->setToolTip(refus.isEmpty() ? QStringLiteral("Dit le texte avec la voix de synthèse, en fait un "
                                                       "son du thème et l'attache")
                                      : refus);
    }
    mFaireParler->setEnabled(mEtat == Etat::QuestionnaireOuvert && refus.isEmpty());
    mFaireParler->setToolTip(refus.isEmpty() ? mFaireParler->text() : refus);
}

bool Editeur::demandeRemplacement(const QString &existant, const QString &nouveau)
{
    return mContexte.services.messages->affiche(texte_remplacement(QFileInfo(existant), QFileInfo(nouveau)),
                                                Messages::Icone::Question, Messages::Boutons::OuiNonParDefautNon,
                                                titre_remplacement(mEtatEditeur.titreEditeur))
           == Messages::Reponse::Oui;
}

void Editeur::creerVoix(PartieVoix partie)
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    if (const QString refus = refusVoix(); !refus.isEmpty()) {
        avertit(refus);
        return;
    }
    rangerQuestion(mQuestionCourante);
    const QString texte = texte_a_dire(mQuestionnaire.fiche(mQuestionCourante), partie);
    if (texte.isEmpty()) {
        avertit(partie == PartieVoix::Question ? QStringLiteral("La question n'a pas de texte : la voix n'a rien à dire.")
                : partie == PartieVoix::Aide   ? QStringLiteral("L'aide n'a pas de texte : la voix n'a rien à dire.")
                                               : QStringLiteral("L'explication n'a pas de texte : la voix n'a rien à dire."));
        return;
    }
    Sablier sablier;
    const VoixCreee v = cree_voix(
        *mContexte.services.voix, texte, mEtatEditeur.dossierSons,
        nom_voix_libre(mQuestionnaire, numero_questionnaire(mCheminQuestionnaire), mEtatEditeur.dossierSons,
                       mQuestionCourante, partie),
        [this, &sablier](const QString &existant, const QString &nouveau) {
            sablier.fin();
            return demandeRemplacement(existant, nouveau);
        },
        langue_questions_du_theme(mEtatEditeur.dossierQuestions));
    sablier.fin();
    switch (v.etat) {
    case VoixCreee::Etat::Faite: {
        // Undo takes the sound off the question; the file made stays.
        const int n = mQuestionCourante;
        modifieQuestionnaire(QStringLiteral("la création de la voix de la question %1").arg(n), n,
                             [&v, n, partie](QuestionnaireOuvert &q) { q.modifiable(n).*champ_son(partie) = v.nom; });
        break;
    }
    case VoixCreee::Etat::Echec:
        avertit(QStringLiteral("Le fichier : ") + v.nom + QStringLiteral(" n'a pas pu être écrit.") + kCrLf
                + v.erreur);
        break;
    case VoixCreee::Etat::Existe:
    case VoixCreee::Etat::SansTexte:
        break;
    }
}

void Editeur::faireParler()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    if (const QString refus = refusVoix(); !refus.isEmpty()) {
        avertit(refus);
        return;
    }
    rangerQuestion(mQuestionCourante);
    propose_refaire_voix(mContexte, mQuestionnaire);
    QProgressDialog progression(QStringLiteral("La voix lit les questions..."), QStringLiteral("&Arrêter"),
                                0, 1, this);
    progression.setObjectName(QStringLiteral("progression_voix"));
    progression.setWindowTitle(mEtatEditeur.titreEditeur);
    progression.setWindowModality(Qt::WindowModal);
    progression.setMinimumDuration(0);
    progression.setAutoClose(false);
    progression.setAutoReset(false);
    // Shown at once: the first question takes as long as the others.
    progression.show();
    const QuestionnaireOuvert avant = mQuestionnaire;
    const BilanParole bilan = fait_parler_questionnaire(
        mQuestionnaire, *mContexte.services.voix, mEtatEditeur.dossierSons,
        numero_questionnaire(mCheminQuestionnaire),
        [&progression](int faites, int total, int question) {
            progression.setMaximum(std::max(total, 1));
            if (question > 0)
                progression.setLabelText(QStringLiteral("Question %1 (%2 sur %3)...")
                                             .arg(question)
                                             .arg(faites + 1)
                                             .arg(total));
            progression.setValue(faites);
            return !progression.wasCanceled();
        },
        [this](const QString &existant, const QString &nouveau) {
            return demandeRemplacement(existant, nouveau);
        },
        langue_questions_du_theme(mEtatEditeur.dossierQuestions));
    progression.close();
    // All the sounds attached are one change, undone at once.
    enregistreChangement(avant, QStringLiteral("la création des voix du questionnaire"), mQuestionCourante);
    montreApresAnnulation(mQuestionCourante);
    QStringList lignes = lignes_bilan_parole(bilan);
    if (!bilan.faits.isEmpty())
        lignes << QString() << QStringLiteral("Les sons sont attachés aux questions : pensez à enregistrer le questionnaire.");
    mContexte.services.messages->affiche(lignes.join(kCrLf),
                                         bilan.reussi() ? Messages::Icone::Information
                                                        : Messages::Icone::Avertissement,
                                         Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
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
