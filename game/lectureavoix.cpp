/*
 * Reads a list of pieces through a Voix and lights each piece's row: lit filters the pieces and
 * starts suivant, at once or from the timer; suivant either hands the whole list to the voice as
 * one stream or says one piece and goes on to the next from the voice's completion callback. Every
 * callback captures the reading number, so after arrete or a new lit a late one does nothing.
 */
#include "lectureavoix.h"

#include "core/voix.h"

namespace kav {

LectureAVoix::LectureAVoix(Voix *voix)
    : mVoix(voix)
{
    mAttente.setSingleShot(true);
    QObject::connect(&mAttente, &QTimer::timeout, &mAttente, [this] { suivant(); });
}

LectureAVoix::~LectureAVoix()
{
    // Cleared first so destruction does not report the row going dark.
    mChangement = nullptr;
    arrete();
}

bool LectureAVoix::possible() const
{
    return mVoix && mVoix->disponible();
}

void LectureAVoix::lit(const QList<Morceau> &morceaux, int attenteMs)
{
    arrete();
    if (!possible())
        return;
    mMorceaux.clear();
    for (const Morceau &m : morceaux)
        if (!m.texte.trimmed().isEmpty() && mVoix->parle_langue(m.langue))
            mMorceaux.append(m);
    mProchain = 0;
    // The new number voids any callback left from an earlier reading, even one arrete had nothing
    // to stop.
    ++mNumero;
    mEnCours = true;
    if (attenteMs > 0)
        mAttente.start(attenteMs);
    else
        suivant();
}

void LectureAVoix::suivant()
{
    if (!mEnCours)
        return;
    // A voice that has fallen silent for good never says a text was heard.
    if (mProchain >= mMorceaux.size() || !possible()) {
        mEnCours = false;
        allume(kAucuneLigne);
        return;
    }
    const unsigned numero = mNumero;
    if (mProchain == 0) {
        // One stream for the whole reading, when the voice can: the row
        // lights as its text comes out of the output.
        QStringList textes;
        QStringList langues;
        for (const Morceau &m : std::as_const(mMorceaux)) {
            textes << m.texte;
            langues << m.langue;
        }
        // A copy is captured because arrete clears mMorceaux while the voice may still call back.
        const QList<Morceau> morceaux = mMorceaux;
        const bool flux = mVoix->dit_suite(
            textes,
            [this, numero, morceaux](int i) {
                if (numero == mNumero && mEnCours && i >= 0 && i < morceaux.size())
                    allume(morceaux.at(i).ligne);
            },
            [this, numero] {
                if (numero != mNumero || !mEnCours)
                    return;
                mEnCours = false;
                allume(kAucuneLigne);
            },
            langues);
        if (flux) {
            // Every piece is now handed over, so a later suivant ends the reading rather than
            // saying pieces again.
            mProchain = mMorceaux.size();
            return;
        }
    }
    const Morceau m = mMorceaux.at(mProchain++);
    allume(m.ligne);
    mVoix->dit(
        m.texte,
        [this, numero] {
            if (numero == mNumero)
                suivant();
        },
        m.langue);
}

void LectureAVoix::arrete()
{
    mAttente.stop();
    if (!mEnCours)
        return;
    mEnCours = false;
    ++mNumero;
    mMorceaux.clear();
    if (mVoix)
        mVoix->arrete();
    allume(kAucuneLigne);
}

void LectureAVoix::allume(int ligne)
{
    if (ligne == mLigne)
        return;
    mLigne = ligne;
    if (mChangement)
        mChangement(ligne);
}

} // namespace kav
