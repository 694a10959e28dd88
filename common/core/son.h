#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace kav {

class Hasard;

// Length of a WAV clip in milliseconds, from its header (data bytes divided
// by the byte rate; the "fact" chunk or the average byte rate for compressed
// formats); -1 when the file is missing or not a WAV. Damaged headers are
// read as lit_entete_wav (formatwav.h) says: sizes past the end of the file
// are cut to it, and no read asks for more than 64 bytes whatever the header
// claims.
int duree_wav(const QString &chemin);
// The same from an open device, read from its current position to its end.
int duree_wav(QIODevice &entree);
// The same from the bytes of a file.
int duree_wav_octets(const QByteArray &octets);

// The playback device. Only one sound plays at a time: starting one stops the
// one still playing.
class LecteurSon
{
public:
    virtual ~LecteurSon() = default;
    // Plays a file. With attendre, returns after the clip's length, letting
    // windows repaint but handling no click or key meanwhile. A missing file
    // plays nothing and returns at once.
    virtual void joue(const QString &chemin, bool attendre) = 0;
    // A pause of about ms milliseconds during which window events run.
    virtual void pause(int ms) = 0;
    virtual void arrete() = 0;
};

// The game's interface sounds: the sound switch, the pause that stands in for
// a sound that is off or missing, and the win and lose pools.
class Sonorisation
{
public:
    Sonorisation(LecteurSon &lecteur, Hasard &hasard);

    void setDossierRessources(const QString &dossier) { mRessources = dossier; }
    const QString &dossierRessources() const { return mRessources; }

    bool son_actif() const { return mActif; }
    void setSonActif(bool actif) { mActif = actif; }

    // The pause that stands in for a silent interface sound; tests shorten it.
    static constexpr int kPause = 300; // ms
    void setDureePause(int ms) { mPause = ms; }
    int dureePause() const { return mPause; }

    // An interface sound of the resources folder; when the switch is off or
    // the file is missing, a pause of about 300 ms instead.
    void joue_son(const QString &nom, bool attendre);
    // One sound of the pool, drawn uniformly and waited for; nothing at all
    // for an empty pool.
    void son_au_hasard(const QStringList &pool);
    // A theme sound by full path, whatever the switch says.
    void joue_fichier(const QString &chemin, bool attendre);
    void arrete();

    // The names of the resources folder that match a pattern such as
    // "gagn_*.wav" (case ignored), sorted.
    QStringList pool(const QString &motif) const;

    LecteurSon &lecteur() { return mLecteur; }

private:
    LecteurSon &mLecteur;
    Hasard &mHasard;
    QString mRessources;
    bool mActif = true;
    int mPause = kPause;
};

} // namespace kav
