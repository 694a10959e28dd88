// The editor's windows driven offscreen, with scripted message boxes, input
// box and picker answers.

#include "themes/choixfichier.h"
#include "medias/complementediteur.h"
#include "medias/apportfichiers.h"
#include "editeur.h"
#include "formats/importquestions.h"
#include "controle/fenetreverification.h"

#include "core/archivetheme.h"
#include "core/choixdossier.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"

#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// In the picker: selects a name and presses "&Ok", or presses another button.
void prend(const QString &nomOuBouton)
{
    // The callback given to quandModal for the "ouvrir" picker first treats the argument as a
    // button's object name. prend("btn_annuler") or prend("btn_abandonner") clicks that button and
    // returns. Any other argument is taken as a file name to select before "&Ok" is pressed.
    quandModal(QStringLiteral("ouvrir"), [=](QWidget *w) {
        if (auto *b = w->findChild<QPushButton *>(nomOuBouton)) {
            b->click();
            return;
        }
        // Files are looked up in the picker's own list by their shown text. The same handler
        // therefore works for pictures and sounds, whichever folder the picker shows.
        auto *fichiers = w->findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
        // Qt::MatchFixedString compares the whole text without regard to case, so "chat.bmp" would
        // still select an item shown as "CHAT.BMP".
        const auto trouves = fichiers->findItems(nomOuBouton, Qt::MatchFixedString);
        if (!trouves.isEmpty())
            fichiers->setCurrentItem(trouves.first());
        // Ok is pressed even when no item matched. The picker then answers with whatever row was
        // already current, or with none.
        w->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
    });
}

} // namespace

// Each test slot gets a new Editeur window, built in init over a freshly made ANIM theme and
// destroyed in cleanup. The fake services record every message box, input box, bip, opened
// document and played sound, and the scripted answers are queued in them before the action that
// consumes them. Controls are reached only through their object names.
class TestEditeur : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    // Root of the themes under the temporary folder. It is removed and rebuilt in each init, so no
    // file written by one test is seen by the next.
    QString mThemes;
    // Folder of the ANIM theme ("Animaux"), as returned by theme(); serie() builds questionnaire
    // paths inside it.
    QString mAnim;
    // Path of the theme's SERIE_01.TXT. Most tests write it with ecritSerie and read it back with
    // enregistreEtRelit.
    QString mSerie1;
    FakeServices mFakes;
    // Editor state reached through mContexte.etat. init resets it before building the editor, so
    // remembered folders, filters and titles never carry over between tests.
    EtatEditeur mEtat;
    // Set once in initTestCase to point at the fakes' services and at mEtat, then handed to every
    // Editeur and to the standalone windows built by some tests.
    ContexteEditeur mContexte;
    // Declared after mFakes, mEtat and mContexte, so members are destroyed in reverse order and
    // the editor always goes before the state and services it points at.
    std::unique_ptr<Editeur> mEditeur;

    // Finds a control of the editor by object name and type. A missing name ends the whole test
    // run through qFatal rather than failing one test, so a renamed control cannot pass unnoticed
    // as a null pointer.
    template<typename T = QWidget>
    T *w(const QString &nom) const
    {
        T *t = mEditeur->findChild<T *>(nom);
        if (!t)
            qFatal("missing control %s", qPrintable(nom));
        return t;
    }
    QPushButton *b(const QString &nom) const { return w<QPushButton>(nom); }
    // Unlike w and b, a returns null when no action carries the name, and does not stop the run.
    QAction *a(const QString &nom) const { return mEditeur->findChild<QAction *>(nom); }

    // Scripts the chooser's answer first, then calls ouvrir, which consumes that answer; the order
    // matters, since ouvrir reads whatever choice was last scripted.
    void ouvre(const QString &theme, const QString &questionnaire)
    {
        choisit(theme, questionnaire);
        mEditeur->ouvrir();
    }

    // The right answer is the first one, Saisie_réponse(0). When juste is left out, the call also
    // empties that box, so tape(question) alone always clears the right answer.
    void tape(const QString &question, const QString &juste = QString())
    {
        w<QPlainTextEdit>(QStringLiteral("saisie_question"))->setPlainText(question);
        w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"))->setText(juste);
    }

    // Only one digit is padded, so n from 1 to 9 gives the two-digit names: 1 gives SERIE_01.TXT,
    // while 10 would give SERIE_010.TXT.
    QString serie(int n) const
    {
        return mAnim + QStringLiteral("/QUESTION/SERIE_0%1.TXT").arg(n);
    }

    // A questionnaire whose slots hold the listed questions ("" for a gap,
    // an empty block).
    void ecritSerie(const QString &chemin, const QStringList &questions)
    {
        // Each non-empty question gets five answers, the right one being the question plus "!". An
        // empty string gives a block with no question and no answers. For example {"Q1", ""}
        // writes a full Q1 block and then an empty block, all under the title "Les chats".
        QList<FicheQuestion> fiches;
        for (const QString &q : questions) {
            FicheQuestion f;
            f.question = q;
            if (!q.isEmpty())
                f.reponses = {q + QStringLiteral("!"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e")};
            fiches.append(f);
        }
        QVERIFY(ecrit_questionnaire(chemin, QStringLiteral("Les chats"), fiches));
    }

    // The save's return value is ignored, so a refused save shows up as the file's previous
    // questions. It always reads mSerie1, whatever questionnaire is open.
    QStringList enregistreEtRelit()
    {
        mEditeur->enregistrerQuestionnaire();
        QStringList questions;
        for (const FicheQuestion &f : lit_questionnaire(mSerie1).fiches)
            questions.append(f.question);
        return questions;
    }

private Q_SLOTS:
    // Runs once, before the first init. It sets the process-wide folders and the context that
    // every editor of this class shares.
    void initTestCase()
    {
        // The folders remembered for copy mode go to Qt's test area, not the
        // user's settings.
        QStandardPaths::setTestModeEnabled(true);
        // Both folders keep a trailing slash; code that takes these folders can join names to them
        // directly.
        mThemes = mRacine.path() + QStringLiteral("/themes");
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    // Rebuilds the theme tree, empties every queue and counter of the fakes, and resets the state
    // before the editor is built. Answers left unconsumed by a failed test cannot then answer the
    // next test's boxes.
    void init()
    {
        QDir(mThemes).removeRecursively();
        mAnim = theme(mThemes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        mSerie1 = serie(1);
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.choixScriptes.clear();
        mFakes.messages.saisies.clear();
        mFakes.messages.invites.clear();
        mFakes.messages.defauts.clear();
        mFakes.messages.bips = 0;
        // With no queued answer, a yes/no box gets Oui. suppression relies on this for its third
        // delete, which has nothing queued.
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        mFakes.lecteur.appels.clear();
        mEtat = EtatEditeur();
        // The editor is built only after mEtat is reset, since it reads that state through
        // mContexte from its construction on.
        mEditeur = std::make_unique<Editeur>(mContexte);
        mEditeur->show();
        garde();
    }

    void cleanup()
    {
        // Any pending modal handlers are cleared before the window is destroyed.
        annuleModaux();
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        // The window is destroyed here and not in the next init, so no window from one test is
        // alive while the next test's files are rebuilt.
        mEditeur.reset();
    }

    void demarrage()
    {
        // The title's mark of unsaved changes is not part of the message boxes' title.
        QCOMPARE(mEditeur->windowTitle(), QStringLiteral("KAVRILO - Editeur de questions[*]"));
        // The "[*]" of windowTitle is Qt's placeholder for the modified mark. The title kept in
        // the state, which message boxes use as their title, has no placeholder.
        QCOMPARE(mEtat.titreEditeur, QStringLiteral("KAVRILO - Editeur de questions"));
        // With no questionnaire open, the question panel is hidden and every action that works on
        // an open questionnaire is off.
        QVERIFY(!w(QStringLiteral("support_questions"))->isVisible());
        for (const char *nom : {"M_Enregistrer", "M_CopierImage", "M_CopierSon", "M_ArchiverImages", "M_ArchiverSons"})
            QVERIFY2(!a(QString::fromUtf8(nom))->isEnabled(), nom);
        for (const char *nom : {"M_Nouveau", "M_Ouvrir", "M_Quitter", "M_Circuit"})
            QVERIFY2(a(QString::fromUtf8(nom))->isEnabled(), nom);
        QCOMPARE(a(QStringLiteral("M_Circuit"))->text(), QStringLiteral("&Editeur de circuits..."));
    }

    // "Aide > Guide de l'enseignant" hands the guide installed beside the
    // programs to the desktop; a guide that is missing, or that the desktop
    // cannot open, is told with its place.
    void guideDeLEnseignant_data()
    {
        // present says whether the guide file exists; ouvert is the fake desktop's answer when it
        // is asked to open a document.
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("ouvert") << true << true;
        QTest::newRow("refusé par le bureau") << true << false;
        QTest::newRow("absent") << false << false;
    }
    void guideDeLEnseignant()
    {
        QFETCH(bool, present);
        QFETCH(bool, ouvert);
        // A new temporary folder stands for the programs' folder, so the guide is looked for under
        // its "docs" folder only.
        QTemporaryDir programmes;
        const QString guide = programmes.path() + QStringLiteral("/docs/guide-enseignant.md");
        if (present) {
            QVERIFY(QDir().mkpath(programmes.path() + QStringLiteral("/docs")));
            QVERIFY(ecrit_octets(guide, "# Kavrilo\n"));
        }
        // dossier_executables() returns a reference that is assigned here and restored right after
        // the trigger, so later tests see the previous programs' folder.
        const QString avant = dossier_executables();
        dossier_executables() = programmes.path();
        mFakes.documents.ouverts.clear();
        mFakes.documents.reponse = ouvert;
        QAction *menu = a(QStringLiteral("M_Guide"));
        QVERIFY(menu && menu->isEnabled());
        QCOMPARE(menu->text(), QStringLiteral("&Guide de l'enseignant"));
        menu->trigger();
        dossier_executables() = avant;
        // An absent guide is never handed to the desktop; a present one is handed over once,
        // whatever the desktop then answers.
        QCOMPARE(mFakes.documents.ouverts, present ? QStringList{guide} : QStringList());
        const QStringList textes = mFakes.messages.textes();
        if (ouvert) {
            QVERIFY(textes.isEmpty());
        } else {
            QCOMPARE(textes.size(), 1);
            // A refused guide's message holds its path with native separators; an absent guide's
            // message says that it is not installed.
            QVERIFY2(textes.first().contains(present ? QDir::toNativeSeparators(guide)
                                                     : QStringLiteral("n'est pas installé")),
                     qPrintable(textes.first()));
        }
        // Set back to true so that the next test's desktop accepts every document.
        mFakes.documents.reponse = true;
    }

    // Beside the title, a square's label shows the title as the board will:
    // two lines here, and cut, with a warning, when it is too long.
    void apercuDuTitre()
    {
        // "Animaux de la ferme" is too long for one line of the preview, so it is split into
        // "Animaux de la" and "ferme".
        QVERIFY(ecrit_nouveau_questionnaire(mSerie1, QStringLiteral("Animaux de la ferme")));
        ouvre(mAnim, mSerie1);
        auto *apercu = w<QLabel>(QStringLiteral("Etiq_plateau"));
        QVERIFY(apercu->isVisible());
        QCOMPARE(apercu->text(), QStringLiteral("Animaux de la\nferme"));
        QVERIFY(!apercu->toolTip().contains(QStringLiteral("coupé")));
        w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->setText(QStringLiteral("Calcul"));
        QCOMPARE(apercu->text(), QStringLiteral("Calcul"));
        w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))
            ->setText(QStringLiteral("Les animaux de la ferme et de la forêt en hiver"));
        // U+2026 is the ellipsis character. A cut title ends with it, and the tooltip says so.
        QVERIFY(apercu->text().endsWith(QChar(0x2026)));
        QVERIFY(apercu->toolTip().contains(QStringLiteral("il est coupé")));
        // The title box carries the same tooltip as the preview, so the warning is seen where the
        // title is typed.
        QCOMPARE(w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->toolTip(), apercu->toolTip());
    }

    // A new questionnaire opens on slot 1, empty, with every button off;
    // typing a question opens the way to the next slot.
    void nouveauQuestionnaire()
    {
        QVERIFY(ecrit_nouveau_questionnaire(mSerie1, QStringLiteral("Les chats")));
        ouvre(mAnim, mSerie1);
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        QVERIFY(w(QStringLiteral("support_questions"))->isVisible());
        // A questionnaire is open, so the five actions that stayed off at start are now on, even
        // though the questionnaire is empty.
        for (const char *nom : {"M_Enregistrer", "M_CopierImage", "M_CopierSon", "M_ArchiverImages", "M_ArchiverSons"})
            QVERIFY2(a(QString::fromUtf8(nom))->isEnabled(), nom);
        QCOMPARE(w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->text(), QStringLiteral("Les chats"));
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_numQuest"))->text(), QStringLiteral("1"));
        const QStringList boutons{"btn_début"_s, "btn_précédent"_s, "btn_suivant"_s, "btn_fin"_s,
                                  "btn_supprimer"_s, "btn_déplacer"_s};
        for (const QString &nom : boutons)
            QVERIFY2(!b(nom)->isEnabled(), qPrintable(nom));
        // Slot 1 is the first slot, so "début" and "précédent" stay off. Only the other four
        // buttons come on once the slot holds a question.
        tape(QStringLiteral("Q"));
        for (const QString &nom : boutons)
            QVERIFY2(b(nom)->isEnabled() == (nom != "btn_début"_s && nom != "btn_précédent"_s),
                     qPrintable(nom));
        // Saving an empty questionnaire whose title changed.
        tape(QString());
        // The question box was emptied first, so the save has no block to write and only the title
        // changed.
        w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->setText(QStringLiteral("  Chats "));
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        // Expected bytes: the count "000", then the title "Chats" with its outer spaces dropped,
        // each line ending in CRLF, and no block at all.
        QCOMPARE(lit(mSerie1), QByteArray("000\r\nChats\r\n"));
    }

    // A shared folder this user cannot write: the editor says so at start,
    // still opens a questionnaire to read it, and writes nothing, whatever
    // the menus or keys ask.
    void lectureSeule()
    {
        ecritSerie(mSerie1, {"Q1"_s});
        const QByteArray avant = lit(mSerie1);
        const QStringList avantThemes = QDir(mThemes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // passeEnLectureSeule takes the shared root with a trailing slash; the message must quote
        // that root with native separators.
        mEditeur->passeEnLectureSeule(mRacine.path() + "/"_s);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const auto &appel = mFakes.messages.appels.first();
        QVERIFY(appel.texte.startsWith("Le dossier des thèmes est en lecture seule :\r\n"_s));
        QVERIFY(appel.texte.contains(QDir::toNativeSeparators(mRacine.path())));
        QVERIFY(appel.texte.contains("ne pourra rien y enregistrer"_s));
        // The message box uses the title kept in the state, without the modified mark.
        QCOMPARE(appel.titre, mEtat.titreEditeur);
        QCOMPARE(appel.boutons, Messages::Boutons::Ok);
        QVERIFY(mEditeur->lectureSeule());

        ouvre(mAnim, mSerie1);
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), "Q1"_s);
        // Every action that could write a questionnaire, a theme, a media file or a circuit is off
        // in this mode.
        for (const char *nom : {"M_Nouveau", "M_Enregistrer", "M_Importer", "M_CopierImage",
                                "M_CopierSon", "M_ArchiverImages", "M_ArchiverSons", "M_Circuit"})
            QVERIFY2(!a(QString::fromUtf8(nom))->isEnabled(), nom);
        // Opening, exporting, checking and leaving read only, so they stay on.
        for (const char *nom : {"M_Ouvrir", "M_Exporter", "M_VerifierTheme", "M_Quitter"})
            QVERIFY2(a(QString::fromUtf8(nom))->isEnabled(), nom);

        // Each writing path is then called directly, bypassing the disabled actions, to show that
        // the refusal does not rest on the menus alone.
        tape("Changée"_s, "juste"_s);
        QVERIFY(!mEditeur->enregistrerQuestionnaire());
        mEditeur->creer();
        mEditeur->ouvrirEditeurCircuits();
        mEditeur->controlerImages();
        mEditeur->copierSon();
        mEditeur->importer();
        // The bytes of the questionnaire, the theme folder's entries and the absence of a CIRCUITS
        // folder together show that nothing was written anywhere.
        QCOMPARE(lit(mSerie1), avant);
        QCOMPARE(QDir(mThemes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avantThemes);
        QVERIFY(!QFileInfo::exists(mRacine.path() + "/CIRCUITS"_s));
        // Nothing to save, so leaving asks nothing.
        mFakes.messages.appels.clear();
        // The boxes were typed in, but close() asks nothing: in this mode there is nothing that
        // could be saved.
        QVERIFY(mEditeur->close());
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    void navigation()
    {
        ecritSerie(mSerie1, {"Q1"_s, "Q2"_s, "Q3"_s, "Q4"_s, "Q5"_s});
        ouvre(mAnim, mSerie1);
        // After five questions, ">>" lands on slot 6, the empty slot after the last question. The
        // next two checks show that the forward buttons are off there.
        b(QStringLiteral("btn_fin"))->click();
        QCOMPARE(mEditeur->questionCourante(), 6);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QString());
        QVERIFY(!b(QStringLiteral("btn_suivant"))->isEnabled());
        QVERIFY(!b(QStringLiteral("btn_fin"))->isEnabled());
        QVERIFY(b(QStringLiteral("btn_précédent"))->isEnabled());
        b(QStringLiteral("btn_précédent"))->click();
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QStringLiteral("Q5"));
        // The right answer "Q5!" is the one written by ecritSerie for question "Q5".
        QCOMPARE(w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"))->text(), QStringLiteral("Q5!"));
        b(QStringLiteral("btn_début"))->click();
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_numQuest"))->text(), QStringLiteral("1"));
        QVERIFY(!b(QStringLiteral("btn_début"))->isEnabled());
        // An edit is stored when moving away; a cleared box keeps the slot.
        tape(QStringLiteral("Q1 bis"), QStringLiteral("oui"));
        // Moving away from slot 1 stores "Q1 bis" and its answer. Slot 2 is then emptied in the
        // box only, left and shown again: it still holds "Q2", so a cleared box does not erase its
        // slot.
        b(QStringLiteral("btn_suivant"))->click();
        tape(QString());
        b(QStringLiteral("btn_précédent"))->click();
        b(QStringLiteral("btn_suivant"))->click();
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QStringLiteral("Q2"));
        QCOMPARE(enregistreEtRelit(), (QStringList{"Q1 bis"_s, "Q2"_s, "Q3"_s, "Q4"_s, "Q5"_s}));
        // ">>" passes over one gap between questions.
        mEditeur->questionnaire().modifiable(7) = mEditeur->questionnaire().fiche(5);
        // Slot 5's question was copied into slot 7, leaving slot 6 empty. ">>" from slot 1 passes
        // that one-slot gap and stops at slot 8, after the last question.
        b(QStringLiteral("btn_début"))->click();
        b(QStringLiteral("btn_fin"))->click();
        QCOMPARE(mEditeur->questionCourante(), 8);
        // A gap read from a file is closed up: the status line says so.
        ecritSerie(serie(2), {"A"_s, ""_s, "C"_s});
        // Slots were changed in the model since the save, so a yes/no box may come before serie 2
        // opens; a single Oui is queued for it.
        mFakes.messages.reponses.clear();
        for (Messages::Reponse r : {Messages::Reponse::Oui}) mFakes.messages.reponses.enqueue(r);
        ouvre(mAnim, serie(2));
        b(QStringLiteral("btn_fin"))->click();
        // Serie 2 was written as A, an empty block, C; reading closes it up to A, C in slots 1 and
        // 2, so ">>" reaches slot 3.
        QCOMPARE(mEditeur->questionCourante(), 3);
        QVERIFY2(mEditeur->messageEtat().contains("1 bloc sans question"_s), qPrintable(mEditeur->messageEtat()));
    }

    // A run of blocks without a question, as an older version's copy of an
    // empty slot left it: every question is reachable, and the save keeps
    // them all, closing the run up and saying so.
    void blocsVidesEnSerie()
    {
        ecritSerie(mSerie1, {"Q1"_s, ""_s, ""_s, ""_s, "Q5"_s, "Q6"_s});
        ouvre(mAnim, mSerie1);
        // Three empty blocks in a row are counted in one status line. That line is not a message
        // box, which is why the test ends by checking that no box was shown.
        QVERIFY2(mEditeur->messageEtat().contains("3 blocs sans question"_s), qPrintable(mEditeur->messageEtat()));
        QVERIFY(w(QStringLiteral("barre_etat"))->isVisible());
        b(QStringLiteral("btn_fin"))->click();
        // Reading closes the file up to Q1, Q5, Q6 in slots 1 to 3, so ">>" goes to slot 4 and one
        // step back shows Q6.
        QCOMPARE(mEditeur->questionCourante(), 4);
        b(QStringLiteral("btn_précédent"))->click();
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), "Q6"_s);
        QCOMPARE(enregistreEtRelit(), (QStringList{"Q1"_s, "Q5"_s, "Q6"_s}));
        // The count written by the save is 003: the three empty blocks are gone from the file.
        QVERIFY(lit(mSerie1).startsWith("003\r\n"));
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    // A block whose question is blank but that holds answers and a picture
    // is the author's unfinished work: the window shows it as a question to
    // write, and the save asks first: write the question (nothing saved, the
    // block shown), delete the block and save, or do nothing.
    void blocSansQuestionGarde_data()
    {
        QTest::addColumn<int>("choix");
        QTest::addColumn<QStringList>("ecrites"); // questions in the file after the save
        // choix is the index of the button pressed, in the order "Écrire la question", "Supprimer
        // le bloc et enregistrer", "Annuler". An empty list means that the save writes nothing.
        QTest::newRow("écrire la question") << 0 << QStringList{};
        QTest::newRow("supprimer le bloc") << 1 << QStringList{"Q1"_s, "Q3"_s};
        QTest::newRow("annuler") << 2 << QStringList{};
    }
    void blocSansQuestionGarde()
    {
        QFETCH(int, choix);
        QFETCH(QStringList, ecrites);
        // Block layout, as the file uses it: the question, five answers, then optional media and
        // text lines, and "-----". "@" names a picture and "*" starts a help line. The second
        // block has a blank question, two answers, a picture and a help text, so it is not empty.
        const QByteArray fichier = lignes({"003"_s, "Les chats"_s,
                                           "Q1"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s,
                                           ""_s, "Le chat"_s, "Le chien"_s, ""_s, ""_s, ""_s, "@CHAT.BMP"_s,
                                           "*Il miaule."_s, "-----"_s,
                                           "Q3"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s});
        QVERIFY(ecrit(mSerie1, fichier));
        ouvre(mAnim, mSerie1);
        QVERIFY2(mEditeur->messageEtat().contains("sa question est à écrire"_s), qPrintable(mEditeur->messageEtat()));
        // Reached in turn, shown with its answers and where its question goes.
        b(QStringLiteral("btn_suivant"))->click();
        // Unlike a block with nothing in it, this block is kept on reading, so ">" reaches it as
        // slot 2 and Q3 stays in slot 3.
        QCOMPARE(mEditeur->questionCourante(), 2);
        auto *question = w<QPlainTextEdit>(QStringLiteral("saisie_question"));
        QVERIFY(question->toPlainText().isEmpty());
        QVERIFY(question->placeholderText().startsWith("Question à écrire"_s));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Saisie_réponse(1)"))->text(), "Le chien"_s);
        b(QStringLiteral("btn_suivant"))->click();
        QCOMPARE(question->toPlainText(), "Q3"_s);
        QVERIFY(question->placeholderText().isEmpty());
        // Its answers can be typed while its question is still blank.
        b(QStringLiteral("btn_précédent"))->click();
        // The answer typed in slot 2 is stored when "début" moves away from it, while its question
        // is still blank.
        w<QLineEdit>(QStringLiteral("Saisie_réponse(2)"))->setText("La vache"_s);
        b(QStringLiteral("btn_début"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(2).reponses[2], "La vache"_s);

        // The queued index picks a button of the multi-choice box that the save shows, and the
        // save must show exactly one box.
        mFakes.messages.choixScriptes.enqueue(choix);
        const bool enregistre = mEditeur->enregistrerQuestionnaire();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const auto &appel = mFakes.messages.appels.first();
        QVERIFY2(appel.texte.startsWith("La question n° 2 n'a pas de texte, mais elle a des réponses"_s),
                 qPrintable(appel.texte));
        QCOMPARE(appel.noms, (QStringList{"Écrire la question"_s, "Supprimer le bloc et enregistrer"_s, "Annuler"_s}));
        // enregistrerQuestionnaire returns true only when the block is deleted and the file
        // written.
        QCOMPARE(enregistre, !ecrites.isEmpty());
        if (ecrites.isEmpty()) {
            // The file is unchanged, and the changes stay unsaved. With "Écrire la question", the
            // slot whose question is missing is shown.
            QCOMPARE(lit(mSerie1), fichier);
            QVERIFY(mEditeur->modificationsNonEnregistrees());
            if (choix == 0)
                QCOMPARE(mEditeur->questionCourante(), 2);
            return;
        }
        QStringList relues;
        for (const FicheQuestion &f : lit_questionnaire(mSerie1).fiches)
            relues.append(f.question);
        // Deleting the blank block leaves Q1 and Q3; the file is then saved and nothing is left
        // unsaved.
        QCOMPARE(relues, ecrites);
        QVERIFY(!mEditeur->modificationsNonEnregistrees());
    }

    // Once its question is written, the block is saved whole, and no
    // question is asked.
    void blocSansQuestionEcrit()
    {
        QVERIFY(ecrit(mSerie1, lignes({"002"_s, "Les chats"_s, ""_s, "Le chat"_s, "Le chien"_s, ""_s, ""_s, ""_s,
                                       "@CHAT.BMP"_s, "-----"_s,
                                       "Q2"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        // A blank question does not hide its block's answers: the first slot shows "Le chat" as
        // the right answer.
        QCOMPARE(w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"))->text(), "Le chat"_s);
        w<QPlainTextEdit>(QStringLiteral("saisie_question"))->setPlainText("Qui miaule ?"_s);
        // With its question typed, the block is an ordinary question, so the save asks nothing and
        // keeps its answers and picture as they were read.
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        QVERIFY(mFakes.messages.appels.isEmpty());
        const LectureQuestionnaire lu = lit_questionnaire(mSerie1);
        QCOMPARE(lu.fiches.size(), 2);
        QCOMPARE(lu.fiches.at(0).question, "Qui miaule ?"_s);
        QCOMPARE(lu.fiches.at(0).reponses[1], "Le chien"_s);
        QCOMPARE(lu.fiches.at(0).image, "CHAT.BMP"_s);
    }

    // "Copier vers un autre fichier" is off on an empty slot, and on a slot
    // whose question box holds only spaces: such a copy appended a block
    // without a question, and two of them hid the questions copied after.
    void pasDeCopieDUnePlaceVide()
    {
        ecritSerie(mSerie1, {"Q1"_s, "Q2"_s});
        ouvre(mAnim, mSerie1);
        QVERIFY(b(QStringLiteral("btn_déplacer"))->isEnabled());
        // A gap between questions: the slot after it is filled.
        mEditeur->questionnaire().modifiable(3) = mEditeur->questionnaire().fiche(2);
        mEditeur->questionnaire().modifiable(2) = FicheQuestion();
        b(QStringLiteral("btn_suivant"))->click();
        QCOMPARE(mEditeur->questionCourante(), 2);
        // ">" stays on at the empty slot 2 because slot 3 after it holds a question.
        QVERIFY(b(QStringLiteral("btn_suivant"))->isEnabled());
        QVERIFY(!b(QStringLiteral("btn_déplacer"))->isEnabled());
        // A question made only of spaces counts as empty for the copy button.
        tape(QStringLiteral("   "));
        QVERIFY(!b(QStringLiteral("btn_déplacer"))->isEnabled());
        tape(QStringLiteral("Nouvelle"));
        QVERIFY(b(QStringLiteral("btn_déplacer"))->isEnabled());
        tape(QString());
        QVERIFY(!b(QStringLiteral("btn_déplacer"))->isEnabled());
        // The save closes the gap up and says so.
        b(QStringLiteral("btn_suivant"))->click();
        // Moving on to slot 3 stores the emptied box, and the save closes the gap. Q2 is written
        // as the second question.
        QCOMPARE(enregistreEtRelit(), (QStringList{"Q1"_s, "Q2"_s}));
        QVERIFY2(mEditeur->messageEtat().contains("1 place sans question"_s), qPrintable(mEditeur->messageEtat()));
        // The question shown, Q2, is still the one on screen after the save, now under its new
        // number 2.
        QCOMPARE(mEditeur->questionCourante(), 2);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), "Q2"_s);
    }

    void enregistrementAvecTrous_data()
    {
        QTest::addColumn<QStringList>("places"); // slots 1..n typed, "" left empty
        QTest::addColumn<QByteArray>("compte");
        QTest::addColumn<QStringList>("relues");
        // A single gap is closed up: no block is written without a question.
        QTest::newRow("un trou") << QStringList{"Q1"_s, "Q2"_s, ""_s, "Q4"_s} << QByteArray("003")
                                 << QStringList{"Q1"_s, "Q2"_s, "Q4"_s};
        // Two empty slots in a row: only Q1 and Q2, before them, are written, with count 002, and
        // Q5 is not in the file. When every slot is empty, the count is 000 and there are no
        // blocks.
        QTest::newRow("deux trous") << QStringList{"Q1"_s, "Q2"_s, ""_s, ""_s, "Q5"_s} << QByteArray("002")
                                    << QStringList{"Q1"_s, "Q2"_s};
        QTest::newRow("tout vide") << QStringList{""_s, ""_s} << QByteArray("000") << QStringList{};
    }

    void enregistrementAvecTrous()
    {
        QFETCH(QStringList, places);
        QFETCH(QByteArray, compte);
        QFETCH(QStringList, relues);
        QVERIFY(ecrit_nouveau_questionnaire(mSerie1, QStringLiteral("T")));
        ouvre(mAnim, mSerie1);
        // Slot n gets the nth entry of places; rangerQuestion(n) stores the box into slot n before
        // moving on.
        for (int n = 1; n <= places.size(); ++n) {
            tape(places.at(n - 1));
            mEditeur->rangerQuestion(n);
            if (n < places.size()) {
                // Move on by hand, through an empty slot if need be.
                tape(QStringLiteral("x"));
                // An empty slot leaves ">" off, so the button is enabled by hand. The box first
                // holds "x", then the slot's own text again, so the click stores the slot's real
                // text, empty or not, and moves to the next slot.
                b(QStringLiteral("btn_suivant"))->setEnabled(true);
                tape(places.at(n - 1));
                b(QStringLiteral("btn_suivant"))->click();
            }
        }
        QCOMPARE(enregistreEtRelit(), relues);
        // The file must start with the expected count and the title "T".
        QVERIFY(lit(mSerie1).startsWith(compte + "\r\nT\r\n"));
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    void suppression()
    {
        ecritSerie(mSerie1, {"Q1"_s, "Q2"_s, "Q3"_s});
        ouvre(mAnim, mSerie1);
        b(QStringLiteral("btn_suivant"))->click();
        mFakes.messages.reponses.clear();
        // A single Non is queued for the confirmation box: nothing is deleted, and Q2 is still
        // shown.
        for (Messages::Reponse r : {Messages::Reponse::Non}) mFakes.messages.reponses.enqueue(r);
        b(QStringLiteral("btn_supprimer"))->click();
        QCOMPARE(mFakes.messages.appels.last().texte, QStringLiteral("On supprime la question affichée ?"));
        QCOMPARE(mFakes.messages.appels.last().boutons, Messages::Boutons::OuiNon);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QStringLiteral("Q2"));
        mFakes.messages.reponses.clear();
        // With Oui, Q2 goes, and Q3 takes its place in slot 2.
        for (Messages::Reponse r : {Messages::Reponse::Oui}) mFakes.messages.reponses.enqueue(r);
        b(QStringLiteral("btn_supprimer"))->click();
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QStringLiteral("Q3"));
        // Deleting the last question shows its now empty slot.
        b(QStringLiteral("btn_supprimer"))->click();
        // This third delete has no queued answer, so it gets the default Oui set in init. Q3 was
        // the last question, so slot 2 is left empty, shown, with "supprimer" off.
        QCOMPARE(mEditeur->questionCourante(), 2);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QString());
        QVERIFY(!b(QStringLiteral("btn_supprimer"))->isEnabled());
        QCOMPARE(enregistreEtRelit(), QStringList{"Q1"_s});
    }

    // The reminder before opening: only Oui goes on.
    // Deleting next to a gap, through the window, then saving: the game's
    // reader finds every question left, in order, with its right answer.
    void suppressionPresDUnTrou_data()
    {
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("supprimee");
        QTest::addColumn<QStringList>("restantes"); // what the game reads, in order
        // The save closes the gaps up: no block is written without a question.
        QTest::newRow("avant le trou") << QStringList{"Q1"_s, "Q2"_s, ""_s, "Q4"_s, "Q5"_s} << 2
                                       << QStringList{"Q1"_s, "Q4"_s, "Q5"_s};
        // Each row gives the slots to set up ("" for a gap), the slot to delete, and the questions
        // that the game's reader must find, in order, once the file is saved.
        QTest::newRow("apres le trou") << QStringList{"Q1"_s, ""_s, "Q3"_s, "Q4"_s} << 3
                                       << QStringList{"Q1"_s, "Q4"_s};
        QTest::newRow("entre deux trous") << QStringList{"Q1"_s, ""_s, "Q3"_s, ""_s, "Q5"_s} << 3
                                          << QStringList{"Q1"_s, "Q5"_s};
    }

    void suppressionPresDUnTrou()
    {
        QFETCH(QStringList, places);
        QFETCH(int, supprimee);
        QFETCH(QStringList, restantes);
        // The gaps are made in the window (a file's are closed up on reading).
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        for (int n = 1; n <= places.size(); ++n) {
            FicheQuestion f;
            f.question = places.at(n - 1);
            if (!f.question.isEmpty())
                f.reponses = {f.question + QStringLiteral("!"), QStringLiteral("b"), QStringLiteral("c"),
                              QStringLiteral("d"), QStringLiteral("e")};
            // modifiable(n) writes slot n directly; empty entries get no answers, just as in
            // ecritSerie.
            mEditeur->questionnaire().modifiable(n) = f;
        }
        // Slot 1 is shown first, so that supprimee-1 clicks on ">" land on the slot to delete.
        mEditeur->afficherQuestion(1);
        for (int n = 1; n < supprimee; ++n)
            b(QStringLiteral("btn_suivant"))->click();
        mFakes.messages.reponses.clear();
        // One Oui confirms the delete; the save then must succeed.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        b(QStringLiteral("btn_supprimer"))->click();
        QVERIFY(mEditeur->enregistrerQuestionnaire());

        // The game's reader is given the theme folder with a trailing slash, and every remaining
        // question must be read, with the right answer that ecritSerie gave it.
        const QString theme = mAnim + QLatin1Char('/');
        QCOMPARE(lit_entete(mSerie1).nombre, restantes.size());
        for (int k = 1; k <= restantes.size(); ++k) {
            const QuestionJeu q = lit_question_jeu(mSerie1, k, theme);
            QVERIFY(q.lu);
            QCOMPARE(q.fiche.question, restantes.at(k - 1));
            if (!restantes.at(k - 1).isEmpty())
                QCOMPARE(q.fiche.reponses[0], restantes.at(k - 1) + QLatin1Char('!'));
        }
        // ">>" from the first slot still reaches past the last question.
        b(QStringLiteral("btn_début"))->click();
        // ">>" from slot 1 lands right after the last remaining question: for three questions
        // left, slot 4.
        b(QStringLiteral("btn_fin"))->click();
        QCOMPARE(mEditeur->questionCourante(), restantes.size() + 1);
    }

    // The question before the open questionnaire is left names it, and its
    // buttons say what they do: the first, the default, saves.
    void rappelAvantOuverture_data()
    {
        // choix indexes the reminder's buttons: 0 saves, 1 leaves without saving, 2 cancels.
        // resteOuvert and enregistre are the expected outcomes.
        QTest::addColumn<int>("choix");
        QTest::addColumn<bool>("resteOuvert");
        QTest::addColumn<bool>("enregistre");
        QTest::newRow("enregistrer") << 0 << false << true;
        QTest::newRow("ne pas enregistrer") << 1 << false << false;
        QTest::newRow("annuler") << 2 << true << false;
    }

    void rappelAvantOuverture()
    {
        QFETCH(int, choix);
        QFETCH(bool, resteOuvert);
        QFETCH(bool, enregistre);
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        tape(QStringLiteral("tapé"), QStringLiteral("oui"));
        mFakes.messages.choixScriptes.enqueue(choix);
        // Once the question is answered, the chooser is left with no choice.
        if (!resteOuvert)
            choisit(QString(), QString());
        // After "Enregistrer" or "Ne pas enregistrer", the chooser was scripted to return nothing,
        // so ouvrir ends with no questionnaire open. With "Annuler", the questionnaire stays open
        // and the earlier script is left as it is.
        mEditeur->ouvrir();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const auto &rappel = mFakes.messages.appels.first();
        // The reminder names the file by its base name and the questionnaire by its title, joined
        // by an em dash.
        QCOMPARE(rappel.texte, QStringLiteral("Enregistrer les modifications de « SERIE_01 — Les chats » ?"));
        QCOMPARE(rappel.icone, Messages::Icone::Question);
        QCOMPARE(rappel.noms, (QStringList{"Enregistrer"_s, "Ne pas enregistrer"_s, "Annuler"_s}));
        QCOMPARE(rappel.titre, QStringLiteral("KAVRILO - Editeur de questions"));
        QCOMPARE(mEditeur->etat() == Editeur::Etat::QuestionnaireOuvert, resteOuvert);
        // The save action follows the state: it is off once the questionnaire is left and stays on
        // when the reminder is cancelled.
        QCOMPARE(a(QStringLiteral("M_Enregistrer"))->isEnabled(), resteOuvert);
        if (resteOuvert)
            QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), QStringLiteral("tapé"));
        const LectureQuestionnaire lu = lit_questionnaire(mSerie1);
        // value(0) gives an empty card when the file has no block. The first question is "tapé"
        // only when the reminder saved.
        QCOMPARE(lu.fiches.value(0).question, enregistre ? QStringLiteral("tapé") : QStringLiteral("Q1"));
    }

    // Quitting by the menu, by Escape or by the title bar asks the same, and
    // only when there are changes not saved; the work is saved, or left, as
    // the button says.
    void rappelEnQuittant_data()
    {
        // comment picks the way of leaving; choix is the reminder's button index; ferme says
        // whether the window closes. reponse3 is the fourth answer expected in the file: "d" as
        // ecritSerie wrote it, or "changée" after a save.
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("modifie");
        QTest::addColumn<int>("choix");
        QTest::addColumn<bool>("ferme");
        QTest::addColumn<QString>("reponse3");
        QTest::newRow("menu annuler") << "menu" << true << 2 << false << "d";
        QTest::newRow("menu ne pas enregistrer") << "menu" << true << 1 << true << "d";
        QTest::newRow("menu enregistrer") << "menu" << true << 0 << true << "changée";
        QTest::newRow("echap annuler") << "echap" << true << 2 << false << "d";
        QTest::newRow("echap ne pas enregistrer") << "echap" << true << 1 << true << "d";
        QTest::newRow("echap enregistrer") << "echap" << true << 0 << true << "changée";
        QTest::newRow("barre de titre annuler") << "titre" << true << 2 << false << "d";
        QTest::newRow("barre de titre ne pas enregistrer") << "titre" << true << 1 << true << "d";
        QTest::newRow("barre de titre enregistrer") << "titre" << true << 0 << true << "changée";
        // With no change there is no reminder. The queued choix stays unused and is cleared by the
        // next init.
        QTest::newRow("menu sans changement") << "menu" << false << 2 << true << "d";
        QTest::newRow("echap sans changement") << "echap" << false << 2 << true << "d";
        QTest::newRow("barre de titre sans changement") << "titre" << false << 2 << true << "d";
    }

    void rappelEnQuittant()
    {
        QFETCH(QString, comment);
        QFETCH(bool, modifie);
        QFETCH(int, choix);
        QFETCH(bool, ferme);
        QFETCH(QString, reponse3);
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        if (modifie)
            w<QLineEdit>(QStringLiteral("Saisie_réponse(3)"))->setText(QStringLiteral("changée"));
        // The fourth answer box, index 3, is edited, and the reminder's answer is queued before
        // the way of leaving is taken.
        mFakes.messages.choixScriptes.enqueue(choix);
        if (comment == QLatin1String("menu"))
            a(QStringLiteral("M_Quitter"))->trigger();
        else if (comment == QLatin1String("echap"))
            QTest::keyClick(w(QStringLiteral("saisie_question")), Qt::Key_Escape);
        else
            mEditeur->close();
        QCOMPARE(mFakes.messages.textes(),
                 modifie ? QStringList{"Enregistrer les modifications de « SERIE_01 — Les chats » ?"_s}
                         : QStringList{});
        QCOMPARE(mEditeur->isVisible(), !ferme);
        // Cancelling leaves the window visible and the file as it was; "Ne pas enregistrer" closes
        // it with the file unchanged.
        QCOMPARE(lit_questionnaire(mSerie1).fiches.value(0).reponses[3], reponse3);
    }

    void entreeRefuseeAvecUnBip()
    {
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        auto *question = w<QPlainTextEdit>(QStringLiteral("saisie_question"));
        question->setFocus();
        question->moveCursor(QTextCursor::End);
        // Return in the question box and Enter in an answer box are each refused with one bip. The
        // question keeps "Q1" without a new line.
        QTest::keyClick(question, Qt::Key_Return);
        QTest::keyClick(w(QStringLiteral("Saisie_réponse(2)")), Qt::Key_Enter);
        QCOMPARE(mFakes.messages.bips, 2);
        QCOMPARE(question->toPlainText(), QStringLiteral("Q1"));
    }

    void ecritureImpossible_data()
    {
        QTest::addColumn<QString>("cas");
        QTest::addColumn<QString>("fin");
        // fin is how the warning must end: a protected file says so, and a vanished folder says
        // that the previous file was not changed.
        QTest::newRow("lecture seule") << "protege" << " est protégé en écriture.\r\nLe questionnaire n'a pas été enregistré.";
        QTest::newRow("dossier disparu") << "disparu" << "Le fichier précédent n'a pas été modifié.";
    }

    void ecritureImpossible()
    {
        QFETCH(QString, cas);
        QFETCH(QString, fin);
        ecritSerie(mSerie1, {"Q1"_s});
        const QByteArray avant = lit(mSerie1);
        ouvre(mAnim, mSerie1);
        tape(QStringLiteral("Changée"));
        // Only read bits are left for owner and group, so writing the file fails. The other case
        // removes the whole QUESTION folder under the open file.
        if (cas == QLatin1String("protege"))
            QFile::setPermissions(mSerie1, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        else
            QDir(mAnim + QStringLiteral("/QUESTION")).removeRecursively();
        QVERIFY(!mEditeur->enregistrerQuestionnaire());
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const auto &m = mFakes.messages.appels.first();
        // The warning begins with the file's path in upper case.
        QVERIFY2(m.texte.startsWith(QStringLiteral("Le fichier questionnaire : ") + mSerie1.toUpper()),
                 qPrintable(m.texte));
        QVERIFY2(m.texte.endsWith(fin), qPrintable(m.texte));
        QCOMPARE(m.icone, Messages::Icone::Avertissement);
        QCOMPARE(m.titre, mEtat.titreEditeur);
        // A protected file keeps its bytes; in the other case there is no file left to compare.
        if (cas == QLatin1String("protege"))
            QCOMPARE(lit(mSerie1), avant);
        // The work is still there to be saved elsewhere.
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        // The typed question is still in slot 1 after the failed save, so it can be saved
        // elsewhere.
        QCOMPARE(mEditeur->questionnaire().fiche(1).question, QStringLiteral("Changée"));
    }

    void plusDe200Questions()
    {
        QStringList questions;
        // 203 questions are three more than the 200 slots the window can reach, and the warning
        // counts all 203 on opening.
        for (int k = 1; k <= 203; ++k)
            questions.append(QStringLiteral("Q%1").arg(k));
        ecritSerie(mSerie1, questions);
        ouvre(mAnim, mSerie1);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        QVERIFY(mFakes.messages.appels.first().texte.contains(QStringLiteral(" contient 203 questions.")));
        QCOMPARE(mFakes.messages.appels.first().icone, Messages::Icone::Avertissement);
        b(QStringLiteral("btn_fin"))->click();
        // ">>" stops at slot 200, and ">" is off there; questions 201 to 203 cannot be shown.
        QCOMPARE(mEditeur->questionCourante(), 200);
        QVERIFY(!b(QStringLiteral("btn_suivant"))->isEnabled());
        tape(QStringLiteral("Q200 bis"));
        questions[199] = QStringLiteral("Q200 bis");
        // Editing slot 200 and saving keeps the three questions that were never shown, and the
        // count stays 203.
        QCOMPARE(enregistreEtRelit(), questions);
        QVERIFY(lit(mSerie1).startsWith("203\r\n"));
    }

    // The question's picture in the main window keeps its proportions: a
    // portrait photo is shown narrow, not stretched to the frame.
    void photoEnProportion()
    {
        // A 300 x 400 photo has width over height 300/400 = 0.75.
        QImage portrait(300, 400, QImage::Format_RGB32);
        portrait.fill(Qt::darkGreen);
        QVERIFY(portrait.save(mAnim + QStringLiteral("/IMAGES/PORTRAIT.BMP"), "BMP"));
        QVERIFY(ecrit(mSerie1, lignes({"001"_s, "T"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                       "@PORTRAIT.BMP"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        const double vu = proportion_montree(w<QLabel>(QStringLiteral("photo")), QColor(Qt::darkGreen));
        // The measured ratio must be within 4 % of 0.75, that is between 0.72 and 0.78.
        QVERIFY2(qAbs(vu - 0.75) / 0.75 < 0.04, qPrintable(QString::number(vu)));
    }

    void medias()
    {
        // An empty file is written first at the picture's path; the real 4 x 4 BMP is saved over
        // it just after.
        QVERIFY(ecrit(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), QByteArray()));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), "BMP"));
        QVERIFY(ecrit(mAnim + QStringLiteral("/SON/MIAOU.WAV"), "RIFF"));
        // "@DISPARU.BMP" names a question picture that does not exist, and "*#MIAOU.WAV" gives the
        // help a sound that does.
        QVERIFY(ecrit(mSerie1, lignes({"001"_s, "T"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                       "@DISPARU.BMP"_s, "*#MIAOU.WAV"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        auto *photo = w<QLabel>(QStringLiteral("photo"));
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), QStringLiteral("DISPARU.BMP"));
        // A missing picture keeps its name in the label, but no pixmap is shown.
        QVERIFY(photo->pixmap().isNull());
        // Only the help has a sound, so only the help's play button is visible.
        QVERIFY(b(QStringLiteral("Btn_EcouterAide"))->isVisible());
        QVERIFY(!b(QStringLiteral("btn_EcouterSon"))->isVisible());

        // Cancelled: the old name stays, even for a missing file.
        prend(QStringLiteral("btn_annuler"));
        // Cancelling the picker keeps the old name, even that of a missing file.
        b(QStringLiteral("btn_image"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, QStringLiteral("DISPARU.BMP"));
        QVERIFY(photo->pixmap().isNull());
        // Chosen: the name and the picture.
        prend(QStringLiteral("CHAT.BMP"));
        // Choosing CHAT.BMP shows its name and its picture, and the picker's filter "*.BMP" is
        // remembered in the state.
        b(QStringLiteral("btn_image"))->click();
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), QStringLiteral("CHAT.BMP"));
        QVERIFY(!photo->pixmap().isNull());
        QCOMPARE(mEtat.filtreMedia, QStringLiteral("*.BMP"));
        // "&Pas de fichier": nothing.
        prend(QStringLiteral("btn_abandonner"));
        // "btn_abandonner" clears the question's picture: name, label and pixmap.
        b(QStringLiteral("btn_image"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, QString());
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), QString());
        QVERIFY(photo->pixmap().isNull());
        // A sound for the help, then none.
        prend(QStringLiteral("btn_abandonner"));
        // The same button on the help sound removes it, so the help's play button hides.
        b(QStringLiteral("btn_SonAide"))->click();
        QVERIFY(!b(QStringLiteral("Btn_EcouterAide"))->isVisible());
        // The explanation gets MIAOU.WAV; the filter remembered becomes "*.WAV".
        prend(QStringLiteral("MIAOU.WAV"));
        b(QStringLiteral("Btn_SonExplication"))->click();
        QCOMPARE(mEtat.filtreMedia, QStringLiteral("*.WAV"));
        QVERIFY(b(QStringLiteral("Btn_EcouterExplication"))->isVisible());
        // Playing the explanation's sound asks the player once, by name, without waiting for the
        // end.
        b(QStringLiteral("Btn_EcouterExplication"))->click();
        QCOMPARE(mFakes.lecteur.noms(), QStringList{"MIAOU.WAV"_s});
        QCOMPARE(mFakes.lecteur.appels.first().attendre, false);
        mEditeur->enregistrerQuestionnaire();
        // After the save, the block has no picture line and no help sound, and the sound moved to
        // the explanation as "&#MIAOU.WAV".
        QCOMPARE(lit(mSerie1), lignes({"001"_s, "T"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                       "&#MIAOU.WAV"_s, "-----"_s}));
    }

    // A help line that begins with "@" or "#": the text window warns while
    // such a line is there, and the text comes back as typed after a save,
    // in the editor and in the game, instead of as the help's sound.
    void texteQuiCommenceCommeUneMarque()
    {
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        bool vu = false;
        // The callback set up with quandModal for the text window checks the warning in turn. It
        // is hidden at first, shown when a line begins with "#", hidden again without such a line,
        // and shown when the first line begins with "@". The warning must not cover the text box.
        quandModal(QStringLiteral("complément"), [&vu](QWidget *c) {
            auto *avis = c->findChild<QLabel *>(QStringLiteral("etiqu_avertissement"));
            auto *t = c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"));
            QVERIFY(avis && !avis->isVisible());
            t->setPlainText(QStringLiteral("Compte bien.\n#1 : le premier nombre"));
            QVERIFY(avis->isVisible());
            QVERIFY(avis->text().contains(QStringLiteral("« # »")));
            QVERIFY(!avis->geometry().intersects(t->geometry()));
            t->setPlainText(QStringLiteral("Compte bien."));
            QVERIFY(!avis->isVisible());
            t->setPlainText(QStringLiteral("@ voir le livre\n#1 : le premier nombre"));
            QVERIFY(avis->isVisible());
            vu = true;
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_texteAide"))->click();
        QVERIFY(vu);
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        // Each line is saved with a CRLF after it. Read back, the text keeps "@" and "#" as typed,
        // and the help has no picture or sound, both in the editor's reader and in the game's.
        const QString attendu = QStringLiteral("@ voir le livre\r\n#1 : le premier nombre\r\n");
        const FicheQuestion relue = lit_questionnaire(mSerie1).fiches.first();
        QCOMPARE(relue.texteAide, attendu);
        QVERIFY(relue.imageAide.isEmpty() && relue.sonAide.isEmpty());
        const QuestionJeu jeu = lit_question_jeu(mSerie1, 1, mAnim);
        QCOMPARE(jeu.fiche.texteAide, attendu);
        QVERIFY(jeu.fiche.imageAide.isEmpty() && jeu.fiche.sonAide.isEmpty());
    }

    // Characters the file's code page cannot hold are named, field by field,
    // before anything is written; "Remplacer" puts in the plain ones, and what
    // is left to rephrase keeps the file as it was and shows its question.
    void horsCodageALEnregistrement_data()
    {
        // The columns are: the field typed in, the slot, the text, the button pressed in the
        // window, the window's lines, whether "Remplacer" is shown, whether the save writes, and
        // the field's value afterwards.
        QTest::addColumn<QString>("champ"); // question, juste, titre, explication
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QStringList>("attendues"); // the window's lines
        QTest::addColumn<bool>("remplacable");
        QTest::addColumn<bool>("enregistre");
        QTest::addColumn<QString>("apres"); // the field afterwards
        // U+2212 has a plain replacement, "-": with "Remplacer" the save writes "7 - 2 = ?". With
        // "btn_revenir" nothing is written and the box keeps the minus sign.
        QTest::newRow("moins remplace") << "question" << 1 << "7 − 2 = ?" << "btn_remplacer"
            << QStringList{"Question 1, question : « − » (signe moins, U+2212) → « - »"_s} << true
            << true << "7 - 2 = ?";
        QTest::newRow("moins garde") << "question" << 1 << "7 − 2 = ?" << "btn_revenir"
            << QStringList{"Question 1, question : « − » (signe moins, U+2212) → « - »"_s} << true
            << false << "7 − 2 = ?";
        // "≤" and "≠" have no replacement, so "Remplacer" is hidden and the window only says "à
        // reformuler".
        QTest::newRow("inferieur ou egal") << "juste" << 1 << "x ≤ 5" << "btn_revenir"
            << QStringList{"Question 1, réponse juste : « ≤ » (inférieur ou égal, U+2264) : à reformuler"_s}
            << false << false << "x ≤ 5";
        QTest::newRow("titre") << "titre" << 1 << "Maths ≠ calcul" << "btn_revenir"
            << QStringList{"Titre du questionnaire : « ≠ » (différent de, U+2260) : à reformuler"_s}
            << false << false << "Maths ≠ calcul";
        // Of three characters only U+202F has a replacement. "Remplacer" turns it into U+00A0, but
        // π and ≈ remain, so nothing is written.
        QTest::newRow("deuxieme question, pi et espace fine") << "explication" << 2 << "π ≈ 3,14\u202F!"
            << "btn_remplacer"
            << QStringList{"Question 2, texte d'explication : « π » (pi, U+03C0) : à reformuler"_s,
                           "Question 2, texte d'explication : « ≈ » (environ égal, U+2248) : à reformuler"_s,
                           "Question 2, texte d'explication : « \u202F » (espace fine insécable, U+202F) → une espace insécable"_s}
            << true << false << "π ≈ 3,14\u00A0!";
    }

    void horsCodageALEnregistrement()
    {
        QFETCH(QString, champ);
        QFETCH(int, place);
        QFETCH(QString, texte);
        QFETCH(QString, bouton);
        QFETCH(QStringList, attendues);
        QFETCH(bool, remplacable);
        QFETCH(bool, enregistre);
        QFETCH(QString, apres);
        ecritSerie(mSerie1, {"Q1"_s, "Q2"_s});
        const QByteArray avant = lit(mSerie1);
        ouvre(mAnim, mSerie1);
        auto *titre = w<QLineEdit>(QStringLiteral("etiqu_questionnaire"));
        // The title is typed in its box; a question gets "5" as its right answer; the right answer
        // is typed alone. An explanation is written straight into the slot, as no box holds it.
        if (champ == "titre"_s)
            titre->setText(texte);
        else if (champ == "question"_s)
            tape(texte, "5"_s);
        else if (champ == "juste"_s)
            w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"))->setText(texte);
        else
            mEditeur->questionnaire().modifiable(place).texteExplication = texte;

        QStringList vues;
        bool boutonRemplacer = false;
        // The window's lines and the visibility of "Remplacer" are recorded before the row's
        // button is pressed.
        quandModal(QStringLiteral("hors_codage"), [&](QWidget *f) {
            auto *liste = f->findChild<QListWidget *>(QStringLiteral("liste_caracteres"));
            for (int i = 0; i < liste->count(); ++i)
                vues.append(liste->item(i)->text());
            boutonRemplacer = f->findChild<QPushButton *>(QStringLiteral("btn_remplacer"))->isVisible();
            f->findChild<QPushButton *>(bouton)->click();
        });
        QCOMPARE(mEditeur->enregistrerQuestionnaire(), enregistre);
        QCOMPARE(vues, attendues);
        QCOMPARE(boutonRemplacer, remplacable);
        // The character window is the only thing shown: no message box comes with it.
        QVERIFY(mFakes.messages.appels.isEmpty());
        const QByteArray octets = lit(mSerie1);
        // The bytes must not hold the typed text with "?" in place of the character, as in "x ? 5"
        // for "x ≤ 5".
        QVERIFY(!octets.contains("= ?\r\n5?") && !octets.contains("x ? 5"));
        if (!enregistre)
            QCOMPARE(octets, avant);
        // The field holds what was typed, or its replacement, on screen and in the slot.
        QCOMPARE(mEditeur->questionCourante(), champ == "titre"_s ? 1 : place);
        if (champ == "titre"_s)
            QCOMPARE(titre->text(), apres);
        else if (champ == "question"_s)
            QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), apres);
        else if (champ == "juste"_s)
            QCOMPARE(w<QLineEdit>(QStringLiteral("Saisie_réponse(0)"))->text(), apres);
        else
            QCOMPARE(mEditeur->questionnaire().fiche(place).texteExplication, apres);
        // Only the "moins remplace" row writes, and its field is the first question, so the file
        // then holds apres.
        if (enregistre)
            QCOMPARE(lit_questionnaire(mSerie1).fiches.first().question, apres);
    }

    // A media file whose name the questionnaire cannot hold is refused in
    // the picker, with the reason and a name to rename it to; the picker
    // stays open. Copying such a file into the theme is refused the same way.
    void nomDeMediaHorsCodage_data()
    {
        // copie chooses between attaching a picture from the theme and copying one into the theme
        // from another folder.
        QTest::addColumn<bool>("copie");
        QTest::newRow("attacher") << false;
        QTest::newRow("copier") << true;
    }

    void nomDeMediaHorsCodage()
    {
        QFETCH(bool, copie);
        const QString source = mRacine.path() + QStringLiteral("/cle_usb");
        // For the copy, the file lies outside the theme, in the folder used as a USB stick; for
        // the attach, it lies in the theme's IMAGES folder.
        QVERIFY(ecrit((copie ? source : mAnim + "/IMAGES"_s) + "/Ωmega.bmp"_s, "BM"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        // dossierTravail is set after opening, as the folder the copy starts in.
        mEtat.dossierTravail = source;
        bool resteOuvert = false;
        // After Ok, the picker's visibility is read at once: still open means that the name was
        // refused. The picker is then cancelled.
        quandModal(QStringLiteral("ouvrir"), [&](QWidget *o) {
            auto *f = o->findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
            f->setCurrentItem(f->findItems("Ωmega.bmp"_s, Qt::MatchExactly).value(0));
            o->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
            resteOuvert = o->isVisible();
            o->findChild<QPushButton *>(QStringLiteral("btn_annuler"))->click();
        });
        if (copie)
            a(QStringLiteral("M_CopierImage"))->trigger();
        else
            b(QStringLiteral("btn_image"))->click();
        QVERIFY(resteOuvert);
        // The message names the character and its code point, and proposes the name with that
        // character replaced by "_", here "_mega.bmp".
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{"Le nom du fichier « Ωmega.bmp » contient « Ω » (U+03A9), que les "
                             "questionnaires ne peuvent pas enregistrer (ils sont écrits en "
                             "Windows-1252).\r\nRenommez le fichier, par exemple en « _mega.bmp », "
                             "puis choisissez-le à nouveau."_s});
        QCOMPARE(mFakes.messages.appels.first().icone, Messages::Icone::Avertissement);
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, QString());
        // The copy put nothing in IMAGES; for the attach, the file the test wrote is the only one
        // there, and no picture was attached.
        QCOMPARE(QDir(mAnim + "/IMAGES"_s).entryList(QDir::Files), copie ? QStringList() : QStringList{"Ωmega.bmp"_s});
    }

    // The descriptor and a new questionnaire's title are checked the same way.
    void horsCodageDuDescripteurEtDuTitre()
    {
        quandModal(QStringLiteral("choix_fichier"), [this](QWidget *c) {
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim));
            // A title left with "≤": nothing created.
            mFakes.messages.saisies.enqueue("x ≤ 5"_s);
            // The "hors_codage" handler set up inside the chooser's handler answers the title
            // check of the next "Nouveau questionnaire". "btn_revenir" leaves "x ≤ 5" as it is, so
            // no questionnaire is created.
            quandModal(QStringLiteral("hors_codage"), [](QWidget *f) {
                f->findChild<QPushButton *>(QStringLiteral("btn_revenir"))->click();
            });
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            QVERIFY(!QFileInfo::exists(serie(1)));
            // A title with a minus sign, replaced.
            mFakes.messages.saisies.enqueue("7 − 2"_s);
            // The next check is answered with "Remplacer", so "7 − 2" becomes "7 - 2" and SERIE_01
            // is created with count 000.
            quandModal(QStringLiteral("hors_codage"), [](QWidget *f) {
                f->findChild<QPushButton *>(QStringLiteral("btn_remplacer"))->click();
            });
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            QCOMPARE(lit(serie(1)), QByteArray("000\r\n7 - 2\r\n"));

            quandModal(QStringLiteral("crée_répertoire"), [](QWidget *r) {
                r->findChild<QLineEdit *>(QStringLiteral("Saisie_auteur"))->setText("M. Dupont ≠ Durand"_s);
                quandModal(QStringLiteral("hors_codage"), [](QWidget *f) {
                    QCOMPARE(f->findChild<QListWidget *>(QStringLiteral("liste_caracteres"))->item(0)->text(),
                             "Questionnaires réalisés par : « ≠ » (différent de, U+2260) : à reformuler"_s);
                    f->findChild<QPushButton *>(QStringLiteral("btn_revenir"))->click();
                });
                // The author holds "≠", and "btn_revenir" keeps the descriptor window open; the
                // plain name "M. Dupont" then goes through.
                r->findChild<QPushButton *>(QStringLiteral("btn_créer"))->click();
                QVERIFY(r->isVisible());
                r->findChild<QLineEdit *>(QStringLiteral("Saisie_auteur"))->setText("M. Dupont"_s);
                r->findChild<QPushButton *>(QStringLiteral("btn_créer"))->click();
            });
            // A double-click on a theme opens its descriptor window, and the handler set up just
            // before answers it.
            Q_EMIT themes->itemDoubleClicked(ligneDe(themes, mAnim));
            c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        });
        a(QStringLiteral("M_Nouveau"))->trigger();
        // DESCR.TXT holds the descriptor, the author and a third line; this line is "1" when the
        // explanations box is checked, as in creationDeThemeEtDeQuestionnaire, and "0" otherwise.
        QCOMPARE(lit(mAnim + QStringLiteral("/DESCR.TXT")), QByteArray("Animaux\r\nM. Dupont\r\n0\r\n"));
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    // The next number is the one free when the theme was clicked; another
    // teacher may create that questionnaire before "Nouveau questionnaire"
    // is clicked: it is kept, and the new one takes the next number.
    void nouveauQuestionnaireNeRemplaceRien()
    {
        ecritSerie(serie(1), {"Q1"_s});
        const QByteArray autre = lignes({"001"_s, "Les chiens de Marie"_s, "Ouaf ?"_s, "a"_s, "b"_s,
                                         "c"_s, "d"_s, "e"_s, "-----"_s});
        quandModal(QStringLiteral("choix_fichier"), [&](QWidget *c) {
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim));
            // Clicking the theme made 02 the next free number; SERIE_02 is then written behind the
            // chooser's back, before "Nouveau questionnaire".
            QVERIFY(ecrit(serie(2), autre));
            mFakes.messages.saisies.enqueue("Les oiseaux"_s);
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        });
        a(QStringLiteral("M_Nouveau"))->trigger();
        // The file written by the other teacher is left as it was, and the new questionnaire takes
        // 03.
        QCOMPARE(lit(serie(2)), autre);
        QCOMPARE(lit(serie(3)), QByteArray("000\r\nLes oiseaux\r\n"));
        QVERIFY(mFakes.messages.appels.isEmpty());
    }

    // The media check and the theme check read the saved files: a picture
    // attached and not saved would be listed unused, and archived. With
    // unsaved changes the editor first offers to save; Annuler shows nothing.
    void controleApresUnChangementNonEnregistre_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("montree");
        QTest::addColumn<bool>("enregistre");
        const QList<std::pair<QString, QString>> actions{{"M_ArchiverImages"_s, "Archivage"_s},
                                                         {"M_VerifierTheme"_s, "verification"_s}};
        // Each action, with the name of the window it shows, gets three rows. Oui saves and shows
        // the window, Non shows it without saving, and Annuler shows nothing. The row name is the
        // action's name followed by the answer.
        for (const auto &[action, fenetre] : actions) {
            const QByteArray n = action.toUtf8();
            QTest::newRow(n + " oui") << action << fenetre << int(Messages::Reponse::Oui) << true << true;
            QTest::newRow(n + " non") << action << fenetre << int(Messages::Reponse::Non) << true << false;
            QTest::newRow(n + " annuler") << action << fenetre << int(Messages::Reponse::Annuler) << false << false;
        }
    }

    void controleApresUnChangementNonEnregistre()
    {
        QFETCH(QString, action);
        QFETCH(QString, fenetre);
        QFETCH(int, reponse);
        QFETCH(bool, montree);
        QFETCH(bool, enregistre);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), "BMP"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);

        bool vue = false;
        QStringList inutiles;
        // The handler marks the window as seen, copies the unused-file list when the window has
        // one, and closes the window.
        auto regarde = [&](QWidget *f) {
            vue = true;
            if (auto *l = f->findChild<QListWidget *>(QStringLiteral("Liste_inutiles")))
                for (int i = 0; i < l->count(); ++i)
                    inutiles.append(l->item(i)->text());
            f->close();
        };
        // Nothing changed since the file was read: nothing asked.
        quandModal(fenetre, regarde);
        // First, with nothing changed since reading, the action shows its window and asks nothing.
        a(action)->trigger();
        QVERIFY(vue);
        QVERIFY(mFakes.messages.appels.isEmpty());
        QVERIFY(!mEditeur->modificationsNonEnregistrees());

        prend(QStringLiteral("CHAT.BMP"));
        // Attaching CHAT.BMP through the picker makes the questionnaire unsaved, without writing
        // the file.
        b(QStringLiteral("btn_image"))->click();
        QVERIFY(mEditeur->modificationsNonEnregistrees());
        vue = false;
        inutiles.clear();
        // The queued answer goes to the one save question the action must now ask, before its
        // window.
        mFakes.messages.reponses.enqueue(Messages::Reponse(reponse));
        quandModal(fenetre, regarde);
        a(action)->trigger();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const auto &question = mFakes.messages.appels.first();
        QVERIFY2(question.texte.startsWith("Le questionnaire ouvert a des modifications qui ne sont pas enregistrées. "_s),
                 qPrintable(question.texte));
        QVERIFY(question.texte.endsWith("\r\n\r\nEnregistrer le questionnaire maintenant ?"_s));
        QCOMPARE(question.boutons, Messages::Boutons::OuiNonAnnuler);
        QCOMPARE(question.icone, Messages::Icone::Question);
        QCOMPARE(vue, montree);
        // The file holds CHAT.BMP only when the answer was Oui.
        QCOMPARE(lit_questionnaire(mSerie1).fiches.first().image == "CHAT.BMP"_s, enregistre);
        // The archive window lists CHAT.BMP as unused exactly when the attach was not saved, since
        // it reads only the saved files.
        if (fenetre == "Archivage"_s && montree)
            QCOMPARE(inutiles.contains("CHAT.BMP"_s), !enregistre);
        QCOMPARE(mEditeur->modificationsNonEnregistrees(), !enregistre);
        // The attached picture stays in the slot, whatever the answer.
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, "CHAT.BMP"_s);
    }

    // The export reads the saved files too: with unsaved changes it first
    // offers to save, so that a picture just attached goes into the archive
    // of only what the theme uses.
    void exportApresUnChangementNonEnregistre_data()
    {
        // reponse answers the save question; exporte says whether an archive is written, and
        // avecImage whether it holds CHAT.BMP.
        QTest::addColumn<int>("reponse");
        QTest::addColumn<bool>("exporte");
        QTest::addColumn<bool>("avecImage");
        QTest::newRow("oui") << int(Messages::Reponse::Oui) << true << true;
        QTest::newRow("non") << int(Messages::Reponse::Non) << true << false;
        QTest::newRow("annuler") << int(Messages::Reponse::Annuler) << false << false;
    }

    void exportApresUnChangementNonEnregistre()
    {
        QFETCH(int, reponse);
        QFETCH(bool, exporte);
        QFETCH(bool, avecImage);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), "BMP"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        const QString archive = mRacine.path() + QStringLiteral("/ANIM.kavrilo");
        // Any archive left from an earlier row is removed, so that its existence afterwards comes
        // from this export only.
        QFile::remove(archive);
        // The file dialog is replaced by a function that always returns the archive path, and the
        // report is swallowed.
        mEditeur->partage().setChoixFichier([&](bool, const QString &) { return archive; });
        mEditeur->partage().setRapport([](const QString &) {});

        prend(QStringLiteral("CHAT.BMP"));
        b(QStringLiteral("btn_image"))->click();
        QVERIFY(mEditeur->modificationsNonEnregistrees());
        mFakes.messages.reponses.enqueue(Messages::Reponse(reponse));
        // The second Oui answers the next yes/no box, which limits the archive to what the theme
        // uses; with Annuler it is never consumed.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui); // only what the theme uses
        a(QStringLiteral("M_ExporterTheme"))->trigger();
        QVERIFY(!mFakes.messages.appels.isEmpty());
        const auto &question = mFakes.messages.appels.first();
        QVERIFY2(question.texte.startsWith("Le questionnaire ouvert a des modifications qui ne sont pas enregistrées. "
                                           "L'export du thème ne lit que les fichiers enregistrés"_s),
                 qPrintable(question.texte));
        QCOMPARE(question.boutons, Messages::Boutons::OuiNonAnnuler);
        QCOMPARE(QFileInfo::exists(archive), exporte);
        if (exporte) {
            QFile f(archive);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const LectureArchive lu = lit_archive(f);
            QVERIFY2(lu.erreur.isEmpty(), qPrintable(lu.erreur));
            bool image = false;
            // Entry names are compared case-insensitively on their end, so the theme's folder
            // prefix does not matter.
            for (const EntreeArchive &e : lu.entrees)
                image = image || e.nom.endsWith("IMAGES/CHAT.BMP"_s, Qt::CaseInsensitive);
            QCOMPARE(image, avecImage);
        }
        QCOMPARE(mEditeur->modificationsNonEnregistrees(), reponse != int(Messages::Reponse::Oui));
    }

    // The theme check shown after an import is the check of the file the
    // save will write: the title as the save writes it, inner spaces kept.
    void importVerifieCeQueLEnregistrementEcrira()
    {
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        // Two spaces inside the title must survive in the check, as the save writes them.
        w<QLineEdit>(QStringLiteral("etiqu_questionnaire"))->setText("Les  chats"_s);
        const QString banque = mRacine.path() + QStringLiteral("/banque.gift");
        QVERIFY(ecrit(banque, "Combien de pattes ? {=Quatre ~Deux}\n"));
        // importerFichier returns the report directly; the GIFT file holds one multiple-choice
        // question, so one question is taken.
        const RapportImport rapport = mEditeur->importerFichier(banque);
        QCOMPARE(rapport.prises.size(), 1);
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        // The check stored in the report must match a check of the theme run on disk after the
        // save, so the report checked what the save would write.
        QCOMPARE(rapport.verification,
                 lignes_verification_import(verifie_theme_editeur(mAnim + QStringLiteral("/")), false));
    }

    // A teacher's texts and names are shown as typed, never read as markup:
    // the picture and sound names, the beginning of the help and
    // explanation texts.
    void textesDuProfesseurEnClair()
    {
        // Markup is put in every kind of text: title, question, answers, picture name, question
        // sound name, help text ("*" line) and explanation text ("&" line).
        QVERIFY(ecrit(mSerie1, lignes({"001"_s, "<b>Titre</b>"_s, "<i>Q</i>"_s, "<b>"_s, "<u>"_s, "c"_s, "d"_s, "e"_s,
                                       "@<b>.BMP"_s, "#<i>.WAV"_s, "*Balises <b>gras</b>"_s,
                                       "&<u>souligné</u>"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        QStringList vus;
        // Every label with text must use Qt::PlainText; with Qt's automatic format, text like
        // "<b>" could be rendered as markup.
        for (QLabel *e : mEditeur->findChildren<QLabel *>()) {
            if (e->text().isEmpty())
                continue;
            QVERIFY2(e->textFormat() == Qt::PlainText, qPrintable(e->objectName() + " : "_s + e->text()));
            vus << e->text();
        }
        for (const QString &attendu : {"<b>.BMP"_s, "<i>.WAV"_s})
            QVERIFY2(vus.contains(attendu), qPrintable(vus.join(" | "_s)));
        // The help label shows only the beginning of its text, so the check is on "Balises <b",
        // not on the whole line.
        QVERIFY2(std::any_of(vus.cbegin(), vus.cend(), [](const QString &t) { return t.startsWith("Balises <b"_s); }),
                 qPrintable(vus.join(" | "_s)));
    }

    void textesDAideEtDExplication()
    {
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        // Two lines typed with Enter.
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            // In text mode the text window shows "btn_effacer", which removes the text.
            QVERIFY(c->findChild<QPushButton *>(QStringLiteral("btn_effacer"))->isVisible());
            c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->setPlainText(QStringLiteral("Un chat\nmiaule"));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_texteAide"))->click();
        // A new line typed in the window is stored as CRLF.
        QCOMPARE(mEditeur->questionnaire().fiche(1).texteAide, QStringLiteral("Un chat\r\nmiaule"));
        // The label is cut after ten characters and ends with "...": "Un chat" (7), CRLF (2) and
        // "m" (1).
        QCOMPARE(w<QLabel>(QStringLiteral("etiqu_texteAide"))->text(), QStringLiteral("Un chat\r\nm..."));
        // A text that ends in "BMP" is edited as a text and kept.
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            auto *t = c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"));
            QVERIFY(t->isVisible());
            // A text that ends in "BMP" stays a text and is not taken as a picture name.
            t->setPlainText(QStringLiteral("Voir le fichier CHAT.BMP"));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_TexteExplication"))->click();
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            QCOMPARE(c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->toPlainText(),
                     QStringLiteral("Voir le fichier CHAT.BMP"));
            // Escape without typing closes the window and keeps the text.
            QTest::keyClick(c, Qt::Key_Escape);
        });
        b(QStringLiteral("btn_TexteExplication"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).texteExplication, QStringLiteral("Voir le fichier CHAT.BMP"));
        mEditeur->enregistrerQuestionnaire();
        // The reader gives the explanation back with a CRLF after its last line.
        QCOMPARE(lit_questionnaire(mSerie1).fiches.first().texteExplication,
                 QStringLiteral("Voir le fichier CHAT.BMP\r\n"));
        // Each line of the help text is written on its own line, starting with "*".
        QVERIFY(lit(mSerie1).contains("*Un chat\r\n*miaule\r\n"));
        // Escape after typing keeps the text that was there.
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            // Escape after typing drops "perdu" and keeps the help text as it was.
            c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->setPlainText(QStringLiteral("perdu"));
            QTest::keyClick(c, Qt::Key_Escape);
        });
        b(QStringLiteral("btn_texteAide"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).texteAide, QStringLiteral("Un chat\r\nmiaule"));
        // "&Pas de texte" removes it.
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            // "btn_effacer" removes the explanation, so after the save no line begins with "&".
            c->findChild<QPushButton *>(QStringLiteral("btn_effacer"))->click();
        });
        b(QStringLiteral("btn_TexteExplication"))->click();
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_texteExplication"))->text(), QString());
        mEditeur->enregistrerQuestionnaire();
        QVERIFY(!lit(mSerie1).contains("\r\n&"));
    }

    void voirUneImageDAide()
    {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(mAnim + QStringLiteral("/IMAGES/AIDE.BMP"), "BMP"));
        // The help picture is named "aide.bmp" in lower case while the file on disk is "AIDE.BMP";
        // the explanation's picture "ABSENTE.BMP" does not exist.
        QVERIFY(ecrit(mSerie1, lignes({"001"_s, "T"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                       "*@aide.bmp"_s, "&@ABSENTE.BMP"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            QVERIFY(!c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->isVisible());
            QVERIFY(!c->findChild<QPushButton *>(QStringLiteral("btn_effacer"))->isVisible());
            auto *photo = c->findChild<QLabel *>(QStringLiteral("photo"));
            QVERIFY(photo->isVisible());
            // The viewer shows the picture, at its own 30 x 20 size, instead of a text box and
            // "btn_effacer".
            QCOMPARE(photo->pixmap().size(), QSize(30, 20));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_VoirImageAide"))->click();
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            // For a missing picture, the viewer shows a text that says so; the slot keeps the
            // name.
            QCOMPARE(c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->toPlainText(),
                     QStringLiteral("L'image n'est pas accessible dans le dossier de ce questionnaire !"));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_VoirImageExplication"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).imageExplication, QStringLiteral("ABSENTE.BMP"));
    }

    void copieDeFichierMedia_data()
    {
        QTest::addColumn<bool>("existe");
        QTest::addColumn<int>("reponse");
        QTest::addColumn<QByteArray>("apres");
        // A BMP the game reads and that fits is kept byte for byte.
        QTest::newRow("nouveau") << false << int(Messages::Reponse::Oui) << bmp_valide();
        // existe puts a lower-case "chat.bmp" holding "ancien" in the theme before the copy. Non
        // keeps those six bytes; Oui, or no earlier file, gives the valid BMP byte for byte.
        QTest::newRow("remplacer oui") << true << int(Messages::Reponse::Oui) << bmp_valide();
        QTest::newRow("remplacer non") << true << int(Messages::Reponse::Non) << QByteArray("ancien");
    }

    void copieDeFichierMedia()
    {
        QFETCH(bool, existe);
        QFETCH(int, reponse);
        QFETCH(QByteArray, apres);
        const QString source = mRacine.path() + QStringLiteral("/cle_usb");
        QVERIFY(ecrit(source + QStringLiteral("/CHAT.BMP"), bmp_valide()));
        if (existe)
            QVERIFY(ecrit(mAnim + QStringLiteral("/IMAGES/chat.bmp"), "ancien"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        mEtat.dossierTravail = source;
        mFakes.messages.reponses.clear();
        for (Messages::Reponse r : {Messages::Reponse(reponse)}) mFakes.messages.reponses.enqueue(r);
        quandModal(QStringLiteral("ouvrir"), [](QWidget *o) {
            // In copy mode the picker has no "btn_abandonner" and its folder list can be used.
            QVERIFY(!o->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->isVisible());
            QVERIFY(o->findChild<QListWidget *>(QStringLiteral("liste_répertoires"))->isEnabled());
            auto *f = o->findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
            // The source folder holds only CHAT.BMP, so the first row is that file.
            f->setCurrentRow(0);
            o->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        a(QStringLiteral("M_CopierImage"))->trigger();
        // An existing file whose name differs only in case is the target of the replacement; no
        // second CHAT.BMP is made beside it.
        const QString cible = mAnim + (existe ? QStringLiteral("/IMAGES/chat.bmp") : QStringLiteral("/IMAGES/CHAT.BMP"));
        QCOMPARE(lit(cible), apres);
        if (existe) {
            QCOMPARE(mFakes.messages.appels.size(), 1);
            const auto &q = mFakes.messages.appels.first();
            // The question compares the existing file, 6 bytes ("ancien"), with the new one.
            QVERIFY2(q.texte.startsWith(QStringLiteral("Remplacer\r\nCHAT.BMP  6 octets du ")), qPrintable(q.texte));
            QVERIFY(q.texte.contains(QStringLiteral("\r\n par \r\nCHAT.BMP  %1 octets du ").arg(bmp_valide().size())));
            QCOMPARE(q.titre, QStringLiteral("KAVRILO - Editeur de questions : Confirmer le remplacement"));
            // The replace question defaults to Non.
            QCOMPARE(q.boutons, Messages::Boutons::OuiNonParDefautNon);
            QCOMPARE(q.icone, Messages::Icone::Question);
        } else {
            QVERIFY(mFakes.messages.appels.isEmpty());
        }
        // Cancelled: nothing asked, nothing copied.
        mFakes.messages.appels.clear();
        // The source is changed to make a cancelled copy visible: after cancelling the picker, the
        // target still holds the earlier result and nothing was asked.
        QVERIFY(ecrit(source + QStringLiteral("/CHAT.BMP"), "troisieme"));
        prend(QStringLiteral("btn_annuler"));
        a(QStringLiteral("M_CopierImage"))->trigger();
        QVERIFY(mFakes.messages.appels.isEmpty());
        QCOMPARE(lit(cible), apres);
    }

    // A file dragged from the file manager (text/uri-list) onto a field is
    // brought in, converted, and attached to that field; onto the panel
    // elsewhere it is only brought in.
    void deposerUnFichier_data()
    {
        QTest::addColumn<QString>("cible");
        QTest::addColumn<QString>("attache");
        // Each row names the control that the file is dropped on and the name attached to it; an
        // empty name means nothing attached.
        QTest::newRow("picture field label") << "Etiqu_image"_s << "photo du chat.BMP"_s;
        QTest::newRow("picture button") << "btn_image"_s << "photo du chat.BMP"_s;
        QTest::newRow("help picture") << "btn_imageAide"_s << "photo du chat.BMP"_s;
        QTest::newRow("question panel") << "support_questions"_s << QString();
        QTest::newRow("sound field refuses a picture") << "Etiqu_son"_s << QString();
    }

    void deposerUnFichier()
    {
        QFETCH(QString, cible);
        QFETCH(QString, attache);
        const QString source = mRacine.path() + QStringLiteral("/bureau/photo du chat.png");
        QDir().mkpath(QFileInfo(source).path());
        // A 2000 x 1000 transparent PNG with spaces in its name: the conversion must change its
        // size, its format and its transparency, and keep the name.
        QImage png(2000, 1000, QImage::Format_ARGB32);
        png.fill(Qt::transparent);
        QVERIFY(png.save(source, "PNG"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        mFakes.messages.appels.clear();

        QWidget *zone = mEditeur->findChild<QWidget *>(cible);
        QVERIFY(zone);
        QMimeData donnees;
        donnees.setUrls({QUrl::fromLocalFile(source)});
        const QPoint ici(2, 2);
        // The drag-enter event must be accepted before the drop is sent, as a real drag would do.
        QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &entree);
        QVERIFY(entree.isAccepted());
        QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &depot);
        QVERIFY(depot.isAccepted());

        // The sound field refuses a picture with one message and stores nothing; every other
        // target stores "photo du chat.BMP" in IMAGES.
        const bool refuse = cible == "Etiqu_son"_s;
        const QString stocke = mAnim + "/IMAGES/photo du chat.BMP"_s;
        QCOMPARE(QFileInfo::exists(stocke), !refuse);
        QCOMPARE(mFakes.messages.appels.size(), refuse ? 1 : 0);
        const FicheQuestion &f = mEditeur->questionnaire().fiche(1);
        QCOMPARE(f.image, cible == "Etiqu_image"_s || cible == "btn_image"_s ? attache : QString());
        QCOMPARE(f.imageAide, cible == "btn_imageAide"_s ? attache : QString());
        QVERIFY(f.son.isEmpty());
        if (!refuse) {
            // Fitted to the frame it will be shown in, or the largest one.
            const QImage lue(stocke);
            // Halving from 2:1 keeps the ratio: the question's picture frame gives 975 x 487 (975
            // / 2 = 487.5, rounded down), and the largest frame 1600 x 800.
            QCOMPARE(lue.size(), cible == "Etiqu_image"_s || cible == "btn_image"_s ? QSize(975, 487)
                                                                                   : QSize(1600, 800));
            // Transparent: the question window's teal, the help viewer's black.
            if (cible == "btn_imageAide"_s)
                QCOMPARE(QColor(lue.pixel(5, 5)), QColor(0, 0, 0));
            // Transparent pixels are filled with the help viewer's black for a help picture, and
            // with teal (0, 128, 128) for the question's picture.
            if (cible == "btn_image"_s)
                QCOMPARE(QColor(lue.pixel(5, 5)), QColor(0, 128, 128));
        }
        if (!attache.isEmpty() && cible != "btn_imageAide"_s)
            QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), attache);
    }

    // "&Image" on a theme with no picture yet: the picker offers to bring
    // one in, copy mode opens, and the picture brought in is attached.
    void apporterDepuisUnDossierVide()
    {
        const QString bureau = mRacine.path() + QStringLiteral("/bureau_vide");
        QDir().mkpath(bureau);
        QImage photo(3000, 1500, QImage::Format_RGB32);
        photo.fill(QColor(20, 120, 40));
        // A 3000 x 1500 photo with an accented name is the only file in the folder copy mode
        // opens.
        QVERIFY(photo.save(bureau + QStringLiteral("/Pré.jpg"), "JPEG"));
        ecritSerie(mSerie1, {"Q1"_s});
        ouvre(mAnim, mSerie1);
        // The folder last brought from; the media picker's own folder, in the
        // theme, is not where copy mode opens.
        ApportFichiers::retientDossier(ApportFichiers::Usage::Images, bureau);
        // The outer handler checks that the empty-folder label is shown and presses
        // "btn_apporter". The inner "ouvrir" handler answers the copy-mode picker that this opens
        // by choosing the photo.
        quandModal(QStringLiteral("ouvrir"), [](QWidget *o) {
            QVERIFY(o->findChild<QLabel *>(QStringLiteral("Etiq_vide"))->isVisible());
            quandModal(QStringLiteral("ouvrir"), [](QWidget *copie) {
                auto *f = copie->findChild<QListWidget *>(QStringLiteral("liste_fichiers"));
                const auto trouves = f->findItems(QStringLiteral("Pré.jpg"), Qt::MatchFixedString);
                QVERIFY(!trouves.isEmpty());
                f->setCurrentItem(trouves.first());
                copie->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
            });
            o->findChild<QPushButton *>(QStringLiteral("btn_apporter"))->click();
        });
        b(QStringLiteral("btn_image"))->click();
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, "Pré.BMP"_s);
        // The photo is converted to a BMP with the same base name and attached. Its size is fitted
        // to the question's frame, 975 x 487, from 3000 x 1500.
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), "Pré.BMP"_s);
        // Fitted to the question's picture box, three times over.
        QCOMPARE(QImage(mAnim + "/IMAGES/Pré.BMP"_s).size(), QSize(975, 487));
    }

    // Ctrl+V with a picture on the clipboard: the name asked, proposed from
    // the question's words; stored and attached to the question's picture.
    void collerUneImage()
    {
        ecritSerie(mSerie1, {"Quel animal fait « meuh » ?"_s});
        ouvre(mAnim, mSerie1);
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QGuiApplication::clipboard()->setImage(image);
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
        mFakes.messages.saisies.clear();
        mFakes.messages.defauts.clear();
        mFakes.messages.appels.clear();
        // The name "vache" is queued for the input box that Ctrl+V shows.
        mFakes.messages.saisies.enqueue("vache"_s);
        QWidget *question = w(QStringLiteral("saisie_question"));
        question->setFocus();
        QTest::keyClick(question, Qt::Key_V, Qt::ControlModifier);
        // The default name offered comes from the question's words, without the guillemets, the
        // question mark and the spaces around them.
        QCOMPARE(mFakes.messages.defauts, QStringList{"Quel animal fait meuh"_s});
        QVERIFY(mFakes.messages.appels.isEmpty());
        QCOMPARE(mEditeur->questionnaire().fiche(1).image, "vache.BMP"_s);
        // The 40 x 30 picture fits the frame and is stored at its own size, with no message box.
        QCOMPARE(QImage(mAnim + "/IMAGES/vache.BMP"_s).size(), QSize(40, 30));
        // The label shows the new picture's name, and the question box is left as it was typed.
        QCOMPARE(w<QLabel>(QStringLiteral("Etiqu_image"))->text(), "vache.BMP"_s);
        // The question's text is left as it was.
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(), "Quel animal fait « meuh » ?"_s);
    }

    void copieDeQuestionVersUnAutreTheme()
    {
        const QString autre = theme(mThemes, QStringLiteral("ZOO"), QStringLiteral("Zoo"));
        const QString cible = autre + QStringLiteral("/QUESTION/SERIE_01.TXT");
        QVERIFY(ecrit_nouveau_questionnaire(cible, QStringLiteral("Zoo")));
        QVERIFY(ecrit(mAnim + QStringLiteral("/IMAGES/CHAT.BMP"), "chat"));
        QVERIFY(ecrit(mAnim + QStringLiteral("/SON/MIAOU.WAV"), "miaou"));
        // ZOO already has a MIAOU.WAV with other bytes, while CHAT.BMP is not there yet.
        QVERIFY(ecrit(autre + QStringLiteral("/SON/MIAOU.WAV"), "miaou du zoo"));
        // The question has a picture, a sound and a help picture, PERDU.BMP, that does not exist
        // in ANIM.
        QVERIFY(ecrit(mSerie1, lignes({"001"_s, "T"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                       "@CHAT.BMP"_s, "#MIAOU.WAV"_s, "*@PERDU.BMP"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        // The images folder of the open theme is kept to check that the copy sets it back.
        const QString images = mEtat.dossierImages;
        tape(QStringLiteral("Q modifiée"), QStringLiteral("a"));
        // The chooser is scripted to return ZOO's questionnaire before "btn_déplacer" is pressed.
        choisit(autre, cible);
        b(QStringLiteral("btn_déplacer"))->click();
        // Two messages come after the copy: the success, with the target in upper case, and one
        // naming the missing PERDU.BMP.
        QCOMPARE(mFakes.messages.appels.size(), 2);
        QCOMPARE(mFakes.messages.appels.at(0).texte, QStringLiteral("Copie réalisée vers : ") + cible.toUpper());
        QCOMPARE(mFakes.messages.appels.at(0).icone, Messages::Icone::Information);
        QVERIFY(mFakes.messages.appels.at(1).texte.contains(QStringLiteral("PERDU.BMP")));
        // CHAT.BMP is copied into ZOO, but the MIAOU.WAV already there keeps its own bytes.
        QCOMPARE(lit(autre + QStringLiteral("/IMAGES/CHAT.BMP")), QByteArray("chat"));
        QCOMPARE(lit(autre + QStringLiteral("/SON/MIAOU.WAV")), QByteArray("miaou du zoo"));
        // The copy carries the question as typed, not as last saved.
        QCOMPARE(lit_questionnaire(cible).fiches.first().question, QStringLiteral("Q modifiée"));
        QVERIFY(lit(cible).startsWith("000\r\n"));
        // Folders set back to the open questionnaire's theme.
        QCOMPARE(mEtat.dossierImages, images);
        // The question stays in the open questionnaire.
        QCOMPARE(mEditeur->questionnaire().fiche(1).question, QStringLiteral("Q modifiée"));

        // Into the open questionnaire: refused.
        mFakes.messages.appels.clear();
        const QByteArray avant = lit(mSerie1);
        // A copy to the open questionnaire itself is refused with one message, and the file stays
        // the same.
        choisit(mAnim, mSerie1);
        b(QStringLiteral("btn_déplacer"))->click();
        QCOMPARE(mFakes.messages.textes(),
                 QStringList{"Vous ne pouvez pas déplacer les données vers le fichier d'origine !"_s});
        QCOMPARE(lit(mSerie1), avant);
        // The chooser left: nothing at all.
        mFakes.messages.appels.clear();
        // When the chooser returns nothing, there is no message and no copy, and the state's
        // images folder is unchanged.
        choisit(QString(), QString());
        b(QStringLiteral("btn_déplacer"))->click();
        QVERIFY(mFakes.messages.appels.isEmpty());
        QCOMPARE(mEtat.dossierImages, images);
    }

    // The chooser in its creation mode: a theme, a descriptor change, and a
    // questionnaire under the first free number.
    void creationDeThemeEtDeQuestionnaire()
    {
        // Questionnaires 01, 02 and 04 exist, so 03 is the first free number.
        for (int n : {1, 2, 4})
            QVERIFY(ecrit_nouveau_questionnaire(serie(n), QStringLiteral("T%1").arg(n)));
        mFakes.messages.saisies.clear();
        // The first title asked is empty, so the first click creates nothing; the second click
        // gets "Les souris".
        for (const QString &t : {QString(), QStringLiteral("Les souris")}) mFakes.messages.saisies.enqueue(t);
        quandModal(QStringLiteral("choix_fichier"), [this](QWidget *c) {
            QCOMPARE(c->windowTitle(), QStringLiteral("KAVRILO - EDITEUR : Nouveau thème ou questionnaire"));
            QCOMPARE(c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->text(), QStringLiteral("&Terminé"));
            auto *nq = c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"));
            QVERIFY(nq->isVisible());
            QVERIFY(!nq->isEnabled());
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim));
            auto *qs = c->findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"));
            // The list shows 01 and 02 and stops at the free number, so 04 is not listed.
            QCOMPARE(qs->count(), 2);
            QVERIFY(nq->isEnabled());
            // An empty title creates nothing, and 03 does not exist yet.
            nq->click(); // empty title: nothing
            QVERIFY(!QFile::exists(serie(3)));
            nq->click();
            QCOMPARE(lit(serie(3)), QByteArray("000\r\nLes souris\r\n"));
            // The list now runs on to the questionnaire numbered 04.
            QCOMPARE(qs->count(), 4);

            // A new theme: first a name taken, then a good one.
            quandModal(QStringLiteral("crée_répertoire"), [](QWidget *r) {
                // "anim" is refused with the message "Ce répertoire existe déjà", and the window
                // stays open. The descriptor " Histoire " and the checked explanations box are
                // kept for the second try.
                r->findChild<QLineEdit *>(QStringLiteral("saisie_répertoire"))->setText(QStringLiteral("anim"));
                r->findChild<QLineEdit *>(QStringLiteral("saisie_descripteur"))->setText(QStringLiteral(" Histoire "));
                r->findChild<QCheckBox *>(QStringLiteral("Coche_explications"))->setChecked(true);
                r->findChild<QPushButton *>(QStringLiteral("btn_créer"))->click();
                QVERIFY(r->isVisible());
                r->findChild<QLineEdit *>(QStringLiteral("saisie_répertoire"))->setText(QStringLiteral("HIST"));
                // Return in the author box creates the theme, just as "btn_créer" does. The author
                // is left empty, hence the empty second line of the new DESCR.TXT.
                QTest::keyClick(r->findChild<QLineEdit *>(QStringLiteral("Saisie_auteur")), Qt::Key_Return);
            });
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauThème"))->click();
            // The new theme is added to the list, the questionnaire list is emptied, and "Nouveau
            // questionnaire" is off until a theme is clicked again.
            QCOMPARE(themes->count(), 2);
            QCOMPARE(qs->count(), 0);
            QVERIFY(!nq->isEnabled());

            // Changing the descriptor of the animals' theme.
            quandModal(QStringLiteral("crée_répertoire"), [](QWidget *r) {
                // Opened on an existing theme, the window shows its folder name locked, its
                // descriptor, and the box unchecked, read from ANIM's "0".
                auto *rep = r->findChild<QLineEdit *>(QStringLiteral("saisie_répertoire"));
                QCOMPARE(rep->text(), QStringLiteral("ANIM"));
                QVERIFY(!rep->isEnabled());
                QCOMPARE(r->findChild<QLineEdit *>(QStringLiteral("saisie_descripteur"))->text(), QStringLiteral("Animaux"));
                QVERIFY(!r->findChild<QCheckBox *>(QStringLiteral("Coche_explications"))->isChecked());
                r->findChild<QLineEdit *>(QStringLiteral("Saisie_auteur"))->setText(QStringLiteral("Mme Roux"));
                r->findChild<QPushButton *>(QStringLiteral("btn_créer"))->click();
            });
            Q_EMIT themes->itemDoubleClicked(ligneDe(themes, mAnim));
            c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        });
        a(QStringLiteral("M_Nouveau"))->trigger();
        QCOMPARE(mFakes.messages.textes(), QStringList{"Ce répertoire existe déjà"_s});
        // The title was asked twice: once for the empty answer and once for "Les souris".
        QCOMPARE(mFakes.messages.invites, (QStringList{"Descripteur rapide du questionnaire"_s,
                                                       "Descripteur rapide du questionnaire"_s}));
        QCOMPARE(lit(mThemes + QStringLiteral("/HIST/DESCR.TXT")), QByteArray("Histoire\r\n\r\n1\r\n"));
        QVERIFY(QFileInfo(mThemes + QStringLiteral("/HIST/SON")).isDir());
        QCOMPARE(lit(mAnim + QStringLiteral("/DESCR.TXT")), QByteArray("Animaux\r\nMme Roux\r\n0\r\n"));
        // The chooser opened no questionnaire and left the folders in the state empty.
        QCOMPARE(mEditeur->etat(), Editeur::Etat::AucunQuestionnaire);
        // The chooser left the editor's state as it found it.
        QCOMPARE(mEtat.dossierQuestions, QString());
    }

    // A questionnaire that cannot be read blocks the numbering: the chooser
    // names it and creates nothing, where it used to create a questionnaire
    // past it that it never listed and that made the game hide the theme.
    void nouveauQuestionnaireApresUnIllisible()
    {
        QVERIFY(ecrit_nouveau_questionnaire(serie(1), QStringLiteral("T1")));
        // SERIE_02 is a folder, not a file, so the numbering cannot pass it.
        QVERIFY(QDir().mkpath(serie(2)));
        QVERIFY(ecrit_nouveau_questionnaire(serie(3), QStringLiteral("T3")));
        const QStringList avant = QDir(mAnim + QStringLiteral("/QUESTION")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        mFakes.messages.saisies.clear();
        mFakes.messages.saisies.enqueue(QStringLiteral("Les souris"));
        const qsizetype invites = mFakes.messages.invites.size();
        quandModal(QStringLiteral("choix_fichier"), [this](QWidget *c) {
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            Q_EMIT themes->itemClicked(ligneDe(themes, mAnim));
            // Only 01 is listed; the list stops at the folder.
            QCOMPARE(c->findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"))->count(), 1);
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        });
        a(QStringLiteral("M_Nouveau"))->trigger();
        // The one message names SERIE_02 in upper case with native separators, says why it blocks,
        // and says that nothing was created.
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const QString texte = mFakes.messages.appels.first().texte;
        QVERIFY2(texte.startsWith(QStringLiteral("Le fichier questionnaire : ")
                                  + QDir::toNativeSeparators(serie(2)).toUpper()
                                  + QStringLiteral(" bloque la numérotation : c'est un dossier")),
                 qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("Aucun questionnaire n'a été créé.")));
        QCOMPARE(mFakes.messages.appels.first().icone, Messages::Icone::Avertissement);
        // No title was asked, and the QUESTION folder holds the same entries as before.
        QCOMPARE(mFakes.messages.invites.size(), invites);
        QCOMPARE(QDir(mAnim + QStringLiteral("/QUESTION")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);
    }

    // The chooser in French order, and Enter on the current row of either list
    // choosing it as a click does.
    void choixAuClavier()
    {
        // Accented and lower-case names are mixed in with the others. French order ignores accents
        // and case first, so "école" comes before "Éveil" and both come before "Zoologie".
        const QString eveil = theme(mThemes, QStringLiteral("EVEIL"), QStringLiteral("Éveil"));
        theme(mThemes, QStringLiteral("ZOO"), QStringLiteral("Zoologie"));
        theme(mThemes, QStringLiteral("ECOLE"), QStringLiteral("école"));
        ecritSerie(eveil + QStringLiteral("/QUESTION/SERIE_01.TXT"), {"Q"_s});
        ChoixFichier choix(mContexte, ChoixFichier::Mode::Ouverture);
        choix.show();
        auto *themes = choix.findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
        auto *qs = choix.findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"));
        QStringList vues;
        for (int i = 0; i < themes->count(); ++i)
            vues.append(themes->item(i)->text().trimmed());
        QCOMPARE(vues, (QStringList{"Animaux"_s, "école"_s, "Éveil"_s, "Zoologie"_s}));
        // Enter with no current row does nothing.
        themes->setCurrentItem(nullptr);
        // Return with no current row lists nothing.
        QTest::keyClick(themes, Qt::Key_Return);
        QCOMPARE(qs->count(), 0);
        themes->setFocus();
        // Row 2 is "Éveil"; Return on it lists its one questionnaire, and the chooser stays open.
        themes->setCurrentRow(2);
        QTest::keyClick(themes, Qt::Key_Return);
        QCOMPARE(qs->count(), 1);
        QVERIFY(choix.isVisible());
        // The chosen theme's folders are kept in the chooser only; the editor's state is not
        // changed by browsing.
        QCOMPARE(choix.dossiersChoisis().questions, eveil + QStringLiteral("/QUESTION/"));
        QCOMPARE(mEtat.dossierQuestions, QString());
        qs->setFocus();
        // Down makes the only questionnaire current, and Enter accepts the chooser with that file.
        QTest::keyClick(qs, Qt::Key_Down);
        QTest::keyClick(qs, Qt::Key_Enter);
        QVERIFY(!choix.isVisible());
        QCOMPARE(choix.result(), int(QDialog::Accepted));
        QCOMPARE(QFileInfo(choix.choisi()), QFileInfo(eveil + QStringLiteral("/QUESTION/SERIE_01.TXT")));
    }

    // In the text window, Enter on the focused "&Ok" presses it; Enter in the
    // text still makes a new line.
    void complementAuClavier()
    {
        ComplementEditeur fenetre(mContexte, ComplementEditeur::Ouverture::Texte, QStringLiteral("Avant"));
        fenetre.show();
        auto *texte = fenetre.findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"));
        texte->setFocus();
        texte->moveCursor(QTextCursor::End);
        // Return in the text adds a new line, and the window stays open.
        QTest::keyClick(texte, Qt::Key_Return);
        QTest::keyClicks(texte, QStringLiteral("Apres"));
        QVERIFY(fenetre.isVisible());
        auto *ok = fenetre.findChild<QPushButton *>(QStringLiteral("btn_ok"));
        ok->setFocus();
        // Return on the focused "&Ok" closes the window; the value joins the lines with CRLF.
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!fenetre.isVisible());
        QCOMPARE(fenetre.valeur(), QStringLiteral("Avant\r\nApres"));
    }

    // Open, edit and save a questionnaire with the keyboard alone: the menus
    // by their letters, the chooser by arrows and Enter, the boxes by Tab.
    void sansLaSouris()
    {
        ecritSerie(mSerie1, {"Q1"_s, "Q2"_s});
        quandModal(QStringLiteral("choix_fichier"), [](QWidget *c) {
            // ANIM is the only theme, so Down selects it and Return lists its questionnaires; Tab
            // then moves the focus to the questionnaire list.
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            themes->setFocus();
            QTest::keyClick(themes, Qt::Key_Down);
            QTest::keyClick(themes, Qt::Key_Return);
            auto *qs = c->findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"));
            QTest::keyClick(themes, Qt::Key_Tab);
            QTest::keyClick(qs, Qt::Key_Down);
            QTest::keyClick(qs, Qt::Key_Return);
        });
        // The window is activated and waited for before Alt+letter, since the menu letters work
        // only in the active window. The second letter is sent to the popup menu that is then
        // open.
        auto menu = [this](Qt::Key lettreMenu, Qt::Key lettreArticle) {
            // The menu letters are shortcuts of the active window.
            mEditeur->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(mEditeur.get()));
            QTest::keyClick(mEditeur.get(), lettreMenu, Qt::AltModifier);
            auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(m);
            QTest::keyClick(m, lettreArticle);
        };
        // Alt+F then O opens through the scripted chooser; Alt+F then E, further down, saves.
        menu(Qt::Key_F, Qt::Key_O);
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
        auto *question = w<QPlainTextEdit>(QStringLiteral("saisie_question"));
        question->setFocus();
        question->moveCursor(QTextCursor::End);
        QTest::keyClicks(question, QStringLiteral(" bis"));
        // Tab leaves the question box for the right answer's box, not a tab character.
        QTest::keyClick(question, Qt::Key_Tab);
        QWidget *reponse = mEditeur->focusWidget();
        QCOMPARE(reponse->objectName(), QStringLiteral("Saisie_réponse(0)"));
        // End then "?" gives "Q1!?", from the answer "Q1!" written by ecritSerie.
        QTest::keyClick(reponse, Qt::Key_End);
        QTest::keyClicks(reponse, QStringLiteral("?"));
        menu(Qt::Key_F, Qt::Key_E);
        const QList<FicheQuestion> relues = lit_questionnaire(mSerie1).fiches;
        QCOMPARE(relues.size(), 2);
        QCOMPARE(relues.at(0).question, QStringLiteral("Q1 bis"));
        QCOMPARE(relues.at(0).reponses[0], QStringLiteral("Q1!?"));
        QCOMPARE(relues.at(1).question, QStringLiteral("Q2"));
    }

    // The theme check from the "&Outils" menu looks at the open
    // questionnaire's theme.
    void verificationDuTheme()
    {
        // With no questionnaire open, the check is off.
        QVERIFY(!a(QStringLiteral("M_VerifierTheme"))->isEnabled());
        ecritSerie(mSerie1, {"Q1"_s, "Q3"_s});
        // Another questionnaire of the theme, written by hand with a block
        // that has no question: the check reads the theme's files.
        QString serie2 = mSerie1;
        // SERIE_02 is written by hand with a block whose question is blank, since ecritSerie would
        // give it no answers.
        serie2.replace("SERIE_01"_s, "SERIE_02"_s);
        QVERIFY(ecrit(serie2, lignes({"001"_s, "Les chiens"_s, ""_s, "oui"_s, "non"_s, "si"_s, "peut-être"_s,
                                      "jamais"_s, "-----"_s})));
        ouvre(mAnim, mSerie1);
        QVERIFY(a(QStringLiteral("M_VerifierTheme"))->isEnabled());
        QCOMPARE(a(QStringLiteral("M_VerifierTheme"))->text(), QStringLiteral("&Vérifier le thème..."));
        QStringList lignes;
        quandModal(QStringLiteral("verification"), [&lignes](QWidget *v) {
            auto *liste = v->findChild<QListWidget *>(QStringLiteral("liste_constats"));
            for (int i = 0; i < liste->count(); ++i)
                lignes.append(liste->item(i)->text());
            v->findChild<QPushButton *>(QStringLiteral("btn_fermer"))->click();
        });
        a(QStringLiteral("M_VerifierTheme"))->trigger();
        // Only the blank question of SERIE_02 is reported; SERIE_01, with Q1 and Q3, gives no
        // finding.
        QCOMPARE(lignes, QStringList{"Questionnaire 02 (Les chiens), question 1 : la question est vide."_s});
    }

    // A theme and questionnaire made through the editor's windows are read
    // back by the game with the question's media, help and explanation.
    void duCoteDuJeu()
    {
        mFakes.messages.saisies.clear();
        // "Le Nil" is the title asked for by "Nouveau questionnaire".
        for (const QString &t : {QStringLiteral("Le Nil")}) mFakes.messages.saisies.enqueue(t);
        quandModal(QStringLiteral("choix_fichier"), [this](QWidget *c) {
            quandModal(QStringLiteral("crée_répertoire"), [](QWidget *r) {
                r->findChild<QLineEdit *>(QStringLiteral("saisie_répertoire"))->setText(QStringLiteral("EGYPTE"));
                r->findChild<QLineEdit *>(QStringLiteral("saisie_descripteur"))->setText(QStringLiteral("L'Egypte"));
                r->findChild<QPushButton *>(QStringLiteral("btn_créer"))->click();
            });
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauThème"))->click();
            auto *themes = c->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
            // The new theme's row is clicked before "Nouveau questionnaire", which is off until a
            // theme is chosen.
            Q_EMIT themes->itemClicked(ligneDe(themes, mThemes + QStringLiteral("/EGYPTE")));
            c->findChild<QPushButton *>(QStringLiteral("btn_NouveauQuestionnaire"))->click();
            c->findChild<QPushButton *>(QStringLiteral("btn_abandonner"))->click();
        });
        a(QStringLiteral("M_Nouveau"))->trigger();
        const QString egypte = mThemes + QStringLiteral("/EGYPTE");
        // The picture and sound are written by hand into the folders of the new theme so that the
        // picker can list them.
        QVERIFY(ecrit(egypte + QStringLiteral("/IMAGES/NIL.BMP"), "image"));
        QVERIFY(ecrit(egypte + QStringLiteral("/SON/EAU.WAV"), "son"));
        ouvre(egypte, egypte + QStringLiteral("/QUESTION/SERIE_01.TXT"));
        tape(QStringLiteral("Quel fleuve traverse l'Egypte ?"), QStringLiteral("Le Nil"));
        for (int i = 1; i < 5; ++i)
            w<QLineEdit>(QStringLiteral("Saisie_réponse(%1)").arg(i))->setText(QStringLiteral("Faux %1").arg(i));
        prend(QStringLiteral("NIL.BMP"));
        b(QStringLiteral("btn_image"))->click();
        prend(QStringLiteral("EAU.WAV"));
        b(QStringLiteral("btn_SonAide"))->click();
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->setPlainText(QStringLiteral("Il est long."));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_texteAide"))->click();
        quandModal(QStringLiteral("complément"), [](QWidget *c) {
            // The empty middle line must be kept through the save.
            c->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_texte"))->setPlainText(QStringLiteral("Le Nil\n\nva au nord."));
            c->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        b(QStringLiteral("btn_TexteExplication"))->click();
        QVERIFY(mEditeur->enregistrerQuestionnaire());

        // nom_questionnaire gives the path under which the game looks for questionnaire 1 of the
        // theme.
        const QString serieJeu = nom_questionnaire(egypte + QLatin1Char('/'), 1);
        const Entete e = lit_entete(serieJeu);
        QCOMPARE(e.nombre, 1);
        QCOMPARE(e.intitule, QStringLiteral("Le Nil"));
        const QuestionJeu q = lit_question_jeu(serieJeu, 1, egypte + QLatin1Char('/'));
        QVERIFY(q.lu);
        // All five answers are read, the right one first and "Faux 4" last.
        QCOMPARE(q.nbReponses, 5);
        QCOMPARE(q.fiche.question, QStringLiteral("Quel fleuve traverse l'Egypte ?"));
        QCOMPARE(q.fiche.reponses[0], QStringLiteral("Le Nil"));
        QCOMPARE(q.fiche.reponses[4], QStringLiteral("Faux 4"));
        // The game's reader gives full paths; QFileInfo compares them as files, not as strings.
        QCOMPARE(QFileInfo(q.fiche.image), QFileInfo(egypte + QStringLiteral("/IMAGES/NIL.BMP")));
        QCOMPARE(QFileInfo(q.fiche.sonAide), QFileInfo(egypte + QStringLiteral("/SON/EAU.WAV")));
        QCOMPARE(q.fiche.texteAide, QStringLiteral("Il est long.\r\n"));
        // The game gets the explanation with its empty line and a CRLF after each line.
        QCOMPARE(q.fiche.texteExplication, QStringLiteral("Le Nil\r\n\r\nva au nord.\r\n"));
        QVERIFY(lit_descripteur(egypte).has_value());
    }

    // "Importer des questions..." fills the free slots, shows the report and
    // the first question taken, and saves nothing; "Exporter en GIFT..."
    // writes what the slots hold, typing included.
    void importEtExport()
    {
        // Both actions stay off until a questionnaire is open.
        for (const char *nom : {"M_Importer", "M_Exporter"})
            QVERIFY2(!a(QString::fromUtf8(nom))->isEnabled(), nom);
        ecritSerie(mSerie1, {QStringLiteral("Premier"), QStringLiteral("Troisième")});
        const QByteArray avant = lit(mSerie1);
        ouvre(mAnim, mSerie1);
        // A gap left in the window, which the import fills.
        mEditeur->questionnaire().modifiable(3) = mEditeur->questionnaire().fiche(2);
        // Slot 2 is emptied in the model, with "Troisième" moved to slot 3, so the import has a
        // free slot to fill.
        mEditeur->questionnaire().modifiable(2) = FicheQuestion();
        QCOMPARE(a(QStringLiteral("M_Importer"))->text(), QStringLiteral("&Importer des questions..."));
        QCOMPARE(a(QStringLiteral("M_Exporter"))->text(), QStringLiteral("E&xporter en GIFT ou Moodle XML..."));
        QVERIFY(a(QStringLiteral("M_Importer"))->isEnabled());

        const QString banque = mRacine.path() + QStringLiteral("/banque.gift");
        // The first GIFT question has a right answer and two wrong ones; the second, with "{}", is
        // an open question that the report must refuse.
        QVERIFY(ecrit(banque, QStringLiteral("::a::Qui miaule ? {=Le chat ~Le chien ~La vache}\n\n"
                                             "Décrivez un chat. {}\n").toUtf8()));
        QString sortieGift = mRacine.path() + QStringLiteral("/sortie");
        // One function answers both path questions: the export's target when writing, the GIFT
        // file when reading. The export adds ".gift" to the path it gets.
        mEditeur->setChoixChemin([&](bool pourEcrire) { return pourEcrire ? sortieGift : banque; });
        QString rapport;
        quandModal(QStringLiteral("rapport_import"), [&rapport](QWidget *f) {
            rapport = f->findChild<QPlainTextEdit *>(QStringLiteral("Saisie_rapport"))->toPlainText();
            f->findChild<QPushButton *>(QStringLiteral("btn_ok"))->click();
        });
        a(QStringLiteral("M_Importer"))->trigger();
        // The report names the slot filled, 2, and the line of the GIFT file the question came
        // from, 1.
        QVERIFY2(rapport.contains(QStringLiteral("place 2 (ligne 1) : « Qui miaule ? »")), qPrintable(rapport));
        QVERIFY(rapport.contains(QStringLiteral("question ouverte : pas de réponse à choisir")));
        // The report ends with the theme check of the questionnaire as the save
        // will write it, not as it lies on disk (slot 2 is empty there).
        const QString verification = rapport.mid(rapport.indexOf(QStringLiteral("Vérification du thème")));
        QVERIFY2(verification.startsWith(QStringLiteral("Vérification du thème, une fois le questionnaire enregistré :")),
                 qPrintable(rapport));
        // Slot 2 now holds two wrong answers where four are expected; the blank question that the
        // file on disk still has there is not reported.
        QVERIFY2(verification.contains(QStringLiteral(", question 2 : 2 mauvaises réponses au lieu de 4")),
                 qPrintable(verification));
        QVERIFY(!verification.contains(QStringLiteral(", question 2 : la question est vide.")));
        QCOMPARE(mEditeur->questionCourante(), 2);
        QCOMPARE(w<QPlainTextEdit>(QStringLiteral("saisie_question"))->toPlainText(),
                 QStringLiteral("Qui miaule ?"));
        QCOMPARE(w<QLineEdit>(QStringLiteral("Saisie_réponse(2)"))->text(), QStringLiteral("La vache"));
        // The import changed only the slots: the file on disk is the one written before opening.
        QCOMPARE(lit(mSerie1), avant);

        // The export must take the answer as typed, "Le mouton", not yet stored in the slot.
        w<QLineEdit>(QStringLiteral("Saisie_réponse(2)"))->setText(QStringLiteral("Le mouton"));
        a(QStringLiteral("M_Exporter"))->trigger();
        const QString gift = QString::fromUtf8(lit(sortieGift + QStringLiteral(".gift")));
        QVERIFY2(gift.contains(QStringLiteral("::Q2:: Qui miaule ? {\n\t=Le chat\n\t~Le chien\n\t~Le mouton\n}")),
                 qPrintable(gift));
        QVERIFY(gift.contains(QStringLiteral("::Q3:: Troisième {")));
        // The last message gives the written path with native separators.
        QCOMPARE(mFakes.messages.appels.last().texte,
                 QStringLiteral("Questionnaire exporté en GIFT vers : ")
                     + QDir::toNativeSeparators(sortieGift + QStringLiteral(".gift")));
        QCOMPARE(lit(mSerie1), avant);

        // The saved questionnaire holds the imported question.
        QCOMPARE(enregistreEtRelit(),
                 (QStringList{QStringLiteral("Premier"), QStringLiteral("Qui miaule ?"),
                              QStringLiteral("Troisième")}));
    }
};

// Unlike the document tests, which run without a GUI application, these tests build widgets, so
// QTEST_MAIN creates a full application.
QTEST_MAIN(TestEditeur)
#include "test_editeur.moc"
