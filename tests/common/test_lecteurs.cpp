// The readers' bytes forms on damaged input: what each gives, and that no
// size claimed by a file makes a reader ask for more than the file holds.
// Every input that a fuzz run found is kept here, smallest first.

#include "core/circuit.h"
#include "core/fichiers.h"
#include "core/rappel.h"
#include "core/son.h"
#include "core/theme.h"
#include "outils.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace kav;
using namespace kav::essai;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray u32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

QByteArray chunk(const QByteArray &id, quint32 taille, const QByteArray &contenu)
{
    return id + u32(taille) + contenu;
}

QByteArray u16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

// A PCM "fmt " of 16 bytes; by default mono 16-bit at 8000 Hz: 16000 bytes a
// second.
QByteArray format(quint32 frequence = 8000, quint16 alignement = 2, quint32 octetsParSeconde = 16000)
{
    return u16(1) + u16(1) + u32(frequence) + u32(octetsParSeconde) + u16(alignement) + u16(16);
}

QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + u32(4 + chunks.size()) + "WAVE" + chunks;
}

// A buffer that records the largest read asked of it. Opened unbuffered, every
// read of the reader reaches readData with the size the reader asked for.
class TamponCompteur : public QBuffer
{
public:
    qint64 plusGrandeDemande = 0;

protected:
    qint64 readData(char *donnees, qint64 taille) override
    {
        plusGrandeDemande = std::max(plusGrandeDemande, taille);
        return QBuffer::readData(donnees, taille);
    }
};

} // namespace

class TestLecteurs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void duree_wav_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("duree");
        const QByteArray seconde(16000, '\0');
        QTest::newRow("une seconde") << riff(chunk("fmt ", 16, format()) + chunk("data", 16000, seconde))
                                     << 1000;
        // 20 bytes whose "fmt " chunk claims 2 GiB, or 4 GiB: no length, and
        // nothing near that size is ever asked for.
        QTest::newRow("fmt de 2 Gio") << QByteArray("RIFF" + u32(12) + "WAVEfmt " + u32(0x80000000u))
                                      << -1;
        QTest::newRow("fmt de 4 Gio") << QByteArray("RIFF" + u32(12) + "WAVEfmt " + u32(0xFFFFFFFFu))
                                      << -1;
        QTest::newRow("fmt qui dépasse, données") << riff(chunk("fmt ", 0xFFFFFFF0u, format())) << -1;
        QTest::newRow("data qui dépasse, coupé au fichier")
            << riff(chunk("fmt ", 16, format()) + chunk("data", 0xFFFFFFFFu, QByteArray(8000, '\0')))
            << 500;
        QTest::newRow("autre morceau qui dépasse")
            << riff(chunk("fmt ", 16, format()) + chunk("LIST", 0x7FFFFFFFu, "abc")) << -1;
        QTest::newRow("morceau impair et son octet de bourrage")
            << riff(chunk("LIST", 3, QByteArray("abc\0", 4)) + chunk("fmt ", 16, format())
                    + chunk("data", 1600, QByteArray(1600, '\0')))
            << 100;
        QTest::newRow("fmt long") << riff(chunk("fmt ", 40, format() + QByteArray(24, 'x'))
                                          + chunk("data", 1600, QByteArray(1600, '\0')))
                                  << 100;
        QTest::newRow("fmt trop court") << riff(chunk("fmt ", 8, QByteArray(8, '\1'))
                                                + chunk("data", 4, "abcd"))
                                        << -1;
        QTest::newRow("débit nul") << riff(chunk("fmt ", 16, format(0, 0, 0)) + chunk("data", 4, "abcd"))
                                   << -1;
        // One byte a second would make 4 MB last 46 days: no sound a teacher
        // meets stores a second in less than a kilobyte, so a length is cut
        // to one millisecond a byte.
        QTest::newRow("débit de 1, durée plafonnée")
            << riff(chunk("fmt ", 16, format(1, 1, 1)) + chunk("data", 4000000, QByteArray(4000000, '\0')))
            << 4000000;
        QTest::newRow("sans data") << riff(chunk("fmt ", 16, format())) << -1;
        QTest::newRow("en-tête coupé") << QByteArray("RIFF\0\0\0\0WAV", 11) << -1;
    }
    void duree_wav()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, duree);
        QCOMPARE(duree_wav_octets(octets), duree);

        TamponCompteur tampon;
        tampon.setData(octets);
        QVERIFY(tampon.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        QCOMPARE(kav::duree_wav(tampon), duree);
        QVERIFY2(tampon.plusGrandeDemande <= 64, qPrintable(QString::number(tampon.plusGrandeDemande)));

        // The path form gives the same.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("son.wav"));
        ecrit_brut(chemin, octets);
        QCOMPARE(kav::duree_wav(chemin), duree);
    }

    // The editor's save comes to rest: what one save changes is only what
    // the format says it changes, and saving again changes nothing more. The
    // inputs are the smallest a fuzz run found.
    void enregistrement_stable_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("image");      // explanation picture after one save
        QTest::addColumn<QString>("explication"); // explanation text after one save
        const QByteArray tete = "001\r\nT\r\nQ\r\nA\r\nB\r\nC\r\nD\r\nE\r\n";
        // A lone LF ends the explanation line: the next line is the
        // question's picture, and the explanation has none.
        QTest::newRow("LF puis @") << QByteArray(tete + "&Voir\n@carte.bmp\r\n-----\r\n")
                                   << QString() << u"Voir\r\n"_s;
        // Eight empty lines, then a help line of a lone LF and "@": its empty
        // first line is kept once, then dropped as a blank help.
        QTest::newRow("aide vide puis @") << QByteArray("\r\r\r\r\r\r\r\r*\n@", 11)
                                          << QString() << QString();
    }
    void enregistrement_stable()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, image);
        QFETCH(QString, explication);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"SERIE_01.TXT"_s);
        ecrit_brut(chemin, octets);
        const auto sauve = [&chemin] {
            const LectureQuestionnaire l = lit_questionnaire(chemin);
            QVERIFY(l.lu);
            QVERIFY(ecrit_questionnaire(chemin, l.intitule, l.fiches));
        };
        sauve();
        const LectureQuestionnaire une = lit_questionnaire(chemin);
        QCOMPARE(une.fiches.size(), 1);
        QCOMPARE(une.fiches.at(0).imageExplication, image);
        QCOMPARE(une.fiches.at(0).texteExplication, explication);
        sauve();
        const QByteArray deux = lit_brut(chemin);
        sauve();
        QCOMPARE(lit_brut(chemin), deux);
    }
};

QTEST_GUILESS_MAIN(TestLecteurs)
#include "test_lecteurs.moc"
