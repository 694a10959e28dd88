#include "editeur.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/services.h"
#include "ui/application.h"
#include "ui/lecteurqt.h"
#include "ui/messagesqt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    kav::prepare_application(application);

    kav::MessagesQt messages;
    kav::dossier_executables() = QCoreApplication::applicationDirPath();
    const kav::ChoixDossier dossier = kav::prepare_dossier(
        kav::environnement_courant(kav::dossier_executables(), QCoreApplication::arguments()),
        messages);
    kav::initialise_dossiers_editeur(dossier.dossier);

    kav::HasardStandard hasard;
    kav::LecteurQt lecteur;
    kav::Horloge horloge;
    kav::EtatEditeur etat;
    kav::ContexteEditeur contexte{{&messages, &hasard, &lecteur, &horloge}, &etat};

    kav::Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    if (!dossier.modifiable)
        editeur.passeEnLectureSeule(dossier.dossier);
    return application.exec();
}
