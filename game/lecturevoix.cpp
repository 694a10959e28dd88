#include "lecturevoix.h"

#include "core/voix.h"

#include <QSettings>

namespace kav {

LectureVoix::LectureVoix(QSettings *reglages, std::optional<bool> ligne)
    : mReglages(reglages)
    , mLigne(ligne)
{
    if (mLigne)
        mActive = *mLigne;
    else if (mReglages)
        mActive = mReglages->value(cle(), false).toBool();
}

QString LectureVoix::absence(const Voix *voix)
{
    if (!voix)
        return QStringLiteral("aucune voix de synthèse n'est installée avec le jeu.");
    return voix->absence();
}

void LectureVoix::bascule()
{
    mActive = !mActive;
    mALaMain = true;
    if (mReglages)
        mReglages->setValue(cle(), mActive);
}

void LectureVoix::theme_choisi(bool demandeLecture)
{
    if (!demandeLecture || mALaMain || mLigne == std::optional<bool>(false))
        return;
    mActive = true;
}

} // namespace kav
