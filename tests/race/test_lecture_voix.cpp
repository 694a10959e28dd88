// The reading-aloud switch of the title screen: where its state comes from
// (the user's settings, the command line, a theme that asks for reading, the
// clicks), what it shows, and what it shows when no voice can speak.

#include "fakes.h"
#include "fixtures.h"
#include "partie.h"

#include "choixeleve.h"
#include "cliqueimage.h"
#include "core/theme.h"
#include "etatjeu.h"
#include "lecturevoix.h"
#include "optionsjeu.h"

#include <memory>

#include <QAccessible>
#include <QPointingDevice>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::partie;
using namespace Qt::StringLiterals;

namespace {

// The title screen of one run, with the run's reading switch kept in a
// settings file of its own.
struct Titre
{
    Titre()
        : reglages(reglagesDossier.path() + u"/kavrilo.conf"_s, QSettings::IniFormat)
    {
    }

    void ouvre(const QStringList &arguments = {u"Kavrilo"_s})
    {
        lecture = std::make_unique<LectureVoix>(&reglages, OptionsJeu::lit(arguments, &reglages).lecture);
        jeu.contexte.lecture = lecture.get();
        titre = std::make_unique<ChoixEleve>(jeu.contexte, jeu.lanceur, credits);
        titre->setIntervalleClignotement(5);
        titre->show();
        QVERIFY(QTest::qWaitForWindowExposed(titre.get()));
    }

    CliqueImage *interrupteur() const { return titre->findChild<CliqueImage *>(u"btn_lecture"_s); }
    // The picture the switch shows: "LECTON.BMP", "LECTOFF.BMP" or "?".
    QString image()
    {
        const QImage vue = interrupteur()->pixmap().toImage();
        for (const char *nom : {"LECTON.BMP", "LECTOFF.BMP"})
            if (!vue.isNull() && vue == jeu.service.charge_image(QLatin1String(nom)).toImage())
                return QLatin1String(nom);
        return u"?"_s;
    }

    Jeu jeu;
    QTemporaryDir reglagesDossier;
    QSettings reglages;
    std::unique_ptr<LectureVoix> lecture;
    std::array<QString, 4> credits;
    std::unique_ptr<ChoixEleve> titre;
};

} // namespace

class TestLectureVoix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The switch's state for a run: the setting, then the command line for
    // this run; clicks turn it over for the run and are never kept; a theme
    // that asks turns it on for its game unless --sans-lecture or a click
    // said otherwise; a click after the theme still turns it off. The next
    // game starts from the switch alone.
    void etat_du_reglage_data()
    {
        QTest::addColumn<QVariant>("reglage");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("clicsAvant");
        QTest::addColumn<bool>("themeDemande");
        QTest::addColumn<int>("clicsApres");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("partieSuivante");
        const QVariant rien;
        QTest::newRow("par défaut") << rien << QString() << 0 << false << 0 << false << false;
        QTest::newRow("réglage gardé") << QVariant(true) << QString() << 0 << false << 0 << true << true;
        QTest::newRow("--lecture pour cette fois")
            << QVariant(false) << u"--lecture"_s << 0 << false << 0 << true << true;
        QTest::newRow("--sans-lecture pour cette fois")
            << QVariant(true) << u"--sans-lecture"_s << 0 << false << 0 << false << false;
        QTest::newRow("un clic") << rien << QString() << 1 << false << 0 << true << true;
        QTest::newRow("deux clics") << QVariant(false) << QString() << 2 << false << 0 << false << false;
        QTest::newRow("clic après --lecture") << rien << u"--lecture"_s << 1 << false << 0 << false << false;
        QTest::newRow("thème qui la demande") << rien << QString() << 0 << true << 0 << true << false;
        QTest::newRow("thème et --sans-lecture")
            << rien << u"--sans-lecture"_s << 0 << true << 0 << false << false;
        QTest::newRow("thème après un arrêt à la main")
            << QVariant(true) << QString() << 1 << true << 0 << false << false;
        QTest::newRow("arrêt à la main après le thème")
            << rien << QString() << 0 << true << 1 << false << false;
        QTest::newRow("thème avec le réglage") << QVariant(true) << QString() << 0 << true << 0 << true << true;
    }
    void etat_du_reglage()
    {
        QFETCH(QVariant, reglage);
        QFETCH(QString, option);
        QFETCH(int, clicsAvant);
        QFETCH(bool, themeDemande);
        QFETCH(int, clicsApres);
        QFETCH(bool, active);
        QFETCH(bool, partieSuivante);
        QTemporaryDir d;
        QSettings reglages(d.path() + u"/kavrilo.conf"_s, QSettings::IniFormat);
        if (reglage.isValid())
            reglages.setValue(LectureVoix::cle(), reglage);
        QStringList arguments{u"Kavrilo"_s, u"--une-partie"_s};
        if (!option.isEmpty())
            arguments << option;
        LectureVoix lecture(&reglages, OptionsJeu::lit(arguments, &reglages).lecture);
        for (int i = 0; i < clicsAvant; ++i)
            lecture.bascule();
        lecture.theme_choisi(themeDemande);
        for (int i = 0; i < clicsApres; ++i)
            lecture.bascule();
        QCOMPARE(lecture.active(), active);
        lecture.nouvelle_partie();
        QCOMPARE(lecture.active(), partieSuivante);
        // Only the teacher's setting is kept: no click changes it.
        QCOMPARE(reglages.value(LectureVoix::cle()), reglage);
    }

    // The switch on the title screen: off by default, a click and a tap
    // each turn it over, change its picture and what screen readers are
    // told and set the game state, for this run only: the next run starts
    // as the teacher's setting says.
    void interrupteur_de_l_ecran_titre()
    {
        Titre t;
        t.ouvre();
        CliqueImage *bouton = t.interrupteur();
        QVERIFY(bouton && bouton->isVisible());
        QCOMPARE(t.image(), u"LECTOFF.BMP"_s);
        QVERIFY(!t.jeu.etat.lecture_voix);
        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(bouton);
        QVERIFY(acces);
        QCOMPARE(acces->role(), QAccessible::Button);
        QCOMPARE(acces->text(QAccessible::Name), u"Lecture à voix haute"_s);
        QVERIFY(acces->state().checkable && !acces->state().checked);

        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QCOMPARE(t.image(), u"LECTON.BMP"_s);
        QVERIFY(t.jeu.etat.lecture_voix);
        QVERIFY(acces->state().checked);
        QCOMPARE(bouton->toolTip(), acces->text(QAccessible::Description));
        QCOMPARE(t.reglages.value(LectureVoix::cle()), QVariant());
        // The next players of the run see it on.
        {
            ChoixEleve suivant(t.jeu.contexte, t.jeu.lanceur, t.credits);
            QVERIFY(suivant.findChild<CliqueImage *>(u"btn_lecture"_s)->property("coche").toBool());
            QVERIFY(t.jeu.etat.lecture_voix);
        }

        // A finger on a touch screen.
        const std::unique_ptr<QPointingDevice> ecranTactile(QTest::createTouchDevice());
        const QPoint ici = bouton->mapTo(t.titre.get(), bouton->rect().center());
        QTest::touchEvent(t.titre.get(), ecranTactile.get()).press(0, ici, t.titre.get());
        QTest::touchEvent(t.titre.get(), ecranTactile.get()).release(0, ici, t.titre.get());
        QTRY_COMPARE(t.image(), u"LECTOFF.BMP"_s);
        QVERIFY(!t.jeu.etat.lecture_voix);
        QTest::touchEvent(t.titre.get(), ecranTactile.get()).press(0, ici, t.titre.get());
        QTest::touchEvent(t.titre.get(), ecranTactile.get()).release(0, ici, t.titre.get());
        QTRY_COMPARE(t.image(), u"LECTON.BMP"_s);
        QCOMPARE(t.reglages.value(LectureVoix::cle()), QVariant());
        // The next run starts off again.
        t.reglages.sync();
        QVERIFY(!LectureVoix(&t.reglages, OptionsJeu::lit({u"Kavrilo"_s}, &t.reglages).lecture).active());
        // Nothing is said on the title screen itself.
        QVERIFY(t.jeu.fakes.voix.dits.isEmpty());
    }

    // Without a voice the switch shows off whatever was asked, says why,
    // and a click changes nothing; the game reads nothing.
    void sans_voix_data()
    {
        QTest::addColumn<bool>("aucuneVoix");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("pas de voix dans le jeu")
            << true << u"aucune voix de synthèse"_s << QStringList{u"Kavrilo"_s, u"--lecture"_s};
        QTest::newRow("données de la voix absentes")
            << false << u"les données de la voix française manquent"_s
            << QStringList{u"Kavrilo"_s, u"--lecture"_s};
        QTest::newRow("pas de sortie du son, réglage")
            << false << u"aucune sortie du son"_s << QStringList{u"Kavrilo"_s};
    }
    void sans_voix()
    {
        QFETCH(bool, aucuneVoix);
        QFETCH(QString, raison);
        QFETCH(QStringList, arguments);
        Titre t;
        t.reglages.setValue(LectureVoix::cle(), true);
        if (aucuneVoix)
            t.jeu.contexte.services.voix = nullptr;
        else
            t.jeu.fakes.voix.raisonAbsence = raison;
        t.ouvre(arguments);
        CliqueImage *bouton = t.interrupteur();
        QCOMPARE(t.image(), u"LECTOFF.BMP"_s);
        QVERIFY(!t.jeu.etat.lecture_voix);
        QVERIFY2(bouton->toolTip().contains(raison), qPrintable(bouton->toolTip()));
        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(bouton);
        QVERIFY(acces->text(QAccessible::Description).contains(raison));
        QVERIFY(!acces->state().checked);
        QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
        QCOMPARE(t.image(), u"LECTOFF.BMP"_s);
        QVERIFY(!t.jeu.etat.lecture_voix);
        QCOMPARE(t.reglages.value(LectureVoix::cle()), QVariant(true));
    }

    // A theme whose descriptor asks for reading turns it on for the game,
    // unless the command line said no or the switch was turned off by hand
    // before; the next title screen of the run shows the switch as it stood
    // before that theme. Without a voice nothing turns on.
    void theme_qui_demande_la_lecture_data()
    {
        QTest::addColumn<bool>("themeDemande");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("clics");
        QTest::addColumn<bool>("voix");
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("ensuite");
        QTest::newRow("thème ordinaire") << false << QString() << 0 << true << false << false;
        QTest::newRow("thème qui la demande") << true << QString() << 0 << true << true << false;
        QTest::newRow("--sans-lecture") << true << u"--sans-lecture"_s << 0 << true << false << false;
        QTest::newRow("--lecture") << false << u"--lecture"_s << 0 << true << true << true;
        QTest::newRow("arrêtée à la main") << true << QString() << 2 << true << false << false;
        QTest::newRow("sans voix") << true << QString() << 0 << false << false << false;
    }
    void theme_qui_demande_la_lecture()
    {
        QFETCH(bool, themeDemande);
        QFETCH(QString, option);
        QFETCH(int, clics);
        QFETCH(bool, voix);
        QFETCH(bool, lecture);
        QFETCH(bool, ensuite);
        Titre t;
        const QString theme = t.jeu.theme(u"petits"_s, u"Les couleurs"_s, u"Mme Roux"_s, {4});
        QVERIFY(ecrit_descripteur(theme, Descripteur{u"Les couleurs"_s, u"Mme Roux"_s, 0, themeDemande}));
        if (!voix)
            t.jeu.fakes.voix.raisonAbsence = u"pas de voix"_s;
        QStringList arguments{u"Kavrilo"_s};
        if (!option.isEmpty())
            arguments << option;
        t.ouvre(arguments);
        for (int i = 0; i < clics; ++i)
            QTest::mouseClick(t.interrupteur(), Qt::LeftButton, {}, t.interrupteur()->rect().center());
        t.titre->setChoisitTheme([&](const QString &) { return ChoixTheme{ChoixTheme::Issue::Choisi, theme}; });
        t.titre->clic_joueur(0);
        QCOMPARE(t.titre->result(), int(QDialog::Accepted));
        QCOMPARE(t.jeu.etat.lecture_voix, lecture);
        QCOMPARE(t.lecture->active(), lecture || (!voix && themeDemande));

        // The next players' title screen shows the run's switch: the
        // theme's wish ended with its game.
        ChoixEleve suivant(t.jeu.contexte, t.jeu.lanceur, t.credits);
        QCOMPARE(t.jeu.etat.lecture_voix, ensuite);
        QCOMPARE(suivant.findChild<CliqueImage *>(u"btn_lecture"_s)->property("coche").toBool(), ensuite);
        QCOMPARE(t.reglages.value(LectureVoix::cle()), QVariant());
    }
};

QTEST_MAIN(TestLectureVoix)
#include "test_lecture_voix.moc"
