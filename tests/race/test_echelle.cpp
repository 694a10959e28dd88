// The game's display scale: how it is chosen from the screen and the
// overrides, that clicks land on the zones as they are drawn at it, and a
// whole game played at twice the designed size through the window's own
// hit-testing. Runs on an offscreen screen of 1920 x 1080 (see main()).

#include "fakes.h"
#include "fixture_question.h"
#include "fixtures.h"
#include "partie.h"

#include "choixeleve.h"
#include "cliqueimage.h"
#include "echellejeu.h"
#include "supportquestion.h"
#include "ui/application.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QtTest>

using namespace kav;
using namespace kav::partie;
using namespace Qt::Literals::StringLiterals;

namespace {

// The scale set for one test, and the designed one back after it.
struct EchelleFixee
{
    explicit EchelleFixee(double facteur) { fixe_echelle(facteur); }
    ~EchelleFixee() { fixe_echelle(1.0); }
};

// The centre of a designed rectangle (twips, relative to its window) at the
// current scale, where a pupil would point at it.
QPoint centre(int gauche, int haut, int largeur, int hauteur)
{
    return QPoint(px(gauche) + px(largeur) / 2, px(haut) + px(hauteur) / 2);
}

// A click through the window, at a place in `fenetre`'s coordinates: the
// window finds the widget under it, as with a real pointer.
void clic_fenetre(QWidget *fenetre, const QPoint &ou)
{
    QWindow *w = fenetre->window()->windowHandle();
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, fenetre->mapTo(fenetre->window(), ou));
}

// A finger's tap at the same place: a touch press and release.
void tape_fenetre(QWidget *fenetre, const QPoint &ou, QPointingDevice *ecran)
{
    QWindow *w = fenetre->window()->windowHandle();
    QVERIFY(w);
    const QPoint p = fenetre->mapTo(fenetre->window(), ou);
    QTest::touchEvent(w, ecran).press(0, p, w);
    QTest::touchEvent(w, ecran).release(0, p, w);
}

// Holds the click signal of a zone, with what it did cut off, so a test sees
// where a click lands without the game going on.
QSignalSpy *espionne(QObject *parent, CliqueImage *zone)
{
    QObject::disconnect(zone, &CliqueImage::clic, nullptr, nullptr);
    return new QSignalSpy(zone, &CliqueImage::clic);
}

QPointingDevice *gEcranTactile = nullptr;

} // namespace

class TestEchelle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        gEcranTactile = QTest::createTouchDevice();
    }

    // The scale picked for classroom screens: the game's largest window
    // fits with its margin, one step more would not, and the board panel
    // fills most of the screen one way or the other.
    void choix_par_ecran_data()
    {
        QTest::addColumn<QSize>("ecran");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("2560x1440") << QSize(2560, 1440);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void choix_par_ecran()
    {
        QFETCH(QSize, ecran);
        const double s = EchelleJeu::pour_ecran(ecran);
        QVERIFY(s >= 1.0);
        EchelleFixee fixee(s);
        // Board panel, question window, title screen and win picture.
        const QList<QSize> fenetres{{px(8655), px(6855)}, {px(9600), px(6885)},
                                    {px(9480), px(6840)}, {px(7200), px(5400)}};
        for (const QSize &f : fenetres) {
            QVERIFY2(f.width() <= ecran.width() * 0.98 && f.height() <= ecran.height() * 0.98,
                     qPrintable(u"%1x%2 à %3"_s.arg(f.width()).arg(f.height()).arg(s)));
        }
        const bool rempli = px(8655) >= 0.85 * ecran.width() || px(6855) >= 0.85 * ecran.height();
        QVERIFY2(rempli, qPrintable(u"panneau %1x%2"_s.arg(px(8655)).arg(px(6855))));

        fixe_echelle(s + 0.05);
        QVERIFY(px(9600) > ecran.width() * 0.98 || px(6885) > ecran.height() * 0.98);
    }

    // Below the designed size the game stays at it; nothing on an empty
    // screen.
    void petits_ecrans()
    {
        QCOMPARE(EchelleJeu::pour_ecran(QSize(640, 480)), 1.0);
        QCOMPARE(EchelleJeu::pour_ecran(QSize()), 1.0);
    }

    // "--echelle F" and KAVRILO_ECHELLE win over the screen, the command
    // line first; what cannot be a factor is left out.
    void surcharges_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<double>("attendue");
        const QString k = u"Kavrilo"_s;
        const double auto1080 = EchelleJeu::pour_ecran(QSize(1920, 1080));
        QTest::newRow("écran") << QStringList{k} << QString() << auto1080;
        QTest::newRow("--echelle 1") << QStringList{k, u"--echelle"_s, u"1"_s} << QString() << 1.0;
        QTest::newRow("--echelle 1.5") << QStringList{k, u"--echelle"_s, u"1.5"_s} << QString() << 1.5;
        QTest::newRow("--echelle=1,25") << QStringList{k, u"--echelle=1,25"_s} << QString() << 1.25;
        QTest::newRow("variable") << QStringList{k} << u"1.5"_s << 1.5;
        QTest::newRow("argument d'abord") << QStringList{k, u"--echelle"_s, u"2"_s} << u"1.5"_s << 2.0;
        QTest::newRow("illisible") << QStringList{k, u"--echelle"_s, u"grand"_s} << QString() << auto1080;
        QTest::newRow("sans valeur") << QStringList{k, u"--echelle"_s} << QString() << auto1080;
        QTest::newRow("négative") << QStringList{k} << u"-2"_s << auto1080;
        QTest::newRow("démesurée") << QStringList{k} << u"1e9"_s << auto1080;
        QTest::newRow("nulle") << QStringList{k} << u"0"_s << auto1080;
    }
    void surcharges()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(double, attendue);
        QCOMPARE(EchelleJeu::choisit(QSize(1920, 1080), arguments, variable), attendue);
    }

    // One conversion: designed places scale together, and the stake zones
    // keep their increasing widths.
    void conversion()
    {
        QCOMPARE(px(1200), 80);
        QCOMPARE(px(1095), 73);
        EchelleFixee fixee(2.3);
        QCOMPARE(px(1200), 184);
        QVERIFY(px(615) < px(915) && px(915) < px(1275));
        QCOMPARE(police(u"Arial"_s, 8.25).pointSizeF(), 8.25 * 2.3);
    }

    // A click, and a finger's tap, at the scaled centre of each player
    // button, each answer row and each stake zone reaches that zone.
    void clics_aux_centres_data()
    {
        QTest::addColumn<double>("facteur");
        QTest::addColumn<bool>("tactile");
        for (double f : {1.0, 1.55, 2.0, 2.3}) {
            QTest::addRow("souris à %g", f) << f << false;
            QTest::addRow("doigt à %g", f) << f << true;
        }
    }
    void clics_aux_centres()
    {
        QFETCH(double, facteur);
        QFETCH(bool, tactile);
        EchelleFixee fixee(facteur);
        const auto pointe = [tactile](QWidget *fenetre, const QPoint &ou) {
            if (tactile)
                tape_fenetre(fenetre, ou, gEcranTactile);
            else
                clic_fenetre(fenetre, ou);
        };

        // The title screen's player buttons.
        {
            FixtureQuestion f({fiche_simple()});
            Lanceur lanceur(f.fakes.messages);
            std::array<QString, 4> credits;
            ChoixEleve titre(f.contexte, lanceur, credits);
            titre.show();
            QVERIFY(QTest::qWaitForWindowExposed(&titre));
            for (int i = 0; i < 2; ++i) {
                auto *zone = titre.findChild<CliqueImage *>(u"btn_joueur(%1)"_s.arg(i));
                QVERIFY(zone);
                std::unique_ptr<QSignalSpy> espion(espionne(&titre, zone));
                pointe(&titre, centre(5820, i == 0 ? 2880 : 4200, 1995, 1215));
                QCOMPARE(espion->count(), 1);
            }
        }

        // The question window's five answer rows.
        {
            FixtureQuestion f({fiche_simple()});
            SupportQuestion question(f.contexte);
            question.show();
            QVERIFY(QTest::qWaitForWindowExposed(&question));
            for (int r = 0; r < 5; ++r) {
                auto *zone = question.findChild<CliqueImage *>(u"btn_reponse(%1)"_s.arg(r));
                QVERIFY(zone && zone->isVisible());
                std::unique_ptr<QSignalSpy> espion(espionne(&question, zone));
                const QPoint ou = r == 0 ? centre(180, 3840, 9195, 435)
                                         : centre(180, 4320 + 600 * (r - 1), 9195, 555);
                pointe(&question, ou);
                QCOMPARE(espion->count(), 1);
            }
        }

        // The board's three stake zones, on the panel centred on the screen.
        {
            Jeu jeu;
            jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4, 4, 4});
            Scenario scenario;
            QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
            QWidget *panneau = jeu.panneau();
            QCOMPARE(panneau->size(), QSize(px(8655), px(6855)));
            QVERIFY(jeu.decors->rect().contains(panneau->geometry()));
            static const int gauches[] = {3000, 3660, 4680};
            static const int largeurs[] = {615, 915, 1275};
            for (int i = 0; i < 3; ++i) {
                auto *zone = jeu.decors->findChild<CliqueImage *>(u"btn_avance%1"_s.arg(i + 1));
                QTRY_VERIFY(zone->isVisible());
                std::unique_ptr<QSignalSpy> espion(espionne(jeu.decors.get(), zone));
                pointe(panneau, centre(gauches[i], 6300, largeurs[i], 435));
                QCOMPARE(espion->count(), 1);
            }
        }
    }

    // The pressed picture shows while a finger holds a picture button, as
    // with the mouse.
    void image_enfoncee_au_doigt()
    {
        QWidget fenetre;
        fenetre.resize(200, 200);
        auto *bouton = new CliqueImage(&fenetre);
        bouton->setGeometry(50, 50, 60, 60);
        QPixmap normale(60, 60), enfoncee(60, 60);
        normale.fill(Qt::green);
        enfoncee.fill(Qt::red);
        bouton->setImages(normale, enfoncee);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        QSignalSpy clics(bouton, &CliqueImage::clic);
        QWindow *w = fenetre.windowHandle();
        QTest::touchEvent(w, gEcranTactile).press(0, QPoint(80, 80), w);
        QCOMPARE(bouton->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
        QTest::touchEvent(w, gEcranTactile).release(0, QPoint(80, 80), w);
        QCOMPARE(bouton->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(clics.count(), 1);
    }

    // Pictures are resampled to their size on the screen, at the screen's
    // pixel ratio: never shown as a small bitmap blown up by the painter.
    void images_a_l_echelle()
    {
        EchelleFixee fixee(2.3);
        FixtureQuestion f({fiche_simple()});
        const QPixmap p = f.service->charge_image(u"btnch1.BMP"_s);
        const qreal ratio = qApp->devicePixelRatio();
        QCOMPARE(ratio, qEnvironmentVariable("KAV_RATIO", u"1"_s).toDouble());
        QCOMPARE(p.deviceIndependentSize().toSize(), QSize(qRound(63 * 2.3), qRound(38 * 2.3)));
        QCOMPARE(p.devicePixelRatio(), ratio);
        QCOMPARE(p.size(), QSize(qRound(qRound(63 * 2.3) * ratio), qRound(qRound(38 * 2.3) * ratio)));

        // A drawn 2x set beside it is used when it matches the picture.
        QDir().mkpath(f.ressources + u"X3"_s);
        ecrit_image(f.ressources + u"X3/BTNCH2.bmp"_s, 189, 114, Qt::cyan);
        ecrit_image(f.ressources + u"X3/btnch1.BMP"_s, 100, 100, Qt::cyan);
        Service service(f.fakes.messages, *f.sons);
        QCOMPARE(service.charge_image(u"btnch2.bmp"_s).toImage().pixelColor(3, 3), QColor(Qt::cyan));
        // One that does not (a teacher replaced the designed picture).
        QCOMPARE(service.charge_image(u"btnch1.BMP"_s).toImage().pixelColor(3, 3), QColor(Qt::yellow));

        // A teacher's picture on the question: at the scale, and kept
        // inside its box with its shape.
        const QSize place(px(4875), px(3675));
        QCOMPARE(a_l_echelle_dans(QImage(200, 150, QImage::Format_RGB32), place)
                     .deviceIndependentSize().toSize(),
                 QSize(460, 345));
        const QSize geante = a_l_echelle_dans(QImage(3000, 2000, QImage::Format_RGB32), place)
                                 .deviceIndependentSize()
                                 .toSize();
        QVERIFY(geante.width() <= place.width() && geante.height() <= place.height());
        QVERIFY(qAbs(geante.width() * 2 - geante.height() * 3) <= 3);
    }

    // Each scale takes its interface pictures from the finest drawn set it
    // needs: the designed one at 1, then 2x, 3x, and 4x above 3 (a 4K
    // screen runs the game at 4.6). The pixel factor is the game's scale
    // times the desktop's own.
    void jeu_d_images_data()
    {
        QTest::addColumn<double>("facteur");
        for (const double f : {1.0, 1.5, 2.0, 2.3, 3.0, 3.05, 3.5, 4.0, 4.6, 6.0})
            QTest::addRow("%.2f", f) << f;
    }
    void jeu_d_images()
    {
        QFETCH(double, facteur);
        EchelleFixee fixee(facteur);
        FixtureQuestion f({fiche_simple()});
        const QColor couleurs[] = {Qt::darkYellow, Qt::green, Qt::cyan, Qt::magenta};
        for (int jeu = 2; jeu <= 4; ++jeu) {
            QDir().mkpath(f.ressources + QStringLiteral("x%1").arg(jeu));
            ecrit_image(f.ressources + QStringLiteral("x%1/btnch2.bmp").arg(jeu), 63 * jeu, 38 * jeu,
                        couleurs[jeu - 1]);
        }
        const double affiche = facteur * qApp->devicePixelRatio();
        const int attendu = affiche <= 1.01 ? 1 : affiche <= 2.0 ? 2 : affiche <= 3.0 ? 3 : 4;
        Service service(f.fakes.messages, *f.sons);
        const QPixmap p = service.charge_image(u"btnch2.bmp"_s);
        QCOMPARE(p.toImage().pixelColor(p.width() / 2, p.height() / 2), couleurs[attendu - 1]);
        QCOMPARE(p.deviceIndependentSize().toSize(), QSize(qRound(63 * facteur), qRound(38 * facteur)));

        // The buttons built into the program likewise: drawn 4 times finer
        // for a 4K screen, shown as drawn at exactly 4.
        if (attendu == 4) {
            const QImage dessin(u":/boutons/x4/aide.bmp"_s);
            QCOMPARE(dessin.size(), QSize(42, 38) * 4);
            QImage montre = f.service->Dessin_aide().toImage();
            const qreal ratio = qApp->devicePixelRatio();
            QCOMPARE(montre.size(), QSize(qRound(qRound(42 * facteur) * ratio), qRound(qRound(38 * facteur) * ratio)));
            montre.setDevicePixelRatio(1);
            if (affiche == 4.0)
                QCOMPARE(montre.convertToFormat(QImage::Format_RGB32), dessin.convertToFormat(QImage::Format_RGB32));
        }
    }

    // A whole two-player game at scale 2, driven only by clicks through the
    // windows at scaled places: the title, the two choosers, the questions
    // (the right answer each time) and the stakes, to a win.
    void partie_entiere_a_l_echelle_2()
    {
        EchelleFixee fixee(2.0);
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"Mme Durand"_s, {6, 6, 6});
        jeu.theme(u"ang"_s, u"Anglais"_s, u"M. Smith"_s, {6, 6, 6});
        Scenario scenario;
        scenario.quand(u"choix_Elève"_s, [](QWidget *w) {
            QCOMPARE(w->size(), QSize(px(9480), px(6840)));
            clic_fenetre(w, centre(5820, 4200, 1995, 1215));
        });
        for (const QString &theme : {u"Histoire"_s, u"Anglais"_s})
            scenario.quand(u"choix_répertoire"_s, [theme](QWidget *w) { choisit(w, theme); });
        jeu.ouvre();
        jeu.decors->setPoseQuestion({});
        QTRY_VERIFY(jeu.panneau_visible());
        QVERIFY(scenario.fini());
        QCOMPARE(jeu.etat.nb_joueurs, 2);
        QCOMPARE(jeu.panneau()->size(), QSize(1154, 914));

        // Every question: the right row, found by its tag, clicked at its
        // scaled centre.
        int questions = 0;
        QTimer repond;
        repond.setInterval(5);
        QPointer<QWidget> derniere;
        QObject::connect(&repond, &QTimer::timeout, &repond, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == derniere || modal->objectName() != u"support_question"_s
                || !modal->isVisible())
                return;
            derniere = modal;
            ++questions;
            QCOMPARE(modal->size(), QSize(px(9600), px(6885)));
            for (int r = 0; r < 5; ++r) {
                auto *e = modal->findChild<QLabel *>(u"etiqu_Réponse(%1)"_s.arg(r));
                if (e->property("Tag").toString() == u"J"_s) {
                    const QPoint ou = r == 0 ? centre(180, 3840, 9195, 435)
                                             : centre(180, 4320 + 600 * (r - 1), 9195, 555);
                    QPointer<QWidget> cible(modal);
                    QTimer::singleShot(0, modal, [cible, ou] {
                        if (cible)
                            clic_fenetre(cible, ou);
                    });
                    return;
                }
            }
        });
        repond.start();

        static const int gauches[] = {3000, 3660, 4680};
        static const int largeurs[] = {615, 915, 1275};
        for (int tour = 0; tour < 40 && jeu.fins == 0; ++tour) {
            auto *zone = jeu.decors->findChild<QWidget *>(u"btn_avance3"_s);
            if (!QTest::qWaitFor([&] { return zone->isVisible() || jeu.fins > 0; }, 10000))
                QFAIL("la barre de choix n'est pas revenue");
            if (jeu.fins > 0)
                break;
            clic_fenetre(jeu.panneau(), centre(gauches[2], 6300, largeurs[2], 435));
            QTest::qWait(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(jeu.fins, 1, 10000);
        QVERIFY(questions >= 2);
        QVERIFY(maj(jeu.fakes.lecteur.noms()).contains(u"GAGNE.WAV"_s));
    }
};

// The tests run on one offscreen screen of a classroom's size (and, with
// KAV_RATIO, a desktop that scales by that factor).
int main(int argc, char *argv[])
{
    QTemporaryFile config(QDir::tempPath() + u"/kav_ecran_XXXXXX.json"_s);
    if (!config.open())
        return 1;
    const QByteArray ratio = qEnvironmentVariableIsSet("KAV_RATIO") ? qgetenv("KAV_RATIO") : "1";
    config.write("{\"screens\":[{\"name\":\"classe\",\"x\":0,\"y\":0,\"width\":1920,\"height\":1080,"
                 "\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":"
                 + ratio + "}]}");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestEchelle test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_echelle.moc"
