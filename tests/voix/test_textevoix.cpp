// The text prepared for the speech engine, judged by ear rather than by
// spelling: the phonemes the French voice gives for the prepared text must
// be those of the words a teacher says, and the raw text must have sounded
// otherwise (or the case would not need preparing). Texts that are not such
// forms come back unchanged, character for character.

#include "core/textevoix.h"
#include "voix/moteurespeak.h"

#include <QtTest>

using namespace kav;
using namespace Qt::StringLiterals;

class TestTexteVoix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString absence = MoteurEspeak::instance().absence();
        QVERIFY2(absence.isEmpty(), qPrintable(absence));
    }

    void dit_comme_le_maitre_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("dit"); // as a French teacher reads it aloud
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
    void dit_comme_le_maitre()
    {
        QFETCH(QString, texte);
        QFETCH(QString, dit);
        MoteurEspeak &moteur = MoteurEspeak::instance();
        const QString attendu = moteur.phonemes(dit);
        QVERIFY(!attendu.isEmpty());
        QVERIFY2(moteur.phonemes(texte) != attendu, "read right unprepared: nothing to prepare");
        const QString prepare = prepare_texte_voix(texte);
        QCOMPARE(moteur.phonemes(prepare), attendu);
        // Preparing twice changes nothing more.
        QCOMPARE(prepare_texte_voix(prepare), prepare);
    }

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
        QTest::newRow("vide") << QString();
    }
    void inchange()
    {
        QFETCH(QString, texte);
        QCOMPARE(prepare_texte_voix(texte), texte);
    }
};

QTEST_MAIN(TestTexteVoix)
#include "test_textevoix.moc"
