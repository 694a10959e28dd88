#pragma once

// Helpers of the editor's tests: a theme tree in a temporary folder, and a
// way to act on a modal window once it is shown.

#include "core/codage1252.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kav::essai {

inline QString operator""_s(const char *texte, size_t n)
{
    return QString::fromUtf8(texte, static_cast<int>(n));
}

// What a program run to its end gave: its exit code (-1 when it crashed or
// did not end in time), the lines of its standard output, its standard error.
struct SortieProgramme
{
    int code = -1;
    QStringList lignes;
    QString erreurs;
};

// The editor (or another program) with no display at all: a command must
// need none.
inline SortieProgramme lance_sans_affichage(const QString &programme, const QStringList &arguments,
                                            int attenteMs = 120000)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(programme, arguments);
    if (!p.waitForFinished(attenteMs))
        return {};
    SortieProgramme s;
    s.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    s.lignes = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    s.erreurs = QString::fromUtf8(p.readAllStandardError());
    return s;
}

inline bool ecrit(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(chemin.left(chemin.lastIndexOf(QLatin1Char('/'))));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(octets) == octets.size();
}

// Lines joined with CR LF, each line ended, in Windows-1252.
inline QByteArray lignes(const QStringList &l)
{
    QByteArray o;
    for (const QString &x : l)
        o += encode1252(x) + "\r\n";
    return o;
}

inline QByteArray lit(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A theme folder with its descriptor and its three folders.
inline QString theme(const QString &themes, const QString &nom, const QString &description)
{
    const QString d = themes + QLatin1Char('/') + nom;
    QDir().mkpath(d + QStringLiteral("/QUESTION"));
    QDir().mkpath(d + QStringLiteral("/IMAGES"));
    QDir().mkpath(d + QStringLiteral("/SON"));
    ecrit(d + QStringLiteral("/DESCR.TXT"), lignes({description, QString(), QStringLiteral("0")}));
    return d;
}

inline QList<QPointer<QTimer>> &attentes()
{
    static QList<QPointer<QTimer>> liste;
    return liste;
}

// Forgets the actions scheduled for windows that never showed.
inline void annuleModaux()
{
    for (const QPointer<QTimer> &t : attentes())
        delete t.data();
    attentes().clear();
}

// Closes any modal window still open after a while, so that a failed check
// inside a scripted window ends in a failure rather than a hang.
inline void garde()
{
    auto *minuterie = new QTimer(qApp);
    attentes().append(minuterie);
    minuterie->setInterval(8000);
    QObject::connect(minuterie, &QTimer::timeout, qApp, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            w->close();
    });
    minuterie->start();
}

// Runs action on the next modal window of that name once it shows.
inline void quandModal(const QString &nom, std::function<void(QWidget *)> action)
{
    auto *minuterie = new QTimer(qApp);
    attentes().append(minuterie);
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, qApp, [=] {
        QWidget *w = QApplication::activeModalWidget();
        if (w && w->objectName() == nom && w->isVisible()) {
            minuterie->stop();
            minuterie->deleteLater();
            action(w);
        }
    });
    minuterie->start();
}

// The line of the editor's chooser lists (themes, questionnaires) that
// stands for that file or folder; none when it is not listed.
inline QListWidgetItem *ligneDe(QListWidget *liste, const QString &chemin)
{
    for (int i = 0; i < liste->count(); ++i) {
        if (QFileInfo(liste->item(i)->data(Qt::UserRole).toString()) == QFileInfo(chemin))
            return liste->item(i);
    }
    return nullptr;
}

// In the chooser, once it shows: clicks the theme, then the questionnaire;
// leaves with Escape when either is not listed (or no questionnaire is
// named).
inline void choisit(const QString &dossierTheme, const QString &questionnaire)
{
    quandModal(QStringLiteral("choix_fichier"), [=](QWidget *w) {
        auto *themes = w->findChild<QListWidget *>(QStringLiteral("Liste_thèmes"));
        QListWidgetItem *t = ligneDe(themes, dossierTheme);
        if (!t) {
            QTest::keyClick(w, Qt::Key_Escape);
            return;
        }
        Q_EMIT themes->itemClicked(t);
        auto *qs = w->findChild<QListWidget *>(QStringLiteral("Liste_questionnaires"));
        QListWidgetItem *q = questionnaire.isEmpty() ? nullptr : ligneDe(qs, questionnaire);
        if (q)
            Q_EMIT qs->itemClicked(q);
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
}

// A FIFO made at a path where the programs expect a file. Opening it for
// reading waits until some program opens it for writing: should the code
// under test do that, the guard opens it for writing after a long while, so
// that the test goes on and fails instead of hanging, and attendu() says so.
class FifoGardee
{
public:
    explicit FifoGardee(const QString &chemin, std::chrono::seconds delai = std::chrono::seconds(20))
        : mChemin(QFile::encodeName(chemin))
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        mCree = ::mkfifo(mChemin.constData(), 0644) == 0;
        mGarde = std::thread([this, delai] {
            const auto fin = std::chrono::steady_clock::now() + delai;
            while (!mArret && std::chrono::steady_clock::now() < fin)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            while (!mArret) {
                // Succeeds only while a reader has it open (or waits to).
                const int fd = ::open(mChemin.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    mAttendu = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~FifoGardee()
    {
        mArret = true;
        mGarde.join();
    }
    FifoGardee(const FifoGardee &) = delete;
    FifoGardee &operator=(const FifoGardee &) = delete;

    bool cree() const { return mCree; }
    bool attendu() const { return mAttendu; }

private:
    QByteArray mChemin;
    bool mCree = false;
    std::atomic<bool> mArret{false};
    std::atomic<bool> mAttendu{false};
    std::thread mGarde;
};

// The width over the height of what a picture frame shows in `couleur` (a
// picture filled with it), as drawn on screen; 0 when nothing of it shows.
inline double proportion_montree(QLabel *cadre, const QColor &couleur)
{
    const QImage vue = cadre->grab(cadre->contentsRect()).toImage();
    QRect zone;
    for (int y = 0; y < vue.height(); ++y)
        for (int x = 0; x < vue.width(); ++x)
            if (vue.pixelColor(x, y) == couleur)
                zone |= QRect(x, y, 1, 1);
    return zone.isEmpty() ? 0.0 : double(zone.width()) / zone.height();
}

} // namespace kav::essai
