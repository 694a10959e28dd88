// The game's sound and picture services: the interface sounds and their
// pause, the win and lose pools drawn uniformly, theme sounds, and the
// interface pictures reported once when missing.

#include "fakes.h"
#include "service.h"

#include "core/langueinterface.h"
#include "core/son.h"
#include "ui/application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;

namespace {

void touche(const QString &chemin)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

// A Service over a resources folder, with fake messages and sound.
struct Banc
{
    explicit Banc(const QString &ressources)
        : sons(fakes.lecteur, fakes.hasard)
        , service(fakes.messages, sons)
    {
        sons.setDossierRessources(ressources);
    }
    FakeServices fakes;
    Sonorisation sons;
    Service service;
};

} // namespace

class TestServicesJeu : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mDossier;
    QString mRessources;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(mDossier.isValid());
        mRessources = mDossier.path() + QStringLiteral("/ressources/");
        QVERIFY(QDir().mkpath(mRessources));
        for (const char *nom : {"GAGN_1.WAV", "gagn_2.wav", "Gagn_3.wav", "perd_1.wav",
                                "SILENCE.WAV", "autre.wav", "C001.TXT", "c002.txt"})
            touche(mRessources + QLatin1String(nom));
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(mRessources + QStringLiteral("PAL16.BMP"), "BMP"));
    }

    // A sound of the resources folder plays (any case) when the switch is on;
    // otherwise, or when missing, it becomes the short pause.
    void joue_son_data()
    {
        QTest::addColumn<bool>("actif");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("attendre");
        QTest::addColumn<QString>("entendu");
        QTest::newRow("present") << true << QStringLiteral("silence.wav") << true
                                 << QStringLiteral("SILENCE.WAV");
        QTest::newRow("sans attendre") << true << QStringLiteral("SILENCE.WAV") << false
                                       << QStringLiteral("SILENCE.WAV");
        QTest::newRow("absent") << true << QStringLiteral("INTRO.WAV") << true
                                << QStringLiteral("(pause)");
        QTest::newRow("coupé") << false << QStringLiteral("SILENCE.WAV") << true
                               << QStringLiteral("(pause)");
    }
    void joue_son()
    {
        QFETCH(bool, actif);
        QFETCH(QString, nom);
        QFETCH(bool, attendre);
        QFETCH(QString, entendu);
        FakeLecteur lecteur;
        FakeHasard hasard;
        Sonorisation sons(lecteur, hasard);
        sons.setDossierRessources(mRessources);
        sons.setSonActif(actif);
        sons.joue_son(nom, attendre);
        QCOMPARE(lecteur.noms(), QStringList{entendu});
        const FakeLecteur::Appel &appel = lecteur.appels.first();
        if (entendu == QStringLiteral("(pause)")) {
            QVERIFY(appel.pauseMs >= 250 && appel.pauseMs <= 350);
        } else {
            QCOMPARE(appel.attendre, attendre);
        }
    }

    // Theme sounds ignore the switch; a missing one plays nothing and only
    // stops the sound still playing.
    void joue_fichier()
    {
        FakeLecteur lecteur;
        FakeHasard hasard;
        Sonorisation sons(lecteur, hasard);
        sons.setDossierRessources(mRessources);
        sons.setSonActif(false);
        sons.joue_fichier(mRessources + QStringLiteral("perd_1.WAV"), false);
        QCOMPARE(lecteur.noms(), QStringList{QStringLiteral("perd_1.wav")});
        QCOMPARE(lecteur.appels.first().attendre, false);
        sons.joue_fichier(mRessources + QStringLiteral("absent.wav"), true);
        sons.joue_fichier(QString(), true);
        QCOMPARE(lecteur.appels.size(), 1);
        QCOMPARE(lecteur.arrets, 2);
    }

    // The pools list the matching names of the resources folder, sorted
    // without regard to case; the circuit list takes "*.txt" of a folder.
    void pools()
    {
        Banc banc(mRessources);
        Service &service = banc.service;
        const FakeMessages &messages = banc.fakes.messages;
        QCOMPARE(service.liste_gagnes(), (QStringList{QStringLiteral("GAGN_1.WAV"),
                                                       QStringLiteral("gagn_2.wav"),
                                                       QStringLiteral("Gagn_3.wav")}));
        QCOMPARE(service.liste_perdus(), QStringList{QStringLiteral("perd_1.wav")});
        QCOMPARE(service.liste_fichiers(mRessources),
                 (QStringList{QStringLiteral("C001.TXT"), QStringLiteral("c002.txt")}));
    }

    // Each sound of a pool is drawn as often as the others, the first and
    // the last included; an empty pool is silent and makes no pause.
    void son_au_hasard_data()
    {
        QTest::addColumn<int>("taille");
        QTest::newRow("un") << 1;
        QTest::newRow("deux") << 2;
        QTest::newRow("trois") << 3;
        QTest::newRow("cinq") << 5;
    }
    void son_au_hasard()
    {
        QFETCH(int, taille);
        QStringList pool;
        for (int i = 0; i < taille; ++i)
            pool.append(QStringLiteral("gagn_%1.wav").arg(i + 1));
        FakeLecteur lecteur;
        HasardStandard hasard(12345);
        Sonorisation sons(lecteur, hasard);
        sons.setDossierRessources(mRessources);
        QHash<QString, int> tirages;
        sons.son_au_hasard({});
        QVERIFY(lecteur.appels.isEmpty());
        for (const QString &nom : pool)
            touche(mRessources + nom);
        const int tours = 6000;
        for (int i = 0; i < tours; ++i)
            sons.son_au_hasard(pool);
        for (const FakeLecteur::Appel &a : lecteur.appels) {
            QVERIFY(a.attendre);
            ++tirages[QFileInfo(a.chemin).fileName().toLower()];
        }
        const double attendu = double(tours) / taille;
        for (const QString &nom : pool) {
            const int n = tirages.value(nom);
            QVERIFY2(qAbs(n - attendu) < attendu * 0.1,
                     qPrintable(QStringLiteral("%1 tiré %2 fois").arg(nom).arg(n)));
        }
    }

    // A picture resolves whatever its case; a missing one is reported once,
    // naming the file, and gives an empty picture.
    void charge_image()
    {
        Banc banc(mRessources);
        Service &service = banc.service;
        const FakeMessages &messages = banc.fakes.messages;
        const QPixmap image = service.charge_image(QStringLiteral("pal16.bmp"));
        QCOMPARE(image.size(), QSize(20, 10));
        QVERIFY(messages.appels.isEmpty());
        for (int i = 0; i < 3; ++i)
            QVERIFY(service.charge_image(QStringLiteral("btnch1.BMP")).isNull());
        QVERIFY(service.charge_image(QStringLiteral("BTNCH1.bmp")).isNull());
        QCOMPARE(messages.appels.size(), 1);
        QVERIFY(messages.appels.first().texte.contains(QStringLiteral("btnch1.BMP")));
        QCOMPARE(messages.appels.first().boutons, Messages::Boutons::Ok);
    }

    // In English the pictures with words come from en/ (any case), with
    // its own finer sets; one missing there is the French one, and the
    // French game never looks there.
    void charge_image_de_la_langue()
    {
        QTemporaryDir dossier;
        QVERIFY(dossier.isValid());
        const QString ressources = dossier.path() + QStringLiteral("/ressources/");
        QVERIFY(QDir().mkpath(ressources + QStringLiteral("EN/X2")));
        const auto ecrit = [](const QString &chemin, QSize taille, QColor couleur) {
            QImage image(taille, QImage::Format_RGB32);
            image.fill(couleur);
            QVERIFY(image.save(chemin, "BMP"));
        };
        ecrit(ressources + QStringLiteral("BTNQUITA.BMP"), QSize(20, 10), Qt::red);
        ecrit(ressources + QStringLiteral("EN/btnquita.bmp"), QSize(20, 10), Qt::blue);
        ecrit(ressources + QStringLiteral("EN/X2/btnquita.bmp"), QSize(40, 20), Qt::green);
        ecrit(ressources + QStringLiteral("TACOT.BMP"), QSize(8, 6), Qt::yellow);
        QVERIFY(QDir().mkpath(ressources + QStringLiteral("x2")));
        ecrit(ressources + QStringLiteral("x2/BTNQUITA.BMP"), QSize(40, 20), Qt::red);

        struct Langue
        {
            explicit Langue(const char *code) { fixe_langue_interface(QLatin1String(code)); }
            ~Langue() { fixe_langue_interface(QStringLiteral("fr")); }
        };
        const auto couleur = [](const QPixmap &p) { return p.toImage().pixelColor(1, 1); };
        Banc banc(ressources);
        Service &service = banc.service;
        {
            Langue anglais("en");
            QCOMPARE(couleur(service.charge_image(QStringLiteral("BTNQUITA.BMP"))), QColor(Qt::blue));
            QCOMPARE(couleur(service.charge_image(QStringLiteral("tacot.bmp"))), QColor(Qt::yellow));
            fixe_echelle(2.0);
            const QPixmap fine = service.charge_image(QStringLiteral("BTNQUITA.BMP"));
            fixe_echelle(1.0);
            QCOMPARE(couleur(fine), QColor(Qt::green));
        }
        QCOMPARE(couleur(service.charge_image(QStringLiteral("BTNQUITA.BMP"))), QColor(Qt::red));
        fixe_echelle(2.0);
        const QPixmap fine = service.charge_image(QStringLiteral("BTNQUITA.BMP"));
        fixe_echelle(1.0);
        QCOMPARE(couleur(fine), QColor(Qt::red));
        QVERIFY(banc.fakes.messages.appels.isEmpty());
    }

    // The eight button pictures are built into the program, 42 x 38, and two
    // that differ (normal and pressed, on and off) are not the same picture.
    void dessins()
    {
        Banc banc{QString()};
        Service &service = banc.service;
        const FakeMessages &messages = banc.fakes.messages;
        for (const QPixmap &p : {service.Dessin_aide(), service.Dessin_AideE(), service.Dessin_son(),
                                 service.dessin_SonE(), service.Dessin_quitter(),
                                 service.Dessin_quitterE(), service.Dessin_paron(),
                                 service.Dessin_paroff()})
            QCOMPARE(p.size(), QSize(42, 38));
        QVERIFY(service.Dessin_aide().toImage() != service.Dessin_AideE().toImage());
        QVERIFY(service.Dessin_son().toImage() != service.dessin_SonE().toImage());
        QVERIFY(service.Dessin_paron().toImage() != service.Dessin_paroff().toImage());
        QVERIFY(messages.appels.isEmpty());
    }
};

QTEST_MAIN(TestServicesJeu)
#include "test_services_jeu.moc"
