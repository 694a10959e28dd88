// Not a test: lays out a small data tree and saves pictures of the circuit
// editor (mid-drawing, with the loop check's refusal over its red trail, and
// with its "Edition" menu naming the change to undo) and of the media check with its four lists filled, for a person to look at.
// Run under Xvfb: captures OUTPUT_FOLDER

#include "controle/archivage.h"
#include "circuit/pplan.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/services.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace kav;

namespace {

void ecran(const QString &chemin)
{
    QGuiApplication::primaryScreen()->grabWindow(0).save(chemin);
}

// Saves the screen, then closes the message box that is up.
void captureLaBoite(const QString &chemin)
{
    QTimer::singleShot(600, qApp, [chemin] {
        ecran(chemin);
        if (QWidget *boite = QApplication::activeModalWidget())
            boite->close();
    });
}

void glisse(PPlan &plan, bool palette, int numero, int cible)
{
    plan.commenceGlisser(palette ? plan.piecePalette(numero) : plan.carre(numero));
    plan.deposeSurCase(cible);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir arbre;
    const QString racine = arbre.path() + QLatin1Char('/');
    QDir().mkpath(racine + QStringLiteral("CIRCUITS"));
    dossiers().programme = racine;
    dossiers().themes = racine + QStringLiteral("themes/");

    MessagesQt messages;
    Horloge horloge;
    EtatEditeur etat;
    ContexteEditeur contexte;
    contexte.services.messages = &messages;
    contexte.services.horloge = &horloge;
    contexte.etat = &etat;

    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("--souris")) {
        // The window alone, for real drags driven from outside (xdotool).
        PPlan plan(contexte);
        plan.exec();
        return 0;
    }

    {
        PPlan plan(contexte);
        plan.setGlisserReel(false);
        plan.show();
        // A loop round the board's middle, one bend short.
        glisse(plan, true, 7, 9);
        glisse(plan, true, 1, 10);
        glisse(plan, false, 10, 11);
        glisse(plan, false, 10, 12);
        glisse(plan, true, 3, 13);
        glisse(plan, true, 2, 20);
        glisse(plan, true, 6, 27);
        glisse(plan, false, 10, 26);
        glisse(plan, false, 10, 25);
        glisse(plan, false, 10, 24);
        glisse(plan, true, 5, 30);
        QCoreApplication::processEvents();
        captureLaBoite(sortie + QStringLiteral("/pplan_refus.png"));
        plan.enregistrer();
        QCoreApplication::processEvents();
        plan.grab().save(sortie + QStringLiteral("/pplan_apres.png"));
        // Closed: the missing bends, then saved.
        glisse(plan, true, 4, 23);
        glisse(plan, true, 2, 16);
        plan.commenceGlisser(plan.carre(30));
        plan.deposeSurPoubelle();
        captureLaBoite(sortie + QStringLiteral("/pplan_sauve.png"));
        plan.enregistrer();
        plan.grab().save(sortie + QStringLiteral("/pplan_ferme.png"));
    }

    {
        // A bend just laid: the "Edition" menu offers to take it back.
        PPlan plan(contexte);
        plan.setGlisserReel(false);
        plan.show();
        glisse(plan, true, 7, 9);
        glisse(plan, true, 1, 10);
        glisse(plan, false, 10, 11);
        glisse(plan, true, 3, 12);
        auto *barre = plan.findChild<QMenuBar *>();
        QTimer::singleShot(300, &plan, [&plan, barre] {
            barre->setActiveAction(plan.findChild<QMenu *>(QStringLiteral("M_edition"))->menuAction());
        });
        QTimer::singleShot(1000, &plan, [&plan, sortie] {
            ecran(sortie + QStringLiteral("/circuit_edition.png"));
            if (QWidget *menu = QApplication::activePopupWidget())
                menu->close();
            plan.reject();
        });
        plan.exec();
    }

    const QString theme = dossiers().themes + QStringLiteral("ANIMAUX/");
    for (const char *d : {"QUESTION", "IMAGES", "SON"})
        QDir().mkpath(theme + QLatin1String(d));
    etat.dossierQuestions = theme + QStringLiteral("QUESTION/");
    etat.dossierImages = theme + QStringLiteral("IMAGES/");
    etat.dossierSons = theme + QStringLiteral("SON/");
    etat.filtreMedia = QStringLiteral("*.BMP");
    ecrit_lignes(etat.dossierQuestions + QStringLiteral("SERIE_01.TXT"),
                 {QStringLiteral("3"), QStringLiteral("Les animaux de la ferme"),
                  QStringLiteral("Qui fait meuh ?"), QStringLiteral("@VACHE.BMP"),
                  QStringLiteral("*@AIDE_VACHE.BMP"), QStringLiteral("@cochon.bmp"),
                  QStringLiteral("&@POULE.BMP"), QStringLiteral("@CANARD.BMP"),
                  QStringLiteral("@LAPIN.BMP"), QStringLiteral("@MOUTON.BMP")});
    for (const char *f : {"VACHE.BMP", "COCHON.BMP", "POULE.BMP", "CHEVAL.BMP", "ANE.BMP",
                          "VIEUX_TRACTEUR.BMP", "LAPIN.BMP"}) {
        QFile fichier(etat.dossierImages + QLatin1String(f));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write("BM");
    }
    Archivage archivage(contexte);
    archivage.show();
    QCoreApplication::processEvents();
    QTimer::singleShot(400, &archivage, [&] {
        ecran(sortie + QStringLiteral("/archivage_ecran.png"));
        archivage.grab().save(sortie + QStringLiteral("/archivage.png"));
        archivage.accept();
    });
    archivage.exec();
    return 0;
}
