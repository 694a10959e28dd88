// The silence a recording starts and ends with, trimmed below -45 dBFS with
// 100 ms kept on each side.

#include "core/enregistrement.h"

#include <QtTest>

#include <cmath>

using namespace kav;

namespace {

// Pieces of sound: a length in ms and a level in dBFS (a 440 Hz sine whose
// peak is at that level; -200 for digital silence).
QVector<qint16> sons(int frequence, const QList<QPair<int, double>> &morceaux)
{
    QVector<qint16> e;
    for (const auto &m : morceaux) {
        // Peak from dBFS as 32767 × 10^(dB/20): -6 gives about 16422 and -50 about 104. A level at
        // or below -200 gives a peak of 0, so that piece is exact zeros rather than a faint sine.
        const double crete = m.second <= -200 ? 0.0 : 32767.0 * std::pow(10.0, m.second / 20.0);
        // The sample count truncates toward zero: 500 ms at 22050 Hz gives 11025 samples. Each
        // piece restarts at phase zero, so each one starts on a zero sample.
        const int n = frequence * m.first / 1000;
        for (int i = 0; i < n; ++i)
            e.append(static_cast<qint16>(std::lround(crete * std::sin(2 * M_PI * 440.0 * i / frequence))));
    }
    return e;
}

} // namespace

class TestEnregistrement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected bounds add the 100 ms margin on each side of the sound. After 1000 ms of silence, a
    // 500 ms word starts at 900 and lasts 100 + 500 + 100 = 700. The margin stops at the input's
    // ends, so a word at the first sample starts at 0 and lasts 600. The 800 ms pause between two
    // words stays inside one span of 1400.
    void rognage_data()
    {
        QTest::addColumn<QVector<qint16>>("echantillons");
        QTest::addColumn<int>("debutMs"); // where the kept part starts, in the input
        QTest::addColumn<int>("dureeMs"); // its length; 0: nothing kept
        const int f = 22050;
        QTest::newRow("silence, word, silence")
            << sons(f, {{1000, -200}, {500, -6}, {1000, -200}}) << 900 << 700;
        QTest::newRow("room noise under the threshold is silence")
            << sons(f, {{1000, -50}, {500, -20}, {1000, -50}}) << 900 << 700;
        QTest::newRow("a quiet word over it is kept")
            << sons(f, {{1000, -200}, {300, -40}, {1000, -200}}) << 900 << 500;
        QTest::newRow("word from the first sample") << sons(f, {{500, -6}, {1000, -200}}) << 0 << 600;
        QTest::newRow("word to the last sample") << sons(f, {{1000, -200}, {500, -6}}) << 900 << 600;
        QTest::newRow("two words, the pause between kept")
            << sons(f, {{500, -200}, {200, -6}, {800, -200}, {200, -6}, {500, -200}}) << 400 << 1400;
        QTest::newRow("only silence") << sons(f, {{2000, -200}}) << 0 << 0;
        QTest::newRow("only noise") << sons(f, {{2000, -50}}) << 0 << 0;
        QTest::newRow("nothing") << QVector<qint16>() << 0 << 0;
    }

    // Bounds are checked within 2 ms, about 44 samples at 22050 Hz. The trimmed copy must then be
    // exactly the slice between them, so rows that keep nothing must give an empty vector.
    void rognage()
    {
        QFETCH(QVector<qint16>, echantillons);
        QFETCH(int, debutMs);
        QFETCH(int, dureeMs);
        const int f = 22050;
        const BornesSon b = bornes_sans_silence(echantillons, f);
        // Within 2 ms: a sine's first loud sample comes a little after its start.
        QVERIFY2(std::abs(b.debut * 1000.0 / f - debutMs) <= 2.0, qPrintable(QString::number(b.debut)));
        QVERIFY2(std::abs((b.fin - b.debut) * 1000.0 / f - dureeMs) <= 2.0,
                 qPrintable(QString::number(b.fin - b.debut)));
        const QVector<qint16> r = rogne_silence(echantillons, f);
        QCOMPARE(r.size(), b.fin - b.debut);
        QCOMPARE(r, echantillons.mid(b.debut, b.fin - b.debut));
    }

    // The questionnaire's number is read from its file name in either case and written on two
    // digits after S. The question goes on three digits after Q, with the suffix before .WAV. A
    // name with no number gives S00.
    void nom_data()
    {
        QTest::addColumn<QString>("questionnaire");
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("suffixe");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("question") << QStringLiteral("/t/ANIM/QUESTION/SERIE_03.TXT") << 12 << QString()
                                  << QStringLiteral("S03_Q012.WAV");
        QTest::newRow("help, any case") << QStringLiteral("/t/ANIM/question/serie_10.txt") << 200
                                        << QStringLiteral("_AIDE") << QStringLiteral("S10_Q200_AIDE.WAV");
        QTest::newRow("no number") << QStringLiteral("/t/ANIM/QUESTION/autre.txt") << 1 << QString()
                                   << QStringLiteral("S00_Q001.WAV");
    }

    void nom()
    {
        QFETCH(QString, questionnaire);
        QFETCH(int, question);
        QFETCH(QString, suffixe);
        QFETCH(QString, attendu);
        QCOMPARE(nom_enregistrement(numero_questionnaire(questionnaire), question, suffixe), attendu);
    }
};

QTEST_GUILESS_MAIN(TestEnregistrement)
#include "test_enregistrement.moc"
