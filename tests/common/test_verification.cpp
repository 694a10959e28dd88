// The playability check of a theme: one small broken theme per reason, the
// line it gives, and whether the game still offers the theme.

#include "core/codage1252.h"
#include "core/theme.h"
#include "core/verification.h"
#include "medias.h"
#include "outils.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace kav;
using namespace kav::essai;

namespace {

// Local string literal: decodes the bytes of the literal as UTF-8 with the length the compiler
// gives, so the accented expected texts compare equal to what the check writes, and ""_s is an
// empty QString.
QString operator""_s(const char *texte, size_t n)
{
    return QString::fromUtf8(texte, static_cast<int>(n));
}

// One block as the editor writes it; `autres` are the lines after the five
// answers (media, texts).
QStringList bloc(const QString &question, const QStringList &reponses = {"Juste"_s, "F1"_s, "F2"_s, "F3"_s, "F4"_s},
                 const QStringList &autres = {})
{
    // Lays out one block as question, answers, extra lines, then the "-----" separator. The first
    // answer is the right one and the next four are the wrong ones, so bloc("Q ?"_s) gives 7
    // lines; passing fewer answers, blank ones or extra media lines builds the broken blocks
    // below.
    return QStringList{question} + reponses + autres + QStringList{"-----"_s};
}

// Builds a questionnaire file: count line, title line, then the block lines. Each line is encoded
// with encode1252 and ended by CRLF, so fichier("001"_s, "T"_s, bloc("Q ?"_s)) holds 9 lines.
QByteArray fichier(const QString &compte, const QString &titre, const QStringList &lignes)
{
    QByteArray o;
    for (const QString &l : QStringList{compte, titre} + lignes)
        o += encode1252(l) + "\r\n";
    return o;
}

// A questionnaire with `questions` complete blocks whose count matches them.
QByteArray bon(int questions = 1)
{
    QStringList l;
    for (int k = 1; k <= questions; ++k)
        l += bloc(QStringLiteral("Question %1 ?").arg(k));
    // The count is padded on the left to three digits: bon(2) gives "002"; bon(100) stays "100",
    // which the over-99 rows rely on.
    return fichier(QString::number(questions).rightJustified(3, QLatin1Char('0')), "T"_s, l);
}

using Preparation = std::function<void(const QString &theme)>;

void descripteur(const QString &theme)
{
    // Three CRLF lines, written as bytes with no encoding step; languesSansVoix writes the same
    // three lines and appends its language lines after them.
    ecrit_brut(theme + "DESCR.TXT"_s, "Un th\xe8me\r\n\r\n0\r\n");
}

void serie(const QString &theme, int n, const QByteArray &octets)
{
    // Writes the bytes at the path nom_questionnaire gives for number n, so rows can leave gaps,
    // go past 10 or write an empty file.
    ecrit_brut(nom_questionnaire(theme, n), octets);
}

// Picture check through QImage, as the editor does.
bool imageLisible(const QString &chemin)
{
    // A picture is readable when QImage decodes it to a non-null image; unshown code gets this
    // through options.imageLisible in unConstatParRaison.
    return !QImage(chemin).isNull();
}

} // namespace

// Each test builds a theme in a fresh temporary folder, runs verifie_theme on it and checks the
// lines, the scope of each finding and whether the theme stays offered.
class TestVerification : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One row per reason: how to build the theme, the exact lines expected in order, and whether
    // the game still offers it. Every line that hides the theme ends with the `cache` suffix, and
    // each of those rows expects false.
    void unConstatParRaison_data()
    {
        QTest::addColumn<Preparation>("prepare");
        QTest::addColumn<QStringList>("lignes");
        QTest::addColumn<bool>("offert");

        const QString cache = " ; le jeu ne propose pas ce thème."_s;
        // Wraps questionnaire bytes into a preparation that writes the descriptor and
        // questionnaire 01 only, so only those bytes can give a reason.
        auto avec01 = [](const QByteArray &contenu) {
            return Preparation([contenu](const QString &t) {
                descripteur(t);
                serie(t, 1, contenu);
            });
        };

        // The only row that uses every kind of media line. The lines name chat.bmp and miaou.wav
        // in other letter cases than the files on disk, and the row still expects the theme ready.
        QTest::newRow("pret") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 1, bon(2));
            serie(t, 2, fichier("001"_s, "Avec medias"_s,
                                bloc("Q ?"_s, {"J"_s, "a"_s, "b"_s, "c"_s, "d"_s},
                                     {"@CHAT.BMP"_s, "#miaou.wav"_s, "*Aide"_s, "*@chat.bmp"_s,
                                      "&#MIAOU.WAV"_s})));
            // Valid picture and sound bytes, so the media lines find readable files.
            ecrit_brut(t + "IMAGES/CHAT.BMP"_s, bmp_valide());
            ecrit_brut(t + "SON/MIAOU.WAV"_s, wav_valide());
        }) << QStringList{"Ce thème est prêt pour le jeu."_s} << true;

        // Questionnaire 01 alone, with no DESCR.TXT.
        QTest::newRow("sans descripteur") << Preparation([](const QString &t) { serie(t, 1, bon()); })
                                          << QStringList{"Le thème n'a pas de fichier DESCR.TXT"_s + cache}
                                          << false;
        // Questionnaire 02 without 01.
        QTest::newRow("sans 01") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 2, bon());
        }) << QStringList{"Il n'y a pas de questionnaire 01 (SERIE_01.TXT)"_s + cache} << false;
        QTest::newRow("01 illisible") << Preparation([](const QString &t) {
            descripteur(t);
            // A folder at the file's path: the name exists but cannot be read as a questionnaire.
            QDir().mkpath(nom_questionnaire(t, 1)); // a folder where the file should be
        }) << QStringList{"Le questionnaire 01 (SERIE_01.TXT) ne peut pas être lu"_s + cache} << false;
        // With 01, 02 and 05 present, each missing number between them gets its own line in
        // ascending order: 03, then 04.
        QTest::newRow("trou") << Preparation([](const QString &t) {
            descripteur(t);
            for (int n : {1, 2, 5})
                serie(t, n, bon());
        }) << QStringList{"Il manque le questionnaire 03 (SERIE_03.TXT) avant le 05"_s + cache,
                          "Il manque le questionnaire 04 (SERIE_04.TXT) avant le 05"_s + cache}
           << false;
        // An unreadable 02 with 03 after it hides the theme; the next row shows the same 02 as the
        // last one only costs itself.
        QTest::newRow("illisible avant un autre") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 1, bon());
            QDir().mkpath(nom_questionnaire(t, 2));
            serie(t, 3, bon());
        }) << QStringList{"Le questionnaire 02 (SERIE_02.TXT) ne peut pas être lu alors que le 03 existe"_s + cache}
           << false;
        QTest::newRow("illisible en dernier") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 1, bon());
            QDir().mkpath(nom_questionnaire(t, 2));
        }) << QStringList{"Le questionnaire 02 (SERIE_02.TXT) ne peut pas être lu : le jeu ne le pose jamais."_s}
           << true;
        // Questionnaires 11 and 12 each get a line, but the theme stays offered because 01 to 10
        // are complete.
        QTest::newRow("au-dela de 10") << Preparation([](const QString &t) {
            descripteur(t);
            for (int n = 1; n <= 12; ++n)
                serie(t, n, bon());
        }) << QStringList{"Questionnaire 11 : le jeu ne lit que les questionnaires 01 à 10, celui-ci n'est jamais posé."_s,
                          "Questionnaire 12 : le jeu ne lit que les questionnaires 01 à 10, celui-ci n'est jamais posé."_s}
           << true;
        // A count of "000" hides the theme even though a full block follows.
        QTest::newRow("compte nul") << avec01(fichier("000"_s, "Les chats"_s, bloc("Q ?"_s)))
                                    << QStringList{"Questionnaire 01 (Les chats) : le nombre de questions vaut 0 "
                                                   "(ouvrez-le et enregistrez-le dans l'éditeur)"_s + cache}
                                    << false;
        // A first line that is not a number is quoted back in the line.
        QTest::newRow("compte illisible") << avec01(fichier("abc"_s, "T"_s, bloc("Q ?"_s)))
                                          << QStringList{"Questionnaire 01 (T) : la première ligne, « abc », "
                                                         "n'est pas un nombre de questions"_s + cache}
                                          << false;
        // 100 complete blocks, so only the announced count of 100 is at fault, not missing blocks.
        QStringList cent;
        for (int k = 1; k <= 100; ++k)
            cent += bloc(QStringLiteral("Q%1").arg(k));
        QTest::newRow("plus de 99") << avec01(fichier("100"_s, "T"_s, cent))
                                    << QStringList{"Questionnaire 01 (T) : il annonce 100 questions, le jeu "
                                                   "n'en tire que 99 au plus"_s + cache}
                                    << false;
        // The last block runs into the end of the file: it is not complete.
        QTest::newRow("blocs manquants") << avec01(fichier("003"_s, "T"_s, bloc("Q1"_s) + bloc("Q2"_s).mid(0, 4)))
                                         << QStringList{"Questionnaire 01 (T) : il annonce 3 questions mais "
                                                        "n'en contient que 1 complète"_s + cache}
                                         << false;
        // A question of spaces counts as empty; the theme stays offered and the line names
        // question 2.
        QTest::newRow("question vide") << avec01(fichier("002"_s, "T"_s, bloc("Q1"_s) + bloc("  "_s)))
                                       << QStringList{"Questionnaire 01 (T), question 2 : la question est vide."_s}
                                       << true;
        // Only three wrong answers: the line names the stake of 3, which cannot be asked in full.
        QTest::newRow("quatre reponses") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, "b"_s, "c"_s})))
                                         << QStringList{"Questionnaire 01 (T), question 1 : 3 mauvaises réponses "
                                                        "au lieu de 4 ; une mise de 3 ne peut pas la poser en entier."_s}
                                         << true;
        // An empty wrong answer counts like a missing one and gives the same line as four answers.
        QTest::newRow("reponse fausse vide") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, ""_s, "c"_s, "d"_s})))
                                             << QStringList{"Questionnaire 01 (T), question 1 : 3 mauvaises réponses "
                                                            "au lieu de 4 ; une mise de 3 ne peut pas la poser en entier."_s}
                                             << true;
        // Blank lines are no answers: the game offers only the others.
        QTest::newRow("une seule fausse, lignes vides") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "  "_s, "a"_s, ""_s, " "_s})))
                                                       << QStringList{"Questionnaire 01 (T), question 1 : 1 seule mauvaise réponse "
                                                                      "au lieu de 4 ; une mise de 2 ou de 3 ne peut pas la poser en entier."_s}
                                                       << true;
        // Blank wrong answers are all dropped, leaving none, so no stake can ask the question in
        // full.
        QTest::newRow("aucune fausse, lignes vides") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, ""_s, " "_s})))
                                                    << QStringList{"Questionnaire 01 (T), question 1 : aucune mauvaise réponse "
                                                                   "au lieu de 4 ; aucune mise ne peut la poser en entier."_s}
                                                    << true;
        // A right answer of one space counts as empty.
        QTest::newRow("bonne reponse vide") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {" "_s, "a"_s, "b"_s, "c"_s, "d"_s})))
                                            << QStringList{"Questionnaire 01 (T), question 1 : la bonne réponse est vide."_s}
                                            << true;
        // The picture named after @ is looked for in the IMAGES folder of the theme.
        QTest::newRow("image manquante") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, "b"_s, "c"_s, "d"_s}, {"@ABSENT.BMP"_s})))
                                         << QStringList{"Questionnaire 01 (T), question 1 : l'image « ABSENT.BMP » "
                                                        "manque dans le dossier IMAGES."_s}
                                         << true;
        // A help sound name that climbs out of the theme folder is reported as ignored by the
        // game; the theme stays offered.
        QTest::newRow("nom dangereux") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, "b"_s, "c"_s, "d"_s}, {"*#../secret.wav"_s})))
                                       << QStringList{"Questionnaire 01 (T), question 1 : le son d'aide « ../secret.wav » "
                                                      "n'est pas un simple nom de fichier du thème, le jeu l'ignore."_s}
                                       << true;
        QTest::newRow("image illisible") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 1, fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, "b"_s, "c"_s, "d"_s}, {"&@ABIME.BMP"_s})));
            // Bytes that begin like a bitmap but that imageLisible rejects; the & prefix makes it
            // the explanation picture, as the expected text names it.
            ecrit_brut(t + "IMAGES/ABIME.BMP"_s, "BM pas une image");
        }) << QStringList{"Questionnaire 01 (T), question 1 : l'image d'explication « ABIME.BMP » ne peut pas être lue."_s}
           << true;
        QTest::newRow("son illisible") << Preparation([](const QString &t) {
            descripteur(t);
            serie(t, 1, fichier("001"_s, "T"_s, bloc("Q1"_s, {"J"_s, "a"_s, "b"_s, "c"_s, "d"_s}, {"#ABIME.WAV"_s})));
            // A file that begins with the RIFF and WAVE markers and holds nothing after them,
            // expected to be reported as unplayable.
            ecrit_brut(t + "SON/ABIME.WAV"_s, "RIFF\x04\x00\x00\x00WAVE");
        }) << QStringList{"Questionnaire 01 (T), question 1 : le son « ABIME.WAV » ne peut pas être joué."_s}
           << true;
        // Only the questions the game asks are looked at: those past the
        // count, appended by a copy, wait for the next save.
        QTest::newRow("au-dela du compte") << avec01(fichier("001"_s, "T"_s, bloc("Q1"_s) + bloc(""_s)))
                                           << QStringList{"Ce thème est prêt pour le jeu."_s} << true;
    }

    // Runs one row. The trailing slash on the folder path is needed because the helpers append
    // file names to it directly.
    void unConstatParRaison()
    {
        QFETCH(Preparation, prepare);
        QFETCH(QStringList, lignes);
        QFETCH(bool, offert);
        // The temporary folder is removed when the test returns, so each row starts from an empty
        // theme.
        QTemporaryDir dossier;
        const QString theme = dossier.path() + QLatin1Char('/');
        prepare(theme);
        OptionsVerification options;
        options.imageLisible = imageLisible;
        const VerificationTheme v = verifie_theme(theme, options);
        QCOMPARE(v.lignes(), lignes);
        QCOMPARE(v.offert(), offert);
        // A theme is ready exactly when theme_pret() is its only line.
        QCOMPARE(v.pret(), lignes == QStringList{theme_pret()});
        // The game's own test is the same check, without the media.
        QCOMPARE(theme_jouable(theme), offert);
        // The scope and the text must agree: CacheLeTheme exactly when the text ends with the
        // hiding suffix.
        for (const Constat &c : v.constats)
            QCOMPARE(c.portee == Constat::Portee::CacheLeTheme, c.texte.endsWith(" ; le jeu ne propose pas ce thème."_s));
    }

    // Every reason at once: each line names its questionnaire and question,
    // in order, and the numbers are kept for the caller.
    void plusieursRaisons()
    {
        // Without options, questionnaire 01 has an empty question 1 and an empty right answer in
        // question 2; 02 is fine.
        QTemporaryDir dossier;
        const QString theme = dossier.path() + QLatin1Char('/');
        descripteur(theme);
        serie(theme, 1, fichier("002"_s, "Un"_s, bloc(""_s) + bloc("Q2"_s, {""_s, "a"_s, "b"_s, "c"_s, "d"_s})));
        serie(theme, 2, bon());
        const VerificationTheme v = verifie_theme(theme);
        // Two findings, both in questionnaire 01, kept in question order 1 then 2, neither hiding
        // the theme.
        QCOMPARE(v.constats.size(), 2);
        QCOMPARE(v.constats.at(0).questionnaire, 1);
        QCOMPARE(v.constats.at(0).question, 1);
        QCOMPARE(v.constats.at(1).question, 2);
        QVERIFY(v.offert());
        QVERIFY(!v.pret());
    }

    // A questionnaire given as bytes stands for its file, present or not:
    // the theme as it will be once the editor has saved an import.
    void questionnaireEnCours_data()
    {
        // Number of the questionnaire being imported, its bytes, and the expected lines.
        QTest::addColumn<int>("numero");
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("lignes");
        const QString cache = " ; le jeu ne propose pas ce thème."_s;
        // Bytes for 02 not yet on disk count as a complete 02.
        QTest::newRow("02 pas encore ecrit") << 2 << bon() << QStringList{"Ce thème est prêt pour le jeu."_s};
        // Bytes for 01 take the place of the good file 01 already on disk, so its 100 questions
        // are reported.
        QTest::newRow("01 remplace") << 1 << bon(100)
                                     << QStringList{"Questionnaire 01 (T) : il annonce 100 questions, le jeu n'en tire que 99 au plus"_s
                                                    + cache};
        // A 04 given as bytes still finds 02 and 03 missing.
        QTest::newRow("04 apres un trou")
            << 4 << bon() << QStringList{"Il manque le questionnaire 02 (SERIE_02.TXT) avant le 04"_s + cache,
                                         "Il manque le questionnaire 03 (SERIE_03.TXT) avant le 04"_s + cache};
        // A questionnaire past 10 given as bytes is reported like one on disk.
        QTest::newRow("11 jamais lu")
            << 11 << bon()
            << QStringList{"Questionnaire 11 : le jeu ne lit que les questionnaires 01 à 10, celui-ci n'est jamais posé."_s};
    }
    // Each row starts with a good 01 on disk and hands the chosen number and bytes through the
    // options.
    void questionnaireEnCours()
    {
        QFETCH(int, numero);
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, lignes);
        QTemporaryDir dossier;
        const QString theme = dossier.path() + QLatin1Char('/');
        descripteur(theme);
        serie(theme, 1, bon());
        OptionsVerification options;
        options.questionnaireEnCours = numero;
        options.octetsEnCours = octets;
        QCOMPARE(verifie_theme(theme, options).lignes(), lignes);
        // The check writes nothing: the file for the given number is still absent, except 01,
        // which the test wrote itself.
        QVERIFY(!QFileInfo::exists(nom_questionnaire(theme, numero)) || numero == 1);
    }

    // Bytes that are no questionnaire at all give reasons, never a failure.
    void octetsQuelconques()
    {
        QTemporaryDir dossier;
        const QString theme = dossier.path() + QLatin1Char('/');
        descripteur(theme);
        QByteArray octets;
        // 131 is odd, so over each run of 256 indices (i * 131 + 7) % 256 takes every byte value
        // once: i = 0 gives 7, i = 1 gives 138. The 4096 bytes cover all values 16 times.
        for (int i = 0; i < 4096; ++i)
            octets += char((i * 131 + 7) % 256);
        serie(theme, 1, octets);
        // An empty questionnaire 02 next to the unreadable 01; the theme must be refused with at
        // least one reason.
        serie(theme, 2, QByteArray());
        const VerificationTheme v = verifie_theme(theme);
        QVERIFY(!v.offert());
        QVERIFY(!v.constats.isEmpty());
    }

    // With a way to tell what the board shows of a title, questionnaires
    // that would show the same are reported, once per questionnaire, as a
    // weakening; without it, nothing is said.
    void titresSemblables()
    {
        // Four titles, three of which share their first seven characters.
        QTemporaryDir d;
        const QString t = d.path() + "/"_s;
        descripteur(t);
        serie(t, 1, fichier("001"_s, "Animaux de la ferme"_s, bloc("Q ?"_s)));
        serie(t, 2, fichier("001"_s, "Animaux sauvages"_s, bloc("Q ?"_s)));
        serie(t, 3, fichier("001"_s, "Animaux d'ailleurs"_s, bloc("Q ?"_s)));
        serie(t, 4, fichier("001"_s, "Calcul"_s, bloc("Q ?"_s)));
        // Without titreSurPlateau, titles are not compared and the theme is ready.
        QVERIFY(verifie_theme(t).pret());
        OptionsVerification options;
        // Keeps the first 7 characters: "Animaux de la ferme", "Animaux sauvages" and "Animaux
        // d'ailleurs" all give "Animaux\n…", and "Calcul" stays apart. The expected text shows
        // that title with the break as a space.
        options.titreSurPlateau = [](const QString &titre) { return titre.left(7) + "\n…"_s; };
        const VerificationTheme v = verifie_theme(t, options);
        // Two findings, not three: 02 and 03 are each reported once against 01, and each finding
        // carries the later questionnaire's number.
        QCOMPARE(v.constats.size(), 2);
        QCOMPARE(v.constats[0].questionnaire, 2);
        QCOMPARE(v.constats[0].texte,
                 "Les questionnaires 01 et 02 paraissent identiques sur le plateau (« Animaux … ») : les élèves "
                 "ne peuvent pas les distinguer. Faites commencer leurs titres différemment."_s);
        QCOMPARE(v.constats[1].questionnaire, 3);
        QVERIFY(v.constats[1].texte.startsWith("Les questionnaires 01 et 03"_s));
        QVERIFY(v.offert());
    }

    // A theme in a language that no voice of this machine speaks: said once
    // for the theme, naming what is in that language; the theme stays
    // offered. French, or a language with a voice, says nothing.
    void languesSansVoix_data()
    {
        // Extra DESCR.TXT lines that set the language of the questions, of the answers, or both.
        QTest::addColumn<QByteArray>("suite"); // the descriptor's lines after the third
        QTest::addColumn<QStringList>("textes");
        QTest::newRow("français") << QByteArray() << QStringList();
        QTest::newRow("anglais avec sa voix") << QByteArray("LANGUE DES REPONSES=en\r\n") << QStringList();
        QTest::newRow("réponses en allemand")
            << QByteArray("LANGUE DES REPONSES=de\r\n")
            << QStringList{"Les réponses sont en allemand, mais cet ordinateur n'a pas de voix allemande : "
                           "le jeu ne les lira pas à voix haute."_s};
        QTest::newRow("questions en allemand, réponses en espagnol")
            << QByteArray("LANGUE DES QUESTIONS=de\r\nLANGUE DES REPONSES=es\r\n")
            << QStringList{"Les questions sont en allemand, mais cet ordinateur n'a pas de voix allemande : "
                           "le jeu ne les lira pas à voix haute."_s,
                           "Les réponses sont en espagnol, mais cet ordinateur n'a pas de voix espagnole : "
                           "le jeu ne les lira pas à voix haute."_s};
        // When questions and answers share one language without a voice, a single line names both.
        QTest::newRow("tout en allemand")
            << QByteArray("LECTURE A VOIX HAUTE\r\nLANGUE DES QUESTIONS=de\r\nLANGUE DES REPONSES=de\r\n")
            << QStringList{"Les questions et les réponses sont en allemand, mais cet ordinateur n'a pas de voix "
                           "allemande : le jeu ne les lira pas à voix haute."_s};
    }
    void languesSansVoix()
    {
        QFETCH(QByteArray, suite);
        QFETCH(QStringList, textes);
        QTemporaryDir d;
        const QString t = d.path() + "/"_s;
        // Same three descriptor lines as descripteur, followed by the row's language lines.
        ecrit_brut(t + "DESCR.TXT"_s, "Un th\xe8me\r\n\r\n0\r\n" + suite);
        serie(t, 1, bon());
        // Without the question asked, nothing is said of voices.
        QVERIFY(verifie_theme(t).pret());
        OptionsVerification options;
        // This machine speaks French and English only.
        options.absenceVoix = [](const QString &langue) {
            // An empty result means the language has a voice; any other text means it has none.
            return langue == "fr"_s || langue == "en"_s ? QString() : "absente"_s;
        };
        const VerificationTheme v = verifie_theme(t, options);
        QStringList vus;
        for (const Constat &c : v.constats) {
            vus << c.texte;
            // Each voice line only weakens the theme and belongs to the theme as a whole, so its
            // questionnaire number is 0.
            QCOMPARE(c.portee, Constat::Portee::AffaiblitLeTheme);
            QCOMPARE(c.questionnaire, 0);
        }
        QCOMPARE(vus, textes);
        QVERIFY(v.offert());
    }
};

QTEST_MAIN(TestVerification)
#include "test_verification.moc"
