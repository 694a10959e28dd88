// Not a test: the question panel of the editor with its "Créer la voix"
// buttons, a question whose sound was just made by the voice, for a person
// to look at; then the theme window with its reading-aloud box ticked.
// Run under Xvfb: capture_voix EDITOR.png THEME.png

#include "themes/creerepertoire.h"
#include "arbrecapture.h"
#include "editeur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/services.h"
#include "core/theme.h"
#include "fakes.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace kav;
using namespace kav::essai;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("editeur_creer_voix.png");
    const ArbreCapture arbre(QStringLiteral("NOMBRES"), QStringLiteral("Compter jusqu'à 10"));
    const QString theme = arbre.theme();
    const QString serie = arbre.serie(3);
    FicheQuestion f;
    f.question = QStringLiteral("Combien de pattes a un chat ?");
    f.reponses = {QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("8"),
                  QStringLiteral("3")};
    f.texteAide = QStringLiteral("Compte les pattes du chat sur l'image.\r\n");
    f.texteExplication = QStringLiteral("Un chat a deux pattes devant et deux pattes derrière.\r\n");
    ecrit_questionnaire(serie, QStringLiteral("Les animaux"), {f});

    FakeVoix voix;
    ServicesCapture services(arbre, &voix);
    MessagesQt &messages = services.messages;
    ContexteEditeur &contexte = services.contexte;

    Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    // The questionnaire opened as the chooser opens it, its theme's folders
    // already chosen.
    editeur.ouvreQuestionnaire(serie);
    // The question's and the help's voices made; the explanation's not yet.
    editeur.creerVoix(PartieVoix::Question);
    editeur.creerVoix(PartieVoix::Aide);
    const QString sortieTheme = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("theme_lecture_voix.png");
    QTimer::singleShot(500, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie);
        editeur.hide();
        auto *fenetre = new CreeRepertoire(contexte, &editeur);
        fenetre->prepareModification(theme);
        fenetre->findChild<QCheckBox *>(QStringLiteral("Coche_lectureVoix"))->setChecked(true);
        fenetre->show();
        QTimer::singleShot(400, &editeur, [&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(sortieTheme);
            QApplication::quit();
        });
    });
    return application.exec();
}
