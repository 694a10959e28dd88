#pragma once

#include "core/voix.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace kav {

class MoteurEspeak;

class LecteurQt;

// The reading voice: the voices of libespeak-ng inside the process, French
// unless a text names its language. The text is prepared for its language
// (prepare_texte_voix), synthesised on a thread of its
// own, and its samples are played by the program's sound player, so that a
// sound and the speech never overlap: speaking stops the sound, a sound
// that starts stops the speech. The speaking rate is kept in the game's
// settings file, which the editor shares.
class VoixEspeak : public QObject, public Voix
{
    Q_OBJECT

public:
    struct Options
    {
        // The engine's data folder; empty: the system's espeak-ng-data.
        // The first voice of the process decides it (see MoteurEspeak).
        QString dossierDonnees;
        // The settings file (an INI path) holding the rate; empty: the
        // game's settings of this user.
        QString fichierReglages;
        // Whether a voice with no sound device counts as absent. Tests and
        // measures without one turn it off: the samples are then timed as if
        // heard.
        bool sortieExigee = true;
    };

    explicit VoixEspeak(LecteurQt &lecteur, QObject *parent = nullptr);
    VoixEspeak(LecteurQt &lecteur, const Options &options, QObject *parent = nullptr);
    ~VoixEspeak() override;

    // The key of the rate, in words a minute, in the settings.
    static QString cleDebit() { return QStringLiteral("voix/debit"); }

    QString absence() const override;
    QString absence_langue(const QString &langue) const override;
    void dit(const QString &texte, std::function<void()> fini = {},
             const QString &langue = QString()) override;
    // The texts are synthesised in order on the voice's thread, each by the
    // voice of its language, and fed, as each is ready, into one stream of
    // the player, the pause made of silence samples.
    bool dit_suite(const QStringList &textes, std::function<void(int)> debut,
                   std::function<void()> fini, const QStringList &langues = {}) override;
    // Starts the engine on the voice's thread.
    void prepare() override;
    void arrete() override;
    bool parle() const override;
    bool enregistre(const QString &texte, const QString &chemin, QString *erreur = nullptr,
                    const QString &langue = QString()) override;
    // Clamped to what the engine takes, and kept in the settings.
    void setDebit(int motsParMinute) override;
    int debit() const override { return mDebit; }

private:
    // The engine of the process, for this voice's data folder. It reads its
    // data at its first text (or at prepare()), not when asked whether
    // there is a voice.
    MoteurEspeak &moteur() const;
    // The voice's thread, made at its first use.
    void assure_fil();
    // Back on this thread with the samples of text i of the request.
    void recoit(quint64 demande, int i, const QByteArray &pcm, bool entier, bool dernier);

    LecteurQt &mLecteur;
    Options mOptions;
    int mDebit = kDebitEnfants;
    QThread *mFil = nullptr;
    // Lives on mFil, so it has no parent; deleted once mFil has ended.
    std::unique_ptr<QObject> mTravail;
    // The text asked last; a synthesis of an older one stops early.
    std::shared_ptr<std::atomic<quint64>> mDemande;
    quint64 mGenerationDemande = 0; // the player's count when it was asked
    bool mEnSynthese = false;
    quint64 mTicket = 0; // the player's play of the current text
    std::function<void()> mFini;
    std::function<void(int)> mDebut;
    int mCalmeFin = 0; // ms of quiet that ended the text last fed
};

} // namespace kav
