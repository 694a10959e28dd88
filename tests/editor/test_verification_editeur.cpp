// The theme check as the editor offers it: its window, and the program run as
// "Editeur --verifier DOSSIER" with no window. The shipped themes must come
// out ready.

#include "controle/fenetreverification.h"

#include "core/dossiers.h"
#include "core/theme.h"
#include "outils.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

using Sortie = SortieProgramme;

Sortie lanceVerifier(const QStringList &arguments)
{
    return lance_sans_affichage(QStringLiteral(EDITEUR), QStringList{QStringLiteral("--verifier")} + arguments, 60000);
}

// The check run in the language that LANG names, or that --langue gives
// whatever LANG says.
Sortie lanceVerifierDansLangue(const QString &lang, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(v));
    env.insert(QStringLiteral("LANG"), lang);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EDITEUR), QStringList{QStringLiteral("--verifier")} + arguments);
    if (!p.waitForFinished(60000))
        return {};
    Sortie s;
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

// A theme the game hides (a gap) with a weakened question too.
QString themeAbime(const QString &racine)
{
    const QString t = theme(racine, QStringLiteral("ABIME"), QStringLiteral("Abîmé"));
    ecrit(t + QStringLiteral("/QUESTION/SERIE_01.TXT"),
          lignes({"001"_s, "Les chats"_s, "Q ?"_s, "J"_s, "a"_s, "b"_s, "c"_s, "d"_s, "@ABSENT.BMP"_s, "-----"_s}));
    ecrit(t + QStringLiteral("/QUESTION/SERIE_03.TXT"),
          lignes({"001"_s, "Les chiens"_s, "Q ?"_s, "J"_s, "a"_s, "b"_s, "c"_s, "d"_s, "-----"_s}));
    return t + QLatin1Char('/');
}

} // namespace

class TestVerificationEditeur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void themesLivres_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("CALCUL") << QStringLiteral("CALCUL");
        QTest::newRow("MONDE") << QStringLiteral("MONDE");
    }

    void themesLivres()
    {
        QFETCH(QString, nom);
        const QString donnees = avec_separateur(qEnvironmentVariable("KAV_DATA_DIR"));
        QVERIFY2(donnees.size() > 1, "KAV_DATA_DIR is not set");
        const QString dossier = dans_dossier(donnees, QStringLiteral("themes/") + nom);
        QVERIFY2(dossier_existe(dossier), qPrintable(dossier));
        const VerificationTheme v = verifie_theme_editeur(avec_separateur(dossier));
        QVERIFY2(v.pret(), qPrintable(v.lignes().join(QLatin1Char('\n'))));
        for (const QStringList &strict : {QStringList(), QStringList{QStringLiteral("--strict")}}) {
            const Sortie s = lanceVerifier(QStringList{dossier} + strict);
            QCOMPARE(s.lignes,
                     (QStringList{QStringLiteral("Les questionnaires enregistrés n'appellent aucune remarque."),
                                  QStringLiteral("Ce thème est prêt pour le jeu.")}));
            QCOMPARE(s.code, 0);
        }
    }

    // The window's header line, then the reasons. 0 when the game offers the
    // theme, even weakened; 1 when it hides it; --strict makes a weakened
    // theme 1 too.
    void themeAbimeEnLigne_data()
    {
        QTest::addColumn<bool>("cache");
        QTest::addColumn<bool>("strict");
        QTest::addColumn<QString>("entete");
        QTest::addColumn<int>("code");
        const QString cache = QStringLiteral(
            "Le jeu ne propose pas ce thème tant que les points en rouge demeurent (fichiers tels qu'enregistrés) :");
        const QString affaibli = QStringLiteral(
            "Le jeu propose ce thème, mais ces points l'affaiblissent (fichiers tels qu'enregistrés) :");
        QTest::newRow("caché") << true << false << cache << 1;
        QTest::newRow("caché, strict") << true << true << cache << 1;
        QTest::newRow("affaibli") << false << false << affaibli << 0;
        QTest::newRow("affaibli, strict") << false << true << affaibli << 1;
    }

    void themeAbimeEnLigne()
    {
        QFETCH(bool, cache);
        QFETCH(bool, strict);
        QFETCH(QString, entete);
        QFETCH(int, code);
        QTemporaryDir racine;
        const QString t = themeAbime(racine.path());
        // Without the gap before it, the theme is only weakened.
        if (!cache)
            QVERIFY(QFile::remove(t + QStringLiteral("QUESTION/SERIE_03.TXT")));
        const QStringList raisons = verifie_theme_editeur(t).lignes();
        QCOMPARE(raisons.size(), cache ? 2 : 1);
        QVERIFY(raisons.constLast().contains("ABSENT.BMP"_s));
        const Sortie s = lanceVerifier(strict ? QStringList{t, QStringLiteral("--strict")} : QStringList{t});
        QCOMPARE(s.lignes, QStringList{entete} + raisons);
        QCOMPARE(s.code, code);
        QCOMPARE(s.erreurs, QString());
        // The window says the same above its list.
        FenetreVerification f(t);
        auto *explication = f.findChild<QLabel *>(QStringLiteral("Etiq_explication"));
        QVERIFY(explication);
        QCOMPARE(explication->text(), entete);
    }

    void argumentsFautifs()
    {
        // A bad command line: 2, with the reason on standard error.
        const Sortie vide = lanceVerifier({});
        QCOMPARE(vide.code, 2);
        QVERIFY(vide.lignes.isEmpty());
        QVERIFY2(vide.erreurs.contains("Il manque la valeur de --verifier"_s), qPrintable(vide.erreurs));
        // A folder that is not there: 1, said on standard error.
        QTemporaryDir racine;
        const Sortie absent = lanceVerifier({racine.path() + QStringLiteral("/NULLE_PART")});
        QCOMPARE(absent.code, 1);
        QVERIFY(absent.lignes.isEmpty());
        QVERIFY2(absent.erreurs.contains("NULLE_PART » n'existe pas."_s), qPrintable(absent.erreurs));
    }

    // The report in the interface language: English from LANG=en_GB.UTF-8
    // or from --langue en, French from a French LANG or --langue fr, the
    // same exit codes in both.
    void langueDuRapport_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("langue");
        QTest::addColumn<QString>("entete");
        QTest::addColumn<QString>("absent");
        const QString fr = QStringLiteral("Les questionnaires enregistrés n'appellent aucune remarque.");
        const QString en = QStringLiteral("The saved quizzes call for no remark.");
        const QString absentFr = QStringLiteral("NULLE_PART » n'existe pas.");
        const QString absentEn = QStringLiteral("NULLE_PART” does not exist.");
        QTest::newRow("LANG anglais") << "en_GB.UTF-8"_s << QStringList() << en << absentEn;
        QTest::newRow("--langue en") << "fr_FR.UTF-8"_s << QStringList{"--langue"_s, "en"_s} << en << absentEn;
        QTest::newRow("LANG français") << "fr_FR.UTF-8"_s << QStringList() << fr << absentFr;
        QTest::newRow("--langue fr") << "en_GB.UTF-8"_s << QStringList{"--langue"_s, "fr"_s} << fr << absentFr;
    }

    void langueDuRapport()
    {
        QFETCH(QString, lang);
        QFETCH(QStringList, langue);
        QFETCH(QString, entete);
        QFETCH(QString, absent);
        const QString donnees = avec_separateur(qEnvironmentVariable("KAV_DATA_DIR"));
        QVERIFY2(donnees.size() > 1, "KAV_DATA_DIR is not set");
        const Sortie s = lanceVerifierDansLangue(lang, QStringList{dans_dossier(donnees, "themes/CALCUL"_s)} + langue);
        QCOMPARE(s.code, 0);
        QVERIFY2(!s.lignes.isEmpty(), qPrintable(s.erreurs));
        QCOMPARE(s.lignes.constFirst(), entete);
        QTemporaryDir racine;
        const Sortie a = lanceVerifierDansLangue(lang, QStringList{racine.path() + "/NULLE_PART"_s} + langue);
        QCOMPARE(a.code, 1);
        QVERIFY2(a.erreurs.contains(absent), qPrintable(a.erreurs));
    }

    // Two questionnaires whose titles look the same on the board's squares
    // weaken the theme, in the window's check and in the one without a
    // window alike; titles that the board tells apart do not.
    void titresSemblables()
    {
        QTemporaryDir racine;
        const QString t = theme(racine.path(), QStringLiteral("FERME"), QStringLiteral("La ferme")) + QLatin1Char('/');
        const QStringList titres{"Animaux de la ferme"_s, "Animaux sauvages"_s,
                                 "Les animaux de la ferme en été et en automne"_s,
                                 "Les animaux de la ferme en été et en hiver"_s};
        for (int n = 1; n <= titres.size(); ++n)
            ecrit(t + QStringLiteral("QUESTION/SERIE_0%1.TXT").arg(n),
                  lignes({"001"_s, titres.at(n - 1), "Q ?"_s, "J"_s, "a"_s, "b"_s, "c"_s, "d"_s, "-----"_s}));
        const VerificationTheme v = verifie_theme_editeur(t);
        QCOMPARE(v.constats.size(), 1);
        QVERIFY(v.offert());
        QCOMPARE(v.constats[0].questionnaire, 4);
        QVERIFY2(v.constats[0].texte.startsWith("Les questionnaires 03 et 04 paraissent identiques sur le plateau (« Les animaux"_s),
                 qPrintable(v.constats[0].texte));
        QVERIFY(v.constats[0].texte.endsWith("Faites commencer leurs titres différemment."_s));
        // Offered, weakened: 0, and 1 with --strict; the header, then the line.
        for (const bool strict : {false, true}) {
            const Sortie s = lanceVerifier(strict ? QStringList{t, QStringLiteral("--strict")} : QStringList{t});
            QCOMPARE(s.code, strict ? 1 : 0);
            QCOMPARE(s.lignes.size(), 2);
            QVERIFY(s.lignes[0].startsWith("Le jeu propose ce thème, mais"_s));
            QVERIFY2(s.lignes[1].startsWith("Les questionnaires 03 et 04 paraissent identiques"_s),
                     qPrintable(s.lignes.join(QLatin1Char('\n'))));
        }
    }

    // A FIFO named like a questionnaire, or at a questionnaire's lock, is
    // never opened to wait for a writer: the check without a window ends
    // and says the questionnaire cannot be read.
    void fichiersSpeciaux()
    {
        QTemporaryDir racine;
        const QString t = theme(racine.path(), QStringLiteral("TUBE"), QStringLiteral("Tubes")) + QLatin1Char('/');
        ecrit(t + QStringLiteral("QUESTION/SERIE_01.TXT"),
              lignes({"001"_s, "Les tubes"_s, "Q ?"_s, "J"_s, "a"_s, "b"_s, "c"_s, "d"_s, "-----"_s}));
        FifoGardee questionnaire(t + QStringLiteral("QUESTION/SERIE_02.TXT"));
        FifoGardee verrou(t + QStringLiteral("QUESTION/.SERIE_01.TXT.verrou"));
        QVERIFY(questionnaire.cree() && verrou.cree());
        const Sortie s = lanceVerifier({t});
        QCOMPARE(s.code, 0);
        QVERIFY2(s.lignes.join(QLatin1Char('\n')).contains("Le questionnaire 02 (SERIE_02.TXT) ne peut pas être lu"_s),
                 qPrintable(s.lignes.join(QLatin1Char('\n'))));
        QVERIFY(!questionnaire.attendu());
    }

    // The window lists the same lines, the ones that hide the theme first.
    void fenetre()
    {
        QTemporaryDir racine;
        const QString t = themeAbime(racine.path());
        FenetreVerification f(t);
        auto *liste = f.findChild<QListWidget *>(QStringLiteral("liste_constats"));
        QVERIFY(liste);
        QStringList vues;
        for (int i = 0; i < liste->count(); ++i)
            vues.append(liste->item(i)->text());
        QCOMPARE(vues, verifie_theme_editeur(t).lignes());
        QVERIFY(!f.resultat().offert());
        QVERIFY(liste->item(0)->foreground().color() != liste->item(1)->foreground().color());
        f.show();
        QTest::keyClick(&f, Qt::Key_Return);
        QVERIFY(!f.isVisible());
    }
};

QTEST_MAIN(TestVerificationEditeur)
#include "test_verification_editeur.moc"
