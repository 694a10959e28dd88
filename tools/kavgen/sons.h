#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

namespace kavgen {

constexpr int kFrequence = 22050;

// A mono clip as samples in [-1, 1].
using Signal = QVector<float>;

// A 16-bit mono PCM WAV file of the clip at kFrequence.
QByteArray wav(const Signal &signal);

// A line spoken by espeak-ng's French voice, brought to a comfortable level;
// empty (with *erreur set) when espeak-ng cannot be run.
Signal voix(const QString &texte, QString *erreur, int vitesse = 150, int hauteur = 50);

// A note of a given frequency: a soft bell (sine with a few harmonics and a
// decaying envelope).
Signal note(double frequence, double secondes, double volume = 0.5);

// The frequency of a note counted in semitones from A4 (440 Hz).
double demi_tons(int depuisLa4);

// Notes (semitones from A4) one after the other, each lasting `pas`.
Signal suite_notes(const QList<int> &notes, double pas = 0.45);

// Knocks on a wood block, in groups separated by a pause: {3, 4} gives three
// knocks, a pause, four knocks.
Signal coups(const QList<int> &groupes);

// Brings a clip to the common loudness, with soft ends.
void finit(Signal &s);

// The interface sounds of the resources folder, by file name.
QMap<QString, Signal> sons_interface(QString *erreur);

} // namespace kavgen
