// Characters that Windows-1252 cannot hold: found, named, replaced where a
// plain equivalent exists, and never written as "?".

#include "core/codage1252.h"
#include "core/fichiers.h"
#include "core/horscodage.h"
#include "core/theme.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

class TestHorsCodage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Holding agrees with the code page's own table, for every character of
    // the basic plane; none outside it.
    void tientEn1252CommeLeCodage()
    {
        int tenus = 0;
        // Surrogate code units are skipped because each is half of a pair, not a character.
        // Characters past U+FFFF are covered only by the single check of U+1F600 below.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const QString texte{QChar(char16_t(c))};
            // A character counts as held when encoding to Windows-1252 and decoding back returns
            // it unchanged. tient_en_1252 must agree for each one, and exactly 256 such characters
            // are expected, as many as there are byte values.
            const bool allerRetour = decode1252(encode1252(texte)) == texte;
            QCOMPARE(tient_en_1252(c), allerRetour);
            tenus += allerRetour ? 1 : 0;
        }
        QCOMPARE(tenus, 256);
        QVERIFY(!tient_en_1252(0x1F600));
        // Everyday French punctuation, the euro sign, curly quotes, the ellipsis and both dashes
        // must raise no finding.
        QVERIFY(hors_1252(u"Un texte ordinaire : « été », 3 € ; ‘a’ “b” … – —"_qs).isEmpty());
    }

    // remplace is the text after remplace_1252, which swaps each finding for its replacement and
    // leaves those with none as they are. nomSur is nom_sur_1252, which also puts "_" where there
    // is none. So "π ≈ 3,14" keeps both signs in remplace but becomes "_ _ 3,14" as a name, while
    // an empty replacement, as for U+FEFF, deletes the character in both.
    void caracteres_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("trouves");      // each character as it stands
        QTest::addColumn<QStringList>("remplacements"); // "?" for none
        QTest::addColumn<QString>("remplace");
        QTest::addColumn<QString>("nomSur");
        QTest::newRow("moins") << u"7 − 2"_qs << QStringList{u"−"_qs} << QStringList{u"-"_qs}
                               << u"7 - 2"_qs << u"7 - 2"_qs;
        QTest::newRow("different") << u"a ≠ b"_qs << QStringList{u"≠"_qs} << QStringList{u"?"_qs}
                                   << u"a ≠ b"_qs << u"a _ b"_qs;
        QTest::newRow("racine") << u"√9"_qs << QStringList{u"√"_qs} << QStringList{u"?"_qs}
                                << u"√9"_qs << u"_9"_qs;
        QTest::newRow("pi et environ") << u"π ≈ 3,14"_qs << QStringList{u"π"_qs, u"≈"_qs}
                                       << QStringList{u"?"_qs, u"?"_qs} << u"π ≈ 3,14"_qs << u"_ _ 3,14"_qs;
        QTest::newRow("inferieur ou egal") << u"x ≤ 5"_qs << QStringList{u"≤"_qs} << QStringList{u"?"_qs}
                                           << u"x ≤ 5"_qs << u"x _ 5"_qs;
        QTest::newRow("espaces fines") << u"Oui\u202F! 3\u2009000"_qs << QStringList{u"\u202F"_qs, u"\u2009"_qs}
                                       << QStringList{u"\u00A0"_qs, u" "_qs} << u"Oui\u00A0! 3 000"_qs
                                       << u"Oui\u00A0! 3 000"_qs;
        QTest::newRow("apostrophes et primes") << u"l\u02BCarbre 5\u2032 \u201Fx\u201F"_qs
                                               << QStringList{u"\u02BC"_qs, u"\u2032"_qs, u"\u201F"_qs, u"\u201F"_qs}
                                               << QStringList{u"'"_qs, u"'"_qs, u"\""_qs, u"\""_qs}
                                               << u"l'arbre 5' \"x\""_qs << u"l'arbre 5' \"x\""_qs;
        QTest::newRow("invisible et ligature") << u"\uFEFF\uFB01n"_qs << QStringList{u"\uFEFF"_qs, u"\uFB01"_qs}
                                               << QStringList{QString(), u"fi"_qs} << u"fin"_qs << u"fin"_qs;
        // An e followed by a combining acute is found as one finding two units long and replaced
        // by the single é.
        QTest::newRow("accent separe") << u"e\u0301te\u0301"_qs << QStringList{u"e\u0301"_qs, u"e\u0301"_qs}
                                       << QStringList{u"é"_qs, u"é"_qs} << u"été"_qs << u"été"_qs;
        // The emoji takes two UTF-16 units yet is found once; a lone high surrogate is found too,
        // with no replacement.
        QTest::newRow("hors du plan de base") << u"Bravo 😀 !"_qs << QStringList{u"😀"_qs}
                                              << QStringList{u"?"_qs} << u"Bravo 😀 !"_qs << u"Bravo _ !"_qs;
        QTest::newRow("moitie de paire") << QString(QChar(0xD83D)) + u"a"_qs << QStringList{QString(QChar(0xD83D))}
                                         << QStringList{u"?"_qs} << QString(QChar(0xD83D)) + u"a"_qs << u"_a"_qs;
        QTest::newRow("nom de fichier") << u"Ωmega.bmp"_qs << QStringList{u"Ω"_qs} << QStringList{u"?"_qs}
                                        << u"Ωmega.bmp"_qs << u"_mega.bmp"_qs;
        QTest::newRow("pleine largeur") << u"ＡＢ１"_qs << QStringList{u"Ａ"_qs, u"Ｂ"_qs, u"１"_qs}
                                        << QStringList{u"A"_qs, u"B"_qs, u"1"_qs} << u"AB1"_qs << u"AB1"_qs;
    }

    void caracteres()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, trouves);
        QFETCH(QStringList, remplacements);
        QFETCH(QString, remplace);
        QFETCH(QString, nomSur);
        QStringList vus;
        QStringList proposes;
        for (const CaractereHorsCodage &h : hors_1252(texte)) {
            // Each finding's position and length must cut its own text out of the input, so the
            // offsets count UTF-16 units.
            QCOMPARE(texte.mid(h.position, h.longueur), h.texte);
            vus.append(h.texte);
            // An absent replacement is recorded as "?" to match the data; a present but empty one,
            // as for U+FEFF, stays empty.
            proposes.append(h.remplacement ? *h.remplacement : u"?"_qs);
        }
        QCOMPARE(vus, trouves);
        QCOMPARE(proposes, remplacements);
        QCOMPARE(remplace_1252(texte), remplace);
        QCOMPARE(nom_sur_1252(texte), nomSur);
        // Whatever the input, the name form must itself hold only Windows-1252 characters.
        QVERIFY(hors_1252(nomSur).isEmpty());
    }

    // The designation quotes the character in « ». It then gives a French name when one is known,
    // and the code point in upper-case hex: four digits in the basic plane, five past it.
    void designation_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("designe");
        QTest::newRow("nom francais") << u"≤"_qs << u"« ≤ » (inférieur ou égal, U+2264)"_qs;
        QTest::newRow("sans nom") << u"Ω"_qs << u"« Ω » (U+03A9)"_qs;
        QTest::newRow("hors du plan") << u"😀"_qs << u"« 😀 » (U+1F600)"_qs;
        QTest::newRow("espace fine") << u"\u2009"_qs << u"« \u2009 » (espace fine, U+2009)"_qs;
    }

    void designation()
    {
        QFETCH(QString, texte);
        QFETCH(QString, designe);
        const QList<CaractereHorsCodage> h = hors_1252(texte);
        QCOMPARE(h.size(), 1);
        QCOMPARE(designe_caractere(h.first()), designe);
        // Replacements are named too: an empty one as "rien", a space as "une espace", and
        // anything else quoted.
        QCOMPARE(designe_remplacement(QString()), u"rien"_qs);
        QCOMPARE(designe_remplacement(u" "_qs), u"une espace"_qs);
        QCOMPARE(designe_remplacement(u"-"_qs), u"« - »"_qs);
    }

    // The writers refuse rather than write "?": the file keeps its bytes,
    // and the reason names each character once.
    void lesEcrivainsRefusent()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(u"SERIE_01.TXT"_qs);
        // Known bytes go in first, so each refusal below can be checked to leave the file exactly
        // as it was.
        ecrit_brut(chemin, "001\r\nAvant\r\n");
        QString erreur;
        // Both lines hold ≤, yet the expected message names it once, then π, in order of first
        // appearance.
        QVERIFY(!ecrit_lignes(chemin, {u"x ≤ 5"_qs, u"y ≤ 6 et π"_qs}, &erreur));
        QCOMPARE(lit_brut(chemin), QByteArray("001\r\nAvant\r\n"));
        QCOMPARE(erreur, u"Le codage Windows-1252 des fichiers ne peut pas garder ces caractères : "
                         "« ≤ » (inférieur ou égal, U+2264), « π » (pi, U+03C0). Rien n'a été écrit."_qs);

        FicheQuestion f;
        f.question = u"7 − 2 ?"_qs;
        f.reponses = {u"5"_qs, u"4"_qs, u"6"_qs, u"3"_qs, u"9"_qs};
        QVERIFY(!ecrit_questionnaire(chemin, u"Calcul"_qs, {f}, &erreur));
        QVERIFY(!ajoute_fiche(chemin, f, &erreur));
        // The message checked is the one left after ajoute_fiche, the last refusal.
        QVERIFY(erreur.contains(u"« − » (signe moins, U+2212)"_qs));
        Descripteur d{u"Maths ≠ calcul"_qs, QString(), 0};
        QVERIFY(!ecrit_descripteur(dossier.path(), d, &erreur));
        // A refused descriptor must not create DESCR.TXT at all.
        QVERIFY(!QFileInfo::exists(dossier.filePath(u"DESCR.TXT"_qs)));
        QCOMPARE(lit_brut(chemin), QByteArray("001\r\nAvant\r\n"));

        // Once replaced, the same question is written.
        f.question = remplace_1252(f.question);
        // After remplace_1252 the minus has become a hyphen, so the same fiche now writes, with
        // CRLF around the question line.
        QVERIFY(ecrit_questionnaire(chemin, u"Calcul"_qs, {f}, &erreur));
        QVERIFY(lit_brut(chemin).contains("\r\n7 - 2 ?\r\n"));
    }
};

QTEST_MAIN(TestHorsCodage)
#include "test_horscodage.moc"
