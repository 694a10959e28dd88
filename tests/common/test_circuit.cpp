/*
 * Tests the circuit code from grid to game: construit_circuit walks a 35-cell grid of piece codes
 * from the start square and turns the closed loop into one tag per cell, lit_pieces reads tags
 * back as piece codes, nom_nouveau_circuit and choisit_circuit pick names and files in a circuits
 * folder, and Circuit loads tags and moves car 1 (red) and car 2 (blue). Grids are drawn as five
 * strings of seven characters through grille, and most cases reuse the 14-square loop kRectangle,
 * whose tags tagsRectangle builds. Each test writes its files in its own QTemporaryDir, and draws
 * use HasardStandard with a fixed seed.
 */
#include "core/circuit.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "fakes.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <map>

using namespace kav;
using namespace kav::essai;

namespace {

// A grid drawn as five rows of seven characters: '.' empty, '-' "01", '|'
// "02", '7' "03" (west-south), 'L' "04" (north-east), 'r' "05" (east-south),
// 'J' "06" (west-north), 'D' "07" the start square, '0' "00".
QStringList grille(const QStringList &rangees)
{
    // at() throws std::out_of_range for a character missing from the table, so a typo in a grid
    // fails the test at once; '.' yields an empty piece.
    static const std::map<QChar, QString> codes{
        {QLatin1Char('.'), QString()},       {QLatin1Char('-'), u"01"_qs}, {QLatin1Char('|'), u"02"_qs},
        {QLatin1Char('7'), u"03"_qs},        {QLatin1Char('L'), u"04"_qs}, {QLatin1Char('r'), u"05"_qs},
        {QLatin1Char('J'), u"06"_qs},        {QLatin1Char('D'), u"07"_qs}, {QLatin1Char('0'), u"00"_qs}};
    // Pieces come out row by row, so cell = row * 7 + column: row 1, column 0 is cell 7.
    QStringList pieces;
    for (const QString &r : rangees)
        for (const QChar c : r)
            pieces.append(codes.at(c));
    return pieces;
}

// Two rows: start at cell 0, east to cell 6, back west along row 1, and up
// into the start from the south. 14 squares.
const QStringList kRectangle{u"D-----7"_qs, u"L-----J"_qs, u"......."_qs, u"......."_qs, u"......."_qs};

QStringList tagsRectangle()
{
    FakeMessages m;
    // Messages are ignored; kRectangle is accepted, so the result holds one tag per cell.
    return construit_circuit(grille(kRectangle), m, u"t"_qs).tags;
}

void ecritCircuit(const QString &chemin, const QStringList &tags)
{
    // QVERIFY returns from this helper only; the caller goes on after a failed write, but the test
    // is already marked failed.
    QVERIFY(ecrit_lignes(chemin, tags));
}

} // namespace

class TestCircuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void boucleAcceptee()
    {
        FakeMessages messages;
        QList<int> vues;
        QStringList g = kRectangle;
        // Row 3 gets pieces no path reaches; they must come out as grass "gg".
        g[3] = u"..r-7.."_qs; // stray pieces off the loop
        const ResultatCircuit r = construit_circuit(grille(g), messages, u"Circuits"_qs,
                                                    [&](int c) { vues.append(c); });
        QVERIFY(r.accepte);
        QVERIFY(messages.appels.isEmpty());
        // Trace: east along row 0 to cell 6, down to 13, west to 7, then up into 0; the start is
        // listed again to close the loop, and the callback sees the same order.
        const QList<int> ordre{0, 1, 2, 3, 4, 5, 6, 13, 12, 11, 10, 9, 8, 7, 0};
        QCOMPARE(r.visites, ordre);
        QCOMPARE(vues, ordre);
        // A loop tag is entry side, exit side, two car digits and a two-digit square number:
        // "oe0002" enters from the west, leaves east, holds no car and is square 2; the start
        // "de1115" holds both cars and the number 14 + 1.
        QStringList attendu(kCases, u"gg"_qs);
        attendu[0] = u"de1115"_qs;
        attendu[1] = u"oe0002"_qs;
        attendu[5] = u"oe0006"_qs;
        attendu[6] = u"os0007"_qs;
        attendu[13] = u"no0008"_qs;
        attendu[12] = u"eo0009"_qs;
        attendu[8] = u"eo0013"_qs;
        attendu[7] = u"en0014"_qs;
        // Cells 2 to 4 are squares 3 to 5.
        for (int c : {2, 3, 4})
            attendu[c] = u"oe000"_qs + QString::number(c + 1);
        // Coming back west, cells 11, 10 and 9 are squares 10, 11 and 12, that is 21 - c.
        for (int c : {9, 10, 11})
            attendu[c] = u"eo00"_qs + QString::number(21 - c).rightJustified(2, QLatin1Char('0'));
        QCOMPARE(r.tags, attendu);
    }

    // The start square closes the loop from whatever side the path comes in.
    void retourParLeNordOuLeSud_data()
    {
        QTest::addColumn<QStringList>("rangees");
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("carres");
        // Each row gives the start's cell and the loop's square count: cell 14 is row 2, column 0;
        // cell 25 is row 3, column 4.
        QTest::newRow("par le sud, coin haut gauche") << kRectangle << 0 << 14;
        QTest::newRow("par le nord, milieu du plateau")
            << QStringList{u"......."_qs, u"r-----7"_qs, u"D-----J"_qs, u"......."_qs, u"......."_qs} << 14 << 14;
        QTest::newRow("par le nord, droit vertical")
            << QStringList{u"r-----7"_qs, u"|.....|"_qs, u"D-----J"_qs, u"......."_qs, u"......."_qs} << 14 << 16;
        QTest::newRow("par le sud, en bas a droite")
            << QStringList{u"......."_qs, u"......."_qs, u"......."_qs, u"....D-7"_qs, u"....L-J"_qs} << 25 << 6;
        QTest::newRow("tout le tour du plateau")
            << QStringList{u"D-----7"_qs, u"|.....|"_qs, u"|.....|"_qs, u"|.....|"_qs, u"L-----J"_qs} << 0 << 20;
    }

    void retourParLeNordOuLeSud()
    {
        QFETCH(QStringList, rangees);
        QFETCH(int, depart);
        QFETCH(int, carres);
        FakeMessages messages;
        const ResultatCircuit r = construit_circuit(grille(rangees), messages, u"t"_qs);
        QVERIFY(r.accepte);
        // The start's number is the square count plus one, zero-padded: 6 squares give "de1107".
        QCOMPARE(r.tags.at(depart), u"de11"_qs + QString::number(carres + 1).rightJustified(2, QLatin1Char('0')));
        QCOMPARE(r.visites.first(), depart);
        QCOMPARE(r.visites.last(), depart);
        // One more visit than squares, because the start closes the list.
        QCOMPARE(r.visites.size(), carres + 1);
        // Every cell off the loop is grass.
        QCOMPARE(r.tags.count(u"gg"_qs), kCases - carres);
        // What construit_circuit builds must also pass circuit_valide.
        QVERIFY(circuit_valide(r.tags));
    }

    void refus_data()
    {
        QTest::addColumn<QStringList>("rangees");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("visites");
        const QString oubli = u"Vous avez oublié la case Départ !"_qs;
        const QString boucle = u"Refusé : le circuit doit faire une boucle !"_qs;
        const QString vide = u"......."_qs;
        // visites lists the cells walked before giving up; without a start there is no walk at
        // all.
        QTest::newRow("pas de depart") << QStringList{u"r-----7"_qs, u"L-----J"_qs, vide, vide, vide} << oubli
                                       << QList<int>{};
        QTest::newRow("grille vide") << QStringList{vide, vide, vide, vide, vide} << oubli << QList<int>{};
        // Cell 6 leads east off the board.
        QTest::newRow("sort par l'est") << QStringList{u"....D--"_qs, vide, vide, vide, vide} << boucle
                                        << QList<int>{4, 5, 6};
        // The start faces east, so on the east edge the walk stops at its own cell 13.
        QTest::newRow("depart au bord est") << QStringList{vide, u"......D"_qs, vide, vide, vide} << boucle
                                            << QList<int>{13};
        // The 'J' at cell 2 turns north, off the top row.
        QTest::newRow("sort par le nord") << QStringList{u"D-J...."_qs, vide, vide, vide, vide} << boucle
                                          << QList<int>{0, 1, 2};
        QTest::newRow("sort par le sud") << QStringList{vide, vide, vide, vide, u"D-7...."_qs} << boucle
                                         << QList<int>{28, 29, 30};
        QTest::newRow("case vide") << QStringList{u"D-.-7.."_qs, vide, vide, vide, vide} << boucle
                                   << QList<int>{0, 1, 2};
        QTest::newRow("case 00") << QStringList{u"D-0...."_qs, vide, vide, vide, vide} << boucle
                                 << QList<int>{0, 1, 2};
        QTest::newRow("virage du mauvais cote") << QStringList{u"D-L...."_qs, vide, vide, vide, vide} << boucle
                                                << QList<int>{0, 1, 2};
        QTest::newRow("droit vertical par le cote") << QStringList{u"D|....."_qs, vide, vide, vide, vide}
                                                   << boucle << QList<int>{0, 1};
        // From 7 the path runs east to 9, down column 2 to 23, east to 27, then the 'J' turns
        // north into the empty cell 20.
        QTest::newRow("ne revient pas a l'ouest") << QStringList{u"......."_qs, u"D-7...."_qs, u"..|...."_qs,
                                                                u"..L---J"_qs, vide}
                                                  << boucle << QList<int>{7, 8, 9, 16, 23, 24, 25, 26, 27, 20};
        // The last start square is the one walked from; meeting the other
        // one on the way would write a start line where the walk did not
        // begin.
        QTest::newRow("deux departs") << QStringList{u"r-D-D-7"_qs, u"L-----J"_qs, vide, vide, vide} << boucle
                                      << QList<int>{4, 5, 6, 13, 12, 11, 10, 9, 8, 7, 0, 1, 2};
    }

    void refus()
    {
        QFETCH(QStringList, rangees);
        QFETCH(QString, message);
        QFETCH(QList<int>, visites);
        FakeMessages messages;
        QList<int> vues;
        const ResultatCircuit r = construit_circuit(grille(rangees), messages, u"Création de circuits"_qs,
                                                    [&](int c) { vues.append(c); });
        // A refused grid gives no tags, and exactly one warning with an Ok button under the
        // caller's title.
        QVERIFY(!r.accepte);
        QVERIFY(r.tags.isEmpty());
        QCOMPARE(vues, visites);
        QCOMPARE(messages.appels.size(), 1);
        const auto &a = messages.appels.first();
        QCOMPARE(a.texte, message);
        QCOMPARE(a.titre, u"Création de circuits"_qs);
        QCOMPARE(a.icone, Messages::Icone::Avertissement);
        QCOMPARE(a.boutons, Messages::Boutons::Ok);
    }

    void litPieces_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("pieces");
        // lit_pieces is expected to give "00" for empty cells, so that code replaces grille's
        // empty strings here.
        QStringList rectangle = grille(kRectangle);
        for (QString &p : rectangle)
            if (p.isEmpty())
                p = u"00"_qs;
        QByteArray fichier = assemble_lignes(tagsRectangle());
        QTest::newRow("fichier ecrit") << fichier << rectangle;
        // The same circuit with LF alone, or with mixed line ends.
        QTest::newRow("fichier en LF") << QByteArray(fichier).replace("\r\n", "\n") << rectangle;
        QByteArray melange = fichier;
        // k counts line ends: of each three, the first stays CRLF, the second loses its CR and the
        // third its LF, giving CRLF, LF, CR in turn.
        for (qsizetype i = melange.indexOf("\r\n"), k = 0; i >= 0; i = melange.indexOf("\r\n", i + 1), ++k) {
            if (k % 3 == 1)
                melange.remove(i, 1); // LF alone
            else if (k % 3 == 2)
                melange.remove(i + 1, 1); // CR alone
        }
        QTest::newRow("fichier melange") << melange << rectangle;
        // Only two lines: "de1115" reads as "07", "oe0002" as "01", and every missing cell as
        // "00".
        QStringList court(kCases, u"00"_qs);
        court[0] = u"07"_qs;
        court[1] = u"01"_qs;
        QTest::newRow("deux lignes") << QByteArray("de1115\r\noe0002\r\n") << court;
        QTest::newRow("vide") << QByteArray() << QStringList(kCases, u"00"_qs);
        // Upper-case tags are not recognised here and read as "00".
        QTest::newRow("majuscules: herbe") << QByteArray("DE1115\r\nOE0002\r\n") << QStringList(kCases, u"00"_qs);
        QStringList long_(kCases, u"00"_qs);
        long_[0] = u"02"_qs;
        // One 's' followed by 100 KiB of 'n' reads as "02" at cell 0 and leaves every other cell
        // "00".
        QTest::newRow("ligne de 100 Ko") << QByteArray(100 * 1024, 'n').prepend('s') << long_;
    }

    void litPieces()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, pieces);
        QTemporaryDir dir;
        ecrit_brut(dir.filePath(u"C001.TXT"_qs), octets);
        // Written as C001.TXT, read as c001.txt: the expectation holds only if lit_pieces finds
        // the file whatever the case of its name.
        QCOMPARE(lit_pieces(dir.filePath(u"c001.txt"_qs)), pieces);
    }

    void litPiecesDUnFichierAbsent()
    {
        QTemporaryDir dir;
        // A missing file gives 35 "00" pieces rather than an error.
        QCOMPARE(lit_pieces(dir.filePath(u"C009.TXT"_qs)), QStringList(kCases, u"00"_qs));
    }

    void nomNouveauCircuit_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<QString>("nom");
        // The name is the lowest free three-digit number from C001; with all 999 taken the result
        // is empty.
        QTest::newRow("aucun") << QStringList{} << u"C001.TXT"_qs;
        QTest::newRow("1 2 4") << QStringList{u"C001.TXT"_qs, u"C002.TXT"_qs, u"C004.TXT"_qs} << u"C003.TXT"_qs;
        QTest::newRow("1 a 3") << QStringList{u"C001.TXT"_qs, u"C002.TXT"_qs, u"C003.TXT"_qs} << u"C004.TXT"_qs;
        QTest::newRow("2 seul") << QStringList{u"C002.TXT"_qs} << u"C001.TXT"_qs;
        QTest::newRow("casse melangee") << QStringList{u"c001.txt"_qs, u"C002.Txt"_qs} << u"C003.TXT"_qs;
        // Only C, three digits and .TXT count, in any case: C03.TXT, Cabc.TXT and C002.BAK leave 2
        // free.
        QTest::newRow("autres fichiers") << QStringList{u"C001.TXT"_qs, u"notes.txt"_qs, u"C03.TXT"_qs,
                                                        u"Cabc.TXT"_qs, u"C002.BAK"_qs}
                                         << u"C002.TXT"_qs;
        QStringList tous;
        for (int i = 1; i <= 999; ++i)
            tous.append(u"C"_qs + QString::number(i).rightJustified(3, QLatin1Char('0')) + u".TXT"_qs);
        QTest::newRow("plus de place") << tous << QString();
    }

    void nomNouveauCircuit()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(QString, nom);
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(u"circuits"_qs));
        for (const QString &f : fichiers)
            ecrit_brut(dir.filePath(u"circuits/"_qs + f), "gg\r\n");
        // The folder is made as circuits and asked for as CIRCUITS/, so its name must match
        // whatever the case.
        QCOMPARE(nom_nouveau_circuit(dir.filePath(u"CIRCUITS/"_qs)), nom);
    }

    void nomNouveauCircuitSansDossier()
    {
        QTemporaryDir dir;
        // With no circuits folder at all, numbering starts at C001.
        QCOMPARE(nom_nouveau_circuit(dir.filePath(u"CIRCUITS/"_qs)), u"C001.TXT"_qs);
    }

    // Every existing circuit file is drawn, the last one included, about as
    // often as the others; numbers in a gap and other files never are.
    void choisitCircuitUniforme_data()
    {
        QTest::addColumn<QStringList>("circuits");
        QTest::addColumn<QStringList>("autres");
        QTest::newRow("1 a 5") << QStringList{u"C001.TXT"_qs, u"C002.TXT"_qs, u"C003.TXT"_qs, u"C004.TXT"_qs,
                                              u"C005.TXT"_qs}
                               << QStringList{};
        QTest::newRow("avec un trou") << QStringList{u"C001.TXT"_qs, u"C002.TXT"_qs, u"c004.txt"_qs}
                                      << QStringList{u"notes.txt"_qs, u"C3.TXT"_qs};
        QTest::newRow("un seul") << QStringList{u"C001.TXT"_qs} << QStringList{};
        QTest::newRow("un seul, numero 7") << QStringList{u"C007.TXT"_qs} << QStringList{u"lisezmoi.txt"_qs};
    }

    void choisitCircuitUniforme()
    {
        QFETCH(QStringList, circuits);
        QFETCH(QStringList, autres);
        QTemporaryDir dir;
        const QString dossier = dir.path() + u"/circuits/"_qs;
        QDir().mkpath(dossier);
        for (const QString &c : circuits)
            ecritCircuit(dossier + c, tagsRectangle());
        for (const QString &a : autres)
            ecritCircuit(dossier + a, tagsRectangle());
        // A fixed seed makes the 3000 draws the same on every run.
        HasardStandard hasard(9);
        std::map<QString, int> comptes;
        const int tirages = 3000;
        for (int i = 0; i < tirages; ++i)
            ++comptes[QFileInfo(choisit_circuit(dir.path() + u"/CIRCUITS/"_qs, hasard)).fileName()];
        // Every valid name is drawn, and no other name is.
        QCOMPARE(int(comptes.size()), circuits.size());
        const int attendu = tirages / circuits.size();
        for (const QString &c : circuits)
            QVERIFY2(std::abs(comptes[c] - attendu) < attendu / 5 + 1, qPrintable(c));
    }

    void aucunCircuit_data()
    {
        QTest::addColumn<QStringList>("fichiers");
        QTest::addColumn<bool>("dossier");
        QTest::newRow("pas de dossier") << QStringList{} << false;
        QTest::newRow("dossier vide") << QStringList{} << true;
        QTest::newRow("que d'autres fichiers") << QStringList{u"notes.txt"_qs, u"C01.TXT"_qs} << true;
        // A file with a proper name that holds only "gg" is damaged and cannot be drawn.
        QTest::newRow("que des circuits abimes") << QStringList{u"C001.TXT"_qs} << true;
    }

    void aucunCircuit()
    {
        QFETCH(QStringList, fichiers);
        QFETCH(bool, dossier);
        QTemporaryDir dir;
        const QString chemin = dir.path() + u"/circuits/"_qs;
        if (dossier)
            QDir().mkpath(chemin);
        for (const QString &f : fichiers)
            ecrit_brut(chemin + f, "gg\r\n");
        HasardStandard hasard(1);
        FakeMessages messages;
        // Given a message sink, an empty draw is reported as one error with an Ok button.
        QCOMPARE(choisit_circuit(chemin, hasard, messages), QString());
        QCOMPARE(messages.appels.size(), 1);
        const auto &a = messages.appels.first();
        QCOMPARE(a.texte, u"Aucun circuit n'est disponible"_qs);
        QCOMPARE(a.titre, u"Interruption"_qs);
        QCOMPARE(a.icone, Messages::Icone::Erreur);
        QCOMPARE(a.boutons, Messages::Boutons::Ok);

        // With one good circuit beside them, it is taken and nothing is said.
        QDir().mkpath(chemin);
        ecritCircuit(chemin + u"C002.TXT"_qs, tagsRectangle());
        QCOMPARE(choisit_circuit(chemin, hasard, messages), chemin + u"C002.TXT"_qs);
        // Still one message: a successful draw says nothing.
        QCOMPARE(messages.appels.size(), 1);
    }

    // Damaged circuit files: never drawn for a game; loaded anyway, they give
    // 35 tags and cars that move without leaving the board or hanging.
    void circuitsAbimes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("valide");
        const QStringList bon = tagsRectangle();
        const auto avec = [&](int cellule, const QString &tag) {
            QStringList t = bon;
            t[cellule] = tag;
            return assemble_lignes(t);
        };
        QTest::newRow("bon") << assemble_lignes(bon) << true;
        // Lines past the 35th are ignored, even a second start.
        QTest::newRow("lignes en trop") << assemble_lignes(bon + QStringList{u"xx"_qs, u"de1199"_qs}) << true;
        // Upper-case letters, e.g. "dE1115", still give a valid circuit.
        QTest::newRow("majuscules") << assemble_lignes(QStringList(bon).replaceInStrings(u"e"_qs, u"E"_qs))
                                    << true;
        QTest::newRow("20 lignes") << assemble_lignes(bon.mid(0, 20)) << false;
        QTest::newRow("vide") << QByteArray() << false;
        // Each of these rows damages one cell of the good circuit: cell 20 a second start, cell 0
        // a start with no cars or facing south, cell 3 a car off the start, cell 6 an exit east
        // off the board, cell 7 a path south into grass.
        QTest::newRow("pas de depart") << avec(0, u"gg"_qs) << false;
        QTest::newRow("deux departs") << avec(20, u"de1103"_qs) << false;
        QTest::newRow("depart sans voitures") << avec(0, u"de0015"_qs) << false;
        QTest::newRow("depart vers le sud") << avec(0, u"ds1115"_qs) << false;
        QTest::newRow("voiture hors depart") << avec(3, u"oe1004"_qs) << false;
        QTest::newRow("sort du plateau") << avec(6, u"oe0007"_qs) << false;
        QTest::newRow("mene dans l'herbe") << avec(7, u"es0014"_qs) << false;
        QTest::newRow("tag d'une lettre") << avec(3, u"o"_qs) << false;
        QTest::newRow("numero illisible") << avec(3, u"oe00xy"_qs) << false;
        QTest::newRow("ligne de 100 Ko") << avec(3, QString(100 * 1024, QLatin1Char('1'))) << false;
        QByteArray binaire;
        // Since 37 is odd, each run of 256 bytes holds every byte value, and the same bytes are
        // written on every run.
        for (int i = 0; i < 4000; ++i)
            binaire.append(char((i * 37 + 11) % 256));
        QTest::newRow("octets binaires") << binaire << false;
    }

    void circuitsAbimes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, valide);
        QTemporaryDir dir;
        const QString chemin = dir.filePath(u"C001.TXT"_qs);
        ecrit_brut(chemin, octets);
        HasardStandard hasard(1);
        // Only valid files are drawn; the loading below goes ahead whatever that verdict.
        QCOMPARE(choisit_circuit(dir.path(), hasard), valide ? chemin : QString());

        for (int joueurs : {1, 2}) {
            Circuit c;
            // Even damaged files load, and give exactly kCases tags.
            QVERIFY(c.charge(chemin, joueurs));
            QCOMPARE(c.tags().size(), kCases);
            // Forty steps for each car, each checking that the aimed cell and the reached cell
            // stay on the board, so a damaged path can neither leave it nor hang.
            for (int pas = 0; pas < 40; ++pas) {
                for (int joueur = 1; joueur <= joueurs; ++joueur) {
                    const int visee = c.case_visee(joueur, 3);
                    QVERIFY(visee >= 0 && visee < kCases);
                    const Circuit::Pas p = c.avance_voiture(joueur);
                    QVERIFY(p.cellule >= 0 && p.cellule < kCases);
                }
            }
        }
    }

    void chargePourUnJoueur_data()
    {
        QTest::addColumn<int>("joueurs");
        QTest::addColumn<QString>("depart");
        QTest::addColumn<int>("bleu");
        // With one player the start holds only red ("de1015"), and trouve_voiture answers cell 0
        // for the missing blue car.
        QTest::newRow("un joueur") << 1 << u"de1015"_qs << 0; // no blue car: cell 0 by default
        QTest::newRow("deux joueurs") << 2 << u"de1115"_qs << 0;
    }

    void chargePourUnJoueur()
    {
        QFETCH(int, joueurs);
        QFETCH(QString, depart);
        QFETCH(int, bleu);
        QTemporaryDir dir;
        // The start square in the middle of the board, so "not found" (cell 0)
        // and "on the start" differ.
        FakeMessages m;
        // The start is at cell 14 with the loop above it, so red's first move is east to cell 15.
        const ResultatCircuit r = construit_circuit(
            grille({u"......."_qs, u"r-----7"_qs, u"D-----J"_qs, u"......."_qs, u"......."_qs}), m, u"t"_qs);
        QVERIFY(r.accepte);
        ecritCircuit(dir.filePath(u"C001.TXT"_qs), r.tags);
        Circuit c;
        QVERIFY(c.charge(dir.filePath(u"C001.TXT"_qs), joueurs));
        QCOMPARE(c.tag(14), depart);
        QCOMPARE(c.trouve_voiture(1), 14);
        QCOMPARE(c.trouve_voiture(2), joueurs == 2 ? 14 : bleu);
        QCOMPARE(c.caseIndicateur(), 0);
        // An image name is the tag's first four characters plus .bmp; grass gives gg.bmp.
        QCOMPARE(c.image(14), depart.left(4) + u".bmp"_qs);
        QCOMPARE(c.image(0), u"gg.bmp"_qs);

        const Circuit::Pas p = c.avance_voiture(1);
        QCOMPARE(p.cellule, 15);
        // Red leaving clears its digit on the start, "de1115" becoming "de0115" and "de1015"
        // becoming "de0015", while cell 15 now shows red.
        QCOMPARE(c.tag(14), u"de0"_qs + depart.mid(3));
        QCOMPARE(c.tag(15), u"oe1002"_qs);
        QVERIFY(!p.rencontre);
        QVERIFY(!p.arrivee);
    }

    void chargeUnFichierAbsent()
    {
        Circuit c;
        // A failed load leaves an all-grass board, and moving a car then stays on cell 0, as on a
        // Circuit that never loaded anything.
        QVERIFY(!c.charge(u"/nulle/part/C001.TXT"_qs, 2));
        QCOMPARE(c.tags(), QStringList(kCases, u"gg"_qs));
        QCOMPARE(c.avance_voiture(1).cellule, 0);
        Circuit vide; // nothing loaded at all
        QCOMPARE(vide.avance_voiture(2).cellule, 0);
        QCOMPARE(vide.case_visee(1, 3), 0);
    }

    void caseVisee_data()
    {
        QTest::addColumn<int>("avances"); // red moves made first
        QTest::addColumn<int>("pas");
        QTest::addColumn<int>("cellule");
        // Along kRectangle's order 0..6, 13..7, 0: after 5 moves red is on 5, and three ahead is
        // 6, 13, 12; after 12 moves red is on 8, two ahead is 0, and three ahead goes past the
        // start to 1.
        QTest::newRow("depart, 1") << 0 << 1 << 1;
        QTest::newRow("depart, 3") << 0 << 3 << 3;
        QTest::newRow("dans le virage") << 5 << 3 << 12;
        QTest::newRow("par le nord") << 12 << 2 << 0;
        QTest::newRow("au-dela du depart") << 12 << 3 << 1;
    }

    void caseVisee()
    {
        QFETCH(int, avances);
        QFETCH(int, pas);
        QFETCH(int, cellule);
        Circuit c;
        c.setTags(tagsRectangle());
        for (int i = 0; i < avances; ++i)
            c.avance_voiture(1);
        QCOMPARE(c.case_visee(1, pas), cellule);
        // Blue never moved, so n steps ahead of cell 0 is cell n along row 0.
        QCOMPARE(c.case_visee(2, pas), pas); // blue still on the start, cell 0
    }

    void avanceVoiture()
    {
        Circuit c;
        c.setTags(tagsRectangle());
        // Red leaves the start, blue follows onto the same square: they meet.
        Circuit::Pas p = c.avance_voiture(1);
        QCOMPARE(p.cellule, 1);
        // Red's digit leaves the start and shows on cell 1: "de1115" becomes "de0115", "oe0002"
        // becomes "oe1002".
        QCOMPARE(c.tag(0), u"de0115"_qs);
        QCOMPARE(c.tag(1), u"oe1002"_qs);
        QVERIFY(!p.rencontre && !p.arrivee);
        p = c.avance_voiture(2);
        QCOMPARE(p.cellule, 1);
        // Blue reaching red's cell is a meeting, and both digits show: "oe1102".
        QVERIFY(p.rencontre);
        QCOMPARE(c.tag(0), u"de0015"_qs);
        QCOMPARE(c.tag(1), u"oe1102"_qs);
        // Blue moves on; red goes round and arrives alone.
        c.avance_voiture(2);
        QCOMPARE(c.tag(1), u"oe1002"_qs);
        // Twelve more red moves bring it to cell 7, the 14th square, without arriving.
        for (int i = 0; i < 12; ++i)
            QVERIFY(!c.avance_voiture(1).arrivee);
        QCOMPARE(c.trouve_voiture(1), 7);
        // The next move enters the start from the south: arrival, with red's digit back on the
        // start and blue still on cell 2.
        p = c.avance_voiture(1);
        QCOMPARE(p.cellule, 0);
        QVERIFY(p.arrivee);
        QVERIFY(!p.rencontre);
        QCOMPARE(c.tag(0), u"de1015"_qs);
        QCOMPARE(c.tag(7), u"en0014"_qs);
        QCOMPARE(c.trouve_voiture(2), 2);
    }
};

// No widgets are built here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestCircuit)
#include "test_circuit.moc"
