// The sound module as the game loads it (ModuleSonore): nothing of it before
// the first sound, then the real player and the real voice through it, heard
// on a sound server of our own (a null sink whose monitor parec records).
// Without the module, the game stays silent and the voice says why. And the
// game's program itself needs neither Qt Multimedia nor the speech engine.

#include "serveurson.h"

#include "core/modulesonore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;
using namespace kav;

namespace {

constexpr int kTaux = 22050;

// A mono 16-bit WAV of a 440 Hz tone, ms long.
QByteArray wav_la(int ms)
{
    const int n = kTaux * ms / 1000;
    QByteArray donnees(n * 2, '\0');
    for (int i = 0; i < n; ++i) {
        const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440.0 * i / kTaux));
        std::memcpy(donnees.data() + 2 * i, &v, 2);
    }
    const auto mot = [](quint32 v, int octets) {
        QByteArray b;
        for (int i = 0; i < octets; ++i)
            b.append(char((v >> (8 * i)) & 0xff));
        return b;
    };
    return "RIFF" + mot(quint32(36 + donnees.size()), 4) + "WAVEfmt " + mot(16, 4) + mot(1, 2) + mot(1, 2)
           + mot(kTaux, 4) + mot(kTaux * 2, 4) + mot(2, 2) + mot(16, 2) + "data"
           + mot(quint32(donnees.size()), 4) + donnees;
}

// The loudest 20 ms of a raw mono 16-bit recording, as a root mean square.
double plus_fort(const QByteArray &brut)
{
    const qsizetype n = brut.size() / 2;
    const auto *e = reinterpret_cast<const qint16 *>(brut.constData());
    const qsizetype trame = kTaux / 50;
    double max = 0;
    for (qsizetype d = 0; d + trame <= n; d += trame) {
        double somme = 0;
        for (qsizetype i = d; i < d + trame; ++i)
            somme += double(e[i]) * e[i];
        max = std::max(max, std::sqrt(somme / double(trame)));
    }
    return max;
}

} // namespace

class TestModuleSonore : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    ServeurSonEssai mPulse;
    bool mServeur = false;

    QByteArray enregistre_pendant(const std::function<void()> &action)
    {
        QProcess parec;
        parec.start(u"parec"_s, {u"--device=nul.monitor"_s, u"--format=s16le"_s,
                                 u"--rate=%1"_s.arg(kTaux), u"--channels=1"_s, u"--raw"_s,
                                 u"--latency-msec=20"_s});
        if (!parec.waitForStarted())
            return {};
        QTest::qWait(300);
        action();
        QTest::qWait(300);
        parec.terminate();
        parec.waitForFinished(5000);
        return parec.readAllStandardOutput();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", mRacine.path().toLocal8Bit());
        // A sound server of our own, before the module starts Qt Multimedia.
        bool outils = true;
        for (const char *programme : {"pulseaudio", "pactl", "parec"})
            outils = outils && !QStandardPaths::findExecutable(QLatin1String(programme)).isEmpty();
        if (outils) {
            const QString erreur = mPulse.demarre(mRacine.path(), false);
            QVERIFY2(erreur.isEmpty(), qPrintable(erreur));
            mServeur = true;
        }
    }

    void cleanupTestCase() { mPulse.arrete(); }

    // The game's program is linked without the sound libraries: they would
    // be loaded, and their symbols bound, before its first window.
    void jeuSansBibliothequesDuSon()
    {
        QFile jeu(QCoreApplication::applicationDirPath() + u"/Kavrilo"_s);
        QVERIFY2(jeu.open(QIODevice::ReadOnly), qPrintable(jeu.fileName()));
        const QByteArray octets = jeu.readAll();
        QVERIFY(octets.contains("libQt6Widgets.so"));
        QVERIFY(!octets.contains("libQt6Multimedia.so"));
        QVERIFY(!octets.contains("libespeak-ng.so"));
    }

    // A pause and a stop before any sound leave the module unloaded; the
    // first sound loads it, and the tone is heard whole through it.
    void premierSonChargeLeModule()
    {
        ModuleSonore module(ModuleSonore::chemin_par_defaut());
        module.lecteur().arrete();
        module.voix().arrete();
        QVERIFY(!module.voix().parle());
        QElapsedTimer pause;
        pause.start();
        module.lecteur().pause(50);
        QVERIFY(pause.elapsed() >= 45);
        QVERIFY(!module.charge());

        const QString la = mRacine.filePath(u"LA.WAV"_s);
        QFile f(la);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wav_la(600));
        f.close();
        if (!mServeur) {
            module.lecteur().joue(la, true);
            QVERIFY2(module.charge(), qPrintable(module.erreur()));
            QSKIP("pulseaudio, pactl or parec is not installed (scripts/installe.sh installs them)");
        }
        QElapsedTimer joue;
        const QByteArray brut = enregistre_pendant([&] {
            joue.start();
            module.lecteur().joue(la, true);
            QVERIFY(joue.elapsed() >= 550); // waited for the whole tone
        });
        QVERIFY2(module.charge(), qPrintable(module.erreur()));
        QVERIFY2(plus_fort(brut) > 2000, qPrintable(QString::number(plus_fort(brut))));
    }

    // The voice of the module speaks aloud, and writes a recording.
    void voixParLeModule()
    {
        ModuleSonore module(ModuleSonore::chemin_par_defaut());
        if (!module.voix().absence().isEmpty())
            QSKIP(qPrintable(u"no French voice here: "_s + module.voix().absence()));
        const QString fichier = mRacine.filePath(u"bonjour.wav"_s);
        QString erreur;
        QVERIFY2(module.voix().enregistre(u"Bonjour les enfants"_s, fichier, &erreur), qPrintable(erreur));
        QVERIFY(QFileInfo(fichier).size() > 10000);
        if (!mServeur)
            QSKIP("no sound server of our own here");
        bool fini = false;
        const QByteArray brut = enregistre_pendant([&] {
            module.voix().dit(u"Bonjour les enfants"_s, [&fini] { fini = true; });
            QTRY_VERIFY_WITH_TIMEOUT(fini, 10000);
        });
        QVERIFY2(plus_fort(brut) > 500, qPrintable(QString::number(plus_fort(brut))));
    }

    // A broken installation: no module. Nothing plays, nothing hangs, and
    // the voice gives the reason in French.
    void sansModule()
    {
        ModuleSonore module(mRacine.filePath(u"absent/kavsonore"_s));
        QElapsedTimer t;
        t.start();
        module.lecteur().joue(mRacine.filePath(u"LA.WAV"_s), true);
        QVERIFY(!module.charge());
        QVERIFY(module.voix().absence().contains(u"module de son"_s));
        QVERIFY(module.voix().absence_langue(u"en"_s).contains(u"module de son"_s));
        QVERIFY(!module.voix().dit_suite({u"Un"_s, u"Deux"_s}, {}, {}));
        QString erreur;
        QVERIFY(!module.voix().enregistre(u"Bonjour"_s, mRacine.filePath(u"x.wav"_s), &erreur));
        QCOMPARE(erreur, module.erreur());
        QVERIFY(!QFile::exists(mRacine.filePath(u"x.wav"_s)));
    }
};

QTEST_GUILESS_MAIN(TestModuleSonore)
#include "test_module_sonore.moc"
