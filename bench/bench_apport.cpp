// Bringing a teacher's files in, against the usual tools doing the same work
// in one run of this program, so that each ratio compares like with like:
// - a 4000 × 3000 phone JPEG fitted into the question's frame (975 × 735)
//   and stored as BMP, against ImageMagick's `convert -resize 975x735`;
// - a 3-minute MP3 decoded to a WAV file, against `gst-launch-1.0 ...
//   decodebin ! audioconvert ! wavenc`.
// Both sides include reading the source and writing the result; the tools'
// side includes starting their process, as a teacher's script would.

#include "core/fichiers.h"
#include "ui/conversionimage.h"
#include "ui/conversionson.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir *gDossier = nullptr;

QString chemin(const char *nom)
{
    return gDossier->filePath(QString::fromUtf8(nom));
}

bool lance(const QString &programme, const QStringList &arguments)
{
    QProcess p;
    p.start(programme, arguments);
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

void prepare()
{
    // A photo with detail everywhere, as a camera gives.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *ligne = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            ligne[x] = qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (x * y / 97) & 0xFF);
    }
    photo.save(chemin("photo.jpg"), "JPEG", 90);
    // 180 s at 44,100 Hz, in buffers of 1,024 samples.
    lance(QStringLiteral("gst-launch-1.0"),
          {QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=7752"),
           QStringLiteral("wave=sine"), QStringLiteral("!"), QStringLiteral("audioconvert"),
           QStringLiteral("!"), QStringLiteral("lamemp3enc"), QStringLiteral("!"),
           QStringLiteral("filesink"), QStringLiteral("location=") + chemin("trois_minutes.mp3")});
}

void photo_kavrilo(benchmark::State &etat)
{
    for (auto _ : etat) {
        const QByteArray octets = kav::lit_octets(chemin("photo.jpg"));
        const kav::ImageConvertie r = kav::convertit_image(octets, kav::cadre_image(kav::UsageImage::Question));
        if (!r.ok || !kav::ecrit_octets(chemin("photo_kavrilo.bmp"), r.bmp))
            etat.SkipWithError("conversion failed");
    }
}

void photo_convert(benchmark::State &etat)
{
    for (auto _ : etat) {
        if (!lance(QStringLiteral("convert"), {chemin("photo.jpg"), QStringLiteral("-resize"),
                                               QStringLiteral("975x735"), QStringLiteral("-type"),
                                               QStringLiteral("TrueColor"),
                                               QStringLiteral("BMP3:") + chemin("photo_convert.bmp")}))
            etat.SkipWithError("convert failed");
    }
}

void mp3_kavrilo(benchmark::State &etat)
{
    for (auto _ : etat) {
        const kav::SonConverti r = kav::convertit_son(chemin("trois_minutes.mp3"));
        if (!r.ok || !kav::ecrit_octets(chemin("son_kavrilo.wav"), r.wav))
            etat.SkipWithError("decoding failed");
    }
}

// The decoding alone, without the write through the one writer (which
// flushes the file to the disk before renaming it; gst-launch-1.0 does not).
void mp3_kavrilo_sans_ecriture(benchmark::State &etat)
{
    for (auto _ : etat) {
        const kav::SonConverti r = kav::convertit_son(chemin("trois_minutes.mp3"));
        if (!r.ok)
            etat.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(r.wav.size());
    }
}

void mp3_gst(benchmark::State &etat)
{
    for (auto _ : etat) {
        if (!lance(QStringLiteral("gst-launch-1.0"),
                   {QStringLiteral("-q"), QStringLiteral("filesrc"),
                    QStringLiteral("location=") + chemin("trois_minutes.mp3"), QStringLiteral("!"),
                    QStringLiteral("decodebin"), QStringLiteral("!"), QStringLiteral("audioconvert"),
                    QStringLiteral("!"), QStringLiteral("wavenc"), QStringLiteral("!"),
                    QStringLiteral("filesink"), QStringLiteral("location=") + chemin("son_gst.wav")}))
            etat.SkipWithError("gst-launch-1.0 failed");
    }
}

BENCHMARK(photo_kavrilo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(photo_convert)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(mp3_kavrilo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(mp3_kavrilo_sans_ecriture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(mp3_gst)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    kav::prepare_decodage_sons();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTemporaryDir dossier;
    gDossier = &dossier;
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
