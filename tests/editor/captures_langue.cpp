// Not a test: pictures of the editor's main windows in one interface
// language, for a person to check that the texts fit their controls.
// Run: captures_langue OUTPUT_FOLDER fr|en [SCALE]

#include "arbrecapture.h"
#include "circuit/pplan.h"
#include "controle/fenetreverification.h"
#include "editeur.h"
#include "resultats/fenetreresultats.h"
#include "themes/choixfichier.h"
#include "themes/creerepertoire.h"

#include "core/journalresultats.h"
#include "core/langueinterface.h"
#include "core/theme.h"
#include "ui/application.h"

#include <QApplication>
#include <QTest>
#include <QDir>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace kav;
using namespace kav::essai;

namespace {

// Shows the window and lets pending events run so it is laid out and painted. grab then renders
// only this widget, so other windows stay out of the picture.
void sauve(QWidget &fenetre, const QString &chemin)
{
    fenetre.show();
    QApplication::processEvents();
    fenetre.grab().save(chemin);
}

} // namespace

int main(int argc, char *argv[])
{
    // The arguments are the output folder, then the language (defaulting to "fr"), then an
    // optional scale.
    const QString langue = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("fr");
    if (argc > 3)
        fixe_echelle(QString::fromLocal8Bit(argv[3]).toDouble());
    // The scale and the language are set before QApplication is built. A language that
    // fixe_langue_interface refuses ends the program with code 2.
    if (!fixe_langue_interface(langue))
        return 2;
    QApplication application(argc, argv);
    prepare_application(application);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    // For "en" the suffix is "_en.png", so the editor's picture is named "editeur_en.png".
    const QString suffixe = QLatin1Char('_') + langue + QStringLiteral(".png");

    const ArbreCapture arbre(QStringLiteral("ANIM"), QStringLiteral("Les animaux"));
    FicheQuestion f;
    f.question = QStringLiteral("Quel animal miaule ?");
    f.reponses = {QStringLiteral("le chat"), QStringLiteral("le chien"), QStringLiteral("la vache"),
                  QStringLiteral("le loup"), QStringLiteral("la poule")};
    ecrit_questionnaire(arbre.serie(1), QStringLiteral("Les cris"), {f});

    // The results record lives in a temporary folder of its own, apart from the theme tree.
    QTemporaryDir journal;
    const JournalResultats notes(journal.path());
    for (int i = 0; i < 3; ++i) {
        LigneResultat l;
        l.quand = QDateTime::currentDateTime().addSecs(-60 * i);
        l.theme = QStringLiteral("ANIM");
        l.questionnaire = 1;
        l.titre = QStringLiteral("Les cris");
        l.question = 1;
        l.texte = f.question;
        l.juste = i == 0;
        l.clicsFaux = i == 0 ? 0 : 1;
        l.secondes = 4 + i;
        l.reponseFausse = i == 0 ? QString() : QStringLiteral("le chien");
        notes.note(l);
    }

    ServicesCapture services(arbre);
    Editeur editeur(services.contexte);
    services.messages.setParent(&editeur);
    editeur.ouvreQuestionnaire(arbre.serie(1));
    sauve(editeur, sortie + QStringLiteral("/editeur") + suffixe);

    {
        // Each window lives in its own block, so it is destroyed once saved, before the next one
        // opens over the editor.
        CreeRepertoire theme(services.contexte, &editeur);
        theme.prepareModification(arbre.theme());
        sauve(theme, sortie + QStringLiteral("/theme") + suffixe);
    }
    {
        ChoixFichier choix(services.contexte, ChoixFichier::Mode::Ouverture, &editeur);
        sauve(choix, sortie + QStringLiteral("/choix") + suffixe);
    }
    {
        FenetreResultats resultats(services.contexte, arbre.theme(), journal.path() + QLatin1Char('/'), 1,
                                   &editeur);
        // The record is read on a thread of its own: the picture shows the
        // table once it is filled.
        QTest::qWaitFor([&] { return resultats.estLu(); }, 20000);
        // If qWaitFor times out after 20 seconds, the picture is still saved, with whatever the
        // table holds by then.
        sauve(resultats, sortie + QStringLiteral("/resultats") + suffixe);
    }
    {
        PPlan plan(services.contexte, &editeur);
        sauve(plan, sortie + QStringLiteral("/circuits") + suffixe);
    }
    {
        FenetreVerification verification(arbre.theme(), &editeur);
        sauve(verification, sortie + QStringLiteral("/verification") + suffixe);
    }
    // Every picture is saved synchronously, so the program ends without entering the event loop.
    return 0;
}
