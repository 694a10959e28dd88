// Every BMP a teacher's old drawing program or scanner writes shows: 1, 4, 8,
// 16, 24 and 32 bits, RLE4 and RLE8, the OS/2 header, the later Windows
// headers and rows stored top-down. Each file is written here from a known
// picture and must read back to the same colours; damaged files read as no
// picture, never a crash.

#include "ui/imagebmp.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace kav;

namespace {

constexpr int kLargeur = 13; // odd, so rows need padding in every depth
constexpr int kHauteur = 6;

struct Bmp
{
    int bits = 24;
    int compression = 0; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    int entete = 40;     // 12 OS/2, 40, 108, 124
    bool basEnHaut = false;
    quint32 masques[3] = {0, 0, 0};
    // A palette of only the colours used, which the header does not count
    // (older writers): only the pixel data offset tells where it ends.
    bool paletteCourte = false;
};

} // namespace

Q_DECLARE_METATYPE(Bmp)

namespace {

// The colours the pictures use: exact in every depth (components a multiple
// of 8, so 5-bit fields hold them).
QRgb couleur(int i)
{
    static const QRgb c[16] = {
        qRgb(0, 0, 0),       qRgb(248, 248, 248), qRgb(248, 0, 0),   qRgb(0, 248, 0),
        qRgb(0, 0, 248),     qRgb(248, 248, 0),   qRgb(0, 248, 248), qRgb(248, 0, 248),
        qRgb(128, 128, 128), qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(0, 0, 128),
        qRgb(128, 128, 0),   qRgb(0, 128, 128),   qRgb(128, 0, 128), qRgb(64, 64, 64)};
    return c[i & 15];
}

int nb_couleurs(int bits)
{
    return bits == 1 ? 2 : 16;
}

// Runs of equal pixels, so that RLE has runs to pack, and changes.
int indice(int x, int y, int bits)
{
    return ((x / 3) + y * 5 + (x > 9 ? x : 0)) % nb_couleurs(bits);
}

void u16(QByteArray &o, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    o.append(b, 2);
}

void u32(QByteArray &o, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    o.append(b, 4);
}

// One row of pixels, uncompressed, padded to four bytes.
QByteArray ligne(const Bmp &f, int y)
{
    QByteArray l;
    if (f.bits <= 8) {
        int octet = 0;
        int rempli = 0;
        for (int x = 0; x < kLargeur; ++x) {
            octet = (octet << f.bits) | indice(x, y, f.bits);
            rempli += f.bits;
            if (rempli == 8) {
                l.append(char(octet));
                octet = 0;
                rempli = 0;
            }
        }
        if (rempli > 0)
            l.append(char(octet << (8 - rempli)));
    } else {
        for (int x = 0; x < kLargeur; ++x) {
            const QRgb c = couleur(indice(x, y, f.bits));
            if (f.bits == 16) {
                const bool vert6 = f.compression == 3 && f.masques[1] == 0x07E0;
                const quint16 v = vert6
                    ? quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3))
                    : quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
                u16(l, v);
            } else {
                l.append(char(qBlue(c)));
                l.append(char(qGreen(c)));
                l.append(char(qRed(c)));
                if (f.bits == 32)
                    l.append(char(0));
            }
        }
    }
    while (l.size() % 4)
        l.append('\0');
    return l;
}

// A row packed as RLE: runs of equal indices, and one absolute stretch.
QByteArray ligne_rle(const Bmp &f, int y)
{
    QByteArray l;
    const bool quatre = f.compression == 2;
    int x = 0;
    // The first four pixels in absolute mode.
    l.append('\0');
    l.append(char(4));
    if (quatre) {
        l.append(char((indice(0, y, 4) << 4) | indice(1, y, 4)));
        l.append(char((indice(2, y, 4) << 4) | indice(3, y, 4)));
    } else {
        for (int k = 0; k < 4; ++k)
            l.append(char(indice(k, y, 8)));
    }
    x = 4;
    while (x < kLargeur) {
        int n = 1;
        while (x + n < kLargeur && indice(x + n, y, f.bits) == indice(x, y, f.bits) && n < 255)
            ++n;
        l.append(char(n));
        const int i = indice(x, y, f.bits);
        l.append(char(quatre ? ((i << 4) | i) : i));
        x += n;
    }
    l.append('\0');
    l.append('\0'); // end of line
    return l;
}

QByteArray bmp(const Bmp &f)
{
    QByteArray pixels;
    for (int r = 0; r < kHauteur; ++r) {
        const int y = f.basEnHaut ? r : kHauteur - 1 - r;
        pixels += (f.compression == 1 || f.compression == 2) ? ligne_rle(f, y) : ligne(f, y);
    }
    if (f.compression == 1 || f.compression == 2) {
        pixels.append('\0');
        pixels.append('\1'); // end of picture
    }
    QByteArray palette;
    if (f.bits <= 8) {
        for (int i = 0; i < nb_couleurs(f.bits); ++i) {
            palette.append(char(qBlue(couleur(i))));
            palette.append(char(qGreen(couleur(i))));
            palette.append(char(qRed(couleur(i))));
            if (f.entete != 12)
                palette.append('\0');
        }
        // The OS/2 header has no colour count: its palette is always full.
        if (f.entete == 12 && !f.paletteCourte)
            palette.append(QByteArray(3 * ((1 << f.bits) - nb_couleurs(f.bits)), '\0'));
    }
    QByteArray masques;
    if (f.compression == 3 && f.entete == 40) {
        for (quint32 m : f.masques)
            u32(masques, m);
    }
    QByteArray info;
    u32(info, quint32(f.entete));
    if (f.entete == 12) {
        u16(info, kLargeur);
        u16(info, kHauteur);
        u16(info, 1);
        u16(info, quint16(f.bits));
    } else {
        u32(info, kLargeur);
        u32(info, quint32(f.basEnHaut ? -kHauteur : kHauteur));
        u16(info, 1);
        u16(info, quint16(f.bits));
        u32(info, quint32(f.compression));
        u32(info, quint32(pixels.size()));
        u32(info, 2835);
        u32(info, 2835);
        u32(info, f.bits <= 8 && !f.paletteCourte ? quint32(nb_couleurs(f.bits)) : 0);
        u32(info, 0);
        if (f.entete == 64)
            info.append(QByteArray(24, '\0')); // the OS/2 2.x fields, all defaults
        if (f.entete >= 108) {
            for (quint32 m : f.masques)
                u32(info, m);
            u32(info, 0); // alpha mask
            u32(info, 0x73524742); // sRGB
            info.append(QByteArray(36 + 12, '\0'));
            if (f.entete == 124)
                info.append(QByteArray(16, '\0'));
        }
    }
    QByteArray fichier("BM");
    const quint32 debut = quint32(14 + info.size() + masques.size() + palette.size());
    u32(fichier, debut + quint32(pixels.size()));
    u32(fichier, 0);
    u32(fichier, debut);
    return fichier + info + masques + palette + pixels;
}

} // namespace

class TestFormatsImage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formats_data()
    {
        QTest::addColumn<Bmp>("forme");
        auto b = [](int bits, int compression = 0, int entete = 40, bool basEnHaut = false) {
            Bmp f;
            f.bits = bits;
            f.compression = compression;
            f.entete = entete;
            f.basEnHaut = basEnHaut;
            return f;
        };
        QTest::newRow("1 bit") << b(1);
        QTest::newRow("4 bits") << b(4);
        QTest::newRow("8 bits") << b(8);
        QTest::newRow("16 bits 555") << b(16);
        Bmp f565 = b(16, 3);
        f565.masques[0] = 0xF800;
        f565.masques[1] = 0x07E0;
        f565.masques[2] = 0x001F;
        QTest::newRow("16 bits 565 champs") << f565;
        QTest::newRow("24 bits") << b(24);
        QTest::newRow("32 bits") << b(32);
        Bmp f32 = b(32, 3);
        f32.masques[0] = 0x00FF0000;
        f32.masques[1] = 0x0000FF00;
        f32.masques[2] = 0x000000FF;
        QTest::newRow("32 bits champs") << f32;
        QTest::newRow("RLE8") << b(8, 1);
        QTest::newRow("RLE4") << b(4, 2);
        QTest::newRow("OS/2 1 bit") << b(1, 0, 12);
        QTest::newRow("OS/2 4 bits") << b(4, 0, 12);
        QTest::newRow("OS/2 8 bits") << b(8, 0, 12);
        QTest::newRow("OS/2 24 bits") << b(24, 0, 12);
        QTest::newRow("haut en bas 24 bits") << b(24, 0, 40, true);
        QTest::newRow("haut en bas 8 bits") << b(8, 0, 40, true);
        QTest::newRow("haut en bas 1 bit") << b(1, 0, 40, true);
        Bmp v5 = b(32, 3, 124);
        v5.masques[0] = 0x00FF0000;
        v5.masques[1] = 0x0000FF00;
        v5.masques[2] = 0x000000FF;
        QTest::newRow("en-tete V5 32 bits") << v5;
        QTest::newRow("en-tete V4 24 bits") << b(24, 0, 108);
        QTest::newRow("OS/2 2.x 24 bits") << b(24, 0, 64);
        QTest::newRow("OS/2 2.x 8 bits") << b(8, 0, 64);
        Bmp courte = b(8, 0, 12);
        courte.paletteCourte = true;
        QTest::newRow("OS/2 8 bits palette courte") << courte;
        courte.entete = 40;
        QTest::newRow("8 bits palette courte non comptee") << courte;
    }
    void formats()
    {
        QFETCH(Bmp, forme);
        const QImage image = lit_image_bmp(bmp(forme));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), QSize(kLargeur, kHauteur));
        for (int y = 0; y < kHauteur; ++y) {
            for (int x = 0; x < kLargeur; ++x) {
                const QRgb attendu = couleur(indice(x, y, forme.bits));
                const QRgb lu = image.pixel(x, y);
                const bool proche = qAbs(qRed(lu) - qRed(attendu)) <= 8
                    && qAbs(qGreen(lu) - qGreen(attendu)) <= 8 && qAbs(qBlue(lu) - qBlue(attendu)) <= 8;
                QVERIFY2(proche, qPrintable(QStringLiteral("(%1, %2): %3 instead of %4")
                                                .arg(x)
                                                .arg(y)
                                                .arg(lu, 8, 16)
                                                .arg(attendu, 8, 16)));
                QCOMPARE(qAlpha(lu), 255);
            }
        }
    }

    // The programs load theme pictures from files through the same reader,
    // names found whatever their case.
    void depuisUnFichier()
    {
        QTemporaryDir dossier;
        Bmp courte;
        courte.bits = 8;
        courte.entete = 12;
        courte.paletteCourte = true;
        QFile f(dossier.filePath(QStringLiteral("PHOTO.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bmp(courte));
        f.close();
        const QImage image = charge_image_fichier(dossier.filePath(QStringLiteral("photo.BMP")));
        QCOMPARE(image.size(), QSize(kLargeur, kHauteur));
        QCOMPARE(image.pixel(0, 0), couleur(indice(0, 0, 8)));
        QVERIFY(charge_image_fichier(dossier.filePath(QStringLiteral("absente.bmp"))).isNull());
        QVERIFY(charge_image_fichier(QString()).isNull());
    }

    // Cut files and lying headers read as no picture or as a picture of the
    // stated size, never out of bounds.
    void endommages()
    {
        const QList<Bmp> formes{Bmp{8, 1}, Bmp{4, 2}, Bmp{24, 0}, Bmp{1, 0, 12}, Bmp{16, 0}};
        for (const Bmp &f : formes) {
            const QByteArray bon = bmp(f);
            for (int n = 0; n < bon.size(); n += 3)
                (void)lit_image_bmp(bon.left(n));
            for (int i = 2; i < 60 && i < bon.size(); ++i) {
                for (char v : {char(0), char(0x7F), char(0xFF)}) {
                    QByteArray abime = bon;
                    abime[i] = v;
                    const QImage image = lit_image_bmp(abime);
                    QVERIFY(image.isNull() || qint64(image.width()) * image.height() <= 64LL * 1024 * 1024);
                }
            }
        }
        QVERIFY(lit_image_bmp(QByteArray("BM")).isNull());
        QVERIFY(lit_image_bmp(QByteArray("pas une image")).isNull());
    }

    // The quick verdict from the header and the size never contradicts the
    // full decode, on each format whole, cut at every length and with every
    // header or palette byte spoilt; and it does decide the plain formats,
    // which are what makes the media check cheap.
    void avisRapide_data()
    {
        formats_data();
    }
    void avisRapide()
    {
        QFETCH(Bmp, forme);
        const QByteArray bon = bmp(forme);
        const bool simple = (forme.compression == 0 || forme.compression == 3)
            && forme.entete != 64 && !forme.paletteCourte;
        QCOMPARE(avis_rapide_image(bon.left(kDebutAvisImage), bon.size()) == AvisImage::Lisible, simple);

        int decides = 0;
        auto accord = [&](const QByteArray &octets, const char *quoi, int i, char v) {
            const AvisImage avis = avis_rapide_image(octets.left(kDebutAvisImage), octets.size());
            if (avis == AvisImage::Incertain)
                return true;
            ++decides;
            if ((avis == AvisImage::Lisible) == !lit_image_bmp(octets).isNull())
                return true;
            qWarning("%s %d (0x%02x): the quick verdict says %s", quoi, i, quint8(v),
                     avis == AvisImage::Lisible ? "readable" : "unreadable");
            return false;
        };
        for (int n = 0; n <= bon.size(); ++n)
            QVERIFY(accord(bon.left(n), "cut at", n, 0));
        const int fin = std::min<int>(bon.size(), kDebutAvisImage + 64);
        for (int i = 0; i < fin; ++i) {
            for (char v : {char(0), char(1), char(0x7F), char(0x80), char(0xFF)}) {
                QByteArray abime = bon;
                abime[i] = v;
                QVERIFY(accord(abime, "byte", i, v));
            }
        }
        QVERIFY(decides > 0);
    }

    // The media check's reader of files: the same verdicts as loading the
    // picture, for files whole, cut, empty, and too short to be a BMP.
    void fichierLisible()
    {
        QTemporaryDir dossier;
        Bmp f24;
        Bmp rle;
        rle.bits = 8;
        rle.compression = 1;
        const QByteArray bon = bmp(f24);
        QByteArray geant = bon;
        qToLittleEndian<quint32>(100000, geant.data() + 18); // far wider than its pixels
        const QList<std::pair<QByteArray, bool>> cas{
            {bon, true},
            {bmp(rle), true},
            {bon.left(bon.size() - 10), true}, // the reader keeps the rows it has
            {bon.left(40), false},
            {geant, true},
            {QByteArray("BM"), false},
            {QByteArray(), false},
            {QByteArray("pas une image"), false},
        };
        QStringList noms;
        QList<bool> attendus;
        for (qsizetype i = 0; i < cas.size(); ++i) {
            const QString nom = QStringLiteral("F%1.BMP").arg(i);
            const QString chemin = dossier.filePath(nom);
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(cas.at(i).first);
            f.close();
            const bool charge = !charge_image_fichier(chemin).isNull();
            QCOMPARE(fichier_image_lisible(chemin), charge);
            QCOMPARE(charge, cas.at(i).second);
            noms << nom;
            attendus << charge;
        }
        QVERIFY(!fichier_image_lisible(dossier.filePath(QStringLiteral("absente.bmp"))));
        QVERIFY(!fichier_image_lisible(QString()));

        // The whole folder at once, with a name gone and a folder among them.
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("SOUS.BMP")));
        noms << QStringLiteral("ABSENTE.BMP") << QStringLiteral("SOUS.BMP");
        attendus << false << false;
        QCOMPARE(images_lisibles(dossier.path(), noms), attendus);
        QCOMPARE(images_lisibles(dossier.path() + QStringLiteral("/manque"), noms.mid(0, 2)),
                 (QList<bool>{false, false}));
        QVERIFY(images_lisibles(dossier.path(), {}).isEmpty());

        // A list long enough to be judged on two threads: every verdict in
        // its own place, the names cited again and again in any order.
        QStringList longue;
        QList<bool> attendusLongue;
        for (int i = 0; i < 1500; ++i) {
            const qsizetype j = (qsizetype(i) * 7 + i / 100) % noms.size();
            longue << noms.at(j);
            attendusLongue << attendus.at(j);
        }
        QCOMPARE(images_lisibles(dossier.path(), longue), attendusLongue);
    }
};

QTEST_MAIN(TestFormatsImage)
#include "test_formats_image.moc"
