// A tree the editor may only read: every menu item and every button of the
// editor's windows is tried, enabled or not, with each window it opens
// answered through the fakes as a teacher would, and not one file or folder
// of the tree changes, in bytes or in date.

#include "controle/archivage.h"
#include "themes/choixfichier.h"
#include "themes/creerepertoire.h"
#include "editeur.h"
#include "circuit/pplan.h"

#include "core/circuit.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/theme.h"
#include "fakes.h"
#include "outils.h"

#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace kav;
using namespace kav::essai;

namespace {

struct Etat
{
    QByteArray octets;
    qint64 date = 0;
    bool operator==(const Etat &autre) const { return octets == autre.octets && date == autre.date; }
};

// Every file and folder under the roots, with its bytes and its date of change
// in nanoseconds.
QMap<QString, Etat> releve(const QStringList &racines)
{
    QMap<QString, Etat> etats;
    for (const QString &racine : racines) {
        QDirIterator it(racine, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList chemins{racine};
        while (it.hasNext())
            chemins.append(it.next());
        for (const QString &chemin : chemins) {
            struct stat s;
            if (::stat(QFile::encodeName(chemin).constData(), &s) != 0)
                continue;
            Etat e;
            e.date = qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
            if (S_ISREG(s.st_mode))
                e.octets = lit(chemin);
            etats.insert(chemin, e);
        }
    }
    return etats;
}

// Dates every entry back to 2020, so that any rewrite, even of the same bytes,
// shows.
void vieillit(const QStringList &racines)
{
    const QMap<QString, Etat> etats = releve(racines);
    for (auto it = etats.cbegin(); it != etats.cend(); ++it) {
        struct utimbuf t{1577880000, 1577880000};
        ::utime(QFile::encodeName(it.key()).constData(), &t);
    }
}

// Acts on every modal window as it shows, nested ones too: one polling timer
// is always waiting for the next window, and a window is acted on once.
class Pilote : public QObject
{
public:
    using Script = std::function<void(QWidget *)>;
    explicit Pilote(Script script) : mScript(std::move(script)) { arme(); }
    QStringList vues;

private:
    void arme()
    {
        auto *minuterie = new QTimer(this);
        minuterie->setInterval(5);
        connect(minuterie, &QTimer::timeout, this, [this, minuterie] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            for (const QPointer<QWidget> &deja : std::as_const(mFaites)) {
                if (deja == w)
                    return;
            }
            mFaites.append(w);
            vues.append(w->objectName());
            minuterie->stop();
            minuterie->deleteLater();
            arme(); // for the windows this one opens
            mScript(w);
        });
        minuterie->start();
    }

    Script mScript;
    QList<QPointer<QWidget>> mFaites;
};

// Enabled and clicked, whatever the window made of it.
void force(QPushButton *b)
{
    if (!b)
        return;
    b->setEnabled(true);
    b->click();
}

void forceAction(QAction *a)
{
    a->setEnabled(true);
    a->trigger();
}

} // namespace

class TestLectureSeule : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;

private Q_SLOTS:
    void rienNEstEcrit()
    {
        const QString racine = mRacine.path();
        const QString themes = racine + "/themes"_s;
        const QString circuits = racine + "/circuits"_s;
        dossiers().programme = racine + QLatin1Char('/');
        dossiers().themes = themes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;

        // Two themes; a questionnaire with media, unused files to archive,
        // a valid circuit and another one to erase.
        const QString anim = theme(themes, "ANIM"_s, "Animaux"_s);
        const QString zoo = theme(themes, "ZOO"_s, "Zoo"_s);
        const QString serie1 = anim + "/QUESTION/SERIE_01.TXT"_s;
        const QString serie2 = anim + "/QUESTION/SERIE_02.TXT"_s;
        QVERIFY(ecrit(serie1, lignes({"002"_s, "Chats"_s, "Q1"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s,
                                      "@CHAT.BMP"_s, "#MIAOU.WAV"_s, "*Une aide"_s, "*@CHAT.BMP"_s,
                                      "&#MIAOU.WAV"_s, "-----"_s, "Q2"_s, "a"_s, "b"_s, "c"_s,
                                      "d"_s, "e"_s, "-----"_s})));
        QVERIFY(ecrit(serie2, lignes({"001"_s, "Chiens"_s, "Q"_s, "a"_s, "b"_s, "c"_s, "d"_s, "e"_s, "-----"_s})));
        QVERIFY(ecrit(zoo + "/QUESTION/SERIE_01.TXT"_s, lignes({"000"_s, "Zoo"_s})));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(anim + "/IMAGES/CHAT.BMP"_s, "BMP"));
        QVERIFY(image.save(anim + "/IMAGES/INUTILE.BMP"_s, "BMP"));
        QVERIFY(ecrit(anim + "/SON/MIAOU.WAV"_s, "RIFF"));
        QVERIFY(ecrit(anim + "/SON/INUTILE.WAV"_s, "RIFF"));
        QStringList pieces(kCases);
        pieces[0] = "07"_s;
        pieces[1] = "01"_s;
        pieces[2] = "01"_s;
        pieces[3] = "03"_s;
        pieces[10] = "06"_s;
        pieces[9] = "01"_s;
        pieces[8] = "01"_s;
        pieces[7] = "04"_s;
        FakeMessages muet;
        const ResultatCircuit boucle = construit_circuit(pieces, muet, QString());
        QVERIFY(boucle.accepte);
        QVERIFY(QDir().mkpath(circuits));
        QVERIFY(ecrit_lignes(circuits + "/C001.TXT"_s, boucle.tags));
        QVERIFY(ecrit_lignes(circuits + "/C002.TXT"_s, boucle.tags));
        // Outside the tree: a picture to copy in, a bank to import, where to export.
        const QString cle = racine + "/cle_usb"_s;
        QVERIFY(QDir().mkpath(cle));
        QVERIFY(image.save(cle + "/NOUVEAU.BMP"_s, "BMP"));
        QVERIFY(ecrit(cle + "/banque.gift"_s, "::Q:: Deux et deux ? {=quatre ~trois ~cinq}\n"));

        const QStringList arbre{themes, circuits};
        vieillit(arbre);
        const QMap<QString, Etat> avant = releve(arbre);

        Editeur editeur(mContexte);
        editeur.setChoixChemin([&](bool pourEcrire) {
            return pourEcrire ? cle + "/sortie.gift"_s : cle + "/banque.gift"_s;
        });
        editeur.show();
        garde();
        editeur.passeEnLectureSeule(racine + QLatin1Char('/'));
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        for (int i = 0; i < 50; ++i)
            mFakes.messages.saisies.enqueue("Nouveau"_s);

        // Each window answered as a teacher who wants to write would.
        auto clique = [](QWidget *w, const char *nom) {
            force(w->findChild<QPushButton *>(QString::fromUtf8(nom)));
        };
        // Every button, then every menu item, the ones that leave last.
        auto tout = [](QWidget *w, const QStringList &derniers) {
            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                if (!derniers.contains(b->objectName()))
                    force(b);
            }
            for (QAction *a : w->findChildren<QAction *>()) {
                if (!a->isSeparator() && !a->menu() && !derniers.contains(a->objectName()))
                    forceAction(a);
            }
            for (const QString &nom : derniers) {
                if (auto *b = w->findChild<QPushButton *>(nom))
                    force(b);
                else if (auto *a = w->findChild<QAction *>(nom))
                    forceAction(a);
            }
            if (w->isVisible())
                w->close();
        };
        // The chooser clicks a questionnaire other than the open one.
        auto autreQuestionnaire = [&] {
            return QFileInfo(editeur.cheminQuestionnaire()) == QFileInfo(serie2) ? serie1 : serie2;
        };
        Pilote pilote([&](QWidget *w) {
            const QString nom = w->objectName();
            if (nom == "choix_fichier"_s) {
                auto *liste = w->findChild<QListWidget *>("Liste_thèmes"_s);
                if (QListWidgetItem *t = ligneDe(liste, anim)) {
                    Q_EMIT liste->itemClicked(t);
                    Q_EMIT liste->itemDoubleClicked(t);
                }
                clique(w, "btn_NouveauThème");
                clique(w, "btn_NouveauQuestionnaire");
                auto *qs = w->findChild<QListWidget *>("Liste_questionnaires"_s);
                if (QListWidgetItem *q = ligneDe(qs, autreQuestionnaire()))
                    Q_EMIT qs->itemClicked(q);
                else
                    w->close();
            } else if (nom == "crée_répertoire"_s) {
                auto *rep = w->findChild<QLineEdit *>("saisie_répertoire"_s);
                if (rep->isEnabled())
                    rep->setText("NEUF"_s);
                w->findChild<QLineEdit *>("saisie_descripteur"_s)->setText("Changé"_s);
                w->findChild<QCheckBox *>("Coche_explications"_s)->toggle();
                tout(w, {"btn_créer"_s});
            } else if (nom == "ouvrir"_s) {
                auto *f = w->findChild<QListWidget *>("liste_fichiers"_s);
                if (f->count() > 0)
                    f->setCurrentRow(0);
                clique(w, "btn_ok");
                if (w->isVisible())
                    w->close();
            } else if (nom == "complément"_s) {
                if (auto *t = w->findChild<QPlainTextEdit *>("Saisie_texte"_s))
                    t->setPlainText("Texte changé"_s);
                clique(w, "btn_ok");
            } else if (nom == "Archivage"_s) {
                // Printing writes outside the tree (a printer or the documents folder).
                clique(w, "btn_archiver");
                clique(w, "btn_ok");
            } else if (nom == "p_plan"_s) {
                // A circuit opened, saved, saved anew; then another one erased.
                tout(w, {"M_Ouvrir"_s, "M_Enregistrer"_s, "M_EnregistrerSous"_s, "M_nouveau"_s,
                         "M_effacer"_s, "M_Quitter"_s});
            } else {
                clique(w, "btn_ok");
                if (w->isVisible())
                    w->close();
            }
        });

        // Open a questionnaire, and change what a save would write.
        mEtat.dossierTravail = cle;
        forceAction(editeur.findChild<QAction *>("M_Ouvrir"_s));
        QCOMPARE(editeur.etat(), Editeur::Etat::QuestionnaireOuvert);
        editeur.findChild<QPlainTextEdit *>("saisie_question"_s)->setPlainText("Changée"_s);
        editeur.findChild<QLineEdit *>("etiqu_questionnaire"_s)->setText("Titre changé"_s);
        // Nothing that writes is offered, the copy button included.
        QVERIFY(!editeur.findChild<QPushButton *>("btn_déplacer"_s)->isEnabled());
        QVERIFY(!editeur.findChild<QAction *>("M_Enregistrer"_s)->isEnabled());

        // Every button of the question panel, then every menu item but Quit.
        const QList<QPushButton *> boutons =
            editeur.findChild<QWidget *>("support_questions"_s)->findChildren<QPushButton *>();
        QVERIFY(boutons.size() >= 15);
        for (QPushButton *b : boutons) {
            mEtat.dossierTravail = cle;
            force(b);
        }
        QStringList articles;
        for (QAction *a : editeur.findChildren<QAction *>()) {
            if (a->objectName().startsWith("M_"_s) && !a->isSeparator()
                && a->objectName() != "M_Quitter"_s) {
                articles.append(a->objectName());
                mEtat.dossierTravail = cle;
                forceAction(a);
            }
        }
        QVERIFY(articles.contains("M_Enregistrer"_s));
        QVERIFY(articles.contains("M_Circuit"_s));

        // The windows that the main window no longer opens in this state,
        // opened all the same: each checks the same state before writing.
        {
            ChoixFichier creation(mContexte, ChoixFichier::Mode::Creation, &editeur);
            creation.exec();
        }
        {
            CreeRepertoire nouveau(mContexte, &editeur);
            nouveau.exec();
            CreeRepertoire modification(mContexte, &editeur);
            modification.prepareModification(anim);
            modification.exec();
        }
        for (const QString &filtre : {"*.BMP"_s, "*.WAV"_s}) {
            mEtat.filtreMedia = filtre;
            Archivage archivage(mContexte, &editeur);
            archivage.exec();
        }
        {
            PPlan plan(mContexte, &editeur);
            plan.exec();
        }
        // Each window was reached and answered.
        for (const char *fenetre : {"choix_fichier", "crée_répertoire", "ouvrir", "complément",
                                    "Archivage", "p_plan", "verification"})
            QVERIFY2(pilote.vues.contains(QString::fromUtf8(fenetre)), fenetre);

        const QMap<QString, Etat> apres = releve(arbre);
        QCOMPARE(apres.keys(), avant.keys());
        for (auto it = avant.cbegin(); it != avant.cend(); ++it)
            QVERIFY2(apres.value(it.key()) == it.value(), qPrintable(it.key()));
        annuleModaux();
    }
};

QTEST_MAIN(TestLectureSeule)
#include "test_lecture_seule.moc"
