#pragma once

// Small helpers of the foundation's tests: raw files, and a write that fails
// halfway the way a full disk makes it fail.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <sys/resource.h>

namespace kav::essai {

inline void ecrit_brut(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(chemin));
    f.write(octets);
}

inline QByteArray lit_brut(const QString &chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<absent>");
    return f.readAll();
}

// While alive, no file of this process may grow past `octets` bytes: the
// write() that crosses the limit fails with EFBIG, as on a full disk. Works
// for root too, unlike taking away write permission.
class LimiteTaille
{
public:
    explicit LimiteTaille(rlim_t octets)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mAvant);
        rlimit l = mAvant;
        l.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~LimiteTaille() { leve(); }
    void leve() { setrlimit(RLIMIT_FSIZE, &mAvant); }

private:
    rlimit mAvant{};
};

// The names in a folder, to show that a failed save leaves no stray file.
inline QStringList contenu(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

} // namespace kav::essai
