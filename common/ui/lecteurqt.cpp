#include "lecteurqt.h"

#include "core/dossiers.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace kav {

void attend_en_traitant(int ms, bool sansSaisie)
{
    if (ms <= 0)
        return;
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec(sansSaisie ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
}

LecteurQt::LecteurQt(QObject *parent)
    : QObject(parent)
{
}

LecteurQt::~LecteurQt() = default;

void LecteurQt::prepare()
{
    if (mLecteur)
        return;
    mLecteur = new QMediaPlayer(this);
    mSortie = new QAudioOutput(this);
    mLecteur->setAudioOutput(mSortie);
}

void LecteurQt::joue(const QString &chemin, bool attendre)
{
    const QString reel = resoudre_chemin(chemin);
    if (chemin.isEmpty() || !QFileInfo(reel).isFile()) {
        arrete();
        return;
    }
    prepare();
    mLecteur->stop();
    mLecteur->setSource(QUrl::fromLocalFile(QFileInfo(reel).absoluteFilePath()));
    mLecteur->play();
    if (attendre)
        attend_en_traitant(duree_wav(reel), true);
}

void LecteurQt::pause(int ms)
{
    attend_en_traitant(ms, false);
}

void LecteurQt::arrete()
{
    if (mLecteur)
        mLecteur->stop();
}

} // namespace kav
