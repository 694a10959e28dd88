// Not a test: opens the editor on a questionnaire of one question and waits
// for a file dragged from another program onto the question's picture field,
// as a file manager sends it (text/uri-list). It prints where that field is
// on the screen, so that a script can drive the drag with xdotool, and once
// the drop is done saves a picture of the screen and prints the field's name.
// Run under Xvfb: capture_depot OUTPUT.png [SECONDS]

#include "arbrecapture.h"
#include "editeur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/services.h"
#include "core/theme.h"
#include "ui/application.h"
#include "ui/messagesqt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace kav;
using namespace kav::essai;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 2)
        return 2;
    const QString sortie = a.at(1);
    const int secondes = a.value(2, QStringLiteral("30")).toInt();
    const ArbreCapture arbre(QStringLiteral("FERME"), QStringLiteral("La ferme"));
    const QString serie = arbre.serie(1);
    FicheQuestion f;
    f.question = QStringLiteral("Qui fait meuh ?");
    f.reponses = {QStringLiteral("La vache"), QStringLiteral("Le chat"), QStringLiteral("Le coq"),
                  QStringLiteral("Le cochon"), QStringLiteral("Le chien")};
    ecrit_questionnaire(serie, QStringLiteral("Les animaux"), {f});

    ServicesCapture services(arbre);
    MessagesQt &messages = services.messages;
    ContexteEditeur &contexte = services.contexte;

    Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    // The questionnaire opened as the chooser opens it, its theme's folders
    // already chosen.
    editeur.ouvreQuestionnaire(serie);

    auto *champ = editeur.findChild<QLabel *>(QStringLiteral("Etiqu_image"));
    const QPoint centre = champ->mapToGlobal(champ->rect().center());
    QTextStream(stdout) << centre.x() << ' ' << centre.y() << Qt::endl;

    // Done once the field names a picture, or when the time is up.
    QTimer attente;
    QObject::connect(&attente, &QTimer::timeout, &editeur, [&] {
        if (champ->text().isEmpty())
            return;
        attente.stop();
        QTimer::singleShot(300, &editeur, [&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(sortie);
            QTextStream(stdout) << "image : " << champ->text() << Qt::endl;
            application.exit(0);
        });
    });
    attente.start(100);
    QTimer::singleShot(secondes * 1000, &application, [&] { application.exit(1); });
    return application.exec();
}
