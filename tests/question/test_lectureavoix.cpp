// Reading texts aloud one after the other, each lighting its answer row:
// the order, the stop, the silence left for a sound of the teacher, and a
// voice that cannot speak.

#include "fakes.h"
#include "lectureavoix.h"

#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

using Morceaux = QList<LectureAVoix::Morceau>;

const Morceaux kQuestion = {
    {u"Calcul"_s, -1}, {u"Combien font 2 + 2 ?"_s, -1}, {u"5"_s, 0}, {u"4"_s, 1}, {u"22"_s, 2}};

// A voice that keeps every `fini` it was given and calls them when told,
// even for texts it was asked to stop: a late word must not move a reading
// that was stopped or started again.
class VoixTardive : public Voix
{
public:
    QString absence() const override { return {}; }
    void dit(const QString &texte, std::function<void()> fini, const QString & = {}) override
    {
        dits << texte;
        finis << std::move(fini);
    }
    void arrete() override { ++arrets; }
    bool parle() const override { return false; }
    bool enregistre(const QString &, const QString &, QString *, const QString & = {}) override { return false; }
    void setDebit(int) override {}
    int debit() const override { return kDebitEnfants; }

    QStringList dits;
    QList<std::function<void()>> finis;
    int arrets = 0;
};

} // namespace

class TestLectureAVoix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each text starts once the one before was heard whole, its row lit
    // meanwhile; blank texts are skipped; the row goes dark at the end.
    void ordre()
    {
        FakeVoix voix;
        voix.automatique = false;
        LectureAVoix lecture(&voix);
        QList<int> lignes;
        lecture.setChangementLigne([&](int l) { lignes << l; });
        Morceaux morceaux = kQuestion;
        morceaux.insert(2, {u"  "_s, 4});
        lecture.lit(morceaux);
        QCOMPARE(voix.dits, QStringList{u"Calcul"_s});
        QVERIFY(lecture.en_cours());
        for (int i = 1; i < kQuestion.size(); ++i) {
            voix.termine();
            QCOMPARE(voix.dits.size(), i + 1);
            QCOMPARE(voix.dits.last(), kQuestion.at(i).texte);
            QCOMPARE(lecture.ligne(), kQuestion.at(i).ligne);
        }
        voix.termine();
        QVERIFY(!lecture.en_cours());
        QCOMPARE(lecture.ligne(), -1);
        QCOMPARE(lignes, (QList<int>{0, 1, 2, -1}));
        QCOMPARE(voix.arrets, 0);
    }

    // Stopped while any text is read: the voice is silenced once, the row
    // goes dark, and nothing more is said, even when the voice later says
    // the text was heard.
    void arret_data()
    {
        QTest::addColumn<int>("pendant");
        for (int i = 0; i < kQuestion.size(); ++i)
            QTest::addRow("texte %d", i) << i;
    }
    void arret()
    {
        QFETCH(int, pendant);
        VoixTardive voix;
        LectureAVoix lecture(&voix);
        lecture.lit(kQuestion);
        for (int i = 0; i < pendant; ++i)
            voix.finis.at(i)();
        QCOMPARE(voix.dits.size(), pendant + 1);
        lecture.arrete();
        QCOMPARE(voix.arrets, 1);
        QCOMPARE(lecture.ligne(), -1);
        QVERIFY(!lecture.en_cours());
        voix.finis.last()();
        QCOMPARE(voix.dits.size(), pendant + 1);
        // A second stop has nothing left to silence.
        lecture.arrete();
        QCOMPARE(voix.arrets, 1);
    }

    // Read again from the start: the first reading's late word does not
    // skip a text of the second, and no text is said twice at once.
    void relecture()
    {
        VoixTardive voix;
        LectureAVoix lecture(&voix);
        lecture.lit(kQuestion);
        voix.finis.at(0)();
        lecture.lit(kQuestion);
        QCOMPARE(voix.dits, (QStringList{u"Calcul"_s, u"Combien font 2 + 2 ?"_s, u"Calcul"_s}));
        voix.finis.at(1)();
        QCOMPARE(voix.dits.size(), 3);
        voix.finis.at(2)();
        QCOMPARE(voix.dits.last(), u"Combien font 2 + 2 ?"_s);
    }

    // The silence left for the teacher's sound comes first; a stop during it
    // means nothing is ever said.
    void attente_data()
    {
        QTest::addColumn<bool>("arretee");
        QTest::newRow("jusqu'au bout") << false;
        QTest::newRow("arrêtée pendant le son") << true;
    }
    void attente()
    {
        QFETCH(bool, arretee);
        FakeVoix voix;
        LectureAVoix lecture(&voix);
        QElapsedTimer chrono;
        chrono.start();
        qint64 premier = -1;
        voix.pendant = [&](const QString &) {
            if (premier < 0)
                premier = chrono.elapsed();
        };
        lecture.lit(kQuestion.mid(2), 150);
        QVERIFY(voix.dits.isEmpty());
        QCOMPARE(lecture.ligne(), -1);
        if (arretee) {
            QTest::qWait(50);
            lecture.arrete();
            QTest::qWait(250);
            QVERIFY(voix.dits.isEmpty());
            return;
        }
        QTRY_VERIFY(!lecture.en_cours());
        QCOMPARE(voix.dits, (QStringList{u"5"_s, u"4"_s, u"22"_s}));
        QVERIFY2(premier >= 140, qPrintable(QString::number(premier)));
    }

    // No voice, or one that cannot speak: nothing said, nothing lit. A voice
    // that falls silent for good mid-way ends the reading.
    void sans_voix_data()
    {
        QTest::addColumn<bool>("voix");
        QTest::addColumn<QString>("absence");
        QTest::newRow("aucune") << false << QString();
        QTest::newRow("indisponible") << true << u"Aucune sortie de son."_s;
    }
    void sans_voix()
    {
        QFETCH(bool, voix);
        QFETCH(QString, absence);
        FakeVoix fausse;
        fausse.raisonAbsence = absence;
        LectureAVoix lecture(voix ? &fausse : nullptr);
        QList<int> lignes;
        lecture.setChangementLigne([&](int l) { lignes << l; });
        QVERIFY(!lecture.possible());
        lecture.lit(kQuestion);
        lecture.arrete();
        QVERIFY(!lecture.en_cours());
        QVERIFY(fausse.dits.isEmpty());
        QCOMPARE(fausse.arrets, 0);
        QVERIFY(lignes.isEmpty());
    }
    void voix_perdue()
    {
        FakeVoix voix;
        voix.automatique = false;
        LectureAVoix lecture(&voix);
        lecture.lit(kQuestion.mid(2));
        QCOMPARE(lecture.ligne(), 0);
        voix.raisonAbsence = u"Aucune sortie de son."_s;
        voix.termine();
        QVERIFY(!lecture.en_cours());
        QCOMPARE(lecture.ligne(), -1);
        QCOMPARE(voix.dits.size(), 1);
    }
};

QTEST_MAIN(TestLectureAVoix)
#include "test_lectureavoix.moc"
