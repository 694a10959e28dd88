/*
 * Tests the Ouvrir file picker in its Media, Circuit and Copie modes against a temporary tree of
 * themes, circuits and outside folders built once in initTestCase. Every dialog is built over one
 * shared ContexteEditeur whose services come from mFakes, so messages, beeps and sound playback
 * are recorded and counted rather than shown. init resets the editor state and those records
 * before each test. Tests find the dialog's widgets by object name, drive them by clicks, emitted
 * signals, keys or a simulated drop, then check choix(), the current folder, which widgets are
 * visible and what the fakes recorded.
 */
#include "medias/ouvrir.h"
#include "medias/apportfichiers.h"

#include "core/dossiers.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"
#include "ui/application.h"

#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A drop of local files on a window, as the desktop makes it.
bool depose(QWidget *fenetre, const QStringList &chemins)
{
    // Both events keep a pointer to this data, so it must outlive both sendEvent calls.
    QMimeData donnees;
    QList<QUrl> urls;
    for (const QString &c : chemins)
        urls << QUrl::fromLocalFile(c);
    donnees.setUrls(urls);
    // The enter event goes first: the widget decides there whether it takes the drag, and a drop
    // without an accepted enter would not match what the desktop sends.
    QDragEnterEvent entree(QPoint(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fenetre, &entree);
    QDropEvent depot(QPointF(10, 10), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fenetre, &depot);
    // Only the enter's acceptance is returned; lectureSeule expects false here, while a refusal
    // made later during the drop shows up as a message instead.
    return entree.isAccepted();
}

} // namespace

using namespace kav;
using namespace kav::essai;

// QtTest runs the private slots in declaration order: initTestCase once, then init before each
// test function and before each data row. Files created by one test stay in mRacine for the later
// ones, so the order matters.
class TestOuvrir : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    // mContexte points at these fakes and at mEtat from initTestCase on; tests change mEtat
    // directly before building an Ouvrir.
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;

    // Ends with a slash, so callers append "IMAGES/..." directly.
    QString theme() const { return mRacine.path() + QStringLiteral("/themes/MATH/"); }

private Q_SLOTS:
    void initTestCase()
    {
        // The folders remembered for copy mode go to Qt's test area, not the
        // user's settings.
        QStandardPaths::setTestModeEnabled(true);
        // MATH has both images and sounds; VIDE gets only IMAGES here, which
        // themeSansDossierSonRepliSurLeProgramme relies on.
        QDir(mRacine.path()).mkpath(QStringLiteral("themes/MATH/IMAGES"));
        QDir(mRacine.path()).mkpath(QStringLiteral("themes/MATH/SON"));
        QDir(mRacine.path()).mkpath(QStringLiteral("themes/VIDE/IMAGES"));
        // ailleurs/sous is the subfolder that the navigation tests enter.
        QDir(mRacine.path()).mkpath(QStringLiteral("circuits"));
        QDir(mRacine.path()).mkpath(QStringLiteral("ailleurs/sous"));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(theme() + QStringLiteral("IMAGES/CHAT.BMP"), "BMP"));
        // Plain text under a .bmp name: it matches *.BMP and is listed, but fails to load as a
        // picture. The expected lists put it before CHAT.BMP, so the listing is not plain byte
        // order.
        QVERIFY(ecrit(theme() + QStringLiteral("IMAGES/abimee.bmp"), "pas une image"));
        // Just the four header letters: enough to be listed under *.WAV, not enough to play.
        QVERIFY(ecrit(theme() + QStringLiteral("SON/BIP.WAV"), "RIFF"));
        QVERIFY(ecrit(mRacine.path() + QStringLiteral("/circuits/C001.TXT"), "07\r\n"));
        // The only picture outside the theme, listed by the copy mode tests.
        QVERIFY(image.save(mRacine.path() + QStringLiteral("/ailleurs/LOIN.BMP"), "BMP"));
        // Global folders read by the dialog; the circuit mode opens on the circuits one.
        dossiers().programme = mRacine.path() + QStringLiteral("/");
        dossiers().circuits = mRacine.path() + QStringLiteral("/circuits/");
        // Set once: mEtat is a member, so its address stays valid while init replaces its value.
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    void init()
    {
        // A fresh state, so one test's filter, read-only flag or working folder cannot leak into
        // the next.
        mEtat = EtatEditeur();
        mEtat.dossierImages = theme() + QStringLiteral("IMAGES/");
        mEtat.dossierSons = theme() + QStringLiteral("SON/");
        // Clears the recorded messages, beeps and player calls that the tests count.
        mFakes.messages.appels.clear();
        mFakes.messages.bips = 0;
        mFakes.lecteur.appels.clear();
    }

    // The result rules: the chosen name, "" for "&Pas de fichier", nothing
    // chosen when cancelled (the opener keeps its value), in each mode.
    void resultat_data()
    {
        // Each row gives a mode, the caller's value before opening, a filter, what the user does,
        // the value the caller ends with, and the number of beeps expected.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("valeur"); // the opener's value before
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("attendu");
        QTest::addColumn<int>("bips");
        // Modes travel as int and are turned back into Ouvrir::Mode in the test.
        const int m = int(Ouvrir::Mode::Media);
        const int c = int(Ouvrir::Mode::Circuit);
        const int k = int(Ouvrir::Mode::Copie);
        // Row 0 is abimee.bmp: choosing a file in Media mode does not check its content.
        QTest::newRow("media ok") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "ok"_s << "abimee.bmp"_s << 0;
        QTest::newRow("media double clic") << m << ""_s << "*.BMP"_s << "double"_s << "abimee.bmp"_s << 0;
        QTest::newRow("media pas de fichier") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "pas"_s << ""_s << 0;
        // Escape in Media mode gives an empty choice like "&Pas de fichier", while Annuler and
        // closing keep ANCIEN.BMP.
        QTest::newRow("media echap") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "echap"_s << ""_s << 0;
        QTest::newRow("media annuler") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "annuler"_s << "ANCIEN.BMP"_s << 0;
        QTest::newRow("media fermer") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "fermer"_s << "ANCIEN.BMP"_s << 0;
        // OK with nothing selected beeps once, chooses nothing and leaves the dialog open.
        QTest::newRow("media ok sans choix") << m << "ANCIEN.BMP"_s << "*.BMP"_s << "okvide"_s << "ANCIEN.BMP"_s << 1;
        QTest::newRow("circuit ok") << c << ""_s << "*.TXT"_s << "ok"_s << "C001.TXT"_s << 0;
        // In Circuit mode, where "&Pas de fichier" is hidden, Escape cancels: no choice at all.
        QTest::newRow("circuit echap") << c << ""_s << "*.TXT"_s << "echap"_s << ""_s << 0;
        QTest::newRow("circuit annuler") << c << ""_s << "*.TXT"_s << "annuler"_s << ""_s << 0;
        QTest::newRow("copie echap") << k << ""_s << "*.BMP"_s << "echap"_s << ""_s << 0;
        QTest::newRow("copie ok sans choix") << k << ""_s << "*.BMP"_s << "okvide"_s << ""_s << 1;
    }

    void resultat()
    {
        QFETCH(int, mode);
        QFETCH(QString, valeur);
        QFETCH(QString, filtre);
        QFETCH(QString, action);
        QFETCH(QString, attendu);
        QFETCH(int, bips);
        // Copy mode lists this working folder; the Media and Circuit rows open on their own
        // folders.
        mEtat.filtreMedia = filtre;
        mEtat.dossierTravail = theme() + QStringLiteral("IMAGES");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode(mode));
        // As the openers of the circuit and copy modes do.
        if (ouvrir.mode() != Ouvrir::Mode::Media)
            ouvrir.cachePasDeFichier();
        // Shown, so visibility can be checked and the Escape key reaches a visible window.
        ouvrir.show();
        auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        QVERIFY(fichiers);
        // Guards row 0 before it is selected or double-clicked.
        QVERIFY(fichiers->count() > 0);
        // Only "ok" and "double" select row 0; "okvide" clicks OK with no current row.
        if (action == QLatin1String("ok") || action == QLatin1String("double"))
            fichiers->setCurrentRow(0);
        if (action == QLatin1String("ok") || action == QLatin1String("okvide"))
            ouvrir.findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        else if (action == QLatin1String("double"))
            Q_EMIT fichiers->itemDoubleClicked(fichiers->item(0));
        else if (action == QLatin1String("pas"))
            ouvrir.findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        else if (action == QLatin1String("annuler"))
            ouvrir.findChild<QPushButton *>(QStringLiteral("btn_annuler"))->click();
        else if (action == QLatin1String("echap"))
            QTest::keyClick(&ouvrir, Qt::Key_Escape);
        else if (action == QLatin1String("fermer"))
            ouvrir.close();
        // Cancelled, the opener keeps its value; "&Pas de fichier" is a choice.
        QCOMPARE(ouvrir.choix().has_value(), attendu != valeur || action == QLatin1String("pas"));
        // value_or plays the caller keeping its old value when nothing was chosen. For "media
        // annuler" choix is empty and the result is ANCIEN.BMP; for "media pas de fichier" choix
        // holds "" and differs from valeur, so has_value is true.
        QCOMPARE(ouvrir.choix().value_or(valeur), attendu);
        QCOMPARE(mFakes.messages.bips, bips);
        // The dialog stays open only in the rows where OK found nothing to choose.
        QCOMPARE(ouvrir.isVisible(), bips > 0);
    }

    // Expected folder, listed names and width for each mode.
    void dossierEtLargeurSelonLeMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QStringList>("noms");
        QTest::addColumn<int>("largeur");
        QTest::newRow("images") << int(Ouvrir::Mode::Media) << "*.BMP"_s << "themes/MATH/IMAGES"_s
                                << QStringList{"abimee.bmp"_s, "CHAT.BMP"_s} << Ouvrir::kLargeurMedia;
        QTest::newRow("sons") << int(Ouvrir::Mode::Media) << "*.WAV"_s << "themes/MATH/SON"_s
                              << QStringList{"BIP.WAV"_s} << Ouvrir::kLargeurMedia;
        QTest::newRow("circuits") << int(Ouvrir::Mode::Circuit) << "*.TXT"_s << "circuits"_s
                                  << QStringList{"C001.TXT"_s} << Ouvrir::kLargeurEtroite;
        // Copy mode opens on the working folder; the subfolder sous is not a file and is not
        // listed.
        QTest::newRow("copie") << int(Ouvrir::Mode::Copie) << "*.BMP"_s << "ailleurs"_s
                               << QStringList{"LOIN.BMP"_s} << Ouvrir::kLargeurEtroite;
    }

    void dossierEtLargeurSelonLeMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, filtre);
        QFETCH(QString, dossier);
        QFETCH(QStringList, noms);
        QFETCH(int, largeur);
        mEtat.filtreMedia = filtre;
        // Set the same in every row; only the copy row lands on it.
        mEtat.dossierTravail = mRacine.path() + QStringLiteral("/ailleurs");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode(mode));
        // The current folder has no trailing slash, though the folders in mEtat have one.
        QCOMPARE(ouvrir.dossierCourant(), mRacine.path() + QLatin1Char('/') + dossier);
        // The path label shows native separators.
        QCOMPARE(ouvrir.findChild<QLabel *>(QStringLiteral("Etiq_chemin"))->text(),
                 QDir::toNativeSeparators(mRacine.path() + QLatin1Char('/') + dossier));
        QCOMPARE(ouvrir.width(), px(largeur));
        QStringList vus;
        auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        for (int i = 0; i < fichiers->count(); ++i)
            vus.append(fichiers->item(i)->text());
        QCOMPARE(vus, noms);
        // The picker's folder is the working folder the next copy opens on.
        QCOMPARE(mEtat.dossierTravail, ouvrir.dossierCourant());
        // Folder and drive lists stay disabled until activeNavigation() is called.
        QVERIFY(!ouvrir.findChild<QListWidget *>(QStringLiteral("liste_répertoires"))->isEnabled());
        QVERIFY(!ouvrir.findChild<QComboBox *>(QStringLiteral("liste_lecteurs"))->isEnabled());
    }

    void themeSansDossierSonRepliSurLeProgramme()
    {
        // VIDE has no SON folder at this point, so the dialog is expected to open on
        // dossierTravail instead.
        mEtat.dossierSons = mRacine.path() + QStringLiteral("/themes/VIDE/SON/");
        mEtat.filtreMedia = QStringLiteral("*.WAV");
        mEtat.dossierTravail = mRacine.path() + QStringLiteral("/ailleurs/sous");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        QCOMPARE(ouvrir.dossierCourant(), mRacine.path() + QStringLiteral("/ailleurs/sous"));
        // Falling back does not unlock folder navigation.
        QVERIFY(!ouvrir.findChild<QListWidget *>(QStringLiteral("liste_répertoires"))->isEnabled());
    }

    // Which of the preview and listen buttons appear, per filter.
    void boutonsSelonLeFiltre_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("filtre");
        QTest::addColumn<bool>("apercu");
        QTest::addColumn<bool>("ecouter");
        QTest::newRow("image") << int(Ouvrir::Mode::Media) << "*.BMP"_s << true << false;
        QTest::newRow("son") << int(Ouvrir::Mode::Media) << "*.WAV"_s << false << true;
        QTest::newRow("circuit") << int(Ouvrir::Mode::Circuit) << "*.TXT"_s << false << false;
    }

    void boutonsSelonLeFiltre()
    {
        QFETCH(int, mode);
        QFETCH(QString, filtre);
        QFETCH(bool, apercu);
        QFETCH(bool, ecouter);
        mEtat.filtreMedia = filtre;
        Ouvrir ouvrir(mContexte, Ouvrir::Mode(mode));
        ouvrir.show();
        auto *btnImage = ouvrir.findChild<QPushButton *>(QStringLiteral("btn_image"));
        auto *btnEcouter = ouvrir.findChild<QPushButton *>(QStringLiteral("btn_écouter"));
        // Both are hidden right after show, before any file is selected.
        QVERIFY(!btnImage->isVisible());
        QVERIFY(!btnEcouter->isVisible());
        // Selecting a file reveals the button that fits the filter: preview for images, listen for
        // sounds, neither for circuits.
        ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"))->setCurrentRow(0);
        QCOMPARE(btnImage->isVisible(), apercu);
        QCOMPARE(btnEcouter->isVisible(), ecouter);
    }

    void apercuEtEcoute()
    {
        mEtat.filtreMedia = QStringLiteral("*.BMP");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        auto *photo = ouvrir.findChild<QLabel *>(QStringLiteral("photo"));
        fichiers->setCurrentRow(1); // CHAT.BMP
        ouvrir.findChild<QPushButton *>(QStringLiteral("btn_image"))->click();
        // Loading CHAT.BMP fills the photo label.
        QVERIFY(!photo->pixmap().isNull());
        // The cache key names this pixmap; the same key after the failed load proves the old
        // picture was kept.
        const qint64 chat = photo->pixmap().cacheKey();
        QVERIFY(mFakes.messages.appels.isEmpty());
        fichiers->setCurrentRow(0); // abimee.bmp, not a picture: photo keeps CHAT
        ouvrir.findChild<QPushButton *>(QStringLiteral("btn_image"))->click();
        // The failure reaches the fake messages with the error icon and the editor's title.
        QCOMPARE(mFakes.messages.textes(), QStringList{QStringLiteral("Problème pour jouer ce fichier")});
        QCOMPARE(mFakes.messages.appels.first().icone, Messages::Icone::Erreur);
        QCOMPARE(mFakes.messages.appels.first().titre, mEtat.titreEditeur);
        QCOMPARE(photo->pixmap().cacheKey(), chat);

        mFakes.messages.appels.clear();
        mEtat.filtreMedia = QStringLiteral("*.WAV");
        // A second dialog under the sound filter; the first one lives on until the end of the
        // function.
        Ouvrir sons(mContexte, Ouvrir::Mode::Media);
        sons.findChild<QListWidget *>(QStringLiteral("liste_fichiers"))->setCurrentRow(0);
        sons.findChild<QPushButton *>(QStringLiteral("btn_écouter"))->click();
        // "RIFF" alone is no playable sound.
        QCOMPARE(mFakes.messages.textes(), QStringList{QStringLiteral("Problème pour jouer ce fichier")});
        // The bad sound is refused before any playback is asked of the player.
        QVERIFY(mFakes.lecteur.appels.isEmpty());
    }

    void navigationDansLesDossiers()
    {
        mEtat.filtreMedia = QStringLiteral("*.BMP");
        mEtat.dossierTravail = mRacine.path() + QStringLiteral("/ailleurs");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Copie);
        // Unlocks the folder and drive lists.
        ouvrir.activeNavigation();
        auto *reps = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_répertoires"));
        QVERIFY(reps->isEnabled());
        // The last folder entry is expected to be the subfolder, and each entry's UserRole holds
        // its full path.
        QListWidgetItem *sous = reps->item(reps->count() - 1);
        QCOMPARE(sous->data(Qt::UserRole).toString(), mRacine.path() + QStringLiteral("/ailleurs/sous"));
        // Emitted directly, as a double click or Enter would activate the entry.
        Q_EMIT reps->itemActivated(sous);
        QCOMPARE(ouvrir.dossierCourant(), mRacine.path() + QStringLiteral("/ailleurs/sous"));
        // Changing folder also updates the working folder.
        QCOMPARE(mEtat.dossierTravail, ouvrir.dossierCourant());
        // sous holds no files.
        QCOMPARE(ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"))->count(), 0);
        QVERIFY(ouvrir.findChild<QComboBox *>(QStringLiteral("liste_lecteurs"))->findText(QStringLiteral("/")) >= 0);
    }

    // Copy mode lists every file: what can be brought in as the wanted kind
    // stands out, the rest is greyed with its reason shown on selection and
    // cannot be chosen.
    void copieListeTout()
    {
        // A folder outside the themes with a photo, a sound-looking file and a text file.
        const QString apport = mRacine.path() + QStringLiteral("/apport");
        QImage photo(30, 20, QImage::Format_RGB32);
        photo.fill(Qt::blue);
        QVERIFY(QDir().mkpath(apport));
        QVERIFY(photo.save(apport + QStringLiteral("/vache.jpg"), "JPEG"));
        QVERIFY(ecrit(apport + QStringLiteral("/meuh.mp3"), QByteArray("ID3\x03") + QByteArray(200, 'a')));
        QVERIFY(ecrit(apport + QStringLiteral("/notes.txt"), "des notes"));
        // The same folder is listed once under the image filter and once under the sound filter.
        for (const QString &filtre : {QStringLiteral("*.BMP"), QStringLiteral("*.WAV")}) {
            mEtat.filtreMedia = filtre;
            mEtat.dossierTravail = apport;
            // Reset for each pass, since each pass expects exactly one beep.
            mFakes.messages.bips = 0;
            Ouvrir ouvrir(mContexte, Ouvrir::Mode::Copie);
            ouvrir.cachePasDeFichier();
            ouvrir.show();
            auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
            auto *raison = ouvrir.findChild<QLabel *>(QStringLiteral("Etiq_raison"));
            QStringList vus;
            for (int i = 0; i < fichiers->count(); ++i)
                vus << fichiers->item(i)->text() + QLatin1Char('=') + fichiers->item(i)->data(Qt::UserRole).toString();
            const bool images = filtre == QLatin1String("*.BMP");
            // Under *.BMP the JPEG is accepted and the MP3 points to the sound copy command; under
            // *.WAV the reverse. The text file is refused in both passes.
            QCOMPARE(vus, (QStringList{
                              images ? "meuh.mp3=c'est un son : « Copier un fichier son... »"_s : "meuh.mp3="_s,
                              "notes.txt=format non reconnu"_s,
                              images ? "vache.jpg="_s : "vache.jpg=c'est une image : « Copier un fichier image... »"_s}));
            // Row 1 is notes.txt in both passes; selecting it shows "name : reason".
            fichiers->setCurrentRow(1);
            QVERIFY(raison->isVisible());
            QCOMPARE(raison->text(), "notes.txt : format non reconnu"_s);
            // OK on a refused file beeps and chooses nothing.
            ouvrir.findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
            QCOMPARE(mFakes.messages.bips, 1);
            QVERIFY(!ouvrir.choix());
            // Row 2 in the image pass is vache.jpg, row 0 in the sound pass is meuh.mp3; an
            // accepted file hides the reason again.
            fichiers->setCurrentRow(images ? 2 : 0);
            QVERIFY(!raison->isVisible());
            ouvrir.findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
            QCOMPARE(ouvrir.choix().value_or(QString()), images ? "vache.jpg"_s : "meuh.mp3"_s);
        }
    }

    // An empty theme folder says how to bring a file in, with a button that
    // hands over to copy mode.
    void dossierVide()
    {
        mEtat.filtreMedia = QStringLiteral("*.BMP");
        // VIDE/IMAGES exists but is empty.
        mEtat.dossierImages = mRacine.path() + QStringLiteral("/themes/VIDE/IMAGES/");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        ouvrir.show();
        auto *vide = ouvrir.findChild<QLabel *>(QStringLiteral("Etiq_vide"));
        auto *apporter = ouvrir.findChild<QPushButton *>(QStringLiteral("btn_apporter"));
        QVERIFY(vide->isVisible());
        QVERIFY(vide->text().contains("« Apporter un fichier... »"_s));
        QVERIFY(apporter->isVisible());
        // The bring-in button records the request and hides the dialog.
        apporter->click();
        QVERIFY(ouvrir.apportDemande());
        QVERIFY(!ouvrir.isVisible());
        // Nothing chosen: the field keeps its picture until copy mode brings one.
        QVERIFY(!ouvrir.choix());
        // A theme with pictures shows neither.
        mEtat.dossierImages = theme() + QStringLiteral("IMAGES/");
        // MATH/IMAGES holds files, so neither the empty note nor the button shows.
        Ouvrir plein(mContexte, Ouvrir::Mode::Media);
        plein.show();
        QVERIFY(!plein.findChild<QLabel *>(QStringLiteral("Etiq_vide"))->isVisible());
        QVERIFY(!plein.findChild<QPushButton *>(QStringLiteral("btn_apporter"))->isVisible());
    }

    // A video whose first bytes pass for an MP3, dropped on the sound
    // picker: its decoding crashes GStreamer, in a program apart, and the
    // editor says why the file was refused.
    void depotQuiMent()
    {
        // Written at the root, outside the theme.
        const QString video = mRacine.path() + QStringLiteral("/meuh.mp3");
        QVERIFY(video_deguisee_en_mp3(video));
        mEtat.filtreMedia = QStringLiteral("*.WAV");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        ouvrir.show();
        // Enter accepts the drag; the refusal comes later, as a message.
        QVERIFY(depose(&ouvrir, {video}));
        // Crashed, or hung until given up on, as the machine's load decides.
        QCOMPARE(mFakes.messages.textes().size(), 1);
        // Only the start is fixed; on failure the whole message is printed.
        QVERIFY2(mFakes.messages.textes().first().startsWith(
                     "Le fichier : meuh.mp3 ne peut pas être apporté dans le thème : fichier abîmé"_s),
                 qPrintable(mFakes.messages.textes().first()));
        // Nothing was copied: SON still holds only BIP.WAV.
        QCOMPARE(QDir(theme() + "SON"_s).entryList(QDir::Files), QStringList{"BIP.WAV"_s});
    }

    // A theme that may only be read: nothing brought in, dropped or
    // recorded writes into it.
    void lectureSeule()
    {
        const QString apport = mRacine.path() + QStringLiteral("/apport_ls");
        QVERIFY(QDir().mkpath(apport));
        // A valid sound and picture, so any refusal here can come only from the read-only flag.
        QVERIFY(ecrit(apport + "/MEUH.WAV"_s, wav_valide()));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(apport + "/VERT.BMP"_s, "BMP"));
        const QString vide = mRacine.path() + QStringLiteral("/themes/VIDE/");
        // This SON folder remains for later tests; themeSansDossierSonRepliSurLeProgramme runs
        // earlier and needs it absent.
        QVERIFY(QDir().mkpath(vide + "SON"_s));
        for (const QString &filtre : {"*.BMP"_s, "*.WAV"_s}) {
            const bool images = filtre == "*.BMP"_s;
            // Set in every pass, since init does not run between passes.
            mEtat.lectureSeule = true;
            mEtat.filtreMedia = filtre;
            mEtat.dossierImages = vide + "IMAGES/"_s;
            mEtat.dossierSons = vide + "SON/"_s;
            mFakes.messages.appels.clear();
            Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
            // With a file name to record to, the record button would show if the theme were
            // writable.
            ouvrir.permetEnregistrement("S01_Q001.WAV"_s);
            ouvrir.show();
            auto *apporter = ouvrir.findChild<QPushButton *>(QStringLiteral("btn_apporter"));
            auto *enregistrer = ouvrir.findChild<QPushButton *>(QStringLiteral("btn_enregistrer"));
            QVERIFY(!apporter->isVisible());
            QVERIFY(!enregistrer->isVisible());
            // The empty-folder note tells the theme is read-only.
            QVERIFY(ouvrir.findChild<QLabel *>(QStringLiteral("Etiq_vide"))->text().contains("lecture seule"_s));
            // Forced all the same.
            apporter->setVisible(true);
            apporter->click();
            // Even a forced click requests nothing, so the rule does not rest on the button being
            // hidden.
            QVERIFY(!ouvrir.apportDemande());
            enregistrer->setVisible(true);
            enregistrer->click();
            // The drop is refused already at drag enter.
            QVERIFY(!depose(&ouvrir, {apport + (images ? "/VERT.BMP"_s : "/MEUH.WAV"_s)}));
            QVERIFY(QDir(vide + (images ? "IMAGES"_s : "SON"_s)).entryList(QDir::Files).isEmpty());
        }
        // The copy itself refuses, whatever window asks for it.
        ApportFichiers apport2(mContexte, nullptr);
        // mEtat.lectureSeule is still true from the loop.
        mFakes.messages.appels.clear();
        // apporte returns an empty result on refusal and says why.
        QVERIFY(apport2.apporte(apport + "/MEUH.WAV"_s, GenreMedia::Son).isEmpty());
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{"Le dossier des thèmes est en lecture seule : le fichier MEUH.WAV ne peut pas y être "
                             "apporté."_s});
        QVERIFY(QDir(vide + "SON"_s).entryList(QDir::Files).isEmpty());
    }

    // The sound picker of an empty theme shows "Apporter un fichier..."
    // and "Enregistrer..." side by side, neither over the other.
    void boutonsSansChevauchement()
    {
        // Both buttons can show only when the sound folder is empty and recording is allowed.
        const QString vide = mRacine.path() + QStringLiteral("/themes/VIDE/");
        QVERIFY(QDir().mkpath(vide + "SON"_s));
        mEtat.filtreMedia = QStringLiteral("*.WAV");
        mEtat.dossierSons = vide + "SON/"_s;
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        ouvrir.permetEnregistrement("S01_Q001.WAV"_s);
        ouvrir.show();
        QList<QPushButton *> visibles;
        // Collects every button visible once the dialog is shown.
        for (QPushButton *b : ouvrir.findChildren<QPushButton *>()) {
            if (b->isVisible())
                visibles << b;
        }
        QVERIFY(ouvrir.findChild<QPushButton *>(QStringLiteral("btn_apporter"))->isVisible());
        QVERIFY(ouvrir.findChild<QPushButton *>(QStringLiteral("btn_enregistrer"))->isVisible());
        for (QPushButton *a : visibles) {
            // Each visible button lies within the dialog and overlaps no other; each pair is
            // checked both ways.
            QVERIFY2(ouvrir.rect().contains(a->geometry()), qPrintable(a->objectName()));
            for (QPushButton *b : visibles) {
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " / "_s + b->objectName()));
            }
        }
    }

    // The preview keeps a picture's proportions: a portrait photo is shown
    // narrow and whole, centred in the frame.
    void apercuEnProportion_data()
    {
        QTest::addColumn<QSize>("taille");
        // Ratios 0.75, 4 and about 0.67; the small picture tests scaling up.
        QTest::newRow("portrait") << QSize(300, 400);
        QTest::newRow("paysage") << QSize(400, 100);
        QTest::newRow("petite") << QSize(20, 30);
    }

    void apercuEnProportion()
    {
        QFETCH(QSize, taille);
        QImage photo(taille, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        // For example PHOTO_300x400.BMP, saved into MATH/IMAGES where it stays for later tests.
        const QString nom = QStringLiteral("PHOTO_%1x%2.BMP").arg(taille.width()).arg(taille.height());
        QVERIFY(photo.save(theme() + "IMAGES/"_s + nom, "BMP"));
        mEtat.filtreMedia = QStringLiteral("*.BMP");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
        ouvrir.show();
        auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        // MatchFixedString matches the whole name without regard to case; value(0) gives null if
        // it is missing.
        fichiers->setCurrentItem(fichiers->findItems(nom, Qt::MatchFixedString).value(0));
        ouvrir.findChild<QPushButton *>(QStringLiteral("btn_image"))->click();
        auto *cadre = ouvrir.findChild<QLabel *>(QStringLiteral("photo"));
        // For the portrait row, 300 / 400 = 0.75.
        const double attendu = double(taille.width()) / taille.height();
        const double vu = proportion_montree(cadre, QColor(Qt::darkGreen));
        // Within 4 percent relative: for 0.75, anything from 0.72 to 0.78 passes.
        QVERIFY2(qAbs(vu - attendu) / attendu < 0.04, qPrintable(QStringLiteral("%1 for %2").arg(vu).arg(attendu)));
        // Fitted: as large as the frame allows in one direction.
        const QSize place = cadre->contentsRect().size();
        const QSize montree = cadre->pixmap().size();
        // One side reaches the frame within a pixel, so if the frame is larger than 20x30 the
        // small picture is enlarged.
        QVERIFY(montree.width() >= place.width() - 1 || montree.height() >= place.height() - 1);
    }

    // Enter in the folder list only changes folder; Enter in the file list
    // chooses the selected file, as "&Ok" does.
    void entreeAuClavier()
    {
        mEtat.filtreMedia = QStringLiteral("*.BMP");
        mEtat.dossierTravail = mRacine.path() + QStringLiteral("/ailleurs");
        Ouvrir ouvrir(mContexte, Ouvrir::Mode::Copie);
        ouvrir.activeNavigation();
        ouvrir.show();
        auto *reps = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_répertoires"));
        auto *fichiers = ouvrir.findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        // LOIN.BMP is selected first, so a Return sent to the wrong list would choose it.
        fichiers->setCurrentRow(0);
        QCOMPARE(fichiers->currentItem()->text(), QStringLiteral("LOIN.BMP"));
        reps->setFocus();
        reps->setCurrentRow(reps->count() - 1);
        // Return in the folder list enters sous without choosing or closing.
        QTest::keyClick(reps, Qt::Key_Return);
        QCOMPARE(ouvrir.dossierCourant(), mRacine.path() + QStringLiteral("/ailleurs/sous"));
        QVERIFY(ouvrir.isVisible());
        QVERIFY(!ouvrir.choix());
        // Back up one folder with the keyboard, then choose the file.
        reps->setCurrentRow(reps->count() - 2);
        // The keypad Enter acts like Return.
        QTest::keyClick(reps, Qt::Key_Enter);
        QCOMPARE(ouvrir.dossierCourant(), mRacine.path() + QStringLiteral("/ailleurs"));
        QVERIFY(ouvrir.isVisible());
        fichiers->setFocus();
        fichiers->setCurrentRow(0);
        // Return in the file list chooses the selection and closes the dialog, as OK does.
        QTest::keyClick(fichiers, Qt::Key_Return);
        QCOMPARE(ouvrir.choix().value_or(QString()), QStringLiteral("LOIN.BMP"));
        QVERIFY(!ouvrir.isVisible());
    }
};

// Creates the application, runs the slots, and needs the moc output included for the Q_OBJECT
// class in this file.
QTEST_MAIN(TestOuvrir)
#include "test_ouvrir.moc"
