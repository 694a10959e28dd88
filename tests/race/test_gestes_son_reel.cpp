// Taps that come while the game plays a sound it waits for, with a real
// sound server: a PulseAudio server of the test's own with a null sink, the
// real sound player and, for the reading, the real voice. A tap made during
// a waited sound is held by the window system and handled where events next
// run, which can be inside the player while it tears down the sound that
// just ended; a second tap comes before the first is over. Whatever the
// pupil taps, the game goes on or ends as it should, and nothing plays after
// the end picture was tapped.

#include "fakes.h"
#include "fixtures.h"
#include "gestes.h"
#include "serveurson.h"

#include "contextejeu.h"
#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/formatwav.h"
#include "core/son.h"
#include "core/theme.h"
#include "decors.h"
#include "etatjeu.h"
#include "service.h"
#include "supportquestion.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTaux = 22050;

// A short tone: something the sink really has to play.
QByteArray ton(int ms, double frequence)
{
    QVector<qint16> e(kTaux * ms / 1000);
    for (qsizetype i = 0; i < e.size(); ++i)
        e[i] = qint16(6000 * std::sin(2 * M_PI * frequence * double(i) / kTaux));
    return wav_pcm16(e, kTaux, 1);
}

// The real player, with a record of what the game asked of it. After the
// chosen waited sound, the pupil's taps made during it come where events
// next run.
class LecteurGuette : public LecteurSon
{
public:
    explicit LecteurGuette(LecteurQt &reel) : mReel(reel) {}

    void joue(const QString &chemin, bool attendre) override
    {
        const QString nom = QFileInfo(chemin).fileName();
        noms << nom;
        mReel.joue(chemin, attendre);
        if (attendre && apres && nom.compare(cible, Qt::CaseInsensitive) == 0)
            std::exchange(apres, nullptr)();
    }
    void pause(int ms) override { mReel.pause(ms); }
    void arrete() override { mReel.arrete(); }

    QStringList noms;
    QString cible;
    std::function<void()> apres;

private:
    LecteurQt &mReel;
};

// A one-player game on a theme whose questions have a sound of their own:
// the first question is answered wrong and then right, the others right,
// stake 3, until the car wins and the end sequence closes the board.
struct Partie
{
    Partie(LecteurQt &reel, Voix *voix, bool lecture)
        : guette(reel)
        , sons(guette, fakes.hasard)
        , service(fakes.messages, sons)
        , lanceur(fakes.messages)
    {
        programme = ecrit_programme(dossier.path());
        const QString ressources = programme + u"ressources/"_s;
        for (const char *nom :
             {"INTRO.WAV", "JROUGE.WAV", "JBLEU.WAV", "transit.wav", "CLIC01.WAV", "CLIC_02.WAV", "CLIC_03.WAV",
              "SILENCE.WAV", "ACCORD_A.WAV", "ACCORD_B.WAV", "ACCORD_C.WAV", "coing.wav", "meepmeep.wav",
              "GAGNE.WAV", "C_FINI.WAV", "gagn_1.wav", "perd_1.wav", "clic_04.wav"})
            ecrit_octets(ressources + QLatin1String(nom), ton(150, 440));
        const QString theme = programme + u"themes/zoo/"_s;
        QDir().mkpath(theme + u"QUESTION"_s);
        QDir().mkpath(theme + u"SON"_s);
        ecrit_octets(theme + u"SON/meuh.wav"_s, ton(200, 220));
        ecrit_descripteur(theme, Descripteur{u"Zoologie"_s, QString(), 0});
        QList<FicheQuestion> fiches;
        for (int q = 1; q <= 3; ++q) {
            FicheQuestion f;
            f.question = QStringLiteral("Qui fait meuh %1 ?").arg(q);
            f.reponses = {u"La vache"_s, u"Le chat"_s, u"Le chien"_s, QString(), QString()};
            f.son = u"meuh.wav"_s;
            fiches << f;
        }
        ecrit_questionnaire(nom_questionnaire(theme, 1), u"Titre 1"_s, fiches);

        Dossiers &d = dossiers();
        d = Dossiers();
        d.programme = programme;
        d.ressources = ressources;
        d.themes = programme + u"themes/"_s;
        sons.setDossierRessources(d.ressources);
        contexte = ContexteJeu{fakes.services(), &sons, &service, &etat};
        contexte.services.lecteur = &guette;
        contexte.services.voix = voix;
        etat.lecture_voix = lecture;
        guet.quand(u"choix_Elève"_s, [](QWidget *titre) {
            clique_si_visible(titre->findChild<QWidget *>(u"btn_joueur(0)"_s));
        });
        guet.quand(u"choix_répertoire"_s, [](QWidget *choix) { clique_premier_theme(choix); });
    }

    void pose()
    {
        const int k = ++questions;
        SupportQuestion q(contexte, decors.get());
        q.setIntervalleClignotement(5);
        if (pendantQuestion)
            std::exchange(pendantQuestion, nullptr)(&q);
        QPointer<QWidget> p(&q);
        QTimer::singleShot(0, &q, [this, p, k] {
            if (avantReponse)
                (void)QTest::qWaitFor([this, p] { return !p || !p->isVisible() || avantReponse(); }, 20000);
            if (p && k == 1)
                clique_si_visible(bouton_de_reponse(p, u"F"_s));
            (void)QTest::qWaitFor([p] { return !p || !p->isVisible() || bouton_de_reponse(p, u"J"_s)->isVisible(); }, 10000);
            if (p && p->isVisible())
                clique_si_visible(bouton_de_reponse(p, u"J"_s));
        });
        q.exec();
    }

    bool joue()
    {
        decors = std::make_unique<Decors>(contexte, lanceur);
        decors->setIntervalles(1, 5, 1);
        decors->setPoseQuestion([this] { pose(); });
        QObject::connect(decors.get(), &Decors::termine, decors.get(), [this] { ++fins; });
        decors->show();
        QDeadlineTimer limite(120000);
        while (fins == 0 && !limite.hasExpired()) {
            auto *zone = decors->findChild<QWidget *>(u"btn_avance3"_s);
            if (zone && zone->isVisible() && decors->moteur().phase() == Phase::Choosing)
                QTest::mouseClick(zone, Qt::LeftButton, {}, zone->rect().center());
            QTest::qWait(10);
        }
        QCoreApplication::processEvents();
        return fins == 1;
    }

    QTemporaryDir dossier;
    QString programme;
    FakeServices fakes;
    LecteurGuette guette;
    Sonorisation sons;
    Service service;
    EtatJeu etat;
    ContexteJeu contexte;
    LanceurEnregistreur lanceur;
    std::unique_ptr<Decors> decors;
    GuetModales guet;
    std::function<void(SupportQuestion *)> pendantQuestion;
    // What the script waits for before it answers.
    std::function<bool()> avantReponse;
    int questions = 0;
    int fins = 0;
};

} // namespace

class TestGestesSonReel : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    ServeurSonEssai mPulse;
    std::unique_ptr<LecteurQt> mLecteur;
    std::unique_ptr<VoixEspeak> mVoix;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const char *programme : {"pulseaudio", "pactl"})
            if (QStandardPaths::findExecutable(QLatin1String(programme)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/installe.sh installs it)")
                                     .arg(QLatin1String(programme))));
        // A sound server of our own, before anything of Qt Multimedia starts.
        const QString erreur = mPulse.demarre(mRacine.path(), false);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
        mLecteur = std::make_unique<LecteurQt>();
        if (MoteurEspeak::instance().absence().isEmpty()) {
            VoixEspeak::Options options;
            options.fichierReglages = mRacine.filePath(u"reglages.ini"_s);
            mVoix = std::make_unique<VoixEspeak>(*mLecteur, options);
        }
    }

    void cleanupTestCase()
    {
        mVoix.reset();
        mLecteur.reset();
        mPulse.arrete();
    }

    // Two taps during the win sound or the end sound, on the picture that
    // shows meanwhile; during the right or wrong answer's sound, on the
    // question's sound button; and while the question is being read, on
    // the sound button that reads it again.
    void deux_tapes_data()
    {
        QTest::addColumn<QString>("son");
        QTest::addColumn<QString>("controle");
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("finAuGeste");
        QTest::newRow("victoire") << u"GAGNE.WAV"_s << u"dessin_tchao"_s << false << true;
        QTest::newRow("fin") << u"C_FINI.WAV"_s << u"dessin_tchao"_s << false << true;
        QTest::newRow("réponse juste") << u"gagn_1.wav"_s << u"btn_son"_s << false << false;
        QTest::newRow("réponse fausse") << u"perd_1.wav"_s << u"btn_son"_s << false << false;
        QTest::newRow("lecture") << QString() << u"btn_son"_s << true << false;
    }
    void deux_tapes()
    {
        QFETCH(QString, son);
        QFETCH(QString, controle);
        QFETCH(bool, lecture);
        QFETCH(bool, finAuGeste);
        if (lecture && !mVoix)
            QSKIP("no French espeak-ng voice");

        Partie partie(*mLecteur, lecture ? mVoix.get() : nullptr, lecture);
        Geste premier = Geste::clic(controle);
        Geste second = Geste::clic(controle);
        qsizetype sonsAuGeste = -1;
        // The second tap comes while the first is being handled.
        premier.setALaReception([&](QWidget *) {
            sonsAuGeste = partie.guette.noms.size();
            second.fait(false);
        });
        const auto tape = [&] { premier.fait(false); };
        if (!lecture) {
            partie.guette.cible = son;
            partie.guette.apres = tape;
        } else {
            // While the first question is heard: its samples have just gone
            // to the sink. The script answers once the reading is over.
            partie.pendantQuestion = [this, tape](SupportQuestion *) {
                auto c = std::make_shared<QMetaObject::Connection>();
                *c = QObject::connect(mLecteur.get(), &LecteurQt::pcmRemis, mLecteur.get(), [c, tape] {
                    QObject::disconnect(*c);
                    tape();
                });
            };
            partie.avantReponse = [&] { return premier.recu() && !mVoix->parle(); };
        }

        QVERIFY2(partie.joue(), qPrintable(partie.guette.noms.join(u", "_s)));
        QVERIFY2(premier.recu(), qPrintable(premier.sort()));
        if (finAuGeste) {
            // The end picture ends the game: nothing more is played.
            QCOMPARE(partie.guette.noms.mid(sonsAuGeste), QStringList());
        } else {
            QVERIFY(partie.guette.noms.contains(u"C_FINI.WAV"_s));
        }
    }
};

QTEST_MAIN(TestGestesSonReel)
#include "test_gestes_son_reel.moc"
