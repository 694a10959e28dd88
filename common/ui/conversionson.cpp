#include "conversionson.h"

#include "core/traductions.h"

#include "core/formatwav.h"

#include <QCoreApplication>
#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(ConversionSon)
};

} // namespace

namespace {

QString format_non_reconnu()
{
    return Textes::tr("format non reconnu");
}
QString fichier_abime()
{
    return Textes::tr("fichier abîmé");
}
QString aucune_piste()
{
    return Textes::tr("aucune piste sonore");
}

// A file bigger than this is not read into memory to be copied.
constexpr qint64 kTailleMaximale = 512ll * 1024 * 1024;
constexpr int kFrequenceMaximale = 48000;

SonConverti refus(const QString &raison)
{
    SonConverti r;
    r.raison = raison;
    return r;
}

// The samples the decoder gives, as 16-bit, with the layout of the first
// buffer; false when a later buffer changes it.
struct Collecte
{
    QVector<qint16> echantillons;
    int frequence = 0;
    int canaux = 0;
    qint64 limite = 0; // samples, all channels
    bool depasse = false; // the sound is longer than kDureeMaximaleMs

    bool ajoute(const QAudioBuffer &tampon)
    {
        const QAudioFormat f = tampon.format();
        if (frequence == 0) {
            frequence = f.sampleRate();
            canaux = f.channelCount();
            limite = qint64(kDureeMaximaleMs / 1000) * frequence * std::max(canaux, 1);
        } else if (f.sampleRate() != frequence || f.channelCount() != canaux) {
            return false;
        }
        const qint64 n = qint64(tampon.frameCount()) * canaux;
        if (canaux <= 0 || frequence <= 0)
            return false;
        if (echantillons.size() + n > limite) {
            depasse = true;
            return false;
        }
        const qsizetype debut = echantillons.size();
        echantillons.resize(debut + n);
        qint16 *sortie = echantillons.data() + debut;
        switch (f.sampleFormat()) {
        case QAudioFormat::UInt8: {
            const auto *e = tampon.constData<quint8>();
            for (qint64 i = 0; i < n; ++i)
                sortie[i] = static_cast<qint16>((int(e[i]) - 128) * 256);
            break;
        }
        case QAudioFormat::Int16: {
            const auto *e = tampon.constData<qint16>();
            std::copy(e, e + n, sortie);
            break;
        }
        case QAudioFormat::Int32: {
            const auto *e = tampon.constData<qint32>();
            for (qint64 i = 0; i < n; ++i)
                sortie[i] = static_cast<qint16>(e[i] >> 16);
            break;
        }
        case QAudioFormat::Float: {
            const auto *e = tampon.constData<float>();
            for (qint64 i = 0; i < n; ++i)
                sortie[i] = static_cast<qint16>(
                    std::lround(std::clamp(e[i], -1.0f, 1.0f) * 32767.0f));
            break;
        }
        default:
            return false;
        }
        return true;
    }
};

// More than two channels are mixed down to one; two equal channels (within
// the rounding of a decoder) become one.
void reduitCanaux(QVector<qint16> &e, int &canaux)
{
    if (canaux > 2) {
        const qsizetype trames = e.size() / canaux;
        QVector<qint16> mono(trames);
        for (qsizetype t = 0; t < trames; ++t) {
            int somme = 0;
            for (int c = 0; c < canaux; ++c)
                somme += e[t * canaux + c];
            mono[t] = static_cast<qint16>(somme / canaux);
        }
        e = mono;
        canaux = 1;
        return;
    }
    if (canaux != 2)
        return;
    const qsizetype trames = e.size() / 2;
    for (qsizetype t = 0; t < trames; ++t) {
        if (std::abs(int(e[2 * t]) - int(e[2 * t + 1])) > 1)
            return;
    }
    QVector<qint16> mono(trames);
    for (qsizetype t = 0; t < trames; ++t)
        mono[t] = static_cast<qint16>((int(e[2 * t]) + int(e[2 * t + 1])) / 2);
    e = mono;
    canaux = 1;
}

// Linear interpolation down to 48 kHz, for the rare sound decoded above it.
void ramene48k(QVector<qint16> &e, int &frequence, int canaux)
{
    if (frequence <= kFrequenceMaximale)
        return;
    const qint64 trames = e.size() / canaux;
    const qint64 sorties = trames * kFrequenceMaximale / frequence;
    QVector<qint16> r(sorties * canaux);
    const double pas = double(frequence) / kFrequenceMaximale;
    for (qint64 t = 0; t < sorties; ++t) {
        const double x = t * pas;
        const qint64 i = std::min<qint64>(static_cast<qint64>(x), trames - 1);
        const qint64 j = std::min<qint64>(i + 1, trames - 1);
        const double f = x - double(i);
        for (int c = 0; c < canaux; ++c)
            r[t * canaux + c] = static_cast<qint16>(
                std::lround(e[i * canaux + c] * (1.0 - f) + e[j * canaux + c] * f));
    }
    e = r;
    frequence = kFrequenceMaximale;
}

bool pcmSimple(const EnteteWav &e)
{
    return e.lu && e.format == EnteteWav::Pcm && e.canaux >= 1 && e.frequence > 0
           && (e.bits == 8 || e.bits == 16 || e.bits == 24 || e.bits == 32) && e.octetsDonnees > 0;
}

QString remarqueLongue(const SonConverti &r)
{
    if (r.dureeMs <= kDureeLongueMs)
        return QString();
    return Textes::tr("son long : %1, %2").arg(texte_duree(r.dureeMs), texte_taille(r.wav.size()));
}

struct Decodage
{
    Collecte collecte;
    bool erreur = false;
    bool formatInconnu = false;
    QAudioDecoder::Error code = QAudioDecoder::NoError;
};

// One run of the decoder over the file, into 16-bit samples; `format`, when
// valid, is asked of GStreamer.
Decodage decode(const QString &chemin, const QAudioFormat &format)
{
    Decodage d;
    QAudioDecoder decodeur;
    if (format.isValid())
        decodeur.setAudioFormat(format);
    decodeur.setSource(QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()));
    QEventLoop boucle;
    QTimer garde;
    garde.setSingleShot(true);
    garde.setInterval(kAttenteMaximaleMs);
    bool fini = false;
    const auto prend = [&d](const QAudioBuffer &tampon) {
        if (!tampon.format().isValid()) {
            d.formatInconnu = true;
            return false;
        }
        if (!d.collecte.ajoute(tampon)) {
            d.erreur = true;
            return false;
        }
        return true;
    };
    QObject::connect(&decodeur, &QAudioDecoder::bufferReady, &boucle, [&] {
        while (decodeur.bufferAvailable()) {
            if (!prend(decodeur.read())) {
                boucle.quit();
                return;
            }
        }
        garde.start();
    });
    QObject::connect(&decodeur, &QAudioDecoder::finished, &boucle, [&] {
        fini = true;
        boucle.quit();
    });
    QObject::connect(&decodeur, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &boucle,
                     [&](QAudioDecoder::Error e) {
                         d.erreur = true;
                         d.code = e;
                         boucle.quit();
                     });
    QObject::connect(&garde, &QTimer::timeout, &boucle, [&] {
        d.erreur = true;
        boucle.quit();
    });
    decodeur.start();
    garde.start();
    // The editor's windows stay drawn, but take no click or key meanwhile.
    if (!fini && !d.erreur)
        boucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Buffers still waiting when the end was signalled.
    while (!d.erreur && !d.formatInconnu && decodeur.bufferAvailable()) {
        if (!prend(decodeur.read()))
            break;
    }
    decodeur.stop();
    return d;
}

// The rate and channels a file states in its header, where that is simply
// read (WAV, FLAC); 0 when unknown.
QPair<int, int> frequenceAnnoncee(const QByteArray &debut, const EnteteWav &entete)
{
    if (entete.lu)
        return {static_cast<int>(entete.frequence), entete.canaux};
    // FLAC: "fLaC", a block header, then STREAMINFO whose bytes 10 to 12
    // hold 20 bits of rate and 3 of channels minus one.
    if (debut.startsWith("fLaC") && debut.size() >= 21) {
        const auto o = [&debut](int i) { return static_cast<uchar>(debut.at(i)); };
        const int frequence = (o(18) << 12) | (o(19) << 4) | (o(20) >> 4);
        return {frequence, ((o(20) >> 1) & 7) + 1};
    }
    return {0, 0};
}

} // namespace

void prepare_decodage_sons()
{
    const QByteArray rangs = qgetenv("GST_PLUGIN_FEATURE_RANK");
    if (rangs.contains("mpg123audiodec"))
        return;
    qputenv("GST_PLUGIN_FEATURE_RANK",
            rangs.isEmpty() ? QByteArray("mpg123audiodec:MAX") : rangs + ",mpg123audiodec:MAX");
}

NatureSon nature_son(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return NatureSon::Inconnue;
    const QByteArray debut = f.read(64 * 1024);
    const auto octet = [&debut](int i) { return i < debut.size() ? static_cast<uchar>(debut.at(i)) : 0; };
    if (debut.startsWith("RIFF") && debut.mid(8, 4) == "WAVE")
        return NatureSon::Son;
    if (debut.startsWith("RIFF") && debut.mid(8, 4) == "AVI ")
        return NatureSon::Video;
    if (debut.startsWith("FORM") && (debut.mid(8, 4) == "AIFF" || debut.mid(8, 4) == "AIFC"))
        return NatureSon::Son;
    if (debut.startsWith("ID3") || debut.startsWith("fLaC"))
        return NatureSon::Son;
    // MPEG audio (layer I to III) or ADTS AAC: twelve bits of sync.
    if (octet(0) == 0xFF && (octet(1) & 0xE0) == 0xE0 && ((octet(1) & 0x06) != 0 || (octet(1) & 0xF6) == 0xF0))
        return NatureSon::Son;
    if (debut.startsWith("OggS")) {
        // The first packet of each stream names its codec.
        for (const char *video : {"\x80theora", "OVP80", "BBCD", "\x80" "daala"})
            if (debut.contains(video))
                return NatureSon::Video;
        return NatureSon::Son;
    }
    if (debut.mid(4, 4) == "ftyp") {
        // MP4: the "moov" box lists the tracks, each with a handler "soun"
        // or "vide"; it may come after the sound data, so the boxes of the
        // top level are walked to it.
        qint64 position = 0;
        // A real file has a handful of top-level boxes; a made-up one of
        // millions of tiny boxes is not walked to its end.
        for (int boites = 0; boites < 10000 && position + 8 <= f.size(); ++boites) {
            f.seek(position);
            const QByteArray tete = f.read(16);
            if (tete.size() < 8)
                break;
            quint64 taille = (quint64(uchar(tete[0])) << 24) | (quint64(uchar(tete[1])) << 16)
                             | (quint64(uchar(tete[2])) << 8) | quint64(uchar(tete[3]));
            if (taille == 1 && tete.size() >= 16) {
                taille = 0;
                for (int i = 8; i < 16; ++i)
                    taille = (taille << 8) | uchar(tete[i]);
            } else if (taille == 0) {
                taille = static_cast<quint64>(f.size() - position);
            }
            if (taille < 8)
                break;
            if (tete.mid(4, 4) == "moov") {
                if (taille > 64ull * 1024 * 1024)
                    return NatureSon::Inconnue;
                f.seek(position);
                const QByteArray moov = f.read(static_cast<qint64>(taille));
                bool son = false;
                for (qsizetype i = moov.indexOf("hdlr"); i >= 0; i = moov.indexOf("hdlr", i + 4)) {
                    const QByteArray genre = moov.mid(i + 12, 4);
                    if (genre == "vide")
                        return NatureSon::Video;
                    son = son || genre == "soun";
                }
                return son ? NatureSon::Son : NatureSon::SansSon;
            }
            position += static_cast<qint64>(taille);
        }
        return NatureSon::Inconnue;
    }
    if (debut.startsWith("\x1A\x45\xDF\xA3")) {
        // Matroska and WebM: a video track has a codec id "V_...".
        for (qsizetype i = debut.indexOf("V_"); i >= 2; i = debut.indexOf("V_", i + 2)) {
            if (octet(static_cast<int>(i) - 2) == 0x86 && (octet(static_cast<int>(i) - 1) & 0x80))
                return NatureSon::Video;
        }
        return NatureSon::Son;
    }
    // ASF (WMA): the header lists its streams; a video one has this type.
    if (debut.startsWith("\x30\x26\xB2\x75\x8E\x66\xCF\x11")) {
        if (debut.contains(QByteArray::fromHex("C0EF19BC4D5BCF11A8FD00805F5C442B")))
            return NatureSon::Video;
        return NatureSon::Son;
    }
    return NatureSon::Inconnue;
}

QString texte_duree(int ms)
{
    const QLocale locale = locale_interface();
    if (ms < 10000)
        return locale.toString(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
    const int s = (ms + 500) / 1000;
    if (s < 60)
        return QString::number(s) + QStringLiteral(" s");
    return QString::number(s / 60) + QStringLiteral(" min ")
           + QString::number(s % 60).rightJustified(2, QLatin1Char('0')) + QStringLiteral(" s");
}

QString texte_taille(qint64 octets)
{
    const QLocale locale = locale_interface();
    if (octets < 1024)
        return QString::number(octets) + Textes::tr(" octets");
    if (octets < 1024 * 1024)
        return QString::number((octets + 512) / 1024) + Textes::tr(" ko");
    return locale.toString(octets / (1024.0 * 1024.0), 'f', 1) + Textes::tr(" Mo");
}

bool wav_pcm_simple(const QString &chemin)
{
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly))
        return false;
    return fichier.size() <= kTailleMaximale && pcmSimple(lit_entete_wav(fichier));
}

SonConverti convertit_son(const QString &chemin)
{
    prepare_decodage_sons();
    QFile fichier(chemin);
    if (!QFileInfo(chemin).isFile() || !fichier.open(QIODevice::ReadOnly))
        return refus(Textes::tr("fichier illisible"));
    if (fichier.size() > kTailleMaximale)
        return refus(Textes::tr("fichier trop gros"));
    const QByteArray debut = fichier.read(64);
    fichier.seek(0);
    const EnteteWav entete = lit_entete_wav(fichier);
    if (pcmSimple(entete)) {
        fichier.seek(0);
        SonConverti r;
        r.wav = fichier.readAll();
        r.ok = r.wav.size() == fichier.size();
        if (!r.ok)
            return refus(Textes::tr("fichier illisible"));
        r.copieTelle = true;
        r.dureeMs = std::max(duree_entete_wav(entete), 0);
        r.frequence = static_cast<int>(entete.frequence);
        r.canaux = entete.canaux;
        r.remarque = remarqueLongue(r);
        return r;
    }
    fichier.close();
    if (fichier.size() == 0)
        return refus(fichier_abime());
    switch (nature_son(chemin)) {
    case NatureSon::Son:
        break;
    case NatureSon::Video:
        return refus(Textes::tr("fichier vidéo : seul un fichier de son peut être pris"));
    case NatureSon::SansSon:
        return refus(aucune_piste());
    case NatureSon::Inconnue:
        return refus(format_non_reconnu());
    }

    Decodage d = decode(chemin, QAudioFormat());
    if (d.formatInconnu) {
        // Samples Qt has no name for (8-bit signed FLAC, 64-bit float WAV...):
        // decoded again, converted by GStreamer to 16 bits at the rate the
        // file gives, or 48 kHz when it cannot be read from its header.
        QAudioFormat voulu;
        voulu.setSampleFormat(QAudioFormat::Int16);
        const QPair<int, int> annonce = frequenceAnnoncee(debut, entete);
        voulu.setSampleRate(annonce.first > 0 ? std::min(annonce.first, kFrequenceMaximale)
                                              : kFrequenceMaximale);
        voulu.setChannelCount(annonce.second > 0 ? std::min(annonce.second, 2) : 2);
        d = decode(chemin, voulu);
    }
    Collecte &collecte = d.collecte;
    const bool erreur = d.erreur || d.formatInconnu;
    const QAudioDecoder::Error code = d.code;

    if (collecte.depasse)
        return refus(Textes::tr("son trop long (plus de %1 minutes)").arg(kDureeMaximaleMs / 60000));
    if (code == QAudioDecoder::NotSupportedError)
        return refus(Textes::tr("décodage des sons indisponible sur cet ordinateur"));
    // The file has the marks of a sound: what fails to decode is damaged.
    if (erreur)
        return refus(fichier_abime());
    if (collecte.echantillons.isEmpty())
        return refus(aucune_piste());

    SonConverti r;
    int canaux = collecte.canaux;
    int frequence = collecte.frequence;
    reduitCanaux(collecte.echantillons, canaux);
    ramene48k(collecte.echantillons, frequence, canaux);
    r.wav = wav_pcm16(collecte.echantillons, frequence, canaux);
    r.frequence = frequence;
    r.canaux = canaux;
    r.dureeMs = static_cast<int>(qint64(collecte.echantillons.size() / canaux) * 1000 / frequence);
    r.ok = true;
    r.remarque = remarqueLongue(r);
    return r;
}

} // namespace kav
