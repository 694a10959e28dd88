/*
 * Checks the core text helpers through QtTest's data-driven slots. Each slot named x_data fills a
 * table, and the slot named x reads its columns back with QFETCH by the same name and type; QtTest
 * runs that slot once per row. The helpers covered are French spacing and collation, the 1252 byte
 * codec, line splitting and CR LF joining, key lookup and rewrite in "[KEY]value" texts with a
 * sorted save that offers a retry, list search, shuffled number lists with their random source,
 * and leading-number parsing. File tests work in a fresh QTemporaryDir. FakeMessages records every
 * dialog and hands out queued answers, and LimiteTaille is used to make writes fail so the old
 * file can be checked afterwards.
 */
#include "core/codage1252.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/melange.h"
#include "core/tri.h"
#include "core/typographie.h"
#include "fakes.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using namespace kav;
using namespace kav::essai;
using namespace Qt::StringLiterals;

namespace {

// The pairs of a shuffled list as numbers.
QList<int> paires(const QString &liste)
{
    QList<int> n;
    // Reads two characters at a time; the i + 1 bound drops a trailing odd character, so "0312"
    // gives [3, 12] and "031" gives [3].
    for (int i = 0; i + 1 < liste.size(); i += 2)
        n.append(liste.mid(i, 2).toInt());
    return n;
}

} // namespace

// Every private slot is a test that QtTest runs in declaration order; a slot named x_data only
// supplies the rows for the slot named x, so both names must change together.
class TestTextes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Lists shown on screen, in the order a French reader expects.
    // The spaces that French typography keeps with their sign: before "?",
    // "!", ":", ";" and "»", after "«"; nothing else changes.
    void espacesInsecables_data()
    {
        // Column names and types must match the QFETCH calls in espacesInsecables exactly, or the
        // fetch fails at run time.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        // U+00A0, the no-break space, built once so every expected string below uses the same
        // character.
        const QString n(QChar(0x00A0));
        // Only the space right before the question mark changes; the spaces around the plus sign
        // stay ordinary.
        QTest::newRow("question") << u"Combien font 2 + 2 ?"_s << u"Combien font 2 + 2"_s + n + u"?"_s;
        QTest::newRow("les cinq signes")
            << u"Oui ! Non : peut-être ; « bien » ?"_s
            << u"Oui"_s + n + u"! Non"_s + n + u": peut-être"_s + n + u"; «"_s + n + u"bien"_s + n
                   + u"»"_s + n + u"?"_s;
        // Each space of a run before the sign is converted, not just the last, so two spaces
        // become two no-break spaces.
        QTest::newRow("deux espaces") << u"Quoi  ?"_s << u"Quoi"_s + n + n + u"?"_s;
        // Signs with no space before them are left as they are, which also keeps a time like 8:30
        // untouched.
        QTest::newRow("sans espace") << u"Quoi? 8:30"_s << u"Quoi? 8:30"_s;
        // A sign at the very start has nothing before it; only the space before the colon changes.
        QTest::newRow("signe au début") << u"? et :"_s << u"? et"_s + n + u":"_s;
        // The space after an opening guillemet is converted even when nothing follows it.
        QTest::newRow("guillemet à la fin") << u"dit « "_s << u"dit «"_s + n;
        // A line break is not a space, so a sign at the start of the next line stays as written.
        QTest::newRow("retour à la ligne gardé") << u"Quoi\n?"_s << u"Quoi\n?"_s;
        // Empty input gives empty output rather than failing.
        QTest::newRow("vide") << QString() << QString();
    }
    void espacesInsecables()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        QCOMPARE(espaces_insecables(texte), attendu);
    }

    void ordreFrancais_data()
    {
        QTest::addColumn<QStringList>("melanges");
        QTest::addColumn<QStringList>("tries");
        // É sorts next to E rather than after Z, where its code point would put it.
        QTest::newRow("accent pres de sa lettre")
            << QStringList{u"Zoologie"_qs, u"Éveil"_qs, u"Ecole"_qs, u"eau"_qs}
            << QStringList{u"eau"_qs, u"Ecole"_qs, u"Éveil"_qs, u"Zoologie"_qs};
        // Case plays no part: A comes before a2, and b before C.
        QTest::newRow("casse ignoree") << QStringList{u"b"_qs, u"A"_qs, u"a2"_qs, u"C"_qs}
                                       << QStringList{u"A"_qs, u"a2"_qs, u"b"_qs, u"C"_qs};
        // Digit runs compare by value, so 2 comes before 10 as a reader counts.
        QTest::newRow("nombres") << QStringList{u"Série 10"_qs, u"Série 2"_qs, u"Série 1"_qs}
                                 << QStringList{u"Série 1"_qs, u"Série 2"_qs, u"Série 10"_qs};
        // Accent, case and number rules together, as a file list shows them: img9.bmp before
        // IMG10.BMP.
        QTest::newRow("noms de fichiers") << QStringList{u"ÉTÉ.BMP"_qs, u"IMG10.BMP"_qs, u"img9.bmp"_qs, u"ZEBRE.BMP"_qs, u"ECHO.BMP"_qs}
                                          << QStringList{u"ECHO.BMP"_qs, u"ÉTÉ.BMP"_qs, u"img9.bmp"_qs, u"IMG10.BMP"_qs, u"ZEBRE.BMP"_qs};
        // Œ sorts as the two letters O and E, so Œuf falls between Od and Oz; Ç sorts as C, before
        // Cylindre.
        QTest::newRow("ligature et cedille") << QStringList{u"Cylindre"_qs, u"Œuf"_qs, u"Ça"_qs, u"Oz"_qs, u"Od"_qs}
                                             << QStringList{u"Ça"_qs, u"Cylindre"_qs, u"Od"_qs, u"Œuf"_qs, u"Oz"_qs};
    }

    void ordreFrancais()
    {
        QFETCH(QStringList, melanges);
        QFETCH(QStringList, tries);
        // trie_francais sorts the list in place, so the fetched copy becomes the result.
        trie_francais(melanges);
        QCOMPARE(melanges, tries);
        // A negative result means the first name comes first.
        QVERIFY(compare_francais(u"Éveil"_qs, u"Zoologie"_qs) < 0);
        // Names differing only in case compare equal; their relative order after a sort is pinned
        // down by ordreFrancaisParCles.
        QCOMPARE(compare_francais(u"abc"_qs, u"ABC"_qs), 0);
    }

    // The sort works with collation keys made once per name: whatever order
    // the names come in, it must give what a stable sort comparing the names
    // themselves gives, equal names (case, leading zeros) in the order given,
    // and tell whether there were equal names.
    void ordreFrancaisParCles_data()
    {
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<bool>("egaux");
        // None of these names may compare equal to another: spaces, hyphen and underscore, ß
        // against ss, Œuf against oeuf, a null name, a letter outside Latin, one outside the
        // 16-bit range and a run of twenty nines past any 64-bit integer must all be told apart.
        QTest::newRow("tous differents")
            << QStringList{u"Zoologie"_qs, u"Éveil"_qs, u"eau"_qs, u"Ecole"_qs, u"Œuf"_qs, u"oeuf"_qs,
                           u"Ça"_qs, u"Série 10"_qs, u"Série 2"_qs, u"a b"_qs, u"ab"_qs, u"a-b"_qs,
                           u"a_b"_qs, u"Straße"_qs, u"strasse"_qs, QString(), u"Ω"_qs,
                           u"img99999999999999999999.bmp"_qs, u"img100.bmp"_qs, u"\U00010400"_qs}
            << false;
        // The spellings of chat.bmp differ only in case, so several names compare equal and the
        // flag is set.
        QTest::newRow("casse seule")
            << QStringList{u"chat.bmp"_qs, u"CHIEN.BMP"_qs, u"CHAT.BMP"_qs, u"Chat.Bmp"_qs, u"âne.bmp"_qs}
            << true;
        // img1, img01 and IMG001 compare equal because leading zeros carry no value.
        QTest::newRow("zeros en tete")
            << QStringList{u"img1.bmp"_qs, u"IMG001.BMP"_qs, u"img2.bmp"_qs, u"img01.bmp"_qs, u"img10.bmp"_qs}
            << true;
        QStringList jumeaux; // enough names for the sort to leave insertion sorting
        // i % 4 picks a spelling and i % 7 a digit, so i = 0 gives CHAT0.bmp and i = 29 gives
        // chat1.bmp; the same pair recurs every 28 names, giving many equal names.
        for (int i = 0; i < 48; ++i)
            jumeaux << QStringList{u"CHAT"_qs, u"chat"_qs, u"Chat"_qs, u"chât"_qs}.at(i % 4)
                           + QString::number(i % 7) + u".bmp"_qs;
        QTest::newRow("beaucoup d'egaux") << jumeaux << true;
        // A single name has nothing to equal, so the flag stays false.
        QTest::newRow("un seul") << QStringList{u"seul"_qs} << false;
        // An empty list must sort to itself and report no equal names.
        QTest::newRow("aucun") << QStringList{} << false;
    }

    void ordreFrancaisParCles()
    {
        QFETCH(QStringList, noms);
        QFETCH(bool, egaux);
        // A strict less-than built on compare_francais, so std::stable_sort below keeps equal
        // names in their starting order and gives the reference result.
        const auto avant = [](const QString &a, const QString &b) { return compare_francais(a, b) < 0; };
        // Several starting orders: as written, reversed, and each rotation.
        QList<QStringList> departs{noms, QStringList(noms.crbegin(), noms.crend())};
        // Rotation r moves the first r names to the end: with five names, r = 2 gives names 2, 3,
        // 4, 0, 1; lists of zero or one name add no rotation.
        for (qsizetype r = 1; r < noms.size(); ++r)
            departs.append(noms.mid(r) + noms.first(r));
        for (const QStringList &depart : std::as_const(departs)) {
            QStringList attendu = depart;
            std::stable_sort(attendu.begin(), attendu.end(), avant);
            QStringList tries = depart;
            trie_francais(tries);
            // The result must match the stable reference name for name, so equal names must keep
            // the order they arrived in.
            QCOMPARE(tries, attendu);
            QStringList tries2 = depart;
            // trie_francais_sans_egaux returns true only when no two names compared equal, and
            // must sort exactly like trie_francais.
            QCOMPARE(trie_francais_sans_egaux(tries2), !egaux);
            QCOMPARE(tries2, attendu);
        }
    }

    void allerRetour256Octets()
    {
        // Every byte value from 0 to 255, once each.
        QByteArray tous;
        for (int i = 0; i < 256; ++i)
            tous.append(static_cast<char>(i));
        // The round trip holds only if decode1252 maps each byte to its own character and
        // encode1252 maps it back.
        QCOMPARE(encode1252(decode1252(tous)), tous);
        // Bytes 0x80, 0xE9 and 0x9C decode to the euro sign, é and œ.
        QCOMPARE(decode1252(QByteArray("\x80\xe9\x9c")), QStringLiteral("€éœ"));
        // A character with no byte in the table is written as a question mark.
        QCOMPARE(encode1252(QStringLiteral("Ω")), QByteArray("?"));

        // Through a file: every byte but CR and LF (which end the line)
        // survives a read and a save; the save only adds the CR LF of the
        // last line.
        QTemporaryDir dir;
        const QString chemin = dir.filePath(QStringLiteral("tout.txt"));
        QByteArray sansCr = tous;
        // CR at index 13 is removed before LF at index 10; the other order would shift CR to index
        // 12 and remove byte 14 instead.
        sansCr.remove(13, 1);
        sansCr.remove(10, 1);
        ecrit_brut(chemin, sansCr);
        const QStringList lignes = lit_lignes(chemin);
        // With no CR or LF left, the other 254 bytes, NUL included, read as one line.
        QCOMPARE(lignes.size(), 1);
        QVERIFY(ecrit_lignes(chemin, lignes));
        // The save adds CR LF after the single line and changes none of the bytes in it.
        QCOMPARE(lit_brut(chemin), sansCr + "\r\n");
    }

    void decoupeLignes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        // Empty input gives no lines at all, unlike a lone CR LF, which gives one empty line.
        QTest::newRow("vide") << QByteArray() << QStringList();
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
        QTest::newRow("CR seul") << QByteArray("a\rb\r") << QStringList{u"a"_qs, u"b"_qs};
        // A lone LF ends a line too, as any Unix tool writes it.
        QTest::newRow("LF seul") << QByteArray("a\nb\r\n") << QStringList{u"a"_qs, u"b"_qs};
        // A terminator at the very end closes the last line and adds no empty line after it.
        QTest::newRow("LF final") << QByteArray("a\n") << QStringList{u"a"_qs};
        QTest::newRow("LF partout") << QByteArray("a\n\nb\n") << QStringList{u"a"_qs, QString(), u"b"_qs};
        QTest::newRow("melange") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
        // LF followed by CR is two line ends, unlike CR followed by LF, so an empty line appears
        // between them.
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << QStringList{u"a"_qs, QString(), u"b"_qs};
        QTest::newRow("derniere sans CR") << QByteArray("a\r\nb") << QStringList{u"a"_qs, u"b"_qs};
        QTest::newRow("lignes vides") << QByteArray("a\r\n\r\nb") << QStringList{u"a"_qs, QString(), u"b"_qs};
        // The first CR ends a; the CR LF after it ends an empty line.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << QStringList{u"a"_qs, QString(), u"b"_qs};
        QTest::newRow("une ligne vide") << QByteArray("\r\n") << QStringList{QString()};
        // Byte 0xE8 decodes to è.
        QTest::newRow("accents") << QByteArray("th\xe8me\r\n") << QStringList{u"thème"_qs};
    }

    void decoupeLignes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QCOMPARE(decoupe_lignes(octets), lignes);
    }

    void ecritureTermineChaqueLigneParCrLf()
    {
        // Every line, the empty one and the last included, gets CR LF, and é and € are encoded as
        // 0xE9 and 0x80.
        QCOMPARE(assemble_lignes({u"a"_qs, QString(), u"é€"_qs}), QByteArray("a\r\n\r\n\xe9\x80\r\n"));
    }

    void fichierExisteEtLitFichier_data()
    {
        QTest::addColumn<QString>("nom");     // asked for
        QTest::addColumn<QString>("surDisque"); // created, "" for none
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("texte");
        QTest::newRow("absent") << u"absent.txt"_qs << QString() << QByteArray() << false << QString();
        QTest::newRow("nom vide") << QString() << QString() << QByteArray() << false << QString();
        // The name asked for is the folder that writing sous/x.txt creates, so it does not count
        // as a file and reads as empty text.
        QTest::newRow("dossier") << u"sous"_qs << u"sous/x.txt"_qs << QByteArray("x") << false << QString();
        // An empty file exists but holds no text.
        QTest::newRow("vide") << u"v.txt"_qs << u"v.txt"_qs << QByteArray() << true << QString();
        // lit_fichier returns the lines rejoined with CR LF, so the last line gains one it did not
        // have.
        QTest::newRow("sans CR final") << u"a.txt"_qs << u"a.txt"_qs << QByteArray("a\r\nb") << true
                                       << u"a\r\nb\r\n"_qs;
        // The lookup ignores case: asking for RAPPEL.DAT reads Rappel.dat.
        QTest::newRow("autre casse") << u"RAPPEL.DAT"_qs << u"Rappel.dat"_qs << QByteArray("[X]1\r\n")
                                     << true << u"[X]1\r\n"_qs;
    }

    void fichierExisteEtLitFichier()
    {
        QFETCH(QString, nom);
        QFETCH(QString, surDisque);
        QFETCH(QByteArray, octets);
        QFETCH(bool, existe);
        QFETCH(QString, texte);
        QTemporaryDir dir;
        // Rows with no name on disk create nothing, so the folder stays empty.
        if (!surDisque.isEmpty())
            ecrit_brut(dir.filePath(surDisque), octets);
        // An empty name stays a null path instead of becoming the temporary folder's own path,
        // which is a folder and would test something else.
        const QString chemin = nom.isEmpty() ? QString() : dir.filePath(nom);
        QCOMPARE(fichier_existe(chemin), existe);
        QCOMPARE(lit_fichier(chemin), texte);
    }

    void valeurCle_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("valeur");
        // The value runs from just after the key to the end of the line.
        QTest::newRow("debut de ligne") << u"[B]"_qs << u"[A]1\r\n[B]2\r\n"_qs << u"2"_qs;
        // The key can sit anywhere in a line; text before it is ignored.
        QTest::newRow("milieu de ligne") << u"[B]"_qs << u"x [B]reste de la ligne\r\ny\r\n"_qs
                                         << u"reste de la ligne"_qs;
        // Spaces are trimmed from both ends of the value.
        QTest::newRow("espaces otes") << u"[A]"_qs << u"[A]   12/05/2026  \r\n"_qs << u"12/05/2026"_qs;
        QTest::newRow("sans valeur") << u"[A]"_qs << u"[A]\r\n[B]2\r\n"_qs << QString();
        // Only the first occurrence counts.
        QTest::newRow("premiere occurrence") << u"[A]"_qs << u"[A]1\r\n[A]2\r\n"_qs << u"1"_qs;
        // A last line without CR LF still ends the value at the end of the text.
        QTest::newRow("derniere ligne sans CR LF") << u"[B]"_qs << u"[A]1\r\n[B]2"_qs << u"2"_qs;
        // Unlike file names, keys match case exactly, so [a] does not find [A].
        QTest::newRow("autre casse") << u"[a]"_qs << u"[A]1\r\n"_qs << QString();
        QTest::newRow("absente") << u"[C]"_qs << u"[A]1\r\n"_qs << QString();
        QTest::newRow("texte vide") << u"[A]"_qs << QString() << QString();
        // Only CR LF ends a value; a lone LF stays inside it, unlike decoupe_lignes, which splits
        // there.
        QTest::newRow("LF seul dans la valeur") << u"[A]"_qs << u"[A]1\n2\r\n"_qs << u"1\n2"_qs;
    }

    void valeurCle()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(QString, valeur);
        FakeMessages messages;
        QCOMPARE(valeur_cle(cle, texte, &messages), valeur);
        // A key written with brackets raises no warning.
        QVERIFY(messages.appels.isEmpty());
    }

    void valeurCleSansCrochetsPrevientEtCherche()
    {
        FakeMessages messages;
        // Without brackets the key is still searched for: NOTIF is found inside [NOTIF], and the
        // value is what follows it, the closing bracket included.
        QCOMPARE(valeur_cle(u"NOTIF"_qs, u"[NOTIF]oui\r\n"_qs, &messages), u"]oui"_qs);
        // The warning is shown once, and the search goes on after it.
        QCOMPARE(messages.appels.size(), 1);
        const auto &a = messages.appels.first();
        QCOMPARE(a.texte, u"Attention : Erreur dans la clé NOTIF\r\nLe programme va néanmoins continuer."_qs);
        QCOMPARE(a.titre, u"Débogage programme."_qs);
        QCOMPARE(a.icone, Messages::Icone::Avertissement);
    }

    void changeCle_data()
    {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<QString>("resultat");
        // Only the value of the matching line changes; the lines around it stay.
        QTest::newRow("remplace") << u"[B]"_qs << u"[A]1\r\n[B]2\r\n[C]3\r\n"_qs << u"9"_qs
                                  << u"[A]1\r\n[B]9\r\n[C]3\r\n"_qs;
        QTest::newRow("premiere occurrence") << u"[A]"_qs << u"[A]1\r\n[A]2\r\n"_qs << u"x"_qs
                                             << u"[A]x\r\n[A]2\r\n"_qs;
        // The new value is written as given, spaces included, with no trimming.
        QTest::newRow("valeur telle quelle") << u"[A]"_qs << u"[A] 1\r\n"_qs << u" 3 "_qs << u"[A] 3 \r\n"_qs;
        // A missing key is added as a new line at the end, after the last line is closed with CR
        // LF.
        QTest::newRow("ajoutee") << u"[B]"_qs << u"[A]1"_qs << u"2"_qs << u"[A]1\r\n[B]2\r\n"_qs;
        // An empty text counts as one empty line, so the result starts with CR LF before the added
        // key.
        QTest::newRow("texte vide") << u"[B]"_qs << QString() << u"2"_qs << u"\r\n[B]2\r\n"_qs;
        // Rewriting a last line without CR LF closes it with CR LF.
        QTest::newRow("derniere ligne sans CR LF") << u"[A]"_qs << u"[A]1"_qs << u"2"_qs << u"[A]2\r\n"_qs;
    }

    void changeCle()
    {
        QFETCH(QString, cle);
        QFETCH(QString, texte);
        QFETCH(QString, valeur);
        QFETCH(QString, resultat);
        QCOMPARE(change_cle(cle, texte, valeur), resultat);
    }

    void clesSurUnTexteLong()
    {
        // Past 32 767 characters, where 16-bit positions would wrap.
        const QString debut = QString(40000, QLatin1Char('x')) + u"\r\n"_qs;
        // The key goes after 40 002 characters, past the 32 767 mark.
        const QString texte = change_cle(u"[FIN]"_qs, debut, u"1"_qs);
        QCOMPARE(valeur_cle(u"[FIN]"_qs, texte), u"1"_qs);
        // Rewriting finds that same line instead of adding a second one.
        QCOMPARE(change_cle(u"[FIN]"_qs, texte, u"2"_qs), debut + u"[FIN]2\r\n"_qs);
    }

    void ecritClesTriees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("fichier");
        // Lines come out sorted by key, and a key with no value is dropped.
        QTest::newRow("valeur vide omise") << u"[B]2\r\n[A]1\r\n[C]\r\n"_qs << QByteArray("[A]1\r\n[B]2\r\n");
        // Empty lines are dropped, and case does not affect the order of [b] and [A].
        QTest::newRow("ligne vide omise, casse ignoree") << u"\r\n[b]2\r\n[A]1\r\n"_qs
                                                        << QByteArray("[A]1\r\n[b]2\r\n");
        // A line without a bracket is kept and sorted with the others.
        QTest::newRow("ligne sans crochet gardee") << u"zut\r\n[A]1\r\n"_qs << QByteArray("[A]1\r\nzut\r\n");
        // The text is saved in the 1252 code page: é as 0xE9 and à as 0xE0.
        QTest::newRow("accents") << u"[NOTIFICATION_MAJ]déjà\r\n"_qs
                                 << QByteArray("[NOTIFICATION_MAJ]d\xe9j\xe0\r\n");
        // Nothing left after dropping empty lines gives an empty file.
        QTest::newRow("rien") << u"\r\n"_qs << QByteArray();
    }

    void ecritClesTriees()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, fichier);
        QTemporaryDir dir;
        const QString chemin = dir.filePath(u"Rappel.dat"_qs);
        // Old content is written first, so the check shows the file is replaced, not appended to.
        ecrit_brut(chemin, "ancien\r\n");
        FakeMessages messages;
        // On success the write returns true and asks nothing.
        QVERIFY(ecrit_cles_triees(chemin, texte, messages));
        QCOMPARE(lit_brut(chemin), fichier);
        QVERIFY(messages.appels.isEmpty());
    }

    // The retry question after a failed write, answered Yes (the second try
    // works), No, or Yes when the second try fails too: the old file stays
    // whole whenever nothing could be written.
    void ecritClesTrieesReessaie_data()
    {
        QTest::addColumn<Messages::Reponse>("reponse");
        QTest::addColumn<bool>("disqueLibere"); // space comes back while the question is shown
        QTest::addColumn<bool>("ecrit");
        QTest::newRow("Oui puis reussite") << Messages::Reponse::Oui << true << true;
        QTest::newRow("Non") << Messages::Reponse::Non << true << false;
        QTest::newRow("Oui puis echec") << Messages::Reponse::Oui << false << false;
    }

    void ecritClesTrieesReessaie()
    {
        QFETCH(Messages::Reponse, reponse);
        QFETCH(bool, disqueLibere);
        QFETCH(bool, ecrit);
        QTemporaryDir dir;
        const QString chemin = dir.filePath(u"Rappel.dat"_qs);
        ecrit_brut(chemin, "[NOTIFICATION_MAJ]01/01/2026\r\n");
        FakeMessages messages;
        // The fake answers the retry question with this reply.
        messages.reponses.enqueue(reponse);
        // With a limit of 0, the first write fails from its first byte.
        LimiteTaille plein(0);
        if (disqueLibere)
            messages.pendant = [&](const FakeMessages::Appel &) { plein.leve(); };
        const bool resultat = ecrit_cles_triees(chemin, u"[NOTIFICATION_MAJ]02/02/2026\r\n"_qs, messages);
        // Lifted again whatever happened, before the file is read back.
        plein.leve();
        QCOMPARE(resultat, ecrit);
        // One question only: after Yes and a second failure, the write gives up instead of asking
        // again.
        QCOMPARE(messages.appels.size(), 1);
        const auto &a = messages.appels.first();
        QCOMPARE(a.texte, u"Le réseau est occupé. Voulez-vous tenter une nouvelle sauvegarde des modifications ?"_qs);
        QCOMPARE(a.titre, u"Problème temporaire réseau."_qs);
        QCOMPARE(a.icone, Messages::Icone::Avertissement);
        QCOMPARE(a.boutons, Messages::Boutons::OuiNon);
        QCOMPARE(lit_brut(chemin), ecrit ? QByteArray("[NOTIFICATION_MAJ]02/02/2026\r\n")
                                         : QByteArray("[NOTIFICATION_MAJ]01/01/2026\r\n"));
        // No other file is left beside Rappel.dat in any case.
        QCOMPARE(contenu(dir.path()), QStringList{u"Rappel.dat"_qs});
    }

    void ecritureEchoueeGardeLAncienFichier()
    {
        QTemporaryDir dir;
        const QString chemin = dir.filePath(u"SERIE_01.TXT"_qs);
        ecrit_brut(chemin, "002\r\nancien\r\n");
        QString erreur;
        {
            // Fifty lines of 22 characters plus CR LF make 1 200 bytes against a 100-byte limit,
            // so the write fails partway; the limit ends with the block, before the checks.
            LimiteTaille plein(100);
            QVERIFY(!ecrit_lignes(chemin, QStringList(50, u"une ligne assez longue"_qs), &erreur));
        }
        // A failed write also fills the error text.
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lit_brut(chemin), QByteArray("002\r\nancien\r\n"));
        // Nothing else is left in the folder, and the old file still holds its bytes.
        QCOMPARE(contenu(dir.path()), QStringList{u"SERIE_01.TXT"_qs});
    }

    void chercheDansListe_data()
    {
        QTest::addColumn<bool>("sansListe");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("partiel");
        QTest::addColumn<int>("depart");
        QTest::addColumn<int>("index");
        // A null list finds nothing.
        QTest::newRow("pas de liste") << true << u"a"_qs << true << -1 << -1;
        // With partiel, a case-insensitive prefix is enough; a start of -1 searches from the top.
        QTest::newRow("prefixe depuis le haut") << false << u"alpha"_qs << true << -1 << 0;
        // Without partiel the whole name must match, case aside: BETA.bmp finds beta.BMP.
        QTest::newRow("egal, casse ignoree") << false << u"BETA.bmp"_qs << false << -1 << 1;
        // alpha is only a prefix of the names, so it fails without partiel.
        QTest::newRow("egal refuse un prefixe") << false << u"alpha"_qs << false << -1 << -1;
        // The search starts after depart: from 0, index 1 is checked first and ALPHA.BMP at 2 is
        // found.
        QTest::newRow("apres depart") << false << u"ALPHA"_qs << true << 0 << 2;
        // From 2, index 3 has no match, so the search wraps to the top and finds 0.
        QTest::newRow("repart du haut") << false << u"alpha"_qs << true << 2 << 0;
        // From 3, the other entries fail and the search comes back to depart itself, which is
        // checked last.
        QTest::newRow("revient a depart") << false << u"gam"_qs << true << 3 << 3;
        QTest::newRow("absent") << false << u"delta"_qs << true << -1 << -1;
        // A start past the end behaves as a search from the top.
        QTest::newRow("depart hors liste") << false << u"beta"_qs << true << 40 << 1;
    }

    void chercheDansListe()
    {
        QFETCH(bool, sansListe);
        QFETCH(QString, texte);
        QFETCH(bool, partiel);
        QFETCH(int, depart);
        QFETCH(int, index);
        const QStringList liste{u"Alpha.bmp"_qs, u"beta.BMP"_qs, u"ALPHA.BMP"_qs, u"gamma.wav"_qs};
        QCOMPARE(cherche_dans_liste(sansListe ? nullptr : &liste, texte, partiel, depart), index);
        const QStringList vide;
        // An empty list finds nothing whatever the arguments.
        QCOMPARE(cherche_dans_liste(&vide, texte, partiel, depart), -1);
    }

    void listeMelangee_data()
    {
        QTest::addColumn<int>("dernier");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("taille");    // number of pairs
        QTest::addColumn<int>("plusPetit"); // the pairs are plusPetit..plusPetit+taille-1
        QTest::addColumn<bool>("dernierReste"); // the last pair is always the largest
        // A single pair is trivially also the largest.
        QTest::newRow("(1, 1)") << 1 << 1 << 1 << 1 << true;
        // With premier 0 the numbers run from 0 to dernier and the last pair stays dernier; only
        // the pairs before it are shuffled.
        QTest::newRow("(2, 0)") << 2 << 0 << 3 << 0 << true;
        QTest::newRow("(5, 0)") << 5 << 0 << 6 << 0 << true;
        // With premier 1 every pair is shuffled, so none has a fixed place.
        QTest::newRow("(12, 1)") << 12 << 1 << 12 << 1 << false;
        QTest::newRow("(99, 1)") << 99 << 1 << 99 << 1 << false;
        QTest::newRow("(99, 0)") << 99 << 0 << 100 << 0 << true;
        // A dernier below premier gives an empty string.
        QTest::newRow("(0, 1) vide") << 0 << 1 << 0 << 1 << false;
        QTest::newRow("(-3, 1) vide") << -3 << 1 << 0 << 1 << false;
        // Pairs hold two digits, so the numbers stop at 99 however large dernier is.
        QTest::newRow("(150, 1) jusqu'a 99") << 150 << 1 << 99 << 1 << false;
        QTest::newRow("(1000000000, 1) jusqu'a 99") << 1000000000 << 1 << 99 << 1 << false;
    }

    void listeMelangee()
    {
        QFETCH(int, dernier);
        QFETCH(int, premier);
        QFETCH(int, taille);
        QFETCH(int, plusPetit);
        QFETCH(bool, dernierReste);
        // Seed 11 makes the twenty draws the same on every run.
        HasardStandard hasard(11);
        for (int essai = 0; essai < 20; ++essai) {
            const QString liste = liste_melangee(dernier, premier, hasard);
            QCOMPARE(liste.size(), 2 * taille);
            QList<int> n = paires(liste);
            // Only for the rows that keep the largest number last.
            if (dernierReste)
                QCOMPARE(n.last(), plusPetit + taille - 1);
            // Sorted, the pairs must be exactly plusPetit, plusPetit + 1 and so on: each number
            // once, none missing; for (2, 0) that is 0, 1, 2.
            std::sort(n.begin(), n.end());
            for (int i = 0; i < taille; ++i)
                QCOMPARE(n.at(i), plusPetit + i);
        }
    }

    void listesDuneMemeSecondeDifferent()
    {
        // One generator for the run: two lists made at once differ, and so do
        // the lists of two runs started in the same second.
        HasardStandard hasard;
        // The generator's state advances between calls, so two lists from it differ.
        QVERIFY(liste_melangee(99, 1, hasard) != liste_melangee(99, 1, hasard));
        HasardStandard autre1;
        HasardStandard autre2;
        // Two generators built with no seed give different lists.
        QVERIFY(liste_melangee(99, 1, autre1) != liste_melangee(99, 1, autre2));
        // A seeded generator replays the same lists (what tests inject).
        HasardStandard a(5);
        HasardStandard b(5);
        // Equal seeds give equal lists.
        QCOMPARE(liste_melangee(40, 1, a), liste_melangee(40, 1, b));
    }

    void melangeSansBiais_data()
    {
        QTest::addColumn<int>("premier");
        QTest::newRow("premier 1") << 1;
        QTest::newRow("premier 0") << 0;
    }

    void melangeSansBiais()
    {
        // Every order of three questions (or of the first three answer rows)
        // comes out a sixth of the time; moving a drawn pair to the front three
        // times, as the list once did, gives some orders 4/27 and others 5/27.
        QFETCH(int, premier);
        // A fixed seed keeps the counts, and so the test, the same on every run.
        HasardStandard hasard(2026);
        std::map<QString, int> comptes;
        const int tirages = 60000;
        // Three numbers have six orders, each expected 60 000 / 6 = 10 000 times.
        const int dernier = 3; // three shuffled pairs either way
        for (int i = 0; i < tirages; ++i) {
            const QString s = liste_melangee(dernier, premier, hasard);
            // With premier 0 the list has four pairs and the last is always 03; in both cases the
            // first six characters are the three shuffled pairs.
            if (premier == 0)
                QCOMPARE(s.right(2), u"03"_qs);
            ++comptes[s.left(6)];
        }
        // All six orders must appear.
        QCOMPARE(int(comptes.size()), 6);
        for (const auto &[ordre, compte] : comptes)
            QVERIFY2(std::abs(compte - tirages / 6) < 500, qPrintable(ordre + u" "_qs + QString::number(compte)));
    }

    void hasardDansIntervalle()
    {
        // uniforme must stay in [0, 1) and entier(n) in [0, n).
        HasardStandard hasard(1);
        std::set<int> vus;
        for (int i = 0; i < 2000; ++i) {
            const double r = hasard.uniforme();
            QVERIFY(r >= 0.0 && r < 1.0);
            const int k = hasard.entier(7);
            QVERIFY(k >= 0 && k < 7);
            vus.insert(k);
        }
        // 2 000 draws must reach all seven values from 0 to 6.
        QCOMPARE(int(vus.size()), 7);
        QCOMPARE(hasard.entier(1), 0);
        // A bound of 0 gives 0 instead of failing.
        QCOMPARE(hasard.entier(0), 0);
    }

    void valeurNumerique_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("valeur");
        // Leading zeros are ignored: 012 gives 12.
        QTest::newRow("trois chiffres") << u"012"_qs << 12;
        // Spaces before the number are skipped, and everything after the digits is ignored.
        QTest::newRow("espaces et reste") << u"  7 questions"_qs << 7;
        QTest::newRow("vide") << QString() << 0;
        // No leading digits gives 0, as does an empty text.
        QTest::newRow("lettres") << u"abc"_qs << 0;
        // A minus sign is read.
        QTest::newRow("negatif") << u"-3"_qs << -3;
        // Five thousand nines come out as 1 000 000 000 instead of overflowing an int.
        QTest::newRow("enorme") << QString(5000, QLatin1Char('9')) << 1000000000;
    }

    void valeurNumerique()
    {
        QFETCH(QString, texte);
        QFETCH(int, valeur);
        QCOMPARE(valeur_numerique(texte), valeur);
    }
};

// Creates main with a QCoreApplication and no GUI; the moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestTextes)
#include "test_textes.moc"
