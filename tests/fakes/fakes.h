#pragma once

// Fakes of the injected services: they record every call and answer from a
// script, so a test can say "the question is answered No" and check the
// exact texts and sounds in order.

#include "core/hasard.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/son.h"
#include "core/voix.h"

#include <QHash>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

class FakeMessages : public Messages
{
public:
    struct Appel
    {
        QString texte;
        Icone icone;
        Boutons boutons;
        QString titre;
        QStringList noms; // the buttons of a choix(), none otherwise
    };

    Reponse affiche(const QString &texte, Icone icone, Boutons boutons,
                    const QString &titre) override;
    QString saisie(const QString &invite, const QString &titre,
                   const QString &defaut = QString()) override;
    void bip() override { ++bips; }
    // Answers from `choixScriptes` in order (an index), else the last button.
    int choix(const QString &texte, Icone icone, const QStringList &boutons,
              const QString &titre) override;

    // Scripted answers, used in order; when empty, Ok/Oui... gives
    // `reponseParDefaut` (Ok for an OK-only box).
    QQueue<Reponse> reponses;
    Reponse reponseParDefaut = Reponse::Oui;
    QQueue<QString> saisies;
    QQueue<int> choixScriptes;
    // Called while a box is "shown", for tests that look at the windows then.
    std::function<void(const Appel &)> pendant;

    QList<Appel> appels;
    QStringList invites;
    QStringList defauts; // the text each input box was opened with
    int bips = 0;

    QStringList textes() const;
};

// Draws from a script of values in [0, 1); once the script is used up, draws
// from a seeded generator.
class FakeHasard : public Hasard
{
public:
    explicit FakeHasard(unsigned graine = 1) : mSecours(graine) {}
    double uniforme() override;
    int entier(int n) override;

    QQueue<double> valeurs;

private:
    HasardStandard mSecours;
};

class FakeLecteur : public LecteurSon
{
public:
    struct Appel
    {
        QString chemin; // empty for a pause
        bool attendre = false;
        int pauseMs = 0;
    };

    void joue(const QString &chemin, bool attendre) override;
    void pause(int ms) override;
    void arrete() override { ++arrets; }

    // The file names played (no folder), pauses as "(pause)".
    QStringList noms() const;

    QList<Appel> appels;
    int arrets = 0;
    std::function<void(const Appel &)> pendant;

    // A scripted action run in the middle of call number `appel` (from 0)
    // of joue or pause: a key or a click that the user makes then. It is
    // told whether the call is a pause, during which window events run, or
    // a sound, during which they wait.
    struct Action
    {
        int appel = -1;
        std::function<void(bool pause)> faire;
    };
    Action action;

private:
    void enregistre(const Appel &appel);
};

class FakeHorloge : public Horloge
{
public:
    QDateTime maintenant() const override { return instant; }
    QDateTime instant = QDateTime(QDate(2026, 5, 4), QTime(10, 30));
};

// Records what is said. With `automatique`, each text is heard whole on the
// next turn of the event loop (its `fini` then runs); otherwise the test ends
// the text being said with termine().
class FakeVoix : public Voix
{
public:
    QString absence() const override { return raisonAbsence; }
    QString absence_langue(const QString &langue) const override;
    void dit(const QString &texte, std::function<void()> fini = {},
             const QString &langue = QString()) override;
    void prepare() override { ++preparations; }
    void arrete() override;
    bool parle() const override { return mParle; }
    // Writes a short tone WAV (a real file that the WAV readers accept), one
    // tenth of a second per word, unless `refusEnregistrement` is set.
    bool enregistre(const QString &texte, const QString &chemin,
                    QString *erreur = nullptr, const QString &langue = QString()) override;
    void setDebit(int motsParMinute) override { mDebit = motsParMinute; }
    int debit() const override { return mDebit; }

    // Ends the text being said as if it had been heard whole.
    void termine();

    QString raisonAbsence;
    bool automatique = true;
    QString refusEnregistrement;
    QStringList dits;            // every text dit() was given, in order
    QStringList langues;         // the language of each, "fr" for none named
    QStringList languesEnregistrees; // the language of each recording
    // Languages this voice lacks (code -> reason), on top of raisonAbsence.
    QHash<QString, QString> languesAbsentes;
    QStringList enregistrements; // every path written
    int arrets = 0;              // arrete() calls
    int preparations = 0;        // prepare() calls
    std::function<void(const QString &)> pendant; // run inside each dit()

private:
    bool mParle = false;
    int mDebit = kDebitEnfants;
    unsigned mNumero = 0; // the text being said, so a late finish is ignored
    std::function<void()> mFini;
};

// Records the documents it is asked to open, and answers `reponse`.
class FakeDocuments : public OuvreurDocuments
{
public:
    bool ouvre(const QString &chemin) override
    {
        ouverts << chemin;
        return reponse;
    }
    QStringList ouverts;
    bool reponse = true;
};

// All the fakes, and the Services that point at them.
struct FakeServices
{
    FakeMessages messages;
    FakeHasard hasard;
    FakeLecteur lecteur;
    FakeHorloge horloge;
    FakeVoix voix;
    FakeDocuments documents;
    Services services() { return {&messages, &hasard, &lecteur, &horloge, &voix, &documents}; }
};

} // namespace kav
