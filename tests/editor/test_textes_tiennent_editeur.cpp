// Every text of the editor's windows fits its control, in French and in each
// translation built: the windows keep their designed places and sizes in
// every language, so a translated text longer than the French one must be
// shortened. Each window is made by the editor's own constructors, and all
// its labels, buttons, check boxes and group boxes are measured with their
// fonts. The editor keeps its designed scale and grows with the desktop's:
// run with KAV_RATIO=2 it is measured on a screen that scales by 2, the
// classroom's projector or large screen. With KAV_LANGUE=en it runs in
// English with every English catalogue built (skipped while there is none).

#include "arbrecapture.h"
#include "mesuretextes.h"

#include "base/fenetrehorscodage.h"
#include "base/fenetrerapport.h"
#include "circuit/pplan.h"
#include "controle/archivage.h"
#include "controle/fenetreverification.h"
#include "editeur.h"
#include "medias/complementediteur.h"
#include "medias/fenetreenregistrement.h"
#include "medias/ouvrir.h"
#include "medias/sourceson.h"
#include "resultats/fenetreresultats.h"
#include "themes/choixfichier.h"
#include "themes/creerepertoire.h"
#include "core/langueinterface.h"
#include "ui/application.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

using namespace kav;
using namespace kav::essai;
using namespace Qt::StringLiterals;

namespace {

// A microphone that is there and sends nothing.
class SourceMuette : public SourceSon
{
public:
    QString indisponible() const override { return QString(); }
    bool demarre(int, Reception) override { return true; }
    void arrete() override {}
};

} // namespace

class TestTextesTiennentEditeur : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (langue_interface() == u"en"_s
            && installe_traductions_anglaises(QStringLiteral(KAV_BUILD_DIR)).isEmpty())
            QSKIP("no English translation built yet");
    }

    void textes_tiennent_data()
    {
        QTest::addColumn<QString>("fenetre");
        for (const char *fenetre :
                 {"éditeur", "ouvrir un questionnaire", "créer un questionnaire", "nouveau thème",
                  "fichiers du thème", "circuits", "archivage", "vérification", "résultats",
                  "texte d'aide", "texte seul", "enregistrement", "caractères hors codage", "rapport"})
            QTest::newRow(fenetre) << QString::fromUtf8(fenetre);
    }
    void textes_tiennent()
    {
        QFETCH(QString, fenetre);
        const QString langue = langue_interface();
        const ArbreCapture arbre(u"MATHS"_s, u"Mathématiques"_s);
        ecrit_nouveau_questionnaire(arbre.serie(1), u"Les tables"_s);
        ServicesCapture services(arbre);
        ContexteEditeur &contexte = services.contexte;
        QTemporaryDir journal;

        std::unique_ptr<QWidget> vue;
        if (fenetre == u"éditeur"_s) {
            vue = std::make_unique<Editeur>(contexte);
        } else if (fenetre == u"ouvrir un questionnaire"_s) {
            vue = std::make_unique<ChoixFichier>(contexte, ChoixFichier::Mode::Ouverture);
        } else if (fenetre == u"créer un questionnaire"_s) {
            vue = std::make_unique<ChoixFichier>(contexte, ChoixFichier::Mode::Creation);
        } else if (fenetre == u"nouveau thème"_s) {
            vue = std::make_unique<CreeRepertoire>(contexte);
        } else if (fenetre == u"fichiers du thème"_s) {
            vue = std::make_unique<Ouvrir>(contexte, Ouvrir::Mode::Media);
        } else if (fenetre == u"circuits"_s) {
            vue = std::make_unique<PPlan>(contexte);
        } else if (fenetre == u"archivage"_s) {
            vue = std::make_unique<Archivage>(contexte);
        } else if (fenetre == u"vérification"_s) {
            vue = std::make_unique<FenetreVerification>(arbre.theme());
        } else if (fenetre == u"résultats"_s) {
            vue = std::make_unique<FenetreResultats>(contexte, arbre.theme(), journal.path(), 1);
        } else if (fenetre == u"texte d'aide"_s) {
            vue = std::make_unique<ComplementEditeur>(contexte, ComplementEditeur::Ouverture::Selon, QString());
        } else if (fenetre == u"texte seul"_s) {
            vue = std::make_unique<ComplementEditeur>(contexte, ComplementEditeur::Ouverture::Texte, QString());
        } else if (fenetre == u"enregistrement"_s) {
            vue = std::make_unique<FenetreEnregistrement>(contexte, u"aide.wav"_s, std::make_unique<SourceMuette>());
        } else if (fenetre == u"caractères hors codage"_s) {
            ChampHorsCodage champ;
            champ.place = 3;
            champ.champ = u"Question 3, réponse juste"_s;
            CaractereHorsCodage c;
            c.code = 0x2264;
            c.texte = u"≤"_s;
            champ.caracteres << c;
            vue = std::make_unique<FenetreHorsCodage>(u"Editeur"_s, QList<ChampHorsCodage>{champ});
        } else {
            vue = std::make_unique<FenetreRapport>(u"Vérification du thème"_s, u"Tout va bien."_s);
        }
        vue->show();
        QVERIFY(QTest::qWaitForWindowExposed(vue.get()));
        if (auto *editeur = qobject_cast<Editeur *>(vue.get())) {
            // Its question panel as a teacher sees it, a questionnaire open
            // as the chooser opens it.
            editeur->ouvreQuestionnaire(arbre.serie(1));
            QVERIFY(QTest::qWaitFor([&] {
                const QWidget *question = editeur->findChild<QWidget *>(u"saisie_question"_s);
                return question && question->isVisible();
            }));
        }
        mMesurees.insert(classe_de(vue.get()));
        const int mesures = textes_mesures(vue.get());
        QVERIFY2(mesures > 0, "no text measured");
        qInfo("%d texts measured, pixel ratio %g", mesures, vue->devicePixelRatioF());
        // KAV_CAPTURES: a folder where each window is saved as measured, for
        // a person to look at.
        if (!qEnvironmentVariableIsEmpty("KAV_CAPTURES"))
            vue->grab().save(qEnvironmentVariable("KAV_CAPTURES")
                             + u"/editeur_%1_%2_x%3.png"_s.arg(langue, fenetre).arg(vue->devicePixelRatioF()));
        // Texts that the French window is known to cut off, held apart so
        // that every other text is checked; once one fits, it must leave
        // this list. None today.
        const QStringList dejaCoupes{};
        QStringList fautes, vus;
        for (const TexteTropLong &t : textes_trop_longs(vue.get(), fenetre)) {
            const QString cle = langue + u" "_s + fenetre + u"/"_s + t.controle;
            if (dejaCoupes.contains(cle)) {
                vus << cle;
                qWarning("%s", qPrintable(u"déjà coupé en français : "_s + t.decrit()));
            } else {
                fautes << t.decrit();
            }
        }
        for (const QString &cle : dejaCoupes)
            if (cle.startsWith(langue + u" "_s + fenetre + u"/"_s) && !vus.contains(cle))
                fautes << cle + u" tient maintenant : à retirer de la liste"_s;
        QVERIFY2(fautes.isEmpty(), qPrintable(u"langue %1 :\n"_s.arg(langue) + fautes.join(u"\n"_s)));
    }

    // Every window the editor declares went through the measure above: a
    // new one must be added to the rows.
    void toutes_les_fenetres_mesurees()
    {
        QStringList declarees = fenetres_declarees(qEnvironmentVariable("KAV_SOURCE_DIR") + u"/editor"_s);
        QVERIFY(!declarees.isEmpty());
        QStringList mesurees = mMesurees.values();
        mesurees.sort();
        QCOMPARE(mesurees, declarees);
    }

private:
    QSet<QString> mMesurees;
};

// An offscreen screen of 1920 x 1080 that scales by KAV_RATIO (1 when unset).
int main(int argc, char *argv[])
{
    if (!prepare_ecran_de_classe(qEnvironmentVariableIsEmpty("KAV_RATIO") ? "1" : qgetenv("KAV_RATIO")))
        return 1;
    QApplication application(argc, argv);
    prepare_application(application);
    TestTextesTiennentEditeur test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_textes_tiennent_editeur.moc"
