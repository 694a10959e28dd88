// What a pupil really hears from the question window: a sound server of our
// own with a null sink, its monitor recorded by parec, the real voice and
// the real sound player. The question is read aloud, an answer is clicked
// while it is being read, and from then on the recording must be silent.
// With reading and sound off, nothing at all is heard. A language lesson, a
// French question with English answers, is heard in both voices, each text
// in its own, in the order of the window. A question's own sound is heard
// before its reading, or in place of it when it is the question's recording.

#include "fixture_question.h"
#include "enveloppe.h"
#include "serveurson.h"
#include "supportquestion.h"

#include "core/formatwav.h"
#include "core/textevoix.h"
#include "ui/lecteurqt.h"
#include "voix/moteurespeak.h"
#include "voix/voixespeak.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <optional>

using namespace kav;

namespace {

constexpr int kTaux = 22050; // what parec is asked for: the voice's own rate
constexpr int kTrame = kTaux / 50; // 20 ms
// A 20 ms frame louder than this is sound; the null sink's floor is 0.
constexpr double kSeuilSon = 200.0;
// From the click on, what may still come out of buffers already handed to
// the server, plus the uncertainty of lining up the clocks.
constexpr int kMargeMs = 250;

QVector<qint16> echantillons(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray o = f.readAll();
    QVector<qint16> e(o.size() / 2);
    memcpy(e.data(), o.constData(), size_t(e.size()) * 2);
    return e;
}

double efficace(const QVector<qint16> &e, qsizetype debut, qsizetype fin)
{
    debut = std::clamp<qsizetype>(debut, 0, e.size());
    fin = std::clamp<qsizetype>(fin, debut, e.size());
    if (fin == debut)
        return 0.0;
    double somme = 0;
    for (qsizetype i = debut; i < fin; ++i)
        somme += double(e[i]) * e[i];
    return std::sqrt(somme / double(fin - debut));
}

// The first sample of the first loud frame from `depuis`, -1 when none.
qsizetype premier_son(const QVector<qint16> &e, qsizetype depuis = 0)
{
    for (qsizetype i = depuis; i + kTrame <= e.size(); i += kTrame)
        if (efficace(e, i, i + kTrame) > kSeuilSon)
            return i;
    return -1;
}

// The end of the last loud frame, -1 when none.
qsizetype dernier_son(const QVector<qint16> &e)
{
    for (qsizetype i = (e.size() / kTrame - 1) * kTrame; i >= 0; i -= kTrame)
        if (efficace(e, i, i + kTrame) > kSeuilSon)
            return i + kTrame;
    return -1;
}

// The loudest 20 ms frame between two samples.
double crete_trames(const QVector<qint16> &e, qsizetype debut, qsizetype fin)
{
    double m = 0;
    for (qsizetype i = std::max<qsizetype>(debut, 0); i + kTrame <= std::min(fin, e.size()); i += kTrame)
        m = std::max(m, efficace(e, i, i + kTrame));
    return m;
}

qint64 ms(qsizetype n)
{
    return qint64(n) * 1000 / kTaux;
}

void ecrit_silence(const QString &chemin, int ms)
{
    ecrit_octets(chemin, wav_pcm16(QVector<qint16>(kTaux * ms / 1000, 0), kTaux, 1));
}

// The normalised correlation of a piece of the recording with a sound of the
// same length, from sample `debut` of the recording.
double correlation(const QVector<qint16> &enregistre, qsizetype debut, const QVector<qint16> &son)
{
    if (debut < 0 || debut + son.size() > enregistre.size() || son.isEmpty())
        return -1.0;
    double ab = 0, aa = 0, bb = 0;
    for (qsizetype i = 0; i < son.size(); ++i) {
        const double x = enregistre[debut + i];
        const double y = son[i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : -1.0;
}

// A voice's text cut to its speech, without the engine's silences around.
QVector<qint16> parole(const QVector<qint16> &e)
{
    const qsizetype debut = premier_son(e);
    const qsizetype fin = dernier_son(e);
    return debut < 0 || fin <= debut ? QVector<qint16>() : e.mid(debut, fin - debut);
}

// Where a spoken text lies in the recording, searched from `depuis` over
// the next `fenetre` samples: first by its loudness 10 ms after 10 ms, then
// sample by sample around that place. The sample found and how alike the
// samples are there (1: the same sound).
struct Trouve
{
    qsizetype debut = -1;
    double correlation = -1.0;
};
Trouve cherche(const QVector<qint16> &enregistre, const QVector<qint16> &son, qsizetype depuis, qsizetype fenetre)
{
    constexpr int trame = kTaux / 100;
    const QVector<double> e = essai::enveloppe(enregistre, kTaux);
    const QVector<double> s = essai::enveloppe(son, kTaux);
    Trouve t;
    double meilleure = -2.0;
    qsizetype place = -1;
    for (qsizetype f = depuis / trame; f <= (depuis + fenetre) / trame && f + s.size() <= e.size(); ++f) {
        double ab = 0, aa = 0, bb = 0, ma = 0, mb = 0;
        for (qsizetype i = 0; i < s.size(); ++i) {
            ma += e[f + i];
            mb += s[i];
        }
        ma /= double(s.size());
        mb /= double(s.size());
        for (qsizetype i = 0; i < s.size(); ++i) {
            ab += (e[f + i] - ma) * (s[i] - mb);
            aa += (e[f + i] - ma) * (e[f + i] - ma);
            bb += (s[i] - mb) * (s[i] - mb);
        }
        const double c = aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : -1.0;
        if (c > meilleure) {
            meilleure = c;
            place = f * trame;
        }
    }
    if (place < 0)
        return t;
    // Sample by sample, 50 ms after 50 ms, each piece lined up on its own:
    // the sound server's resampling lets the samples drift by a fraction of
    // a sample over a word. Loud pieces count for their loudness.
    const qsizetype morceau = kTaux / 20;
    double somme = 0, poids = 0, premier = 0;
    bool debutTrouve = false;
    for (qsizetype m = 0; m + morceau <= son.size(); m += morceau) {
        const QVector<qint16> piece = son.mid(m, morceau);
        double energie = 0;
        for (qint16 x : piece)
            energie += double(x) * x;
        if (energie <= 0)
            continue;
        double meilleurPiece = -1.0;
        qsizetype ou = -1;
        for (qsizetype d = place + m - 3 * trame; d <= place + m + 3 * trame; ++d) {
            const double c = correlation(enregistre, d, piece);
            if (c > meilleurPiece) {
                meilleurPiece = c;
                ou = d;
            }
        }
        if (!debutTrouve) {
            premier = double(ou - m);
            debutTrouve = true;
        }
        const double w = std::sqrt(energie);
        somme += w * meilleurPiece;
        poids += w;
    }
    if (poids > 0) {
        t.correlation = somme / poids;
        t.debut = qsizetype(premier);
    }
    return t;
}

// Three short beeps of three pitches, smoothed at both ends: a sound no
// voice says, with a shape of its own to find in the recording.
QVector<qint16> bips()
{
    QVector<qint16> e;
    const int rampe = kTaux / 100;
    for (const double hz : {523.0, 784.0, 659.0}) {
        const int n = kTaux * 15 / 100;
        for (int i = 0; i < n; ++i) {
            const double gain = std::min({1.0, double(i) / rampe, double(n - 1 - i) / rampe});
            e.append(qint16(8000.0 * gain * std::sin(2.0 * M_PI * hz * i / kTaux)));
        }
        e.append(QVector<qint16>(kTaux / 10, 0));
    }
    return e.mid(0, e.size() - kTaux / 10);
}

// The monitor of our null sink recorded into `fichier` from now on.
void enregistre(QProcess &parec, const QString &fichier)
{
    parec.setStandardOutputFile(fichier);
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--device=nul.monitor"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--rate=%1").arg(kTaux), QStringLiteral("--channels=1"),
                 QStringLiteral("--latency-msec=20")});
}

} // namespace

class TestLectureEntendue : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    ServeurSonEssai mPulse;
    std::unique_ptr<LecteurQt> mLecteur;
    std::unique_ptr<VoixEspeak> mVoix;

    // The real player for the voice and the interface sounds alike, and the
    // real voice, in the question's fixture.
    void brancheLeReel(FixtureQuestion &fx, bool sonActif)
    {
        auto sons = std::make_unique<Sonorisation>(*mLecteur, fx.fakes.hasard);
        sons->setDossierRessources(fx.ressources);
        sons->setSonActif(sonActif);
        fx.service = std::make_unique<Service>(fx.fakes.messages, *sons);
        fx.sons = std::move(sons);
        fx.contexte.sons = fx.sons.get();
        fx.contexte.service = fx.service.get();
        fx.contexte.services.lecteur = mLecteur.get();
        fx.contexte.services.voix = mVoix.get();
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *programme : {"pulseaudio", "pactl", "parec"})
            if (QStandardPaths::findExecutable(QLatin1String(programme)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed (scripts/installe.sh installs it)")
                                     .arg(QLatin1String(programme))));
        const QString moteur = MoteurEspeak::instance().absence();
        if (!moteur.isEmpty())
            QSKIP(qPrintable(QStringLiteral("no French espeak-ng voice: ") + moteur));

        // A sound server of our own, before anything of Qt Multimedia starts.
        const QString erreur = mPulse.demarre(mRacine.path(), false);
        QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

        mLecteur = std::make_unique<LecteurQt>();
        VoixEspeak::Options options;
        options.fichierReglages = mRacine.filePath(QStringLiteral("reglages.ini"));
        mVoix = std::make_unique<VoixEspeak>(*mLecteur, options);
        QVERIFY2(mVoix->absence().isEmpty(), qPrintable(mVoix->absence()));
    }

    void cleanupTestCase()
    {
        mVoix.reset();
        mLecteur.reset();
        mPulse.arrete();
    }

    // Reading on, whether the interface sounds are on (the lose sounds then
    // play through the same sink, silent clips here) or off (a pause stands
    // in for them); and both off, where nothing may come out at all. A wrong
    // answer is clicked: the window stays open with the right one blinking,
    // so only the click itself can have stopped the voice.
    void entendue_data()
    {
        QTest::addColumn<bool>("lecture");
        QTest::addColumn<bool>("son");
        QTest::newRow("lecture, son coupé") << true << false;
        QTest::newRow("lecture et son") << true << true;
        QTest::newRow("ni lecture ni son") << false << false;
    }
    void entendue()
    {
        QFETCH(bool, lecture);
        QFETCH(bool, son);

        FicheQuestion f = fiche_simple(QStringLiteral("Combien font 2 + 2 ? Compte bien sur tes doigts."));
        FixtureQuestion fx({f});
        for (const char *nom : {"gagn_1.wav", "perd_1.wav", "clic_04.wav"})
            ecrit_silence(fx.ressources + QLatin1String(nom), 300);
        brancheLeReel(fx, son);
        fx.etat.lecture_voix = lecture;
        fx.etat.mise = 3;

        // The recording runs before the window opens.
        const QString fichier = fx.dossier.filePath(QStringLiteral("entendu.raw"));
        QProcess parec;
        enregistre(parec, fichier);
        QVERIFY(parec.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fichier).size() >= 2 * kTaux / 5, 15000);

        QElapsedTimer montre;
        montre.start();
        qint64 remisMs = -1; // when the first samples went to the sink
        int remises = 0;
        const QMetaObject::Connection c = connect(mLecteur.get(), &LecteurQt::pcmRemis, this, [&] {
            if (remises++ == 0)
                remisMs = montre.elapsed();
        });

        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        const QString premierTexte = q.findChild<QLabel *>(QStringLiteral("etiqu_matière"))->text();
        const qsizetype avantOuverture = QFileInfo(fichier).size() / 2;

        if (lecture) {
            // Heard, not only asked for: the monitor carries it.
            QTRY_VERIFY_WITH_TIMEOUT(premier_son(echantillons(fichier), avantOuverture) >= 0, 20000);
            QTest::qWait(2000);
            QVERIFY(mVoix->parle());
        } else {
            QTest::qWait(3000);
        }

        int fausse = -1;
        for (int r = 0; r < 5 && fausse < 0; ++r)
            if (q.findChild<QWidget *>(QStringLiteral("etiqu_Réponse(%1)").arg(r))->property("Tag").toString()
                == QStringLiteral("F"))
                fausse = r;
        QVERIFY(fausse >= 0);
        const qint64 clicMs = montre.elapsed();
        QTest::mouseClick(q.findChild<QWidget *>(QStringLiteral("btn_reponse(%1)").arg(fausse)), Qt::LeftButton,
                          {}, QPoint(5, 5));
        QTest::qWait(1500);
        QVERIFY2(q.isVisible(), "a wrong answer leaves the window open");
        const bool parleEncore = mVoix->parle();
        // Let the recording catch up with the last 1.5 s before it stops.
        QTest::qWait(300);
        parec.terminate();
        QVERIFY(parec.waitForFinished(10000));
        disconnect(c);
        q.reject();

        const QVector<qint16> e = echantillons(fichier);
        QVERIFY2(e.size() > kTaux * 3, qPrintable(QString::number(e.size())));
        const qsizetype debut = premier_son(e, avantOuverture);

        if (!lecture) {
            const double crete = crete_trames(e, 0, e.size());
            qInfo("nothing to hear: %lld ms recorded, loudest 20 ms frame RMS %.1f, %d plays of samples",
                  ms(e.size()), crete, remises);
            QCOMPARE(remises, 0);
            QVERIFY2(debut < 0 && crete < 30.0, qPrintable(QString::number(crete)));
            return;
        }

        QVERIFY(debut >= 0);
        QVERIFY(remisMs >= 0);
        // The recording's clock lined up with ours on the start of the
        // speech: the engine's own lead-in silence before its first loud
        // frame, then the moment its samples went to the sink.
        const QVector<qint16> premier =
            MoteurEspeak::instance().synthetise(prepare_texte_voix(premierTexte), mVoix->debit());
        const qsizetype amorce = std::max<qsizetype>(premier_son(premier), 0);
        const qsizetype origine = debut - amorce;
        const qsizetype clic = origine + qsizetype((clicMs - remisMs) * kTaux / 1000);
        QVERIFY2(clic > debut && clic < e.size() - kTaux, qPrintable(QString::number(clic)));

        const double avant = efficace(e, clic - kTaux, clic);
        const qsizetype silence = clic + kMargeMs * kTaux / 1000;
        const double apres = efficace(e, silence, e.size());
        const double creteApres = crete_trames(e, silence, e.size());
        const qsizetype fin = dernier_son(e);
        const qint64 latence = ms(fin - clic);
        qInfo("speech handed to the sink %lld ms after the window was made (lead-in %lld ms); "
              "clicked %lld ms into it",
              qint64(remisMs), ms(amorce), ms(clic - origine));
        qInfo("RMS over the second before the click %.1f; from %d ms after it to the end (%lld ms) %.1f, "
              "loudest 20 ms frame there %.1f",
              avant, kMargeMs, ms(e.size() - silence), apres, creteApres);
        qInfo("last loud 20 ms frame ends %lld ms after the click (clocks lined up within a frame or two)",
              latence);
        QVERIFY2(avant > 10 * kSeuilSon / 4 && avant > 50 * (apres + 1.0),
                 qPrintable(QStringLiteral("%1 / %2").arg(avant).arg(apres)));
        QVERIFY2(apres < 10.0 && creteApres < 30.0,
                 qPrintable(QStringLiteral("%1 / %2").arg(apres).arg(creteApres)));
        QVERIFY2(e.size() - silence > kTaux, "at least a second of recording after the click");
        QVERIFY(!parleEncore);
    }

    // "Comment dit-on « écureuil » en anglais ?": the title and the question
    // are heard in the French voice, then each answer in the English voice,
    // top row first. Each text is found in the recording, in that order, as
    // the samples of its own voice (nearly the same samples after the sound
    // server's resampling) and not as those of the other voice.
    void deux_langues()
    {
        if (!MoteurEspeak::instance().absence(QStringLiteral("en")).isEmpty())
            QSKIP(qPrintable(QStringLiteral("no English espeak-ng voice: ")
                             + MoteurEspeak::instance().absence(QStringLiteral("en"))));
        FicheQuestion f;
        f.question = QStringLiteral("Comment dit-on écureuil en anglais ?");
        // Words the French voice reads as French (it reads some English
        // words, "butterfly", "cow", with English sounds of its own).
        f.reponses = {QStringLiteral("squirrel"), QStringLiteral("hedgehog"), QStringLiteral("rabbit"),
                      QStringLiteral("frog"), QStringLiteral("duck")};
        FixtureQuestion fx({f});
        brancheLeReel(fx, false);
        fx.etat.lecture_voix = true;
        fx.etat.mise = 2;
        fx.etat.langue_questions[1] = QStringLiteral("fr");
        fx.etat.langue_reponses[1] = QStringLiteral("en");

        const QString fichier = fx.dossier.filePath(QStringLiteral("deux_langues.raw"));
        QProcess parec;
        enregistre(parec, fichier);
        QVERIFY(parec.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fichier).size() >= 2 * kTaux / 5, 15000);

        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        const qsizetype avantOuverture = QFileInfo(fichier).size() / 2;
        struct Texte
        {
            QString texte;
            QString langue;
        };
        // The questionnaire's title as the window reads it: without its
        // two-digit number.
        QList<Texte> textes{{fx.etat.titres_questionnaires[1][1].mid(2), QStringLiteral("fr")},
                            {f.question, QStringLiteral("fr")}};
        for (int r = 0; r < 5; ++r) {
            auto *reponse = q.findChild<QLabel *>(QStringLiteral("etiqu_Réponse(%1)").arg(r));
            if (reponse && reponse->isVisibleTo(&q) && !reponse->text().isEmpty())
                textes.append({reponse->text(), QStringLiteral("en")});
        }
        QCOMPARE(textes.size(), 2 + QuestionPosee::reponses_pour_mise(2));

        // Heard to its end, and the server's latency after it.
        QTRY_VERIFY_WITH_TIMEOUT(premier_son(echantillons(fichier), avantOuverture) >= 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!mVoix->parle(), 30000);
        QTest::qWait(3000);
        parec.terminate();
        QVERIFY(parec.waitForFinished(10000));
        q.reject();

        const QVector<qint16> e = echantillons(fichier);
        qsizetype curseur = premier_son(e, avantOuverture);
        QVERIFY(curseur >= 0);
        curseur = std::max<qsizetype>(0, curseur - kTaux / 10);
        MoteurEspeak &moteur = MoteurEspeak::instance();
        for (const Texte &t : std::as_const(textes)) {
            const QString autre = t.langue == QStringLiteral("fr") ? QStringLiteral("en") : QStringLiteral("fr");
            const QVector<qint16> juste =
                parole(moteur.synthetise(prepare_texte_voix(t.texte, t.langue), mVoix->debit(), t.langue));
            const QVector<qint16> faux =
                parole(moteur.synthetise(prepare_texte_voix(t.texte, autre), mVoix->debit(), autre));
            QVERIFY(!juste.isEmpty() && !faux.isEmpty());
            // The next text begins within two seconds of the end of this one.
            const Trouve bon = cherche(e, juste, curseur, 2 * kTaux);
            const Trouve mauvais = cherche(e, faux, curseur, 2 * kTaux);
            qInfo("\"%s\" (%s): heard %lld ms in, samples alike %.3f; as the %s voice would say it, %.3f",
                  qPrintable(t.texte), qPrintable(t.langue), ms(bon.debut - avantOuverture), bon.correlation,
                  qPrintable(autre), mauvais.correlation);
            QVERIFY2(bon.debut >= curseur && bon.correlation > 0.7 && bon.correlation > mauvais.correlation + 0.2,
                     qPrintable(t.texte));
            curseur = bon.debut + juste.size();
        }
    }
    // A question with a sound of its own (three beeps in place of a cow's
    // "meuh"): the beeps are heard, then the title and the question are read,
    // then the answers. When the sound is named as the question's recording,
    // it says the question itself: the beeps, then the answers at once, and
    // nothing else. Each piece is found in the recording by its samples, one
    // after the other, with no other sound between them.
    void son_de_question_data()
    {
        QTest::addColumn<QString>("nomSon");
        QTest::addColumn<bool>("lue"); // the question read after the sound
        QTest::newRow("son de la question") << QStringLiteral("meuh.wav") << true;
        QTest::newRow("voix de la question") << QStringLiteral("S01_Q001.WAV") << false;
    }
    void son_de_question()
    {
        QFETCH(QString, nomSon);
        QFETCH(bool, lue);

        FicheQuestion f;
        f.question = QStringLiteral("Quel animal fait ce bruit ?");
        f.reponses = {QStringLiteral("la vache"), QStringLiteral("le chat"), QStringLiteral("le chien"),
                      QStringLiteral("le mouton"), QStringLiteral("la poule")};
        f.son = nomSon;
        FixtureQuestion fx({f});
        const QVector<qint16> ton = bips();
        ecrit_octets(fx.son(qPrintable(nomSon)), wav_pcm16(ton, kTaux, 1));
        brancheLeReel(fx, false);
        fx.etat.lecture_voix = true;
        fx.etat.mise = 2;

        const QString fichier = fx.dossier.filePath(QStringLiteral("son_de_question.raw"));
        QProcess parec;
        enregistre(parec, fichier);
        QVERIFY(parec.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(fichier).size() >= 2 * kTaux / 5, 15000);

        SupportQuestion q(fx.contexte);
        q.show();
        QVERIFY(QTest::qWaitForWindowExposed(&q));
        const qsizetype avantOuverture = QFileInfo(fichier).size() / 2;
        QStringList textes;
        if (lue)
            textes << fx.etat.titres_questionnaires[1][1].mid(2) << f.question;
        for (int r = 0; r < 5; ++r) {
            auto *reponse = q.findChild<QLabel *>(QStringLiteral("etiqu_Réponse(%1)").arg(r));
            if (reponse && reponse->isVisibleTo(&q) && !reponse->text().isEmpty())
                textes.append(reponse->text());
        }
        QCOMPARE(textes.size(), (lue ? 2 : 0) + QuestionPosee::reponses_pour_mise(2));

        QTRY_VERIFY_WITH_TIMEOUT(premier_son(echantillons(fichier), avantOuverture) >= 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(mVoix->parle(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!mVoix->parle(), 30000);
        QTest::qWait(3000);
        parec.terminate();
        QVERIFY(parec.waitForFinished(10000));
        q.reject();

        const QVector<qint16> e = echantillons(fichier);
        const qsizetype debut = premier_son(e, avantOuverture);
        QVERIFY(debut >= 0);
        // The beeps first, from the first sound on.
        const Trouve bip = cherche(e, ton, std::max<qsizetype>(avantOuverture, debut - kTaux / 10), kTaux / 5);
        qInfo("beeps heard %lld ms in, samples alike %.3f", ms(bip.debut - avantOuverture), bip.correlation);
        QVERIFY2(bip.debut >= 0 && bip.correlation > 0.8, qPrintable(QString::number(bip.correlation)));
        // A pure pitch looks alike a few periods either way: the first loud
        // frame tells where the beeps begin.
        QVERIFY2(std::abs(bip.debut - debut) < kTaux / 10, qPrintable(QString::number(ms(bip.debut - debut))));
        qsizetype curseur = debut + ton.size();
        MoteurEspeak &moteur = MoteurEspeak::instance();
        for (const QString &t : std::as_const(textes)) {
            const QVector<qint16> juste = parole(moteur.synthetise(prepare_texte_voix(t), mVoix->debit()));
            QVERIFY(!juste.isEmpty());
            // The next text begins within two seconds of the end of the
            // last piece, and nothing else is heard in between.
            const Trouve bon = cherche(e, juste, curseur, 2 * kTaux);
            const qsizetype entre = premier_son(e, curseur + kTaux / 25);
            qInfo("\"%s\": heard %lld ms in, %lld ms after the last piece, samples alike %.3f; "
                  "first sound after the last piece %lld ms in",
                  qPrintable(t), ms(bon.debut - avantOuverture), ms(bon.debut - curseur), bon.correlation,
                  ms(entre - avantOuverture));
            // Lined up within a few frames: the voice may follow the beeps
            // within a few tens of milliseconds.
            QVERIFY2(bon.debut >= curseur - kTaux / 10 && bon.correlation > 0.7, qPrintable(t));
            QVERIFY2(entre >= bon.debut - kTaux / 10, qPrintable(t));
            curseur = bon.debut + juste.size();
        }
        // Nothing after the last answer.
        const qsizetype fin = dernier_son(e);
        qInfo("last sound ends %lld ms after the last answer", ms(fin - curseur));
        QVERIFY2(fin <= curseur + kTaux / 10, qPrintable(QString::number(ms(fin - curseur))));
    }
};

QTEST_MAIN(TestLectureEntendue)
#include "test_lecture_entendue.moc"
