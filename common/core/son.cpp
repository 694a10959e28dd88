#include "son.h"

#include "dossiers.h"
#include "fichiers.h"
#include "hasard.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace kav {

int duree_wav(const QString &chemin)
{
    QFile fichier(resoudre_chemin(chemin));
    if (chemin.isEmpty() || !fichier.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray entete = fichier.read(12);
    if (entete.size() < 12 || !entete.startsWith("RIFF") || entete.mid(8, 4) != "WAVE")
        return -1;
    quint32 octetsParSeconde = 0;
    qint64 donnees = -1;
    while (!fichier.atEnd()) {
        const QByteArray morceau = fichier.read(8);
        if (morceau.size() < 8)
            break;
        const QByteArray id = morceau.left(4);
        const quint32 taille = qFromLittleEndian<quint32>(morceau.constData() + 4);
        if (id == "fmt ") {
            const QByteArray format = fichier.read(taille);
            if (format.size() >= 12)
                octetsParSeconde = qFromLittleEndian<quint32>(format.constData() + 8);
            if (taille & 1)
                fichier.read(1);
        } else if (id == "data") {
            // A header that claims more than the file holds is cut to the file.
            const qint64 reste = fichier.size() - fichier.pos();
            donnees = std::min<qint64>(taille, reste);
            break;
        } else {
            if (!fichier.seek(fichier.pos() + taille + (taille & 1)))
                break;
        }
    }
    if (octetsParSeconde == 0 || donnees < 0)
        return -1;
    return static_cast<int>(donnees * 1000 / octetsParSeconde);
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
