// Two teachers on one shared tree: the lock an editor takes on the file it
// opens, the notice and the read-only state of a second editor, the takeover
// of a lock left by an editor that was killed, and the question asked before
// a save would replace a file changed on disk since it was read.

#include "themes/catalogue.h"
#include "controle/controlemedia.h"
#include "themes/creerepertoire.h"
#include "editeur.h"
#include "partage/exporttheme.h"
#include "controle/fenetreverification.h"
#include "garde/gardefichier.h"
#include "circuit/pplan.h"
#include "recuperationediteur.h"

#include "core/choixdossier.h"
#include "core/circuit.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/recuperation.h"
#include "core/theme.h"
#include "core/verrou.h"
#include "fakes.h"
#include "outils.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace kav::essai;
using namespace Qt::Literals::StringLiterals;

namespace {

// The whole text the fake messages must receive when a save finds the questionnaire changed on
// disk since it was opened. It is compared as a whole, so a change of wording in the editor must
// be made here too.
const QString kModifie = u"Le questionnaire a été modifié par ailleurs depuis que vous l'avez ouvert."_s;
// The three button names, in order. A number queued in choixScriptes picks from this list: 0 saves
// under another number, 1 replaces anyway, 2 cancels. The questionnaire and circuit tests check
// against it alike.
const QStringList kTroisChoix{u"Enregistrer sous un autre numéro"_s, u"Remplacer quand même"_s, u"Annuler"_s};

// A circuit that passes the loop check: a rectangle from the start square.
QStringList lignesRectangle()
{
    // Every one of the 35 entries starts as the "gg" filler, and only the eight set below make the
    // loop. ecrit_lignes writes this list and assemble_lignes rebuilds its bytes, so both sides of
    // the circuit comparisons come from one source.
    QStringList l(35, u"gg"_s);
    l[0] = u"de1109"_s;
    l[1] = u"oe0002"_s;
    l[2] = u"oe0003"_s;
    l[3] = u"os0004"_s;
    l[10] = u"no0005"_s;
    l[9] = u"eo0006"_s;
    l[8] = u"eo0007"_s;
    l[7] = u"en0008"_s;
    return l;
}

// The hidden files of a folder: the locks and nothing else, in these tests.
QStringList caches(const QString &dossier)
{
    // Files|Hidden lists visible files as well as hidden ones, so the dot filter below is what
    // leaves only the hidden names.
    QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden);
    // Erase-remove: drops every name not starting with a dot, for example "SERIE_01.TXT", and
    // keeps ".SERIE_01.TXT.verrou".
    noms.erase(std::remove_if(noms.begin(), noms.end(),
                              [](const QString &n) { return !n.startsWith(QLatin1Char('.')); }),
               noms.end());
    // Empty when the folder holds no hidden file or does not exist. The tests read that as "no
    // lock here".
    return noms;
}

// Another editor, in a process of its own, holding one questionnaire open.
class AutreEditeur
{
public:
    // Starts the helper program with "tient", the theme and the questionnaire. USER is replaced so
    // the lock it takes names that user, and the offscreen platform lets it run with no display.
    AutreEditeur(const QString &theme, const QString &questionnaire, const QString &utilisateur)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"USER"_s, utilisateur);
        mProcessus.setProcessEnvironment(env);
        // Taken just before the start, so the opening time the lock records falls between avant
        // and apres.
        avant = QDateTime::currentDateTime();
        // start returns at once. attendOuverture is what waits for the helper to have opened the
        // file.
        mProcessus.start(QStringLiteral(EDITEUR_VERROU), {u"tient"_s, theme, questionnaire});
    }
    // A helper still running when the object goes out of scope is killed, so no process is left
    // holding a lock after the test has ended.
    ~AutreEditeur()
    {
        if (mProcessus.state() != QProcess::NotRunning) {
            mProcessus.kill();
            mProcessus.waitForFinished(5000);
        }
    }

    // Its lines up to the one that says how it opened the file.
    QStringList attendOuverture()
    {
        // Reads line by line until the last line starts with "ouvert ". A helper that stays silent
        // for 20 seconds ends the loop, and the lines read so far are returned for the test to
        // compare. A second editor gives two lines, for example "message …" then "ouvert
        // lecture-seule".
        QStringList lignes;
        while (lignes.isEmpty() || !lignes.constLast().startsWith(QLatin1String("ouvert "))) {
            if (!mProcessus.canReadLine() && !mProcessus.waitForReadyRead(20000))
                break;
            while (mProcessus.canReadLine())
                lignes.append(QString::fromUtf8(mProcessus.readLine()).trimmed());
        }
        // The minute shown in a notice can be heure(avant) or heure(apres) when the clock turns a
        // minute while the helper opens. The two-editor test accepts both.
        apres = QDateTime::currentDateTime();
        return lignes;
    }
    // Compared with the pid that the lock file records, to tell whose lock it is.
    qint64 pid() const { return mProcessus.processId(); }
    bool ferme()
    {
        // "fin" on standard input asks the helper to close the file and end. The result is true
        // only if it exits within 20 seconds with code 0.
        mProcessus.write("fin\n");
        mProcessus.closeWriteChannel();
        return mProcessus.waitForFinished(20000) && mProcessus.exitCode() == 0;
    }
    // SIGKILL: no chance to release anything.
    void tue()
    {
        mProcessus.kill();
        mProcessus.waitForFinished(20000);
    }

    // Set by the constructor and by attendOuverture. Together they bound the opening time the
    // other editor's notice may show.
    QDateTime avant;
    QDateTime apres;

private:
    // The helper process. Its standard input receives the "fin" request, and its output lines are
    // read by attendOuverture.
    QProcess mProcessus;
};

} // namespace

class TestVerrous : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    // Root of the themes under the temporary folder. dossiers().themes points here for the whole
    // run.
    QString mThemes;
    // The ANIM theme folder, made again by init before each test.
    QString mAnim;
    // Stands in for the editor's services. Its messages record every call in appels, with its
    // text, buttons, button names and title, and answer from the reponses and choixScriptes queues
    // or reponseParDefaut.
    FakeServices mFakes;
    // Shared editor state. Every editor built here reads it through mContexte.etat, so a test that
    // sets a field, as lectureSeule, changes what the next editor does.
    EtatEditeur mEtat;
    // Wired once in initTestCase to mFakes' services and to the address of mEtat.
    ContexteEditeur mContexte;

    // "0%1" gives SERIE_01 to SERIE_09. A number of 10 or more would give SERIE_010, so the tests
    // keep to single digits.
    QString serie(int n) const { return mAnim + u"/QUESTION/SERIE_0%1.TXT"_s.arg(n); }
    QString questions() const { return mAnim + u"/QUESTION"_s; }

    // Each question gets five answers. The first answer is the question followed by "!", so
    // questionnaires with different questions give different bytes.
    static QList<FicheQuestion> fiches(const QStringList &questions)
    {
        QList<FicheQuestion> l;
        for (const QString &q : questions) {
            FicheQuestion f;
            f.question = q;
            f.reponses = {q + u"!"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s};
            l.append(f);
        }
        return l;
    }
    // The exact bytes the editor's save gives for that title and questions.
    QByteArray octetsDe(const QString &titre, const QStringList &questions) const
    {
        // Writes through the editor's own ecrit_questionnaire to a scratch file, then reads the
        // bytes back. Each call overwrites the same file. "?" on failure can never equal a saved
        // questionnaire, so the comparison fails where the write failed.
        const QString chemin = mRacine.path() + u"/modele.txt"_s;
        if (!ecrit_questionnaire(chemin, titre, fiches(questions)))
            return QByteArray("?");
        return lit(chemin);
    }
    // Builds the editor on mContexte, then fills mEtat's image, sound and question folders from
    // the ANIM theme. The editor sees these folders through the state it shares.
    std::unique_ptr<Editeur> editeur()
    {
        auto e = std::make_unique<Editeur>(mContexte);
        const DossiersTheme d = dossiers_du_theme(mAnim);
        mEtat.dossierImages = d.images;
        mEtat.dossierSons = d.sons;
        mEtat.dossierQuestions = d.questions;
        return e;
    }
    // Only hours and minutes, the precision of the holder notices these tests compare.
    static QString heure(const QDateTime &t) { return t.toString(u"HH:mm"_s); }
    // The lock records the host name, and the notices quote it as the "poste".
    static QString poste() { return QSysInfo::machineHostName(); }

private Q_SLOTS:
    // Test mode keeps QStandardPaths away from the user's real folders. dossiers() is pointed at
    // the temporary root, so the themes and CIRCUITS folders used here live there.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        mThemes = mRacine.path() + u"/themes"_s;
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    // Each test starts from the same tree: theme ANIM with SERIE_01 "Les chats" (two questions)
    // and SERIE_02 "Les chiens" (one question). The next free number is therefore 3, which the
    // save-elsewhere cases expect. The fake message queues are emptied, the default answer is Oui,
    // and the fake clock is set to now.
    void init()
    {
        QDir(mThemes).removeRecursively();
        QDir(mRacine.path() + u"/CIRCUITS"_s).removeRecursively();
        mAnim = theme(mThemes, u"ANIM"_s, u"Animaux"_s);
        QVERIFY(ecrit_questionnaire(serie(1), u"Les chats"_s, fiches({u"Miaou ?"_s, u"Ronron ?"_s})));
        QVERIFY(ecrit_questionnaire(serie(2), u"Les chiens"_s, fiches({u"Ouaf ?"_s})));
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.choixScriptes.clear();
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        mFakes.horloge.instant = QDateTime::currentDateTime();
        // An assignment, not a new object: mContexte.etat keeps pointing at mEtat.
        mEtat = EtatEditeur();
    }

    // ---- The lock itself ----

    void nomsDeVerrou_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("verrou");
        // Rows with true are lock names: a hidden name ending in ".verrou" in any case, with or
        // without a folder in front, and the ".rmlock" names built on such a lock. Rows with false
        // are a ".rmlock" on any other file, the questionnaire itself, an unhidden name, a hidden
        // name without the suffix, and a hidden folder.
        QTest::newRow("questionnaire") << u".SERIE_03.TXT.verrou"_s << true;
        QTest::newRow("circuit, capitales") << u".C001.TXT.VERROU"_s << true;
        QTest::newRow("dans un chemin") << u"/x/QUESTION/.SERIE_01.TXT.verrou"_s << true;
        QTest::newRow("retrait en cours") << u".SERIE_03.TXT.verrou.rmlock"_s << true;
        QTest::newRow("mis de côté pour être retiré") << u".SERIE_03.TXT.verrou.4242-9f3a.rmlock"_s << true;
        QTest::newRow("autre fichier en retrait") << u".CHAT.BMP.rmlock"_s << false;
        QTest::newRow("questionnaire lui-même") << u"SERIE_03.TXT"_s << false;
        QTest::newRow("non caché") << u"SERIE_03.TXT.verrou"_s << false;
        QTest::newRow("caché sans suffixe") << u".SERIE_03.TXT"_s << false;
        QTest::newRow("dossier caché") << u"/x/.verrou/CHAT.BMP"_s << false;
    }
    void nomsDeVerrou()
    {
        QFETCH(QString, nom);
        QFETCH(bool, verrou);
        QCOMPARE(Verrou::est_fichier_verrou(nom), verrou);
    }

    // The lock is named after the file's spelling on disk. A lowercase path and a mixed-case path
    // both lead to ".SERIE_01.TXT.verrou", so the second Verrou finds it held.
    void verrouAuNomReel()
    {
        // Two editors spelling the file differently meet on one lock.
        QCOMPARE(Verrou::chemin_verrou(mAnim + u"/question/serie_01.txt"_s),
                 QFileInfo(serie(1)).absolutePath() + u"/.SERIE_01.TXT.verrou"_s);
        Verrou a(serie(1));
        QCOMPARE(a.prend(), Verrou::Etat::Tenu);
        Verrou b(mAnim + u"/question/Serie_01.Txt"_s);
        QCOMPARE(b.prend(), Verrou::Etat::TenuAilleurs);
    }

    void verrouTenuPuisLibere()
    {
        // USER is set so the holder read back below can be compared with a known name.
        qputenv("USER", "paul");
        Verrou a(serie(1));
        // One second of slack below the moment of taking, for the comparison with the recorded
        // opening time.
        const QDateTime avant = QDateTime::currentDateTime().addSecs(-1);
        QCOMPARE(a.prend(), Verrou::Etat::Tenu);
        QVERIFY(a.tenu());
        QCOMPARE(caches(questions()), QStringList{u".SERIE_01.TXT.verrou"_s});

        // A second Verrou in the same process is refused as well: holding is per object here, not
        // per process.
        Verrou b(serie(1));
        QCOMPARE(b.prend(), Verrou::Etat::TenuAilleurs);
        QVERIFY(!b.tenu());
        QCOMPARE(b.titulaire().utilisateur, u"paul"_s);
        QCOMPARE(b.titulaire().poste, poste());
        QCOMPARE(b.titulaire().pid, QCoreApplication::applicationPid());
        QVERIFY(b.titulaire().depuis >= avant && b.titulaire().depuis <= QDateTime::currentDateTime());
        // Refreshing keeps it held and its opening time.
        a.rafraichit();
        // After a refresh, the recorded opening time equals the one b read before it.
        QCOMPARE(Verrou::titulaire_de(serie(1))->depuis, b.titulaire().depuis);

        // Releasing removes the lock file, so b's next attempt takes it.
        a.libere();
        QVERIFY(caches(questions()).isEmpty());
        QCOMPARE(b.prend(), Verrou::Etat::Tenu);
    }

    void verrouEndommage_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<int>("etat");
        // Columns are the lock's bytes, its age in minutes, and the state prend must give. An
        // empty or unreadable lock is abandoned only when old (40 minutes here). A recent one,
        // including 4 MiB of '7' with no line end, counts as held elsewhere.
        QTest::newRow("vide, récent") << QByteArray() << 0 << int(Verrou::Etat::TenuAilleurs);
        QTest::newRow("vide, ancien") << QByteArray() << 40 << int(Verrou::Etat::Abandonne);
        QTest::newRow("pas un numéro") << QByteArray("abc\nx\nposte\n") << 40 << int(Verrou::Etat::Abandonne);
        QTest::newRow("énorme sans fin de ligne") << QByteArray(1 << 22, '7') << 0 << int(Verrou::Etat::TenuAilleurs);
    }
    void verrouEndommage()
    {
        // Read as any bytes: only its age tells, and it is never taken unasked.
        QFETCH(QByteArray, contenu);
        QFETCH(int, ageMinutes);
        QFETCH(int, etat);
        const QString chemin = Verrou::chemin_verrou(serie(1));
        // Writes the damaged lock, then moves its modification time back. For 40 minutes that is
        // 2400 seconds, and that time is the only clue prend can use.
        QVERIFY(ecrit(chemin, contenu));
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * ageMinutes),
                                  QFileDevice::FileModificationTime));
        }
        // No holder can be read from such bytes.
        QVERIFY(!Verrou::titulaire_de(serie(1)));
        Verrou v(serie(1));
        QCOMPARE(int(v.prend()), etat);
        QVERIFY(!v.tenu());
        // prend left the bytes as they were: a damaged lock is not rewritten until reprend is
        // asked for.
        QCOMPARE(lit(chemin), contenu);
        // Only an abandoned lock is taken over, and then it becomes this Verrou's.
        if (etat == int(Verrou::Etat::Abandonne))
            QCOMPARE(v.reprend(), Verrou::Etat::Tenu);
    }

    // A FIFO where the lock or a questionnaire should be: the editor opens
    // neither to wait for a writer. A special file at the lock's place is no
    // lock anybody holds, and nothing can take it.
    void fichiersSpeciaux_data()
    {
        // true puts the FIFO at SERIE_01's lock; false puts it where SERIE_03, which init never
        // writes, would be.
        QTest::addColumn<bool>("auVerrou");
        QTest::newRow("au verrou") << true;
        QTest::newRow("au questionnaire") << false;
    }
    void fichiersSpeciaux()
    {
        QFETCH(bool, auVerrou);
        const QString questionnaire = auVerrou ? serie(1) : serie(3);
        FifoGardee fifo(auVerrou ? Verrou::chemin_verrou(serie(1)) : serie(3));
        QVERIFY(fifo.cree());
        // In the questionnaire case, fichier_existe must not count the FIFO as a file.
        QVERIFY(!fichier_existe(questionnaire) || auVerrou);
        {
            // The editor lives in this inner scope, so everything it does until its destruction
            // happens before the FIFO is checked below.
            auto e = editeur();
            if (auVerrou) {
                QVERIFY(!Verrou::titulaire_de(serie(1)));
                Verrou v(serie(1));
                // Neither taking nor taking over works on a special file at the lock's place.
                QCOMPARE(v.prend(), Verrou::Etat::Impossible);
                QCOMPARE(v.reprend(), Verrou::Etat::Impossible);
                // The questionnaire still opens, and its title field shows the title read from the
                // file.
                QVERIFY(e->ouvreQuestionnaire(serie(1)));
                QCOMPARE(e->findChild<QLineEdit *>(u"etiqu_questionnaire"_s)->text(), u"Les chats"_s);
            } else {
                // lit_octets reports the failed read through lu and returns nothing, and the
                // editor then refuses the open.
                bool lu = true;
                QVERIFY(lit_octets(serie(3), &lu).isEmpty());
                QVERIFY(!lu);
                QVERIFY(!e->ouvreQuestionnaire(serie(3)));
            }
        }
        QVERIFY2(!fifo.attendu(), "the FIFO was opened to wait for a writer");
    }

    void repriseRefuseeAUnTitulaireVivant()
    {
        // A lock that looks left behind (another computer's, not refreshed)
        // but that a live process here still holds is not taken over:
        // QLockFile's removal refuses it.
        Verrou vivant(serie(1));
        // This process holds the lock for real through QLockFile. The lines below then overwrite
        // its content with another computer's holder.
        QCOMPARE(vivant.prend(), Verrou::Etat::Tenu);
        const QString chemin = Verrou::chemin_verrou(serie(1));
        {
            // The content claims pid 12345 on SALLE2-PC3 for user marie. Its time is set an hour
            // back (3600 seconds), so by host and age the lock looks abandoned.
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("12345\nEditeur\nSALLE2-PC3\n\n\nutilisateur=marie\n");
            QVERIFY(f.flush());
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        Verrou autre(serie(1));
        QCOMPARE(autre.prend(), Verrou::Etat::Abandonne);
        QCOMPARE(autre.titulaire().poste, u"SALLE2-PC3"_s);
        // The takeover is refused and the file stays, because the lock underneath is still held by
        // vivant.
        QCOMPARE(autre.reprend(), Verrou::Etat::TenuAilleurs);
        QVERIFY(!autre.tenu());
        QVERIFY(QFileInfo::exists(chemin));
        // Released, it is taken over.
        vivant.libere();
        QVERIFY(ecrit(chemin, "12345\nEditeur\nSALLE2-PC3\n"));
        {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        QCOMPARE(autre.prend(), Verrou::Etat::Abandonne);
        // This time the takeover succeeds, and the lock now records this process's pid.
        QCOMPARE(autre.reprend(), Verrou::Etat::Tenu);
        QCOMPARE(Verrou::titulaire_de(serie(1))->pid, QCoreApplication::applicationPid());
    }

    void abandonne_data()
    {
        QTest::addColumn<QString>("posteTitulaire");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("programme");
        QTest::addColumn<int>("ageMinutes");
        QTest::addColumn<bool>("abandonne");
        // On this host the process is looked at: a live pid running a program of this name is not
        // abandoned, even at 10 minutes. The same pid under another program name, or a pid that is
        // not running, is abandoned. For another host only the age counts: 10 minutes is not
        // abandoned, 31 minutes is, even with this process's pid.
        const qint64 moi = QCoreApplication::applicationPid();
        const QString nom = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QTest::newRow("ici, vivant") << poste() << moi << nom << 1 << false;
        QTest::newRow("ici, vivant, vieux mais rafraîchi") << poste() << moi << nom << 10 << false;
        QTest::newRow("ici, numéro repris par un autre programme") << poste() << moi << u"bash"_s << 1 << true;
        QTest::newRow("ici, processus disparu") << poste() << qint64(999999999) << nom << 1 << true;
        QTest::newRow("autre poste, récent") << u"SALLE2-PC3"_s << qint64(999999999) << nom << 10 << false;
        QTest::newRow("autre poste, plus rafraîchi") << u"SALLE2-PC3"_s << moi << nom << 31 << true;
    }
    void abandonne()
    {
        QFETCH(QString, posteTitulaire);
        QFETCH(qint64, pid);
        QFETCH(QString, programme);
        QFETCH(int, ageMinutes);
        QFETCH(bool, abandonne);
        TitulaireVerrou t;
        t.poste = posteTitulaire;
        t.pid = pid;
        t.programme = programme;
        const QDateTime maintenant = QDateTime::currentDateTime();
        // The second argument is the lock's last refresh time, ageMinutes before now.
        QCOMPARE(Verrou::abandonne(t, maintenant.addSecs(-60 * ageMinutes), maintenant), abandonne);
    }

    void arbreEnLectureSeuleSansVerrou()
    {
        // A tree marked read-only in the shared state: the editor opens the file with no lock
        // file, no message, and no read-only state on its guard.
        mEtat.lectureSeule = true;
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QVERIFY(caches(questions()).isEmpty());
        QVERIFY(!e->garde().lectureSeule());
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    // ---- Two editors ----

    void deuxiemeEditeurEnLectureSeule()
    {
        AutreEditeur marie(mAnim, serie(1), u"marie"_s);
        const QStringList lignesMarie = marie.attendOuverture();
        // The first editor finds no lock and opens the file for writing.
        QCOMPARE(lignesMarie, QStringList{u"ouvert modifiable"_s});
        const QByteArray avant = lit(serie(1));
        // Two acceptable notices, because the minute shown can be the one before or after the
        // helper opened.
        const QStringList attendus{
            u"Ce questionnaire est ouvert par marie sur le poste %1 depuis %2."_s.arg(poste(), heure(marie.avant)),
            u"Ce questionnaire est ouvert par marie sur le poste %1 depuis %2."_s.arg(poste(), heure(marie.apres))};

        // A second editor process says who has it, and opens it read-only.
        AutreEditeur paul(mAnim, serie(1), u"paul"_s);
        const QStringList lignesPaul = paul.attendOuverture();
        // The second helper prints the notice it would show, then how it opened. " |  | " is the
        // separator between the notice's parts in the helper's output.
        QCOMPARE(lignesPaul.size(), 2);
        QCOMPARE(lignesPaul.at(1), u"ouvert lecture-seule"_s);
        const QString notice = lignesPaul.at(0);
        QVERIFY2(notice == u"message "_s + attendus.at(0) + u" |  | Il s'ouvre en lecture seule : vous pouvez le lire, mais pas l'enregistrer."_s
                     || notice == u"message "_s + attendus.at(1) + u" |  | Il s'ouvre en lecture seule : vous pouvez le lire, mais pas l'enregistrer."_s,
                 qPrintable(notice));
        QVERIFY(paul.ferme());

        // The same in this process, where the window can be looked at.
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QVERIFY(e->garde().lectureSeule());
        QVERIFY(attendus.contains(e->garde().raison()));
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(mFakes.messages.appels.at(0).icone, Messages::Icone::Information);
        QVERIFY(!e->findChild<QAction *>(u"M_Enregistrer"_s)->isEnabled());
        QVERIFY(e->findChild<QPlainTextEdit *>(u"saisie_question"_s)->isReadOnly());
        QVERIFY(e->findChild<QLineEdit *>(u"etiqu_questionnaire"_s)->isReadOnly());
        QVERIFY(!e->findChild<QPushButton *>(u"btn_supprimer"_s)->isEnabled());
        QVERIFY(!e->findChild<QPushButton *>(u"btn_image"_s)->isEnabled());
        // The reason also stays in the status line while the file is open read-only.
        QVERIFY(e->messageEtat().contains(e->garde().raison()));

        // A save asked for anyway says why and writes nothing.
        mFakes.messages.appels.clear();
        // The save is refused with the reason and one more line. The file's bytes and marie's hold
        // on the lock are left as they were.
        QVERIFY(!e->enregistrerQuestionnaire());
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{e->garde().raison() + u"\r\nLe questionnaire n'a pas été enregistré."_s});
        QCOMPARE(lit(serie(1)), avant);
        QCOMPARE(Verrou::titulaire_de(serie(1))->pid, marie.pid());
        QCOMPARE(Verrou::titulaire_de(serie(1))->utilisateur, u"marie"_s);

        // Once the first editor has closed it, it opens for writing.
        QVERIFY(marie.ferme());
        QVERIFY(caches(questions()).isEmpty());
        mFakes.messages.appels.clear();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QVERIFY(!e->garde().lectureSeule());
        QVERIFY(e->garde().tenu());
        QVERIFY(mFakes.messages.appels.isEmpty());
        QVERIFY(e->findChild<QAction *>(u"M_Enregistrer"_s)->isEnabled());
        QVERIFY(!e->findChild<QPlainTextEdit *>(u"saisie_question"_s)->isReadOnly());
    }

    // Work taken back after a crash into a questionnaire another editor now
    // holds: shown read-only, it can still be saved under another number;
    // leaving it asks, and its copy goes only once the work is written.
    void repriseSurUnQuestionnaireTenuAilleurs_data()
    {
        // The index answers the "save changes?" question when the window closes: 0 saves under
        // another number, 1 does not save, 2 cancels.
        QTest::addColumn<int>("choix");
        QTest::newRow("enregistrer sous un autre numéro") << 0;
        QTest::newRow("ne pas enregistrer") << 1;
        QTest::newRow("annuler") << 2;
    }

    void repriseSurUnQuestionnaireTenuAilleurs()
    {
        QFETCH(int, choix);
        AutreEditeur marie(mAnim, serie(1), u"marie"_s);
        QCOMPARE(marie.attendOuverture(), QStringList{u"ouvert modifiable"_s});
        const QByteArray avant = lit(serie(1));

        // The work of an editor that stopped: a third question.
        const QString recup = mRacine.path() + u"/recuperation"_s;
        QDir(recup).removeRecursively();
        QProcess fini;
        fini.start(u"true"_s, {});
        fini.waitForFinished();
        CopieRecuperation perdue;
        perdue.original = serie(1);
        // Ten minutes (600 seconds) before the fake clock.
        perdue.moment = mFakes.horloge.instant.addSecs(-600);
        perdue.auteur = Processus::courant();
        perdue.auteur.pid = fini.processId();
        perdue.titre = u"SERIE_01 — Les chats"_s;
        // Fingerprint of the file as it is now, the file marie keeps unchanged.
        perdue.origine = EmpreinteFichier::de(serie(1));
        // The work holds a third question that the file does not.
        perdue.contenu = octetsDe(u"Les chats"_s, {u"Miaou ?"_s, u"Ronron ?"_s, u"Cui-cui ?"_s});
        QVERIFY(DossierRecuperation(recup).ecrit(perdue));

        auto e = editeur();
        RecuperationEditeur recuperation(*e, recup, mFakes.horloge);
        e->show();
        // Oui accepts the offer to take the work back. With the notice that follows, two messages
        // are expected.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        recuperation.proposeAuDemarrage(mFakes.messages);
        QCOMPARE(mFakes.messages.appels.size(), 2);
        QVERIFY(e->garde().lectureSeule());
        // The editor shows the recovered work as modified but keeps the file's read-only state.
        QVERIFY(e->modifie());
        QCOMPARE(e->findChild<QPlainTextEdit *>(u"saisie_question"_s)->toPlainText(), u"Miaou ?"_s);
        QVERIFY(e->findChild<QPlainTextEdit *>(u"saisie_question"_s)->isReadOnly());
        // Nothing can go into the file marie holds, but the work can be saved.
        QVERIFY(e->findChild<QAction *>(u"M_Enregistrer"_s)->isEnabled());
        // The recovery copy exists for as long as the work is open and unsaved.
        const QString copie = recuperation.gardien().fichierCopie();
        QVERIFY(QFile::exists(copie));

        const QString raison = e->garde().raison();
        QVERIFY(raison.startsWith(u"Ce questionnaire est ouvert par marie sur le poste %1"_s.arg(poste())));
        mFakes.messages.appels.clear();
        // The first choice answers the close question. The 0 is used only after choice 0, to
        // accept "Enregistrer sous un autre numéro" in the two-button follow-up.
        mFakes.messages.choixScriptes.enqueue(choix);
        mFakes.messages.choixScriptes.enqueue(0); // "Enregistrer sous un autre numéro"
        e->close();
        QStringList attendus{u"Enregistrer les modifications de « SERIE_01 — Les chats » ?"_s};
        if (choix == 0) {
            attendus << raison + u"\r\nLes modifications ne peuvent pas y être enregistrées ; "
                                 "elles peuvent l'être sous un autre numéro de questionnaire de ce thème."_s;
        }
        QCOMPARE(mFakes.messages.textes(), attendus);
        if (choix == 0) {
            QCOMPARE(mFakes.messages.appels.at(1).noms,
                     (QStringList{u"Enregistrer sous un autre numéro"_s, u"Annuler"_s}));
            // 03 is the next free number, since 01 and 02 exist.
            QCOMPARE(e->cheminQuestionnaire(), serie(3));
        }
        // Only Annuler keeps the window open.
        QCOMPARE(e->isVisible(), choix == 2);
        // Recovery is ended only when the window really closed. attend then waits for the guardian
        // to finish its file moves before the folders are read.
        if (choix != 2)
            recuperation.termine();
        recuperation.gardien().attend();

        // marie's file is never touched.
        QCOMPARE(lit(serie(1)), avant);
        QCOMPARE(Verrou::titulaire_de(serie(1))->pid, marie.pid());
        const QStringList anciennes =
            QDir(DossierRecuperation(recup).anciennes()).entryList({u"*.recup"_s}, QDir::Files);
        const QStringList restantes = QDir(recup).entryList({u"*.recup"_s}, QDir::Files);
        // Saved: the copy is gone altogether. Not saved: it is kept once among the old copies.
        // Cancelled: it stays in the recovery folder under its own name.
        switch (choix) {
        case 0:
            QCOMPARE(lit(serie(3)), perdue.contenu);
            QVERIFY(restantes.isEmpty());
            QVERIFY(anciennes.isEmpty());
            break;
        case 1:
            QVERIFY(!QFile::exists(serie(3)));
            QVERIFY(restantes.isEmpty());
            QCOMPARE(anciennes.size(), 1);
            break;
        default:
            QVERIFY(!QFile::exists(serie(3)));
            QCOMPARE(restantes, QStringList{QFileInfo(copie).fileName()});
            QVERIFY(anciennes.isEmpty());
            break;
        }
        QVERIFY(marie.ferme());
    }

    void verrouDUnEditeurTue_data()
    {
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("repris");
        // Oui takes over the dead editor's lock; Non opens read-only and leaves the lock where it
        // is.
        QTest::newRow("repris") << int(Messages::Reponse::Oui) << true;
        QTest::newRow("laissé") << int(Messages::Reponse::Non) << false;
    }
    void verrouDUnEditeurTue()
    {
        QFETCH(int, reponse);
        QFETCH(bool, repris);
        QString debut;
        {
            AutreEditeur marie(mAnim, serie(1), u"marie"_s);
            QCOMPARE(marie.attendOuverture(), QStringList{u"ouvert modifiable"_s});
            // A dead holder's notice says "a été ouvert … à", where a live holder's says "est
            // ouvert … depuis".
            debut = u"Ce questionnaire a été ouvert par marie sur le poste %1 à "_s.arg(poste());
            marie.tue();
        }
        QCOMPARE(caches(questions()), QStringList{u".SERIE_01.TXT.verrou"_s});
        QCOMPARE(Verrou::examine(serie(1)), Verrou::Etat::Abandonne);

        // Queued before the editor exists, because the open asks its question as it runs.
        mFakes.messages.reponses.enqueue(Messages::Reponse(reponse));
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QVERIFY(!mFakes.messages.appels.isEmpty());
        const FakeMessages::Appel question = mFakes.messages.appels.at(0);
        QVERIFY2(question.texte.startsWith(debut), qPrintable(question.texte));
        QVERIFY(question.texte.contains(u"mais cet éditeur ne fonctionne plus"_s));
        QVERIFY(question.texte.endsWith(u"Le reprendre pour le modifier ? (Non : il s'ouvre en lecture seule.)"_s));
        QCOMPARE(question.boutons, Messages::Boutons::OuiNon);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(e->garde().lectureSeule(), !repris);
        QCOMPARE(e->garde().tenu(), repris);
        // Only a takeover writes this process's pid into the lock.
        QCOMPARE(Verrou::titulaire_de(serie(1))->pid == QCoreApplication::applicationPid(), repris);
        QCOMPARE(e->findChild<QAction *>(u"M_Enregistrer"_s)->isEnabled(), repris);
    }

    void liberationAuChangementEtALaFermeture()
    {
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QCOMPARE(caches(questions()), QStringList{u".SERIE_01.TXT.verrou"_s});
        // Opening another questionnaire releases the previous lock before taking the new one, so
        // only one lock is ever seen.
        QVERIFY(e->ouvreQuestionnaire(serie(2)));
        QCOMPARE(caches(questions()), QStringList{u".SERIE_02.TXT.verrou"_s});
        e->show();
        // Closing the window removes the last lock.
        QVERIFY(e->close());
        QVERIFY(caches(questions()).isEmpty());
        // The game and the chooser never see it.
        QCOMPARE(lister_questionnaires(questions() + u"/"_s).lignes.size(), 2);
    }

    void listesDuThemeSansVerrou()
    {
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        // An image is written so the export and media lists have something to list besides
        // questionnaires.
        ecrit(mAnim + u"/IMAGES/CHAT.BMP"_s, QByteArray("BM"));
        QVERIFY(!caches(questions()).isEmpty());
        // Both export modes, the whole theme and the smaller one, must leave the lock out.
        for (const bool tout : {true, false}) {
            const ContenuExport contenu = contenu_export(mAnim, tout);
            QVERIFY(!contenu.fichiers.isEmpty());
            for (const FichierExporte &f : contenu.fichiers)
                QVERIFY2(!f.nom.contains(u"verrou"_s, Qt::CaseInsensitive), qPrintable(f.nom));
        }
        // 3 shows that the hidden lock of 01 is not counted as a used number.
        QCOMPARE(lister_questionnaires(questions() + u"/"_s).prochainNumero, 3);
        // The image and sound checks of the media control. Every list it builds, problems,
        // present, unused and missing files alike, must ignore the lock.
        for (const QString &filtre : {u"*.BMP"_s, u"*.WAV"_s}) {
            ControleMedia controle(questions() + u"/"_s,
                                   mAnim + (filtre == u"*.BMP"_s ? u"/IMAGES/"_s : u"/SON/"_s), filtre);
            controle.construit_sans_lecture();
            const QStringList tout = controle.problemes() + controle.listes().presents
                                     + controle.listes().inutiles + controle.listes().manquants;
            QVERIFY2(tout.filter(u"verrou"_s, Qt::CaseInsensitive).isEmpty(), qPrintable(tout.join(u", "_s)));
        }
        const QStringList verification = verifie_theme_editeur(mAnim).lignes();
        QVERIFY2(verification.filter(u"verrou"_s, Qt::CaseInsensitive).isEmpty(),
                 qPrintable(verification.join(u"\n"_s)));
    }

    void copieVersUnQuestionnaireOuvertAilleurs()
    {
        // USER is set so the holder named in the refusal is marie.
        qputenv("USER", "marie");
        // A unique_ptr so the lock can be released in the middle of the test with reset.
        auto autre = std::make_unique<Verrou>(serie(2));
        QCOMPARE(autre->prend(), Verrou::Etat::Tenu);
        const QByteArray avant = lit(serie(2));
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        auto *copier = e->findChild<QPushButton *>(u"btn_déplacer"_s);
        QVERIFY(copier->isEnabled());

        choisit(mAnim, serie(2));
        copier->click();
        annuleModaux();
        // The refusal quotes the holder the way the guard words it at the fake clock's time, then
        // says the question was not copied.
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{GardeFichier::texteTitulaire(GardeFichier::Genre::Questionnaire,
                                                          *Verrou::titulaire_de(serie(2)), mFakes.horloge.instant)
                             + u" La question n'y a pas été copiée."_s});
        QVERIFY(mFakes.messages.textes().constFirst().startsWith(u"Ce questionnaire est ouvert par marie"_s));
        QCOMPARE(lit(serie(2)), avant);

        // Once it is closed there, the copy goes in.
        autre.reset();
        mFakes.messages.appels.clear();
        choisit(mAnim, serie(2));
        copier->click();
        annuleModaux();
        QVERIFY(mFakes.messages.textes().value(0).startsWith(u"Copie réalisée vers : "_s));
        // serie(2) had one question, so 2 means the copied question was added.
        QCOMPARE(lit_questionnaire(serie(2)).fiches.size(), 2);
    }

    void copieDuModeleSansVerrou()
    {
        // A teacher editing the shipped tree itself locks files there; the
        // copy made for another user neither takes the lock nor starts again
        // because of it.
        const QString modele = mRacine.path() + u"/modele/"_s;
        const QString cible = mRacine.path() + u"/utilisateur/"_s;
        QVERIFY(ecrit(modele + u"ressources/clic01.wav"_s, "RIFF"));
        QVERIFY(ecrit(modele + u"themes/CALCUL/DESCR.TXT"_s, "Calcul\r\n"));
        QVERIFY(ecrit(modele + u"themes/CALCUL/QUESTION/SERIE_01.TXT"_s, "000\r\nTitre\r\n"));
        BilanSemis bilan;
        QString erreur;
        {
            // The model's questionnaire is locked while the copy is made. The lock must neither be
            // copied into the target nor make the copy start over.
            Verrou v(modele + u"themes/CALCUL/QUESTION/SERIE_01.TXT"_s);
            QCOMPARE(v.prend(), Verrou::Etat::Tenu);
            QVERIFY2(seme_dossier(modele, cible, &bilan, &erreur), qPrintable(erreur));
            QVERIFY(bilan.fait);
            QCOMPARE(bilan.ajoutes, 2);
            QVERIFY(caches(cible + u"themes/CALCUL/QUESTION"_s).isEmpty());
        }
        // A second call, with the lock released, does nothing: fait is false.
        QVERIFY(seme_dossier(modele, cible, &bilan, &erreur));
        QVERIFY(!bilan.fait);
    }

    // ---- A file changed on disk meanwhile ----

    void questionnaireModifieParAilleurs_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("sous un autre numéro") << 0;
        QTest::newRow("remplacer quand même") << 1;
        QTest::newRow("annuler") << 2;
    }
    void questionnaireModifieParAilleurs()
    {
        QFETCH(int, choix);
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        e->findChild<QLineEdit *>(u"etiqu_questionnaire"_s)->setText(u"Les chats de Paul"_s);
        // The bytes the editor should write for the new title and the unchanged questions.
        const QByteArray dePaul = octetsDe(u"Les chats de Paul"_s, {u"Miaou ?"_s, u"Ronron ?"_s});

        // Another program saves the file between the opening and the save.
        const QByteArray deMarie = octetsDe(u"Les chats de Marie"_s, {u"Miaou ?"_s});
        const QString source = mRacine.path() + u"/marie.txt"_s;
        QVERIFY(ecrit(source, deMarie));
        // The helper's "remplace" writes marie's bytes over the file from another process, between
        // opening and saving. Exit code 0 means it did.
        QCOMPARE(QProcess::execute(QStringLiteral(EDITEUR_VERROU), {u"remplace"_s, serie(1), source}), 0);

        mFakes.messages.choixScriptes.enqueue(choix);
        const bool enregistre = e->enregistrerQuestionnaire();
        // Exactly one question, with kModifie's text, the three choices, and the editor's title
        // from the shared state.
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(mFakes.messages.appels.at(0).texte, kModifie);
        QCOMPARE(mFakes.messages.appels.at(0).noms, kTroisChoix);
        QCOMPARE(mFakes.messages.appels.at(0).titre, mEtat.titreEditeur);

        switch (choix) {
        case 0: // the next free number: 01 and 02 exist
            QVERIFY(enregistre);
            QCOMPARE(lit(serie(1)), deMarie);
            QCOMPARE(lit(serie(3)), dePaul);
            QCOMPARE(QFileInfo(e->cheminQuestionnaire()).fileName(), u"SERIE_03.TXT"_s);
            // After a save under another number, the editor holds the new file's lock and has
            // released 01's.
            QCOMPARE(caches(questions()), QStringList{u".SERIE_03.TXT.verrou"_s});
            QVERIFY(e->messageEtat().startsWith(u"Questionnaire enregistré sous SERIE_03.TXT"_s));
            break;
        case 1:
            QVERIFY(enregistre);
            QCOMPARE(lit(serie(1)), dePaul);
            QVERIFY(!QFileInfo::exists(serie(3)));
            break;
        default:
            QVERIFY(!enregistre);
            QCOMPARE(lit(serie(1)), deMarie);
            QVERIFY(!QFileInfo::exists(serie(3)));
            QCOMPARE(e->cheminQuestionnaire(), serie(1));
            break;
        }
        // Once saved, the file is this editor's own again: no question.
        if (enregistre) {
            mFakes.messages.appels.clear();
            QVERIFY(e->enregistrerQuestionnaire());
            QVERIFY(mFakes.messages.appels.isEmpty());
        }
    }

    void questionnaireSansChangementDeContenu_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<bool>("demande");
        QTest::newRow("inchangé") << u"rien"_s << false;
        QTest::newRow("même contenu, autre date") << u"date"_s << true;
        // Nothing to lose: the save makes it again.
        QTest::newRow("supprimé ailleurs") << u"supprime"_s << false;
    }
    void questionnaireSansChangementDeContenu()
    {
        QFETCH(QString, cas);
        QFETCH(bool, demande);
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        const QByteArray avant = lit(serie(1));
        // Same bytes but an hour-older date: the editor still asks, so a date change alone counts
        // as a change on disk.
        if (cas == u"date"_s) {
            QFile f(serie(1));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        } else if (cas == u"supprime"_s) {
            QVERIFY(QFile::remove(serie(1)));
        }
        QCOMPARE(e->enregistrerQuestionnaire(), !demande); // Annuler when asked
        QCOMPARE(mFakes.messages.appels.size(), demande ? 1 : 0);
        // Unchanged and cancelled cases leave the file alone. In the deleted case the save writes
        // the same bytes again.
        QCOMPARE(lit(serie(1)), avant);
    }

    void circuitModifieParAilleurs_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("sous un autre numéro") << 0;
        QTest::newRow("remplacer quand même") << 1;
        QTest::newRow("annuler") << 2;
    }
    void circuitModifieParAilleurs()
    {
        QFETCH(int, choix);
        // Circuits live under the program folder that initTestCase points at the temporary root.
        // init empties it before each test.
        const QString circuits = mRacine.path() + u"/CIRCUITS/"_s;
        QDir().mkpath(circuits);
        QVERIFY(ecrit_lignes(circuits + u"C001.TXT"_s, lignesRectangle()));
        PPlan plan(mContexte);
        // The selector always answers C001.TXT, so opening needs no dialog.
        plan.setSelecteur([](const QString &) { return u"C001.TXT"_s; });
        plan.ouvrir();
        QVERIFY(plan.garde().tenu());
        QCOMPARE(caches(circuits), QStringList{u".C001.TXT.verrou"_s});
        // What this editor writes is the loop rebuilt; what another wrote stays.
        const QByteArray autre = "autre\r\n";
        // Another writer's bytes replace the file while this window holds it open.
        QVERIFY(ecrit(circuits + u"C001.TXT"_s, autre));
        mFakes.messages.choixScriptes.enqueue(choix);
        const bool enregistre = plan.enregistrer();
        QCOMPARE(mFakes.messages.appels.at(0).texte,
                 u"Le circuit a été modifié par ailleurs depuis que vous l'avez ouvert."_s);
        QCOMPARE(mFakes.messages.appels.at(0).noms, kTroisChoix);
        QCOMPARE(mFakes.messages.appels.at(0).titre, PPlan::titre());
        // What this window saves is the circuit rebuilt from its loop, the same bytes
        // lignesRectangle gives.
        const QByteArray rebati = assemble_lignes(lignesRectangle());
        switch (choix) {
        case 0:
            QVERIFY(enregistre);
            QCOMPARE(lit(circuits + u"C001.TXT"_s), autre);
            QCOMPARE(lit(circuits + u"C002.TXT"_s), rebati);
            // The second message names the new file, C002.TXT, the next free circuit number after
            // C001.
            QCOMPARE(mFakes.messages.textes().value(1), u"Le circuit est sauvé sous le nom C002.TXT"_s);
            // The lock moves with the save to the new circuit.
            QCOMPARE(caches(circuits), QStringList{u".C002.TXT.verrou"_s});
            break;
        case 1:
            QVERIFY(enregistre);
            QCOMPARE(lit(circuits + u"C001.TXT"_s), rebati);
            QVERIFY(!QFileInfo::exists(circuits + u"C002.TXT"_s));
            break;
        default:
            QVERIFY(!enregistre);
            QCOMPARE(lit(circuits + u"C001.TXT"_s), autre);
            QVERIFY(!QFileInfo::exists(circuits + u"C002.TXT"_s));
            break;
        }
    }

    void circuitTenuAilleurs()
    {
        const QString circuits = mRacine.path() + u"/CIRCUITS/"_s;
        QDir().mkpath(circuits);
        QVERIFY(ecrit_lignes(circuits + u"C001.TXT"_s, lignesRectangle()));
        const QByteArray avant = lit(circuits + u"C001.TXT"_s);
        qputenv("USER", "marie");
        // This process holds C001's lock as marie, so opening the circuit below finds it held
        // elsewhere.
        Verrou autre(circuits + u"C001.TXT"_s);
        QCOMPARE(autre.prend(), Verrou::Etat::Tenu);
        const QString raison = GardeFichier::texteTitulaire(
            GardeFichier::Genre::Circuit, *Verrou::titulaire_de(circuits + u"C001.TXT"_s),
            mFakes.horloge.instant);
        QVERIFY(raison.startsWith(u"Ce circuit est ouvert par marie sur le poste "_s + poste() + u" depuis "_s));

        QQueue<QString> choix;
        PPlan plan(mContexte);
        // Each call to the selector takes the next queued name. One name is queued, for the open.
        plan.setSelecteur([&choix](const QString &) { return choix.dequeue(); });
        choix.enqueue(u"C001.TXT"_s);
        plan.ouvrir();
        QVERIFY(plan.garde().lectureSeule());
        // The game's list of circuits does not see the lock.
        QCOMPARE(fichiers_circuits(circuits), QStringList{u"C001.TXT"_s});
        // The notice that opening read-only gives, pointing to "Enregistrer Sous".
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{raison + u"\r\n\r\nIl s'ouvre en lecture seule : « Enregistrer Sous » en fait une copie sous un nouveau nom."_s});
        mFakes.messages.appels.clear();
        // A plain save is refused with the same reason, and the file's bytes are unchanged.
        QVERIFY(!plan.enregistrer());
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{raison + u"\r\nLe circuit n'a pas été enregistré : « Enregistrer Sous » en fait une copie sous un nouveau nom."_s});
        QCOMPARE(lit(circuits + u"C001.TXT"_s), avant);
        // Erasing it from another window is refused too.
        mFakes.messages.appels.clear();
        PPlan autreFenetre(mContexte);
        autreFenetre.setSelecteur([](const QString &) { return u"C001.TXT"_s; });
        // A second window on the same circuit is refused the erase too, so the file stays.
        autreFenetre.effacer();
        QCOMPARE(mFakes.messages.textes(), QStringList{raison + u" Il ne peut pas être effacé."_s});
        QVERIFY(QFileInfo::exists(circuits + u"C001.TXT"_s));
        // "Enregistrer Sous" makes a copy of its own, which it then holds.
        QVERIFY(plan.enregistrerSous());
        QCOMPARE(lit(circuits + u"C002.TXT"_s), avant);
        QVERIFY(!plan.garde().lectureSeule());
        QVERIFY(plan.garde().tenu());
        QCOMPARE(lit(circuits + u"C001.TXT"_s), avant);
    }

    void descripteurModifieParAilleurs_data()
    {
        QTest::addColumn<int>("choix");
        QTest::newRow("remplacer quand même") << 0;
        QTest::newRow("annuler") << 1;
    }
    void descripteurModifieParAilleurs()
    {
        QFETCH(int, choix);
        const QString descr = mAnim + u"/DESCR.TXT"_s;
        CreeRepertoire fenetre(mContexte);
        // Loads the description of ANIM into the window, which is where it records what it read.
        fenetre.prepareModification(mAnim);
        fenetre.findChild<QLineEdit *>(u"saisie_descripteur"_s)->setText(u"Animaux de Paul"_s);
        // Marie's description, written to disk after the window read it.
        const QByteArray deMarie = lignes({u"Animaux de Marie"_s, u"Marie"_s, u"1"_s});
        QVERIFY(ecrit(descr, deMarie));
        mFakes.messages.choixScriptes.enqueue(choix);
        // The create button saves. Finding the file changed, it asks once, with only two choices:
        // there is no other number for a description.
        fenetre.findChild<QPushButton *>(u"btn_créer"_s)->click();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(mFakes.messages.appels.at(0).texte,
                 u"La description du thème a été modifiée par ailleurs depuis que vous l'avez ouverte."_s);
        QCOMPARE(mFakes.messages.appels.at(0).noms, (QStringList{u"Remplacer quand même"_s, u"Annuler"_s}));
        if (choix == 0) {
            // Replacing writes the window's fields: the new title, an empty second line and "0".
            // The dialog is accepted; cancelling rejects it and leaves Marie's file.
            QCOMPARE(lit(descr), lignes({u"Animaux de Paul"_s, QString(), u"0"_s}));
            QCOMPARE(fenetre.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(lit(descr), deMarie);
            QCOMPARE(fenetre.result(), int(QDialog::Rejected));
        }
        // The theme window takes no lock.
        QVERIFY(caches(mAnim).isEmpty());
    }
};

// QTEST_MAIN builds the application object the editor's windows need, then runs every slot above,
// init before each one.
QTEST_MAIN(TestVerrous)
#include "test_verrous.moc"
