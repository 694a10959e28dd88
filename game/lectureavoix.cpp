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
    const Morceau m = mMorceaux.at(mProchain++);
    allume(m.ligne);
    const unsigned numero = mNumero;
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
