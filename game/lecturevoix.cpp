#include "lecturevoix.h"

#include "core/voix.h"

#include <QCoreApplication>
#include <QSettings>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(LectureVoix)
};

} // namespace

LectureVoix::LectureVoix(const QSettings *reglages, std::optional<bool> ligne)
    : mLigne(ligne)
{
    if (mLigne)
        mInterrupteur = *mLigne;
    else if (reglages)
        mInterrupteur = reglages->value(cle(), false).toBool();
}

QString LectureVoix::absence(const Voix *voix)
{
    if (!voix)
        return Textes::tr("aucune voix de synthèse n'est installée avec le jeu.");
    return voix->absence();
}

bool LectureVoix::active() const
{
    if (mSouhaitTheme && !mALaMain && mLigne != std::optional<bool>(false))
        return true;
    return mInterrupteur;
}

void LectureVoix::bascule()
{
    // What the pupils see turns over, whatever a theme asked.
    mInterrupteur = !active();
    mALaMain = true;
}

void LectureVoix::theme_choisi(bool demandeLecture)
{
    mSouhaitTheme = demandeLecture;
}

void LectureVoix::nouvelle_partie()
{
    mSouhaitTheme = false;
    mALaMain = false;
}

} // namespace kav
