/*
 * Synthesises the game's sound clips as float samples at kFrequence and writes them out as WAV
 * bytes. The generators note, glissando and bruit make raw clips. mixe layers one clip into
 * another at a time offset, growing the target as needed, and melodie, accord, clic, coups and
 * suite_notes build phrases from it. fin, also reached through finit, sets a common RMS loudness,
 * caps peaks and fades the ends, and it is run on most finished clips. voix runs espeak-ng and
 * reads its WAV back into a Signal, and sons_interface assembles the named interface clips,
 * returning an empty map if any spoken line fails.
 */
#include "sons.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>

namespace kavgen {

namespace {

// Truncates toward zero: 0.005 s at 22050 Hz is 110.25, giving 110 samples.
int echantillons(double secondes)
{
    return int(secondes * kFrequence);
}

// Adds b into a from sample `debut` on, growing a as needed.
void mixe(Signal &a, const Signal &b, double debutSecondes, double gain = 1.0)
{
    // Resizing pads with zeros, so b may start past a's current end with silence in between;
    // samples are added rather than replaced, so overlapping clips sum and can exceed 1 until fin
    // or normalise rescales them.
    const int debut = echantillons(debutSecondes);
    if (a.size() < debut + b.size())
        a.resize(debut + b.size(), 0.0f);
    for (int i = 0; i < b.size(); ++i)
        a[debut + i] += float(b.at(i) * gain);
}

Signal silence(double secondes)
{
    return Signal(echantillons(secondes), 0.0f);
}

// Brings the loudest sample to `crete`, so every sound plays at a similar,
// comfortable level.
void normalise(Signal &s, double crete = 0.7)
{
    float max = 0;
    for (float v : s)
        max = std::max(max, std::abs(v));
    // An empty or all-silent clip is left as it is, which avoids dividing by zero.
    if (max <= 0)
        return;
    const float k = float(crete / max);
    for (float &v : s)
        v *= k;
}

// Short fades at both ends so no clip starts or stops with a click.
void adoucit(Signal &s, double secondes = 0.005)
{
    // Capped at half the clip so the fade-in and fade-out never overlap; the gain ramps from 0 up
    // to (n−1)/n.
    const int n = std::min<int>(echantillons(secondes), s.size() / 2);
    for (int i = 0; i < n; ++i) {
        const float k = float(i) / n;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

// A tone whose frequency glides from f0 to f1, with a timbre from pure sine
// (0) to a rounded square (1), and an attack/release envelope.
Signal glissando(double f0, double f1, double secondes, double timbre, double volume,
                 double attaque = 0.01, double relache = 0.05)
{
    Signal s(echantillons(secondes));
    double phase = 0;
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kFrequence;
        // Frequency moves linearly with time; accumulating the phase one sample at a time keeps
        // the wave continuous while f changes.
        const double f = f0 + (f1 - f0) * (t / secondes);
        phase += 2 * M_PI * f / kFrequence;
        const double sinus = std::sin(phase);
        // tanh of a sine scaled by 4 flattens its tops into a rounded square, which is mixed in at
        // 0.8 of its level.
        const double carre = std::tanh(4 * sinus);
        double env = 1.0;
        // Linear rise over `attaque`, then a linear fall over the last `relache` seconds, clamped
        // at 0.
        if (t < attaque)
            env = t / attaque;
        else if (t > secondes - relache)
            env = std::max(0.0, (secondes - t) / relache);
        s[i] = float(volume * env * ((1 - timbre) * sinus + timbre * carre * 0.8));
    }
    return s;
}

Signal bruit(double secondes, double volume, quint32 graine)
{
    Signal s(echantillons(secondes));
    quint32 x = graine;
    for (float &v : s) {
        // xorshift32 step. The top 24 bits divided by 2^24 give [0, 1), mapped to [-1, 1) and
        // scaled by volume; a fixed seed repeats the same noise on every run.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = float(volume * ((x >> 8) / double(1u << 24) * 2 - 1));
    }
    return s;
}

Signal accord(std::initializer_list<int> notes, double secondes)
{
    Signal s;
    double decalage = 0;
    // Each later note starts 35 ms later and is shortened by the same amount, so all notes end
    // together: in a 0.8 s four-note chord they last 0.8, 0.765, 0.73 and 0.695 s.
    for (int n : notes) {
        mixe(s, note(demi_tons(n), secondes - decalage, 0.3), decalage);
        decalage += 0.035; // a light strum
    }
    normalise(s, 0.6);
    return s;
}

Signal melodie(const QVector<QPair<int, double>> &notes, double timbre = 0.0, double volume = 0.45)
{
    Signal s;
    double t = 0;
    for (const auto &n : notes) {
        // A note of -100 or lower makes no sound but still takes its time, acting as a rest. With
        // timbre > 0 each note is a steady tone lasting 1.1 steps that releases over half a step;
        // otherwise a bell note rings for 1.6 steps, overlapping the next.
        if (n.first > -100) {
            Signal son = timbre > 0 ? glissando(demi_tons(n.first), demi_tons(n.first), n.second * 1.1,
                                                timbre, volume, 0.01, n.second * 0.5)
                                    : note(demi_tons(n.first), n.second * 1.6, volume);
            mixe(s, son, t);
        }
        t += n.second;
    }
    return s;
}

Signal clic(double frequence, double volume = 0.6)
{
    // A 60 % pitch drop over 60 ms, plus a 12 ms noise burst at the start, makes a percussive
    // click.
    Signal s = glissando(frequence, frequence * 0.6, 0.06, 0.3, volume, 0.002, 0.05);
    mixe(s, bruit(0.012, volume * 0.4, 7), 0);
    return s;
}

// Every clip at about the same loudness (by its RMS level), its peaks kept
// below full scale, with soft ends.
void fin(Signal &s)
{
    // Target RMS is 0.13: a full-scale sine (RMS ≈ 0.707) is scaled by about 0.18. A spiky clip
    // can still peak above 0.8 after this, and is then brought back to 0.8, ending up quieter than
    // the target.
    double somme = 0;
    for (float v : s)
        somme += double(v) * v;
    const double rms = s.isEmpty() ? 0 : std::sqrt(somme / s.size());
    if (rms > 0) {
        const float k = float(0.13 / rms);
        for (float &v : s)
            v *= k;
    }
    float crete = 0;
    for (float v : s)
        crete = std::max(crete, std::abs(v));
    if (crete > 0.8f)
        normalise(s, 0.8);
    adoucit(s);
}

} // namespace

double demi_tons(int n)
{
    // Equal temperament: n = 3 gives 440 × 2^(3/12) ≈ 523.3 Hz and n = -9 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, n / 12.0);
}

Signal note(double frequence, double secondes, double volume)
{
    Signal s(echantillons(secondes));
    for (int i = 0; i < s.size(); ++i) {
        const double t = double(i) / kFrequence;
        // 5 ms linear attack, then a decay tied to the clip length that reaches e^-3.2 ≈ 0.04 at
        // the end whatever `secondes` is; the second and third harmonics fade faster, leaving a
        // purer tail.
        const double env = std::min(1.0, t / 0.005) * std::exp(-t * 3.2 / secondes);
        const double w = 2 * M_PI * frequence * t;
        s[i] = float(volume * env * (std::sin(w) + 0.35 * std::sin(2 * w) * std::exp(-t * 6)
                                    + 0.12 * std::sin(3 * w) * std::exp(-t * 9)));
    }
    adoucit(s);
    return s;
}

QByteArray wav(const Signal &signal)
{
    QByteArray octets;
    QDataStream flux(&octets, QIODevice::WriteOnly);
    flux.setByteOrder(QDataStream::LittleEndian);
    // Two bytes per 16-bit mono sample; the RIFF size counts the 36 header bytes that follow it
    // plus the data.
    const quint32 donnees = quint32(signal.size() * 2);
    flux.writeRawData("RIFF", 4);
    flux << quint32(36 + donnees);
    flux.writeRawData("WAVEfmt ", 8);
    // fmt chunk: size 16, format 1 (PCM), 1 channel, the rate, byte rate = rate × 2, block align
    // 2, 16 bits per sample.
    flux << quint32(16) << quint16(1) << quint16(1) << quint32(kFrequence) << quint32(kFrequence * 2)
         << quint16(2) << quint16(16);
    flux.writeRawData("data", 4);
    flux << donnees;
    // Each sample is clamped to [-1, 1] before scaling to 16 bits, so an overloud mix clips
    // instead of wrapping around.
    for (float v : signal)
        flux << qint16(qRound(std::clamp(v, -1.0f, 1.0f) * 32767));
    return octets;
}

Signal voix(const QString &texte, QString *erreur, int vitesse, int hauteur)
{
    // The temporary folder and its file are removed when `dossier` goes out of scope, after the
    // samples have been read.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("voix.wav"));
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), QStringLiteral("fr"), QStringLiteral("-s"), QString::number(vitesse),
                  QStringLiteral("-p"), QString::number(hauteur), QStringLiteral("-w"), fichier, texte});
    // Waits up to 30 s. A timeout, a crash or a non-zero exit code each set *erreur and return an
    // empty clip, which callers test with isEmpty().
    if (!espeak.waitForFinished(30000) || espeak.exitStatus() != QProcess::NormalExit
        || espeak.exitCode() != 0) {
        *erreur = QStringLiteral("espeak-ng could not speak \"%1\" (is the espeak-ng package installed?)")
                      .arg(texte);
        return {};
    }
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly)) {
        *erreur = QStringLiteral("espeak-ng wrote no sound");
        return {};
    }
    const QByteArray octets = f.readAll();
    // espeak-ng writes 16-bit mono PCM at 22050 Hz: find the data chunk.
    const int donnees = octets.indexOf("data");
    if (donnees < 0) {
        *erreur = QStringLiteral("espeak-ng wrote no PCM data");
        return {};
    }
    Signal s;
    // Skips the 4-byte "data" tag and its 4-byte size, then reads little-endian signed 16-bit
    // pairs to the end of the file, ignoring the stated size and any odd last byte.
    for (int i = donnees + 8; i + 1 < octets.size(); i += 2) {
        const qint16 v = qint16(quint8(octets.at(i)) | (quint8(octets.at(i + 1)) << 8));
        s.append(v / 32768.0f);
    }
    // Trim the silence espeak leaves at the end.
    int dernier = s.size() - 1;
    while (dernier > 0 && std::abs(s.at(dernier)) < 0.01f)
        --dernier;
    // Keeps 80 ms (1764 samples) after the last sample louder than 0.01, and never lengthens the
    // clip.
    s.resize(std::min<int>(s.size(), dernier + echantillons(0.08)));
    fin(s);
    return s;
}

Signal suite_notes(const QList<int> &notes, double pas)
{
    Signal s;
    double t = 0;
    for (int n : notes) {
        // Each note rings for 1.5 steps, so consecutive notes overlap by half a step.
        mixe(s, note(demi_tons(n), pas * 1.5, 0.4), t);
        t += pas;
    }
    finit(s);
    return s;
}

Signal coups(const QList<int> &groupes)
{
    Signal s;
    double t = 0;
    // Knocks are 0.32 s apart and each group adds a 0.5 s pause; each knock in a group gets its
    // own noise seed, so they differ slightly.
    for (int g : groupes) {
        for (int i = 0; i < g; ++i) {
            Signal coup = glissando(520, 380, 0.09, 0.2, 0.6, 0.001, 0.08);
            mixe(coup, bruit(0.015, 0.3, 5 + i), 0);
            mixe(s, coup, t);
            t += 0.32;
        }
        t += 0.5;
    }
    // t ends 0.5 s past the last knock's slot, so this pads the clip to 0.1 s after that slot. For
    // {3, 4}: t = 3.24 s, the last knock starts at 2.42 s and the clip lasts at least 2.84 s.
    mixe(s, silence(0.1), t - 0.5);
    finit(s);
    return s;
}

void finit(Signal &s)
{
    fin(s);
}

QMap<QString, Signal> sons_interface(QString *erreur)
{
    QMap<QString, Signal> sons;
    // Semitones from A4: C4 = -9, E4 = -5, G4 = -2, C5 = 3, E5 = 7, G5 = 10, C6 = 15.
    Signal intro = melodie({{-9, 0.12}, {-5, 0.12}, {-2, 0.12}, {3, 0.2}, {-2, 0.12}, {3, 0.5}}, 0.35, 0.4);
    // The chord enters at 0.68 s, when the last note of the tune starts, at 60 % gain.
    mixe(intro, accord({-9, -5, -2, 3}, 0.8), 0.68, 0.6);
    fin(intro);
    sons.insert(QStringLiteral("INTRO.WAV"), intro);

    for (const auto &[nom, couleur] : {std::pair{QStringLiteral("JROUGE.WAV"), QStringLiteral("rouge")},
                                       std::pair{QStringLiteral("JBLEU.WAV"), QStringLiteral("bleu")}}) {
        Signal s = voix(QStringLiteral("Joueur %1, choisissez un questionnaire.").arg(couleur), erreur, 165);
        // One espeak-ng failure abandons the whole set: the caller gets an empty map, with *erreur
        // already set by voix.
        if (s.isEmpty())
            return {};
        sons.insert(nom, s);
    }

    // The turn passes: a rising whoosh under the indicator's half turn.
    Signal transit = glissando(300, 900, 0.55, 0.0, 0.3, 0.05, 0.2);
    Signal souffle = bruit(0.55, 0.15, 99);
    // A half-sine window makes the noise swell and fade over its 0.55 s.
    for (int i = 0; i < souffle.size(); ++i)
        souffle[i] *= float(std::sin(M_PI * i / souffle.size()));
    mixe(transit, souffle, 0);
    fin(transit);
    sons.insert(QStringLiteral("transit.wav"), transit);

    // One, two or three clicks for a stake of 1, 2 or 3 squares, rising.
    const QString clics[] = {QStringLiteral("CLIC01.WAV"), QStringLiteral("CLIC_02.WAV"),
                             QStringLiteral("CLIC_03.WAV")};
    for (int mise = 1; mise <= 3; ++mise) {
        Signal s;
        // Clicks rise by 250 Hz each (900, 1150, 1400) and come 0.11 s apart; the silence then
        // pads the clip to 0.1 s past the last click's slot.
        for (int i = 0; i < mise; ++i)
            mixe(s, clic(900 + 250 * i), 0.11 * i);
        mixe(s, silence(0.1), 0.11 * mise);
        fin(s);
        sons.insert(clics[mise - 1], s);
    }
    sons.insert(QStringLiteral("SILENCE.WAV"), silence(0.4));

    // After each square moved: three chords rising C, F, G.
    Signal a = accord({-9, -5, -2}, 0.55), b = accord({-4, 0, 3}, 0.55), c = accord({-2, 2, 5, 10}, 0.7);
    fin(a);
    fin(b);
    fin(c);
    sons.insert(QStringLiteral("ACCORD_A.WAV"), a);
    sons.insert(QStringLiteral("ACCORD_B.WAV"), b);
    sons.insert(QStringLiteral("ACCORD_C.WAV"), c);

    // Red bumps into blue: a springy "coing" that wobbles down.
    Signal coing(echantillons(0.6));
    double phase = 0;
    for (int i = 0; i < coing.size(); ++i) {
        const double t = double(i) / kFrequence;
        // Pitch falls from 480 Hz toward 220 Hz, with a ±30 Hz wobble at 14 Hz that dies away.
        const double f = 220 + 260 * std::exp(-t * 5) + 30 * std::sin(2 * M_PI * 14 * t) * std::exp(-t * 3);
        phase += 2 * M_PI * f / kFrequence;
        coing[i] = float(std::exp(-t * 5) * std::min(1.0, t / 0.004) * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    fin(coing);
    sons.insert(QStringLiteral("coing.wav"), coing);

    // Blue bumps into red: a two-note horn, meep meep.
    Signal meep;
    for (int i = 0; i < 2; ++i) {
        // Each beep is two tones four semitones apart, each gliding up one semitone; the second
        // beep starts 0.22 s after the first.
        Signal m = glissando(demi_tons(14), demi_tons(15), 0.16, 0.7, 0.35, 0.01, 0.04);
        mixe(m, glissando(demi_tons(18), demi_tons(19), 0.16, 0.7, 0.25, 0.01, 0.04), 0);
        mixe(meep, m, 0.22 * i);
    }
    fin(meep);
    sons.insert(QStringLiteral("meepmeep.wav"), meep);

    Signal gagne = melodie({{-2, 0.14}, {-2, 0.14}, {-2, 0.14}, {3, 0.45}, {-2, 0.14}, {3, 0.14}, {7, 0.7}},
                           0.45, 0.4);
    mixe(gagne, accord({3, 7, 10, 15}, 1.0), 1.3, 0.7);
    fin(gagne);
    sons.insert(QStringLiteral("GAGNE.WAV"), gagne);

    // The farewell: a gentle falling tune ending home.
    Signal fini = melodie({{10, 0.17}, {7, 0.17}, {3, 0.17}, {5, 0.17}, {2, 0.17}, {-2, 0.2}, {3, 0.45}});
    fin(fini);
    sons.insert(QStringLiteral("C_FINI.WAV"), fini);

    Signal clic4 = clic(1300, 0.5);
    mixe(clic4, silence(0.08), 0.06);
    fin(clic4);
    sons.insert(QStringLiteral("clic_04.wav"), clic4);

    // The pools of win and lose sounds: bright and quick for a right answer,
    // kind and soft for a wrong one.
    Signal g1 = melodie({{3, 0.09}, {7, 0.09}, {10, 0.09}, {15, 0.4}});
    Signal g2 = melodie({{15, 0.08}, {19, 0.08}, {15, 0.08}, {19, 0.08}, {22, 0.35}}, 0.3, 0.35);
    Signal g3 = voix(QStringLiteral("Bravo !"), erreur, 150, 70);
    Signal g4 = voix(QStringLiteral("Super, c'est juste !"), erreur, 160, 65);
    // The synthesised clips are built first and then the spoken ones; any failed voice returns an
    // empty map.
    if (g3.isEmpty() || g4.isEmpty())
        return {};
    Signal p1 = melodie({{-5, 0.22}, {-6, 0.22}, {-7, 0.22}, {-8, 0.45}}, 0.25, 0.35);
    Signal p2 = glissando(330, 180, 0.6, 0.2, 0.4, 0.02, 0.15);
    Signal p3 = voix(QStringLiteral("Dommage !"), erreur, 140, 40);
    Signal p4 = voix(QStringLiteral("Oh non, ce n'est pas ça."), erreur, 155, 45);
    if (p3.isEmpty() || p4.isEmpty())
        return {};
    for (Signal *s : {&g1, &g2, &p1, &p2})
        fin(*s);
    sons.insert(QStringLiteral("gagn_1.wav"), g1);
    sons.insert(QStringLiteral("gagn_2.wav"), g2);
    sons.insert(QStringLiteral("gagn_bravo.wav"), g3);
    sons.insert(QStringLiteral("gagn_super.wav"), g4);
    sons.insert(QStringLiteral("perd_1.wav"), p1);
    sons.insert(QStringLiteral("perd_2.wav"), p2);
    sons.insert(QStringLiteral("perd_dommage.wav"), p3);
    sons.insert(QStringLiteral("perd_ohnon.wav"), p4);
    return sons;
}

} // namespace kavgen
