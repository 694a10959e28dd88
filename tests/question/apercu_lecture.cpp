// Shows the question window reading aloud, held on its second answer, and
// saves what the screen shows of it: apercu_lecture <file.png> [scale].
// Meant for a real display (Xvfb): the picture is taken from the screen.
// Uses the resources folder of the build when it has the interface
// pictures, stand-ins otherwise.

#include "echellejeu.h"
#include "fixture_question.h"
#include "supportquestion.h"

#include "ui/application.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace kav;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    if (argc < 2) {
        fprintf(stderr, "apercu_lecture <fichier.png> [échelle]\n");
        return 2;
    }
    if (argc > 2)
        EchelleJeu::applique(application, QString::fromLocal8Bit(argv[2]).toDouble());
    const QString sortie = QString::fromLocal8Bit(argv[1]);

    FicheQuestion f;
    f.question = QStringLiteral("Quel animal fait « miaou » ?");
    f.reponses = {QStringLiteral("Le chat"), QStringLiteral("Le chien"), QStringLiteral("La vache"),
                  QStringLiteral("Le canard"), QStringLiteral("Le cochon")};
    FixtureQuestion fx({f});
    fx.etat.titres_questionnaires[1][1] = QStringLiteral("01Animaux");
    fx.etat.mise = 2;
    fx.etat.lecture_voix = true;
    fx.fakes.voix.automatique = false;
    images_de_l_interface(fx.ressources);

    SupportQuestion q(fx.contexte);
    q.show();
    if (!QTest::qWaitForWindowExposed(&q))
        return 1;
    // The title, the question, the first answer heard; the second is read.
    for (int i = 0; i < 3; ++i)
        fx.fakes.voix.termine();
    if (fx.fakes.voix.dits.size() != 4) {
        fprintf(stderr, "lecture inattendue : %lld textes\n", static_cast<long long>(fx.fakes.voix.dits.size()));
        return 1;
    }
    QTest::qWait(300);
    const QPixmap ecran = q.screen()->grabWindow(0, q.x(), q.y(), q.width(), q.height());
    if (!ecran.save(sortie)) {
        fprintf(stderr, "impossible d'écrire %s\n", qPrintable(sortie));
        return 1;
    }
    printf("%s : « %s » lu\n", qPrintable(sortie), qPrintable(fx.fakes.voix.dits.last()));
    return 0;
}
