/*
 * Checks a theme folder with the editor's own readers and reports the result either on text
 * streams for the command line or in a modal window. verifie_theme_editeur adds the options only
 * the editor can supply and passes them to verifie_theme. entete_verification and ligne_langues
 * turn the result and the theme's descriptor into a header and an optional languages line.
 * verifie_en_ligne writes these and every finding line, then turns the verdict into an exit code.
 * FenetreVerification shows the same header and lines, coloured by what each finding does to the
 * theme.
 */
#include "controle/fenetreverification.h"

#include "ui/etiquettecase.h"

#include <QGuiApplication>

#include "core/dossiers.h"
#include "core/langues.h"
#include "core/voix.h"
#include "core/theme.h"
#include "base/fenetres.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextStream>
#include <QCoreApplication>

namespace kav {

namespace {

// Serves as the check's picture test: a file counts as readable only when the game's loader
// returns a non-null image.
bool imageLisible(const QString &chemin)
{
    // The same reader as the game's, which also takes short BMP palettes.
    return !charge_image_fichier(chemin).isNull();
}

const QColor kRougeSombre(128, 0, 0);
const QColor kVertSombre(0, 128, 0);

} // namespace

// The options arrive by value and the picture test, neighbouring descriptions and, when present,
// the font measure are always overwritten; absenceVoix is set only when voix is given, so a null
// voix keeps the caller's.
VerificationTheme verifie_theme_editeur(const QString &dossierTheme, OptionsVerification options,
                                        const Voix *voix)
{
    options.imageLisible = imageLisible;
    if (voix)
        options.absenceVoix = [voix](const QString &langue) { return voix->absence_langue(langue); };
    options.descriptionsVoisines = true;
    // Text is measured only where fonts are at hand.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        options.titreSurPlateau = titre_sur_plateau;
    return verifie_theme(dossierTheme, options);
}

QString entete_verification(const VerificationTheme &verification)
{
    // pret is tested first, so a ready theme gets the no-remark line even though it is offered
    // too.
    if (verification.pret())
        return QCoreApplication::translate("kav::FenetreVerification", "Les questionnaires enregistrés n'appellent aucune remarque.");
    if (verification.offert())
        return QCoreApplication::translate("kav::FenetreVerification", "Le jeu propose ce thème, mais ces points l'affaiblissent (fichiers tels qu'enregistrés) :");
    return QCoreApplication::translate("kav::FenetreVerification", "Le jeu ne propose pas ce thème tant que les points en rouge demeurent (fichiers tels qu'enregistrés) :");
}

QString ligne_langues(const QString &dossierTheme)
{
    const std::optional<Descripteur> d = lit_descripteur(dossierTheme);
    if (!d)
        return QString();
    const Langue *questions = langue(d->langueQuestions);
    const Langue *reponses = langue(d->langueReponses);
    // An unknown code on either side, or French on both sides, gives no line; one non-French side
    // is enough to state both.
    if (!questions || !reponses
        || (questions->code == langueFrancaise() && reponses->code == langueFrancaise()))
        return QString();
    return QCoreApplication::translate("kav::FenetreVerification", "Langues : questions en %1, réponses en %2.")
        .arg(questions->nom.toLower(), reponses->nom.toLower());
}

int verifie_en_ligne(const QString &dossierTheme, bool strict, QTextStream &sortie,
                     QTextStream &erreurs, const Voix *voix)
{
    const QString dossier = resoudre_chemin(dossierTheme);
    // An empty argument is refused outright rather than trusting whatever folder resoudre_chemin
    // would make of it.
    if (dossierTheme.isEmpty() || !QFileInfo(dossier).isDir()) {
        erreurs << QCoreApplication::translate("kav::FenetreVerification", "Le dossier « ") << QDir::toNativeSeparators(dossierTheme)
                << QCoreApplication::translate("kav::FenetreVerification", " » n'existe pas.") << Qt::endl;
        return 1;
    }
    const VerificationTheme v = verifie_theme_editeur(avec_separateur(dossier), OptionsVerification(), voix);
    sortie << entete_verification(v) << Qt::endl;
    if (const QString langues = ligne_langues(avec_separateur(dossier)); !langues.isEmpty())
        sortie << langues << Qt::endl;
    for (const QString &ligne : v.lignes())
        sortie << ligne << Qt::endl;
    // Exit code: 1 when the game hides the theme; under strict, 1 also for an offered theme with
    // remarks; 0 otherwise. An offered theme that is not ready gives 0, or 1 with strict.
    if (!v.offert())
        return 1;
    return strict && !v.pret() ? 1 : 0;
}

FenetreVerification::FenetreVerification(const QString &dossierTheme, QWidget *parent, const Voix *voix)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("verification"));
    setWindowTitle(tr("KAVRILO - EDITEUR : vérification du thème"));
    setModal(true);
    look::fenetre(this);
    setFixedSize(px(9600), px(5400));

    {
        // The verification runs while sablier lives; the braces end it before the widgets are
        // built.
        Sablier sablier;
        mResultat = verifie_theme_editeur(dossierTheme, OptionsVerification(), voix);
    }

    const auto descripteur = lit_descripteur(dossierTheme);
    const QString nom = QDir(dossierTheme).dirName();
    // The trimmed description with the folder name in brackets, for example "Animaux (zoo)"; just
    // the folder name when there is no descriptor or the description is blank.
    const QString titre = descripteur && !descripteur->description.trimmed().isEmpty()
                              ? descripteur->description.trimmed() + QStringLiteral(" (") + nom + QLatin1Char(')')
                              : nom;
    auto *entete = look::etiquette(this, QStringLiteral("Etiq_theme"),
                                   tr("Thème : ") + titre, 120, 120, 9360, 255);
    // Plain text, so a description read from the theme is shown exactly as written and never taken
    // as rich text.
    entete->setTextFormat(Qt::PlainText);
    auto *explication = look::etiquette(this, QStringLiteral("Etiq_explication"),
                                        entete_verification(mResultat), 120, 420, 9360, 255);
    explication->setFont(look::sansSerif(false));

    mLignes = new QListWidget(this);
    mLignes->setObjectName(QStringLiteral("liste_constats"));
    mLignes->setGeometry(px(120), px(720), px(9360), px(3960));
    mLignes->setWordWrap(true);
    mLignes->setFont(look::sansSerif(false));
    mLignes->setSelectionMode(QAbstractItemView::NoSelection);
    mLignes->setFocusPolicy(Qt::NoFocus);
    const QStringList lignes = mResultat.lignes();
    for (int i = 0; i < lignes.size(); ++i) {
        auto *item = new QListWidgetItem(lignes.at(i), mLignes);
        QColor couleur = kVertSombre;
        // A ready theme keeps every line green. Otherwise each line takes its colour from constats
        // at the same index, which assumes lignes() gives one line per constat in the same order:
        // dark red for CacheLeTheme, look::marine for the rest.
        if (!mResultat.pret())
            couleur = mResultat.constats.at(i).portee == Constat::Portee::CacheLeTheme ? kRougeSombre
                                                                                       : look::marine;
        item->setForeground(couleur);
    }

    auto *fermer = look::bouton(this, QStringLiteral("btn_fermer"), tr("&Fermer"),
                                8040, 4860, 1440, 375);
    fermer->setDefault(true);
    fermer->setFocus();
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    look::centre(this);
}

} // namespace kav
