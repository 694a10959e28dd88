// The texts a person reads in the editor's windows: in French they are the
// very texts written before they went through the translation system (a list
// recorded then, in tests/editor/textes_editeur_fr.txt), and with the English
// catalogue loaded the same windows speak English.
//
// KAV_ENREGISTRE_TEXTES=FILE writes the list of the French texts instead of
// comparing it.

#include "fakes.h"
#include "outils.h"

#include "base/etatediteur.h"
#include "circuit/pplan.h"
#include "controle/fenetreverification.h"
#include "editeur.h"
#include "resultats/fenetreresultats.h"
#include "themes/choixfichier.h"
#include "themes/creerepertoire.h"

#include "core/dossiers.h"
#include "core/langueinterface.h"
#include "core/traductions.h"
#include "core/theme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// Checks the texts shown in the editor's windows: in French they must equal a recorded list byte
// for byte, and with the English catalogue the texts that contain words must change. textes_de
// walks a window and all its child widgets and writes one line per shown text in the form "class
// objectName property: text", with menu actions visited recursively, then sorts them so the layout
// does not matter. textes builds each window over a small temporary theme and prefixes every line
// with the window's name and a tab. cleanup switches back to French after each test, so every test
// starts in French.
QString ligne(const QObject *objet, const char *propriete, const QString &texte)
{
    QString t = texte;
    // Backslashes are escaped before newlines; the other way round would double the backslash just
    // added for each newline.
    t.replace(QLatin1Char('\\'), "\\\\"_s).replace(QLatin1Char('\n'), "\\n"_s);
    // A control without an object name leaves two spaces between class and property, as in the
    // menu keys the English test looks for.
    return "%1 %2 %3: %4"_s.arg(QString::fromLatin1(objet->metaObject()->className()),
                                objet->objectName(), QString::fromLatin1(propriete), t);
}

void textes_action(const QAction *action, QStringList &textes)
{
    // Separators carry no text.
    if (action->isSeparator())
        return;
    if (!action->text().isEmpty())
        textes << ligne(action, "text", action->text());
    if (!action->statusTip().isEmpty())
        textes << ligne(action, "statusTip", action->statusTip());
    // Submenus are visited recursively, so nested items are listed too.
    if (action->menu()) {
        const auto actions = action->menu()->actions();
        for (const QAction *a : actions)
            textes_action(a, textes);
    }
}

// Every text a window shows or tells about its controls, sorted, so that
// where a control sits in the window does not matter.
QStringList textes_de(QWidget *fenetre)
{
    QStringList textes;
    // findChildren searches the whole tree but leaves out the window itself, so the window is
    // added first.
    QList<QWidget *> widgets = fenetre->findChildren<QWidget *>();
    widgets.prepend(fenetre);
    for (QWidget *w : std::as_const(widgets)) {
        // Only windows have their title listed; a child widget's title is never shown.
        if (w->isWindow() && !w->windowTitle().isEmpty())
            textes << ligne(w, "windowTitle", w->windowTitle());
        if (!w->toolTip().isEmpty())
            textes << ligne(w, "toolTip", w->toolTip());
        if (!w->statusTip().isEmpty())
            textes << ligne(w, "statusTip", w->statusTip());
        if (!w->accessibleName().isEmpty())
            textes << ligne(w, "accessibleName", w->accessibleName());
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
            textes << ligne(w, "text", l->text());
        if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().isEmpty())
            textes << ligne(w, "text", b->text());
        if (auto *g = qobject_cast<QGroupBox *>(w); g && !g->title().isEmpty())
            textes << ligne(w, "title", g->title());
        if (auto *e = qobject_cast<QLineEdit *>(w); e && !e->placeholderText().isEmpty())
            textes << ligne(w, "placeholderText", e->placeholderText());
        if (auto *e = qobject_cast<QPlainTextEdit *>(w); e && !e->placeholderText().isEmpty())
            textes << ligne(w, "placeholderText", e->placeholderText());
        // Every item of a list is listed under the same key, which the English comparison leaves
        // out.
        if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                textes << ligne(w, "item", c->itemText(i));
        if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                textes << ligne(w, "tab", t->tabText(i));
        if (auto *t = qobject_cast<QTableWidget *>(w))
            for (int i = 0; i < t->columnCount(); ++i)
                if (const QTableWidgetItem *entete = t->horizontalHeaderItem(i))
                    textes << ligne(w, "header", entete->text());
        // Menu texts are taken from the menu bar's actions, recursively through textes_action.
        if (auto *m = qobject_cast<QMenuBar *>(w)) {
            const auto actions = m->actions();
            for (const QAction *a : actions)
                textes_action(a, textes);
        }
    }
    // Sorted so that only the texts and their keys count, not where controls sit.
    textes.sort();
    return textes;
}

} // namespace

class TestTextesEditeur : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    QString mTheme;
    QString mSerie;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;

    // The windows whose texts are compared, each under its name.
    QStringList textes()
    {
        QStringList tout;
        // Each line is prefixed with the window's name and a tab, so the same control in two
        // windows stays distinct.
        const auto ajoute = [&tout](const QString &nom, QWidget *fenetre) {
            const QStringList t = textes_de(fenetre);
            for (const QString &l : t)
                tout << nom + QLatin1Char('\t') + l;
        };
        {
            Editeur editeur(mContexte);
            editeur.setDossierResultats(mRacine.path() + "/journal"_s);
            ajoute("Editeur"_s, &editeur);
            editeur.ouvreQuestionnaire(mSerie);
            // The same editor with a questionnaire open, whose menus and fields may differ from
            // the empty editor.
            ajoute("Editeur ouvert"_s, &editeur);
            // A child of the editor, opened on questionnaire 1 of the test theme.
            FenetreResultats resultats(mContexte, mTheme, mRacine.path() + "/journal/"_s, 1, &editeur);
            // The window as it stands once it has read the record.
            if (!QTest::qWaitFor([&resultats] { return resultats.estLu(); }, 30000)) {
                // QVERIFY needs a void function, so the failure is recorded with qFail and an
                // empty list is returned.
                QTest::qFail("the results window did not finish reading", __FILE__, __LINE__);
                return {};
            }
            ajoute("FenetreResultats"_s, &resultats);
        }
        {
            ChoixFichier ouverture(mContexte, ChoixFichier::Mode::Ouverture);
            ajoute("ChoixFichier ouverture"_s, &ouverture);
            ChoixFichier creation(mContexte, ChoixFichier::Mode::Creation);
            ajoute("ChoixFichier creation"_s, &creation);
        }
        {
            CreeRepertoire creation(mContexte);
            ajoute("CreeRepertoire"_s, &creation);
            CreeRepertoire modification(mContexte);
            // Filled from the existing theme, so its texts may differ from a blank creation.
            modification.prepareModification(mTheme);
            ajoute("CreeRepertoire modification"_s, &modification);
        }
        {
            PPlan plan(mContexte);
            ajoute("PPlan"_s, &plan);
        }
        {
            // Built with two null arguments, with only the theme given.
            FenetreVerification verification(mTheme, nullptr, nullptr);
            ajoute("FenetreVerification"_s, &verification);
        }
        return tout;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // French interface with no catalogue installed, as the call's zero result shows; the
        // English test expects at least two.
        QVERIFY(fixe_langue_interface("fr"_s));
        QCOMPARE(installe_traductions(), 0);
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mRacine.path() + "/themes/"_s;
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
        mTheme = theme(mRacine.path() + "/themes"_s, "ANIM"_s, "Animaux"_s) + QLatin1Char('/');
        mSerie = nom_questionnaire(mTheme, 1);
        FicheQuestion f;
        f.question = "Quel animal miaule ?"_s;
        f.reponses = {"le chat"_s, "le chien"_s, "la vache"_s, "le loup"_s, "la poule"_s};
        QVERIFY(ecrit_questionnaire(mSerie, "Les cris"_s, {f}));
        // Editor folders under the test theme, so windows that use them show this theme.
        mEtat.dossierImages = mTheme + "IMAGES/"_s;
        mEtat.dossierSons = mTheme + "SON/"_s;
        mEtat.dossierQuestions = mTheme + "QUESTION/"_s;
    }

    void cleanup()
    {
        // The English test switches the language, so French is restored for the next test.
        annuleModaux();
        fixe_langue_interface("fr"_s);
        installe_traductions();
    }

    // In French, every text is the one the windows showed before their
    // texts went through the translation system, byte for byte.
    void francais_inchange()
    {
        const QStringList lus = textes();
        QVERIFY(lus.size() > 100);
        // Joined with newlines and ending in one, the same form as the recorded file.
        const QByteArray octets = lus.join(QLatin1Char('\n')).toUtf8() + '\n';
        const QByteArray enregistre = qgetenv("KAV_ENREGISTRE_TEXTES");
        // Recording mode writes the list to the named file and skips the comparison.
        if (!enregistre.isEmpty()) {
            QVERIFY(ecrit(QString::fromLocal8Bit(enregistre), octets));
            QSKIP("texts recorded");
        }
        // The recorded file's path comes from the KAV_TEXTES_FR macro.
        const QByteArray attendu = lit(QStringLiteral(KAV_TEXTES_FR));
        QVERIFY(!attendu.isEmpty());
        const QStringList attendus = QString::fromUtf8(attendu).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Compared line by line first, so a failure names the first text that differs; then the
        // count, then the bytes, which also catch line-ending differences.
        for (int i = 0; i < qMin(lus.size(), attendus.size()); ++i)
            QCOMPARE(lus.at(i), attendus.at(i));
        QCOMPARE(lus.size(), attendus.size());
        QCOMPARE(octets, attendu);
    }

    // With the English catalogue, the main window's menus are English, and
    // every text of the windows that has words in French reads differently
    // in English, but for the few that are the same in both languages and
    // the theme's own data.
    void anglais()
    {
        const QStringList francais = textes();
        QVERIFY(fixe_langue_interface("en"_s));
        // The French list is taken before switching, with the same windows and data.
        QVERIFY(installe_traductions() >= 2);
        const QStringList anglais = textes();
        for (const QString &menu : {"&File"_s, "&Edit"_s, "&Tools"_s, "&Help"_s})
            QVERIFY2(anglais.contains("Editeur\tQAction  text: "_s + menu), qPrintable(menu));
        QVERIFY(anglais.contains("Editeur\tQAction M_Ouvrir text: &Open..."_s));

        // Each control's text under its window, control and property; a key
        // that several texts share (a list's items) is left out.
        const auto parCle = [](const QStringList &lignes) {
            QHash<QString, QString> textes;
            QSet<QString> doubles;
            for (const QString &l : lignes) {
                // The key is everything before the first ": ", meaning window, class, name and
                // property; the value is the rest.
                const qsizetype deuxPoints = l.indexOf(": "_s);
                const QString cle = l.left(deuxPoints);
                if (textes.contains(cle))
                    doubles.insert(cle);
                // insert overwrites an earlier value, and keys seen twice are removed afterwards.
                textes.insert(cle, l.mid(deuxPoints + 2));
            }
            for (const QString &c : std::as_const(doubles))
                textes.remove(c);
            return textes;
        };
        const QHash<QString, QString> fr = parCle(francais);
        const QHash<QString, QString> en = parCle(anglais);
        // The theme's own texts, symbols, and words English shares.
        static const QRegularExpression sansMots("^[^A-Za-zÀ-ÿ]*$"_s);
        const QStringList memes{"Question"_s};
        QStringList restes;
        for (auto it = fr.cbegin(); it != fr.cend(); ++it) {
            // "Les cris" is the theme's own title, and "Question" is spelled the same in English.
            if (sansMots.match(it.value()).hasMatch() || it.value().contains("Les cris"_s)
                || memes.contains(it.value()))
                continue;
            // A key missing in English gives an empty value, which counts as different, so only
            // texts left the same are reported.
            if (en.value(it.key()) == it.value())
                restes << it.key() + ": "_s + it.value();
        }
        QVERIFY2(restes.isEmpty(), qPrintable(restes.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextesEditeur)
#include "test_textes_editeur.moc"
