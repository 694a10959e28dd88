// The circuit drawing with its undo stack, without a screen: each kind of
// change done, undone and redone against the grid and the lines a save
// writes, a long random run undone to the start, the saved state, and
// changes laid back over a file as unsaved.

#include "circuit/commandecircuit.h"
#include "circuit/editioncircuit.h"

#include "core/circuit.h"
#include "core/fichiers.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

using namespace kav;

namespace {

// The smallest loop: start at 1, bends at 2, 9 and 8.
const QString kBoucle = QStringLiteral("p7>1 p3>2 p6>9 p4>8");

// "p7>1" drops palette piece 7 on square 1, "c2>9" copies square 2 onto
// square 9, "c2>x" throws square 2 in the bin. False when refused.
bool joue(EditionCircuit &e, const QString &geste)
{
    const QStringList parties = geste.mid(1).split(QLatin1Char('>'));
    const int n = parties.at(0).toInt();
    const auto source = geste.startsWith(QLatin1Char('p')) ? PlanCircuit::Origine::palette(n)
                                                           : PlanCircuit::Origine::plan(n);
    if (parties.at(1) == QLatin1String("x")) {
        e.jette(source);
        return true;
    }
    return e.pose(parties.at(1).toInt(), source) == PlanCircuit::Depot::Accepte;
}

void joueTout(EditionCircuit &e, const QString &gestes)
{
    for (const QString &g : gestes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        QVERIFY(joue(e, g));
}

// "1:07 2:03": the squares holding a piece ("" and "00" both read as none).
QString dessin(const EditionCircuit &e)
{
    QStringList cases;
    for (int k = 1; k <= PlanCircuit::kCarres; ++k) {
        const int piece = PlanCircuit::piece_du_code(e.plan().code(k));
        if (piece)
            cases.append(QStringLiteral("%1:%2").arg(k).arg(PlanCircuit::code_piece(piece)));
    }
    return cases.join(QLatin1Char(' '));
}

// Everything a change may touch: the grid, what a save writes (empty when
// refused) and what a copy of unsaved changes keeps.
struct Etat
{
    QString grille;
    QStringList enregistre;
    QStringList copie;

    static Etat de(const EditionCircuit &e)
    {
        return {dessin(e), e.lignesAEnregistrer(), e.lignesDessin()};
    }
    bool operator==(const Etat &o) const
    {
        return grille == o.grille && enregistre == o.enregistre && copie == o.copie;
    }
};

char *toString(const Etat &etat)
{
    return QTest::toString(etat.grille + QStringLiteral(" | ")
                           + etat.enregistre.join(QLatin1Char(',')));
}

QStringList lignesRectangle()
{
    QStringList l(35, QStringLiteral("gg"));
    l[0] = QStringLiteral("de1109");
    l[1] = QStringLiteral("oe0002");
    l[2] = QStringLiteral("oe0003");
    l[3] = QStringLiteral("os0004");
    l[10] = QStringLiteral("no0005");
    l[9] = QStringLiteral("eo0006");
    l[8] = QStringLiteral("eo0007");
    l[7] = QStringLiteral("en0008");
    return l;
}

} // namespace

class TestEditionCircuit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandes_data()
    {
        QTest::addColumn<QString>("avant");  // drawn, then saved
        QTest::addColumn<QString>("geste");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<QString>("texte");  // the change's name in the menu

        QTest::newRow("bend laid") << "" << "p5>12" << "12:05" << "la pose d'un virage";
        QTest::newRow("straight laid over a bend of the loop")
            << kBoucle << "p1>2" << "1:07 2:01 8:04 9:06" << "la pose d'une ligne droite";
        QTest::newRow("start laid") << "p3>2 p6>9 p4>8" << "p7>1" << "1:07 2:03 8:04 9:06"
                                    << "la pose de la case Départ";
        QTest::newRow("bend copied off the loop") << kBoucle << "c2>20" << "1:07 2:03 8:04 9:06 20:03"
                                                  << "la copie d'un virage";
        QTest::newRow("straight copied over the start")
            << "p7>1 p2>20" << "c20>1" << "1:02 20:02" << "la copie d'une ligne droite";
        QTest::newRow("empty square copied onto the loop")
            << kBoucle << "c5>9" << "1:07 2:03 8:04" << "la copie d'une case vide";
        QTest::newRow("bend in the bin") << kBoucle << "c9>x" << "1:07 2:03 8:04"
                                         << "la suppression d'un virage";
        QTest::newRow("start in the bin") << kBoucle << "c1>x" << "2:03 8:04 9:06"
                                          << "la suppression de la case Départ";
        QTest::newRow("straight in the bin") << "p2>3 p1>4" << "c3>x" << "4:01"
                                             << "la suppression d'une ligne droite";
    }

    void commandes()
    {
        QFETCH(QString, avant);
        QFETCH(QString, geste);
        QFETCH(QString, apres);
        QFETCH(QString, texte);

        EditionCircuit e;
        joueTout(e, avant);
        e.marqueEnregistre();
        QVERIFY(!e.modifie());
        const Etat etatAvant = Etat::de(e);
        const int commandes = e.pile()->count();

        QVERIFY(joue(e, geste));
        QCOMPARE(dessin(e), apres);
        QCOMPARE(e.pile()->count(), commandes + 1);
        QCOMPARE(e.pile()->undoText(), texte);
        QVERIFY(e.modifie());
        QVERIFY(e.plan().modifie());
        const Etat etatApres = Etat::de(e);
        QVERIFY(!(etatApres == etatAvant));

        e.pile()->undo();
        QCOMPARE(Etat::de(e), etatAvant);
        QCOMPARE(e.pile()->redoText(), texte);
        QVERIFY(!e.modifie());
        QVERIFY(!e.plan().modifie());

        e.pile()->redo();
        QCOMPARE(Etat::de(e), etatApres);
        QVERIFY(e.modifie());
    }

    // A drop that leaves the drawing as it was is no change: nothing to
    // undo and nothing to save.
    void sans_changement_data()
    {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("refuse");
        QTest::newRow("palette piece in the bin") << "p1>x" << false;
        QTest::newRow("empty square in the bin") << "c5>x" << false;
        QTest::newRow("the same piece laid again") << "p3>2" << false;
        QTest::newRow("bend dropped on itself") << "c2>2" << false;
        QTest::newRow("empty square onto an empty one") << "c5>6" << false;
        QTest::newRow("second start square") << "p7>20" << true;
        QTest::newRow("start dropped on itself") << "c1>1" << true;
        QTest::newRow("start copied") << "c1>20" << true;
    }

    void sans_changement()
    {
        QFETCH(QString, geste);
        QFETCH(bool, refuse);
        EditionCircuit e;
        joueTout(e, kBoucle);
        e.marqueEnregistre();
        const Etat avant = Etat::de(e);
        QSignalSpy changements(&e, &EditionCircuit::dessinChange);

        QCOMPARE(!joue(e, geste), refuse);
        QCOMPARE(Etat::de(e), avant);
        QCOMPARE(e.pile()->count(), 4);
        QVERIFY(!e.modifie());
        QCOMPARE(changements.size(), 0);
    }

    void cinquante_commandes_au_hasard()
    {
        EditionCircuit e;
        QStringList codes = pieces_depuis_lignes(lignesRectangle());
        e.charge(QStringLiteral("/arbre/circuits/C001.TXT"), codes);
        QVERIFY(!e.modifie());
        QCOMPARE(e.pile()->count(), 0);
        QList<Etat> etats{Etat::de(e)};

        QRandomGenerator hasard(20261213);
        int essais = 0;
        while (e.pile()->count() < 50 && ++essais < 10000) {
            const int cible = hasard.bounded(1, 36);
            const int depuis = hasard.bounded(1, 36);
            const int genre = hasard.bounded(4);
            const int avant = e.pile()->count();
            if (genre == 0)
                e.jette(PlanCircuit::Origine::plan(depuis));
            else if (genre == 1)
                e.pose(cible, PlanCircuit::Origine::plan(depuis));
            else
                e.pose(cible, PlanCircuit::Origine::palette(hasard.bounded(1, 8)));
            if (e.pile()->count() > avant)
                etats.append(Etat::de(e));
            else
                QCOMPARE(Etat::de(e), etats.last());
        }
        QCOMPARE(e.pile()->count(), 50);
        QVERIFY(e.modifie());

        for (int i = 49; i >= 0; --i) {
            e.pile()->undo();
            QCOMPARE(Etat::de(e), etats.at(i));
        }
        QVERIFY(!e.pile()->canUndo());
        QVERIFY(!e.modifie());
        QCOMPARE(e.lignesAEnregistrer(), lignesRectangle());

        for (int i = 1; i <= 50; ++i) {
            e.pile()->redo();
            QCOMPARE(Etat::de(e), etats.at(i));
        }
        QVERIFY(e.modifie());
    }

    // The clean state follows the last save, wherever it lies on the stack.
    void etat_enregistre()
    {
        EditionCircuit e;
        QSignalSpy annonces(&e, &EditionCircuit::modifieChange);
        joueTout(e, QStringLiteral("p7>1 p3>2"));
        e.marqueEnregistre();
        QVERIFY(!e.modifie());

        // Undone after the save: changed; redone back to it: clean again.
        e.pile()->undo();
        QVERIFY(e.modifie());
        e.pile()->redo();
        QVERIFY(!e.modifie());

        // A change undone needs no save.
        joueTout(e, QStringLiteral("p4>8"));
        QVERIFY(e.modifie());
        e.pile()->undo();
        QVERIFY(!e.modifie());

        // Past the save and a new change: the saved drawing cannot come back
        // by undo or redo, so nothing counts as saved any more.
        e.pile()->undo();
        joueTout(e, QStringLiteral("p5>2"));
        e.pile()->undo();
        QCOMPARE(dessin(e), QStringLiteral("1:07"));
        QVERIFY(e.modifie());
        e.pile()->redo();
        QVERIFY(e.modifie());

        // A new drawing starts clean, with nothing to undo.
        e.nouveau();
        QVERIFY(!e.modifie());
        QVERIFY(!e.pile()->canUndo());
        QCOMPARE(dessin(e), QString());

        QList<bool> vus;
        for (const QList<QVariant> &a : annonces)
            vus.append(a.at(0).toBool());
        QCOMPARE(vus, QList<bool>({true, false, true, false, true, false, true, false}));
    }

    void modifications_retrouvees_data()
    {
        QTest::addColumn<bool>("avecFichier");
        QTest::addColumn<QString>("gestes");
        QTest::newRow("over a saved circuit") << true << "c2>x p5>30 c4>31";
        QTest::newRow("a circuit never saved") << false << "p7>9 p1>10 p1>11";
        QTest::newRow("nothing changed") << true << "";
    }

    void modifications_retrouvees()
    {
        QFETCH(bool, avecFichier);
        QFETCH(QString, gestes);
        QTemporaryDir dossier;
        const QString fichier =
            avecFichier ? dossier.path() + QStringLiteral("/C004.TXT") : QString();
        QByteArray octets;
        if (avecFichier) {
            QVERIFY(ecrit_lignes(fichier, lignesRectangle()));
            octets = lit_octets(fichier);
        }

        // The session that had the changes.
        EditionCircuit premiere;
        premiere.charge(fichier, avecFichier ? lit_pieces(fichier) : QStringList());
        const Etat surDisque = Etat::de(premiere);
        joueTout(premiere, gestes);
        const Etat modifiee = Etat::de(premiere);
        const QStringList copie = premiere.lignesDessin();

        EditionCircuit suivante;
        QSignalSpy annonces(&suivante, &EditionCircuit::modifieChange);
        suivante.chargeModifications(fichier, copie);
        QCOMPARE(Etat::de(suivante), modifiee);
        QCOMPARE(suivante.plan().fichier_courant(), fichier);
        QCOMPARE(suivante.modifie(), !gestes.isEmpty());
        QCOMPARE(annonces.size(), gestes.isEmpty() ? 0 : 1);
        if (!gestes.isEmpty()) {
            QCOMPARE(suivante.pile()->count(), 1);
            QCOMPARE(suivante.pile()->undoText(), QStringLiteral("les modifications retrouvées"));
            suivante.pile()->undo();
            QCOMPARE(Etat::de(suivante), surDisque);
            QVERIFY(!suivante.modifie());
        }
        // Nothing was written.
        if (avecFichier)
            QCOMPARE(lit_octets(fichier), octets);
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files).size(), avecFichier ? 1 : 0);
    }

    // The copy keeps every piece, loop or not, and a line of any other kind
    // reads as grass.
    void lignes_du_dessin()
    {
        EditionCircuit e;
        for (int p = 1; p <= 7; ++p)
            QVERIFY(joue(e, QStringLiteral("p%1>%2").arg(p).arg(p * 4)));
        const QStringList lignes = e.lignesDessin();
        QCOMPARE(lignes.size(), 35);
        QStringList attendus(35, QStringLiteral("00"));
        for (int p = 1; p <= 7; ++p)
            attendus[p * 4 - 1] = PlanCircuit::code_piece(p);
        QCOMPARE(pieces_depuis_lignes(lignes), attendus);
        bool accepte = true;
        QVERIFY(e.lignesAEnregistrer(&accepte).isEmpty());
        QVERIFY(!accepte);

        // Two start squares in a copy are kept as they are; a save refuses them.
        QStringList deuxDeparts(35, QStringLiteral("gg"));
        deuxDeparts[0] = QStringLiteral("de1100");
        deuxDeparts[29] = QStringLiteral("de0000");
        EditionCircuit f;
        f.chargeModifications(QString(), deuxDeparts);
        QCOMPARE(dessin(f), QStringLiteral("1:07 30:07"));
        QVERIFY(f.modifie());
        QVERIFY(f.lignesAEnregistrer().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestEditionCircuit)
#include "test_editioncircuit.moc"
