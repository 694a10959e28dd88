/*
 * A modal file picker with three modes. Media lists the theme's files that match filtreMedia.
 * Circuit lists the circuits folder, without the drive list. Copie lists every file of any folder
 * and greys those that cannot be brought in. construit builds the widgets and charge picks the
 * starting folder. Every later move goes through changeDossier, which stores the folder in the
 * editor state as dossierTravail and refills both lists. The window ends accepted with mChoix
 * holding a file name, an empty name ("&Pas de fichier") or a recorded sound's name, or with
 * mApportDemande set. Files dropped on it are brought in at once.
 */
#include "medias/ouvrir.h"

#include "medias/apercuimage.h"
#include "medias/apportfichiers.h"
#include "core/dossiers.h"
#include "medias/fenetreenregistrement.h"
#include "medias/sourceson.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/messages.h"
#include "core/son.h"
#include "core/tri.h"
#include "base/fenetres.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStorageInfo>

namespace kav {

namespace {

const QColor kMarine(0, 0, 128);

// A folder path as the picker shows and keeps it: no final separator, except
// for a root.
QString sansSeparateur(const QString &chemin)
{
    // Example: "C:\\Themes\\" becomes "C:/Themes", while "/" stays "/", because the loop keeps one
    // character.
    QString c = QDir::fromNativeSeparators(chemin);
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')))
        c.chop(1);
    return c;
}

QString racineDe(const QString &chemin)
{
    const QString c = QDir::fromNativeSeparators(chemin);
    // A drive-letter path gives its upper-cased root: "c:/x" gives "C:/".
    if (c.size() >= 2 && c.at(1) == QLatin1Char(':'))
        return c.left(2).toUpper() + QLatin1Char('/');
    // The deepest mounted volume that holds the folder.
    QString meilleure = QStringLiteral("/");
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        const QString r = v.rootPath();
        // Example: for "/media/cle/a", with volumes "/" and "/media/cle" mounted, the longer
        // matching root "/media/cle" wins. "/" is skipped because it is already the fallback.
        if (r != QLatin1String("/")
            && (c == r || c.startsWith(avec_separateur(r))) && r.size() > meilleure.size())
            meilleure = r;
    }
    return meilleure;
}

} // namespace

Ouvrir::Ouvrir(ContexteEditeur &contexte, Mode mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , mContexte(contexte)
    , mEtat(*contexte.etat)
    , mMode(mode)
{
    setObjectName(QStringLiteral("ouvrir"));
    setWindowTitle(tr("KAVRILO - EDITEUR : Ouvrir"));
    setModal(true);
    construit();
    charge();
}

void Ouvrir::construit()
{
    look::fenetre(this);

    mChemin = new QLabel(this);
    mChemin->setObjectName(QStringLiteral("Etiq_chemin"));
    mChemin->setTextFormat(Qt::PlainText);
    mChemin->setGeometry(px(240), px(120), px(7275), px(255));
    mChemin->setFont(look::sansSerif(false));
    QPalette marine = mChemin->palette();
    marine.setColor(QPalette::WindowText, kMarine);
    mChemin->setPalette(marine);

    mLecteurs = new QComboBox(this);
    mLecteurs->setObjectName(QStringLiteral("liste_lecteurs"));
    mLecteurs->setGeometry(px(240), px(540), px(1935), px(315));
    // The drive and folder lists start disabled; activeNavigation turns them on.
    mLecteurs->setEnabled(false);

    mRepertoires = new QListWidget(this);
    mRepertoires->setObjectName(QStringLiteral("liste_répertoires"));
    mRepertoires->setGeometry(px(240), px(1080), px(1935), px(1830));
    mRepertoires->setEnabled(false);

    mFichiers = new QListWidget(this);
    mFichiers->setObjectName(QStringLiteral("liste_fichiers"));
    mFichiers->setGeometry(px(2280), px(540), px(1875), px(2370));

    mPhoto = new QLabel(this);
    mPhoto->setObjectName(QStringLiteral("photo"));
    mPhoto->setGeometry(px(4320), px(540), px(3195), px(2400));
    mPhoto->setFrameShape(QFrame::Panel);
    mPhoto->setFrameShadow(QFrame::Sunken);

    // Every button sits on the same row and none takes Enter implicitly, so only "&Ok", made the
    // default just below, answers Enter.
    auto bouton = [this](const char *nom, const QString &texte, int g, int l) {
        auto *b = new QPushButton(texte, this);
        b->setObjectName(QString::fromUtf8(nom));
        b->setGeometry(px(g), px(3060), px(l), px(435));
        b->setAutoDefault(false);
        return b;
    };
    mAnnuler = bouton("btn_annuler", tr("&Annuler"), 240, 1155);
    mAbandonner = bouton("btn_abandonner", tr("&Pas de fichier"), 1500, 1515);
    mOk = bouton("btn_ok", tr("&Ok"), 3120, 1035);
    mOk->setDefault(true);
    // "A&perçu" and "&Ecouter" share one place, and fichierClique shows the one the filter calls
    // for.
    mImage = bouton("btn_image", tr("A&perçu"), 5220, 1335);
    mImage->hide();
    mEcouter = bouton("btn_écouter", tr("&Ecouter"), 5220, 1335);
    mEcouter->hide();

    mRaison = new QLabel(this);
    mRaison->setObjectName(QStringLiteral("Etiq_raison"));
    mRaison->setGeometry(px(240), px(3570), px(4095), px(300));
    mRaison->setFont(look::sansSerif(false));
    mRaison->setWordWrap(true);
    mRaison->hide();

    mVide = new QLabel(this);
    mVide->setObjectName(QStringLiteral("Etiq_vide"));
    mVide->setGeometry(px(4440), px(660), px(2955), px(2160));
    mVide->setFont(look::sansSerif(false));
    mVide->setWordWrap(true);
    mVide->setAlignment(Qt::AlignCenter);
    mVide->hide();
    // Left of "Enregistrer...", which a sound field shows beside it.
    mApporter = bouton("btn_apporter", tr("Apporter un &fichier..."), 4320, 2175);
    mApporter->hide();
    mEnregistrer = bouton("btn_enregistrer", tr("Enregistrer..."), 6600, 1335);
    mEnregistrer->hide();

    // activated fires only on a choice by the user, not when changeDossier sets the current drive.
    connect(mLecteurs, &QComboBox::activated, this, &Ouvrir::lecteurChoisi);
    // A folder list changes folder on a double click, as the classic one did.
    connect(mRepertoires, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        changeDossier(item->data(Qt::UserRole).toString());
    });
    // Enter there only changes folder: the list would otherwise pass the key
    // on to the window, whose default button "&Ok" would choose a file too.
    mRepertoires->installEventFilter(this);
    // The preview buttons and the greyed-file reason follow the selection.
    connect(mFichiers, &QListWidget::itemSelectionChanged, this, &Ouvrir::fichierClique);
    connect(mFichiers, &QListWidget::itemDoubleClicked, this, &Ouvrir::valide);
    connect(mOk, &QPushButton::clicked, this, &Ouvrir::valide);
    connect(mAbandonner, &QPushButton::clicked, this, &Ouvrir::pasDeFichier);
    // Closing a dialog rejects it: nothing is chosen, and mChoix keeps whatever it held.
    connect(mAnnuler, &QPushButton::clicked, this, &QDialog::close);
    connect(mImage, &QPushButton::clicked, this, &Ouvrir::apercu);
    connect(mEcouter, &QPushButton::clicked, this, &Ouvrir::ecoute);
    connect(mApporter, &QPushButton::clicked, this, &Ouvrir::demandeApport);
    connect(mEnregistrer, &QPushButton::clicked, this, &Ouvrir::enregistreSon);
}

void Ouvrir::charge()
{
    remplitLecteurs();
    int largeur = kLargeurEtroite;
    switch (mMode) {
    case Mode::Media: {
        // The picture folder when the filter is "*.BMP", otherwise the sound folder.
        const QString dossier = mEtat.filtreMedia == QLatin1String("*.BMP") ? mEtat.dossierImages
                                                                            : mEtat.dossierSons;
        if (!essaieDossier(dossier))
            replieSurProgramme();
        largeur = kLargeurMedia;
        break;
    }
    case Mode::Circuit:
        mLecteurs->hide();
        if (!essaieDossier(dossiers().circuits))
            replieSurProgramme();
        break;
    case Mode::Copie: {
        // The folder the picker was left in during this run, unless it lies
        // in the themes (the theme's own folder, from media mode, has
        // nothing to bring in); else the folder last brought from, kept
        // between runs, or the teacher's pictures or music.
        const QString themes = dossiers().themes;
        const QString travail = QDir::fromNativeSeparators(mEtat.dossierTravail);
        // Example: with the themes folder at "/k/themes", a working folder "/k/themes/t1" counts
        // as inside the themes, so the remembered or default starting folder is used instead.
        const bool dansLesThemes = !themes.isEmpty()
                                   && avec_separateur(travail).startsWith(
                                       QDir::fromNativeSeparators(resoudre_chemin(themes)));
        const QString depart = !travail.isEmpty() && !dansLesThemes
                                   ? travail
                                   : ApportFichiers::dossierDepart(
                                         mEtat.filtreMedia == QLatin1String("*.BMP")
                                             ? ApportFichiers::Usage::Images
                                             : ApportFichiers::Usage::Sons);
        if (!essaieDossier(depart))
            replieSurProgramme();
        break;
    }
    }
    // Files can be dropped in every mode except Circuit.
    setAcceptDrops(mMode != Mode::Circuit);
    // Copy mode uses its own height, kHauteurCopie. The greyed-file reason label sits at 3570,
    // below the buttons.
    setFixedSize(px(largeur), px(mMode == Mode::Copie ? kHauteurCopie : kHauteur));
    look::centre(this);
}

void Ouvrir::remplitLecteurs()
{
    // Without drive letters, the drives are the roots of the mounted file
    // systems: "/" first, then removable keys and other disks.
    QStringList racines;
    // QDir::drives gives the drive letters on Windows. Mounted volumes already listed, and system
    // ones under /proc, /sys, /dev or /run, are left out.
    for (const QFileInfo &d : QDir::drives())
        racines.append(d.absoluteFilePath());
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        if (v.isValid() && v.isReady() && !racines.contains(v.rootPath())
            && !v.rootPath().startsWith(QLatin1String("/proc"))
            && !v.rootPath().startsWith(QLatin1String("/sys"))
            && !v.rootPath().startsWith(QLatin1String("/dev"))
            && !v.rootPath().startsWith(QLatin1String("/run")))
            racines.append(v.rootPath());
    }
    mLecteurs->clear();
    mLecteurs->addItems(racines);
}

bool Ouvrir::essaieDossier(const QString &dossier)
{
    if (dossier.isEmpty())
        return false;
    // The folder is resolved and trimmed first. A folder that is missing or unreadable returns
    // false and leaves the picker unmoved.
    const QString reel = sansSeparateur(resoudre_chemin(dossier));
    if (!QFileInfo(reel).isDir() || !QDir(reel).isReadable())
        return false;
    changeDossier(reel);
    return true;
}

void Ouvrir::replieSurProgramme()
{
    // The working folder if it lies on the program's drive, else that drive's root.
    const QString programme = dossiers().programme.isEmpty() ? QDir::currentPath()
                                                             : dossiers().programme;
    const QString racine = racineDe(programme);
    const QString travail = mEtat.dossierTravail.isEmpty() ? QDir::currentPath()
                                                           : mEtat.dossierTravail;
    // Example: with the program on "C:" and the working folder "D:/x", the picker opens at "C:/".
    // With "C:/x" as the working folder, it opens there, if that folder exists.
    const QString cible = racineDe(travail) == racine && QFileInfo(travail).isDir() ? travail
                                                                                     : racine;
    changeDossier(sansSeparateur(cible));
}

void Ouvrir::changeDossier(const QString &dossier)
{
    mDossier = sansSeparateur(dossier);
    // Written back into the shared editor state, so the next picker, and copy mode's starting
    // folder, see where this one was left.
    mEtat.dossierTravail = mDossier;
    mChemin->setText(QDir::toNativeSeparators(mDossier));
    // A root that is not in the drive list leaves the list's current drive as it was.
    const int index = mLecteurs->findText(racineDe(mDossier));
    if (index >= 0)
        mLecteurs->setCurrentIndex(index);
    remplitRepertoires();
    remplitFichiers();
}

void Ouvrir::remplitRepertoires()
{
    mRepertoires->clear();
    // The folders from the root down to the current one, then its sub-folders,
    // each indented by its depth.
    QStringList chaine;
    // Example: "/home/a" gives "/", "/home" and "/home/a" at depths 0, 1 and 2, and its
    // sub-folders are indented at depth 3. A root has no file name, so its full path is shown
    // instead.
    QDir d(mDossier);
    chaine.prepend(d.absolutePath());
    while (d.cdUp())
        chaine.prepend(d.absolutePath());
    int profondeur = 0;
    for (const QString &chemin : chaine) {
        const QString nom = QFileInfo(chemin).fileName().isEmpty() ? chemin
                                                                  : QFileInfo(chemin).fileName();
        auto *item = new QListWidgetItem(QString(profondeur * 2, QLatin1Char(' '))
                                             + QStringLiteral("▭ ") + nom,
                                         mRepertoires);
        item->setData(Qt::UserRole, chemin);
        ++profondeur;
    }
    // The current folder, the last entry of the chain, is selected.
    if (mRepertoires->count() > 0)
        mRepertoires->setCurrentRow(mRepertoires->count() - 1);
    QStringList sous = QDir(mDossier).entryList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    trie_francais(sous);
    for (const QString &nom : sous) {
        auto *item = new QListWidgetItem(QString(profondeur * 2, QLatin1Char(' '))
                                             + QStringLiteral("▭ ") + nom,
                                         mRepertoires);
        // Each entry carries its full path in UserRole, which double click and Enter pass to
        // changeDossier.
        item->setData(Qt::UserRole, QDir(mDossier).filePath(nom));
    }
}

void Ouvrir::remplitFichiers()
{
    mFichiers->clear();
    if (mMode == Mode::Copie) {
        // Every file: those that can be brought in as the wanted kind, and
        // the others greyed with their reason.
        QStringList tous = QDir(mDossier).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        trie_francais(tous);
        const GenreMedia voulu = mEtat.filtreMedia == QLatin1String("*.BMP") ? GenreMedia::Image
                                                                             : GenreMedia::Son;
        for (const QString &nom : tous) {
            auto *item = new QListWidgetItem(nom, mFichiers);
            const QString raison = raison_avant_apport(QDir(mDossier).filePath(nom), voulu);
            if (!raison.isEmpty()) {
                item->setForeground(QColor(128, 128, 128));
                // A non-empty UserRole marks a file that cannot be chosen: valide refuses it and
                // fichierClique shows its reason.
                item->setData(Qt::UserRole, raison);
                item->setToolTip(raison);
            }
        }
        fichierClique();
        return;
    }
    QStringList noms = QDir(mDossier).entryList(
        QStringList{mEtat.filtreMedia.isEmpty() ? QStringLiteral("*") : mEtat.filtreMedia},
        QDir::Files, QDir::Name | QDir::IgnoreCase);
    trie_francais(noms);
    mFichiers->addItems(noms);
    fichierClique();
    if (mMode == Mode::Media)
        montreDossierVide();
}

void Ouvrir::montreDossierVide()
{
    const bool vide = mFichiers->count() == 0;
    const bool images = mEtat.filtreMedia == QLatin1String("*.BMP");
    // For a read-only theme, the empty-folder text says nothing can be brought in, and "Apporter
    // un fichier..." stays hidden.
    if (mEtat.lectureSeule) {
        mVide->setText((images ? tr("Le thème n'a aucune image.")
                               : tr("Le thème n'a aucun son."))
                       + tr(" Le dossier des thèmes est en lecture seule : aucun fichier ne "
                                        "peut y être apporté."));
        mVide->setVisible(vide);
        mApporter->hide();
        return;
    }
    mVide->setText(images
                       ? tr("Le thème n'a encore aucune image. Pour en apporter une (photo "
                                        "JPEG, PNG, GIF, WebP, SVG...), cliquez sur « Apporter un "
                                        "fichier... », ou faites glisser le fichier sur cette fenêtre.")
                       : tr("Le thème n'a encore aucun son. Pour en apporter un (MP3, OGG, "
                                        "FLAC, M4A, WAV...), cliquez sur « Apporter un fichier... », ou "
                                        "faites glisser le fichier sur cette fenêtre."));
    mVide->setVisible(vide);
    // The bring-in button shows only while the theme's list is empty.
    mApporter->setVisible(vide);
}

void Ouvrir::permetEnregistrement(const QString &nom)
{
    if (mMode != Mode::Media)
        return;
    // Nothing can be recorded into a theme that may only be read.
    if (mEtat.lectureSeule)
        return;
    mNomEnregistrement = nom;
    mEnregistrer->show();
    // The button says at once when there is nothing to record from.
    const std::unique_ptr<SourceSon> source = mFabriqueSource ? mFabriqueSource()
                                                              : std::make_unique<SourceMicro>();
    mEnregistrer->setToolTip(source->indisponible());
}

void Ouvrir::enregistreSon()
{
    if (mEtat.lectureSeule || mNomEnregistrement.isEmpty()) {
        mContexte.services.messages->bip();
        return;
    }
    std::unique_ptr<SourceSon> source = mFabriqueSource ? mFabriqueSource()
                                                        : std::make_unique<SourceMicro>();
    const QString raison = source->indisponible();
    if (!raison.isEmpty()) {
        mContexte.services.messages->affiche(raison, Messages::Icone::Information, Messages::Boutons::Ok,
                                             mEtat.titreEditeur);
        return;
    }
    // The recording window gets the name given to permetEnregistrement. When it is accepted, the
    // written file's name, which may have become an existing one, is the choice.
    FenetreEnregistrement fenetre(mContexte, mNomEnregistrement, std::move(source), this);
    if (fenetre.exec() != QDialog::Accepted)
        return;
    mChoix = fenetre.nom();
    accept();
}

void Ouvrir::demandeApport()
{
    if (mEtat.lectureSeule) {
        mContexte.services.messages->bip();
        return;
    }
    // The picker is accepted with the flag set and no name, and what follows is left to the
    // caller.
    mApportDemande = true;
    accept();
}

void Ouvrir::dragEnterEvent(QDragEnterEvent *evenement)
{
    // A drag is accepted only when it brings local files and the theme can be written.
    if (!mEtat.lectureSeule && !ApportFichiers::fichiersLocaux(evenement->mimeData()).isEmpty())
        evenement->acceptProposedAction();
}

void Ouvrir::dropEvent(QDropEvent *evenement)
{
    const QStringList chemins = ApportFichiers::fichiersLocaux(evenement->mimeData());
    if (chemins.isEmpty() || mEtat.lectureSeule)
        return;
    evenement->acceptProposedAction();
    const GenreMedia voulu = mEtat.filtreMedia == QLatin1String("*.BMP") ? GenreMedia::Image
                                                                         : GenreMedia::Son;
    ApportFichiers apport(mContexte, this);
    QString dernier;
    for (const QString &c : chemins) {
        // Each file is brought in on its own; dernier keeps the name of the last one that
        // succeeded.
        const QString nom = apport.apporte(c, voulu);
        if (!nom.isEmpty())
            dernier = nom;
    }
    // In media mode the theme's folder is listed: the new file is selected.
    remplitFichiers();
    // MatchFixedString ignores case here, so the new file is found whatever the case of its listed
    // name. When nothing succeeded, nothing is selected.
    const QList<QListWidgetItem *> trouves = mFichiers->findItems(dernier, Qt::MatchFixedString);
    if (!dernier.isEmpty() && !trouves.isEmpty())
        mFichiers->setCurrentItem(trouves.first());
}

void Ouvrir::cachePasDeFichier()
{
    mAbandonner->hide();
    mPasDeFichierVisible = false;
}

void Ouvrir::activeNavigation()
{
    mLecteurs->setEnabled(true);
    mRepertoires->setEnabled(true);
}

void Ouvrir::lecteurChoisi(int index)
{
    const QString racine = mLecteurs->itemText(index);
    // A drive that cannot be read ends the step silently.
    if (!QDir(racine).isReadable())
        return;
    const QString travail = mEtat.dossierTravail;
    // On the working folder's drive, the picker goes back to that folder; otherwise it goes to the
    // drive's root.
    changeDossier(racineDe(travail) == racine && QFileInfo(travail).isDir() ? travail : racine);
}

void Ouvrir::fichierClique()
{
    mImage->hide();
    mEcouter->hide();
    const QList<QListWidgetItem *> choix = mFichiers->selectedItems();
    // Only the first selected item's reason is shown, and only in copy mode.
    const QString raison = choix.isEmpty() ? QString() : choix.first()->data(Qt::UserRole).toString();
    mRaison->setText(raison.isEmpty() ? QString() : choix.first()->text() + QStringLiteral(" : ") + raison);
    mRaison->setVisible(mMode == Mode::Copie && !raison.isEmpty());
    if (choix.isEmpty())
        return;
    // A filter with ".BMP" shows "A&perçu"; one with "WAV" or "MID" shows "&Ecouter".
    if (mEtat.filtreMedia.contains(QLatin1String(".BMP")))
        mImage->show();
    if (mEtat.filtreMedia.contains(QLatin1String("WAV"))
        || mEtat.filtreMedia.contains(QLatin1String("MID")))
        mEcouter->show();
}

void Ouvrir::valide()
{
    const QList<QListWidgetItem *> choix = mFichiers->selectedItems();
    // A greyed file of copy mode cannot be chosen; its reason shows.
    if (choix.isEmpty() || !choix.first()->data(Qt::UserRole).toString().isEmpty()) {
        mContexte.services.messages->bip();
        return;
    }
    const QString nom = choix.first()->text();
    // The name goes into a questionnaire, a Windows-1252 file: a name it
    // cannot hold would come back as another name, of a file that is not
    // there.
    if (mMode != Mode::Circuit) {
        // The check is skipped in Circuit mode, where the name does not go into a questionnaire.
        if (const QList<CaractereHorsCodage> hors = hors_1252(nom); !hors.isEmpty()) {
            QStringList noms;
            for (const CaractereHorsCodage &h : hors)
                noms.append(designe_caractere(h));
            mContexte.services.messages->affiche(
                tr("Le nom du fichier « ") + nom + tr(" » contient ")
                    + noms.join(QStringLiteral(", "))
                    + tr(", que les questionnaires ne peuvent pas enregistrer (ils sont "
                                     "écrits en Windows-1252).")
                    + QStringLiteral("\r\n") + tr("Renommez le fichier, par exemple en « ")
                    + nom_sur_1252(nom) + tr(" », puis choisissez-le à nouveau."),
                Messages::Icone::Avertissement, Messages::Boutons::Ok, mEtat.titreEditeur);
            return;
        }
    }
    // Copy mode remembers this folder per use, pictures or sounds, as the next starting folder.
    if (mMode == Mode::Copie)
        ApportFichiers::retientDossier(mEtat.filtreMedia == QLatin1String("*.BMP")
                                           ? ApportFichiers::Usage::Images
                                           : ApportFichiers::Usage::Sons,
                                       mDossier);
    mChoix = nom;
    accept();
}

void Ouvrir::pasDeFichier()
{
    mChoix = QString();
    accept();
}

QString Ouvrir::cheminSelection() const
{
    const QList<QListWidgetItem *> choix = mFichiers->selectedItems();
    if (choix.isEmpty())
        return QString();
    // The path is built from the trimmed, upper-cased name and then resolved.
    return resoudre_chemin(avec_separateur(mDossier) + choix.first()->text().trimmed().toUpper());
}

void Ouvrir::apercu()
{
    const QImage image = charge_image_fichier(cheminSelection());
    if (image.isNull()) {
        mContexte.services.messages->affiche(tr("Problème pour jouer ce fichier"),
                                             Messages::Icone::Erreur, Messages::Boutons::Ok,
                                             mEtat.titreEditeur);
        return;
    }
    montre_en_proportion(mPhoto, image);
}

void Ouvrir::ecoute()
{
    const QString chemin = cheminSelection();
    // A missing file or a negative duration counts as a file that cannot be played.
    if (!fichier_existe(chemin) || duree_wav(chemin) < 0) {
        mContexte.services.messages->affiche(tr("Problème pour jouer ce fichier"),
                                             Messages::Icone::Erreur, Messages::Boutons::Ok,
                                             mEtat.titreEditeur);
        return;
    }
    mContexte.services.lecteur->joue(chemin, false);
}

bool Ouvrir::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == mRepertoires && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            // Enter opens the highlighted folder and is consumed, so the default "&Ok" never sees
            // it.
            if (QListWidgetItem *item = mRepertoires->currentItem())
                changeDossier(item->data(Qt::UserRole).toString());
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void Ouvrir::keyPressEvent(QKeyEvent *evenement)
{
    // Escape is "&Pas de fichier" while that button shows; otherwise, like
    // "&Annuler" and the close box, it chooses nothing.
    if (evenement->key() == Qt::Key_Escape) {
        if (mPasDeFichierVisible)
            pasDeFichier();
        else
            reject();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

} // namespace kav
