#include "fakes.h"
#include "fixtures.h"
#include "partie.h"

#include "choixeleve.h"
#include "choixrepertoire.h"
#include "contextejeu.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/lignecommande.h"
#include "core/son.h"
#include "core/theme.h"
#include "decors.h"
#include "etatjeu.h"
#include "cliqueimage.h"
#include "lanceur.h"
#include "listethemes.h"
#include "optionsjeu.h"
#include "rappelmiseajour.h"
#include "service.h"
#include "ui/application.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

using namespace kav::partie;

class TestCourse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The chooser's list: sorted by description, cut to 50 characters, the
    // folder kept apart; folders without descriptor and themes that cannot
    // be played are left out.
    void liste_des_themes()
    {
        QTemporaryDir d;
        const QString racine = d.path();
        const QString histoire = ecrit_theme(racine, u"hist"_s, u"Histoire"_s, QString(), {3});
        const QString anglais = ecrit_theme(racine, u"ang"_s, u"anglais"_s, QString(), {3});
        const QString longue = u"Une description bien plus longue que cinquante caractères, vraiment"_s;
        const QString lg = ecrit_theme(racine, u"long"_s, longue, QString(), {3});
        QDir().mkpath(racine + u"/ARC_BMP"_s);
        ecrit_theme(racine, u"vide"_s, u"Aucun"_s, QString(), {});
        ecrit_theme(racine, u"trou"_s, u"Trou"_s, QString(), {3, -1, 3});
        ecrit_theme(racine, u"zero"_s, u"Zéro"_s, QString(), {0});
        const QString trop = ecrit_theme(racine, u"trop"_s, u"Trop"_s, QString(), {3});
        ecrit_questionnaire_brut(trop + u"QUESTION/SERIE_01.TXT"_s, 5, 3);

        const QList<ElementTheme> themes = ListeThemes::cherche(racine);
        QCOMPARE(themes.size(), 3);
        QCOMPARE(themes[0].dossier, anglais);
        QCOMPARE(themes[1].dossier, histoire);
        QCOMPARE(themes[2].dossier, lg);
        QCOMPARE(themes[0].texte, u"anglais"_s.leftJustified(50));
        QCOMPARE(themes[2].texte, longue.left(50));
        QCOMPARE(ListeThemes::cherche(racine + u"/absent"_s).size(), 0);
    }

    // French order: accents beside their letter, case ignored, numbers in
    // number order.
    void liste_des_themes_en_francais()
    {
        QTemporaryDir d;
        const QString racine = d.path();
        const QStringList descriptions{u"Zoologie"_s, u"Éveil"_s, u"Série 10"_s, u"ecole"_s, u"Série 2"_s};
        for (int i = 0; i < descriptions.size(); ++i)
            ecrit_theme(racine, QStringLiteral("T%1").arg(i), descriptions.at(i), QString(), {3});
        QStringList vues;
        for (const ElementTheme &t : ListeThemes::cherche(racine))
            vues.append(t.texte.trimmed());
        QCOMPARE(vues, (QStringList{u"ecole"_s, u"Éveil"_s, u"Série 2"_s, u"Série 10"_s, u"Zoologie"_s}));
    }

    // One player: the chooser once, with its heading and no voice, then a
    // race to a win. Stake 3 twice, then stake 3 with two squares left.
    void un_joueur_jusqu_a_la_victoire()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"Mme Durand"_s, {4, 4, 4});
        jeu.theme(u"ang"_s, u"Anglais"_s, QString(), {4});
        Scenario scenario;
        QString entete;
        scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
        scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
            entete = w->findChild<QLabel *>(u"Etiq_Joueur"_s)->text();
            choisit(w, u"Histoire"_s);
        });
        jeu.ouvre();
        QTRY_VERIFY(jeu.panneau_visible());
        QVERIFY(scenario.fini());
        QCOMPARE(entete, u"Choisissez un questionnaire dans la liste ci-dessous."_s);
        QVERIFY(!maj(jeu.fakes.lecteur.noms()).contains(u"JROUGE.WAV"_s));
        QCOMPARE(jeu.etat.nb_joueurs, 1);
        QVERIFY(jeu.etat.dossier_theme[1].contains(u"hist"_s));
        QCOMPARE(jeu.decors->credits()[0], u"Histoire"_s);
        QCOMPARE(jeu.decors->credits()[1], u"par Mme Durand"_s);

        // The panel is centred; labels in red cycle 3, 1, 2, 3 ...
        const QRect e = jeu.decors->rect();
        QCOMPARE(jeu.panneau()->x(), (e.width() - jeu.panneau()->width()) / 2);
        QCOMPARE(jeu.panneau()->y(), (e.height() - jeu.panneau()->height()) / 2);
        const QList<int> cases = parcours_boucle();
        const QStringList titres{u"Titre 3"_s, u"Titre 1"_s, u"Titre 2"_s, u"Titre 3"_s};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(jeu.etiquette(cases[i])->text(), titres[i]);
            QCOMPARE(jeu.etiquette(cases[i])->palette().color(QPalette::WindowText), QColor(128, 0, 0));
            QVERIFY(jeu.etiquette(cases[i])->isVisible());
        }
        QCOMPARE(jeu.etiquette(4)->text(), QString());

        // A click that reaches the board during a turn does nothing.
        jeu.pendantQuestion = [&] {
            clique(jeu.decors.get(), u"btn_avance2"_s);
            QTest::qWait(5);
        };
        const QString ordre2 = jeu.etat.ordre_questions[1][2];
        jeu.fakes.lecteur.appels.clear();
        jeu.reponses[1] << true << true << true;
        QVERIFY(jeu.mise(3));
        QCOMPARE(jeu.posees.size(), 1);
        QCOMPARE(jeu.decors->moteur().circuit().trouve_voiture(1), 3);
        QVERIFY(jeu.mise(3));
        QCOMPARE(jeu.decors->moteur().circuit().trouve_voiture(1), 8);
        jeu.fakes.lecteur.appels.clear();
        QVERIFY(jeu.mise(3));
        QTRY_COMPARE(jeu.fins, 1);
        QCOMPARE(jeu.posees.size(), 3);
        // Squares 3 steps ahead: cell 3 (04 → 2), cell 8 (07 → 2), cell 1
        // (02 → 3); questionnaire 2 gave the first two numbers of its order.
        QCOMPARE(jeu.posees[0], u"1:2:%1"_s.arg(ordre2.left(2).toInt()));
        QCOMPARE(jeu.posees[1], u"1:2:%1"_s.arg(ordre2.mid(2, 2).toInt()));
        QCOMPARE(jeu.posees[2].section(u':', 0, 1), u"1:3"_s);
        QCOMPARE(maj(jeu.fakes.lecteur.noms()),
                 (QStringList{u"CLIC_03.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s, u"ACCORD_B.WAV"_s,
                              u"SILENCE.WAV"_s, u"GAGNE.WAV"_s, u"SILENCE.WAV"_s, u"SILENCE.WAV"_s,
                              u"SILENCE.WAV"_s, u"SILENCE.WAV"_s, u"MEEPMEEP.WAV"_s, u"C_FINI.WAV"_s,
                              u"COING.WAV"_s}));
        QCOMPARE(jeu.decors->moteur().circuit().tag(0).left(4), u"de10"_s);
        QVERIFY(!jeu.decors->isVisible());
    }

    // Two players, both themes, to a win by blue; red wrong most of the
    // time. The meeting sounds, the labels per player and the question order.
    void deux_joueurs_victoire_du_bleu()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"Mme Durand"_s, {4, 4, 4});
        jeu.theme(u"ang"_s, u"Anglais"_s, QString(), {2});
        Scenario scenario;
        QStringList entetes;
        scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(1)"_s); });
        scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
            entetes << w->findChild<QLabel *>(u"Etiq_Joueur"_s)->text();
            choisit(w, u"Histoire"_s);
        });
        scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
            entetes << w->findChild<QLabel *>(u"Etiq_Joueur"_s)->text();
            choisit(w, u"Anglais"_s);
        });
        jeu.ouvre();
        QTRY_VERIFY(jeu.panneau_visible());
        QCOMPARE(entetes, (QStringList{u"Joueur ROUGE, choisissez un questionnaire."_s,
                                       u"Joueur BLEU, choisissez un questionnaire."_s}));
        const QStringList voix = maj(jeu.fakes.lecteur.noms()).filter(u"J"_s);
        QCOMPARE(voix, (QStringList{u"JROUGE.WAV"_s, u"JBLEU.WAV"_s}));
        QCOMPARE(jeu.decors->credits()[2], QString());
        QCOMPARE(jeu.decors->credits()[3], QString());
        const QString ordreBleu = jeu.etat.ordre_questions[2][1];
        QCOMPARE(ordreBleu.size(), 4);

        const Circuit &circuit = jeu.decors->moteur().circuit();
        jeu.reponses[1] << false << true << true << true << false << false;
        jeu.reponses[2] << true << true << false << true << true << true;
        QStringList rencontres;
        jeu.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &a) {
            const QString nom = QFileInfo(a.chemin).fileName().toUpper();
            if (nom == u"COING.WAV"_s || nom == u"MEEPMEEP.WAV"_s)
                rencontres << nom;
        };
        QVERIFY(jeu.mise(1)); // red wrong
        QCOMPARE(circuit.trouve_voiture(1), 0);
        QVERIFY(jeu.mise(1)); // blue right: square 1
        QCOMPARE(circuit.trouve_voiture(2), 1);
        QTRY_COMPARE(jeu.etiquette(1)->text(), u"Titre 3"_s);
        QVERIFY(jeu.mise(1)); // red right: onto blue
        QCOMPARE(rencontres, QStringList{u"COING.WAV"_s});
        QCOMPARE(circuit.tag(1).mid(2, 2), u"11"_s);
        QTRY_COMPARE(jeu.etiquette(1)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(jeu.etiquette(1)->text(), u"Titre 1"_s); // blue has one questionnaire
        QVERIFY(jeu.mise(1)); // blue right: square 2
        QVERIFY(jeu.mise(1)); // red right: onto blue again
        QVERIFY(jeu.mise(1)); // blue wrong
        QVERIFY(jeu.mise(1)); // red right: square 3
        QVERIFY(jeu.mise(1)); // blue right: onto red
        QCOMPARE(rencontres, (QStringList{u"COING.WAV"_s, u"COING.WAV"_s, u"MEEPMEEP.WAV"_s}));
        QVERIFY(jeu.mise(2)); // red wrong
        QVERIFY(jeu.mise(3)); // blue right: 10, 9, 8
        QCOMPARE(circuit.trouve_voiture(2), 8);
        QVERIFY(jeu.mise(3)); // red wrong
        jeu.fakes.lecteur.appels.clear();
        bool imageBleue = false;
        jeu.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &a) {
            if (QFileInfo(a.chemin).fileName().toUpper() == u"GAGNE.WAV"_s) {
                auto *tchao = jeu.decors->findChild<QLabel *>(u"dessin_tchao"_s);
                imageBleue = tchao->isVisible() && tchao->size() == QSize(400, 300)
                             && !jeu.panneau()->isVisible()
                             && jeu.decors->findChild<QLabel *>(u"Etiq_auteur(0)"_s)->isVisible()
                             && !jeu.decors->findChild<QLabel *>(u"Etiq_auteur(2)"_s)->isVisible();
            }
        };
        QVERIFY(jeu.mise(3)); // blue right, two squares left: wins
        QTRY_COMPARE(jeu.fins, 1);
        QVERIFY(imageBleue);
        QCOMPARE(maj(jeu.fakes.lecteur.noms()),
                 (QStringList{u"CLIC_03.WAV"_s, u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s, u"ACCORD_B.WAV"_s,
                              u"SILENCE.WAV"_s, u"GAGNE.WAV"_s, u"SILENCE.WAV"_s, u"SILENCE.WAV"_s,
                              u"SILENCE.WAV"_s, u"SILENCE.WAV"_s, u"MEEPMEEP.WAV"_s, u"C_FINI.WAV"_s,
                              u"COING.WAV"_s}));
        QCOMPARE(circuit.trouve_voiture(2), 0);
        // Blue's single questionnaire of two questions, asked six times,
        // came in its shuffled order, round and round.
        QStringList bleues;
        for (const QString &p : std::as_const(jeu.posees))
            if (p.startsWith(u"2:"_s))
                bleues << p.section(u':', 2);
        QCOMPARE(bleues.size(), 6);
        const QString a = QString::number(ordreBleu.left(2).toInt());
        const QString b = QString::number(ordreBleu.mid(2, 2).toInt());
        QCOMPARE(bleues, (QStringList{a, b, a, b, a, b}));
    }

    // The speech engine is got ready once the players are set, only when
    // the questions will be read, and before anything is said.
    void voix_preparee_si_lecture_data()
    {
        QTest::addColumn<bool>("themeDemande");
        QTest::addColumn<QString>("absence");
        QTest::addColumn<int>("preparations");
        QTest::newRow("thème qui demande la lecture") << true << QString() << 1;
        QTest::newRow("thème ordinaire") << false << QString() << 0;
        QTest::newRow("demandée, sans voix") << true << u"pas de voix"_s << 0;
    }
    void voix_preparee_si_lecture()
    {
        QFETCH(bool, themeDemande);
        QFETCH(QString, absence);
        QFETCH(int, preparations);
        Jeu jeu;
        jeu.fakes.voix.raisonAbsence = absence;
        const QString theme = jeu.theme(u"petits"_s, u"Les couleurs"_s, u"Mme Roux"_s, {4});
        QVERIFY(ecrit_descripteur(theme, Descripteur{u"Les couleurs"_s, u"Mme Roux"_s, 0, themeDemande}));
        // How many times the voice had been got ready when it first spoke
        // (the board's announcement of the first player).
        int preteAuPremierTexte = -1;
        jeu.fakes.voix.pendant = [&](const QString &) {
            if (preteAuPremierTexte < 0)
                preteAuPremierTexte = jeu.fakes.voix.preparations;
        };
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        QCOMPARE(jeu.etat.lecture_voix, preparations > 0);
        QCOMPARE(jeu.fakes.voix.preparations, preparations);
        if (preparations > 0) {
            QTRY_VERIFY(!jeu.fakes.voix.dits.isEmpty());
            QCOMPARE(preteAuPremierTexte, preparations);
        }
    }

    // Quit answered No keeps the game; Yes runs the end without a win.
    void quitter_non_puis_oui()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 1));
        QVERIFY(!scenario.vus.contains(u"choix_répertoire"_s)); // a single theme
        QCOMPARE(jeu.etat.dossier_theme[1], jeu.etat.dossier_theme[2]);
        jeu.fakes.messages.appels.clear();
        jeu.fakes.lecteur.appels.clear();
        jeu.fakes.messages.reponses << Messages::Reponse::Non << Messages::Reponse::Oui;
        clique(jeu.decors.get(), u"btn_quitter"_s);
        QCOMPARE(jeu.fakes.messages.textes(), QStringList{u"On abandonne cette partie ?"_s});
        QVERIFY(jeu.decors->findChild<QWidget *>(u"btn_avance1"_s)->isVisible());
        QVERIFY(jeu.fakes.lecteur.appels.isEmpty());
        QCOMPARE(jeu.fins, 0);
        clique(jeu.decors.get(), u"btn_quitter"_s);
        QTRY_COMPARE(jeu.fins, 1);
        QCOMPARE(maj(jeu.fakes.lecteur.noms()), (QStringList{u"C_FINI.WAV"_s, u"COING.WAV"_s}));
        QCOMPARE(jeu.decors->moteur().phase(), Phase::Ending);
    }

    // A teacher's texts on the board are shown as typed, never read as
    // markup: a questionnaire's title on a square, the theme's description
    // and author in the credits.
    void textes_du_professeur_sur_le_plateau_data()
    {
        QTest::addColumn<QString>("texte");
        for (const char *t : {"<b>", "<i>", "Balises <b>gras</b>", "x < y & z", "&eacute;", "<br>"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void textes_du_professeur_sur_le_plateau()
    {
        QFETCH(QString, texte);
        Jeu jeu;
        jeu.theme(u"hist"_s, texte, texte, {4});
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 1));
        jeu.decors->etiquette(1, texte, u"01"_s, QColor(128, 0, 0));
        QLabel *carre = jeu.etiquette(1);
        auto *description = jeu.decors->findChild<QLabel *>(u"Etiq_auteur(0)"_s);
        auto *auteur = jeu.decors->findChild<QLabel *>(u"Etiq_auteur(1)"_s);
        // A square shows as much of the title as it can, on up to two lines,
        // cut with "…" only at the end: the text as typed, never as markup.
        QVERIFY(!carre->text().isEmpty());
        QCOMPARE(carre->textFormat(), Qt::PlainText);
        QString montre = carre->text();
        montre.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (montre.endsWith(QChar(0x2026)))
            montre.chop(1);
        QVERIFY2(texte.startsWith(montre.trimmed()), qPrintable(carre->text()));
        if (!texte.contains(QLatin1Char(' ')))
            QCOMPARE(carre->text(), texte);
        const struct
        {
            QLabel *etiquette;
            QString attendu;
        } cas[] = {{carre, carre->text()}, {description, texte}, {auteur, u"par "_s + texte}};
        for (const auto &c : cas) {
            QCOMPARE(c.etiquette->textFormat(), Qt::PlainText);
            QCOMPARE(c.etiquette->text(), c.attendu);
            // Drawn whole: as wide as each of its lines needs.
            for (const QString &ligneTexte : c.attendu.split(QLatin1Char('\n')))
                QVERIFY2(c.etiquette->sizeHint().width()
                             >= c.etiquette->fontMetrics().horizontalAdvance(ligneTexte),
                         qPrintable(c.etiquette->objectName()));
        }
        QImage vue(carre->size(), QImage::Format_ARGB32);
        vue.fill(Qt::white);
        carre->render(&vue, QPoint(), QRegion(), QWidget::DrawChildren);
        QVERIFY(vue != [&] {
            QImage blanc(carre->size(), QImage::Format_ARGB32);
            blanc.fill(Qt::white);
            return blanc;
        }());
    }

    // The board's window is shown before anything it does not show yet: the
    // intro sound, which wakes the whole audio system, and the background
    // picture come once the window is up.
    void fenetre_avant_l_intro()
    {
        Jeu jeu;
        jeu.decors = std::make_unique<Decors>(jeu.contexte, jeu.lanceur);
        jeu.decors->setIntervalles(3600 * 1000, 5, 1); // no title screen here
        jeu.decors->show();
        // Nor the hidden board panel, made just after the window.
        QVERIFY(!jeu.decors->findChild<QLabel *>(u"fond_support_piste"_s));
        QVERIFY(jeu.fakes.lecteur.appels.isEmpty());
        QTRY_COMPARE(maj(jeu.fakes.lecteur.noms()), QStringList{u"INTRO.WAV"_s});
        auto *fond = jeu.decors->findChild<QLabel *>(u"fond_support_piste"_s);
        QVERIFY(fond);
        QVERIFY(!fond->pixmap().isNull());
    }

    // The title screen alone: its buttons blink, a click hides them and
    // shows the red then the blue animation picture while each player
    // chooses, with the heading and the voice of each.
    void ecran_titre()
    {
        Jeu jeu;
        const QString theme = jeu.theme(u"hist"_s, u"Histoire"_s, u"M. Martin"_s, {4});
        std::array<QString, 4> credits;
        ChoixEleve titre(jeu.contexte, jeu.lanceur, credits);
        titre.setIntervalleClignotement(5);
        auto *a0 = titre.findChild<QLabel *>(u"Image_NbJoueurA(0)"_s);
        auto *e0 = titre.findChild<QLabel *>(u"Image_NbJoueurE(0)"_s);
        auto *animJ1 = titre.findChild<QLabel *>(u"AnimJ1"_s);
        auto *animJ2 = titre.findChild<QLabel *>(u"animJ2"_s);
        // The version of the build, as --version says it, in its designed
        // place and font.
        auto *version = titre.findChild<QLabel *>(u"etiqu_version"_s);
        QCOMPARE(version->text(), u"Version "_s + version_datee_kavrilo());
        QVERIFY(version->text().contains(QRegularExpression(u"^Version \\d+\\.\\d+(\\.\\d+)? - \\d\\d/\\d\\d/\\d{4}$"_s)));
        QCOMPARE(version->pos(), QPoint(px(180), px(6390)));
        QCOMPARE(version->height(), px(255));
        QCOMPARE(version->font(), police(u"MS Sans Serif"_s, 8.25));
        QVERIFY(version->width() >= version->sizeHint().width());
        // Bright green on the window's green, whatever the style draws.
        const QImage vue = version->grab().toImage();
        QCOMPARE(vue.pixelColor(0, 0), QColor(0, 128, 0));
        bool clair = false;
        for (int y = 0; y < vue.height() && !clair; ++y)
            for (int x = 0; x < vue.width() && !clair; ++x)
                clair = vue.pixelColor(x, y).green() > 220 && vue.pixelColor(x, y).red() < 40;
        QVERIFY(clair);
        titre.show();
        QVERIFY(a0->isVisible() && !e0->isVisible());
        QTRY_VERIFY(!a0->isVisible() && e0->isVisible());
        QTRY_VERIFY(a0->isVisible() && !e0->isVisible());
        QVERIFY(!animJ1->isVisible());

        const auto image = [&](const char *nom) {
            return jeu.service.charge_image(QLatin1String(nom)).toImage();
        };
        QStringList vus;
        titre.setChoisitTheme([&](const QString &entete) {
            vus << entete;
            vus << maj(jeu.fakes.lecteur.noms()).last();
            const bool rouge = vus.size() == 2;
            if (animJ1->pixmap().toImage() != image(rouge ? "J0.BMP" : "J1.BMP")
                || animJ2->pixmap().toImage() != image(rouge ? "J7.BMP" : "J8.BMP")
                || !animJ1->isVisible() || a0->isVisible() || e0->isVisible())
                vus << u"mauvaise image"_s;
            return ChoixTheme{ChoixTheme::Issue::Choisi, theme};
        });
        jeu.fakes.lecteur.appels.clear();
        jeu.fakes.lecteur.joue(u"/rien"_s, false); // a mark before the voices
        titre.clic_joueur(1);
        QCOMPARE(titre.result(), int(QDialog::Accepted));
        QCOMPARE(vus, (QStringList{u"Joueur ROUGE, choisissez un questionnaire."_s, u"JROUGE.WAV"_s,
                                   u"Joueur BLEU, choisissez un questionnaire."_s, u"JBLEU.WAV"_s}));
        QCOMPARE(jeu.etat.nb_joueurs, 2);
        QCOMPARE(jeu.etat.dossier_theme[2], theme);
        QCOMPARE(credits, (std::array<QString, 4>{u"Histoire"_s, u"par M. Martin"_s, u"Histoire"_s,
                                                  u"par M. Martin"_s}));
    }

    // The choice bar blinks between its two pictures; the turn indicator
    // stands on the first grass square with picture 7 (red).
    void barre_et_indicateur()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 1));
        auto *choix = jeu.decors->findChild<QLabel *>(u"image_choix"_s);
        auto *choixe = jeu.decors->findChild<QLabel *>(u"image_choixe"_s);
        QTRY_VERIFY(!choix->isVisible() && choixe->isVisible());
        QTRY_VERIFY(choix->isVisible() && !choixe->isVisible());
        QCOMPARE(choix->pixmap().toImage(), jeu.service.charge_image(u"choixrg1.bmp"_s).toImage());
        const auto anim = [&](int i) {
            return jeu.decors->findChild<QLabel *>(QStringLiteral("image_anim(%1)").arg(i));
        };
        const auto visibles = [&] {
            QList<int> v;
            for (int i = 0; i < 7; ++i)
                if (anim(i)->isVisible())
                    v << i + 1;
            return v;
        };
        QCOMPARE(visibles(), QList<int>{7});
        QCOMPARE(anim(6)->pos(), jeu.decors->findChild<QWidget *>(u"piste(4)"_s)->pos());
        QVERIFY(!jeu.decors->findChild<QWidget *>(u"piste(4)"_s)->isVisible());
        QVERIFY(jeu.mise(1));
        QTRY_VERIFY(choix->isVisible() || choixe->isVisible());
        QCOMPARE(visibles(), QList<int>{1});
        QCOMPARE(choix->pixmap().toImage(), jeu.service.charge_image(u"choixbl1.bmp"_s).toImage());
        QVERIFY(jeu.mise(1));
        QTRY_VERIFY(choix->isVisible() || choixe->isVisible());
        QCOMPARE(visibles(), QList<int>{7});
        QCOMPARE(choix->pixmap().toImage(), jeu.service.charge_image(u"choixrg1.bmp"_s).toImage());
    }

    // While the question is open the board stays drawn behind it: road,
    // cars and buttons; only the choice bar, its zones and the labels are
    // hidden until the turn has passed.
    void plateau_derriere_la_question()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        const auto controle = [&](const QString &nom) {
            return jeu.decors->findChild<QWidget *>(nom);
        };
        QStringList caches;
        QStringList montres;
        QColor route;
        jeu.pendantQuestion = [&] {
            for (const QString &nom : {u"image_choix"_s, u"image_choixe"_s, u"btn_avance1"_s,
                                       u"btn_avance3"_s, u"Etiq_theme(1)"_s})
                if (!controle(nom)->isVisible())
                    caches << nom;
            for (const QString &nom : {u"support_piste"_s, u"piste(1)"_s, u"piste(0)"_s,
                                       u"btn_quitter"_s, u"btn_son"_s, u"image_anim(6)"_s})
                if (controle(nom)->isVisible())
                    montres << nom;
            // What the board window draws where a road square lies.
            QWidget *carre = controle(u"piste(1)"_s);
            const QPoint centre = carre->mapTo(jeu.decors.get(), carre->rect().center());
            route = jeu.decors->grab().toImage().pixelColor(centre);
        };
        QVERIFY(jeu.mise(1));
        QTRY_COMPARE(jeu.posees.size(), 1);
        QCOMPARE(caches.size(), 5);
        QCOMPARE(montres, (QStringList{u"support_piste"_s, u"piste(1)"_s, u"piste(0)"_s,
                                       u"btn_quitter"_s, u"btn_son"_s, u"image_anim(6)"_s}));
        QCOMPARE(route, QColor(Qt::darkGray));
        // The turn passed: the choice comes back on the same board.
        QTRY_VERIFY(controle(u"btn_avance1"_s)->isVisible());
        QVERIFY(jeu.etiquette(1)->isVisible());
        QVERIFY(jeu.panneau()->isVisible());
    }

    // A title too long for its square shows whole on two lines in a smaller
    // font, which the label grows into; two titles that begin alike stay
    // apart on the board.
    void titre_long()
    {
        Jeu jeu;
        const QString theme = jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4, 4});
        const QString un = nom_questionnaire(theme, 1);
        const QString deux = nom_questionnaire(theme, 2);
        ecrit_questionnaire(un, u"Animaux de la ferme"_s, lit_questionnaire(un).fiches);
        ecrit_questionnaire(deux, u"Animaux sauvages"_s, lit_questionnaire(deux).fiches);
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        // Square 1 (02) shows questionnaire 1, square 2 (03) questionnaire 2.
        QLabel *e = jeu.etiquette(1);
        QCOMPARE(e->text(), u"Animaux de la\nferme"_s);
        QCOMPARE(e->property("Tag").toString(), u"01"_s);
        QCOMPARE(e->font().pointSizeF(), points(7.0));
        QVERIFY(!e->font().bold()); // measured as drawn, though the board's font is bold
        QVERIFY(e->height() >= 2 * e->fontMetrics().lineSpacing());
        for (const QString &ligne : e->text().split(u'\n'))
            QVERIFY(e->fontMetrics().horizontalAdvance(ligne) <= e->width());
        // The tooltip, plain text made safe for Qt's rich-text guess.
        QCOMPARE(e->toolTip(), Qt::convertFromPlainText(u"Animaux de la ferme"_s));
        QCOMPARE(jeu.etiquette(2)->text(), u"Animaux\nsauvages"_s);
        // A short title keeps the designed size and height.
        jeu.decors->etiquette(3, u"Calcul"_s, u"01"_s, Qt::black);
        QCOMPARE(jeu.etiquette(3)->text(), u"Calcul"_s);
        QCOMPARE(jeu.etiquette(3)->font().pointSizeF(), points(8.25));
        QCOMPARE(jeu.etiquette(3)->height(), px(255));
    }

    void interrupteur_son()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        auto *son = jeu.decors->findChild<QLabel *>(u"btn_son"_s);
        QVERIFY(!son->pixmap().isNull());
        clique(jeu.decors.get(), u"btn_son"_s);
        QVERIFY(!jeu.sons.son_actif());
        QVERIFY(son->pixmap().toImage() != jeu.service.Dessin_paron().toImage());
        clique(jeu.decors.get(), u"btn_son"_s);
        QVERIFY(jeu.sons.son_actif());
        QCOMPARE(son->pixmap().toImage(), jeu.service.Dessin_paron().toImage());
    }

    // The ways out of the title screen and the chooser end the program at
    // once, before any circuit is loaded.
    void sorties_data()
    {
        QTest::addColumn<int>("themes");
        QTest::addColumn<QString>("cas");
        QTest::newRow("Échap sur l'écran titre") << 2 << u"titre"_s;
        // Game after game, before any game has ended: no reminder either.
        QTest::newRow("Quitter sur l'écran titre") << 2 << u"quitter"_s;
        QTest::newRow("aucun thème") << 0 << u"aucun"_s;
        QTest::newRow("éditeur") << 2 << u"editeur"_s;
        QTest::newRow("aucun circuit") << 2 << u"circuit"_s;
    }
    void sorties()
    {
        QFETCH(int, themes);
        QFETCH(QString, cas);
        Jeu jeu;
        if (themes > 0) {
            jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
            jeu.theme(u"ang"_s, u"Anglais"_s, QString(), {4});
        }
        // A theme that cannot be played is not offered.
        jeu.theme(u"vide"_s, u"Vide"_s, QString(), {});
        Scenario scenario;
        if (cas == u"titre"_s) {
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { touche_echap(w); });
        } else if (cas == u"quitter"_s) {
            jeu.enchaine = true;
            jeu.rappel_echu();
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_quitter"_s); });
        } else {
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
            if (cas == u"circuit"_s) {
                QFile::remove(jeu.programme + u"circuits/C001.TXT"_s);
                scenario.quand(u"choix_répertoire"_s, [](QWidget *w) { choisit(w, u"Histoire"_s); });
            }
            if (cas == u"editeur"_s) {
                // Installed, the programs lie apart from the program folder.
                dossier_executables() = jeu.dossier.path() + u"/lib/kavrilo"_s;
                jeu.fakes.messages.reponses << Messages::Reponse::Non << Messages::Reponse::Oui;
                scenario.quand(u"choix_répertoire"_s, [](QWidget *w) {
                    clique(w, u"Btn_Editeur"_s);
                    QVERIFY(w->isVisible()); // No: the chooser stays
                    clique(w, u"Btn_Editeur"_s);
                });
            }
        }
        jeu.ouvre();
        QTRY_COMPARE(jeu.fins, 1);
        QVERIFY(!jeu.panneau()->isVisible());
        QCOMPARE(jeu.decors->moteur().phase(), Phase::Preparing);
        QVERIFY(jeu.decors->moteur().circuit().tags().isEmpty());
        const QStringList textes = jeu.fakes.messages.textes();
        if (cas == u"aucun"_s || cas == u"circuit"_s) {
            QCOMPARE(textes, QStringList{cas == u"aucun"_s ? u"Aucun questionnaire n'est disponible"_s
                                                          : u"Aucun circuit n'est disponible"_s});
            QCOMPARE(jeu.fakes.messages.appels[0].titre, u"Interruption"_s);
            QCOMPARE(jeu.fakes.messages.appels[0].icone, Messages::Icone::Erreur);
        } else if (cas == u"editeur"_s) {
            const QString question = u"Voulez-vous quitter le module de jeu et charger l'éditeur de "
                                     "questionnaires et de circuits ?"_s;
            QCOMPARE(textes, (QStringList{question, question}));
            QCOMPARE(jeu.fakes.messages.appels[0].titre, u"KAVRILO : Choix du thème"_s);
            dossier_executables().clear();
            QCOMPARE(jeu.lanceur.ouverts, QStringList{jeu.dossier.path() + u"/lib/kavrilo/Editeur"_s});
            // The editor works on the game's program folder.
            QCOMPARE(jeu.lanceur.argumentsOuverts,
                     (QList<QStringList>{{u"--dossier"_s, QDir::toNativeSeparators(jeu.programme)}}));
        } else {
            QVERIFY(textes.isEmpty());
        }
        if (cas != u"editeur"_s)
            QVERIFY(jeu.lanceur.ouverts.isEmpty());
    }

    // Escape in a chooser goes back one screen, game after game or one game
    // only: from the red player's to the title screen's buttons (which then
    // start again from nothing chosen), from the blue player's to the red
    // player's. After a game, "Quitter" on the title screen then ends the
    // program with the update reminder.
    void echap_dans_le_choix_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("enchaine");
        for (const bool enchaine : {true, false}) {
            const char *mode = enchaine ? "enchaînées" : "une partie";
            QTest::addRow("un joueur, %s", mode) << u"un joueur"_s << enchaine;
            QTest::addRow("deux joueurs, %s", mode) << u"deux joueurs"_s << enchaine;
            QTest::addRow("deux fois, %s", mode) << u"deux fois"_s << enchaine;
        }
        QTest::newRow("après une partie") << u"après une partie"_s << true;
    }
    void echap_dans_le_choix()
    {
        QFETCH(QString, cas);
        QFETCH(bool, enchaine);
        Jeu jeu;
        jeu.enchaine = enchaine;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"M. Martin"_s, {4});
        jeu.theme(u"ang"_s, u"Anglais"_s, u"Mme Roux"_s, {4});
        jeu.rappel_echu();
        const auto titre = [] {
            QWidget *m = QApplication::activeModalWidget();
            return m && m->objectName() == u"choix_Elève"_s ? m : nullptr;
        };
        // What the title screen shows once back: its buttons, as it opened.
        // Looked at once the chooser's Escape has been handled, the call
        // that ran the chooser included: from the event loop, not from
        // inside the chooser's.
        QStringList retours;
        QTimer guet;
        const auto revient_et_clique = [&](const QString &bouton) {
            guet.disconnect();
            QObject::connect(&guet, &QTimer::timeout, &guet, [&, bouton] {
                QWidget *t = titre();
                auto *un = t ? t->findChild<QWidget *>(u"btn_joueur(0)"_s) : nullptr;
                if (!un || !un->isVisible())
                    return;
                guet.stop();
                QStringList vu;
                for (const QString &nom : {u"btn_joueur(0)"_s, u"btn_joueur(1)"_s, u"btn_quitter"_s,
                                           u"btn_lecture"_s, u"Dessin_tacot"_s, u"AnimJ1"_s})
                    if (t->findChild<QWidget *>(nom)->isVisible())
                        vu << nom;
                if (jeu.etat.nb_joueurs != 0 || !jeu.etat.dossier_theme[1].isEmpty())
                    vu << u"état"_s;
                retours << vu.join(u' ');
                QTimer::singleShot(0, t, [t, bouton] { clique(t, bouton); });
            });
            guet.start(5);
        };
        QStringList entetes;
        const auto entete = [&](QWidget *w) {
            entetes << w->findChild<QLabel *>(u"Etiq_Joueur"_s)->text();
        };
        Scenario scenario;
        if (cas == u"après une partie"_s) {
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
            scenario.quand(u"choix_répertoire"_s, [](QWidget *w) { choisit(w, u"Histoire"_s); });
        }
        const bool deux = cas != u"un joueur"_s && cas != u"après une partie"_s;
        scenario.quand(u"choix_Elève"_s, [deux](QWidget *w) {
            clique(w, deux ? u"btn_joueur(1)"_s : u"btn_joueur(0)"_s);
        });
        if (deux) {
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                entete(w);
                choisit(w, u"Anglais"_s);
            });
            // Blue goes back to red, who chooses again.
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                entete(w);
                touche_echap(w);
            });
            if (cas == u"deux fois"_s) {
                // And red back to the buttons, then two players again.
                scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                    entete(w);
                    touche_echap(w);
                    revient_et_clique(u"btn_joueur(1)"_s);
                });
                scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                    entete(w);
                    choisit(w, u"Anglais"_s);
                });
                scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                    entete(w);
                    touche_echap(w);
                });
            }
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                entete(w);
                choisit(w, u"Histoire"_s);
            });
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                entete(w);
                choisit(w, u"Anglais"_s);
            });
        } else if (cas == u"un joueur"_s) {
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                touche_echap(w);
                revient_et_clique(u"btn_joueur(0)"_s);
            });
            scenario.quand(u"choix_répertoire"_s, [](QWidget *w) { choisit(w, u"Anglais"_s); });
        } else {
            scenario.quand(u"choix_répertoire"_s, [&](QWidget *w) {
                touche_echap(w);
                revient_et_clique(u"btn_quitter"_s);
            });
        }
        jeu.ouvre();
        if (cas == u"après une partie"_s) {
            QTRY_VERIFY(jeu.panneau_visible());
            jeu.fakes.messages.reponses << Messages::Reponse::Oui << Messages::Reponse::Non;
            clique(jeu.decors.get(), u"btn_quitter"_s);
            QTRY_COMPARE(jeu.fins, 1);
            QVERIFY(scenario.fini());
            QCOMPARE(jeu.decors->parties_finies(), 1);
            QCOMPARE(jeu.fakes.messages.textes().count(RappelMiseAJour::texte()), 1);
            QCOMPARE(retours, QStringList{u"btn_joueur(0) btn_joueur(1) btn_quitter btn_lecture Dessin_tacot"_s});
            return;
        }
        QTRY_VERIFY(jeu.panneau_visible());
        QVERIFY(scenario.fini());
        QCOMPARE(jeu.fins, 0);
        QVERIFY(jeu.fakes.messages.textes().isEmpty());
        if (!deux) {
            QCOMPARE(retours, QStringList{u"btn_joueur(0) btn_joueur(1) btn_quitter btn_lecture Dessin_tacot"_s});
            QCOMPARE(jeu.etat.nb_joueurs, 1);
            QVERIFY(jeu.etat.dossier_theme[1].endsWith(u"ang/"_s));
            QCOMPARE(jeu.decors->credits(), (std::array<QString, 4>{u"Anglais"_s, u"par Mme Roux"_s}));
            return;
        }
        const QString rouge = u"Joueur ROUGE, choisissez un questionnaire."_s;
        const QString bleu = u"Joueur BLEU, choisissez un questionnaire."_s;
        QStringList attendues{rouge, bleu};
        if (cas == u"deux fois"_s)
            attendues << rouge << rouge << bleu;
        attendues << rouge << bleu;
        QCOMPARE(entetes, attendues);
        QCOMPARE(retours.size(), cas == u"deux fois"_s ? 1 : 0);
        QCOMPARE(jeu.etat.nb_joueurs, 2);
        QVERIFY(jeu.etat.dossier_theme[1].endsWith(u"hist/"_s));
        QVERIFY(jeu.etat.dossier_theme[2].endsWith(u"ang/"_s));
        QCOMPARE(jeu.decors->credits(), (std::array<QString, 4>{u"Histoire"_s, u"par M. Martin"_s,
                                                                u"Anglais"_s, u"par Mme Roux"_s}));
    }

    // The reminder runs when the board closes after the end sequence, not
    // on the other ways out.
    void rappel_a_la_fermeture()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        jeu.rappel_echu();
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        jeu.fakes.messages.reponses << Messages::Reponse::Oui << Messages::Reponse::Oui;
        clique(jeu.decors.get(), u"btn_quitter"_s);
        QTRY_COMPARE(jeu.fins, 1);
        QCOMPARE(jeu.fakes.messages.appels.size(), 2);
        QCOMPARE(jeu.fakes.messages.appels[1].titre, u"KAVRILO"_s);
        QCOMPARE(jeu.lanceur.ouverts.size(), 1);
        QVERIFY(jeu.lanceur.ouverts[0].endsWith(u"MiseAJour.exe"_s));
    }

    // The ways a game ends, game after game or one game only. Game after
    // game, the title screen comes back with nothing of the last game, the
    // next game starts once and on a fresh board, and the reminder waits
    // for "Quitter" on the title screen. One game only, the program ends as
    // it always did: the reminder after the end sequence, none after a
    // click on a picture.
    void fins_de_partie_data()
    {
        QTest::addColumn<QString>("fin");
        QTest::addColumn<bool>("enchaine");
        for (const bool enchaine : {true, false}) {
            const char *mode = enchaine ? "enchaînées" : "une partie";
            for (const char *fin : {"victoire", "abandon", "clic image gagnée", "clic image de fin"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fin), QLatin1String(mode))))
                    << QString::fromLatin1(fin) << enchaine;
        }
    }
    void fins_de_partie()
    {
        QFETCH(QString, fin);
        QFETCH(bool, enchaine);
        Jeu jeu;
        jeu.enchaine = enchaine;
        jeu.theme(u"hist"_s, u"Histoire"_s, u"Mme Durand"_s, {4});
        jeu.rappel_echu();
        const bool victoire = fin == u"victoire"_s || fin == u"clic image gagnée"_s;
        const QString imageCliquee = fin == u"clic image gagnée"_s ? u"GAGNE.WAV"_s
                                     : fin == u"clic image de fin"_s ? u"C_FINI.WAV"_s
                                                                     : QString();
        Scenario scenario;
        scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_joueur(0)"_s); });
        // Game after game: what the second title screen finds, then a second
        // game, quit with Yes, and "Quitter" on the third title screen.
        QStringList restes;
        QStringList rappelsAuTitre;
        qsizetype appelsAuTitre = -1;
        const auto rappels = [&] {
            QStringList r;
            for (const FakeMessages::Appel &a : std::as_const(jeu.fakes.messages.appels))
                if (a.texte == RappelMiseAJour::texte())
                    r << a.titre;
            return r;
        };
        if (enchaine) {
            scenario.quand(u"choix_Elève"_s, [&](QWidget *w) {
                Decors &d = *jeu.decors;
                const auto visible = [&](const QString &nom) {
                    auto *c = d.findChild<QWidget *>(nom);
                    if (c && c->isVisible())
                        restes << nom;
                };
                for (const QString &nom : {u"support_piste"_s, u"dessin_tchao"_s, u"Etiq_auteur(0)"_s,
                                           u"Etiq_auteur(1)"_s, u"btn_avance1"_s, u"image_choix"_s})
                    visible(nom);
                if (d.grab().toImage().pixelColor(d.width() - 2, d.height() - 2) != QColor(0, 128, 0))
                    restes << u"fond"_s;
                if (jeu.etat.nb_joueurs != 0 || !jeu.etat.dossier_theme[1].isEmpty()
                    || !jeu.etat.titres_questionnaires[1][1].isEmpty() || jeu.etat.arrivee)
                    restes << u"état"_s;
                if (d.credits() != std::array<QString, 4>{})
                    restes << u"crédits"_s;
                if (!d.moteur().circuit().tags().isEmpty() || d.moteur().phase() != Phase::Preparing)
                    restes << u"moteur"_s;
                if (!jeu.sons.son_actif())
                    restes << u"son coupé"_s;
                rappelsAuTitre = rappels();
                appelsAuTitre = jeu.fakes.lecteur.appels.size();
                clique(w, u"btn_joueur(0)"_s);
            });
            scenario.quand(u"choix_Elève"_s, [](QWidget *w) { clique(w, u"btn_quitter"_s); });
        }
        jeu.ouvre();
        QTRY_VERIFY(jeu.panneau_visible());
        // The sound switched off in this game must not carry to the next.
        clique(jeu.decors.get(), u"btn_son"_s);
        QVERIFY(!jeu.sons.son_actif());
        jeu.fakes.lecteur.appels.clear();
        // The sound is off, so each sound of the sequence is a pause. The
        // picture is clicked during the pause of its first sound, which goes
        // on running events for a while, as the real pause does.
        int clics = 0;
        qsizetype appelsAuClic = -1;
        jeu.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &) {
            if (imageCliquee.isEmpty() || clics > 0)
                return;
            const Phase phase = jeu.decors->moteur().phase();
            auto *tchao = jeu.decors->findChild<QWidget *>(u"dessin_tchao"_s);
            if (tchao->isVisible()
                && phase == (imageCliquee == u"GAGNE.WAV"_s ? Phase::Winning : Phase::Ending)) {
                ++clics;
                clique(jeu.decors.get(), u"dessin_tchao"_s);
                appelsAuClic = jeu.fakes.lecteur.appels.size();
                QTest::qWait(30);
            }
        };
        if (victoire) {
            jeu.reponses[1] << true << true << true;
            for (int i = 0; i < 3; ++i)
                QVERIFY(jeu.mise(3));
        } else {
            jeu.fakes.messages.reponses << Messages::Reponse::Oui;
            clique(jeu.decors.get(), u"btn_quitter"_s);
        }

        if (!enchaine) {
            QTRY_COMPARE(jeu.fins, 1);
            QTest::qWait(50);
            QCOMPARE(jeu.fins, 1);
            QCOMPARE(scenario.vus.count(u"choix_Elève"_s), 1);
            QVERIFY(!jeu.decors->isVisible());
            QCOMPARE(rappels().size(), imageCliquee.isEmpty() ? 1 : 0);
            QCOMPARE(clics, imageCliquee.isEmpty() ? 0 : 1);
            return;
        }

        // Back on the title screen, then a second game on a fresh board.
        QTRY_COMPARE(scenario.vus.count(u"choix_Elève"_s), 2);
        QCOMPARE(clics, imageCliquee.isEmpty() ? 0 : 1);
        QCOMPARE(jeu.fins, 0);
        QTRY_VERIFY(jeu.panneau_visible());
        // Nothing of the skipped sequence played after the click.
        if (!imageCliquee.isEmpty())
            QCOMPARE(appelsAuTitre, appelsAuClic);
        QCOMPARE(restes, QStringList());
        QCOMPARE(rappelsAuTitre, QStringList()); // the program has not ended yet
        QCOMPARE(jeu.decors->parties_finies(), 1);
        const Circuit &circuit = jeu.decors->moteur().circuit();
        QCOMPARE(circuit.trouve_voiture(1), 0);
        QCOMPARE(jeu.decors->moteur().phase(), Phase::Choosing);
        QCOMPARE(jeu.etiquette(parcours_boucle().first())->text(), u"Titre 1"_s);
        QVERIFY(!jeu.decors->findChild<QWidget *>(u"dessin_tchao"_s)->isVisible());
        QCOMPARE(jeu.etat.nb_joueurs, 1);
        QVERIFY(jeu.sons.son_actif());

        // The second game quit with Yes: the third title screen, whose
        // "Quitter" ends the program, with the reminder, once.
        jeu.fakes.lecteur.pendant = nullptr;
        jeu.fakes.messages.reponses << Messages::Reponse::Oui << Messages::Reponse::Non;
        clique(jeu.decors.get(), u"btn_quitter"_s);
        QTRY_COMPARE(jeu.fins, 1);
        QCOMPARE(scenario.vus.count(u"choix_Elève"_s), 3);
        QVERIFY(scenario.fini());
        QCOMPARE(jeu.decors->parties_finies(), 2);
        QCOMPARE(rappels(), QStringList{u"KAVRILO"_s});
        QTest::qWait(50);
        QCOMPARE(jeu.fins, 1);
        QCOMPARE(scenario.vus.count(u"choix_Elève"_s), 3);
    }

    // Game after game unless the command line or the user's setting asks
    // for one game; the record of answers on unless either turns it off.
    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QVariant>("unePartieReglee");
        QTest::addColumn<QVariant>("resultatsRegles");
        QTest::addColumn<bool>("unePartie");
        QTest::addColumn<bool>("resultats");
        const QVariant rien;
        QTest::newRow("par défaut") << QStringList{u"Kavrilo"_s} << rien << rien << false << true;
        QTest::newRow("--une-partie") << QStringList{u"Kavrilo"_s, u"--une-partie"_s} << rien << rien
                                      << true << true;
        QTest::newRow("--sans-resultats") << QStringList{u"Kavrilo"_s, u"--echelle"_s, u"2"_s,
                                                         u"--sans-resultats"_s}
                                          << rien << rien << false << false;
        QTest::newRow("réglages") << QStringList{u"Kavrilo"_s} << QVariant(true) << QVariant(false)
                                  << true << false;
        QTest::newRow("réglages explicites") << QStringList{u"Kavrilo"_s} << QVariant(false)
                                             << QVariant(true) << false << true;
        QTest::newRow("option et réglage") << QStringList{u"Kavrilo"_s, u"--une-partie"_s}
                                           << QVariant(false) << rien << true << true;
        // The program's own name is never an option.
        QTest::newRow("nom du programme") << QStringList{u"--une-partie"_s} << rien << rien << false
                                          << true;
    }
    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QVariant, unePartieReglee);
        QFETCH(QVariant, resultatsRegles);
        QFETCH(bool, unePartie);
        QFETCH(bool, resultats);
        QTemporaryDir d;
        QSettings reglages(d.path() + u"/kavrilo.conf"_s, QSettings::IniFormat);
        if (unePartieReglee.isValid())
            reglages.setValue(u"jeu/une_partie"_s, unePartieReglee);
        if (resultatsRegles.isValid())
            reglages.setValue(u"jeu/resultats"_s, resultatsRegles);
        const OptionsJeu o = OptionsJeu::lit(arguments, &reglages);
        QCOMPARE(o.unePartie, unePartie);
        QCOMPARE(o.resultats, resultats);
        QCOMPARE(OptionsJeu::lit(arguments, nullptr).unePartie, arguments.mid(1).contains(u"--une-partie"_s));
    }

    // A click on the end picture ends at once, without the reminder.
    void clic_sur_l_image_de_fin()
    {
        Jeu jeu;
        jeu.theme(u"hist"_s, u"Histoire"_s, QString(), {4});
        jeu.rappel_echu();
        Scenario scenario;
        QVERIFY(jeu.ouvre_jusqu_au_plateau(scenario, 0));
        jeu.fakes.lecteur.appels.clear();
        jeu.fakes.lecteur.pendant = [&](const FakeLecteur::Appel &a) {
            if (QFileInfo(a.chemin).fileName().toUpper() == u"C_FINI.WAV"_s)
                clique(jeu.decors.get(), u"dessin_tchao"_s);
        };
        jeu.fakes.messages.reponses << Messages::Reponse::Oui;
        clique(jeu.decors.get(), u"btn_quitter"_s);
        QTRY_COMPARE(jeu.fins, 1);
        QCOMPARE(maj(jeu.fakes.lecteur.noms()), QStringList{u"C_FINI.WAV"_s});
        QCOMPARE(jeu.fakes.messages.appels.size(), 1);
        QVERIFY(jeu.lanceur.ouverts.isEmpty());
    }
};

QTEST_MAIN(TestCourse)
#include "test_course.moc"
