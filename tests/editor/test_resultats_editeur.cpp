// What the class got wrong, in the editor: the table without a window
// ("Editeur --resultats"), the results window with its filters, export and
// print, and a double click that opens the question for mending.

#include "fakes.h"
#include "outils.h"

#include "commande/commandeediteur.h"
#include "editeur.h"
#include "base/etatediteur.h"
#include "resultats/fenetreresultats.h"

#include "core/dossiers.h"
#include "core/journalresultats.h"
#include "core/tableauresultats.h"
#include "core/theme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextStream>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// Checks the editor's class results in four places: the `--resultats` table written without a
// window, the results window with its filters, CSV export and print, a large record read without
// blocking the event loop, and a double click that opens a question in the editor. initTestCase
// builds a temporary ANIM theme with questionnaires 1 (three questions) and 2 (four), writes the
// shared record through ecrit_journal and fixes the fake clock at noon on Wednesday 6 May 2026;
// every test depends on that setup. The reponse helper builds one record line whose title and
// question text come from the questionnaire and question numbers, so rows match the texts serie
// writes into the theme. cleanup cancels any modal handler left waiting after each test.
LigneResultat reponse(const QString &quand, int questionnaire, int question, bool juste,
                      const QString &fausse = QString())
{
    LigneResultat l;
    // The format must match the strings the callers pass; a string in another form gives an
    // invalid QDateTime.
    l.quand = QDateTime::fromString(quand, "yyyy-MM-dd HH:mm:ss"_s);
    l.theme = "ANIM"_s;
    l.questionnaire = questionnaire;
    l.titre = "Série %1"_s.arg(questionnaire);
    l.question = question;
    // Same pattern as the question text serie writes, so the table's text column matches the
    // theme's questions.
    l.texte = "Question %1.%2 ?"_s.arg(questionnaire).arg(question);
    l.juste = juste;
    // One wrong click for a wrong answer and none for a right one.
    l.clicsFaux = juste ? 0 : 1;
    // Every line takes 3 seconds, so each row's average time is shown as "3,0 s".
    l.secondes = 3;
    l.reponseFausse = fausse;
    return l;
}

// Questionnaire 1: 1.1 right twice; 1.2 wrong twice ("chat" both times).
// Questionnaire 2: 2.3 right once, wrong once. Another theme: ignored.
void ecrit_journal(const QString &dossier)
{
    // Each note must succeed; QVERIFY in this void helper only records the failure and returns
    // from here.
    const JournalResultats journal(dossier);
    // Expected shares from these six lines: 1.1 is 2 right out of 2 (100 %), 1.2 is 0 out of 2 (0
    // %), and 2.3 is 1 out of 2 (50 %).
    for (const LigneResultat &l : {reponse("2026-05-04 10:00:00"_s, 1, 1, true),
                                   reponse("2026-05-04 10:01:00"_s, 1, 2, false, "chat"_s),
                                   reponse("2026-05-04 10:02:00"_s, 2, 3, false, "loup"_s),
                                   reponse("2026-05-05 10:00:00"_s, 1, 1, true),
                                   reponse("2026-05-05 10:01:00"_s, 1, 2, false, "chat"_s),
                                   reponse("2026-05-05 10:02:00"_s, 2, 3, true)})
        QVERIFY(journal.note(l));
    // Question 1.9 under theme MONDE must never appear in an ANIM table.
    LigneResultat autre = reponse("2026-05-05 10:03:00"_s, 1, 9, false, "x"_s);
    autre.theme = "MONDE"_s;
    QVERIFY(journal.note(autre));
}

// The results window shown by the editor, once its record has been read.
void attendLecture(QWidget *w)
{
    // The cast gives null if the modal shown is not a results window, and the check fails.
    auto *fenetre = qobject_cast<FenetreResultats *>(w);
    QVERIFY(fenetre);
    // Processes events for up to 30 s until the window reports that the record has been read.
    QVERIFY(QTest::qWaitFor([fenetre] { return fenetre->estLu(); }, 30000));
}

} // namespace

// Shared fixtures for all slots; they are set once in initTestCase and reused by every test.
class TestResultatsEditeur : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    QString mThemes;
    // Ends with a slash; the slash is chopped off where the theme list is matched by path.
    QString mAnim;
    // The record folder the window tests read, written once in initTestCase.
    QString mJournal;
    FakeServices mFakes;
    EtatEditeur mEtat;
    // Points at mFakes' services and at mEtat only once initTestCase has run, so every window is
    // built after that.
    ContexteEditeur mContexte;

    // Writes questionnaire n with questions 1 to `questions`, numbered like the record's lines.
    void serie(int n, int questions)
    {
        QList<FicheQuestion> fiches;
        for (int q = 1; q <= questions; ++q) {
            FicheQuestion f;
            f.question = "Question %1.%2 ?"_s.arg(n).arg(q);
            f.reponses = {"oui"_s, "chat"_s, "loup"_s, "c"_s, "d"_s};
            fiches << f;
        }
        QVERIFY(ecrit_questionnaire(nom_questionnaire(mAnim, n), "Série %1"_s.arg(n), fiches));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode redirects standard locations to test folders, so en_ligne's writing and wiping
        // of the current results folder stays out of the user's data.
        QStandardPaths::setTestModeEnabled(true);
        mThemes = mRacine.path() + "/themes"_s;
        // The global folders end with a slash, as the rest of the code expects.
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
        mAnim = theme(mThemes, "ANIM"_s, "Animaux"_s) + QLatin1Char('/');
        serie(1, 3);
        serie(2, 4);
        mJournal = mRacine.path() + "/journal/"_s;
        ecrit_journal(mJournal);
        // Period filters measure weeks from this fake instant, not from the real date.
        mFakes.horloge.instant = QDateTime(QDate(2026, 5, 6), QTime(12, 0));
    }

    // A modal handler left unused by a failing test must not answer a later test's dialog.
    void cleanup() { annuleModaux(); }

    // Without a window: the user's record, hardest first, for the whole
    // theme or one questionnaire; usage errors exit 2.
    void en_ligne()
    {
        // The command reads the current user's results folder, not mJournal, so the test clears it
        // and writes the same record there.
        const QString dossier = dossier_resultats_courant();
        QVERIFY(dossier.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
        QDir(dossier).removeRecursively();
        ecrit_journal(dossier);
        // Runs the command with its output and error streams writing into the given strings.
        const auto lance = [](const QStringList &arguments, QString *sortie, QString *erreurs) {
            QTextStream s(sortie), e(erreurs);
            return execute_commande_editeur(arguments, s, e);
        };
        QString sortie, erreurs;
        {
            LigneCommande ligne = ligne_commande_editeur("Editeur"_s);
            QString muet;
            QTextStream flux(&muet);
            // The parser's messages go into a discarded string; it must return false, and no
            // window is asked for.
            QVERIFY(!ligne.analyse({"Editeur"_s, "--resultats"_s, mAnim}, flux, flux));
            QVERIFY(!ouvre_la_fenetre(ligne));
        }
        QCOMPARE(lance({"--resultats"_s, mAnim}, &sortie, &erreurs), 0);
        QVERIFY2(erreurs.isEmpty(), qPrintable(erreurs));
        // SkipEmptyParts drops blank lines, so only the heading, the column line and the rows are
        // counted.
        const QStringList lignes = sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.size(), 5); // the heading, the columns, three questions
        QVERIFY(lignes[0].contains("ANIM"_s));
        // Hardest first: 1.2 at 0 % with "chat" given twice, then 2.3 at 50 %, then 1.1 at 100 %.
        QVERIFY(lignes[2].contains("Question 1.2 ?"_s) && lignes[2].contains("0 %"_s)
                && lignes[2].contains("chat (2)"_s));
        QVERIFY(lignes[3].contains("Question 2.3 ?"_s) && lignes[3].contains("50 %"_s));
        QVERIFY(lignes[4].contains("Question 1.1 ?"_s) && lignes[4].contains("100 %"_s));
        // The MONDE line is left out of the ANIM table.
        QVERIFY(!sortie.contains("1.9"_s));

        sortie.clear();
        // "02" limits the table to questionnaire 2, which leaves the heading, the column line and
        // the row for 2.3.
        QCOMPARE(lance({"--resultats"_s, mAnim, "02"_s}, &sortie, &erreurs), 0);
        QCOMPARE(sortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
        QVERIFY(sortie.contains("Question 2.3 ?"_s));

        // Three wrong usages: no theme, a questionnaire that is not a number, and an extra
        // argument; each exits 2 and prints the usage.
        for (const QStringList &faux : {QStringList{"--resultats"_s}, QStringList{"--resultats"_s, mAnim, "xx"_s},
                                        QStringList{"--resultats"_s, mAnim, "1"_s, "2"_s}}) {
            erreurs.clear();
            QCOMPARE(lance(faux, &sortie, &erreurs), 2);
            QVERIFY(erreurs.contains("--resultats DOSSIER_DU_THEME [NN]"_s));
        }
        // A theme folder that does not exist is also a usage error.
        QCOMPARE(lance({"--resultats"_s, mThemes + "/absent"_s}, &sortie, &erreurs), 2);
    }

    // The window: rows hardest first with their bars' shares; the lists
    // filter by questionnaire and period; export writes the same table as
    // CSV; print goes to the printer given.
    void fenetre()
    {
        // The last argument names the open questionnaire, which the list selects at first.
        FenetreResultats f(mContexte, mAnim, mJournal, 1);
        QVERIFY(QTest::qWaitFor([&] { return f.estLu(); }, 30000));
        auto *questionnaires = f.findChild<QComboBox *>("liste_questionnaires"_s);
        auto *periodes = f.findChild<QComboBox *>("liste_periodes"_s);
        auto *table = f.findChild<QTableWidget *>("tableau_resultats"_s);
        QVERIFY(questionnaires && periodes && table);
        // Besides the two questionnaires there is one more entry; index 0 shows the whole theme
        // with all three rows.
        QCOMPARE(questionnaires->count(), 3);
        QCOMPARE(questionnaires->currentText(), "01 - Série 1"_s); // the open one
        // With questionnaire 1 selected: 1.2 (0 %) first, then 1.1 (100 %).
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), "01-02"_s);
        // Column 3 keeps the share of right answers in UserRole, which the bar is drawn from.
        QCOMPARE(table->item(0, 3)->data(Qt::UserRole).toDouble(), 0.0);
        QCOMPARE(table->item(0, 4)->text(), "chat (2 fois)"_s);
        QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toDouble(), 1.0);
        QCOMPARE(table->item(1, 5)->text(), "3,0 s"_s);

        questionnaires->setCurrentIndex(0);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 0)->text(), "02-03"_s);
        // Row 1 of the whole theme is 2.3, right once out of two.
        QCOMPARE(table->item(1, 3)->data(Qt::UserRole).toDouble(), 0.5);
        // Today is Wednesday 6 May: this week began on Monday 4th, so the
        // whole record is in; nothing when the week is moved on.
        periodes->setCurrentIndex(0);
        QCOMPARE(table->rowCount(), 3);
        // Moving to Tuesday 12 May puts the start of this week on Monday 11th, after the whole
        // record.
        mFakes.horloge.instant = QDateTime(QDate(2026, 5, 12), QTime(12, 0));
        // A combo box signals only on a change of index, so it goes to 1 and back to 0 to refilter
        // with the new clock.
        periodes->setCurrentIndex(1);
        QCOMPARE(table->rowCount(), 3);
        periodes->setCurrentIndex(0);
        QCOMPARE(table->rowCount(), 0);
        // The clock is set back to 6 May before export and print.
        mFakes.horloge.instant = QDateTime(QDate(2026, 5, 6), QTime(12, 0));
        periodes->setCurrentIndex(2);

        QTemporaryDir sortie;
        // Stands in for the file dialog; the path has no extension, and the export adds ".csv".
        f.setChoixFichier([&] { return sortie.path() + "/classe"_s; });
        mFakes.messages.appels.clear();
        f.exporter();
        // The file must hold exactly the CSV of the table the window shows.
        QCOMPARE(lit(sortie.path() + "/classe.csv"_s), csv_tableau(f.tableau()));
        // A single information message reports the export.
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QCOMPARE(mFakes.messages.appels[0].icone, Messages::Icone::Information);

        // A PDF printer writing to a file lets the test check that something was printed without a
        // real printer.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(sortie.path() + "/tirage.pdf"_s);
        f.setImprimante(&pdf);
        f.imprimer();
        QVERIFY(lit(sortie.path() + "/tirage.pdf"_s).startsWith("%PDF"));
        const QStringList imprimees = f.lignes_imprimees();
        // One heading line, then two lines for each of the three rows.
        QCOMPARE(imprimees.size(), 1 + 2 * 3);
        // Ten-character bars: 0 % has no marks, 50 % has five and 100 % has ten.
        QVERIFY(imprimees[1].startsWith("01-02"_s) && imprimees[1].contains("[..........]"_s));
        QVERIFY(imprimees[3].contains("[#####.....]"_s));
        QVERIFY(imprimees[5].contains("[##########]"_s));
    }

    // A school year's record is read while the window answers: a timer
    // fires while it reads, the lists and buttons wait for the reading, and
    // the table is then the one the record gives read at once. A record
    // only the reading knows (questionnaire 7, not in the theme) joins the
    // list in its place. Closed in the middle of a reading, the window
    // stops it.
    void lecture_sans_bloquer()
    {
        QTemporaryDir d;
        const QString journal = d.path() + "/annee/"_s;
        QVERIFY(QDir().mkpath(journal));
        // Thirty files of 2000 lines each, 60,000 in all, spread over several file names and days.
        for (int f = 0; f < 30; ++f) {
            QByteArray octets = JournalResultats::entete();
            for (int i = 0; i < 2000; ++i) {
                // Every seventh line goes to questionnaire 7; the others alternate between 1 and
                // 2, so questionnaire 1 gets only odd question numbers and 2 only even ones.
                const int questionnaire = i % 7 == 0 ? 7 : 1 + i % 2;
                // One line in three is wrong, with one of five wrong answers.
                LigneResultat l = reponse("2026-05-04 10:00:00"_s, questionnaire, 1 + i % 40, (i + f) % 3 != 0,
                                          (i + f) % 3 != 0 ? QString() : "r%1"_s.arg(i % 5));
                // Each file starts one day later and each line one second after the one before, so
                // no two times repeat.
                l.quand = l.quand.addSecs(f * 86400 + i);
                octets += JournalResultats::ligne_csv(l);
            }
            QVERIFY(ecrit(journal + "2026-%1-PC%2.csv"_s.arg(5 + f / 10).arg(f % 10), octets));
        }
        // The expected table is built directly from the same files: whole theme, whole period,
        // same day as the fake clock.
        const QList<LigneTableau> attendu = tableau_resultats(lit_journaux(journal), "ANIM"_s, 0,
                                                              PeriodeResultats::Tout, QDate(2026, 5, 6));
        QVERIFY(attendu.size() >= 60);

        // 0 means no questionnaire is open, so the list starts on the whole theme.
        FenetreResultats f(mContexte, mAnim, journal, 0);
        f.show();
        auto *questionnaires = f.findChild<QComboBox *>("liste_questionnaires"_s);
        auto *table = f.findChild<QTableWidget *>("tableau_resultats"_s);
        // Just after construction the reading has not finished, the list is disabled and the table
        // is empty.
        QVERIFY(!f.estLu());
        QVERIFY(!questionnaires->isEnabled());
        QCOMPARE(table->rowCount(), 0);
        int tics = 0;
        int ticsAvantLecture = -1;
        QTimer minuterie;
        // The connection uses the window as context, so it ends when the window is destroyed.
        connect(&minuterie, &QTimer::timeout, &f, [&] { ++tics; });
        connect(&f, &FenetreResultats::lu, &f, [&] { ticsAvantLecture = tics; });
        // A zero-interval timer fires on each pass of the event loop; if the reading blocked the
        // loop, no tick would come before lu.
        minuterie.start(0);
        QVERIFY(QTest::qWaitFor([&] { return f.estLu(); }, 60000));
        QVERIFY2(ticsAvantLecture > 0, "no timer fired while the record was read");
        QVERIFY(questionnaires->isEnabled());
        // The whole-theme entry, questionnaires 1 and 2, then 7 appended last with 7 as its data.
        QCOMPARE(questionnaires->count(), 4);
        QCOMPARE(questionnaires->itemData(3).toInt(), 7);
        QCOMPARE(questionnaires->currentIndex(), 0);
        QCOMPARE(f.tableau().size(), attendu.size());
        // Field by field, so a failure names the field that differs.
        for (qsizetype i = 0; i < attendu.size(); ++i) {
            const LigneTableau &a = attendu.at(i);
            const LigneTableau &b = f.tableau().at(i);
            QCOMPARE(b.questionnaire, a.questionnaire);
            QCOMPARE(b.question, a.question);
            QCOMPARE(b.posee, a.posee);
            QCOMPARE(b.justes, a.justes);
            QCOMPARE(b.fausseFrequente, a.fausseFrequente);
            QCOMPARE(b.fausseFois, a.fausseFois);
            QCOMPARE(b.secondesMoyennes, a.secondesMoyennes);
            QCOMPARE(b.texte, a.texte);
        }
        QCOMPARE(table->rowCount(), int(attendu.size()));

        // Closed at once: the reading stops and nothing is left running.
        auto ferme = std::make_unique<FenetreResultats>(mContexte, mAnim, journal, 0);
        // Destroyed before its reading ends; the test passes if destruction returns without
        // leaving the reading running.
        QVERIFY(!ferme->estLu());
        ferme.reset();
    }

    // A double click on a row opens that question in the editor, in its
    // own questionnaire.
    void double_clic_ouvre_la_question()
    {
        Editeur editeur(mContexte);
        // The results action reads the shared record rather than the current user's folder.
        editeur.setDossierResultats(mJournal);
        editeur.show();
        garde();
        // Answers the open dialog by choosing the ANIM theme, matched without its final slash, and
        // then questionnaire 1.
        quandModal("choix_fichier"_s, [this](QWidget *w) {
            auto *themes = w->findChild<QListWidget *>("Liste_thèmes"_s);
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim.chopped(1)));
            auto *qs = w->findChild<QListWidget *>("Liste_questionnaires"_s);
            Q_EMIT qs->itemClicked(ligneDe(qs, nom_questionnaire(mAnim, 1)));
        });
        // Runs the dialog modally; the handler above answers it.
        editeur.ouvrir();
        QCOMPARE(editeur.etat(), Editeur::Etat::QuestionnaireOuvert);
        // The results action is enabled once a questionnaire is open.
        auto *action = editeur.findChild<QAction *>("M_Resultats"_s);
        QVERIFY(action && action->isEnabled());
        QCOMPARE(action->text(), "&Résultats de la classe..."_s);

        int rangees = -1;
        // Waits for the reading, shows the whole theme, then double clicks row 1, which is 2.3 in
        // questionnaire 2.
        quandModal("resultats"_s, [&](QWidget *w) {
            attendLecture(w);
            w->findChild<QComboBox *>("liste_questionnaires"_s)->setCurrentIndex(0);
            auto *table = w->findChild<QTableWidget *>("tableau_resultats"_s);
            rangees = table->rowCount();
            Q_EMIT table->cellDoubleClicked(1, 1); // 02-03
        });
        // Shows the modal window; after the double click the editor has switched to questionnaire
        // 2.
        editeur.resultatsClasse();
        QCOMPARE(rangees, 3);
        QCOMPARE(editeur.findChild<QPlainTextEdit *>("saisie_question"_s)->toPlainText(), "Question 2.3 ?"_s);
        QCOMPARE(editeur.findChild<QLineEdit *>("etiqu_questionnaire"_s)->text(), "Série 2"_s);

        // In the same questionnaire, the editor moves to the question.
        quandModal("resultats"_s, [&](QWidget *w) {
            attendLecture(w);
            auto *table = w->findChild<QTableWidget *>("tableau_resultats"_s);
            Q_EMIT table->cellDoubleClicked(0, 0); // 02-03 again, alone here
        });
        // The editor moves to 2.1 first, so the second double click has to bring it back to 2.3
        // within questionnaire 2.
        editeur.ouvreQuestion(2, 1);
        QCOMPARE(editeur.findChild<QPlainTextEdit *>("saisie_question"_s)->toPlainText(), "Question 2.1 ?"_s);
        editeur.resultatsClasse();
        QCOMPARE(editeur.findChild<QPlainTextEdit *>("saisie_question"_s)->toPlainText(), "Question 2.3 ?"_s);
    }
};

QTEST_MAIN(TestResultatsEditeur)
#include "test_resultats_editeur.moc"
