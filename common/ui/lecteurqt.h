#pragma once

#include "core/son.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QObject>

#include <functional>

class QAudioOutput;
class QAudioSink;
class QMediaPlayer;
class QTimer;

namespace kav {

struct EnteteWav;

// Sound through Qt Multimedia. Plain PCM WAV files, which is what the
// programs ship, go straight to an audio sink; every other format is decoded
// by the media player (GStreamer), which is made only when such a sound is
// first played: starting it loads dozens of plugins and costs more memory
// than the rest of the game's start. Opening a window never starts either.
// Waiting uses the clip's length from its WAV header: with no audio device
// the player may never report an end, and the game must not hang.
class LecteurQt : public QObject, public LecteurSon
{
    Q_OBJECT

public:
    explicit LecteurQt(QObject *parent = nullptr);
    ~LecteurQt() override;

    void joue(const QString &chemin, bool attendre) override;
    void pause(int ms) override;
    void arrete() override;

    // Plays samples held in memory (the speaking voice's) through the same
    // audio sink as the WAV files, and returns at once: it stops the sound
    // that plays, and the next sound, or arrete(), stops it. `fin` runs on
    // this object's thread once the samples' length has passed, whether a
    // device played them or not (with none, nothing is heard and the wait is
    // the same; a device that holds the stream back delays it, within a
    // bound); never for samples stopped first. Returns a ticket naming
    // this play; 0, with nothing played, when the events that stopping the
    // sound before ran asked this player for something else.
    quint64 joue_pcm(const QByteArray &pcm, const QAudioFormat &format,
                     std::function<void()> fin = {});
    // A stream of samples fed piece by piece into one sink that stays open
    // for the whole of it (the speaking voice's reading of a question): a
    // sound server holds each new stream back before it plays, so a reading
    // made of several pieces is heard as one. Stops the sound that plays,
    // and the next sound, or arrete(), stops it. `marque(m)` runs as the
    // first sample of a piece added with mark m comes out of the output, by
    // the position the sink reports it has played (with no device, by the
    // time since the stream opened); `fin` once every sample of a closed
    // stream has come out, or, with a device that holds the stream back for
    // good, once twice its length and a second have passed. Neither runs
    // once the stream was stopped. While no piece is ready, the stream
    // plays silence rather than stop. Returns the stream's ticket; 0 when
    // the events that stopping the sound before ran asked for something
    // else.
    quint64 ouvre_flux(const QAudioFormat &format, std::function<void(int marque)> marque,
                       std::function<void()> fin);
    // Adds samples after `silenceAvantMs` of silence; mark -1: none.
    void ajoute_flux(quint64 ticket, const QByteArray &pcm, int marque, int silenceAvantMs = 0);
    // Nothing more will be added.
    void ferme_flux(quint64 ticket);
    // The sink's buffer for the streams: a new piece is heard at most this
    // late after the silence played while it was not ready.
    static constexpr int kTamponFluxMs = 150;

    // Whether the play of that ticket is still going.
    bool joue_encore(quint64 ticket) const { return ticket != 0 && ticket == mTicketPcm; }
    // Stops the play of that ticket only, and leaves any other sound alone.
    void arrete_pcm(quint64 ticket);
    // Counts every start and stop of a sound: what was asked for at one
    // count is out of date once it has moved.
    quint64 generation() const { return mGeneration; }

Q_SIGNALS:
    // Samples were just handed to the audio sink (or, with no device, their
    // wait began).
    void pcmRemis();

private:
    void prepare();
    // Follows what a stream has played: its marks and its end.
    void suit_flux();
    // How much of the stream has come out of the output, in bytes.
    qint64 octets_joues_flux() const;
    // Waits, letting windows repaint but handling no click or key, until
    // the file sound just started has been played to its end (ms long) by
    // the position its sink reports, within a bound; by the clock when no
    // sink plays it.
    void attend_fin(int ms);
    // Stops what plays before a new sound starts; false when the events
    // that stopping ran asked this player for something else meanwhile.
    bool arrete_pour_jouer();
    // Plays the file through the audio sink when its data can go there as it
    // is stored; false when the media player must decode it.
    bool joue_direct(const QString &chemin);
    void arrete_direct();

    QMediaPlayer *mLecteur = nullptr;
    QAudioOutput *mSortie = nullptr;
    QAudioSink *mSortieDirecte = nullptr;
    QTimer *mFinPcm = nullptr;
    QElapsedTimer mDebutPcm;
    qint64 mDureePcm = 0; // ms
    std::function<void()> mRappelPcm;
    quint64 mTicketPcm = 0; // 0: no samples playing
    quint64 mDernierTicket = 0;
    quint64 mGeneration = 0;

    struct Marque
    {
        qint64 position; // bytes into the stream
        int marque;
    };
    class FluxPcm *mFlux = nullptr;
    QAudioFormat mFormatFlux;
    QList<Marque> mMarques;
    std::function<void(int)> mRappelMarque;
    qint64 mFinFlux = -1; // bytes; -1 while the stream is open
    QTimer *mSuiviFlux = nullptr;
    QElapsedTimer mDebutFlux;
    bool mFluxRemis = false;
};

// The format in which an audio sink takes a WAV's data as it is stored:
// integer PCM of 8, 16 or 32 bits or 32-bit float, mono or stereo, frames
// packed without padding. An invalid format for anything that needs decoding
// or converting first (24-bit, companded, compressed, many channels, a layout
// the header contradicts).
QAudioFormat format_direct(const EnteteWav &entete);

// Whether the machine has a sound card to play to (an ALSA playback
// device), whether or not a sound server runs.
bool carte_son_presente();

// The sound data of a WAV file and nothing else: the bytes of its "data"
// chunk (as lit_entete_wav found and cut it) down to a whole number of
// frames, so that the chunks after it are never played as noise.
class DonneesWav : public QIODevice
{
public:
    DonneesWav(const QString &chemin, const EnteteWav &entete, QObject *parent = nullptr);

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override { return mTaille; }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char *donnees, qint64 max) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile mFichier;
    qint64 mDebut = 0;
    qint64 mTaille = 0;
    qint64 mPosition = 0;
};

// Runs window events for ms milliseconds. With sansSaisie, repaints and
// timers run but clicks and keys wait until the end.
void attend_en_traitant(int ms, bool sansSaisie);

} // namespace kav
