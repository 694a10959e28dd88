#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

class QIODevice;
class QString;

namespace kav {

// What a WAV header says about its sound: the format tag (the sub-format for
// the extensible header), the layout, the "fact" chunk's sample count when
// there is one, and the size of the sound data (cut to what the file holds).
struct EnteteWav
{
    enum Format : quint16 {
        Pcm = 0x0001,
        MsAdpcm = 0x0002,
        Flottant = 0x0003,
        ALaw = 0x0006,
        MuLaw = 0x0007,
        ImaAdpcm = 0x0011,
        Gsm610 = 0x0031,
        Extensible = 0xFFFE,
    };

    bool lu = false; // "RIFF" ... "WAVE" with a "fmt " and a "data" chunk
    quint16 format = 0;
    quint16 canaux = 0;
    quint32 frequence = 0;
    quint32 octetsParSeconde = 0;
    quint16 alignement = 0;
    quint16 bits = 0;
    qint64 echantillonsFact = -1; // samples per channel, -1 without "fact"
    qint64 octetsDonnees = -1;
    qint64 debutDonnees = -1; // where the sound data starts in the device read

    // Whether the data is samples stored one by one (PCM, float, A-law,
    // mu-law), whose length is simply bytes over byte rate.
    bool nonCompresse() const;
};

// Reads the chunks of a WAV header. Any bytes are taken: chunk sizes beyond
// the end of the file, odd padding, a truncated file or chunks in any order
// never make it read out of bounds or loop; at most a few thousand chunks
// are looked at.
EnteteWav lit_entete_wav(QIODevice &fichier);

// The sound's length in milliseconds: for compressed formats, the "fact"
// chunk's sample count over the rate, else the data over the average byte
// rate; for the others, the data over the byte rate (computed from the
// layout when the header leaves it at 0). -1 when the header cannot tell.
int duree_entete_wav(const EnteteWav &entete);

// The same from a file; -1 for a file that is missing or not a WAV.
int duree_fichier_wav(const QString &chemin);

// A 16-bit PCM WAV file of these interleaved samples.
QByteArray wav_pcm16(const QVector<qint16> &echantillons, int frequence, int canaux);

} // namespace kav
