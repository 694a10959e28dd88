#pragma once

#include <QByteArray>
#include <QString>

namespace kav {

// GStreamer decodes MP3 here with libav's decoder first, whose output Qt's
// pipeline refuses; mpg123's decoder, ranked first, gives the right samples.
// Must run before Qt Multimedia starts GStreamer: at the start of main(), or
// of a test. A rank the user already set for that decoder is kept.
void prepare_decodage_sons();

struct SonConverti
{
    bool ok = false;
    QByteArray wav;       // the stored file, whole
    QString raison;       // why it was refused: "format non reconnu", "fichier abîmé", "aucune piste sonore"
    bool copieTelle = false; // a plain PCM WAV, kept byte for byte
    int dureeMs = 0;
    int frequence = 0;
    int canaux = 0;
    QString remarque;     // what the report adds, in French; empty when nothing
};

// Sounds longer than this are stored whole, with their length and size in
// the report.
constexpr int kDureeLongueMs = 60 * 1000;
// Beyond this a sound is refused: its samples alone would fill hundreds of
// megabytes.
constexpr int kDureeMaximaleMs = 30 * 60 * 1000;

// A sound file in any format GStreamer decodes here (MP3, OGG Vorbis, Opus,
// FLAC, M4A/AAC, WAV of every kind), as a 16-bit PCM WAV at the decoded rate
// (brought down to 48 kHz when above), mono when its two channels are the
// same. A plain PCM WAV is kept as it is. Decoding runs in this process
// through QAudioDecoder, with an event loop of its own: it needs a
// QCoreApplication, and gives up after kAttenteMaximaleMs without progress.
SonConverti convertit_son(const QString &chemin);

// A plain PCM WAV (8 to 32 bits), which convertit_son keeps byte for byte
// through the project's own header reader, with no decoder.
bool wav_pcm_simple(const QString &chemin);

// A damaged file may leave GStreamer waiting with neither samples nor an
// error; a real one gives its first samples at once.
constexpr int kAttenteMaximaleMs = 5 * 1000;


// What a file holds, from its marks: a container of sound only (RIFF WAVE,
// ID3 or an MPEG or ADTS frame, Ogg without a video stream, FLAC, MP4 whose
// tracks are all sound, FORM AIFF, Matroska or ASF without video), a video,
// an MP4 that lists no sound track, or nothing known. Only sound files are handed to GStreamer: a video makes
// its player load video sinks, one of which crashes the process here.
enum class NatureSon { Son, Video, SansSon, Inconnue };
NatureSon nature_son(const QString &chemin);

// "3 min 05 s", "42 s", "1,2 s": a length as the reports write it.
QString texte_duree(int millisecondes);
// "8,1 Mo", "350 ko", "12 octets".
QString texte_taille(qint64 octets);

} // namespace kav
