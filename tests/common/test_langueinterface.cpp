/*
 * Tests how the interface language is chosen. langue_systeme takes LANGUAGE, LC_ALL, LC_MESSAGES
 * and LANG as strings and gives "fr" or "en". fixe_langue_interface sets a choice that
 * langue_interface then reads back, so the calls in choixExplicite depend on their order.
 */
#include "core/langueinterface.h"

#include <QTest>

// Which interface language the system's variables ask for.
class TestLangueInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systeme_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("attendue");

        // The rows fix the precedence: LANGUAGE comes first, with its first known entry winning,
        // unless the locale in effect is C or C.UTF-8. Then come LC_ALL, LC_MESSAGES and LANG.
        // Case, codeset and @modifier are ignored, and an unknown or empty choice falls back to
        // fr.
        QTest::newRow("rien") << "" << "" << "" << "" << "fr";
        QTest::newRow("LANG anglais") << "" << "" << "" << "en_GB.UTF-8" << "en";
        QTest::newRow("LANG français") << "" << "" << "" << "fr_FR.UTF-8" << "fr";
        QTest::newRow("LANG allemand : le français") << "" << "" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LC_ALL avant LANG") << "" << "fr_FR.UTF-8" << "" << "en_US.UTF-8" << "fr";
        QTest::newRow("LC_MESSAGES avant LANG") << "" << "" << "en_US.UTF-8" << "fr_FR.UTF-8" << "en";
        QTest::newRow("LANGUAGE d'abord") << "en:fr" << "" << "" << "fr_FR.UTF-8" << "en";
        QTest::newRow("LANGUAGE : la première connue") << "de:it:en_GB:fr" << "" << "" << "fr_FR.UTF-8" << "en";
        QTest::newRow("LANGUAGE sous C ignoré") << "en" << "C" << "" << "" << "fr";
        QTest::newRow("LANGUAGE sous C.UTF-8 ignoré") << "en" << "" << "" << "C.UTF-8" << "fr";
        QTest::newRow("modificateur") << "" << "" << "" << "en@quot" << "en";
        QTest::newRow("majuscules") << "" << "" << "" << "EN_gb.utf8" << "en";
    }

    void systeme()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, attendue);
        QCOMPARE(kav::langue_systeme(language, lcAll, lcMessages, lang), attendue);
    }

    void choixExplicite()
    {
        QVERIFY(kav::fixe_langue_interface(QStringLiteral("EN")));
        QCOMPARE(kav::langue_interface(), QStringLiteral("en"));
        // A language with no interface is refused, and the current choice stays as it was.
        QVERIFY(!kav::fixe_langue_interface(QStringLiteral("de")));
        QCOMPARE(kav::langue_interface(), QStringLiteral("en"));
        QVERIFY(kav::fixe_langue_interface(QStringLiteral("fr")));
        QCOMPARE(kav::langue_interface(), QStringLiteral("fr"));
    }
};

QTEST_GUILESS_MAIN(TestLangueInterface)
#include "test_langueinterface.moc"
