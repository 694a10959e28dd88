// Moodle XML both ways: banks written here in Moodle's own style (one
// question of each type, the 1.9 format's picture, HTML with entities and
// line breaks, a category tree, JPEG, PNG and MP3 carried inside, a damaged
// file and hostile ones), imported by the program without a window and by
// the editor's window; a questionnaire exported with its pictures and sounds
// and imported back.

#include "commande/commandeediteur.h"
#include "editeur.h"
#include "formats/exportmoodle.h"
#include "formats/importbanque.h"
#include "formats/importquestions.h"
#include "questionnaire/questionnaireouvert.h"

#include "core/dossiers.h"
#include "core/son.h"
#include "core/theme.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"
#include "ui/imagebmp.h"

#include <QBuffer>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace kav;
using namespace kav::essai;

namespace {

// Joins the question fragments into one quiz element after a header line. Rows that write their
// own prolog with a DOCTYPE pass an empty header, so no second declaration is written after
// theirs.
QString banque(const QStringList &questions, const QString &entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s)
{
    // Each fragment gets its own line, and the bank ends with a newline after the closing quiz
    // tag.
    return entete + "\n<quiz>\n"_s + questions.join(QLatin1Char('\n')) + "\n</quiz>\n"_s;
}

// Builds Moodle's category pseudo-question, with the path under "$course$/top/". A "/" in chemin
// nests categories; the categories test shows a doubled "//" coming back as one literal slash
// inside a single name.
QString categorie(const QString &chemin)
{
    return "<!-- question: 0  -->\n  <question type=\"category\">\n    <category>\n"
           "      <text>$course$/top/%1</text>\n    </category>\n"
           "    <info format=\"moodle_auto_format\">\n      <text></text>\n    </info>\n  </question>"_s.arg(chemin);
}

// A question as Moodle writes it: name, text (CDATA HTML), general
// feedback, then the type's own elements.
QString question(const QString &type, const QString &texte, const QString &suite,
                 const QString &fichiersTexte = QString(), const QString &retour = QString())
{
    // The multi-argument arg() substitutes in one pass, so a "%20" inside texte (as in
    // mediasPortes) is not taken for a placeholder. %2 lands twice: raw inside the CDATA of the
    // question text, and in the name. The replace then swaps the name's copy for an HTML-escaped
    // one, so a text holding "<img ...>" still leaves the name well-formed. fichiersTexte goes
    // inside questiontext, where Moodle puts the text's carried files.
    return "  <question type=\"%1\">\n    <name>\n      <text>%2</text>\n    </name>\n"
           "    <questiontext format=\"html\">\n      <text><![CDATA[<p>%2</p>]]></text>\n%3    </questiontext>\n"
           "    <generalfeedback format=\"html\">\n      <text>%4</text>\n    </generalfeedback>\n"
           "    <defaultgrade>1.0000000</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n"
           "%5  </question>"_s.arg(type, texte, fichiersTexte, retour, suite)
        .replace("<name>\n      <text>"_s + texte, "<name>\n      <text>"_s + texte.toHtmlEscaped());
}

// The fraction is a percentage written as a string, so "-100", "50" and "0" reach the XML
// unchanged. The answer text is a CDATA paragraph, while the feedback is plain element text.
QString reponse(const QString &fraction, const QString &texte, const QString &retour = QString())
{
    return "    <answer fraction=\"%1\" format=\"html\">\n      <text><![CDATA[<p>%2</p>]]></text>\n"
           "      <feedback format=\"html\">\n        <text>%3</text>\n      </feedback>\n    </answer>\n"_s
        .arg(fraction, texte, retour);
}

// single=false is how the rows build a question with several right answers. The answers follow the
// options, joined with no separator because each one already ends with a newline.
QString choix(bool single, const QStringList &reponses)
{
    return "    <single>%1</single>\n    <shuffleanswers>true</shuffleanswers>\n"
           "    <answernumbering>abc</answernumbering>\n"_s.arg(single ? "true"_s : "false"_s)
        + reponses.join(QString());
}

// The name is inserted as given, so "hymne national.mp3" keeps its space here while the question
// text refers to it as "hymne%20national.mp3".
QString fichier(const QString &nom, const QByteArray &octets)
{
    return "      <file name=\"%1\" path=\"/\" encoding=\"base64\">%2</file>\n"_s.arg(nom, QString::fromLatin1(octets.toBase64()));
}

// The left half is filled with the colour and the right half left white, so a decoded picture has
// two known regions. For example, mediasPortes reads pixel (5, 5) of a 40×30 picture and expects
// the red of the left half.
QByteArray image(const QSize &taille, const char *format, QColor couleur = Qt::darkGreen)
{
    QImage i(taille, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    p.fillRect(0, 0, taille.width() / 2, taille.height(), couleur);
    // The painter is ended before save(), so the painting is finished on the image when it is
    // encoded.
    p.end();
    QByteArray o;
    QBuffer b(&o);
    b.open(QIODevice::WriteOnly);
    i.save(&b, format);
    return o;
}

// A short MP3 made by GStreamer's encoder (gstreamer1.0-tools, -plugins-good).
QByteArray mp3(int tampons = 40)
{
    // The temporary directory lives only for this call; the MP3's bytes are read by lit() before
    // it is removed.
    QTemporaryDir d;
    const QString sortie = d.filePath("s.mp3"_s);
    QProcess p;
    // gst-launch-1.0 runs a pipeline from its "!"-separated elements: the test source stops after
    // the given number of buffers, and the sound is then converted, MP3-encoded and written to the
    // file.
    p.start("gst-launch-1.0"_s, {"-q"_s, "audiotestsrc"_s, "num-buffers=%1"_s.arg(tampons), "!"_s,
                                 "audioconvert"_s, "!"_s, "lamemp3enc"_s, "!"_s, "filesink"_s,
                                 "location="_s + sortie});
    // A run past 60 s or a nonzero exit gives empty bytes, which mediasPortes turns into a failure
    // with its own message.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QByteArray();
    return lit(sortie);
}

// The CRC of a PNG chunk.
quint32 crc32(const QByteArray &o)
{
    // A bitwise CRC-32: it starts at all ones, XORs in each byte, then shifts eight times and
    // complements at the end. `0u - (c & 1u)` is all ones when the low bit is set and zero
    // otherwise, so the polynomial is XORed in only on a set bit, with no branch.
    quint32 c = 0xFFFFFFFFu;
    for (const char x : o) {
        c ^= static_cast<quint8>(x);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Lays out one PNG chunk: a big-endian 32-bit length of the data alone (not the type), the type,
// the data, then the CRC taken over type and data.
QByteArray morceau_png(const QByteArray &type, const QByteArray &donnees)
{
    QByteArray o;
    const quint32 n = static_cast<quint32>(donnees.size());
    // Each char() keeps the low byte of the shifted value, so the four appends write the length
    // most significant byte first.
    o.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    o += type + donnees;
    const quint32 c = crc32(type + donnees);
    o.append(char(c >> 24)).append(char(c >> 16)).append(char(c >> 8)).append(char(c));
    return o;
}

// A PNG of a few bytes that claims 40,000 × 40,000 pixels: 6.4 GB once decoded.
QByteArray png_geant()
{
    // Width and height are written as big-endian 32-bit values, 40,000 each, followed by the
    // header's five one-byte fields.
    QByteArray ihdr;
    for (quint32 v : {40000u, 40000u})
        ihdr.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    // The lengths are given explicitly because the IDAT bytes hold zeros that would end a C
    // string. The whole file is a few dozen bytes, but 40,000 × 40,000 = 1.6 billion pixels, and
    // at 4 bytes each that is the 6.4 GB the conversion must refuse from the header alone.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + morceau_png("IHDR", ihdr)
        + morceau_png("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + morceau_png("IEND", {});
}

// The result of one in-process command: the exit code, and everything the command printed.
struct Sortie
{
    // Stays -1 unless the command returns a code.
    int code = -1;
    QString texte;
};

// Runs the editor's command line inside the test process, with its output and error streams
// writing into two strings. The output is followed by the errors in one text, so checks search it
// without caring which stream a message went to.
Sortie commande(const QStringList &arguments)
{
    Sortie s;
    QString sortie;
    QString erreurs;
    QTextStream o(&sortie);
    QTextStream e(&erreurs);
    s.code = execute_commande_editeur(arguments, o, e);
    // QTextStream buffers what is written to it; without these flushes the strings could still
    // miss the last messages.
    o.flush();
    e.flush();
    s.texte = sortie + erreurs;
    return s;
}

// Lists the files of a folder, hidden ones included, sorted by name in the case-sensitive default
// order. That is why "DRAPEAU.BMP" comes before "carte.BMP" in mediasPortes' expected list. A
// missing folder gives an empty list, as an empty one does.
QStringList noms(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The samples of a plain PCM WAV: the bytes of its data chunk.
QByteArray echantillons(const QByteArray &wav)
{
    // Everything after the first "data" tag and its 4-byte size, so two WAV files compare equal
    // when their samples match, even if their headers differ. It is empty when there is no "data"
    // tag.
    const qsizetype i = wav.indexOf("data");
    return i < 0 ? QByteArray() : wav.mid(i + 8);
}

} // namespace

// mRacine holds the banks every slot writes with ecritBanque; slots that import build their themes
// in their own temporary folders.
class TestMoodle : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;

    // Writes the bank as UTF-8 under mRacine and returns its path for the --importer argument; a
    // failed write shows up later as a failed import.
    QString ecritBanque(const QString &nom, const QString &texte)
    {
        const QString chemin = mRacine.filePath(nom);
        ecrit(chemin, texte.toUtf8());
        return chemin;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Qt's test mode moves the QStandardPaths locations to test-only folders, so whatever the
        // editor stores through them stays out of the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Every bank is written in this folder, so an invalid one would make every slot fail.
        QVERIFY(mRacine.isValid());
    }

    // ---- One question of each type ----

    void types_data()
    {
        QTest::addColumn<QString>("xml");
        // An empty list means the question must be refused; otherwise it holds the five answers in
        // the fiche's order, padded with empty strings.
        QTest::addColumn<QStringList>("reponses"); // empty: not taken
        QTest::addColumn<QString>("attendu");      // the explanation, or the reason
        // The right answer comes first in the fiche, then the wrong ones in file order. Rome, the
        // bank's second answer, becomes answer one, and the general feedback becomes the
        // explanation, ending in CRLF.
        QTest::newRow("multichoice")
            << question("multichoice"_s, "Capitale de l'Italie ?"_s,
                        choix(true, {reponse("0"_s, "Milan"_s), reponse("100"_s, "Rome"_s), reponse("0"_s, "Turin"_s)}),
                        {}, "C'est Rome."_s)
            << QStringList{"Rome"_s, "Milan"_s, "Turin"_s, ""_s, ""_s} << "C'est Rome.\r\n"_s;
        // With no general feedback, the feedback shared by both wrong answers becomes the
        // explanation.
        QTest::newRow("multichoice, the wrong answers' shared feedback")
            << question("multichoice"_s, "Deux et deux ?"_s,
                        choix(true, {reponse("100"_s, "4"_s), reponse("0"_s, "3"_s, "Recompte."_s),
                                     reponse("0"_s, "5"_s, "Recompte."_s)}))
            << QStringList{"4"_s, "3"_s, "5"_s, ""_s, ""_s} << "Recompte.\r\n"_s;
        // Several right answers at 50% each are refused, and the reason counts them: (2).
        QTest::newRow("multichoice, several right answers")
            << question("multichoice"_s, "Nombres pairs ?"_s,
                        choix(false, {reponse("50"_s, "2"_s), reponse("50"_s, "4"_s), reponse("-100"_s, "3"_s)}))
            << QStringList() << "type « multichoice » non pris : plusieurs réponses justes (2)"_s;
        // single=true does not save a question with two answers at 100%; it is refused just the
        // same.
        QTest::newRow("multichoice, two answers at 100")
            << question("multichoice"_s, "Un fruit ?"_s,
                        choix(true, {reponse("100"_s, "Pomme"_s), reponse("100"_s, "Poire"_s), reponse("0"_s, "Chou"_s)}))
            << QStringList() << "plusieurs réponses justes (2)"_s;
        // The two answers become "Faux" and "Vrai", the right one first. The feedback of the wrong
        // "true" answer becomes the explanation.
        QTest::newRow("truefalse, false is right")
            << question("truefalse"_s, "La Lune est une planète."_s,
                        reponse("0"_s, "true"_s, "Non : un satellite."_s) + reponse("100"_s, "false"_s, "Bien vu."_s))
            << QStringList{"Faux"_s, "Vrai"_s, ""_s, ""_s, ""_s} << "Non : un satellite.\r\n"_s;
        // Of the five answers, only "Paris" and the 0% "Lyon" are kept: the second 100% answer,
        // the 50% "Pari" and the "*" catch-all are not offered. Lyon's feedback becomes the
        // explanation.
        QTest::newRow("shortanswer with real wrong answers")
            << question("shortanswer"_s, "Capitale de la France ?"_s,
                        "    <usecase>0</usecase>\n"_s + reponse("100"_s, "Paris"_s) + reponse("100"_s, "paris"_s)
                            + reponse("50"_s, "Pari"_s) + reponse("0"_s, "Lyon"_s, "Non, pas Lyon."_s)
                            + reponse("0"_s, "*"_s, "Non."_s))
            << QStringList{"Paris"_s, "Lyon"_s, ""_s, ""_s, ""_s} << "Non, pas Lyon.\r\n"_s;
        // A wildcard "*" is the only answer at 0%, so there is no wrong answer to offer and the
        // question is refused.
        QTest::newRow("shortanswer without one")
            << question("shortanswer"_s, "Capitale du Japon ?"_s,
                        reponse("100"_s, "Tokyo"_s) + reponse("100"_s, "TOKYO"_s) + reponse("0"_s, "*"_s))
            << QStringList() << "réponse courte à taper : aucune réponse fausse à proposer"_s;
        QTest::newRow("matching")
            << question("matching"_s, "Relie."_s,
                        "    <subquestion format=\"html\"><text>Chat</text><answer><text>miaule</text></answer></subquestion>\n"_s)
            << QStringList() << "type « matching » non pris : question d'appariement"_s;
        // Each of these types is refused with a reason that starts by naming it.
        for (const char *t : {"description", "essay", "cloze", "multianswer", "numerical", "calculated", "ddwtos",
                              "gapselect", "ordering"}) {
            QTest::newRow(t) << question(QString::fromLatin1(t), "Une question."_s, reponse("100"_s, "1"_s))
                             << QStringList() << "type « %1 » non pris : "_s.arg(QString::fromLatin1(t));
        }
    }
    void types()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, reponses);
        QFETCH(QString, attendu);
        // lit_import only reads and sorts the bytes, without a theme or a window. The file name
        // given is the one the reading is reported under.
        const LectureImport l = lit_import(banque({xml}).toUtf8(), "b.xml"_s);
        QCOMPARE(int(l.format), int(FormatImport::Moodle));
        QVERIFY2(l.erreur.isEmpty(), qPrintable(l.erreur));
        QCOMPARE(l.brouillons.size(), 1);
        const QuestionAdaptee a = adapte(l.brouillons.first());
        // Whether the question is taken must match whether the row lists answers.
        QCOMPARE(a.prise, !reponses.isEmpty());
        if (!a.prise) {
            QVERIFY2(a.raison.contains(attendu), qPrintable(a.raison));
            return;
        }
        // The fiche's answers are copied into a QStringList so they compare with the row's column
        // in one QCOMPARE.
        QStringList lues;
        for (const QString &r : a.fiche.reponses)
            lues << r;
        QCOMPARE(lues, reponses);
        QCOMPARE(a.fiche.texteExplication, attendu);
    }

    // A typed answer with one wrong answer to offer: a stake of 2 or 3
    // cannot ask it whole, and the report says so.
    void reponseCourteDeuxReponses()
    {
        // One right and one wrong answer make two answers in all: below the five a stake of 3
        // needs and the three a stake of 2 needs. The question is still taken, and the report
        // lists it under both.
        const QString x = question("shortanswer"_s, "Capitale de la France ?"_s,
                                   reponse("100"_s, "Paris"_s) + reponse("0"_s, "Lyon"_s));
        QuestionnaireOuvert q;
        // Unlike lit_import, importe_questions adds the taken questions to the open questionnaire
        // and returns the report whose text is checked.
        const RapportImport r = importe_questions(banque({x}).toUtf8(), "b.xml"_s, q);
        QCOMPARE(r.prises.size(), 1);
        const QString texte = r.texte();
        QVERIFY2(texte.contains("Questions qu'une mise de 3 ne peut pas poser en entier (il lui faut cinq réponses) :\n"
                                "  place 1 : « Capitale de la France ? » : 2 réponses\n"_s),
                 qPrintable(texte));
        QVERIFY2(texte.contains("Questions qu'une mise de 2 ne peut pas poser en entier non plus (il lui faut trois "
                                "réponses) :\n  place 1 : « Capitale de la France ? »\n"_s),
                 qPrintable(texte));
    }

    // The feedback that finds no field in a block is named in the report.
    void retoursSansPlace()
    {
        // Each answer has its own feedback, and there is a general feedback.
        QString x = question("multichoice"_s, "Couleur du ciel ?"_s,
                             choix(true, {reponse("100"_s, "Bleu"_s, "Oui."_s), reponse("0"_s, "Vert"_s, "Non."_s),
                                          reponse("0"_s, "Rouge"_s, "Le soir, peut-être."_s)}),
                             {}, "Le ciel diffuse le bleu."_s);
        // The question has a single closing tag, so this adds the right/wrong feedback and two
        // hints at its end.
        x.replace("</question>"_s, "<correctfeedback format=\"html\"><text>Bravo !</text></correctfeedback>\n"
                                   "<incorrectfeedback format=\"html\"><text>Dommage.</text></incorrectfeedback>\n"
                                   "<hint format=\"html\"><text>Regarde en l'air.</text></hint>\n"
                                   "<hint format=\"html\"><text>Le jour.</text></hint>\n</question>"_s);
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(banque({x}).toUtf8(), "b.xml"_s, q);
        QCOMPARE(r.prises.size(), 1);
        // Only the general feedback and the first hint find a field: the explanation and the help.
        // Every other feedback, and the second hint, must be named in the report.
        QCOMPARE(q.fiche(1).texteExplication, "Le ciel diffuse le bleu.\r\n"_s);
        QCOMPARE(q.fiche(1).texteAide, "Regarde en l'air.\r\n"_s);
        const QString texte = r.texte();
        for (const QString &s : {"réponse juste « Bleu » : « Oui. »"_s, "réponse fausse « Vert » : « Non. »"_s,
                                 "pour toute réponse fausse : « Dommage. »"_s, "pour la réponse juste : « Bravo ! »"_s,
                                 "indice 2 : « Le jour. »"_s})
            QVERIFY2(texte.contains(s), qPrintable(texte));
    }

    // ---- Texts ----

    void html_data()
    {
        // The raw text element to place inside questiontext, and the plain question expected from
        // it.
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("question");
        // Named, numeric and HTML-only entities are all decoded, the no-break spaces stay as
        // U+00A0, and both br forms become spaces in a question.
        QTest::newRow("entities and br")
            << "<text><![CDATA[<p>Qu&#39;est-ce qu&rsquo;un &laquo;&nbsp;caf&eacute;&nbsp;&raquo; ?<br>Un<br/>grain</p>]]></text>"_s
            << "Qu'est-ce qu’un «\u00a0café\u00a0» ? Un grain"_s;
        // Escaped HTML outside CDATA is decoded twice: XML turns "&amp;lt;" into "&lt;", then HTML
        // turns that into "<". Paragraph and table-cell ends each become one space.
        QTest::newRow("escaped HTML, paragraphs and a table")
            << "<text>&lt;p&gt;Deux &amp;lt; trois&lt;/p&gt;&lt;p&gt;&lt;b&gt;vrai&lt;/b&gt; ?&lt;/p&gt;"
               "&lt;table&gt;&lt;tr&gt;&lt;td&gt;a&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</text>"_s
            << "Deux < trois vrai ? a"_s;
        // Audio, pictures and scripts leave no text, including the audio element's fallback text.
        QTest::newRow("picture, sound and script leave no text")
            << "<text><![CDATA[<p>Écoute <audio controls><source src=\"@@PLUGINFILE@@/a.mp3\">Votre navigateur"
               "</audio>et regarde <img src=\"@@PLUGINFILE@@/b.png\" alt=\"b\"><script>alert(1)</script>!</p>]]></text>"_s
            << "Écoute et regarde !"_s;
        // In plain_text, the "<b>" that XML decoding yields is kept as literal text, not taken for
        // markup.
        QTest::newRow("plain text keeps its markup")
            << "<text>Le signe &lt;b&gt; est une balise</text>"_s << "Le signe <b> est une balise"_s;
        // The newline becomes a space, and the "&eacute;" left by XML decoding is still decoded to
        // "é".
        QTest::newRow("moodle_auto_format")
            << "<text>Première ligne\nseconde &amp;eacute;</text>"_s << "Première ligne seconde é"_s;
    }
    void html()
    {
        QFETCH(QString, champ);
        QFETCH(QString, question);
        // The questiontext format comes from the row's tag: tags starting with "plain" give
        // plain_text, the exact tag moodle_auto_format gives itself, and every other tag gives
        // html. Renaming a row changes the format it is read in.
        const QString format = QString::fromLatin1(QTest::currentDataTag()).startsWith("plain"_s) ? "plain_text"_s
            : QString::fromLatin1(QTest::currentDataTag()) == "moodle_auto_format"_s              ? "moodle_auto_format"_s
                                                                                                  : "html"_s;
        // The question is built by hand, without a name element. Its general feedback checks the
        // explanation: each br or closing paragraph becomes CRLF there, while in the question text
        // they become spaces.
        const QString xml = "<question type=\"multichoice\"><questiontext format=\"%1\">%2</questiontext>"
                            "<generalfeedback format=\"html\"><text><![CDATA[<p>Ligne 1<br>Ligne&nbsp;2</p><p>Fin</p>]]></text>"
                            "</generalfeedback>"_s.arg(format, champ)
            + choix(true, {reponse("100"_s, "a &amp; b"_s), reponse("0"_s, "c"_s)}) + "</question>"_s;
        const LectureImport l = lit_import(banque({xml}).toUtf8(), "b.xml"_s);
        QCOMPARE(l.brouillons.size(), 1);
        const QuestionAdaptee a = adapte(l.brouillons.first());
        QVERIFY(a.prise);
        QCOMPARE(a.fiche.question, question);
        // "a &amp; b" sits inside CDATA, so the "&amp;" passes XML untouched and is decoded only
        // as HTML.
        QCOMPARE(a.fiche.reponses[0], "a & b"_s);
        QCOMPARE(a.fiche.texteExplication, "Ligne 1\r\nLigne\u00a02\r\nFin\r\n"_s);
    }

    // The declaration's encoding is the text's; characters Windows-1252 has
    // no byte for are said as for the other formats.
    void encodage()
    {
        const QString xml = question("multichoice"_s, "Où est l'été ?"_s,
                                     choix(true, {reponse("100"_s, "Là"_s), reponse("0"_s, "Ici ✓"_s)}));
        // The declaration says ISO-8859-15, while the bytes are still UTF-8 until the re-encoding
        // below.
        QByteArray octets = banque({xml}, "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"_s).toUtf8();
        // The check mark has no byte in ISO-8859-15, so it is written as a character reference,
        // which XML turns back into the character on reading.
        octets.replace("\xE2\x9C\x93", "&#x2713;");
        QStringDecoder d("UTF-8");
        QStringEncoder e("ISO-8859-15");
        // Decoding the UTF-8 and encoding it in ISO-8859-15 makes the accented letters single
        // bytes, matching the declaration.
        octets = e.encode(d.decode(octets));
        QuestionnaireOuvert q;
        const RapportImport r = importe_questions(octets, "b.xml"_s, q);
        QCOMPARE(r.encodage, "ISO-8859-15"_s);
        QCOMPARE(q.fiche(1).question, "Où est l'été ?"_s);
        // The reference is back as the character in the questionnaire's fiche, yet the report
        // still warns that it cannot be kept when saved.
        QCOMPARE(q.fiche(1).reponses[1], "Ici ✓"_s);
        QVERIFY(r.texte().contains("des caractères que le questionnaire ne peut pas garder"_s));
    }

    // ---- Damaged and hostile files: refused with their reason, nothing written ----

    void refus_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("raison");
        // A valid question that each damaged row starts from.
        const QString bonne = question("multichoice"_s, "Bonne ?"_s, choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}));
        QString abimee = banque({bonne, bonne});
        const qsizetype ou = abimee.lastIndexOf("</name>"_s);
        // Renaming the last closing name tag in the two-question bank leaves it unmatched. The
        // expected position counts the newlines before it, plus one for the first line.
        abimee.replace(ou, 7, "</nom>"_s);
        QTest::newRow("not well-formed")
            << abimee.toUtf8()
            << "ce n'est pas du XML bien formé : ligne %1, colonne"_s.arg(abimee.left(ou).count(QLatin1Char('\n')) + 1);
        // The first 300 bytes of a valid bank stop in the middle of the question.
        QTest::newRow("cut short") << banque({bonne}).toUtf8().left(300) << "ce n'est pas du XML bien formé"_s;
        // Each entity repeats the previous one ten times, so "&g;" would stand for 10^6 copies of
        // "a". The bank is refused as soon as it declares entities, before any is expanded.
        QTest::newRow("billion laughs")
            << ("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY a \"hahahahahahahahahahaha\">\n"
                "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n]>\n"_s
                + banque({QString(bonne).replace("Bonne ?"_s, "&g;"_s)}, QString()))
                   .toUtf8()
            << "il déclare des entités, qui peuvent se développer à l'infini"_s;
        // An entity read from a file outside the bank is refused from its declaration alone.
        QTest::newRow("external entity")
            << ("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ENTITY mdp SYSTEM \"file:///etc/passwd\">\n]>\n"_s
                + banque({question("multichoice"_s, "&mdp;"_s, choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}))}, QString()))
                   .toUtf8()
            << "il déclare une entité ou une DTD externe"_s;
        // An external DTD is refused the same way as an external entity.
        QTest::newRow("external DTD")
            << ("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz SYSTEM \"http://exemple.invalid/quiz.dtd\">\n"_s
                + banque({bonne}, QString()))
                   .toUtf8()
            << "il déclare une entité ou une DTD externe"_s;
        // Even an internal DTD holding only an element declaration is refused.
        QTest::newRow("DTD") << ("<?xml version=\"1.0\"?>\n<!DOCTYPE quiz [\n<!ELEMENT quiz ANY>\n]>\n"_s + banque({bonne}, QString())).toUtf8()
                             << "il déclare une DTD"_s;
        // "&eacute;" is not one of XML's predefined entities, and nothing declares it, so outside
        // CDATA it makes the file not well-formed.
        QTest::newRow("undeclared entity")
            << banque({QString(bonne).replace("Bonne ?"_s, "Caf&eacute; ?"_s)}).toUtf8() << "ce n'est pas du XML bien formé"_s;
        // The reason gives the ninth line: the declaration, quiz, the question's opening tag, the
        // name's three lines, questiontext and its text come first, and the file element is next.
        QTest::newRow("bad base64")
            << banque({question("multichoice"_s, "Image ?"_s, choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}),
                                "      <file name=\"x.png\" path=\"/\" encoding=\"base64\">iVBORw0KGgo*%$</file>\n"_s)})
                   .toUtf8()
            << "le fichier joint « x.png » (ligne 9) n'est pas du base64 valide"_s;
        // Well-formed XML whose root is not quiz.
        QTest::newRow("not a Moodle bank") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>")
                                           << "du XML, mais pas une banque de questions Moodle"_s;
    }
    void refus()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, raison);
        QTemporaryDir d;
        // A fresh theme for each row, so the empty-folder checks see only this import.
        const QString t = theme(d.path(), "T"_s, "Thème"_s);
        const QString chemin = d.filePath("banque.xml"_s);
        QVERIFY(ecrit(chemin, octets));
        const Sortie s = commande({"--importer"_s, chemin, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        // Exit code 1 means a refusal.
        QCOMPARE(s.code, 1);
        QVERIFY2(s.texte.contains("Rien n'a été importé : "_s + raison), qPrintable(s.texte));
        // A refused bank must leave no questionnaire and no picture written.
        QVERIFY(noms(t + "/QUESTION"_s).isEmpty());
        QVERIFY(noms(t + "/IMAGES"_s).isEmpty());
    }

    // A file over 200 MB is refused before it is read; a carried file beyond
    // the conversion's limits refuses the whole bank, its other files unwritten.
    void tropGros()
    {
        QTemporaryDir d;
        const QString t = theme(d.path(), "T"_s, "Thème"_s);
        const QString gros = d.filePath("gros.xml"_s);
        {
            QFile f(gros);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
            // Sparse: no disk space taken.
            QVERIFY(f.resize(kTailleMaxMoodle + 1));
        }
        // The size is checked before the file is read, so its content past the quiz tag does not
        // matter.
        Sortie s = commande({"--importer"_s, gros, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        QCOMPARE(s.code, 1);
        QVERIFY2(s.texte.contains("Rien n'a été importé : le fichier dépasse 200 Mo"_s), qPrintable(s.texte));

        // The small picture is valid; only the second question's claims a huge size. Yet neither
        // picture may be written.
        const QString geant = ecritBanque(
            "geant.xml"_s,
            banque({question("multichoice"_s, "Petite <img src=\"@@PLUGINFILE@@/p.png\"> ?"_s,
                             choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}),
                             fichier("p.png"_s, image(QSize(20, 10), "PNG"))),
                    question("multichoice"_s, "Géante <img src=\"@@PLUGINFILE@@/g.png\"> ?"_s,
                             choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}),
                             fichier("g.png"_s, png_geant()))}));
        s = commande({"--importer"_s, geant, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        QCOMPARE(s.code, 1);
        // The report places the offending file by name, by the field it serves and by the line of
        // its question.
        QVERIFY2(s.texte.contains("Rien n'a été importé : le fichier joint « g.png » (texte de la question) de la "
                                  "question de la ligne "_s),
                 qPrintable(s.texte));
        QVERIFY2(s.texte.contains(" dépasse les limites de la conversion : image trop grande (40000 × 40000 pixels)"_s),
                 qPrintable(s.texte));
        QVERIFY(noms(t + "/QUESTION"_s).isEmpty());
        QVERIFY(noms(t + "/IMAGES"_s).isEmpty());
    }

    // ---- Carried pictures and sounds ----

    void mediasPortes()
    {
        // A real MP3, so the import's conversion to WAV is exercised.
        const QByteArray son = mp3();
        QVERIFY2(!son.isEmpty(), "gst-launch-1.0 made no MP3");
        QTemporaryDir d;
        const QString t = theme(d.path(), "T"_s, "Thème"_s);
        // A 2000×1000 picture, larger than the picture box it must be fitted to.
        const QByteArray jpeg = image(QSize(2000, 1000), "JPEG");
        const QByteArray png = image(QSize(40, 30), "PNG", Qt::red);
        // Same size as the red one but another colour, so their converted bytes differ.
        const QByteArray autrePng = image(QSize(40, 30), "PNG", Qt::blue);
        // Already in the theme: a different picture under the carried one's
        // name, and the very picture the import will make of another.
        QVERIFY(ecrit(t + "/IMAGES/carte.BMP"_s, bmp_valide()));
        {
            QTemporaryDir td;
            ecrit(td.filePath("drapeau.png"_s), png);
            // The flag is converted with the same explanation use the general feedback's picture
            // goes through, so the import finds these very bytes already in the theme.
            QVERIFY(ecrit(t + "/IMAGES/DRAPEAU.BMP"_s, convertit_media(td.filePath("drapeau.png"_s), UsageImage::Explication).octets));
        }

        // The sound is referred to with a percent-encoded space, while its file is carried as
        // "hymne national.mp3". absente.png is referred to but never carried.
        const QString texte = "Quel pays ? <img src=\"@@PLUGINFILE@@/carte.jpg\" alt=\"carte\"> "
                              "<audio controls><source src=\"@@PLUGINFILE@@/hymne%20national.mp3\"></audio> "
                              "<img src=\"@@PLUGINFILE@@/autre.png\"> <img src=\"@@PLUGINFILE@@/absente.png\">"_s;
        // The France answer carries a picture of its own, which no fiche field can hold.
        QString q = question("multichoice"_s, texte,
                             "    <single>true</single>\n"_s
                                 + "    <answer fraction=\"100\" format=\"html\"><text><![CDATA[France <img src=\"@@PLUGINFILE@@/fr.png\">]]></text>\n"_s
                                 + fichier("fr.png"_s, png) + "    </answer>\n"_s + reponse("0"_s, "Italie"_s),
                             fichier("carte.jpg"_s, jpeg) + fichier("hymne national.mp3"_s, son) + fichier("autre.png"_s, autrePng));
        // This replace relies on question() writing an empty general feedback in exactly this form
        // when retour is empty.
        q.replace("<generalfeedback format=\"html\">\n      <text></text>"_s,
                  "<generalfeedback format=\"html\">\n      <text><![CDATA[<p>Bleu, blanc, rouge.</p><img src=\"@@PLUGINFILE@@/drapeau.png\">]]></text>\n"_s
                      + fichier("drapeau.png"_s, png));
        // The 1.9 format: the picture's name and its bytes beside the text.
        const QString ancienne =
            "  <question type=\"multichoice\">\n    <name><text>Ancienne</text></name>\n"
            "    <questiontext format=\"html\"><text>Quelle forme ?</text></questiontext>\n"
            "    <image>images/forme.png</image>\n    <image_base64>%1</image_base64>\n"
            "    <single>true</single>\n    <answer fraction=\"100\"><text>Un rectangle</text></answer>\n"
            "    <answer fraction=\"0\"><text>Un rond</text></answer>\n  </question>"_s.arg(QString::fromLatin1(png.toBase64()));
        // The same name again in a later question, with other bytes.
        const QString autreCarte = question("multichoice"_s, "Et celle-ci ? <img src=\"@@PLUGINFILE@@/carte.jpg\">"_s,
                                            choix(true, {reponse("100"_s, "Oui"_s), reponse("0"_s, "Non"_s)}),
                                            fichier("carte.jpg"_s, image(QSize(300, 200), "JPEG", Qt::yellow)));
        // Order matters: the later carte.jpg must not take the name given to the first one.
        const QString chemin = ecritBanque("pays.xml"_s, banque({q, ancienne, autreCarte}));

        const Sortie s = commande({"--importer"_s, chemin, "--theme"_s, t, "--questionnaire"_s, "01"_s});
        QVERIFY2(s.code == 0, qPrintable(s.texte));
        // Importing into a numbered questionnaire writes it; lit_questionnaire reads it back from
        // the theme.
        const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(t + "/"_s, 1));
        QCOMPARE(lu.fiches.size(), 3);
        const FicheQuestion &f = lu.fiches.at(0);
        QCOMPARE(f.question, "Quel pays ?"_s);
        QCOMPARE(f.reponses[0], "France"_s);
        // Never the theme's own carte.BMP: another name.
        QCOMPARE(f.image, "carte_2.BMP"_s);
        // The sound keeps its name, space included, and is converted to WAV.
        QCOMPARE(f.son, "hymne national.WAV"_s);
        // The very bytes already there: reused.
        QCOMPARE(f.imageExplication, "DRAPEAU.BMP"_s);
        QCOMPARE(f.texteExplication, "Bleu, blanc, rouge.\r\n"_s);
        // The 1.9 format's "images/forme.png" keeps only its base name.
        QCOMPARE(lu.fiches.at(1).image, "forme.BMP"_s);
        // Other bytes under the same name take the next free suffix.
        QCOMPARE(lu.fiches.at(2).image, "carte_3.BMP"_s);
        // The theme's own carte.BMP is left untouched.
        QCOMPARE(lit(t + "/IMAGES/carte.BMP"_s), bmp_valide());
        QCOMPARE(noms(t + "/IMAGES"_s), (QStringList{"DRAPEAU.BMP"_s, "carte.BMP"_s, "carte_2.BMP"_s, "carte_3.BMP"_s, "forme.BMP"_s}));
        QCOMPARE(noms(t + "/SON"_s), QStringList{"hymne national.WAV"_s});

        // Fitted to the question's picture box.
        const QSize carte = QImage(t + "/IMAGES/carte_2.BMP"_s).size();
        // A width of 2000 fitted to 975 scales the height of 1000 to 487.5, hence 488 give or take
        // one.
        QVERIFY2(carte.width() == 975 && qAbs(carte.height() - 488) <= 1, qPrintable("%1 × %2"_s.arg(carte.width()).arg(carte.height())));
        const QImage forme = QImage(t + "/IMAGES/forme.BMP"_s);
        // A small picture keeps its size; pixel (5, 5) is in the red left half.
        QCOMPARE(forme.size(), QSize(40, 30));
        QCOMPARE(forme.pixelColor(5, 5), QColor(Qt::red));
        const QByteArray wav = lit(t + "/SON/hymne national.WAV"_s);
        // The converted sound must be longer than 500, as duree_wav_octets measures it.
        QVERIFY(duree_wav_octets(wav) > 500);

        // autre.png is refused because the question already has a picture and a sound. The report
        // also lists the files written and the format with its encoding.
        for (const QString &l : {"« autre.png » (texte de la question) : une image et un son y sont déjà, non importé"_s,
                                 "« absente.png » (texte de la question) est cité mais n'est pas dans le fichier"_s,
                                 "« fr.png » (réponse « France ») : sans place dans le questionnaire, non importé"_s,
                                 "  IMAGES/carte_2.BMP"_s, "  SON/hymne national.WAV"_s, "Format : Moodle XML, texte en UTF-8."_s})
            QVERIFY2(s.texte.contains(l), qPrintable(l + "\n----\n"_s + s.texte));
        // A reused picture is not listed among the written files.
        QVERIFY2(!s.texte.contains("IMAGES/DRAPEAU.BMP"_s), qPrintable(s.texte));

        // A carried file that is no picture nor sound: the question is taken
        // without it, and the report says why.
        const QString abimee = ecritBanque(
            "abimee.xml"_s,
            banque({question("multichoice"_s, "Abîmée ? <img src=\"@@PLUGINFILE@@/x.jpg\">"_s,
                             choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}),
                             fichier("x.jpg"_s, QByteArray("\xFF\xD8\xFF\xE0 pas une image")))}));
        // Questionnaire 02 of the same theme, so the files written by the first import stay
        // around.
        const Sortie a = commande({"--importer"_s, abimee, "--theme"_s, t, "--questionnaire"_s, "02"_s});
        QVERIFY2(a.code == 0, qPrintable(a.texte));
        QVERIFY2(a.texte.contains("« x.jpg » (texte de la question) n'a pas pu être pris : "_s), qPrintable(a.texte));
        // value(0) gives an empty fiche if none was written, so the question is checked to have no
        // picture.
        QVERIFY(lit_questionnaire(nom_questionnaire(t + "/"_s, 2)).fiches.value(0).image.isEmpty());
    }

    // The 1.9 format writes a category's path bare, and may cut its base64
    // into lines.
    void ancienFormat()
    {
        const QByteArray png = image(QSize(12, 12), "PNG");
        QString base64 = QString::fromLatin1(png.toBase64());
        // The step is 61 because each inserted newline moves the rest up by one. Breaks land at
        // 60, 121, 182…, leaving 60 characters between them.
        for (qsizetype i = 60; i < base64.size(); i += 61)
            base64.insert(i, QLatin1Char('\n'));
        // The category is bare text with no text element, under "$course$/" without "top", and its
        // accents are numeric references.
        const QString xml =
            "<question type=\"category\"><category>$course$/G&#233;om&#233;trie//Plane</category></question>\n"
            "<question type=\"multichoice\"><name><text>F</text></name>\n"
            "<questiontext format=\"html\"><text>Quelle forme ?</text></questiontext>\n"
            "<image>images/carre.png</image>\n<image_base64>\n%1\n</image_base64>\n"
            "<single>true</single><answer fraction=\"100\"><text>Carré</text></answer>"
            "<answer fraction=\"0\"><text>Rond</text></answer></question>"_s.arg(base64);
        // Named b.txt, with a space before "?>": the format is found from the content, not from
        // the extension.
        const LectureImport l = lit_import(banque({xml}, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"_s).toUtf8(), "b.txt"_s);
        QVERIFY2(l.erreur.isEmpty(), qPrintable(l.erreur));
        QCOMPARE(l.brouillons.size(), 1);
        const BrouillonQuestion &b = l.brouillons.first();
        QCOMPARE(b.categorie, "Géométrie/Plane"_s);
        QCOMPARE(b.joints.size(), 1);
        QCOMPARE(b.joints.first().nom, "carre.png"_s);
        QVERIFY(b.joints.first().zone == FichierJoint::Zone::Question);
        // The decoded bytes equal the PNG's, so the line breaks were dropped before decoding.
        QCOMPARE(b.joints.first().octets, png);
    }

    // ---- Categories ----

    void categories()
    {
        // q1 comes before any category, and the essay q4 will be refused.
        const QString q1 = question("multichoice"_s, "Sans catégorie ?"_s, choix(true, {reponse("100"_s, "a"_s), reponse("0"_s, "b"_s)}));
        const QString q2 = question("multichoice"_s, "Capitale de l'Espagne ?"_s, choix(true, {reponse("100"_s, "Madrid"_s), reponse("0"_s, "Rome"_s)}));
        const QString q3 = question("truefalse"_s, "Le Nil est en Afrique."_s, reponse("100"_s, "true"_s) + reponse("0"_s, "false"_s));
        const QString q4 = question("essay"_s, "Raconte."_s, QString());
        const QString q5 = question("multichoice"_s, "Capitale du Portugal ?"_s, choix(true, {reponse("100"_s, "Lisbonne"_s), reponse("0"_s, "Porto"_s)}));
        // "Géographie" holds no question, and "Géographie/Europe" appears twice, around q2 and q5.
        // "Histoire" holds only the refused essay.
        const QString chemin = ecritBanque(
            "geo.xml"_s, banque({q1, categorie("Géographie"_s), categorie("Géographie/Europe"_s), q2,
                                 categorie("Géographie/Afrique et Moyen//Proche-Orient"_s), q3,
                                 categorie("Histoire"_s), q4, categorie("Géographie/Europe"_s), q5}));
        QTemporaryDir d;
        const QString t = theme(d.path(), "T"_s, "Thème"_s);
        FicheQuestion f;
        f.question = "Déjà là ?"_s;
        f.reponses = {"oui"_s, "non"_s, {}, {}, {}};
        // Questionnaires 01 and 03 already exist with one fiche each, so the import starting at 02
        // has to work around 03.
        QVERIFY(ecrit_questionnaire(nom_questionnaire(t + "/"_s, 1), "Premier"_s, {f}));
        QVERIFY(ecrit_questionnaire(nom_questionnaire(t + "/"_s, 3), "Troisième"_s, {f}));

        // --par-categorie gives each category its own questionnaire, starting at 02.
        const Sortie s = commande({"--importer"_s, chemin, "--theme"_s, t, "--questionnaire"_s, "02"_s, "--par-categorie"_s});
        QVERIFY2(s.code == 0, qPrintable(s.texte));
        const LectureQuestionnaire deux = lit_questionnaire(nom_questionnaire(t + "/"_s, 2));
        // The uncategorised questions go into 02, titled after the bank's file name.
        QCOMPARE(deux.intitule, "geo"_s);
        QCOMPARE(deux.fiches.size(), 1);
        const LectureQuestionnaire trois = lit_questionnaire(nom_questionnaire(t + "/"_s, 3));
        QCOMPARE(trois.intitule, "Troisième"_s);
        // The Europe questions are added after 03's existing fiche, at places 2 and 3; q5 joins
        // them despite coming later.
        QCOMPARE(trois.fiches.size(), 3);
        QCOMPARE(trois.fiches.at(1).question, "Capitale de l'Espagne ?"_s);
        QCOMPARE(trois.fiches.at(2).question, "Capitale du Portugal ?"_s);
        const LectureQuestionnaire quatre = lit_questionnaire(nom_questionnaire(t + "/"_s, 4));
        // The doubled slash in the category is one literal slash in the title.
        QCOMPARE(quatre.intitule, "Afrique et Moyen/Proche-Orient"_s);
        QCOMPARE(quatre.fiches.value(0).reponses[0], "Vrai"_s);
        // "Histoire" holds nothing taken: no questionnaire.
        QVERIFY(!QFileInfo::exists(nom_questionnaire(t + "/"_s, 5)));
        // Questionnaire 01 keeps its one fiche.
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 1)).fiches.size(), 1);
        for (const QString &l : {"  questionnaire 02 « geo », questions sans catégorie : 1 question(s), créé"_s,
                                 "  questionnaire 03 « Troisième », catégorie « Géographie / Europe » : 2 question(s), ajoutées à la suite"_s,
                                 "  questionnaire 04 « Afrique et Moyen/Proche-Orient », catégorie « Géographie / Afrique et Moyen/Proche-Orient » : 1 question(s), créé"_s,
                                 "  questionnaire 03, place 3 (ligne "_s, "type « essay » non pris"_s})
            QVERIFY2(s.texte.contains(l), qPrintable(l + "\n----\n"_s + s.texte));

        // Without the option, everything goes into the one questionnaire.
        QTemporaryDir d2;
        const QString t2 = theme(d2.path(), "T"_s, "Thème"_s);
        const Sortie tout = commande({"--importer"_s, chemin, "--theme"_s, t2, "--questionnaire"_s, "01"_s});
        QVERIFY2(tout.code == 0, qPrintable(tout.texte));
        // Without the option, the four taken questions go into 01, and the refused essay is left
        // out.
        QCOMPARE(lit_questionnaire(nom_questionnaire(t2 + "/"_s, 1)).fiches.size(), 4);
        QVERIFY(!QFileInfo::exists(nom_questionnaire(t2 + "/"_s, 2)));
    }

    // ---- Export and round trip ----

    void allerRetour()
    {
        QTemporaryDir d;
        const QString t = theme(d.path(), "SOURCE"_s, "Les animaux"_s);
        // With palette=true it draws a checkerboard of 4×4 squares of c and white, stored 8-bit
        // indexed; otherwise a gradient with many colours, stored as true colour. Each form goes
        // through the round trip.
        auto bmp = [](QSize taille, QColor c, bool palette) {
            QImage i(taille, QImage::Format_RGB32);
            for (int y = 0; y < taille.height(); ++y)
                for (int x = 0; x < taille.width(); ++x)
                    i.setPixel(x, y, palette ? ((x / 4 + y / 4) % 2 ? c.rgb() : qRgb(255, 255, 255))
                                             : qRgb(x % 256, y % 256, (x * y) % 256));
            QByteArray o;
            QBuffer b(&o);
            b.open(QIODevice::WriteOnly);
            (palette ? i.convertToFormat(QImage::Format_Indexed8) : i).save(&b, "BMP");
            return o;
        };
        QVERIFY(ecrit(t + "/IMAGES/vache.BMP"_s, bmp(QSize(300, 200), Qt::black, false)));
        // An accented name, which the export must percent-encode in its URLs.
        QVERIFY(ecrit(t + "/IMAGES/pré.BMP"_s, bmp(QSize(64, 48), Qt::darkGreen, true)));
        QVERIFY(ecrit(t + "/IMAGES/AIDE.BMP"_s, bmp(QSize(20, 20), Qt::blue, true)));
        // 0.2 s of 22,050 Hz 16-bit mono.
        QByteArray wav;
        {
            QByteArray donnees;
            // 4410 samples at 22,050 Hz is 0.2 s. Each is cast to qint16 and then to quint16 for
            // the 16-bit writer.
            for (int k = 0; k < 4410; ++k)
                ajoute16(donnees, static_cast<quint16>(qint16(8000 * std::sin(k * 0.1))));
            wav = QByteArray("RIFF");
            // 36 is the rest of the header after this field: "WAVE" (4), the fmt chunk with its
            // header (8+16) and the data chunk header (8).
            ajoute32(wav, 36 + donnees.size());
            wav += QByteArray("WAVEfmt ");
            ajoute32(wav, 16);
            ajoute16(wav, 1);
            ajoute16(wav, 1);
            ajoute32(wav, 22050);
            // The byte rate is 22,050 samples × 2 bytes = 44,100, and the next field, 2, is the
            // bytes per sample frame.
            ajoute32(wav, 44100);
            ajoute16(wav, 2);
            ajoute16(wav, 16);
            wav += QByteArray("data");
            ajoute32(wav, donnees.size());
            wav += donnees;
        }
        QVERIFY(ecrit(t + "/SON/meuh.WAV"_s, wav));
        QVERIFY(ecrit(t + "/SON/bêê.WAV"_s, wav_valide()));
        QList<FicheQuestion> fiches;
        FicheQuestion f;
        // Guillemets, "&" and "<…>" check the export's escaping, for instance in the picture's alt
        // text.
        f.question = "Qui dit « meuh » & pourquoi <pas> ?"_s;
        f.reponses = {"La vache"_s, "Le chat"_s, "Le chien"_s, "L'âne"_s, "Le coq"_s};
        f.image = "vache.BMP"_s;
        f.son = "meuh.WAV"_s;
        // The blank line between the paragraphs must come back as CRLF CRLF.
        f.texteAide = "Elle vit au pré.\r\n\r\nElle mange de l'herbe.\r\n"_s;
        f.imageAide = "AIDE.BMP"_s;
        f.texteExplication = "La vache meugle.\r\n"_s;
        f.imageExplication = "pré.BMP"_s;
        f.sonExplication = "bêê.WAV"_s;
        fiches << f;
        FicheQuestion g;
        g.question = "2 × 3 = ?"_s;
        // A second fiche with two answers and no media.
        g.reponses = {"6"_s, "5"_s, {}, {}, {}};
        fiches << g;
        QVERIFY(ecrit_questionnaire(nom_questionnaire(t + "/"_s, 1), "À la ferme"_s, fiches));

        const QString xml = d.filePath("ferme.xml"_s);
        // The export takes the theme, the questionnaire's number and the output path.
        Sortie s = commande({"--exporter"_s, t, "01"_s, xml});
        QVERIFY2(s.code == 0, qPrintable(s.texte));
        QVERIFY(s.texte.contains("2 question(s) exportée(s) en Moodle XML"_s));
        const QString ecrit = QString::fromUtf8(lit(xml));
        // The BMP pictures are exported as PNG, and the WAV is kept with audio/wav. The accented
        // name appears percent-encoded in UTF-8, and the help text appears as a hint.
        for (const QString &m : {"<text>$course$/top/Les animaux/À la ferme</text>"_s, "<question type=\"multichoice\">"_s,
                                 "<img src=\"@@PLUGINFILE@@/vache.png\" alt=\"Qui dit « meuh » &amp; pourquoi &lt;pas&gt; ?\">"_s,
                                 "<audio controls><source src=\"@@PLUGINFILE@@/meuh.WAV\" type=\"audio/wav\"></audio>"_s,
                                 "@@PLUGINFILE@@/pr%C3%A9.png"_s,
                                 "<single>true</single>"_s, "<answer fraction=\"100\" format=\"html\">"_s, "<hint format=\"html\">"_s})
            QVERIFY2(ecrit.contains(m), qPrintable(m));

        const QString cible = theme(d.path(), "CIBLE"_s, "Copie"_s);
        // The other theme has none of the source's files, so each picture and sound must be
        // carried in the XML.
        s = commande({"--importer"_s, xml, "--theme"_s, cible, "--questionnaire"_s, "01"_s});
        QVERIFY2(s.code == 0, qPrintable(s.texte));
        const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(cible + "/"_s, 1));
        QCOMPARE(lu.fiches.size(), 2);
        for (int k = 0; k < 2; ++k) {
            const FicheQuestion &a = fiches.at(k);
            const FicheQuestion &b = lu.fiches.at(k);
            QCOMPARE(b.question, a.question);
            for (size_t r = 0; r < 5; ++r)
                QCOMPARE(b.reponses[r], a.reponses[r]);
            QCOMPARE(b.texteAide, a.texteAide);
            QCOMPARE(b.texteExplication, a.texteExplication);
        }
        const FicheQuestion &b = lu.fiches.at(0);
        // Pairs each picture field of the source fiche with the name the import gave it.
        const QList<QPair<QString, QString>> images{{f.image, b.image}, {f.imageAide, b.imageAide},
                                                   {f.imageExplication, b.imageExplication}};
        for (const auto &p : images) {
            QVERIFY2(!p.second.isEmpty(), qPrintable(p.first));
            // Both sides are converted to RGB32: a palette BMP may come back in another pixel
            // format, but its pixels must be equal.
            const QImage avant = lit_image_bmp(lit(t + "/IMAGES/"_s + p.first)).convertToFormat(QImage::Format_RGB32);
            const QImage apres = lit_image_bmp(lit(cible + "/IMAGES/"_s + p.second)).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(apres, avant);
        }
        QCOMPARE(b.son, "meuh.WAV"_s);
        // Only the samples are compared, so a different header after the round trip still passes.
        QCOMPARE(echantillons(lit(cible + "/SON/"_s + b.son)), echantillons(wav));
        QCOMPARE(echantillons(lit(cible + "/SON/"_s + b.sonExplication)), echantillons(wav_valide()));

        // Back into the theme it came from: its own files, the same bytes,
        // are used again rather than copied.
        const QStringList avant = noms(t + "/SON"_s);
        // Imported back into its source theme, the sounds match files already there. The SON
        // folder must not gain a copy.
        s = commande({"--importer"_s, xml, "--theme"_s, t, "--questionnaire"_s, "02"_s});
        QVERIFY2(s.code == 0, qPrintable(s.texte));
        QCOMPARE(noms(t + "/SON"_s), avant);
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 2)).fiches.value(0).son, "meuh.WAV"_s);
    }

    // Every questionnaire of the shipped themes keeps its texts through
    // Moodle XML.
    void allerRetourThemesLivres()
    {
        // The shipped themes are found through the KAV_DATA_DIR environment variable; without it,
        // the folder check fails.
        const QDir themes(qEnvironmentVariable("KAV_DATA_DIR") + "/themes"_s);
        QVERIFY2(themes.exists(), qPrintable(themes.path()));
        int questions = 0;
        for (const QString &nom : themes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString dossier = themes.filePath(nom) + QLatin1Char('/');
            // A theme's questionnaires are numbered from 1 up to the first missing one.
            for (int n = 1; QFileInfo::exists(nom_questionnaire(dossier, n)); ++n) {
                const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(dossier, n));
                // The export and the reimport happen in memory, with no file written.
                const ExportMoodle e = exporte_moodle(dossier, lu.intitule, lu.fiches);
                QuestionnaireOuvert q;
                const RapportImport r = importe_questions(e.octets, "e.xml"_s, q);
                // Every question must be taken back: nothing may be left out.
                QVERIFY2(r.laissees.isEmpty(), qPrintable(r.texte()));
                QCOMPARE(r.prises.size(), lu.fiches.size());
                for (int k = 0; k < lu.fiches.size(); ++k) {
                    const FicheQuestion &a = lu.fiches.at(k);
                    // The open questionnaire's fiches are numbered from 1.
                    const FicheQuestion &b = q.fiche(k + 1);
                    QCOMPARE(b.question, a.question);
                    for (size_t x = 0; x < 5; ++x)
                        QCOMPARE(b.reponses[x], a.reponses[x]);
                    QCOMPARE(b.texteAide, a.texteAide);
                    QCOMPARE(b.texteExplication, a.texteExplication);
                    ++questions;
                }
            }
        }
        // At least one question must have made the round trip, so an empty folder cannot pass
        // unnoticed.
        QVERIFY(questions > 0);
    }

    // The program itself with no display at all: a carried picture and
    // sound converted, then the questionnaire written back as Moodle XML.
    void programmeSansAffichage()
    {
        QTemporaryDir d;
        const QString t = theme(d.path(), "T"_s, "Thème"_s);
        const QString chemin = ecritBanque(
            "seule.xml"_s,
            banque({categorie("Musique"_s),
                    question("multichoice"_s,
                             "Quel instrument ? <img src=\"@@PLUGINFILE@@/piano.png\"> "
                             "<audio controls><source src=\"@@PLUGINFILE@@/note.mp3\"></audio>"_s,
                             choix(true, {reponse("100"_s, "Piano"_s), reponse("0"_s, "Flûte"_s), reponse("0"_s, "Tuba"_s)}),
                             fichier("piano.png"_s, image(QSize(16, 8), "PNG")) + fichier("note.mp3"_s, mp3()))}));
        // Runs the built editor binary, whose path KAV_EDITEUR gives at build time, as a separate
        // process with no display.
        const SortieProgramme s = lance_sans_affichage(QStringLiteral(KAV_EDITEUR),
                                                       {"--importer"_s, chemin, "--theme"_s, t, "--questionnaire"_s,
                                                        "01"_s, "--par-categorie"_s});
        QVERIFY2(s.code == 0, qPrintable(s.lignes.join(QLatin1Char('\n')) + s.erreurs));
        const LectureQuestionnaire lu = lit_questionnaire(nom_questionnaire(t + "/"_s, 1));
        // With --par-categorie, the questionnaire takes its category's name as its title.
        QCOMPARE(lu.intitule, "Musique"_s);
        QCOMPARE(lu.fiches.value(0).image, "piano.BMP"_s);
        QCOMPARE(lu.fiches.value(0).son, "note.WAV"_s);
        QVERIFY(duree_wav_octets(lit(t + "/SON/note.WAV"_s)) > 500);

        const QString xml = d.filePath("sortie.xml"_s);
        // Exports that same questionnaire through the same program.
        const SortieProgramme e = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--exporter"_s, t, "01"_s, xml});
        QVERIFY2(e.code == 0, qPrintable(e.erreurs));
        const QString ecrit = QString::fromUtf8(lit(xml));
        // The category path is the theme's title followed by the questionnaire's title.
        QVERIFY(ecrit.contains("<text>$course$/top/Thème/Musique</text>"_s));
        QVERIFY(ecrit.contains("<file name=\"piano.png\" path=\"/\" encoding=\"base64\">"_s));
        // The sound is carried as WAV, the format the import converted it to.
        QVERIFY(ecrit.contains("<file name=\"note.WAV\" path=\"/\" encoding=\"base64\">"_s));
    }

    // ---- The editor's window ----

    void fenetre()
    {
        QTemporaryDir d;
        // The editor finds its themes through these global folders, so they point into the
        // temporary one.
        dossiers().programme = d.path() + "/"_s;
        dossiers().themes = d.path() + "/themes/"_s;
        const QString t = theme(d.path() + "/themes"_s, "GEO"_s, "Géographie"_s);
        const QString serie = nom_questionnaire(t + "/"_s, 1);
        FicheQuestion f;
        f.question = "Déjà là ?"_s;
        f.reponses = {"oui"_s, "non"_s, {}, {}, {}};
        QVERIFY(ecrit_questionnaire(serie, "Premier"_s, {f}));
        // Questionnaire 02 exists, so a new one must come after it.
        QVERIFY(ecrit_questionnaire(nom_questionnaire(t + "/"_s, 2), "Second"_s, {f}));
        // Two categories: Europe, with a carried picture, and Asie.
        const QString chemin = ecritBanque(
            "fenetre.xml"_s,
            banque({categorie("Europe"_s),
                    question("multichoice"_s, "Capitale de la Grèce ? <img src=\"@@PLUGINFILE@@/grece.png\">"_s,
                             choix(true, {reponse("100"_s, "Athènes"_s), reponse("0"_s, "Sparte"_s)}),
                             fichier("grece.png"_s, image(QSize(30, 20), "PNG"))),
                    categorie("Asie"_s),
                    question("multichoice"_s, "Capitale du Japon ?"_s,
                             choix(true, {reponse("100"_s, "Tokyo"_s), reponse("0"_s, "Kyoto"_s)}))}));

        FakeServices fakes;
        EtatEditeur etat;
        ContexteEditeur contexte;
        contexte.services = fakes.services();
        contexte.etat = &etat;
        Editeur editeur(contexte);
        editeur.show();
        garde();
        choisit(t, serie);
        // The import action needs an open questionnaire, which the next two checks confirm.
        editeur.ouvrir();
        QCOMPARE(editeur.etat(), Editeur::Etat::QuestionnaireOuvert);
        // The action is found by its object name, so renaming it in the window breaks this lookup.
        auto *menu = editeur.findChild<QAction *>("M_ImporterCategories"_s);
        QVERIFY(menu && menu->isEnabled());
        // The path chooser is replaced by one that returns the bank's path and ignores its
        // argument.
        editeur.setChoixChemin([chemin](bool) { return chemin; });
        // The import report is a modal dialog; it is closed as soon as it appears, so trigger()
        // returns.
        quandModal("rapport_import"_s, [](QWidget *w) { w->close(); });
        menu->trigger();
        annuleModaux();
        // The first category into the open questionnaire, not saved; the
        // next one into a new questionnaire after the last, saved.
        QCOMPARE(editeur.questionnaire().fiche(2).question, "Capitale de la Grèce ?"_s);
        QCOMPARE(editeur.questionnaire().fiche(2).image, "grece.BMP"_s);
        QVERIFY(QFileInfo::exists(t + "/IMAGES/grece.BMP"_s));
        QVERIFY(editeur.modifie());
        // The open questionnaire's file is still the saved one, with one fiche.
        QCOMPARE(lit_questionnaire(serie).fiches.size(), 1);
        const LectureQuestionnaire trois = lit_questionnaire(nom_questionnaire(t + "/"_s, 3));
        QCOMPARE(trois.intitule, "Asie"_s);
        QCOMPARE(trois.fiches.value(0).question, "Capitale du Japon ?"_s);
        // The new questionnaire takes number 3, after the last one, and leaves 02 as it was.
        QCOMPARE(lit_questionnaire(nom_questionnaire(t + "/"_s, 2)).intitule, "Second"_s);

        // The export chosen by the name's extension.
        const QString xml = d.filePath("sortie.xml"_s);
        // Returns whether the export succeeded.
        QVERIFY(editeur.exporterVers(xml));
        QuestionnaireOuvert relu;
        const RapportImport r = importe_questions(lit(xml), "sortie.xml"_s, relu);
        QCOMPARE(int(r.format), int(FormatImport::Moodle));
        // Both questions, from the open questionnaire and its carried picture, come back when the
        // file is read again.
        QCOMPARE(r.prises.size(), 2);
        QVERIFY(QString::fromUtf8(lit(xml)).contains("@@PLUGINFILE@@/grece.png"_s));
    }
};

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared, with initTestCase first.
QTEST_MAIN(TestMoodle)
#include "test_moodle.moc"
