/*
 * Runs the chooser dialog: the themes list is filled from lister_themes, a click on a theme fills
 * the questionnaires list and keeps that theme's folders, next free number and any blocking file,
 * and a click on a questionnaire stores its path and accepts. Both lists keep their rows sorted
 * through insereTrie, each item holding the full path in Qt::UserRole and the text-plus-path line
 * in UserRole + 1. In creation mode the same dialog opens CreeRepertoire for new or changed themes
 * and creates questionnaires, and each change rereads the list it touches. Every writing action
 * returns at once when the editor state is read-only.
 */
#include "themes/choixfichier.h"

#include "themes/catalogue.h"
#include "core/dossiers.h"
#include "core/messages.h"
#include "core/theme.h"
#include "core/tri.h"
#include "themes/creerepertoire.h"
#include "base/fenetrehorscodage.h"
#include "base/fenetres.h"
#include "ui/application.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace kav {

namespace {

// Sorted list boxes, in French order: by what is shown, then by path; the
// row's path stays in the item beyond what is shown.
bool avant(const QListWidgetItem *item, const LigneCatalogue &ligne)
{
    // True when the existing item belongs before the new row: shown texts compare in French order,
    // and only equal texts fall back to the paths, compared without case; equal text and equal
    // path also give true, so a duplicate lands after the rows already there.
    const int c = compare_francais(item->text(), ligne.texte);
    if (c != 0)
        return c < 0;
    return QString::compare(item->data(Qt::UserRole).toString(), ligne.chemin, Qt::CaseInsensitive) <= 0;
}

void insereTrie(QListWidget *liste, const LigneCatalogue &ligne)
{
    // Linear scan for the first item the new row must precede; e.g. with "Arbres" and "Chats"
    // listed, a new "Bateaux" stops at i = 1 and goes between them.
    int i = 0;
    while (i < liste->count() && avant(liste->item(i), ligne))
        ++i;
    // The shown text is only the padded description; the path lives in the data roles, so it never
    // appears in the list yet stays with the row.
    auto *item = new QListWidgetItem(ligne.texte);
    item->setData(Qt::UserRole, ligne.chemin);
    item->setData(Qt::UserRole + 1, ligne.ligne());
    liste->insertItem(i, item);
}

// Builds one list box from designer units passed through px, in a fixed-pitch font so the
// 50-character padded texts line up, with no horizontal scrollbar and no elision, so a long row is
// cut rather than shortened with an ellipsis; grey background, text in colour c.
QListWidget *liste(QWidget *parent, const QString &nom, int g, int h, int l, int ht, const QColor &c)
{
    auto *w = new QListWidget(parent);
    w->setObjectName(nom);
    w->setGeometry(px(g), px(h), px(l), px(ht));
    w->setFont(police(QStringLiteral("Courier New"), 8.25, true));
    w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->setTextElideMode(Qt::ElideNone);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, look::gris);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
    return w;
}

} // namespace

ChoixFichier::ChoixFichier(ContexteEditeur &contexte, Mode mode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , mContexte(contexte)
    , mEtat(*contexte.etat)
{
    setObjectName(QStringLiteral("choix_fichier"));
    setModal(true);
    look::fenetre(this);
    setFixedSize(px(7950), px(4140));

    look::etiquette(this, QStringLiteral("Etiq(0)"),
                    tr("Liste des thèmes (clic pour choisir, double-clic pour modifier)"),
                    120, 60, 5235, 255)
        ->setFont(look::sansSerif(false));
    mThemes = liste(this, QStringLiteral("Liste_thèmes"), 120, 360, 5235, 2550, look::marine);
    auto *etiq1 = look::etiquette(this, QStringLiteral("Etiq(1)"),
                                  tr("Liste des questionnaires associés au thème choisi"),
                                  5460, 300, 2295, 435);
    etiq1->setFont(look::sansSerif(false));
    etiq1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiq1->setWordWrap(true);
    mQuestionnaires = liste(this, QStringLiteral("Liste_questionnaires"), 5460, 780, 2295, 2130, look::bleu);

    auto *nouveauTheme = look::bouton(this, QStringLiteral("btn_NouveauThème"),
                                      tr("Nouveau &Thème"), 120, 3000, 1875, 375);
    mNouveauQuestionnaire = look::bouton(this, QStringLiteral("btn_NouveauQuestionnaire"),
                                         tr("Nouveau &Questionnaire"), 5460, 3000, 2295, 375);
    auto *etiq2 = look::etiquette(
        this, QStringLiteral("Etiq(2)"),
        tr("Choisissez ou créez d'abord un thème puis créez un questionnaire lié à ce thème. "
                       "On peut lier plusieurs questionnaires à un même thème. Exemple de thème : "
                       "L'Egypte - Exemples de questionnaires : Le Nil ; Les Dieux ; Les Sites."),
        120, 3420, 6180, 720);
    // A little wider and taller than designed, and a point smaller, so that
    // the substitute font shows the whole advice.
    etiq2->setFont(look::sansSerif(false, 7.5));
    etiq2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiq2->setWordWrap(true);
    auto *abandonner = look::bouton(this, QStringLiteral("btn_abandonner"), tr("&Abandonner"),
                                    6360, 3540, 1395, 375);

    // Opening mode hides the creation buttons and the advice; both modes leave through the same
    // button, wired to the overridden reject, so choisi() stays empty unless a questionnaire was
    // clicked.
    const bool creation = mode == Mode::Creation;
    setWindowTitle(creation ? tr("KAVRILO - EDITEUR : Nouveau thème ou questionnaire")
                            : tr("KAVRILO - EDITEUR : ouvrir un questionnaire"));
    nouveauTheme->setVisible(creation);
    mNouveauQuestionnaire->setVisible(creation);
    etiq2->setVisible(creation);
    if (creation)
        abandonner->setText(tr("&Terminé"));

    connect(mThemes, &QListWidget::itemClicked, this, &ChoixFichier::themeClique);
    connect(mThemes, &QListWidget::itemDoubleClicked, this, &ChoixFichier::themeDoubleClique);
    connect(mQuestionnaires, &QListWidget::itemClicked, this, &ChoixFichier::questionnaireClique);
    connect(nouveauTheme, &QPushButton::clicked, this, &ChoixFichier::nouveauTheme);
    connect(mNouveauQuestionnaire, &QPushButton::clicked, this, &ChoixFichier::nouveauQuestionnaire);
    connect(abandonner, &QPushButton::clicked, this, &ChoixFichier::reject);
    // Both lists are filtered so that Enter chooses their current row, see eventFilter.
    mThemes->installEventFilter(this);
    mQuestionnaires->installEventFilter(this);

    look::centre(this);
    // Themes are listed last, once the lists and the disabled questionnaire button they rely on
    // exist.
    listerThemes();
}

bool ChoixFichier::eventFilter(QObject *objet, QEvent *evenement)
{
    // Enter is consumed (true) even with no current row, so it never reaches the list or the
    // dialog; other keys and events go on to QDialog's filter.
    if (evenement->type() == QEvent::KeyPress && (objet == mThemes || objet == mQuestionnaires)) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            auto *liste = static_cast<QListWidget *>(objet);
            // The row the keyboard stands on, even one that focus alone made
            // current without selecting it.
            QListWidgetItem *item = liste->currentItem();
            if (item) {
                // Selected first so the row looks chosen, then handled exactly as a click on it.
                item->setSelected(true);
                if (liste == mThemes)
                    themeClique(item);
                else
                    questionnaireClique(item);
            }
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void ChoixFichier::listerThemes()
{
    // Disabled until a theme is clicked again, since the questionnaire list is cleared; mTheme and
    // mDossiers keep the values of the last theme clicked.
    mNouveauQuestionnaire->setEnabled(false);
    mThemes->clear();
    mQuestionnaires->clear();
    for (const LigneCatalogue &l : lister_themes(dossiers().themes))
        insereTrie(mThemes, l);
}

void ChoixFichier::listerQuestionnaires(const QString &dossierTheme)
{
    // Replaced before listing, so dossiersChoisis() gives the folders of the last theme clicked
    // even when its questionnaire list comes out empty.
    mDossiers = dossiers_du_theme(dossierTheme);
    mQuestionnaires->clear();
    const ListeQuestionnaires liste = lister_questionnaires(mDossiers.questions);
    // Kept for nouveauQuestionnaire as read at this click; they change only when the list is read
    // again.
    mProchainNumero = liste.prochainNumero;
    mBloquant = liste.bloquant;
    mRaisonBloquant = liste.raisonBloquant;
    for (const LigneCatalogue &l : liste.lignes)
        insereTrie(mQuestionnaires, l);
}

void ChoixFichier::themeClique(QListWidgetItem *item)
{
    if (!item)
        return;
    // The theme's folder from the item's data, not its shown text, which may be cut to 50
    // characters.
    mTheme = item->data(Qt::UserRole).toString();
    listerQuestionnaires(mTheme);
    mNouveauQuestionnaire->setEnabled(true);
}

void ChoixFichier::themeDoubleClique(QListWidgetItem *item)
{
    // Changing a descriptor rewrites it: nothing to do in a read-only tree.
    if (!item || mEtat.lectureSeule)
        return;
    // Opens the theme window filled for that folder; whatever its outcome the themes are reread,
    // which clears the questionnaire list and disables its button.
    CreeRepertoire fenetre(mContexte, this);
    fenetre.prepareModification(item->data(Qt::UserRole).toString());
    fenetre.exec();
    listerThemes();
}

void ChoixFichier::questionnaireClique(QListWidgetItem *item)
{
    if (!item)
        return;
    // The full questionnaire file path; accept() ends exec() with QDialog::Accepted.
    mChoisi = item->data(Qt::UserRole).toString();
    accept();
}

void ChoixFichier::reject()
{
    // Every way out without choosing, Escape and the close button included, passes here and leaves
    // choisi() empty.
    mChoisi.clear();
    QDialog::reject();
}

void ChoixFichier::nouveauTheme()
{
    if (mEtat.lectureSeule)
        return;
    CreeRepertoire fenetre(mContexte, this);
    fenetre.exec();
    // Reread whether or not a theme was created, which also clears the questionnaire list.
    listerThemes();
}

void ChoixFichier::nouveauQuestionnaire()
{
    if (mEtat.lectureSeule)
        return;
    if (!mBloquant.isEmpty()) {
        // A questionnaire numbered past this file would be listed nowhere
        // and would make the game hide the theme: nothing is created.
        mContexte.services.messages->affiche(
            tr("Le fichier questionnaire : ") + QDir::toNativeSeparators(mBloquant).toUpper()
                + tr(" bloque la numérotation : ") + mRaisonBloquant + QStringLiteral(".")
                + QStringLiteral("\r\n")
                + tr("La liste des questionnaires et le jeu s'arrêtent avant lui : un nouveau "
                                 "questionnaire ne serait jamais montré. Rendez ce fichier lisible ou "
                                 "retirez-le du dossier, puis recommencez.")
                + QStringLiteral("\r\n") + tr("Aucun questionnaire n'a été créé."),
            Messages::Icone::Avertissement, Messages::Boutons::Ok, mEtat.titreEditeur);
        return;
    }
    QString titre = mContexte.services.messages->saisie(
        tr("Descripteur rapide du questionnaire"), tr("Nouveau questionnaire"));
    // An empty title creates nothing and leaves the list as it was.
    if (titre.isEmpty())
        return;
    const QString champ = tr("Titre du nouveau questionnaire");
    // Characters Windows-1252 cannot hold are shown in FenetreHorsCodage; the teacher may have
    // them replaced, and the title is checked again, so only a title the file can hold goes on.
    if (const QList<ChampHorsCodage> champs = champs_hors_codage(champ, titre); !champs.isEmpty()) {
        FenetreHorsCodage fenetre(mEtat.titreEditeur, champs, this);
        fenetre.exec();
        if (fenetre.choix() == FenetreHorsCodage::Choix::Remplacer)
            titre = remplace_1252(titre);
        if (!champs_hors_codage(champ, titre).isEmpty())
            return; // nothing created: the teacher asks again with other words
    }
    // A theme made by hand may lack its questionnaire folder.
    QDir().mkpath(resoudre_chemin(mDossiers.questions));
    // The number shown when the theme was clicked may have been taken since
    // by another editor: the next free one is taken then.
    QString erreur;
    // Numbers are tried from mProchainNumero upward, skipping taken ones; e.g. with
    // mProchainNumero 3 and SERIE_03.TXT made meanwhile elsewhere, SERIE_04.TXT is created. A
    // failure message names the number first tried.
    if (cree_questionnaire_libre(mDossiers.questions, mProchainNumero, titre, &erreur).isEmpty()) {
        mContexte.services.messages->affiche(
            tr("Le fichier questionnaire : ")
                + QDir::toNativeSeparators(fichier_serie(mDossiers.questions, mProchainNumero)).toUpper()
                + tr(" n'a pas pu être créé.") + QStringLiteral("\r\n") + erreur,
            Messages::Icone::Avertissement, Messages::Boutons::Ok, mEtat.titreEditeur);
    }
    // Reread in every case, so the new questionnaire, the next number and any blocking file are
    // current for the theme clicked last.
    listerQuestionnaires(mTheme);
}

} // namespace kav
