#include "son.h"

#include "dossiers.h"
#include "fichiers.h"
#include "formatwav.h"
#include "hasard.h"

#include <QBuffer>
#include <QDir>

namespace kav {

int duree_wav(const QString &chemin)
{
    // Every format a teacher's recorder makes is timed by one header reader:
    // compressed sounds by their "fact" chunk or average byte rate.
    return duree_fichier_wav(chemin);
}

int duree_wav(QIODevice &entree)
{
    return duree_entete_wav(lit_entete_wav(entree));
}

int duree_wav_octets(const QByteArray &octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    if (!tampon.open(QIODevice::ReadOnly))
        return -1;
    return duree_wav(tampon);
}

Sonorisation::Sonorisation(LecteurSon &lecteur, Hasard &hasard)
    : mLecteur(lecteur)
    , mHasard(hasard)
{
}

void Sonorisation::joue_son(const QString &nom, bool attendre)
{
    const QString chemin = dans_dossier(mRessources, nom);
    if (mActif && !mRessources.isEmpty() && fichier_existe(chemin)) {
        mLecteur.joue(chemin, attendre);
        return;
    }
    mLecteur.pause(mPause);
}

void Sonorisation::son_au_hasard(const QStringList &pool)
{
    if (pool.isEmpty())
        return;
    // Every sound of the pool has the same chance, the first and the last
    // included.
    joue_son(pool.at(mHasard.entier(pool.size())), true);
}

void Sonorisation::joue_fichier(const QString &chemin, bool attendre)
{
    // A missing theme sound is silence: the one still playing stops, as any
    // new sound would stop it, and nothing waits.
    if (chemin.isEmpty() || !fichier_existe(chemin)) {
        mLecteur.arrete();
        return;
    }
    mLecteur.joue(resoudre_chemin(chemin), attendre);
}

void Sonorisation::arrete()
{
    mLecteur.arrete();
}

QStringList Sonorisation::pool(const QString &motif) const
{
    if (mRessources.isEmpty())
        return {};
    const QDir dossier(resoudre_chemin(mRessources));
    return dossier.entryList({motif}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

} // namespace kav
