/*
 * Main window of the question editor. It builds the menus and the question panel, then hands each
 * command to the part that does the work: mPanneau shows and stores questions, mChamps handles
 * media, mVoix speech, mBanques import and export, and mPartage theme archives. mDocument holds
 * the questionnaire, its undo stack and whether it is saved. changeEtat is the single place that
 * enables menu items from the open state and the read-only flags, and it is called again with the
 * same state whenever those flags change. Before anything reads the questionnaire, the shown
 * question is stored back with rangerQuestion.
 */
#include "editeur.h"

#include "base/fenetres.h"
#include "circuit/pplan.h"
#include "controle/archivage.h"
#include "controle/fenetreverification.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/journalresultats.h"
#include "core/messages.h"
#include "formats/importquestions.h"
#include "garde/gardefichier.h"
#include "medias/champsquestion.h"
#include "medias/voixediteur.h"
#include "questionnaire/banquesquestionnaire.h"
#include "questionnaire/copieversautre.h"
#include "questionnaire/panneauquestion.h"
#include "resultats/fenetreresultats.h"
#include "themes/catalogue.h"
#include "themes/choixfichier.h"
#include "ui/application.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

namespace kav {

namespace {

// Multi-line message texts break their lines with CR LF.
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kRangVoix = PanneauQuestion::kRangVoix;

} // namespace

Editeur::Editeur(ContexteEditeur &contexte, QWidget *parent)
    : QMainWindow(parent)
    , mContexte(contexte)
    , mEtatEditeur(*contexte.etat)
    , mDocument(contexte)
    , mPartage(contexte, this)
{
    setObjectName(QStringLiteral("editeur"));
    setAcceptDrops(true);
    // The plain caption is set first so it can be kept as the title of message boxes. The "[*]"
    // added after it shows as an asterisk only while setWindowModified marks the window, which
    // majTitreFenetre does.
    setWindowTitle(tr("KAVRILO - Editeur de questions"));
    // Start-up: the caption is the title of every message box of the editor.
    mEtatEditeur.titreEditeur = windowTitle();
    // The title marks a questionnaire with changes not saved.
    setWindowTitle(mEtatEditeur.titreEditeur + QStringLiteral("[*]"));
    connect(&mDocument, &DocumentQuestionnaire::nonEnregistreChange, this, &Editeur::majTitreFenetre);
    // Every change, its undo and its redo: the recovery copy follows them.
    connect(&mDocument, &DocumentQuestionnaire::contenuTouche, this, &Editeur::contenuTouche);
    connect(&mDocument, &DocumentQuestionnaire::annonce, this, &Editeur::annonce);
    connect(&mDocument, &DocumentQuestionnaire::travailAbandonne, this, &Editeur::travailAbandonne);
    look::fenetre(this);
    // Menus and panel must both exist before changeEtat, which enables the actions and shows or
    // hides the panel.
    construitMenus();
    construitPanneau();
    changeEtat(Etat::AucunQuestionnaire);
    // The status line tells what a reading or a save changed on its own.
    statusBar()->setObjectName(QStringLiteral("barre_etat"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFont(look::sansSerif(false));
    // The fixed height is the scaled panel height plus two voice rows, the menu bar and the status
    // bar.
    setFixedSize(px(9150), px(6330 + 2 * kRangVoix) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

Editeur::~Editeur()
{
    // The document goes before the window's children: its last signals must
    // reach neither the window nor the panel.
    mDocument.disconnect();
}

void Editeur::construitMenus()
{
    QMenuBar *barre = menuBar();
    barre->setFont(look::sansSerif(false));
    // Each action and separator gets an object name, so it can be found by name among the window's
    // children.
    auto action = [this](QMenu *menu, const char *nom, const QString &texte) {
        QAction *a = menu->addAction(texte);
        a->setObjectName(QString::fromUtf8(nom));
        return a;
    };
    auto separateur = [](QMenu *menu, const char *nom) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(nom));
    };

    QMenu *fichier = barre->addMenu(tr("&Fichier"));
    fichier->setObjectName(QStringLiteral("M_Fichier"));
    mNouveau = action(fichier, "M_Nouveau", tr("&Créer un thème ou un questionnaire..."));
    connect(mNouveau, &QAction::triggered, this, &Editeur::creer);
    separateur(fichier, "Mt1");
    connect(action(fichier, "M_Ouvrir", tr("&Ouvrir...")), &QAction::triggered, this,
            &Editeur::ouvrir);
    mEnregistrer = action(fichier, "M_Enregistrer", tr("&Enregistrer"));
    mEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mEnregistrer, &QAction::triggered, this, &Editeur::enregistrer);
    separateur(fichier, "Mt5");
    mImporter = action(fichier, "M_Importer", tr("&Importer des questions..."));
    connect(mImporter, &QAction::triggered, this, [this] { importer(false); });
    mImporterCategories =
        action(fichier, "M_ImporterCategories", tr("Importer, un questionnaire par catégorie..."));
    connect(mImporterCategories, &QAction::triggered, this, [this] { importer(true); });
    mExporter = action(fichier, "M_Exporter", tr("E&xporter en GIFT ou Moodle XML..."));
    connect(mExporter, &QAction::triggered, this, &Editeur::exporter);
    separateur(fichier, "Mt6");
    mImporterTheme = action(fichier, "M_ImporterTheme", tr("Importer un thème..."));
    connect(mImporterTheme, &QAction::triggered, this, &Editeur::importerTheme);
    mExporterTheme = action(fichier, "M_ExporterTheme", tr("Exporter le thème..."));
    connect(mExporterTheme, &QAction::triggered, this, &Editeur::exporterTheme);
    separateur(fichier, "Mt2");
    connect(action(fichier, "M_Quitter", tr("&Quitter")), &QAction::triggered, this,
            &Editeur::quitter);

    QMenu *edition = barre->addMenu(tr("&Edition"));
    edition->setObjectName(QStringLiteral("M_Edition"));
    // "Annuler la suppression de la question 12": the stack names the change.
    mAnnuler = mDocument.pile()->createUndoAction(edition, tr("Annuler", "défaire"));
    mAnnuler->setObjectName(QStringLiteral("M_Annuler"));
    mAnnuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    edition->addAction(mAnnuler);
    mRetablir = mDocument.pile()->createRedoAction(edition, tr("Rétablir", "refaire"));
    mRetablir->setObjectName(QStringLiteral("M_Retablir"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z. toucheAnnulation matches keys against these
    // shortcut lists, so a key added here is also taken away from the text boxes.
    mRetablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edition->addAction(mRetablir);
    separateur(edition, "Mt7");
    mInserer = action(edition, "M_Inserer", tr("&Insérer une question avant celle-ci"));
    connect(mInserer, &QAction::triggered, this, &Editeur::insererQuestion);
    mMonter = action(edition, "M_Monter", tr("&Monter la question"));
    connect(mMonter, &QAction::triggered, this, &Editeur::monterQuestion);
    mDescendre = action(edition, "M_Descendre", tr("&Descendre la question"));
    connect(mDescendre, &QAction::triggered, this, &Editeur::descendreQuestion);

    QMenu *outils = barre->addMenu(tr("&Outils"));
    outils->setObjectName(QStringLiteral("M_Outils"));
    // Slots 0 to 3 are enabled together in changeEtat. They change the theme, so they follow the
    // read-only flag.
    mOutilsTheme[0] = action(outils, "M_CopierImage", tr("Copier un fichier &image..."));
    mOutilsTheme[1] = action(outils, "M_CopierSon", tr("Copier un fichier &son..."));
    separateur(outils, "Mt3");
    mOutilsTheme[2] = action(outils, "M_ArchiverImages", tr("&Contrôle des images..."));
    mOutilsTheme[3] = action(outils, "M_ArchiverSons", tr("Con&trôle des sons..."));
    mVerifier = action(outils, "M_VerifierTheme", tr("&Vérifier le thème..."));
    mResultats = action(outils, "M_Resultats", tr("&Résultats de la classe..."));
    mFaireParler = action(outils, "M_FaireParler", tr("Faire parler le questionnaire..."));
    // A disabled item says why in its tooltip.
    outils->setToolTipsVisible(true);
    separateur(outils, "Mt4");
    QAction *circuits = action(outils, "M_Circuit", tr("&Editeur de circuits..."));
    mCircuits = circuits;
    connect(mOutilsTheme[0], &QAction::triggered, this, &Editeur::copierImage);
    connect(mOutilsTheme[1], &QAction::triggered, this, &Editeur::copierSon);
    connect(mOutilsTheme[2], &QAction::triggered, this, &Editeur::controlerImages);
    connect(mOutilsTheme[3], &QAction::triggered, this, &Editeur::controlerSons);
    connect(mVerifier, &QAction::triggered, this, &Editeur::verifierTheme);
    connect(mResultats, &QAction::triggered, this, &Editeur::resultatsClasse);
    connect(mFaireParler, &QAction::triggered, this, &Editeur::faireParler);
    connect(circuits, &QAction::triggered, this, &Editeur::ouvrirEditeurCircuits);

    QMenu *aide = barre->addMenu(tr("&Aide"));
    aide->setObjectName(QStringLiteral("M_Aide"));
    connect(action(aide, "M_Guide", tr("&Guide de l'enseignant")), &QAction::triggered, this, [this] {
        const QString guide = chemin_guide_enseignant();
        OuvreurDocuments *documents = mContexte.services.documents;
        // The guide opens only when it is installed, a document opener is present and that opener
        // succeeds. Otherwise the warning says which case failed and gives the path when there is
        // one.
        if (!guide.isEmpty() && documents && documents->ouvre(guide))
            return;
        avertit(guide.isEmpty() ? tr("Le guide de l'enseignant (guide-enseignant.md) n'est pas "
                                                 "installé avec l'éditeur.")
                                : tr("Le guide de l'enseignant n'a pas pu être ouvert. Il se trouve "
                                                 "ici :") + kCrLf + QDir::toNativeSeparators(guide));
    });
}

void Editeur::construitPanneau()
{
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("client"));
    setCentralWidget(central);
    mPanneau = new PanneauQuestion(mContexte, mDocument, central);
    // The three helpers take the document and the panel by reference, so the panel is created
    // first. They are parented to the window rather than to the panel.
    mChamps = new ChampsQuestion(mContexte, mDocument, *mPanneau, this);
    mVoix = new VoixEditeur(mContexte, mDocument, *mPanneau, this);
    mBanques = new BanquesQuestionnaire(mContexte, mDocument, *mPanneau, this);
    connect(mPanneau, &PanneauQuestion::choixMedia, mChamps, &ChampsQuestion::choisitMedia);
    connect(mPanneau, &PanneauQuestion::ecoute, mChamps, &ChampsQuestion::ecoute);
    connect(mPanneau, &PanneauQuestion::voirImage, mChamps, &ChampsQuestion::voitImage);
    connect(mPanneau, &PanneauQuestion::editeTexte, mChamps, &ChampsQuestion::editeTexte);
    connect(mPanneau, &PanneauQuestion::creerVoix, this, &Editeur::creerVoix);
    connect(mPanneau, &PanneauQuestion::copier, this, &Editeur::copierVersAutreFichier);
    connect(mPanneau, &PanneauQuestion::navigationChange, this, &Editeur::majEdition);
    connect(mPanneau, &PanneauQuestion::contenuTouche, this, &Editeur::contenuTouche);
    // findChildren sees only the widgets that exist now, so the filter is installed after the
    // panel and all its controls are made.
    installeFiltreTouches(central);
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
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds of event.
        auto *glisse = static_cast<QDragMoveEvent *>(evenement);
        if (!PartageTheme::archivesGlissees(glisse->mimeData()).isEmpty()) {
            glisse->acceptProposedAction();
            return true;
        }
    } else if (evenement->type() == QEvent::Drop) {
        auto *depose = static_cast<QDropEvent *>(evenement);
        if (!PartageTheme::archivesGlissees(depose->mimeData()).isEmpty()) {
            // The drop goes to dropEvent, which defers the import until the drop has ended.
            dropEvent(depose);
            return true;
        }
    }
    // The order of the tests matters: theme archives first, then media dropped on the question
    // fields, then the undo keys, and only then plain keys.
    if (mChamps->recoitDepot(objet, evenement))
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
            // The picture is pasted only with a questionnaire open, the editor writable and an
            // image on the clipboard. Otherwise Ctrl+V goes on to the control that has focus.
            mChamps->colleImage();
            return true;
        }
        // Enter and Return are swallowed with a beep, so no control receives them.
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            mContexte.services.messages->bip();
            return true;
        }
        if (touche->key() == Qt::Key_Escape) {
            // Escape goes through close, so closeEvent still offers to save the work.
            quitter();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

void Editeur::changeEtat(Etat etat)
{
    mEtat = etat;
    // The document learns whether it is open before the panel is shown or hidden and before
    // anything below reads the document.
    mDocument.setOuvert(etat == Etat::QuestionnaireOuvert);
    const bool ouvert = etat == Etat::QuestionnaireOuvert;
    mPanneau->setVisible(ouvert);
    majEnregistrer();
    // Importing writes into the theme; exporting only reads it.
    mImporter->setEnabled(ouvert && !mEtatEditeur.lectureSeule && !garde().lectureSeule());
    mImporterCategories->setEnabled(mImporter->isEnabled());
    mExporter->setEnabled(ouvert);
    mExporterTheme->setEnabled(ouvert);
    // Importing a theme archive needs no open questionnaire, only a writable themes folder.
    mImporterTheme->setEnabled(!mEtatEditeur.lectureSeule);
    for (QAction *a : mOutilsTheme)
        a->setEnabled(ouvert && !mEtatEditeur.lectureSeule);
    // Checking a theme only reads it.
    mVerifier->setEnabled(ouvert);
    mResultats->setEnabled(ouvert);
    majVoix();
    majEdition();
    // The signal is emitted on every change of state, so the recovery copy also follows opening
    // and closing.
    Q_EMIT contenuTouche();
    mPanneau->montreLectureSeule(mEtat == Etat::QuestionnaireOuvert && garde().lectureSeule());
}

void Editeur::passeEnLectureSeule(const QString &dossier)
{
    mEtatEditeur.lectureSeule = true;
    // changeEtat does not handle these two items, so they are turned off here.
    mNouveau->setEnabled(false);
    mCircuits->setEnabled(false);
    // Calling changeEtat again with the same state applies the new read-only flag to every item it
    // handles.
    changeEtat(mEtat);
    if (mEtat == Etat::QuestionnaireOuvert)
        mPanneau->majBoutons();
    mContexte.services.messages->affiche(
        tr("Le dossier des thèmes est en lecture seule :") + kCrLf
            + QDir::toNativeSeparators(dossier) + kCrLf + kCrLf
            + tr("Vous pouvez ouvrir les questionnaires pour les lire, mais l'éditeur "
                             "ne pourra rien y enregistrer. Pour modifier ces thèmes, demandez "
                             "le droit d'écrire dans ce dossier."),
        Messages::Icone::Information, Messages::Boutons::Ok, mEtatEditeur.titreEditeur);
}

void Editeur::avertit(const QString &texte)
{
    mContexte.services.messages->affiche(texte, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mEtatEditeur.titreEditeur);
}

bool Editeur::rappelSauvegarde()
{
    // When the editor is writable, the shown question is stored first so the reminder sees its
    // edits. Callers go on only when this returns true.
    if (!mEtatEditeur.lectureSeule)
        rangerQuestion(questionCourante());
    return mDocument.rappelSauvegarde([this] { return enregistrerQuestionnaire(); });
}

// ---- The parts, as the tests and the other windows call them ----

void Editeur::afficherQuestion(int n)
{
    mPanneau->afficherQuestion(n);
}

void Editeur::rangerQuestion(int n)
{
    mPanneau->rangerQuestion(n);
}

int Editeur::questionCourante() const
{
    return mPanneau->questionCourante();
}

void Editeur::modifieQuestionnaire(const QString &texte, int place,
                                   const std::function<void(QuestionnaireOuvert &)> &change)
{
    mPanneau->modifieQuestionnaire(texte, place, change);
}

void Editeur::marqueNonEnregistre()
{
    mDocument.marqueNonEnregistre();
}

void Editeur::creerVoix(PartieVoix partie)
{
    mVoix->creerVoix(partie);
}

void Editeur::faireParler()
{
    mVoix->faireParler();
}

void Editeur::majEdition()
{
    mInserer->setEnabled(mPanneau->peutInserer());
    mMonter->setEnabled(mPanneau->peutMonter());
    mDescendre->setEnabled(mPanneau->peutDescendre());
}

void Editeur::majTitreFenetre(bool modifie)
{
    setWindowModified(modifie);
    majEnregistrer();
    Q_EMIT modifieChange(modifie);
}

void Editeur::majEnregistrer()
{
    // A questionnaire another editor holds is only looked at, unless it
    // shows work taken back that is not saved anywhere: that work can still
    // be saved under another number.
    if (!mEnregistrer)
        return;
    // For example, with a questionnaire open and writable themes, Save stays enabled while another
    // editor holds the file only if there are unsaved changes.
    mEnregistrer->setEnabled(mEtat == Etat::QuestionnaireOuvert && !mEtatEditeur.lectureSeule
                             && (!garde().lectureSeule() || modifie()));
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
        // The shown question is stored before undo or redo, so the stack holds its latest edits
        // and the step undone is the one the user expects.
        rangerQuestion(questionCourante());
        if (action->isEnabled())
            action->trigger();
    }
    // The key is swallowed even when nothing is open or the action is disabled, so a text box
    // never runs its own undo.
    return true;
}

void Editeur::annonce(const QString &texte)
{
    statusBar()->showMessage(texte);
}

QString Editeur::messageEtat() const
{
    return statusBar()->currentMessage();
}

bool Editeur::enregistrerQuestionnaire()
{
    if (mEtatEditeur.lectureSeule)
        return false;
    // Work taken back over a questionnaire another editor now holds cannot
    // go into that file, but it can go under another number; nothing else
    // is saved from a questionnaire only looked at.
    const bool ailleurs = garde().lectureSeule();
    if (ailleurs && !modifie()) {
        garde().avantEcriture(); // says who holds it
        return false;
    }
    // Every step below can stop the save: storing the question, settling the blocks to write,
    // checking the encoding, offering to redo the voices, and choosing a target. An empty target
    // stops the save without a message.
    rangerQuestion(questionCourante());
    if (!mPanneau->regleBlocsAEcrire())
        return false;
    if (!mPanneau->verifieCodage())
        return false;
    propose_refaire_voix(mContexte, mDocument.questionnaire());
    const QString cible = mDocument.cibleEcriture();
    if (cible.isEmpty())
        return false;
    Sablier sablier;
    const DocumentQuestionnaire::Ecriture ecriture = mDocument.ecrire(cible, questionCourante());
    if (!ecriture.ecrit) {
        // The hourglass is ended before the warning box appears.
        sablier.fin();
        avertit(ecriture.erreur);
        return false;
    }
    // Saved under its own number, the work is no longer another editor's
    // questionnaire: it can be changed again.
    if (ailleurs)
        changeEtat(mEtat);
    annonce(ecriture.message);
    // The recovery copy is notified of the save too.
    Q_EMIT contenuTouche();
    return true;
}

void Editeur::insererQuestion()
{
    mPanneau->inserer();
}

void Editeur::monterQuestion()
{
    mPanneau->monter();
}

void Editeur::descendreQuestion()
{
    mPanneau->descendre();
}

// ---- Menus ----

void Editeur::fermeQuestionnaire()
{
    mDocument.fermer();
    changeEtat(Etat::AucunQuestionnaire);
    // The status line is cleared, so no notice about the closed questionnaire stays on screen.
    annonce(QString());
}

void Editeur::ouvrir()
{
    if (mEtat == Etat::QuestionnaireOuvert && !rappelSauvegarde())
        return;
    // The open questionnaire is closed before the dialog appears. If no file is picked, the editor
    // is left with nothing open.
    fermeQuestionnaire();

    ChoixFichier choix(mContexte, ChoixFichier::Mode::Ouverture, this);
    choix.exec();
    if (!choix.choisi().isEmpty())
        ouvreDuTheme(choix.choisi(), choix.dossiersChoisis());
}

bool Editeur::ouvreDuTheme(const QString &chemin, const DossiersTheme &dossiers)
{
    // The folders go into the shared editor state before the read, so the read already sees the
    // chosen theme's folders.
    mEtatEditeur.dossierImages = dossiers.images;
    mEtatEditeur.dossierSons = dossiers.sons;
    mEtatEditeur.dossierQuestions = dossiers.questions;
    return ouvreQuestionnaire(chemin);
}

bool Editeur::ouvreQuestionnaire(const QString &chemin)
{
    // The questionnaire closes whatever is open itself, so this method can be called directly, as
    // ouvreQuestion does.
    fermeQuestionnaire();
    const QuestionnaireOuvert::Lecture lecture = mDocument.lire(chemin);
    mPanneau->montreIntitule();
    // Only an unreadable file leaves nothing open. Any other result of the read opens the
    // questionnaire.
    if (lecture == QuestionnaireOuvert::Lecture::Illisible) {
        changeEtat(Etat::AucunQuestionnaire);
        return false;
    }
    changeEtat(Etat::QuestionnaireOuvert);
    mPanneau->montre(1);
    // Locked once shown, so that a notice that another editor has it comes
    // over the questions it is about.
    if (garde().ouvre(chemin) == GardeFichier::Ouverture::LectureSeule) {
        // The same state is passed again so the lock's read-only mode reaches the menus and the
        // panel.
        changeEtat(mEtat);
        annonce(tr("Lecture seule : ") + garde().raison());
    }
    return true;
}

void Editeur::creer()
{
    if (mEtatEditeur.lectureSeule)
        return;
    ChoixFichier choix(mContexte, ChoixFichier::Mode::Creation, this);
    choix.exec();
    // A questionnaire clicked there (the one just made, most often) opens,
    // once the teacher has been asked about the one open.
    if (!choix.choisi().isEmpty() && (mEtat != Etat::QuestionnaireOuvert || rappelSauvegarde()))
        ouvreDuTheme(choix.choisi(), choix.dossiersChoisis());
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
    // The lock is released only once the close is certain, not when the user cancels at the save
    // prompt.
    garde().ferme();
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
    // mCentre limits centring to the first show, so a window the user has moved stays in place
    // when it is hidden and shown again.
    if (!mCentre) {
        mCentre = true;
        look::centre(this);
    }
}

void Editeur::copierImage()
{
    if (mEtatEditeur.lectureSeule)
        return;
    // The filter is kept in the shared editor state, which the context also passes to the media
    // copy and to the check dialogs.
    mEtatEditeur.filtreMedia = QStringLiteral("*.BMP");
    mChamps->copieMedia(mEtatEditeur.filtreMedia);
}

void Editeur::copierSon()
{
    if (mEtatEditeur.lectureSeule)
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.WAV");
    mChamps->copieMedia(mEtatEditeur.filtreMedia);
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
    // The shown question is stored first, so edits still only in the panel count as unsaved.
    rangerQuestion(questionCourante());
    return mDocument.nonEnregistre();
}

QStringList Editeur::lignesAEnregistrer()
{
    rangerQuestion(questionCourante());
    return mDocument.lignesAEnregistrer();
}

void Editeur::ouvrirContenu(const QString &chemin, const QStringList &lignes, const EmpreinteFichier &origine,
                            const Processus *auteur)
{
    // The lines are taken as given rather than read from disk. The media and question folders are
    // then derived from that path's theme folder.
    mDocument.prendre(chemin, lignes);
    const DossiersTheme d = dossiers_du_theme(dossierThemeOuvert());
    mEtatEditeur.dossierImages = d.images;
    mEtatEditeur.dossierSons = d.sons;
    mEtatEditeur.dossierQuestions = d.questions;
    mPanneau->montreIntitule();
    annonce(QString());
    changeEtat(Etat::QuestionnaireOuvert);
    mPanneau->montre(1);
    // Locked as any questionnaire opened; a file changed since the work
    // began asks before the save replaces it.
    if (garde().ouvre(chemin, auteur) == GardeFichier::Ouverture::LectureSeule) {
        changeEtat(mEtat);
        annonce(tr("Lecture seule : ") + garde().raison());
    } else if (origine.existe()) {
        garde().partDe(origine);
    }
}

bool Editeur::proposeEnregistrement(const QString &lecteur)
{
    // The question is stored back only when it could be saved. In a view that is only being read,
    // the panel's content is not written into the document.
    if (mEtat == Etat::QuestionnaireOuvert && !mEtatEditeur.lectureSeule && !garde().lectureSeule())
        rangerQuestion(questionCourante());
    return mDocument.proposeEnregistrement(lecteur, [this] { return enregistrerQuestionnaire(); });
}

void Editeur::controlerImages()
{
    // The media check reads the files as saved on disk, so saving is offered first. A refusal
    // cancels the check.
    if (mEtatEditeur.lectureSeule || !proposeEnregistrement(tr("Le contrôle des images")))
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.BMP");
    Archivage archivage(mContexte, this);
    archivage.exec();
}

void Editeur::controlerSons()
{
    if (mEtatEditeur.lectureSeule || !proposeEnregistrement(tr("Le contrôle des sons")))
        return;
    mEtatEditeur.filtreMedia = QStringLiteral("*.WAV");
    Archivage archivage(mContexte, this);
    archivage.exec();
}

// ---- Question banks ----

RapportImport Editeur::importerFichier(const QString &chemin, bool parCategorie)
{
    return mBanques->importerFichier(chemin, parCategorie);
}

bool Editeur::exporterVers(const QString &chemin)
{
    return mBanques->exporterVers(chemin);
}

void Editeur::setChoixChemin(ChoixChemin choix)
{
    mBanques->setChoixChemin(std::move(choix));
}

void Editeur::importer(bool parCategorie)
{
    mBanques->importer(parCategorie);
}

void Editeur::exporter()
{
    mBanques->exporter();
}

QString Editeur::dossierThemeOuvert() const
{
    return mDocument.dossierTheme();
}

void Editeur::exporterTheme()
{
    if (mEtat != Etat::QuestionnaireOuvert || !proposeEnregistrement(tr("L'export du thème")))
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
        avertit(tr("Le dossier des thèmes ne peut pas être modifié : aucun thème ne peut y être importé."));
        return;
    }
    mPartage.importe(fichier);
}

void Editeur::dragEnterEvent(QDragEnterEvent *evenement)
{
    if (!mEtatEditeur.lectureSeule && !PartageTheme::archivesGlissees(evenement->mimeData()).isEmpty())
        evenement->acceptProposedAction();
}

void Editeur::dragMoveEvent(QDragMoveEvent *evenement)
{
    if (!mEtatEditeur.lectureSeule && !PartageTheme::archivesGlissees(evenement->mimeData()).isEmpty())
        evenement->acceptProposedAction();
}

void Editeur::dropEvent(QDropEvent *evenement)
{
    const QStringList fichiers = PartageTheme::archivesGlissees(evenement->mimeData());
    if (fichiers.isEmpty())
        return;
    // The drop is accepted at once. fichiers is copied into the lambda, so the list outlives the
    // drop event.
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
    // The check window reads the theme as saved on disk, so the work is offered for saving first.
    if (mEtat != Etat::QuestionnaireOuvert
        || !proposeEnregistrement(tr("La vérification du thème")))
        return;
    FenetreVerification fenetre(dossierThemeOuvert(), this, mContexte.services.voix);
    fenetre.exec();
}

void Editeur::resultatsClasse()
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    // The number of the open questionnaire, from its name "SERIE_NN.TXT".
    const QString nom = QFileInfo(cheminQuestionnaire()).completeBaseName();
    // "SERIE_03" gives "03", which gives 3. Without an underscore, lastIndexOf returns -1 and the
    // whole name is converted instead.
    const int ouvert = nom.mid(nom.lastIndexOf(QLatin1Char('_')) + 1).toInt();
    FenetreResultats fenetre(mContexte, dossierThemeOuvert(),
                             mDossierResultats.isEmpty() ? dossier_resultats_courant() : mDossierResultats,
                             ouvert, this);
    fenetre.exec();
    // choisie holds a questionnaire number, then a question number.
    if (const auto choisie = fenetre.choisie())
        ouvreQuestion(choisie->first, choisie->second);
}

void Editeur::ouvreQuestion(int n, int q)
{
    if (mEtat != Etat::QuestionnaireOuvert)
        return;
    const QString chemin = nom_questionnaire(dossierThemeOuvert(), n);
    // Paths are compared as resolved files, so another spelling of the open questionnaire's path
    // only moves to question q.
    if (QFileInfo(resoudre_chemin(chemin)) != QFileInfo(resoudre_chemin(cheminQuestionnaire()))) {
        if (!fichier_existe(chemin)) {
            avertit(tr("Le questionnaire %1 n'existe plus dans ce thème.")
                        .arg(n, 2, 10, QLatin1Char('0')));
            return;
        }
        // The offer to save comes only after the target is known to exist, so a stale entry never
        // asks for nothing.
        if (!rappelSauvegarde())
            return;
        if (!ouvreQuestionnaire(chemin))
            return;
        mPanneau->montre(q);
        return;
    }
    mPanneau->deplaceVers(q);
}

void Editeur::majVoix()
{
    const QString refus = mVoix->refus();
    mPanneau->majVoix(refus);
    // An empty refusal means the questionnaire can be spoken. Otherwise the tooltip gives the
    // reason, and when allowed it shows the item's own text.
    mFaireParler->setEnabled(mEtat == Etat::QuestionnaireOuvert && refus.isEmpty());
    mFaireParler->setToolTip(refus.isEmpty() ? mFaireParler->text() : refus);
}

// ---- Copying the shown question ----

void Editeur::copierVersAutreFichier()
{
    if (mEtatEditeur.lectureSeule)
        return;
    const int n = questionCourante();
    rangerQuestion(n);
    // Only the shown question, just stored, has its encoding checked before it is copied to
    // another questionnaire.
    if (!mPanneau->verifieCodage(n))
        return;
    copie_vers_autre_fichier(mContexte, mDocument, n, this);
}

} // namespace kav
