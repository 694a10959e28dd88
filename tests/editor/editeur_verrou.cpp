// A second editor for the tests of locks: the real editor window, run in a
// process of its own (offscreen), that opens one questionnaire as
// "&Ouvrir..." does once it is chosen, says on its standard output what it
// made of it, and keeps it open until it reads "fin" on its standard input
// (or is killed). Its message boxes are the recording fakes: each text they
// were given is printed.
//
//   editeur_verrou tient <dossier du thème> <questionnaire>
//   editeur_verrou remplace <fichier> <source>   (another program's save)

#include "themes/catalogue.h"
#include "editeur.h"
#include "garde/gardefichier.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "fakes.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

using namespace kav;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("remplace"))
        return ecrit_octets(arguments.at(2), lit_octets(arguments.at(3))) ? 0 : 1;
    if (arguments.size() != 4 || arguments.at(1) != QLatin1String("tient"))
        return 2;

    FakeServices fakes;
    fakes.horloge.instant = QDateTime::currentDateTime();
    EtatEditeur etat;
    const DossiersTheme d = dossiers_du_theme(arguments.at(2));
    etat.dossierImages = d.images;
    etat.dossierSons = d.sons;
    etat.dossierQuestions = d.questions;
    ContexteEditeur contexte{fakes.services(), &etat};
    Editeur editeur(contexte);
    QTextStream sortie(stdout);
    const bool ouvert = editeur.ouvreQuestionnaire(arguments.at(3));
    for (const QString &texte : fakes.messages.textes())
        sortie << "message " << QString(texte).replace(QStringLiteral("\r\n"), QStringLiteral(" | ")) << '\n';
    sortie << "ouvert " << (!ouvert ? "non" : editeur.garde().lectureSeule() ? "lecture-seule" : "modifiable")
           << '\n';
    sortie.flush();

    QSocketNotifier entree(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&entree, &QSocketNotifier::activated, &application, [&] {
        char tampon[256];
        const ssize_t n = ::read(STDIN_FILENO, tampon, sizeof tampon);
        if (n <= 0 || QByteArray(tampon, static_cast<int>(n)).contains("fin")) {
            editeur.garde().ferme();
            application.quit();
        }
    });
    return application.exec();
}
