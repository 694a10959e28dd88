// The voice in the editor: a question's texts spoken into sound files of the
// theme and attached, one at a time or for the whole questionnaire, in the
// window and by the command line; and the theme's wish to be read aloud.

#include "commande/commandeediteur.h"
#include "themes/creerepertoire.h"
#include "editeur.h"
#include "questionnaire/questionnaireouvert.h"
#include "medias/voixquestionnaire.h"

#include "core/commentairewav.h"
#include "core/dossiers.h"
#include "core/formatwav.h"
#include "core/fichiers.h"
#include "core/son.h"
#include "core/textevoix.h"
#include "core/theme.h"
#include "core/verification.h"
#include "enveloppe.h"
#include "fakes.h"
#include "medias.h"
#include "voix/moteurespeak.h"
#include "outils.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace kav::essai;

namespace {

// The fake voice that also keeps what it was asked to write, and may act
// in the middle of a write as a teacher would.
class VoixNotee : public FakeVoix
{
public:
    bool enregistre(const QString &texte, const QString &chemin, QString *erreur = nullptr,
                    const QString &langue = QString()) override
    {
        textes.append(texte);
        if (pendantEnregistrement)
            pendantEnregistrement(int(textes.size()));
        return FakeVoix::enregistre(texte, chemin, erreur, langue);
    }
    QStringList textes;
    std::function<void(int)> pendantEnregistrement;
};

FicheQuestion fiche(const QString &question, const QString &son = QString())
{
    FicheQuestion f;
    f.question = question;
    f.reponses = {"juste"_s, "faux un"_s, "faux deux"_s, "faux trois"_s, "faux quatre"_s};
    f.son = son;
    return f;
}

// The questions of the fixture: 1 and 3 have no sound, 2 has its own.
QList<FicheQuestion> troisQuestions()
{
    return {fiche("Combien de pattes a un chat ?"_s), fiche("Quel animal miaule ?"_s, "MIAOU.WAV"_s),
            fiche("Où dort le chien ?"_s)};
}

int dureeWav(const QString &chemin)
{
    return duree_wav(resoudre_chemin(chemin));
}

bool copieDossier(const QString &source, const QString &cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString copie = cible + fichier.mid(source.size());
        if (!QDir().mkpath(QFileInfo(copie).absolutePath()) || !QFile::copy(fichier, copie))
            return false;
    }
    return true;
}

} // namespace

class TestVoixEditeur : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    QString mThemes;
    QString mAnim;
    FakeServices mFakes;
    VoixNotee mVoix;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;
    std::unique_ptr<Editeur> mEditeur;

    QString serie(int n) const { return mAnim + QStringLiteral("/QUESTION/SERIE_0%1.TXT").arg(n); }
    QString son(const QString &nom) const { return mAnim + QStringLiteral("/SON/") + nom; }
    template<typename T = QWidget>
    T *w(const QString &nom) const
    {
        T *t = mEditeur->findChild<T *>(nom);
        if (!t)
            qFatal("missing control %s", qPrintable(nom));
        return t;
    }
    QPushButton *b(const QString &nom) const { return w<QPushButton>(nom); }
    QAction *a(const QString &nom) const { return mEditeur->findChild<QAction *>(nom); }
    void ouvre(int n)
    {
        choisit(mAnim, serie(n));
        mEditeur->ouvrir();
        QCOMPARE(mEditeur->etat(), Editeur::Etat::QuestionnaireOuvert);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        mThemes = mRacine.path() + QStringLiteral("/themes");
        dossiers().programme = mRacine.path() + QLatin1Char('/');
        dossiers().themes = mThemes + QLatin1Char('/');
        mContexte.services = mFakes.services();
        mContexte.services.voix = &mVoix;
        mContexte.etat = &mEtat;
    }

    void init()
    {
        QDir(mThemes).removeRecursively();
        mAnim = theme(mThemes, QStringLiteral("ANIM"), QStringLiteral("Animaux"));
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.messages.reponseParDefaut = Messages::Reponse::Oui;
        mFakes.lecteur.appels.clear();
        mVoix.textes.clear();
        mVoix.raisonAbsence.clear();
        mVoix.refusEnregistrement.clear();
        mVoix.pendantEnregistrement = nullptr;
        mVoix.languesAbsentes.clear();
        mVoix.languesEnregistrees.clear();
        mContexte.services.voix = &mVoix;
        mEtat = EtatEditeur();
        mEditeur = std::make_unique<Editeur>(mContexte);
        mEditeur->show();
        garde();
    }

    void cleanup()
    {
        annuleModaux();
        mEditeur.reset();
    }

    // What each part says and the file it goes to: the question's text only
    // (the answers are read by the game in the order it shows them, and the
    // file holds the right one first), the help's and explanation's lines.
    void texteEtNom_data()
    {
        QTest::addColumn<int>("partie");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("nom");
        QTest::newRow("question") << int(PartieVoix::Question) << "Combien font 7 + 5 ?"_s << "S03_Q012.WAV"_s;
        QTest::newRow("aide") << int(PartieVoix::Aide) << "Compte sur tes doigts.\nPuis ajoute."_s
                              << "S03_Q012_AIDE.WAV"_s;
        QTest::newRow("explication") << int(PartieVoix::Explication) << QString() << "S03_Q012_EXPL.WAV"_s;
    }

    void texteEtNom()
    {
        QFETCH(int, partie);
        QFETCH(QString, texte);
        QFETCH(QString, nom);
        FicheQuestion f = fiche("  Combien font 7 + 5 ? "_s);
        f.texteAide = "Compte sur tes doigts.\r\n  \r\nPuis ajoute.\r\n"_s;
        f.texteExplication = " \r\n"_s;
        QCOMPARE(texte_a_dire(f, PartieVoix(partie)), texte);
        QCOMPARE(nom_voix(3, 12, PartieVoix(partie)), nom);
    }

    // The loop over a questionnaire: which questions get a file and under
    // which name, those with a sound skipped, a cancel midway, a write
    // refused, a file of that name already there kept or replaced.
    void faitParlerQuestionnaire_data()
    {
        QTest::addColumn<int>("annuleA");   // the question whose turn cancels, 0: none
        QTest::addColumn<QString>("refus"); // the voice's refusal
        QTest::addColumn<bool>("present");  // "s01_q003.wav" already in SON
        QTest::addColumn<bool>("remplace");
        QTest::addColumn<QStringList>("sons"); // the sound fields afterwards
        QTest::addColumn<QStringList>("textes");
        const QString q1 = "Combien de pattes a un chat ?"_s;
        const QString q3 = "Où dort le chien ?"_s;
        QTest::newRow("tout") << 0 << QString() << false << false
                              << QStringList{"S01_Q001.WAV"_s, "MIAOU.WAV"_s, "S01_Q003.WAV"_s}
                              << QStringList{q1, q3};
        QTest::newRow("annulé au milieu") << 3 << QString() << false << false
                                          << QStringList{"S01_Q001.WAV"_s, "MIAOU.WAV"_s, QString()}
                                          << QStringList{q1};
        QTest::newRow("écriture refusée") << 0 << "disque plein"_s << false << false
                                          << QStringList{QString(), "MIAOU.WAV"_s, QString()}
                                          << QStringList{q1};
        QTest::newRow("fichier présent gardé") << 0 << QString() << true << false
                                               << QStringList{"S01_Q001.WAV"_s, "MIAOU.WAV"_s, QString()}
                                               << QStringList{q1, q3};
        QTest::newRow("fichier présent remplacé") << 0 << QString() << true << true
                                                  << QStringList{"S01_Q001.WAV"_s, "MIAOU.WAV"_s, "s01_q003.wav"_s}
                                                  << QStringList{q1, q3};
    }

    void faitParlerQuestionnaire()
    {
        QFETCH(int, annuleA);
        QFETCH(QString, refus);
        QFETCH(bool, present);
        QFETCH(bool, remplace);
        QFETCH(QStringList, sons);
        QFETCH(QStringList, textes);
        QVERIFY(ecrit_questionnaire(serie(1), "Les animaux"_s, troisQuestions()));
        // No SON folder yet: the first file made creates it.
        QVERIFY(QDir(mAnim + "/SON"_s).removeRecursively());
        if (present)
            QVERIFY(ecrit(son("s01_q003.wav"_s), "ancien"));
        mVoix.refusEnregistrement = refus;
        QuestionnaireOuvert q;
        QCOMPARE(q.charger(serie(1)), QuestionnaireOuvert::Lecture::Lu);
        QList<int> tours;
        QList<int> faitesVues;
        QList<int> totaux;
        QStringList demandes;
        const BilanParole bilan = fait_parler_questionnaire(
            q, mVoix, mAnim + "/SON/"_s, 1,
            [&](int faites, int total, int question) {
                tours.append(question);
                faitesVues.append(faites);
                totaux.append(total);
                return question != annuleA;
            },
            [&](const QString &existant, const QString &nouveau) {
                demandes << QFileInfo(existant).fileName();
                // The new file is there to be compared with the old one.
                return dureeWav(nouveau) > 0 && remplace;
            });
        QCOMPARE(mVoix.textes, textes);
        // Asked before questions 1 and 3, and once at the end unless stopped.
        const bool auBout = annuleA == 0 && refus.isEmpty();
        const QList<int> attendusTours = auBout ? QList<int>({1, 3, 0}) : annuleA ? QList<int>({1, 3}) : QList<int>({1});
        QCOMPARE(tours, attendusTours);
        QCOMPARE(faitesVues, QList<int>({0, 1, 2}).mid(0, tours.size()));
        QCOMPARE(totaux, QList<int>(tours.size(), 2));
        QStringList apres;
        for (int n = 1; n <= 3; ++n)
            apres << q.fiche(n).son;
        QCOMPARE(apres, sons);
        QCOMPARE(bilan.dejaSonorisees, 1);
        QCOMPARE(bilan.annule, annuleA != 0);
        QCOMPARE(bilan.erreur, refus);
        QCOMPARE(bilan.questionEchec, refus.isEmpty() ? 0 : 1);
        QCOMPARE(demandes, present ? QStringList{"s01_q003.wav"_s} : QStringList());
        QCOMPARE(bilan.gardes.size(), present && !remplace ? 1 : 0);
        QCOMPARE(bilan.reussi(), annuleA == 0 && refus.isEmpty() && (!present || remplace));
        // Each sound named is a WAV that plays; nothing else was written.
        QStringList faits;
        for (const BilanParole::Fait &f : bilan.faits) {
            QCOMPARE(q.fiche(f.question).son, f.nom);
            QVERIFY2(dureeWav(son(f.nom)) > 0, qPrintable(f.nom));
            faits << f.nom;
        }
        QStringList attendus = faits;
        if (present && !remplace)
            attendus << "s01_q003.wav"_s;
        QStringList fichiers = QDir(mAnim + "/SON"_s).entryList(QDir::Files);
        std::sort(fichiers.begin(), fichiers.end());
        std::sort(attendus.begin(), attendus.end());
        QCOMPARE(fichiers, attendus);
        if (present && !remplace)
            QCOMPARE(lit(son("s01_q003.wav"_s)), QByteArray("ancien"));
        // Nothing is saved by the loop.
        QCOMPARE(lit_questionnaire(serie(1)).fiches.at(0).son, QString());
    }

    // The buttons and the menu item say why they cannot be used.
    void boutonsSelonLaVoix_data()
    {
        QTest::addColumn<int>("cas"); // 0 voice, 1 voice without its data, 2 no voice, 3 read-only
        QTest::addColumn<QString>("raison");
        QTest::newRow("voix") << 0 << QString();
        QTest::newRow("voix absente") << 1 << "Les données de la voix française (espeak-ng-data) sont absentes."_s;
        QTest::newRow("pas de voix") << 2 << "Aucune voix de synthèse n'est installée."_s;
        QTest::newRow("lecture seule") << 3
                                       << "Le dossier des thèmes est en lecture seule : aucune voix ne peut y être enregistrée."_s;
    }

    void boutonsSelonLaVoix()
    {
        QFETCH(int, cas);
        QFETCH(QString, raison);
        QVERIFY(ecrit_questionnaire(serie(1), "Les animaux"_s, troisQuestions()));
        if (cas == 1)
            mVoix.raisonAbsence = raison;
        if (cas == 2) {
            mContexte.services.voix = nullptr;
            mEditeur = std::make_unique<Editeur>(mContexte);
            mEditeur->show();
        }
        QVERIFY(!a("M_FaireParler"_s)->isEnabled()); // nothing open yet
        ouvre(1);
        if (cas == 3)
            mEditeur->passeEnLectureSeule(mThemes);
        mFakes.messages.appels.clear();
        for (const QString &nom : {"btn_CreerVoixSon"_s, "btn_CreerVoixAide"_s, "btn_CreerVoixExplication"_s}) {
            QVERIFY(b(nom)->isVisible());
            QCOMPARE(b(nom)->text(), "Créer la voix"_s);
            QCOMPARE(b(nom)->isEnabled(), raison.isEmpty());
            if (!raison.isEmpty())
                QCOMPARE(b(nom)->toolTip(), raison);
        }
        QCOMPARE(a("M_FaireParler"_s)->text(), "Faire parler le questionnaire..."_s);
        QCOMPARE(a("M_FaireParler"_s)->isEnabled(), raison.isEmpty());
        if (!raison.isEmpty())
            QCOMPARE(a("M_FaireParler"_s)->toolTip(), raison);
        // Called anyway, it refuses with the reason and writes nothing.
        mEditeur->creerVoix(PartieVoix::Question);
        mEditeur->faireParler();
        if (raison.isEmpty()) {
            QVERIFY(QFileInfo::exists(son("S01_Q001.WAV"_s)));
        } else {
            QCOMPARE(mFakes.messages.textes(), (QStringList{raison, raison}));
            QCOMPARE(QDir(mAnim + "/SON"_s).entryList(QDir::Files), QStringList());
            QVERIFY(mVoix.textes.isEmpty());
        }
    }

    // Each "Créer la voix" speaks its part's text as shown, attaches the file
    // and shows the listen button, which plays it; a part without text says
    // so; the questionnaire then has unsaved changes, saved with the names.
    void creerLaVoix()
    {
        FicheQuestion f = fiche("Combien de pattes a un chat ?"_s);
        f.texteAide = "Regarde bien l'image.\r\n"_s;
        QVERIFY(ecrit_nouveau_questionnaire(serie(1), "Un"_s));
        QVERIFY(ecrit_nouveau_questionnaire(serie(2), "Deux"_s));
        QVERIFY(ecrit_questionnaire(serie(3), "Les animaux"_s, {fiche("Un"_s), f}));
        ouvre(3);
        b("btn_suivant"_s)->click();
        // Typed and not yet stored: the voice says what the box shows.
        w<QPlainTextEdit>("saisie_question"_s)->setPlainText("Combien de pattes a une poule ?"_s);
        QVERIFY(!b("btn_EcouterSon"_s)->isVisible());
        b("btn_CreerVoixSon"_s)->click();
        b("btn_CreerVoixAide"_s)->click();
        b("btn_CreerVoixExplication"_s)->click();
        QCOMPARE(mVoix.textes, (QStringList{"Combien de pattes a une poule ?"_s, "Regarde bien l'image."_s}));
        QCOMPARE(mFakes.messages.textes(), QStringList{"L'explication n'a pas de texte : la voix n'a rien à dire."_s});
        QCOMPARE(w<QLabel>("Etiqu_son"_s)->text(), "S03_Q002.WAV"_s);
        QCOMPARE(w<QLabel>("Etiqu_SonAide"_s)->text(), "S03_Q002_AIDE.WAV"_s);
        QCOMPARE(w<QLabel>("Etiqu_SonExplication"_s)->text(), QString());
        QVERIFY(dureeWav(son("S03_Q002.WAV"_s)) > 0);
        QVERIFY(dureeWav(son("S03_Q002_AIDE.WAV"_s)) > 0);
        QVERIFY(b("btn_EcouterSon"_s)->isVisible());
        b("btn_EcouterSon"_s)->click();
        QCOMPARE(mFakes.lecteur.noms(), QStringList{"S03_Q002.WAV"_s});
        QVERIFY(mEditeur->modificationsNonEnregistrees());
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        const FicheQuestion lue = lit_questionnaire(serie(3)).fiches.at(1);
        QCOMPARE(lue.son, "S03_Q002.WAV"_s);
        QCOMPARE(lue.sonAide, "S03_Q002_AIDE.WAV"_s);
        QCOMPARE(lue.question, "Combien de pattes a une poule ?"_s);
    }

    // A file of that name already in SON (in another case too): the replace
    // question, with both files; Non keeps the file and attaches nothing.
    void remplacement_data()
    {
        QTest::addColumn<bool>("oui");
        QTest::newRow("Oui") << true;
        QTest::newRow("Non") << false;
    }

    void remplacement()
    {
        QFETCH(bool, oui);
        QVERIFY(ecrit_nouveau_questionnaire(serie(1), "Un"_s));
        QVERIFY(ecrit_questionnaire(serie(2), "Les animaux"_s, troisQuestions()));
        QVERIFY(ecrit(son("s02_q001.wav"_s), "ancien"));
        ouvre(2);
        mFakes.messages.reponses.enqueue(oui ? Messages::Reponse::Oui : Messages::Reponse::Non);
        b("btn_CreerVoixSon"_s)->click();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const FakeMessages::Appel question = mFakes.messages.appels.first();
        QCOMPARE(question.titre, "KAVRILO - Editeur de questions : Confirmer le remplacement"_s);
        QVERIFY(question.texte.startsWith("Remplacer\r\nS02_Q001.WAV  6 octets du "_s));
        QCOMPARE(question.boutons, Messages::Boutons::OuiNonParDefautNon);
        QCOMPARE(w<QLabel>("Etiqu_son"_s)->text(), oui ? "s02_q001.wav"_s : QString());
        QCOMPARE(lit(son("s02_q001.wav"_s)) == QByteArray("ancien"), !oui);
        QCOMPARE(QDir(mAnim + "/SON"_s).entryList(QDir::Files), QStringList{"s02_q001.wav"_s});
    }

    // Slot numbers change when questions are deleted, inserted or moved:
    // the slot's name may be the sound of another question, of this
    // questionnaire or another one. That sound is never written over, nor
    // is its replacement asked: the new voice takes the next free name.
    void nomPrisAilleurs_data()
    {
        QTest::addColumn<bool>("menu");
        QTest::newRow("Créer la voix") << false;
        QTest::newRow("Faire parler le questionnaire") << true;
    }

    void nomPrisAilleurs()
    {
        QFETCH(bool, menu);
        // Question 1 was question 2 before a delete: it names S02_Q002.WAV;
        // questionnaire 1 names S02_Q003.WAV, and S02_Q002_2.WAV is an old
        // file nobody names.
        QVERIFY(ecrit_questionnaire(serie(1), "Un"_s, {fiche("Autre"_s, "s02_q003.wav"_s)}));
        QVERIFY(ecrit_questionnaire(serie(2), "Les animaux"_s,
                                    {fiche("Quel animal miaule ?"_s, "S02_Q002.WAV"_s), fiche("Où dort le chien ?"_s),
                                     fiche("Qui aboie ?"_s)}));
        for (const QString &nom : {"S02_Q002.WAV"_s, "S02_Q003.WAV"_s, "S02_Q002_2.WAV"_s})
            QVERIFY(ecrit(son(nom), nom.toLatin1()));
        ouvre(2);
        if (menu) {
            a("M_FaireParler"_s)->trigger();
        } else {
            b("btn_suivant"_s)->click();
            b("btn_CreerVoixSon"_s)->click();
            b("btn_suivant"_s)->click();
            b("btn_CreerVoixSon"_s)->click();
        }
        QCOMPARE(mEditeur->questionnaire().fiche(1).son, "S02_Q002.WAV"_s);
        QCOMPARE(mEditeur->questionnaire().fiche(2).son, "S02_Q002_3.WAV"_s);
        QCOMPARE(mEditeur->questionnaire().fiche(3).son, "S02_Q003_2.WAV"_s);
        for (const QString &nom : {"S02_Q002.WAV"_s, "S02_Q003.WAV"_s, "S02_Q002_2.WAV"_s})
            QCOMPARE(lit(son(nom)), nom.toLatin1());
        QVERIFY(dureeWav(son("S02_Q002_3.WAV"_s)) > 0);
        QVERIFY(dureeWav(son("S02_Q003_2.WAV"_s)) > 0);
        for (const FakeMessages::Appel &appel : std::as_const(mFakes.messages.appels))
            QVERIFY2(!appel.texte.startsWith("Remplacer"_s), qPrintable(appel.texte));
        // A recording of the help of question 2 is named the same way; its
        // own previous name is kept for it.
        QCOMPARE(nom_voix_libre(mEditeur->questionnaire(), 2, mAnim + "/SON/"_s, 2, PartieVoix::Aide),
                 "S02_Q002_AIDE.WAV"_s);
        QCOMPARE(nom_voix_libre(mEditeur->questionnaire(), 2, mAnim + "/SON/"_s, 1, PartieVoix::Question),
                 "S02_Q001.WAV"_s);
        QCOMPARE(nom_voix_libre(mEditeur->questionnaire(), 2, mAnim + "/SON/"_s, 3, PartieVoix::Question),
                 "S02_Q003_2.WAV"_s);
    }

    // The menu item: every question without a sound, with a progress bar
    // whose button stops the loop between two questions.
    void faireParlerLeQuestionnaire_data()
    {
        QTest::addColumn<bool>("arrete");
        QTest::newRow("jusqu'au bout") << false;
        QTest::newRow("arrêté") << true;
    }

    void faireParlerLeQuestionnaire()
    {
        QFETCH(bool, arrete);
        QVERIFY(ecrit_questionnaire(serie(1), "Les animaux"_s, troisQuestions()));
        ouvre(1);
        bool barreVue = false;
        mVoix.pendantEnregistrement = [&](int n) {
            auto *barre = mEditeur->findChild<QProgressDialog *>("progression_voix"_s);
            barreVue = barre && barre->isVisible();
            if (barre && arrete && n == 1)
                barre->cancel();
        };
        a("M_FaireParler"_s)->trigger();
        QVERIFY(barreVue);
        QCOMPARE(mVoix.textes.size(), arrete ? 1 : 2);
        QCOMPARE(w<QLabel>("Etiqu_son"_s)->text(), "S01_Q001.WAV"_s);
        QCOMPARE(mEditeur->questionnaire().fiche(2).son, "MIAOU.WAV"_s);
        QCOMPARE(mEditeur->questionnaire().fiche(3).son, arrete ? QString() : "S01_Q003.WAV"_s);
        QCOMPARE(mFakes.messages.appels.size(), 1);
        const FakeMessages::Appel bilan = mFakes.messages.appels.first();
        QCOMPARE(bilan.icone, arrete ? Messages::Icone::Avertissement : Messages::Icone::Information);
        QVERIFY2(bilan.texte.startsWith(arrete ? "1 question a reçu la voix de son texte."_s
                                               : "2 questions ont reçu la voix de leur texte."_s),
                 qPrintable(bilan.texte));
        QCOMPARE(bilan.texte.contains("Arrêté avant la fin"_s), arrete);
        QVERIFY(mEditeur->modificationsNonEnregistrees());
    }

    // The command: each file made on the output, the questionnaire saved;
    // each failure a reason on the error stream and a code other than 0.
    void commande_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("cas"); // 0 plain, 1 no voice, 2 voice without data, 3 read-only,
                                      // 4 write refused, 5 file already there
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("sortie");
        QTest::addColumn<QString>("erreur");
        const QString anim = "ANIM"_s; // completed with the themes folder
        const QStringList faits{"SON/S01_Q001.WAV (question 1)"_s, "SON/S01_Q003.WAV (question 3)"_s};
        QTest::newRow("faite") << QStringList{anim, "1"_s} << 0 << 0 << faits << QString();
        QTest::newRow("pas de voix") << QStringList{anim, "1"_s} << 1 << 1 << QStringList()
                                     << "Pas de voix : Aucune voix de synthèse n'est installée."_s;
        QTest::newRow("voix absente") << QStringList{anim, "1"_s} << 2 << 1 << QStringList()
                                      << "Pas de voix : pas de données"_s;
        QTest::newRow("lecture seule") << QStringList{anim, "1"_s} << 3 << 1 << QStringList()
                                       << "est protégé en écriture : aucune voix n'a été créée."_s;
        QTest::newRow("écriture refusée") << QStringList{anim, "1"_s} << 4 << 1 << QStringList()
                                          << "Question 1 : la voix n'a pas pu être enregistrée (disque plein)."_s;
        QTest::newRow("fichier déjà là") << QStringList{anim, "1"_s} << 5 << 1
                                         << QStringList{"SON/S01_Q001.WAV (question 1)"_s}
                                         << "Question 3 : le fichier S01_Q003.WAV est déjà dans le dossier SON"_s;
        QTest::newRow("questionnaire absent") << QStringList{anim, "4"_s} << 0 << 1 << QStringList()
                                              << "SERIE_04.TXT n'existe pas."_s;
        QTest::newRow("thème absent") << QStringList{"NULLE"_s, "1"_s} << 0 << 2 << QStringList()
                                      << "n'existe pas."_s;
        QTest::newRow("sans numéro") << QStringList{anim} << 0 << 2 << QStringList()
                                     << "Il manque le numéro du questionnaire."_s;
    }

    void commande()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, cas);
        QFETCH(int, code);
        QFETCH(QStringList, sortie);
        QFETCH(QString, erreur);
        QVERIFY(ecrit_questionnaire(serie(1), "Les animaux"_s, troisQuestions()));
        const QByteArray avant = lit(serie(1));
        if (cas == 2)
            mVoix.raisonAbsence = "pas de données"_s;
        if (cas == 3)
            QVERIFY(QFile::setPermissions(serie(1), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (cas == 4)
            mVoix.refusEnregistrement = "disque plein"_s;
        if (cas == 5)
            QVERIFY(ecrit(son("S01_Q003.WAV"_s), "ancien"));
        QString texteSortie;
        QString texteErreurs;
        QTextStream s(&texteSortie);
        QTextStream e(&texteErreurs);
        const QStringList args = QStringList{"--voix"_s, mThemes + QLatin1Char('/') + arguments.at(0)}
                                 + arguments.mid(1);
        QCOMPARE(execute_commande_editeur(args, s, e, cas == 1 ? nullptr : &mVoix), code);
        s.flush();
        e.flush();
        QFile::setPermissions(serie(1), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QStringList lignes = texteSortie.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lignes.mid(0, sortie.size()), sortie);
        if (erreur.isEmpty())
            QCOMPARE(texteErreurs, QString());
        else
            QVERIFY2(texteErreurs.contains(erreur), qPrintable(texteErreurs));
        const LectureQuestionnaire lu = lit_questionnaire(serie(1));
        if (sortie.isEmpty()) {
            QCOMPARE(lit(serie(1)), avant);
            return;
        }
        // Saved with the names, the question that had a sound unchanged.
        QVERIFY(lignes.contains("Questionnaire enregistré : "_s + QDir::toNativeSeparators(serie(1))));
        QCOMPARE(lu.fiches.at(0).son, "S01_Q001.WAV"_s);
        QCOMPARE(lu.fiches.at(1).son, "MIAOU.WAV"_s);
        QCOMPARE(lu.fiches.at(2).son, cas == 5 ? QString() : "S01_Q003.WAV"_s);
        for (const FicheQuestion &f : lu.fiches) {
            if (f.son.startsWith("S01"_s))
                QVERIFY(dureeWav(son(f.son)) > 0);
        }
    }

    // The program with the real speech engine, on a copy of a shipped
    // questionnaire: every question then has a sound that plays, of a
    // length that a spoken question has, and the theme check finds nothing
    // to say. A second run has nothing left to do.
    void commandeAvecLaVraieVoix()
    {
        const QString absence = MoteurEspeak::instance().absence();
        if (!absence.isEmpty())
            QSKIP(qPrintable("no French speech data here: "_s + absence));
        const QString livre = dans_dossier(avec_separateur(qEnvironmentVariable("KAV_DATA_DIR")), "themes/CALCUL"_s);
        QVERIFY2(dossier_existe(livre), qPrintable(livre));
        const QString copie = mRacine.path() + "/CALCUL"_s;
        QDir(copie).removeRecursively();
        QVERIFY(copieDossier(livre, copie));
        const QString serie = nom_questionnaire(copie + QLatin1Char('/'), 1);
        const LectureQuestionnaire avant = lit_questionnaire(serie);
        QVERIFY(avant.lu && avant.fiches.size() > 3);

        const SortieProgramme s = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--voix"_s, copie, "01"_s});
        QVERIFY2(s.code == 0, qPrintable(s.erreurs));
        const LectureQuestionnaire apres = lit_questionnaire(serie);
        QCOMPARE(apres.fiches.size(), avant.fiches.size());
        int faits = 0;
        for (qsizetype i = 0; i < apres.fiches.size(); ++i) {
            const FicheQuestion &f = apres.fiches.at(i);
            const int ms = dureeWav(copie + "/SON/"_s + f.son);
            QVERIFY2(ms > 0, qPrintable(f.question + " : "_s + f.son));
            if (!avant.fiches.at(i).son.isEmpty()) {
                QCOMPARE(f.son, avant.fiches.at(i).son);
                continue;
            }
            ++faits;
            const QString nom = nom_voix(1, int(i) + 1, PartieVoix::Question);
            QCOMPARE(f.son, nom);
            QVERIFY(s.lignes.contains("SON/%1 (question %2)"_s.arg(nom).arg(i + 1)));
            // A question of a few words, read slowly for children.
            QVERIFY2(ms >= 700 && ms <= 15000, qPrintable(f.question + " : "_s + QString::number(ms)));
        }
        QVERIFY(faits > 0);

        const SortieProgramme verifie = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--verifier"_s, copie});
        QCOMPARE(verifie.lignes, (QStringList{"Les questionnaires enregistrés n'appellent aucune remarque."_s,
                                              "Ce thème est prêt pour le jeu."_s}));
        QCOMPARE(verifie.code, 0);

        const QByteArray fait = lit(serie);
        const SortieProgramme encore = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--voix"_s, copie, "1"_s});
        QCOMPARE(encore.code, 0);
        QCOMPARE(encore.lignes.value(0), "0 questions ont reçu la voix de leur texte."_s);
        QCOMPARE(lit(serie), fait);

        // A question edited after its voice was made: the check names its
        // voice, and the command makes it again with the new text.
        int n = 0;
        while (n < apres.fiches.size() && !avant.fiches.at(n).son.isEmpty())
            ++n;
        QList<FicheQuestion> changees = apres.fiches;
        changees[n].question = "Combien font sept fois huit ?"_s;
        QVERIFY(ecrit_questionnaire(serie, apres.intitule, changees));
        const QString voix = nom_voix(1, n + 1, PartieVoix::Question);
        const int avantMs = dureeWav(copie + "/SON/"_s + voix);
        const SortieProgramme perimee = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--verifier"_s, copie});
        QVERIFY2(perimee.lignes.filter(voix).filter("l'ancien texte"_s).size() == 1,
                 qPrintable(perimee.lignes.join(QLatin1Char('\n'))));
        const SortieProgramme refaite = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--voix"_s, copie, "1"_s});
        QVERIFY2(refaite.code == 0, qPrintable(refaite.erreurs));
        QVERIFY2(refaite.lignes.contains("SON/%1 (question %2, refaite : son texte avait changé)"_s.arg(voix).arg(n + 1)),
                 qPrintable(refaite.lignes.join(QLatin1Char('\n'))));
        QCOMPARE(commentaire_wav(copie + "/SON/"_s + voix), std::optional<QString>("Combien font sept fois huit ?"_s));
        QVERIFY(dureeWav(copie + "/SON/"_s + voix) != avantMs);
        const SortieProgramme propre = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--verifier"_s, copie});
        QCOMPARE(propre.lignes.value(1), "Ce thème est prêt pour le jeu."_s);
    }

    // Each voice keeps the text it says inside its file, where no reader
    // of sounds looks; a question edited afterwards has a stale voice,
    // which "Faire parler le questionnaire" and the save offer to make
    // again.
    void voixPerimee_data()
    {
        QTest::addColumn<bool>("parLeMenu");
        QTest::addColumn<bool>("oui");
        QTest::newRow("Faire parler, Oui") << true << true;
        QTest::newRow("Enregistrer, Oui") << false << true;
        QTest::newRow("Enregistrer, Non") << false << false;
    }

    void voixPerimee()
    {
        QFETCH(bool, parLeMenu);
        QFETCH(bool, oui);
        QVERIFY(ecrit_questionnaire(serie(1), "Les animaux"_s, troisQuestions()));
        ouvre(1);
        b("btn_CreerVoixSon"_s)->click();
        const QString chemin = son("S01_Q001.WAV"_s);
        QCOMPARE(commentaire_wav(chemin), std::optional<QString>("Combien de pattes a un chat ?"_s));
        // The comment changes neither the sound's length nor its reading.
        QVERIFY(dureeWav(chemin) > 0);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const EnteteWav entete = lit_entete_wav(f);
        QVERIFY(entete.lu);
        QVERIFY(entete.debutDonnees + entete.octetsDonnees < f.size());
        f.close();
        // Unchanged text: nothing asked.
        mFakes.messages.appels.clear();
        QVERIFY(mEditeur->enregistrerQuestionnaire());
        QVERIFY(mFakes.messages.appels.isEmpty());

        w<QPlainTextEdit>("saisie_question"_s)->setPlainText("Combien de pattes a une poule ?"_s);
        mVoix.textes.clear();
        mFakes.messages.reponses.enqueue(oui ? Messages::Reponse::Oui : Messages::Reponse::Non);
        if (parLeMenu)
            a("M_FaireParler"_s)->trigger();
        else
            QVERIFY(mEditeur->enregistrerQuestionnaire());
        QVERIFY(!mFakes.messages.appels.isEmpty());
        QCOMPARE(mFakes.messages.appels.first().texte,
                 "Une voix dit encore l'ancien texte de sa question : question 1 (S01_Q001.WAV).\r\n"
                 "Les refaire avec le texte actuel ?"_s);
        QCOMPARE(commentaire_wav(chemin), std::optional<QString>(oui ? "Combien de pattes a une poule ?"_s
                                                                     : "Combien de pattes a un chat ?"_s));
        QCOMPARE(mVoix.textes.contains("Combien de pattes a une poule ?"_s), oui);
        QCOMPARE(mEditeur->questionnaire().fiche(1).son, "S01_Q001.WAV"_s);
        QCOMPARE(voix_perimees(mEditeur->questionnaire(), mAnim + "/SON/"_s).isEmpty(), oui);
        if (!oui) {
            // Saved with its stale voice: the check names it.
            const VerificationTheme v = verifie_theme(mAnim + QLatin1Char('/'));
            QVERIFY2(v.lignes().filter("S01_Q001.WAV"_s).filter("l'ancien texte"_s).size() == 1,
                     qPrintable(v.lignes().join(QLatin1Char('\n'))));
        }
    }

    // The comment is kept whole, replaces the one before, and leaves the
    // rest of the file as it was; bytes that are not a WAV are left alone.
    void commentaireWav()
    {
        const QByteArray wav = wav_valide();
        const QByteArray une = wav_avec_commentaire(wav, "Où dort le chien ?"_s);
        const QByteArray deux = wav_avec_commentaire(une, "Qui a dit « miaou » ?"_s);
        QCOMPARE(une.mid(8, wav.size() - 8), wav.mid(8));
        QCOMPARE(deux.mid(8, wav.size() - 8), wav.mid(8));
        QCOMPARE(qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(deux.constData() + 4)),
                 quint32(deux.size() - 8));
        QCOMPARE(deux.count("LIST"), 1);
        QVERIFY(ecrit(son("C.WAV"_s), deux));
        QCOMPARE(commentaire_wav(son("C.WAV"_s)), std::optional<QString>("Qui a dit « miaou » ?"_s));
        QVERIFY(ecrit(son("D.WAV"_s), wav));
        QCOMPARE(dureeWav(son("C.WAV"_s)), dureeWav(son("D.WAV"_s)));
        QCOMPARE(commentaire_wav(son("D.WAV"_s)), std::nullopt);
        QCOMPARE(wav_avec_commentaire(QByteArray("pas un son"), "x"_s), QByteArray("pas un son"));
        // A comment cut short, or chunk sizes beyond the end: no comment,
        // no read out of bounds.
        for (int coupe = 1; coupe < deux.size() - wav.size(); ++coupe) {
            QVERIFY(ecrit(son("E.WAV"_s), deux.left(deux.size() - coupe)));
            commentaire_wav(son("E.WAV"_s));
        }
    }

    // The theme window's check box: stored as the descriptor's fourth line
    // only when ticked, shown again when the theme is changed, and untouched
    // by readers of three lines.
    void lectureAVoixHaute()
    {
        {
            CreeRepertoire r(mContexte);
            r.findChild<QLineEdit *>("saisie_répertoire"_s)->setText("PETITS"_s);
            r.findChild<QLineEdit *>("saisie_descripteur"_s)->setText("Les couleurs"_s);
            r.findChild<QLineEdit *>("Saisie_auteur"_s)->setText("Mme Roux"_s);
            auto *coche = r.findChild<QCheckBox *>("Coche_lectureVoix"_s);
            QCOMPARE(coche->text(), "Lire les questions à voix haute (jeunes élèves)"_s);
            QVERIFY(!coche->isChecked());
            coche->setChecked(true);
            r.findChild<QPushButton *>("btn_créer"_s)->click();
        }
        const QString petits = mThemes + "/PETITS"_s;
        const QByteArray quatre("Les couleurs\r\nMme Roux\r\n0\r\nLECTURE A VOIX HAUTE\r\n");
        QCOMPARE(lit(petits + "/DESCR.TXT"_s), quatre);
        // The three lines read as they were without the fourth.
        const Descripteur lu = descripteur_depuis_octets(quatre);
        const Descripteur trois = descripteur_depuis_octets("Les couleurs\r\nMme Roux\r\n0\r\n");
        QCOMPARE(lu.description, trois.description);
        QCOMPARE(lu.auteur, trois.auteur);
        QCOMPARE(lu.explications, trois.explications);
        QVERIFY(lu.lectureVoix && !trois.lectureVoix);
        // The check still offers the theme, with nothing said of its descriptor.
        QVERIFY(ecrit_questionnaire(nom_questionnaire(petits + QLatin1Char('/'), 1), "Rouge ou bleu"_s,
                                    {fiche("De quelle couleur est le ciel ?"_s)}));
        const VerificationTheme v = verifie_theme(petits);
        QVERIFY(v.offert());
        for (const Constat &c : v.constats)
            QVERIFY2(!c.texte.contains("DESCR"_s), qPrintable(c.texte));
        QCOMPARE(liste_themes(mThemes).value(1).descripteur.description, "Les couleurs"_s);

        // Changing the theme: the box shows the line; unticked, it goes.
        {
            CreeRepertoire r(mContexte);
            r.prepareModification(petits);
            auto *coche = r.findChild<QCheckBox *>("Coche_lectureVoix"_s);
            QVERIFY(coche->isChecked());
            coche->setChecked(false);
            r.findChild<QPushButton *>("btn_créer"_s)->click();
        }
        QCOMPARE(lit(petits + "/DESCR.TXT"_s), QByteArray("Les couleurs\r\nMme Roux\r\n0\r\n"));
    }

    // The two language lists of the theme window: French by default, with
    // the languages a French school teaches; a language other than French
    // is kept in the descriptor after its lines, shown again when the theme
    // is changed, and French again writes the three lines alone.
    void languesDuTheme()
    {
        {
            CreeRepertoire r(mContexte);
            r.findChild<QLineEdit *>("saisie_répertoire"_s)->setText("ANGLAIS"_s);
            r.findChild<QLineEdit *>("saisie_descripteur"_s)->setText("Les animaux en anglais"_s);
            for (const QString &nom : {"liste_langueQuestions"_s, "liste_langueRéponses"_s}) {
                auto *liste = r.findChild<QComboBox *>(nom);
                QVERIFY(liste && liste->isVisibleTo(&r));
                QCOMPARE(liste->currentData().toString(), "fr"_s);
                QCOMPARE(liste->currentText(), "Français"_s);
                QStringList codes;
                for (int i = 0; i < liste->count(); ++i)
                    codes << liste->itemData(i).toString();
                for (const QString &code : {"fr"_s, "en"_s, "de"_s, "es"_s, "it"_s, "pt"_s, "ar"_s})
                    QVERIFY2(codes.contains(code), qPrintable(code));
                // Inside the window, beside its label.
                QVERIFY(r.rect().contains(liste->geometry()));
            }
            QStringList etiquettes;
            for (QLabel *l : r.findChildren<QLabel *>())
                etiquettes << l->text();
            QVERIFY(etiquettes.contains("Langue des questions :"_s));
            QVERIFY(etiquettes.contains("Langue des réponses :"_s));
            auto *reponses = r.findChild<QComboBox *>("liste_langueRéponses"_s);
            reponses->setCurrentIndex(reponses->findData("en"_s));
            r.findChild<QPushButton *>("btn_créer"_s)->click();
        }
        const QString anglais = mThemes + "/ANGLAIS"_s;
        QCOMPARE(lit(anglais + "/DESCR.TXT"_s),
                 QByteArray("Les animaux en anglais\r\n\r\n0\r\nLANGUE DES REPONSES=en\r\n"));
        {
            CreeRepertoire r(mContexte);
            r.prepareModification(anglais);
            QCOMPARE(r.findChild<QComboBox *>("liste_langueQuestions"_s)->currentData().toString(), "fr"_s);
            auto *reponses = r.findChild<QComboBox *>("liste_langueRéponses"_s);
            QCOMPARE(reponses->currentText(), "Anglais"_s);
            reponses->setCurrentIndex(reponses->findData("fr"_s));
            r.findChild<QPushButton *>("btn_créer"_s)->click();
        }
        QCOMPARE(lit(anglais + "/DESCR.TXT"_s), QByteArray("Les animaux en anglais\r\n\r\n0\r\n"));
    }

    // "Créer la voix" and "Faire parler le questionnaire..." speak the
    // theme's questions' language; without a voice for it they are refused
    // with the reason, and nothing is written in another voice.
    void voixDansLaLangueDuTheme_data()
    {
        QTest::addColumn<bool>("voixAnglaise");
        QTest::newRow("voix anglaise") << true;
        QTest::newRow("sans voix anglaise") << false;
    }
    void voixDansLaLangueDuTheme()
    {
        QFETCH(bool, voixAnglaise);
        Descripteur d{"Animals"_s, QString(), 0};
        d.langueQuestions = "en"_s;
        QVERIFY(ecrit_descripteur(mAnim, d));
        const QString raison = "Pas de voix anglaise."_s;
        if (!voixAnglaise)
            mVoix.languesAbsentes.insert("en"_s, raison);
        QVERIFY(ecrit_questionnaire(serie(1), "Animals"_s, troisQuestions()));
        ouvre(1);
        QCOMPARE(b("btn_CreerVoixSon"_s)->isEnabled(), voixAnglaise);
        QCOMPARE(a("M_FaireParler"_s)->isEnabled(), voixAnglaise);
        mFakes.messages.appels.clear();
        mEditeur->creerVoix(PartieVoix::Question);
        mEditeur->faireParler();
        if (voixAnglaise) {
            QCOMPARE(mVoix.languesEnregistrees, (QStringList{"en"_s, "en"_s}));
            QVERIFY(QFileInfo::exists(son("S01_Q003.WAV"_s)));
        } else {
            QVERIFY(mVoix.languesEnregistrees.isEmpty());
            QCOMPARE(mFakes.messages.textes(), (QStringList{raison, raison}));
            QCOMPARE(b("btn_CreerVoixSon"_s)->toolTip(), raison);
        }
    }

    // The command line: --langues sets both languages, --verifier names
    // them, --voix then speaks English with the English voice (the file's
    // samples are the engine's English ones, not its French ones); what
    // --langues refuses leaves the descriptor as it was.
    void languesEnLigne()
    {
        const QString theme = mAnim;
        const QByteArray trois = lit(theme + "/DESCR.TXT"_s);
        struct Refus
        {
            QStringList arguments;
            int code;
        };
        const QList<Refus> refus = {
            {{"--langues"_s, theme, "fr"_s, "xx"_s}, 2},
            {{"--langues"_s, theme, "fr"_s}, 2},
            {{"--langues"_s, theme, "fr"_s, "en"_s, "de"_s}, 2},
            {{"--langues"_s, mThemes + "/AUCUN"_s, "fr"_s, "en"_s}, 1},
        };
        for (const Refus &r : refus) {
            const SortieProgramme s = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), r.arguments);
            QVERIFY2(s.code == r.code, qPrintable(r.arguments.join(QLatin1Char(' ')) + " : "_s + s.erreurs));
            QVERIFY(!s.erreurs.isEmpty());
            QCOMPARE(lit(theme + "/DESCR.TXT"_s), trois);
        }
        const SortieProgramme s =
            lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--langues"_s, theme, "EN"_s, "en"_s});
        QVERIFY2(s.code == 0, qPrintable(s.erreurs));
        QCOMPARE(s.lignes, (QStringList{"Langue des questions : Anglais"_s, "Langue des réponses : Anglais"_s}));
        QCOMPARE(lit(theme + "/DESCR.TXT"_s),
                 trois + "LANGUE DES QUESTIONS=en\r\nLANGUE DES REPONSES=en\r\n");

        QVERIFY(ecrit_questionnaire(serie(1), "Animals"_s, {fiche("Where is the cat?"_s)}));
        const SortieProgramme verifie = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--verifier"_s, theme});
        QCOMPARE(verifie.code, 0);
        QVERIFY2(verifie.lignes.contains("Langues : questions en anglais, réponses en anglais."_s),
                 qPrintable(verifie.lignes.join(QLatin1Char('\n'))));

        const QString absence = MoteurEspeak::instance().absence("en"_s);
        if (!absence.isEmpty())
            QSKIP(qPrintable("no English speech data here: "_s + absence));
        const SortieProgramme voix = lance_sans_affichage(QStringLiteral(KAV_EDITEUR), {"--voix"_s, theme, "1"_s});
        QVERIFY2(voix.code == 0, qPrintable(voix.erreurs));
        const QByteArray wav = lit(son("S01_Q001.WAV"_s));
        QVERIFY(wav.size() > 44);
        QVector<qint16> fichier((wav.size() - 44) / 2);
        memcpy(fichier.data(), wav.constData() + 44, size_t(fichier.size()) * 2);
        // Said at the rate of the settings of whoever runs the test, which
        // only stretches it: the file is nearer the English voice's reading
        // than the French voice's.
        MoteurEspeak &moteur = MoteurEspeak::instance();
        const int frequence = moteur.frequence();
        const QString texte = "Where is the cat?"_s;
        const double anglais = essai::ressemblance(
            essai::enveloppe(fichier, frequence),
            essai::enveloppe(moteur.synthetise(prepare_texte_voix(texte, "en"_s), Voix::kDebitEnfants, "en"_s), frequence));
        const double francais = essai::ressemblance(
            essai::enveloppe(fichier, frequence),
            essai::enveloppe(moteur.synthetise(prepare_texte_voix(texte), Voix::kDebitEnfants, "fr"_s), frequence));
        qInfo("the file's envelope against the English voice's %.3f, against the French voice's %.3f", anglais, francais);
        QVERIFY2(anglais > 0.9 && anglais > francais + 0.1, qPrintable(QStringLiteral("%1 / %2").arg(anglais).arg(francais)));
    }
};

QTEST_MAIN(TestVoixEditeur)
#include "test_voix_editeur.moc"
