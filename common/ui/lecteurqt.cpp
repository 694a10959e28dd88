#include "lecteurqt.h"

#include "core/dossiers.h"
#include "core/formatwav.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

#include <limits>
#include <utility>

namespace kav {

namespace {

// The sound server may report the last part of a stream, less than one of
// the sink's 20 ms periods, as never played: a sound is over once that
// little is left.
constexpr int kResteSink = 30; // ms

} // namespace

void attend_en_traitant(int ms, bool sansSaisie)
{
    if (ms <= 0)
        return;
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec(sansSaisie ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

QAudioFormat format_direct(const EnteteWav &e)
{
    QAudioFormat format;
    if (!e.lu || e.octetsDonnees < 0 || e.debutDonnees < 0)
        return format;
    if (e.canaux < 1 || e.canaux > 2 || e.frequence < 1 || e.frequence > 384000)
        return format;
    QAudioFormat::SampleFormat echantillon = QAudioFormat::Unknown;
    if (e.format == EnteteWav::Pcm) {
        switch (e.bits) {
        case 8: echantillon = QAudioFormat::UInt8; break;
        case 16: echantillon = QAudioFormat::Int16; break;
        case 32: echantillon = QAudioFormat::Int32; break;
        default: break;
        }
    } else if (e.format == EnteteWav::Flottant && e.bits == 32) {
        echantillon = QAudioFormat::Float;
    }
    // A frame size other than the samples side by side is a layout the sink
    // would misread: the decoder sorts it out, or refuses it.
    if (echantillon == QAudioFormat::Unknown || e.alignement != e.canaux * e.bits / 8)
        return format;
    format.setSampleFormat(echantillon);
    format.setChannelCount(e.canaux);
    format.setSampleRate(int(e.frequence));
    return format;
}

bool carte_son_presente()
{
    const QDir sons(QStringLiteral("/dev/snd"));
    return !sons.entryList({QStringLiteral("pcmC*p")}, QDir::System | QDir::Files).isEmpty();
}

DonneesWav::DonneesWav(const QString &chemin, const EnteteWav &entete, QObject *parent)
    : QIODevice(parent)
    , mFichier(chemin)
    , mDebut(std::max<qint64>(entete.debutDonnees, 0))
{
    if (entete.lu && entete.debutDonnees >= 0 && entete.octetsDonnees > 0) {
        mTaille = entete.octetsDonnees;
        if (entete.alignement > 0)
            mTaille -= mTaille % entete.alignement;
    }
}

bool DonneesWav::open(OpenMode mode)
{
    if ((mode & ~OpenMode(ReadOnly | Unbuffered)) != NotOpen)
        return false;
    if (!mFichier.open(QIODevice::ReadOnly) || !mFichier.seek(mDebut)) {
        mFichier.close();
        return false;
    }
    // The file may have been cut since its header was read.
    mTaille = std::min(mTaille, std::max<qint64>(mFichier.size() - mDebut, 0));
    mPosition = 0;
    // Unbuffered: reads and seeks go straight to the file, so the position
    // kept here is the one the reader sees.
    return QIODevice::open(mode | Unbuffered);
}

void DonneesWav::close()
{
    QIODevice::close();
    mFichier.close();
}

bool DonneesWav::seek(qint64 position)
{
    if (position < 0 || position > mTaille || !mFichier.seek(mDebut + position))
        return false;
    mPosition = position;
    return QIODevice::seek(position);
}

qint64 DonneesWav::readData(char *donnees, qint64 max)
{
    const qint64 n = std::min(max, mTaille - mPosition);
    if (n <= 0)
        return 0;
    const qint64 lu = mFichier.read(donnees, n);
    if (lu > 0)
        mPosition += lu;
    return lu;
}

// The samples of a stream as the sink pulls them: the pieces added so far,
// then, while the stream is open and nothing is ready, silence, so that the
// sink never runs dry (a sound server that runs dry waits for a full buffer
// again before it plays on). Once closed and emptied, its end.
class FluxPcm : public QIODevice
{
public:
    FluxPcm(const QAudioFormat &format, QObject *parent)
        : QIODevice(parent)
        , mTrame(std::max(format.bytesPerFrame(), 1))
        , mPeriode(std::max(format.bytesForDuration(20000) / mTrame, 1) * mTrame)
        , mZero(format.sampleFormat() == QAudioFormat::UInt8 ? char(0x80) : char(0))
    {
    }

    void ajoute(const QByteArray &octets)
    {
        mDonnees.append(octets);
        Q_EMIT readyRead();
    }
    void ajoute_silence(qint64 octets)
    {
        octets -= octets % mTrame;
        if (octets > 0)
            ajoute(QByteArray(octets, mZero));
    }
    void ferme() { mFerme = true; }
    // Everything handed to the sink, silence of waiting included, and what
    // waits to be.
    qint64 donnes() const { return mDonnes; }
    qint64 en_attente() const { return mDonnees.size() - mLu; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return en_attente() + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return mFerme && en_attente() == 0; }

protected:
    qint64 readData(char *donnees, qint64 max) override
    {
        qint64 n = std::min(max, en_attente());
        if (n > 0) {
            memcpy(donnees, mDonnees.constData() + mLu, size_t(n));
            mLu += n;
            if (mLu > (1 << 20) && mLu * 2 > mDonnees.size()) {
                mDonnees.remove(0, mLu);
                mLu = 0;
            }
        } else if (!mFerme) {
            n = std::min(max, qint64(mPeriode));
            n -= n % mTrame;
            memset(donnees, mZero, size_t(std::max<qint64>(n, 0)));
        } else {
            return 0;
        }
        mDonnes += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const int mTrame;
    const int mPeriode;
    const char mZero;
    QByteArray mDonnees;
    qint64 mLu = 0;
    qint64 mDonnes = 0;
    bool mFerme = false;
};

LecteurQt::LecteurQt(QObject *parent)
    : QObject(parent)
{
}

void LecteurQt::prepare()
{
    if (mLecteur)
        return;
    mLecteur = new QMediaPlayer(this);
    mSortie = new QAudioOutput(this);
    mLecteur->setAudioOutput(mSortie);
}

bool LecteurQt::joue_direct(const QString &chemin)
{
    EnteteWav entete;
    {
        QFile fichier(chemin);
        if (!fichier.open(QIODevice::ReadOnly))
            return false;
        entete = lit_entete_wav(fichier);
    }
    const QAudioFormat format = format_direct(entete);
    if (!format.isValid())
        return false;
    const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
    if (peripherique.isNull()) {
        // No sound server answers. The media player may still reach a sound
        // card directly; with none, nothing is heard whichever way the sound
        // goes, and the wait, timed from the header, is the same.
        return !carte_son_presente();
    }
    if (!peripherique.isFormatSupported(format))
        return false;
    auto *sortie = new QAudioSink(peripherique, format, this);
    auto *source = new DonneesWav(chemin, entete, sortie);
    if (!source->open(QIODevice::ReadOnly)) {
        delete sortie;
        return false;
    }
    // The sink is left alone when its data runs out: stopping it then would
    // drop the end of the sound still queued in the sound server. It is
    // stopped when the next sound starts, or when asked to be.
    mSortieDirecte = sortie;
    sortie->start(source);
    if (sortie->state() == QAudio::StoppedState && sortie->error() != QAudio::NoError) {
        // The device refused the stream: the media player gets its chance.
        arrete_direct();
        return false;
    }
    return true;
}

void LecteurQt::arrete_direct()
{
    ++mGeneration;
    mTicketPcm = 0;
    mRappelPcm = nullptr;
    if (mFinPcm)
        mFinPcm->stop();
    // Stopping and deleting a sink runs window events (the sound server's
    // sink does, in its destructor): a tap held during a waited sound is
    // handled there, and may stop or start a sound on this player. The sink
    // is no longer this player's before it is touched, so such a call finds
    // nothing to stop twice.
    QAudioSink *sortie = std::exchange(mSortieDirecte, nullptr);
    FluxPcm *flux = std::exchange(mFlux, nullptr);
    mMarques.clear();
    mRappelMarque = nullptr;
    mFinFlux = -1;
    if (mSuiviFlux)
        mSuiviFlux->stop();
    if (sortie) {
        sortie->stop();
        delete sortie; // and a file's source with it
    }
    delete flux;
}

bool LecteurQt::arrete_pour_jouer()
{
    const quint64 avant = mGeneration;
    arrete();
    // A call made by the events that stopping ran came after this one: its
    // wish stands, and this sound does not start over it.
    return mGeneration == avant + 1;
}

void LecteurQt::joue(const QString &chemin, bool attendre)
{
    const QString reel = resoudre_chemin(chemin);
    if (chemin.isEmpty() || !QFileInfo(reel).isFile()) {
        arrete();
        return;
    }
    if (!arrete_pour_jouer())
        return;
    const QString absolu = QFileInfo(reel).absoluteFilePath();
    if (!joue_direct(absolu)) {
        prepare();
        mLecteur->setSource(QUrl::fromLocalFile(absolu));
        mLecteur->play();
    }
    if (attendre)
        attend_fin(duree_wav(reel));
}

void LecteurQt::attend_fin(int ms)
{
    if (ms <= 0)
        return;
    // The sound server may hold a new stream back before it plays: the wait
    // follows what the sink has really played, so that the next sound never
    // cuts the end of this one. Never past twice the length and a second;
    // by the clock alone when no sink plays it (no device, or a sound the
    // media player decodes), or once another sound has replaced it.
    const quint64 generation = mGeneration;
    QAudioSink *sortie = mSortieDirecte;
    QElapsedTimer montre;
    montre.start();
    const qint64 limite = 2 * qint64(ms) + 1000;
    for (;;) {
        const qint64 ecoule = montre.elapsed();
        const bool suivie = sortie && mGeneration == generation && sortie == mSortieDirecte
                            && sortie->error() == QAudio::NoError && sortie->state() != QAudio::StoppedState;
        const qint64 joue = suivie ? sortie->processedUSecs() / 1000 : ecoule;
        if (joue + (suivie ? kResteSink : 0) >= ms || ecoule >= limite)
            return;
        attend_en_traitant(int(std::clamp<qint64>(ms - joue, 5, suivie ? 30 : ms)), true);
    }
}

quint64 LecteurQt::ouvre_flux(const QAudioFormat &format, std::function<void(int)> marque,
                             std::function<void()> fin)
{
    if (!arrete_pour_jouer())
        return 0;
    ++mGeneration;
    const quint64 ticket = ++mDernierTicket;
    mTicketPcm = ticket;
    mRappelPcm = std::move(fin);
    mRappelMarque = std::move(marque);
    mFormatFlux = format;
    mFinFlux = -1;
    mFluxRemis = false;
    mFlux = new FluxPcm(format, this);
    mFlux->open(QIODevice::ReadOnly);
    const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
    if (!peripherique.isNull() && format.isValid() && peripherique.isFormatSupported(format)) {
        auto *sortie = new QAudioSink(peripherique, format, this);
        sortie->setBufferSize(format.bytesForDuration(qint64(kTamponFluxMs) * 1000));
        mSortieDirecte = sortie;
        // Started once the first piece is there: no silence before it.
    }
    if (!mSuiviFlux) {
        mSuiviFlux = new QTimer(this);
        mSuiviFlux->setInterval(15);
        connect(mSuiviFlux, &QTimer::timeout, this, &LecteurQt::suit_flux);
    }
    return ticket;
}

void LecteurQt::ajoute_flux(quint64 ticket, const QByteArray &pcm, int marque, int silenceAvantMs)
{
    if (!joue_encore(ticket) || !mFlux || mFinFlux >= 0)
        return;
    if (silenceAvantMs > 0)
        mFlux->ajoute_silence(mFormatFlux.bytesForDuration(qint64(silenceAvantMs) * 1000));
    if (marque >= 0)
        mMarques.append({mFlux->donnes() + mFlux->en_attente(), marque});
    mFlux->ajoute(pcm);
    if (mFluxRemis)
        return;
    mFluxRemis = true;
    if (mSortieDirecte) {
        mSortieDirecte->start(mFlux);
        if (mSortieDirecte->state() == QAudio::StoppedState && mSortieDirecte->error() != QAudio::NoError) {
            // The device refused the stream: nothing is heard, and the
            // stream is timed by the clock.
            delete std::exchange(mSortieDirecte, nullptr);
        }
    }
    mDebutFlux.start();
    mSuiviFlux->start();
    Q_EMIT pcmRemis();
    suit_flux();
}

void LecteurQt::ferme_flux(quint64 ticket)
{
    if (!joue_encore(ticket) || !mFlux || mFinFlux >= 0)
        return;
    mFlux->ferme();
    mFinFlux = mFlux->donnes() + mFlux->en_attente();
    if (!mFluxRemis) {
        // Nothing was ever added: the stream ends at once.
        mTicketPcm = 0;
        mRappelMarque = nullptr;
        const std::function<void()> rappel = std::exchange(mRappelPcm, nullptr);
        if (rappel)
            rappel();
        return;
    }
    suit_flux();
}

qint64 LecteurQt::octets_joues_flux() const
{
    if (mSortieDirecte && mSortieDirecte->error() == QAudio::NoError
        && mSortieDirecte->state() != QAudio::StoppedState)
        return mFormatFlux.bytesForDuration(mSortieDirecte->processedUSecs());
    return mFormatFlux.bytesForDuration(mDebutFlux.nsecsElapsed() / 1000);
}

void LecteurQt::suit_flux()
{
    const quint64 ticket = mTicketPcm;
    if (ticket == 0 || !mFlux || !mFluxRemis) {
        if (mSuiviFlux)
            mSuiviFlux->stop();
        return;
    }
    qint64 joue = octets_joues_flux();
    if (mFinFlux >= 0) {
        const qint64 dureeMs = mFormatFlux.durationForBytes(mFinFlux) / 1000;
        if (mDebutFlux.elapsed() >= 2 * dureeMs + 1000)
            joue = std::max(joue, mFinFlux);
    }
    while (!mMarques.isEmpty() && mMarques.first().position <= joue) {
        const int m = mMarques.takeFirst().marque;
        // The callback may stop this stream, or start another sound.
        const std::function<void(int)> rappel = mRappelMarque;
        if (rappel)
            rappel(m);
        if (mTicketPcm != ticket)
            return;
    }
    if (mFinFlux < 0 || joue + mFormatFlux.bytesForDuration(kResteSink * 1000) < mFinFlux
        || !mMarques.isEmpty())
        return;
    // Heard whole. The sink is left alone, as after a file: stopping it
    // now would drop what the server still holds.
    mSuiviFlux->stop();
    mTicketPcm = 0;
    mRappelMarque = nullptr;
    const std::function<void()> rappel = std::exchange(mRappelPcm, nullptr);
    if (rappel)
        rappel();
}

quint64 LecteurQt::joue_pcm(const QByteArray &pcm, const QAudioFormat &format,
                           std::function<void()> fin)
{
    if (!arrete_pour_jouer())
        return 0;
    ++mGeneration;
    const quint64 ticket = ++mDernierTicket;
    mTicketPcm = ticket;
    mRappelPcm = std::move(fin);
    const int octetsSeconde = format.isValid() ? format.bytesForDuration(1000000) : 0;
    const qint64 ms = octetsSeconde > 0 ? qint64(pcm.size()) * 1000 / octetsSeconde : 0;
    const QAudioDevice peripherique = QMediaDevices::defaultAudioOutput();
    if (!peripherique.isNull() && format.isValid() && peripherique.isFormatSupported(format)) {
        auto *sortie = new QAudioSink(peripherique, format, this);
        auto *source = new QBuffer(sortie);
        source->setData(pcm);
        source->open(QIODevice::ReadOnly);
        mSortieDirecte = sortie;
        sortie->start(source);
        if (sortie->state() == QAudio::StoppedState && sortie->error() != QAudio::NoError) {
            // The device refused the stream: the samples are not heard, and
            // their wait stays.
            mSortieDirecte = nullptr;
            delete sortie;
        }
    }
    Q_EMIT pcmRemis();
    // The end is timed from the samples' length: with no device, or a
    // device that never reports its end, the caller is still told.
    if (!mFinPcm) {
        mFinPcm = new QTimer(this);
        mFinPcm->setSingleShot(true);
        connect(mFinPcm, &QTimer::timeout, this, [this] {
            if (mTicketPcm == 0)
                return;
            // A sound server may hold a new stream back for a second or so
            // before it plays: while the sink shows it has not taken the
            // samples yet, the end waits for it, but never past twice the
            // samples' length and a second, whatever the device says.
            if (mSortieDirecte && mSortieDirecte->error() == QAudio::NoError
                && mSortieDirecte->state() != QAudio::StoppedState) {
                const qint64 reste = mDureePcm - mSortieDirecte->processedUSecs() / 1000;
                const qint64 limite = 2 * mDureePcm + 1000 - mDebutPcm.elapsed();
                if (reste > 10 && limite > 0) {
                    mFinPcm->start(int(std::min(reste, limite)));
                    return;
                }
            }
            mTicketPcm = 0;
            // The callback may start the next play at once.
            const std::function<void()> rappel = std::exchange(mRappelPcm, nullptr);
            if (rappel)
                rappel();
        });
    }
    mDureePcm = ms;
    mDebutPcm.start();
    mFinPcm->start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
    return ticket;
}

void LecteurQt::arrete_pcm(quint64 ticket)
{
    if (joue_encore(ticket))
        arrete();
}

void LecteurQt::pause(int ms)
{
    attend_en_traitant(ms, false);
}

void LecteurQt::arrete()
{
    arrete_direct();
    if (mLecteur)
        mLecteur->stop();
}

LecteurQt::~LecteurQt()
{
    // The sink's own teardown runs events: it goes while this player is
    // still whole, with nothing left to call back.
    mRappelPcm = nullptr;
    arrete_direct();
}

} // namespace kav
