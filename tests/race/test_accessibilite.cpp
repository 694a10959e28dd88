// Every clickable of the game's windows is a named button for screen
// readers: each window is opened as a player meets it, and every click area,
// picture button and push button shown in it is looked up through
// QAccessible.

#include "fakes.h"
#include "fixture_question.h"
#include "fixtures.h"
#include "partie.h"

#include "choixeleve.h"
#include "choixrepertoire.h"
#include "cliqueimage.h"
#include "complement.h"
#include "decors.h"
#include "listethemes.h"
#include "supportquestion.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace kav::partie;
using namespace Qt::StringLiterals;

namespace {

// The clickables shown in a window, by objectName, with what a screen
// reader is told of each: its role and name, or why it is wrong.
QMap<QString, QString> defauts(QWidget *fenetre)
{
    QMap<QString, QString> faux;
    QList<QWidget *> cliquables;
    // Collects picture buttons and standard buttons together, since both are clickables.
    for (CliqueImage *c : fenetre->findChildren<CliqueImage *>())
        cliquables << c;
    for (QAbstractButton *b : fenetre->findChildren<QAbstractButton *>())
        cliquables << b;
    for (QWidget *w : std::as_const(cliquables)) {
        // Only clickables shown in the window are counted. A hidden one is neither checked nor
        // expected in the row's list.
        if (!w->isVisibleTo(fenetre))
            continue;
        // defaut stays empty only when there is an interface, its role is Button and its name is
        // not blank.
        QAccessibleInterface *acces = QAccessible::queryAccessibleInterface(w);
        QString defaut;
        if (!acces)
            defaut = u"pas d'interface"_s;
        else if (acces->role() != QAccessible::Button)
            defaut = u"rôle %1"_s.arg(int(acces->role()));
        else if (acces->text(QAccessible::Name).trimmed().isEmpty())
            defaut = u"sans nom"_s;
        // The map is keyed by objectName, so two clickables with the same name leave a single
        // entry.
        faux.insert(w->objectName(), defaut);
    }
    return faux;
}

} // namespace

class TestAccessibilite : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Test mode makes standard locations point at test folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Each row names a window and the exact set of clickables that must be visible in it.
    void cliquables_nommes_data()
    {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QStringList>("cliquables");
        QTest::newRow("écran titre") << u"titre"_s
                                     << QStringList{u"btn_joueur(0)"_s, u"btn_joueur(1)"_s,
                                                    u"btn_lecture"_s, u"btn_quitter"_s};
        QTest::newRow("choix du questionnaire") << u"choix"_s << QStringList{u"Btn_Editeur"_s};
        QTest::newRow("plateau") << u"plateau"_s
                                 << QStringList{u"btn_avance1"_s, u"btn_avance2"_s, u"btn_avance3"_s,
                                                u"btn_quitter"_s, u"btn_son"_s};
        QTest::newRow("image de fin") << u"fin"_s << QStringList{u"dessin_tchao"_s};
        QStringList question{u"btn_aide"_s, u"btn_son"_s};
        for (int r = 0; r < 5; ++r)
            question << u"btn_reponse(%1)"_s.arg(r);
        QTest::newRow("question") << u"question"_s << question;
        QTest::newRow("aide") << u"aide"_s << QStringList{u"btn_ok"_s, u"btn_répéter"_s};
    }
    void cliquables_nommes()
    {
        QFETCH(QString, fenetre);
        QFETCH(QStringList, cliquables);
        // Each row starts from a fresh program folder with two themes.
        Jeu jeu;
        const QString theme = jeu.theme(u"hist"_s, u"Histoire"_s, u"M. Martin"_s, {4});
        jeu.theme(u"geo"_s, u"Géographie"_s, QString(), {4});
        std::array<QString, 4> credits;
        FicheQuestion f = fiche_simple();
        f.son = u"miaou.wav"_s;
        f.texteAide = u"Compte sur tes doigts."_s;
        f.sonAide = u"aide.wav"_s;
        // The single question carries its own sound, plus a help text and help sound.
        FixtureQuestion fx({f});

        // ouverte owns windows made here directly. The board belongs to jeu, so for those rows
        // only vue is set.
        std::unique_ptr<QWidget> ouverte;
        QWidget *vue = nullptr;
        if (fenetre == u"titre"_s) {
            ouverte = std::make_unique<ChoixEleve>(jeu.contexte, jeu.lanceur, credits);
        } else if (fenetre == u"choix"_s) {
            ouverte = std::make_unique<ChoixRepertoire>(jeu.contexte, jeu.lanceur,
                                                        ListeThemes::cherche(jeu.programme + u"themes/"_s),
                                                        u"Choisissez un questionnaire"_s);
        } else if (fenetre == u"plateau"_s || fenetre == u"fin"_s) {
            // Clicks player 0 on the title screen, then the theme whose line starts with
            // "Histoire" in the chooser.
            Scenario scenario;
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
            scenario.quand(u"choix_répertoire"_s, [](QWidget *w) { choisit(w, u"Histoire"_s); });
            jeu.ouvre();
            QVERIFY(QTest::qWaitFor([&] { return jeu.panneau_visible(); }));
            if (fenetre == u"fin"_s)
                jeu.decors->montre_tchao(u"C_FINI.BMP"_s, true);
            vue = jeu.decors.get();
        } else if (fenetre == u"question"_s) {
            // A stake of 3 is set before SupportQuestion is built.
            fx.etat.mise = 3;
            ouverte = std::make_unique<SupportQuestion>(fx.contexte);
        } else {
            // Complement takes its text and sound from the state, so both are set before it is
            // built.
            fx.etat.texte_complement = u"Compte sur tes doigts."_s;
            fx.etat.son_complement = fx.son("aide.wav");
            ouverte = std::make_unique<Complement>(fx.contexte);
        }
        if (ouverte) {
            ouverte->show();
            vue = ouverte.get();
        }
        QVERIFY(vue);
        const QMap<QString, QString> vus = defauts(vue);
        QStringList noms = vus.keys();
        noms.sort();
        cliquables.sort();
        // Comparing sorted lists makes an extra or missing visible clickable fail the row, not
        // only a badly exposed one.
        QCOMPARE(noms, cliquables);
        for (auto it = vus.cbegin(); it != vus.cend(); ++it)
            QVERIFY2(it.value().isEmpty(), qPrintable(it.key() + u" : "_s + it.value()));
    }
};

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
