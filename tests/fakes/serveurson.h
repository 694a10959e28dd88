#pragma once

// A PulseAudio server of a test's own, so that what the programs play can be
// recorded (and a recording can hear a known sound) on any machine, with or
// without a sound card: a null sink "nul" as the default output and, when
// asked, a source "micro" that hears what the sink plays.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

namespace kav {

class ServeurSonEssai
{
public:
    ServeurSonEssai() = default;
    ServeurSonEssai(const ServeurSonEssai &) = delete;
    ServeurSonEssai &operator=(const ServeurSonEssai &) = delete;
    ~ServeurSonEssai() { arrete(); }

    // Whether a program ran to its end with exit code 0.
    static bool lance(const QString &programme, const QStringList &arguments, int attenteMs = 10000)
    {
        QProcess p;
        p.start(programme, arguments);
        return p.waitForFinished(attenteMs) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    }

    // Starts the server with its runtime folder under dossier, before
    // anything of Qt Multimedia starts in this process, and makes it this
    // process's server. Empty when it answers; else what went wrong.
    QString demarre(const QString &dossier, bool avecMicro)
    {
        const QString runtime = QDir(dossier).filePath(QStringLiteral("run"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        qunsetenv("PULSE_SERVER");
        QStringList arguments{QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                              QStringLiteral("--exit-idle-time=-1"),
                              QStringLiteral("--load=module-null-sink sink_name=nul"),
                              QStringLiteral("--load=module-native-protocol-unix")};
        // Qt lists no monitor as an input: a plain source on top of it.
        if (avecMicro)
            arguments << QStringLiteral("--load=module-remap-source master=nul.monitor source_name=micro");
        mPulse.start(QStringLiteral("pulseaudio"), arguments);
        if (!mPulse.waitForStarted())
            return QStringLiteral("pulseaudio did not start");
        bool pret = false;
        for (int i = 0; i < 100 && !pret; ++i) {
            QThread::msleep(100);
            pret = lance(QStringLiteral("pactl"), {QStringLiteral("info")});
        }
        if (!pret)
            return QString::fromLocal8Bit(mPulse.readAllStandardError());
        if (avecMicro
            && !lance(QStringLiteral("pactl"), {QStringLiteral("set-default-source"), QStringLiteral("micro")}))
            return QStringLiteral("no default source");
        if (!lance(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), QStringLiteral("nul")}))
            return QStringLiteral("no default sink");
        return QString();
    }

    void arrete()
    {
        if (mPulse.state() != QProcess::NotRunning) {
            mPulse.terminate();
            mPulse.waitForFinished(5000);
        }
    }

private:
    QProcess mPulse;
};

} // namespace kav
