// Not a test: a picture of the notice a teacher gets when the questionnaire
// they open is open in another editor, over the questionnaire opened
// read-only, for a person to look at. Another editor process (editeur_verrou,
// beside this program) holds the questionnaire as the user "marie".
// Run under Xvfb: capture_verrou OUTPUT_FOLDER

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
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using namespace kav;
using namespace kav::essai;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    const ArbreCapture arbre(QStringLiteral("ANIMAUX"), QStringLiteral("Les animaux"));
    const QString theme = arbre.theme();
    const QString serie = arbre.serie(3);
    FicheQuestion f;
    f.question = QStringLiteral("Quel animal ronronne quand il est content ?");
    f.reponses = {QStringLiteral("Le chat"), QStringLiteral("Le chien"), QStringLiteral("La poule"),
                  QStringLiteral("Le lapin"), QStringLiteral("La vache")};
    ecrit_questionnaire(serie, QStringLiteral("Les animaux"), {f});

    QProcess autre;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("USER"), QStringLiteral("marie"));
    autre.setProcessEnvironment(env);
    autre.start(QCoreApplication::applicationDirPath() + QStringLiteral("/editeur_verrou"),
                {QStringLiteral("tient"), theme, serie});
    autre.waitForReadyRead(20000);

    ServicesCapture services(arbre);
    MessagesQt &messages = services.messages;
    EtatEditeur &etat = services.etat;
    ContexteEditeur &contexte = services.contexte;

    Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    QTimer::singleShot(800, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QStringLiteral("/ouvert_ailleurs.png"));
        if (QWidget *boite = QApplication::activeModalWidget())
            boite->close();
    });
    editeur.ouvreQuestionnaire(serie);
    QEventLoop attente;
    QTimer::singleShot(300, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QStringLiteral("/ouvert_ailleurs_lecture_seule.png"));
        attente.quit();
    });
    attente.exec();

    // Then a questionnaire of its own, changed on disk before it is saved.
    const QString autreSerie = arbre.serie(4);
    ecrit_questionnaire(autreSerie, QStringLiteral("Les oiseaux"), {f});
    editeur.ouvreQuestionnaire(autreSerie);
    ecrit_questionnaire(autreSerie, QStringLiteral("Les oiseaux de Marie"), {f});
    QTimer::singleShot(600, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QStringLiteral("/modifie_par_ailleurs.png"));
        if (QWidget *boite = QApplication::activeModalWidget())
            boite->close();
    });
    editeur.enregistrerQuestionnaire();
    autre.write("fin\n");
    autre.waitForFinished(5000);
    return 0;
}
