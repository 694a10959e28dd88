// Every text of the game's windows fits its control, in French and in each
// translation built: the windows keep their designed places and sizes in
// every language, so a translated text longer than the French one must be
// shortened. Each window is made by the game's own constructors, as a player
// meets it, and all its labels, buttons, check boxes and group boxes are
// measured with their fonts. Runs on an offscreen screen of 1920 x 1080; with
// KAV_ECHELLE_CLASSE set, at the scale the game picks for that screen, the
// classroom's (EchelleJeu::applique, as the game does at start); with
// KAV_LANGUE=en, in English with every English catalogue built (skipped
// while there is none).

#include "fakes.h"
#include "fixture_question.h"
#include "fixtures.h"
#include "mesuretextes.h"
#include "partie.h"

#include "choixeleve.h"
#include "choixrepertoire.h"
#include "complement.h"
#include "decors.h"
#include "echellejeu.h"
#include "listethemes.h"
#include "supportquestion.h"
#include "core/langueinterface.h"
#include "ui/application.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace kav::essai;
using namespace kav::partie;
using namespace Qt::StringLiterals;

class TestTextesTiennent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (langue_interface() == u"en"_s
            && installe_traductions_anglaises(QStringLiteral(KAV_BUILD_DIR)).isEmpty())
            QSKIP("no English translation built yet");
    }

    void textes_tiennent_data()
    {
        QTest::addColumn<QString>("fenetre");
        for (const char *fenetre : {"écran titre", "choix du questionnaire", "plateau", "question",
                                        "aide"})
            QTest::newRow(fenetre) << QString::fromUtf8(fenetre);
    }
    void textes_tiennent()
    {
        QFETCH(QString, fenetre);
        const QString langue = langue_interface();
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"M. Martin"_s, {4});
        jeu.theme(u"geo"_s, u"Géographie"_s, QString(), {4});
        std::array<QString, 4> credits;
        FicheQuestion f = fiche_simple();
        f.son = u"miaou.wav"_s;
        f.texteAide = u"Compte sur tes doigts."_s;
        f.sonAide = u"aide.wav"_s;
        FixtureQuestion fx({f});

        QStringList fautes;
        int mesures = 0;
        const auto mesure = [&](QWidget *vue, const QString &nom) {
            mMesurees.insert(classe_de(vue));
            mesures += textes_mesures(vue);
            for (const TexteTropLong &t : textes_trop_longs(vue, nom))
                fautes << t.decrit();
        };
        std::unique_ptr<QWidget> vue;
        if (fenetre == u"écran titre"_s) {
            vue = std::make_unique<ChoixEleve>(jeu.contexte, jeu.lanceur, credits);
        } else if (fenetre == u"choix du questionnaire"_s) {
            // Opened with the headings the title screen gives it, for one
            // player and for the red player of two.
            ChoixEleve titre(jeu.contexte, jeu.lanceur, credits);
            titre.show();
            QStringList entetes;
            titre.setChoisitTheme([&](const QString &entete) {
                entetes << entete;
                return ChoixTheme{ChoixTheme::Issue::Retour, QString()};
            });
            titre.clic_joueur(0);
            titre.clic_joueur(1);
            QCOMPARE(entetes.size(), 2);
            for (const QString &entete : std::as_const(entetes)) {
                ChoixRepertoire choix(jeu.contexte, jeu.lanceur,
                                      ListeThemes::cherche(jeu.programme + u"themes/"_s), entete);
                choix.show();
                QVERIFY(QTest::qWaitForWindowExposed(&choix));
                mesure(&choix, fenetre);
            }
        } else if (fenetre == u"plateau"_s) {
            // The board as a game shows it: the squares labelled with the
            // questionnaires' titles, then the win picture with its credits.
            Scenario scenario;
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
            scenario.quand(u"choix_répertoire"_s, [](QWidget *w) { choisit(w, u"Histoire"_s); });
            jeu.ouvre();
            QVERIFY(QTest::qWaitFor([&] { return jeu.panneau_visible(); }));
            mesure(jeu.decors.get(), fenetre);
            jeu.decors->montre_tchao(u"GAGNE_R.BMP"_s, false);
            jeu.decors->montre_credits(true, false);
            mesure(jeu.decors.get(), u"image du gagnant"_s);
        } else if (fenetre == u"question"_s) {
            fx.etat.mise = 3;
            vue = std::make_unique<SupportQuestion>(fx.contexte);
        } else {
            fx.etat.texte_complement = u"Compte sur tes doigts."_s;
            fx.etat.son_complement = fx.son("aide.wav");
            vue = std::make_unique<Complement>(fx.contexte);
        }
        if (vue) {
            vue->show();
            QVERIFY(QTest::qWaitForWindowExposed(vue.get()));
            mesure(vue.get(), fenetre);
        }
        QVERIFY2(mesures > 0, "no text measured");
        qInfo("%d texts measured at scale %g", mesures, echelle());
        QVERIFY2(fautes.isEmpty(), qPrintable(u"langue %1, échelle %2 :\n"_s.arg(langue).arg(echelle())
                                              + fautes.join(u"\n"_s)));
    }

    // Every window the game declares went through the measure above: a new
    // one must be added to the rows.
    void toutes_les_fenetres_mesurees()
    {
        QStringList declarees = fenetres_declarees(qEnvironmentVariable("KAV_SOURCE_DIR") + u"/game"_s);
        QVERIFY(!declarees.isEmpty());
        QStringList mesurees = mMesurees.values();
        mesurees.sort();
        QCOMPARE(mesurees, declarees);
    }

private:
    QSet<QString> mMesurees;
};

// An offscreen screen of 1920 x 1080, at the game's classroom scale when
// KAV_ECHELLE_CLASSE is set.
int main(int argc, char *argv[])
{
    if (!prepare_ecran_de_classe("1"))
        return 1;
    QApplication application(argc, argv);
    prepare_application(application);
    if (!qEnvironmentVariableIsEmpty("KAV_ECHELLE_CLASSE"))
        EchelleJeu::applique(application, EchelleJeu::pour_ecran(QGuiApplication::primaryScreen()->size()));
    TestTextesTiennent test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_textes_tiennent.moc"
