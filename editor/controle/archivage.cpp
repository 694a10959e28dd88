/*
 * Shows a theme's picture or sound files in five lists (present, needed, unused, missing and
 * unreadable) and lets the teacher archive the unused ones or print the lists. The editor's media
 * filter chooses the kind: "*.WAV" in any case means sounds, and anything else means pictures. The
 * constructor builds the window, then fills the lists from mControle while a Sablier is held. It
 * then sets the archive button from what mControle could not read. archiver moves the unused
 * files, reads the present ones again and refills the lists. Problems found along the way are
 * gathered and shown in one warning.
 */
#include "controle/archivage.h"

#include "controle/archiveur.h"
#include "base/fenetres.h"
#include "controle/tiragemedia.h"

#include "core/dossiers.h"
#include "core/messages.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

namespace kav {

namespace {

const QColor kRougeSombre(128, 0, 0);

bool pour_les_sons(const QString &filtre)
{
    return filtre.compare(QLatin1String("*.WAV"), Qt::CaseInsensitive) == 0;
}

QString dossier_media(const EtatEditeur &etat)
{
    return pour_les_sons(etat.filtreMedia) ? etat.dossierSons : etat.dossierImages;
}

// The designed fonts are narrower than the ones installed here: a label's
// text is written smaller until it fits whole in the label.
void ajuste_police(QLabel *e)
{
    QFont f = e->font();
    // Measuring with the label's own alignment and wrap flag lays the text out as the label will
    // show it.
    const int drapeaux = int(e->alignment()) | (e->wordWrap() ? int(Qt::TextWordWrap) : 0);
    // Starts at the label's size and steps down by 0.25 point, stopping at the first size that
    // fits. When none fits, the last size tried is kept, which is just above 5 points (from 8.25
    // the loop ends at 5.25).
    for (double taille = f.pointSizeF(); taille > 5.0; taille -= 0.25) {
        f.setPointSizeF(taille);
        // The measure uses the label's width and a height of 10000, so wrapped text is laid out
        // whole and its real height can be compared with the label's.
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, e->width(), 10000), drapeaux,
                                                     e->text());
        if (r.width() <= e->width() && r.height() <= e->height())
            break;
    }
    e->setFont(f);
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, QRect place,
                  bool gras)
{
    auto *e = new QLabel(parent);
    // File names come from the teacher's folders: shown as they are.
    e->setTextFormat(Qt::PlainText);
    e->setText(texte);
    e->setObjectName(nom);
    e->setGeometry(place);
    e->setAlignment(Qt::AlignCenter);
    e->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, gras));
    ajuste_police(e);
    return e;
}

// Each of the four values goes through px, so every place in construitFenetre is written in the
// units its numbers use.
QRect twips(int gauche, int haut, int largeur, int hauteur)
{
    return QRect(px(gauche), px(haut), px(largeur), px(hauteur));
}

} // namespace

Archivage::Archivage(ContexteEditeur &contexte, QWidget *parent)
    : QDialog(parent)
    , mContexte(contexte)
    , mControle(contexte.etat->dossierQuestions, dossier_media(*contexte.etat),
                contexte.etat->filtreMedia)
{
    setObjectName(QStringLiteral("Archivage"));
    setWindowTitle(mContexte.etat->titreEditeur);
    // A fixed-size dialog with a title, a system menu and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    look::fondGris(this);
    // A fifth column beside the designed four: the needed files that are
    // present but cannot be shown or played.
    setFixedSize(px(8490), px(4740));
    construitFenetre();
    look::centre(this);

    {
        // occupe lasts only while the lists are built and shown and the button is set, so it has
        // ended before the warning below appears.
        Sablier occupe;
        mControle.construit();
        montreListes();
        majArchiver();
    }
    QStringList problemes = mControle.problemes();
    // The button's tooltip is set only when archiving is blocked by an unread questionnaire, so
    // that reason joins the other problems in the same warning.
    if (!mArchiver->toolTip().isEmpty())
        problemes.append(mArchiver->toolTip());
    signaleProblemes(problemes);
}

void Archivage::majArchiver()
{
    // A questionnaire that could not be read cites files nobody knows of:
    // the unused list may hold pictures or sounds it uses, which archiving
    // would take from the theme.
    const QStringList &nonLus = mControle.nonLus();
    // Archiving is allowed only when the editor is not read-only and every questionnaire was read.
    mArchiver->setEnabled(!mContexte.etat->lectureSeule && nonLus.isEmpty());
    // In read-only mode the tooltip stays empty, because its text explains only the unread
    // questionnaires.
    mArchiver->setToolTip(nonLus.isEmpty() || mContexte.etat->lectureSeule
                              ? QString()
                              : tr("« Archiver les inutiles » est désactivé : %1 n'a "
                                               "pas pu être lu, et les fichiers qu'il cite seraient "
                                               "pris pour des fichiers inutiles.")
                                    .arg(nonLus.join(QStringLiteral(", "))));
}

void Archivage::construitFenetre()
{
    etiquette(this, QStringLiteral("Etiq(3)"), tr("Fichiers présents"),
              twips(300, 120, 1455, 255), false);
    etiquette(this, QStringLiteral("Etiq(0)"), tr("Fichiers nécessaires"),
              twips(1920, 120, 1455, 255), false);
    etiquette(this, QStringLiteral("Etiq(1)"), tr("Fichiers inutiles"),
              twips(3540, 120, 1455, 255), false);
    etiquette(this, QStringLiteral("Etiq(2)"), tr("Fichiers manquant"),
              twips(5160, 120, 1455, 255), false);
    etiquette(this, QStringLiteral("Etiq(5)"), tr("Fichiers illisibles"),
              twips(6780, 120, 1455, 255), false);

    // The names, lefts and lists follow the order present, needed, unused, missing, unreadable.
    // montreListes relies on this order to pair mComptes and mListes with mControle's lists, and
    // the headers above use the same order.
    const QString noms[] = {QStringLiteral("Etiq_présent"), QStringLiteral("Etiq_nécessaire"),
                            QStringLiteral("Etiq_inutile"), QStringLiteral("Etiq_manquant"),
                            QStringLiteral("Etiq_illisible")};
    const int gauchesCompte[] = {600, 2280, 3840, 5520, 7140};
    const QString listes[] = {QStringLiteral("liste_fichiers"), QStringLiteral("Liste_nécessaires"),
                              QStringLiteral("Liste_inutiles"), QStringLiteral("Liste_manquants"),
                              QStringLiteral("Liste_illisibles")};
    const int gauchesListe[] = {240, 1860, 3480, 5100, 6720};
    for (int i = 0; i < 5; ++i) {
        // Each count starts at "0" and montreListes replaces it.
        mComptes[i] = etiquette(this, noms[i], QStringLiteral("0"),
                                twips(gauchesCompte[i], 480, 795, 195), true);
        auto *l = new QListWidget(this);
        l->setObjectName(listes[i]);
        l->setGeometry(twips(gauchesListe[i], 780, 1515, 2565));
        l->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
        mListes[i] = l;
    }

    auto *imprimer = new QPushButton(tr("&Imprimer"), this);
    imprimer->setObjectName(QStringLiteral("btn_imprimer"));
    imprimer->setGeometry(twips(1860, 3540, 1515, 375));
    connect(imprimer, &QPushButton::clicked, this, &Archivage::imprimer);
    auto *archiver = new QPushButton(tr("&Archiver les inutiles"), this);
    mArchiver = archiver;
    archiver->setObjectName(QStringLiteral("btn_archiver"));
    archiver->setGeometry(twips(3480, 3540, 1935, 375));
    connect(archiver, &QPushButton::clicked, this, &Archivage::archiver);
    // Only the read-only state is known here. majArchiver, called once the lists are built, may
    // disable the button further.
    archiver->setEnabled(!mContexte.etat->lectureSeule);
    auto *terminer = new QPushButton(tr("&Terminer"), this);
    terminer->setObjectName(QStringLiteral("btn_ok"));
    terminer->setGeometry(twips(5520, 3540, 1095, 375));
    connect(terminer, &QPushButton::clicked, this, &QDialog::accept);
    // With autoDefault off, a focused button does not become the default, so pressing Return does
    // not press it.
    for (QPushButton *b : {imprimer, archiver, terminer})
        b->setAutoDefault(false);

    QLabel *aide = etiquette(this, QStringLiteral("Etiq(4)"),
                             tr("Les fichies inutiles peuvent être archivés dans les "
                                            "dossiers \\THEMES\\ARC_WAV\\ ou \\THEMES\\ARC_BMP\\"),
                             twips(2160, 4020, 4215, 495), false);
    aide->setWordWrap(true);
    // The text is fitted again after word wrap is turned on, because etiquette fitted it as a
    // single line.
    ajuste_police(aide);
    QPalette pa = aide->palette();
    // Dark red text, set through the palette so the label's fitted font is kept.
    pa.setColor(QPalette::WindowText, kRougeSombre);
    aide->setPalette(pa);
}

void Archivage::montreListes()
{
    const ListesMedia &l = mControle.listes();
    const QStringList *contenus[] = {&l.presents, &l.necessaires, &l.inutiles, &l.manquants,
                                     &l.illisibles};
    for (int i = 0; i < 5; ++i) {
        // Each list is cleared before it is refilled, so calling this again after archiving leaves
        // no duplicates.
        mListes[i]->clear();
        mListes[i]->addItems(*contenus[i]);
        mComptes[i]->setText(QString::number(contenus[i]->size()));
    }
}

void Archivage::signaleProblemes(const QStringList &problemes)
{
    // No problems means no message. Otherwise they are joined one per line into a single warning.
    if (problemes.isEmpty())
        return;
    mContexte.services.messages->affiche(problemes.join(QStringLiteral("\n")),
                                         Messages::Icone::Avertissement, Messages::Boutons::Ok,
                                         mContexte.etat->titreEditeur);
}

QString Archivage::dossierArchive() const
{
    // Sounds go to ARC_WAV/ and pictures to ARC_BMP/, inside the folder that dossiers().themes
    // gives.
    const QString nom = pour_les_sons(mContexte.etat->filtreMedia) ? QStringLiteral("ARC_WAV/")
                                                                   : QStringLiteral("ARC_BMP/");
    return dans_dossier(avec_separateur(dossiers().themes), nom);
}

void Archivage::archiver()
{
    // Repeats the button's condition, so the action does nothing in read-only mode or while a
    // questionnaire is unread.
    if (mContexte.etat->lectureSeule || !mControle.nonLus().isEmpty())
        return;
    Messages &messages = *mContexte.services.messages;
    BilanArchivage bilan;
    QStringList problemes;
    {
        Sablier occupe;
        Archiveur archiveur(messages, mContexte.etat->titreEditeur);
        // The wait cursor is removed while the archiveur asks the teacher something, and set again
        // after the answer.
        archiveur.avantQuestion = [] { QApplication::restoreOverrideCursor(); };
        archiveur.apresQuestion = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
        bilan = archiveur.archive(mControle.listes().inutiles, mControle.dossierMedia(),
                                  dossierArchive());
        if (!bilan.dossierPret)
            return; // the folder's failure has been reported; nothing moved
        // After the move, the present files are read again and the lists are refilled.
        // processEvents lets the window repaint first without taking clicks or keys.
        mControle.relit_presents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        montreListes();
        // Problems are gathered inside the block but shown after it, once occupe has ended.
        problemes = mControle.problemes();
    }
    // Protected files are reported as a warning and failed moves as an error, each only when there
    // are some. The remaining problems come last.
    const QString proteges = Archiveur::texte_proteges(bilan.proteges);
    if (!proteges.isEmpty())
        messages.affiche(proteges, Messages::Icone::Avertissement, Messages::Boutons::Ok,
                         mContexte.etat->titreEditeur);
    if (!bilan.echecs.isEmpty())
        messages.affiche(bilan.echecs.join(QStringLiteral("\n")), Messages::Icone::Erreur,
                         Messages::Boutons::Ok, mContexte.etat->titreEditeur);
    signaleProblemes(problemes);
}

void Archivage::imprimer()
{
    // Uses the services' clock when one is given, otherwise the system time. One moment then
    // serves both the title and the printed lines.
    const QDateTime maintenant = mContexte.services.horloge
                                     ? mContexte.services.horloge->maintenant()
                                     : QDateTime::currentDateTime();
    const QList<LigneTirage> lignes = lignes_tirage(maintenant, mControle.listes());
    const QString genre = pour_les_sons(mContexte.etat->filtreMedia) ? tr("sons") : tr("images");
    // The title names sons or images and gives the moment as dd-MM-yyyy, then the hours, a literal
    // h and the minutes.
    const QString base = tr("KAVRILO - contrôle des %1 du %2")
                             .arg(genre, maintenant.toString(QStringLiteral("dd-MM-yyyy hh'h'mm")));
    // mDernierPdf keeps what imprime_avec_repli returns for these lines, mImprimante, this title
    // and the fallback message text.
    mDernierPdf = imprime_avec_repli(lignes, mImprimante, base,
                                     tr("les listes sont enregistrées"),
                                     *mContexte.services.messages, mContexte.etat->titreEditeur);
}

} // namespace kav
