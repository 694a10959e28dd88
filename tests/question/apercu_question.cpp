// Draws the question window and the viewer into PNG files, to look at them:
// apercu_question <folder> [stake] [longs|courts] [picture.bmp] [scale].
// Uses the resources folder of the build when it has the interface pictures,
// stand-ins otherwise; the question's picture is a drawn cat unless a BMP is
// given (a teacher's photo as the editor stored it, say), and the scale is 1
// unless given.

#include "complement.h"
#include "echellejeu.h"
#include "fixture_question.h"
#include "supportquestion.h"

#include "ui/application.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using namespace kav;

// Builds a one-question questionnaire that uses every medium, fills the fixture's state, and saves
// four grabs into the output folder: the question window before any click, the explanation viewer
// opened by a wrong answer, the question window after that answer, and the help viewer built
// directly. The Guetteur catches the viewer when it becomes the active modal window, grabs it in
// its callback, then rejects it so that the click returns. The arguments are positional, so giving
// the stake needs the folder, the BMP needs the stake and the length word, and the scale needs all
// four.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepare_application(application);
    // The scale is applied before any widget is built, so every window below uses it.
    if (argc > 5)
        EchelleJeu::applique(application, QString::fromLocal8Bit(argv[5]).toDouble());
    const QString sortie = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    FicheQuestion f;
    f.question = QStringLiteral("Quel animal dort souvent plus de douze heures par jour ?");
    f.reponses = {QStringLiteral("Le chat"), QStringLiteral("Le cheval"), QStringLiteral("La girafe"),
                  QStringLiteral("Le dauphin"), QStringLiteral("La fourmi")};
    f.image = QStringLiteral("chat.bmp");
    f.son = QStringLiteral("miaou.wav");
    f.texteAide = QStringLiteral("Il ronronne.\r\n");
    f.imageAide = QStringLiteral("aide.bmp");
    f.texteExplication =
        QStringLiteral("Le chat dort de 12 à 16 heures par jour.\r\nIl chasse surtout la nuit.\r\n");
    f.imageExplication = QStringLiteral("expli.bmp");
    // Any third argument other than "longs" keeps the short texts, "courts" included.
    const bool longs = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("longs");
    if (longs) {
        f.question = QStringLiteral("Parmi les animaux suivants, lequel passe le plus de temps à dormir "
                                    "chaque jour, en comptant les petites siestes de l'après-midi "
                                    "et les longues nuits d'hiver, quand il fait froid dehors ?");
        // Only the second answer is lengthened, so one long line stands among short ones.
        f.reponses[1] = QStringLiteral("Le cheval, qui dort debout dans son pré pendant la nuit entière");
    }
    FixtureQuestion fx({f});
    fx.etat.titres_questionnaires[1][1] =
        longs ? QStringLiteral("01Les animaux de la ferme") : QStringLiteral("01Animaux");
    fx.etat.mise = 3;
    // A stake given on the command line overrides the default of 3 set just above.
    if (argc > 2)
        fx.etat.mise = QString::fromLocal8Bit(argv[2]).toInt();
    images_de_l_interface(fx.ressources);
    {
        // This drawing overwrites the fixture's plain blue chat.bmp of 200 by 150.
        QImage chat(280, 210, QImage::Format_RGB32);
        chat.fill(QColor(250, 240, 200));
        QPainter p(&chat);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(240, 150, 50));
        p.drawEllipse(QRectF(90, 60, 100, 90));
        p.drawPolygon(QPolygonF({QPointF(100, 80), QPointF(110, 30), QPointF(135, 65)}));
        p.drawPolygon(QPolygonF({QPointF(180, 80), QPointF(170, 30), QPointF(145, 65)}));
        p.end();
        chat.save(fx.image("chat.bmp"), "BMP");
    }
    if (argc > 4) {
        // The given BMP replaces the drawn cat; the old file is removed first because QFile::copy
        // does not overwrite an existing file.
        QFile::remove(fx.image("chat.bmp"));
        QFile::copy(QString::fromLocal8Bit(argv[4]), fx.image("chat.bmp"));
    }

    SupportQuestion q(fx.contexte);
    q.show();
    // One pass of the event loop lets the shown window lay itself out before it is grabbed.
    QCoreApplication::processEvents();
    q.grab().save(sortie + QStringLiteral("/question_avant.png"));

    // A wrong answer, the explanation viewer grabbed while it is open.
    Guetteur guetteur(QStringLiteral("complément"), [&](QWidget *w) {
        QCoreApplication::processEvents();
        w->grab().save(sortie + QStringLiteral("/complement_fausse.png"));
    });
    // The rows are searched for the first one tagged "F", and its button is clicked at 5,5 inside
    // it.
    for (int r = 0; r < 5; ++r) {
        auto *e = q.findChild<QWidget *>(QStringLiteral("etiqu_Réponse(%1)").arg(r));
        if (e->property("Tag").toString() == QStringLiteral("F")) {
            QTest::mouseClick(q.findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(r)),
                              Qt::LeftButton, {}, QPoint(5, 5));
            break;
        }
    }
    QCoreApplication::processEvents();
    q.grab().save(sortie + QStringLiteral("/question_apres.png"));

    // The help viewer reads its mode, text, picture and sound from the shared state, so these are
    // set before it is built; clearing the picture leaves the text and the sound only.
    fx.etat.mode_complement = ModeComplement::Aide;
    fx.etat.texte_complement = QStringLiteral("Il ronronne quand il est content.\r\n");
    fx.etat.image_complement.clear();
    fx.etat.son_complement = fx.son("aide.wav");
    Complement aide(fx.contexte);
    aide.show();
    QCoreApplication::processEvents();
    aide.grab().save(sortie + QStringLiteral("/complement_aide.png"));
    return 0;
}
