// What a square's label on the board shows of a questionnaire's title: a
// smaller font first, never under 7 points at scale 1, then two lines, and
// only then a cut with "…". Two titles that give the same text look the
// same to the pupils.

#include "ui/application.h"
#include "ui/etiquettecase.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

class TestEtiquettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { prepare_application(*qobject_cast<QApplication *>(qApp)); }
    void cleanup() { fixe_echelle(1.0); }

    void mise_en_page_data()
    {
        QTest::addColumn<double>("echelle");
        QTest::addColumn<QString>("titre");
        QTest::addColumn<int>("lignes");
        QTest::addColumn<bool>("reduite");
        QTest::addColumn<bool>("coupe");
        for (const double e : {1.0, 2.0}) {
            const QString x = e == 1.0 ? u" ×1"_s : u" ×2"_s;
            QTest::newRow(qPrintable(u"court"_s + x)) << e << u"Calcul"_s << 1 << false << false;
            QTest::newRow(qPrintable(u"réduit"_s + x)) << e << u"Géométrie plane"_s << 1 << true << false;
            QTest::newRow(qPrintable(u"deux lignes"_s + x)) << e << u"Animaux de la ferme"_s << 2 << true << false;
            QTest::newRow(qPrintable(u"coupé"_s + x))
                << e << u"Les animaux de la ferme et de la forêt en hiver"_s << 2 << true << true;
            // A word wider than the label goes on across the two lines.
            QTest::newRow(qPrintable(u"un seul mot"_s + x)) << e << u"Anticonstitutionnellement"_s << 2 << true
                                                            << false;
            QTest::newRow(qPrintable(u"un mot trop long"_s + x))
                << e << u"Anticonstitutionnellementissimementissimes"_s << 2 << true << true;
            QTest::newRow(qPrintable(u"vide"_s + x)) << e << QString() << 1 << false << false;
        }
    }
    void mise_en_page()
    {
        QFETCH(double, echelle);
        QFETCH(QString, titre);
        QFETCH(int, lignes);
        QFETCH(bool, reduite);
        QFETCH(bool, coupe);
        fixe_echelle(echelle);
        const int largeur = px(kLargeurEtiquetteTwips);
        const MiseEnPageEtiquette m = mise_en_page_etiquette(u"  "_s + titre + u" "_s, largeur);
        QCOMPARE(m.lignes.size(), lignes);
        QCOMPARE(m.coupe, coupe);
        QVERIFY(m.police.pointSizeF() >= points(kTailleEtiquetteMinimum) - 1e-6);
        QVERIFY(m.police.pointSizeF() <= points(kTailleEtiquette) + 1e-6);
        QCOMPARE(m.police.pointSizeF() < points(kTailleEtiquette) - 1e-6, reduite);
        // Two lines only at the smallest size.
        if (lignes == 2)
            QCOMPARE(m.police.pointSizeF(), points(kTailleEtiquetteMinimum));
        const QFontMetrics mesure(m.police);
        for (const QString &l : m.lignes)
            QVERIFY2(mesure.horizontalAdvance(l) <= largeur, qPrintable(l));
        if (coupe)
            QVERIFY(m.lignes.last().endsWith(QChar(0x2026)));
        else
            QCOMPARE(m.lignes.join(u' ').remove(u' '), titre.remove(u' '));
    }

    // The two titles of the class that first showed as "Animaux de la" and
    // "Animaux" now differ; two long titles that differ only past what the
    // board shows look the same.
    void titres_distincts()
    {
        QVERIFY(titre_sur_plateau(u"Animaux de la ferme"_s) != titre_sur_plateau(u"Animaux sauvages"_s));
        QCOMPARE(titre_sur_plateau(u"Animaux de la ferme"_s), u"Animaux de la\nferme"_s);
        QCOMPARE(titre_sur_plateau(u"Les animaux de la ferme en été et en automne"_s),
                 titre_sur_plateau(u"Les animaux de la ferme en été et en hiver"_s));
        // Whatever the scale the game runs at.
        fixe_echelle(2.5);
        QCOMPARE(titre_sur_plateau(u"Animaux de la ferme"_s), u"Animaux de la\nferme"_s);
        QCOMPARE(echelle(), 2.5);
    }
};

QTEST_MAIN(TestEtiquettes)
#include "test_etiquettes.moc"
