// The circuit editor window offscreen: drag and drop through the squares'
// own events, the file commands with their messages, and a saved circuit
// raced by the game's logic.

#include "circuit/casecircuit.h"
#include "editeur.h"
#include "circuit/imagespalette.h"
#include "circuit/pplan.h"

#include "core/circuit.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/langueinterface.h"
#include "ui/application.h"
#include "fakes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace Qt::StringLiterals;

namespace {

// Every message box and the window title are expected to carry this exact text.
const QString kTitre = QStringLiteral("KAVRILO : éditeur de circuits");
// Background colours read through fond(): green at rest, magenta under a drag, red for squares
// walked while a save checks the loop.
const QColor kVert(0, 128, 0);
const QColor kMagenta(128, 0, 128);
const QColor kRouge(128, 0, 0);

// The four squares of the smallest loop: start at 1, bends at 2, 9 and 8.
const QString kBoucle = QStringLiteral("p7>1 p3>2 p6>9 p4>8");
// The lines a save of kBoucle writes: index k-1 is square k, "gg" everywhere else.
const QStringList kLignesBoucle = [] {
    QStringList l(35, QStringLiteral("gg"));
    l[0] = QStringLiteral("de1105");
    l[1] = QStringLiteral("os0002");
    l[8] = QStringLiteral("no0003");
    l[7] = QStringLiteral("en0004");
    return l;
}();

// A circuit file of eight squares along the top two rows.
QStringList lignesRectangle()
{
    // Squares 1 to 4 sit at indexes 0 to 3 and squares 8 to 11 at indexes 7 to 10, so the loop
    // runs along the top two rows.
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

// One offscreen editor with fake services inside its own temporary program folder; each test
// builds a fresh one, so nothing carries over between tests.
struct Banc
{
    QTemporaryDir dossier;
    FakeServices fakes;
    EtatEditeur etat;
    ContexteEditeur contexte;
    std::unique_ptr<PPlan> fenetre;
    QStringList titresSelecteur;
    QQueue<QString> choix; // the picker's answers; empty means cancelled

    Banc()
    {
        // The folder must exist and the program path must be set before the window is built, since
        // fenetre_comme_dessinee finds dossiers().circuits derived from it.
        QDir(dossier.path()).mkdir(QStringLiteral("circuits"));
        dossiers().programme = dossier.path() + QLatin1Char('/');
        contexte.services = fakes.services();
        contexte.etat = &etat;
        fenetre = std::make_unique<PPlan>(contexte);
        fenetre->setGlisserReel(false);
        // The file picker is replaced: each title is recorded and the answer comes from `choix`,
        // an empty queue giving an empty string.
        fenetre->setSelecteur([this](const QString &titre) {
            titresSelecteur.append(titre);
            return choix.isEmpty() ? QString() : choix.dequeue();
        });
    }

    QString circuits() const { return dossier.path() + QStringLiteral("/circuits/"); }
    QString chemin(const QString &nom) const { return circuits() + nom; }
    void ecrit(const QString &nom, const QStringList &lignes) const
    {
        QVERIFY(ecrit_lignes(chemin(nom), lignes));
    }
    QByteArray contenu(const QString &nom) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // "x" names the bin; any other text is a square number.
    CaseCircuit *cible(const QString &nom) const
    {
        return nom == QLatin1String("x") ? fenetre->poubelle() : fenetre->carre(nom.toInt());
    }

    // One drag as the mouse makes it: a press on the source, the drag
    // entering the target, and the drop.
    void glisse(CaseCircuit *source, CaseCircuit *arrivee)
    {
        // The press comes first, as with a real mouse, then the drag data is built from the
        // source's own kind and number.
        QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
        // The events only point at the data, so the test keeps ownership and frees it at the end
        // of the drag.
        std::unique_ptr<QMimeData> donnees(
            CaseCircuit::donnees_glisser(source->genre(), source->numero()));
        QDragEnterEvent entre(QPoint(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(arrivee, &entre);
        // Both the enter and the drop must be accepted, or the drop would never reach the model.
        QVERIFY(entre.isAccepted());
        QDropEvent depot(QPointF(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(arrivee, &depot);
        QVERIFY(depot.isAccepted());
        QTest::mouseRelease(source, Qt::LeftButton, {}, QPoint(10, 10));
    }

    // "p7>1 c1>x ..." as in the model's test.
    void dessine(const QString &gestes)
    {
        // The same "p7>1 c1>x" gestures as the model test, but played through the squares' events
        // instead of model calls.
        for (const QString &g : gestes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QStringList parties = g.mid(1).split(QLatin1Char('>'));
            const int n = parties.at(0).toInt();
            CaseCircuit *source = g.startsWith(QLatin1Char('p')) ? fenetre->piecePalette(n)
                                                                 : fenetre->carre(n);
            glisse(source, cible(parties.at(1)));
        }
    }

    // Both empty and "00" squares are skipped, so a loaded grass square and an untouched one read
    // the same.
    QString dessin() const
    {
        QStringList cases;
        for (int k = 1; k <= 35; ++k) {
            const QString code = fenetre->plan().code(k);
            if (!code.isEmpty() && code != QLatin1String("00"))
                cases.append(QStringLiteral("%1:%2").arg(k).arg(code));
        }
        return cases.join(QLatin1Char(' '));
    }

    QString nomFichier() const
    {
        // The label named Etiq_nomfic holds the shown file name.
        return fenetre->findChild<QLabel *>(QStringLiteral("Etiq_nomfic"))->text();
    }

    // Squares are checked from 1 to 35, so the list comes out in ascending order.
    QList<int> casesRouges() const
    {
        QList<int> rouges;
        for (int k = 1; k <= 35; ++k) {
            if (fenetre->carre(k)->fond() == kRouge)
                rouges.append(k);
        }
        return rouges;
    }

    bool toutVert() const
    {
        for (int k = 1; k <= 35; ++k) {
            if (fenetre->carre(k)->fond() != kVert)
                return false;
        }
        return true;
    }
};

QByteArray octetsDe(const QStringList &lignes)
{
    // The bytes expected on disk: Latin-1 text with CRLF after every line, the last one included.
    return lignes.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace

class TestPPlan : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A finger on a palette piece starts the drag as the mouse does: the
    // touch reaches the piece as its press, and the drop then lays the same
    // piece as a mouse drag would.
    void glisser_au_doigt()
    {
        // A mouse drag of piece 5 onto square 9 gives the drawing the touch drag must match.
        Banc souris;
        souris.glisse(souris.fenetre->piecePalette(5), souris.fenetre->carre(9));
        QVERIFY(!souris.dessin().isEmpty());

        Banc doigt;
        PPlan &f = *doigt.fenetre;
        // Touch events go to the window handle, so the window has to be shown and exposed first.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        CaseCircuit *source = f.piecePalette(5);
        QWindow *w = f.windowHandle();
        // The piece's centre is mapped into window coordinates, where the touch points are given.
        const QPoint p = source->mapTo(&f, source->rect().center());
        // The test owns the device it makes: deleting it also unregisters it.
        const std::unique_ptr<QPointingDevice> tactile(QTest::createTouchDevice());
        QPointingDevice *ecran = tactile.get();
        // Touch point 0 presses on piece 5, standing in for the mouse press.
        QTest::touchEvent(w, ecran).press(0, p, w);
        // The drag itself is sent as the same hand-built events as in glisse, onto square 9.
        std::unique_ptr<QMimeData> donnees(CaseCircuit::donnees_glisser(source->genre(), 5));
        QDragEnterEvent entre(QPoint(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.carre(9), &entre);
        QDropEvent depot(QPointF(10, 10), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(f.carre(9), &depot);
        // The touch point is released at the place it was pressed.
        QTest::touchEvent(w, ecran).release(0, p, w);
        QCOMPARE(doigt.dessin(), souris.dessin());
    }

    void fenetre_comme_dessinee()
    {
        Banc b;
        PPlan &f = *b.fenetre;
        QCOMPARE(f.objectName(), QStringLiteral("p_plan"));
        QCOMPARE(f.windowTitle(), kTitre);
        // The width is checked in plain pixels, while the palette positions below go through px().
        QCOMPARE(f.width(), 278);
        // The palette in its order: start, straights, then the four bends.
        const int ordre[] = {7, 1, 2, 5, 3, 4, 6};
        for (int i = 0; i < 7; ++i) {
            auto *c = f.findChild<CaseCircuit *>(QStringLiteral("image_chemin(%1)").arg(ordre[i]));
            QVERIFY(c);
            // Palette slot i sits at px(60 + 540 * i), so the start comes first at px(60) and
            // straight 1 at px(600).
            QCOMPARE(c->geometry(), QRect(px(60 + 540 * i), px(60), 34, 34));
            QVERIFY(!c->pixmap().isNull());
        }
        for (int k : {1, 7, 29, 35}) {
            auto *c = f.findChild<CaseCircuit *>(QStringLiteral("Image_plan(%1)").arg(k));
            QVERIFY(c);
            // Square k sits at column (k-1)%7 and row (k-1)/7, 34 pixels apart: square 29 is at
            // (0, 136) and square 35 at (204, 136).
            QCOMPARE(c->pos(), QPoint((k - 1) % 7 * 34, (k - 1) / 7 * 34));
            QCOMPARE(c->fond(), kVert);
            QVERIFY(c->pixmap().isNull());
        }
        QVERIFY(f.findChild<QWidget *>(QStringLiteral("Image_poubelle")));
        QCOMPARE(b.nomFichier(), QString());
        QStringList menu;
        // Separators are listed as "-" so the menu's layout is compared too.
        for (QAction *a : f.findChild<QMenu *>(QStringLiteral("M_fichier"))->actions())
            menu.append(a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(menu, QStringList({u"&Nouveau"_s, u"&Ouvrir..."_s, u"-"_s, u"&Enregistrer"_s, u"Enregistrer &Sous"_s,
                                    u"-"_s, u"E&ffacer un circuit..."_s, u"-"_s, u"&Quitter"_s}));
        QCOMPARE(dossiers().circuits, b.circuits());
    }

    // The start piece carries a word: an English editor shows it drawn in
    // English, the straight pieces stay the same, and French comes back.
    void piece_de_depart_dans_la_langue()
    {
        // Pictures are taken in French, then in English, then the language is set back before any
        // check, so a failed check cannot leave English for later tests.
        const QImage francaise = image_piece(7).toImage();
        const QImage droite = image_piece(1).toImage();
        fixe_langue_interface(u"en"_s);
        const QImage anglaise = image_piece(7).toImage();
        const QImage droiteAnglaise = image_piece(1).toImage();
        fixe_langue_interface(u"fr"_s);
        QVERIFY(!anglaise.isNull());
        QCOMPARE(anglaise.size(), francaise.size());
        QVERIFY(anglaise != francaise);
        // Straight pieces carry no word, so their picture is the same in both languages.
        QCOMPARE(droiteAnglaise, droite);
        QCOMPARE(image_piece(7).toImage(), francaise);
    }

    void depots_data()
    {
        QTest::addColumn<QString>("avant");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<QString>("apres");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("modifie");

        const QStringList aucun;
        // The only warning a refused start drop raises.
        const QStringList unSeul{QStringLiteral("Une seule case Départ par circuit")};
        QTest::newRow("palette piece") << "" << "p5>12" << "12:05" << aucun << true;
        QTest::newRow("board square copied") << "p4>2" << "c2>9" << "2:04 9:04" << aucun << true;
        QTest::newRow("empty square onto a piece") << "p4>2" << "c3>2" << "" << aucun << true;
        // The flag is true even though the drop is refused: drawing `avant` already changed the
        // drawing and nothing cleared the flag.
        QTest::newRow("second palette start") << "p7>1" << "p7>20" << "1:07" << unSeul << true;
        QTest::newRow("palette start onto the start") << "p7>1" << "p7>1" << "1:07" << unSeul << true;
        QTest::newRow("board start copied") << "p7>1" << "c1>2" << "1:07" << unSeul << true;
        QTest::newRow("board start onto itself") << "p7>1" << "c1>1" << "1:07" << unSeul << true;
        QTest::newRow("start on the bin, then anywhere") << "p7>1 c1>x" << "p7>33" << "33:07" << aucun << true;
        QTest::newRow("board piece on the bin") << "p3>4 p2>5" << "c4>x" << "5:02" << aucun << true;
        QTest::newRow("palette piece on the bin") << "p3>4" << "p1>x" << "4:03" << aucun << true;
    }

    void depots()
    {
        QFETCH(QString, avant);
        QFETCH(QString, geste);
        QFETCH(QString, apres);
        QFETCH(QStringList, messages);
        QFETCH(bool, modifie);

        Banc b;
        b.dessine(avant);
        // Messages raised while drawing `avant` are cleared, so only those of the gesture under
        // test are compared.
        b.fakes.messages.appels.clear();

        b.dessine(geste);
        QCOMPARE(b.dessin(), apres);
        QCOMPARE(b.fakes.messages.textes(), messages);
        for (const auto &appel : b.fakes.messages.appels) {
            QCOMPARE(appel.icone, Messages::Icone::Avertissement);
            QCOMPARE(appel.titre, kTitre);
        }
        QCOMPARE(b.fenetre->plan().modifie(), modifie);
        // Each square shows its piece's picture, or nothing.
        for (int k = 1; k <= 35; ++k) {
            // Each square's picture must follow its code: none for no piece, the piece's own
            // picture otherwise.
            const int piece = PlanCircuit::piece_du_code(b.fenetre->plan().code(k));
            QCOMPARE(b.fenetre->carre(k)->pixmap().isNull(), piece == 0);
            if (piece)
                QCOMPARE(b.fenetre->carre(k)->pixmap().toImage(), image_piece(piece).toImage());
        }
        // After a drop every square is back to green.
        QVERIFY(b.toutVert());
    }

    void couleurs_pendant_le_glisser()
    {
        Banc b;
        CaseCircuit *source = b.fenetre->piecePalette(2);
        CaseCircuit *carre = b.fenetre->carre(10);
        // Enter and leave are sent without a drop, so the drag ends without changing the model.
        QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
        std::unique_ptr<QMimeData> donnees(CaseCircuit::donnees_glisser(source->genre(), 2));

        QDragEnterEvent entre(QPoint(5, 5), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(carre, &entre);
        // Magenta only while the drag is over the square; leaving turns it green and writes no
        // code.
        QCOMPARE(carre->fond(), kMagenta);
        QDragLeaveEvent sort;
        QApplication::sendEvent(carre, &sort);
        QCOMPARE(carre->fond(), kVert);
        QCOMPARE(b.fenetre->plan().code(10), QString());

        QDragEnterEvent entreBac(QPoint(5, 5), Qt::CopyAction, donnees.get(), Qt::LeftButton, {});
        QApplication::sendEvent(b.fenetre->poubelle(), &entreBac);
        // The bin shows its image_poubelle(true) picture while a drag is over it and the false one
        // after it leaves.
        QCOMPARE(b.fenetre->poubelle()->pixmap().toImage(), image_poubelle(true).toImage());
        QDragLeaveEvent sortBac;
        QApplication::sendEvent(b.fenetre->poubelle(), &sortBac);
        QCOMPARE(b.fenetre->poubelle()->pixmap().toImage(), image_poubelle(false).toImage());
        QVERIFY(!b.fenetre->plan().modifie());

        // A foreign drag is not taken.
        QMimeData texte;
        // Plain text data, even text that looks like a piece code, is not accepted as a drag.
        texte.setText(QStringLiteral("01"));
        QDragEnterEvent etranger(QPoint(5, 5), Qt::CopyAction, &texte, Qt::LeftButton, {});
        QApplication::sendEvent(carre, &etranger);
        QVERIFY(!etranger.isAccepted());
        QCOMPARE(carre->fond(), kVert);
    }

    void enregistrer_un_nouveau_circuit_data()
    {
        QTest::addColumn<QStringList>("presents");
        QTest::addColumn<QString>("attendu");
        // The name is the lowest free number: none taken gives C001, a gap at 3 gives C003.
        QTest::newRow("none") << QStringList() << u"C001.TXT"_s;
        QTest::newRow("gap") << QStringList({u"C001.TXT"_s, u"C002.TXT"_s, u"C004.TXT"_s}) << u"C003.TXT"_s;
        // A lower-case c001.txt counts as taken, so the first free name is C004.
        QTest::newRow("no gap, lower case") << QStringList({u"c001.txt"_s, u"C002.TXT"_s, u"C003.TXT"_s}) << u"C004.TXT"_s;
    }

    void enregistrer_un_nouveau_circuit()
    {
        QFETCH(QStringList, presents);
        QFETCH(QString, attendu);
        Banc b;
        for (const QString &nom : presents)
            b.ecrit(nom, lignesRectangle());
        b.dessine(kBoucle);
        QList<int> rougesPendantMessage;
        // The hook runs while the message is shown, recording which squares are red at that
        // moment.
        b.fakes.messages.pendant = [&](const FakeMessages::Appel &) {
            rougesPendantMessage = b.casesRouges();
        };

        QVERIFY(b.fenetre->enregistrer());
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{QStringLiteral("Le circuit est sauvé sous le nom ") + attendu});
        QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Information);
        QCOMPARE(b.fakes.messages.appels.at(0).titre, kTitre);
        // The message comes before the file is written, over the walked squares.
        QCOMPARE(rougesPendantMessage, QList<int>({1, 2, 8, 9}));
        // The saved bytes are those of kLignesBoucle.
        QCOMPARE(b.contenu(attendu), octetsDe(kLignesBoucle));
        QCOMPARE(b.nomFichier(), attendu);
        QCOMPARE(b.fenetre->plan().fichier_courant(), b.chemin(attendu));
        QVERIFY(!b.fenetre->plan().modifie());
        QVERIFY(b.toutVert());

        // Later saves write the same file without a word.
        b.dessine(QStringLiteral("p1>20"));
        // Square 20 is off the loop: the drawing changed, yet the file below keeps its bytes.
        QVERIFY(b.fenetre->plan().modifie());
        b.fakes.messages.appels.clear();
        QVERIFY(b.fenetre->enregistrer());
        QCOMPARE(b.fakes.messages.appels.size(), 0);
        QCOMPARE(b.contenu(attendu), octetsDe(kLignesBoucle));
        // Only one file was added, so the second save reused the first name.
        QCOMPARE(QDir(b.circuits()).entryList(QDir::Files).size(), presents.size() + 1);
        QVERIFY(!b.fenetre->plan().modifie());
    }

    void refus_a_l_enregistrement_data()
    {
        QTest::addColumn<QString>("gestes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("visites");

        // Without a start square the save stops before walking, so no square is visited.
        QTest::newRow("no start square") << "p1>2 p1>3" << "Vous avez oublié la case Départ !" << QList<int>();
        QTest::newRow("into an empty square") << "p7>1 p1>2 p1>3"
                                              << "Refusé : le circuit doit faire une boucle !"
                                              << QList<int>({1, 2, 3, 4});
        QTest::newRow("off the board") << "p7>5 p1>6 p1>7"
                                       << "Refusé : le circuit doit faire une boucle !"
                                       << QList<int>({5, 6, 7});
        QTest::newRow("bend from its wrong side") << "p7>15 p1>16 p5>17"
                                                  << "Refusé : le circuit doit faire une boucle !"
                                                  << QList<int>({15, 16, 17});
        // Straight at 9 then a bend at 16 lead to 15, and the walk stops there: the visits are 1,
        // 2, 9, 16, 15.
        QTest::newRow("down and back") << "p7>1 p3>2 p2>9 p6>16 p2>9"
                                       << "Refusé : le circuit doit faire une boucle !"
                                       << QList<int>({1, 2, 9, 16, 15});
    }

    void refus_a_l_enregistrement()
    {
        QFETCH(QString, gestes);
        QFETCH(QString, message);
        QFETCH(QList<int>, visites);
        Banc b;
        b.dessine(gestes);
        QList<int> ordre;
        // Visited squares are collected in the order the walk signals them.
        connect(b.fenetre.get(), &PPlan::caseVisitee, this, [&](int k) { ordre.append(k); });
        // Starts as {-1} so the comparison fails if no message is ever shown.
        QList<int> rougesPendantMessage{-1};
        b.fakes.messages.pendant = [&](const FakeMessages::Appel &) {
            rougesPendantMessage = b.casesRouges();
        };

        QVERIFY(!b.fenetre->enregistrer());
        QCOMPARE(b.fakes.messages.textes(), QStringList{message});
        QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Avertissement);
        QCOMPARE(b.fakes.messages.appels.at(0).titre, kTitre);
        QCOMPARE(ordre, visites);
        // While the warning is up, exactly the visited squares are red; sorted because casesRouges
        // lists them by number.
        QList<int> trie = visites;
        std::sort(trie.begin(), trie.end());
        QCOMPARE(rougesPendantMessage, trie);
        QVERIFY(b.toutVert());
        // A refused save writes nothing, names no file and keeps the drawing marked as changed.
        QVERIFY(QDir(b.circuits()).entryList(QDir::Files).isEmpty());
        QCOMPARE(b.nomFichier(), QString());
        QVERIFY(b.fenetre->plan().modifie());

        // Save as refuses the same way, and also ends all green.
        b.fakes.messages.appels.clear();
        QVERIFY(!b.fenetre->enregistrerSous());
        QCOMPARE(b.fakes.messages.textes(), QStringList{message});
        QVERIFY(b.toutVert());
    }

    void fichier_protege()
    {
        Banc b;
        b.ecrit(QStringLiteral("C001.TXT"), lignesRectangle());
        const QByteArray avant = b.contenu(QStringLiteral("C001.TXT"));
        // Read-only permissions on the file being edited make a plain save fail.
        QFile::setPermissions(b.chemin(QStringLiteral("C001.TXT")),
                              QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        b.choix.enqueue(QStringLiteral("C001.TXT"));
        b.fenetre->ouvrir();
        b.dessine(QStringLiteral("p1>30"));

        // The failed save gives an error message, leaves the file's bytes and keeps the flag.
        QVERIFY(!b.fenetre->enregistrer());
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{u"Le fichier est protégé en écriture. Utilisez [Enregistrer sous]"_s});
        QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Erreur);
        QCOMPARE(b.contenu(QStringLiteral("C001.TXT")), avant);
        QVERIFY(b.fenetre->plan().modifie());
        QVERIFY(b.toutVert());

        // Save as then writes a copy and leaves the protected file alone.
        b.fakes.messages.appels.clear();
        // Save as takes the first free name, C002, since C001 exists.
        QVERIFY(b.fenetre->enregistrerSous());
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{QStringLiteral("Le circuit est sauvé sous le nom C002.TXT")});
        QCOMPARE(b.contenu(QStringLiteral("C001.TXT")), avant);
        // The piece on square 30 is off the loop, so the copy holds the rectangle lines.
        QCOMPARE(b.contenu(QStringLiteral("C002.TXT")), octetsDe(lignesRectangle()));
        QCOMPARE(b.nomFichier(), QStringLiteral("C002.TXT"));
    }

    void ouvrir_et_reenregistrer()
    {
        Banc b;
        // Written by hand: wrong numbers and flags, a stray piece off the loop.
        QStringList lignes = lignesRectangle();
        lignes[1] = QStringLiteral("oe1017");
        lignes[0] = QStringLiteral("de0001");
        lignes[30] = QStringLiteral("ns0044");
        b.ecrit(QStringLiteral("C001.TXT"), lignesRectangle());
        b.ecrit(QStringLiteral("C002.TXT"), lignes);
        // An unsaved piece on 30, so opening first asks about saving.
        b.dessine(QStringLiteral("p5>30"));
        // Answer 1 is "Ne pas enregistrer": the piece is dropped and the picker opens.
        b.fakes.messages.choixScriptes.enqueue(1);
        b.choix.enqueue(QStringLiteral("C002.TXT"));

        b.fenetre->ouvrir();
        QCOMPARE(b.titresSelecteur, QStringList{QStringLiteral("KAVRILO : ouvrir un circuit")});
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{QStringLiteral("Enregistrer les modifications de « nouveau circuit » ?")});
        // The stray line shows as piece 02 on square 31, while the unsaved 30 is gone.
        QCOMPARE(b.dessin(), QStringLiteral("1:07 2:01 3:01 4:03 8:04 9:01 10:01 11:06 31:02"));
        QCOMPARE(b.nomFichier(), QStringLiteral("C002.TXT"));
        QCOMPARE(b.fenetre->plan().fichier_courant(), b.chemin(QStringLiteral("C002.TXT")));
        QVERIFY(!b.fenetre->plan().modifie());
        QVERIFY(!b.fenetre->carre(31)->pixmap().isNull());
        QVERIFY(b.fenetre->carre(30)->pixmap().isNull());

        b.fakes.messages.appels.clear();
        QVERIFY(b.fenetre->enregistrer());
        QCOMPARE(b.fakes.messages.appels.size(), 0);
        // Saving again writes the rectangle lines: the odd numbers and flags and the stray square
        // 31 are not kept.
        QCOMPARE(b.contenu(QStringLiteral("C002.TXT")), octetsDe(lignesRectangle()));
    }

    void ouvrir_annule()
    {
        Banc b;
        b.dessine(QStringLiteral("p5>30"));
        // "Ne pas enregistrer" lets the picker open, but `choix` is empty, so the picker cancels.
        b.fakes.messages.choixScriptes.enqueue(1);
        b.fenetre->ouvrir();
        // The drawing stays, and so do its unsaved changes: Quit asks again.
        QCOMPARE(b.dessin(), QStringLiteral("30:05"));
        QVERIFY(b.fenetre->plan().modifie());
        QCOMPARE(b.titresSelecteur.size(), 1);
        // Answer 2 is "Annuler", so quitting asks the same question a second time and stops.
        b.fakes.messages.choixScriptes.enqueue(2);
        b.fenetre->quitter();
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList(2, QStringLiteral("Enregistrer les modifications de « nouveau circuit » ?")));
    }

    void enregistrer_sous_laisse_l_original()
    {
        Banc b;
        // Numbers 1, 2 and 4 are taken, so the next free name is C003.
        for (const QString &nom : {u"C001.TXT"_s, u"C002.TXT"_s, u"C004.TXT"_s})
            b.ecrit(nom, lignesRectangle());
        b.choix.enqueue(QStringLiteral("C002.TXT"));
        b.fenetre->ouvrir();
        // A stray piece off the loop, written as grass.
        b.dessine(QStringLiteral("c2>20"));

        QVERIFY(b.fenetre->enregistrerSous());
        QCOMPARE(b.fakes.messages.textes().last(),
                 QStringLiteral("Le circuit est sauvé sous le nom C003.TXT"));
        // The opened C002 keeps its bytes and the new C003 gets the rectangle lines, the stray
        // square written as grass.
        QCOMPARE(b.contenu(QStringLiteral("C002.TXT")), octetsDe(lignesRectangle()));
        QCOMPARE(b.contenu(QStringLiteral("C003.TXT")), octetsDe(lignesRectangle()));
        QCOMPARE(b.nomFichier(), QStringLiteral("C003.TXT"));
        QVERIFY(!b.fenetre->plan().modifie());
    }

    void effacer()
    {
        Banc b;
        for (const QString &nom : {u"C001.TXT"_s, u"C002.TXT"_s, u"C003.TXT"_s, u"C004.TXT"_s, u"C005.TXT"_s})
            b.ecrit(nom, lignesRectangle());
        b.choix.enqueue(QStringLiteral("C005.TXT"));
        b.fenetre->ouvrir();
        b.dessine(QStringLiteral("p1>30"));
        b.fakes.messages.appels.clear();

        // The file being edited is refused.
        b.choix.enqueue(QStringLiteral("C005.TXT"));
        b.fenetre->effacer();
        QCOMPARE(b.titresSelecteur.last(), QStringLiteral("KAVRILO : effacer un circuit"));
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{u"Vous ne pouvez pas effacer le fichier sur lequel vous travaillez"_s});
        QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Avertissement);
        QVERIFY(QFile::exists(b.chemin(QStringLiteral("C005.TXT"))));

        // No keeps the file; Yes erases it. No save-changes question either way.
        b.fakes.messages.appels.clear();
        // The first erase is answered No and the second Yes; the second picks "c003.txt" in lower
        // case, which reaches the same file.
        b.fakes.messages.reponses.enqueue(Messages::Reponse::Non);
        b.fakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        b.choix.enqueue(QStringLiteral("C003.TXT"));
        b.fenetre->effacer();
        QVERIFY(QFile::exists(b.chemin(QStringLiteral("C003.TXT"))));
        b.choix.enqueue(QStringLiteral("c003.txt"));
        b.fenetre->effacer();
        QVERIFY(!QFile::exists(b.chemin(QStringLiteral("C003.TXT"))));
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList({u"On efface C003.TXT"_s, u"On efface C003.TXT"_s}));
        QCOMPARE(b.fakes.messages.appels.at(0).boutons, Messages::Boutons::OuiNon);
        QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Question);
        // Erasing another file leaves the drawing and its unsaved change as they were.
        QCOMPARE(b.dessin(), QStringLiteral("1:07 2:01 3:01 4:03 8:04 9:01 10:01 11:06 30:01"));
        QVERIFY(b.fenetre->plan().modifie());

        // Cancelled picker: nothing at all.
        b.fakes.messages.appels.clear();
        // `choix` is empty here, so the picker cancels and no message is shown.
        b.fenetre->effacer();
        QCOMPARE(b.fakes.messages.appels.size(), 0);

        // The gap is filled by the next new circuit.
        b.fakes.messages.choixScriptes.enqueue(0);
        b.fenetre->nouveau(); // answered "Enregistrer": C005 saved
        b.dessine(kBoucle);
        b.fakes.messages.appels.clear();
        QVERIFY(b.fenetre->enregistrer());
        // The erased C003 is the lowest free name, so the new circuit takes it.
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{QStringLiteral("Le circuit est sauvé sous le nom C003.TXT")});
    }

    void question_enregistrer_data()
    {
        QTest::addColumn<QString>("commande");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QString>("dessin");      // drawn on the board before the command
        QTest::addColumn<bool>("poursuit");       // the command went on
        QTest::addColumn<bool>("ecrit");          // a circuit file was written
        QTest::addColumn<QStringList>("messages");

        // The answer numbers are the button order of the save question.
        const int oui = 0;     // "Enregistrer"
        const int non = 1;     // "Ne pas enregistrer"
        const int annuler = 2; // "Annuler"
        const QString q = QStringLiteral("Enregistrer les modifications de « nouveau circuit » ?");
        const QString sauve = QStringLiteral("Le circuit est sauvé sous le nom C001.TXT");
        const QString oubli = QStringLiteral("Vous avez oublié la case Départ !");
        // "fermer": the title bar's close box, which asks as "&Quitter" does.
        for (const char *c : {"nouveau", "ouvrir", "quitter", "fermer"}) {
            // Each command gets five rows: yes, no, cancel, a yes whose save is refused, and an
            // unchanged drawing.
            const QString cmd = QLatin1String(c);
            QTest::addRow("%s yes", c) << cmd << oui << kBoucle << true << true << QStringList({q, sauve});
            QTest::addRow("%s no", c) << cmd << non << kBoucle << true << false << QStringList({q});
            QTest::addRow("%s cancel", c) << cmd << annuler << kBoucle << false << false << QStringList({q});
            // Yes but the save is refused: the command stops and the drawing stays.
            QTest::addRow("%s yes refused", c) << cmd << oui << u"p1>3"_s << false << false << QStringList({q, oubli});
            // Nothing drawn means nothing to save, so the command goes on with no question.
            QTest::addRow("%s unchanged", c) << cmd << oui << u""_s << true << false << QStringList();
        }
    }

    void question_enregistrer()
    {
        QFETCH(QString, commande);
        QFETCH(int, reponse);
        QFETCH(QString, dessin);
        QFETCH(bool, poursuit);
        QFETCH(bool, ecrit);
        QFETCH(QStringList, messages);

        Banc b;
        // C009 is there for ouvrir to pick; a save of the new drawing takes C001, so C001's
        // presence tells whether anything was written.
        b.ecrit(QStringLiteral("C009.TXT"), lignesRectangle());
        b.dessine(dessin);
        const QString avant = b.dessin();
        // Shown so that quit and close can be checked by the window becoming hidden.
        b.fenetre->show();
        b.fakes.messages.choixScriptes.enqueue(reponse);
        b.choix.enqueue(QStringLiteral("C009.TXT"));

        if (commande == QLatin1String("nouveau"))
            b.fenetre->nouveau();
        else if (commande == QLatin1String("ouvrir"))
            b.fenetre->ouvrir();
        else if (commande == QLatin1String("fermer"))
            b.fenetre->close();
        else
            b.fenetre->quitter();

        QCOMPARE(b.fakes.messages.textes(), messages);
        if (!messages.isEmpty()) {
            QCOMPARE(b.fakes.messages.appels.at(0).noms,
                     (QStringList{u"Enregistrer"_s, u"Ne pas enregistrer"_s, u"Annuler"_s}));
            QCOMPARE(b.fakes.messages.appels.at(0).icone, Messages::Icone::Question);
            QCOMPARE(b.fakes.messages.appels.at(0).titre, kTitre);
        }
        // Only a "yes" whose save succeeds creates C001.
        QCOMPARE(QFile::exists(b.chemin(QStringLiteral("C001.TXT"))), ecrit);
        if (poursuit) {
            if (commande == QLatin1String("nouveau"))
                QCOMPARE(b.dessin(), QString());
            else if (commande == QLatin1String("ouvrir"))
                QCOMPARE(b.nomFichier(), QStringLiteral("C009.TXT"));
            else
                QVERIFY(!b.fenetre->isVisible());
        } else {
            // A stopped command leaves the drawing, the visible window and the flag, and never
            // opens the picker.
            QCOMPARE(b.dessin(), avant);
            QVERIFY(b.fenetre->isVisible());
            QVERIFY(b.fenetre->plan().modifie());
            QVERIFY(b.titresSelecteur.isEmpty());
        }
    }

    void question_nomme_le_fichier()
    {
        Banc b;
        // Lower-case file name; the question below shows it as "C007.TXT".
        b.ecrit(QStringLiteral("c007.txt"), lignesRectangle());
        b.choix.enqueue(QStringLiteral("c007.txt"));
        b.fenetre->ouvrir();
        b.dessine(QStringLiteral("p2>30"));
        b.fakes.messages.choixScriptes.enqueue(2);
        b.fenetre->quitter();
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{QStringLiteral("Enregistrer les modifications de « C007.TXT » ?")});
    }

    void le_vrai_selecteur()
    {
        Banc b;
        // An empty selector brings back the real picker dialog, driven by the timers below.
        b.fenetre->setSelecteur({});
        b.ecrit(u"C001.TXT"_s, lignesRectangle());
        b.ecrit(u"C002.TXT"_s, lignesRectangle());
        // A media filter set beforehand, checked afterwards to be given back.
        b.etat.filtreMedia = u"*.WAV"_s;
        QString titre;
        bool pasDeFichierVisible = true;
        QStringList proposes;
        // Picks C002.TXT in the picker once it is up.
        QTimer minuterie;
        // Polls every 5 ms until the modal dialog named "ouvrir" is visible, then reads it and
        // clicks OK once.
        minuterie.setInterval(5);
        connect(&minuterie, &QTimer::timeout, this, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QLatin1String("ouvrir") || !w->isVisible())
                return;
            minuterie.stop();
            titre = w->windowTitle();
            // Records whether btn_abandonner is visible; it must be hidden in this dialog.
            pasDeFichierVisible = w->findChild<QPushButton *>(u"btn_abandonner"_s)->isVisible();
            auto *fichiers = w->findChild<QListWidget *>(u"liste_fichiers"_s);
            for (int i = 0; i < fichiers->count(); ++i)
                proposes.append(fichiers->item(i)->text());
            // MatchFixedString matches regardless of case, so the listed name's case does not
            // matter.
            const auto trouves = fichiers->findItems(u"C002.TXT"_s, Qt::MatchFixedString);
            if (!trouves.isEmpty())
                trouves.first()->setSelected(true);
            w->findChild<QPushButton *>(u"btn_ok"_s)->click();
        });
        // After 8 seconds any modal still open is closed, so a failed search cannot hang the test.
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, this, [] {
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        minuterie.start();
        garde.start(8000);

        // ouvrir blocks in the dialog's own loop while the timers above fire.
        b.fenetre->ouvrir();

        QCOMPARE(titre, u"KAVRILO : ouvrir un circuit"_s);
        QVERIFY(!pasDeFichierVisible);
        QVERIFY(proposes.contains(u"C001.TXT"_s, Qt::CaseInsensitive));
        QCOMPARE(b.nomFichier(), u"C002.TXT"_s);
        QCOMPARE(b.dessin(), u"1:07 2:01 3:01 4:03 8:04 9:01 10:01 11:06"_s);
        // The editor's media filter is given back.
        QCOMPARE(b.etat.filtreMedia, u"*.WAV"_s);
    }

    void ouvert_par_le_menu_outils()
    {
        Banc b;
        Editeur editeur(b.contexte);
        editeur.show();
        QString ouverte;
        QTimer minuterie;
        minuterie.setInterval(5);
        // Records the first visible modal's name and title, then closes it so trigger() returns.
        connect(&minuterie, &QTimer::timeout, this, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w->isVisible()) {
                minuterie.stop();
                ouverte = w->objectName() + QLatin1Char('|') + w->windowTitle();
                w->close();
            }
        });
        minuterie.start();
        // The Circuit action opens the circuit editor as a modal window named p_plan.
        editeur.findChild<QAction *>(u"M_Circuit"_s)->trigger();
        QCOMPARE(ouverte, u"p_plan|KAVRILO : éditeur de circuits"_s);
    }

    // The "Edition" menu names the change, its keys undo and redo it, and
    // the squares show the drawing as it comes back.
    void annuler_et_retablir_au_clavier()
    {
        Banc b;
        PPlan &f = *b.fenetre;
        f.show();
        // Key clicks reach the shortcuts only once the window is active.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto *annuler = f.findChild<QAction *>(u"M_annuler"_s);
        auto *retablir = f.findChild<QAction *>(u"M_retablir"_s);
        QVERIFY(annuler && retablir);
        QStringList menu;
        for (QAction *a : f.findChild<QMenu *>(u"M_edition"_s)->actions())
            menu.append(a->text());
        // Both actions start disabled with an empty stack.
        QCOMPARE(menu, QStringList({u"Annuler"_s, u"Rétablir"_s}));
        QVERIFY(!annuler->isEnabled());
        QVERIFY(!retablir->isEnabled());

        // Three changes: start at 1, bend at 2, bend copied onto 9.
        b.dessine(u"p7>1 p3>2 c2>9"_s);
        QCOMPARE(annuler->text(), u"Annuler la copie d'un virage"_s);
        // " *" after the title marks unsaved changes.
        QCOMPARE(f.windowTitle(), kTitre + u" *"_s);

        struct Touche
        {
            Qt::KeyboardModifiers modifieurs;
            Qt::Key touche;
            QString dessin;
            QString annuler;
            QString retablir;
        };
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlMaj = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl+Z twice undoes the copy then the bend; Ctrl+Y redoes the bend; Ctrl+Shift+Z redoes
        // the copy, leaving nothing to redo, so the item reads plain "Rétablir".
        const QList<Touche> touches = {
            {ctrl, Qt::Key_Z, u"1:07 2:03"_s, u"Annuler la pose d'un virage"_s,
             u"Rétablir la copie d'un virage"_s},
            {ctrl, Qt::Key_Z, u"1:07"_s, u"Annuler la pose de la case Départ"_s,
             u"Rétablir la pose d'un virage"_s},
            {ctrl, Qt::Key_Y, u"1:07 2:03"_s, u"Annuler la pose d'un virage"_s,
             u"Rétablir la copie d'un virage"_s},
            {ctrlMaj, Qt::Key_Z, u"1:07 2:03 9:03"_s, u"Annuler la copie d'un virage"_s,
             u"Rétablir"_s},
        };
        for (const Touche &t : touches) {
            QTest::keyClick(&f, t.touche, t.modifieurs);
            QCOMPARE(b.dessin(), t.dessin);
            QCOMPARE(annuler->text(), t.annuler);
            QCOMPARE(retablir->text(), t.retablir);
            // After each key the square pictures must follow the restored codes.
            for (int k = 1; k <= 35; ++k) {
                const int piece = PlanCircuit::piece_du_code(f.plan().code(k));
                QCOMPARE(f.carre(k)->pixmap().isNull(), piece == 0);
            }
        }

        // Undone to the empty board of the start: nothing left to save.
        for (int i = 0; i < 3; ++i)
            annuler->trigger();
        // Three undos reach the empty board, which is the clean state: the plain title comes back.
        QCOMPARE(b.dessin(), QString());
        QCOMPARE(f.windowTitle(), kTitre);
        // Quitting clean asks nothing and hides the window.
        f.quitter();
        QVERIFY(b.fakes.messages.appels.isEmpty());
        QVERIFY(!f.isVisible());
    }

    // A save is the clean state: undoing past it asks again, coming back to
    // it asks nothing, and a save after an undo writes the earlier bytes.
    void annuler_autour_d_un_enregistrement()
    {
        Banc b;
        b.ecrit(u"C001.TXT"_s, lignesRectangle());
        const QByteArray original = b.contenu(u"C001.TXT"_s);
        b.choix.enqueue(u"C001.TXT"_s);
        b.fenetre->ouvrir();
        auto *annuler = b.fenetre->findChild<QAction *>(u"M_annuler"_s);
        auto *retablir = b.fenetre->findChild<QAction *>(u"M_retablir"_s);
        QVERIFY(!annuler->isEnabled());

        // A piece off the loop: written as grass, but a change of the drawing.
        b.dessine(u"p5>30"_s);
        // Square 30 is off the loop, so the save writes the original bytes while still counting as
        // a save.
        QVERIFY(b.fenetre->enregistrer());
        QCOMPARE(b.contenu(u"C001.TXT"_s), original);
        QCOMPARE(b.fenetre->windowTitle(), kTitre);
        // Shortening the loop changes the file.
        b.dessine(u"p3>3 p6>10"_s);
        // A bend at 3 and one at 10 shorten the loop, so the bytes differ.
        QVERIFY(b.fenetre->enregistrer());
        const QByteArray court = b.contenu(u"C001.TXT"_s);
        QVERIFY(court != original);

        // Undoing past the save marks the drawing changed; redoing back to it is clean again.
        annuler->trigger();
        QVERIFY(b.fenetre->plan().modifie());
        QCOMPARE(b.fenetre->windowTitle(), kTitre + u" *"_s);
        retablir->trigger();
        QVERIFY(!b.fenetre->plan().modifie());
        QCOMPARE(b.fenetre->windowTitle(), kTitre);
        // Clean, so nouveau asks nothing.
        b.fenetre->nouveau();
        QVERIFY(b.fakes.messages.textes().isEmpty());

        b.choix.enqueue(u"C001.TXT"_s);
        b.fenetre->ouvrir();
        // A freshly opened file starts with an empty undo stack.
        QVERIFY(!annuler->isEnabled());
        b.dessine(u"p3>3 p6>10"_s);
        annuler->trigger();
        // Two undos bring back the drawing as opened, which is the clean state.
        annuler->trigger();
        QVERIFY(!b.fenetre->plan().modifie());
        // The circuit as opened, saved again: the same bytes.
        QVERIFY(b.fenetre->enregistrer());
        // The file on disk already held the shortened loop, so saving the drawing as opened writes
        // the same bytes.
        QCOMPARE(b.contenu(u"C001.TXT"_s), court);
    }

    // Changes kept from an earlier session come back over their file,
    // unsaved: the label names the file and nothing is written.
    void modifications_retrouvees()
    {
        Banc b;
        b.ecrit(u"C002.TXT"_s, lignesRectangle());
        const QByteArray original = b.contenu(u"C002.TXT"_s);
        QStringList copie = lignesRectangle();
        copie[29] = u"os0000"_s;
        // The kept changes are laid over C002 without writing it.
        b.fenetre->chargeModifications(b.chemin(u"C002.TXT"_s), copie);
        QCOMPARE(b.nomFichier(), u"C002.TXT"_s);
        QCOMPARE(b.dessin(), u"1:07 2:01 3:01 4:03 8:04 9:01 10:01 11:06 30:03"_s);
        QVERIFY(!b.fenetre->carre(30)->pixmap().isNull());
        // Unsaved at once: the title has " *" and the file keeps its bytes.
        QCOMPARE(b.fenetre->windowTitle(), kTitre + u" *"_s);
        QCOMPARE(b.contenu(u"C002.TXT"_s), original);
        // Answer 2 cancels, but the question names the file, not "nouveau circuit".
        b.fakes.messages.choixScriptes.enqueue(2);
        b.fenetre->quitter();
        QCOMPARE(b.fakes.messages.textes(),
                 QStringList{u"Enregistrer les modifications de « C002.TXT » ?"_s});
        // One undo brings back the file as on disk: square 30 empty and the title clean.
        b.fenetre->findChild<QAction *>(u"M_annuler"_s)->trigger();
        QVERIFY(b.fenetre->carre(30)->pixmap().isNull());
        QCOMPARE(b.fenetre->windowTitle(), kTitre);
    }

    void echap_ne_ferme_pas()
    {
        Banc b;
        b.fenetre->show();
        b.dessine(QStringLiteral("p2>3"));
        // Escape must not close the editor, even with unsaved changes.
        QTest::keyClick(b.fenetre.get(), Qt::Key_Escape);
        QVERIFY(b.fenetre->isVisible());
    }

    void circuit_dessine_puis_couru_par_le_jeu()
    {
        Banc b;
        // The eight squares of the top two rows, drawn piece by piece.
        b.dessine(QStringLiteral("p7>1 p1>2 c2>3 p3>4 p6>11 c2>10 c2>9 p4>8 p5>22"));
        QVERIFY(b.fenetre->enregistrer());
        const QString chemin = b.chemin(QStringLiteral("C001.TXT"));
        // The only circuit in the folder is the one the game picks.
        QCOMPARE(choisit_circuit(b.circuits(), b.fakes.hasard), chemin);

        Circuit circuit;
        QVERIFY(circuit.charge(chemin, 2));
        QVERIFY(circuit_valide(circuit.tags()));
        QCOMPARE(circuit.trouve_voiture(1), 0);
        QCOMPARE(circuit.case_visee(1, 3), 3);
        QList<int> parcours;
        // At most 20 steps, stopping at arrival, so a broken route cannot loop forever.
        for (int pas = 0; pas < 20; ++pas) {
            const Circuit::Pas p = circuit.avance_voiture(1);
            parcours.append(p.cellule);
            if (p.arrivee)
                break;
        }
        QCOMPARE(parcours, QList<int>({1, 2, 3, 10, 9, 8, 7, 0}));
        QCOMPARE(circuit.image(0), QStringLiteral("de11.bmp"));
    }
};

// QTEST_MAIN builds a full QApplication, which the widgets, windows and touch events need.
QTEST_MAIN(TestPPlan)
#include "test_pplan.moc"
