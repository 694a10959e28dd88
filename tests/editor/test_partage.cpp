// Sharing a theme as one file: the check of an archive's entries, the
// refused archives (each made here with libarchive), the round trip of the
// shipped themes through the commands, names written by Windows' zip, the
// file modes, and an import into a theme that exists.
#include "outils.h"

#include "commande/commandeediteur.h"
#include "editeur.h"
#include "partage/exporttheme.h"
#include "controle/fenetreverification.h"
#include "fakes.h"
#include "partage/partagetheme.h"
#include "themes/catalogue.h"

#include "core/archivetheme.h"
#include "core/controlearchive.h"
#include "core/dossiers.h"
#include "core/horscodage.h"
#include "core/importtheme.h"
#include "core/verification.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QAction>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <sys/stat.h>

using namespace kav;
using namespace kav::essai;

namespace {

// One entry of an archive the test makes.
struct Element
{
    // Path of the entry as stored in the archive, such as "T/DESCR.TXT". A folder entry is given a
    // trailing slash, as "T/" in the modes test.
    QString nom;
    // Content of a regular entry. It is ignored when zeros is above zero, and nothing is written
    // for it when it is empty.
    QByteArray octets;
    // A libarchive file type. The tests here use AE_IFREG, AE_IFLNK and AE_IFDIR; the value is
    // cast to unsigned when set on the entry.
    int type = AE_IFREG;
    QByteArray lien;      // a link's target
    qint64 zeros = 0;     // that many zero bytes instead of octets
    // Permission bits put in the archive's header. The modes test sets 04777 and 0777 to show that
    // the import takes none of them.
    int mode = 0644;
};

// A ZIP of the elements through libarchive, names stored in UTF-8.
QByteArray fabriqueZip(const QList<Element> &elements, const char *niveau = "9")
{
    // Builds a ZIP of the elements in memory, in the order given. Each element gets a header and
    // then its data; folders and links get no data.
    archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_set_format_option(a, "zip", "hdrcharset", "UTF-8");
    // Format options are strings, so the level is passed as text. It defaults to "9", the
    // strongest packing, which keeps the 1 GiB bomb small.
    archive_write_set_format_option(a, "zip", "compression-level", niveau);
    // The whole archive must fit in this fixed 64 MiB buffer. The bomb test shows that 1 GiB of
    // zeros packs to under 2 MiB, so it fits easily.
    QByteArray sortie(64 * 1024 * 1024, Qt::Uninitialized);
    size_t utilise = 0;
    // libarchive writes straight into sortie and keeps the count of bytes used in utilise; the
    // buffer is cut to that count at the end.
    archive_write_open_memory(a, sortie.data(), size_t(sortie.size()), &utilise);
    for (const Element &el : elements) {
        archive_entry *e = archive_entry_new();
        // libarchive takes the path as bytes, so the name's UTF-8 form is passed, matching the
        // hdrcharset option above.
        archive_entry_copy_pathname(e, el.nom.toUtf8().constData());
        archive_entry_set_filetype(e, static_cast<unsigned>(el.type));
        archive_entry_set_perm(e, static_cast<mode_t>(el.mode));
        // Only a link gets a target; for other types lien stays empty and is never read.
        if (el.type == AE_IFLNK)
            archive_entry_copy_symlink(e, el.lien.constData());
        // The declared size goes into the header before any data. With zeros set, the header
        // claims that many bytes: for the bomb, 1 GiB.
        if (el.type == AE_IFREG)
            archive_entry_set_size(e, el.zeros > 0 ? el.zeros : el.octets.size());
        // The header must come before the entry's data.
        archive_write_header(a, e);
        // Zeros are written in whole 1 MiB blocks until n reaches zeros. For example, zeros = 1
        // GiB gives 1024 writes of one block each, so no 1 GiB buffer is ever held.
        if (el.zeros > 0) {
            const QByteArray bloc(1024 * 1024, '\0');
            for (qint64 n = 0; n < el.zeros; n += bloc.size())
                archive_write_data(a, bloc.constData(), size_t(bloc.size()));
        } else if (!el.octets.isEmpty()) {
            // An entry with no bytes, such as a folder, link or empty file, writes no data at all.
            archive_write_data(a, el.octets.constData(), size_t(el.octets.size()));
        }
        // Each entry is freed once its header and data are written.
        archive_entry_free(e);
    }
    // Closing writes the archive's end, after the last entry, so utilise holds the full size only
    // once this call returns.
    archive_write_close(a);
    archive_write_free(a);
    // Drops the unused tail of the 64 MiB buffer, so only the archive's bytes are returned.
    sortie.truncate(qsizetype(utilise));
    return sortie;
}

// A three-line DESCR.TXT, built with lignes. Its first line, "Un thème", is the description that
// the reimport tests compare and copy.
QByteArray descripteur()
{
    return lignes({"Un thème"_s, "Moi"_s, "0"_s});
}

// A questionnaire that starts with a count, which raison_questionnaire requires. Its "Chats" line
// gives the subject picture CHATS.BMP and its "@CHAT.BMP" line names a picture. In
// exportDuNecessaire that name matches "chat.bmp" though the case differs.
QByteArray questionnaire()
{
    return lignes({"001"_s, "Chats"_s, "Couleur du chat ?"_s, "Noir"_s, "Blanc"_s, "Vert"_s, "Bleu"_s,
                   "Rouge"_s, "@CHAT.BMP"_s, "-----"_s});
}

// A small whole theme under the folder T.
QList<Element> themeT()
{
    // Three files under T. The picture is 600 bytes of 'x', which depotSurLaFenetre reads back to
    // prove the import wrote it.
    return {{"T/DESCR.TXT"_s, descripteur()},
            {"T/QUESTION/SERIE_01.TXT"_s, questionnaire()},
            {"T/IMAGES/CHAT.BMP"_s, QByteArray(600, 'x')}};
}

// Every file below a folder, with its bytes, by path.
QMap<QString, QByteArray> contenu(const QString &racine)
{
    // Keys are paths relative to racine, joined with '/'. Hidden files are included, so a leftover
    // dot file would break the equality of two trees.
    QMap<QString, QByteArray> fichiers;
    // Walks every subfolder. Only files are kept: empty folders leave no key.
    QDirIterator it(racine, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir base(racine);
    while (it.hasNext()) {
        const QString chemin = it.next();
        fichiers.insert(base.relativeFilePath(chemin), lit(chemin));
    }
    return fichiers;
}

// Every name directly inside the folder, hidden ones included, in QDir's default order by name.
// The tests use it to prove that no temporary or partial file was left behind.
QStringList entreesDe(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// With KAV_SEMENCES set to a folder, the archives made here are also written
// there, as seeds of the archive fuzz target (fuzz/corpus/archive).
void semence(const QString &nom, const QByteArray &zip)
{
    // Seeds are written only when KAV_SEMENCES names a folder.
    const QString dossier = qEnvironmentVariable("KAV_SEMENCES");
    // Only archives under 64 KiB are kept as seeds, so the bomb and other large archives never
    // reach the corpus.
    if (!dossier.isEmpty() && zip.size() < 64 * 1024)
        ecrit(dossier + QLatin1Char('/') + nom, zip);
}

// Runs the editor binary named by KAV_EDITEUR with the given arguments. It returns the exit code,
// or -1 when the run outlasts 120 s or does not end normally. When sortie is given, it receives
// standard output followed by standard error.
int lance(const QStringList &arguments, QString *sortie = nullptr)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY or a forced platform plugin, the command-line paths are run with no display
    // at all.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KAV_EDITEUR), arguments);
    // The timeout is 120 s, because the round trip exports and imports a whole shipped theme.
    if (!p.waitForFinished(120000))
        return -1;
    if (sortie)
        *sortie = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    // A crash gives -1 rather than an exit code that a test might take for success.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

// QtTest runs each private slot in the order declared here. Each foo_data slot fills the rows that
// foo then reads with QFETCH.
class TestPartage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before any test, so every archive built here uses the same locale.
    void initTestCase()
    {
        // The test's own archives carry UTF-8 names whatever the locale.
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }

    // ---- The check over the entries' list ----

    void controleEntrees_data()
    {
        // Each row is a list of entries as an archive would list them; "raison" is a part of the
        // text that the refusal must contain.
        QTest::addColumn<QList<EntreeArchive>>("entrees");
        QTest::addColumn<QString>("raison"); // empty: accepted

        // The fields appear to be name, type, size and packed size. The bomb test reads the last
        // two as taille and tailleCompressee, and a fifth field sets the encrypted flag.
        const EntreeArchive descr{"T/DESCR.TXT"_s, TypeEntree::Fichier, 10, 8};
        // Puts the descriptor first, so that each row built with avec fails only for its own extra
        // entries.
        auto avec = [&](std::initializer_list<EntreeArchive> autres) {
            QList<EntreeArchive> l{descr};
            l.append(QList<EntreeArchive>(autres));
            return l;
        };
        // One mebibyte, used for the sizes in the rows below.
        const qint64 mio = 1024 * 1024;
        QTest::newRow("theme") << avec({{"T/IMAGES/A.BMP"_s, TypeEntree::Fichier, 100, 90}}) << QString();
        // A ratio of about 1049 (3 MiB from 3000 bytes) is still accepted, so the ratio rule
        // cannot refuse an entry this small. The "ratio" row below is refused with a 1 GiB entry.
        QTest::newRow("blank picture under the threshold")
            << avec({{"T/IMAGES/BLANC.BMP"_s, TypeEntree::Fichier, 3 * mio, 3000}}) << QString();
        // No top folder: the files sit at the archive's root. "QUESTION/" is a folder entry,
        // written with a trailing slash.
        QTest::newRow("root") << QList<EntreeArchive>{{"DESCR.TXT"_s, TypeEntree::Fichier, 10, 8},
                                                      {"QUESTION/"_s, TypeEntree::Dossier, 0, 0}}
                              << QString();
        // The name climbs out of T, so it is refused before any write.
        QTest::newRow("dotdot") << avec({{"T/../../x"_s, TypeEntree::Fichier, 1, 1}}) << "remonte hors du thème"_s;
        QTest::newRow("absolute") << avec({{"/etc/x"_s, TypeEntree::Fichier, 1, 1}}) << "absolu"_s;
        QTest::newRow("drive") << avec({{"C:/x"_s, TypeEntree::Fichier, 1, 1}}) << "lettre de lecteur"_s;
        // A backslash is refused in itself, whatever it would mean as a separator.
        QTest::newRow("backslash") << avec({{"T\\..\\..\\x"_s, TypeEntree::Fichier, 1, 1}})
                                   << "barre oblique inverse"_s;
        // "T//x" has an empty part between its two slashes.
        QTest::newRow("empty part") << avec({{"T//x"_s, TypeEntree::Fichier, 1, 1}}) << "partie vide"_s;
        QTest::newRow("control") << avec({{"T/a\nb"_s, TypeEntree::Fichier, 1, 1}}) << "caractère de contrôle"_s;
        QTest::newRow("link") << avec({{"T/IMAGES/L.BMP"_s, TypeEntree::Lien, 0, 0}}) << "est un lien"_s;
        QTest::newRow("device") << avec({{"T/dev"_s, TypeEntree::Special, 0, 0}}) << "fichier spécial"_s;
        // A second top folder holding a descriptor counts as a second theme.
        QTest::newRow("two themes") << avec({{"U/DESCR.TXT"_s, TypeEntree::Fichier, 1, 1}}) << "plus d'un thème"_s;
        // Two names that would clash on a file system that ignores case.
        QTest::newRow("case") << avec({{"T/IMAGES/A.BMP"_s, TypeEntree::Fichier, 1, 1},
                                       {"T/images/a.bmp"_s, TypeEntree::Fichier, 1, 1}})
                              << "ne diffèrent que par les majuscules"_s;
        // The same clash applies to the top folder: "t" against "T".
        QTest::newRow("case of the top folder") << avec({{"t/IMAGES/A.BMP"_s, TypeEntree::Fichier, 1, 1}})
                                                << "ne diffèrent que par les majuscules"_s;
        // A file "T/IMAGES" against a folder "T/images" also clashes once case is ignored.
        QTest::newRow("file and folder") << avec({{"T/IMAGES"_s, TypeEntree::Fichier, 1, 1},
                                                  {"T/images/a.bmp"_s, TypeEntree::Fichier, 1, 1}})
                                         << "ne diffèrent que par les majuscules"_s;
        // An exact duplicate has its own reason, apart from the case clash.
        QTest::newRow("twice") << avec({{"T/A"_s, TypeEntree::Fichier, 1, 1}, {"T/A"_s, TypeEntree::Fichier, 1, 1}})
                               << "figure deux fois"_s;
        // U+732B has no Windows-1252 form, so the name is refused.
        QTest::newRow("1252") << avec({{"T/IMAGES/\u732B.BMP"_s, TypeEntree::Fichier, 1, 1}}) << "Windows-1252"_s;
        // The euro sign and é both exist in Windows-1252, so this name is accepted.
        QTest::newRow("euro is 1252") << avec({{"T/IMAGES/\u20AC\u00E9.BMP"_s, TypeEntree::Fichier, 1, 1}})
                                      << QString();
        // 1024 MiB from 1 MiB is a ratio of 1024, above the limit of 200 named in the text.
        QTest::newRow("ratio") << avec({{"T/SON/B.WAV"_s, TypeEntree::Fichier, 1024 * mio, 1024 * 1024}})
                               << "plus de 200 fois"_s;
        // Each entry is 1500 MiB, under 2 GiB; together they make 3000 MiB, which the total
        // refuses.
        QTest::newRow("total") << avec({{"T/SON/B.WAV"_s, TypeEntree::Fichier, 1500 * mio, -1},
                                        {"T/SON/C.WAV"_s, TypeEntree::Fichier, 1500 * mio, -1}})
                               << "2 Gio"_s;
        // The fifth field set to true marks the entry as encrypted.
        QTest::newRow("encrypted") << avec({{"T/A"_s, TypeEntree::Fichier, 1, 1, true}}) << "chiffré"_s;
        // A questionnaire with no DESCR.TXT anywhere is refused, and the text names the missing
        // file.
        QTest::newRow("no descriptor") << QList<EntreeArchive>{{"T/QUESTION/SERIE_01.TXT"_s, TypeEntree::Fichier, 1, 1}}
                                       << "DESCR.TXT"_s;
        // KAVRILO.TXT alone is not a theme.
        QTest::newRow("empty") << QList<EntreeArchive>{{"KAVRILO.TXT"_s, TypeEntree::Fichier, 1, 1}}
                               << "aucun thème"_s;
        // The descriptor plus LimitesArchive::entrees pictures makes one entry more than the
        // limit.
        QList<EntreeArchive> beaucoup{descr};
        for (int i = 0; i < LimitesArchive::entrees; ++i)
            beaucoup.append({"T/IMAGES/%1.BMP"_s.arg(i), TypeEntree::Fichier, 1, 1});
        QTest::newRow("entries") << beaucoup << "20 000"_s;
        // With one picture removed, the list holds exactly LimitesArchive::entrees entries, which
        // must still be accepted.
        beaucoup.removeLast();
        QTest::newRow("entries at the limit") << beaucoup << QString();
    }

    // "RACINE" names the theme only when the entries sit at the root. Any accepted list must still
    // yield a theme name.
    void controleEntrees()
    {
        QFETCH(QList<EntreeArchive>, entrees);
        QFETCH(QString, raison);
        const ControleArchive c = controle_entrees(entrees, "RACINE"_s);
        if (raison.isEmpty()) {
            // On a failure the check's own text is printed, so the unexpected reason shows at
            // once.
            QVERIFY2(c.accepte(), qPrintable(c.texte()));
            QVERIFY(!c.nomTheme.isEmpty());
        } else {
            QVERIFY(!c.accepte());
            QVERIFY2(c.texte().contains(raison), qPrintable(c.texte()));
        }
    }

    // One check of a theme's name, whether the creation window or an
    // archive gives it: what one refuses, the other refuses too.
    void nomsDeThemeRefuses_data()
    {
        QTest::addColumn<QString>("nom");
        // Names that the theme-name check refuses, each tried both through refus_nom_repertoire
        // and as the top folder of an archive.
        QTest::newRow("pictures archive") << "ARC_BMP"_s;
        QTest::newRow("sounds archive") << "arc_wav"_s;
        QTest::newRow("hidden") << ".cache"_s;
        QTest::newRow("pipe") << "a|b"_s;
        QTest::newRow("question mark") << "Quoi?"_s;
        QTest::newRow("final dot") << "MATHS."_s;
        QTest::newRow("outside 1252") << "\u732B"_s;
    }
    // Each name must be refused three ways: as a folder name, as an archive's top folder, and as
    // the archive's own name when the files sit at its root.
    void nomsDeThemeRefuses()
    {
        QFETCH(QString, nom);
        QVERIFY(!refus_nom_repertoire(nom).isEmpty());
        // A single descriptor under the name: the name is the only thing that can fail.
        const ControleArchive c = controle_entrees({{nom + "/DESCR.TXT"_s, TypeEntree::Fichier, 10, 8}}, "X"_s);
        QVERIFY2(!c.accepte(), qPrintable(nom));
        // A name outside Windows-1252 is refused with the entry's own reason.
        const QString raison = hors_1252(nom).isEmpty() ? "Le nom du thème « "_s + nom + " » ne convient pas"_s
                                                        : "« "_s + nom + "/DESCR.TXT » : le nom a des caractères"_s;
        QVERIFY2(c.texte().contains(raison), qPrintable(c.texte()));
        // The refusal text never contains "..", even for the names ending in a dot.
        QVERIFY(!c.texte().contains(".."_s));
        // At the archive's root, named by the archive's file.
        QVERIFY(!controle_entrees({{"DESCR.TXT"_s, TypeEntree::Fichier, 10, 8}}, nom).accepte());
    }

    // A lock file in an archive comes from the tree it was made on: it is
    // never imported, and it stops nothing.
    void verrousJamaisImportes()
    {
        // The lock files start with a dot and end in ".verrou" or ".VERROU.rmlock"; both are
        // dropped without a refusal.
        const ControleArchive c = controle_entrees({{"T/DESCR.TXT"_s, TypeEntree::Fichier, 10, 8},
                                                    {"T/QUESTION/SERIE_01.TXT"_s, TypeEntree::Fichier, 10, 8},
                                                    {"T/QUESTION/.SERIE_01.TXT.verrou"_s, TypeEntree::Fichier, 40, 30},
                                                    {"T/QUESTION/.SERIE_02.TXT.VERROU.rmlock"_s, TypeEntree::Fichier, 0, 0}},
                                                   "X"_s);
        QVERIFY2(c.accepte(), qPrintable(c.texte()));
        // The list is relative to the theme's folder and keeps the archive's order. Both lock
        // files are absent.
        QCOMPARE(c.fichiers, (QStringList{"DESCR.TXT"_s, "QUESTION/SERIE_01.TXT"_s}));
    }

    // Files at the root, with the descriptor spelt "descr.txt" in small letters.
    void racineSansDossier()
    {
        const ControleArchive c = controle_entrees({{"KAVRILO.TXT"_s, TypeEntree::Fichier, 1, 1},
                                                    {"descr.txt"_s, TypeEntree::Fichier, 1, 1},
                                                    {"QUESTION/SERIE_01.TXT"_s, TypeEntree::Fichier, 1, 1}},
                                                   "NOM"_s);
        QVERIFY2(c.accepte(), qPrintable(c.texte()));
        // With no top folder, the name comes from the second argument.
        QCOMPARE(c.nomTheme, "NOM"_s);
        // An empty prefix means the theme's files sit at the archive's root.
        QCOMPARE(c.prefixe, QString());
        // KAVRILO.TXT is not among the files to import, and the descriptor keeps its small
        // letters.
        QCOMPARE(c.fichiers, (QStringList{"descr.txt"_s, "QUESTION/SERIE_01.TXT"_s}));
    }

    void questionnaires_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("lisible");
        QTest::newRow("ordinary") << questionnaire() << true;
        // A count of 000 with only a title is a valid new questionnaire.
        QTest::newRow("new and empty") << lignes({"000"_s, "Titre"_s}) << true;
        // Without the count on the first line, the file is refused.
        QTest::newRow("no count") << lignes({"Titre"_s, "Question ?"_s}) << false;
        QTest::newRow("empty file") << QByteArray() << false;
        // A zero byte inside the data makes the file binary. The explicit length of 11 keeps the
        // bytes after the zero in the array.
        QTest::newRow("binary") << QByteArray("001\r\nab\0cd", 11) << false;
    }

    void questionnaires()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, lisible);
        // An empty reason means that the questionnaire can be read.
        QCOMPARE(raison_questionnaire("QUESTION/SERIE_01.TXT"_s, octets).isEmpty(), lisible);
    }

    // ---- Refused archives, each made here, nothing written ----

    void archivesRefusees_data()
    {
        QTest::addColumn<QByteArray>("zip");
        QTest::addColumn<QString>("raison");

        // Each row is a whole archive built by fabriqueZip, usually the good theme plus one bad
        // entry. An Element given as {name, "text"} takes the text as its bytes.
        QTest::newRow("zip-slip") << fabriqueZip(themeT() + QList<Element>{{"T/../../x"_s, "mal"}})
                                  << "remonte hors du thème"_s;
        QTest::newRow("absolute path") << fabriqueZip(themeT() + QList<Element>{{"/tmp/kavrilo-x"_s, "mal"}})
                                       << "absolu"_s;
        // The link's target lies outside the theme. Its entry is refused for being a link,
        // whatever it points to.
        QTest::newRow("symlink") << fabriqueZip(themeT()
                                                + QList<Element>{{"T/IMAGES/L.BMP"_s, {}, AE_IFLNK, "/etc/passwd"}})
                                 << "est un lien"_s;
        // The lowercase "t/images/chat.bmp" clashes with the picture that themeT already holds.
        QTest::newRow("case collision") << fabriqueZip(themeT() + QList<Element>{{"T/images/chat.bmp"_s, "autre"}})
                                        << "ne diffèrent que par les majuscules"_s;
        QTest::newRow("two themes") << fabriqueZip(themeT() + QList<Element>{{"U/DESCR.TXT"_s, descripteur()}})
                                    << "plus d'un thème"_s;
        QTest::newRow("name outside Windows-1252")
            << fabriqueZip(themeT() + QList<Element>{{"T/IMAGES/\u732B.BMP"_s, "chat"}}) << "Windows-1252"_s;
        // The archive is well formed, but its questionnaire has no count, so the import reads the
        // contents and not just the names.
        QTest::newRow("unreadable questionnaire")
            << fabriqueZip(QList<Element>{{"T/DESCR.TXT"_s, descripteur()},
                                          {"T/QUESTION/SERIE_01.TXT"_s, "Pas de nombre\r\n"}})
            << "nombre de ses questions"_s;
        const QByteArray entier = fabriqueZip(themeT());
        // The first half of a valid archive: its end is lost, so it is reported as truncated.
        QTest::newRow("truncated") << entier.left(entier.size() / 2) << "tronquée"_s;
        // Plain text that is not a ZIP gets the same "tronquée" reason.
        QTest::newRow("not a zip") << QByteArray("DESCR.TXT\r\n") << "tronquée"_s;
        // A byte in the middle of a picture's packed data: its check sum
        // no longer holds.
        QByteArray bruit(8000, Qt::Uninitialized);
        // A fixed seed gives the same bytes on every run. Taking the high byte of each step keeps
        // the bytes varied, so packing hardly shrinks the 8000 bytes.
        quint32 graine = 12345;
        for (char &c : bruit) {
            graine = graine * 1103515245u + 12345u;
            c = char(graine >> 24);
        }
        // The noise picture is the last entry, so its packed data follows its name in the entry's
        // header.
        QByteArray abime = fabriqueZip(themeT() + QList<Element>{{"T/IMAGES/BRUIT.BMP"_s, bruit}});
        // XOR with 0x55 changes one byte 4000 bytes after the first occurrence of the name. This
        // lands inside the roughly 8000 packed bytes of the noise.
        abime[abime.indexOf("T/IMAGES/BRUIT.BMP") + 4000] ^= 0x55;
        QTest::newRow("damaged") << abime << "endommagée"_s;
    }

    // Each refused archive must leave the themes folder empty and the temporary folder holding
    // only the archive and that folder.
    void archivesRefusees()
    {
        QFETCH(QByteArray, zip);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString themes = dossier.path() + "/themes/"_s;
        QDir().mkpath(themes);
        const QString fichier = dossier.path() + "/a.kavrilo"_s;
        QVERIFY(ecrit(fichier, zip));
        // The seed's name comes from the row's tag with spaces turned into underscores, such as
        // "absolute_path.zip".
        semence(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'))
                    + ".zip"_s,
                zip);
        // The good theme is also seeded, under one name; each row writes the same bytes again.
        semence("theme.zip"_s, fabriqueZip(themeT()));
        // NouveauNom is used so that an existing theme name can never be the reason for the
        // refusal.
        const BilanImport bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::NouveauNom);
        QVERIFY(!bilan.fait);
        QVERIFY2(bilan.erreur.contains(raison), qPrintable(bilan.erreur));
        QCOMPARE(entreesDe(themes), QStringList());
        QCOMPARE(entreesDe(dossier.path()), (QStringList{"a.kavrilo"_s, "themes"_s}));
        // The absolute-path row would have written here; the file must not exist.
        QVERIFY(!QFileInfo::exists("/tmp/kavrilo-x"_s));
    }

    // A 1 GiB entry of zeros, packed to about 1 MiB: refused as a bomb after
    // reading a few megabytes, nothing written.
    void bombe()
    {
        // The time to build the bomb and the time to refuse it are measured apart, and both are
        // printed at the end.
        QElapsedTimer chrono;
        chrono.start();
        const QByteArray zip = fabriqueZip(themeT() + QList<Element>{{"T/SON/BOMBE.WAV"_s, {}, AE_IFREG, {},
                                                                     qint64(1024) * 1024 * 1024}});
        // The 1 GiB of zeros must pack to under 2 MiB, proving that the archive really is a bomb.
        QVERIFY2(zip.size() < 2 * 1024 * 1024, qPrintable(QString::number(zip.size())));
        const qint64 fabrique = chrono.restart();
        // analyse_archive reads from any QIODevice; a QBuffer keeps the test off the disk.
        QBuffer tampon;
        tampon.setData(zip);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        const AnalyseArchive analyse = analyse_archive(tampon, "b.kavrilo"_s);
        QVERIFY(!analyse.accepte());
        QVERIFY2(analyse.raisons().contains("plus de 200 fois"_s), qPrintable(analyse.raisons()));
        // The bomb is the last element added, so it is the last entry read.
        const EntreeArchive &bombe = analyse.lecture.entrees.last();
        QCOMPARE(bombe.nom, "T/SON/BOMBE.WAV"_s);
        // Declared size as the archive gives it; what was unpacked before the
        // stop stays far below it.
        QCOMPARE(bombe.taille, qint64(1024) * 1024 * 1024);
        // The reading stopped early: a few kilobytes of the packed megabyte.
        QVERIFY2(bombe.tailleCompressee > 0 && bombe.tailleCompressee < zip.size() / 10,
                 qPrintable(QString::number(bombe.tailleCompressee)));
        qInfo("bomb made in %lld ms, refused in %lld ms after reading %lld packed bytes", fabrique,
              chrono.elapsed(), bombe.tailleCompressee);
    }

    // ---- Round trip of the shipped themes through the commands ----

    void allerRetour_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("tout");
        // Four rows: CALCUL and MONDE, each exported with only the files used and then with every
        // file.
        for (const QString &t : {"CALCUL"_s, "MONDE"_s}) {
            QTest::newRow(qPrintable(t + " used"_s)) << t << false;
            QTest::newRow(qPrintable(t + " all"_s)) << t << true;
        }
    }

    // Exports a shipped theme with the command, imports it back under the name COPIE, and compares
    // the trees byte for byte.
    void allerRetour()
    {
        QFETCH(QString, theme);
        QFETCH(bool, tout);
        // The shipped themes are found under KAV_DATA_DIR; without it, the check that follows
        // fails with the path.
        const QString source = qEnvironmentVariable("KAV_DATA_DIR") + "/themes/"_s + theme;
        QVERIFY2(QFileInfo(source).isDir(), qPrintable(source));
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + "/"_s + theme + ".kavrilo"_s;
        QStringList exporter{"--exporter-theme"_s, source, fichier};
        if (tout)
            exporter << "--tout"_s;
        QString sortie;
        QCOMPARE(lance(exporter, &sortie), 0);
        // The import lands in dossier/themes/COPIE: the command adds the "themes" folder below
        // --dossier.
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--nom"_s, "COPIE"_s, "--dossier"_s, dossier.path()}, &sortie),
                 0);
        QVERIFY2(sortie.contains("Thème importé : COPIE"_s), qPrintable(sortie));
        // The import's output also carries the text of theme_pret(), which is expected after a
        // clean import.
        QVERIFY2(sortie.contains(theme_pret()), qPrintable(sortie));

        QMap<QString, QByteArray> attendu = contenu(source);
        // When only used files are exported, the expected tree shrinks to the files that
        // contenu_export lists, with their bytes from the source.
        if (!tout) {
            QMap<QString, QByteArray> utilises;
            for (const FichierExporte &f : contenu_export(source, false).fichiers)
                utilises.insert(f.nom, attendu.value(f.nom));
            // More than 10 files ensures the subset is not trivially small.
            QVERIFY(utilises.size() > 10);
            attendu = utilises;
        }
        const QMap<QString, QByteArray> importe = contenu(dossier.path() + "/themes/COPIE"_s);
        // The names are compared first, so a missing or extra file shows before any bytes are
        // compared.
        QCOMPARE(importe.keys(), attendu.keys());
        for (auto it = attendu.cbegin(); it != attendu.cend(); ++it)
            QVERIFY2(importe.value(it.key()) == it.value(), qPrintable(it.key()));
        // Nothing left beside the themes folder.
        QCOMPARE(entreesDe(dossier.path()), (QStringList{theme + ".kavrilo"_s, "themes"_s}));
    }

    // Only what the theme uses: an unused picture stays out, the subject
    // picture and the named ones go in.
    void exportDuNecessaire()
    {
        // kav::essai::theme makes the theme's folder with a descriptor and returns its path.
        QTemporaryDir dossier;
        const QString t = kav::essai::theme(dossier.path(), "T"_s, "Un thème"_s);
        QVERIFY(ecrit(t + "/QUESTION/SERIE_01.TXT"_s, questionnaire()));
        // Named "@CHAT.BMP" in the questionnaire, but saved here in small letters.
        QVERIFY(ecrit(t + "/IMAGES/chat.bmp"_s, "c"));
        // The subject picture, named after the questionnaire's subject line "Chats".
        QVERIFY(ecrit(t + "/IMAGES/CHATS.BMP"_s, "sujet"));
        QVERIFY(ecrit(t + "/IMAGES/INUTILE.BMP"_s, "i"));
        QVERIFY(ecrit(t + "/notes.odt"_s, "n"));
        QStringList noms;
        for (const FichierExporte &f : contenu_export(t, false).fichiers)
            noms << f.nom;
        // The order is descriptor, questionnaire, then the named and the subject pictures.
        // INUTILE.BMP and notes.odt stay out.
        QCOMPARE(noms, (QStringList{"DESCR.TXT"_s, "QUESTION/SERIE_01.TXT"_s, "IMAGES/chat.bmp"_s,
                                    "IMAGES/CHATS.BMP"_s}));
        noms.clear();
        for (const FichierExporte &f : contenu_export(t, true).fichiers)
            noms << f.nom;
        // With every file: the 4 above plus INUTILE.BMP and notes.odt make 6.
        QCOMPARE(noms.size(), 6);
        QVERIFY(noms.contains("IMAGES/INUTILE.BMP"_s) && noms.contains("notes.odt"_s));
        // The archive holds KAVRILO.TXT with the theme's name.
        const QString fichier = dossier.path() + "/t.kavrilo"_s;
        QString erreur;
        QVERIFY2(exporte_theme(t, fichier, false, &erreur), qPrintable(erreur));
        const AnalyseArchive a = analyse_fichier_archive(fichier, &erreur);
        QVERIFY2(a.accepte(), qPrintable(erreur));
        // The archive's KAVRILO.TXT carries the format number, the theme's folder name and the
        // program's name.
        QCOMPARE(a.infos.format, kFormatKavrilo);
        QCOMPARE(a.infos.theme, "T"_s);
        QVERIFY(a.infos.programme.startsWith("Kavrilo "_s));
        // The check lists the three folders in this order, SON included.
        QCOMPARE(a.controle.dossiers, (QStringList{"QUESTION"_s, "IMAGES"_s, "SON"_s}));

        // A file whose name the import would refuse: nothing is written.
        QVERIFY(ecrit(t + "/IMAGES/\u732B.BMP"_s, "neko"));
        // The old archive is removed so that the next export writes a new one.
        QVERIFY(QFile::remove(fichier));
        // The picture with a U+732B name is not used by the questionnaire, so the export of used
        // files leaves it out and succeeds.
        QVERIFY(exporte_theme(t, fichier, false, &erreur));
        // Exporting every file would include that name, which the import refuses, so the export
        // stops before writing anything.
        QVERIFY(!exporte_theme(t, fichier + "2"_s, true, &erreur));
        QVERIFY2(erreur.contains("Windows-1252"_s), qPrintable(erreur));
        QVERIFY(!QFileInfo::exists(fichier + "2"_s));
    }

    // A zip of a theme's files made by hand, without the theme's folder:
    // named by its KAVRILO.TXT, or else by the archive's file name.
    void sansDossier()
    {
        // Two archives with the same files at the root: the first is named by its file, the second
        // by its KAVRILO.TXT.
        QTemporaryDir dossier;
        const QString themes = dossier.path() + "/themes/"_s;
        const QList<Element> aLaRacine{{"DESCR.TXT"_s, descripteur()},
                                       {"QUESTION/SERIE_01.TXT"_s, questionnaire()},
                                       {"images/CHAT.BMP"_s, "chat"}};
        const QString fichier = dossier.path() + "/Mes chats.zip"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(aLaRacine)));
        // Refuser works here because each import gets a name not yet taken.
        BilanImport bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::Refuser);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        // The name is the archive's file name without ".zip", space kept.
        QCOMPARE(bilan.nom, "Mes chats"_s);
        QCOMPARE(lit(themes + "Mes chats/images/CHAT.BMP"_s), QByteArray("chat"));

        InfosKavrilo infos;
        infos.format = kFormatKavrilo;
        infos.theme = "Félins"_s;
        // KAVRILO.TXT is added first, from texte_kavrilo. Its theme name "Félins" wins over the
        // file's name.
        QVERIFY(ecrit(fichier, fabriqueZip(QList<Element>{{"KAVRILO.TXT"_s, texte_kavrilo(infos)}} + aLaRacine)));
        bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::Refuser);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        QCOMPARE(bilan.nom, "Félins"_s);
        // KAVRILO.TXT is read for its fields but never copied into the theme.
        QVERIFY(!QFileInfo::exists(themes + "Félins/KAVRILO.TXT"_s));

        // A format this program does not know yet is refused.
        infos.format = kFormatKavrilo + 1;
        QVERIFY(ecrit(fichier, fabriqueZip(QList<Element>{{"KAVRILO.TXT"_s, texte_kavrilo(infos)}} + aLaRacine)));
        bilan = importe_theme(fichier, themes, "Autre"_s, SiThemeExiste::Refuser);
        QVERIFY(!bilan.fait);
        QVERIFY2(bilan.erreur.contains("plus récent"_s), qPrintable(bilan.erreur));
    }

    // ---- Names as Windows' own zip writes them ----

    void nomsDos()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + "/windows.zip"_s;
        // Python's zipfile writes names in code page 437 with the UTF-8 flag bit cleared, through
        // a subclass of ZipInfo.
        const QString script = QString::fromUtf8(R"(
import sys, zipfile
class Dos(zipfile.ZipInfo):
    def _encodeFilenameFlags(self):
        return self.filename.encode('cp437'), self.flag_bits & ~0x800
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for nom, texte in [('Géographie/DESCR.TXT', b'Pays\r\n\r\n0\r\n'),
                       ('Géographie/QUESTION/SERIE_01.TXT', b'000\r\nFleuves\r\n'),
                       ('Géographie/IMAGES/élève à Noël.BMP', b'BM')]:
        z.writestr(Dos(nom), texte)
)");
        QProcess python;
        // python3 must be on the PATH; the archive path is the script's only argument.
        python.start("python3"_s, {"-c"_s, script, fichier});
        QVERIFY(python.waitForFinished(30000));
        // On a failure, Python's error text becomes the failure message.
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        // Stored in the DOS code page, not marked UTF-8.
        const QByteArray octets = lit(fichier);
        semence("windows.zip"_s, octets);
        // The picture's name appears as the code-page bytes the script wrote, not as UTF-8.
        QVERIFY(octets.contains("G\x82ographie/IMAGES/\x82l\x8Ave \x85 No\x89l.BMP"));
        // The UTF-8 form of the folder's name must not appear anywhere.
        QVERIFY(!octets.contains("Géographie"_s.toUtf8()));

        const QString themes = dossier.path() + "/themes/"_s;
        // The import decodes the unmarked names, so the folder is "Géographie" with its accents.
        const BilanImport bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::Refuser);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        QCOMPARE(bilan.nom, "Géographie"_s);
        QCOMPARE(lit(themes + "Géographie/IMAGES/élève à Noël.BMP"_s), QByteArray("BM"));
    }

    // ---- The file modes come from the umask, never from the archive ----

    void modes()
    {
        // The archive asks for 0777 on the folder and 04777 on each file, setuid bit included.
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + "/m.kavrilo"_s;
        QList<Element> elements{{"T/"_s, {}, AE_IFDIR, {}, 0, 0777}};
        for (Element e : themeT()) {
            e.mode = 04777;
            elements.append(e);
        }
        QVERIFY(ecrit(fichier, fabriqueZip(elements)));
        // The umask is 027 only during the import, and the old one comes back before any check, so
        // a failed check cannot leave it changed for later tests.
        const mode_t ancien = ::umask(027);
        const BilanImport bilan = importe_theme(fichier, dossier.path() + "/themes"_s, QString(), SiThemeExiste::Refuser);
        ::umask(ancien);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        // Zeroed, so a failed stat leaves no stale mode to compare.
        struct stat etat {};
        // dossierTheme ends with a slash, since the relative path is added straight after it.
        QCOMPARE(::stat(QFile::encodeName(bilan.dossierTheme + "IMAGES/CHAT.BMP"_s).constData(), &etat), 0);
        // Files come out as 0666 masked by 027, which gives 0640. The archive's 04777 is ignored,
        // setuid included.
        QCOMPARE(etat.st_mode & 07777, mode_t(0640));
        QCOMPARE(::stat(QFile::encodeName(bilan.dossierTheme + "IMAGES"_s).constData(), &etat), 0);
        // Folders come out as 0777 masked by 027, which gives 0750.
        QCOMPARE(etat.st_mode & 07777, mode_t(0750));
    }

    // ---- A theme of that name exists ----

    void themeExistant()
    {
        QTemporaryDir dossier;
        const QString themes = dossier.path() + "/themes/"_s;
        const QString fichier = dossier.path() + "/t.kavrilo"_s;
        // The archive's theme T also carries a sound, so there are two files the existing theme
        // lacks.
        QVERIFY(ecrit(fichier, fabriqueZip(themeT() + QList<Element>{{"T/SON/CHAT.WAV"_s, "RIFF"}})));
        // The teacher's own theme, spelt in small letters, with its own
        // descriptor and picture.
        QVERIFY(ecrit(themes + "t/DESCR.TXT"_s, "le mien"));
        QVERIFY(ecrit(themes + "t/images/chat.bmp"_s, "ma photo"));

        // "t" exists, and names are matched without case, so Refuser stops the import.
        BilanImport bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::Refuser);
        QVERIFY(!bilan.fait);
        QVERIFY2(bilan.erreur.contains("existe déjà"_s), qPrintable(bilan.erreur));

        bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::NouveauNom);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        // NouveauNom takes the first free suffix, T_2; with T_2 now there, nom_libre gives T_3.
        QCOMPARE(bilan.nom, "T_2"_s);
        QCOMPARE(nom_libre(themes, "T"_s), "T_3"_s);

        // AjouterManquants fills "t", the theme whose name matches without case, not T_2.
        bilan = importe_theme(fichier, themes, QString(), SiThemeExiste::AjouterManquants);
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        // complete marks an import that added to an existing theme.
        QVERIFY(bilan.complete);
        QCOMPARE(bilan.nom, "t"_s);
        // The two files "t" already had are kept: DESCR.TXT, and IMAGES/CHAT.BMP, which matches
        // images/chat.bmp without case.
        QCOMPARE(bilan.ajoutes, 2); // the questionnaire and the sound
        QCOMPARE(bilan.gardes, 2);
        QCOMPARE(lit(themes + "t/DESCR.TXT"_s), QByteArray("le mien"));
        QCOMPARE(lit(themes + "t/images/chat.bmp"_s), QByteArray("ma photo"));
        QCOMPARE(lit(themes + "t/QUESTION/SERIE_01.TXT"_s), questionnaire());
        QCOMPARE(lit(themes + "t/SON/CHAT.WAV"_s), QByteArray("RIFF"));
        // No temporary file is left next to the archive or the themes folder.
        QCOMPARE(entreesDe(dossier.path()), (QStringList{"t.kavrilo"_s, "themes"_s}));
    }

    // The same theme imported again, in the window: the teacher is asked,
    // and a copy is named and described as one, so that the game never
    // lists two identical themes; the theme check says when two are.
    void reimportEnFenetre_data()
    {
        // The existing theme is either T, the archive's name, or BETES with the same description.
        QTest::addColumn<QString>("dejaLa"); // the theme already there, by name or by description
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("description");
        // Oui makes a copy: a free name when T is taken, and the description marked "(copie)".
        QTest::newRow("même nom, copie") << "T"_s << int(Messages::Reponse::Oui) << "T_2"_s << "Un thème (copie)"_s;
        QTest::newRow("même nom, compléter") << "T"_s << int(Messages::Reponse::Non) << "T"_s << "Un thème"_s;
        // Annuler writes nothing; nom is then empty, which the test reads as "nothing imported".
        QTest::newRow("même nom, annuler") << "T"_s << int(Messages::Reponse::Annuler) << QString() << QString();
        // Under BETES, the name T is free, so the copy keeps T and only its description changes.
        QTest::newRow("même description, copie") << "BETES"_s << int(Messages::Reponse::Oui) << "T"_s
                                                 << "Un thème (copie)"_s;
        // Non completes the theme found by its description, so the files go into BETES.
        QTest::newRow("même description, compléter") << "BETES"_s << int(Messages::Reponse::Non) << "BETES"_s
                                                     << "Un thème"_s;
    }
    void reimportEnFenetre()
    {
        QFETCH(QString, dejaLa);
        QFETCH(int, reponse);
        QFETCH(QString, nom);
        QFETCH(QString, description);
        QTemporaryDir dossier;
        const QString themes = dossier.path() + "/themes/"_s;
        // dossiers() holds the program's and themes' folders for the whole process. Each window
        // test sets them to its own temporary folder.
        dossiers().programme = dossier.path() + "/"_s;
        dossiers().themes = themes;
        QVERIFY(ecrit(themes + dejaLa + "/DESCR.TXT"_s, descripteur()));
        QVERIFY(ecrit(themes + dejaLa + "/QUESTION/SERIE_01.TXT"_s, questionnaire()));
        FakeServices fakes;
        EtatEditeur etat;
        // FakeServices answers each question from the reponses queue and logs it in appels.
        ContexteEditeur contexte{fakes.services(), &etat};
        // The parent is null; the import needs only the context.
        PartageTheme partage(contexte, nullptr);
        QStringList rapports;
        // Reports are collected here instead of being shown.
        partage.setRapport([&](const QString &t) { rapports << t; });
        const QString fichier = dossier.path() + "/t.kavrilo"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(themeT())));

        // The one queued answer must be used by exactly one question.
        fakes.messages.reponses.enqueue(Messages::Reponse(reponse));
        const BilanImport bilan = partage.importe(fichier);
        QCOMPARE(fakes.messages.appels.size(), 1);
        const QString question = fakes.messages.appels.first().texte;
        // The question names the theme found and its description, whether the match was by name or
        // by description.
        QVERIFY2(question.startsWith("Un thème « "_s + dejaLa + " », décrit « Un thème », est déjà là."_s),
                 qPrintable(question));
        QCOMPARE(fakes.messages.appels.first().boutons, Messages::Boutons::OuiNonAnnuler);
        if (nom.isEmpty()) {
            QVERIFY(!bilan.fait);
            QVERIFY(rapports.isEmpty());
            // After Annuler, the themes folder holds only the theme that was there before.
            QCOMPARE(entreesDe(themes), QStringList{dejaLa});
            return;
        }
        QVERIFY2(bilan.fait, qPrintable(bilan.erreur));
        QCOMPARE(bilan.nom, nom);
        QCOMPARE(lit_descripteur(themes + nom)->description, description);
        QCOMPARE(rapports.size(), 1);
        // Only a copy ("Oui") reports a new description.
        QCOMPARE(rapports.first().contains("la copie est décrite « Un thème (copie) »"_s),
                 reponse == int(Messages::Reponse::Oui));
        // Never two themes listed alike.
        QStringList listees;
        // Lists the description of every theme found; if any two are equal, removing duplicates
        // shrinks the list and the sizes differ.
        for (const ThemeTrouve &t : liste_themes(themes))
            listees.append(t.descripteur.description);
        listees.removeDuplicates();
        QCOMPARE(listees.size(), liste_themes(themes).size());
    }

    // The command says what it did with a theme imported again, and the
    // theme check warns about two themes listed under one description.
    void reimportEnCommande()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + "/t.kavrilo"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(themeT())));
        QString sortie;
        // The first import takes the archive's name T and its description as given.
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path()}, &sortie), 0);
        QVERIFY2(sortie.startsWith("Thème importé : T ("_s), qPrintable(sortie));
        QVERIFY(!sortie.contains("copie"_s));
        // The second import, with no name given, becomes a copy named T_2. The output states both
        // the new name and the new description.
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path()}, &sortie), 0);
        QVERIFY2(sortie.contains("Un thème « T » existait déjà : celui-ci est une copie, nommée « T_2 »."_s),
                 qPrintable(sortie));
        QVERIFY2(sortie.contains("Un thème est déjà décrit « Un thème » : la copie est décrite « Un thème (copie) »"_s),
                 qPrintable(sortie));
        QCOMPARE(lit_descripteur(dossier.path() + "/themes/T_2"_s)->description, "Un thème (copie)"_s);
        // A third copy becomes T_3, and its description is numbered: "(copie 2)".
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path()}, &sortie), 0);
        QCOMPARE(lit_descripteur(dossier.path() + "/themes/T_3"_s)->description, "Un thème (copie 2)"_s);

        // Two themes made alike by hand: the check of each names the other.
        QVERIFY(ecrit(dossier.path() + "/themes/T_3/DESCR.TXT"_s, descripteur()));
        // The path ends with a slash, as verifie_theme_editeur is given it here.
        const VerificationTheme v = verifie_theme_editeur(dossier.path() + "/themes/T/"_s);
        QVERIFY(v.offert());
        // The check of T names T_3 and the shared description.
        QVERIFY2(v.lignes().join(u'\n').contains(
                     "Le thème « T_3 » a la même description (« Un thème ») : le jeu les montre comme deux "
                     "thèmes identiques."_s),
                 qPrintable(v.lignes().join(u'\n')));
        // T_2 is still described "Un thème (copie)", so its check finds no twin.
        QVERIFY(!verifie_theme_editeur(dossier.path() + "/themes/T_2/"_s).lignes().join(u'\n').contains(
            "même description"_s));
    }

    // The command refuses a name given that is taken, and says why.
    void commandes()
    {
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + "/t.kavrilo"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(themeT())));
        QString sortie;
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path()}, &sortie), 0);
        // With --nom, a taken name is refused with exit code 1 rather than renamed as it is
        // without --nom.
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path(), "--nom"_s, "T"_s}, &sortie), 1);
        QVERIFY2(sortie.contains("existe déjà"_s), qPrintable(sortie));
        // The new name "Autre" is free, so only the climbing path can cause the refusal.
        QVERIFY(ecrit(fichier, fabriqueZip(themeT() + QList<Element>{{"T/../x"_s, "mal"}})));
        QCOMPARE(lance({"--importer-theme"_s, fichier, "--dossier"_s, dossier.path(), "--nom"_s, "Autre"_s}, &sortie),
                 1);
        QVERIFY2(sortie.contains("remonte hors du thème"_s), qPrintable(sortie));
        // Exporting a folder that does not exist also exits with 1.
        QCOMPARE(lance({"--exporter-theme"_s, dossier.path() + "/absent"_s, dossier.path() + "/x.kavrilo"_s}, &sortie),
                 1);
        // A missing argument is a usage error: exit code 2, for the export as for the import.
        QCOMPARE(lance({"--exporter-theme"_s, dossier.path()}, &sortie), 2);
        QCOMPARE(lance({"--importer-theme"_s}, &sortie), 2);
    }

    // ---- The package's file type ----

    // The type the package installs, as a desktop finds it through
    // shared-mime-info: a ".kavrilo" file is a theme (not a mere ZIP), and
    // the editor's desktop entry opens it.
    void typeDuFichier()
    {
        // A private XDG data folder, so the real user's MIME and application databases are neither
        // read nor changed.
        QTemporaryDir xdg;
        const QString paquet = qEnvironmentVariable("KAV_SOURCE_DIR") + "/paquet/"_s;
        QDir().mkpath(xdg.path() + "/mime/packages"_s);
        QDir().mkpath(xdg.path() + "/applications"_s);
        // The MIME type file and the desktop entry are copied from the source tree's paquet
        // folder, found through KAV_SOURCE_DIR.
        QVERIFY(QFile::copy(paquet + "org.kavrilo.Kavrilo.theme.xml"_s,
                            xdg.path() + "/mime/packages/org.kavrilo.Kavrilo.theme.xml"_s));
        QVERIFY(QFile::copy(paquet + "org.kavrilo.Kavrilo.Editeur.desktop"_s,
                            xdg.path() + "/applications/org.kavrilo.Kavrilo.Editeur.desktop"_s));
        const QString fichier = xdg.path() + "/Partage.kavrilo"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(themeT())));
        // This lambda hides the file-level lance. It runs a desktop tool with the private XDG
        // folders, and returns the trimmed output, or "échec : " with the tool's error text.
        auto lance = [&](const QString &programme, const QStringList &arguments) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("XDG_DATA_HOME"_s, xdg.path());
            // /usr/share is kept, so the system's own types, ZIP among them, stay known and must
            // lose to the theme type.
            env.insert("XDG_DATA_DIRS"_s, "/usr/share"_s);
            // The desktop's own look-up (gio) rather than xdg-mime's generic
            // guess from the content.
            env.insert("XDG_CURRENT_DESKTOP"_s, "GNOME"_s);
            p.setProcessEnvironment(env);
            p.start(programme, arguments);
            if (!p.waitForFinished(60000) || p.exitCode() != 0)
                return "échec : "_s + QString::fromUtf8(p.readAllStandardError());
            return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        };
        // The results of both database updates are ignored; a failure shows in the two queries
        // that follow.
        lance("update-mime-database"_s, {xdg.path() + "/mime"_s});
        lance("update-desktop-database"_s, {xdg.path() + "/applications"_s});
        // The file is built as an ordinary ZIP, so only the registered type can make it a theme.
        QCOMPARE(lance("xdg-mime"_s, {"query"_s, "filetype"_s, fichier}), "application/x-kavrilo-theme"_s);
        QCOMPARE(lance("xdg-mime"_s, {"query"_s, "default"_s, "application/x-kavrilo-theme"_s}),
                 "org.kavrilo.Kavrilo.Editeur.desktop"_s);
        // The entry imports the file, with the window; alone, the option
        // imports nothing.
        const QByteArray entree = lit(xdg.path() + "/applications/org.kavrilo.Kavrilo.Editeur.desktop"_s);
        // The entry passes the file after --fenetre; the checks below show that this form imports
        // in the window.
        QVERIFY(entree.contains("Exec=kavrilo-editeur --fenetre %f\n"));
        QVERIFY(entree.contains("MimeType=application/x-kavrilo-theme;\n"));
        // Only --fenetre followed by a file gives a file to import in the window.
        QCOMPARE(theme_a_importer_en_fenetre({"--fenetre"_s, fichier}), fichier);
        QCOMPARE(theme_a_importer_en_fenetre(QStringList{"--fenetre"_s}), QString());
        // --importer-theme is the command form and never opens the window.
        QCOMPARE(theme_a_importer_en_fenetre({"--importer-theme"_s, fichier}), QString());
        QString muet;
        // Both streams write into muet, so the parser's messages stay out of the test's output.
        QTextStream flux(&muet);
        LigneCommande fenetre = ligne_commande_editeur("Editeur"_s);
        // analyse returns false for both command lines here; ouvre_la_fenetre is what tells them
        // apart.
        QVERIFY(!fenetre.analyse({"Editeur"_s, "--fenetre"_s, fichier}, flux, flux));
        QVERIFY(ouvre_la_fenetre(fenetre));
        LigneCommande commande = ligne_commande_editeur("Editeur"_s);
        QVERIFY(!commande.analyse({"Editeur"_s, "--importer-theme"_s, fichier}, flux, flux));
        QVERIFY(!ouvre_la_fenetre(commande));
    }

    // ---- In the editor ----

    // A theme file dropped on the window is imported, and the new theme's
    // check shown; a second drop of the same file, answered "Non", only adds
    // what the theme lacks.
    void depotSurLaFenetre()
    {
        QTemporaryDir dossier;
        dossiers().programme = dossier.path() + "/"_s;
        // The import writes under this themes folder, set through the shared dossiers().
        dossiers().themes = dossier.path() + "/themes/"_s;
        FakeServices fakes;
        EtatEditeur etat;
        ContexteEditeur contexte{fakes.services(), &etat};
        Editeur editeur(contexte);
        QStringList rapports;
        editeur.partage().setRapport([&](const QString &t) { rapports << t; });
        // In a fresh editor, import is offered and export is not.
        QVERIFY(editeur.findChild<QAction *>("M_ImporterTheme"_s)->isEnabled());
        QVERIFY(!editeur.findChild<QAction *>("M_ExporterTheme"_s)->isEnabled());

        const QString fichier = dossier.path() + "/Chats.kavrilo"_s;
        QVERIFY(ecrit(fichier, fabriqueZip(themeT())));
        // Sends a drag enter and then a drop to the central widget; both must be accepted.
        // QTRY_COMPARE keeps processing events until one report arrives or it times out.
        auto depose = [&](const QString &chemin) {
            QMimeData donnees;
            donnees.setUrls({QUrl::fromLocalFile(chemin)});
            QWidget *cible = editeur.centralWidget();
            QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cible, &entree);
            QVERIFY(entree.isAccepted());
            QDropEvent depot(QPointF(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(cible, &depot);
            QVERIFY(depot.isAccepted());
            QTRY_COMPARE(rapports.size(), 1);
        };
        depose(fichier);
        // The first drop finds no theme named T, so no question is asked.
        QCOMPARE(fakes.messages.appels.size(), 0);
        QVERIFY2(rapports.first().startsWith("Thème « T » importé dans "_s), qPrintable(rapports.first()));
        QVERIFY(rapports.first().contains("Vérification du thème :"_s));
        // The picture's 600 bytes of 'x' arrive whole.
        QCOMPARE(lit(dossier.path() + "/themes/T/IMAGES/CHAT.BMP"_s), QByteArray(600, 'x'));

        rapports.clear();
        // Removing the picture and changing the descriptor leaves T lacking one file, with a
        // description that differs from the archive's.
        QVERIFY(QFile::remove(dossier.path() + "/themes/T/IMAGES/CHAT.BMP"_s));
        QVERIFY(ecrit(dossier.path() + "/themes/T/DESCR.TXT"_s, "le mien"));
        fakes.messages.reponses.enqueue(Messages::Reponse::Non);
        depose(fichier);
        QCOMPARE(fakes.messages.appels.size(), 1);
        // The description now differs, so the copy offered would keep "Un thème" unchanged.
        QVERIFY2(fakes.messages.appels.first().texte.contains(
                     "Oui : importer celui-ci comme une copie, sous le nom « T_2 » et décrite « Un thème »."_s),
                 qPrintable(fakes.messages.appels.first().texte));
        // One file (the picture) is added; two (the descriptor and the questionnaire) are kept.
        QVERIFY2(rapports.first().startsWith("1 fichier(s) ajouté(s) au thème « T » ; 2 fichier(s)"_s),
                 qPrintable(rapports.first()));
        QCOMPARE(lit(dossier.path() + "/themes/T/DESCR.TXT"_s), QByteArray("le mien"));
        QVERIFY(QFileInfo::exists(dossier.path() + "/themes/T/IMAGES/CHAT.BMP"_s));

        // A refused archive: the reason, nothing written.
        rapports.clear();
        fakes.messages.appels.clear();
        QVERIFY(ecrit(fichier, fabriqueZip(themeT() + QList<Element>{{"T/../../x"_s, "mal"}})));
        // importerThemeDe goes through the same import as a drop, without the drag events.
        editeur.importerThemeDe(fichier);
        QCOMPARE(rapports.size(), 0);
        // A refusal is shown as a message, not as a report.
        QCOMPARE(fakes.messages.appels.size(), 1);
        QVERIFY(fakes.messages.appels.first().texte.contains("remonte hors du thème"_s));
        // The refused archive left nothing but the existing theme T.
        QCOMPARE(entreesDe(dossier.path() + "/themes"_s), QStringList{"T"_s});
        // Any other file dropped is not taken.
        QMimeData autre;
        autre.setUrls({QUrl::fromLocalFile(dossier.path() + "/photo.bmp"_s)});
        QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, &autre, Qt::LeftButton, Qt::NoModifier);
        // The event is ignored first, so the check below sees only what the editor's handler did.
        entree.ignore();
        // Sent to the editor itself, with a picture's path rather than a theme file.
        QApplication::sendEvent(&editeur, &entree);
        QVERIFY(!entree.isAccepted());
    }

    // The export from the window: the check's lines first, then the choice;
    // "Non" writes every file, "Annuler" nothing.
    void exportEnFenetre()
    {
        QTemporaryDir dossier;
        // A theme with a descriptor and one unused picture, but no questionnaire 01.
        const QString t = kav::essai::theme(dossier.path(), "T"_s, "Un thème"_s);
        QVERIFY(ecrit(t + "/IMAGES/INUTILE.BMP"_s, "i"));
        FakeServices fakes;
        EtatEditeur etat;
        ContexteEditeur contexte{fakes.services(), &etat};
        PartageTheme partage(contexte, nullptr);
        QStringList rapports;
        QStringList demandes;
        partage.setRapport([&](const QString &texte) { rapports << texte; });
        const QString fichier = dossier.path() + "/sortie"_s;
        // Records each file request, with the proposed name, and always answers with "sortie",
        // which has no extension.
        partage.setChoixFichier([&](bool pourEcrire, const QString &propose) {
            demandes << (pourEcrire ? "écrire "_s : "lire "_s) + propose;
            return fichier;
        });

        // Annuler, the answer to the choice after the check, stops the export before any file is
        // asked for.
        fakes.messages.reponses.enqueue(Messages::Reponse::Annuler);
        QVERIFY(!partage.exporte(t));
        QCOMPARE(demandes, QStringList());
        // No questionnaire 01: the check says the game hides the theme.
        QCOMPARE(rapports.size(), 1);
        QVERIFY2(rapports.first().contains("SERIE_01.TXT"_s), qPrintable(rapports.first()));

        fakes.messages.reponses.enqueue(Messages::Reponse::Non);
        // Non exports every file. The proposed name is the theme's name plus ".kavrilo".
        QVERIFY(partage.exporte(t));
        QCOMPARE(demandes, QStringList{"écrire T.kavrilo"_s});
        // ".kavrilo" is added to the chosen path. The count of 2 is the descriptor plus the unused
        // picture.
        QCOMPARE(fakes.messages.appels.last().texte,
                 "Thème « T » exporté vers : "_s + QDir::toNativeSeparators(fichier) + ".kavrilo (2 fichiers)."_s);
        QString erreur;
        const AnalyseArchive a = analyse_fichier_archive(fichier + ".kavrilo"_s, &erreur);
        // The unused picture is in the archive, proving that "Non" meant every file.
        QVERIFY(a.controle.fichiers.contains("IMAGES/INUTILE.BMP"_s));
    }
};

// Creates the application and runs every private slot of TestPartage in order.
QTEST_MAIN(TestPartage)
#include "test_partage.moc"
