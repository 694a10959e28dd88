#pragma once

#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>

namespace kav {

// The speech engine (libespeak-ng) inside the process, with its French
// voice. The library keeps global state, so there is one engine for the
// process and every call goes through its lock: the voice synthesises on
// its own thread while a test asks for phonemes on another.
class MoteurEspeak
{
public:
    // The engine, started at the first call from the data folder given then
    // (empty: ESPEAK_DATA_PATH or the system's espeak-ng-data). Later calls
    // get the same engine, whatever folder they name.
    static MoteurEspeak &instance(const QString &dossierDonnees = QString());

    MoteurEspeak(const MoteurEspeak &) = delete;
    MoteurEspeak &operator=(const MoteurEspeak &) = delete;

    // Why the engine cannot speak French (no data, no French voice), in
    // French; empty when it can.
    QString absence() const { return mAbsence; }
    // Samples a second (mono, 16-bit); 0 when absent.
    int frequence() const { return mFrequence; }

    // Rates the engine takes, in words a minute.
    static constexpr int kDebitMin = 80;
    static constexpr int kDebitMax = 450;
    static int borne_debit(int motsParMinute);

    // Receives the samples as they are made; returns false to stop there.
    using Morceau = std::function<bool(const qint16 *echantillons, int nombre)>;
    // Speaks the text as it is (see prepare_texte_voix for the forms to
    // prepare first) at the rate given. False when absent or stopped by
    // `morceau`.
    bool synthetise(const QString &texte, int motsParMinute, const Morceau &morceau);
    // The whole text's samples; empty when absent.
    QVector<qint16> synthetise(const QString &texte, int motsParMinute);

    // The engine's phoneme codes for the text, clause after clause separated
    // by a space: what the voice will say, without sound.
    QString phonemes(const QString &texte);

private:
    explicit MoteurEspeak(const QString &dossierDonnees);

    mutable QMutex mVerrou;
    QString mAbsence;
    int mFrequence = 0;
};

} // namespace kav
