/*
 * Runs the theme window, which creates a theme folder with its descriptor or, after
 * prepareModification, rewrites the descriptor of an existing theme. prepareModification fixes the
 * folder name by disabling its box, fills the boxes from DESCR.TXT and hands that file to the
 * GardeFichier; creer then checks the texts' encoding, asks the guard about changes made elsewhere
 * and passes the fields to enregistre_theme. Whether the name box is enabled is the mode itself:
 * enabled means a new theme. The window is accepted only when the descriptor was written.
 */
#include "themes/creerepertoire.h"

#include "themes/catalogue.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/langues.h"
#include "base/fenetrehorscodage.h"
#include "base/fenetres.h"
#include "garde/gardefichier.h"
#include "ui/application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kav {

CreeRepertoire::CreeRepertoire(ContexteEditeur &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint)
    , mContexte(contexte)
{
    setObjectName(QStringLiteral("crée_répertoire"));
    setWindowTitle(tr("KAVRILO - EDITEUR : Nouveau thème"));
    setModal(true);
    look::fenetre(this);
    setFixedSize(px(8025), px(3135));
    mGarde = new GardeFichier(GardeFichier::Genre::Descripteur, contexte, contexte.etat->titreEditeur, this);

    look::etiquette(this, QStringLiteral("Etiq(0)"), tr("Nom du répertoire :"), 960, 180, 1695, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::etiquette(this, QStringLiteral("Etiq(2)"),
                    tr("(au format MS/DOS - 8 caractères maxi. Ex : MATH)"), 4020, 180, 3855, 255)
        ->setFont(look::sansSerif(false));
    look::etiquette(this, QStringLiteral("Etiq(1)"), tr("Description du thème :"), 660, 600, 1995, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::etiquette(this, QStringLiteral("Etiq(3)"), tr("Questionnaires réalisés par :"), 180, 1020, 2475, 255)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each line edit starts at 2700 units from the left and is 285 high; only its top and width
    // vary.
    auto boite = [this](const QString &nom, int h, int l) {
        auto *b = new QLineEdit(this);
        b->setObjectName(nom);
        b->setGeometry(px(2700), px(h), px(l), px(285));
        look::couleurTexte(b, look::marine);
        return b;
    };
    mRepertoire = boite(QStringLiteral("saisie_répertoire"), 180, 1095);
    mDescripteur = boite(QStringLiteral("saisie_descripteur"), 600, 4875);
    mAuteur = boite(QStringLiteral("Saisie_auteur"), 1020, 4875);

    mExplications = new QCheckBox(tr("Donner les explications même en cas de réponse juste"), this);
    mExplications->setObjectName(QStringLiteral("Coche_explications"));
    // Wide enough for the whole sentence in the mapped font, short of the
    // buttons on the right.
    mExplications->setGeometry(px(180), px(1500), px(4875), px(255));
    mExplications->setFont(look::sansSerif(false));
    // For pupils who cannot read yet: the game starts with reading aloud on.
    mLectureVoix = new QCheckBox(tr("Lire les questions à voix haute (jeunes élèves)"), this);
    mLectureVoix->setObjectName(QStringLiteral("Coche_lectureVoix"));
    mLectureVoix->setGeometry(px(180), px(1860), px(4875), px(255));
    mLectureVoix->setFont(look::sansSerif(false));

    // Which voice reads each text aloud: a language lesson asks in French
    // and answers in the language taught.
    auto langues_ = [this](const QString &nom, const QString &texte, int i, int h) {
        look::etiquette(this, QStringLiteral("Etiq(%1)").arg(i), texte, 180, h + 30, 2475, 255)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *liste = new QComboBox(this);
        liste->setObjectName(nom);
        liste->setGeometry(px(2700), px(h), px(2355), px(315));
        for (const Langue &l : langues())
            liste->addItem(l.nom, l.code);
        return liste;
    };
    mLangueQuestions = langues_(QStringLiteral("liste_langueQuestions"), tr("Langue des questions :"), 4, 2280);
    mLangueReponses = langues_(QStringLiteral("liste_langueRéponses"), tr("Langue des réponses :"), 5, 2670);

    auto *annuler = look::bouton(this, QStringLiteral("btn_annuler"), tr("&Annuler"), 5160, 1440, 1155, 375);
    auto *creer = look::bouton(this, QStringLiteral("btn_créer"), tr("&Ok"), 6420, 1440, 1155, 375);
    // Enter in any box runs creer through the default button.
    creer->setDefault(true);
    creer->setAutoDefault(true);

    setTabOrder(mRepertoire, mDescripteur);
    setTabOrder(mDescripteur, mAuteur);
    setTabOrder(mAuteur, mExplications);
    setTabOrder(mExplications, mLectureVoix);
    setTabOrder(mLectureVoix, mLangueQuestions);
    setTabOrder(mLangueQuestions, mLangueReponses);
    setTabOrder(mLangueReponses, creer);
    setTabOrder(creer, annuler);

    // Ok does not accept by itself: creer accepts only after a successful write, otherwise the
    // window stays open.
    connect(creer, &QPushButton::clicked, this, &CreeRepertoire::creer);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    look::centre(this);
}

void CreeRepertoire::prepareModification(const QString &dossierTheme)
{
    QString dossier = dossierTheme;
    // Trailing separators of either kind are dropped so the last component is the folder; e.g.
    // "C:\THEMES\MATH\" becomes "C:\THEMES\MATH", coupe is 9 and the name is "MATH"; with no
    // separator coupe is -1 and the whole text is kept.
    while (dossier.endsWith(QLatin1Char('/')) || dossier.endsWith(QLatin1Char('\\')))
        dossier.chop(1);
    const int coupe = std::max(dossier.lastIndexOf(QLatin1Char('/')), dossier.lastIndexOf(QLatin1Char('\\')));
    mRepertoire->setText(dossier.mid(coupe + 1));
    mRepertoire->setEnabled(false);
    const QString descripteur = dans_dossier(avec_separateur(dossier), QStringLiteral("DESCR.TXT"));
    // The guard is given the descriptor when it is read, before the teacher edits anything.
    mGarde->ouvre(descripteur);
    // The first three lines are read as text, a missing line giving an empty string through
    // value(); the box is checked only when line three's numeric value is 1.
    const QStringList lignes = lit_lignes(descripteur);
    mDescripteur->setText(lignes.value(0));
    mAuteur->setText(lignes.value(1));
    mExplications->setChecked(valeur_numerique(lignes.value(2)) == 1);
    // Reading aloud and the languages come from the whole file parsed as a descriptor.
    const Descripteur lu = descripteur_depuis_octets(lit_octets(descripteur));
    mLectureVoix->setChecked(lu.lectureVoix);
    // findData gives -1 for a code absent from langues(); max falls back to the first language.
    mLangueQuestions->setCurrentIndex(std::max(0, mLangueQuestions->findData(lu.langueQuestions)));
    mLangueReponses->setCurrentIndex(std::max(0, mLangueReponses->findData(lu.langueReponses)));
}

void CreeRepertoire::creer()
{
    // In a read-only tree the window closes as with Annuler, writing nothing.
    if (mContexte.etat->lectureSeule) {
        reject();
        return;
    }
    // An empty folder name keeps the window open with nothing written.
    if (mRepertoire->text().isEmpty())
        return;
    // The descriptor is a Windows-1252 file too.
    if (const QList<ChampHorsCodage> champs = champs_hors_codage(
            Descripteur{mDescripteur->text(), mAuteur->text(), 0});
        !champs.isEmpty()) {
        FenetreHorsCodage fenetre(mContexte.etat->titreEditeur, champs, this);
        fenetre.exec();
        if (fenetre.choix() == FenetreHorsCodage::Choix::Remplacer) {
            mDescripteur->setText(remplace_1252(mDescripteur->text()));
            mAuteur->setText(remplace_1252(mAuteur->text()));
        }
        if (!champs_hors_codage(Descripteur{mDescripteur->text(), mAuteur->text(), 0}).isEmpty())
            return; // the window stays open for the teacher to rephrase
    }
    // Another teacher may have changed it while this window was open.
    if (!mRepertoire->isEnabled()
        && mGarde->avantEcriture() == GardeFichier::AvantEcriture::Annuler)
        return;
    Descripteur d;
    d.description = mDescripteur->text();
    d.auteur = mAuteur->text();
    d.explications = mExplications->isChecked() ? 1 : 0;
    d.lectureVoix = mLectureVoix->isChecked();
    d.langueQuestions = mLangueQuestions->currentData().toString();
    d.langueReponses = mLangueReponses->currentData().toString();
    // The enabled name box is the nouveau flag; enregistre_theme shows its own warnings for every
    // other result.
    const ResultatTheme r = enregistre_theme(dossiers().themes, mRepertoire->text(),
                                             mRepertoire->isEnabled(), d,
                                             *mContexte.services.messages,
                                             mContexte.etat->titreEditeur);
    // Only Ecrit records the write in the guard and closes the window; any other result leaves it
    // open for another try.
    if (r == ResultatTheme::Ecrit) {
        mGarde->ecrit(mGarde->chemin());
        accept();
    }
}

} // namespace kav
