// The class record of answers: the monthly CSV files written one line at a
// time, where they lie, and the table of what the class got wrong read back
// from them.

#include "core/choixdossier.h"
#include "core/journalresultats.h"
#include "core/langueinterface.h"
#include "core/tableauresultats.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// Builds a QString from the literal's UTF-8 bytes using the length the compiler passes, so
// `"Élève"_s` keeps its accents and an embedded zero would not cut the text short.
QString operator""_s(const char *texte, size_t n)
{
    return QString::fromUtf8(texte, static_cast<int>(n));
}

// Builds a typical CALCUL answer with mise 2. Odd question numbers give joueur 1 and even ones
// joueur 2, so question 7 gives 1. A wrong answer counts one wrong click and a right one none.
// Callers adjust the few fields a test needs.
LigneResultat ligne(const QString &quand, int questionnaire, int question, bool juste,
                    const QString &fausse = QString(), double secondes = 2.0,
                    const QString &theme = "CALCUL"_s)
{
    LigneResultat l;
    // The strict format is read in local time, which main sets to the zone of France before any
    // date is made.
    l.quand = QDateTime::fromString(quand, "yyyy-MM-dd HH:mm:ss"_s);
    l.theme = theme;
    l.questionnaire = questionnaire;
    l.titre = "Titre %1"_s.arg(questionnaire);
    l.question = question;
    l.texte = "Question %1.%2 ?"_s.arg(questionnaire).arg(question);
    l.joueur = question % 2 ? 1 : 2;
    l.mise = 2;
    l.juste = juste;
    l.clicsFaux = juste ? 0 : 1;
    l.secondes = secondes;
    l.reponseFausse = fausse;
    return l;
}


// The record's reader as first written, field by field and line by line,
// kept as the model the fast reader must agree with.
namespace modele {

// Splits text into records of fields on ';'. CR or LF ends a record only outside quotes. Tracing
// `a;"b""c"\r\n` gives one record, [a, b"c]. The LF after the CR starts nothing, so CRLF, LF and
// CR endings all give the same records.
QList<QStringList> champs_csv(const QString &texte)
{
    QList<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool entreGuillemets = false;
    bool ligneCommencee = false;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (entreGuillemets) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote stands for one quote character and does not close
                // the field.
                if (i + 1 < n && texte.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    // After the closing quote, any further characters are appended to the same
                    // field, so `"oui"x` reads as ouix.
                    entreGuillemets = false;
                }
            } else {
                champ += c;
            }
            continue;
        }
        // A quote opens quoting only at the start of a field. In T"i"tre, the quotes stay as
        // literal characters.
        if (c == QLatin1Char('"') && champ.isEmpty()) {
            entreGuillemets = true;
            ligneCommencee = true;
        } else if (c == QLatin1Char(';')) {
            champs << champ;
            champ.clear();
            ligneCommencee = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A line holding only `;` or `""` still yields a record, because ligneCommencee is
            // set. A truly empty line yields nothing.
            if (ligneCommencee || !champ.isEmpty()) {
                champs << champ;
                lignes << champs;
            }
            champs.clear();
            champ.clear();
            ligneCommencee = false;
        } else {
            champ += c;
            ligneCommencee = true;
        }
    }
    // A last record with no line break after it is still kept. The "sans fin" row relies on this.
    if (ligneCommencee || !champ.isEmpty()) {
        champs << champ;
        lignes << champs;
    }
    return lignes;
}

// Surrounding spaces are trimmed and the range is inclusive, so " 4 " and "+3" are accepted. "0"
// fails for a range starting at 1. On failure, *valeur is left untouched.
bool entier(const QString &texte, int minimum, int maximum, int *valeur)
{
    bool ok = false;
    const int v = texte.trimmed().toInt(&ok);
    if (!ok || v < minimum || v > maximum)
        return false;
    *valeur = v;
    return true;
}

// Reference reader: it strips one leading byte order mark, then turns each record into a
// LigneResultat. Missing optional fields get defaults. A record lacking a readable date,
// questionnaire, question or yes/no answer is dropped.
QList<LigneResultat> lit_journal(const QByteArray &octets)
{
    QList<LigneResultat> resultat;
    QString texte = QString::fromUtf8(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    // place maps each known column to its field position. It starts as the identity, so a file
    // without a header is read in the standard order, as in the "LF, CR" row.
    const QStringList noms = JournalResultats::colonnes();
    QList<int> place;
    for (int i = 0; i < noms.size(); ++i)
        place << i;
    for (const QStringList &champs : champs_csv(texte)) {
        // A record containing the first column's name is treated as a header and remaps every
        // column. Absent columns become -1. A repeated name keeps its first position. A later
        // header in the same text replaces the earlier one.
        if (champs.contains(noms.first())) {
            for (int i = 0; i < noms.size(); ++i)
                place[i] = int(champs.indexOf(noms.at(i)));
            continue;
        }
        const auto valeur = [&](int colonne) {
            const int p = place.at(colonne);
            return p >= 0 && p < champs.size() ? champs.at(p) : QString();
        };
        // Columns 0, 2, 4 and 8 (date, questionnaire, question, right or wrong) are required.
        // After the header "theme;juste_premier_clic;date_heure;question", which has no
        // questionnaire column, every line is skipped.
        if (place.at(0) < 0 || place.at(2) < 0 || place.at(4) < 0 || place.at(8) < 0)
            continue;
        // The record must reach the furthest required field. In the "autre ordre" header the date
        // sits at position 3, so the three-field line ";;" is skipped.
        if (champs.size() <= std::max({place.at(0), place.at(2), place.at(4), place.at(8)}))
            continue;
        LigneResultat l;
        l.quand = QDateTime::fromString(valeur(0).trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!l.quand.isValid())
            continue;
        l.theme = texte_de_champ_csv(valeur(1));
        if (!entier(valeur(2), 1, 999, &l.questionnaire) || !entier(valeur(4), 1, 999, &l.question))
            continue;
        l.titre = texte_de_champ_csv(valeur(3));
        l.texte = texte_de_champ_csv(valeur(5));
        // Only "bleu", in any case and after trimming, gives joueur 2. So "BLEU " gives 2, while
        // empty or any other text gives 1.
        l.joueur = valeur(6).trimmed().compare(QLatin1String("bleu"), Qt::CaseInsensitive) == 0 ? 2 : 1;
        // A stake outside 1 to 3, such as "4" or "0", falls back to 1 rather than dropping the
        // line.
        if (!entier(valeur(7), 1, 3, &l.mise))
            l.mise = 1;
        // Lowercasing accepts "OUI" and "Non". Anything else drops the line, such as "peut-être",
        // or ouix from `"oui"x`.
        const QString juste = valeur(8).trimmed().toLower();
        if (juste != QLatin1String("oui") && juste != QLatin1String("non"))
            continue;
        l.juste = juste == QLatin1String("oui");
        // Out of range or unreadable counts become 0, so both "100" and "x" give 0.
        if (!entier(valeur(9), 0, 99, &l.clicsFaux))
            l.clicsFaux = 0;
        bool ok = false;
        // A decimal comma becomes a point before parsing. " 3,5 " gives 3.5 and "1e3" gives 1000.
        // "1,2,3" becomes "1.2.3" and fails.
        const double s = QString(valeur(10)).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        // -1 marks an unknown time. This covers an empty field, a negative value or an unparsable
        // one, and it is also what the table later shows as blank.
        l.secondes = ok && s >= 0 && s < 1e7 ? s : -1;
        // Help counts only for "oui" in any case. Any other text means no help.
        l.aide = valeur(11).trimmed().compare(QLatin1String("oui"), Qt::CaseInsensitive) == 0;
        l.reponseFausse = texte_de_champ_csv(valeur(12));
        resultat << l;
    }
    return resultat;
}

} // namespace modele
} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows its namesake
// fetches.
class TestResultats : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each line is appended to its month's file; the first one brings the
    // byte order mark and the header; fields that hold the separator, a
    // quote or a line break are quoted; a second reading gives the same.
    void ecriture_et_relecture()
    {
        QTemporaryDir d;
        // The computer's name becomes part of each monthly file's name.
        const JournalResultats journal(d.path() + "/resultats"_s, "SALLE2-PC3"_s);
        // This wrong answer holds both the separator and quotes, so the writer must quote the
        // field and double the inner quotes, as the expected bytes show.
        LigneResultat a = ligne("2026-05-04 10:30:05"_s, 2, 7, false, "12; ou \"13\""_s, 8.25);
        // A CRLF inside the question text must stay inside one quoted field and not split the
        // record.
        a.texte = "Combien font\r\n7 × 8 ?"_s;
        a.aide = true;
        a.joueur = 2;
        a.mise = 3;
        // The last second of May must still go to the May file. A time of -1 is written as an
        // empty field.
        LigneResultat b = ligne("2026-05-31 23:59:59"_s, 1, 1, true, QString(), -1);
        // The first line of June opens a new file, which gets its own mark and header.
        LigneResultat c = ligne("2026-06-01 08:00:00"_s, 1, 2, true);
        QString erreur;
        for (const LigneResultat &l : {a, b, c})
            QVERIFY2(journal.note(l, &erreur), qPrintable(erreur));

        const QByteArray mai = lit_brut(d.path() + "/resultats/2026-05-SALLE2-PC3.csv"_s);
        QVERIFY(mai.startsWith("\xEF\xBB\xBF" "date_heure;theme;questionnaire;titre_questionnaire;question;"
                               "texte_question;joueur;mise;juste_premier_clic;clics_faux;"
                               "secondes_premier_clic;aide;reponse_fausse\r\n"));
        // The header appears once even though two lines were appended to May.
        QCOMPARE(mai.count("date_heure"), 1);
        QVERIFY(mai.contains("2026-05-04 10:30:05;CALCUL;2;Titre 2;7;\"Combien font\r\n7 \xC3\x97 8 ?\";"
                             "bleu;3;non;1;8,3;oui;\"12; ou \"\"13\"\"\"\r\n"));
        // The May file ends with b, so c went to the June file.
        QVERIFY(mai.endsWith("2026-05-31 23:59:59;CALCUL;1;Titre 1;1;Question 1.1 ?;rouge;2;oui;0;;non;\r\n"));
        QVERIFY(lit_brut(d.path() + "/resultats/2026-06-SALLE2-PC3.csv"_s).startsWith("\xEF\xBB\xBF" "date_heure;"));

        // The file holds 8,3 for 8.25, so reading back yields 8.3.
        a.secondes = 8.3; // one decimal is kept
        // Reading the folder joins both monthly files in order, giving a, b, c.
        QCOMPARE(lit_journaux(d.path() + "/resultats/"_s), (QList<LigneResultat>{a, b, c}));
    }

    // The reader takes the text apart in place and shares the texts it
    // meets again; what it gives must be what the line-by-line model gives,
    // on odd records (quotes anywhere, cut lines, headers in another order,
    // bytes that are not UTF-8, dates the clock change skips or repeats in
    // the zone of France) and on many made at random from such pieces.
    void lecture_comme_le_modele_data()
    {
        QTest::addColumn<QByteArray>("octets");
        const QByteArray entete = JournalResultats::entete();
        // A complete line with every column filled. The rows below build on it.
        const QByteArray l = "2026-05-04 10:30:05;CALCUL;2;Titre;7;Question ?;bleu;3;non;1;8,3;oui;Lyon\r\n";
        QTest::newRow("propre") << entete + l + l;
        // chopped(2) removes the final CRLF, so the last line ends at end of data.
        QTest::newRow("sans fin") << entete + l.chopped(2);
        QTest::newRow("LF, CR") << QByteArray(l).replace("\r\n", "\n") + QByteArray(l).replace("\r\n", "\r");
        // The rows mix quotes opening mid-field, quotes after a closing quote, a quoted CRLF and a
        // quoted field that never closes.
        QTest::newRow("guillemets")
            << entete + "2026-05-04 10:30:05;\"CAL\"\"CUL\";\"2\";T\"i\"tre;7;\"\"\"Q\";rouge;1;\"oui\"x;0;;non;\"a;b\r\nc\"\r\n"
                        "2026-05-04 10:30:05;\"\"\"\";2;\"\"x\"\";7;Q;rouge;1;oui\r\n"
                        "2026-05-04 10:30:05;CALCUL;2;\"coup\xC3\xA9";
        QTest::newRow("formules") << entete + "2026-05-04 10:30:05;'=A1;2;'+x;7;''-y;rouge;1;OUI;0;0.5;Oui;'@z\r\n";
        // The columns come in another order, with date_heure twice. There is a three-field line,
        // padded values like " 4 " and "+3", and a second header that lacks questionnaire.
        QTest::newRow("autre ordre")
            << QByteArray("juste_premier_clic;question;questionnaire;date_heure;theme;reponse_fausse;date_heure\n"
                          "non;4;3;2026-05-04 10:30:05;MONDE;Paris\n;;\n"
                          "oui; 4 ;+3; 2026-05-04 10:30:05 ;MONDE;\n"
                          "theme;juste_premier_clic;date_heure;question\nx;non;2026-05-04 10:30:05;2\n");
        // The numbers sit at the range edges. Questionnaire 0 and question 1000 drop their lines.
        // Stake 4 or 0 becomes 1, clicks 100 or -1 become 0, and times -1, "1,2,3" and "1e3" are
        // tested.
        QTest::newRow("nombres")
            << entete + "2026-05-04 10:30:05;C;0;T;7;Q;rouge;4;oui;100;-1;non;\r\n"
                        "2026-05-04 10:30:05;C;999;T;1000;Q;rouge;0;oui;99;1e3;non;\r\n"
                        "2026-05-04 10:30:05;C;12;T;1;Q;BLEU ;2;non;-1;1,2,3;non;\r\n"
                        "2026-05-04 10:30:05;C;1;T;1;Q;bleu;2;Non;x; 3,5 ;non;\r\n";
        // Wrong shapes, impossible days and hours, a year below 1000, and local times at the
        // spring and autumn clock changes. Whatever each gives, both readers must agree.
        QTest::newRow("dates")
            << entete + "2026-5-04 10:30:05;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-02-30 10:30:05;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-02-28 24:00:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "0999-02-28 10:00:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-03-29 02:30:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-10-25 02:30:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-10-25 03:30:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-03-29 03:00:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "2026-03-29T03:00:00;C;1;T;1;Q;rouge;1;oui\r\n"
                        "\xEF\xBC\x92\xEF\xBC\x90""26-03-29 13:00:00;C;1;T;1;Q;rouge;1;oui\r\n";
        // The explicit length also takes the literal's terminating zero byte into the data.
        QTest::newRow("octets") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "2026-05-04 10:30:05;\xFF\xFE;1;\xC3;1;\xE2\x82;"
                                              "rouge;1;o\xC3\xBCi\r\n2026-05-04 10:30:05;C;1;T;1;Q;rouge;1;\xC4\xB0OUI;\xC3\r\n", 100);
        QTest::newRow("vide") << QByteArray();
        // Pieces put together at random, the same every run.
        const QList<QByteArray> morceaux{";", ";", ";", "\"", "\"\"", "\r\n", "\n", "\r", " ", "oui", "non", "OUI",
                                         "bleu", "1", "12", "999", "0", "3,5", "2026-05-04 10:30:05",
                                         "2026-10-25 02:15:00", "2026-03-29 02:15:00", "date_heure", "theme",
                                         "'=x", "\xC3\xA9", "\xC3", "\xEF\xBB\xBF", "CALCUL", "a b"};
        // A fixed seed with a linear congruential step modulo 2^32 gives the same 40 inputs on
        // every run.
        quint32 graine = 7;
        for (int essai = 0; essai < 40; ++essai) {
            // Odd trials start with a header and even ones without, so both column mappings are
            // exercised.
            QByteArray o = essai % 2 ? entete : QByteArray();
            for (int i = 0; i < 600; ++i) {
                graine = graine * 1103515245u + 12345u;
                // Higher bits pick the piece, because the lowest bits of this generator cycle with
                // short periods.
                o += morceaux.at(int((graine >> 8) % quint32(morceaux.size())));
                // Whole lines often enough that many are read.
                if ((graine >> 20) % 9 == 0)
                    o += l;
            }
            QTest::newRow(qPrintable("hasard %1"_s.arg(essai))) << o;
        }
    }

    // The reader under test must give exactly the model's records for every row.
    void lecture_comme_le_modele()
    {
        QFETCH(QByteArray, octets);
        const QList<LigneResultat> attendu = modele::lit_journal(octets);
        const QList<LigneResultat> lu = lit_journal(octets);
        QCOMPARE(lu.size(), attendu.size());
        for (qsizetype i = 0; i < lu.size(); ++i) {
            QCOMPARE(lu.at(i).quand, attendu.at(i).quand);
            // QDateTime equality compares instants only, so the ISO text and the time spec are
            // checked as well, to catch the same moment held in another zone form.
            QCOMPARE(lu.at(i).quand.toString(Qt::ISODate), attendu.at(i).quand.toString(Qt::ISODate));
            QCOMPARE(lu.at(i).quand.timeSpec(), attendu.at(i).quand.timeSpec());
            // The time is compared on its own so that a mismatch shows both values, before the
            // whole record is compared.
            QCOMPARE(lu.at(i).secondes, attendu.at(i).secondes);
            QVERIFY(lu.at(i) == attendu.at(i));
        }
    }

    // The files of a folder read on two threads come back joined in the
    // files' order, the same as each read alone.
    void journauxDansLordre()
    {
        QTemporaryDir d;
        QList<LigneResultat> attendu;
        // Nine monthly files, each with 1 + (f × 37) % 200 lines. That gives 1, 38, 75 and so on,
        // with f = 6 giving 23.
        for (int f = 0; f < 9; ++f) {
            QByteArray octets = JournalResultats::entete();
            // Files of very different sizes, so that the threads' shares differ.
            for (int i = 0; i < 1 + (f * 37) % 200; ++i) {
                const LigneResultat l = ligne("2026-05-%1 10:%2:00"_s.arg(1 + f, 2, 10, QLatin1Char('0'))
                                                  .arg(i % 60, 2, 10, QLatin1Char('0')),
                                              1 + f, 1 + i, i % 3 == 0, "r%1"_s.arg(i % 4));
                octets += JournalResultats::ligne_csv(l);
            }
            // Two-digit months make the names 2026-01-PC.csv to 2026-09-PC.csv, whose name order
            // is month order.
            ecrit_brut(d.path() + "/2026-%1-PC.csv"_s.arg(f + 1, 2, 10, QLatin1Char('0')), octets);
            // The expected list is built file by file with the model, in the same order the folder
            // must be read.
            attendu += modele::lit_journal(octets);
        }
        // The .txt file holds a valid line, yet it must not appear in the result.
        ecrit_brut(d.path() + "/notes.txt"_s, "2026-05-04 10:30:05;C;1;T;1;Q;rouge;1;oui\r\n");
        QCOMPARE(lit_journaux(d.path()), attendu);
    }

    // A write that cannot be made says so and never leaves half a line: a
    // folder that is a file, a disk that fills up in the middle of a line.
    void echecs()
    {
        QTemporaryDir d;
        // A plain file named "fichier" makes a folder beneath it impossible to create.
        ecrit_brut(d.path() + "/fichier"_s, "x");
        QString erreur;
        QVERIFY(!JournalResultats(d.path() + "/fichier/resultats"_s)
                     .note(ligne("2026-05-04 10:30:05"_s, 1, 1, true), &erreur));
        QVERIFY(!erreur.isEmpty());
        // An empty folder path must also fail rather than write somewhere.
        QVERIFY(!JournalResultats(QString()).note(ligne("2026-05-04 10:30:05"_s, 1, 1, true)));

        const JournalResultats journal(d.path(), "PC"_s);
        QVERIFY(journal.note(ligne("2026-05-04 10:30:05"_s, 1, 1, true)));
        const QString chemin = d.path() + "/2026-05-PC.csv"_s;
        const QByteArray avant = lit_brut(chemin);
        {
            // Inside this block, the limit leaves room for only 20 more bytes, less than the line
            // written next.
            LimiteTaille limite(avant.size() + 20);
            QVERIFY(!journal.note(ligne("2026-05-04 10:31:00"_s, 1, 2, false, "une réponse fausse"_s)));
        }
        // The file must be byte for byte as before the failed write, with no partial line.
        QCOMPARE(lit_brut(chemin), avant);
        // Once the limit is gone, writing works again, and the file holds the first and third
        // lines.
        QVERIFY(journal.note(ligne("2026-05-04 10:32:00"_s, 1, 3, true)));
        QCOMPARE(lit_journaux(d.path()).size(), 2);
    }

    // A computer's name as it stands in the file's name.
    void nomsDePoste_data()
    {
        QTest::addColumn<QString>("poste");
        QTest::addColumn<QString>("fichier");
        QTest::newRow("simple") << "SALLE2-PC3"_s << "2026-05-SALLE2-PC3.csv"_s;
        QTest::newRow("domaine") << "pc3.ecole.local"_s << "2026-05-pc3_ecole_local.csv"_s;
        QTest::newRow("barres et espaces") << "a/b\\c d:e"_s << "2026-05-a_b_c_d_e.csv"_s;
        QTest::newRow("accents") << "Poste-Élève"_s << "2026-05-Poste-_l_ve.csv"_s;
        QTest::newRow("points seuls") << ".."_s << "2026-05-poste.csv"_s;
        QTest::newRow("rien") << "   "_s << "2026-05-poste.csv"_s;
    }
    void nomsDePoste()
    {
        QFETCH(QString, poste);
        QFETCH(QString, fichier);
        // The rows show the rule: dots, slashes, backslashes, spaces, colons and accented letters
        // each become one underscore. A name that is blank or only dots becomes "poste".
        QCOMPARE(JournalResultats::nom_fichier(QDate(2026, 5, 31), poste), fichier);
    }

    // Texts a spreadsheet would take for a formula are written as text, and
    // every text comes back as it was, in the record and in the table's
    // export.
    void formules_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QByteArray>("ecrit");
        // A leading =, -, +, @, tab or CR gets an apostrophe in front. A field with CR or ';' is
        // also quoted.
        QTest::newRow("égal") << "=1+1 ?"_s << QByteArray("'=1+1 ?");
        QTest::newRow("moins") << "-5 + 7 ?"_s << QByteArray("'-5 + 7 ?");
        QTest::newRow("plus") << "+33 6 12"_s << QByteArray("'+33 6 12");
        QTest::newRow("arobase") << "@SOMME(A1:A9)"_s << QByteArray("'@SOMME(A1:A9)");
        QTest::newRow("tabulation") << "\t=2"_s << QByteArray("'\t=2");
        QTest::newRow("retour") << "\r=2"_s << QByteArray("\"'\r=2\"");
        QTest::newRow("avec point-virgule") << "=A1;B2"_s << QByteArray("\"'=A1;B2\"");
        // Leading apostrophes followed by a formula sign get one more apostrophe. "'Le Nil'" and
        // "''" are left as they are, since no sign follows.
        QTest::newRow("apostrophe devant") << "'=1"_s << QByteArray("''=1");
        QTest::newRow("deux apostrophes") << "''-x"_s << QByteArray("'''-x");
        QTest::newRow("apostrophe seule") << "'Le Nil'"_s << QByteArray("'Le Nil'");
        QTest::newRow("apostrophes seules") << "''"_s << QByteArray("''");
        QTest::newRow("ordinaire") << "Combien font 7 - 2 ?"_s << QByteArray("Combien font 7 - 2 ?");
        QTest::newRow("vide") << QString() << QByteArray();
    }
    void formules()
    {
        QFETCH(QString, texte);
        QFETCH(QByteArray, ecrit);
        // The same text goes into the title, question and wrong-answer columns, so each is escaped
        // and read back alike.
        LigneResultat l = ligne("2026-05-04 10:30:05"_s, 1, 1, false, texte);
        l.texte = texte;
        l.titre = texte;
        l.theme = texte.isEmpty() ? "CALCUL"_s : texte;
        const QByteArray octets = JournalResultats::ligne_csv(l);
        // The escaped text must appear between separators in the middle, and as the last field
        // before CRLF.
        QVERIFY2(octets.contains(";" + ecrit + ";"), octets.constData());
        QVERIFY2(octets.endsWith(";" + ecrit + "\r\n"), octets.constData());
        // Reading back must undo the added apostrophe and give the exact original text.
        const QList<LigneResultat> relues = lit_journal(JournalResultats::entete() + octets);
        QCOMPARE(relues.size(), 1);
        QCOMPARE(relues[0].texte, texte);
        QCOMPARE(relues[0].titre, texte);
        QCOMPARE(relues[0].reponseFausse, texte);
        QCOMPARE(relues[0].theme, l.theme);

        LigneTableau t;
        t.questionnaire = 1;
        t.question = 1;
        t.titre = texte;
        t.texte = texte;
        const QByteArray exporte = csv_tableau({t});
        // After the export's header line, a row begins with questionnaire, title, question and
        // text, each text escaped as in the record.
        QVERIFY2(exporte.contains("\r\n1;" + ecrit + ";1;" + ecrit + ";"), exporte.constData());
    }

    // The table reads every computer's file and the older shared ones.
    void fichiersDesPostes()
    {
        QTemporaryDir d;
        // PC2 writes in two months, so three per-computer files appear beside the shared monthly
        // file.
        QVERIFY(JournalResultats(d.path(), "PC1"_s).note(ligne("2026-05-04 10:00:00"_s, 1, 1, true)));
        QVERIFY(JournalResultats(d.path(), "PC2"_s).note(ligne("2026-05-04 10:00:01"_s, 1, 2, false, "x"_s)));
        QVERIFY(JournalResultats(d.path(), "PC2"_s).note(ligne("2026-06-01 10:00:00"_s, 1, 3, true)));
        ecrit_brut(d.path() + "/2026-04.csv"_s,
                   JournalResultats::entete()
                       + JournalResultats::ligne_csv(ligne("2026-04-30 10:00:00"_s, 2, 1, true)));
        QCOMPARE(contenu(d.path()), (QStringList{"2026-04.csv"_s, "2026-05-PC1.csv"_s, "2026-05-PC2.csv"_s,
                                                 "2026-06-PC2.csv"_s}));
        QList<QPair<int, int>> lues;
        for (const LigneResultat &l : lit_journaux(d.path()))
            lues << qMakePair(l.questionnaire, l.question);
        // Sorting makes the check about which lines are read, whatever order the files are joined
        // in.
        std::sort(lues.begin(), lues.end());
        QCOMPARE(lues, (QList<QPair<int, int>>{{1, 1}, {1, 2}, {1, 3}, {2, 1}}));
    }

    // Games of one computer writing at the same moment, each line of a new
    // month so that every file is made while the others write: one header
    // per file, every line whole.
    void ecrituresSimultanees()
    {
        QTemporaryDir d;
        // Eight threads times 150 months gives 150 files, each created while other threads append
        // to it.
        constexpr int kJeux = 8;
        constexpr int kMois = 150;
        QList<QThread *> jeux;
        QAtomicInt echecs = 0;
        for (int j = 0; j < kJeux; ++j) {
            jeux << QThread::create([&, j] {
                const JournalResultats journal(d.path(), "PC"_s);
                for (int m = 0; m < kMois; ++m) {
                    // Each thread writes a 200-character wrong answer of its own letter, so an
                    // interleaved write would break a line.
                    LigneResultat l = ligne("2026-05-04 10:00:00"_s, 1 + j, 1 + m, true,
                                            QString(200, QLatin1Char(char('a' + j))));
                    // Month m counts from January 2020, so m = 149 is June 2032 and every line
                    // lands in a different file.
                    l.quand = QDateTime(QDate(2020, 1, 1).addMonths(m), QTime(10, 0));
                    if (!journal.note(l))
                        echecs.fetchAndAddRelaxed(1);
                }
            });
        }
        for (QThread *t : std::as_const(jeux))
            t->start();
        for (QThread *t : std::as_const(jeux)) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        QCOMPARE(echecs.loadRelaxed(), 0);
        const QStringList fichiers = contenu(d.path());
        QCOMPARE(fichiers.size(), kMois);
        for (const QString &f : fichiers) {
            const QByteArray octets = lit_brut(d.path() + QLatin1Char('/') + f);
            QVERIFY2(octets.startsWith(JournalResultats::entete()), qPrintable(f));
            // A single date_heure means only one thread wrote the header.
            QCOMPARE(octets.count("date_heure"), 1);
            // Every file holds exactly one whole line from each of the eight threads.
            QCOMPARE(lit_journal(octets).size(), kJeux);
        }
        QCOMPARE(lit_journaux(d.path()).size(), kJeux * kMois);
    }

    // The record's folder: a "resultats =" line of the configuration file,
    // else resultats/ in the local data folder. That line never names the
    // program folder.
    void dossiers_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QString>("resultats");
        QTest::addColumn<QString>("programme");
        // With no configuration file, the default is the data folder plus "resultats/", with a
        // trailing slash.
        QTest::newRow("absente") << QByteArray() << "/home/u/.local/share/kavrilo/resultats/"_s << QString();
        QTest::newRow("dossier seul") << QByteArray("/srv/kavrilo\n") << "/home/u/.local/share/kavrilo/resultats/"_s
                                      << "/srv/kavrilo"_s;
        // The key matches case-insensitively, spaces around the value are trimmed, "#" lines are
        // skipped and a trailing slash is added. "dossier =" gives the program folder.
        QTest::newRow("les deux") << QByteArray("# classe\nResultats = /srv/partage/classe \ndossier = /srv/k\n")
                                  << "/srv/partage/classe/"_s << "/srv/k"_s;
        // An empty "resultats =" value falls back to the default, and the bare path line still
        // gives the program folder.
        QTest::newRow("résultats vides") << QByteArray("resultats =\n/srv/k\n")
                                         << "/home/u/.local/share/kavrilo/resultats/"_s << "/srv/k"_s;
    }
    void dossiers()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QString, resultats);
        QFETCH(QString, programme);
        QTemporaryDir d;
        const QString fichier = d.path() + "/kavrilo.conf"_s;
        // QByteArray() is null only in the "absente" row, so that row leaves no file on disk.
        if (!configuration.isNull())
            ecrit_brut(fichier, configuration);
        QCOMPARE(dossier_resultats(fichier, "/home/u/.local/share/kavrilo"_s), resultats);
        QCOMPARE(dossier_configure(fichier), programme);
    }

    // Whatever a file holds, the reader keeps the whole lines it can read
    // and leaves the rest out; a header may put the columns in any order.
    void lecture_tolerante()
    {
        const QByteArray propre = JournalResultats::entete()
                                  + JournalResultats::ligne_csv(ligne("2026-05-04 10:30:05"_s, 1, 1, true));
        QCOMPARE(lit_journal(propre).size(), 1);
        // A quoted field that never closes swallows the rest of the data, and that unfinished line
        // is dropped.
        QCOMPARE(lit_journal(propre + "2026-05-04 10:31:00;CALCUL;1;Titre;2;\"coupée").size(), 1);
        QCOMPARE(lit_journal(propre + "pas une date;CALCUL;1;T;2;Q;rouge;1;oui\r\n").size(), 1);
        QCOMPARE(lit_journal(propre + "2026-05-04 10:31:00;CALCUL;x;T;2;Q;rouge;1;oui\r\n").size(), 1);
        QCOMPARE(lit_journal(propre + "2026-05-04 10:31:00;CALCUL;1;T;2;Q;rouge;1;peut-être\r\n").size(), 1);
        // The explicit length keeps the bytes after the embedded zero and stops before the last
        // quote.
        QCOMPARE(lit_journal(QByteArray("\xFF\xFE\x00;;\"\r\n\n;\"", 10)).size(), 0);
        QCOMPARE(lit_journal(QByteArray()).size(), 0);

        const QList<LigneResultat> autre = lit_journal(
            "juste_premier_clic;question;questionnaire;date_heure;theme;reponse_fausse\n"
            "non;4;3;2026-05-04 10:30:05;MONDE;Paris\n");
        QCOMPARE(autre.size(), 1);
        QCOMPARE(autre[0].question, 4);
        QCOMPARE(autre[0].questionnaire, 3);
        QCOMPARE(autre[0].theme, "MONDE"_s);
        QCOMPARE(autre[0].reponseFausse, "Paris"_s);
        QCOMPARE(autre[0].juste, false);
        // A file without a time column gives -1, the unknown time.
        QCOMPARE(autre[0].secondes, -1.0);
    }

    // The table from a small record: one row per question of the theme,
    // hardest first, with its share, its most common wrong answer and its
    // average time; filtered by questionnaire and by period.
    void tableau_data()
    {
        QTest::addColumn<int>("questionnaire");
        QTest::addColumn<int>("periode");
        QTest::addColumn<QStringList>("attendu");
        // For 1.2 over everything there are 4 answers with 1 right (25%), "7" wrong twice, and an
        // average of (2+6+4+8)/4 = 5,0. 1.3 was answered once with an unknown time, so its time is
        // blank.
        const QStringList tout{"1.2 4 25% 7 (2) 5,0"_s, "2.1 2 50% Lyon (1) 3,0"_s,
                               "1.1 3 67% 12 (1) 2,0"_s, "1.3 1 100%  (0) "_s};
        QTest::newRow("tout") << 0 << int(PeriodeResultats::Tout) << tout;
        QTest::newRow("questionnaire 1")
            << 1 << int(PeriodeResultats::Tout)
            << QStringList{"1.2 4 25% 7 (2) 5,0"_s, "1.1 3 67% 12 (1) 2,0"_s, "1.3 1 100%  (0) "_s};
        // May leaves out 30 April. 1.2 has 3 wrong answers, averaging 6,0. 1.1 and 2.1 tie at 50%
        // with 2 answers each, so 1.1 comes first by number.
        QTest::newRow("ce mois") << 0 << int(PeriodeResultats::Mois)
                                 << QStringList{"1.2 3 0% 7 (2) 6,0"_s, "1.1 2 50% 12 (1) 2,0"_s,
                                                "2.1 2 50% Lyon (1) 3,0"_s};
        // From Monday 11th, 1.2 got "8" then "7" once each, so "8", given first, is shown. The
        // average is (4+8)/2 = 6,0.
        QTest::newRow("cette semaine") << 0 << int(PeriodeResultats::Semaine)
                                       << QStringList{"1.2 2 0% 8 (1) 6,0"_s, "1.1 1 100%  (0) 2,0"_s};
    }
    void tableau()
    {
        QFETCH(int, questionnaire);
        QFETCH(int, periode);
        QFETCH(QStringList, attendu);
        // Today is Wednesday 13 May 2026: the week began on Monday 11th.
        // Equal shares: the most asked first, then by number; equal wrong
        // answers: the one given first.
        const QList<LigneResultat> journal{
            ligne("2026-04-30 09:00:00"_s, 1, 1, true),
            ligne("2026-04-30 09:01:00"_s, 1, 2, true, QString(), 2.0),
            ligne("2026-04-30 09:02:00"_s, 1, 3, true, QString(), -1),
            ligne("2026-05-05 09:00:00"_s, 1, 1, false, "12"_s),
            ligne("2026-05-05 09:01:00"_s, 1, 2, false, "7"_s, 6.0),
            ligne("2026-05-05 09:02:00"_s, 2, 1, false, "Lyon"_s, 4.0),
            ligne("2026-05-06 09:02:00"_s, 2, 1, true, QString(), 2.0),
            ligne("2026-05-11 08:00:00"_s, 1, 2, false, "8"_s, 4.0),
            ligne("2026-05-13 16:00:00"_s, 1, 2, false, "7"_s, 8.0),
            ligne("2026-05-13 16:01:00"_s, 1, 1, true),
            // Another theme's lines never count.
            ligne("2026-05-13 16:02:00"_s, 1, 3, false, "x"_s, 1.0, "MONDE"_s),
        };
        // The theme "calcul" matches lines stored as "CALCUL". Today's date sets where the month
        // and week begin.
        const QList<LigneTableau> t = tableau_resultats(journal, "calcul"_s, questionnaire,
                                                        PeriodeResultats(periode), QDate(2026, 5, 13));
        QStringList vu;
        for (const LigneTableau &l : t)
            vu << "%1.%2 %3 %4% %5 (%6) %7"_s.arg(l.questionnaire)
                      .arg(l.question)
                      .arg(l.posee)
                      .arg(qRound(l.part() * 100))
                      .arg(l.fausseFrequente)
                      .arg(l.fausseFois)
                      .arg(l.secondesMoyennes < 0 ? QString()
                                                  : QString::number(l.secondesMoyennes, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        QCOMPARE(vu, attendu);
        if (!t.isEmpty()) {
            QCOMPARE(t[0].titre, "Titre %1"_s.arg(t[0].questionnaire));
            QVERIFY(texte_tableau(t).contains(t[0].texte));
            // The export must have a header plus one CRLF-ended line per row.
            QCOMPARE(lit_brut_csv_lignes(csv_tableau(t)), t.size() + 1);
        }
    }

    // A time as the table shows it: a decimal comma in French, a point in
    // English; nothing when it is unknown.
    void secondes_data()
    {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<double>("secondes");
        QTest::addColumn<QString>("attendu");
        // 8.44 shows with one decimal, so it becomes 8,4.
        QTest::newRow("français") << "fr"_s << 8.44 << "8,4 s"_s;
        QTest::newRow("anglais") << "en"_s << 8.44 << "8.4 s"_s;
        QTest::newRow("inconnu") << "en"_s << -1.0 << QString();
    }
    void secondes()
    {
        QFETCH(QString, langue);
        QFETCH(double, secondes);
        QFETCH(QString, attendu);
        QVERIFY(fixe_langue_interface(langue));
        const QString vu = texte_secondes(secondes);
        // French is restored before comparing, because a failing QCOMPARE returns early and would
        // otherwise leave English set for later tests.
        fixe_langue_interface("fr"_s);
        QCOMPARE(vu, attendu);
    }

private:
    // Counts CRLF pairs, so a quoted field holding CRLF would count as an extra line.
    static int lit_brut_csv_lignes(const QByteArray &csv) { return int(csv.count("\r\n")); }
};

int main(int argc, char **argv)
{
    // The zone of France, whose clock changes the dates above meet.
    qputenv("TZ", "Europe/Paris");
    QCoreApplication app(argc, argv);
    TestResultats t;
    // qExec runs every test slot and returns zero only when all pass.
    return QTest::qExec(&t, argc, argv);
}
#include "test_resultats.moc"
