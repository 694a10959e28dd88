#include "editeur.h"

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
    kav::initialise_dossiers_editeur(QCoreApplication::applicationDirPath());

    kav::MessagesQt messages;
    kav::HasardStandard hasard;
    kav::LecteurQt lecteur;
    kav::Horloge horloge;
    kav::EtatEditeur etat;
    kav::ContexteEditeur contexte{{&messages, &hasard, &lecteur, &horloge}, &etat};

    kav::Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    return application.exec();
}
