#include "commandeediteur.h"
#include "editeur.h"

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/hasard.h"
#include "core/services.h"
#include "ui/application.h"
#include "ui/lecteurqt.h"
#include "ui/messagesqt.h"

#include "fenetreverification.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // "--verifier DOSSIER_DU_THEME": the theme check on standard output, with
    // no window and no display needed.
    if (argc >= 2 && std::strcmp(argv[1], "--verifier") == 0) {
        // Fonts measure the board's labels; no window opens and no display
        // is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        kav::prepare_application(application);
        QTextStream sortie(stdout);
        sortie.setEncoding(QStringConverter::Utf8);
        if (argc != 3) {
            QTextStream(stderr) << QStringLiteral("Usage : Editeur --verifier DOSSIER_DU_THEME") << Qt::endl;
            return 1;
        }
        return kav::verifie_en_ligne(QString::fromLocal8Bit(argv[2]), sortie);
    }
    // The commands for a whole bank run without any window, so without a
    // display either.
    {
        QStringList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (kav::est_commande_editeur(arguments)) {
            QCoreApplication application(argc, argv);
            QTextStream sortie(stdout);
            QTextStream erreurs(stderr);
            return kav::execute_commande_editeur(arguments, sortie, erreurs);
        }
    }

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
