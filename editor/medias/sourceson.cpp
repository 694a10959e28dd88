/*
 * Records from the system's default audio input through Qt Multimedia. demarre opens that device
 * as 16-bit mono at the asked rate and hands each non-empty chunk it reads to the callback. arrete
 * stops the capture and releases it. Each demarre first stops any earlier capture, and the
 * destructor stops it too, so one object holds at most one capture.
 */
#include "medias/sourceson.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>
#include <QCoreApplication>

namespace kav {

SourceMicro::SourceMicro() = default;

SourceMicro::~SourceMicro()
{
    arrete();
}

QString SourceMicro::indisponible() const
{
    if (QMediaDevices::defaultAudioInput().isNull())
        return QCoreApplication::translate("kav::SourceMicro", "Aucun micro n'est disponible sur cet ordinateur : branchez-en un "
                              "(ou activez-le dans les réglages du son), puis recommencez.");
    return QString();
}

bool SourceMicro::demarre(int frequence, Reception reception)
{
    arrete();
    const QAudioDevice entree = QMediaDevices::defaultAudioInput();
    if (entree.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(frequence);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    mSource = std::make_unique<QAudioSource>(entree, format);
    mFlux = mSource->start();
    if (!mFlux) {
        mSource.reset();
        return false;
    }
    // The connection's context object is mFlux itself, and each readyRead drains everything
    // buffered in one readAll.
    QObject::connect(mFlux, &QIODevice::readyRead, mFlux, [this, reception] {
        const QByteArray octets = mFlux->readAll();
        if (!octets.isEmpty())
            reception(octets);
    });
    return true;
}

void SourceMicro::arrete()
{
    if (mSource)
        mSource->stop();
    // mFlux is cleared before the source is released, so it never keeps pointing at the device of
    // a freed source.
    mFlux = nullptr;
    mSource.reset();
}

} // namespace kav
