// The drawing model of the circuit editor, without a screen: the drop rules,
// the bin and the change flag.

#include "circuit/plancircuit.h"

#include <QtTest>

using namespace kav;

namespace {

// "p7>1" drops palette piece 7 on square 1, "c2>9" copies square 2 onto
// square 9, "p3>x" / "c2>x" drop on the bin.
PlanCircuit::Depot joue(PlanCircuit &plan, const QString &geste)
{
    // The text after the first letter is split at '>' into the source number and the target, so
    // "c12>x" gives "12" and "x".
    const QStringList parties = geste.mid(1).split(QLatin1Char('>'));
    const int n = parties.at(0).toInt();
    const auto source = geste.startsWith(QLatin1Char('p')) ? PlanCircuit::Origine::palette(n)
                                                           : PlanCircuit::Origine::plan(n);
    // A drop on the bin answers Accepte here because depose_sur_poubelle gives no verdict; the
    // rows check what it did through the drawing and the change flag.
    if (parties.at(1) == QLatin1String("x")) {
        plan.depose_sur_poubelle(source);
        return PlanCircuit::Depot::Accepte;
    }
    // Any other target is read as a square number, and the model's own verdict is returned so that
    // refused rows can be told apart.
    return plan.poser_piece(parties.at(1).toInt(), source);
}

// "1:07 2:01": the non-empty squares.
QString dessin(const PlanCircuit &plan)
{
    QStringList cases;
    for (int k = 1; k <= PlanCircuit::kCarres; ++k) {
        // Only an empty code counts as no piece here, so a loaded "00" square would be listed as
        // "k:00"; the rows that call this never leave such a square.
        if (!plan.code(k).isEmpty())
            cases.append(QStringLiteral("%1:%2").arg(k).arg(plan.code(k)));
    }
    return cases.join(QLatin1Char(' '));
}

} // namespace

class TestPlanCircuit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row draws `avant` with gestures that must all be accepted, clears the flag, plays
    // `geste`, then checks the verdict, the drawing and whether the flag came back.
    void depots_data()
    {
        QTest::addColumn<QString>("avant");   // gestures setting the scene
        QTest::addColumn<QString>("geste");   // the gesture under test
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<bool>("modifie");

        QTest::newRow("palette piece on an empty square") << "" << "p5>12" << false << "12:05" << true;
        QTest::newRow("palette piece replaces a piece") << "p1>3" << "p2>3" << false << "3:02" << true;
        QTest::newRow("board square copied, not moved") << "p4>2" << "c2>9" << false << "2:04 9:04" << true;
        // Copying the empty square 5 onto square 2 clears square 2, so the drawing ends empty
        // while the flag is set.
        QTest::newRow("empty square copied empties the target") << "p4>2" << "c5>2" << false << "" << true;
        QTest::newRow("piece copied over the start square") << "p7>1 p1>2" << "c2>1" << false << "1:01 2:01" << true;
        QTest::newRow("first start square") << "p1>2" << "p7>35" << false << "2:01 35:07" << true;
        // A refused drop must leave the flag clear, since the flag was cleared just before the
        // gesture.
        QTest::newRow("second start square refused") << "p7>1" << "p7>20" << true << "1:07" << false;
        QTest::newRow("start onto its own square refused") << "p7>1" << "p7>1" << true << "1:07" << false;
        QTest::newRow("board start copied refused") << "p7>1" << "c1>8" << true << "1:07" << false;
        QTest::newRow("board start onto itself refused") << "p7>1" << "c1>1" << true << "1:07" << false;
        // Binning the start square frees it, and the next row shows a start laid elsewhere
        // afterwards.
        QTest::newRow("start square on the bin clears it") << "p7>1 p2>8" << "c1>x" << false << "8:02" << true;
        QTest::newRow("start placed again after the bin") << "p7>1 c1>x" << "p7>30" << false << "30:07" << true;
        QTest::newRow("board piece on the bin") << "p3>4 p3>5" << "c4>x" << false << "5:03" << true;
        // The palette piece never reaches the board, so the drawing stays "4:03", yet the row
        // still expects the change flag set.
        QTest::newRow("palette piece on the bin changes the drawing only") << "p3>4" << "p6>x" << false << "4:03" << true;
    }

    void depots()
    {
        QFETCH(QString, avant);
        QFETCH(QString, geste);
        QFETCH(bool, refuse);
        QFETCH(QString, apres);
        QFETCH(bool, modifie);

        // A new model starts unchanged.
        PlanCircuit plan;
        QVERIFY(!plan.modifie());
        for (const QString &g : avant.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QCOMPARE(joue(plan, g), PlanCircuit::Depot::Accepte);
        // What a written file would leave: the change flag cleared.
        plan.setModifie(false);

        // The verdict is reduced to refused or not, since the rows only name refusals.
        QCOMPARE(joue(plan, geste) == PlanCircuit::Depot::Refuse, refuse);
        QCOMPARE(dessin(plan), apres);
        QCOMPARE(plan.modifie(), modifie);
    }

    void nouveau_et_charge()
    {
        PlanCircuit plan;
        // A piece laid before loading shows that charge replaces the whole drawing: square 3 reads
        // "00" afterwards.
        plan.poser_piece(3, PlanCircuit::Origine::palette(2));
        QStringList codes(35, QStringLiteral("00"));
        codes[0] = QStringLiteral("07");
        codes[1] = QStringLiteral("03");
        // Codes are given per square from index 0, so "07" lands on square 1 and "03" on square 2;
        // the name is the last part of the path.
        plan.charge(QStringLiteral("/x/circuits/C004.TXT"), codes);
        QCOMPARE(plan.code(1), QStringLiteral("07"));
        QCOMPARE(plan.code(3), QStringLiteral("00"));
        QCOMPARE(plan.nom_fichier(), QStringLiteral("C004.TXT"));
        QVERIFY(!plan.modifie());
        // The loaded "07" on square 1 counts as the start square.
        QVERIFY(plan.a_depart());

        // A change after loading, then nouveau: the drawing, the file and the flag must all be
        // reset.
        plan.poser_piece(5, PlanCircuit::Origine::palette(1));
        plan.nouveau();
        QCOMPARE(dessin(plan), QString());
        QCOMPARE(plan.fichier_courant(), QString());
        QVERIFY(!plan.modifie());
    }

    void codes_des_pieces_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("piece");
        QTest::newRow("start") << "07" << 7;
        QTest::newRow("bend") << "05" << 5;
        // A grass "00", an empty code, an unknown number and non-digits all read as no piece (0).
        QTest::newRow("grass of a read file") << "00" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "08" << 0;
        QTest::newRow("not a number") << "ab" << 0;
    }

    void codes_des_pieces()
    {
        QFETCH(QString, code);
        QFETCH(int, piece);
        QCOMPARE(PlanCircuit::piece_du_code(code), piece);
        // The reverse lookup is checked only for real pieces, so each of 1 to 7 gives back its
        // two-digit code.
        if (piece)
            QCOMPARE(PlanCircuit::code_piece(piece), code);
    }
};

QTEST_GUILESS_MAIN(TestPlanCircuit)
#include "test_plancircuit.moc"
