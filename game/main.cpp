#include "decors.h"

#include "core/dossiers.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    kav::prepare_application(application);
    kav::MessagesQt messages;
    kav::initialise_dossiers_jeu(QCoreApplication::applicationDirPath(), messages);
    kav::Decors decors;
    decors.show();
    return application.exec();
}
