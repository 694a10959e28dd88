/*
 * Tests the case-insensitive path layer: resoudre_chemin maps any spelling of a path to the one on
 * disk, and its index of folder listings must follow later changes; cle_sans_casse,
 * fichiers_du_dossier, dossier_existe, the reads and writes, cree_dossiers and the start-up of
 * game and editor are checked too. initTestCase builds one shared tree in mArbre that several
 * tests read, while the tests that change things use their own QTemporaryDir.
 * fichiersDuDossierCommeQDir builds its folder on the first row and reuses it for the rest.
 * demarrageDuJeu points HOME at a temporary folder and puts it back before checking results.
 */
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "outils.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kav;
using namespace kav::essai;

// The data tree as the programs spell it differently from the disk.
class TestDossiers : public QObject
{
    Q_OBJECT

    QTemporaryDir mArbre;

    // Ends with '/', so relative paths from the data tables are appended directly; demarrageDuJeu
    // compares the saved program folder against this exact string.
    QString racine() const { return mArbre.path() + QLatin1Char('/'); }

private Q_SLOTS:
    void initTestCase()
    {
        // The point of these tests: a file system that tells cases apart.
        ecrit_brut(racine() + u"casse/x"_qs, "x");
        // If the other spelling is found right after writing the lowercase one, the file system
        // folds case and no expectation below would mean anything, so the whole class is skipped.
        if (QFileInfo::exists(racine() + u"CASSE/X"_qs))
            QSKIP("this file system ignores letter case");

        // The first line, "Calcul", is the description read back in
        // lecturesEtEcrituresSansEgardALaCasse; serie_01.txt carries the title "Tables" checked
        // there as well.
        ecrit_brut(racine() + u"themes/MATH/DESCR.TXT"_qs, "Calcul\r\n\r\n0\r\n");
        ecrit_brut(racine() + u"themes/MATH/question/serie_01.txt"_qs, "001\r\nTables\r\n");
        ecrit_brut(racine() + u"ressources/CLIC01.WAV"_qs, "RIFF");
        ecrit_brut(racine() + u"ressources/clic_04.wav"_qs, "RIFF");
        ecrit_brut(racine() + u"ressources/btnch1.BMP"_qs, "BM");
        ecrit_brut(racine() + u"circuits/C001.TXT"_qs, "gg\r\n");
        // Two sibling folders that differ only in case, for the "exact prefere" rows: an exact
        // spelling must win over any other match that ignores case.
        QDir().mkpath(racine() + u"double/Theme"_qs);
        QDir().mkpath(racine() + u"double/THEME"_qs);
    }

    void resoudreChemin_data()
    {
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("trouve");
        // A folder asked for with a trailing separator comes back with the separator kept.
        QTest::newRow("dossier en majuscules") << u"THEMES/"_qs << u"themes/"_qs;
        QTest::newRow("fichier en minuscules") << u"themes/math/descr.txt"_qs << u"themes/MATH/DESCR.TXT"_qs;
        QTest::newRow("CLIC01.WAV demande en minuscules") << u"ressources/clic01.wav"_qs
                                                          << u"ressources/CLIC01.WAV"_qs;
        QTest::newRow("clic_04.wav demande en majuscules") << u"RESSOURCES/CLIC_04.WAV"_qs
                                                           << u"ressources/clic_04.wav"_qs;
        QTest::newRow("btnch1.bmp") << u"ressources/btnch1.bmp"_qs << u"ressources/btnch1.BMP"_qs;
        QTest::newRow("editeur CIRCUITS") << u"CIRCUITS/c001.txt"_qs << u"circuits/C001.TXT"_qs;
        // Existing parents take their disk spelling (themes/MATH/question), while the last name,
        // which matches nothing, keeps the requested spelling SERIE_02.TXT, so a new file lands
        // beside the existing ones.
        QTest::newRow("nom nouveau garde") << u"Themes/Math/QUESTION/SERIE_02.TXT"_qs
                                           << u"themes/MATH/question/SERIE_02.TXT"_qs;
        // When even the first name matches nothing, the path is returned as given.
        QTest::newRow("absent garde") << u"absent/X.txt"_qs << u"absent/X.txt"_qs;
        QTest::newRow("exact prefere") << u"double/THEME"_qs << u"double/THEME"_qs;
        QTest::newRow("exact prefere 2") << u"double/Theme"_qs << u"double/Theme"_qs;
    }

    void resoudreChemin()
    {
        QFETCH(QString, demande);
        QFETCH(QString, trouve);
        QCOMPARE(resoudre_chemin(racine() + demande), racine() + trouve);
    }

    // The index of folder listings must follow what another program does
    // after a folder was first listed. Each row: the files at first, a look-up
    // that lists the folder, one change, then a look-up and what it finds.
    // With `memeHeure`, the folder's time of change is put back after the
    // change, as when both fall in one tick of the file system's clock: only
    // the look-up itself can then notice.
    void indexSuitLesChangements_data()
    {
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QString>("changement"); // "+nom", "-nom" or "ancien>nouveau"
        QTest::addColumn<QString>("demande");
        QTest::addColumn<QString>("trouve");
        QTest::addColumn<bool>("memeHeure");
        // Each change is run twice, once letting the folder's time of change move and once putting
        // it back.
        for (const bool meme : {false, true}) {
            const char *suffixe = meme ? " (meme heure)" : "";
            const QStringList deux{u"IMG1.BMP"_qs, u"IMG2.BMP"_qs};
            QTest::addRow("ajoute%s", suffixe)
                << deux << u"+IMG3.BMP"_qs << u"img3.bmp"_qs << u"IMG3.BMP"_qs << meme;
            QTest::addRow("renomme vers un autre nom%s", suffixe)
                << deux << u"IMG2.BMP>Autre.bmp"_qs << u"AUTRE.BMP"_qs << u"Autre.bmp"_qs << meme;
            // The old name is no longer in the folder, so the request comes back unchanged instead
            // of pointing at a stale entry.
            QTest::addRow("renomme: l'ancien nom n'est plus trouve%s", suffixe)
                << deux << u"IMG2.BMP>Autre.bmp"_qs << u"img2.bmp"_qs << u"img2.bmp"_qs << meme;
            // Only the case changes, yet the answer must be the new spelling img2.Bmp, not the
            // listed IMG2.BMP.
            QTest::addRow("renomme dans une autre casse%s", suffixe)
                << deux << u"IMG2.BMP>img2.Bmp"_qs << u"IMG2.bmp"_qs << u"img2.Bmp"_qs << meme;
            QTest::addRow("supprime%s", suffixe)
                << deux << u"-IMG2.BMP"_qs << u"img2.bmp"_qs << u"img2.bmp"_qs << meme;
            // The change adds a subfolder, and both its name and the file inside it must be found
            // in another case.
            QTest::addRow("ajoute un dossier%s", suffixe)
                << deux << u"+SOUS/X.WAV"_qs << u"sous/x.wav"_qs << u"SOUS/X.WAV"_qs << meme;
        }
    }

    void indexSuitLesChangements()
    {
        QFETCH(QStringList, avant);
        QFETCH(QString, changement);
        QFETCH(QString, demande);
        QFETCH(QString, trouve);
        QFETCH(bool, memeHeure);

        QTemporaryDir dir;
        // A fresh folder for each row, so the index built in one row cannot carry into the next.
        const QString d = dir.path() + u"/IMAGES/"_qs;
        for (const QString &nom : avant)
            ecrit_brut(d + nom, "BM");
        // Every file in the folder is found in another case: the index is
        // built and used.
        for (const QString &nom : avant)
            QCOMPARE(resoudre_chemin(d + nom.toLower()), d + nom);
        // The folder's access and change times, taken after the index was built, so that utimensat
        // can restore them once the change is done.
        struct stat heure{};
        QCOMPARE(::stat(QFile::encodeName(d).constData(), &heure), 0);
        // Kept to prove, as Qt sees it, that the restore really hid the change.
        const QDateTime heureVue = QFileInfo(d).lastModified();

        // The first character picks the change: '+' creates, '-' removes, anything else is an
        // "old>new" rename.
        const QChar genre = changement.at(0);
        if (genre == QLatin1Char('+')) {
            ecrit_brut(d + changement.mid(1), "BM");
        } else if (genre == QLatin1Char('-')) {
            QVERIFY(QFile::remove(d + changement.mid(1)));
        } else {
            const QStringList noms = changement.split(QLatin1Char('>'));
            QVERIFY(QFile::rename(d + noms.at(0), d + noms.at(1)));
        }
        if (memeHeure) {
            // utimensat takes access time then change time; with an absolute path AT_FDCWD is not
            // used, and flags 0 follows links.
            const timespec temps[2] = {heure.st_atim, heure.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(d).constData(), temps, 0), 0);
            // The folder's time now reads as before the change, so nothing based on that time
            // alone can tell the listing is stale.
            QCOMPARE(QFileInfo(d).lastModified(), heureVue);
        }

        QCOMPARE(resoudre_chemin(d + demande), d + trouve);
        // In these rows a different answer means the file was found and an unchanged one means it
        // is absent, e.g. img3.bmp to IMG3.BMP gives true, img2.bmp after removal gives false.
        QCOMPARE(fichier_existe(d + demande), trouve != demande);
    }

    void cleSansCasse_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("ascii") << u"Img01.BMP"_qs << u"IMG01.bmp"_qs;
        // Accented capitals must fold like plain letters.
        QTest::newRow("accents") << u"ÉTÉ.WAV"_qs << u"été.wav"_qs;
        QTest::newRow("accents apres des lettres simples") << u"photo_été.bmp"_qs << u"PHOTO_ÉTÉ.BMP"_qs;
        // Whatever QString answers here, the key must agree, and the length checks below rule out
        // a fold that turns ß into two letters.
        QTest::newRow("sharp s") << u"Straße"_qs << u"STRASSE"_qs;
        // A capital and small letter pair outside the basic plane, each stored as a surrogate
        // pair, so the fold must work on whole code points and still keep two UTF-16 units.
        QTest::newRow("hors du plan de base") << u"\U00010400.bmp"_qs << u"\U00010428.BMP"_qs;
        // A name that is a prefix of another must not give an equal key.
        QTest::newRow("differents") << u"img1.bmp"_qs << u"img10.bmp"_qs;
    }

    // The key and QString's own comparison without case agree, so a set of
    // keys finds what a search of the list found.
    void cleSansCasse()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QCOMPARE(cle_sans_casse(a) == cle_sans_casse(b), a.compare(b, Qt::CaseInsensitive) == 0);
        // Folding one code point at a time keeps the length.
        QCOMPARE(cle_sans_casse(a).size(), a.size());
        QCOMPARE(cle_sans_casse(b).size(), b.size());
    }

    // The direct reading of a folder gives the files QDir gives for the same
    // filter: letter case ignored in the filter, links to files kept, hidden
    // files, folders, broken links and pipes left out.
    void fichiersDuDossierCommeQDir_data()
    {
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("exemple"); // a name it must find
        QTest::newRow("images") << u"*.BMP"_qs << u"LIEN.BMP"_qs;
        QTest::newRow("sons") << u"*.WAV"_qs << u"son.Wav"_qs;
        QTest::newRow("questionnaires") << u"SERIE_??.TXT"_qs << u"serie_02.txt"_qs;
        // The brackets act as a wildcard class, so the filter x[1].bmp matches x1.BMP.
        QTest::newRow("crochets") << u"x[1].bmp"_qs << u"x1.BMP"_qs;
    }

    void fichiersDuDossierCommeQDir()
    {
        QFETCH(QString, filtre);
        QFETCH(QString, exemple);
        const QString d = racine() + u"liste/"_qs;
        // Built only on the first row; the later rows reuse it because racine() is shared.
        if (!QFileInfo::exists(d)) {
            // c.bmp.txt and D.BMPX show that the filter must match the whole name; .cache.bmp is
            // hidden; x[1].bmp holds literal brackets.
            for (const QString &nom : {u"A.BMP"_qs, u"b.bmp"_qs, u"Été.BMP"_qs, u"c.bmp.txt"_qs,
                                       u"D.BMPX"_qs, u".cache.bmp"_qs, u"x1.BMP"_qs, u"x[1].bmp"_qs,
                                       u"SON.WAV"_qs, u"son.Wav"_qs, u"SERIE_01.TXT"_qs,
                                       u"serie_02.txt"_qs, u"SERIE_3.TXT"_qs})
                ecrit_brut(d + nom, "x");
            // Folders whose names match the filters, which must not be listed.
            QVERIFY(QDir().mkpath(d + u"DOSSIER.BMP"_qs));
            QVERIFY(QDir().mkpath(d + u"SERIE_04.TXT"_qs));
            // One link to a file that must be kept, one to a folder, and two broken links that
            // must be left out.
            QVERIFY(QFile::link(d + u"A.BMP"_qs, d + u"LIEN.BMP"_qs));
            QVERIFY(QFile::link(d + u"DOSSIER.BMP"_qs, d + u"LIEN_DOSSIER.BMP"_qs));
            QVERIFY(QFile::link(d + u"absent"_qs, d + u"CASSE.BMP"_qs));
            QVERIFY(QFile::link(d + u"absent"_qs, d + u"CASSE.WAV"_qs));
            // Named pipes matching each filter, to be left out like folders.
            QCOMPARE(::mkfifo(QFile::encodeName(d + u"TUBE.BMP"_qs).constData(), 0600), 0);
            QCOMPARE(::mkfifo(QFile::encodeName(d + u"TUBE.WAV"_qs).constData(), 0600), 0);
        }
        // Order is not part of the contract: both lists are sorted before the compare.
        QStringList attendu = QDir(d).entryList({filtre}, QDir::Files, QDir::Unsorted);
        QStringList obtenu = fichiers_du_dossier(d, filtre);
        std::sort(attendu.begin(), attendu.end());
        std::sort(obtenu.begin(), obtenu.end());
        // Proves the reference list is not trivially empty, so an empty result cannot pass by
        // matching it.
        QVERIFY(attendu.contains(exemple));
        QCOMPARE(obtenu, attendu);
        // A folder that does not exist gives an empty list.
        QVERIFY(fichiers_du_dossier(racine() + u"absent/"_qs, filtre).isEmpty());
    }

    void lecturesEtEcrituresSansEgardALaCasse()
    {
        // This spelling does not exist on disk; every call below must find themes/MATH.
        const QString theme = racine() + u"THEMES/math/"_qs;
        QVERIFY(dossier_existe(theme));
        QVERIFY(fichier_existe(theme + u"Descr.txt"_qs));
        QCOMPARE(lit_descripteur(theme)->description, u"Calcul"_qs);
        // nom_questionnaire builds the path of series 1 under the mixed spelling, and the file is
        // still read.
        QCOMPARE(lit_entete(nom_questionnaire(theme, 1)).intitule, u"Tables"_qs);

        // A save under another spelling rewrites the file in place: no twin.
        QVERIFY(ecrit_lignes(theme + u"QUESTION/SERIE_01.TXT"_qs, {u"000"_qs, u"Tables"_qs}));
        // The save went to the existing lowercase file; no uppercase twin appears beside it.
        QCOMPARE(contenu(racine() + u"themes/MATH/question"_qs), QStringList{u"serie_01.txt"_qs});
        // Each written line ends with CRLF, the same form as the original content.
        QCOMPARE(lit_brut(racine() + u"themes/MATH/question/serie_01.txt"_qs), QByteArray("000\r\nTables\r\n"));
    }

    void dossierExiste_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("existe");
        QTest::newRow("avec separateur") << u"themes/"_qs << true;
        // Also true without the trailing separator.
        QTest::newRow("sans separateur") << u"themes"_qs << true;
        QTest::newRow("autre casse") << u"THEMES/Math"_qs << true;
        // A file is not reported as a folder.
        QTest::newRow("un fichier") << u"themes/MATH/DESCR.TXT"_qs << false;
        QTest::newRow("absent") << u"archives"_qs << false;
    }

    void dossierExiste()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, existe);
        QCOMPARE(dossier_existe(racine() + chemin), existe);
        // An empty path gives false.
        QVERIFY(!dossier_existe(QString()));
    }

    void creeDossiers_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<QStringList>("existants"); // folders made beforehand
        QTest::addColumn<QString>("attendu");       // the folder that must now exist
        QTest::addColumn<bool>("reseau");
        // Every missing level is created.
        QTest::newRow("tous les niveaux") << u"neuf/a/b/c/"_qs << QStringList() << u"neuf/a/b/c"_qs << false;
        QTest::newRow("dernier niveau") << u"doc/MORVANEL/"_qs << QStringList{u"doc"_qs}
                                        << u"doc/MORVANEL"_qs << false;
        QTest::newRow("deja la") << u"doc2/MORVANEL"_qs << QStringList{u"doc2/MORVANEL"_qs}
                                 << u"doc2/MORVANEL"_qs << false;
        // doc3/MORVANEL is reused under its disk spelling and only "sous" is made inside it; no
        // DOC3 twin.
        QTest::newRow("autre casse, pas de jumeau") << u"DOC3/morvanel/sous"_qs
                                                   << QStringList{u"doc3/MORVANEL"_qs}
                                                   << u"doc3/MORVANEL/sous"_qs << false;
        QTest::newRow("chemin reseau") << u"partage/a/b/"_qs << QStringList() << u"partage/a/b"_qs << true;
    }

    void creeDossiers()
    {
        QFETCH(QString, chemin);
        QFETCH(QStringList, existants);
        QFETCH(QString, attendu);
        QFETCH(bool, reseau);
        QTemporaryDir dir;
        const QString base = dir.path() + QLatin1Char('/');
        for (const QString &e : existants)
            QDir().mkpath(base + e);
        FakeMessages messages;
        // A network-style path ("//server/share/...") walks from the share on
        // and never creates the server part; on this system "//" is "/".
        const QString complet = base + chemin;
        // Prefixing "/" to an absolute path gives a path that starts with "//".
        QVERIFY(cree_dossiers(reseau ? u"/"_qs + complet : complet, messages));
        QVERIFY(messages.appels.isEmpty());
        QVERIFY(QFileInfo(base + attendu).isDir());
        // Nothing else was made beside the existing folders.
        QCOMPARE(contenu(base).size(), 1);
    }

    void creeDossiersEchoueAvecProbleme()
    {
        QTemporaryDir dir;
        // A plain file named Documents makes any folder below it impossible to create.
        ecrit_brut(dir.filePath(u"Documents"_qs), "un fichier, pas un dossier");
        const QString chemin = dir.filePath(u"Documents/MORVANEL/"_qs);
        FakeMessages messages;
        QVERIFY(!cree_dossiers(chemin, messages));
        // Exactly one message for the failure.
        QCOMPARE(messages.appels.size(), 1);
        const auto &a = messages.appels.first();
        QCOMPARE(a.titre, u"Problème !"_qs);
        QCOMPARE(a.icone, Messages::Icone::Avertissement);
        QCOMPARE(a.boutons, Messages::Boutons::Ok);
        // The text starts with a fixed heading, the full path and CRLF; the system's reason
        // follows.
        const QString tete = u"Une erreur est survenue lors de la tentative de création de :\r\n"_qs
                             + chemin + u"\r\n"_qs;
        QVERIFY2(a.texte.startsWith(tete), qPrintable(a.texte));
        QVERIFY(a.texte.size() > tete.size()); // the system's reason follows
    }

    // The game's start: the per-user folder is made once, and a failure to
    // make it is reported and the start goes on.
    void demarrageDuJeu_data()
    {
        QTest::addColumn<bool>("documentsEstUnFichier");
        QTest::addColumn<bool>("dejaLa");
        QTest::addColumn<int>("messagesAttendus");
        QTest::newRow("premier lancement") << false << false << 0;
        QTest::newRow("dossier deja la") << false << true << 0;
        QTest::newRow("creation impossible") << true << false << 1;
    }

    void demarrageDuJeu()
    {
        QFETCH(bool, documentsEstUnFichier);
        QFETCH(bool, dejaLa);
        QFETCH(int, messagesAttendus);
        QTemporaryDir maison;
        // The old values are kept so they can be put back right after the call.
        const QByteArray ancienHome = qgetenv("HOME");
        const QByteArray ancienXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(maison.path()));
        qunsetenv("XDG_CONFIG_HOME");
        if (documentsEstUnFichier)
            ecrit_brut(maison.filePath(u"Documents"_qs), "x");
        if (dejaLa)
            QDir().mkpath(maison.filePath(u"Documents/MORVANEL"_qs));

        // Checked to resolve to Documents under the temporary HOME.
        const QString documents = dossier_special(5);
        QCOMPARE(documents, maison.filePath(u"Documents"_qs));
        FakeMessages messages;
        initialise_dossiers_jeu(mArbre.path() + QLatin1Char('/'), messages);
        // Put back before the checks, since a failing QCOMPARE returns at once and would leave
        // HOME pointing at a folder about to be deleted; XDG_CONFIG_HOME is set again only if it
        // had a value before.
        qputenv("HOME", ancienHome);
        if (!ancienXdg.isEmpty())
            qputenv("XDG_CONFIG_HOME", ancienXdg);

        QCOMPARE(messages.appels.size(), messagesAttendus);
        if (messagesAttendus)
            QCOMPARE(messages.appels.first().titre, u"Problème !"_qs);
        else
            QVERIFY(QFileInfo(maison.filePath(u"Documents/MORVANEL"_qs)).isDir());
        const Dossiers &d = dossiers();
        QCOMPARE(d.programme, racine()); // no second separator
        // The user folder is recorded even when creating it failed.
        QCOMPARE(d.utilisateur, documents + u"/MORVANEL/"_qs);
        // Resources and themes take their lowercase spelling from the disk.
        QCOMPARE(d.ressources, racine() + u"ressources/"_qs);
        QCOMPARE(d.themes, racine() + u"themes/"_qs);
        // The accessors return the same fields as the Dossiers structure.
        QCOMPARE(dossier_themes(), d.themes);
        QCOMPARE(dossier_utilisateur(), d.utilisateur);
    }

    void demarrageDeLEditeur()
    {
        QTemporaryDir dir;
        // The themes folder exists only in uppercase, so the editor must record THEMES/ as spelled
        // on disk.
        QDir().mkpath(dir.filePath(u"THEMES"_qs));
        initialise_dossiers_editeur(dir.path());
        // A path given without a trailing separator gets exactly one added.
        QCOMPARE(dossiers().programme, dir.path() + QLatin1Char('/'));
        QCOMPARE(dossiers().themes, dir.path() + u"/THEMES/"_qs);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDossiers)
#include "test_dossiers.moc"
