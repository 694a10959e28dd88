#include "contextejeu.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/journalresultats.h"
#include "core/son.h"
#include "decors.h"
#include "echellejeu.h"
#include "etatjeu.h"
#include "lanceur.h"
#include "optionsjeu.h"
#include "service.h"
#include "ui/application.h"
#include "ui/lecteurqt.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            const QString usage =
                QStringLiteral("Utilisation : Kavrilo [--dossier DOSSIER] [--echelle F] [--une-partie] "
                               "[--sans-resultats]\n"
                               "  --dossier DOSSIER  le dossier du programme (ressources, thèmes, circuits)\n"
                               "  --echelle F        l'échelle d'affichage, de 0,5 à 8\n")
                + kav::OptionsJeu::aide();
            std::fputs(usage.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    kav::prepare_application(application);
    QApplication::setQuitOnLastWindowClosed(false);
    // The board opens on the primary screen: the scale is chosen for it.
    const QScreen *ecran = QGuiApplication::primaryScreen();
    kav::EchelleJeu::applique(
        application, kav::EchelleJeu::choisit(ecran ? ecran->geometry().size() : QSize(),
                                              QCoreApplication::arguments(),
                                              qEnvironmentVariable("KAVRILO_ECHELLE")));

    kav::MessagesQt messages;
    kav::HasardStandard hasard;
    kav::LecteurQt lecteur;
    kav::Horloge horloge;
    kav::dossier_executables() = QCoreApplication::applicationDirPath();
    const kav::ChoixDossier dossier = kav::prepare_dossier(
        kav::environnement_courant(kav::dossier_executables(), QCoreApplication::arguments()),
        messages);
    kav::initialise_dossiers_jeu(dossier.dossier, messages);

    kav::Sonorisation sons(lecteur, hasard);
    sons.setDossierRessources(kav::dossiers().ressources);
    kav::Service service(messages, sons);
    kav::EtatJeu etat;
    kav::ContexteJeu contexte{{&messages, &hasard, &lecteur, &horloge}, &sons, &service, &etat};
    kav::Lanceur lanceur(messages);

    const QSettings reglages(kav::OptionsJeu::organisation(), kav::OptionsJeu::application());
    const kav::OptionsJeu options = kav::OptionsJeu::lit(QCoreApplication::arguments(), &reglages);

    kav::JournalResultats journal(kav::dossier_resultats_courant());
    if (options.resultats)
        contexte.journal = &journal;

    kav::Decors decors(contexte, lanceur);
    decors.setEnchaine(!options.unePartie);
    messages.setParent(&decors);
    QObject::connect(&decors, &kav::Decors::termine, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    decors.show();
    return application.exec();
}
