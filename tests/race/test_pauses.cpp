// Keys and clicks that come while the game plays a sound it waits for, or
// the pause that stands in for that sound when the sound is off. Whatever
// comes, no window or turn starts twice, nothing happens in a window after
// it has closed, and Escape keeps its meaning: on the question window no
// colour, sound or explanation follows and the answer counts as wrong; on
// the title screen the program ends; on the board it does nothing. With
// questions read aloud, the same gestures come while a text is read too:
// a gesture that reaches the question window silences its reading at once,
// and nothing is said outside an open question.

#include "fakes.h"
#include "fixtures.h"
#include "gestes.h"

#include "contextejeu.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/son.h"
#include "core/journalresultats.h"
#include "core/tableauresultats.h"
#include "core/theme.h"
#include "decors.h"
#include "etatjeu.h"
#include "service.h"
#include "supportquestion.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

// A place in the table that is not a sound.
const QString kOuvertureAide = QStringLiteral("(ouverture de l'aide)");

// Every question has a help made of a sound alone, or of a picture and a
// sound (the viewer then opens, and plays the sound), and an explanation
// text that the theme shows after a right answer too.
void ecrit_theme_complet(const QString &themes, const QString &nom, const QString &description,
                         bool aideEnImage)
{
    const QString dossier = themes + nom + u"/"_s;
    QDir().mkpath(dossier + u"QUESTION"_s);
    QDir().mkpath(dossier + u"SON"_s);
    QDir().mkpath(dossier + u"IMAGES"_s);
    ecrit_octets(dossier + u"SON/aide.wav"_s, "RIFF");
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    image.save(dossier + u"IMAGES/aide.bmp"_s, "BMP");
    ecrit_descripteur(dossier, Descripteur{description, QString(), 1});
    QList<FicheQuestion> fiches;
    for (int q = 1; q <= 3; ++q) {
        FicheQuestion f;
        f.question = QStringLiteral("Question %1 ?").arg(q);
        f.reponses = {u"Juste"_s, u"Faux A"_s, u"Faux B"_s, u"Faux C"_s, u"Faux D"_s};
        f.sonAide = u"aide.wav"_s;
        if (aideEnImage)
            f.imageAide = u"aide.bmp"_s;
        f.texteExplication = u"Parce que.\r\n"_s;
        fiches << f;
    }
    ecrit_questionnaire(nom_questionnaire(dossier, 1), u"Titre 1"_s, fiches);
}

// Runs events until the condition holds (false after 5 s). Each pass waits
// for the next event rather than sleeping, so short timers run at their pace.
bool attend(const std::function<bool()> &condition)
{
    const QDeadlineTimer limite(5000);
    while (!condition()) {
        if (limite.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A two-player game over two themes, with the real title screen, chooser,
// question windows and viewer, and fake services. Red stakes 1 and answers
// right; blue stakes 2, answers wrong, then clicks the right row; red
// stakes 3, asks for the help, then answers right. The run stops when blue
// may choose again, or when the game has ended. A longer run goes on with
// right answers (blue 1, red 3, blue 1, red 1) until red wins and the end
// sequence closes the board.
struct Partie
{
    static constexpr int kToursCourts = 3;
    static constexpr int kToursJusquALaFin = 7;

    Partie(bool sonActif, int nombreTours, bool aideEnImage = false, bool lectureVoix = false)
        : son(sonActif)
        , tours(nombreTours)
        , lecture(lectureVoix)
        , sons(fakes.lecteur, fakes.hasard)
        , service(fakes.messages, sons)
        , lanceur(fakes.messages)
    {
        programme = ecrit_programme(dossier.path());
        for (const char *nom : {"gagn_1.wav", "perd_1.wav", "clic_04.wav"})
            ecrit_octets(programme + u"ressources/"_s + QLatin1String(nom), {});
        ecrit_theme_complet(programme + u"themes/"_s, u"hist"_s, u"Histoire"_s, aideEnImage);
        ecrit_theme_complet(programme + u"themes/"_s, u"zoo"_s, u"Zoologie"_s, aideEnImage);
        Dossiers &d = dossiers();
        d = Dossiers();
        d.programme = programme;
        d.ressources = programme + u"ressources/"_s;
        d.themes = programme + u"themes/"_s;
        sons.setDossierRessources(d.ressources);
        contexte = ContexteJeu{fakes.services(), &sons, &service, &etat};
        etat.lecture_voix = lecture;

        fakes.lecteur.pendant = [this](const FakeLecteur::Appel &a) {
            const QString nom = a.chemin.isEmpty() ? u"(pause)"_s : QFileInfo(a.chemin).fileName();
            if (dansQuestion && questionFermee)
                fautes << u"son après la fermeture de la question : "_s + nom;
            if (titreFerme && titreResultat == QDialog::Rejected)
                fautes << u"son après Échap sur l'écran titre : "_s + nom;
            // Speech and sounds never overlap.
            if (fakes.voix.parle())
                fautes << u"son pendant la lecture : "_s + nom;
        };
        fakes.voix.pendant = [this](const QString &texte) {
            // On the board, only whose turn it is.
            if ((!dansQuestion || questionFermee) && texte.startsWith(u"Au tour du joueur "_s))
                annonces << texte;
            else if (!dansQuestion || questionFermee)
                fautes << u"parole hors d'une question ouverte : "_s + texte;
            else
                paroles.last() << texte;
            if (actionVoix.faire && ++dits == actionVoix.appel + 1)
                actionVoix.faire();
        };
        connect_guet();
        qApp->installEventFilter(&fermetures);
    }

    void connect_guet()
    {
        QObject::connect(&guet, &QTimer::timeout, &guet, [this] { regarde(); });
        guet.start(1);
    }

    // Reacts to each modal window as it opens.
    void regarde()
    {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible() || modale == derniere)
            return;
        derniere = modale;
        QPointer<QWidget> fenetre(modale);
        const QString nom = modale->objectName();
        if (nom == u"choix_Elève"_s) {
            auto *titre = static_cast<QDialog *>(modale);
            QObject::connect(titre, &QDialog::finished, titre, [this](int r) {
                titreFerme = true;
                titreResultat = r;
            });
            QTimer::singleShot(0, &guet, [fenetre] {
                if (fenetre)
                    clique_si_visible(fenetre->findChild<QWidget *>(u"btn_joueur(1)"_s));
            });
        } else if (nom == u"choix_répertoire"_s) {
            ++choix;
            if (titreFerme)
                fautes << u"choix ouvert après la fermeture de l'écran titre"_s;
            QTimer::singleShot(0, &guet, [fenetre] {
                auto *liste = fenetre ? fenetre->findChild<QListWidget *>(u"liste_fichiers"_s) : nullptr;
                if (liste && liste->count() > 0)
                    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                                      liste->visualItemRect(liste->item(0)).center());
            });
        } else if (nom == u"complément"_s) {
            if (!dansQuestion || questionFermee)
                fautes << u"explication après la fermeture de sa question"_s;
            QList<int> &compte = modale->windowTitle() == u"Une petite aide..."_s ? aides : vues;
            if (!compte.isEmpty())
                ++compte.last();
            QMetaObject::invokeMethod(modale, "reject", Qt::QueuedConnection);
        }
    }

    // One question window, as the board opens it, with the turn's script.
    void pose()
    {
        if (dansQuestion)
            fautes << u"deux questions à la fois"_s;
        dansQuestion = true;
        questionFermee = false;
        const int k = ++questions;
        vues << 0;
        aides << 0;
        paroles << QStringList();
        SupportQuestion q(contexte, decors.get());
        lectures << a_lire(&q);
        q.setIntervalleClignotement(5);
        QObject::connect(&q, &QDialog::finished, &q, [this] { questionFermee = true; });
        QPointer<QWidget> p(&q);
        QTimer::singleShot(0, &q, [this, p, k] {
            if (!p)
                return;
            if (avantReponse)
                avantReponse(k);
            // The script answers once the question has been read.
            attend([this, p] { return !p || !p->isVisible() || !fakes.voix.parle(); });
            if (!p)
                return;
            if (k == 2) {
                clique_si_visible(bouton_de_reponse(p, u"F"_s));
            } else if (k == 3 && gesteAOuvertureAide) {
                // The tap on "?" and the gesture right after it come as the
                // window system brings them: queued, so the gesture reaches
                // the window while the viewer is being built, before it is
                // modal. Then the help runs its course.
                QWidget *aide = p->findChild<QWidget *>(u"btn_aide"_s);
                const QPointF c = QRectF(aide->rect()).center();
                const QPointF g = aide->mapToGlobal(c);
                QCoreApplication::postEvent(aide, new QMouseEvent(QEvent::MouseButtonPress, c, g, Qt::LeftButton,
                                                                  Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(aide, new QMouseEvent(QEvent::MouseButtonRelease, c, g, Qt::LeftButton,
                                                                  Qt::NoButton, Qt::NoModifier));
                QTimer::singleShot(0, p, [this] { gesteAOuvertureAide(); });
                attend([this, p] {
                    return !p || !p->isVisible() || (aides.last() > 0 && QApplication::activeModalWidget() == p);
                });
            } else if (k == 3) {
                clique_si_visible(p->findChild<QWidget *>(u"btn_aide"_s));
            }
            if (p && p->isVisible())
                clique_si_visible(bouton_de_reponse(p, u"J"_s));
        });
        q.exec();
        justes << etat.reponse_juste;
        rejetees << (q.result() == QDialog::Rejected);
        dansQuestion = false;
        questionFermee = false;
    }

    void joue()
    {
        decors = std::make_unique<Decors>(contexte, lanceur);
        decors->setIntervalles(1, 5, 1);
        decors->setPoseQuestion([this] { pose(); });
        QObject::connect(decors.get(), &Decors::termine, decors.get(), [this] { ++fins; });
        decors->show();
        if (!son)
            sons.setSonActif(false);
        static const int mises_jouees[kToursJusquALaFin] = {1, 2, 3, 1, 3, 1, 1};
        for (int t = 0; t < tours; ++t) {
            // The board's panel is made just after its window shows.
            QWidget *zone = nullptr;
            const bool prete = attend([&] {
                zone = decors->findChild<QWidget *>(QStringLiteral("btn_avance%1").arg(mises_jouees[t]));
                return fins > 0 || (zone && zone->isVisible() && decors->moteur().phase() == Phase::Choosing);
            });
            if (!prete || fins > 0)
                return;
            ++mises;
            QTest::mouseClick(zone, Qt::LeftButton, {}, zone->rect().center());
        }
        const bool fini = attend([&] { return fins > 0 || decors->moteur().phase() == Phase::Choosing; });
        Q_UNUSED(fini); // an unfinished run shows in the checks that follow
        // A key or click still held reaches its window now, or is lost.
        QCoreApplication::processEvents();
    }

    QStringList noms() const { return maj(fakes.lecteur.noms()); }

    // What the question window reads, in order: the questionnaire's title,
    // the question and the answers from the top row down, as typed (the
    // screen shows French no-break spaces where the texts have spaces).
    static QStringList a_lire(QWidget *q)
    {
        const auto tape = [](QString texte) { return texte.replace(QChar(0x00A0), QLatin1Char(' ')); };
        QStringList t{u"Titre 1"_s, tape(q->findChild<QLabel *>(u"Etiqu_question"_s)->text())};
        for (int r = 0; r < 5; ++r)
            if (q->findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(r))->isVisibleTo(q))
                t << tape(q->findChild<QLabel *>(QStringLiteral("etiqu_Réponse(%1)").arg(r))->text());
        return t;
    }

    bool son;
    int tours;
    bool lecture;
    QTemporaryDir dossier;
    QString programme;
    FakeServices fakes;
    Sonorisation sons;
    Service service;
    EtatJeu etat;
    ContexteJeu contexte;
    LanceurEnregistreur lanceur;
    std::unique_ptr<Decors> decors;
    QTimer guet;
    // A question or viewer window that hides while the voice still reads.
    struct Fermetures : QObject
    {
        explicit Fermetures(Partie &p) : partie(p) {}
        bool eventFilter(QObject *objet, QEvent *evenement) override
        {
            if (evenement->type() == QEvent::Hide && partie.fakes.voix.parle()
                && (objet->objectName() == u"support_question"_s || objet->objectName() == u"complément"_s))
                partie.fautes << u"lecture après la fermeture de "_s + objet->objectName();
            return false;
        }
        Partie &partie;
    };
    Fermetures fermetures{*this};
    QPointer<QWidget> derniere;
    std::function<void()> gesteAOuvertureAide;

    int mises = 0;
    int questions = 0;
    int choix = 0;
    int fins = 0;
    QList<int> vues;  // explanation viewers opened, per question
    QList<int> aides; // help viewers opened, per question
    QList<bool> justes;
    QList<bool> rejetees;
    bool dansQuestion = false;
    bool questionFermee = false;
    bool titreFerme = false;
    int titreResultat = -1;
    QStringList fautes;
    // Run in each question window (numbered from 1) before its clicks.
    std::function<void(int)> avantReponse;
    // Per question: what it was to read, and what was said while it was open.
    QList<QStringList> lectures;
    QList<QStringList> paroles;
    QStringList annonces; // said on the board between questions
    // A scripted action run as text number `appel` (from 0) starts.
    struct ActionVoix
    {
        int appel = -1;
        std::function<void()> faire;
    };
    ActionVoix actionVoix;
    int dits = 0;
};

// The sounds of the whole run without any gesture, sound on: a gesture is
// made in the middle of one of them (or of the pause that replaces it).
QStringList parcours_sans_geste(int tours)
{
    Partie partie(true, tours);
    partie.joue();
    return partie.noms();
}

} // namespace

class TestPauses : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        mParcours = parcours_sans_geste(Partie::kToursCourts);
        mParcoursLong = parcours_sans_geste(Partie::kToursJusquALaFin);
        Partie lue(true, Partie::kToursCourts, false, true);
        lue.joue();
        mParcoursLu = lue.noms();
        mParoles = lue.fakes.voix.dits;
        mLectures = lue.lectures;
        mParolesParQuestion = lue.paroles;
        mFautesLues = lue.fautes;
        mAnnonces = lue.annonces;
    }

    // Read aloud, the same run: the same sounds; in each question its
    // title, the question and its answers, top row first, then the
    // explanation's text in its viewer; never a word outside a question
    // nor over a sound.
    void parcours_lu()
    {
        QCOMPARE(mFautesLues, QStringList());
        QCOMPARE(mParcoursLu, mParcours);
        QCOMPARE(mLectures.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(mLectures.at(k).size(), 2 + (k == 0 ? 2 : k == 1 ? 3 : 5));
            QVERIFY(mLectures.at(k).at(1).startsWith(u"Question "_s));
            QVERIFY(mLectures.at(k).contains(u"Juste"_s));
            QCOMPARE(mParolesParQuestion.at(k), mLectures.at(k) + QStringList{u"Parce que."_s});
        }
        QStringList tout;
        for (const QStringList &p : std::as_const(mParolesParQuestion))
            tout << p;
        // Before each stake of the two players' game, turn about, the one the
        // short run leaves on included, and never over a question.
        QStringList tours;
        for (int k = 0; k <= mLectures.size(); ++k)
            tours << (k % 2 == 0 ? u"Au tour du joueur rouge"_s : u"Au tour du joueur bleu"_s);
        QCOMPARE(mAnnonces, tours);
        QStringList dansLesQuestions = mParoles;
        for (const QString &t : std::as_const(tours))
            dansLesQuestions.removeOne(t);
        QCOMPARE(dansLesQuestions, tout);
    }

    // The run without gestures: every place where the game waits for a
    // sound, in order. The table below makes its gestures in these.
    void parcours()
    {
        QCOMPARE(mParcours,
                 maj({u"INTRO.WAV"_s, u"JROUGE.WAV"_s, u"JBLEU.WAV"_s,
                      u"CLIC01.WAV"_s, u"gagn_1.wav"_s, u"clic_04.wav"_s, u"SILENCE.WAV"_s,
                      u"ACCORD_A.WAV"_s, u"transit.wav"_s,
                      u"CLIC_02.WAV"_s, u"perd_1.wav"_s, u"clic_04.wav"_s, u"transit.wav"_s,
                      u"CLIC_03.WAV"_s, u"aide.wav"_s, u"gagn_1.wav"_s, u"clic_04.wav"_s,
                      u"SILENCE.WAV"_s, u"ACCORD_A.WAV"_s, u"ACCORD_B.WAV"_s, u"ACCORD_C.WAV"_s,
                      u"transit.wav"_s}));
        // The longer run: four more turns, red's arrival and the end.
        QCOMPARE(mParcoursLong.mid(0, mParcours.size()), mParcours);
        QCOMPARE(mParcoursLong.mid(mParcoursLong.size() - 9),
                 maj({u"ACCORD_A.WAV"_s, u"SILENCE.WAV"_s, u"GAGNE.WAV"_s, u"SILENCE.WAV"_s,
                      u"SILENCE.WAV"_s, u"SILENCE.WAV"_s, u"MEEPMEEP.WAV"_s, u"C_FINI.WAV"_s,
                      u"COING.WAV"_s}));
    }

    // The scripted two-player game records one line per answered question,
    // as the question windows saw them: red right at stake 1, blue wrong
    // then right at stake 2, red right at stake 3 after the help; the first
    // click 1.5, 3 and 4.5 s after each window opened. A record that cannot
    // be written changes nothing in the game and says nothing.
    // Escape pressed during red's first win sound closes that question at
    // once: its line still says right at the first click.
    void journal_de_la_classe_data()
    {
        QTest::addColumn<bool>("possible");
        QTest::addColumn<bool>("echap");
        QTest::newRow("dossier inscriptible") << true << false;
        QTest::newRow("dossier impossible") << false << false;
        QTest::newRow("Échap pendant le son gagnant") << true << true;
    }
    void journal_de_la_classe()
    {
        QFETCH(bool, possible);
        QFETCH(bool, echap);
        QTemporaryDir d;
        ecrit_octets(d.path() + u"/fichier"_s, "x");
        const QString dossier = d.path() + (possible ? u"/resultats/"_s : u"/fichier/resultats/"_s);
        JournalResultats journal(dossier, u"SALLE 2/PC3"_s);
        Partie partie(true, Partie::kToursCourts);
        partie.contexte.journal = &journal;
        const QDateTime debut = partie.fakes.horloge.instant;
        partie.avantReponse = [&](int k) {
            partie.fakes.horloge.instant = partie.fakes.horloge.instant.addMSecs(1500 * k);
        };
        Geste g = Geste::touche(Qt::Key_Escape, u"Échap"_s);
        if (echap)
            partie.fakes.lecteur.action = {int(mParcours.indexOf(u"GAGN_1.WAV"_s)),
                                           [g](bool pause) mutable { g.fait(pause); }};
        partie.joue();
        QCOMPARE(partie.fautes, QStringList());
        QCOMPARE(partie.questions, 3);
        if (echap) {
            QCOMPARE(g.sort(), u"support_question"_s);
            QCOMPARE(partie.rejetees, (QList<bool>{true, false, false}));
            QCOMPARE(partie.justes, (QList<bool>{true, false, true}));
            // Neither its explanation nor "clic_04.wav": the rest as usual.
            QStringList sansExplication = mParcours;
            sansExplication.removeAt(mParcours.indexOf(u"GAGN_1.WAV"_s) + 1);
            QCOMPARE(partie.noms(), sansExplication);
        } else {
            QCOMPARE(partie.noms(), mParcours);
        }
        // The only messages are those of the pictures this small tree lacks.
        QCOMPARE(partie.fakes.messages.textes().filter(u"image"_s), partie.fakes.messages.textes());
        const QList<LigneResultat> lignes = lit_journaux(dossier);
        if (!possible) {
            QVERIFY(lignes.isEmpty());
            return;
        }
        QCOMPARE(QDir(dossier).entryList(QDir::Files), QStringList{u"2026-05-SALLE_2_PC3.csv"_s});
        QCOMPARE(lignes.size(), 3);
        const QStringList joueurs{u"rouge"_s, u"bleu"_s, u"rouge"_s};
        for (int i = 0; i < 3; ++i) {
            const LigneResultat &l = lignes[i];
            QCOMPARE(l.quand.date(), debut.date());
            QCOMPARE(l.theme, u"hist"_s);
            QCOMPARE(l.questionnaire, 1);
            QCOMPARE(l.titre, u"Titre 1"_s);
            QVERIFY(l.question >= 1 && l.question <= 3);
            QCOMPARE(l.texte, QStringLiteral("Question %1 ?").arg(l.question));
            QCOMPARE(l.joueur, i == 1 ? 2 : 1);
            QCOMPARE(l.mise, i + 1);
            QCOMPARE(l.juste, i != 1);
            QCOMPARE(l.clicsFaux, i == 1 ? 1 : 0);
            QCOMPARE(l.secondes, 1.5 * (i + 1));
            QCOMPARE(l.aide, i == 2);
            if (i == 1)
                QVERIFY2(l.reponseFausse == u"Faux A"_s || l.reponseFausse == u"Faux B"_s,
                         qPrintable(l.reponseFausse));
            else
                QCOMPARE(l.reponseFausse, QString());
        }
        // The players are colours: nothing else names them.
        const QByteArray octets = lit_octets(dossier + u"2026-05-SALLE_2_PC3.csv"_s);
        QCOMPARE(octets.count(";rouge;"), 2);
        QCOMPARE(octets.count(";bleu;"), 1);
    }

    void geste_pendant_une_pause_data()
    {
        QTest::addColumn<QString>("lieu");
        QTest::addColumn<int>("fois");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<bool>("son");
        QTest::addColumn<int>("tours");
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("parole");
        struct Lieu
        {
            QString son;
            int fois;
            int tours;
        };
        const int court = Partie::kToursCourts, long_ = Partie::kToursJusquALaFin;
        const QList<Lieu> lieux = {
            {u"JROUGE.WAV"_s, 1, court},   {u"JBLEU.WAV"_s, 1, court},
            {u"CLIC01.WAV"_s, 1, court},   {u"gagn_1.wav"_s, 1, court},
            {u"clic_04.wav"_s, 1, court},  {u"SILENCE.WAV"_s, 1, court},
            {u"ACCORD_A.WAV"_s, 1, court}, {u"transit.wav"_s, 1, court},
            {u"CLIC_02.WAV"_s, 1, court},  {u"perd_1.wav"_s, 1, court},
            {u"clic_04.wav"_s, 2, court},  {u"CLIC_03.WAV"_s, 1, court},
            {u"aide.wav"_s, 1, court},
            // Red's arrival, the win picture and the end picture.
            {u"SILENCE.WAV"_s, 7, long_},  {u"GAGNE.WAV"_s, 1, long_},
            {u"SILENCE.WAV"_s, 8, long_},  {u"MEEPMEEP.WAV"_s, 1, long_},
            {u"C_FINI.WAV"_s, 1, long_},   {u"COING.WAV"_s, 1, long_},
            // Not a sound: red's help, with a picture, while its viewer is
            // being built (a big picture takes a while to load).
            {kOuvertureAide, 1, court},
        };
        const QStringList gestes = {u"Échap"_s, u"aide"_s, u"réponse"_s, u"mise"_s, u"quitter"_s};
        for (const bool son : {true, false})
            for (const Lieu &lieu : lieux)
                for (const QString &geste : gestes)
                    QTest::addRow("%s %d, %s, son %s", qPrintable(lieu.son), lieu.fois,
                                  qPrintable(geste), son ? "actif" : "coupé")
                        << lieu.son << lieu.fois << geste << son << lieu.tours << false << false;

        // Read aloud: the places of the questions, and texts being read
        // (the questionnaire's title, an answer, the explanation in its
        // viewer).
        const QList<Lieu> lieuxLus = {
            {u"gagn_1.wav"_s, 1, court}, {u"clic_04.wav"_s, 1, court}, {u"perd_1.wav"_s, 1, court},
            {u"clic_04.wav"_s, 2, court}, {u"aide.wav"_s, 1, court}, {kOuvertureAide, 1, court},
        };
        const QList<Lieu> paroles = {
            {u"Titre 1"_s, 1, court}, {u"Titre 1"_s, 2, court}, {u"Titre 1"_s, 3, court},
            {u"Juste"_s, 1, court},   {u"Juste"_s, 2, court},   {u"Faux B"_s, 2, court},
            {u"Parce que."_s, 1, court}, {u"Parce que."_s, 2, court},
        };
        for (const bool son : {true, false})
            for (const bool parole : {false, true})
                for (const Lieu &lieu : parole ? paroles : lieuxLus)
                    for (const QString &geste : gestes)
                        QTest::addRow("%s %s %d, %s, son %s, lu", parole ? "dit" : "son", qPrintable(lieu.son),
                                      lieu.fois, qPrintable(geste), son ? "actif" : "coupé")
                            << lieu.son << lieu.fois << geste << son << lieu.tours << true << parole;
    }
    void geste_pendant_une_pause()
    {
        QFETCH(QString, lieu);
        QFETCH(int, fois);
        QFETCH(QString, geste);
        QFETCH(bool, son);
        QFETCH(int, tours);
        QFETCH(bool, lecture);
        QFETCH(bool, parole);
        const QStringList &parcours = tours == Partie::kToursCourts ? mParcours : mParcoursLong;

        int appel = -1;
        const QStringList &lieux = parole ? mParoles : parcours;
        for (int i = 0, vus = 0; i < lieux.size(); ++i)
            if (lieux.at(i) == (parole ? lieu : lieu.toUpper()) && ++vus == fois) {
                appel = i;
                break;
            }
        const bool ouvertureAide = lieu == kOuvertureAide;
        QVERIFY(appel >= 0 || ouvertureAide);

        Partie partie(son, tours, ouvertureAide, lecture);
        Geste g;
        if (geste == u"Échap"_s)
            g = Geste::touche(Qt::Key_Escape, geste);
        else if (geste == u"aide"_s)
            g = Geste::clic(u"btn_aide"_s);
        else if (geste == u"mise"_s)
            g = Geste::clic(u"btn_avance1"_s);
        else if (geste == u"quitter"_s)
            g = Geste::clic(u"btn_quitter"_s);
        else
            g = Geste::clic(u"btn_reponse"_s, [] () -> QWidget * {
                // The right answer's row, where a question is open.
                QWidget *modale = QApplication::activeModalWidget();
                if (!modale || modale->objectName() != u"support_question"_s)
                    return nullptr;
                QWidget *w = bouton_de_reponse(modale, u"J"_s);
                return w && w->isVisible() ? w : nullptr;
            });
        int questionEchap = 0;
        // The question whose reading the gesture reached, and how much of
        // it had been said by then.
        int questionLue = 0;
        qsizetype ditsAvant = 0;
        g.setALaReception([&](QWidget *fenetre) {
            questionEchap = partie.dansQuestion && !partie.questionFermee ? partie.questions : 0;
            if (questionEchap && partie.fakes.voix.parle() && fenetre->objectName() == u"support_question"_s) {
                questionLue = questionEchap;
                ditsAvant = partie.paroles.last().size();
            }
        });
        if (ouvertureAide)
            partie.gesteAOuvertureAide = [g]() mutable { g.fait(true); };
        else if (parole)
            // While the text is heard: on the next turn of the event loop.
            partie.actionVoix = {appel, [g] {
                QTimer::singleShot(0, qApp, [g]() mutable { g.fait(true); });
            }};
        else
            partie.fakes.lecteur.action = {appel, [g](bool pause) mutable { g.fait(pause); }};
        partie.joue();

        // Made where it should be, in the same game as without it so far.
        QVERIFY(!g.sort().isEmpty());
        if (son && !ouvertureAide && !parole)
            QCOMPARE(partie.noms().mid(0, appel + 1), parcours.mid(0, appel + 1));
        if (parole)
            QCOMPARE(partie.fakes.voix.dits.mid(0, appel + 1), mParoles.mid(0, appel + 1));

        // Read aloud: in each question a part of its reading, from the
        // start, then at most the explanation's text; a gesture that reached
        // the question window while it read silenced it for good. Never a
        // word without reading on.
        if (!lecture) {
            QCOMPARE(partie.fakes.voix.dits, QStringList());
            QCOMPARE(partie.fakes.voix.arrets, 0);
        }
        QCOMPARE(partie.paroles.size(), partie.questions);
        for (int k = 0; k < partie.paroles.size(); ++k) {
            const QStringList &dites = partie.paroles.at(k);
            const QStringList &prevue = partie.lectures.at(k);
            qsizetype m = 0;
            while (m < dites.size() && m < prevue.size() && dites.at(m) == prevue.at(m))
                ++m;
            const QStringList reste = dites.mid(m);
            QVERIFY2(reste.isEmpty() || reste == QStringList{u"Parce que."_s}, qPrintable(dites.join(u" | "_s)));
            if (k + 1 == questionLue && (geste == u"Échap"_s || geste == u"aide"_s || geste == u"réponse"_s))
                QVERIFY2(m <= ditsAvant, qPrintable(dites.join(u" | "_s)));
        }
        // The help's sound starts once, with its one viewer.
        if (ouvertureAide)
            QVERIFY(partie.noms().count(u"aide.wav"_s) <= 1);

        // Nothing starts twice, nothing happens after its window closed.
        QCOMPARE(partie.fautes, QStringList());
        QCOMPARE(partie.questions, partie.mises);
        for (int v : std::as_const(partie.vues))
            QVERIFY2(v <= 1, "une explication ouverte deux fois");
        for (int v : std::as_const(partie.aides))
            QVERIFY2(v <= 1, "une aide ouverte deux fois");
        QVERIFY(partie.choix <= 2);
        QVERIFY(partie.noms().count(u"C_FINI.WAV"_s) <= 1);
        // Escape after a right answer (during its win sound, its
        // explanation or "clic_04.wav") leaves that answer right; nothing
        // else closes a question right and rejected.
        const bool apresJuste = lieu == u"gagn_1.wav"_s || (lieu == u"clic_04.wav"_s && fois == 1);
        for (int k = 0; k < partie.rejetees.size(); ++k)
            QVERIFY(!partie.rejetees.at(k) || !partie.justes.at(k)
                    || (geste == u"Échap"_s && apresJuste && k + 1 == questionEchap));

        if (geste != u"Échap"_s)
            return;
        // Escape is never lost under another window, and its outcome holds.
        // Only the board may have closed before it ran: at the game's end.
        QVERIFY2(!g.couvert(), qPrintable(g.visee()));
        if (!g.recu()) {
            QCOMPARE(g.sort(), Geste::kPerdu);
            QCOMPARE(g.visee(), u"Decors"_s);
            QCOMPARE(partie.fins, 1);
            QCOMPARE(partie.noms().size(), parcours.size());
        } else if (g.sort() == u"choix_Elève"_s) {
            QCOMPARE(partie.titreResultat, int(QDialog::Rejected));
            QCOMPARE(partie.choix, lieu == u"JBLEU.WAV"_s ? 1 : 0);
            QCOMPARE(partie.questions, 0);
            QCOMPARE(partie.fins, 1);
        } else if (g.sort() == u"support_question"_s) {
            QVERIFY(questionEchap > 0);
            QVERIFY(partie.rejetees.at(questionEchap - 1));
            QCOMPARE(partie.justes.at(questionEchap - 1), apresJuste);
            QCOMPARE(partie.questions, tours);
        } else if (g.sort() == u"complément"_s) {
            // The viewer, while it read: closed like "Ok", and its question
            // goes on as without it.
            QCOMPARE(partie.questions, tours);
            QVERIFY(!partie.rejetees.contains(true));
            if (son)
                QCOMPARE(partie.noms(), parcours);
        } else {
            // The board: nothing at all.
            QCOMPARE(g.sort(), u"Decors"_s);
            QCOMPARE(partie.questions, tours);
            if (son)
                QCOMPARE(partie.noms(), parcours);
            else
                QCOMPARE(partie.noms().size(), parcours.size());
        }
    }

private:
    QStringList mParcours;
    QStringList mParcoursLong;
    // The short run read aloud.
    QStringList mParcoursLu;
    QStringList mParoles;
    QList<QStringList> mLectures;
    QList<QStringList> mParolesParQuestion;
    QStringList mFautesLues;
    QStringList mAnnonces;
};

QTEST_MAIN(TestPauses)
#include "test_pauses.moc"
