// The game on the school's share: its whole data tree (sounds, pictures,
// circuits, themes) on a real Samba server reached through a FUSE SMB
// client, and the class record there too, as a line of /etc/kavrilo.conf
// puts it. Started by scripts/partage-samba.sh; this process is computer
// POSTE-A, and computer B plays at the same moment in a host name of its
// own, through the second mount of the share.
//
//   test_samba_jeu                               the tests (skipped without a share)
//   test_samba_jeu --partie ARBRE CONFIGURATION  one game on ARBRE, its record
//                                                where CONFIGURATION says

#include "fakes.h"
#include "fixtures.h"

#include "contextejeu.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/journalresultats.h"
#include "core/son.h"
#include "core/tableauresultats.h"
#include "decors.h"
#include "etatjeu.h"
#include "service.h"
#include "supportquestion.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

QString partage()
{
    return qEnvironmentVariable("KAVRILO_PARTAGE");
}

QString vueB(const QString &chemin)
{
    return qEnvironmentVariable("KAVRILO_PARTAGE_B") + chemin.mid(partage().size());
}

// Runs events until the condition holds (false after `ms`).
bool attend(const std::function<bool()> &condition, int ms = 20000)
{
    const QDeadlineTimer limite(ms);
    while (!condition()) {
        if (limite.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// A game of two players with the real title screen, theme chooser, board and
// question windows, the sounds and voice faked: each player chooses the
// first theme listed, and every question is answered right at the first
// click; three turns, stakes 1, 2 and 3.
struct Partie
{
    static constexpr int kTours = 3;

    Partie(const QString &arbre, JournalResultats &journal)
        : sons(fakes.lecteur, fakes.hasard)
        , service(fakes.messages, sons)
        , lanceur(fakes.messages)
    {
        Dossiers &d = dossiers();
        d = Dossiers();
        d.programme = arbre;
        d.ressources = arbre + u"ressources/"_s;
        d.themes = arbre + u"themes/"_s;
        sons.setDossierRessources(d.ressources);
        fakes.horloge.instant = QDateTime::currentDateTime();
        contexte = ContexteJeu{fakes.services(), &sons, &service, &etat};
        contexte.journal = &journal;
        guet.quand(u"choix_Elève"_s, [](QWidget *titre) {
            clique_si_visible(titre->findChild<QWidget *>(u"btn_joueur(1)"_s));
        });
        guet.quand(u"choix_répertoire"_s, [this](QWidget *choix) {
            const QStringList lignes = clique_premier_theme(choix);
            if (lignes.isEmpty())
                fautes << u"aucun thème à choisir"_s;
            else
                themesListes << lignes.join(u", "_s);
        });
        guet.quand(u"complément"_s, [](QWidget *aide) {
            QMetaObject::invokeMethod(aide, "reject", Qt::QueuedConnection);
        });
    }

    void pose()
    {
        ++questions;
        SupportQuestion q(contexte, decors.get());
        q.setIntervalleClignotement(5);
        QPointer<QWidget> p(&q);
        QTimer::singleShot(0, &q, [this, p] {
            QWidget *juste = p ? bouton_de_reponse(p, u"J"_s) : nullptr;
            if (!juste)
                fautes << u"question sans réponse juste : "_s + etat.bilan.texte_question;
            clique_si_visible(juste);
            if (p && p->isVisible())
                QMetaObject::invokeMethod(p, "reject", Qt::QueuedConnection);
        });
        q.exec();
    }

    void joue()
    {
        decors = std::make_unique<Decors>(contexte, lanceur);
        decors->setIntervalles(1, 5, 1);
        decors->setPoseQuestion([this] { pose(); });
        QObject::connect(decors.get(), &Decors::termine, decors.get(), [this] { ++fins; });
        decors->show();
        for (int t = 1; t <= kTours; ++t) {
            // The board's panel is made just after its window shows.
            QWidget *zone = nullptr;
            if (!attend([&] {
                    zone = decors->findChild<QWidget *>(QStringLiteral("btn_avance%1").arg(t));
                    return fins > 0
                           || (zone && zone->isVisible() && decors->moteur().phase() == Phase::Choosing);
                })) {
                fautes << u"le plateau n'attend pas la mise du tour %1"_s.arg(t);
                return;
            }
            if (fins > 0)
                return;
            QTest::mouseClick(zone, Qt::LeftButton, {}, zone->rect().center());
        }
        if (!attend([&] { return fins > 0 || decors->moteur().phase() == Phase::Choosing; }))
            fautes << u"le dernier tour ne finit pas"_s;
        QCoreApplication::processEvents();
    }

    FakeServices fakes;
    Sonorisation sons;
    Service service;
    EtatJeu etat;
    ContexteJeu contexte;
    LanceurEnregistreur lanceur;
    std::unique_ptr<Decors> decors;
    GuetModales guet;
    int questions = 0;
    int fins = 0;
    QStringList themesListes;
    QStringList fautes;
};

int partieSeule(const QStringList &arguments)
{
    // --partie ARBRE CONFIGURATION
    JournalResultats journal(dossier_resultats(arguments.at(3), QString()));
    Partie partie(arguments.at(2), journal);
    partie.joue();
    QTextStream sortie(stdout);
    for (const QString &f : std::as_const(partie.fautes))
        sortie << "faute " << f << '\n';
    sortie << "questions " << partie.questions << '\n';
    return partie.fautes.isEmpty() && partie.questions == Partie::kTours ? 0 : 1;
}

} // namespace

class TestSambaJeu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (partage().isEmpty())
            QSKIP("pas de partage Samba : ce test se lance par scripts/partage-samba.sh");
        QStandardPaths::setTestModeEnabled(true);
    }

    // Two computers play at once from the data tree on the share; each
    // game's answers go to its computer's file of the month there, every
    // line whole, and the class table reads both.
    void deuxPartiesSurLePartage()
    {
        QCOMPARE(QSysInfo::machineHostName(), u"POSTE-A"_s);
        const QString arbre = ecrit_programme(partage() + u"/classe"_s);
        QVERIFY(arbre.startsWith(partage()));
        for (const char *nom : {"gagn_1.wav", "perd_1.wav", "clic_04.wav"})
            QVERIFY(ecrit_octets(arbre + u"ressources/"_s + QLatin1String(nom), {}));
        ecrit_theme(arbre + u"themes"_s, u"ANIM"_s, u"Les animaux"_s, u"Paul"_s, {3});
        // The other one made from computer B.
        ecrit_theme(vueB(arbre) + u"themes"_s, u"ZOO"_s, u"Le zoo"_s, u"Marie"_s, {3});
        const QStringList themes{u"ANIM"_s, u"ZOO"_s};
        const QString resultats = partage() + u"/resultats"_s;

        // Each computer's /etc/kavrilo.conf names the record's folder on
        // its own mount of the share.
        QTemporaryDir local;
        const QString confA = local.path() + u"/kavrilo-a.conf"_s;
        const QString confB = local.path() + u"/kavrilo-b.conf"_s;
        QVERIFY(ecrit_octets(confA, "# le serveur de l'école\nresultats = " + resultats.toUtf8() + "\n"));
        QVERIFY(ecrit_octets(confB, "resultats = " + vueB(resultats).toUtf8() + "\n"));

        QProcess b;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        b.setProcessEnvironment(env);
        b.start(u"unshare"_s, {u"--uts"_s, u"sh"_s, u"-c"_s, u"hostname POSTE-B && exec \"$@\""_s, u"sh"_s,
                               QCoreApplication::applicationFilePath(), u"--partie"_s, vueB(arbre), confB});
        QVERIFY(b.waitForStarted());

        JournalResultats journal(dossier_resultats(confA, QString()));
        QCOMPARE(journal.dossier(), resultats + u"/"_s);
        Partie a(arbre, journal);
        a.joue();
        QCOMPARE(a.fautes, QStringList());
        QCOMPARE(a.questions, Partie::kTours);
        // The chooser lists the themes of the share, one each side.
        QCOMPARE(a.themesListes.size(), 2);
        for (const QString &liste : std::as_const(a.themesListes))
            QVERIFY2(liste.contains(u"Les animaux"_s) && liste.contains(u"Le zoo"_s), qPrintable(liste));

        // B may be done already: A's game ran the event loop that saw it end.
        QVERIFY(b.state() == QProcess::NotRunning || b.waitForFinished(120000));
        const QByteArray ditB = b.readAllStandardOutput() + b.readAllStandardError();
        QVERIFY2(b.exitStatus() == QProcess::NormalExit && b.exitCode() == 0, ditB.constData());

        const QString mois = a.fakes.horloge.instant.toString(u"yyyy-MM"_s);
        QCOMPARE(QDir(resultats).entryList(QDir::Files, QDir::Name),
                 (QStringList{mois + u"-POSTE-A.csv"_s, mois + u"-POSTE-B.csv"_s}));
        const QList<LigneResultat> lignes = lit_journaux(resultats + u"/"_s);
        QCOMPARE(lignes.size(), 2 * Partie::kTours);
        for (const LigneResultat &l : lignes) {
            QVERIFY2(themes.contains(l.theme), qPrintable(l.theme));
            QCOMPARE(l.questionnaire, 1);
            QCOMPARE(l.titre, u"Titre 1"_s);
            QCOMPARE(l.texte, u"Question %1 de la série 1 ?"_s.arg(l.question));
            QVERIFY(l.juste);
            QCOMPARE(l.clicsFaux, 0);
        }
        // Each computer's file holds its own game, whole.
        for (const QString &f : QDir(resultats).entryList(QDir::Files))
            QCOMPARE(lit_journal(lit_octets(resultats + u"/"_s + f)).size(), Partie::kTours);
        int posees = 0;
        for (const QString &theme : themes) {
            for (const LigneTableau &ligne :
                 tableau_resultats(lignes, theme, 1, PeriodeResultats::Tout, QDate::currentDate())) {
                posees += ligne.posee;
                QCOMPARE(ligne.justes, ligne.posee);
            }
        }
        QCOMPARE(posees, 2 * Partie::kTours);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("--partie"))
        return partieSeule(arguments);
    TestSambaJeu essai;
    return QTest::qExec(&essai, argc, argv);
}

#include "test_samba_jeu.moc"
