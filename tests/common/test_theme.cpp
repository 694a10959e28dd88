/*
 * Checks the reading and writing of a theme folder: its descriptor file, its QUESTION/SERIE_nn.TXT
 * questionnaires, and the picture and sound names a questionnaire refers to. A questionnaire holds
 * a count line and a title line. Blocks follow, each with a question, five answers, optional lines
 * marked @ (picture), # (sound), & (explanation) or * (help), and a closing -----; the helpers
 * bloc, blocs and questionnaire build such bytes by hand. Two readers take this format: the
 * editor's (lit_questionnaire, questionnaire_depuis_octets) and the game's (lit_question_jeu,
 * question_jeu_depuis_octets, lit_blocs_jeu). The tests write with the library's writers, read
 * back through both readers and compare with what was typed. The writers must produce CR LF in the
 * 1252 code page and, under LimiteTaille, must leave the old file whole when a write fails.
 */
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/langues.h"
#include "core/theme.h"
#include "fakes.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// A block as the editor writes it, from its lines.
QByteArray bloc(const QByteArray &question, const QList<QByteArray> &suite = {})
{
    // Five fixed answers follow the question, then any extra lines, then the closing dashes:
    // bloc("Q", {"*x"}) gives Q, Juste, Faux1 to Faux4, *x and -----, each line ended by CR LF.
    QByteArray b = question + "\r\nJuste\r\nFaux1\r\nFaux2\r\nFaux3\r\nFaux4\r\n";
    for (const QByteArray &l : suite)
        b += l + "\r\n";
    return b + "-----\r\n";
}

QByteArray blocs(int n)
{
    QByteArray b;
    // Questions are numbered from Q1, so the last block of blocs(3) asks Q3.
    for (int i = 1; i <= n; ++i)
        b += bloc("Q" + QByteArray::number(i));
    return b;
}

QByteArray questionnaire(int nombre, const QByteArray &titre, const QByteArray &corps)
{
    // The count is padded to three digits, 7 as 007, while longer numbers such as 250 are kept
    // whole, since rightJustified does not truncate by default.
    return QByteArray::number(nombre).rightJustified(3, '0') + "\r\n" + titre + "\r\n" + corps;
}

FicheQuestion ficheComplete()
{
    // A block that fills every field: an empty answer, an answer with spaces around it, and
    // explanation and help texts spread over several lines, one of them empty.
    FicheQuestion f;
    f.question = u"Quel fleuve traverse l'Égypte ?"_qs;
    f.reponses = {u"Le Nil"_qs, u"La Loire"_qs, QString(), u"  Le Danube "_qs, u"Le Rhône"_qs};
    f.image = u"nil.bmp"_qs;
    f.son = u"eau.wav"_qs;
    f.texteExplication = u"Le Nil coule\r\nvers le nord."_qs;
    f.imageExplication = u"carte.bmp"_qs;
    f.sonExplication = u"expl.wav"_qs;
    f.texteAide = u"A\r\n\r\nC"_qs;
    f.imageAide = u"aide.bmp"_qs;
    f.sonAide = u"aide.wav"_qs;
    return f;
}

} // namespace

// As in the text tests, x_data slots feed the slot of the same name, and QtTest runs each slot
// once per row.
class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nomQuestionnaire_data()
    {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("nom");
        // Numbers below 10 get a leading zero; 100 keeps its three digits.
        QTest::newRow("1") << 1 << u"QUESTION/SERIE_01.TXT"_qs;
        QTest::newRow("10") << 10 << u"QUESTION/SERIE_10.TXT"_qs;
        QTest::newRow("100") << 100 << u"QUESTION/SERIE_100.TXT"_qs;
    }

    void nomQuestionnaire()
    {
        QFETCH(int, numero);
        QFETCH(QString, nom);
        QTemporaryDir dir;
        // With no file on disk, the name is built with the spellings QUESTION and SERIE_ under the
        // folder plus a slash.
        QCOMPARE(nom_questionnaire(dir.path(), numero), dir.path() + QLatin1Char('/') + nom);
        // An existing file spelled in another case is the one named.
        ecrit_brut(dir.filePath(u"question/serie_"_qs + nom.mid(15)), "000\r\nx\r\n");
        // The folder is given with a trailing slash this time, and the name returned must lead to
        // the lowercase file.
        QVERIFY(fichier_existe(nom_questionnaire(dir.path() + QLatin1Char('/'), numero)));
    }

    void litDescripteur_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("auteur");
        QTest::addColumn<int>("explications");
        // Three lines: description, author, and the explanation flag; the author's é comes from
        // byte 0xE9.
        QTest::newRow("complet") << QByteArray("Le Nil\r\nMme Th\xe9ry\r\n1\r\n") << u"Le Nil"_qs
                                 << u"Mme Théry"_qs << 1;
        // An empty author line gives an empty author.
        QTest::newRow("sans auteur") << QByteArray("Calcul\r\n\r\n0\r\n") << u"Calcul"_qs << QString() << 0;
        // The third line is read as a leading number, so " 1 oui" gives 1, and it may end the file
        // without CR LF.
        QTest::newRow("valeur numerique") << QByteArray("A\r\nB\r\n 1 oui") << u"A"_qs << u"B"_qs << 1;
        // Missing lines give empty texts and 0.
        QTest::newRow("une ligne") << QByteArray("A") << u"A"_qs << QString() << 0;
        QTest::newRow("vide") << QByteArray() << QString() << QString() << 0;
        // The explicit length 8 keeps the bytes after the leading NUL; each byte becomes one
        // character, 0x81 as U+0081 and 0xFF as ÿ.
        QTest::newRow("octets binaires") << QByteArray("\x00\x81\r\n\xff\r\n9", 8) << QString(u"\0\u0081"_qs)
                                         << u"ÿ"_qs << 9;
    }

    void litDescripteur()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, description);
        QFETCH(QString, auteur);
        QFETCH(int, explications);
        QTemporaryDir dir;
        // Before any file is written, the result is empty.
        QVERIFY(!lit_descripteur(dir.path()));
        // Written in lowercase, the file is still found.
        ecrit_brut(dir.filePath(u"descr.txt"_qs), octets);
        const auto d = lit_descripteur(dir.path());
        QVERIFY(d);
        QCOMPARE(d->description, description);
        QCOMPARE(d->auteur, auteur);
        QCOMPARE(d->explications, explications);
    }

    void ecritDescripteur_data()
    {
        QTest::addColumn<int>("explications");
        QTest::addColumn<QByteArray>("octets");
        QTest::newRow("1") << 1 << QByteArray("Le Nil\r\nMme Th\xe9ry\r\n1\r\n");
        QTest::newRow("0") << 0 << QByteArray("Le Nil\r\nMme Th\xe9ry\r\n0\r\n");
    }

    void ecritDescripteur()
    {
        QFETCH(int, explications);
        QFETCH(QByteArray, octets);
        QTemporaryDir dir;
        // An existing Descr.Txt is overwritten under its own spelling: the check reads that name
        // and finds a single file in the folder.
        ecrit_brut(dir.filePath(u"Descr.Txt"_qs), "ancien");
        // A line break pasted into a field would shift the lines after it.
        QVERIFY(ecrit_descripteur(dir.path(), {u"  Le\r\nNil "_qs, u" Mme Théry "_qs, explications}));
        // Fields are trimmed and a line break inside one becomes a space, so the first line reads
        // Le Nil.
        QCOMPARE(lit_brut(dir.filePath(u"Descr.Txt"_qs)), octets);
        QCOMPARE(contenu(dir.path()).size(), 1);
    }

    // The languages follow the three lines (and the reading line) and are
    // written only when they are not French. A reader of three lines, as
    // every earlier program has, finds exactly what it found before, and so
    // does one that looks for the reading line as the fourth.
    void languesDuDescripteur_data()
    {
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("reponses");
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<QByteArray>("suite"); // the bytes after line 3
        // French for both languages adds nothing after the third line.
        QTest::newRow("français") << u"fr"_qs << u"fr"_qs << false << QByteArray();
        // Only the language that differs from French gets a line.
        QTest::newRow("réponses en anglais") << u"fr"_qs << u"en"_qs << false
                                             << QByteArray("LANGUE DES REPONSES=en\r\n");
        // The reading line comes first, then the question language, then the answer language.
        QTest::newRow("tout en allemand, lu") << u"de"_qs << u"de"_qs << true
                                              << QByteArray("LECTURE A VOIX HAUTE\r\nLANGUE DES QUESTIONS=de\r\n"
                                                            "LANGUE DES REPONSES=de\r\n");
        // The code is trimmed and lowered, so " ES " is written as es.
        QTest::newRow("code en capitales") << u" ES "_qs << u"fr"_qs << false
                                           << QByteArray("LANGUE DES QUESTIONS=es\r\n");
        // An unknown code and an empty one add no language line; only the reading line remains.
        QTest::newRow("langue inconnue") << u"xx"_qs << u""_qs << true << QByteArray("LECTURE A VOIX HAUTE\r\n");
    }
    void languesDuDescripteur()
    {
        QFETCH(QString, questions);
        QFETCH(QString, reponses);
        QFETCH(bool, lecture);
        QFETCH(QByteArray, suite);
        QTemporaryDir dir;
        // The braced values fill description, author and explanation flag in that order.
        Descripteur d{u"Les animaux"_qs, u"Mme Théry"_qs, 1};
        d.lectureVoix = lecture;
        d.langueQuestions = questions;
        d.langueReponses = reponses;
        QVERIFY(ecrit_descripteur(dir.path(), d));
        const QByteArray trois("Les animaux\r\nMme Th\xe9ry\r\n1\r\n");
        // With no file there before, the writer creates the name DESCR.TXT in capitals.
        const QByteArray octets = lit_brut(dir.filePath(u"DESCR.TXT"_qs));
        QCOMPARE(octets, trois + suite);

        // The earlier readers: three lines, a line ending at CR, the third
        // by its leading number; then the fourth line for reading.
        const QList<QByteArray> anciennes = octets.split('\r');
        QVERIFY(anciennes.size() >= 3);
        QCOMPARE(anciennes.at(0), QByteArray("Les animaux"));
        QCOMPARE(anciennes.at(1), QByteArray("\nMme Th\xe9ry"));
        // The third piece is "\n1"; mid(1) drops the LF and the number reads 1.
        QCOMPARE(anciennes.at(2).mid(1).toInt(), 1);
        // The fourth piece is the reading line exactly when reading aloud was asked for.
        QCOMPARE(anciennes.size() > 3 && anciennes.at(3) == "\nLECTURE A VOIX HAUTE", lecture);

        const auto lu = lit_descripteur(dir.path());
        QVERIFY(lu);
        QCOMPARE(lu->description, d.description);
        QCOMPARE(lu->auteur, d.auteur);
        QCOMPARE(lu->explications, 1);
        QCOMPARE(lu->lectureVoix, lecture);
        QCOMPARE(lu->langueQuestions, code_langue(questions));
        QCOMPARE(lu->langueReponses, code_langue(reponses));
    }

    // Lines past the third in any order and case; others left unread.
    void languesLues()
    {
        // Keys match whatever their case and with spaces around the equals sign, and EN is lowered
        // to en; the note line is skipped, and the final answer-language line without an equals
        // sign leaves en in place.
        const Descripteur d = descripteur_depuis_octets(
            "Anglais\r\n\r\n0\r\nlangue des reponses = EN \r\nnote de l'auteur\r\n"
            "Langue des questions=it\r\nlecture a voix haute\r\nLANGUE DES REPONSES\r\n");
        QCOMPARE(d.langueQuestions, u"it"_qs);
        QCOMPARE(d.langueReponses, u"en"_qs);
        QVERIFY(d.lectureVoix);
        // With only three lines, both languages default to langueFrancaise().
        const Descripteur trois = descripteur_depuis_octets("Anglais\r\n\r\n0\r\n");
        QCOMPARE(trois.langueQuestions, langueFrancaise());
        QCOMPARE(trois.langueReponses, langueFrancaise());
    }

    void listeDesThemes()
    {
        QTemporaryDir dir;
        // The folder is created as themes in lowercase but is asked for below as THEMES.
        const QString themes = dir.path() + u"/themes/"_qs;
        ecrit_brut(themes + u"MATH/DESCR.TXT"_qs, "Calcul\r\n\r\n0\r\n");
        ecrit_brut(themes + u"histoire/descr.txt"_qs, "Le Nil\r\nMme Th\xe9ry\r\n1\r\n");
        // These folders have no descriptor and are not themes.
        QDir().mkpath(themes + u"ARC_BMP"_qs);
        QDir().mkpath(themes + u"ARC_WAV"_qs);
        // A folder with questionnaires but no descriptor is not listed either.
        ecrit_brut(themes + u"vide/QUESTION/SERIE_01.TXT"_qs, "000\r\nx\r\n");
        // A descriptor directly in the themes folder is not a theme of its own.
        ecrit_brut(themes + u"DESCR.TXT"_qs, "pas un theme\r\n");
        const QList<ThemeTrouve> l = liste_themes(dir.path() + u"/THEMES"_qs);
        // Only the two folders with a descriptor count, whatever the case of DESCR.TXT.
        QCOMPARE(l.size(), 2);
        // Entries follow French order, case aside, so histoire comes before MATH; each folder is
        // given with its spelling on disk and a trailing slash.
        QCOMPARE(l.at(0).dossier, themes + u"histoire/"_qs);
        QCOMPARE(l.at(0).descripteur.auteur, u"Mme Théry"_qs);
        QCOMPARE(l.at(1).dossier, themes + u"MATH/"_qs);
        QCOMPARE(l.at(1).descripteur.description, u"Calcul"_qs);
        // A missing folder gives an empty list.
        QVERIFY(liste_themes(dir.path() + u"/absent/"_qs).isEmpty());
    }

    void nouveauQuestionnaire()
    {
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"SERIE_01.TXT"_qs);
        // The title is written as given, trailing space kept, with a count of 000.
        QVERIFY(ecrit_nouveau_questionnaire(fichier, u"Les crues du Nil "_qs));
        QCOMPARE(lit_brut(fichier), QByteArray("000\r\nLes crues du Nil \r\n"));
        const LectureQuestionnaire l = lit_questionnaire(fichier);
        // The new file reads as a questionnaire with no blocks.
        QVERIFY(l.lu);
        QCOMPARE(l.intitule, u"Les crues du Nil "_qs);
        QVERIFY(l.fiches.isEmpty());
        const Entete e = lit_entete(fichier);
        // lit_entete reads the same count and title from the header alone.
        QCOMPARE(e.nombre, 0);
        QCOMPARE(e.intitule, u"Les crues du Nil "_qs);
    }

    // The header is read from the first two lines only: the same count and
    // title as the whole file's lines give, whatever ends the lines.
    void enteteDesDeuxPremieresLignes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Each row is also split by decoupe_lignes as the reference, so the header must agree with
        // however that splits the lines.
        QTest::newRow("CR LF") << QByteArray("012\r\nLe Nil\r\nQuestion ?\r\n");
        QTest::newRow("LF") << QByteArray("012\nLe Nil\nQuestion ?\n");
        QTest::newRow("CR") << QByteArray("012\rLe Nil\rQuestion ?\r");
        // A CR at the very end ends the title even without its LF.
        QTest::newRow("CR LF cut at CR") << QByteArray("012\r\nLe Nil\r");
        // LF then CR is two line ends: the title line is empty and Le Nil is the third line.
        QTest::newRow("LF CR: an empty line") << QByteArray("012\n\rLe Nil\r\n");
        QTest::newRow("title without end") << QByteArray("7\r\nL'\xc9gypte");
        // With only the count line, the title is empty.
        QTest::newRow("count only") << QByteArray("3\r\n");
        QTest::newRow("count without end") << QByteArray("3");
        // An empty file still reads, giving 0 and an empty title.
        QTest::newRow("empty") << QByteArray();
        // The first line is empty, so the count is 0.
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\nx\r\n");
        // The explicit length keeps the bytes after each NUL.
        QTest::newRow("zero bytes") << QByteArray("01\0\r\nA\0B\r\n\0", 12);
    }

    void enteteDesDeuxPremieresLignes()
    {
        QFETCH(QByteArray, octets);
        const QStringList lignes = decoupe_lignes(octets);
        const Entete e = entete_depuis_octets(octets);
        QVERIFY(e.lu);
        // value() gives an empty string for a missing line, which valeur_numerique reads as 0.
        QCOMPARE(e.nombre, valeur_numerique(lignes.value(0)));
        QCOMPARE(e.intitule, lignes.value(1));
    }

    void ecritEtRelitUnQuestionnaire()
    {
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"SERIE_01.TXT"_qs);
        FicheQuestion simple;
        simple.question = u"2 + 2 ?"_qs;
        simple.reponses = {u"4"_qs, u"3"_qs, u"5"_qs, u"22"_qs, u"0"_qs};
        simple.image = u"   "_qs; // blank: no line
        // The title is trimmed when written, unlike with ecrit_nouveau_questionnaire, which keeps
        // it as given.
        QVERIFY(ecrit_questionnaire(fichier, u"  Le Nil  "_qs, {ficheComplete(), simple}));
        // The count 002 comes from the two blocks, followed by the trimmed title and the five
        // answers in order, the empty one as an empty line, spaces kept. Then come @ picture, #
        // sound, each explanation line after &, &@ and &# for its media, each help line after *
        // (even the empty one), *@ and *# for the help media, and -----. The second block has no
        // marked line, since its blank picture is dropped.
        const QByteArray attendu =
            "002\r\nLe Nil\r\n"
            "Quel fleuve traverse l'\xc9gypte ?\r\nLe Nil\r\nLa Loire\r\n\r\n  Le Danube \r\nLe Rh\xf4ne\r\n"
            "@nil.bmp\r\n#eau.wav\r\n&Le Nil coule\r\n&vers le nord.\r\n&@carte.bmp\r\n&#expl.wav\r\n"
            "*A\r\n*\r\n*C\r\n*@aide.bmp\r\n*#aide.wav\r\n-----\r\n"
            "2 + 2 ?\r\n4\r\n3\r\n5\r\n22\r\n0\r\n-----\r\n";
        QCOMPARE(lit_brut(fichier), attendu);

        // The editor reads it back; every text line ends with CR LF.
        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QCOMPARE(l.intitule, u"Le Nil"_qs);
        QCOMPARE(l.fiches.size(), 2);
        FicheQuestion relue = ficheComplete();
        // Each line of explanation and help comes back with CR LF, the last one included.
        relue.texteAide = u"A\r\n\r\nC\r\n"_qs;
        relue.texteExplication = u"Le Nil coule\r\nvers le nord.\r\n"_qs;
        QCOMPARE(l.fiches.at(0), relue);
        // The blank picture reads back empty, since no line was written for it.
        simple.image.clear();
        QCOMPARE(l.fiches.at(1), simple);
    }

    void lignesDUneFiche_data()
    {
        // What a pasted line break or a help line starting with "@" becomes.
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("aide");
        QTest::addColumn<QStringList>("lignes");
        // CR LF, CR and LF each become one space, keeping the question on its single first line.
        QTest::newRow("saut de ligne colle dans la question")
            << u"Deux\r\nlignes\rici\nla"_qs << QString()
            << QStringList{u"Deux lignes ici la"_qs};
        // Any of the three line ends in the help starts a new * line.
        QTest::newRow("aide aux fins de ligne LF")
            << u"Q"_qs << u"un\ndeux\rtrois"_qs << QStringList{u"Q"_qs, u"*un"_qs, u"*deux"_qs, u"*trois"_qs};
        // Text, not the help's picture: a backslash that both readers take off.
        QTest::newRow("aide qui commence par @")
            << u"Q"_qs << u"@plan.bmp"_qs << QStringList{u"Q"_qs, u"*\\@plan.bmp"_qs};
        // A help made only of spaces and line breaks writes no line.
        QTest::newRow("aide blanche omise") << u"Q"_qs << u" \r\n "_qs << QStringList{u"Q"_qs};
    }

    void lignesDUneFiche()
    {
        QFETCH(QString, question);
        QFETCH(QString, aide);
        QFETCH(QStringList, lignes);
        FicheQuestion f;
        f.question = question;
        f.texteAide = aide;
        const QStringList l = lignes_fiche(f);
        // Besides the question there are five answer lines and the closing -----, so 6 +
        // lignes.size() lines in all, since lignes holds the question.
        QCOMPARE(l.size(), 6 + lignes.size()); // 5 answers and "-----" besides
        QCOMPARE(l.first(), lignes.first());
        // The help lines start at index 6, after the question and five answers.
        QCOMPARE(l.mid(6, lignes.size() - 1), lignes.mid(1));
        QCOMPARE(l.last(), u"-----"_qs);
    }

    // An answer (the second wrong one) that starts like a marked line: the
    // editor keeps it as an answer, the game takes it by its mark.
    void lesDeuxLecteursDifferent_data()
    {
        QTest::addColumn<QByteArray>("reponse");
        QTest::addColumn<int>("reponsesJeu");
        QTest::addColumn<QString>("champJeu"); // where the game put it
        // The game takes the @ line as the block's picture, with the theme folder and IMAGES/
        // before it, and counts only four answers; the file need not exist.
        QTest::newRow("@") << QByteArray("@x.bmp") << 4 << u"image:IMAGES/x.bmp"_qs;
        // Likewise for a sound, under SON/.
        QTest::newRow("#") << QByteArray("#x.wav") << 4 << u"son:SON/x.wav"_qs;
        // An & line becomes explanation text, ended by CR LF.
        QTest::newRow("&") << QByteArray("&pourquoi") << 4 << u"explication:pourquoi\r\n"_qs;
        QTest::newRow("*") << QByteArray("*indice") << 4 << u"aide:indice\r\n"_qs;
        // Four dashes end the block for the game after two answers.
        QTest::newRow("----") << QByteArray("----") << 2 << QString();
        // An ordinary answer leaves five answers and no field filled.
        QTest::newRow("texte ordinaire") << QByteArray("Paris") << 5 << QString();
    }

    void lesDeuxLecteursDifferent()
    {
        QFETCH(QByteArray, reponse);
        QFETCH(int, reponsesJeu);
        QFETCH(QString, champJeu);
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        const QString fichier = theme + u"QUESTION/SERIE_01.TXT"_qs;
        // The line is written as the answer at index 2, between Faux1 and Faux3.
        ecrit_brut(fichier, "001\r\nT\r\nQ\r\nJuste\r\nFaux1\r\n" + reponse + "\r\nFaux3\r\nFaux4\r\n-----\r\n");

        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QCOMPARE(l.fiches.size(), 1);
        // The editor keeps it as that answer, byte for byte.
        QCOMPARE(l.fiches.at(0).reponses[2], QString::fromLatin1(reponse));
        QVERIFY(l.fiches.at(0).image.isEmpty() && l.fiches.at(0).texteAide.isEmpty());

        const QuestionJeu q = lit_question_jeu(fichier, 1, theme);
        QCOMPARE(q.nbReponses, reponsesJeu);
        QCOMPARE(q.fiche.reponses[0], u"Juste"_qs);
        const FicheQuestion &f = q.fiche;
        // The first field the game filled, with the theme folder cut off the path, or empty when
        // it filled none.
        const QString champ = !f.image.isEmpty()             ? u"image:"_qs + f.image.mid(theme.size())
                              : !f.son.isEmpty()              ? u"son:"_qs + f.son.mid(theme.size())
                              : !f.texteExplication.isEmpty() ? u"explication:"_qs + f.texteExplication
                              : !f.texteAide.isEmpty()        ? u"aide:"_qs + f.texteAide
                                                              : QString();
        QCOMPARE(champ, champJeu);
    }

    // Texts that the format would read back as markers: each is written,
    // read back by the editor's reading and by the game's, and compared with
    // what was typed. They used to come back as the help's picture or sound,
    // or, for an answer, as a marker that shifted or ended the block.
    void textesCommeDesMarqueurs_data()
    {
        QTest::addColumn<QString>("champ"); // aide, explication, question, or answer 0 to 4
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("avertit");
        // Rows with avertit expect textes_comme_marqueurs to warn; every row, warned or not, must
        // read back as typed.
        QTest::newRow("aide #") << u"aide"_qs << u"#1 : le premier nombre"_qs << true;
        QTest::newRow("aide @") << u"aide"_qs << u"@ voir le livre"_qs << true;
        QTest::newRow("aide @ seul") << u"aide"_qs << u"@"_qs << true;
        QTest::newRow("aide seconde ligne") << u"aide"_qs << u"Lis bien\r\n#2 : le second\r\n"_qs << true;
        QTest::newRow("explication @") << u"explication"_qs << u"@maison"_qs << true;
        QTest::newRow("explication #") << u"explication"_qs << u"# de 1 a 3"_qs << true;
        // A leading backslash typed by hand still warns.
        QTest::newRow("aide deja protegee") << u"aide"_qs << u"\\@ pas une image"_qs << true;
        // In C++ this is two backslashes then #x, which warns.
        QTest::newRow("aide deux antislashs") << u"aide"_qs << u"\\\\#x"_qs << true;
        // A network path, two backslashes then a name, warns of nothing.
        QTest::newRow("aide chemin reseau") << u"aide"_qs << u"\\\\serveur\\docs"_qs << false;
        // A help starting with & gives no warning.
        QTest::newRow("aide &") << u"aide"_qs << u"& puis *"_qs << false;
        // An answer of five dashes warns.
        QTest::newRow("juste -----") << u"0"_qs << u"-----"_qs << true;
        QTest::newRow("fausse ----x") << u"2"_qs << u"----x"_qs << true;
        QTest::newRow("fausse @") << u"1"_qs << u"@maison"_qs << true;
        QTest::newRow("fausse #") << u"3"_qs << u"#1"_qs << true;
        // A lone & as an answer warns.
        QTest::newRow("fausse &") << u"4"_qs << u"&"_qs << true;
        QTest::newRow("fausse *") << u"4"_qs << u"*etoile"_qs << true;
        // A backslash followed by four dashes warns.
        QTest::newRow("juste protegee") << u"0"_qs << u"\\----"_qs << true;
        // A backslash before an ordinary letter does not warn.
        QTest::newRow("juste antislash") << u"0"_qs << u"\\x"_qs << false;
        // Three dashes, or a minus sign before a digit, warn of nothing.
        QTest::newRow("juste ---") << u"0"_qs << u"---"_qs << false;
        QTest::newRow("juste -3") << u"0"_qs << u"-3"_qs << false;
        // The question is the first line of its block for both readers.
        QTest::newRow("question @") << u"question"_qs << u"@maison"_qs << false;
        QTest::newRow("question -----") << u"question"_qs << u"-----"_qs << false;
    }

    void textesCommeDesMarqueurs()
    {
        QFETCH(QString, champ);
        QFETCH(QString, texte);
        QFETCH(bool, avertit);
        FicheQuestion f;
        f.question = u"Q"_qs;
        f.reponses = {u"Juste"_qs, u"Faux1"_qs, u"Faux2"_qs, u"Faux3"_qs, u"Faux4"_qs};
        f.image = u"q.bmp"_qs;
        // Picks the field to fill; a number names an answer, 0 being the right one.
        QString *cible = champ == u"aide"_qs          ? &f.texteAide
                         : champ == u"explication"_qs ? &f.texteExplication
                         : champ == u"question"_qs    ? &f.question
                                                      : &f.reponses[size_t(champ.toInt())];
        *cible = texte;
        FicheQuestion suivante;
        suivante.question = u"Suivante"_qs;
        // A second block whose answers 2 to 4 are empty; reading it back unchanged shows the first
        // block did not spill into it.
        suivante.reponses = {u"oui"_qs, u"non"_qs, {}, {}, {}};
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        const QString fichier = theme + u"QUESTION/SERIE_01.TXT"_qs;
        QDir().mkpath(theme + u"QUESTION"_qs);
        QVERIFY(ecrit_questionnaire(fichier, u"T"_qs, {f, suivante}));

        FicheQuestion attendue = f;
        // Readers end explanation and help texts with CR LF, so the expected values get one when
        // it is missing.
        for (QString *t : {&attendue.texteAide, &attendue.texteExplication}) {
            if (!t->isEmpty() && !t->endsWith(u"\r\n"_qs))
                *t += u"\r\n"_qs;
        }
        // The editor's reading.
        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QCOMPARE(l.fiches.size(), 2);
        QCOMPARE(l.fiches.at(0), attendue);
        QCOMPARE(l.fiches.at(1), suivante);
        // The game's reading: the same block, every answer in its place, and
        // the next question where it was.
        const QuestionJeuBrute q = question_jeu_depuis_octets(lit_brut(fichier), 1);
        QCOMPARE(q.nbReponses, 5);
        QCOMPARE(q.fiche, attendue);
        // Block 2 is still found where it was written.
        QCOMPARE(question_jeu_depuis_octets(lit_brut(fichier), 2).fiche.question, u"Suivante"_qs);
        const LectureJeu jeu = lit_blocs_jeu(fichier);
        QCOMPARE(jeu.blocs.size(), 2);
        // Both blocks end with their own closing line.
        QVERIFY(jeu.blocs.at(0).ferme && jeu.blocs.at(1).ferme);
        // The warning, for the text window and the import report.
        const QStringList avis = textes_comme_marqueurs(f);
        QCOMPARE(!avis.isEmpty(), avertit);
        if (avertit)
            QVERIFY2(avis.first().contains(u"« "_qs + texte.split(u"\r\n"_qs).filter(u"#2"_qs).value(0, texte) + u" »"_qs),
                     qPrintable(avis.join(u"\n"_qs)));
        if (champ == u"aide"_qs || champ == u"explication"_qs)
            QCOMPARE(texte_commence_comme_marqueur(texte), avertit);
    }

    // Files written before keep reading as they did: a help line "*@" is the
    // help's picture, a backslash not followed by a marker stays.
    void anciensFichiersLusCommeAvant_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("imageAide");
        QTest::addColumn<QString>("texteAide");
        // An old help line *@ still names the help's picture.
        QTest::newRow("image d'aide") << QByteArray("*@plan.bmp") << u"plan.bmp"_qs << QString();
        // *# gives neither a help picture nor help text.
        QTest::newRow("son d'aide") << QByteArray("*#plan.wav") << QString() << QString();
        // A backslash before an ordinary character stays in the help text.
        QTest::newRow("antislash") << QByteArray("*\\serveur") << QString() << u"\\serveur\r\n"_qs;
        QTest::newRow("antislash lettre") << QByteArray("*\\n") << QString() << u"\\n\r\n"_qs;
    }

    void anciensFichiersLusCommeAvant()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QString, imageAide);
        QFETCH(QString, texteAide);
        // One block with this line after the answers.
        const QByteArray octets = questionnaire(1, "T", bloc("Q", {ligne}));
        const FicheQuestion editeur = questionnaire_depuis_octets(octets).fiches.value(0);
        const FicheQuestion jeu = question_jeu_depuis_octets(octets, 1).fiche;
        // Both readers must agree.
        for (const FicheQuestion &f : {editeur, jeu}) {
            QCOMPARE(f.imageAide, imageAide);
            QCOMPARE(f.texteAide, texteAide);
        }
    }

    void tiretsApresLesReponses()
    {
        // "----" after the answers ends the block for the game only.
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"S.TXT"_qs);
        // Four dashes, then a help line, after the five answers.
        ecrit_brut(fichier, questionnaire(1, "T", bloc("Q", {"----", "*aide"})));
        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QCOMPARE(l.fiches.size(), 1);
        // The editor reads past the four dashes and keeps the help.
        QCOMPARE(l.fiches.at(0).texteAide, u"aide\r\n"_qs);
        const QuestionJeu q = lit_question_jeu(fichier, 1, dir.path());
        QCOMPARE(q.nbReponses, 5);
        // The game stops at the four dashes, so the help is not read.
        QVERIFY(q.fiche.texteAide.isEmpty());
    }

    void medias_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("chemin"); // relative to the theme, "" for none
        // Names are matched against the files in IMAGES and SON whatever the case, and the path
        // takes the spelling on disk: Nil.bmp gives IMAGES/nil.BMP.
        QTest::newRow("image") << QByteArray("@Nil.bmp") << u"image"_qs << u"IMAGES/nil.BMP"_qs;
        QTest::newRow("son") << QByteArray("#EAU.WAV") << u"son"_qs << u"SON/eau.wav"_qs;
        // Help and explanation media are resolved the same way.
        QTest::newRow("image d'aide") << QByteArray("*@nil.bmp") << u"imageAide"_qs << u"IMAGES/nil.BMP"_qs;
        QTest::newRow("son d'explication") << QByteArray("&#eau.wav") << u"sonExplication"_qs << u"SON/eau.wav"_qs;
        // A name with no file keeps its own spelling under IMAGES.
        QTest::newRow("absent garde son nom") << QByteArray("@absent.bmp") << u"image"_qs
                                              << u"IMAGES/absent.bmp"_qs;
        // Any name that could leave the folder gives no path: .., an absolute path, a subfolder, a
        // backslash or a drive letter.
        QTest::newRow("remonte avec ..") << QByteArray("@../DESCR.TXT") << u"image"_qs << QString();
        QTest::newRow("..") << QByteArray("#..") << u"son"_qs << QString();
        QTest::newRow("chemin absolu") << QByteArray("*#/etc/passwd") << u"sonAide"_qs << QString();
        QTest::newRow("sous-dossier") << QByteArray("@sous/x.bmp") << u"image"_qs << QString();
        QTest::newRow("antislash") << QByteArray("&@..\\..\\x.bmp") << u"imageExplication"_qs << QString();
        QTest::newRow("lecteur") << QByteArray("@C:x.bmp") << u"image"_qs << QString();
    }

    void medias()
    {
        QFETCH(QByteArray, ligne);
        QFETCH(QString, champ);
        QFETCH(QString, chemin);
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        ecrit_brut(theme + u"IMAGES/nil.BMP"_qs, "BM");
        ecrit_brut(theme + u"SON/eau.wav"_qs, "RIFF");
        // A picture named after the title t, which a block must not fall back on when its own
        // picture is refused.
        ecrit_brut(theme + u"IMAGES/T.BMP"_qs, "BM"); // the subject picture
        const QString fichier = theme + u"QUESTION/SERIE_01.TXT"_qs;
        ecrit_brut(fichier, questionnaire(1, "t", bloc("Q", {ligne})));
        const FicheQuestion f = lit_question_jeu(fichier, 1, theme).fiche;
        const QMap<QString, QString> champs{{u"image"_qs, f.image},
                                            {u"son"_qs, f.son},
                                            {u"imageAide"_qs, f.imageAide},
                                            {u"sonExplication"_qs, f.sonExplication},
                                            {u"sonAide"_qs, f.sonAide},
                                            {u"imageExplication"_qs, f.imageExplication}};
        // Expected is the full path under the theme, or empty for a refused name.
        QCOMPARE(champs.value(champ), chemin.isEmpty() ? QString() : theme + chemin);
        // A block that names a picture, safe or not, never falls back on the
        // subject picture.
        if (champ == u"image"_qs && chemin.isEmpty())
            QVERIFY(f.image.isEmpty());
    }

    void imageParDefaut_data()
    {
        QTest::addColumn<QByteArray>("titre");
        QTest::addColumn<QString>("surDisque"); // in IMAGES, "" for none
        QTest::addColumn<QByteArray>("ligneImage");
        QTest::addColumn<QString>("image");     // relative to IMAGES, "" for none
        // With no picture in the block, the game looks in IMAGES for the title in capitals plus
        // .BMP, whatever the case on disk.
        QTest::newRow("titre en capitales") << QByteArray("Le Nil") << u"LE NIL.BMP"_qs << QByteArray()
                                            << u"LE NIL.BMP"_qs;
        // Only the first eight characters are kept: Les pyramides gives LES PYRA.BMP.
        QTest::newRow("huit caracteres") << QByteArray("Les pyramides") << u"LES PYRA.BMP"_qs << QByteArray()
                                         << u"LES PYRA.BMP"_qs;
        QTest::newRow("autre casse sur disque") << QByteArray("Le Nil") << u"le nil.bmp"_qs << QByteArray()
                                                << u"le nil.bmp"_qs;
        // Bytes 0xE9 t 0xE9 decode to été, which gives ÉTÉ.BMP.
        QTest::newRow("accents") << QByteArray("\xe9t\xe9") << u"ÉTÉ.BMP"_qs << QByteArray() << u"ÉTÉ.BMP"_qs;
        // No such file, no picture.
        QTest::newRow("pas de fichier") << QByteArray("Le Nil") << QString() << QByteArray() << QString();
        // A picture named by the block wins over the title's.
        QTest::newRow("image du bloc") << QByteArray("Le Nil") << u"LE NIL.BMP"_qs << QByteArray("@x.bmp")
                                       << u"x.bmp"_qs;
        // The block's picture is kept even when its file is missing.
        QTest::newRow("image du bloc absente") << QByteArray("Le Nil") << u"LE NIL.BMP"_qs
                                               << QByteArray("@absent.bmp") << u"absent.bmp"_qs;
        // A refused block picture gives no picture at all, rather than the title's.
        QTest::newRow("image du bloc dangereuse") << QByteArray("Le Nil") << u"LE NIL.BMP"_qs
                                                  << QByteArray("@../LE NIL.BMP") << QString();
        // A title holding a slash gives no picture.
        QTest::newRow("titre avec barre") << QByteArray("1/2 Nil") << u"x.bmp"_qs << QByteArray() << QString();
    }

    void imageParDefaut()
    {
        QFETCH(QByteArray, titre);
        QFETCH(QString, surDisque);
        QFETCH(QByteArray, ligneImage);
        QFETCH(QString, image);
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        // The folder is images in lowercase, and the returned path keeps that spelling.
        QDir().mkpath(theme + u"images"_qs);
        if (!surDisque.isEmpty())
            ecrit_brut(theme + u"images/"_qs + surDisque, "BM");
        const QString fichier = theme + u"QUESTION/SERIE_01.TXT"_qs;
        ecrit_brut(fichier, questionnaire(1, titre, bloc("Q", ligneImage.isEmpty() ? QList<QByteArray>()
                                                                                  : QList<QByteArray>{ligneImage})));
        QCOMPARE(lit_question_jeu(fichier, 1, theme).fiche.image,
                 image.isEmpty() ? QString() : theme + u"images/"_qs + image);
    }

    void questionKDuJeu_data()
    {
        QTest::addColumn<int>("nombre");
        QTest::addColumn<int>("blocs");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("question");
        QTest::newRow("premiere") << 3 << 3 << 1 << u"Q1"_qs;
        QTest::newRow("derniere") << 3 << 3 << 3 << u"Q3"_qs;
        // With fewer blocks than the count, the last block present answers: k = 4 with 2 blocks
        // gives Q2.
        QTest::newRow("compte trop grand: la derniere") << 5 << 2 << 4 << u"Q2"_qs;
        // A k past the end gives the last block.
        QTest::newRow("k au-dela") << 3 << 3 << 9 << u"Q3"_qs;
        // k = 0 gives the first block.
        QTest::newRow("k nul") << 3 << 3 << 0 << u"Q1"_qs;
    }

    void questionKDuJeu()
    {
        QFETCH(int, nombre);
        QFETCH(int, blocs);
        QFETCH(int, k);
        QFETCH(QString, question);
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"S.TXT"_qs);
        // The int column blocs hides the helper of the same name, so :: reaches the one in the
        // unnamed namespace.
        ecrit_brut(fichier, questionnaire(nombre, "T", ::blocs(blocs)));
        const QuestionJeu q = lit_question_jeu(fichier, k, dir.path());
        QVERIFY(q.lu);
        QCOMPARE(q.fiche.question, question);
        // Every block built by blocs has five answers.
        QCOMPARE(q.nbReponses, 5);
        QCOMPARE(q.fiche.reponses[4], u"Faux4"_qs);
    }

    void reponseVideLueParLeJeu()
    {
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"S.TXT"_qs);
        FicheQuestion f;
        f.question = u"Q"_qs;
        // Empty answers in the middle of the five.
        f.reponses = {u"oui"_qs, u"non"_qs, QString(), u"peut-être"_qs, QString()};
        QVERIFY(ecrit_questionnaire(fichier, u"T"_qs, {f}));
        const QuestionJeu q = lit_question_jeu(fichier, 1, dir.path());
        // The game still counts five answers and keeps the empty ones in place.
        QCOMPARE(q.nbReponses, 5);
        QCOMPARE(q.fiche.reponses, f.reponses);
    }

    void ajouteUneFiche_data()
    {
        QTest::addColumn<QByteArray>("avant");
        QTest::addColumn<QByteArray>("separateur"); // added before the block
        // A file ending with CR LF needs nothing before the new block.
        QTest::newRow("fichier ordinaire") << questionnaire(2, "T", blocs(2)) << QByteArray();
        // A file ending without a line end gets CR LF first, so the new question does not join the
        // dashes.
        QTest::newRow("sans CR LF final") << QByteArray("001\r\nT\r\nQ1\r\nR\r\nR\r\nR\r\nR\r\nR\r\n-----")
                                          << QByteArray("\r\n");
        // A last LF already ends the line: no empty line before the block.
        QTest::newRow("LF seul final") << QByteArray("001\r\nT\r\nQ1\r\nR\r\nR\r\nR\r\nR\r\nR\r\n-----\n")
                                       << QByteArray();
        // A final CR already ends the line too.
        QTest::newRow("CR final") << QByteArray("001\r\nT\r") << QByteArray();
    }

    void ajouteUneFiche()
    {
        QFETCH(QByteArray, avant);
        QFETCH(QByteArray, separateur);
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"SERIE_02.TXT"_qs);
        ecrit_brut(fichier, avant);
        FicheQuestion f;
        f.question = u"Copiée"_qs;
        f.reponses = {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs};
        // Asked for in lowercase, the append goes to the existing SERIE_02.TXT, and no second file
        // appears.
        QVERIFY(ajoute_fiche(dir.filePath(u"serie_02.txt"_qs), f));
        // The string literal is split after \xe9 so that the following e is not read as another
        // hex digit.
        QCOMPARE(lit_brut(fichier), avant + separateur + "Copi\xe9" "e\r\na\r\nb\r\nc\r\nd\r\ne\r\n-----\r\n");
        QCOMPARE(contenu(dir.path()).size(), 1);
        // The count line is left as it was; the editor sees the new block.
        QCOMPARE(lit_entete(fichier).nombre, valeur_numerique(QString::fromLatin1(avant.left(3))));
        QCOMPARE(lit_questionnaire(fichier).fiches.last(), f);
    }

    // Every writer of this format leaves the old file whole when the disk
    // fills up halfway.
    void ecrituresEchouees_data()
    {
        QTest::addColumn<int>("ecrivain");
        QTest::newRow("questionnaire") << 0;
        QTest::newRow("nouveau questionnaire") << 1;
        QTest::newRow("ajout d'une fiche") << 2;
        QTest::newRow("descripteur") << 3;
    }

    void ecrituresEchouees()
    {
        QFETCH(int, ecrivain);
        QTemporaryDir dir;
        const QString fichier = dir.filePath(ecrivain == 3 ? u"DESCR.TXT"_qs : u"SERIE_01.TXT"_qs);
        // The old content is a questionnaire even for DESCR.TXT, since only its bytes are compared
        // afterwards.
        const QByteArray avant = questionnaire(3, "Ancien", blocs(3));
        ecrit_brut(fichier, avant);
        FicheQuestion f = ficheComplete();
        bool ok = true;
        QString erreur;
        {
            // The 40-byte limit is smaller than what each writer has to write: two full blocks, a
            // 200-character title, one full block, or two 200-character lines.
            LimiteTaille plein(40);
            const QString long_ = QString(200, QLatin1Char('x'));
            switch (ecrivain) {
            case 0: ok = ecrit_questionnaire(fichier, u"Nouveau"_qs, {f, f}, &erreur); break;
            case 1: ok = ecrit_nouveau_questionnaire(fichier, long_, &erreur); break;
            case 2: ok = ajoute_fiche(fichier, f, &erreur); break;
            // The descriptor goes to the folder and replaces DESCR.TXT.
            default: ok = ecrit_descripteur(dir.path(), {long_, long_, 1}, &erreur); break;
            }
        }
        QVERIFY(!ok);
        QVERIFY(!erreur.isEmpty());
        QCOMPARE(lit_brut(fichier), avant);
        // No file is left beside the old one.
        QCOMPARE(contenu(dir.path()).size(), 1);
    }

    void listeDuJeu()
    {
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        // Four questionnaires: 01, 02 spelled in lowercase, 04 with a count of 150 but one block,
        // and 11; 03 is missing.
        ecrit_brut(theme + u"QUESTION/SERIE_01.TXT"_qs, questionnaire(12, "Tables", blocs(12)));
        ecrit_brut(theme + u"QUESTION/serie_02.txt"_qs, questionnaire(3, "Divisions", blocs(3)));
        ecrit_brut(theme + u"QUESTION/SERIE_04.TXT"_qs, questionnaire(150, "Trop", blocs(1)));
        ecrit_brut(theme + u"QUESTION/SERIE_11.TXT"_qs, questionnaire(1, "Jamais", blocs(1)));
        HasardStandard hasard(3);
        const ListeJeu l = liste_questionnaires_jeu(theme, hasard);
        // Three count as present; 11 is not among them.
        QCOMPARE(l.presents, 3);
        // The title is the two-digit number followed by the file's title.
        QCOMPARE(l.entrees[0].titre, u"01Tables"_qs);
        QCOMPARE(l.entrees[0].nombre, 12);
        // The order string holds two characters per question: 12 questions give 24.
        QCOMPARE(l.entrees[0].ordre.size(), 24);
        QCOMPARE(l.entrees[1].titre, u"02Divisions"_qs);
        QCOMPARE(l.entrees[1].ordre.size(), 6);
        // The missing 03 leaves an empty entry in its place.
        QVERIFY(l.entrees[2].titre.isEmpty());
        QVERIFY(l.entrees[2].ordre.isEmpty());
        QCOMPARE(l.entrees[3].nombre, 150);
        // 150 is capped at 99 pairs, 198 characters.
        QCOMPARE(l.entrees[3].ordre.size(), 198); // only 01 to 99 fit in pairs
    }

    void themeJouable_data()
    {
        QTest::addColumn<bool>("descripteur");
        QTest::addColumn<QList<int>>("numeros");  // questionnaires present
        QTest::addColumn<QByteArray>("contenu01"); // "" for the ordinary one
        QTest::addColumn<bool>("jouable");
        // A null array marks the ordinary content; the empty but non-null array of the fichier
        // vide row writes an empty file instead.
        const QByteArray ordinaire; // null: questionnaire 01 like the others
        QTest::newRow("01 seul") << true << QList<int>{1} << ordinaire << true;
        // Eleven files numbered from 01 without a gap are playable.
        QTest::newRow("01 a 10 et 11") << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << ordinaire << true;
        QTest::newRow("sans descripteur") << false << QList<int>{1} << ordinaire << false;
        QTest::newRow("aucun questionnaire") << true << QList<int>{} << ordinaire << false;
        QTest::newRow("pas de 01") << true << QList<int>{2} << ordinaire << false;
        // A gap at 02 makes the theme unplayable even though 01 is there.
        QTest::newRow("trou") << true << QList<int>{1, 3} << ordinaire << false;
        // A count of 0, or one above the blocks present, is refused; a count below them is
        // accepted.
        QTest::newRow("compte nul") << true << QList<int>{1} << questionnaire(0, "T", blocs(2)) << false;
        QTest::newRow("compte trop grand") << true << QList<int>{1} << questionnaire(3, "T", blocs(2)) << false;
        QTest::newRow("compte plus petit") << true << QList<int>{1} << questionnaire(1, "T", blocs(2)) << true;
        // 100 questions are refused and 99 accepted.
        QTest::newRow("100 questions") << true << QList<int>{1} << questionnaire(100, "T", blocs(100)) << false;
        QTest::newRow("99 questions") << true << QList<int>{1} << questionnaire(99, "T", blocs(99)) << true;
        // A last block cut before its closing line is refused.
        QTest::newRow("bloc coupe") << true << QList<int>{1} << QByteArray("001\r\nT\r\nQ\r\nR\r\nR\r\nR") << false;
        QTest::newRow("fichier vide") << true << QList<int>{1} << QByteArray("") << false;
    }

    void themeJouable()
    {
        QFETCH(bool, descripteur);
        QFETCH(QList<int>, numeros);
        QFETCH(QByteArray, contenu01);
        QFETCH(bool, jouable);
        QTemporaryDir dir;
        const QString theme = dir.path() + QLatin1Char('/');
        if (descripteur)
            ecrit_brut(theme + u"DESCR.TXT"_qs, "Un th\xe8me\r\n\r\n0\r\n");
        for (int n : numeros) {
            // Only questionnaire 01 takes the row's special content; the others get the ordinary
            // two-block file.
            const bool special = n == 1 && !contenu01.isNull();
            ecrit_brut(nom_questionnaire(theme, n), special ? contenu01 : questionnaire(2, "T", blocs(2)));
        }
        QCOMPARE(theme_jouable(theme), jouable);
    }

    // Damaged questionnaires: each reader gives the result documented beside
    // it and comes back.
    void fichiersAbimes_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("fichesEditeur");
        QTest::addColumn<QString>("derniereQuestionEditeur");
        QTest::addColumn<int>("nombreEntete");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("questionJeu");
        QTest::addColumn<int>("reponsesJeu");

        // Empty file: both readers still report that they read, with nothing found.
        QTest::newRow("vide") << QByteArray() << 0 << QString() << 0 << 1 << QString() << 0;
        // A header with no blocks: count 5, no question.
        QTest::newRow("en-tete seul") << QByteArray("005\r\nT") << 0 << QString() << 5 << 1 << QString() << 0;
        // A block cut after its first wrong answer: the editor keeps it, and the game reports one
        // answer.
        QTest::newRow("finit dans un bloc")
            << QByteArray("001\r\nT\r\nQ\r\nJuste\r\nFaux1") << 1 << u"Q"_qs << 1 << 1 << u"Q"_qs << 1;
        // Count 9 with two blocks: the editor reads both, and k = 7 gives the last one, Q2.
        QTest::newRow("compte trop grand") << questionnaire(9, "T", blocs(2)) << 2 << u"Q2"_qs << 9 << 7
                                           << u"Q2"_qs << 5;
        // Count 1 with three blocks: all three are read, and the game still reaches Q3.
        QTest::newRow("compte trop petit") << questionnaire(1, "T", blocs(3)) << 3 << u"Q3"_qs << 1 << 3
                                           << u"Q3"_qs << 5;
        // The count becomes abc and reads as 0, while both blocks are still read.
        QTest::newRow("compte illisible") << questionnaire(0, "T", blocs(2)).replace("000", "abc") << 2
                                          << u"Q2"_qs << 0 << 2 << u"Q2"_qs << 5;
        // All 250 blocks are read.
        QTest::newRow("plus de 200 blocs") << questionnaire(250, "T", blocs(250)) << 250 << u"Q250"_qs << 250
                                           << 250 << u"Q250"_qs << 5;
        // A question line of 100 KiB comes back whole.
        const QByteArray longue(100 * 1024, 'L');
        QTest::newRow("ligne de 100 Ko") << questionnaire(1, "T", bloc(longue)) << 1 << QString::fromLatin1(longue)
                                         << 1 << 1 << QString::fromLatin1(longue) << 5;
        // sizeof minus one drops the literal's terminator and keeps the embedded NULs.
        static const char binaire[] =
            "\x00\xff\r\n\x81\x8d\r\nQ\x00\r\n\x01\r\n\x02\r\n\x9d\r\n\x04\r\n\x05\r\n-----\r\n";
        QTest::newRow("octets binaires")
            << QByteArray(binaire, sizeof binaire - 1)
            << 1 << QString(u"Q\0"_qs) << 0 << 1 << QString(u"Q\0"_qs) << 5;
        // Lines ended by LF alone are lines, as any Unix tool writes them.
        QTest::newRow("LF seuls") << QByteArray("001\nT\nQ\nR\nR\nR\nR\nR\n-----\n") << 1 << u"Q"_qs << 1
                                  << 1 << u"Q"_qs << 5;
    }

    void fichiersAbimes()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, fichesEditeur);
        QFETCH(QString, derniereQuestionEditeur);
        QFETCH(int, nombreEntete);
        QFETCH(int, k);
        QFETCH(QString, questionJeu);
        QFETCH(int, reponsesJeu);
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"SERIE_01.TXT"_qs);
        ecrit_brut(fichier, octets);

        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QVERIFY(l.lu);
        QCOMPARE(l.fiches.size(), fichesEditeur);
        if (fichesEditeur)
            QCOMPARE(l.fiches.last().question, derniereQuestionEditeur);
        QCOMPARE(lit_entete(fichier).nombre, nombreEntete);
        const QuestionJeu q = lit_question_jeu(fichier, k, dir.path());
        QVERIFY(q.lu);
        QCOMPARE(q.fiche.question, questionJeu);
        QCOMPARE(q.nbReponses, reponsesJeu);
        HasardStandard hasard(1);
        // The list reader looks under QUESTION/, so the same bytes are copied there.
        ecrit_brut(dir.filePath(u"QUESTION/SERIE_01.TXT"_qs), octets);
        const ListeJeu liste = liste_questionnaires_jeu(dir.path(), hasard);
        // The order holds two characters per question, with the header count clamped to 0 to 99: 9
        // gives 18 and 250 gives 198.
        QCOMPARE(liste.entrees[0].ordre.size(), 2 * std::clamp(nombreEntete, 0, 99));
    }

    // The same questionnaire and descriptor with other line ends: every
    // reader of both programs sees what the CR LF file gives, and the
    // editor's save writes CR LF again. A file written by a Unix tool used
    // to open empty in the editor, whose save then wiped it.
    void finsDeLigne_data()
    {
        QTest::addColumn<QByteArray>("fin");   // "" for a mix of the three
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR seul") << QByteArray("\r");
        QTest::newRow("melange") << QByteArray();
    }

    void finsDeLigne()
    {
        QFETCH(QByteArray, fin);
        QTemporaryDir dir;
        const QString theme = dir.path() + u"/"_qs;
        const QString fichier = nom_questionnaire(theme, 1);
        FicheQuestion simple;
        simple.question = u"2 + 2 ?"_qs;
        simple.reponses = {u"4"_qs, u"3"_qs, u"5"_qs, u"22"_qs, u"0"_qs};
        QDir().mkpath(theme + u"QUESTION"_qs);
        QVERIFY(ecrit_questionnaire(fichier, u"Le Nil"_qs, {ficheComplete(), simple}));
        QVERIFY(ecrit_descripteur(theme, {u"Le fleuve"_qs, u"Moi"_qs, 1}));
        const QByteArray reference = lit_brut(fichier);
        const LectureQuestionnaire attendue = lit_questionnaire(fichier);
        const QuestionJeu jeuAttendu = lit_question_jeu(fichier, 1, theme);
        const LectureJeu blocsAttendus = lit_blocs_jeu(fichier);

        // Turns CR LF text into the row's line end: split at LF, drop each piece's CR, and join
        // with fin, or for the mix with LF, CR LF and CR in turn.
        auto change = [&fin](const QByteArray &crlf) {
            QList<QByteArray> lignes = crlf.split('\n');
            QByteArray sortie;
            static const QByteArray fins[] = {"\n", "\r\n", "\r"};
            // The last piece is the empty one after the final LF and is skipped.
            for (int i = 0; i < lignes.size() - 1; ++i) {
                QByteArray l = lignes.at(i);
                l.chop(1); // its CR
                sortie += l + (fin.isEmpty() ? fins[i % 3] : fin);
            }
            return sortie;
        };
        // The questionnaire and the descriptor are both rewritten with the new line ends.
        ecrit_brut(fichier, change(reference));
        ecrit_brut(theme + u"DESCR.TXT"_qs, change("Le fleuve\r\nMoi\r\n1\r\n"));

        const LectureQuestionnaire l = lit_questionnaire(fichier);
        QCOMPARE(l.intitule, attendue.intitule);
        // The editor's reading matches the CR LF reference field for field.
        QCOMPARE(l.fiches, attendue.fiches);
        const QuestionJeu q = lit_question_jeu(fichier, 1, theme);
        QCOMPARE(q.fiche, jeuAttendu.fiche);
        QCOMPARE(q.nbReponses, 5);
        // The second block's answers are intact too.
        QCOMPARE(lit_question_jeu(fichier, 2, theme).fiche.reponses, simple.reponses);
        const LectureJeu blocs = lit_blocs_jeu(fichier);
        QCOMPARE(blocs.blocs.size(), blocsAttendus.blocs.size());
        // The last block is still closed by its dashes.
        QVERIFY(blocs.blocs.last().ferme);
        const Entete e = lit_entete(fichier);
        QCOMPARE(e.nombre, 2);
        QCOMPARE(e.intitule, u"Le Nil"_qs);
        HasardStandard hasard(1);
        // The game's list shows the title after the number 01.
        QCOMPARE(liste_questionnaires_jeu(theme, hasard).entrees[0].titre, u"01Le Nil"_qs);
        const auto d = lit_descripteur(theme);
        QVERIFY(d);
        QCOMPARE(d->description, u"Le fleuve"_qs);
        QCOMPARE(d->auteur, u"Moi"_qs);
        QCOMPARE(d->explications, 1);
        // The theme still counts as playable.
        QVERIFY(theme_jouable(theme));
        // The save writes CR LF, byte for byte what the reference holds.
        QVERIFY(ecrit_questionnaire(fichier, l.intitule, l.fiches));
        QCOMPARE(lit_brut(fichier), reference);
    }

    void fichierAbsent()
    {
        QTemporaryDir dir;
        const QString fichier = dir.filePath(u"absent.txt"_qs);
        // A missing file reads as unread for every reader.
        QVERIFY(!lit_questionnaire(fichier).lu);
        QVERIFY(!lit_entete(fichier).lu);
        QVERIFY(!lit_question_jeu(fichier, 1, dir.path()).lu);
        // A folder passed as the file also reads as unread.
        QVERIFY(!lit_question_jeu(dir.path(), 1, dir.path()).lu); // a folder
    }
};

// Creates main with a QCoreApplication; the moc include builds the Q_OBJECT class defined in this
// file.
QTEST_GUILESS_MAIN(TestTheme)
#include "test_theme.moc"
