// Not a test: opens a questionnaire of fifteen questions, deletes the
// twelfth, and saves a picture of the open "Edition" menu naming that change,
// for a person to look at.
// Run under Xvfb: capture_edition OUTPUT_FOLDER

#include "arbrecapture.h"
#include "editeur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace kav;
using namespace kav::essai;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const ArbreCapture arbre(QStringLiteral("ANIMAUX"), QStringLiteral("Les animaux"));
    const QString serie = arbre.serie(3);
    QList<FicheQuestion> fiches;
    for (int i = 1; i <= 15; ++i) {
        FicheQuestion f;
        f.question = QStringLiteral("Combien de pattes a l'animal n° %1 ?").arg(i);
        f.reponses = {QStringLiteral("Quatre"), QStringLiteral("Deux"), QStringLiteral("Six"),
                      QStringLiteral("Huit"), QStringLiteral("Aucune")};
        fiches.append(f);
    }
    ecrit_questionnaire(serie, QStringLiteral("Les pattes"), fiches);

    // Every question box is answered "Oui".
    FakeServices services;
    EtatEditeur etat;
    ContexteEditeur contexte{services.services(), &etat};
    Editeur editeur(contexte);
    editeur.show();
    editeur.ouvreQuestionnaire(serie);
    auto *suivant = editeur.findChild<QPushButton *>(QStringLiteral("btn_suivant"));
    while (editeur.questionCourante() < 12)
        suivant->click();
    editeur.findChild<QPushButton *>(QStringLiteral("btn_supprimer"))->click();

    auto *edition = editeur.findChild<QMenu *>(QStringLiteral("M_Edition"));
    QTimer::singleShot(400, &editeur, [&] { editeur.menuBar()->setActiveAction(edition->menuAction()); });
    QTimer::singleShot(1200, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QStringLiteral("/menu_edition.png"));
        application.quit();
    });
    return application.exec();
}
