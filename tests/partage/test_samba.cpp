// The data tree on a school's file server: a real Samba server and its share
// mounted through a FUSE SMB client, started by scripts/partage-samba.sh,
// which runs this program. Two computers share it: this process is POSTE-A,
// and "computer B" runs in a host name of its own (unshare --uts) through a
// second mount of the share, with an SMB session of its own.
//
//   test_samba                          the tests (skipped without a share)
//   test_samba --note DOSSIER N MARQUE  writes N answers to the class record
//                                       in DOSSIER, as a game of this computer

#include "controle/archiveur.h"
#include "editeur.h"
#include "partage/exporttheme.h"
#include "garde/gardefichier.h"
#include "questionnaire/questionnaireouvert.h"
#include "recuperationediteur.h"
#include "themes/catalogue.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/importtheme.h"
#include "core/journalresultats.h"
#include "core/recuperation.h"
#include "core/tableauresultats.h"
#include "core/theme.h"
#include "core/verrou.h"
#include "fakes.h"
#include "outils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include <csignal>

using namespace kav;
using namespace kav::essai;
using namespace Qt::Literals::StringLiterals;

namespace {

QString partage()
{
    return qEnvironmentVariable("KAVRILO_PARTAGE");
}

// The same place seen from computer B's mount, and on the server's disk.
QString vueB(const QString &chemin)
{
    return qEnvironmentVariable("KAVRILO_PARTAGE_B") + chemin.mid(partage().size());
}
QString surServeur(const QString &chemin)
{
    return qEnvironmentVariable("KAVRILO_PARTAGE_SERVEUR") + chemin.mid(partage().size());
}

// The server switched off, or on again (the share script does it).
bool serveur(bool marche)
{
    return QProcess::execute(QStringLiteral(PARTAGE_SAMBA),
                             {marche ? u"--relance"_s : u"--arrete"_s})
           == 0;
}

// Another failure of the share, or its end (the share script does it).
bool script(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral(PARTAGE_SAMBA), arguments) == 0;
}

// A program started as computer B: a host name of its own.
void commeB(QProcess &p, const QString &programme, const QStringList &arguments)
{
    p.start(u"unshare"_s, QStringList{u"--uts"_s, u"sh"_s, u"-c"_s, u"hostname POSTE-B && exec \"$@\""_s,
                                      u"sh"_s, programme}
                              + arguments);
}

// Another editor holding one questionnaire open (see editeur_verrou.cpp).
class AutreEditeur
{
public:
    AutreEditeur(bool posteB, const QString &theme, const QString &questionnaire)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"USER"_s, posteB ? u"marie"_s : u"paul"_s);
        mProcessus.setProcessEnvironment(env);
        const QStringList arguments{u"tient"_s, theme, questionnaire};
        if (posteB)
            commeB(mProcessus, QStringLiteral(EDITEUR_VERROU), arguments);
        else
            mProcessus.start(QStringLiteral(EDITEUR_VERROU), arguments);
    }
    ~AutreEditeur() { tue(); }
    // Closed as the teacher closes it: its lock goes.
    bool finit()
    {
        mProcessus.write("fin\n");
        return mProcessus.waitForFinished(30000) && mProcessus.exitCode() == 0;
    }
    QString attendOuverture()
    {
        QString tout;
        while (!tout.contains(u"ouvert "_s)) {
            if (!mProcessus.waitForReadyRead(30000))
                break;
            tout += QString::fromUtf8(mProcessus.readAll());
        }
        return tout;
    }
    void tue()
    {
        if (mProcessus.state() != QProcess::NotRunning) {
            mProcessus.kill();
            mProcessus.waitForFinished(20000);
        }
    }

private:
    QProcess mProcessus;
};

// The whole editor program (with the test driver that follows a script of
// commands, see scriptessai.cpp) on computer A, with a home folder of this
// computer: its recovery copies stay on this computer.
class EditeurDuPosteA
{
public:
    EditeurDuPosteA(const QString &maison, const QString &arbre, const QStringList &commandes)
    {
        const QString script = maison + u"/script-%1.txt"_s.arg(++sNumero);
        QFile f(script);
        if (f.open(QIODevice::WriteOnly))
            f.write(commandes.join(QLatin1Char('\n')).toUtf8() + '\n');
        f.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"HOME"_s, maison);
        env.insert(u"XDG_DATA_HOME"_s, maison + u"/xdg"_s);
        env.insert(u"USER"_s, u"paul"_s);
        env.insert(u"KAVRILO_ESSAI_SCRIPT"_s, script);
        mProcessus.setProcessEnvironment(env);
        mProcessus.start(QStringLiteral(KAV_EDITEUR_ESSAI), {u"--dossier"_s, arbre});
    }
    ~EditeurDuPosteA()
    {
        if (mProcessus.state() != QProcess::NotRunning) {
            mProcessus.kill();
            mProcessus.waitForFinished(20000);
        }
    }
    static QString recuperation(const QString &maison) { return maison + u"/xdg/Editeur/recuperation"_s; }
    QProcess &processus() { return mProcessus; }

private:
    QProcess mProcessus;
    static inline int sNumero = 0;
};

// The recovery copies waiting in a folder (the refused ones left out).
QStringList copies(const QString &dossier)
{
    QStringList trouvees;
    for (const QFileInfo &f : QDir(dossier).entryInfoList({u"*.recup"_s}, QDir::Files))
        trouvees.append(f.filePath());
    return trouvees;
}

QList<FicheQuestion> fiches(const QStringList &questions)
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

QStringList questionsDe(const QString &chemin)
{
    QuestionnaireOuvert q;
    q.charger(chemin);
    QStringList l;
    for (int k = 1; k <= q.longueur(); ++k)
        l << q.fiche(k).question;
    return l;
}

// Waits until the share answers again after the server came back.
bool partageRepond(const QString &chemin)
{
    for (int i = 0; i < 150; ++i) {
        if (QFileInfo::exists(chemin) && !lit(chemin).isEmpty())
            return true;
        QTest::qWait(200);
    }
    return false;
}

int note(const QStringList &arguments)
{
    // --note DOSSIER N MARQUE
    const JournalResultats journal(arguments.at(2));
    const int n = arguments.at(3).toInt();
    int echecs = 0;
    for (int k = 1; k <= n; ++k) {
        LigneResultat l;
        l.quand = QDateTime::currentDateTime();
        l.theme = u"ANIM"_s;
        l.questionnaire = 1;
        l.titre = u"Les chats"_s;
        l.question = k;
        // Long enough that two lines written at once would show mixed.
        l.texte = u"%1 question %2 %3"_s.arg(arguments.at(4)).arg(k).arg(QString(300, QLatin1Char('x')));
        l.reponseFausse = u"=%1"_s.arg(k);
        l.juste = k % 2;
        if (!journal.note(l))
            ++echecs;
    }
    return echecs == 0 ? 0 : 1;
}

} // namespace

class TestSamba : public QObject
{
    Q_OBJECT

    QString mRacine;
    QString mAnim;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;
    int mNumero = 0;

    QString serie(int n) const { return mAnim + u"/QUESTION/SERIE_0%1.TXT"_s.arg(n); }
    QString questions() const { return mAnim + u"/QUESTION"_s; }

    std::unique_ptr<Editeur> editeur()
    {
        auto e = std::make_unique<Editeur>(mContexte);
        const DossiersTheme d = dossiers_du_theme(mAnim);
        mEtat.dossierImages = d.images;
        mEtat.dossierSons = d.sons;
        mEtat.dossierQuestions = d.questions;
        return e;
    }
    // Changes question n of the open questionnaire as the panel does.
    static void change(Editeur &e, int n, const QString &question)
    {
        e.modifieQuestionnaire(u"la modification de la question"_s, n,
                               [&](QuestionnaireOuvert &q) { q.modifiable(n).question = question; });
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (partage().isEmpty())
            QSKIP("pas de partage Samba : ce test se lance par scripts/partage-samba.sh");
        QStandardPaths::setTestModeEnabled(true);
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    void init()
    {
        // A tree of its own on the share for each test.
        mRacine = partage() + u"/ecole%1"_s.arg(++mNumero);
        const QString themes = mRacine + u"/themes"_s;
        dossiers().programme = mRacine + QLatin1Char('/');
        dossiers().themes = themes + QLatin1Char('/');
        mAnim = theme(themes, u"ANIM"_s, u"Animaux"_s);
        QVERIFY(ecrit_questionnaire(serie(1), u"Les chats"_s, fiches({u"Miaou ?"_s, u"Ronron ?"_s})));
        QVERIFY(ecrit_questionnaire(serie(2), u"Les chiens"_s, fiches({u"Ouaf ?"_s})));
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.choixScriptes.clear();
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        mFakes.horloge.instant = QDateTime::currentDateTime();
        mEtat = EtatEditeur();
    }

    // The window's own path: open (its lock written), change, save, save
    // again, undo back to the file as it was, save; then close, which takes
    // the lock away. Nothing but the questionnaires is left in the folder.
    void enregistrementsDeLaFenetre()
    {
        QCOMPARE(QSysInfo::machineHostName(), u"POSTE-A"_s);
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        QVERIFY(!e->garde().lectureSeule());
        QVERIFY(e->garde().tenu());
        QCOMPARE(Verrou::titulaire_de(vueB(serie(1)))->poste, u"POSTE-A"_s);

        change(*e, 1, u"Miaou miaou ?"_s);
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QCOMPARE(questionsDe(vueB(serie(1))), (QStringList{u"Miaou miaou ?"_s, u"Ronron ?"_s}));
        change(*e, 2, u"Ronron ronron ?"_s);
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QCOMPARE(questionsDe(vueB(serie(1))), (QStringList{u"Miaou miaou ?"_s, u"Ronron ronron ?"_s}));
        e->pileAnnulation()->undo();
        e->pileAnnulation()->undo();
        QVERIFY(e->modifie());
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QCOMPARE(questionsDe(vueB(serie(1))), (QStringList{u"Miaou ?"_s, u"Ronron ?"_s}));
        QCOMPARE(mFakes.messages.textes(), QStringList());

        // The lock is renewed where it lies, with no handle left on it.
        const QDateTime vieux = QDateTime::currentDateTime().addSecs(-600);
        QVERIFY(change_date_fichier(surServeur(Verrou::chemin_verrou(serie(1))), vieux));
        e->garde().ferme();
        QVERIFY(!QFileInfo::exists(Verrou::chemin_verrou(serie(1))));
        QCOMPARE(QDir(questions()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
    }

    // What a lock says between two computers: held on B, A reads only, told
    // who has it; B killed, its lock is kept until the rule for another
    // computer lets it go, then A takes it over on request and saves; a lock
    // of a killed editor of A itself is taken over at once.
    void verrousEntreDeuxPostes()
    {
        {
            AutreEditeur b(true, vueB(mAnim), vueB(serie(1)));
            QVERIFY(b.attendOuverture().contains(u"ouvert modifiable"_s));
            QCOMPARE(Verrou::titulaire_de(serie(1))->poste, u"POSTE-B"_s);
            auto e = editeur();
            QVERIFY(e->ouvreQuestionnaire(serie(1)));
            QVERIFY(e->garde().lectureSeule());
            QVERIFY2(mFakes.messages.textes().join(u" "_s).contains(u"par marie sur le poste POSTE-B"_s),
                     qPrintable(mFakes.messages.textes().join(u" | "_s)));
            e.reset();
            b.tue();
        }
        // Killed on B: A cannot see B's processes, only the lock's age.
        QCOMPARE(Verrou::examine(serie(1)), Verrou::Etat::TenuAilleurs);
        QVERIFY(change_date_fichier(surServeur(Verrou::chemin_verrou(serie(1))),
                                    QDateTime::currentDateTime().addMSecs(-Verrou::kPeremptionMs - 60000)));
        QCOMPARE(Verrou::examine(serie(1)), Verrou::Etat::Abandonne);
        mFakes.messages.appels.clear();
        {
            auto e = editeur();
            mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
            QVERIFY(e->ouvreQuestionnaire(serie(1)));
            QVERIFY2(!e->garde().lectureSeule(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
            QVERIFY(mFakes.messages.textes().join(u" "_s).contains(u"ne fonctionne plus"_s));
            QCOMPARE(Verrou::titulaire_de(vueB(serie(1)))->poste, u"POSTE-A"_s);
            change(*e, 1, u"Repris ?"_s);
            QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
            QCOMPARE(questionsDe(vueB(serie(1))).value(0), u"Repris ?"_s);

            // Now B finds A holding it.
            AutreEditeur b(true, vueB(mAnim), vueB(serie(1)));
            const QString dit = b.attendOuverture();
            QVERIFY2(dit.contains(u"ouvert lecture-seule"_s) && dit.contains(u"sur le poste POSTE-A"_s),
                     qPrintable(dit));
        }
        // An editor of this computer killed: its lock is left behind at once,
        // and taken over through the share.
        {
            AutreEditeur a(false, mAnim, serie(2));
            QVERIFY(a.attendOuverture().contains(u"ouvert modifiable"_s));
            a.tue();
        }
        QCOMPARE(Verrou::examine(serie(2)), Verrou::Etat::Abandonne);
        Verrou repris(serie(2));
        QCOMPARE(repris.reprend(), Verrou::Etat::Tenu);
        QCOMPARE(Verrou::titulaire_de(serie(2))->pid, QCoreApplication::applicationPid());
        repris.libere();
        QVERIFY(!QFileInfo::exists(Verrou::chemin_verrou(serie(2))));
        QCOMPARE(QDir(questions()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
    }

    // The editor killed on computer A (kill -9) while a question was being
    // typed: the file on the share is untouched and the recovery copy, kept
    // on A, holds the work. Meanwhile B finds the questionnaire held by A and
    // reads it only. A started again offers the work back, takes over its
    // own lock at once (the copy says which editor held it) and saves.
    // Another editor of A killed holding a questionnaire: B takes that lock
    // over only once the rule for another computer lets it go.
    void editeurTueSurLePosteA()
    {
        QTemporaryDir maison;
        QVERIFY(QDir().mkpath(mRacine + u"/circuits"_s));
        const QByteArray avant = lit(serie(1));
        const QString recuperation = EditeurDuPosteA::recuperation(maison.path());
        qint64 tue = 0;
        {
            EditeurDuPosteA a(maison.path(), mRacine,
                              {u"ouvrir\t"_s + serie(1), u"question\tPerdu en pleine saisie ?"_s, u"attendre\t120000"_s});
            QVERIFY(a.processus().waitForStarted());
            tue = a.processus().processId();
            std::optional<CopieRecuperation> copie;
            QElapsedTimer chrono;
            chrono.start();
            while (chrono.elapsed() < 60000 && a.processus().state() == QProcess::Running) {
                if (!copies(recuperation).isEmpty())
                    copie = CopieRecuperation::depuis(lit(copies(recuperation).constFirst()));
                if (copie && copie->contenu.contains("Perdu en pleine saisie ?"))
                    break;
                QTest::qWait(100);
            }
            QVERIFY2(copie && copie->contenu.contains("Perdu en pleine saisie ?"),
                     a.processus().readAllStandardError().constData());
            QCOMPARE(copie->auteur.pid, tue);
            QCOMPARE(copie->original, serie(1));
            QCOMPARE(Verrou::titulaire_de(vueB(serie(1)))->pid, tue);
            ::kill(pid_t(tue), SIGKILL);
            QVERIFY(a.processus().waitForFinished(20000));
            QCOMPARE(a.processus().exitStatus(), QProcess::CrashExit);
        }
        QCOMPARE(lit(vueB(serie(1))), avant);
        {
            AutreEditeur b(true, vueB(mAnim), vueB(serie(1)));
            const QString dit = b.attendOuverture();
            QVERIFY2(dit.contains(u"ouvert lecture-seule"_s) && dit.contains(u"sur le poste POSTE-A"_s),
                     qPrintable(dit));
            QVERIFY(b.finit());
        }
        QCOMPARE(Verrou::titulaire_de(serie(1))->pid, tue);

        {
            EditeurDuPosteA a(maison.path(), mRacine,
                              {u"repondre\tOui"_s, u"attendre\t4000"_s, u"enregistrer"_s, u"attendre\t1000"_s,
                               u"quitter"_s});
            QVERIFY(a.processus().waitForStarted());
            // The lock passes to the new editor with no question.
            QTRY_COMPARE_WITH_TIMEOUT(Verrou::titulaire_de(vueB(serie(1))).value_or(TitulaireVerrou()).pid,
                                      a.processus().processId(), 30000);
            QVERIFY(a.processus().waitForFinished(60000));
            QCOMPARE(a.processus().exitStatus(), QProcess::NormalExit);
            QCOMPARE(a.processus().exitCode(), 0);
            const QStringList messages =
                QString::fromUtf8(a.processus().readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.constFirst().startsWith(u"message\tDes modifications non enregistrées de « SERIE_01"_s),
                     qPrintable(messages.constFirst()));
        }
        QCOMPARE(questionsDe(vueB(serie(1))), (QStringList{u"Perdu en pleine saisie ?"_s, u"Ronron ?"_s}));
        QVERIFY(copies(recuperation).isEmpty());
        QVERIFY(!QFileInfo::exists(Verrou::chemin_verrou(serie(1))));

        // Killed holding the other questionnaire, its work unchanged.
        {
            EditeurDuPosteA a(maison.path(), mRacine, {u"ouvrir\t"_s + serie(2), u"attendre\t120000"_s});
            QVERIFY(a.processus().waitForStarted());
            tue = a.processus().processId();
            QTRY_COMPARE_WITH_TIMEOUT(Verrou::titulaire_de(vueB(serie(2))).value_or(TitulaireVerrou()).pid, tue,
                                      30000);
            ::kill(pid_t(tue), SIGKILL);
            QVERIFY(a.processus().waitForFinished(20000));
        }
        {
            AutreEditeur b(true, vueB(mAnim), vueB(serie(2)));
            QVERIFY(b.attendOuverture().contains(u"ouvert lecture-seule"_s));
            QVERIFY(b.finit());
        }
        QVERIFY(change_date_fichier(surServeur(Verrou::chemin_verrou(serie(2))),
                                    QDateTime::currentDateTime().addMSecs(-Verrou::kPeremptionMs - 60000)));
        {
            AutreEditeur b(true, vueB(mAnim), vueB(serie(2)));
            const QString dit = b.attendOuverture();
            QVERIFY2(dit.contains(u"ne fonctionne plus"_s) && dit.contains(u"sur le poste POSTE-A"_s)
                         && dit.contains(u"ouvert modifiable"_s),
                     qPrintable(dit));
            QCOMPARE(Verrou::titulaire_de(serie(2))->poste, u"POSTE-B"_s);
            QVERIFY(b.finit());
        }
        QVERIFY(!QFileInfo::exists(surServeur(Verrou::chemin_verrou(serie(2)))));
        // A's mount saw that lock a moment ago: its client keeps what it saw
        // of a name for a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(Verrou::chemin_verrou(serie(2))), 15000);
        QCOMPARE(QDir(questions()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
    }

    // Computer B replaces a questionnaire that A has open (another program's
    // save, through B's own mount): A's save asks first, and "Annuler"
    // leaves B's file; "Remplacer quand même" writes A's work.
    void modifieParUnAutrePoste()
    {
        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(2)));
        QVERIFY(!e->garde().lectureSeule());
        change(*e, 1, u"Ouaf ouaf ?"_s);
        const QString source = QDir::tempPath() + u"/kavrilo-samba-b.txt"_s;
        QVERIFY(ecrit_questionnaire(source, u"Les chiens"_s, fiches({u"De B ?"_s})));
        QProcess b;
        commeB(b, QStringLiteral(EDITEUR_VERROU), {u"remplace"_s, vueB(serie(2)), source});
        QVERIFY(b.waitForFinished(60000));
        QCOMPARE(b.exitCode(), 0);
        QFile::remove(source);
        mFakes.messages.choixScriptes.enqueue(2); // Annuler
        QVERIFY(!e->enregistrerQuestionnaire());
        QVERIFY(mFakes.messages.textes().join(u" "_s).contains(u"modifié par ailleurs"_s));
        QCOMPARE(questionsDe(serie(2)), QStringList{u"De B ?"_s});
        mFakes.messages.choixScriptes.enqueue(1); // Remplacer quand même
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QCOMPARE(questionsDe(vueB(serie(2))), QStringList{u"Ouaf ouaf ?"_s});
    }

    // Two games on each of two computers answering at the same moment: each
    // computer has its file, every line is read back whole, and the table
    // reads both.
    void resultatsDeDeuxPostes()
    {
        const QString dossier = mRacine + u"/resultats"_s;
        constexpr int kLignes = 40;
        QProcess a1, a2, b1, b2;
        const QString moi = QCoreApplication::applicationFilePath();
        a1.start(moi, {u"--note"_s, dossier, QString::number(kLignes), u"a1"_s});
        a2.start(moi, {u"--note"_s, dossier, QString::number(kLignes), u"a2"_s});
        commeB(b1, moi, {u"--note"_s, vueB(dossier), QString::number(kLignes), u"b1"_s});
        commeB(b2, moi, {u"--note"_s, vueB(dossier), QString::number(kLignes), u"b2"_s});
        for (QProcess *p : {&a1, &a2, &b1, &b2}) {
            QVERIFY(p->waitForFinished(120000));
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                     p->readAllStandardError().constData());
        }
        const QString mois = QDate::currentDate().toString(u"yyyy-MM"_s);
        QCOMPARE(QDir(dossier).entryList(QDir::Files, QDir::Name),
                 (QStringList{mois + u"-POSTE-A.csv"_s, mois + u"-POSTE-B.csv"_s}));
        for (const QString &f : QDir(dossier).entryList(QDir::Files))
            QCOMPARE(lit(dossier + QLatin1Char('/') + f).count("date_heure"), 1);
        const QList<LigneResultat> lues = lit_journaux(dossier);
        QCOMPARE(lues.size(), 4 * kLignes);
        QMap<QString, int> parJeu;
        for (const LigneResultat &l : lues) {
            const QString attendu = u"question %1 %2"_s.arg(l.question).arg(QString(300, QLatin1Char('x')));
            QVERIFY2(l.texte.mid(3) == attendu, qPrintable(l.texte.left(40)));
            QCOMPARE(l.reponseFausse, u"=%1"_s.arg(l.question));
            ++parJeu[l.texte.left(2)];
        }
        QCOMPARE(parJeu.keys(), (QStringList{u"a1"_s, u"a2"_s, u"b1"_s, u"b2"_s}));
        for (int n : std::as_const(parJeu))
            QCOMPARE(n, kLignes);
        QCOMPARE(tableau_resultats(lues, u"ANIM"_s, 1, PeriodeResultats::Tout, QDate::currentDate()).size(),
                 kLignes);
    }

    // The server stops in the middle of a save: the writer says so in
    // French, and the file is the old one once the server is back; the
    // window keeps the work unsaved and saves it when the share answers
    // again. What the failed save left on the server is never listed.
    void serveurArreteEnPleinEnregistrement()
    {
        const QByteArray avant = lit(serie(1));
        const QByteArray nouveau = QByteArray(200000, 'n');
        QString erreur;
        const bool enregistre = ecrit_en_flux(
            resoudre_chemin(serie(1)),
            [&](QIODevice &f, QString *) {
                if (f.write(nouveau.left(100000)) != 100000)
                    return false;
                if (!serveur(false))
                    return false;
                return f.write(nouveau.mid(100000)) == 100000;
            },
            &erreur);
        QVERIFY(!enregistre);
        QVERIFY2(erreur.contains(u"serveur"_s) || erreur.contains(u"partagé"_s), qPrintable(erreur));
        QVERIFY(serveur(true));
        QVERIFY(partageRepond(serie(1)));
        QCOMPARE(lit(serie(1)), avant);

        auto e = editeur();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        change(*e, 1, u"Pendant la panne ?"_s);
        QVERIFY(serveur(false));
        QVERIFY(!e->enregistrerQuestionnaire());
        const QString dit = mFakes.messages.textes().join(u" | "_s);
        QVERIFY2(dit.contains(u"n'a pas pu être enregistré"_s) && dit.contains(u"serveur"_s), qPrintable(dit));
        QVERIFY(e->modifie());
        QCOMPARE(e->questionnaire().fiche(1).question, u"Pendant la panne ?"_s);
        QVERIFY(serveur(true));
        QVERIFY(partageRepond(serie(1)));
        QCOMPARE(lit(serie(1)), avant);
        mFakes.messages.appels.clear();
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QVERIFY(!e->modifie());
        QCOMPARE(questionsDe(vueB(serie(1))).value(0), u"Pendant la panne ?"_s);
        e.reset();

        // Whatever stayed behind (a temporary file the stopped server kept,
        // a lock being removed) is never listed as a questionnaire or a
        // picture, and the next save clears an old temporary file.
        const QString temporaire = questions() + u"/SERIE_01.TXT.aB3dE9"_s;
        QVERIFY(ecrit(temporaire, "x"));
        QVERIFY(ecrit(mAnim + u"/IMAGES/CHAT.BMP.x1Y2z3"_s, "x"));
        QVERIFY(ecrit(questions() + u"/.SERIE_02.TXT.verrou.12-ab.rmlock"_s, "x"));
        QStringList questionnaires = fichiers_du_dossier(questions(), u"*.TXT"_s);
        questionnaires.sort();
        QCOMPARE(questionnaires, (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
        QCOMPARE(fichiers_du_dossier(mAnim + u"/IMAGES"_s, u"*.BMP"_s), QStringList());
        QCOMPARE(lister_questionnaires(questions() + QLatin1Char('/')).lignes.size(), 2);
        QVERIFY(change_date_fichier(surServeur(temporaire), QDateTime::currentDateTime().addSecs(-3600)));
        QVERIFY(ecrit_questionnaire(serie(1), u"Les chats"_s, fiches({u"Miaou ?"_s})));
        QVERIFY(!QFileInfo::exists(temporaire));
    }

    // The mount lost in the middle of a save (its client killed, or the
    // mount gone with it): the writer says so in French, and the file on the
    // share is the old one, whole; once mounted again, nothing the failed
    // save left is listed. (A disk cannot turn read-only under a file open
    // for writing: the system refuses while the save's file is open.)
    void montagePerduEnPleinEnregistrement_data()
    {
        QTest::addColumn<QStringList>("panne");
        QTest::addColumn<QString>("raison");
        QTest::newRow("client arrêté") << QStringList{u"--perd-montage"_s} << u"montage perdu"_s;
        QTest::newRow("démonté") << QStringList{u"--perd-montage"_s, u"demonte"_s} << u"montage perdu"_s;
    }

    void montagePerduEnPleinEnregistrement()
    {
        QFETCH(QStringList, panne);
        QFETCH(QString, raison);
        const QByteArray avant = lit(serie(1));
        const QByteArray nouveau = QByteArray(200000, 'n');
        bool perdu = false;
        const auto remonte = qScopeGuard([&] {
            if (perdu)
                script({u"--remonte"_s});
        });
        QString erreur;
        const bool enregistre = ecrit_en_flux(
            resoudre_chemin(serie(1)),
            [&](QIODevice &f, QString *) {
                auto &fichier = static_cast<QFileDevice &>(f);
                if (fichier.write(nouveau.left(100000)) != 100000 || !fichier.flush())
                    return false;
                perdu = script(panne);
                if (!perdu)
                    return false;
                return fichier.write(nouveau.mid(100000)) == 100000;
            },
            &erreur);
        QVERIFY(perdu);
        QVERIFY(!enregistre);
        QVERIFY2(erreur.contains(raison), qPrintable(erreur));
        QCOMPARE(lit(surServeur(serie(1))), avant);
        perdu = false;
        QVERIFY(script({u"--remonte"_s}));
        QVERIFY(partageRepond(serie(1)));
        QCOMPARE(lit(serie(1)), avant);
        QStringList questionnaires = fichiers_du_dossier(questions(), u"*.TXT"_s);
        questionnaires.sort();
        QCOMPARE(questionnaires, (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
        QCOMPARE(lister_questionnaires(questions() + QLatin1Char('/')).lignes.size(), 2);
    }

    // The share failing while a questionnaire is open with work not saved:
    // its server stopped, its disk turned read-only, the mount's client
    // killed, the mount gone. The save says so in French and that the file
    // was not changed; the file on the share is the old one, whole; the work
    // stays in the window and in the recovery copy, which follows what is
    // typed meanwhile. Once the share is back, the save writes it.
    void partageEnPanne_data()
    {
        QTest::addColumn<QStringList>("panne");
        QTest::addColumn<QStringList>("retour");
        QTest::addColumn<QString>("raison");
        QTest::newRow("serveur arrêté") << QStringList{u"--arrete"_s} << QStringList{u"--relance"_s}
                                        << u"le serveur du dossier partagé ne répond pas"_s;
        QTest::newRow("lecture seule") << QStringList{u"--lecture-seule"_s} << QStringList{u"--ecriture"_s}
                                       << u"le dossier est en lecture seule"_s;
        QTest::newRow("client arrêté") << QStringList{u"--perd-montage"_s} << QStringList{u"--remonte"_s}
                                       << u"montage perdu"_s;
        QTest::newRow("démonté") << QStringList{u"--perd-montage"_s, u"demonte"_s}
                                 << QStringList{u"--remonte"_s} << u"partage démonté"_s;
    }

    void partageEnPanne()
    {
        QFETCH(QStringList, panne);
        QFETCH(QStringList, retour);
        QFETCH(QString, raison);
        QTemporaryDir dossierRecuperation;
        const QByteArray avant = lit(serie(1));
        auto e = editeur();
        RecuperationEditeur recuperation(*e, dossierRecuperation.path(), mFakes.horloge);
        recuperation.gardien().setDelai(10);
        e->show();
        QVERIFY(e->ouvreQuestionnaire(serie(1)));
        auto *question = e->findChild<QPlainTextEdit *>(u"saisie_question"_s);
        QVERIFY(question);
        const auto copieContient = [&](const QByteArray &texte) {
            recuperation.gardien().attend();
            const QStringList l = copies(dossierRecuperation.path());
            const std::optional<CopieRecuperation> c =
                l.size() == 1 ? CopieRecuperation::depuis(lit(l.constFirst())) : std::nullopt;
            return c && c->contenu.contains(texte);
        };
        question->setPlainText(u"Avant la panne ?"_s);
        QTRY_VERIFY(copieContient("Avant la panne ?"));

        QVERIFY(script(panne));
        // The share back for the next test, whatever happens in this one.
        bool revenu = false;
        const auto retablit = qScopeGuard([&] {
            if (!revenu)
                script(retour);
        });
        mFakes.messages.appels.clear();
        QVERIFY(!e->enregistrerQuestionnaire());
        const QString dit = mFakes.messages.textes().join(u" | "_s);
        QVERIFY2(dit.contains(u"n'a pas pu être enregistré"_s) && dit.contains(raison)
                     && dit.contains(u"Le fichier précédent n'a pas été modifié."_s),
                 qPrintable(dit));
        QVERIFY(e->modifie());
        QCOMPARE(question->toPlainText(), u"Avant la panne ?"_s);
        QCOMPARE(lit(surServeur(serie(1))), avant);
        question->setPlainText(u"Pendant la panne ?"_s);
        QTRY_VERIFY(copieContient("Pendant la panne ?"));

        revenu = true;
        QVERIFY(script(retour));
        QVERIFY(partageRepond(serie(1)));
        QCOMPARE(lit(serie(1)), avant);
        QCOMPARE(lit(surServeur(serie(1))), avant);
        mFakes.messages.appels.clear();
        QVERIFY2(e->enregistrerQuestionnaire(), qPrintable(mFakes.messages.textes().join(u" | "_s)));
        QVERIFY(!e->modifie());
        QCOMPARE(questionsDe(vueB(serie(1))), (QStringList{u"Pendant la panne ?"_s, u"Ronron ?"_s}));
        QTRY_VERIFY(copies(dossierRecuperation.path()).isEmpty());
        e->garde().ferme();
        QVERIFY(!QFileInfo::exists(surServeur(Verrou::chemin_verrou(serie(1)))));
        QStringList questionnaires = fichiers_du_dossier(questions(), u"*"_s);
        questionnaires.sort();
        QCOMPARE(questionnaires, (QStringList{u"SERIE_01.TXT"_s, u"SERIE_02.TXT"_s}));
    }

    // A theme's pictures and sounds on the share: a JPEG and an MP3 brought
    // in by `Editeur --ajouter` (computer B), the unused picture archived
    // with its date kept, and the theme exported from the share and
    // imported into it under another name.
    void themeEtMediasSurLePartage()
    {
        const QString local = QDir::tempPath() + u"/kavrilo-samba-medias"_s;
        QDir(local).removeRecursively();
        QVERIFY(QDir().mkpath(local));
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        QVERIFY(photo.save(local + u"/chat.jpg"_s, "JPG"));
        QProcess gst;
        gst.start(u"gst-launch-1.0"_s, {u"-q"_s, u"audiotestsrc"_s, u"num-buffers=20"_s, u"!"_s, u"audioconvert"_s,
                                        u"!"_s, u"lamemp3enc"_s, u"!"_s, u"filesink"_s,
                                        u"location=%1/miaou.mp3"_s.arg(local)});
        QVERIFY(gst.waitForFinished(60000) && gst.exitCode() == 0);
        QProcess ajout;
        commeB(ajout, QStringLiteral(KAV_EDITEUR),
               {u"--ajouter"_s, local + u"/chat.jpg"_s, local + u"/miaou.mp3"_s, u"--theme"_s, vueB(mAnim)});
        QVERIFY(ajout.waitForFinished(120000));
        QVERIFY2(ajout.exitCode() == 0, ajout.readAllStandardError().constData());
        QCOMPARE(QDir(mAnim + u"/IMAGES"_s).entryList(QDir::Files), QStringList{u"chat.BMP"_s});
        QCOMPARE(QDir(mAnim + u"/SON"_s).entryList(QDir::Files), QStringList{u"miaou.WAV"_s});
        QDir(local).removeRecursively();

        // Unused pictures archived: moved, their dates kept, also over one
        // archived before (the teacher answers "Oui" to replacing it).
        const QString archive = mRacine + u"/themes/ARC_BMP"_s;
        const QDateTime date = QDateTime::currentDateTime().addDays(-40);
        QVERIFY(ecrit(archive + u"/ANCIEN.BMP"_s, "BM vieux"));
        for (const QString &nom : {u"VIEUX.BMP"_s, u"ANCIEN.BMP"_s}) {
            QVERIFY(ecrit(mAnim + u"/IMAGES/"_s + nom, lit(mAnim + u"/IMAGES/chat.BMP"_s)));
            // Dated on the server's disk: through the mount, a date set just
            // after the write is lost (see Archiveur::deplace).
            QTRY_VERIFY(change_date_fichier(surServeur(mAnim) + u"/IMAGES/"_s + nom, date)
                        && QFileInfo(mAnim + u"/IMAGES/"_s + nom).lastModified().toSecsSinceEpoch()
                               == date.toSecsSinceEpoch());
        }
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        Archiveur archiveur(mFakes.messages, u"Editeur"_s);
        const BilanArchivage bilan =
            archiveur.archive({u"VIEUX.BMP"_s, u"ANCIEN.BMP"_s}, mAnim + u"/IMAGES/"_s, archive + u"/"_s);
        QCOMPARE(bilan.echecs, QStringList());
        QCOMPARE(bilan.deplaces, 2);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(QDir(mAnim + u"/IMAGES"_s).entryList(QDir::Files), QStringList{u"chat.BMP"_s});
        for (const QString &nom : {u"VIEUX.BMP"_s, u"ANCIEN.BMP"_s}) {
            QCOMPARE(lit(vueB(archive) + u"/"_s + nom), lit(mAnim + u"/IMAGES/chat.BMP"_s));
            QCOMPARE(QFileInfo(surServeur(archive) + u"/"_s + nom).lastModified().toSecsSinceEpoch(),
                     date.toSecsSinceEpoch());
        }

        // Exported from the share, imported into it.
        const QString fichier = mRacine + u"/ANIM.kavrilo"_s;
        QString erreur;
        QVERIFY2(exporte_theme(mAnim, fichier, true, &erreur), qPrintable(erreur));
        const BilanImport import = importe_theme(fichier, mRacine + u"/themes/"_s, u"COPIE"_s, SiThemeExiste::Refuser);
        QVERIFY2(import.fait, qPrintable(import.erreur));
        QCOMPARE(lit(mRacine + u"/themes/COPIE/QUESTION/SERIE_01.TXT"_s), lit(serie(1)));
        QCOMPARE(lit(mRacine + u"/themes/COPIE/SON/miaou.WAV"_s), lit(mAnim + u"/SON/miaou.WAV"_s));
        QStringList restes = QDir(mRacine + u"/themes"_s).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        restes.sort();
        QCOMPARE(restes, (QStringList{u"ANIM"_s, u"ARC_BMP"_s, u"COPIE"_s}));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("--note"))
        return note(arguments);
    TestSamba essai;
    return QTest::qExec(&essai, argc, argv);
}

#include "test_samba.moc"
