// The pictures built into the programs: each one the programs load is in the
// resources at its designed size, and is exactly what the generator draws,
// so the committed files always come from the source.

#include "integrees.h"

#include <QImage>
#include <QSet>
#include <QtTest>

// The test class: QTEST_MAIN runs each private slot in turn, and ressource_a_sa_taille runs once
// for each row that ressource_a_sa_taille_data adds.
class TestImagesIntegrees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ressource_a_sa_taille_data();
    void ressource_a_sa_taille();
    void ressources_sont_la_sortie_du_generateur();
    void boutons_fins();
    void pieces_a_mots_en_anglais();
};

void TestImagesIntegrees::ressource_a_sa_taille_data()
{
    // Each row pairs a resource path with the size the picture must have there.
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<QSize>("taille");
    const QSize bouton(42, 38), piece(32, 32);
    // There are eight buttons at 42×38: for example "aide" gives the path ":/boutons/aide.bmp".
    for (const char *nom : {"aide", "aideE", "son", "sonE", "quitter", "quitterE", "paron", "paroff"})
        QTest::newRow(nom) << QStringLiteral(":/boutons/%1.bmp").arg(QLatin1String(nom)) << bouton;
    // There are seven pieces, "piece1" to "piece7". They and the two bins below are 32×32, so the
    // table holds 8 + 7 + 2 = 17 rows.
    for (int i = 1; i <= 7; ++i)
        QTest::newRow(qPrintable(QStringLiteral("piece%1").arg(i)))
            << QStringLiteral(":/palette/piece%1.bmp").arg(i) << piece;
    QTest::newRow("poubelle_ouverte") << QStringLiteral(":/palette/poubelle_ouverte.bmp") << piece;
    QTest::newRow("poubelle_fermee") << QStringLiteral(":/palette/poubelle_fermee.bmp") << piece;
}

void TestImagesIntegrees::ressource_a_sa_taille()
{
    QFETCH(QString, chemin);
    QFETCH(QSize, taille);
    const QImage image(chemin);
    // A missing or unreadable resource gives a null image. The check comes before the size so the
    // failure names the path instead of reporting a 0×0 size.
    QVERIFY2(!image.isNull(), qPrintable(chemin));
    QCOMPARE(image.size(), taille);
}

void TestImagesIntegrees::ressources_sont_la_sortie_du_generateur()
{
    const QMap<QString, QImage> dessins = kavgen::images_integrees();
    // This is the same count of 17 as the rows of the size table.
    QCOMPARE(dessins.size(), 17);
    for (auto it = dessins.cbegin(); it != dessins.cend(); ++it) {
        // The map's keys are paths below the resource root, hence the ":/" prefix. Both sides are
        // converted to RGB32 so that only the pixels are compared, not the stored format.
        const QImage embarquee = QImage(QStringLiteral(":/") + it.key()).convertToFormat(QImage::Format_RGB32);
        const QImage dessinee = it.value().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(embarquee == dessinee,
                 qPrintable(QStringLiteral("%1 differs from kavgen's drawing: run "
                                           "kavgen --integrees common/ui").arg(it.key())));
    }
}

// The pictures drawn with 2, 3 and 4 pixels per designed one: built in,
// exactly that many times the designed size, and the generator's output.
void TestImagesIntegrees::boutons_fins()
{
    const QMap<QString, QImage> dessins = kavgen::images_integrees_fines();
    QCOMPARE(dessins.size(), 3 * 17);
    QSet<int> facteurs;
    for (auto it = dessins.cbegin(); it != dessins.cend(); ++it) {
        // The factor is read from the key's second segment minus its first character:
        // "boutons/x3/aide.bmp" gives "x3", then "3", then 3. A segment that is not a number gives
        // 0, which the range check rejects.
        const int facteur = it.key().section(QLatin1Char('/'), 1, 1).mid(1).toInt();
        QVERIFY2(facteur >= 2 && facteur <= 4, qPrintable(it.key()));
        facteurs.insert(facteur);
        // Any key not under "boutons/" is taken to be a 32×32 piece.
        const QSize designee = it.key().startsWith(QLatin1String("boutons/")) ? QSize(42, 38)
                                                                              : QSize(32, 32);
        const QImage embarquee = QImage(QStringLiteral(":/") + it.key()).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!embarquee.isNull(), qPrintable(it.key()));
        // For a button at factor 3, the picture must be 126×114.
        QCOMPARE(embarquee.size(), designee * facteur);
        QImage dessinee = it.value().convertToFormat(QImage::Format_RGB32);
        // The drawing's pixel ratio is set to 1, the same as the loaded resource, so the
        // comparison looks at pixels alone.
        dessinee.setDevicePixelRatio(1);
        QVERIFY2(embarquee == dessinee,
                 qPrintable(QStringLiteral("%1 differs from kavgen's drawing: run "
                                           "kavgen --integrees common/ui").arg(it.key())));
    }
    // This fails if any factor from 2 to 4 never appears among the keys.
    QCOMPARE(facteurs, (QSet<int>{2, 3, 4}));
}

// The start piece carries a word: it is built in drawn in English too, at
// every finesse, the size of the French one and not the same picture.
void TestImagesIntegrees::pieces_a_mots_en_anglais()
{
    const QMap<QString, QImage> dessins = kavgen::images_integrees_anglaises();
    const QStringList attendus{QStringLiteral("palette/en/piece7.bmp"), QStringLiteral("palette/en/x2/piece7.bmp"),
                               QStringLiteral("palette/en/x3/piece7.bmp"), QStringLiteral("palette/en/x4/piece7.bmp")};
    // QMap hands back its keys sorted, so the expected list is in that order: "en/piece7" sorts
    // before "en/x2/…".
    QCOMPARE(dessins.keys(), attendus);
    for (auto it = dessins.cbegin(); it != dessins.cend(); ++it) {
        const QImage embarquee = QImage(QStringLiteral(":/") + it.key()).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!embarquee.isNull(), qPrintable(it.key()));
        QImage dessinee = it.value().convertToFormat(QImage::Format_RGB32);
        dessinee.setDevicePixelRatio(1);
        QVERIFY2(embarquee == dessinee,
                 qPrintable(QStringLiteral("%1 differs from kavgen's drawing: run "
                                           "kavgen --integrees common/ui").arg(it.key())));
        QString francaise = it.key();
        // Removing "en/" gives the French counterpart: "palette/en/x2/piece7.bmp" becomes
        // "palette/x2/piece7.bmp".
        francaise.remove(QStringLiteral("en/"));
        const QImage originale = QImage(QStringLiteral(":/") + francaise).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(embarquee.size(), originale.size());
        // Both pictures have the same size but different pixels.
        QVERIFY2(embarquee != originale, qPrintable(it.key()));
    }
}

QTEST_MAIN(TestImagesIntegrees)
#include "test_images_integrees.moc"
