/*
 * Qt tests for RappelMiseAJour, which schedules a March and September update reminder, asks the
 * user and may start an updater, and for Lanceur, which starts files and maps start codes to
 * messages. Each test works in a QTemporaryDir that is deleted when the test ends. FakeMessages
 * records every dialog and hands out queued answers. LanceurEnregistreur records the paths it is
 * asked to open and returns its code field, so no program really starts. A real Lanceur is used
 * only where an actual start is the point of the test.
 */
#include "fakes.h"
#include "fixtures.h"

#include "core/fichiers.h"
#include "lanceur.h"
#include "rappelmiseajour.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kav;
using namespace Qt::Literals::StringLiterals;

namespace {

// Writes the bytes through ecrit_octets and can add owner execute permission. A failing QVERIFY
// here returns only from this helper, so the calling test marks the failure but keeps running.
void ecrit(const QString &chemin, const QByteArray &octets, bool executable = false)
{
    QVERIFY(ecrit_octets(chemin, octets));
    if (executable) {
        QFile f(chemin);
        QVERIFY(f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
    }
}

} // namespace

class TestRappel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The schedule: the recorded day against today, and the next day written.
    void dates_data()
    {
        QTest::addColumn<QString>("contenu"); // "" : no file at all
        QTest::addColumn<QDate>("aujourdhui");
        QTest::addColumn<bool>("du");
        QTest::addColumn<QString>("enregistre"); // "" : the file is left as it was
        // Worked rows: with the key empty on 10 May nothing is due and 21-09-2026 is written. With
        // 21-03-2026 recorded, 22 March is due and moves on to 21-09-2026. With an unreadable
        // value, nothing is due, but the next date is still written.
        QTest::newRow("sans fichier") << QString() << QDate(2026, 5, 10) << false << QString();
        QTest::newRow("sans valeur, mai") << u"[NOTIFICATION_MAJ]\r\n"_s << QDate(2026, 5, 10)
                                          << false << u"21-09-2026"_s;
        QTest::newRow("sans valeur, janvier") << u"[AUTRE]x\r\n"_s << QDate(2026, 1, 3) << false
                                              << u"21-03-2026"_s;
        QTest::newRow("le 21 mars même") << u"[NOTIFICATION_MAJ]21-03-2026\r\n"_s
                                         << QDate(2026, 3, 21) << false << QString();
        QTest::newRow("le 22 mars") << u"[NOTIFICATION_MAJ]21-03-2026\r\n"_s << QDate(2026, 3, 22)
                                    << true << u"21-09-2026"_s;
        QTest::newRow("octobre") << u"[NOTIFICATION_MAJ]21-09-2026\r\n"_s << QDate(2026, 10, 2)
                                 << true << u"21-03-2027"_s;
        QTest::newRow("valeur illisible") << u"[NOTIFICATION_MAJ]bientôt\r\n"_s
                                          << QDate(2026, 10, 2) << false << u"21-03-2027"_s;
    }
    void dates()
    {
        QFETCH(QString, contenu);
        QFETCH(QDate, aujourdhui);
        QFETCH(bool, du);
        QFETCH(QString, enregistre);
        QTemporaryDir dossier;
        const QString fichier = dossier.path() + u"/rappel.dat"_s;
        if (!contenu.isEmpty())
            ecrit(fichier, contenu.toLatin1());
        FakeMessages messages;
        LanceurEnregistreur lanceur(messages);
        RappelMiseAJour rappel(messages, lanceur);
        // The folder is passed with a trailing slash, and the file sits inside it under the name
        // rappel.dat.
        QCOMPARE(rappel.rappel_du(dossier.path() + u"/"_s, aujourdhui), du);
        if (contenu.isEmpty()) {
            QVERIFY(!QFile::exists(fichier));
            return;
        }
        const QString texte = lit_fichier(fichier);
        // An empty enregistre means the file must be byte-for-byte unchanged. Otherwise only the
        // key's value is compared, because the rest of the file may be rewritten.
        if (enregistre.isEmpty())
            QCOMPARE(texte, contenu);
        else
            QCOMPARE(valeur_cle(u"[NOTIFICATION_MAJ]"_s, texte), enregistre);
        // Checking the schedule must never show a dialog, whatever the outcome.
        QVERIFY(messages.appels.isEmpty());
    }

    void question_et_renommage_data()
    {
        QTest::addColumn<Messages::Reponse>("reponse");
        QTest::addColumn<bool>("avecNouveau");
        QTest::newRow("oui, avec la copie neuve") << Messages::Reponse::Oui << true;
        QTest::newRow("oui, sans copie neuve") << Messages::Reponse::Oui << false;
        QTest::newRow("non") << Messages::Reponse::Non << true;
    }
    void question_et_renommage()
    {
        QFETCH(Messages::Reponse, reponse);
        QFETCH(bool, avecNouveau);
        QTemporaryDir programme;
        const QString p = programme.path() + u"/"_s;
        QDir().mkpath(p + u"ressources"_s);
        // The reminder file lives under ressources/ while the updaters sit at the root, so propose
        // gets the two folders as separate arguments.
        ecrit(p + u"ressources/Rappel.dat"_s, "[NOTIFICATION_MAJ]21-03-2026\r\n");
        ecrit(p + u"MiseAJour.exe"_s, "ancien");
        if (avecNouveau)
            ecrit(p + u"MiseAJourB.exe"_s, "nouveau");
        FakeMessages messages;
        // This single queued answer is used by the one question that propose asks.
        messages.reponses << reponse;
        LanceurEnregistreur lanceur(messages);
        RappelMiseAJour rappel(messages, lanceur);
        int pauses = 0;
        // The lambda counts how many times propose calls its pause callback.
        rappel.propose(p + u"ressources/"_s, p, QDate(2026, 4, 1), [&] { ++pauses; });

        QCOMPARE(messages.appels.size(), 1);
        const auto appel = messages.appels.first();
        QCOMPARE(appel.titre, u"KAVRILO"_s);
        QCOMPARE(appel.icone, Messages::Icone::Question);
        QCOMPARE(appel.boutons, Messages::Boutons::OuiNon);
        // The text is compared character for character, so the double space after "vous est" must
        // stay.
        QCOMPARE(appel.texte,
                 u"Des mises à jour pour le logiciel sont peut-être disponibles. Voulez-vous lancer "
                 "le logiciel de mise à jour de l'application?\r\n\r\nCe message de rappel vous est  "
                 "proposé en mars et en septembre de chaque année.\r\nVous pouvez aussi consulter "
                 "le site de l'auteur sur "_s
                     + site_auteur() + u" pour être tenu au courant des nouveautés."_s);
        const bool oui = reponse == Messages::Reponse::Oui;
        QCOMPARE(lanceur.ouverts.size(), oui ? 1 : 0);
        if (oui)
            QCOMPARE(QFileInfo(lanceur.ouverts.first()).fileName(), u"MiseAJour.exe"_s);
        // Worked cases: Oui with MiseAJourB.exe present replaces MiseAJour.exe with "nouveau",
        // removes B and pauses twice. Non keeps "ancien" and leaves B in place.
        const bool renomme = oui && avecNouveau;
        // The expected text ends with \r\n, which ecrit never wrote, so this reflects how
        // lit_fichier returns file text.
        QCOMPARE(lit_fichier(p + u"MiseAJour.exe"_s), renomme ? u"nouveau\r\n"_s : u"ancien\r\n"_s);
        QCOMPARE(QFile::exists(p + u"MiseAJourB.exe"_s), avecNouveau && !renomme);
        QCOMPARE(pauses, renomme ? 2 : 0);
        // The next day stays recorded whatever the answer.
        QCOMPARE(valeur_cle(u"[NOTIFICATION_MAJ]"_s, lit_fichier(p + u"ressources/Rappel.dat"_s)),
                 u"21-09-2026"_s);
    }

    // The newer copy alone is not renamed: the start fails, "Fichier non
    // trouvé" is shown.
    void copie_neuve_seule()
    {
        QTemporaryDir programme;
        const QString p = programme.path() + u"/"_s;
        // 2020 is long past, so the reminder is due, and a single folder serves both for the
        // reminder file and for the programs.
        ecrit(p + u"Rappel.dat"_s, "[NOTIFICATION_MAJ]01-01-2020\r\n");
        ecrit(p + u"MiseAJourB.exe"_s, "nouveau", true);
        FakeMessages messages;
        Lanceur lanceur(messages);
        RappelMiseAJour(messages, lanceur).propose(p, p, QDate(2026, 4, 1));
        // Two dialogs are expected: the question, then the start failure, because MiseAJour.exe is
        // missing.
        QCOMPARE(messages.appels.size(), 2);
        QCOMPARE(messages.appels[1].texte, u"Fichier non trouvé"_s);
        QCOMPARE(messages.appels[1].titre, u"Problème"_s);
        QCOMPARE(messages.appels[1].icone, Messages::Icone::Avertissement);
        // The newer copy is left under its own name.
        QVERIFY(QFile::exists(p + u"MiseAJourB.exe"_s));
    }

    void messages_echec_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("2") << 2 << u"Fichier non trouvé"_s;
        QTest::newRow("3") << 3 << u"Chemin non trouvé"_s;
        QTest::newRow("5") << 5 << u"Accès refusé ou opération interrompue"_s;
        QTest::newRow("8") << 8 << u"Mémoire insuffisante"_s;
        QTest::newRow("11") << 11 << u"Erreur dans le format de fichier"_s;
        QTest::newRow("26") << 26 << u"Une violation de partage est survenue"_s;
        QTest::newRow("27") << 27 << u"Association de fichier incomplète"_s;
        QTest::newRow("28") << 28 << u"DDE Time out"_s;
        QTest::newRow("29") << 29 << u"DDE transaction failed"_s;
        QTest::newRow("30") << 30 << u"DDE busy"_s;
        QTest::newRow("31") << 31 << u"Pas d'extension de fichier ou d'association"_s;
        QTest::newRow("32") << 32 << u"DLL introuvable"_s;
        // Codes with no specific text, such as 0 and 12, fall back to a generic message.
        QTest::newRow("0") << 0 << u"Une erreur est survenue"_s;
        QTest::newRow("12") << 12 << u"Une erreur est survenue"_s;
        QTest::newRow("33") << 33 << QString();
    }
    void messages_echec()
    {
        QFETCH(int, code);
        QFETCH(QString, message);
        FakeMessages messages;
        LanceurEnregistreur lanceur(messages);
        lanceur.code = code;
        // lance_fichier reports success, with no dialog, only for the row whose expected message
        // is empty, which here is code 33.
        QCOMPARE(lanceur.lance_fichier(u"/x"_s), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(messages.appels.isEmpty());
        } else {
            QCOMPARE(messages.textes(), QStringList{message});
            QCOMPARE(messages.appels[0].titre, u"Problème"_s);
            QCOMPARE(messages.appels[0].boutons, Messages::Boutons::Ok);
        }
    }

    // The real start, mapped onto the codes.
    void demarrages_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<int>("code");
        // The rows map real start failures to codes: a missing file gives 2, a missing folder 3, a
        // file without execute permission 5, and an executable in no known format 11.
        QTest::newRow("absent") << u"absent.exe"_s << 2;
        QTest::newRow("dossier absent") << u"nulle/part.exe"_s << 3;
        QTest::newRow("non exécutable") << u"texte.exe"_s << 5;
        QTest::newRow("format inconnu") << u"bizarre.exe"_s << 11;
        QTest::newRow("script") << u"script.sh"_s << int(Lanceur::kSucces);
        // Only script.sh exists on disk, so ouvre has to find the file regardless of letter case.
        QTest::newRow("casse différente") << u"SCRIPT.SH"_s << int(Lanceur::kSucces);
    }
    void demarrages()
    {
        QFETCH(QString, nom);
        QFETCH(int, code);
        QTemporaryDir dossier;
        const QString d = dossier.path() + u"/"_s;
        ecrit(d + u"texte.exe"_s, "rien");
        // 64 bytes of 0x01 with execute permission form no recognisable executable, so the start
        // fails with format code 11.
        ecrit(d + u"bizarre.exe"_s, QByteArray(64, '\x01'), true);
        ecrit(d + u"script.sh"_s, "#!/bin/sh\nexit 0\n", true);
        FakeMessages messages;
        Lanceur lanceur(messages);
        QCOMPARE(lanceur.ouvre(d + nom), code);
    }

    void chemin_de_l_editeur()
    {
        QTemporaryDir dossier;
        ecrit(dossier.path() + u"/editeur"_s, "", true);
        const QString chemin = Lanceur::chemin_editeur(dossier.path());
#ifndef Q_OS_WIN
        // The expected path is checked only off Windows. On Windows the call just has to run.
        QCOMPARE(chemin, dossier.path() + u"/editeur"_s);
#endif
    }
};

// Runs the tests with a QCoreApplication and no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRappel)
#include "test_rappel.moc"
