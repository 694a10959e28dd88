// Importing question banks (GIFT, Aiken, CSV and tab lists) and exporting a
// questionnaire as GIFT: every reading rule on small files, the fitting of
// each kind of question into a block with its reason in the report, the
// placing into free slots, the round trip on the shipped themes, and the
// commands that run without a window.

#include "commande/commandeediteur.h"
#include "formats/exportgift.h"
#include "controle/fenetreverification.h"
#include "formats/importquestions.h"
#include "questionnaire/questionnaireouvert.h"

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
    // A draft count other than one only logs a warning; value(0) then yields a default-built draft
    // on an empty list, so the caller's comparisons fail instead of the test crashing on at(0).
    return b.value(0);
}

// Copies the block's answers in order, empty slots included, into a QStringList so QCOMPARE can
// print both sides; this is why the expected lists end in blank strings up to five entries.
QStringList reponses(const FicheQuestion &f)
{
    QStringList r;
    for (const QString &x : f.reponses)
        r << x;
    return r;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills rows that QFETCH reads in
// the slot of the same name without that suffix, once per row.
class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Reading the bytes ----

    void encodages_data()
    {
        // Each row gives the raw file bytes, the encoding name the decoder should report, and the
        // text it should return.
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("encodage");
        QTest::addColumn<QString>("texte");
        // The expected text uses LF alone, so the CR LF and lone-CR rows also check that every
        // line end comes back as "\n".
        const QString attendu = "Où est l'été ?\nÀ côté\n"_s;
        QTest::newRow("utf-8 sans BOM") << attendu.toUtf8() << "UTF-8"_s << attendu;
        // The UTF-8 mark is dropped: the expected text starts with "O", not with U+FEFF.
        QTest::newRow("utf-8 avec BOM") << QByteArray("\xEF\xBB\xBF") + attendu.toUtf8() << "UTF-8"_s
                                        << attendu;
        // encode1252 gives the single-byte form of the text, so accented letters become bytes that
        // are not valid UTF-8.
        QTest::newRow("windows-1252 CR LF")
            << encode1252("Où est l'été ?\r\nÀ côté\r\n"_s) << "Windows-1252"_s << attendu;
        // A CR with no LF after it still ends a line: "a\rb\r" reads as two lines, "a\nb\n".
        QTest::newRow("CR seuls") << QByteArray("a\rb\r") << "UTF-8"_s << "a\nb\n"_s;
        // The payload is the string's own UTF-16 units copied from memory, two bytes per QChar,
        // hence size() * 2; the explicit length 2 keeps the FF FE mark to exactly two bytes.
        QTest::newRow("utf-16 avec BOM")
            << QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(attendu.utf16()),
                                                      attendu.size() * 2)
            << "UTF-16"_s << attendu;
        // 0x81 is no character in Windows-1252; it still reads, as U+0081.
        QTest::newRow("octet non attribue") << QByteArray("\x81\xE9") << "Windows-1252"_s
                                            << QString(QChar(0x81)) + "é"_s;
        // Lines pasted from two sources: each is read in its own encoding.
        QTest::newRow("utf-8 et windows-1252 melanges")
            << "Où est l'été ?\r\n"_s.toUtf8() + encode1252("À côté\r\n"_s) + "Noël\n"_s.toUtf8()
            << "UTF-8 et Windows-1252 selon les lignes"_s << "Où est l'été ?\nÀ côté\nNoël\n"_s;
        // The pure ASCII first line reads the same in either encoding, so it does not turn the
        // file into a mix: only the accented line decides, and the name reported is plain
        // Windows-1252.
        QTest::newRow("windows-1252 et ascii") << QByteArray("abc\n") + encode1252("été"_s) << "Windows-1252"_s
                                               << "abc\nété"_s;
    }
    void encodages()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, encodage);
        QFETCH(QString, texte);
        QString lu;
        // decode_texte_importe returns the text and writes the name of the encoding it settled on
        // through the pointer; both are checked.
        QCOMPARE(decode_texte_importe(octets, &lu), texte);
        QCOMPARE(lu, encodage);
    }

    void formats_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        // The format is carried as an int so the enum can sit in a Qt Test column and be compared
        // as a number.
        QTest::addColumn<int>("format");
        const QString gift = "// c\n::t::Q {=a ~b}\n"_s;
        const QString aiken = "Q ?\nA. x\nB) y\nANSWER: A\n"_s;
        const QString csv = "Q;a;b\nR;c;d\n"_s;
        QTest::newRow("gift .txt") << gift << "banque.txt"_s << int(FormatImport::Gift);
        QTest::newRow("gift sans extension") << gift << "banque"_s << int(FormatImport::Gift);
        QTest::newRow("aiken .txt") << aiken << "a.txt"_s << int(FormatImport::Aiken);
        // The content is Aiken although the name ends in .gift: the letters and the ANSWER line
        // outweigh the extension.
        QTest::newRow("aiken .gift: le contenu l'emporte") << aiken << "a.gift"_s
                                                          << int(FormatImport::Aiken);
        QTest::newRow("csv .txt") << csv << "l.txt"_s << int(FormatImport::Csv);
        QTest::newRow("tabulations") << "Q\ta\tb\n"_s << "l"_s << int(FormatImport::Csv);
        // A single $CATEGORY line is enough to read the file as GIFT, even under a .csv name.
        QTest::newRow("categorie seule") << "$CATEGORY: x\nQ {=a ~b}\n"_s << "x.csv"_s
                                         << int(FormatImport::Gift);
        // Both readings fit: the extension settles it.
        QTest::newRow("csv avec accolades .csv") << "Q {x};a;b\nR {y};c;d\n"_s << "l.csv"_s
                                                 << int(FormatImport::Csv);
        QTest::newRow("csv avec accolades .gift") << "Q {x};a;b\nR {y};c;d\n"_s << "l.gift"_s
                                                  << int(FormatImport::Gift);
        // Blank and space-only lines give no format at all, whatever the extension says.
        QTest::newRow("vide") << "\n \n"_s << "v.gift"_s << int(FormatImport::Inconnu);
        QTest::newRow("prose") << "Bonjour\n"_s << "p"_s << int(FormatImport::Inconnu);
    }
    void formats()
    {
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        QFETCH(int, format);
        // detecte_format looks at the text and the file name together.
        QCOMPARE(int(detecte_format(texte, nom)), format);
    }

    // ---- GIFT ----

    void giftEchappements_data()
    {
        // Each row is a one-line GIFT question whose backslash escapes must vanish from both the
        // question and its answers.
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
        // In the C++ source "\\\\" is two backslashes, that is one escaped backslash in GIFT,
        // which reads as a single "\" in the text and in the answer "x\".
        QTest::newRow("barre") << "a \\\\ b {=x\\\\ ~z}"_s << "a \\ b"_s << QStringList{"x\\"_s, "z"_s};
        // Here the escaped backslash ends "x\" and the tilde after it is a real marker, so "z"
        // starts a separate wrong answer instead of being glued to "x".
        QTest::newRow("barre puis tilde") << "q {=x\\\\~z}"_s << "q"_s << QStringList{"x\\"_s, "z"_s};
        // An answer block in the middle of the sentence leaves "_____" in its place; right answers
        // come first, so "entombed" precedes "buried" although written second.
        QTest::newRow("trou au milieu") << "Grant is {~buried =entombed} in Grant's tomb."_s
                                        << "Grant is _____ in Grant's tomb."_s
                                        << QStringList{"entombed"_s, "buried"_s};
        // A block at the very start still counts as a gap, giving "_____ est la capitale.".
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
        // Right answers then wrong answers, each in the order written.
        QCOMPARE(b.justes + b.fausses, reponses);
    }

    // Each kind of GIFT question, fitted into a block or left out with the
    // reason the report gives.
    void giftAdaptation_data()
    {
        // prise says whether the question fits into a block; reponses holds the block's five
        // slots; raccourcie lists what was dropped to fit; raison is why a question was left out,
        // empty when taken.
        QTest::addColumn<QString>("gift");
        QTest::addColumn<bool>("prise");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QString>("explication");
        QTest::addColumn<QStringList>("raccourcie");
        QTest::addColumn<QString>("raison");
        const QStringList aucune;
        // {T} puts "Vrai" as the right answer in the first slot and "Faux" as the only wrong one,
        // leaving three slots empty.
        QTest::newRow("vrai") << "Le soleil est une étoile. {T}"_s << true
                              << QStringList{"Vrai"_s, "Faux"_s, ""_s, ""_s, ""_s} << ""_s << aucune
                              << ""_s;
        // With FALSE, the first feedback belongs to the wrong pick "Vrai" and becomes the
        // explanation, stored with a CR LF line end.
        QTest::newRow("FALSE avec retours")
            << "La Lune est une planète.{FALSE#Non, relis.#Oui : un satellite.}"_s << true
            << QStringList{"Faux"_s, "Vrai"_s, ""_s, ""_s, ""_s} << "Non, relis.\r\n"_s << aucune << ""_s;
        // %100% counts as fully right, a bare "~" and a negative weight both count as wrong, and
        // only the %50% answer is dropped: a, then c and d.
        QTest::newRow("poids 100 et partielle")
            << "Q {~%100%a ~%50%b ~c ~%-50%d}"_s << true
            << QStringList{"a"_s, "c"_s, "d"_s, ""_s, ""_s} << ""_s
            << QStringList{"1 réponse juste en partie : laissée de côté"_s} << ""_s;
        // A decimal weight reads with either a point or a comma: 33.3 and 33,3 are both partial,
        // so two answers are dropped and c, the only full weight, is right.
        QTest::newRow("poids decimal") << "Q {~%33.3%a ~%33,3%b ~%100%c ~d}"_s << true
                                       << QStringList{"c"_s, "d"_s, ""_s, ""_s, ""_s} << ""_s
                                       << QStringList{"2 réponses justes en partie : laissées de côté"_s}
                                       << ""_s;
        // No answer is entirely right here, so nothing can fill the right slot and the question is
        // left out.
        QTest::newRow("seulement partielles")
            << "Q {~%50%a ~%50%b ~%-100%c}"_s << false << QStringList() << ""_s << aucune
            << "plusieurs réponses justes en partie seulement : aucune n'est entièrement juste"_s;
        // With two "=" answers only the first keeps the right slot; "b" is dropped and the report
        // counts one other right answer.
        QTest::newRow("deux justes") << "Q {=a =b ~c}"_s << true
                                     << QStringList{"a"_s, "c"_s, ""_s, ""_s, ""_s} << ""_s
                                     << QStringList{"1 autre réponse juste : gardée la première seulement"_s}
                                     << ""_s;
        // The block holds one right answer and four wrong ones, so of seven wrong only 1 to 4
        // stay: 7 - 4 = 3 are reported as too many.
        QTest::newRow("sept fausses")
            << "Q {=a ~1 ~2 ~3 ~4 ~5 ~6 ~7}"_s << true
            << QStringList{"a"_s, "1"_s, "2"_s, "3"_s, "4"_s} << ""_s
            << QStringList{"3 réponses fausses de trop : gardées les 4 premières"_s} << ""_s;
        QTest::newRow("une fausse de trop")
            << "Q {=a ~1 ~2 ~3 ~4 ~5}"_s << true << QStringList{"a"_s, "1"_s, "2"_s, "3"_s, "4"_s}
            << ""_s << QStringList{"1 réponse fausse de trop : gardées les 4 premières"_s} << ""_s;
        // The general feedback after "####" becomes the explanation even though the right answer
        // also has one; the line break inside the braces does not split the answers.
        QTest::newRow("retour juste et general")
            << "Q {=a#Bien.\n~b ####Voir le cours.}"_s << true
            << QStringList{"a"_s, "b"_s, ""_s, ""_s, ""_s} << "Voir le cours.\r\n"_s << aucune
            << ""_s;
        // GIFT's escaped "\n" inside feedback becomes a real line break, stored as CR LF between
        // and after the lines.
        QTest::newRow("retour general sur deux lignes")
            << "Q {=a ~b ####Ligne 1\\nLigne 2}"_s << true
            << QStringList{"a"_s, "b"_s, ""_s, ""_s, ""_s} << "Ligne 1\r\nLigne 2\r\n"_s << aucune
            << ""_s;
        // Characters outside Windows-1252 do not stop the question from being taken; they stay in
        // the answers and the report warns that saving will name them.
        QTest::newRow("hors de Windows-1252")
            << "2 ≥ 1 ? {=Oui 😀 ~Non}"_s << true << QStringList{"Oui 😀"_s, "Non"_s, ""_s, ""_s, ""_s} << ""_s
            << QStringList{"des caractères que le questionnaire ne peut pas garder : l'enregistrement les nommera, à remplacer ou à reformuler"_s}
            << ""_s;
        // Each of the following kinds cannot become a choice among answers and is left out with
        // its own reason.
        QTest::newRow("ouverte") << "Racontez vos vacances. {}"_s << false << QStringList() << ""_s
                                 << aucune << "question ouverte : pas de réponse à choisir"_s;
        QTest::newRow("numerique") << "Pi ? {#3.14:0.01}"_s << false << QStringList() << ""_s << aucune
                                   << "question numérique : un nombre à taper, pas de réponse à choisir"_s;
        // Only "=" answers and no wrong one: read as a short answer to type, not as a choice.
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
        // Text before the first marker is read as a wrong answer and keeps its place among the
        // wrong ones, ahead of "b".
        QTest::newRow("tilde oublie en tete") << "Q {oubli =a ~b}"_s << true
                                              << QStringList{"a"_s, "oubli"_s, "b"_s, ""_s, ""_s} << ""_s << aucune
                                              << ""_s;
        // A "~" with nothing after it adds no wrong answer, so the question has none left.
        QTest::newRow("sans fausse") << "Q {=a ~}"_s << false << QStringList() << ""_s << aucune
                                     << "pas de réponse fausse : il en faut au moins une"_s;
        QTest::newRow("sans juste") << "Q {~a ~b}"_s << false << QStringList() << ""_s << aucune
                                    << "pas de réponse juste"_s;
        // With no text around the block there is no question at all, unlike the "_____" rows where
        // text surrounds it.
        QTest::newRow("sans texte") << "{=a ~b}"_s << false << QStringList() << ""_s << aucune
                                    << "question sans texte"_s;
        // Markup is removed from the answers as well as the question: "<i>oui</i>" becomes "oui".
        QTest::newRow("html") << "[html]<p>Le <b>chat</b> &amp; le chien&nbsp;?</p> {=<i>oui</i> ~non}"_s
                              << true << QStringList{"oui"_s, "non"_s, ""_s, ""_s, ""_s} << ""_s << aucune
                              << ""_s;
        // In markdown a link keeps its text only, backquotes are dropped, and the underscores of
        // the general feedback go too, giving "Un mot.".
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
        // adapte turns a draft into a block or a reason; the draft comes from seul, so each row
        // must read as exactly one draft.
        const QuestionAdaptee a = adapte(seul(gift));
        QCOMPARE(a.raison, raison);
        QCOMPARE(a.prise, prise);
        // A question left out carries no block worth checking, so only its reason and flag are
        // compared.
        if (!prise)
            return;
        // The leading "::" reaches the helper in the anonymous namespace, which the local QFETCH
        // variable named reponses hides.
        QCOMPARE(::reponses(a.fiche), reponses);
        QCOMPARE(a.fiche.texteExplication, explication);
        QCOMPARE(a.raccourcie, raccourcie);
    }

    // The explanation is shown after a wrong answer: it comes from the
    // general feedback, else true/false's wrong-answer feedback, else the
    // feedback every wrong answer shares. Every other feedback is named in
    // the report with its answer, never as a shortening.
    void giftRetours_data()
    {
        // sansPlace lists, in order, each feedback the block cannot hold, each written with the
        // kind and text of its answer.
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QString>("explication");
        QTest::addColumn<QStringList>("sansPlace");
        QTest::newRow("faux et son retour")
            << "Le Soleil tourne autour de la Terre. {FALSE#C'est la Terre qui tourne autour du Soleil.}"_s
            << "C'est la Terre qui tourne autour du Soleil.\r\n"_s << QStringList();
        // With {T}, the first feedback goes with the wrong pick and becomes the explanation; the
        // second, for the right answer, has nowhere to go.
        QTest::newRow("vrai et deux retours") << "Q {T#Non, relis.#Oui, bravo.}"_s << "Non, relis.\r\n"_s
                                              << QStringList{"réponse juste « Vrai » : « Oui, bravo. »"_s};
        // {F} makes "Faux" right: "Raté" belongs to the wrong "Vrai" and "Gagné" to the right
        // "Faux"; the general feedback takes the explanation, so both of those are listed.
        QTest::newRow("vrai-faux et general")
            << "Q {F#Raté#Gagné####Le cours.}"_s << "Le cours.\r\n"_s
            << QStringList{"réponse fausse « Vrai » : « Raté »"_s, "réponse juste « Faux » : « Gagné »"_s};
        // Both wrong answers share the same feedback, so that text is the explanation; the right
        // answer's feedback, with its inner quotes, is the only one listed.
        QTest::newRow("fausses au meme retour")
            << "Quel animal hurle ? {=loup#Exact : « le loup hurle ». ~chien#Revois les cris. ~chat#Revois les cris.}"_s
            << "Revois les cris.\r\n"_s << QStringList{"réponse juste « loup » : « Exact : « le loup hurle ». »"_s};
        // The wrong answers' feedbacks differ, so none becomes the explanation and all three are
        // listed.
        QTest::newRow("fausses aux retours differents")
            << "Q {=a#Bien ~b#Non b ~c#Non c}"_s << ""_s
            << QStringList{"réponse juste « a » : « Bien »"_s, "réponse fausse « b » : « Non b »"_s,
                           "réponse fausse « c » : « Non c »"_s};
        // One wrong answer has no feedback, so "Revois" is not shared by every wrong answer and
        // the explanation stays empty.
        QTest::newRow("une fausse sans retour") << "Q {=a ~b#Revois ~c}"_s << ""_s
                                                << QStringList{"réponse fausse « b » : « Revois »"_s};
        // The general feedback wins over the shared "X", and both copies of "X" are then listed.
        QTest::newRow("general avant le retour commun")
            << "Q {=a ~b#X ~c#X ####G}"_s << "G\r\n"_s
            << QStringList{"réponse fausse « b » : « X »"_s, "réponse fausse « c » : « X »"_s};
        // The partial answer is dropped from the block, yet its feedback is still listed; the two
        // wrong answers share "Non", which becomes the explanation.
        QTest::newRow("partielle")
            << "Q {=a ~%50%p#Presque ~b#Non ~c#Non}"_s << "Non\r\n"_s
            << QStringList{"réponse juste en partie « p » : « Presque »"_s};
        // Inside a listed feedback a line break becomes a space: "Un\nDeux" reads "Un Deux".
        QTest::newRow("retour sur deux lignes") << "Q {=a#Un\\nDeux ~b}"_s << ""_s
                                                << QStringList{"réponse juste « a » : « Un Deux »"_s};
    }
    void giftRetours()
    {
        QFETCH(QString, gift);
        QFETCH(QString, explication);
        QFETCH(QStringList, sansPlace);
        const QuestionAdaptee a = adapte(seul(gift));
        QVERIFY(a.prise);
        QCOMPARE(a.fiche.texteExplication, explication);
        QCOMPARE(a.retoursSansPlace, sansPlace);
        // Feedbacks are reported in their own list, so no shortening note may speak of a comment.
        for (const QString &r : a.raccourcie)
            QVERIFY2(!r.contains("commentaire"_s), qPrintable(r));
        // The report names them under their question.
        QuestionnaireOuvert q;
        // The same text is imported as bytes under a .gift name, as a file would be, to check the
        // report's wording.
        const QString texte = importe_questions(gift.toUtf8(), "r.gift"_s, q).texte();
        QStringList vus;
        for (const QString &l : texte.split(QLatin1Char('\n'))) {
            // The six-space indent plus the label come to 54 characters, so mid(54) leaves just
            // the listed feedback to compare with sansPlace.
            if (l.startsWith("      commentaire sans place (à recopier si besoin) : "_s))
                vus << l.mid(54);
        }
        QCOMPARE(vus, sansPlace);
        QVERIFY(!texte.contains("raccourcie : le commentaire"_s));
    }

    void giftMarquageEnTexteSimple()
    {
        // After [html] the entity &nbsp; becomes U+00A0, not a plain space, and the tags vanish.
        QCOMPARE(seul("[html]<p>Le <b>chat</b> &amp; le chien&nbsp;?</p> {=a ~b}"_s).question,
                 "Le chat & le chien\u00A0?"_s);
        QCOMPARE(seul("[markdown]Le **chat** et le *chien* ? {=a ~b}"_s).question,
                 "Le chat et le chien ?"_s);
        // [plain] keeps "_" and "*" as typed, where markdown would read them as emphasis.
        QCOMPARE(seul("[plain]a_b *c* {=a ~b}"_s).question, "a_b *c*"_s);
    }

    // HTML's entities made characters once the markup is removed, through
    // Qt's table of HTML's names; what names no character stays as written.
    void giftEntites_data()
    {
        // Each row gives a text with entities and the characters it should become once read.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("decimal") << "l&#39;été"_s << "l'été"_s;
        // In the C++ source "&\\#39;" is "&\#39;" in GIFT: the escape is undone first and the
        // entity then decodes to an apostrophe.
        QTest::newRow("decimal echappe GIFT") << "l&\\#39;été"_s << "l'été"_s;
        QTest::newRow("hexadecimal") << "l&#x27;a &#X2026;"_s << "l'a …"_s;
        QTest::newRow("nomme accent") << "&Eacute;t&eacute; &agrave; l&apos;&icirc;le"_s << "Été à l'île"_s;
        QTest::newRow("nommes divers") << "&laquo;&nbsp;&oelig;uf&nbsp;&raquo; &hellip; &euro; &le; &pi; &rarr;"_s
                                       << "«\u00A0œuf\u00A0» … € ≤ π →"_s;
        // Entities decode only once: "&amp;lt;" gives the text "&lt;", not "<".
        QTest::newRow("balise ecrite en entites") << "&lt;b&gt; et &amp;lt;"_s << "<b> et &lt;"_s;
        // Numbers 150 and 146 read as the Windows-1252 characters of those bytes, an en dash and a
        // right quote, not as control characters.
        QTest::newRow("windows-1252 par numero") << "&#150; &#146;"_s << "– ’"_s;
        QTest::newRow("inconnu") << "&foo; &NotEqual;"_s << "&foo; &NotEqual;"_s;
        QTest::newRow("esperluette seule") << "A & B, R&D"_s << "A & B, R&D"_s;
        // Without the closing semicolon nothing is decoded.
        QTest::newRow("sans point-virgule") << "&eacute &#233"_s << "&eacute &#233"_s;
        // Zero, a surrogate, a number past the last code point and a control character all stay as
        // written.
        QTest::newRow("numeros interdits") << "&#0; &#xD800; &#1114112; &#7;"_s << "&#0; &#xD800; &#1114112; &#7;"_s;
    }
    void giftEntites()
    {
        QFETCH(QString, texte);
        QFETCH(QString, attendu);
        // In HTML, in Moodle's own format, and in the answers, where GIFT
        // wants "#" escaped (a bare one starts a feedback).
        QString echappe = texte;
        // Undoing any "\#" first, then escaping every "#", gives the same escaped answer for rows
        // written either way: "l&#39;été" and "l&\#39;été" both become "l&\#39;été".
        echappe.replace("\\#"_s, "#"_s).replace("#"_s, "\\#"_s);
        // The text is checked as an HTML question and as a right answer in bold; both must decode
        // to the same characters.
        const BrouillonQuestion h = seul("[html]<p>"_s + texte + "</p> {=<b>"_s + echappe + "</b> ~non}"_s);
        QCOMPARE(h.question, attendu);
        QCOMPARE(h.justes.value(0), attendu);
        // Without any format marker the entities are decoded as well.
        QCOMPARE(seul(texte + " {=a ~b}"_s).question, attendu);
    }

    void giftTexteSimpleGardeLesEntites()
    {
        // [plain] keeps "&amp;" as typed, the one case where entities stay.
        QCOMPARE(seul("[plain]Tom &amp; Jerry {=a ~b}"_s).question, "Tom &amp; Jerry"_s);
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
        // Three drafts: the first question, the second one cut short, and the piece that follows
        // the blank line.
        const QList<BrouillonQuestion> b = lit_gift(gift);
        QCOMPARE(b.size(), 3);
        // A draft's line is where its text starts, after the comment, category and blank line
        // above it.
        QCOMPARE(b.at(0).ligne, 4);
        QCOMPARE(b.at(1).ligne, 14);
        const QuestionAdaptee a = adapte(b.at(0));
        QVERIFY(a.prise);
        // The question's two lines are joined with a space, and the [html] marker and title are
        // gone.
        QCOMPARE(a.fiche.question, "Quelle est la capitale de la France ?"_s);
        QCOMPARE(reponses(a.fiche), (QStringList{"Paris"_s, "Lyon"_s, "Marseille"_s, ""_s, ""_s}));
        // The general feedback's "\n" escape becomes CR LF inside the explanation, and the
        // explanation ends with CR LF.
        QCOMPARE(a.fiche.texteExplication, "La capitale est Paris\r\ndepuis longtemps.\r\n"_s);
        QCOMPARE(a.retoursSansPlace, (QStringList{"réponse juste « Paris » : « Bravo, c'est Paris. »"_s,
                                                  "réponse fausse « Lyon » : « Non, Lyon est plus au sud. »"_s}));
        // nbReponses counts the answers the block holds, three here, not its five slots.
        QCOMPARE(a.nbReponses, 3);
        // A blank line inside the answers ends the question, as in Moodle:
        // the question is damaged, and the rest is a piece of its own.
        const QuestionAdaptee f = adapte(b.at(1));
        QVERIFY(!f.prise);
        QCOMPARE(f.raison, "l'accolade « { » des réponses n'est pas refermée avant la ligne vide de la ligne 17"_s);
        QCOMPARE(b.at(2).ligne, 18);
        QCOMPARE(int(b.at(2).genre), int(BrouillonQuestion::Genre::Illisible));
    }

    // A question whose "}" is missing never takes the next one with it: each
    // draft as "line|question|reason", the reason empty when it is taken.
    void giftAccoladeManquante_data()
    {
        // Each row is a GIFT text and its drafts written as "line|question|reason".
        QTest::addColumn<QString>("gift");
        QTest::addColumn<QStringList>("attendu");
        // %1 receives the number of the blank line that cut the answers.
        const QString ouverte = "l'accolade « { » des réponses n'est pas refermée avant la ligne vide de la ligne %1"_s;
        const QString orpheline = "l'accolade « } » ferme des réponses qui n'ont pas été ouvertes "
                                  "(la question qui précède est sans doute coupée par une ligne vide)"_s;
        QTest::newRow("ligne vide apres l'accolade ouverte")
            << "Q1 ? {=a ~b\n\nQ2 ? {=c ~d}\n"_s
            << QStringList{"1|Q1 ?|"_s + ouverte.arg(2), "3|Q2 ?|"_s};
        // Q1 opens at 1, the blank at 3 cuts it, "=b" at 4 starts a piece whose "}" closes
        // nothing, and Q2 at 7 stands alone.
        QTest::newRow("ligne vide au milieu des reponses")
            << "Q1 ? {\n~a\n\n=b\n}\n\nQ2 ? {=c ~d}\n"_s
            << QStringList{"1|Q1 ?|"_s + ouverte.arg(3), "4|=b|"_s + orpheline, "7|Q2 ?|"_s};
        QTest::newRow("question suivante sans ligne vide")
            << "Q1 ? {=a ~b\nQ2 ? {=c ~d}\n\nQ3 ? {=e ~f}\n"_s
            << QStringList{"1|Q1 ?|une autre accolade « { » s'ouvre avant la fin des réponses : "
                           "il manque sans doute « } » et une ligne vide avant la question suivante"_s,
                           "4|Q3 ?|"_s};
        QTest::newRow("deux questions entieres sans ligne vide")
            << "Q1 ? {=a ~b}\nQ2 ? {=c ~d}\n"_s << QStringList{"1|Q1 ?|"_s, "2|Q2 ?|"_s};
        QTest::newRow("texte apres les reponses puis question")
            << "Le {=chat ~chien}\nmiaule.\nQ2 ? {=c ~d}\n"_s << QStringList{"1|Le _____ miaule.|"_s, "3|Q2 ?|"_s};
        // Two answer blocks on one line stay one draft, reported as damaged.
        QTest::newRow("deux parties de reponses sur une ligne")
            << "Q1 ? {=a ~b} Q2 ? {=c ~d}\n"_s
            << QStringList{"1|Q1 ?|d'autres réponses « { » suivent les premières : "
                           "il manque sans doute une ligne vide avant la question suivante"_s};
        // Reaching the end of the text with the brace open gives the reason without a blank line's
        // number.
        QTest::newRow("fin de fichier") << "Q1 ? {=a ~b}\n\nQ2 ? {=c ~d\n"_s
                                        << QStringList{"1|Q1 ?|"_s,
                                                       "3|Q2 ?|l'accolade « { » des réponses n'est pas refermée"_s};
    }
    void giftAccoladeManquante()
    {
        QFETCH(QString, gift);
        QFETCH(QStringList, attendu);
        QStringList lu;
        for (const BrouillonQuestion &b : lit_gift(gift))
            lu << QString::number(b.ligne) + "|"_s + b.question + "|"_s + adapte(b).raison;
        QCOMPARE(lu, attendu);
        // The report counts the damaged question among those left out.
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(gift.toUtf8(), "b.gift"_s, q);
        // Every draft is counted once, either taken or left out.
        QCOMPARE(r.prises.size() + r.laissees.size(), attendu.size());
    }

    // Pairs to match only when every answer is "=" with "->": an arrow in a
    // choice is text, and our own export of it comes back.
    void giftAppariement_data()
    {
        // genre is the kind of draft read; reponses is filled only for choices.
        QTest::addColumn<QString>("gift");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QStringList>("reponses");
        using G = BrouillonQuestion::Genre;
        QTest::newRow("appariement") << "Associez. {=chat -> miaou =chien -> ouaf}"_s << int(G::Appariement)
                                     << QStringList();
        QTest::newRow("fleche dans une juste") << "Flèche ? {=a -> b ~c}"_s << int(G::Choix)
                                               << QStringList{"a -> b"_s, "c"_s};
        QTest::newRow("fleche dans une fausse") << "Q {~x -> y =z}"_s << int(G::Choix)
                                                << QStringList{"z"_s, "x -> y"_s};
        // Only right answers and one of them lacks an arrow: not pairs, so the draft is read as a
        // short answer.
        QTest::newRow("une juste sans fleche") << "Q {=a -> b =c}"_s << int(G::ReponseCourte) << QStringList();
        // A block whose answers contain "->" goes through the export; reading it back must give a
        // choice, not pairs, since it has a wrong answer.
        FicheQuestion f;
        f.question = "Le chemin ?"_s;
        f.reponses = {"Paris -> Lyon"_s, "Lyon -> Paris"_s, ""_s, ""_s, ""_s};
        QTest::newRow("notre export") << QString::fromUtf8(exporte_gift("t"_s, {f})) << int(G::Choix)
                                      << QStringList{"Paris -> Lyon"_s, "Lyon -> Paris"_s};
    }
    void giftAppariement()
    {
        QFETCH(QString, gift);
        QFETCH(int, genre);
        QFETCH(QStringList, reponses);
        const BrouillonQuestion b = seul(gift);
        QCOMPARE(int(b.genre), genre);
        QCOMPARE(b.justes + b.fausses, reponses);
    }

    // ---- Aiken ----

    void aiken()
    {
        // Four questions: the first plain, the second with ")" after the letters and a lowercase
        // answer letter, the third with no ANSWER line, the fourth naming a letter it lacks.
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
        // The third question has no blank line after the second's ANSWER line, and the fourth
        // starts when its letters begin again at A.
        QCOMPARE(b.size(), 4);
        const QuestionAdaptee a = adapte(b.at(0));
        QVERIFY(a.prise);
        QCOMPARE(a.fiche.question, "Quelle planète est la plus grosse ?"_s);
        // The right answer moves to the first slot; the wrong ones follow in their letter order.
        QCOMPARE(reponses(a.fiche), (QStringList{"Jupiter"_s, "Mars"_s, "Vénus"_s, ""_s, ""_s}));
        const QuestionAdaptee p = adapte(b.at(1));
        // Six choices give one right and five wrong, one more than the four wrong slots.
        QCOMPARE(reponses(p.fiche), (QStringList{"Huit"_s, "Six"_s, "Dix"_s, "Quatre"_s, "Douze"_s}));
        QCOMPARE(p.raccourcie,
                 QStringList{"1 réponse fausse de trop : gardées les 4 premières"_s});
        QCOMPARE(b.at(2).ligne, 15);
        QCOMPARE(adapte(b.at(2)).raison,
                 "pas de ligne « ANSWER: » qui désigne la réponse juste"_s);
        QCOMPARE(adapte(b.at(3)).raison,
                 "la lettre de la réponse juste (« D ») ne désigne aucun choix"_s);
    }

    // A choice wrapped onto the next line is joined to it; a question after a
    // blank line, or whose letters start again, is a question of its own.
    // Each draft as "line|question|right answer/wrong answers|reason".
    void aikenLignesCoupees_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("attendu");
        const QString sans = "pas de ligne « ANSWER: » qui désigne la réponse juste"_s;
        // A line without a letter continues the choice above it, joined with a space.
        QTest::newRow("choix sur deux lignes")
            << "Quel est le plus long fleuve ?\nA. La Loire, qui traverse\nle centre de la France\nB. La Seine\nANSWER: A\n"_s
            << QStringList{"1|Quel est le plus long fleuve ?|La Loire, qui traverse le centre de la France/La Seine|"_s};
        QTest::newRow("dernier choix coupe")
            << "Q ?\nA. x\nB. y qui\ncontinue\nANSWER: B\n"_s << QStringList{"1|Q ?|y qui continue/x|"_s};
        QTest::newRow("choix sur trois lignes") << "Q ?\nA) un\ndeux\ntrois\nB) b\nANSWER: A\n"_s
                                                << QStringList{"1|Q ?|un deux trois/b|"_s};
        QTest::newRow("question apres une ligne vide")
            << "Q1 ?\nA. a\nB. b\n\nQ2 ?\nA. c\nB. d\nANSWER: A\n"_s
            << QStringList{"1|Q1 ?||"_s + sans, "5|Q2 ?|c/d|"_s};
        // Both letters are read as right, listed a then c; the draft's reason stays empty.
        QTest::newRow("deux lettres justes") << "Q ?\nA. a\nB. b\nC. c\nANSWER: A, C\n"_s
                                             << QStringList{"1|Q ?|a/c/b|"_s};
        // Words after the letter on the ANSWER line are ignored.
        QTest::newRow("lettre suivie d'un mot") << "Q ?\nA. a\nB. b\nANSWER: B (la seconde)\n"_s
                                                << QStringList{"1|Q ?|b/a|"_s};
        QTest::newRow("lettres qui recommencent")
            << "Q1 ?\nA. a\nB. b\nQ2 ?\nA. c\nB. d\nANSWER: B\n"_s
            << QStringList{"1|Q1 ?||"_s + sans, "4|Q2 ?|d/c|"_s};
    }
    void aikenLignesCoupees()
    {
        QFETCH(QString, texte);
        QFETCH(QStringList, attendu);
        QStringList lu;
        for (const BrouillonQuestion &b : lit_aiken(texte))
            lu << QString::number(b.ligne) + "|"_s + b.question + "|"_s
                    + (b.justes + b.fausses).join(QLatin1Char('/')) + "|"_s + adapte(b).raison;
        QCOMPARE(lu, attendu);
    }

    // A choice letter with no text after it is no wrong answer: the block
    // holds no empty answer, counts only the answers it holds, and a question
    // whose wrong answers are all blank is left out.
    void aikenChoixVides_data()
    {
        // nombre is the count of answers the block holds; raccourcie lists what was dropped to
        // fit.
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("raison");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QStringList>("raccourcie");
        QTest::newRow("vide au milieu") << "Q ?\nA) Hugo\nB) \nC) Zola\nANSWER: A\n"_s << ""_s
                                        << QStringList{"Hugo"_s, "Zola"_s, ""_s, ""_s, ""_s} << 2
                                        << QStringList();
        // Lowercase letters, "answer:" and a choice holding only a tab are accepted; the blank
        // third choice is not an answer.
        QTest::newRow("vide a la fin") << "Q ?\na) Hugo\nb) Zola\nc. \t\nanswer: a\n"_s << ""_s
                                       << QStringList{"Hugo"_s, "Zola"_s, ""_s, ""_s, ""_s} << 2
                                       << QStringList();
        // Every wrong choice is blank, so the question is left out and holds no answers.
        QTest::newRow("seules fausses vides")
            << "Q ?\nA. Oui\nB. \nC.  \nANSWER: A\n"_s
            << "pas de réponse fausse : il en faut au moins une"_s << QStringList() << 0 << QStringList();
        // Five wrong choices minus the blank one leave four, exactly the wrong slots: five
        // answers, nothing shortened.
        QTest::newRow("cinq fausses dont une vide")
            << "Q ?\nA. 1\nB. 2\nC. \nD. 4\nE. 5\nF. 6\nANSWER: A\n"_s << ""_s
            << QStringList{"1"_s, "2"_s, "4"_s, "5"_s, "6"_s} << 5 << QStringList();
        // Six wrong minus the blank one leave five, so one is dropped; the blank choice is never
        // counted among those too many.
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
        // A question is taken exactly when its reason is empty.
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
        QVERIFY2(r.texte().contains("Ligne 1 prise pour l'en-tête des colonnes, non importée : « Question ; "
                                    "Bonne réponse ; Fausse 1 ; Fausse 2 ; Fausse 3 ; Fausse 4 ; Aide ; Explication »."_s),
                 qPrintable(r.texte()));
        // Places in the questionnaire are numbered from 1.
        const FicheQuestion &f = q.fiche(1);
        QCOMPARE(f.question, "Capitale de l'Italie ?"_s);
        // The quoted cell keeps the semicolon it holds as text, and empty cells give empty slots.
        QCOMPARE(reponses(f), (QStringList{"Rome"_s, "Milan"_s, "Turin; Naples"_s, ""_s, ""_s}));
        // Help and explanation texts end with CR LF, as in the questionnaire's own files.
        QCOMPARE(f.texteAide, "Pensez au Colisée.\r\n"_s);
        QCOMPARE(f.texteExplication, "Rome est la capitale\r\ndepuis 1871.\r\n"_s);
        QCOMPARE(q.fiche(2).question, "Le « guépard » court à ?"_s);
        // Inside a quoted cell a doubled quote gives one quote.
        QCOMPARE(q.fiche(2).reponses[1], "50 \"km/h\""_s);
        QCOMPARE(r.prises.at(1).ligne, 4);
    }

    // Texts that the questionnaire format would read as its markers: kept as
    // typed, and named in the report.
    void textesCommeDesMarques()
    {
        // Each cell starts like a line the questionnaire file gives a meaning to: "-----", "@" or
        // "#".
        const QByteArray octets = ("Combien de pièces ?;-----;@maison;#1;3;4;@maison;# compte les portes\n"_s).toUtf8();
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, "maison.csv"_s, q);
        QCOMPARE(r.prises.size(), 1);
        const QString texte = r.texte();
        QVERIFY2(texte.contains("texte : la réponse juste « ----- » commence par « ---- »"_s), qPrintable(texte));
        QVERIFY2(texte.contains("texte : la ligne d'aide « @maison » commence par « @ »"_s), qPrintable(texte));
        QVERIFY(texte.contains("texte : la ligne d'explication « # compte les portes »"_s));
        QVERIFY(texte.contains("la réponse fausse n° 1 « @maison »"_s));
        // The block is saved to a real file and read back twice, to check that each marker-like
        // text comes back as text.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("SERIE_01.TXT"_s);
        QVERIFY(ecrit_questionnaire(chemin, "Maison"_s, q.blocsAEnregistrer()));
        // One reading loads the whole questionnaire; the other reads place 1 alone, with the
        // folder passed as its last argument.
        for (const FicheQuestion &f : {lit_questionnaire(chemin).fiches.value(0),
                                       lit_question_jeu(chemin, 1, dossier.path()).fiche}) {
            QCOMPARE(reponses(f), (QStringList{"-----"_s, "@maison"_s, "#1"_s, "3"_s, "4"_s}));
            QCOMPARE(f.texteAide, "@maison\r\n"_s);
            QCOMPARE(f.texteExplication, "# compte les portes\r\n"_s);
            // Had "@maison" or "# compte" been taken as a marker, a picture or sound name would be
            // filled here.
            QVERIFY(f.imageAide.isEmpty() && f.sonExplication.isEmpty());
        }
    }

    // Cells past the explanation's column have no field: the report names them.
    void csvCellulesEnTrop()
    {
        QuestionnaireOuvert q;
        // After question, right answer, four wrong, help and explanation come "f", an empty cell
        // and "g"; the report names only the two cells that hold text.
        const RapportImport r =
            importe_questions("Q ?;a;b;c;d;e;aide;expl;f;;g\n"_s.toUtf8(), "l.csv"_s, q);
        QCOMPARE(r.prises.size(), 1);
        QCOMPARE(r.prises.first().raccourcie,
                 QStringList{"cellules au-delà de la colonne de l'explication, sans place dans le "
                             "questionnaire : « f » ; « g »"_s});
        QCOMPARE(q.fiche(1).texteExplication, "expl\r\n"_s);
    }

    void csvTabulationsUtf8()
    {
        // A UTF-8 mark starts the bytes, and the file name ends in .txt, yet the tabs make it a
        // list.
        const QByteArray octets = QByteArray("\xEF\xBB\xBF")
            + "2 + 2 ?\t4\t3\t5\t22\t8\n"
              "Été, hiver ?\tSaisons\tMois, jours\n"_s.toUtf8();
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, "liste.txt"_s, q);
        QCOMPARE(r.format, FormatImport::Csv);
        QCOMPARE(r.encodage, "UTF-8"_s);
        QCOMPARE(r.prises.size(), 2); // no header: the first row is a question
        QCOMPARE(reponses(q.fiche(1)), (QStringList{"4"_s, "3"_s, "5"_s, "22"_s, "8"_s}));
        // A comma inside a tab list stays in the cell; the row holds one wrong answer.
        QCOMPARE(reponses(q.fiche(2)), (QStringList{"Saisons"_s, "Mois, jours"_s, ""_s, ""_s, ""_s}));
    }

    // A quote that never closes is a character: the lines after it stay
    // rows of their own instead of one cell swallowing the end of the file.
    void csvGuillemetNonFerme()
    {
        const QList<BrouillonQuestion> b =
            lit_csv("\"Fermé\n sur deux lignes\";a;b\n\"Pas fermé ?;oui;non\nAutre ?;1;2\n"_s);
        QStringList lu;
        for (const BrouillonQuestion &x : b)
            lu << QString::number(x.ligne) + "|"_s + x.question + "|"_s + (x.justes + x.fausses).join("/"_s);
        QCOMPARE(lu, (QStringList{"1|Fermé sur deux lignes|a/b"_s, "3|\"Pas fermé ?|oui/non"_s,
                                  "4|Autre ?|1/2"_s}));
        // Read once more at most: a quote alone at the end costs no more.
        QCOMPARE(lit_csv("a;b;c\n\""_s).size(), 2);
    }

    void csvEntetes_data()
    {
        // Each row is a first line written with commas, and whether it should be read as a header.
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<bool>("entete");
        QTest::newRow("question") << "Question,Réponse,Fausse"_s << true;
        QTest::newRow("enonce accentue") << "ÉNONCÉ,juste,faux"_s << true;
        QTest::newRow("answer") << "Q,Right answer,Wrong"_s << true;
        QTest::newRow("une question") << "Capitale ?,Paris,Lyon"_s << false;
        QTest::newRow("numero et colonnes") << "N°,Question,Réponse juste,Fausse 1,Fausse 2"_s << true;
        QTest::newRow("toutes les colonnes")
            << "Question,Bonne réponse,Fausse 1,Fausse 2,Fausse 3,Fausse 4,Aide,Explication"_s << true;
        // Words like "réponse" in an answer cell do not make a header when the first cell reads as
        // a question.
        QTest::newRow("reponse qui parle de reponse")
            << "Que faire ?,\"Ne pas répondre, aucune réponse n'est juste\",Répondre"_s << false;
        // A first cell that starts with "Question" but goes on as a real question is not a header.
        QTest::newRow("question qui commence par Question")
            << "Question 1 : combien font 2 + 2 ?,4,5"_s << false;
        QTest::newRow("lettres") << "Quelle lettre ?,A,B,C"_s << false;
    }
    void csvEntetes()
    {
        QFETCH(QString, premiere);
        QFETCH(bool, entete);
        EnteteCsv lue;
        // A second row is always added, so the count of drafts shows whether the first was taken
        // as a header; EnteteCsv gives the header's line, 0 when none.
        const QList<BrouillonQuestion> b = lit_csv(premiere + "\nQ2,a,b\n"_s, &lue);
        QCOMPARE(b.size(), entete ? 1 : 2);
        QCOMPARE(lue.ligne, entete ? 1 : 0);
        // The report says which row it took as the header.
        QuestionnaireOuvert q;
        const QString texte = importe_questions((premiere + "\nQ2,a,b\n"_s).toUtf8(), "l.csv"_s, q).texte();
        QCOMPARE(texte.contains("Ligne 1 prise pour l'en-tête des colonnes, non importée : « "_s), entete);
    }

    // ---- Placing and the report ----

    void placesLibres()
    {
        QuestionnaireOuvert q;
        // Places 1 and 3 are already written, so imports must go to 2, 4 and 5 in order.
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
        // The questionnaire's length is its last filled place, 5 here.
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
        // Places 1 to 199 are taken, leaving only place 200.
        for (int n = 1; n <= 199; ++n)
            q.modifiable(n).question = "q"_s;
        const RapportImport r =
            importe_questions("A {=a ~b}\n\nB {=a ~b}\n"_s.toUtf8(), "b.gift"_s, q);
        QCOMPARE(r.prises.size(), 1);
        QCOMPARE(r.prises.first().place, 200);
        QCOMPARE(r.laissees.size(), 1);
        // B, the second question, finds no place and is left out with this reason.
        QCOMPARE(r.laissees.first().raison, "plus de place : les 200 places du questionnaire sont prises"_s);
    }

    void fichiersInutilisables_data()
    {
        // Each row gives bytes, a file name and the error the report must show.
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("erreur");
        const QString inconnu = "ce n'est ni du GIFT, ni de l'Aiken, ni une liste CSV ou à tabulations"_s;
        QTest::newRow("vide") << QByteArray() << "x.gift"_s << "le fichier est vide"_s;
        // Spaces, tabs and line ends alone count as an empty file.
        QTest::newRow("blancs") << QByteArray(" \r\n\t\n") << "x.csv"_s << "le fichier est vide"_s;
        QTest::newRow("prose") << QByteArray("Bonjour.\n") << "x.txt"_s << inconnu;
        // 300 zero bytes read as some text but fit no format.
        QTest::newRow("octets nuls") << QByteArray(300, '\0') << "x.txt"_s << inconnu;
        // Lines that are only comments give no question; the brace inside a comment opens nothing.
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
        // Nothing was written into place 1.
        QVERIFY(!q.remplie(1));
    }

    // Bytes of any kind read without a crash or a hang.
    void octetsQuelconques()
    {
        QByteArray octets;
        // The recurrence starts from a fixed seed, so the same bytes come out on every run.
        quint32 x = 12345;
        for (int i = 0; i < 200000; ++i) {
            x = x * 1103515245u + 12345u;
            const char jeu[] = "{}~=#:\\%\n\r;\t\"->AB.)ANSWER: []<>&";
            // About a third of the bytes are arbitrary; the others come from characters each
            // format treats as markers, so every reader meets many of its edge cases.
            octets += (x >> 16) % 3 == 0 ? char(x >> 8) : jeu[(x >> 16) % (sizeof jeu - 1)];
        }
        for (const QString &nom : {"x.gift"_s, "x.csv"_s, "x.txt"_s}) {
            QuestionnaireOuvert q;
            const RapportImport r = importe_questions(octets, nom, q);
            // Whatever the file holds, no more questions are taken than the questionnaire has
            // places.
            QVERIFY(r.prises.size() <= QuestionnaireOuvert::kPlaces);
        }
        // A size is never negative; these checks pass when each reader simply returns on the same
        // bytes.
        QVERIFY(lit_aiken(decode1252(octets)).size() >= 0);
        QVERIFY(lit_csv(decode1252(octets)).size() >= 0);
    }

    // ---- Export ----

    void exportEchappeEtRelit()
    {
        FicheQuestion f;
        // The question holds every character GIFT treats as a marker, plus "//", which is only a
        // comment at the start of a line.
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
        // The empty block in the middle is not exported, so g comes back in place 2.
        const QByteArray gift = exporte_gift("Mon titre"_s, {f, FicheQuestion(), g});
        const QString texte = QString::fromUtf8(gift);
        // A right answer starting with "=" is written as "=" then the escaped "\=".
        QVERIFY(texte.contains("\t=\\=x\n"_s));
        QVERIFY(texte.contains("\t~\\~y\n"_s));
        // Each CR LF in the explanation becomes the escape "\n", the blank middle line gives
        // "\n\n", and "#" and braces are escaped.
        QVERIFY(texte.contains("\t####Ligne \\#1\\n\\nLigne \\{3\\}\n"_s));
        // The help goes out as comment lines, one per line, the blank one included.
        QVERIFY(texte.contains("// Aide : Aide 1\n// Aide : \n// Aide : Aide 3\n"_s));
        // Only "//" in the middle of the question stays unescaped.
        QVERIFY(texte.contains("a \\~ b \\= c \\# d \\{ e \\} f \\: g \\\\ h // i {"_s));

        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(gift, "export.gift"_s, q);
        QCOMPARE(r.prises.size(), 2);
        // The reimported block equals the original in every field, help and media names included,
        // so the comments written by the export are read back.
        QCOMPARE(q.fiche(1), f);
        QCOMPARE(q.fiche(2), g);
    }

    // With the theme's folder, the pictures and sounds named by imported
    // questions are looked for, and those that cannot serve are listed.
    void mediasDuTheme()
    {
        QTemporaryDir dossier;
        // theme builds a theme folder under the temporary one and returns its path.
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s) + "/"_s;
        QByteArray wav("RIFF\x2c\x01\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0"
                       "\x02\0\x10\0data\x08\x01\0\0", 44);
        // BON.WAV gets a 44-byte header followed by 264 zero bytes; the expected report below
        // shows it passes the sound check.
        QVERIFY(ecrit(t + "SON/BON.WAV"_s, wav + QByteArray(264, '\0')));
        // A four-byte "RIFF" file is a sound that cannot be played, and a bitmap holding text is a
        // picture that cannot be read.
        QVERIFY(ecrit(t + "SON/abime.wav"_s, "RIFF"));
        QVERIFY(ecrit(t + "IMAGES/abime.bmp"_s, "BM pas une image"));
        FicheQuestion f;
        f.question = "Q"_s;
        f.reponses = {"a"_s, "b"_s, ""_s, ""_s, ""_s};
        // "bon.wav" finds "BON.WAV" and "ABIME.BMP" finds "abime.bmp", so names are matched
        // without regard to case: the second is reported as unreadable, not missing.
        f.son = "bon.wav"_s;
        f.image = "absente.bmp"_s;
        f.imageAide = "ABIME.BMP"_s;
        f.sonExplication = "abime.wav"_s;
        FicheQuestion g = f;
        // A name with a folder part is refused before any lookup.
        g.image = "../IMAGES/x.bmp"_s;
        g.son.clear();
        g.imageAide.clear();
        g.sonExplication.clear();
        QuestionnaireOuvert q;
        // The fourth argument is the theme folder that media names are looked up in.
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
        // The data folder comes from the KAV_DATA_DIR environment variable; the test fails at once
        // when its themes folder is not there.
        const QString donnees = qEnvironmentVariable("KAV_DATA_DIR");
        const QDir themes(donnees + "/themes"_s);
        QVERIFY2(themes.exists(), qPrintable(themes.path()));
        int questionnaires = 0;
        int questions = 0;
        for (const QString &nom : themes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString dossier = themes.filePath(nom) + QLatin1Char('/');
            // Questionnaires are numbered from 1, and the scan of a theme stops at the first
            // number with no file.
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
                    // Places start at 1, while the read list starts at 0.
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

        // Runs the command with output and errors written into strings, then appends the errors to
        // the output so one string can be searched.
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
        // The number may be given with a leading zero; exit code 0 means something was saved.
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "01"_s}, sortie), 0);
        QVERIFY(sortie.contains("place 1 (ligne 1) : « Premier roi ? »"_s));
        QVERIFY(sortie.contains("question ouverte"_s));
        const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(t + "/"_s, 1));
        QVERIFY(lu.lu);
        // The new questionnaire takes its title from the bank's file name without its extension.
        QCOMPARE(lu.intitule, "Rois de France"_s);
        QCOMPARE(lu.fiches.size(), 1);
        // The saved file starts with its question count on three digits and a CR LF.
        QCOMPARE(lit(nom_questionnaire(t + "/"_s, 1)).left(5), QByteArray("001\r\n"));

        // A second import appends after what the questionnaire holds.
        sortie.clear();
        // "1" names the same questionnaire as "01"; the same bank adds its one taken question
        // after the first.
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "1"_s}, sortie), 0);
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 1)).fiches.size(), 2);

        // Nothing usable: exit 1, the questionnaire untouched.
        const QString ouvertes = themes + "/o.gift"_s;
        QVERIFY(ecrit(ouvertes, "Q ? {}\n"_s.toUtf8()));
        sortie.clear();
        // A bank with only open questions gives exit code 1 and creates no questionnaire 2.
        QCOMPARE(lance({"--importer"_s, ouvertes, "--theme"_s, t, "--questionnaire"_s, "2"_s}, sortie), 1);
        QVERIFY(sortie.contains("Rien n'a été importé"_s) || sortie.contains("0 question(s) prise(s)"_s));
        QVERIFY(!QFileInfo::exists(nom_questionnaire(t + "/"_s, 2)));

        const QString sortieGift = themes + "/sortie.gift"_s;
        sortie.clear();
        QCOMPARE(lance({"--exporter"_s, t, "1"_s, sortieGift}, sortie), 0);
        QVERIFY(QString::fromUtf8(lit(sortieGift)).contains("Premier roi ? {\n\t=Clovis\n\t~Louis XIV\n}"_s));

        sortie.clear();
        // Exporting questionnaire 9, which does not exist, exits with 1.
        QCOMPARE(lance({"--exporter"_s, t, "9"_s, sortieGift}, sortie), 1);

        // Into a file holding a run of blocks without a question: every
        // question is kept, and the report says the run was closed up.
        FicheQuestion vide;
        // Six blocks with questions only at 0, 4 and 5, so places 2 to 4 are a run of three blank
        // blocks.
        QList<FicheQuestion> blocs(6, vide);
        for (int k : {0, 4, 5}) {
            blocs[k].question = "Q%1"_s.arg(k + 1);
            blocs[k].reponses = {"oui"_s, "non"_s, {}, {}, {}};
        }
        QVERIFY(ecrit_questionnaire(nom_questionnaire(t + "/"_s, 5), "Trous"_s, blocs));
        sortie.clear();
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "5"_s}, sortie), 0);
        QVERIFY2(sortie.contains("3 blocs sans question"_s), qPrintable(sortie));
        QStringList relues;
        for (const FicheQuestion &f : lit_questionnaire(nom_questionnaire(t + "/"_s, 5)).fiches)
            relues.append(f.question);
        // The three blank blocks are removed and the imported question goes after Q6.
        QCOMPARE(relues, (QStringList{"Q1"_s, "Q5"_s, "Q6"_s, "Premier roi ?"_s}));

        // Into a file whose lines end with LF alone, as a Unix tool writes
        // them: its questions are read and kept, and the save writes CR LF.
        const QString lf = nom_questionnaire(t + "/"_s, 6);
        // The file gives its count, its title, then per block a question, five answer lines and
        // "-----", with LF alone.
        QVERIFY(ecrit(lf, "002\nUnix\nA ?\noui\nnon\n\n\n\n-----\nB ?\noui\nnon\n\n\n\n-----\n"));
        sortie.clear();
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "6"_s}, sortie), 0);
        const LectureQuestionnaire unix_ = lit_questionnaire(lf);
        QCOMPARE(unix_.intitule, "Unix"_s);
        QCOMPARE(unix_.fiches.size(), 3);
        QCOMPARE(unix_.fiches.at(1).question, "B ?"_s);
        const QByteArray octetsLf = lit(lf);
        // The count becomes 003 and every line of the old content is rewritten with CR LF.
        QVERIFY(octetsLf.startsWith("003\r\nUnix\r\nA ?\r\n"));
        // Each LF in the saved bytes has a CR before it.
        QCOMPARE(octetsLf.count('\n'), octetsLf.count("\r\n"));
        // Without --theme the arguments are refused with exit 2.
        QCOMPARE(lance({"--importer"_s, banque}, sortie), 2);
        // A theme folder that does not exist is also refused with exit 2.
        QCOMPARE(lance({"--importer"_s, banque, "--theme"_s, themes + "/absent"_s, "--questionnaire"_s,
                        "1"_s},
                       sortie),
                 2);
    }

    // A block whose question is blank but that holds answers, a help or a
    // picture is the author's unfinished work: an import into its file
    // leaves its lines as they are, and places the new questions after it.
    void commandeGardeLesBlocsSansQuestion()
    {
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "HIST"_s, "Histoire"_s);
        const QString banque = dossier.path() + "/rois.gift"_s;
        QVERIFY(ecrit(banque, "Premier roi ? {=Clovis ~Louis XIV}\n"_s.toUtf8()));
        // A block with a blank question, two answers, three blank ones, a picture line and an
        // explanation line, then its separator.
        const QStringList aEcrire{""_s, "Le chat"_s, "Le chien"_s, ""_s, ""_s, ""_s, "@CHAT.BMP"_s, "*Il miaule."_s,
                                  "-----"_s};
        // A complete first block: question, five answers and the separator.
        const QStringList premier{"Q1"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s};
        const QString chemin = nom_questionnaire(t + "/"_s, 1);
        // The file starts with the count 002 and the title, then the two blocks.
        QVERIFY(ecrit(chemin, lignes(QStringList{"002"_s, "Titre"_s} + premier + aEcrire)));
        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        QCOMPARE(execute_commande_editeur({"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "1"_s}, s, e),
                 0);
        s.flush();
        QVERIFY2(sortie.contains("place 3 (ligne 1) : « Premier roi ? »"_s), qPrintable(sortie));
        QVERIFY2(sortie.contains("sa question est à écrire"_s), qPrintable(sortie));
        const QByteArray relu = lit(chemin);
        // The count grows to 003, both old blocks stay line for line, and the new question starts
        // right after them at place 3.
        QVERIFY2(relu.startsWith(lignes(QStringList{"003"_s, "Titre"_s} + premier + aEcrire + QStringList{"Premier roi ?"_s})),
                 relu.constData());
    }

    // A question holding a character Windows-1252 cannot hold would make the
    // whole save fail: the report never calls it taken. With --remplacer the
    // plain replacements of the window's "Remplacer" are made first.
    void commandeHorsCodage_data()
    {
        // remplacer says whether --remplacer is passed; bilan, questions and raison are the
        // report's totals, the questions saved and a line naming the first question's fate.
        QTest::addColumn<bool>("remplacer");
        QTest::addColumn<QString>("bilan");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("raison");
        QTest::newRow("sans --remplacer")
            << false << "1 question(s) prise(s), 2 laissée(s) de côté."_s << QStringList{"Capitale ?"_s}
            << "ligne 1 : « 7 − 2 ? » : elle contient « − »"_s;
        // With --remplacer the "−" becomes "-", so two are taken and Capitale moves to place 2.
        QTest::newRow("avec --remplacer")
            << true << "2 question(s) prise(s), 1 laissée(s) de côté."_s
            << QStringList{"7 - 2 ?"_s, "Capitale ?"_s} << "place 2 (ligne 5) : « Capitale ? »"_s;
    }
    void commandeHorsCodage()
    {
        QFETCH(bool, remplacer);
        QFETCH(QString, bilan);
        QFETCH(QStringList, questions);
        QFETCH(QString, raison);
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "CALC"_s, "Calcul"_s);
        const QString banque = dossier.path() + "/calcul.gift"_s;
        QVERIFY(ecrit(banque, "7 − 2 ? {=5 ~4}\n\nx ≤ 5 ? {=oui ~non}\n\nCapitale ? {=Paris ~Lyon}\n"_s.toUtf8()));
        QStringList arguments{"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "1"_s};
        if (remplacer)
            arguments.append("--remplacer"_s);
        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        // Exit code 0 in both rows, since each run saves at least one question.
        QCOMPARE(execute_commande_editeur(arguments, s, e), 0);
        s.flush();
        e.flush();
        QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs));
        QVERIFY2(sortie.contains(bilan), qPrintable(sortie));
        QVERIFY2(sortie.contains(raison), qPrintable(sortie));
        // The question that cannot be written is never "taken".
        QVERIFY2(sortie.contains("ligne 3 : « x ≤ 5 ? » : elle contient « ≤ »"_s), qPrintable(sortie));
        QVERIFY(sortie.contains("reformulez-la"_s));
        // The hint about --remplacer appears only when the option was not given.
        QCOMPARE(sortie.contains("--remplacer les remplacerait"_s), !remplacer);
        QStringList relues;
        for (const FicheQuestion &f : lit_questionnaire(nom_questionnaire(t + "/"_s, 1)).fiches)
            relues.append(f.question);
        QCOMPARE(relues, questions);
    }

    // The command refuses a number that would leave a gap unless --forcer is
    // given, and its report ends with the theme check as the game will see
    // it: a gap, or more than 99 questions, hides the theme.
    void commandeNumeroEtVerification_data()
    {
        QTest::addColumn<int>("existants");  // questionnaires 01 to this, one question each
        QTest::addColumn<int>("questions01"); // questions already in 01
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("attendus");
        // With questionnaires 01 to 06 present, 09 would leave 07 and 08 missing, so it is refused
        // with exit 1 and 07 is named as next free.
        QTest::newRow("trou refuse")
            << 6 << 1 << QStringList{"--questionnaire"_s, "09"_s} << 1
            << QStringList{"Le questionnaire 09 laisserait un trou dans la numérotation du thème"_s,
                           "Le prochain numéro libre est 07 : donnez --questionnaire 07, ou ajoutez --forcer"_s};
        // --forcer writes 09 anyway, and the check then reports 07 as missing and the theme as
        // hidden from the game.
        QTest::newRow("trou force")
            << 6 << 1 << QStringList{"--questionnaire"_s, "09"_s, "--forcer"_s} << 0
            << QStringList{"Le jeu ne propose pas ce thème tant que ces points demeurent :"_s,
                           "Il manque le questionnaire 07 (SERIE_07.TXT) avant le 09"_s};
        // --forcer may come first and "9" needs no leading zero; the check also names 08 as
        // missing.
        QTest::newRow("forcer en tete") << 6 << 1 << QStringList{"--forcer"_s, "--questionnaire"_s, "9"_s} << 0
                                        << QStringList{"Il manque le questionnaire 08"_s};
        QTest::newRow("prochain libre") << 6 << 1 << QStringList{"--questionnaire"_s, "07"_s} << 0
                                        << QStringList{"Le jeu propose ce thème, mais ces points l'affaiblissent :"_s};
        // Adding to existing questionnaire 3 needs no special line in the report.
        QTest::newRow("existant") << 6 << 1 << QStringList{"--questionnaire"_s, "3"_s} << 0 << QStringList();
        // 01 holds 98 questions and the bank adds 3, so places 99 to 101 are filled and the last
        // two are beyond the 99 the game reads.
        QTest::newRow("au-dela de 99 questions")
            << 1 << 98 << QStringList{"--questionnaire"_s, "01"_s} << 0
            << QStringList{"Attention : le jeu ne lit que les 99 premières questions d'un questionnaire ; "
                           "il ne posera jamais les questions importées aux places 100 à 101."_s,
                           "il annonce 101 questions, le jeu n'en tire que 99 au plus"_s};
    }
    void commandeNumeroEtVerification()
    {
        QFETCH(int, existants);
        QFETCH(int, questions01);
        QFETCH(QStringList, options);
        QFETCH(int, code);
        QFETCH(QStringList, attendus);
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s) + "/"_s;
        FicheQuestion f;
        f.question = "Q"_s;
        f.reponses = {"a"_s, "b"_s, "c"_s, "d"_s, "e"_s};
        // Questionnaire 01 gets questions01 blocks and each other one a single block.
        for (int n = 1; n <= existants; ++n)
            QVERIFY(ecrit_questionnaire(nom_questionnaire(t, n), "S"_s,
                                        QList<FicheQuestion>(n == 1 ? questions01 : 1, f)));
        const QString banque = dossier.path() + "/b.gift"_s;
        QVERIFY(ecrit(banque, "Un ? {=1 ~2}\n\nDeux ? {=2 ~1}\n\nTrois ? {=3 ~1}\n"_s.toUtf8()));
        // The number is whatever follows --questionnaire in the options, wherever that option
        // sits; "09".toInt() gives 9.
        const int numero = options.at(options.indexOf("--questionnaire"_s) + 1).toInt();
        const bool existait = QFileInfo::exists(nom_questionnaire(t, numero));

        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        const int rendu =
            execute_commande_editeur(QStringList{"--importer"_s, banque, "--theme"_s, t} + options, s, e);
        s.flush();
        e.flush();
        QCOMPARE(rendu, code);
        for (const QString &a : attendus)
            QVERIFY2((sortie + erreurs).contains(a), qPrintable(sortie + erreurs));
        // A refused import leaves the questionnaire's existence as it was and writes nothing to
        // standard output.
        if (code != 0) {
            QCOMPARE(QFileInfo::exists(nom_questionnaire(t, numero)), existait);
            QVERIFY(sortie.isEmpty());
            return;
        }
        // The report ends with the check of the theme as saved.
        const QString fin =
            lignes_verification_import(verifie_theme_editeur(t), true).join(QLatin1Char('\n')) + "\n"_s;
        QVERIFY2(sortie.endsWith(fin), qPrintable(sortie));
    }

    // A questionnaire file or folder its owner may not write is refused as
    // the window refuses it, with the reason in French: exit 1, the file's
    // bytes and mode untouched. A writable file keeps its mode too.
    void commandeFichierProtege_data()
    {
        // numero is the questionnaire imported into; the two flags make the file or the QUESTION
        // folder read-only before the command runs.
        QTest::addColumn<int>("numero");
        QTest::addColumn<bool>("fichierProtege");
        QTest::addColumn<bool>("dossierProtege");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("fichier en lecture seule") << 1 << true << false << 1
                                                  << "SERIE_01.TXT est protégé en écriture : rien n'a été importé."_s;
        QTest::newRow("dossier en lecture seule, nouveau questionnaire")
            << 2 << false << true << 1 << "QUESTION est protégé en écriture : le questionnaire ne peut pas y être créé"_s;
        QTest::newRow("fichier modifiable, droits gardes") << 1 << false << false << 0 << "Questionnaire enregistré"_s;
    }
    void commandeFichierProtege()
    {
        QFETCH(int, numero);
        QFETCH(bool, fichierProtege);
        QFETCH(bool, dossierProtege);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s);
        const QString serie = nom_questionnaire(t + "/"_s, 1);
        FicheQuestion f;
        f.question = "Q"_s;
        f.reponses = {"a"_s, "b"_s, "c"_s, "d"_s, "e"_s};
        QVERIFY(ecrit_questionnaire(serie, "Titre"_s, {f}));
        // Read bits for everyone and no write bit, used for a protected file or, with execute
        // bits, for a protected folder.
        const QFileDevice::Permissions lecture = QFileDevice::ReadOwner | QFileDevice::ReadUser
            | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        // A writable file of mode 640, so that keeping its mode shows.
        const QFileDevice::Permissions mode = fichierProtege
            ? lecture
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(serie, mode));
        // The folder's mode is kept so it can be set back after the command.
        const QFileDevice::Permissions modeDossier = QFile::permissions(t + "/QUESTION"_s);
        if (dossierProtege)
            QVERIFY(QFile::setPermissions(t + "/QUESTION"_s, lecture | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        const QByteArray avant = lit(serie);
        const QString banque = dossier.path() + "/b.gift"_s;
        QVERIFY(ecrit(banque, "Nouvelle ? {=oui ~non}\n"_s.toUtf8()));

        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        const int rendu = execute_commande_editeur(
            {"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, QString::number(numero)}, s, e);
        s.flush();
        e.flush();
        // The folder's mode comes back before any comparison, so a failed check does not leave it
        // unwritable.
        QFile::setPermissions(t + "/QUESTION"_s, modeDossier);
        QCOMPARE(rendu, code);
        QVERIFY2((sortie + erreurs).contains(message), qPrintable(sortie + erreurs));
        // The owner's, group's and others' bits (the "user" ones are those of
        // whoever runs the test).
        const auto bits = [](QFileDevice::Permissions p) { return int(p) & 0x7077; };
        // The file's mode is unchanged in every row, whether the import was refused or saved.
        QCOMPARE(bits(QFile::permissions(serie)), bits(mode));
        if (code != 0) {
            // On refusal the file holds the same bytes as before and no questionnaire 2 was
            // created.
            QCOMPARE(lit(serie), avant);
            QVERIFY(!QFileInfo::exists(nom_questionnaire(t + "/"_s, 2)));
        } else {
            // Saved: the file now holds its first question plus the imported one.
            QCOMPARE(lit_questionnaire(serie).fiches.size(), 2);
        }
        QFile::setPermissions(serie, mode | QFileDevice::WriteOwner);
    }

    // The program itself, with no display at all.
    void commandesSansAffichage()
    {
        QTemporaryDir dossier;
        const QString t = theme(dossier.path(), "T"_s, "Thème"_s);
        const QString banque = dossier.path() + "/b.txt"_s;
        QVERIFY(ecrit(banque, "Q ?\nA) x\nB) y\nANSWER: B\n"_s.toUtf8()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With every display variable removed, the program must still run its command without a
        // window.
        env.remove("DISPLAY"_s);
        env.remove("WAYLAND_DISPLAY"_s);
        env.remove("QT_QPA_PLATFORM"_s);
        QProcess p;
        p.setProcessEnvironment(env);
        // KAV_EDITEUR gives the path of the program to start.
        p.start(QStringLiteral(KAV_EDITEUR),
                {"--importer"_s, banque, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        // Waits up to 60 seconds for the program to end.
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains("Format : Aiken"_s));
        // The Aiken answer B is "y", which the import puts in the first slot as the right answer.
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 1)).fiches.value(0).reponses[0], "y"_s);

        // The same process object runs the export of questionnaire 01 into a GIFT file.
        p.start(QStringLiteral(KAV_EDITEUR), {"--exporter"_s, t, "01"_s, dossier.path() + "/e.gift"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFileInfo::exists(dossier.path() + "/e.gift"_s));
    }
};

QTEST_MAIN(TestImport)
#include "test_import.moc"
