#include "son.h"

#include "dossiers.h"
#include "fichiers.h"
#include "hasard.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace kav {

int duree_wav(const QString &chemin)
{
    if (chemin.isEmpty())
        return -1;
    QFile fichier(resoudre_chemin(chemin));
    if (!fichier.open(QIODevice::ReadOnly))
        return -1;
    return duree_wav(fichier);
}

int duree_wav_octets(const QByteArray &octets)
{
    QBuffer tampon;
    tampon.setData(octets);
    if (!tampon.open(QIODevice::ReadOnly))
        return -1;
    return duree_wav(tampon);
}

int duree_wav(QIODevice &entree)
{
    const QByteArray entete = entree.read(12);
    if (entete.size() < 12 || !entete.startsWith("RIFF") || entete.mid(8, 4) != "WAVE")
        return -1;
    // Sizes come from the header, which may claim up to 4 GiB for a file of a
    // few bytes: nothing is ever read or skipped on their word alone, only as
    // far as the file really goes.
    const auto reste = [&entree]() { return std::max<qint64>(0, entree.size() - entree.pos()); };
    quint32 octetsParSeconde = 0;
    qint64 donnees = -1;
    for (;;) {
        const QByteArray morceau = entree.read(8);
        if (morceau.size() < 8)
            break;
        const QByteArray id = morceau.left(4);
        const qint64 taille = qFromLittleEndian<quint32>(morceau.constData() + 4);
        const qint64 suite = taille + (taille & 1); // chunks are padded to even sizes
        if (id == "data") {
            donnees = std::min(taille, reste());
            break;
        }
        qint64 lus = 0;
        if (id == "fmt ") {
            // The byte rate is at offset 8; what follows it is not needed.
            const QByteArray format = entree.read(std::min<qint64>(taille, 16));
            lus = format.size();
            if (format.size() >= 12)
                octetsParSeconde = qFromLittleEndian<quint32>(format.constData() + 8);
        }
        if (suite - lus > reste() || !entree.seek(entree.pos() + suite - lus))
            break;
    }
    if (octetsParSeconde == 0 || donnees < 0)
        return -1;
    return static_cast<int>(std::min<qint64>(donnees * 1000 / octetsParSeconde, INT_MAX));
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
