// The command line of both programs: --help, --version and a bad command line
// are answered at once, on the right stream, with the right code, and never
// need a display (the programs run here with none, or with a platform that
// does not exist). Then the usage made from an options table.

#include "core/lignecommande.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

#include <algorithm>

using namespace kav;
using namespace Qt::StringLiterals;

namespace {

// What one run of a program gave: its exit code, both streams decoded as UTF-8 and the time from
// start to end in milliseconds.
struct Resultat
{
    // Stays -1 when the run was killed after the timeout or ended abnormally, so no real exit code
    // can be mistaken for either case.
    int code = -1;
    QString sortie;
    QString erreurs;
    // Set even when the run is killed, so a timeout still shows how long it was waited for.
    qint64 duree = 0;
};

// Starts programme in a copy of the system environment. Each "NAME=value" of variables is inserted
// first, then every display variable is removed, and QT_QPA_PLATFORM is set only when plateforme
// is not empty. A killed or crashed run returns code -1, and a killed run also returns empty
// streams. The call blocks until the program ends or for at most 15 s.
Resultat lance(const QString &programme, const QStringList &arguments, const QString &plateforme,
               const QStringList &variables = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // section splits at the first '=' only: "LANGUAGE=en_GB:fr" sets LANGUAGE to "en_GB:fr", and
    // "LC_ALL=" sets LC_ALL to an empty value rather than removing it.
    for (const QString &v : variables)
        env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
    // The removals come after the caller's variables, so no entry in variables can give the
    // program a display.
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    env.remove(u"QT_QPA_PLATFORM"_s);
    if (!plateforme.isEmpty())
        env.insert(u"QT_QPA_PLATFORM"_s, plateforme);
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer chrono;
    chrono.start();
    p.start(programme, arguments);
    Resultat r;
    // A program that opens a window instead waits for ever: stop it.
    if (!p.waitForFinished(15000)) {
        // Waiting after kill lets the process end before QProcess goes out of scope.
        p.kill();
        p.waitForFinished();
        r.duree = chrono.elapsed();
        return r;
    }
    r.duree = chrono.elapsed();
    // A crash counts as -1, like a timeout, so the caller tells both apart from a real exit code
    // only through the streams and duree.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.sortie = QString::fromUtf8(p.readAllStandardOutput());
    r.erreurs = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Each entry is the start of a line that the game's --help must contain. The check uses contains,
// so the order of the entries does not matter, and neither does the help text that follows each
// one.
const QStringList kOptionsJeu{u"--dossier DOSSIER"_s, u"--echelle F"_s, u"--une-partie"_s,
                              u"--sans-resultats"_s, u"--lecture"_s, u"--sans-lecture"_s,
                              u"--langue fr|en"_s, u"--help"_s, u"--version"_s};
// The same for the editor: every option its --help must list, in any order.
const QStringList kOptionsEditeur{u"--dossier DOSSIER"_s, u"--verifier DOSSIER_DU_THEME"_s,
                                  u"--strict"_s, u"--importer FICHIER"_s,
                                  u"--theme DOSSIER_DU_THEME"_s, u"--questionnaire NN"_s,
                                  u"--forcer"_s, u"--exporter DOSSIER_DU_THEME"_s,
                                  u"--exporter-theme DOSSIER_DU_THEME"_s, u"--tout"_s,
                                  u"--importer-theme FICHIER"_s, u"--nom NOM"_s, u"--fenetre"_s,
                                  u"--ajouter FICHIER"_s, u"--resultats DOSSIER_DU_THEME"_s,
                                  u"--voix DOSSIER_DU_THEME"_s, u"--help"_s,
                                  u"--version"_s};

} // namespace

class TestCommandes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Builds one case per expected answer and adds each case twice, once with no display variables
    // at all and once with a platform name that does not exist.
    void sansFenetre_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        // What the answering stream holds; the other stream stays empty.
        QTest::addColumn<bool>("surErreurs");
        QTest::addColumn<QStringList>("attendus");

        // One expected answer: code 0 for --help and --version, code 2 for every refusal.
        struct Cas
        {
            const char *nom;
            QString programme;
            QStringList arguments;
            int code;
            bool surErreurs;
            QStringList attendus;
        };
        // KAV_JEU and KAV_EDITEUR come from the build and are passed to QProcess as the programs
        // to start.
        const QString jeu = QStringLiteral(KAV_JEU);
        const QString editeur = QStringLiteral(KAV_EDITEUR);
        // The project's version and the day of the build, as on the title
        // screen.
        const QString version = QStringLiteral(KAV_VERSION_ATTENDUE) + u" - "_s
                                + QDate::fromString(QStringLiteral(KAV_DATE_ATTENDUE), Qt::ISODate)
                                      .toString(u"dd/MM/yyyy"_s);
        // Most refusals must also show the usage. Cases that leave it out of attendus check only
        // the message and not whether the usage follows it.
        const QString usage = u"Utilisation :\n"_s;
        // For "--echele=2" the message names "--echele": the text after '=' is not part of the
        // option name. For the lecture case, --une-partie placed between the two clashing options
        // does not hide the clash.
        const QList<Cas> cas{
            {"jeu --help", jeu, {u"--help"_s}, 0, false,
             QStringList{usage, u"  Kavrilo [--dossier DOSSIER] [--echelle F] [--une-partie] [--sans-resultats]"_s,
                         u"[--lecture] [--sans-lecture]"_s} + kOptionsJeu},
            {"jeu -h", jeu, {u"-h"_s}, 0, false, {usage}},
            {"jeu --version", jeu, {u"--version"_s}, 0, false, {u"Kavrilo "_s + version + u"\n"_s}},
            {"jeu option inconnue", jeu, {u"--echele=2"_s}, 2, true,
             {u"Kavrilo : Option inconnue : --echele.\n"_s, usage}},
            {"jeu valeur manquante", jeu, {u"--dossier"_s}, 2, true,
             {u"Il manque la valeur de --dossier (DOSSIER)."_s, usage}},
            {"jeu échelle fausse", jeu, {u"--echelle"_s, u"douze"_s}, 2, true,
             {u"« douze » n'est pas une échelle de 0,5 à 8."_s, usage}},
            {"jeu argument en trop", jeu, {u"themes"_s}, 2, true,
             {u"Argument inattendu : « themes »."_s, usage}},
            {"jeu lecture et sans lecture", jeu, {u"--sans-lecture"_s, u"--une-partie"_s, u"--lecture"_s},
             2, true, {u"Kavrilo : --lecture et --sans-lecture ne vont pas ensemble."_s, usage}},
            {"editeur --help", editeur, {u"--help"_s}, 0, false,
             QStringList{usage, u"  Editeur --verifier DOSSIER_DU_THEME [--strict]\n"_s,
                         u"  Editeur --exporter DOSSIER_DU_THEME NN FICHIER.gift|FICHIER.xml\n"_s,
                         u"  Editeur --voix DOSSIER_DU_THEME NN\n"_s}
                 + kOptionsEditeur},
            {"editeur --version", editeur, {u"--version"_s}, 0, false,
             {u"Editeur "_s + version + u"\n"_s}},
            {"editeur option inconnue", editeur, {u"--importe"_s, u"b.gift"_s}, 2, true,
             {u"Option inconnue : --importe."_s, usage}},
            {"editeur options inconnues", editeur, {u"-x"_s, u"--y"_s}, 2, true,
             {u"Options inconnues : -x, --y."_s}},
            {"editeur valeur manquante", editeur, {u"--verifier"_s}, 2, true,
             {u"Il manque la valeur de --verifier (DOSSIER_DU_THEME)."_s, usage}},
            {"editeur valeur en trop", editeur, {u"--verifier"_s, u"T"_s, u"--strict=oui"_s}, 2, true,
             {u"L'option --strict ne prend pas de valeur."_s}},
            {"editeur option sans sa commande", editeur, {u"--forcer"_s}, 2, true,
             {u"L'option --forcer ne sert qu'avec --importer."_s, usage}},
            {"editeur deux commandes", editeur,
             {u"--verifier"_s, u"T"_s, u"--exporter"_s, u"T"_s, u"1"_s, u"e.gift"_s}, 2, true,
             {u"Une seule commande à la fois : --verifier, --exporter."_s}},
            {"editeur import sans thème", editeur, {u"--importer"_s, u"b.gift"_s}, 2, true,
             {u"Il manque --theme DOSSIER_DU_THEME."_s, usage}},
            {"editeur numéro faux", editeur,
             {u"--importer"_s, u"b.gift"_s, u"--theme"_s, u"T"_s, u"--questionnaire"_s, u"x1"_s}, 2,
             true, {u"« x1 » n'est pas un numéro de questionnaire"_s}},
            {"editeur export incomplet", editeur, {u"--exporter"_s, u"T"_s, u"1"_s}, 2, true,
             {u"Il manque le numéro du questionnaire ou le fichier à écrire."_s}},
            {"editeur voix sans numéro", editeur, {u"--voix"_s, u"T"_s}, 2, true,
             {u"Il manque le numéro du questionnaire."_s, usage}},
            {"editeur argument en trop", editeur, {u"--verifier"_s, u"T"_s, u"U"_s}, 2, true,
             {u"Argument inattendu : « U »."_s}},
        };
        // No display at all, and a platform that does not exist: either way
        // a window could not open.
        for (const QString &plateforme : {QString(), u"inexistante"_s}) {
            for (const Cas &c : cas) {
                // The tag ends in "sans affichage" or "plate-forme inexistante". sansFenetre reads
                // that suffix back to pick the platform, so the two texts must stay in step.
                QTest::addRow("%s, %s", c.nom,
                              plateforme.isEmpty() ? "sans affichage" : "plate-forme inexistante")
                    << c.programme << c.arguments << c.code << c.surErreurs << c.attendus;
            }
        }
    }

    // Runs one case from the table and checks the exit code, the answering stream, the silent
    // stream and the time taken.
    void sansFenetre()
    {
        QFETCH(QString, programme);
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(bool, surErreurs);
        QFETCH(QStringList, attendus);
        // The platform is not a column of the table: it is recovered from the data tag that
        // sansFenetre_data built.
        const bool sansAffichage = QString::fromUtf8(QTest::currentDataTag()).endsWith(u"sans affichage"_s);
        const Resultat r = lance(programme, arguments, sansAffichage ? QString() : u"inexistante"_s);
        // -1 means lance killed the program after 15 s or it ended abnormally; either way no exit
        // code can be compared.
        QVERIFY2(r.code != -1, "the program crashed or did not end by itself");
        QCOMPARE(r.code, code);
        const QString &flux = surErreurs ? r.erreurs : r.sortie;
        const QString &autre = surErreurs ? r.sortie : r.erreurs;
        // Each expected text is a fragment searched with contains. For example, the two usage
        // lines of the game's --help are checked separately, so nothing between them is checked.
        for (const QString &attendu : attendus)
            QVERIFY2(flux.contains(attendu), qPrintable(attendu + u"\n-- in --\n"_s + flux));
        // The silent stream must be completely empty, so any warning printed there, such as one
        // about the missing platform, fails the case.
        QVERIFY2(autre.isEmpty(), qPrintable(autre));
        // It answers at once: no window, no event loop.
        QVERIFY2(r.duree < 5000, qPrintable(QString::number(r.duree)));
    }

    // The interface language, from --langue or the system's variables, for
    // --help and the refusals alike; French by default and under a C locale.
    void langue_data()
    {
        // Only the game is run here, always with no display. The variables column reaches its
        // environment through lance.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("attendus");
        QTest::addColumn<QStringList>("absents");
        const QStringList anglais{u"Usage:\n"_s, u"Options:\n"_s,
                                  u"The Kavrilo game: a quiz race"_s,
                                  u"  -h, --help         shows this help and stops\n"_s};
        const QStringList francais{u"Utilisation :\n"_s, u"Options :\n"_s,
                                   u"Le jeu Kavrilo : une course de questions"_s,
                                   u"affiche cette aide et s'arrête"_s};
        // Clears the three variables that can outrank LANG by setting them empty, because lance
        // only inserts entries and would otherwise keep the caller's values.
        const QStringList neutre{u"LANGUAGE="_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=C.UTF-8"_s};
        QTest::newRow("--langue en") << QStringList{u"--langue"_s, u"en"_s, u"--help"_s} << neutre << 0
                                     << anglais << francais;
        // --langue=en placed after --help must still apply, so the help cannot be answered before
        // the rest of the command line is read.
        QTest::newRow("--langue=en après --help") << QStringList{u"--help"_s, u"--langue=en"_s} << neutre
                                                  << 0 << anglais << francais;
        QTest::newRow("LANG anglais")
            << QStringList{u"--help"_s}
            << QStringList{u"LANGUAGE="_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=en_GB.UTF-8"_s} << 0
            << anglais << francais;
        // LANGUAGE naming English first wins over a French LANG.
        QTest::newRow("LANGUAGE anglais")
            << QStringList{u"--help"_s}
            << QStringList{u"LANGUAGE=en_GB:fr"_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=fr_FR.UTF-8"_s}
            << 0 << anglais << francais;
        // --langue fr outranks an English system, so every English text must be absent.
        QTest::newRow("--langue fr sur un système anglais")
            << QStringList{u"--help"_s, u"--langue"_s, u"fr"_s}
            << QStringList{u"LANGUAGE="_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=en_GB.UTF-8"_s} << 0
            << francais << anglais;
        QTest::newRow("C : français") << QStringList{u"--help"_s} << neutre << 0 << francais << anglais;
        // The English refusal uses curly quotes and a decimal point, and the French word must not
        // appear anywhere on the stream.
        QTest::newRow("refus en anglais")
            << QStringList{u"--langue"_s, u"en"_s, u"--echelle"_s, u"douze"_s} << neutre << 2
            << QStringList{u"Kavrilo: “douze” is not a scale from 0.5 to 8.\n\nUsage:\n"_s}
            << QStringList{u"échelle"_s};
        // An unknown language is refused with code 2, in French, with the French usage and not the
        // English one.
        QTest::newRow("langue inconnue") << QStringList{u"--langue"_s, u"de"_s} << neutre << 2
                                         << QStringList{u"Kavrilo : « de » n'est pas une langue de "
                                                        u"l'interface : fr ou en.\n\nUtilisation :"_s}
                                         << QStringList{u"Usage:"_s};
    }

    // Runs the game with the row's arguments and variables. A code of 0 searches standard output
    // and any other code searches standard error, for texts that must appear and texts that must
    // not.
    void langue()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(int, code);
        QFETCH(QStringList, attendus);
        QFETCH(QStringList, absents);
        const Resultat r = lance(QStringLiteral(KAV_JEU), arguments, QString(), variables);
        QCOMPARE(r.code, code);
        const QString &flux = code == 0 ? r.sortie : r.erreurs;
        for (const QString &attendu : attendus)
            QVERIFY2(flux.contains(attendu), qPrintable(attendu + u"\n-- in --\n"_s + flux));
        for (const QString &absent : absents)
            QVERIFY2(!flux.contains(absent), qPrintable(absent + u"\n-- in --\n"_s + flux));
    }

    // The usage is made from the table: an option that belongs to a command
    // shows on that command's line, in brackets, and in the list below.
    void usageDuTableau()
    {
        // Going by the lines expected below, an entry marked true gets its own usage line followed
        // by its last text, and an option that lists envoyer is shown on envoyer's line. dossier,
        // which has neither, goes in brackets on the first line.
        LigneCommande ligne(u"prog"_s, u"Un programme."_s,
                            {{u"dossier"_s, u"DOSSIER"_s, u"un dossier"_s},
                             {u"envoyer"_s, u"FICHIER"_s, u"envoie"_s, {}, true, u"--vers ADRESSE"_s},
                             {u"vers"_s, u"ADRESSE"_s, u"où"_s, {u"envoyer"_s}},
                             {u"vite"_s, QString(), u"sans attendre"_s, {u"envoyer"_s}},
                             {u"lire"_s, u"FICHIER"_s, u"lit"_s, {}, true, u"[PAGE]"_s}});
        // The sixth expected element is an empty string: the blank line that follows the last
        // usage line.
        const QStringList lignes = ligne.usage().split(u'\n');
        QCOMPARE(lignes.mid(0, 6),
                 (QStringList{u"Utilisation :"_s, u"  prog [--dossier DOSSIER]"_s,
                              u"  prog --envoyer FICHIER --vers ADRESSE [--vite]"_s,
                              u"  prog --lire FICHIER [PAGE]"_s, u"  prog --help | --version"_s,
                              QString()}));
        // Every option in the list, the helps in one column.
        int colonne = -1;
        // Each prefix ends with a space, so "  --vite " cannot match a longer option name that
        // merely begins with --vite.
        for (const QString &debut : {u"  --dossier DOSSIER "_s, u"  --envoyer FICHIER "_s,
                                     u"  --vers ADRESSE "_s, u"  --vite "_s, u"  --lire FICHIER "_s,
                                     u"  -h, --help "_s, u"  --version "_s}) {
            const auto l = std::find_if(lignes.begin(), lignes.end(),
                                        [&](const QString &x) { return x.startsWith(debut); });
            QVERIFY2(l != lignes.end(), qPrintable(debut));
            // Takes the first non-blank character after the prefix, which is where the help text
            // begins. For example, if "  --dossier DOSSIER" is padded to column 21, every other
            // help must also start at column 21.
            const int ici = int(l->indexOf(QRegularExpression(u"\\S"_s), int(debut.size())));
            QVERIFY(colonne == -1 || ici == colonne);
            colonne = ici;
        }

        QString sortie;
        QString erreurs;
        QTextStream s(&sortie);
        QTextStream e(&erreurs);
        // analyse returns an empty optional when the program should carry on, and an exit code
        // otherwise. "--envoyer=a b" is a single argument that keeps its space, and "-x" is taken
        // as the value of --vers even though it starts with '-'.
        QVERIFY(!ligne.analyse({u"prog"_s, u"--envoyer=a b"_s, u"--vers"_s, u"-x"_s, u"--vite"_s}, s, e));
        QCOMPARE(ligne.commande(), u"envoyer"_s);
        QCOMPARE(ligne.valeur(u"envoyer"_s), u"a b"_s);
        QCOMPARE(ligne.valeur(u"vers"_s), u"-x"_s);
        QVERIFY(ligne.present(u"vite"_s));
        // A successful parse writes nothing to either stream.
        QVERIFY(sortie.isEmpty() && erreurs.isEmpty());
        // A plain argument goes to the command, which checks it.
        QVERIFY(!ligne.analyse({u"prog"_s, u"--lire"_s, u"f"_s, u"3"_s}, s, e));
        QCOMPARE(ligne.positionnels(), QStringList{u"3"_s});
        // The refusal returns 2. erreurs was checked empty above, so startsWith checks this
        // refusal's own text: program name, message, blank line, then the usage.
        QCOMPARE(ligne.analyse({u"prog"_s, u"--vite"_s}, s, e), std::optional<int>(2));
        QVERIFY(erreurs.startsWith(u"prog : L'option --vite ne sert qu'avec --envoyer.\n\nUtilisation :"_s));
    }
};

// Runs with a core application only; the programs under test are started as separate processes.
QTEST_GUILESS_MAIN(TestCommandes)
#include "test_commandes.moc"
