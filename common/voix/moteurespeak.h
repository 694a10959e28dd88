#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>

namespace kav {

// The speech engine (libespeak-ng) inside the process, with its French
// voice and the voices of the languages themes may be written in
// (langues.h): each text is said by the voice of the language given, never
// by another. The library keeps global state, so there is one engine for the
// process and every call goes through its lock: the voice synthesises on
// its own thread while a test asks for phonemes on another.
class MoteurEspeak
{
public:
    // The engine, for the data folder given at the first call (empty:
    // ESPEAK_DATA_PATH or the system's espeak-ng-data). Later calls get the
    // same engine, whatever folder they name. It starts reading its data
    // at its first text, or at demarre().
    static MoteurEspeak &instance(const QString &dossierDonnees = QString());

    MoteurEspeak(const MoteurEspeak &) = delete;
    MoteurEspeak &operator=(const MoteurEspeak &) = delete;

    // Why the engine cannot speak French (no data, no French voice), in
    // French; empty when it can. Known from the data files until the engine
    // has started; a start that fails then gives its own reason. Never
    // waits for a synthesis under way.
    QString absence() const;
    // Why the engine cannot speak a language (the engine absent, the
    // language unknown, its dictionary or voice missing), in French; empty
    // when it can. French is absence().
    QString absence(const QString &langue);
    // Starts the engine now if it has not started. Takes the engine's lock
    // for as long as its data take to read: call it from a worker thread,
    // so that the first text does not wait for it.
    void demarre();
    // Samples a second (mono, 16-bit); 0 when absent. Starts the engine.
    int frequence();

    // Rates the engine takes, in words a minute.
    static constexpr int kDebitMin = 80;
    static constexpr int kDebitMax = 450;
    static int borne_debit(int motsParMinute);

    // Receives the samples as they are made; returns false to stop there.
    using Morceau = std::function<bool(const qint16 *echantillons, int nombre)>;
    // Speaks the text as it is (see prepare_texte_voix for the forms to
    // prepare first) with the voice of the language (a code of langues.h;
    // empty: French) at the rate given. False when that voice is absent or
    // `morceau` stopped it.
    bool synthetise(const QString &texte, int motsParMinute, const Morceau &morceau,
                    const QString &langue = QString());
    // The whole text's samples; empty when absent.
    QVector<qint16> synthetise(const QString &texte, int motsParMinute,
                               const QString &langue = QString());

    // The engine's phoneme codes for the text in that language's voice,
    // clause after clause separated by a space: what the voice will say,
    // without sound. Empty when that voice is absent.
    QString phonemes(const QString &texte, const QString &langue = QString());

private:
    explicit MoteurEspeak(const QString &dossierDonnees);

    // Under the lock: takes the language's voice unless it is the one in
    // place. False when it is absent.
    bool prend_voix(const QString &langue);
    QString absence_verrouillee(const QString &langue);
    // Under the lock: reads the data and takes the French voice, once.
    // False when the engine cannot speak.
    bool demarre_verrouille();
    void fixe_absence(const QString &raison);
    static QString absence_donnees();
    static QString absence_francais();

    mutable QMutex mVerrou;
    // The reason alone has its own lock: a screen asking whether there is
    // a voice never waits for a whole synthesis.
    mutable QMutex mVerrouAbsence;
    QString mAbsence;
    std::atomic<bool> mDemarre{false};
    QString mDossierDonnees; // where the engine found its data
    QString mVoixEnPlace;    // the engine's voice now in use
    // Each language's answer once asked (empty: present), under the lock.
    mutable QHash<QString, QString> mAbsences;
    std::atomic<int> mFrequence{0};
};

} // namespace kav
