#pragma once

#include <QString>
#include <QVector>

namespace kav {

// What a recording made in the editor keeps: the samples between the first
// and the last one louder than the threshold, with a margin of quiet kept on
// each side so that no word is clipped.
constexpr double kSeuilSilenceDbfs = -45.0;
constexpr int kMargeSilenceMs = 100;
// A recording stops by itself after two minutes.
constexpr int kDureeEnregistrementMaxMs = 2 * 60 * 1000;

struct BornesSon
{
    qsizetype debut = 0; // first sample kept
    qsizetype fin = 0;   // one past the last sample kept; debut == fin: nothing
};

// The samples (16-bit mono) kept: a sample is loud when its magnitude reaches
// the threshold in dBFS (full scale is 32,768). All quiet: nothing.
BornesSon bornes_sans_silence(const QVector<qint16> &echantillons, int frequence,
                              double seuilDbfs = kSeuilSilenceDbfs, int margeMs = kMargeSilenceMs);
QVector<qint16> rogne_silence(const QVector<qint16> &echantillons, int frequence,
                              double seuilDbfs = kSeuilSilenceDbfs, int margeMs = kMargeSilenceMs);

// The name a recording is stored under, after the questionnaire and the
// question, with the field's suffix: S03_Q012.WAV for question 12 of
// questionnaire 03, S03_Q012_AIDE.WAV for its help.
QString nom_enregistrement(int questionnaire, int question, const QString &suffixe = QString());

// Whether a sound, by its file name (a folder before it is ignored), is one
// the editor made as a question's own reading: a voice or a recording of the
// question's text, named as nom_enregistrement names it without a suffix
// (S03_Q012.WAV), or that name with a number added when it was taken
// (S03_Q012_2.WAV). A help's or an explanation's sound (S03_Q012_AIDE.WAV)
// is not, nor any other name a teacher gave her sound.
bool est_lecture_de_question(const QString &nomSon);

// The questionnaire's number from its file name ("SERIE_03.TXT" gives 3), 0
// when the name has none.
int numero_questionnaire(const QString &chemin);

} // namespace kav
