// Bringing a teacher's own files into a theme: the stored name, and every
// picture and sound format converted to what the game reads.

#include "core/codage1252.h"
#include "core/formatwav.h"
#include "core/nommedia.h"
#include "medias.h"
#include "ui/conversionimage.h"
#include "ui/conversionson.h"
#include "ui/imagebmp.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace kav;

namespace {

QString u8(const char *texte)
{
    return QString::fromUtf8(texte);
}

// An unreadable file gives an empty array, which is indistinguishable from an empty file.
// image_data uses this for the GIFs made in initTestCase.
QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The QVERIFY and QCOMPARE here return from ecrit only: the failure is recorded, but the calling
// test goes on.
void ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), octets.size());
}

// A quality of -1 keeps the writer's default. A format that cannot be written stops the whole test
// run through qFatal, not just one row.
QByteArray encode(const QImage &image, const char *format, int qualite = -1)
{
    QByteArray o;
    QBuffer b(&o);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    w.setQuality(qualite);
    if (!w.write(image))
        qFatal("cannot write a %s picture: %s", format, qPrintable(w.errorString()));
    return o;
}

// 40 × 20, one colour per quarter, so that every turn and mirror shows.
const QColor kHautGauche(255, 0, 0), kHautDroit(0, 255, 0), kBasGauche(0, 0, 255),
    kBasDroit(255, 255, 0);

// Each quarter is 20 × 10, so after any turn or mirror the colour found at a top corner shows
// which quarter moved there.
QImage quartiers()
{
    QImage i(40, 20, QImage::Format_RGB32);
    QPainter p(&i);
    p.fillRect(0, 0, 20, 10, kHautGauche);
    p.fillRect(20, 0, 20, 10, kHautDroit);
    p.fillRect(0, 10, 20, 10, kBasGauche);
    p.fillRect(20, 10, 20, 10, kBasDroit);
    return i;
}

// A JPEG as a phone writes it: an APP1 "Exif" segment right after the start
// of image, with a little-endian TIFF structure holding only the orientation.
QByteArray jpegOriente(const QByteArray &jpeg, quint16 orientation)
{
    // The first IFD starts at offset 8, right after the 8-byte header. The single entry is tag,
    // type, a count of 1, and the 2-byte value padded to 4 bytes.
    QByteArray tiff("II*\0", 4);
    ajoute32(tiff, 8);
    ajoute16(tiff, 1);          // one entry
    ajoute16(tiff, 0x0112);     // Orientation
    ajoute16(tiff, 3);          // SHORT
    ajoute32(tiff, 1);
    ajoute16(tiff, orientation);
    ajoute16(tiff, 0);
    ajoute32(tiff, 0);          // no next IFD
    // 8 header bytes + 2 for the entry count + 12 for the entry + 4 for the next-IFD offset = 26.
    Q_ASSERT(tiff.size() == 26);
    const QByteArray contenu = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // The segment length counts its own two bytes and the content but not the marker: 6 + 26 + 2 =
    // 34, written high byte first.
    const int longueur = contenu.size() + 2;
    segment.append(static_cast<char>(longueur >> 8));
    segment.append(static_cast<char>(longueur & 0xFF));
    segment += contenu;
    // The segment goes right after the first two bytes of the JPEG, so it comes before every
    // segment the encoder wrote.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Accepts a pixel when the sum of its channel differences is under 90, which leaves room for JPEG
// loss and colour reduction. For example, (230, 20, 10) against pure red gives 25 + 20 + 10 = 55,
// which counts as close.
bool proche(QRgb a, const QColor &b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green())
               + std::abs(qBlue(a) - b.blue())
           < 90;
}

// Byte 28 is the low byte of the bits-per-pixel field of the BMP info header. Anything of 30 bytes
// or fewer gives -1, which matches no expected depth.
int bitsBmp(const QByteArray &bmp)
{
    return bmp.size() > 30 ? static_cast<uchar>(bmp.at(28)) : -1;
}

EnteteWav entete(const QByteArray &wav)
{
    // QBuffer needs a non-const array, so it reads from a copy and wav itself is left untouched.
    QByteArray copie = wav;
    QBuffer b(&copie);
    b.open(QIODevice::ReadOnly);
    return lit_entete_wav(b);
}

// A WAV of any layout around raw sample bytes.
QByteArray wav(quint16 format, quint16 canaux, quint32 frequence, quint16 bits,
               const QByteArray &donnees, bool extensible = false)
{
    QByteArray fmt;
    ajoute16(fmt, extensible ? 0xFFFE : format);
    ajoute16(fmt, canaux);
    ajoute32(fmt, frequence);
    ajoute32(fmt, frequence * canaux * bits / 8);
    ajoute16(fmt, static_cast<quint16>(canaux * bits / 8));
    ajoute16(fmt, bits);
    if (extensible) {
        // 22 extra bytes follow: valid bits 2, channel mask 4, then the 16-byte subformat, which
        // is the format code in 2 bytes plus 14 fixed bytes. The fmt chunk is 40 bytes in all.
        ajoute16(fmt, 22);
        ajoute16(fmt, bits);
        ajoute32(fmt, canaux == 1 ? 4 : 3);
        ajoute16(fmt, format);
        fmt += QByteArray::fromHex("000000001000800000AA00389B71");
    } else if (format != 1) {
        // A compressed format that is not extensible gets a zero extra-size field, which makes its
        // fmt chunk 18 bytes instead of 16.
        ajoute16(fmt, 0);
    }
    QByteArray o("RIFF");
    // "WAVE", the fmt chunk with its 8-byte header and the data chunk with its 8-byte header. With
    // plain PCM and 100 data bytes this is 4 + 8 + 16 + 8 + 100 = 136.
    ajoute32(o, static_cast<quint32>(4 + 8 + fmt.size() + 8 + donnees.size()));
    o += "WAVEfmt ";
    ajoute32(o, static_cast<quint32>(fmt.size()));
    o += fmt;
    o += "data";
    ajoute32(o, static_cast<quint32>(donnees.size()));
    return o + donnees;
}

// A 440 Hz sine of `trames` frames in the given sample format.
QByteArray sinus(int trames, int frequence, int canaux, const QString &genre)
{
    QByteArray o;
    for (int t = 0; t < trames; ++t) {
        const double v = 0.5 * std::sin(2 * M_PI * 440.0 * t / frequence);
        for (int c = 0; c < canaux; ++c) {
            if (genre == QLatin1String("pcm8"))
                o.append(static_cast<char>(128 + std::lround(v * 127)));
            else if (genre == QLatin1String("pcm16"))
                ajoute16(o, static_cast<quint16>(std::lround(v * 32767)));
            else if (genre == QLatin1String("pcm24")) {
                const auto s = static_cast<qint32>(std::lround(v * 8388607));
                // The low three bytes of the signed value, low byte first.
                o.append(static_cast<char>(s & 0xFF));
                o.append(static_cast<char>((s >> 8) & 0xFF));
                o.append(static_cast<char>((s >> 16) & 0xFF));
            } else if (genre == QLatin1String("float")) {
                float f = static_cast<float>(v);
                quint32 u;
                // The float's bit pattern is copied as it stands, never converted as a number.
                std::memcpy(&u, &f, 4);
                ajoute32(o, u);
            } else { // mu-law and A-law: the byte of silence is enough for a length
                o.append(genre == QLatin1String("ulaw") ? '\xFF' : '\xD5');
            }
        }
    }
    return o;
}

} // namespace

class TestConversion : public QObject
{
    Q_OBJECT

private:
    // Holds every file made by initTestCase and by the tests that write under chemin; each later
    // test reads the files initTestCase made here.
    QTemporaryDir mDossier;
    QString chemin(const QString &nom) const { return mDossier.filePath(nom); }
    // Sounds made by GStreamer's own encoders, with their length in ms.
    void gst(const QString &nom, const QString &pipeline)
    {
        // The pipeline is split on spaces, so no element argument may contain one. The filesink is
        // appended, so the pipeline passed in must not end with "!".
        QStringList arguments = pipeline.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        arguments.prepend(QStringLiteral("-q"));
        arguments << QStringLiteral("!") << QStringLiteral("filesink")
                  << QStringLiteral("location=") + chemin(nom);
        QProcess p;
        p.start(QStringLiteral("gst-launch-1.0"), arguments);
        // Called from void functions, a failure returns from gst only: initTestCase goes on making
        // the other files.
        QVERIFY2(p.waitForFinished(60000) && p.exitCode() == 0,
                 qPrintable(nom + QLatin1Char(' ') + QString::fromLocal8Bit(p.readAllStandardError())));
    }

private Q_SLOTS:
    void initTestCase();
    void nom_data();
    void nom();
    void image_data();
    void image();
    void orientation_data();
    void orientation();
    void son_data();
    void son();
    void refus_data();
    void refus();
    void octetsQuelconques();
};

// Makes every source file the sound and GIF tests read, using the external tools gst-launch-1.0,
// convert and sox. A failed tool is recorded as a failure, and the rows that depend on its file
// then fail on their own.
void TestConversion::initTestCase()
{
    prepare_decodage_sons();
    QVERIFY(mDossier.isValid());
    // 130 buffers of 1024 samples at 44,100 Hz: 3,019 ms.
    const QString source = QStringLiteral("audiotestsrc num-buffers=130 freq=440 ! audioconvert ! ");
    gst(QStringLiteral("son.mp3"), source + QStringLiteral("lamemp3enc"));
    gst(QStringLiteral("son.ogg"), source + QStringLiteral("vorbisenc ! oggmux"));
    gst(QStringLiteral("son.opus"), source + QStringLiteral("opusenc ! oggmux"));
    gst(QStringLiteral("son.flac"), source + QStringLiteral("flacenc"));
    gst(QStringLiteral("son.m4a"), source + QStringLiteral("avenc_aac ! mp4mux"));
    // The same sound on both channels, and two different ones.
    gst(QStringLiteral("egaux.flac"),
        QStringLiteral("audiotestsrc num-buffers=130 ! audio/x-raw,channels=2 ! audioconvert ! flacenc"));
    // egaux.flac has the same sine on both channels and is expected back as 1 channel; stereo.flac
    // has white noise and is expected back as 2 channels.
    gst(QStringLiteral("stereo.flac"),
        QStringLiteral("audiotestsrc wave=white-noise num-buffers=130 ! audio/x-raw,channels=2 ! "
                       "audioconvert ! flacenc"));
    // 61 s: more than a minute.
    gst(QStringLiteral("long.ogg"),
        QStringLiteral("audiotestsrc num-buffers=2627 ! audioconvert ! vorbisenc ! oggmux"));
    // GIF pictures, which Qt cannot write: ImageMagick's (imagemagick).
    for (const QStringList &a : {QStringList{u8("-size"), u8("8x6"), u8("xc:red"), u8("xc:blue"),
                                             u8("-loop"), u8("0"), chemin(u8("anime.gif"))},
                                 QStringList{u8("-size"), u8("8x6"), u8("xc:lime"), chemin(u8("fixe.gif"))}}) {
        // anime.gif shows red first and then blue, so a red pixel proves the first frame was kept;
        // fixe.gif is (0, 255, 0).
        QProcess p;
        p.start(u8("convert"), a);
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    }
    // Compressed WAV kinds, by SoX (sox), decoded by gstreamer1.0-libav and -bad.
    for (const QStringList &a : {QStringList{u8("ima-adpcm"), u8("ima.wav")}, QStringList{u8("ms-adpcm"), u8("ms.wav")},
                                 QStringList{u8("gsm-full-rate"), u8("gsm.wav")}}) {
        // One second at 8000 Hz, mono, which matches the 1000 ms, 8000 Hz and 1 channel expected
        // in son_data.
        QProcess p;
        p.start(u8("sox"), {u8("-n"), u8("-r"), u8("8000"), u8("-c"), u8("1"), u8("-e"), a.at(0),
                            chemin(a.at(1)), u8("synth"), u8("1"), u8("sine"), u8("440")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    }
    // A video with no sound at all.
    gst(QStringLiteral("muet.ogg"), QStringLiteral("videotestsrc num-buffers=5 ! theoraenc ! oggmux"));
    // These files are used by refus rows that carry no bytes of their own, so they must exist
    // before refus runs.
    gst(QStringLiteral("film.ogg"),
        QStringLiteral("audiotestsrc num-buffers=40 ! audioconvert ! vorbisenc ! m. "
                       "videotestsrc num-buffers=5 ! theoraenc ! oggmux name=m"));
    gst(QStringLiteral("film.mp4"),
        QStringLiteral("audiotestsrc num-buffers=40 ! audioconvert ! avenc_aac ! m. "
                       "videotestsrc num-buffers=5 ! avenc_mpeg4 ! mp4mux name=m"));

}

void TestConversion::nom_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("attendu");
    // The extension always comes back in capitals after a dot.
    QTest::newRow("plain") << u8("vache") << u8("bmp") << u8("vache.BMP");
    QTest::newRow("accents kept") << u8("Éléphant d'été") << u8("jpg") << u8("Éléphant d'été.JPG");
    QTest::newRow("omega") << u8("Ω mega") << u8("wav") << u8("O mega.WAV");
    QTest::newRow("greek word") << u8("ΑΘΗΝΑ") << u8("bmp") << u8("ATHENA.BMP");
    QTest::newRow("emoji dropped") << u8("chat 🐱 noir") << u8("bmp") << u8("chat noir.BMP");
    QTest::newRow("emoji sequence") << u8("famille👨‍👩‍👧") << u8("bmp") << u8("famille.BMP");
    QTest::newRow("only emoji") << u8("🐱") << u8("bmp") << u8("MEDIA.BMP");
    QTest::newRow("separators") << u8("a/b\\c:d*e") << u8("bmp") << u8("a_b_c_d_e.BMP");
    QTest::newRow("mark 1252 lacks") << u8("Erdős") << u8("bmp") << u8("Erdos.BMP");
    QTest::newRow("ligature") << u8("ﬁn") << u8("bmp") << u8("fin.BMP");
    QTest::newRow("cyrillic") << u8("Москва") << u8("wav") << u8("Moskva.WAV");
    QTest::newRow("dots and spaces") << u8(" .photo. ") << u8("bmp") << u8("photo.BMP");
    QTest::newRow("device name") << u8("con") << u8("wav") << u8("con_.WAV");
    QTest::newRow("decomposed accent") << QString(u8("e")) + QChar(0x0301) + u8("te") << u8("bmp")
                                       << u8("éte.BMP");
    QTest::newRow("euro and oe stay") << u8("œuf 5€") << u8("bmp") << u8("œuf 5€.BMP");
    // 100 x's are cut to 60, so the whole name with ".BMP" is 64 characters; nom also checks the
    // length against kLongueurNomMedia.
    QTest::newRow("long") << QString(100, QLatin1Char('x')) << u8("bmp")
                          << QString(60, QLatin1Char('x')) + u8(".BMP");
}

// Besides the exact name, checks that the length is within kLongueurNomMedia and that its
// encode1252 form contains no '?'.
void TestConversion::nom()
{
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(QString, attendu);
    const QString n = nom_media_pour_theme(base, extension);
    QCOMPARE(n, attendu);
    QVERIFY(n.size() <= kLongueurNomMedia);
    QVERIFY(!encode1252(n).contains('?'));
}

void TestConversion::image_data()
{
    // bits is compared only when it is above 0; -1 leaves the depth to the general check in image.
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("couleur");
    QTest::addColumn<bool>("animee");

    // Half transparent: the clear half takes the frame's colour.
    QImage alpha(64, 32, QImage::Format_ARGB32);
    // The left half is opaque red and the right half transparent. The point (50, 10) lies in the
    // transparent half, so it shows the colour expected for each use.
    alpha.fill(Qt::transparent);
    QPainter(&alpha).fillRect(0, 0, 32, 32, QColor(200, 0, 0));
    QTest::newRow("png alpha, question") << encode(alpha, "png") << int(UsageImage::Question)
                                         << QSize(64, 32) << 4 << QPoint(50, 10)
                                         << QColor(0, 128, 128) << false;
    QTest::newRow("png alpha, theme") << encode(alpha, "png") << int(UsageImage::Theme) << QSize(64, 32)
                                      << 4 << QPoint(50, 10) << QColor(255, 255, 255) << false;
    QTest::newRow("webp alpha, help") << encode(alpha, "webp", 100) << int(UsageImage::Aide)
                                      << QSize(64, 32) << -1 << QPoint(50, 10) << QColor(0, 0, 0)
                                      << false;

    // More than 256 colours: 24 bits.
    QImage degrade(300, 20, QImage::Format_RGB32);
    // x % 256 and x / 2 together give more than 256 distinct colours. The point (255, 0) reads
    // (255, 127, 0).
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 20; ++y)
            degrade.setPixel(x, y, qRgb(x % 256, x / 2, y * 10));
    QTest::newRow("many colours") << encode(degrade, "png") << int(UsageImage::Question)
                                  << QSize(300, 20) << 24 << QPoint(255, 0) << QColor(255, 127, 0)
                                  << false;

    // A phone photo: 4000 × 3000, fitted into three times the question box.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(30, 90, 160));
    // 975 / 4000 = 0.24375, and 3000 × 0.24375 = 731.25, which gives 731.
    QTest::newRow("huge jpeg") << encode(photo, "jpeg", 90) << int(UsageImage::Question)
                               << QSize(975, 731) << -1 << QPoint(500, 400) << QColor(30, 90, 160)
                               << false;
    QImage haute(1000, 3000, QImage::Format_RGB32);
    haute.fill(QColor(0, 200, 0));
    // Both sides are scaled by 0.4, keeping the 1:3 shape: 1000 × 3000 becomes 400 × 1200.
    QTest::newRow("tall png, help") << encode(haute, "png") << int(UsageImage::Aide)
                                    << QSize(400, 1200) << 4 << QPoint(200, 600) << QColor(0, 200, 0)
                                    << false;

    QTest::newRow("gif") << lit(chemin(u8("fixe.gif"))) << int(UsageImage::Question) << QSize(8, 6) << 4
                         << QPoint(1, 1) << QColor(0, 255, 0) << false;
    QTest::newRow("animated gif, first frame") << lit(chemin(u8("anime.gif"))) << int(UsageImage::Question)
                                               << QSize(8, 6) << 4 << QPoint(1, 1) << QColor(255, 0, 0)
                                               << true;

    // A drawing has no pixel size to keep: drawn at the frame's size.
    const QByteArray svg(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\">"
        "<rect width=\"50\" height=\"50\" fill=\"#0000ff\"/></svg>");
    // 100 × 50 drawn at 975 wide gives 487.5, so 487 high. The point (700, 200) lies outside the
    // blue square, in the frame's colour.
    QTest::newRow("svg") << svg << int(UsageImage::Question) << QSize(975, 487) << -1
                         << QPoint(700, 200) << QColor(0, 128, 128) << false;
}

// Converts one row's bytes and checks the depth recorded in the BMP against the reported depth.
// The remark must be empty exactly when the picture is not animated, and the BMP as the game reads
// it back must have the expected size and colour.
void TestConversion::image()
{
    QFETCH(QByteArray, octets);
    QFETCH(int, usage);
    QFETCH(QSize, taille);
    QFETCH(int, bits);
    QFETCH(QPoint, point);
    QFETCH(QColor, couleur);
    QFETCH(bool, animee);

    const ImageConvertie r = convertit_image(octets, cadre_image(static_cast<UsageImage>(usage)));
    QVERIFY2(r.ok, qPrintable(r.raison));
    QVERIFY(r.bmp.startsWith("BM"));
    QCOMPARE(r.taille, taille);
    if (bits > 0)
        QCOMPARE(bitsBmp(r.bmp), bits);
    QCOMPARE(bitsBmp(r.bmp), r.bits);
    QVERIFY(r.bits == 4 || r.bits == 8 || r.bits == 24);
    QCOMPARE(r.premiereImageSeule, animee);
    QCOMPARE(r.remarque.isEmpty(), !animee);
    // What the game reads back.
    const QImage relue = lit_image_bmp(r.bmp);
    QCOMPARE(relue.size(), taille);
    QVERIFY2(proche(relue.pixel(point), couleur),
             qPrintable(QColor(relue.pixel(point)).name() + u8(" au lieu de ") + couleur.name()));
}

void TestConversion::orientation_data()
{
    // For each orientation value: the size after turning and the colours that must land at the
    // top-left and top-right. Value 6 turns 40 × 20 into 20 × 40, with the bottom-left quarter
    // moved to the top-left.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("taille");
    QTest::addColumn<QColor>("hautGauche");
    QTest::addColumn<QColor>("hautDroit");
    const QSize large(40, 20), haut(20, 40);
    QTest::newRow("1 as stored") << 1 << large << kHautGauche << kHautDroit;
    QTest::newRow("2 mirrored") << 2 << large << kHautDroit << kHautGauche;
    QTest::newRow("3 upside down") << 3 << large << kBasDroit << kBasGauche;
    QTest::newRow("4 flipped") << 4 << large << kBasGauche << kBasDroit;
    QTest::newRow("5 transposed") << 5 << haut << kHautGauche << kBasGauche;
    QTest::newRow("6 quarter turn") << 6 << haut << kBasGauche << kHautGauche;
    QTest::newRow("7 transverse") << 7 << haut << kBasDroit << kHautDroit;
    QTest::newRow("8 three quarters") << 8 << haut << kHautDroit << kBasDroit;
}

void TestConversion::orientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, taille);
    QFETCH(QColor, hautGauche);
    QFETCH(QColor, hautDroit);
    // Quality 100 keeps the four colours as clear as JPEG can.
    const QByteArray jpeg = jpegOriente(encode(quartiers(), "jpeg", 100), static_cast<quint16>(orientation));
    const ImageConvertie r = convertit_image(jpeg, cadre_image(UsageImage::Question));
    QVERIFY2(r.ok, qPrintable(r.raison));
    QCOMPARE(r.taille, taille);
    const QImage relue = lit_image_bmp(r.bmp);
    // Samples are taken two pixels in from the edges, inside the top quarters, whether the picture
    // is wide or tall.
    QVERIFY(proche(relue.pixel(2, 2), hautGauche));
    QVERIFY(proche(relue.pixel(relue.width() - 3, 2), hautDroit));
}

void TestConversion::son_data()
{
    // dureeMs -1 means son measures the length itself. telQuel means the WAV must come back byte
    // for byte, and longSon means the long-sound remark is expected.
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets"); // written under nom when not empty
    QTest::addColumn<int>("dureeMs");
    QTest::addColumn<int>("frequence");
    QTest::addColumn<int>("canaux");
    QTest::addColumn<bool>("telQuel");
    QTest::addColumn<bool>("longSon");

    // Made by GStreamer's encoders: the length is the one gst-launch-1.0
    // decodes (-1 here).
    for (const char *n : {"son.mp3", "son.ogg", "son.flac", "son.m4a"})
        QTest::newRow(n) << u8(n) << QByteArray() << -1 << 44100 << 1 << false << false;
    // Opus always decodes at 48 kHz.
    QTest::newRow("son.opus") << u8("son.opus") << QByteArray() << -1 << 48000 << 1 << false << false;
    QTest::newRow("equal channels") << u8("egaux.flac") << QByteArray() << -1 << 44100 << 1 << false
                                    << false;
    QTest::newRow("true stereo") << u8("stereo.flac") << QByteArray() << -1 << 44100 << 2 << false
                                 << false;
    QTest::newRow("over a minute") << u8("long.ogg") << QByteArray() << -1 << 44100 << 1 << false
                                   << true;

    // Every kind of WAV: plain PCM kept as it is, the others converted.
    QTest::newRow("wav pcm 8") << u8("p8.wav") << wav(1, 1, 11025, 8, sinus(11025, 11025, 1, u8("pcm8")))
                               << 1000 << 11025 << 1 << true << false;
    QTest::newRow("wav pcm 16 stereo")
        << u8("p16.wav") << wav(1, 2, 22050, 16, sinus(11025, 22050, 2, u8("pcm16"))) << 500 << 22050
        << 2 << true << false;
    QTest::newRow("wav pcm 24 extensible")
        << u8("p24.wav") << wav(1, 1, 44100, 24, sinus(44100, 44100, 1, u8("pcm24")), true) << 1000
        << 44100 << 1 << true << false;
    QTest::newRow("wav float")
        << u8("f32.wav") << wav(3, 1, 44100, 32, sinus(22050, 44100, 1, u8("float"))) << 500 << 44100
        << 1 << false << false;
    QTest::newRow("wav float 96 kHz brought to 48")
        << u8("f96.wav") << wav(3, 1, 96000, 32, sinus(96000, 96000, 1, u8("float"))) << 1000 << 48000
        << 1 << false << false;
    QTest::newRow("wav mu-law") << u8("ulaw.wav") << wav(7, 1, 8000, 8, sinus(8000, 8000, 1, u8("ulaw")))
                                << 1000 << 8000 << 1 << false << false;
    // No bytes: son uses the file that sox made in initTestCase.
    QTest::newRow("wav ima adpcm") << u8("ima.wav") << QByteArray() << 1000 << 8000 << 1 << false << false;
    QTest::newRow("wav ms adpcm") << u8("ms.wav") << QByteArray() << 1000 << 8000 << 1 << false << false;
    QTest::newRow("wav gsm") << u8("gsm.wav") << QByteArray() << 1000 << 8000 << 1 << false << false;
    // 4000 frames at 8000 Hz gives 500 ms.
    QTest::newRow("wav a-law") << u8("alaw.wav") << wav(6, 1, 8000, 8, sinus(4000, 8000, 1, u8("alaw")))
                               << 500 << 8000 << 1 << false << false;
}

// Writes the row's bytes when there are any, converts the file and checks the resulting PCM header
// against the row. When no length is given, the reference length comes from decoding the source
// with gst-launch-1.0.
void TestConversion::son()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);
    QFETCH(int, dureeMs);
    QFETCH(int, frequence);
    QFETCH(int, canaux);
    QFETCH(bool, telQuel);
    QFETCH(bool, longSon);

    const QString c = chemin(nom);
    if (!octets.isEmpty())
        ecrit(c, octets);
    if (dureeMs < 0) {
        QProcess p;
        p.start(u8("gst-launch-1.0"), {u8("-q"), u8("filesrc"), u8("location=") + c, u8("!"),
                                       u8("decodebin"), u8("!"), u8("audioconvert"), u8("!"),
                                       u8("wavenc"), u8("!"), u8("filesink"),
                                       u8("location=") + c + u8(".ref.wav")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        // The reference decode is written next to the source, as the same path with ".ref.wav"
        // added.
        dureeMs = duree_fichier_wav(c + u8(".ref.wav"));
        QVERIFY(dureeMs > 1000);
    }
    const SonConverti r = convertit_son(c);
    QVERIFY2(r.ok, qPrintable(r.raison));
    const EnteteWav e = entete(r.wav);
    QVERIFY(e.lu);
    QCOMPARE(e.format, quint16(EnteteWav::Pcm));
    QCOMPARE(r.copieTelle, telQuel);
    if (telQuel)
        QCOMPARE(r.wav, lit(c));
    else
        QCOMPARE(e.bits, quint16(16));
    QCOMPARE(int(e.frequence), frequence);
    QCOMPARE(int(e.canaux), canaux);
    // The converted length, read from the header, must be within 50 ms of the expected one either
    // way.
    QVERIFY2(std::abs(duree_entete_wav(e) - dureeMs) <= 50,
             qPrintable(QString::number(duree_entete_wav(e)) + u8(" ms au lieu de ")
                        + QString::number(dureeMs)));
    QCOMPARE(r.remarque.startsWith(u8("son long : ")), longSon);
    // 61 s must be written as "1 min 01 s", and the size must be given in " Mo".
    if (longSon)
        QVERIFY2(r.remarque.contains(u8("1 min 01 s")) && r.remarque.contains(u8(" Mo")),
                 qPrintable(r.remarque));
}

void TestConversion::refus_data()
{
    // image picks the converter: pictures go straight to it as bytes, while sounds are written
    // under nom first and then converted by path.
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets"); // written under nom when not empty
    QTest::addColumn<QString>("raison");

    QImage petite(16, 16, QImage::Format_RGB32);
    petite.fill(Qt::red);
    const QByteArray png = encode(petite, "png");
    QTest::newRow("cut png") << true << QString() << png.left(60) << u8("fichier abîmé");
    QTest::newRow("jpeg without its pixels") << true << QString()
                                             << encode(petite, "jpeg").left(200) << u8("fichier abîmé");
    QTest::newRow("text as picture") << true << QString() << QByteArray("bonjour, pas une image")
                                     << u8("format non reconnu");
    QTest::newRow("empty picture") << true << QString() << QByteArray() << u8("format non reconnu");

    // Deterministic filler after the mark: (i × 7919) % 251 for each of 400 bytes.
    QByteArray bruit("ID3\x03");
    for (int i = 0; i < 400; ++i)
        bruit.append(static_cast<char>((i * 7919) % 251));
    QTest::newRow("damaged mp3") << false << u8("abime.mp3") << bruit << u8("fichier abîmé");
    QTest::newRow("text as sound") << false << u8("texte.dat")
                                   << QByteArray("bonjour, ceci n'est pas un son du tout.\n").repeated(20)
                                   << u8("format non reconnu");
    // QByteArray("") is empty, so refus writes this file only if it does not already exist, and it
    // is written as an empty file.
    QTest::newRow("empty sound") << false << u8("vide.wav") << QByteArray("") << u8("fichier abîmé");
    // Never handed to the decoder, whose player would load video sinks.
    const QString video = u8("fichier vidéo : seul un fichier de son peut être pris");
    QTest::newRow("ogg video without sound") << false << u8("muet.ogg") << QByteArray() << video;
    QTest::newRow("ogg video with sound") << false << u8("film.ogg") << QByteArray() << video;
    QTest::newRow("mp4 video with sound") << false << u8("film.mp4") << QByteArray() << video;
    // A 20-byte ftyp box (size, type, brand, four zero bytes, one compatible brand), followed by
    // an 8-byte moov box with nothing in it.
    QByteArray mp4Vide = QByteArray::fromHex("00000014") + "ftypM4A " + QByteArray(4, '\0') + "M4A ";
    mp4Vide += QByteArray::fromHex("00000008") + "moov";
    QTest::newRow("mp4 with no track") << false << u8("vide.m4a") << mp4Vide << u8("aucune piste sonore");
}

// A refusal must give an empty result and exactly the expected reason. Rows without bytes keep the
// files made by initTestCase, because the file is written only when there are bytes or no file
// exists yet.
void TestConversion::refus()
{
    QFETCH(bool, image);
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    if (image) {
        const ImageConvertie r = convertit_image(octets, cadre_image(UsageImage::Theme));
        QVERIFY(!r.ok);
        QVERIFY(r.bmp.isEmpty());
        QCOMPARE(r.raison, raison);
        return;
    }
    const QString c = chemin(nom);
    if (!octets.isEmpty() || !QFileInfo::exists(c))
        ecrit(c, octets);
    const SonConverti r = convertit_son(c);
    QVERIFY(!r.ok);
    QVERIFY(r.wav.isEmpty());
    QCOMPARE(r.raison, raison);
}

// Any bytes behind the marks of every format: each converter refuses with a
// reason or converts, and never crashes or hangs.
void TestConversion::octetsQuelconques()
{
    // 12 marks × 4 sizes gives 48 trials, each saved under its own numbered file name.
    const QList<QByteArray> marques{"RIFF\x10\0\0\0WAVEfmt ", "OggS", QByteArray("\0\0\0\x18" "ftypM4A ", 12),
                                    "ID3\x03", "fLaC", "BM", "\x89PNG\r\n\x1A\n", "GIF89a",
                                    "\xFF\xD8\xFF\xE1", "<svg", "\x1A\x45\xDF\xA3",
                                    QByteArray("\0\0\0\x08moov", 8)};
    quint32 graine = 12345;
    // A linear congruential generator with a fixed seed, so every run feeds the same bytes; each
    // byte is bits 16 to 23 of the state.
    const auto hasard = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return static_cast<char>(graine >> 16);
    };
    int n = 0;
    for (const QByteArray &marque : marques) {
        for (int essai = 0; essai < 4; ++essai, ++n) {
            QByteArray octets = marque;
            // 16 << 0, 2, 4 and 6 give 16, 64, 256 and 1024 random bytes after the mark.
            const int taille = 16 << (essai * 2);
            for (int i = 0; i < taille; ++i)
                octets.append(hasard());
            const ImageConvertie i = convertit_image(octets, cadre_image(UsageImage::Theme));
            // A refusal must carry a reason; the picture converter gets the bytes directly.
            QVERIFY(i.ok || !i.raison.isEmpty());
            const QString c = chemin(u8("quelconque%1.bin").arg(n));
            ecrit(c, octets);
            const SonConverti son = convertit_son(c);
            QVERIFY(son.ok || !son.raison.isEmpty());
            // A failed sound conversion must leave no WAV bytes behind.
            QVERIFY(son.ok || son.wav.isEmpty());
        }
    }
}

// No GUI application is created; the conversions are run through the functions called directly.
QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
