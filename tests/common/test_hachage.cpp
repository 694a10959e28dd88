// The hash of the name sets: SipHash against the algorithm's published
// vectors (key 00 01 … 0f, message 00 01 … of each length), so that a slip
// in a round or in the last block's padding shows; and the sets themselves
// on names that differ in one character or only in length.

#include "core/hachagetexte.h"

#include <QTest>

#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

class TestHachage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void siphash24CommeLesVecteursPublies_data()
    {
        QTest::addColumn<int>("longueur");
        QTest::addColumn<quint64>("attendu");
        QTest::newRow("vide") << 0 << quint64(0x726fdb47dd0e0e31ULL);
        QTest::newRow("un octet") << 1 << quint64(0x74f839c593dc67fdULL);
        QTest::newRow("un mot entier") << 8 << quint64(0x93f5f5799a932462ULL);
        QTest::newRow("un mot et sept octets") << 15 << quint64(0xa129ca6149be45e5ULL);
        QTest::newRow("sept mots et sept octets") << 63 << quint64(0x958a324ceb064572ULL);
    }

    void siphash24CommeLesVecteursPublies()
    {
        QFETCH(int, longueur);
        QFETCH(quint64, attendu);
        std::array<unsigned char, 64> message{};
        for (size_t i = 0; i < message.size(); ++i)
            message[i] = static_cast<unsigned char>(i);
        QCOMPARE(quint64(kav::siphash(0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL, message.data(),
                                      size_t(longueur), 2, 4)),
                 attendu);
    }

    void ensembleDistingueLesNomsVoisins()
    {
        kav::EnsembleTextes noms;
        const QStringList voisins{u"IMG00001.BMP"_s, u"IMG00002.BMP"_s, u"img00001.bmp"_s,
                                  u"IMG00001.BMP "_s, u""_s, u"Éléphant.bmp"_s, u"Elephant.bmp"_s};
        for (const QString &nom : voisins)
            QVERIFY2(noms.insert(nom).second, qPrintable(nom));
        for (const QString &nom : voisins)
            QVERIFY2(!noms.insert(QString(nom.constData(), nom.size())).second, qPrintable(nom));
        QCOMPARE(noms.size(), size_t(voisins.size()));

        std::unordered_set<std::string_view, kav::HachageOctets> octets;
        QVERIFY(octets.insert(std::string_view("chat.bmp")).second);
        QVERIFY(octets.insert(std::string_view("chat.bm")).second);
        QVERIFY(!octets.insert(std::string_view("chat.bmpx", 8)).second);
    }
};

QTEST_GUILESS_MAIN(TestHachage)
#include "test_hachage.moc"
