// The interface's translations: every catalogue of traductions/ is complete
// (an unfinished or empty text would show French, or nothing, in the middle
// of English windows), keeps the source's placeholders and line ends, and the
// catalogues built into the programs are the ones installed for the
// interface language, French staying byte for byte the source.

#include "core/langueinterface.h"
#include "core/lignecommande.h"
#include "core/traductions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

struct Entree
{
    QString contexte;
    QString source;
    QString traduction;
    QString type;  // "unfinished", "vanished", "obsolete" or empty
    int ligne = 0;
    int formes = 0;  // plural forms, for a numerus message
};

QList<Entree> lit_ts(const QString &chemin, QString *langue)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<Entree> entrees;
    QString contexte;
    Entree e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto nom = xml.name();
        if (nom == "TS"_L1) {
            *langue = xml.attributes().value("language"_L1).toString();
        } else if (nom == "name"_L1) {
            contexte = xml.readElementText();
        } else if (nom == "message"_L1) {
            e = Entree{contexte, {}, {}, {}, int(xml.lineNumber()), 0};
        } else if (nom == "source"_L1) {
            e.source = xml.readElementText();
        } else if (nom == "translation"_L1) {
            e.type = xml.attributes().value("type"_L1).toString();
            // A plural message holds its forms in <numerusform>; the text
            // then is the forms joined, each checked below.
            if (xml.attributes().value("numerus"_L1) == "yes"_L1) {
                while (xml.readNextStartElement()) {
                    const QString forme = xml.readElementText();
                    e.traduction += forme.isEmpty() ? QString() : forme + u'\x1f';
                    ++e.formes;
                }
            } else {
                e.traduction = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            entrees.append(e);
        }
    }
    if (xml.hasError())
        qWarning() << chemin << xml.errorString() << xml.lineNumber();
    return xml.hasError() ? QList<Entree>() : entrees;
}

// The %1 … %99 of a text, sorted, each once.
QStringList marques(const QString &texte)
{
    QStringList l;
    for (const QRegularExpressionMatch &m :
         QRegularExpression(u"%(\\d+|n)"_s).globalMatch(texte))
        l.append(m.captured());
    l.sort();
    l.removeDuplicates();
    return l;
}

int fins_de_ligne(const QString &texte)
{
    int n = 0;
    while (n < texte.size() && texte.at(texte.size() - 1 - n) == u'\n')
        ++n;
    return n;
}

QString dossier_traductions()
{
    return qEnvironmentVariable("KAV_SOURCE_DIR") + u"/traductions"_s;
}

} // namespace

class TestTraductions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogues_data()
    {
        QTest::addColumn<QString>("chemin");
        const QDir dossier(dossier_traductions());
        const QStringList ts = dossier.entryList({u"*.ts"_s}, QDir::Files, QDir::Name);
        QVERIFY2(ts.contains(u"commun_en.ts"_s) && ts.contains(u"jeu_en.ts"_s),
                 qPrintable(ts.join(u", "_s)));
        for (const QString &nom : ts)
            QTest::newRow(qPrintable(nom)) << dossier.filePath(nom);
    }

    // Every entry finished and non-empty, with the source's placeholders and
    // its line ends; no text left behind by code that changed.
    void catalogues()
    {
        QFETCH(QString, chemin);
        QString langue;
        const QList<Entree> entrees = lit_ts(chemin, &langue);
        QVERIFY2(!entrees.isEmpty(), qPrintable(chemin));
        const QString suffixe = QFileInfo(chemin).completeBaseName().section(u'_', -1);
        QVERIFY2(langue.startsWith(suffixe), qPrintable(langue + u" for "_s + chemin));
        QStringList fautes;
        for (const Entree &e : entrees) {
            const QString ou = u"line %1 [%2] \"%3\": "_s.arg(e.ligne).arg(e.contexte, e.source);
            if (!e.type.isEmpty())
                fautes.append(ou + e.type);
            else if (e.traduction.trimmed().isEmpty() || (e.formes && e.traduction.count(u'\x1f') != e.formes))
                fautes.append(ou + u"empty"_s);
            else if (marques(e.source) != marques(e.traduction))
                fautes.append(ou + u"placeholders "_s + marques(e.traduction).join(u' '));
            else if (fins_de_ligne(e.source) != fins_de_ligne(e.traduction))
                fautes.append(ou + u"line ends differ"_s);
        }
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }

    void echantillon_data()
    {
        QTest::addColumn<QByteArray>("contexte");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("anglais");
        // Texts of the common part and of the game, of a window and of
        // the command line.
        QTest::newRow("usage") << "LigneCommande"_ba << "Utilisation :"_ba << u"Usage:"_s;
        QTest::newRow("option inconnue")
            << "LigneCommande"_ba << "Option inconnue : %1."_ba << u"Unknown option: %1."_s;
        QTest::newRow("jeu, échelle") << "Kavrilo"_ba << "« %1 » n'est pas une échelle de 0,5 à 8."_ba
                                       << u"“%1” is not a scale from 0.5 to 8."_s;
        QTest::newRow("bouton") << "BoiteMessage"_ba << "Oui"_ba << u"Yes"_s;
        QTest::newRow("vérification") << "Verification"_ba << "Ce thème est prêt pour le jeu."_ba
                                      << u"This theme is ready for the game."_s;
        QTest::newRow("table des langues") << "Langues"_ba << "Anglais"_ba << u"English"_s;
        QTest::newRow("voix du jeu") << "MoteurCourse"_ba << "Au tour du joueur rouge"_ba
                                     << u"Red player's turn"_s;
        QTest::newRow("fenêtre du jeu") << "kav::Decors"_ba << "Abandonner la partie"_ba
                                        << u"Give up the game"_s;
        QTest::newRow("titre d'écran") << "kav::ChoixEleve"_ba << "Deux joueurs"_ba << u"Two players"_s;
    }

    // With English installed, a sample of texts is English; with French,
    // every one is the source byte for byte.
    void echantillon()
    {
        QFETCH(QByteArray, contexte);
        QFETCH(QByteArray, source);
        QFETCH(QString, anglais);
        QVERIFY(kav::fixe_langue_interface(u"en"_s));
        QCOMPARE(kav::installe_traductions(), 2);
        QCOMPARE(QCoreApplication::translate(contexte.constData(), source.constData()), anglais);
        QVERIFY(kav::fixe_langue_interface(u"fr"_s));
        QCOMPARE(kav::installe_traductions(), 0);
        QCOMPARE(QCoreApplication::translate(contexte.constData(), source.constData()).toUtf8(), source);
    }

    // Qt's own texts follow: French from Debian's catalogue, English as Qt
    // has them; and the locale with them.
    void textesDeQt()
    {
        QVERIFY(kav::fixe_langue_interface(u"fr"_s));
        kav::installe_traductions();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Oui"_s);
        QCOMPARE(QLocale().language(), QLocale::French);
        QVERIFY(kav::fixe_langue_interface(u"en"_s));
        kav::installe_traductions();
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), u"&Yes"_s);
        QCOMPARE(QLocale().toString(1.5), u"1.5"_s);
        QVERIFY(kav::fixe_langue_interface(u"fr"_s));
        kav::installe_traductions();
    }

    // --langue is read from the arguments as the parser will read it.
    void langueDesArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("langue");
        QTest::newRow("rien") << QStringList{u"p"_s, u"--help"_s} << QString();
        QTest::newRow("séparée") << QStringList{u"p"_s, u"--langue"_s, u"en"_s, u"--help"_s} << u"en"_s;
        QTest::newRow("égal") << QStringList{u"p"_s, u"--langue=en"_s} << u"en"_s;
        QTest::newRow("un tiret") << QStringList{u"p"_s, u"-langue"_s, u"fr"_s} << u"fr"_s;
        QTest::newRow("la dernière") << QStringList{u"p"_s, u"--langue=en"_s, u"--langue"_s, u"fr"_s}
                                     << u"fr"_s;
        QTest::newRow("le nom du programme") << QStringList{u"--langue"_s, u"en"_s} << QString();
        QTest::newRow("après --") << QStringList{u"p"_s, u"--"_s, u"--langue=en"_s} << QString();
        QTest::newRow("valeur d'une autre option")
            << QStringList{u"p"_s, u"--dossier"_s, u"--langue"_s} << QString();
    }

    void langueDesArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, langue);
        QCOMPARE(kav::langue_des_arguments(arguments), langue);
    }

    // The usage of a table in English, and a --langue that is not an
    // interface language refused.
    void usageEnAnglais()
    {
        QVERIFY(kav::fixe_langue_interface(u"en"_s));
        kav::installe_traductions();
        kav::LigneCommande ligne(u"prog"_s, QString(), {kav::option_langue()});
        QVERIFY(ligne.usage().startsWith(u"Usage:\n  prog [--langue fr|en]\n"_s));
        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        QCOMPARE(ligne.analyse({u"prog"_s, u"--langue"_s, u"de"_s}, s, e), std::optional<int>(2));
        QVERIFY2(erreurs.startsWith(u"prog: “de” is not an interface language: fr or en.\n"_s),
                 qPrintable(erreurs));
        QVERIFY(!ligne.analyse({u"prog"_s, u"--langue"_s, u"EN"_s}, s, e));
        QVERIFY(kav::fixe_langue_interface(u"fr"_s));
        kav::installe_traductions();
        QVERIFY(ligne.usage().startsWith(u"Utilisation :\n"_s));
    }
};

QTEST_GUILESS_MAIN(TestTraductions)
#include "test_traductions.moc"
