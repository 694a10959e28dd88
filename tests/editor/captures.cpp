// Not a test: lays out a small theme and saves a picture of the editor's
// warning before a save, for a question whose right answer holds "≤" and
// whose question holds a minus sign, for a person to look at.
// Run under Xvfb: captures_editeur OUTPUT_FOLDER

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
#include <QLineEdit>
#include <QPlainTextEdit>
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
    const ArbreCapture arbre(QStringLiteral("MATHS"), QStringLiteral("Mathématiques"));
    const QString serie = arbre.serie(1);
    ecrit_nouveau_questionnaire(serie, QStringLiteral("Inégalités"));

    ServicesCapture services(arbre);
    MessagesQt &messages = services.messages;
    ContexteEditeur &contexte = services.contexte;

    Editeur editeur(contexte);
    messages.setParent(&editeur);
    editeur.show();
    // The questionnaire opened as the chooser opens it, its theme's folders
    // already chosen.
    editeur.ouvreQuestionnaire(serie);
    editeur.findChild<QPlainTextEdit *>(QStringLiteral("saisie_question"))
        ->setPlainText(QStringLiteral("Quel nombre entier vérifie 4 < x et x ≤ 5 ? (indice : 7 − 2)"));
    const QStringList reponses{QStringLiteral("x = 5"), QStringLiteral("x ≤ 4"), QStringLiteral("x = 4"),
                               QStringLiteral("x = 6"), QStringLiteral("x = 3")};
    for (int i = 0; i < 5; ++i)
        editeur.findChild<QLineEdit *>(QStringLiteral("Saisie_réponse(%1)").arg(i))->setText(reponses.at(i));
    QTimer::singleShot(600, &editeur, [&] {
        QGuiApplication::primaryScreen()->grabWindow(0).save(sortie + QStringLiteral("/sauvegarde_inferieur_egal.png"));
        if (QWidget *boite = QApplication::activeModalWidget())
            boite->close();
    });
    editeur.enregistrerQuestionnaire();
    return 0;
}
