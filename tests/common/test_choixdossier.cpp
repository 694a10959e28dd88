// Which folder a program works in, and how a user's own folder is laid out
// from the shipped tree and kept up to date without touching the teacher's
// themes and circuits.

#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "fakes.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kav;
using namespace kav::essai;

// Lets OrigineDossier be a QTest data column and pass through QFETCH and QCOMPARE.
Q_DECLARE_METATYPE(kav::OrigineDossier)

namespace {

// A minimal data tree: what makes a folder a program folder.
void arbre(const QString &dossier)
{
    // One file under ressources/ and one under themes/; choix compares these DESCR.TXT bytes after
    // seeding, which shows the user's copy came from this tree.
    ecrit_brut(dossier + u"/ressources/clic01.wav"_qs, "RIFF");
    ecrit_brut(dossier + u"/themes/CALCUL/DESCR.TXT"_qs, "Calcul\r\n\r\n0\r\n");
}

// Unlike contenu, hidden entries are left out; the sort is case-sensitive, so semis expects the
// upper-case names before "calcul".
QStringList noms(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestChoixDossier : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choix_data()
    {
        // Folders by role: "prog" the programs' folder, "opt", "var", "conf"
        // shared trees, "data" the XDG data home, "modele" the shipped tree.
        QTest::addColumn<bool>("arbreAuProgramme");
        // Each row gives the arguments, whether the variable is set, the configuration bytes and
        // what peutEcrire answers, then the expected origin, the folder relative to the temporary
        // root, and whether it is modifiable.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<bool>("ecrivable");
        QTest::addColumn<OrigineDossier>("origine");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<bool>("modifiable");

        // The folder name follows a comment line and a blank line, so reading the file must skip
        // both.
        const QByteArray conf = "# dossier partagé de la classe\n\nCONF\n";
        // Taken together, the rows give the precedence: option, then the tree beside the program,
        // then the variable, then the configuration file, then the user's data folder.
        QTest::newRow("arbre à côté du programme, avant la variable et le fichier")
            << true << QStringList{} << true << conf << true
            << OrigineDossier::Programme << u"prog"_qs << true;
        QTest::newRow("--dossier avant l'arbre du programme")
            << true << QStringList{u"--dossier"_qs, u"OPT"_qs} << true << conf << true
            << OrigineDossier::Option << u"OPT"_qs << true;
        QTest::newRow("pas d'arbre : dossier de l'utilisateur")
            << false << QStringList{} << false << QByteArray() << true
            << OrigineDossier::Utilisateur << u"data/kavrilo"_qs << true;
        QTest::newRow("--dossier avant la variable")
            << false << QStringList{u"--dossier"_qs, u"OPT"_qs} << true << conf << true
            << OrigineDossier::Option << u"OPT"_qs << true;
        QTest::newRow("--dossier=DIR")
            << false << QStringList{u"--dossier=OPT"_qs} << true << conf << true
            << OrigineDossier::Option << u"OPT"_qs << true;
        QTest::newRow("la variable avant le fichier")
            << false << QStringList{} << true << conf << true
            << OrigineDossier::Variable << u"VAR"_qs << true;
        QTest::newRow("le fichier de configuration")
            << false << QStringList{} << false << conf << true
            << OrigineDossier::Configuration << u"CONF"_qs << true;
        // CRLF line ends, the "dossier =" key and the surrounding spaces all reduce to the same
        // folder CONF.
        QTest::newRow("le fichier, forme dossier =")
            << false << QStringList{} << false << QByteArray("\r\n  dossier = CONF  \r\n") << true
            << OrigineDossier::Configuration << u"CONF"_qs << true;
        // A file that names no folder falls through to the user's folder, as if there were no
        // file.
        QTest::newRow("fichier sans dossier")
            << false << QStringList{} << false << QByteArray("# rien\n\n") << true
            << OrigineDossier::Utilisateur << u"data/kavrilo"_qs << true;
        // Arbitrary bytes still count as the configuration's choice; the empty expected folder
        // tells choix to check only for a trailing slash.
        QTest::newRow("fichier d'octets quelconques")
            << false << QStringList{} << false << QByteArray("\xff\xfe\x00\x01", 4) << true
            << OrigineDossier::Configuration << QString() << true;
        // peutEcrire answering false keeps the chosen folder but marks it not modifiable, still
        // with no message.
        QTest::newRow("dossier partagé en lecture seule")
            << false << QStringList{u"--dossier"_qs, u"OPT"_qs} << false << QByteArray() << false
            << OrigineDossier::Option << u"OPT"_qs << false;
    }
    void choix()
    {
        QFETCH(bool, arbreAuProgramme);
        QFETCH(QStringList, arguments);
        QFETCH(bool, variable);
        QFETCH(QByteArray, configuration);
        QFETCH(bool, ecrivable);
        QFETCH(OrigineDossier, origine);
        QFETCH(QString, dossier);
        QFETCH(bool, modifiable);

        QTemporaryDir racine;
        const QString r = racine.path() + u"/"_qs;
        // Every named folder exists, so no row here takes the missing-folder path that
        // dossier_absent covers.
        for (const char *nom : {"prog", "OPT", "VAR", "CONF", "data"})
            QDir().mkpath(r + QString::fromLatin1(nom));
        arbre(r + u"modele"_qs);
        if (arbreAuProgramme)
            arbre(r + u"prog"_qs);
        // Relative folders count from the working folder.
        const QString avant = QDir::currentPath();
        // Relative names such as OPT resolve under the temporary root; the previous folder is
        // restored before any check, because a failed QCOMPARE returns early.
        QDir::setCurrent(r);
        // The first entry takes argv[0]'s place; option_dossier reads the rest, where both
        // "--dossier OPT" and "--dossier=OPT" are expected to work.
        QStringList args{u"Kavrilo"_qs};
        for (const QString &a : arguments)
            args << a;

        EnvironnementDossier e;
        e.dossierExecutable = r + u"prog"_qs;
        e.option = option_dossier(args);
        // An empty string means the variable is unset.
        e.variable = variable ? r + u"VAR"_qs : QString();
        e.configuration = r + u"kavrilo.conf"_qs;
        // A null array means no configuration file at all, while "# rien\n\n" writes one; isNull,
        // not isEmpty, tells the two apart.
        if (!configuration.isNull())
            ecrit_brut(e.configuration, configuration);
        e.donneesUtilisateur = r + u"data"_qs;
        e.modele = r + u"modele"_qs;
        QStringList essayes;
        // Records every folder whose writability is asked, so the checks below can tell which
        // folders were probed.
        e.peutEcrire = [&](const QString &d) {
            essayes << d;
            return ecrivable;
        };

        FakeMessages messages;
        const ChoixDossier choix = prepare_dossier(e, messages);
        QDir::setCurrent(avant);

        QCOMPARE(choix.origine, origine);
        if (dossier.isEmpty()) {
            // Whatever the bytes give, a folder path is given and nothing breaks.
            QVERIFY(choix.dossier.endsWith(u'/'));
            return;
        }
        // Chosen folders come back absolute with a trailing slash, e.g. r + "OPT/".
        QCOMPARE(choix.dossier, r + dossier + u"/"_qs);
        QCOMPARE(choix.modifiable, modifiable);
        // Any message fails the row and prints every text, joined by '|'.
        QVERIFY2(messages.appels.isEmpty(), qPrintable(messages.textes().join(u'|')));
        if (origine == OrigineDossier::Utilisateur) {
            // Made and seeded, the user's folder is a program folder.
            QVERIFY(contient_arbre(choix.dossier));
            // The seeded theme matches the shipped tree modele byte for byte.
            QCOMPARE(lit_brut(choix.dossier + u"themes/CALCUL/DESCR.TXT"_qs),
                     QByteArray("Calcul\r\n\r\n0\r\n"));
            // The user's folder is never probed for writing.
            QVERIFY(essayes.isEmpty());
        } else {
            // Other folders are used as they are: nothing is seeded there.
            QCOMPARE(essayes, QStringList{choix.dossier});
            // The program folder already holds a tree, so only the other origins can show that
            // nothing was written there, not even by the probe.
            if (origine != OrigineDossier::Programme)
                QVERIFY(noms(choix.dossier).isEmpty());
        }
    }

    // A folder named by the option, the variable or the configuration file
    // that does not exist is said to be missing, with where it was named:
    // not called read-only, not made, and no write is tried there.
    void dossier_absent_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("variable");
        QTest::addColumn<bool>("configuration");
        QTest::addColumn<OrigineDossier>("origine");
        QTest::addColumn<QString>("source");
        QTest::newRow("--dossier") << QStringList{u"--dossier"_qs, u"ABSENT"_qs} << false << false
                                   << OrigineDossier::Option << u"l'option --dossier"_qs;
        QTest::newRow("variable") << QStringList{} << true << false << OrigineDossier::Variable
                                  << u"la variable KAVRILO_DOSSIER"_qs;
        QTest::newRow("configuration") << QStringList{} << false << true
                                       << OrigineDossier::Configuration << u"le fichier de configuration"_qs;
    }
    // Each row names a folder under the root that is never made; the expected source phrase tells
    // which of the three routes named it.
    void dossier_absent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, variable);
        QFETCH(bool, configuration);
        QFETCH(OrigineDossier, origine);
        QFETCH(QString, source);
        QTemporaryDir racine;
        const QString r = racine.path() + u"/"_qs;
        QStringList args{u"Editeur"_qs};
        for (const QString &a : arguments)
            args << QString(a).replace(u"ABSENT"_qs, r + u"ABSENT"_qs);
        EnvironnementDossier e;
        e.dossierExecutable = r + u"prog"_qs;
        e.option = option_dossier(args);
        e.variable = variable ? r + u"ABSENT"_qs : QString();
        e.configuration = r + u"kavrilo.conf"_qs;
        if (configuration)
            ecrit_brut(e.configuration, (r + u"ABSENT\n"_qs).toUtf8());
        e.donneesUtilisateur = r + u"data"_qs;
        e.modele = r + u"modele"_qs;
        bool essaye = false;
        e.peutEcrire = [&](const QString &) {
            essaye = true;
            return true;
        };
        FakeMessages messages;
        const ChoixDossier choix = prepare_dossier(e, messages);
        QCOMPARE(choix.origine, origine);
        QVERIFY(!choix.existe);
        QVERIFY(!choix.modifiable);
        QVERIFY(!essaye);
        QVERIFY(messages.appels.isEmpty());
        // Nothing was made along the way: the missing folder still does not exist.
        QVERIFY(!QFileInfo::exists(r + u"ABSENT"_qs));
        const QString texte = texte_dossier_absent(choix);
        // The expected text uses CRLF line ends, native separators with a trailing one, and
        // non-breaking spaces inside the guillemets, as French typography wants.
        QCOMPARE(texte, u"Le dossier indiqué par "_qs + source + u" n'existe pas :\r\n"_qs
                            + QDir::toNativeSeparators(r + u"ABSENT/"_qs)
                            + u"\r\n\r\nVérifiez son nom : il doit contenir les dossiers «\u00A0ressources\u00A0» et «\u00A0themes\u00A0»."_qs);
        QVERIFY(!texte.contains(u"lecture seule"_qs));

        // The same folder once made: no message.
        QDir().mkpath(r + u"ABSENT"_qs);
        // choisit_dossier takes no message sink; on the same environment, once the folder exists
        // it is modifiable because peutEcrire answers true, and no text is produced.
        const ChoixDossier la = choisit_dossier(e);
        QVERIFY(la.existe);
        QVERIFY(la.modifiable);
        QCOMPARE(texte_dossier_absent(la), QString());
    }

    void programme_seul()
    {
        // A folder with themes but no ressources/ is not a program folder.
        QTemporaryDir racine;
        // Names are matched whatever their case: THEMES alone is refused, adding Ressources is
        // accepted.
        ecrit_brut(racine.path() + u"/THEMES/a/DESCR.TXT"_qs, "a");
        QVERIFY(!contient_arbre(racine.path()));
        ecrit_brut(racine.path() + u"/Ressources/x.bmp"_qs, "BM");
        QVERIFY(contient_arbre(racine.path()));
    }

    void dossier_en_lecture_seule()
    {
        // Permission bits do not stop root, so the read-only expectation could not hold.
        if (::geteuid() == 0)
            QSKIP("root may write in any folder");
        QTemporaryDir racine;
        QVERIFY(dossier_modifiable(racine.path()));
        QFile::setPermissions(racine.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // With only read and search bits on the folder, the answer is no.
        QVERIFY(!dossier_modifiable(racine.path()));
        // After the failed probe the folder is still empty.
        QVERIFY(noms(racine.path()).isEmpty());
        // Write permission is given back so QTemporaryDir can remove the folder.
        QFile::setPermissions(racine.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                 | QFileDevice::ExeOwner);
        // A folder that does not exist is not modifiable either.
        QVERIFY(!dossier_modifiable(racine.path() + u"/absent"_qs));
    }

    void semis()
    {
        QTemporaryDir racine;
        const QString modele = racine.path() + u"/modele/"_qs;
        const QString cible = racine.path() + u"/data/kavrilo/"_qs;
        ecrit_brut(modele + u"ressources/clic01.wav"_qs, "RIFF-1");
        ecrit_brut(modele + u"themes/CALCUL/DESCR.TXT"_qs, "Calcul\r\n");
        ecrit_brut(modele + u"themes/CALCUL/QUESTION/SERIE_01.TXT"_qs, "001\r\n");
        ecrit_brut(modele + u"circuits/C001.TXT"_qs, "gg\r\n");

        BilanSemis bilan;
        QString erreur;
        // For this four-file tree seme_dossier reports 3 added and 1 refreshed.
        QVERIFY2(seme_dossier(modele, cible, &bilan, &erreur), qPrintable(erreur));
        QVERIFY(bilan.fait);
        QCOMPARE(bilan.ajoutes, 3);
        QCOMPARE(bilan.rafraichis, 1);
        QCOMPARE(lit_brut(cible + u"themes/CALCUL/QUESTION/SERIE_01.TXT"_qs), QByteArray("001\r\n"));
        // Seeded copies are writable, so the teacher can edit them.
        QVERIFY(QFileInfo(cible + u"circuits/C001.TXT"_qs).isWritable());

        // The teacher changes the shipped theme and circuit, renames the
        // theme's folder in another case, and writes a theme of their own.
        ecrit_brut(cible + u"themes/CALCUL/DESCR.TXT"_qs, "Mon calcul\r\n");
        ecrit_brut(cible + u"circuits/C001.TXT"_qs, "mien\r\n");
        // After this rename the teacher's "calcul" must still match the shipped CALCUL: the later
        // listing shows no second CALCUL folder.
        QVERIFY(QDir().rename(cible + u"themes/CALCUL"_qs, cible + u"themes/calcul"_qs));
        ecrit_brut(cible + u"themes/ANIMAUX/DESCR.TXT"_qs, "Animaux\r\n");

        // Started again with the same shipped tree: nothing to do.
        QVERIFY(seme_dossier(modele, cible, &bilan, &erreur));
        // Same shipped tree as last time: fait stays false and nothing is rewritten.
        QVERIFY(!bilan.fait);

        // A new version ships a new theme, changes the shipped theme,
        // circuit and a sound.
        ecrit_brut(modele + u"themes/MONDE/DESCR.TXT"_qs, "Monde\r\n");
        ecrit_brut(modele + u"themes/CALCUL/DESCR.TXT"_qs, "Calcul, nouvelle version\r\n");
        ecrit_brut(modele + u"circuits/C001.TXT"_qs, "gg, nouvelle version\r\n");
        ecrit_brut(modele + u"ressources/clic01.wav"_qs, "RIFF-2, plus long");
        // After the shipped tree changes, only the new theme MONDE is added; the edited theme and
        // circuit are kept (3 kept in all), while the sound is replaced.
        QVERIFY2(seme_dossier(modele, cible, &bilan, &erreur), qPrintable(erreur));
        QVERIFY(bilan.fait);
        QCOMPARE(bilan.ajoutes, 1);
        QCOMPARE(bilan.gardes, 3);
        QCOMPARE(noms(cible + u"themes"_qs), (QStringList{u"ANIMAUX"_qs, u"MONDE"_qs, u"calcul"_qs}));
        QCOMPARE(lit_brut(cible + u"themes/MONDE/DESCR.TXT"_qs), QByteArray("Monde\r\n"));
        QCOMPARE(lit_brut(cible + u"themes/calcul/DESCR.TXT"_qs), QByteArray("Mon calcul\r\n"));
        QCOMPARE(lit_brut(cible + u"circuits/C001.TXT"_qs), QByteArray("mien\r\n"));
        QCOMPARE(lit_brut(cible + u"themes/ANIMAUX/DESCR.TXT"_qs), QByteArray("Animaux\r\n"));
        // Resources follow the shipped tree, unlike themes and circuits.
        QCOMPARE(lit_brut(cible + u"ressources/clic01.wav"_qs), QByteArray("RIFF-2, plus long"));

        // A shipped theme the teacher deleted stays deleted until the
        // shipped tree changes again.
        QVERIFY(QDir(cible + u"themes/MONDE"_qs).removeRecursively());
        // The shipped tree has not changed since the last run, so the deleted MONDE is not brought
        // back.
        QVERIFY(seme_dossier(modele, cible, &bilan, &erreur));
        QVERIFY(!bilan.fait);
        QVERIFY(!QFileInfo::exists(cible + u"themes/MONDE"_qs));
    }

    void semis_sans_modele()
    {
        QTemporaryDir racine;
        const QString cible = racine.path() + u"/kavrilo/"_qs;
        BilanSemis bilan;
        QString erreur;
        // A missing shipped tree makes seme_dossier fail with an error that calls it unfound.
        QVERIFY(!seme_dossier(racine.path() + u"/absent"_qs, cible, &bilan, &erreur));
        QVERIFY(erreur.contains(u"introuvable"_qs));

        // prepare_dossier says so, and gives the folder all the same.
        EnvironnementDossier e;
        e.dossierExecutable = racine.path() + u"/prog"_qs;
        // With the data home at the root, the user's folder is root + "/kavrilo/", the cible
        // above.
        e.donneesUtilisateur = racine.path();
        e.modele = racine.path() + u"/absent"_qs;
        FakeMessages messages;
        const ChoixDossier choix = prepare_dossier(e, messages);
        QCOMPARE(choix.dossier, cible);
        // Exactly one message, titled "Problème !", naming the folder that is still given.
        QCOMPARE(messages.appels.size(), 1);
        QCOMPARE(messages.appels[0].titre, u"Problème !"_qs);
        QVERIFY(messages.appels[0].texte.contains(cible));
    }
};

// No widgets are built here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestChoixDossier)
#include "test_choixdossier.moc"
