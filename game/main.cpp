#include "contextejeu.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/son.h"
#include "decors.h"
#include "echellejeu.h"
#include "etatjeu.h"
#include "lanceur.h"
#include "service.h"
#include "ui/application.h"
#include "ui/lecteurqt.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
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
    if (!dossier.existe) {
        // A mistyped folder: said as such, and nothing is made there.
        messages.affiche(kav::texte_dossier_absent(dossier), kav::Messages::Icone::Erreur,
                         kav::Messages::Boutons::Ok, QStringLiteral("Problème !"));
        return 1;
    }
    kav::initialise_dossiers_jeu(dossier.dossier, messages);

    kav::Sonorisation sons(lecteur, hasard);
    sons.setDossierRessources(kav::dossiers().ressources);
    kav::Service service(messages, sons);
    kav::EtatJeu etat;
    kav::ContexteJeu contexte{{&messages, &hasard, &lecteur, &horloge}, &sons, &service, &etat};
    kav::Lanceur lanceur(messages);

    kav::Decors decors(contexte, lanceur);
    messages.setParent(&decors);
    QObject::connect(&decors, &kav::Decors::termine, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    decors.show();
    return application.exec();
}
