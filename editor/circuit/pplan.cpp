/*
 * Runs the circuit editor dialog. It builds a palette of seven pieces, a 7 by 5 board and a bin
 * out of CaseCircuit squares, and routes their press, enter, leave and drop signals to the drag
 * handlers. A press records the drag's origin in mSourceGlisser; the later drop hands that origin
 * to EditionCircuit, whose caseChangee signal sends each changed square back to montreCase for
 * repainting. The File commands pass through question_enregistrer first. Saving runs the loop
 * check, then ecritCircuit writes the file after GardeFichier's checks.
 */
#include "circuit/pplan.h"

#include "circuit/casecircuit.h"
#include "circuit/imagespalette.h"
#include "base/fenetres.h"
#include "base/fichiersediteur.h"
#include "garde/gardefichier.h"
#include "medias/ouvrir.h"
#include "circuit/recuperationcircuit.h"

#include "core/circuit.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/verrou.h"
#include "ui/application.h"

#include <QAction>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QUndoStack>

namespace kav {

QString PPlan::titre()
{
    return tr("KAVRILO : éditeur de circuits");
}

namespace {

// Square backgrounds: green at rest, magenta under a drag, dark red on a square the loop check has
// walked; kSymboles colours the mouse and arrow hint.
const QColor kVert(0, 128, 0);
const QColor kMagenta(128, 0, 128);
const QColor kRouge(128, 0, 0);
const QColor kSymboles(192, 0, 192);

constexpr int kCote = 510; // one square, in twips

// Builds control names such as "image_chemin(7)" or "Image_plan(12)", with the index taken as
// given.
QString nomControle(const char *nom, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(indice);
}

} // namespace

PPlan::PPlan(ContexteEditeur &contexte, QWidget *parent)
    : QDialog(parent)
    , mContexte(contexte)
    , mEdition(new EditionCircuit(this))
{
    setObjectName(QStringLiteral("p_plan"));
    setWindowTitle(titre());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    look::fondGris(this);

    Dossiers &d = dossiers();
    // Writes the circuits folder into the shared folder settings as well as keeping it here, so
    // other code reading dossiers() sees the same path.
    d.circuits = avec_separateur(dans_dossier(d.programme, QStringLiteral("CIRCUITS/")));
    mDossierCircuits = d.circuits;
    mGarde = new GardeFichier(GardeFichier::Genre::Circuit, contexte, titre(), this);

    construitFenetre();
    look::centre(this);
    // Every square the edit stack changes, whether by a drop, an undo or a redo, is redrawn from
    // the plan's code.
    connect(mEdition, &EditionCircuit::caseChangee, this, &PPlan::montreCase);
    // The caption is marked while the drawing differs from its file.
    connect(mEdition, &EditionCircuit::modifieChange, this, [this](bool modifie) {
        setWindowTitle(modifie ? titre() + QStringLiteral(" *") : titre());
    });
    // Starts from an empty drawing; this touches mNomFichier and mGarde, so it must run after both
    // exist.
    recommence();
    // Recovery copies are kept only when a recovery folder is set and a clock service exists;
    // otherwise mRecuperation stays null and retablit skips the keeper.
    if (!contexte.etat->dossierRecuperation.isEmpty() && contexte.services.horloge) {
        mRecuperation = new RecuperationCircuit(*mEdition, contexte.etat->dossierRecuperation,
                                                *contexte.services.horloge, this);
        GardienRecuperation &gardien = mRecuperation->gardien();
        // Not saved by choice: kept with the refused copies for some days.
        connect(this, &PPlan::travailAbandonne, mRecuperation, [&gardien] { gardien.metDeCote(); });
        // Closed by its commands or its close box: the copy goes once the
        // drawing is saved, and is set aside otherwise.
        connect(this, &QDialog::finished, mRecuperation, [&gardien] { gardien.termine(); });
    }
}

void PPlan::retablit(const DossierRecuperation::Trouvee &trouvee)
{
    const QString original = trouvee.copie.original;
    // The copy's lines are cut or padded with empty strings to exactly 35, one per square.
    QStringList lignes = trouvee.copie.lignes().mid(0, PlanCircuit::kCarres);
    while (lignes.size() < PlanCircuit::kCarres)
        lignes.append(QString());
    // Laid over the file as one change: undoing it goes back to the file.
    chargeModifications(RecuperationCircuit::jamaisEnregistre(original) ? QString() : original, lignes);
    if (mRecuperation)
        mRecuperation->gardien().reprend(trouvee);
}

void PPlan::construitFenetre()
{
    auto *barre = new QMenuBar(this);
    construitMenus(barre);
    construitMenuEdition(barre);
    // The menu bar's own height is measured so the drawing area starts just below it, and the
    // fixed window size adds it.
    const int hauteurMenu = barre->sizeHint().height();
    barre->setGeometry(0, 0, px(4170), hauteurMenu);
    auto *zone = new QWidget(this);
    zone->setGeometry(0, hauteurMenu, px(4170), px(4200));
    setFixedSize(px(4170), px(4200) + hauteurMenu);

    auto *palette = new QFrame(zone);
    palette->setObjectName(QStringLiteral("Panel3D1"));
    palette->setGeometry(px(120), px(60), px(3915), px(675));
    palette->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The start square first, then the straights and the bends.
    const int ordre[] = {7, 1, 2, 5, 3, 4, 6};
    for (int i = 0; i < 7; ++i) {
        const int piece = ordre[i];
        auto *c = new CaseCircuit(CaseCircuit::Genre::Palette, piece, palette);
        c->setObjectName(nomControle("image_chemin", piece));
        // Palette squares sit 540 twips apart, 510 wide with a 30-twip gap: i = 2 starts at 60 +
        // 1080 = 1140.
        c->setGeometry(px(60 + 540 * i), px(60), px(kCote), px(kCote));
        c->setFrameStyle(QFrame::Box | QFrame::Plain);
        c->setFond(kVert);
        c->setPixmap(image_piece(piece));
        connect(c, &CaseCircuit::pressee, this, &PPlan::commenceGlisser);
        // Stored by piece number, not by position, so piecePalette(7) is the first square shown.
        mPalette[piece - 1] = c;
    }

    mNomFichier = new QLabel(zone);
    mNomFichier->setObjectName(QStringLiteral("Etiq_nomfic"));
    mNomFichier->setTextFormat(Qt::PlainText);
    mNomFichier->setGeometry(px(120), px(900), px(1335), px(255));

    // "Drag with the mouse, down onto the board": a mouse and an arrow.
    auto *souris = new QLabel(zone);
    souris->setObjectName(QStringLiteral("Etiquette1(4)"));
    souris->setGeometry(px(1560), px(840), px(375), px(375));
    souris->setAlignment(Qt::AlignCenter);
    souris->setPixmap(image_souris(kSymboles, px(375) - 2));
    auto *fleche = new QLabel(QString(QChar(0x21E9)), zone);
    fleche->setObjectName(QStringLiteral("Etiquette1(3)"));
    fleche->setTextFormat(Qt::PlainText);
    fleche->setGeometry(px(2040), px(780), px(375), px(435));
    fleche->setAlignment(Qt::AlignCenter);
    fleche->setFont(police(QStringLiteral("Wingdings"), 18, true));
    QPalette pf = fleche->palette();
    pf.setColor(QPalette::WindowText, kSymboles);
    fleche->setPalette(pf);

    mPoubelle = new CaseCircuit(CaseCircuit::Genre::Poubelle, 0, zone);
    mPoubelle->setObjectName(QStringLiteral("Image_poubelle"));
    mPoubelle->setGeometry(px(3540), px(780), px(495), px(495));
    mPoubelle->setFond(look::gris);
    mPoubelle->setPixmap(image_poubelle(false));
    // The lid opens while a drag hovers over the bin and shuts when it leaves; deposeSurPoubelle
    // shuts it after a drop.
    connect(mPoubelle, &CaseCircuit::entree, this,
            [this] { mPoubelle->setPixmap(image_poubelle(true)); });
    connect(mPoubelle, &CaseCircuit::sortie, this,
            [this] { mPoubelle->setPixmap(image_poubelle(false)); });
    connect(mPoubelle, &CaseCircuit::deposee, this, [this] { deposeSurPoubelle(); });

    auto *plan = new QWidget(zone);
    plan->setObjectName(QStringLiteral("plan"));
    plan->setGeometry(px(420), px(1320), px(7 * kCote + 25), px(5 * kCote + 25));
    for (int k = 1; k <= PlanCircuit::kCarres; ++k) {
        auto *c = new CaseCircuit(CaseCircuit::Genre::Plan, k, plan);
        c->setObjectName(nomControle("Image_plan", k));
        // Square k sits in column (k - 1) % 7 and row (k - 1) / 7: k = 9 is column 1, row 1, at
        // (510, 510) twips.
        c->setGeometry(px((k - 1) % 7 * kCote), px((k - 1) / 7 * kCote), px(kCote), px(kCote));
        c->setFrameStyle(QFrame::Box | QFrame::Plain);
        c->setFond(kVert);
        connect(c, &CaseCircuit::pressee, this, &PPlan::commenceGlisser);
        // The hovered square turns magenta, then green on leaving; deposeSurCase also sets green
        // after a drop.
        connect(c, &CaseCircuit::entree, this, [](CaseCircuit *cible) { cible->setFond(kMagenta); });
        connect(c, &CaseCircuit::sortie, this, [](CaseCircuit *cible) { cible->setFond(kVert); });
        connect(c, &CaseCircuit::deposee, this,
                [this](CaseCircuit *cible) { deposeSurCase(cible->numero()); });
        mCarres[k - 1] = c;
    }
}

void PPlan::construitMenus(QMenuBar *barre)
{
    QMenu *fichier = barre->addMenu(tr("Fichier"));
    fichier->setObjectName(QStringLiteral("M_fichier"));
    // Adds one action to the File menu, bound to a member command that takes and returns nothing.
    // The save commands return bool, so they are bound through lambdas instead.
    const auto article = [&](const char *nom, const QString &titre, void (PPlan::*commande)()) {
        QAction *a = fichier->addAction(titre);
        a->setObjectName(QLatin1String(nom));
        connect(a, &QAction::triggered, this, commande);
    };
    const auto separateur = [&](const char *nom) {
        fichier->addSeparator()->setObjectName(QLatin1String(nom));
    };
    article("M_nouveau", tr("&Nouveau"), &PPlan::nouveau);
    article("M_Ouvrir", tr("&Ouvrir..."), &PPlan::ouvrir);
    separateur("mt2");
    QAction *enregistrer = fichier->addAction(tr("&Enregistrer"));
    enregistrer->setObjectName(QStringLiteral("M_Enregistrer"));
    connect(enregistrer, &QAction::triggered, this, [this] { this->enregistrer(); });
    QAction *sous = fichier->addAction(tr("Enregistrer &Sous"));
    sous->setObjectName(QStringLiteral("M_EnregistrerSous"));
    connect(sous, &QAction::triggered, this, [this] { enregistrerSous(); });
    separateur("mt3");
    article("M_effacer", tr("E&ffacer un circuit..."), &PPlan::effacer);
    separateur("mt1");
    article("M_Quitter", tr("&Quitter"), &PPlan::quitter);
}

void PPlan::construitMenuEdition(QMenuBar *barre)
{
    QMenu *edition = barre->addMenu(tr("Edition"));
    edition->setObjectName(QStringLiteral("M_edition"));
    // The stack names the change after these words: "Annuler la pose d'un
    // virage".
    QAction *annuler = mEdition->pile()->createUndoAction(edition, tr("Annuler", "défaire"));
    annuler->setObjectName(QStringLiteral("M_annuler"));
    annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *retablir = mEdition->pile()->createRedoAction(edition, tr("Rétablir", "refaire"));
    retablir->setObjectName(QStringLiteral("M_retablir"));
    retablir->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edition->addAction(annuler);
    edition->addAction(retablir);
}

void PPlan::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the dialog and drop the drawing without a word.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PPlan::closeEvent(QCloseEvent *event)
{
    // When the question is cancelled, ignoring the close event keeps the dialog open.
    if (!question_enregistrer()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// --- Drag and drop -------------------------------------------------------

void PPlan::commenceGlisser(CaseCircuit *source)
{
    const bool depuisPalette = source->genre() == CaseCircuit::Genre::Palette;
    // The origin is recorded before the real-drag check, so a test that sends its own drop events
    // still finds it.
    mSourceGlisser = depuisPalette ? PlanCircuit::Origine::palette(source->numero())
                                   : PlanCircuit::Origine::plan(source->numero());
    if (!mGlisserReel)
        return;
    // The drag is owned by the source square; exec runs until the drag ends, so the drop handlers
    // read the origin recorded above.
    auto *glisser = new QDrag(source);
    glisser->setMimeData(CaseCircuit::donnees_glisser(source->genre(), source->numero()));
    const QPixmap image = source->pixmap();
    if (!image.isNull()) {
        // Opaque (a display without compositing shows transparency as white)
        // and beside the pointer, so the square under it shows its colour.
        QPixmap icone(image.size());
        icone.fill(source->fond());
        QPainter peintre(&icone);
        peintre.drawPixmap(0, 0, image);
        peintre.end();
        glisser->setPixmap(icone.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        glisser->setHotSpot(QPoint(-4, -4));
    }
    glisser->exec(Qt::CopyAction, Qt::CopyAction);
}

void PPlan::deposeSurCase(int k)
{
    carre(k)->setFond(kVert);
    // Every refusal shows this one warning, whether a second start piece came from the palette or
    // the start square was dragged from the board.
    if (mEdition->pose(k, mSourceGlisser) == PlanCircuit::Depot::Refuse) {
        mContexte.services.messages->affiche(tr("Une seule case Départ par circuit"),
                                             Messages::Icone::Avertissement,
                                             Messages::Boutons::Ok, titre());
    }
}

void PPlan::deposeSurPoubelle()
{
    // jette receives the origin as it is, a board square or a palette piece; the lid is then shut,
    // since the drop ends the hover.
    mEdition->jette(mSourceGlisser);
    mPoubelle->setPixmap(image_poubelle(false));
}

void PPlan::montreCase(int k)
{
    // An empty or unknown code gives 0 and clears the picture, so only codes "01" to "07" show a
    // piece.
    const int piece = PlanCircuit::piece_du_code(plan().code(k));
    if (piece)
        carre(k)->setPixmap(image_piece(piece));
    else
        carre(k)->clear();
}

// --- File commands -------------------------------------------------------

void PPlan::recommence()
{
    // Used at start, on New and before reading a file in ouvrir: the drawing is reset, the guard
    // lets go of the file and the name label is blanked.
    mEdition->nouveau();
    mGarde->ferme();
    mNomFichier->clear();
}

void PPlan::chargeModifications(const QString &fichier, const QStringList &lignes)
{
    mEdition->chargeModifications(fichier, lignes);
    // The label follows the file the edit stack now records, and is empty for a copy that was
    // never saved.
    mNomFichier->setText(plan().nom_fichier());
}

bool PPlan::question_enregistrer()
{
    // An unchanged drawing lets the command go on without asking.
    if (!mEdition->modifie())
        return true;
    const QString fichier = plan().fichier_courant();
    // A saved drawing is named by its file in capitals: circuit3.txt shows as CIRCUIT3.TXT.
    const QString nom = fichier.isEmpty() ? tr("nouveau circuit") : plan().nom_fichier().toUpper();
    // The buttons say what they do, and the default one keeps the drawing.
    const QStringList boutons{tr("Enregistrer"), tr("Ne pas enregistrer"),
                              tr("Annuler")};
    // The returned index follows the button list; any other value, Annuler included, stops the
    // command.
    switch (mContexte.services.messages->choix(
        tr("Enregistrer les modifications de « ") + nom + tr(" » ?"),
        Messages::Icone::Question, boutons, titre())) {
    case 0:
        // A refused save stops the command: the drawing must not be lost.
        return enregistrer();
    case 1:
        // Lets the recovery keeper set the copy aside before the drawing is dropped, then the
        // command goes on.
        Q_EMIT travailAbandonne();
        return true;
    default:
        return false;
    }
}

QStringList PPlan::verifieCircuit(bool *accepte)
{
    // construit_circuit counts cells from 0; the callback turns cell 4 into square 5, paints it
    // red and signals it.
    const auto visite = [this](int cellule) {
        const int k = cellule + 1;
        carre(k)->setFond(kRouge);
        Q_EMIT caseVisitee(k);
    };
    const ResultatCircuit resultat =
        construit_circuit(plan().codes(), *mContexte.services.messages, titre(), visite);
    *accepte = resultat.accepte;
    return resultat.tags;
}

void PPlan::toutEnVert()
{
    for (CaseCircuit *c : mCarres)
        c->setFond(kVert);
}

bool PPlan::enregistrer()
{
    bool accepte = false;
    const QStringList lignes = verifieCircuit(&accepte);
    bool ecrit = false;
    if (accepte)
        ecrit = ecritCircuit(lignes);
    // The check's red trail is cleared whether the save succeeded, was refused by the check or
    // failed to write.
    toutEnVert();
    return ecrit;
}

bool PPlan::ecritCircuit(const QStringList &lignes)
{
    // Read-only mode refuses silently, leaving the drawing marked as changed.
    if (mContexte.etat->lectureSeule)
        return false;
    Messages &messages = *mContexte.services.messages;
    // A circuit another editor holds, or one changed on disk since it was
    // read, is not replaced unasked; its copy goes under the first free name.
    if (!plan().fichier_courant().isEmpty()) {
        switch (mGarde->avantEcriture()) {
        case GardeFichier::AvantEcriture::Annuler:
            return false;
        // Choosing another number forgets the current file, so the branch below saves a copy under
        // a new name.
        case GardeFichier::AvantEcriture::AutreNumero:
            mEdition->setFichierCourant(QString());
            mNomFichier->clear();
            break;
        case GardeFichier::AvantEcriture::Ecrire:
            break;
        }
    }
    if (plan().fichier_courant().isEmpty()) {
        // The folder is created on the first save when it is missing; a failed creation stops the
        // save here.
        if (!dossier_existe(mDossierCircuits) && !cree_dossiers(mDossierCircuits, messages))
            return false;
        // An empty name means every circuit number is taken.
        const QString nom = nom_nouveau_circuit(mDossierCircuits);
        if (nom.isEmpty()) {
            messages.affiche(tr("Les 999 numéros de circuit sont pris : effacez un "
                                            "circuit avant d'en enregistrer un nouveau."),
                             Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
            return false;
        }
        mNomFichier->setText(nom);
        // The new file is the circuits folder plus the name; mDossierCircuits was built with a
        // trailing separator.
        mEdition->setFichierCourant(mDossierCircuits + nom);
        messages.affiche(tr("Le circuit est sauvé sous le nom ") + nom.toUpper(),
                         Messages::Icone::Information, Messages::Boutons::Ok, titre());
    }
    const QString chemin = resoudre_chemin(plan().fichier_courant());
    // Only an existing file can be write-protected; a new name goes straight to writing.
    if (fichier_existe(chemin) && protege_en_ecriture(chemin)) {
        messages.affiche(
            tr("Le fichier est protégé en écriture. Utilisez [Enregistrer sous]"),
            Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
        return false;
    }
    QString erreur;
    if (!ecrit_lignes(chemin, lignes, &erreur)) {
        messages.affiche(tr("Le circuit n'a pas pu être écrit dans ")
                             + QFileInfo(chemin).fileName().toUpper() + QStringLiteral(" : ")
                             + erreur,
                         Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
        return false;
    }
    // Only after a successful write is the drawing marked saved and the guard given the file's new
    // on-disk state.
    mEdition->marqueEnregistre();
    mGarde->ecrit(plan().fichier_courant());
    return true;
}

bool PPlan::enregistrerSous()
{
    bool accepte = false;
    // Checked first so a rejected drawing keeps its current file; enregistrer then runs the check
    // again before writing.
    verifieCircuit(&accepte);
    if (!accepte) {
        toutEnVert();
        return false;
    }
    // Saved afresh under the first free name; the file edited until now
    // stays as it is on disk.
    mEdition->setFichierCourant(QString());
    mNomFichier->clear();
    return enregistrer();
}

void PPlan::nouveau()
{
    if (!question_enregistrer())
        return;
    recommence();
}

QString PPlan::choisit(const QString &titre)
{
    // A selector set by setSelecteur, as in tests, replaces the editor's picker.
    const QString choix = mSelecteur ? mSelecteur(titre) : selecteurParDefaut(titre);
    // Only the name part is kept; callers join it back to the circuits folder.
    return choix.isEmpty() ? QString() : QFileInfo(choix).fileName();
}

void PPlan::ouvrir()
{
    if (!question_enregistrer())
        return;
    // A cancelled picker leaves the drawing as it was, its unsaved changes
    // still counted as such.
    const QString nom = choisit(tr("KAVRILO : ouvrir un circuit"));
    if (nom.isEmpty())
        return;
    // The drawing is reset before reading, so a file that cannot be read leaves an empty drawing
    // with no file, not the previous one.
    recommence();
    const QString chemin = dans_dossier(mDossierCircuits, nom);
    bool lu = false;
    const QStringList lignes = lit_lignes(chemin, &lu);
    if (!lu) {
        mContexte.services.messages->affiche(
            tr("Le circuit ") + nom.toUpper() + tr(" n'a pas pu être lu."),
            Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
        return;
    }
    // pieces_depuis_lignes turns the file's lines into square codes, and loading leaves the
    // drawing marked unchanged.
    mEdition->charge(mDossierCircuits + nom, pieces_depuis_lignes(lignes));
    mNomFichier->setText(nom);
    // The guard records the file as opened, for its checks before a later write.
    mGarde->ouvre(plan().fichier_courant());
}

void PPlan::effacer()
{
    // Read-only mode offers no erasing and shows no message.
    if (mContexte.etat->lectureSeule)
        return;
    Messages &messages = *mContexte.services.messages;
    const QString nom = choisit(tr("KAVRILO : effacer un circuit"));
    if (nom.isEmpty())
        return;
    // The label holds the open file's name as it was picked, so picking that same name is refused.
    if (nom == mNomFichier->text()) {
        messages.affiche(
            tr("Vous ne pouvez pas effacer le fichier sur lequel vous travaillez"),
            Messages::Icone::Avertissement, Messages::Boutons::Ok, titre());
        return;
    }
    const QString chemin = dans_dossier(mDossierCircuits, nom);
    // Nor the file another editor is working on.
    TitulaireVerrou titulaire;
    if (Verrou::examine(chemin, &titulaire) == Verrou::Etat::TenuAilleurs) {
        messages.affiche(GardeFichier::texteTitulaire(GardeFichier::Genre::Circuit, titulaire,
                                                      mContexte.services.horloge->maintenant())
                             + tr(" Il ne peut pas être effacé."),
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, titre());
        return;
    }
    // Nothing is erased unless the answer is Oui.
    if (messages.affiche(tr("On efface ") + nom.toUpper(), Messages::Icone::Question,
                         Messages::Boutons::OuiNon, titre())
        != Messages::Reponse::Oui)
        return;
    // Each failure is reported; a successful erase shows no message.
    if (protege_en_ecriture(chemin)) {
        messages.affiche(tr("Le fichier ") + nom.toUpper()
                             + tr(" est protégé en écriture : il n'a pas été effacé."),
                         Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
    } else if (!QFile::remove(chemin)) {
        messages.affiche(tr("Le fichier ") + nom.toUpper()
                             + tr(" n'a pas pu être effacé."),
                         Messages::Icone::Erreur, Messages::Boutons::Ok, titre());
    }
}

void PPlan::quitter()
{
    if (!question_enregistrer())
        return;
    // Accepting closes the dialog, which emits finished and so ends the recovery keeper.
    accept();
}

QString PPlan::selecteurParDefaut(const QString &titre)
{
    // The editor's picker in its circuit mode; the media filter of the
    // editor is given back as it was.
    EtatEditeur &etat = *mContexte.etat;
    // The shared media filter is set to text files while the picker runs; the inner block destroys
    // the picker before the old filter is put back.
    const QString filtre = etat.filtreMedia;
    etat.filtreMedia = QStringLiteral("*.TXT");
    QString choix;
    {
        Ouvrir selecteur(mContexte, Ouvrir::Mode::Circuit, this);
        selecteur.setWindowTitle(titre);
        selecteur.cachePasDeFichier();
        // An accepted picker may still hold no choice; the result then stays empty.
        if (selecteur.exec() == QDialog::Accepted && selecteur.choix())
            choix = *selecteur.choix();
    }
    etat.filtreMedia = filtre;
    return choix;
}

} // namespace kav
