// The theme check as the editor offers it: its window, and the program run as
// "Editeur --verifier DOSSIER" with no window. The shipped themes must come
// out ready.

#include "fenetreverification.h"

#include "core/dossiers.h"
#include "core/theme.h"
#include "outils.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

struct Sortie
{
    int code = -1;
    QStringList lignes;
};

// The editor program, with no display at all: the check must need none.
Sortie lanceVerifier(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(EDITEUR), QStringList{QStringLiteral("--verifier")} + arguments);
    if (!p.waitForFinished(60000))
        return {};
    Sortie s;
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
        const Sortie s = lanceVerifier({dossier});
        QCOMPARE(s.lignes, QStringList{QStringLiteral("Ce thème est prêt pour le jeu.")});
        QCOMPARE(s.code, 0);
    }

    void themeAbimeEnLigne()
    {
        QTemporaryDir racine;
        const QString t = themeAbime(racine.path());
        const QStringList attendues = verifie_theme_editeur(t).lignes();
        QCOMPARE(attendues.size(), 2);
        QVERIFY(attendues.at(0).startsWith("Il manque le questionnaire 02"_s));
        QVERIFY(attendues.at(1).contains("ABSENT.BMP"_s));
        const Sortie s = lanceVerifier({t});
        QCOMPARE(s.lignes, attendues);
        QCOMPARE(s.code, 1);
        // Only weakened: still not ready, so still 1.
        QVERIFY(QFile::remove(t + QStringLiteral("QUESTION/SERIE_03.TXT")));
        const Sortie affaibli = lanceVerifier({t});
        QCOMPARE(affaibli.lignes.size(), 1);
        QCOMPARE(affaibli.code, 1);
    }

    void argumentsFautifs()
    {
        QCOMPARE(lanceVerifier({}).code, 1);
        QTemporaryDir racine;
        const Sortie absent = lanceVerifier({racine.path() + QStringLiteral("/NULLE_PART")});
        QCOMPARE(absent.code, 1);
        QCOMPARE(absent.lignes.size(), 1);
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
        const Sortie s = lanceVerifier({t});
        QCOMPARE(s.code, 1);
        QCOMPARE(s.lignes.size(), 1);
        QVERIFY2(s.lignes[0].startsWith("Les questionnaires 03 et 04 paraissent identiques"_s),
                 qPrintable(s.lignes.join(QLatin1Char('\n'))));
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
