// The text prepared for the speech engine, judged by ear rather than by
// spelling: the phonemes the voice of the text's language gives for the
// prepared text must be those of the words a teacher of that language says,
// and the raw text must have sounded otherwise (or the case would not need
// preparing). Texts that are not such forms come back unchanged, character
// for character. And a word is said by the voice of its language: the
// engine's phonemes for an English word are those of the espeak-ng program's
// English voice, not its French ones.

#include "core/textevoix.h"
#include "voix/moteurespeak.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace kav;
using namespace Qt::StringLiterals;

// Every check here listens rather than reads: two texts count as said alike when the engine's
// single shared instance gives the same phonemes for both, so the expected wording only has to
// sound right, not match the prepared text letter for letter.
class TestTexteVoix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Without a French voice every row below would fail for the same reason; checking once
        // here stops the whole case with that one reason instead.
        const QString absence = MoteurEspeak::instance().absence();
        QVERIFY2(absence.isEmpty(), qPrintable(absence));
    }

    // Each row pairs a raw text with what a teacher says; both go through the engine, so the
    // spoken column may keep digits the engine already reads well, as "3,5" in the decimal row,
    // which stays a number while the × and the 2 around it change.
    void dit_comme_le_maitre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("dit"); // as a French teacher reads it aloud
        // The non-breaking space is built from its code point so that the rows using it differ
        // visibly from their plain-space twins and show it counts as a separator.
        const QString nbsp = QStringLiteral("\u00A0");
        QTest::newRow("fois") << u"3 × 4"_s << u"trois fois quatre"_s;
        QTest::newRow("fois dans une question") << u"Combien font 3 × 4 ?"_s << u"Combien font trois fois quatre ?"_s;
        QTest::newRow("fois sans espaces") << u"6×7"_s << u"six fois sept"_s;
        QTest::newRow("fois lettre x") << u"3 x 4"_s << u"trois fois quatre"_s;
        QTest::newRow("fois etoile") << u"3 * 4"_s << u"trois fois quatre"_s;
        QTest::newRow("fois decimal") << u"3,5 × 2"_s << u"3,5 fois deux"_s;
        QTest::newRow("fois parentheses") << u"(3 + 4) × 2"_s << u"(3 + 4) fois deux"_s;
        QTest::newRow("signe moins") << u"10 − 2"_s << u"dix moins deux"_s;
        QTest::newRow("signe moins colle") << u"10−2"_s << u"dix moins deux"_s;
        QTest::newRow("trait d'union espace") << u"10 - 2"_s << u"dix moins deux"_s;
        QTest::newRow("tiret espace") << u"10 – 2"_s << u"dix moins deux"_s;
        // "1 000" has a space inside the number, and it must still be read as one number, mille,
        // before the minus sign.
        QTest::newRow("moins milliers") << u"1 000 − 2"_s << u"mille moins deux"_s;
        QTest::newRow("nombre negatif") << u"Il fait −3 °C."_s << u"Il fait moins trois degrés Celsius."_s;
        QTest::newRow("negatif trait d'union") << u"Il fait -3 °C."_s << u"Il fait moins trois degrés Celsius."_s;
        QTest::newRow("divise") << u"12 : 3"_s << u"douze divisé par trois"_s;
        QTest::newRow("divise insecable") << (u"Combien font 12"_s + nbsp + u": 3 ?"_s)
                                          << u"Combien font douze divisé par trois ?"_s;
        QTest::newRow("divise egale") << u"12 : 3 = 4"_s << u"douze divisé par trois égale quatre"_s;
        QTest::newRow("plus petit") << u"5 < 7"_s << u"cinq est plus petit que sept"_s;
        QTest::newRow("plus petit colle") << u"5<7"_s << u"cinq est plus petit que sept"_s;
        QTest::newRow("plus grand") << u"9 > 2"_s << u"neuf est plus grand que deux"_s;
        QTest::newRow("egale") << u"3 = 3"_s << u"trois égale trois"_s;
        QTest::newRow("egale apres fois") << u"2 × 3 = 6"_s << u"deux fois trois égale six"_s;
        // With a question mark after "=", only the sign becomes a word: the sum before it keeps
        // its "+", which the engine already reads.
        QTest::newRow("egale combien") << u"3 + 4 = ?"_s << u"3 + 4 égale ?"_s;
        QTest::newRow("plus petit ou egal") << u"5 ≤ 7"_s << u"cinq est plus petit que ou égal à sept"_s;
        QTest::newRow("plus grand ou egal") << u"8 ≥ 7"_s << u"huit est plus grand que ou égal à sept"_s;
        QTest::newRow("different") << u"5 ≠ 7"_s << u"cinq est différent de sept"_s;
        QTest::newRow("heures") << u"8 h 30"_s << u"huit heures trente"_s;
        QTest::newRow("heures collees") << u"8h30"_s << u"huit heures trente"_s;
        QTest::newRow("heures insecables") << (u"8"_s + nbsp + u"h"_s + nbsp + u"30"_s) << u"huit heures trente"_s;
        QTest::newRow("heure seule") << u"Il est 8 h."_s << u"Il est huit heures."_s;
        QTest::newRow("minutes zero") << u"8 h 05"_s << u"huit heures cinq"_s;
        QTest::newRow("heure pile") << u"12 h 00"_s << u"douze heures"_s;
        QTest::newRow("une heure") << u"1 h 30"_s << u"une heure trente"_s;
        QTest::newRow("vingt et une heures") << u"21 h"_s << u"vingt et une heures"_s;
        QTest::newRow("duree") << u"2 h 15 min"_s << u"deux heures quinze minutes"_s;
        QTest::newRow("une minute") << u"1 min"_s << u"une minute"_s;
        QTest::newRow("celsius") << u"20 °C"_s << u"vingt degrés Celsius"_s;
        QTest::newRow("celsius colle") << u"20°C"_s << u"vingt degrés Celsius"_s;
        QTest::newRow("metres carres") << u"3 m²"_s << u"trois mètres carrés"_s;
        QTest::newRow("kilometres carres") << u"2 km²"_s << u"deux kilomètres carrés"_s;
        QTest::newRow("centimetres cubes") << u"5 cm³"_s << u"cinq centimètres cubes"_s;
        QTest::newRow("phrase") << u"À 8 h 30, il fait 20 °C dans 30 m²."_s
                                << u"À huit heures trente, il fait vingt degrés Celsius dans trente mètres carrés."_s;
    }
    // Four checks in order: the expected wording gives phonemes at all, the raw text sounds
    // different (otherwise the row tests nothing), the prepared text sounds like the teacher, and
    // preparing the result again returns it unchanged.
    void dit_comme_le_maitre()
    {
        QFETCH(QString, texte);
        QFETCH(QString, dit);
        MoteurEspeak &moteur = MoteurEspeak::instance();
        const QString attendu = moteur.phonemes(dit);
        QVERIFY(!attendu.isEmpty());
        QVERIFY2(moteur.phonemes(texte) != attendu, "read right unprepared: nothing to prepare");
        // No language is passed here; mot_anglais shows French is the engine's voice when none is
        // named.
        const QString prepare = prepare_texte_voix(texte);
        QCOMPARE(moteur.phonemes(prepare), attendu);
        // Preparing twice changes nothing more.
        QCOMPARE(prepare_texte_voix(prepare), prepare);
    }

    // Texts that hold the same signs or letters as the forms above but are not such forms: a colon
    // after a word or label, a clock time, a range of years, letters compared, an h inside words,
    // a bullet dash.
    void inchange_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("deux-points apres un mot") << u"Complète : le chat dort."_s;
        QTest::newRow("deux-points puis un calcul") << u"Complète : 3 + 4"_s;
        QTest::newRow("etiquette numerotee") << u"Question 2 : 3 + 4"_s;
        QTest::newRow("compte de choses") << u"Il y a 4 : 12 pommes et 3 poires."_s;
        QTest::newRow("heure d'horloge") << u"Il est 12:30."_s;
        QTest::newRow("periode") << u"La guerre de 1914-1918"_s;
        QTest::newRow("tranche d'age") << u"Pour les 10–12 ans"_s;
        QTest::newRow("h dans les mots") << u"Le hibou et 8 hiboux"_s;
        QTest::newRow("h lettre") << u"Le h muet de « homme »"_s;
        QTest::newRow("H majuscule") << u"La vitamine B 3 H"_s;
        QTest::newRow("trait d'union des mots") << u"Écris-le, peut-être."_s;
        QTest::newRow("puce") << u"- 3 pommes"_s;
        QTest::newRow("plus") << u"7 + 5"_s;
        QTest::newRow("demi") << u"½"_s;
        QTest::newRow("divise deja lu") << u"12 ÷ 3"_s;
        QTest::newRow("angle") << u"Un angle de 90°"_s;
        QTest::newRow("unite sans exposant") << u"3 m de long"_s;
        QTest::newRow("lettres comparees") << u"a < b"_s;
        QTest::newRow("lettre egale") << u"x = y"_s;
        QTest::newRow("mot min") << u"Le minimum de 3 minutes"_s;
        // An empty text must come back empty.
        QTest::newRow("vide") << QString();
    }
    void inchange()
    {
        QFETCH(QString, texte);
        // Compared as strings, not as phonemes, so any change at all, even one that sounds the
        // same, fails the row.
        QCOMPARE(prepare_texte_voix(texte), texte);
    }

    // English rows follow the same rules as the French ones, with both the engine and the
    // preparation given "en".
    void dit_comme_en_anglais_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("dit"); // as an English teacher reads it aloud
        QTest::newRow("times x") << u"What is 3 x 4?"_s << u"What is three times four?"_s;
        QTest::newRow("times star") << u"3 * 4"_s << u"three times four"_s;
        QTest::newRow("minus hyphen") << u"10 - 2"_s << u"ten minus two"_s;
        QTest::newRow("minus dash") << u"10 – 2"_s << u"ten minus two"_s;
        // The "=" stays in the spoken column: in English it is left as written (see the "equals"
        // row below) and the engine says it itself.
        QTest::newRow("divided") << u"12 : 3 = 4"_s << u"twelve divided by three = four"_s;
        // The spoken column keeps "is ... is" because "<" becomes "is less than" whatever word
        // comes before it.
        QTest::newRow("less than") << u"Is 5 < 7?"_s << u"Is five is less than seven?"_s;
        QTest::newRow("greater than") << u"9 > 2"_s << u"nine is greater than two"_s;
        // Halves, quarters and thirds get their English names; any other fraction, as 5/12 below,
        // is read "over".
        QTest::newRow("half") << u"1/2"_s << u"one half"_s;
        QTest::newRow("quarters") << u"3/4 of the cake"_s << u"three quarters of the cake"_s;
        QTest::newRow("thirds") << u"2/3"_s << u"two thirds"_s;
        QTest::newRow("over") << u"5/12"_s << u"five over twelve"_s;
        QTest::newRow("celsius") << u"It is 20 °C."_s << u"It is twenty degrees Celsius."_s;
        QTest::newRow("fahrenheit") << u"68°F"_s << u"68 degrees Fahrenheit"_s;
        QTest::newRow("square metres") << u"3 m²"_s << u"three square metres"_s;
        QTest::newRow("cubic centimetres") << u"5 cm³"_s << u"five cubic centimetres"_s;
        QTest::newRow("kilometres") << u"2 km"_s << u"two kilometres"_s;
        QTest::newRow("one kilometre") << u"1 km"_s << u"one kilometre"_s;
        QTest::newRow("metres") << u"The rope is 3 m long."_s << u"The rope is three metres long."_s;
        QTest::newRow("kilograms") << u"5 kg"_s << u"five kilograms"_s;
        QTest::newRow("grams") << u"250 g"_s << u"250 grams"_s;
        QTest::newRow("litres") << u"2 l"_s << u"two litres"_s;
        QTest::newRow("millilitres") << u"10 ml"_s << u"ten millilitres"_s;
        QTest::newRow("minutes") << u"15 min"_s << u"fifteen minutes"_s;
        QTest::newRow("hours") << u"2 h"_s << u"two hours"_s;
        QTest::newRow("speed") << u"30 km/h"_s << u"thirty kilometres per hour"_s;
        QTest::newRow("miles") << u"60 mph"_s << u"sixty miles per hour"_s;
        QTest::newRow("pounds") << u"It costs £5."_s << u"It costs five pounds."_s;
        QTest::newRow("dollar") << u"$1"_s << u"one dollar"_s;
        QTest::newRow("euros") << u"€4"_s << u"four euros"_s;
    }
    void dit_comme_en_anglais()
    {
        QFETCH(QString, texte);
        QFETCH(QString, dit);
        MoteurEspeak &moteur = MoteurEspeak::instance();
        const QString en = u"en"_s;
        const QString attendu = moteur.phonemes(dit, en);
        QVERIFY(!attendu.isEmpty());
        // Both the phoneme lookup and the preparation take "en"; a row that already sounds right
        // in English is of no use.
        QVERIFY2(moteur.phonemes(texte, en) != attendu, "read right unprepared: nothing to prepare");
        const QString prepare = prepare_texte_voix(texte, en);
        QCOMPARE(moteur.phonemes(prepare, en), attendu);
        QCOMPARE(prepare_texte_voix(prepare, en), prepare);
    }

    // English leaves alone some forms French changes, as × and −, and "=".
    void inchange_en_anglais_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::newRow("times sign") << u"3 × 4"_s;
        QTest::newRow("minus sign") << u"10 − 2"_s;
        QTest::newRow("equals") << u"3 + 4 = 7"_s;
        QTest::newRow("clock") << u"It is 8:30."_s;
        QTest::newRow("colon after a word") << u"Complete: the cat is black."_s;
        QTest::newRow("label") << u"Question 2 : 3 + 4"_s;
        QTest::newRow("range") << u"The war of 1914-1918"_s;
        // Slashes between three numbers make a date, not a fraction as in 5/12 above.
        QTest::newRow("date") << u"12/05/2024"_s;
        QTest::newRow("letters compared") << u"a < b"_s;
        // Words made of the letters m or x must not be taken for metres or a times sign.
        QTest::newRow("words with m") << u"I am 8 and my mum is 35."_s;
        QTest::newRow("x in a word") << u"The fox has 4 legs."_s;
        QTest::newRow("pm") << u"3 pm"_s;
        QTest::newRow("percent") << u"50%"_s;
        QTest::newRow("vide") << QString();
    }
    void inchange_en_anglais()
    {
        QFETCH(QString, texte);
        QCOMPARE(prepare_texte_voix(texte, u"en"_s), texte);
    }

    // Languages without rules: the text as it is, even where French would
    // change it.
    void autres_langues()
    {
        // German has no rules: the text comes back as it is, though French would turn it into
        // words.
        QCOMPARE(prepare_texte_voix(u"3 x 4, 8 h 30"_s, u"de"_s), u"3 x 4, 8 h 30"_s);
        // The exact output shows the code is matched whatever its case, and that only the sign
        // becomes a word while the digits stay for the engine to read.
        QCOMPARE(prepare_texte_voix(u"3 x 4"_s, u"FR"_s), u"3 fois 4"_s);
    }

    // A word of a language lesson, said in English, is what the espeak-ng
    // program's English voice says, and not what its French voice says.
    void mot_anglais_data()
    {
        // Single words and a sentence, each said by both voices of the espeak-ng program.
        QTest::addColumn<QString>("mot");
        QTest::newRow("cat") << u"cat"_s;
        QTest::newRow("dog") << u"dog"_s;
        QTest::newRow("phrase") << u"Where is the cat?"_s;
    }
    void mot_anglais()
    {
        QFETCH(QString, mot);
        // The standalone program is the reference here; without it the row is skipped, not failed.
        const QString programme = QStandardPaths::findExecutable(u"espeak-ng"_s);
        if (programme.isEmpty())
            QSKIP("the espeak-ng program is not installed (scripts/installe.sh installs it)");
        // Runs the program with one voice, quiet (-q) and printing phonemes (-x); "--" keeps a
        // text that starts with a dash from being read as an option. A run over 20 seconds gives
        // an empty string, and the output is simplified so that line breaks and spacing do not
        // count.
        auto sortie = [&](const QString &voix) {
            QProcess p;
            p.start(programme, {u"-v"_s, voix, u"-q"_s, u"-x"_s, u"--"_s, mot});
            if (!p.waitForFinished(20000))
                return QString();
            return QString::fromUtf8(p.readAllStandardOutput()).simplified();
        };
        MoteurEspeak &moteur = MoteurEspeak::instance();
        // Without an English voice in the engine the comparisons below would mean nothing, so the
        // row fails with the engine's reason.
        QVERIFY2(moteur.absence(u"en"_s).isEmpty(), qPrintable(moteur.absence(u"en"_s)));
        const QString anglais = sortie(u"en"_s);
        const QString francais = sortie(u"fr"_s);
        QVERIFY(!anglais.isEmpty());
        // If both voices gave the same phonemes, the test could not tell which voice the engine
        // used.
        QVERIFY(anglais != francais);
        QCOMPARE(moteur.phonemes(mot, u"en"_s), anglais);
        QCOMPARE(moteur.phonemes(mot, u"fr"_s), francais);
        // French stays the voice of a text that names no language.
        QCOMPARE(moteur.phonemes(mot), francais);
    }

    // A language the engine has no voice for says why, and gives nothing.
    void langue_inconnue()
    {
        // "xx" stands for a language with no voice: the engine must name a reason and give neither
        // phonemes nor sound.
        MoteurEspeak &moteur = MoteurEspeak::instance();
        QVERIFY(!moteur.absence(u"xx"_s).isEmpty());
        QVERIFY(moteur.phonemes(u"cat"_s, u"xx"_s).isEmpty());
        QVERIFY(moteur.synthetise(u"cat"_s, 130, u"xx"_s).isEmpty());
        // English synthesis of the same word must give sound, so an empty result above comes from
        // the language, not from an engine that gives nothing.
        QVERIFY(!moteur.synthetise(u"cat"_s, 130, u"en"_s).isEmpty());
    }
};

QTEST_MAIN(TestTexteVoix)
#include "test_textevoix.moc"
