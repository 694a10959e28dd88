// "Editeur --ajouter FICHIER... --theme DOSSIER": a folder of a teacher's
// mixed files brought into a theme with no window, then the theme checked by
// "Editeur --verifier".

#include "core/theme.h"
#include "core/verification.h"
#include "medias.h"
#include "outils.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// Like SortieProgramme, but with standard error split into lines and Qt's own warnings already
// removed.
struct Sortie
{
    int code = -1;
    QStringList lignes;
    QStringList erreurs;
};

// Runs the editor built at KAV_EDITEUR with every display variable removed, and waits up to the
// default two minutes.
Sortie lance(const QStringList &arguments)
{
    const SortieProgramme p = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), arguments);
    // The program's own lines, not Qt's warnings ("QStandardPaths: ...").
    static const QRegularExpression avertissementQt(QStringLiteral("^\\w+: "));
    QStringList erreurs = p.erreurs.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Drops lines of the form "Word: ...", such as "QStandardPaths: ...". The program's own lines
    // do not match, because their file names hold a dot and they put a space before the colon, as
    // in "notes.txt : format non reconnu".
    erreurs.removeIf([](const QString &l) { return avertissementQt.match(l).hasMatch(); });
    return {p.code, p.lignes, erreurs};
}

// Writes a media file by running a GStreamer pipeline that ends in a filesink. It reports success
// only when gst-launch ended within 60 s with exit code 0.
bool gst(const QString &pipeline, const QString &sortie)
{
    // The pipeline is split on spaces, so no element or property in it may contain one. The output
    // path is passed as a single argument and may contain spaces.
    QStringList a = pipeline.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    a << QStringLiteral("!") << QStringLiteral("filesink") << QStringLiteral("location=") + sortie;
    QProcess p;
    p.start(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + a);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

QStringList noms(const QString &dossier)
{
    // Names are sorted and hidden entries are included, so a stray temporary file left in a theme
    // folder would show up in the comparisons.
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestAjouter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Brings one folder of mixed files into a theme: good images and sounds, unreadable ones and a
    // text file. It then checks what was stored, what was refused and that the theme verifies
    // cleanly.
    void dossierMelange()
    {
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString t = theme(racine.path(), "FERME"_s, "La ferme"_s);
        const QString src = racine.filePath("apport"_s);
        QDir().mkpath(src);

        // At 2400×1800 this picture is larger than the largest frame. Its stored size, 1600×1200,
        // shows that fitting keeps the 4:3 ratio.
        QImage photo(2400, 1800, QImage::Format_RGB32);
        for (int y = 0; y < 1800; ++y)
            for (int x = 0; x < 2400; ++x)
                photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        QVERIFY(photo.save(src + "/vache.jpg"_s, "JPEG"));
        QImage dessin(60, 40, QImage::Format_ARGB32);
        dessin.fill(Qt::transparent);
        QPainter(&dessin).fillRect(0, 0, 30, 40, Qt::red);
        // A name holding non-Latin characters. The expected list shows it stored as "cochon
        // O.BMP".
        QVERIFY(dessin.save(src + "/cochon Ω🐷.png"_s, "PNG"));
        QVERIFY(gst("audiotestsrc num-buffers=40 ! audioconvert ! lamemp3enc"_s, src + "/meuh.mp3"_s));
        QVERIFY(gst("audiotestsrc num-buffers=40 ! audioconvert ! vorbisenc ! oggmux"_s,
                    src + "/coq.ogg"_s));
        QVERIFY(ecrit(src + "/bêê.wav"_s, wav_valide()));
        QVERIFY(ecrit(src + "/notes.txt"_s, "Des notes, pas une image.\n"));
        // A drawing with text: its fonts need a GUI application.
        QVERIFY(ecrit(src + "/étiquette.svg"_s,
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                      "<text x=\"10\" y=\"50\" font-size=\"30\">Meuh</text></svg>"));
        // An ID3 header followed by filler bytes: it looks like an MP3 but cannot be decoded.
        QVERIFY(ecrit(src + "/abime.mp3"_s, QByteArray("ID3\x03") + QByteArray(300, '\x55')));

        QStringList fichiers;
        for (const QString &n : noms(src))
            fichiers << src + QLatin1Char('/') + n;
        // Every file goes in one call, with the theme named after them.
        const Sortie s = lance(QStringList{"--ajouter"_s} + fichiers + QStringList{"--theme"_s, t});
        // Exit code 1 even though six files were stored, because two were refused.
        QCOMPARE(s.code, 1);
        QStringList stockes;
        for (const QString &l : s.lignes)
            stockes << l.section(" ("_s, 0, 0);
        stockes.sort();
        QCOMPARE(stockes, (QStringList{"IMAGES/cochon O.BMP"_s, "IMAGES/vache.BMP"_s, "IMAGES/étiquette.BMP"_s, "SON/bêê.WAV"_s,
                                       "SON/coq.WAV"_s, "SON/meuh.WAV"_s}));
        // Exactly two refusals once Qt's warnings are filtered out: the damaged MP3 and the text
        // file.
        QCOMPARE(s.erreurs.size(), 2);
        QVERIFY2(s.erreurs.filter("abime.mp3 : fichier abîmé"_s).size() == 1, qPrintable(s.erreurs.join(QLatin1Char('\n'))));
        QVERIFY2(s.erreurs.filter("notes.txt : format non reconnu"_s).size() == 1, qPrintable(s.erreurs.join(QLatin1Char('\n'))));
        // Nothing else, no temporary file, in the theme's folders.
        QCOMPARE(noms(t + "/IMAGES"_s), (QStringList{"cochon O.BMP"_s, "vache.BMP"_s, "étiquette.BMP"_s}));
        QCOMPARE(noms(t + "/SON"_s), (QStringList{"bêê.WAV"_s, "coq.WAV"_s, "meuh.WAV"_s}));
        QCOMPARE(lit(t + "/SON/bêê.WAV"_s), wav_valide());
        // Not yet attached to a field: fitted into the largest frame.
        QCOMPARE(QImage(t + "/IMAGES/vache.BMP"_s).size(), QSize(1600, 1200));

        // The same name again, in another case: never replaced.
        const QByteArray avant = lit(t + "/IMAGES/vache.BMP"_s);
        // "VACHE.png" differs from the first file in both case and format, yet it maps to the same
        // stored name, vache.BMP.
        QVERIFY(photo.save(src + "/VACHE.png"_s, "PNG"));
        const Sortie encore = lance({"--ajouter"_s, src + "/VACHE.png"_s, "--theme"_s, t});
        QCOMPARE(encore.code, 1);
        QVERIFY(encore.lignes.isEmpty());
        QVERIFY2(encore.erreurs.value(0).endsWith("VACHE.png : vache.BMP existe déjà dans IMAGES et n'est pas remplacé"_s),
                 qPrintable(encore.erreurs.join(QLatin1Char('\n'))));
        // The refused file leaves the stored picture byte for byte as it was.
        QCOMPARE(lit(t + "/IMAGES/vache.BMP"_s), avant);

        // Every stored file, named by a question, reads and plays for the game.
        QList<FicheQuestion> fiches;
        const QStringList images{"cochon O.BMP"_s, "vache.BMP"_s};
        const QStringList sons{"bêê.WAV"_s, "coq.WAV"_s, "meuh.WAV"_s};
        // Three questions are built. images.value(2) is empty, so the third has a sound but no
        // picture, and the SVG's picture is never named.
        for (int i = 0; i < 3; ++i) {
            FicheQuestion f;
            f.question = "Qui parle ?"_s;
            f.reponses = {"a"_s, "b"_s, "c"_s, "d"_s, "e"_s};
            f.image = images.value(i);
            f.son = sons.value(i);
            fiches << f;
        }
        QVERIFY(ecrit_questionnaire(t + "/QUESTION/SERIE_01.TXT"_s, "Les cris"_s, fiches));
        const Sortie v = lance({"--verifier"_s, t});
        // On failure, the check's lines are shown as the message.
        QVERIFY2(v.code == 0, qPrintable(v.lignes.join(QLatin1Char('\n'))));
        // The check's header line, then its one line: nothing to say.
        QCOMPARE(v.lignes.size(), 2);
        QCOMPARE(v.lignes.last(), theme_pret());
    }

    // A file that lies about its type, or is cut short, never ends the
    // program: its decoding runs apart, and the report says it was refused,
    // without what the decoders print on the terminal.
    void fichiersQuiMentent_data()
    {
        // Each row names the file to make and the reason expected in the report.
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("raison");
        // The decoder crashes, or hangs until given up on, as the machine's
        // load decides: both say the file is damaged.
        QTest::newRow("vidéo déguisée en MP3") << "meuh.mp3"_s << "fichier abîmé"_s;
        QTest::newRow("PNG coupé") << "coupée.png"_s << "fichier abîmé"_s;
    }

    void fichiersQuiMentent()
    {
        QFETCH(QString, nom);
        QFETCH(QString, raison);
        QTemporaryDir racine;
        QVERIFY(racine.isValid());
        const QString t = theme(racine.path(), "FERME"_s, "La ferme"_s);
        const QString chemin = racine.filePath(nom);
        // The MP3 case comes from a helper. Every other row gets a noise PNG cut to half its
        // length.
        if (nom.endsWith(".mp3"_s)) {
            QVERIFY(video_deguisee_en_mp3(chemin));
        } else {
            QImage bruit(400, 300, QImage::Format_RGB32);
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x)
                    bruit.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
            QByteArray png;
            QBuffer tampon(&png);
            QVERIFY(tampon.open(QIODevice::WriteOnly));
            QVERIFY(bruit.save(&tampon, "PNG"));
            QVERIFY(ecrit(chemin, png.left(png.size() / 2)));
        }
        const SortieProgramme p = lance_sans_affichage(QStringLiteral(KAV_EDITEUR),
                                                       {"--ajouter"_s, chemin, "--theme"_s, t});
        QCOMPARE(p.code, 1);
        // No standard-error line may start with two words followed by a colon, the form the
        // decoders' own terminal messages take here.
        QCOMPARE(p.erreurs.split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression("^\\w+ \\w+:"_s)),
                 QStringList());
        QVERIFY2(p.erreurs.contains(nom + " : "_s + raison), qPrintable(p.erreurs));
        // A refused file leaves both media folders empty.
        QVERIFY(noms(t + "/SON"_s).isEmpty());
        QVERIFY(noms(t + "/IMAGES"_s).isEmpty());
    }

    void usage_data()
    {
        // Each row gives command lines that are malformed or that name a theme folder which does
        // not exist.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no file") << QStringList{"--ajouter"_s, "--theme"_s, "/tmp"_s};
        QTest::newRow("no theme") << QStringList{"--ajouter"_s, "a.png"_s};
        QTest::newRow("missing theme folder")
            << QStringList{"--ajouter"_s, "a.png"_s, "--theme"_s, "/nulle/part/THEME"_s};
    }

    void usage()
    {
        QFETCH(QStringList, arguments);
        const Sortie s = lance(arguments);
        // Usage errors exit with 2, print nothing on standard output and explain themselves on
        // standard error.
        QCOMPARE(s.code, 2);
        QVERIFY(s.lignes.isEmpty());
        QVERIFY(!s.erreurs.isEmpty());
    }
};

// A GUI-less test is enough here: every window-bound step happens inside the editor's own process.
QTEST_GUILESS_MAIN(TestAjouter)
#include "test_ajouter.moc"
