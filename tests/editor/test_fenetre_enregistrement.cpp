// The recording window driven with a scripted source in place of the
// microphone: Space starts and stops, silence is trimmed, two minutes at
// most, "Garder" stores the WAV under the question's name.

#include "medias/fenetreenregistrement.h"
#include "medias/ouvrir.h"
#include "medias/sourceson.h"

#include "core/formatwav.h"
#include "fakes.h"
#include "medias.h"
#include "outils.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace kav;
using namespace kav::essai;

namespace {

// A SourceSon whose samples come from the test: demarre keeps the rate and the callback the window
// hands over, and envoie pushes 16-bit mono samples through that callback.
class SourceScriptee : public SourceSon
{
public:
    explicit SourceScriptee(QString raison = QString()) : mRaison(std::move(raison)) {}
    QString indisponible() const override { return mRaison; }
    // Counts every start so rienEntendu can check that recording again calls demarre a second
    // time; it always reports success.
    bool demarre(int frequence, Reception reception) override
    {
        mFrequence = frequence;
        mReception = std::move(reception);
        ++mDemarrages;
        return true;
    }
    // Clearing the callback also ends any envoie loop under way, since that loop checks mReception
    // on each sample.
    void arrete() override { mReception = nullptr; }

    // Milliseconds of a 440 Hz tone at a peak level in dBFS (-200: silence),
    // handed over in chunks of 100 ms as a device does.
    void envoie(int ms, double dbfs)
    {
        // dBFS to linear peak: -6 gives 32767 × 10^(-0.3) ≈ 16422 and -10 about 10362, while -200
        // or lower gives exact zeros.
        const double crete = dbfs <= -200 ? 0.0 : 32767.0 * std::pow(10.0, dbfs / 20.0);
        QByteArray morceau;
        // At 22050 Hz, 500 ms is 11025 samples, and 300 ms is 6615.
        const int n = mFrequence * ms / 1000;
        for (int i = 0; i < n && mReception; ++i) {
            // mEnvoyes is never reset, so the sine's phase carries on across calls instead of
            // jumping back to zero.
            ajoute16(morceau, static_cast<quint16>(static_cast<qint16>(
                                  std::lround(crete * std::sin(2 * M_PI * 440.0 * mEnvoyes++ / mFrequence)))));
            // A chunk is sent once it holds 100 ms of 2-byte samples (22050 / 10 × 2 = 4410
            // bytes), and the last, shorter chunk is sent too.
            if (morceau.size() >= mFrequence / 10 * 2 || i == n - 1) {
                mReception(morceau);
                morceau.clear();
            }
        }
    }

    QString mRaison;
    int mFrequence = 0;
    int mDemarrages = 0;
    qint64 mEnvoyes = 0;
    Reception mReception;
};

} // namespace

class TestFenetreEnregistrement : public QObject
{
    Q_OBJECT

    QTemporaryDir mRacine;
    FakeServices mFakes;
    EtatEditeur mEtat;
    ContexteEditeur mContexte;
    // Points into the source owned by the latest window from fenetre(), so it is only usable while
    // that window lives.
    SourceScriptee *mSource = nullptr;

    // Each call makes a fresh source and gives it to the window, keeping a pointer to drive it.
    std::unique_ptr<FenetreEnregistrement> fenetre(const QString &nom = QStringLiteral("S03_Q012.WAV"))
    {
        auto source = std::make_unique<SourceScriptee>();
        mSource = source.get();
        auto f = std::make_unique<FenetreEnregistrement>(mContexte, nom, std::move(source));
        f->show();
        return f;
    }
    QPushButton *bouton(QWidget *w, const char *nom)
    {
        // Buttons are found by object name, so renaming one in the window breaks these lookups.
        return w->findChild<QPushButton *>(QString::fromUtf8(nom));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The folders remembered for copy mode go to Qt's test area, not the
        // user's settings.
        QStandardPaths::setTestModeEnabled(true);
        // The fake services and the editor state are shared by every test; init() resets their
        // contents.
        mContexte.services = mFakes.services();
        mContexte.etat = &mEtat;
    }

    void init()
    {
        mEtat = EtatEditeur();
        mEtat.dossierSons = mRacine.path() + QStringLiteral("/THEME/SON/");
        // Removing THEME clears sounds left by earlier tests, so no file is there to make garde
        // ask about replacing it.
        QDir(mRacine.path() + QStringLiteral("/THEME")).removeRecursively();
        mFakes.messages.appels.clear();
        mFakes.messages.reponses.clear();
        mFakes.lecteur.appels.clear();
    }

    void enregistreEtGarde()
    {
        auto f = fenetre();
        QVERIFY(!bouton(f.get(), "btn_garder")->isEnabled());
        // Space sent to a focused button still starts the recording.
        QTest::keyClick(bouton(f.get(), "btn_annuler"), Qt::Key_Space);
        QCOMPARE(f->etat(), FenetreEnregistrement::Etat::EnCours);
        QVERIFY(mSource->mFrequence >= 22050);
        // One second of silence, half a second of tone at -6 dBFS, then one second of silence.
        mSource->envoie(1000, -200);
        mSource->envoie(500, -6);
        mSource->envoie(1000, -200);
        QTest::keyClick(f.get(), Qt::Key_Space);
        QCOMPARE(f->etat(), FenetreEnregistrement::Etat::Fini);
        // 0.5 s of voice and 100 ms of quiet on each side.
        QVERIFY2(std::abs(f->echantillons().size() * 1000 / 22050 - 700) <= 3,
                 qPrintable(QString::number(f->echantillons().size())));
        // Listening goes through the fake player, which logs exactly one call.
        bouton(f.get(), "btn_écouter")->click();
        QCOMPARE(mFakes.lecteur.appels.size(), 1);
        bouton(f.get(), "btn_garder")->click();
        QCOMPARE(f->result(), int(QDialog::Accepted));
        const QString chemin = mEtat.dossierSons + QStringLiteral("S03_Q012.WAV");
        QFile wav(chemin);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        // The saved file is read back: 16-bit mono PCM at 22050 Hz, with the same trimmed length
        // of about 700 ms.
        const EnteteWav e = lit_entete_wav(wav);
        QCOMPARE(e.format, quint16(EnteteWav::Pcm));
        QCOMPARE(e.bits, quint16(16));
        QCOMPARE(e.canaux, quint16(1));
        QCOMPARE(e.frequence, quint32(22050));
        QVERIFY(std::abs(duree_entete_wav(e) - 700) <= 3);
    }

    void deuxMinutesAuPlus()
    {
        auto f = fenetre();
        f->enregistre();
        // Up to 125 s of loud tone; the loop stops as soon as the window leaves EnCours, so the
        // cap itself must end the recording.
        for (int s = 0; s < 125 && f->etat() == FenetreEnregistrement::Etat::EnCours; ++s)
            mSource->envoie(1000, -10);
        QCOMPARE(f->etat(), FenetreEnregistrement::Etat::Fini);
        // 120 s × 22050 Hz = 2,646,000 samples, exactly, with nothing past the cap.
        QCOMPARE(f->echantillons().size(), qsizetype(120) * 22050);
    }

    void rienEntendu()
    {
        auto f = fenetre();
        f->enregistre();
        // Two seconds at -55 dBFS count as silence, so trimming leaves no samples.
        mSource->envoie(2000, -55);
        f->arrete();
        QVERIFY(f->echantillons().isEmpty());
        QVERIFY(!bouton(f.get(), "btn_garder")->isEnabled());
        QVERIFY(!bouton(f.get(), "btn_écouter")->isEnabled());
        QVERIFY(f->findChild<QLabel *>(QStringLiteral("Etiq_info"))->text().startsWith(
            QStringLiteral("Rien n'a été entendu")));
        // Recording again starts afresh.
        f->enregistre();
        QCOMPARE(mSource->mDemarrages, 2);
        QCOMPARE(f->etat(), FenetreEnregistrement::Etat::EnCours);
    }

    void remplacerDemande()
    {
        // The file there differs from the question's name only in letter case.
        QVERIFY(ecrit(mEtat.dossierSons + QStringLiteral("s03_q012.wav"), wav_valide()));
        auto f = fenetre();
        f->enregistre();
        mSource->envoie(300, -6);
        f->arrete();
        // No is queued before the click: the window stays open and the existing file is left as it
        // was.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Non);
        bouton(f.get(), "btn_garder")->click();
        QCOMPARE(mFakes.messages.appels.size(), 1);
        // The prompt starts with "Remplacer", a CRLF, then the name being saved.
        QVERIFY(mFakes.messages.appels.first().texte.startsWith(QStringLiteral("Remplacer\r\nS03_Q012.WAV  ")));
        QVERIFY(f->isVisible());
        QCOMPARE(lit(mEtat.dossierSons + QStringLiteral("s03_q012.wav")), wav_valide());
        // Yes: written over the file there, under its own name.
        mFakes.messages.reponses.enqueue(Messages::Reponse::Oui);
        bouton(f.get(), "btn_garder")->click();
        QCOMPARE(f->result(), int(QDialog::Accepted));
        // On Yes the window takes the existing file's spelling of the name.
        QCOMPARE(f->nom(), QStringLiteral("s03_q012.wav"));
        QVERIFY(lit(mEtat.dossierSons + QStringLiteral("s03_q012.wav")) != wav_valide());
        // Only one file remains, with no upper-case copy next to it.
        QCOMPARE(QDir(mEtat.dossierSons).entryList(QDir::Files), QStringList{QStringLiteral("s03_q012.wav")});
    }

    // The sound picker's "Enregistrer...": with no input device it says why;
    // with one, the sound kept is the one chosen.
    void depuisLeSelecteur()
    {
        QDir().mkpath(mEtat.dossierSons);
        // First pass with no input device, second with one.
        for (const bool micro : {false, true}) {
            mFakes.messages.appels.clear();
            mEtat.filtreMedia = QStringLiteral("*.WAV");
            Ouvrir ouvrir(mContexte, Ouvrir::Mode::Media);
            const QString raison = QStringLiteral("Aucun micro n'est disponible.");
            SourceScriptee *derniere = nullptr;
            // derniere is captured by reference so the modal callback can reach the source the
            // picker just built.
            ouvrir.setFabriqueSource([&derniere, micro, raison]() -> std::unique_ptr<SourceSon> {
                auto s = std::make_unique<SourceScriptee>(micro ? QString() : raison);
                derniere = s.get();
                return s;
            });
            ouvrir.permetEnregistrement(QStringLiteral("S01_Q002_AIDE.WAV"));
            ouvrir.show();
            auto *b = bouton(&ouvrir, "btn_enregistrer");
            QVERIFY(b->isVisible());
            QCOMPARE(b->text(), QStringLiteral("Enregistrer..."));
            // The tooltip carries the reason only when the device is missing.
            QCOMPARE(b->toolTip(), micro ? QString() : raison);
            if (!micro) {
                b->click();
                QCOMPARE(mFakes.messages.textes(), QStringList{raison});
                QVERIFY(ouvrir.isVisible());
                // Nothing chosen yet: the field keeps its sound.
                QVERIFY(!ouvrir.choix());
                continue;
            }
            // Runs on the window named "enregistrement" when it opens: 400 ms of tone, stop, then
            // keep.
            quandModal(QStringLiteral("enregistrement"), [&derniere](QWidget *w) {
                auto *f = static_cast<FenetreEnregistrement *>(w);
                f->enregistre();
                derniere->envoie(400, -6);
                f->arrete();
                f->garde();
            });
            b->click();
            // The chosen sound is the name given to permetEnregistrement, the picker closes, and
            // the file is on disk.
            QCOMPARE(ouvrir.choix(), std::optional<QString>(QStringLiteral("S01_Q002_AIDE.WAV")));
            QVERIFY(!ouvrir.isVisible());
            QVERIFY(QFileInfo::exists(mEtat.dossierSons + QStringLiteral("S01_Q002_AIDE.WAV")));
        }
    }
};

QTEST_MAIN(TestFenetreEnregistrement)
#include "test_fenetre_enregistrement.moc"
