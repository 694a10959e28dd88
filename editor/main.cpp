#include "editeur.h"

#include "core/dossiers.h"
#include "ui/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    kav::prepare_application(application);
    kav::initialise_dossiers_editeur(QCoreApplication::applicationDirPath());
    kav::Editeur editeur;
    editeur.show();
    return application.exec();
}
