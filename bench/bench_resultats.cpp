// A school year of class results opened three ways, against sqlite3 doing
// the same work: 30 record files of 10,000 lines (ten months, three
// computers), read whole and grouped by question for one theme.
//
// - sqlite3: `sqlite3` (Debian package sqlite3) started as a child process,
//   the files imported into a table of an in-memory base (`.import --skip 1`
//   in CSV mode with ';'), then one query grouping the theme's lines by question with
//   the count, the right answers, the average time and the wrong answer
//   given most often, hardest first;
// - editeur_resultats: `Editeur --resultats THEME` as a child process
//   (start included, as a teacher's script would run it), the record found
//   where the program looks for it (XDG_DATA_HOME);
// - fenetre_resultats: the results window made in this process until its
//   table is filled;
// - lecture, tableau: lit_journaux, then tableau_resultats of what it read,
//   the work the two share.
//
// Run with --benchmark_enable_random_interleaving=true and repetitions so
// that the machine's load falls alike on all of them. KAV_EDITEUR_AVANT
// names another Editeur to time beside this build's (an older build).

#include "base/etatediteur.h"
#include "resultats/fenetreresultats.h"

#include "core/journalresultats.h"
#include "core/tableauresultats.h"
#include "ui/application.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMois = 10;
constexpr int kPostes = 3;
constexpr int kLignes = 10000;
const QString kTheme = QStringLiteral("ANIMAUX");

struct Arbre
{
    QTemporaryDir racine;
    QString donnees; // XDG_DATA_HOME
    QString journal; // the record's folder
    QString theme;   // the theme's folder
    QStringList fichiers;
};

// Themes, questionnaires and questions spread as a class's year would be,
// from a fixed sequence so that every run reads the same bytes.
Arbre &arbre()
{
    static std::unique_ptr<Arbre> a = [] {
        auto n = std::make_unique<Arbre>();
        n->donnees = n->racine.filePath(QStringLiteral("donnees"));
        n->journal = n->donnees + QStringLiteral("/kavrilo/resultats/");
        n->theme = n->racine.filePath(QStringLiteral("themes/") + kTheme) + QLatin1Char('/');
        QDir().mkpath(n->journal);
        QDir().mkpath(n->theme + QStringLiteral("QUESTION"));
        const QStringList themes{kTheme, QStringLiteral("CALCUL"), QStringLiteral("MONDE")};
        const QStringList fausses{QStringLiteral("Le chat"), QStringLiteral("La fourmi ; le ver"),
                                  QStringLiteral("L'araignée"), QStringLiteral("\"Le\" loup"),
                                  QStringLiteral("=2+2")};
        quint32 graine = 12345;
        const auto hasard = [&graine](int n) {
            graine = graine * 1103515245u + 12345u;
            return int((graine >> 8) % quint32(n));
        };
        for (int m = 0; m < kMois; ++m) {
            const QDate mois = QDate(2025, 9, 1).addMonths(m);
            for (int p = 1; p <= kPostes; ++p) {
                const QString poste = QStringLiteral("SALLE1-PC%1").arg(p);
                QByteArray octets = kav::JournalResultats::entete();
                for (int i = 0; i < kLignes; ++i) {
                    kav::LigneResultat l;
                    l.quand = QDateTime(mois.addDays(hasard(mois.daysInMonth())),
                                        QTime(8 + hasard(9), hasard(60), hasard(60)));
                    l.theme = themes.at(hasard(themes.size()));
                    l.questionnaire = 1 + hasard(10);
                    l.titre = QStringLiteral("Série %1 : les animaux de la forêt").arg(l.questionnaire);
                    l.question = 1 + hasard(200);
                    l.texte = QStringLiteral("Question %1 : quel animal vit dans le terrier n° %2 ?")
                                  .arg(l.question)
                                  .arg(l.questionnaire);
                    l.joueur = 1 + hasard(2);
                    l.mise = 1 + hasard(3);
                    l.juste = hasard(3) != 0;
                    l.clicsFaux = l.juste ? 0 : 1 + hasard(2);
                    l.secondes = hasard(10) == 0 ? -1 : hasard(300) / 10.0;
                    l.aide = hasard(8) == 0;
                    l.reponseFausse = l.juste ? QString() : fausses.at(hasard(fausses.size()));
                    octets += kav::JournalResultats::ligne_csv(l);
                }
                const QString fichier = n->journal + kav::JournalResultats::nom_fichier(mois, poste);
                QFile f(fichier);
                if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
                    qFatal("cannot write %s", qPrintable(fichier));
                n->fichiers << fichier;
            }
        }
        return n;
    }();
    return *a;
}

// The same grouping as tableau_resultats, for the whole record of the theme.
QByteArray script_sqlite(const Arbre &a)
{
    QByteArray s = ".bail on\n"
                   "CREATE TABLE r(date_heure TEXT, theme TEXT, questionnaire INTEGER, titre_questionnaire TEXT,"
                   " question INTEGER, texte_question TEXT, joueur TEXT, mise INTEGER,"
                   " juste_premier_clic TEXT, clics_faux INTEGER, secondes_premier_clic TEXT, aide TEXT,"
                   " reponse_fausse TEXT);\n"
                   ".mode csv\n"
                   ".separator ;\n";
    for (const QString &f : a.fichiers)
        s += ".import --skip 1 '" + f.toUtf8() + "' r\n";
    s += ".mode list\n"
         "WITH l AS (SELECT rowid id, * FROM r WHERE theme = '" + kTheme.toUtf8() + "' COLLATE NOCASE),\n"
         " g AS (SELECT questionnaire q, question n, count(*) posee,"
         "  sum(juste_premier_clic = 'oui') justes,"
         "  avg(CASE WHEN secondes_premier_clic <> '' THEN CAST(replace(secondes_premier_clic, ',', '.') AS REAL) END) temps,"
         "  max(date_heure) derniere FROM l GROUP BY questionnaire, question),\n"
         " f AS (SELECT questionnaire q, question n, trim(reponse_fausse) fausse, count(*) fois,"
         "  row_number() OVER (PARTITION BY questionnaire, question ORDER BY count(*) DESC, min(id)) rang"
         "  FROM l WHERE trim(reponse_fausse) <> '' GROUP BY questionnaire, question, trim(reponse_fausse)),\n"
         " t AS (SELECT questionnaire q, question n, titre_questionnaire titre, texte_question texte,"
         "  row_number() OVER (PARTITION BY questionnaire, question ORDER BY date_heure DESC, id DESC) rang FROM l)\n"
         "SELECT g.q, g.n, t.titre, t.texte, g.posee, g.justes, f.fausse, f.fois, g.temps"
         " FROM g JOIN t ON t.q = g.q AND t.n = g.n AND t.rang = 1"
         " LEFT JOIN f ON f.q = g.q AND f.n = g.n AND f.rang = 1"
         " ORDER BY g.justes * 1.0 / g.posee, g.posee DESC, g.q, g.n;\n";
    return s;
}

void lance(benchmark::State &etat, QProcess &p, const QString &programme, const QStringList &arguments,
           const QByteArray &entree, int lignesAttendues)
{
    p.start(programme, arguments);
    if (!entree.isEmpty())
        p.write(entree);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        etat.SkipWithError(qPrintable(programme + QStringLiteral(" failed: ")
                                      + QString::fromLocal8Bit(p.readAllStandardError())));
        return;
    }
    const int lignes = int(p.readAllStandardOutput().count('\n'));
    if (lignes < lignesAttendues)
        etat.SkipWithError(qPrintable(programme + QStringLiteral(": %1 lines out").arg(lignes)));
}

void sqlite3(benchmark::State &etat)
{
    Arbre &a = arbre();
    const QByteArray script = script_sqlite(a);
    for (auto _ : etat) {
        QProcess p;
        lance(etat, p, QStringLiteral("sqlite3"), {QStringLiteral(":memory:")}, script, 2000);
    }
}

void editeur(benchmark::State &etat, const QString &programme)
{
    Arbre &a = arbre();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), a.donnees);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : etat) {
        QProcess p;
        p.setProcessEnvironment(env);
        lance(etat, p, programme, {QStringLiteral("--resultats"), a.theme}, QByteArray(), 2000);
    }
}

void editeur_resultats(benchmark::State &etat)
{
    editeur(etat, QCoreApplication::applicationDirPath() + QStringLiteral("/../Editeur"));
}

void editeur_resultats_avant(benchmark::State &etat)
{
    editeur(etat, qEnvironmentVariable("KAV_EDITEUR_AVANT"));
}

void lecture(benchmark::State &etat)
{
    Arbre &a = arbre();
    for (auto _ : etat) {
        const QList<kav::LigneResultat> lignes = kav::lit_journaux(a.journal);
        if (lignes.size() != kMois * kPostes * kLignes)
            etat.SkipWithError("lines missing");
    }
}

void tableau(benchmark::State &etat)
{
    Arbre &a = arbre();
    const QList<kav::LigneResultat> lignes = kav::lit_journaux(a.journal);
    for (auto _ : etat) {
        const QList<kav::LigneTableau> t =
            kav::tableau_resultats(lignes, kTheme, 0, kav::PeriodeResultats::Tout, QDate(2026, 6, 30));
        if (t.size() < 2000)
            etat.SkipWithError("rows missing");
    }
}

void fenetre_resultats(benchmark::State &etat)
{
    Arbre &a = arbre();
    kav::EtatEditeur etatEditeur;
    kav::ContexteEditeur contexte;
    contexte.etat = &etatEditeur;
    for (auto _ : etat) {
        kav::FenetreResultats f(contexte, a.theme, a.journal, 0);
        f.show();
        // Until the table is filled: at once when the window reads the
        // record while it is made, else when its reading ends.
        QEventLoop boucle;
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, &boucle, [&] {
            if (!f.tableau().isEmpty())
                boucle.quit();
        });
        veille.start(1);
        if (f.tableau().isEmpty())
            boucle.exec();
        if (f.tableau().size() < 2000)
            etat.SkipWithError("rows missing");
    }
}

} // namespace

BENCHMARK(sqlite3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(editeur_resultats)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(fenetre_resultats)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(lecture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tableau)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!qEnvironmentVariableIsEmpty("KAV_EDITEUR_AVANT"))
        benchmark::RegisterBenchmark("editeur_resultats_avant", editeur_resultats_avant)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    arbre();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
