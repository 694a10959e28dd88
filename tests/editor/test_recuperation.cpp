// Unsaved work kept aside while the editor runs and offered back at the next
// start: the copy's file, the processes it belongs to, the folder's refused
// copies, the editor window taking work back, and the whole program stopped
// as a crash stops it.

#include "circuit/casecircuit.h"
#include "editeur.h"
#include "circuit/pplan.h"
#include "circuit/recuperationcircuit.h"
#include "recuperationediteur.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/recuperation.h"
#include "core/theme.h"
#include "fakes.h"
#include "outils.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace kav::essai;

namespace {

// Reference question file used by almost every test. It holds a first line, the title "Les
// animaux", then two questions, each followed by five answers and a dashed separator. Tests
// compare the file's bytes against it to prove the file on disk was left untouched.
const QByteArray kSerie = lignes({"002"_s, "Les animaux"_s,
                                  "Quel animal miaule ?"_s, "Le chat"_s, "Le chien"_s, "La vache"_s, "Le coq"_s, "Le canard"_s, "-----"_s,
                                  "Quel animal pond ?"_s, "La poule"_s, "Le chat"_s, "Le chien"_s, "Le cheval"_s, "Le lapin"_s, "-----"_s});

// The copies of a recovery folder (the refused ones left out).
QStringList copies(const QString &dossier)
{
    QStringList trouvees;
    // entryInfoList does not descend into subfolders, so files moved into "anciennes" are not
    // counted here. The same helper pointed at that subfolder counts the refused copies. A missing
    // folder simply yields an empty list.
    for (const QFileInfo &f : QDir(dossier).entryInfoList({"*.recup"_s}, QDir::Files))
        trouvees.append(f.filePath());
    return trouvees;
}

// A process that no longer runs: started, ended and reaped.
qint64 pidTermine()
{
    // The process is started and waited on, so its number belongs to nothing this test still runs.
    QProcess p;
    p.start("true"_s, {});
    p.waitForFinished();
    // When processId reports no positive number, a fixed number is returned instead, so callers
    // always get a non-zero pid.
    return p.processId() > 0 ? p.processId() : 0x7ffffff0;
}

// Builds a copy as the editor would keep it. The title comes from the original path and the
// content's second line; for mSerie with kSerie, copieRelue expects "SERIE_03 — Les animaux".
CopieRecuperation copieDe(const QString &original, const Processus &auteur, const QDateTime &moment,
                          const QByteArray &contenu)
{
    CopieRecuperation c;
    c.original = original;
    c.moment = moment;
    c.auteur = auteur;
    // value(1) gives an empty string when the content has fewer than two lines, so the title still
    // gets built.
    c.titre = RecuperationEditeur::titre(original, decoupe_lignes(contenu).value(1));
    // The fingerprint is taken from the file as it is now. Tests that need a file changed since
    // the work began overwrite it afterwards, as reprise does.
    c.origine = EmpreinteFichier::de(original);
    c.contenu = contenu;
    return c;
}

// Keeps every field of the current process except the pid. Only the ended process number marks it
// as gone, which is the "terminé" case that processus expects to be not running.
Processus mort()
{
    Processus p = Processus::courant();
    p.pid = pidTermine();
    return p;
}

// One run of the real program started by lance.
struct Programme
{
    QProcess processus;
    QString sortie;
};

} // namespace

// Each test gets a fresh editor and recovery object from init. The copies folder, themes and XDG
// data are wiped in between, so copies left by one test never reach the next.
class TestRecuperation : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    QString mThemes;
    QString mSerie;
    QString mRecup;
    // Fake services: scripted message answers (reponses, choixScriptes, reponseParDefaut) and a
    // fixed clock whose instant stamps copies and refusals.
    FakeServices mFakes;
    // mContexte.etat points at this member, so resetting it by assignment keeps that pointer valid
    // across editors.
    EtatEditeur mEtat;
    ContexteEditeur mContexte;
    std::unique_ptr<Editeur> mEditeur;
    // Holds a reference to *mEditeur, so it is always destroyed before the editor.
    std::unique_ptr<RecuperationEditeur> mRecuperation;

    // The real program (with the test driver) on the temporary tree, driven
    // by a script of commands, with its user folders in the temporary folder.
    void lance(Programme &p, const QStringList &commandes, const QString &nom)
    {
        // The script sits in the temporary root and is named per run, so two runs in one test do
        // not overwrite each other's commands.
        const QString script = mRacine.path() + "/"_s + nom;
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One command per line with a trailing newline, so the last command is terminated like the
        // others.
        f.write(commandes.join(QLatin1Char('\n')).toUtf8() + '\n');
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM"_s, "offscreen"_s);
        // XDG_DATA_HOME and HOME redirect the child's user folders into the temporary root. That
        // is why dossierProgramme finds its copies under "xdg".
        env.insert("XDG_DATA_HOME"_s, mRacine.path() + "/xdg"_s);
        env.insert("HOME"_s, mRacine.path() + "/maison"_s);
        env.insert("KAVRILO_ESSAI_SCRIPT"_s, script);
        p.processus.setProcessEnvironment(env);
        // Starts the test build, not the shipped one, on the same tree whose theme file the test
        // edits.
        p.processus.start(QStringLiteral(KAV_EDITEUR_ESSAI), {"--dossier"_s, mRacine.path() + "/arbre"_s});
        QVERIFY(p.processus.waitForStarted());
    }

    // Where the spawned program keeps its copies: the XDG data folder set by lance plus
    // "Editeur/recuperation".
    QString dossierProgramme() const { return mRacine.path() + "/xdg/Editeur/recuperation"_s; }

    void nouvelEditeur()
    {
        // Recovery first, since it refers to the editor being destroyed next.
        mRecuperation.reset();
        mEditeur.reset();
        mEtat = EtatEditeur();
        mEditeur = std::make_unique<Editeur>(mContexte);
        // Uses the fake clock, so copy times and refusal dates equal mFakes.horloge.instant rather
        // than the real time.
        mRecuperation = std::make_unique<RecuperationEditeur>(*mEditeur, mRecup, mFakes.horloge);
        // Shown so that isVisible tells whether closing actually happened in laisserLeTravail.
        mEditeur->show();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode keeps QStandardPaths lookups in this process away from the user's real
        // folders.
        QStandardPaths::setTestModeEnabled(true);
        const QString arbre = mRacine.path() + "/arbre"_s;
        mThemes = arbre + "/themes"_s;
        QDir().mkpath(arbre + "/circuits"_s);
        // The global folders need a trailing slash, since other code appends names to them
        // directly.
        dossiers().programme = arbre + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mRecup = mRacine.path() + "/recuperation"_s;
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    void init()
    {
        // Themes, copies and the child's XDG data are wiped each time. Copies and the anciennes
        // folder from one test would otherwise be offered or counted in the next.
        QDir(mThemes).removeRecursively();
        QDir(mRecup).removeRecursively();
        QDir(mRacine.path() + "/xdg"_s).removeRecursively();
        mSerie = theme(mThemes, "ANIMAUX"_s, "Les animaux"_s) + "/QUESTION/SERIE_03.TXT"_s;
        // The series file is written fresh, so every test starts from exactly kSerie on disk.
        QVERIFY(ecrit(mSerie, kSerie));
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.choixScriptes.clear();
        // With no queued answer, the fake answers Oui, so proposeAuDemarrage restores the work
        // unless a test queues otherwise.
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        // Fixed instant; questions show it as "13/12 à 10:42", and copies dated three days earlier
        // show "10/12 à 10:42".
        mFakes.horloge.instant = QDateTime(QDate(2026, 12, 13), QTime(10, 42));
        nouvelEditeur();
    }

    void cleanup()
    {
        // Pending modal handlers are cancelled before the widgets they wait for are destroyed.
        annuleModaux();
        mRecuperation.reset();
        mEditeur.reset();
    }

    // ---- The copy's file ----

    void copieRelue()
    {
        // The extra line "x" makes the content differ from the file, so the round trip is checked
        // on real changes.
        CopieRecuperation c = copieDe(mSerie, Processus::courant(), mFakes.horloge.instant, kSerie + "x\r\n");
        // Typed lines with characters beyond plain ASCII must come back unchanged from serialise
        // and depuis.
        c.lignesTapees = QStringList{"002"_s, "Les flèches → et ←"_s};
        const std::optional<CopieRecuperation> relue = CopieRecuperation::depuis(c.serialise());
        QVERIFY(relue);
        QCOMPARE(relue->original, c.original);
        QCOMPARE(relue->moment, c.moment);
        QCOMPARE(relue->auteur.pid, c.auteur.pid);
        QCOMPARE(relue->auteur.demarrage, c.auteur.demarrage);
        QCOMPARE(relue->auteur.programme, c.auteur.programme);
        // Guards against comparing two empty launch values, which would pass without proving
        // anything.
        QVERIFY(!c.auteur.lancement.isEmpty());
        QCOMPARE(relue->auteur.lancement, c.auteur.lancement);
        QCOMPARE(relue->titre, "SERIE_03 — Les animaux"_s);
        QVERIFY(relue->origine == c.origine);
        QVERIFY(relue->origine.existe());
        // The fingerprint carries the size the file had when the copy was made, here the length of
        // kSerie.
        QCOMPARE(relue->origine.taille(), qint64(kSerie.size()));
        QCOMPARE(relue->contenu, c.contenu);
        QCOMPARE(relue->lignes(), c.lignesTapees);
        // The question joins the title and the copy's moment, formatted as dd/MM à hh:mm.
        QCOMPARE(question_recuperation(*relue),
                 "Des modifications non enregistrées de « SERIE_03 — Les animaux » (13/12 à 10:42) "
                 "ont été retrouvées. Les rétablir ?"_s);
    }

    void pasUneCopie_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Damaged rows are derived from this good serialisation by text replacement. They rely on
        // the serialiser writing keys with a space after the colon; otherwise the replacements
        // change nothing.
        const QByteArray bonne = copieDe(mSerie, Processus::courant(), QDateTime::currentDateTime(), kSerie).serialise();
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("objet vide") << QByteArray("{}");
        // Cut in the middle, so the document is never complete.
        QTest::newRow("coupée") << bonne.left(bonne.size() / 2);
        QTest::newRow("autre format") << QByteArray(bonne).replace("\"format\": 1", "\"format\": 7");
        // The inserted characters sit at the start of the encoded content, so only the content
        // fails to decode while the rest stays well formed.
        QTest::newRow("contenu abîmé") << QByteArray(bonne).replace("\"contenu\": \"", "\"contenu\": \"%%");
        QTest::newRow("sans original") << QByteArray(bonne).replace("\"original\"", "\"ailleurs\"");
        // The explicit size keeps the bytes that follow the zero byte.
        QTest::newRow("octets") << QByteArray("\xff\xfe\x00{\"format\":1", 14);
    }

    void pasUneCopie()
    {
        QFETCH(QByteArray, octets);
        QVERIFY(!CopieRecuperation::depuis(octets));
        // In the folder, it is set aside, never offered and never a crash.
        QVERIFY(ecrit(mRecup + "/questionnaire-abime.recup"_s, octets));
        // An unreadable file is not returned as a forsaken copy. It is moved into anciennes, so it
        // is not examined again on every start.
        QVERIFY(DossierRecuperation(mRecup).delaissees(mFakes.horloge.instant).isEmpty());
        QVERIFY(copies(mRecup).isEmpty());
        QVERIFY(QFile::exists(mRecup + "/anciennes/questionnaire-abime.recup"_s));
    }

    // Numbers no 64-bit integer holds, as a damaged or hand-made copy may
    // carry: read as 0, never cast out of range.
    void nombresHorsLimites()
    {
        QByteArray octets =
            copieDe(mSerie, Processus::courant(), mFakes.horloge.instant, kSerie).serialise();
        // Checks the pid key is present, so the replacement below really alters the copy.
        const QRegularExpression pid("\"pid\": [0-9]+"_s);
        QVERIFY(QString::fromUtf8(octets).contains(pid));
        octets = QString::fromUtf8(octets).replace(pid, "\"pid\": 1e300"_s).toUtf8();
        // The huge negative size is inserted, and the old size value stays behind under the key
        // "x". The document therefore stays valid and only the range is tested.
        octets.replace("\"taille\": ", "\"taille\": -1e300, \"x\": ");
        const std::optional<CopieRecuperation> c = CopieRecuperation::depuis(octets);
        QVERIFY(c);
        // A pid of 1e300 comes back as 0 rather than a wrapped or clamped value.
        QCOMPARE(c->auteur.pid, qint64(0));
        QCOMPARE(c->origine.taille(), qint64(0));
    }

    // ---- Whose copy it is ----

    void processus_data()
    {
        QTest::addColumn<int>("cas");
        QTest::addColumn<bool>("enCours");
        QTest::newRow("celui-ci") << 0 << true;
        QTest::newRow("terminé") << 1 << false;
        QTest::newRow("autre machine") << 2 << true;
        // Only the boot identifier and pid differ from this process.
        QTest::newRow("démarrage précédent") << 3 << false;
        // The number of a process that ended, given since to another program.
        QTest::newRow("numéro repris") << 4 << false;
        QTest::newRow("un autre en cours, même programme") << 5 << true;
        // The number given again to the same program, started later.
        QTest::newRow("même programme, lancé après") << 6 << false;
        QTest::newRow("ce numéro-ci, lancé avant") << 7 << false;
    }

    // Each case starts from the current process and changes one or two fields. enCours must then
    // say whether that identity still runs.
    void processus()
    {
        QFETCH(int, cas);
        QFETCH(bool, enCours);
        Processus p = Processus::courant();
        QVERIFY(p.pid > 0);
        QProcess autre;
        switch (cas) {
        case 1: p.pid = pidTermine(); break;
        // An ended pid on another host still counts as running: another machine's processes cannot
        // be checked from here.
        case 2: p.pid = pidTermine(); p.hote += "-salle2"_s; break;
        // The boot identifier is replaced with a fixed one and the pid set to 1. The case expects
        // that identity to be treated as not running.
        case 3: p.demarrage = "00000000-0000-0000-0000-000000000000"_s; p.pid = 1; break;
        case 4:
        case 5:
        case 6:
            // A process that really runs, so only the program name and launch value decide the
            // outcome in cases 4 to 6.
            autre.start("sleep"_s, {"30"_s});
            QVERIFY(autre.waitForStarted());
            p.pid = autre.processId();
            // Case 4 names a different program for that running pid, so the number counts as
            // reused. Cases 5 and 6 name the real one.
            p.programme = cas == 4 ? "Editeur"_s : "sleep"_s;
            // An empty launch value in cases 4 and 5 does not cause rejection. The value "1" in
            // case 6 makes the identity a later start of the same program.
            p.lancement = cas == 6 ? "1"_s : QString();
            break;
        // The current pid, but with a launch value that does not match this process.
        case 7: p.lancement = "1"_s; break;
        default: break;
        }
        QCOMPARE(p.enCours(), enCours);
        // Only cases 4 to 6 started the sleep process; it is killed so it does not outlive the
        // test.
        if (autre.state() != QProcess::NotRunning) {
            autre.kill();
            autre.waitForFinished();
        }
    }

    // ---- The folder ----

    // Only the copies of processes that ended are offered; a refused one goes
    // to "anciennes", dated at the refusal, and what lay there more than 30
    // days is deleted at start.
    void refusEtAnciennes()
    {
        const DossierRecuperation dossier(mRecup);
        const QDateTime maintenant = mFakes.horloge.instant;
        // A copy owned by this live process: it must neither be offered nor moved.
        const CopieRecuperation vivante = copieDe(mSerie, Processus::courant(), maintenant.addSecs(-60), kSerie + "a\r\n");
        // Dated three days back from 13/12 10:42, so the question must read "10/12 à 10:42".
        const CopieRecuperation perdue = copieDe(mSerie, mort(), maintenant.addDays(-3), kSerie + "b\r\n");
        QVERIFY(dossier.ecrit(vivante));
        QVERIFY(dossier.ecrit(perdue));
        QVERIFY(ecrit(dossier.anciennes() + "/vieille.recup"_s, "31 jours"));
        QVERIFY(ecrit(dossier.anciennes() + "/recente.recup"_s, "29 jours"));
        // The file is opened for writing because setFileTime needs a handle that may change it.
        const auto date = [](const QString &chemin, const QDateTime &quand) {
            QFile f(chemin);
            return f.open(QIODevice::ReadWrite) && f.setFileTime(quand, QFileDevice::FileModificationTime);
        };
        QVERIFY(date(dossier.anciennes() + "/vieille.recup"_s, maintenant.addDays(-31)));
        QVERIFY(date(dossier.anciennes() + "/recente.recup"_s, maintenant.addDays(-29)));

        // Refuses the one offer, which moves that copy into anciennes.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Non);
        mRecuperation->proposeAuDemarrage(mFakes.messages);

        QCOMPARE(mFakes.messages.textes(),
                 QStringList{"Des modifications non enregistrées de « SERIE_03 — Les animaux » (10/12 à 10:42) "
                             "ont été retrouvées. Les rétablir ?"_s});
        QCOMPARE(mFakes.messages.appels.first().boutons, Messages::Boutons::OuiNon);
        QCOMPARE(mEditeur->etat(), Editeur::Etat::AucunQuestionnaire);
        // The live editor's copy stays where it is.
        QCOMPARE(copies(mRecup), QStringList{dossier.fichierPour(vivante.genre, mSerie, vivante.auteur)});
        const QString miseDeCote =
            dossier.anciennes() + "/"_s + QFileInfo(dossier.fichierPour(perdue.genre, mSerie, perdue.auteur)).fileName();
        QVERIFY(QFile::exists(miseDeCote));
        // Dated at the fake clock's instant, not the real time and not the copy's own moment.
        QCOMPARE(QFileInfo(miseDeCote).lastModified(), maintenant);
        // 31 days old at start, so the purge during proposeAuDemarrage removed it; the 29-day one
        // stays.
        QVERIFY(!QFile::exists(dossier.anciennes() + "/vieille.recup"_s));
        QVERIFY(QFile::exists(dossier.anciennes() + "/recente.recup"_s));
        QCOMPARE(lit(mSerie), kSerie);

        // 31 days after the refusal, it goes too.
        QCOMPARE(dossier.purge(maintenant.addDays(31)), 2);
        QVERIFY(!QFile::exists(miseDeCote));
    }

    // ---- The window ----

    // Taken back: the work is open as unsaved changes and the theme is not
    // touched; the copy passes to this editor, keeping the file's state from
    // when the work began, and the save writes the work.
    void reprise()
    {
        FicheQuestion f;
        f.question = "Qui vole vers le sud → en hiver ?"_s;
        f.reponses = {"L'hirondelle"_s, "La poule"_s, "Le chat"_s, "Le chien"_s, "La vache"_s};
        const QStringList tapees = lignes_questionnaire("Les oiseaux"_s, {f});
        // The author has ended, so this copy is offered at start.
        CopieRecuperation perdue = copieDe(mSerie, mort(), mFakes.horloge.instant, assemble_lignes(tapees));
        perdue.lignesTapees = tapees;
        // Size 1 while the modification time and hash are kept. The file on disk no longer matches
        // the recorded state, which the save must notice later.
        perdue.origine = EmpreinteFichier(true, 1, perdue.origine.modification(), perdue.origine.hachage()); // the file has changed since that work began
        const DossierRecuperation dossier(mRecup);
        QVERIFY(dossier.ecrit(perdue));
        const QString ancienne = dossier.fichierPour(perdue.genre, mSerie, perdue.auteur);

        // No answer is queued, so the default Oui takes the work back.
        mRecuperation->proposeAuDemarrage(mFakes.messages);

        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        QCOMPARE(mEditeur->cheminQuestionnaire(), mSerie);
        QCOMPARE(mEditeur->findChild<QPlainTextEdit *>("saisie_question"_s)->toPlainText(), f.question);
        QCOMPARE(mEditeur->findChild<QLineEdit *>("etiqu_questionnaire"_s)->text(), "Les oiseaux"_s);
        // The images folder is derived from the theme holding the original file.
        QCOMPARE(mEtat.dossierImages, mThemes + "/ANIMAUX/IMAGES/"_s);
        QVERIFY(mEditeur->modificationsNonEnregistrees());
        QCOMPARE(lit(mSerie), kSerie);

        // Taking back hands the copy to this editor's guard, which writes its own file under this
        // process. The old copy is removed.
        const QString mienne = mRecuperation->gardien().fichierCopie();
        QVERIFY(!mienne.isEmpty());
        QCOMPARE(copies(mRecup), QStringList{mienne});
        const std::optional<CopieRecuperation> relue = CopieRecuperation::depuis(lit(mienne));
        QVERIFY(relue);
        QCOMPARE(relue->auteur.pid, QCoreApplication::applicationPid());
        // The recorded state comes over unchanged, so the save still compares against the state
        // from when the work began.
        QCOMPARE(relue->origine.taille(), qint64(1));
        QCOMPARE(relue->lignes(), tapees);
        QVERIFY(!QFile::exists(ancienne));

        // The character the file cannot hold is still there, and the save
        // asks about it as for anything typed.
        quandModal("hors_codage"_s, [](QWidget *w) { w->close(); });
        QVERIFY(!mEditeur->enregistrerQuestionnaire());
        QCOMPARE(lit(mSerie), kSerie);
        mEditeur->findChild<QPlainTextEdit *>("saisie_question"_s)->setPlainText("Qui vole vers le sud en hiver ?"_s);
        // The file is no longer what the work began from: the save asks.
        mFakes.messages.choixScriptes.enqueue(1);
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        QCOMPARE(mFakes.messages.appels.last().noms,
                 (QStringList{"Enregistrer sous un autre numéro"_s, "Remplacer quand même"_s, "Annuler"_s}));
        f.question = "Qui vole vers le sud en hiver ?"_s;
        QCOMPARE(lit(mSerie), assemble_lignes(lignes_questionnaire("Les oiseaux"_s, {f})));
        // A short delay lets the guard notice that the work now matches the file and remove its
        // copy; QTRY polls until then.
        mRecuperation->gardien().setDelai(10);
        QTRY_VERIFY(copies(mRecup).isEmpty());
    }

    // The copy follows the work within the delay, also while the teacher
    // keeps typing; back to what the file holds, it goes.
    void copieSuitLesChangements()
    {
        // 400 ms between a change and its copy.
        mRecuperation->gardien().setDelai(400);
        mEditeur->ouvrirContenu(mSerie, decoupe_lignes(kSerie));
        // Opened content equal to the file is not unsaved work, so no copy appears even after the
        // delay.
        QTest::qWait(600);
        QVERIFY(copies(mRecup).isEmpty());

        auto *question = mEditeur->findChild<QPlainTextEdit *>("saisie_question"_s);
        QElapsedTimer chrono;
        chrono.start();
        QString texte = "Quel animal ronronne"_s;
        // Typing every 50 ms never leaves a pause as long as the delay. The copy must still appear
        // within one second, so the delay counts from the first pending change, not the last.
        while (copies(mRecup).isEmpty() && chrono.elapsed() < 2000) {
            texte += QLatin1Char('.');
            question->setPlainText(texte);
            QTest::qWait(50);
        }
        // Waits for the write in progress, so the file read next is complete.
        mRecuperation->gardien().attend();
        QVERIFY2(chrono.elapsed() < 1000, "the copy waited for the typing to stop");
        const std::optional<CopieRecuperation> c = CopieRecuperation::depuis(lit(copies(mRecup).value(0)));
        QVERIFY(c);
        QVERIFY(c->contenu.contains("Quel animal ronronne."));
        QVERIFY(c->origine == EmpreinteFichier::de(mSerie));
        QCOMPARE(c->moment, mFakes.horloge.instant);

        // Back to the file's own first question: the content matches the file again and the copy
        // is removed.
        question->setPlainText("Quel animal miaule ?"_s);
        QTRY_VERIFY(copies(mRecup).isEmpty());
    }

    // A copy that the file already holds (saved just before the end) is not
    // offered, and goes.
    void dejaEnregistree()
    {
        const DossierRecuperation dossier(mRecup);
        // The content equals the file, so there is nothing to restore even though its author has
        // ended.
        QVERIFY(dossier.ecrit(copieDe(mSerie, mort(), mFakes.horloge.instant, kSerie)));
        mRecuperation->proposeAuDemarrage(mFakes.messages);
        QVERIFY(mFakes.messages.appels.isEmpty());
        QVERIFY(copies(mRecup).isEmpty());
        // Such a copy is deleted outright, not set aside, so the anciennes folder is never even
        // created.
        QVERIFY(!QDir(dossier.anciennes()).exists());
    }

    // Leaving unsaved work, however it is left: "Enregistrer" writes it and
    // its copy goes; "Ne pas enregistrer" keeps the copy with the refused
    // ones, as it was last typed; "Annuler" keeps both the window and the
    // copy.
    void laisserLeTravail_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<int>("choix");
        // Four ways of leaving times three answers, twelve rows. choix is the index of the button
        // in the order checked below.
        for (const char *comment : {"quitter", "echap", "fermer", "ouvrir"}) {
            QTest::addRow("%s, enregistrer", comment) << QString::fromLatin1(comment) << 0;
            QTest::addRow("%s, ne pas enregistrer", comment) << QString::fromLatin1(comment) << 1;
            QTest::addRow("%s, annuler", comment) << QString::fromLatin1(comment) << 2;
        }
    }

    void laisserLeTravail()
    {
        QFETCH(QString, comment);
        QFETCH(int, choix);
        // A short delay first, so the initial copy exists quickly.
        mRecuperation->gardien().setDelai(10);
        QVERIFY(mEditeur->ouvreQuestionnaire(mSerie));
        mEditeur->findChild<QPlainTextEdit *>("saisie_question"_s)->setPlainText("Quel animal ronronne ?"_s);
        QTRY_COMPARE(copies(mRecup).size(), 1);
        const QString copie = copies(mRecup).first();
        // The last keys typed reach the copy too, even before its delay.
        mRecuperation->gardien().setDelai(60000);
        mEditeur->findChild<QLineEdit *>("Saisie_réponse(1)"_s)->setText("Le tigre"_s);

        mFakes.messages.choixScriptes.enqueue(choix);
        if (comment == QLatin1String("quitter"))
            mEditeur->quitter();
        else if (comment == QLatin1String("echap"))
            QTest::keyClick(mEditeur->findChild<QPlainTextEdit *>("saisie_question"_s), Qt::Key_Escape);
        else if (comment == QLatin1String("fermer"))
            mEditeur->close();
        else {
            // The file chooser is closed, so after the save question nothing else gets opened.
            quandModal("choix_fichier"_s, [](QWidget *w) { w->close(); });
            mEditeur->ouvrir();
        }
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{"Enregistrer les modifications de « SERIE_03 — Les animaux » ?"_s});
        QCOMPARE(mFakes.messages.appels.first().noms,
                 (QStringList{"Enregistrer"_s, "Ne pas enregistrer"_s, "Annuler"_s}));
        const bool parti = choix != 2;
        // Opening keeps the window. Whether the questionnaire is still open shows whether the work
        // was left.
        if (comment == QLatin1String("ouvrir"))
            QCOMPARE(mEditeur->etat() == Editeur::Etat::QuestionnaireOuvert, !parti);
        else
            QCOMPARE(mEditeur->isVisible(), !parti);
        // What main does once the window is closed.
        if (parti && comment != QLatin1String("ouvrir"))
            mRecuperation->termine();
        // Waits for any write or move still running before the folders are inspected.
        mRecuperation->gardien().attend();

        const QString anciennes = DossierRecuperation(mRecup).anciennes();
        const LectureQuestionnaire lu = lit_questionnaire(mSerie);
        switch (choix) {
        case 0:
            QCOMPARE(lu.fiches.value(0).question, "Quel animal ronronne ?"_s);
            QCOMPARE(lu.fiches.value(0).reponses[1], "Le tigre"_s);
            mRecuperation->gardien().setDelai(10);
            QTRY_VERIFY(copies(mRecup).isEmpty());
            QVERIFY(copies(anciennes).isEmpty());
            break;
        case 1: {
            QCOMPARE(lit(mSerie), kSerie);
            QVERIFY(copies(mRecup).isEmpty());
            QCOMPARE(copies(anciennes).size(), 1);
            const std::optional<CopieRecuperation> c = CopieRecuperation::depuis(lit(copies(anciennes).first()));
            QVERIFY(c);
            // The copy holds the second answer typed just before leaving, after the first answer
            // "Le chat".
            QVERIFY(c->contenu.contains("Quel animal ronronne ?\r\nLe chat\r\nLe tigre\r\n"));
            // Dated at the refusal: it waits its 30 days from now.
            QCOMPARE(QFileInfo(copies(anciennes).first()).lastModified(), mFakes.horloge.instant);
            break;
        }
        default:
            QCOMPARE(lit(mSerie), kSerie);
            // Same file name: the copy was neither removed nor moved.
            QCOMPARE(copies(mRecup), QStringList{copie});
            QVERIFY(copies(anciennes).isEmpty());
            break;
        }
    }

    // The circuit editor keeps its drawing aside too; taken back, it opens
    // as unsaved changes, and closing it removes the copies.
    void circuit()
    {
        // The circuit editor reads its copies folder from the shared state, so it must be set
        // before PPlan is built.
        mEtat.dossierRecuperation = mRecup;
        QStringList codes;
        {
            // The block scope destroys the plan without quitter, leaving its copy behind as a
            // crash would.
            PPlan plan(mContexte);
            plan.setGlisserReel(false);
            auto *recuperation = plan.findChild<RecuperationCircuit *>();
            QVERIFY(recuperation);
            recuperation->gardien().setDelai(10);
            // A piece is dragged from the palette, then the square's deposee signal is sent as a
            // drop would send it.
            const auto pose = [&plan](int piece, int carre) {
                plan.commenceGlisser(plan.piecePalette(piece));
                Q_EMIT plan.carre(carre)->deposee(plan.carre(carre));
            };
            pose(7, 9);
            pose(1, 10);
            QTRY_VERIFY(!recuperation->gardien().fichierCopie().isEmpty());
            recuperation->gardien().attend();
            // Square 9 holds code index 8 and square 10 index 9, so a square n maps to index n-1.
            QCOMPARE(plan.plan().codes().value(8), "07"_s);
            QCOMPARE(plan.plan().codes().value(9), "01"_s);
            // The drawing's lines: every piece, on a loop or not.
            codes = plan.edition().lignesDessin();
            // Gone without closing, as in a crash.
        }
        QCOMPARE(copies(mRecup).size(), 1);
        std::optional<CopieRecuperation> copie = CopieRecuperation::depuis(lit(copies(mRecup).first()));
        QVERIFY(copie);
        QCOMPARE(copie->genre, CopieRecuperation::Genre::Circuit);
        QCOMPARE(copie->lignes(), codes);
        QVERIFY(QFile::remove(copies(mRecup).first()));
        // The copy is rewritten under an ended author, so the next start offers it.
        copie->auteur = mort();
        QVERIFY(DossierRecuperation(mRecup).ecrit(*copie));

        QStringList vus;
        bool modifie = false;
        // Runs when the circuit editor opens modally: it records the restored lines and modified
        // flag, then quits, which raises the save question.
        quandModal("p_plan"_s, [&](QWidget *w) {
            auto *plan = static_cast<PPlan *>(w);
            vus = plan->edition().lignesDessin();
            modifie = plan->edition().modifie();
            plan->quitter();
        });
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        // Oui takes the drawing back; index 1 then answers "Ne pas enregistrer".
        mFakes.messages.choixScriptes.enqueue(1);
        mRecuperation->proposeAuDemarrage(mFakes.messages);
        QCOMPARE(mFakes.messages.textes(),
                 (QStringList{"Des modifications non enregistrées de « nouveau circuit » (13/12 à 10:42) "
                              "ont été retrouvées. Les rétablir ?"_s,
                              "Enregistrer les modifications de « nouveau circuit » ?"_s}));
        QCOMPARE(vus, codes);
        QVERIFY(modifie);
        // Not saved by choice: the drawing waits with the refused copies.
        QVERIFY(copies(mRecup).isEmpty());
        QCOMPARE(copies(DossierRecuperation(mRecup).anciennes()).size(), 1);
        // No circuit file was written, since the save was declined.
        QVERIFY(QDir(dossiers().circuits).entryList(QDir::Files).isEmpty());
    }

    // ---- The whole program ----

    // Killed after the copy is written, the next start offers exactly that
    // work; taken back and saved, the file holds it.
    void apresUnArretBrutal()
    {
        Programme premier;
        // The script opens the series, moves to the second question, edits it and its first
        // answer, renames the title, then waits long enough to be killed mid-work.
        lance(premier, {"ouvrir\t"_s + mSerie, "suivant"_s, "question\tQuel animal aboie ?"_s,
                        "reponse\t0\tLe chien"_s, "intitule\tLes animaux de la ferme"_s, "attendre\t60000"_s},
              "premier.txt"_s);
        QByteArray attendu;
        {
            QStringList l = decoupe_lignes(kSerie);
            // Index 1 is the title; the second question's text and first answer sit at indices 9
            // and 10 of kSerie.
            l[1] = "Les animaux de la ferme"_s;
            l[9] = "Quel animal aboie ?"_s;
            l[10] = "Le chien"_s;
            attendu = assemble_lignes(l);
        }
        // The copy's content is what a save would write.
        std::optional<CopieRecuperation> copie;
        QElapsedTimer chrono;
        chrono.start();
        // Earlier copies may hold only some of the edits, so the folder is polled until a copy
        // matches everything or 30 s pass.
        while (chrono.elapsed() < 30000) {
            const QStringList trouvees = copies(dossierProgramme());
            if (!trouvees.isEmpty())
                copie = CopieRecuperation::depuis(lit(trouvees.first()));
            if (copie && copie->contenu == attendu)
                break;
            QTest::qWait(100);
        }
        QVERIFY2(copie, "no copy written");
        QCOMPARE(copie->contenu, attendu);
        // The copy belongs to the killed child, not to this test process.
        QCOMPARE(copie->auteur.pid, premier.processus.processId());
        QCOMPARE(copie->titre, "SERIE_03 — Les animaux de la ferme"_s);
        QVERIFY(copie->origine == EmpreinteFichier::de(mSerie));
        // Killed, not quit, so no leaving path runs and the copy stays in place.
        premier.processus.kill();
        QVERIFY(premier.processus.waitForFinished());
        QCOMPARE(lit(mSerie), kSerie);

        Programme second;
        // Oui takes the work back; the save then writes it and quitting finds nothing unsaved.
        lance(second, {"repondre\tOui"_s, "attendre\t500"_s, "enregistrer"_s, "attendre\t500"_s, "quitter"_s},
              "second.txt"_s);
        QVERIFY(second.processus.waitForFinished(60000));
        QCOMPARE(second.processus.exitCode(), 0);
        const QString sortie = QString::fromUtf8(second.processus.readAllStandardOutput());
        // The child used the real clock, so the expected moment is taken from the copy itself.
        const QString moment = copie->moment.toString("dd/MM"_s) + " à "_s + copie->moment.toString("hh:mm"_s);
        // The driver prints each message it answers. Only the restore question appears, so the
        // save did not ask about a changed file, because the fingerprint still matches.
        QCOMPARE(sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"message\tDes modifications non enregistrées de « SERIE_03 — Les animaux de la ferme » ("_s
                                  + moment + ") ont été retrouvées. Les rétablir ?"_s}));
        QCOMPARE(lit(mSerie), attendu);
        QVERIFY(copies(dossierProgramme()).isEmpty());
    }

    // The shipped program follows no script: the test driver and the
    // variable that starts it are in the test build only.
    void programmeSansPiloteDEssai()
    {
        QFile programme(QStringLiteral(KAV_EDITEUR));
        QVERIFY(programme.open(QIODevice::ReadOnly));
        const QByteArray octets = programme.readAll();
        // A minimum size shows that the real program was read, not an empty or wrong file.
        QVERIFY(octets.size() > 100000);
        QVERIFY(!octets.contains("KAVRILO_ESSAI_SCRIPT"));
        QVERIFY(!octets.contains("ScriptEssai"));
        QFile essai(QStringLiteral(KAV_EDITEUR_ESSAI));
        QVERIFY(essai.open(QIODevice::ReadOnly));
        // The same search on the test build proves the string would be found if present.
        QVERIFY(essai.readAll().contains("KAVRILO_ESSAI_SCRIPT"));
    }

    // A clean quit without saving leaves no copy to offer: the work waits
    // with the refused copies.
    void quitterProprement()
    {
        Programme p;
        // The seven-second wait gives the guard time to write a copy before quitting. The save
        // question is then answered "Ne pas enregistrer".
        lance(p, {"ouvrir\t"_s + mSerie, "question\tQuel animal ronronne ?"_s, "attendre\t7000"_s, "quitter"_s,
                  "repondre\tNe pas enregistrer"_s},
              "propre.txt"_s);
        bool vue = false;
        // Polls while the child runs, since the copy exists only until the quit moves it.
        while (p.processus.state() != QProcess::NotRunning) {
            vue = vue || !copies(dossierProgramme()).isEmpty();
            QTest::qWait(50);
        }
        QVERIFY2(vue, "no copy was kept while the work was unsaved");
        QCOMPARE(p.processus.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.processus.exitCode(), 0);
        // A normal quit moves the copy into anciennes, so nothing is offered at the next start.
        QVERIFY(copies(dossierProgramme()).isEmpty());
        QCOMPARE(lit(mSerie), kSerie);
        const QStringList anciennes = copies(DossierRecuperation(dossierProgramme()).anciennes());
        QCOMPARE(anciennes.size(), 1);
        const std::optional<CopieRecuperation> c = CopieRecuperation::depuis(lit(anciennes.first()));
        QVERIFY(c);
        QVERIFY(c->contenu.contains("Quel animal ronronne ?"));
    }
};

// Supplies main, creates the application object the widgets need, and runs each private slot with
// init and cleanup around it.
QTEST_MAIN(TestRecuperation)
#include "test_recuperation.moc"
