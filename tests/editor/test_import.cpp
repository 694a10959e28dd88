// Importing question banks (GIFT, Aiken, CSV and tab lists) and exporting a
// questionnaire as GIFT: every reading rule on small files, the fitting of
// each kind of question into a block with its reason in the report, the
// placing into free slots, the round trip on the shipped themes, and the
// commands that run without a window.

#include "commandeediteur.h"
#include "exportgift.h"
#include "importquestions.h"
#include "questionnaireouvert.h"

#include "core/codage1252.h"
#include "core/theme.h"
#include "outils.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The one draft a small GIFT text gives.
BrouillonQuestion seul(const QString &gift)
{
    const QList<BrouillonQuestion> b = lit_gift(gift);
    if (b.size() != 1)
        qWarning() << "drafts read:" << b.size();
    return b.value(0);
}

QStringList reponses(const FicheQuestion &f)
{
    QStringList r;
    for (const QString &x : f.reponses)
        r << x;
    return r;
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Reading the bytes ----

    void encodages_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("encodage");
        QTest::addColumn<QString>("texte");
        const QString attendu = "Où est l'été ?\nÀ côté\n"_s;
        QTest::newRow("utf-8 sans BOM") << attendu.toUtf8() << "UTF-8"_s << attendu;
        QTest::newRow("utf-8 avec BOM") << QByteArray("\xEF\xBB\xBF") + attendu.toUtf8() << "UTF-8"_s
                                        << attendu;
        QTest::newRow("windows-1252 CR LF")
            << encode1252("Où est l'été ?\r\nÀ côté\r\n"_s) << "Windows-1252"_s << attendu;
        QTest::newRow("CR seuls") << QByteArray("a\rb\r") << "UTF-8"_s << "a\nb\n"_s;
        QTest::newRow("utf-16 avec BOM")
            << QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(attendu.utf16()),
                                                      attendu.size() * 2)
            << "UTF-16"_s << attendu;
        // 0x81 is no character in Windows-1252; it still reads, as U+0081.
        QTest::newRow("octet non attribue") << QByteArray("\x81\xE9") << "Windows-1252"_s
                                            << QString(QChar(0x81)) + "é"_s;
    }
    void encodages()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, encodage);
        QFETCH(QString, texte);
        QString lu;
        QCOMPARE(decode_texte_importe(octets, &lu), texte);
        QCOMPARE(lu, encodage);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("format");
        const QString gift = "// c\n::t::Q {=a ~b}\n"_s;
        const QString aiken = "Q ?\nA. x\nB) y\nANSWER: A\n"_s;
        const QString csv = "Q;a;b\nR;c;d\n"_s;
        QTest::newRow("gift .txt") << gift << "banque.txt"_s << int(FormatImport::Gift);
        QTest::newRow("gift sans extension") << gift << "banque"_s << int(FormatImport::Gift);
        QTest::newRow("aiken .txt") << aiken << "a.txt"_s << int(FormatImport::Aiken);
        QTest::newRow("aiken .gift: le contenu l'emporte") << aiken << "a.gift"_s
                                                          << int(FormatImport::Aiken);
        QTest::newRow("csv .txt") << csv << "l.txt"_s << int(FormatImport::Csv);
        QTest::newRow("tabulations") << "Q\ta\tb\n"_s << "l"_s << int(FormatImport::Csv);
        QTest::newRow("categorie seule") << "$CATEGORY: x\nQ {=a ~b}\n"_s << "x.csv"_s
                                         << int(FormatImport::Gift);
        // Both readings fit: the extension settles it.
        QTest::newRow("csv avec accolades .csv") << "Q {x};a;b\nR {y};c;d\n"_s << "l.csv"_s
                                                 << int(FormatImport::Csv);
        QTest::newRow("csv avec accolades .gift") << "Q {x};a;b\nR {y};c;d\n"_s << "l.gift"_s
                                                  << int(FormatImport::Gift);
        QTest::newRow("vide") << "\n \n"_s << "v.gift"_s << int(FormatImport::Inconnu);
        QTest::newRow("prose") << "Bonjour\n"_s << "p"_s << int(FormatImport::Inconnu);
    }
    void formats()
    {
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        QFETCH(int, format);
        QCOMPARE(int(detecte_format(texte, nom)), format);
    }

    // ---- GIFT ----

    void giftEchappements_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("reponses");
        QTest::newRow("tilde") << "a \\~ b {=x\\~y ~z}"_s << "a ~ b"_s << QStringList{"x~y"_s, "z"_s};
        QTest::newRow("egal") << "a \\= b {=x\\=y ~z}"_s << "a = b"_s << QStringList{"x=y"_s, "z"_s};
        QTest::newRow("diese") << "a \\# b {=x\\#y ~z}"_s << "a # b"_s << QStringList{"x#y"_s, "z"_s};
        QTest::newRow("accolades") << "a \\{b\\} {=\\{x\\} ~z}"_s << "a {b}"_s
                                   << QStringList{"{x}"_s, "z"_s};
        QTest::newRow("deux-points") << "::t::a\\: b {=x\\:y ~z}"_s << "a: b"_s
                                     << QStringList{"x:y"_s, "z"_s};
        QTest::newRow("barre") << "a \\\\ b {=x\\\\ ~z}"_s << "a \\ b"_s << QStringList{"x\\"_s, "z"_s};
        QTest::newRow("barre puis tilde") << "q {=x\\\\~z}"_s << "q"_s << QStringList{"x\\"_s, "z"_s};
        QTest::newRow("trou au milieu") << "Grant is {~buried =entombed} in Grant's tomb."_s
                                        << "Grant is _____ in Grant's tomb."_s
                                        << QStringList{"entombed"_s, "buried"_s};
        QTest::newRow("trou en tete") << "{=Paris ~Lyon} est la capitale."_s
                                      << "_____ est la capitale."_s << QStringList{"Paris"_s, "Lyon"_s};
    }
    void giftEchappements()
    {
        QFETCH(QString, gift);
        QFETCH(QString, question);
        QFETCH(QStringList, reponses);
        const BrouillonQuestion b = seul(gift);
        QCOMPARE(int(b.genre), int(BrouillonQuestion::Genre::Choix));
        QCOMPARE(b.question, question);
        QCOMPARE(b.justes + b.fausses, reponses);
    }

    // Each kind of GIFT question, fitted into a block or left out with the
    // reason the report gives.
    void giftAdaptation_data()
    {
        QTest::addColumn<QString>("gift");
        QTest::addColumn<bool>("prise");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QString>("explication");
        QTest::addColumn<QStringList>("raccourcie");
        QTest::addColumn<QString>("raison");
        const QStringList aucune;
        QTest::newRow("vrai") << "Le soleil est une étoile. {T}"_s << true
                              << QStringList{"Vrai"_s, "Faux"_s, ""_s, ""_s, ""_s} << ""_s << aucune
                              << ""_s;
        QTest::newRow("FALSE avec retours")
            << "La Lune est une planète.{FALSE#Non, relis.#Oui : un satellite.}"_s << true
            << QStringList{"Faux"_s, "Vrai"_s, ""_s, ""_s, ""_s} << "Oui : un satellite.\r\n"_s
            << QStringList{"le commentaire d'une réponse fausse n'est pas repris"_s} << ""_s;
        QTest::newRow("poids 100 et partielle")
            << "Q {~%100%a ~%50%b ~c ~%-50%d}"_s << true
            << QStringList{"a"_s, "c"_s, "d"_s, ""_s, ""_s} << ""_s
            << QStringList{"1 réponse juste en partie : laissée de côté"_s} << ""_s;
        QTest::newRow("poids decimal") << "Q {~%33.3%a ~%33,3%b ~%100%c ~d}"_s << true
                                       << QStringList{"c"_s, "d"_s, ""_s, ""_s, ""_s} << ""_s
                                       << QStringList{"2 réponses justes en partie : laissées de côté"_s}
                                       << ""_s;
        QTest::newRow("seulement partielles")
            << "Q {~%50%a ~%50%b ~%-100%c}"_s << false << QStringList() << ""_s << aucune
            << "plusieurs réponses justes en partie seulement : aucune n'est entièrement juste"_s;
        QTest::newRow("deux justes") << "Q {=a =b ~c}"_s << true
                                     << QStringList{"a"_s, "c"_s, ""_s, ""_s, ""_s} << ""_s
                                     << QStringList{"1 autre réponse juste : gardée la première seulement"_s}
                                     << ""_s;
        QTest::newRow("sept fausses")
            << "Q {=a ~1 ~2 ~3 ~4 ~5 ~6 ~7}"_s << true
            << QStringList{"a"_s, "1"_s, "2"_s, "3"_s, "4"_s} << ""_s
            << QStringList{"3 réponses fausses de trop : gardées les 4 premières"_s} << ""_s;
        QTest::newRow("une fausse de trop")
            << "Q {=a ~1 ~2 ~3 ~4 ~5}"_s << true << QStringList{"a"_s, "1"_s, "2"_s, "3"_s, "4"_s}
            << ""_s << QStringList{"1 réponse fausse de trop : gardées les 4 premières"_s} << ""_s;
        QTest::newRow("retour juste et general")
            << "Q {=a#Bien.\n~b ####Voir le cours.}"_s << true
            << QStringList{"a"_s, "b"_s, ""_s, ""_s, ""_s} << "Bien.\r\nVoir le cours.\r\n"_s << aucune
            << ""_s;
        QTest::newRow("retour general sur deux lignes")
            << "Q {=a ~b ####Ligne 1\\nLigne 2}"_s << true
            << QStringList{"a"_s, "b"_s, ""_s, ""_s, ""_s} << "Ligne 1\r\nLigne 2\r\n"_s << aucune
            << ""_s;
        QTest::newRow("hors de Windows-1252")
            << "2 ≥ 1 ? {=Oui 😀 ~Non}"_s << true << QStringList{"Oui 😀"_s, "Non"_s, ""_s, ""_s, ""_s} << ""_s
            << QStringList{"des caractères que le questionnaire ne peut pas garder : l'enregistrement les nommera, à remplacer ou à reformuler"_s}
            << ""_s;
        QTest::newRow("ouverte") << "Racontez vos vacances. {}"_s << false << QStringList() << ""_s
                                 << aucune << "question ouverte : pas de réponse à choisir"_s;
        QTest::newRow("numerique") << "Pi ? {#3.14:0.01}"_s << false << QStringList() << ""_s << aucune
                                   << "question numérique : un nombre à taper, pas de réponse à choisir"_s;
        QTest::newRow("reponse courte") << "Capitale ? {=Paris =paris}"_s << false << QStringList()
                                        << ""_s << aucune
                                        << "réponse courte à taper : pas de réponse fausse à proposer"_s;
        QTest::newRow("appariement")
            << "Associez. {=chat -> miaou =chien -> ouaf}"_s << false << QStringList() << ""_s << aucune
            << "question d'appariement : des paires à relier, pas une réponse à choisir"_s;
        QTest::newRow("description") << "Lisez bien ce qui suit."_s << false << QStringList() << ""_s
                                     << aucune << "texte sans réponses : rien à choisir"_s;
        QTest::newRow("accolade non fermee") << "Q {=a ~b"_s << false << QStringList() << ""_s << aucune
                                             << "l'accolade « { » des réponses n'est pas refermée"_s;
        QTest::newRow("sans fausse") << "Q {=a ~}"_s << false << QStringList() << ""_s << aucune
                                     << "pas de réponse fausse : il en faut au moins une"_s;
        QTest::newRow("sans juste") << "Q {~a ~b}"_s << false << QStringList() << ""_s << aucune
                                    << "pas de réponse juste"_s;
        QTest::newRow("sans texte") << "{=a ~b}"_s << false << QStringList() << ""_s << aucune
                                    << "question sans texte"_s;
        QTest::newRow("html") << "[html]<p>Le <b>chat</b> &amp; le chien&nbsp;?</p> {=<i>oui</i> ~non}"_s
                              << true << QStringList{"oui"_s, "non"_s, ""_s, ""_s, ""_s} << ""_s << aucune
                              << ""_s;
        QTest::newRow("markdown")
            << "::m::[markdown]Le **chat** et le *chien* ? {=[oui](http://x) ~`non` ####Un _mot_.}"_s
            << true << QStringList{"oui"_s, "non"_s, ""_s, ""_s, ""_s} << "Un mot.\r\n"_s << aucune << ""_s;
    }
    void giftAdaptation()
    {
        QFETCH(QString, gift);
        QFETCH(bool, prise);
        QFETCH(QStringList, reponses);
        QFETCH(QString, explication);
        QFETCH(QStringList, raccourcie);
        QFETCH(QString, raison);
        const QuestionAdaptee a = adapte(seul(gift));
        QCOMPARE(a.raison, raison);
        QCOMPARE(a.prise, prise);
        if (!prise)
            return;
        QCOMPARE(::reponses(a.fiche), reponses);
        QCOMPARE(a.fiche.texteExplication, explication);
        QCOMPARE(a.raccourcie, raccourcie);
    }

    void giftMarquageEnTexteSimple()
    {
        QCOMPARE(seul("[html]<p>Le <b>chat</b> &amp; le chien&nbsp;?</p> {=a ~b}"_s).question,
                 "Le chat & le chien\u00A0?"_s);
        QCOMPARE(seul("[markdown]Le **chat** et le *chien* ? {=a ~b}"_s).question,
                 "Le chat et le chien ?"_s);
        QCOMPARE(seul("[plain]a_b *c* {=a ~b}"_s).question, "a_b *c*"_s);
    }

    // A bank as Moodle exports it: comments, a category, titles, questions and
    // answers over several lines with their feedback, blank lines between.
    void giftMoodle()
    {
        const QString gift = "// question: 101  name: Capitale\n"
                             "$CATEGORY: $course$/top/Géographie\n"
                             "\n"
                             "::Capitale::[html]Quelle est la capitale\n"
                             "de la France ?{\n"
                             "\t=Paris#Bravo, c'est Paris.\n"
                             "\t~Lyon#Non, Lyon est plus au sud.\n"
                             "\t~Marseille\n"
                             "\t####La capitale est Paris\\ndepuis longtemps.\n"
                             "}\n"
                             "\n"
                             "\n"
                             "// question: 102  name: Fleuve\n"
                             "::Fleuve::Quel fleuve traverse\n"
                             "Paris ? {\n"
                             "  ~La Loire\n"
                             "\n"
                             "  =La Seine\n"
                             "}\n"_s;
        const QList<BrouillonQuestion> b = lit_gift(gift);
        QCOMPARE(b.size(), 2);
        QCOMPARE(b.at(0).ligne, 4);
        QCOMPARE(b.at(1).ligne, 14);
        const QuestionAdaptee a = adapte(b.at(0));
        QVERIFY(a.prise);
        QCOMPARE(a.fiche.question, "Quelle est la capitale de la France ?"_s);
        QCOMPARE(reponses(a.fiche), (QStringList{"Paris"_s, "Lyon"_s, "Marseille"_s, ""_s, ""_s}));
        QCOMPARE(a.fiche.texteExplication,
                 "Bravo, c'est Paris.\r\nLa capitale est Paris\r\ndepuis longtemps.\r\n"_s);
        QCOMPARE(a.nbReponses, 3);
        const QuestionAdaptee f = adapte(b.at(1));
        QCOMPARE(f.fiche.question, "Quel fleuve traverse Paris ?"_s);
        QCOMPARE(reponses(f.fiche), (QStringList{"La Seine"_s, "La Loire"_s, ""_s, ""_s, ""_s}));
    }

    // ---- Aiken ----

    void aiken()
    {
        const QString texte = "Quelle planète est la plus grosse ?\n"
                              "A. Mars\n"
                              "B. Jupiter\n"
                              "C. Vénus\n"
                              "ANSWER: B\n"
                              "\n"
                              "Combien de pattes a une araignée ?\n"
                              "A) Six\n"
                              "B) Huit\n"
                              "C) Dix\n"
                              "D) Quatre\n"
                              "E) Douze\n"
                              "F) Deux\n"
                              "ANSWER: b\n"
                              "Sans réponse ?\n"
                              "A. Oui\n"
                              "B. Non\n"
                              "Lettre perdue ?\n"
                              "A. Oui\n"
                              "B. Non\n"
                              "ANSWER: D\n"_s;
        QCOMPARE(detecte_format(texte, "banque.txt"_s), FormatImport::Aiken);
        const QList<BrouillonQuestion> b = lit_aiken(texte);
        QCOMPARE(b.size(), 4);
        const QuestionAdaptee a = adapte(b.at(0));
        QVERIFY(a.prise);
        QCOMPARE(a.fiche.question, "Quelle planète est la plus grosse ?"_s);
        QCOMPARE(reponses(a.fiche), (QStringList{"Jupiter"_s, "Mars"_s, "Vénus"_s, ""_s, ""_s}));
        const QuestionAdaptee p = adapte(b.at(1));
        QCOMPARE(reponses(p.fiche), (QStringList{"Huit"_s, "Six"_s, "Dix"_s, "Quatre"_s, "Douze"_s}));
        QCOMPARE(p.raccourcie,
                 QStringList{"1 réponse fausse de trop : gardées les 4 premières"_s});
        QCOMPARE(b.at(2).ligne, 15);
        QCOMPARE(adapte(b.at(2)).raison,
                 "pas de ligne « ANSWER: » qui désigne la réponse juste"_s);
        QCOMPARE(adapte(b.at(3)).raison,
                 "la lettre de la réponse juste (« D ») ne désigne aucun choix"_s);
    }

    // A choice letter with no text after it is no wrong answer: the block
    // holds no empty answer, counts only the answers it holds, and a question
    // whose wrong answers are all blank is left out.
    void aikenChoixVides_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QStringList>("raccourcie");
        QTest::newRow("vide au milieu") << "Q ?\nA) Hugo\nB) \nC) Zola\nANSWER: A\n"_s << ""_s
                                        << QStringList{"Hugo"_s, "Zola"_s, ""_s, ""_s, ""_s} << 2
                                        << QStringList();
        QTest::newRow("vide a la fin") << "Q ?\na) Hugo\nb) Zola\nc. \t\nanswer: a\n"_s << ""_s
                                       << QStringList{"Hugo"_s, "Zola"_s, ""_s, ""_s, ""_s} << 2
                                       << QStringList();
        QTest::newRow("seules fausses vides")
            << "Q ?\nA. Oui\nB. \nC.  \nANSWER: A\n"_s
            << "pas de réponse fausse : il en faut au moins une"_s << QStringList() << 0 << QStringList();
        QTest::newRow("cinq fausses dont une vide")
            << "Q ?\nA. 1\nB. 2\nC. \nD. 4\nE. 5\nF. 6\nANSWER: A\n"_s << ""_s
            << QStringList{"1"_s, "2"_s, "4"_s, "5"_s, "6"_s} << 5 << QStringList();
        QTest::newRow("six fausses dont une vide")
            << "Q ?\nA. 1\nB. 2\nC. \nD. 4\nE. 5\nF. 6\nG. 7\nANSWER: A\n"_s << ""_s
            << QStringList{"1"_s, "2"_s, "4"_s, "5"_s, "6"_s} << 5
            << QStringList{"1 réponse fausse de trop : gardées les 4 premières"_s};
    }
    void aikenChoixVides()
    {
        QFETCH(QString, texte);
        QFETCH(QString, raison);
        QFETCH(QStringList, reponses);
        QFETCH(int, nombre);
        QFETCH(QStringList, raccourcie);
        const QList<BrouillonQuestion> b = lit_aiken(texte);
        QCOMPARE(b.size(), 1);
        const QuestionAdaptee a = adapte(b.first());
        QCOMPARE(a.raison, raison);
        QCOMPARE(a.prise, raison.isEmpty());
        QCOMPARE(a.nbReponses, nombre);
        if (!a.prise)
            return;
        QCOMPARE(::reponses(a.fiche), reponses);
        QCOMPARE(a.raccourcie, raccourcie);
    }

    // ---- CSV and tab lists ----

    // A list saved by a French spreadsheet: semicolons, Windows-1252, CR LF, a
    // header row, quoted cells holding the separator, quotes and a line break.
    void csvPointVirguleWindows1252()
    {
        const QByteArray octets = encode1252(
            "Question;Bonne réponse;Fausse 1;Fausse 2;Fausse 3;Fausse 4;Aide;Explication\r\n"
            "Capitale de l'Italie ?;Rome;Milan;\"Turin; Naples\";;;Pensez au Colisée.;\"Rome est la capitale\r\ndepuis 1871.\"\r\n"
            "Le « guépard » court à ?;110 km/h;\"50 \"\"km/h\"\"\";;;;;\r\n"
            ";;;;;;;\r\n"
            "Sans fausse ?;Oui;;;;;;\r\n"_s);
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, "liste.csv"_s, q);
        QCOMPARE(r.format, FormatImport::Csv);
        QCOMPARE(r.encodage, "Windows-1252"_s);
        QCOMPARE(r.prises.size(), 2);
        QCOMPARE(r.laissees.size(), 1);
        QCOMPARE(r.laissees.first().ligne, 6);
        const FicheQuestion &f = q.fiche(1);
        QCOMPARE(f.question, "Capitale de l'Italie ?"_s);
        QCOMPARE(reponses(f), (QStringList{"Rome"_s, "Milan"_s, "Turin; Naples"_s, ""_s, ""_s}));
        QCOMPARE(f.texteAide, "Pensez au Colisée.\r\n"_s);
        QCOMPARE(f.texteExplication, "Rome est la capitale\r\ndepuis 1871.\r\n"_s);
        QCOMPARE(q.fiche(2).question, "Le « guépard » court à ?"_s);
        QCOMPARE(q.fiche(2).reponses[1], "50 \"km/h\""_s);
        QCOMPARE(r.prises.at(1).ligne, 4);
    }

    void csvTabulationsUtf8()
    {
        const QByteArray octets = QByteArray("\xEF\xBB\xBF")
            + "2 + 2 ?\t4\t3\t5\t22\t8\n"
              "Été, hiver ?\tSaisons\tMois, jours\n"_s.toUtf8();
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, "liste.txt"_s, q);
        QCOMPARE(r.format, FormatImport::Csv);
        QCOMPARE(r.encodage, "UTF-8"_s);
        QCOMPARE(r.prises.size(), 2); // no header: the first row is a question
        QCOMPARE(reponses(q.fiche(1)), (QStringList{"4"_s, "3"_s, "5"_s, "22"_s, "8"_s}));
        QCOMPARE(reponses(q.fiche(2)), (QStringList{"Saisons"_s, "Mois, jours"_s, ""_s, ""_s, ""_s}));
    }

    void csvEntetes_data()
    {
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<bool>("entete");
        QTest::newRow("question") << "Question,Réponse,Fausse"_s << true;
        QTest::newRow("enonce accentue") << "ÉNONCÉ,juste,faux"_s << true;
        QTest::newRow("answer") << "Q,Right answer,Wrong"_s << true;
        QTest::newRow("une question") << "Capitale ?,Paris,Lyon"_s << false;
    }
    void csvEntetes()
    {
        QFETCH(QString, premiere);
        QFETCH(bool, entete);
        const QList<BrouillonQuestion> b = lit_csv(premiere + "\nQ2,a,b\n"_s);
        QCOMPARE(b.size(), entete ? 1 : 2);
    }

    // ---- Placing and the report ----

    void placesLibres()
    {
        QuestionnaireOuvert q;
        q.modifiable(1).question = "existante 1"_s;
        q.modifiable(3).question = "existante 3"_s;
        const QByteArray gift = "A {=a ~b}\n\nOuverte {}\n\nB {=a ~b ~c ~d ~e}\n\nC {=a ~b}\n"_s.toUtf8();
        const RapportImport r = importe_questions(gift, "b.gift"_s, q);
        QCOMPARE(r.prises.size(), 3);
        QCOMPARE(r.prises.at(0).place, 2);
        QCOMPARE(r.prises.at(1).place, 4);
        QCOMPARE(r.prises.at(2).place, 5);
        QCOMPARE(q.fiche(1).question, "existante 1"_s);
        QCOMPARE(q.fiche(4).question, "B"_s);
        QCOMPARE(q.longueur(), 5);

        const QString texte = r.texte();
        QVERIFY2(texte.contains("place 2 (ligne 1) : « A »"_s), qPrintable(texte));
        QVERIFY(texte.contains("ligne 3 : « Ouverte » : question ouverte : pas de réponse à choisir"_s));
        QVERIFY(texte.contains("Format : GIFT, texte en UTF-8."_s));
        // The stake of 3 shows five answers: A and C hold two.
        const QString mise = texte.mid(texte.indexOf("mise de 3"_s));
        QVERIFY(mise.contains("place 2 : « A » : 2 réponses"_s));
        QVERIFY(mise.contains("place 5 : « C » : 2 réponses"_s));
        QVERIFY(!mise.contains("« B »"_s));
    }

    void plusDePlace()
    {
        QuestionnaireOuvert q;
        for (int n = 1; n <= 199; ++n)
            q.modifiable(n).question = "q"_s;
        const RapportImport r =
            importe_questions("A {=a ~b}\n\nB {=a ~b}\n"_s.toUtf8(), "b.gift"_s, q);
        QCOMPARE(r.prises.size(), 1);
        QCOMPARE(r.prises.first().place, 200);
        QCOMPARE(r.laissees.size(), 1);
        QCOMPARE(r.laissees.first().raison, "plus de place : les 200 places du questionnaire sont prises"_s);
    }

    void fichiersInutilisables_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("erreur");
        const QString inconnu = "ce n'est ni du GIFT, ni de l'Aiken, ni une liste CSV ou à tabulations"_s;
        QTest::newRow("vide") << QByteArray() << "x.gift"_s << "le fichier est vide"_s;
        QTest::newRow("blancs") << QByteArray(" \r\n\t\n") << "x.csv"_s << "le fichier est vide"_s;
        QTest::newRow("prose") << QByteArray("Bonjour.\n") << "x.txt"_s << inconnu;
        QTest::newRow("octets nuls") << QByteArray(300, '\0') << "x.txt"_s << inconnu;
        QTest::newRow("commentaires seuls") << QByteArray("// a\n// b {\n") << "x.gift"_s
                                            << "aucune question n'y a été trouvée"_s;
    }
    void fichiersInutilisables()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, nom);
        QFETCH(QString, erreur);
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, nom, q);
        QVERIFY(r.prises.isEmpty());
        QCOMPARE(r.erreur, erreur);
        QVERIFY(r.texte().contains("Rien n'a été importé : "_s + erreur));
        QVERIFY(!q.remplie(1));
    }

    // Bytes of any kind read without a crash or a hang.
    void octetsQuelconques()
    {
        QByteArray octets;
        quint32 x = 12345;
        for (int i = 0; i < 200000; ++i) {
            x = x * 1103515245u + 12345u;
            const char jeu[] = "{}~=#:\\%\n\r;\t\"->AB.)ANSWER: []<>&";
            octets += (x >> 16) % 3 == 0 ? char(x >> 8) : jeu[(x >> 16) % (sizeof jeu - 1)];
        }
        for (const QString &nom : {"x.gift"_s, "x.csv"_s, "x.txt"_s}) {
            QuestionnaireOuvert q;
            const RapportImport r = importe_questions(octets, nom, q);
            QVERIFY(r.prises.size() <= QuestionnaireOuvert::kPlaces);
        }
        QVERIFY(lit_aiken(decode1252(octets)).size() >= 0);
        QVERIFY(lit_csv(decode1252(octets)).size() >= 0);
    }

    // ---- Export ----

    void exportEchappeEtRelit()
    {
        FicheQuestion f;
        f.question = "a ~ b = c # d { e } f : g \\ h // i"_s;
        f.reponses = {"=x"_s, "~y"_s, "#z"_s, "{}"_s, "a:b"_s};
        f.texteExplication = "Ligne #1\r\n\r\nLigne {3}\r\n"_s;
        f.texteAide = "Aide 1\r\n\r\nAide 3\r\n"_s;
        f.image = "chat.bmp"_s;
        f.son = "miaou.wav"_s;
        f.imageAide = "aide.bmp"_s;
        f.sonAide = "aide.wav"_s;
        f.imageExplication = "expl.bmp"_s;
        f.sonExplication = "expl.wav"_s;
        FicheQuestion g;
        g.question = "Deuxième"_s;
        g.reponses = {"Oui"_s, "Non"_s, ""_s, ""_s, ""_s};
        const QByteArray gift = exporte_gift("Mon titre"_s, {f, FicheQuestion(), g});
        const QString texte = QString::fromUtf8(gift);
        QVERIFY(texte.contains("\t=\\=x\n"_s));
        QVERIFY(texte.contains("\t~\\~y\n"_s));
        QVERIFY(texte.contains("\t####Ligne \\#1\\n\\nLigne \\{3\\}\n"_s));
        QVERIFY(texte.contains("// Aide : Aide 1\n// Aide : \n// Aide : Aide 3\n"_s));
        QVERIFY(texte.contains("a \\~ b \\= c \\# d \\{ e \\} f \\: g \\\\ h // i {"_s));

        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(gift, "export.gift"_s, q);
        QCOMPARE(r.prises.size(), 2);
        QCOMPARE(q.fiche(1), f);
        QCOMPARE(q.fiche(2), g);
    }

    // With the theme's folder, the pictures and sounds named by imported
    // questions are looked for, and those that cannot serve are listed.
    void mediasDuTheme()
    {
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s) + "/"_s;
        QByteArray wav("RIFF\x2c\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
                       "\x02\0\x10\0data\x08\x01\0\0", 44);
        QVERIFY(ecrit(t + "SON/BON.WAV"_s, wav + QByteArray(264, '\0')));
        QVERIFY(ecrit(t + "SON/abime.wav"_s, "RIFF"));
        QVERIFY(ecrit(t + "IMAGES/abime.bmp"_s, "BM pas une image"));
        FicheQuestion f;
        f.question = "Q"_s;
        f.reponses = {"a"_s, "b"_s, ""_s, ""_s, ""_s};
        f.son = "bon.wav"_s;
        f.image = "absente.bmp"_s;
        f.imageAide = "ABIME.BMP"_s;
        f.sonExplication = "abime.wav"_s;
        FicheQuestion g = f;
        g.image = "../IMAGES/x.bmp"_s;
        g.son.clear();
        g.imageAide.clear();
        g.sonExplication.clear();
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(exporte_gift("t"_s, {f, g}), "e.gift"_s, q, t);
        QCOMPARE(r.prises.size(), 2);
        QCOMPARE(r.prises.at(0).medias,
                 (QStringList{"l'image « absente.bmp » manque dans le dossier IMAGES"_s,
                              "l'image d'aide « ABIME.BMP » ne peut pas être lue"_s,
                              "le son d'explication « abime.wav » ne peut pas être joué"_s}));
        QCOMPARE(r.prises.at(1).medias,
                 QStringList{"l'image « ../IMAGES/x.bmp » n'est pas un simple nom de fichier du thème"_s});
        QVERIFY(r.texte().contains("      média : l'image « absente.bmp » manque dans le dossier IMAGES\n"_s));
        // Without a folder, nothing is looked for.
        QuestionnaireOuvert q2;
        QVERIFY(importe_questions(exporte_gift("t"_s, {f}), "e.gift"_s, q2).prises.at(0).medias.isEmpty());
    }

    // Every questionnaire of the shipped themes comes back the same through
    // GIFT.
    void allerRetourThemesLivres()
    {
        const QString donnees = qEnvironmentVariable("KAV_DATA_DIR");
        const QDir themes(donnees + "/themes"_s);
        QVERIFY2(themes.exists(), qPrintable(themes.path()));
        int questionnaires = 0;
        int questions = 0;
        for (const QString &nom : themes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString dossier = themes.filePath(nom) + QLatin1Char('/');
            for (int n = 1; QFileInfo::exists(nom_questionnaire(dossier, n)); ++n) {
                const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(dossier, n));
                QVERIFY(lu.lu);
                ++questionnaires;
                QuestionnaireOuvert q;
                const RapportImport r =
                    importe_questions(exporte_gift(lu.intitule, lu.fiches), "e.gift"_s, q);
                QVERIFY2(r.laissees.isEmpty(), qPrintable(r.texte()));
                QCOMPARE(r.prises.size(), lu.fiches.size());
                for (int k = 0; k < lu.fiches.size(); ++k) {
                    QCOMPARE(q.fiche(k + 1), lu.fiches.at(k));
                    ++questions;
                }
            }
        }
        QVERIFY2(questionnaires >= 4, "both shipped themes hold questionnaires");
        qInfo("%d questionnaires, %d questions round-tripped", questionnaires, questions);
    }

    // ---- Commands without a window ----

    void commandes()
    {
        QTemporaryDir dossier;
        const QString themes = dossier.path();
        const QString t = theme(themes, "HIST"_s, "Histoire"_s);
        const QString banque = themes + "/Rois de France.gift"_s;
        QVERIFY(ecrit(banque, "::a::Premier roi ? {=Clovis ~Louis XIV}\n\nOuverte ? {}\n"_s.toUtf8()));

        auto lance = [](const QStringList &arguments, QString &sortie) {
            QString erreurs;
            QTextStream s(&sortie);
            QTextStream e(&erreurs);
            const int code = execute_commande_editeur(arguments, s, e);
            s.flush();
            sortie += erreurs;
            return code;
        };
        QString sortie;
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "03"_s}, sortie), 0);
        QVERIFY(sortie.contains("place 1 (ligne 1) : « Premier roi ? »"_s));
        QVERIFY(sortie.contains("question ouverte"_s));
        const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(t + "/"_s, 3));
        QVERIFY(lu.lu);
        QCOMPARE(lu.intitule, "Rois de France"_s);
        QCOMPARE(lu.fiches.size(), 1);
        QCOMPARE(lit(nom_questionnaire(t + "/"_s, 3)).left(5), QByteArray("001\r\n"));

        // A second import appends after what the questionnaire holds.
        sortie.clear();
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "3"_s}, sortie), 0);
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 3)).fiches.size(), 2);

        // Nothing usable: exit 1, the questionnaire untouched.
        const QString ouvertes = themes + "/o.gift"_s;
        QVERIFY(ecrit(ouvertes, "Q ? {}\n"_s.toUtf8()));
        sortie.clear();
        QCOMPARE(lance({"--importer"_s, ouvertes, "--theme"_s, t, "--questionnaire"_s, "4"_s}, sortie), 1);
        QVERIFY(!QFileInfo::exists(nom_questionnaire(t + "/"_s, 4)));

        const QString sortieGift = themes + "/sortie.gift"_s;
        sortie.clear();
        QCOMPARE(lance({"--exporter"_s, t, "3"_s, sortieGift}, sortie), 0);
        QVERIFY(QString::fromUtf8(lit(sortieGift)).contains("Premier roi ? {\n\t=Clovis\n\t~Louis XIV\n}"_s));

        sortie.clear();
        QCOMPARE(lance({"--exporter"_s, t, "9"_s, sortieGift}, sortie), 1);
        QCOMPARE(lance({"--importer"_s, banque}, sortie), 2);
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, themes + "/absent"_s, "--questionnaire"_s,
                        "1"_s},
                       sortie),
                 2);
    }

    // The program itself, with no display at all.
    void commandesSansAffichage()
    {
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s);
        const QString banque = dossier.path() + "/b.txt"_s;
        QVERIFY(ecrit(banque, "Q ?\nA) x\nB) y\nANSWER: B\n"_s.toUtf8()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY"_s);
        env.remove("WAYLAND_DISPLAY"_s);
        env.remove("QT_QPA_PLATFORM"_s);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KAV_EDITEUR),
                {"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains("Format : Aiken"_s));
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 1)).fiches.value(0).reponses[0], "y"_s);

        p.start(QStringLiteral(KAV_EDITEUR), {"--exporter"_s, t, "01"_s, dossier.path() + "/e.gift"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFileInfo::exists(dossier.path() + "/e.gift"_s));
    }
};

QTEST_MAIN(TestImport)
#include "test_import.moc"
