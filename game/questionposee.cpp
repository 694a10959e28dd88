#include "questionposee.h"

#include "core/melange.h"

#include <algorithm>

namespace kav {

bool ContenuComplement::a_montrer() const
{
    return !texte.trimmed().isEmpty() || !image.trimmed().isEmpty();
}

bool ContenuComplement::son_seul() const
{
    return !a_montrer() && !son.trimmed().isEmpty();
}

int QuestionPosee::reponses_pour_mise(int mise)
{
    switch (mise) {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 5;
    }
}

QuestionPosee::QuestionPosee(const FicheQuestion &fiche, int nbLues, int mise, Hasard &hasard)
    : mFiche(fiche)
{
    // The stake: the right answer and the first wrong ones of the block. A
    // three-square stake offers every answer but no help text. A blank line
    // is no answer: it is neither counted nor offered, so a question typed
    // with four answers shows four rows, not a fifth empty one. Without a
    // right answer nothing can be won, and no row is offered at all.
    std::array<int, kLignes> offertes{};
    int nbOffertes = 0;
    const int lues = std::clamp(nbLues, 0, kLignes);
    if (lues > 0 && !mFiche.reponses[0].trimmed().isEmpty()) {
        const int voulues = reponses_pour_mise(mise);
        for (int i = 0; i < lues && nbOffertes < voulues; ++i)
            if (!mFiche.reponses[static_cast<size_t>(i)].trimmed().isEmpty())
                offertes[static_cast<size_t>(nbOffertes++)] = i;
    }
    mNbReponses = nbOffertes;
    if (mise >= 3)
        mFiche.texteAide.clear();

    // Rows in random order: the first n pairs of the list are a permutation
    // of 0 to n - 1; answer i goes on the row that the i-th pair names.
    mReponseDeLigne.fill(-1);
    if (mNbReponses > 0) {
        QString ordre = liste_melangee(mNbReponses, 0, hasard);
        for (int i = 0; i < mNbReponses; ++i) {
            const int ligne = prend_numero(ordre);
            if (ligne < 0 || ligne >= mNbReponses)
                continue;
            mReponseDeLigne[ligne] = offertes[static_cast<size_t>(i)];
            if (i == 0)
                mLigneJuste = ligne;
        }
    }
}

int QuestionPosee::reponse_de_ligne(int ligne) const
{
    if (ligne < 0 || ligne >= kLignes)
        return -1;
    return mReponseDeLigne[ligne];
}

QString QuestionPosee::texte_de_ligne(int ligne) const
{
    const int i = reponse_de_ligne(ligne);
    return i < 0 ? QString() : mFiche.reponses[i];
}

bool QuestionPosee::cliquable(int ligne) const
{
    switch (mEtat) {
    case Etat::AttenteReponse:
        return reponse_de_ligne(ligne) >= 0;
    case Etat::MontreBonneReponse:
        return ligne == mLigneJuste && ligne >= 0;
    case Etat::Fermee:
        break;
    }
    return false;
}

ContenuComplement QuestionPosee::aide() const
{
    return {mFiche.texteAide, mFiche.imageAide, mFiche.sonAide};
}

ContenuComplement QuestionPosee::explication() const
{
    return {mFiche.texteExplication, mFiche.imageExplication, mFiche.sonExplication};
}

QuestionPosee::Jugement QuestionPosee::clic(int ligne)
{
    if (!cliquable(ligne))
        return Jugement::Ignore;
    if (mEtat == Etat::MontreBonneReponse) {
        mEtat = Etat::Fermee;
        return Jugement::JusteApresFausse;
    }
    mJuste = ligne == mLigneJuste;
    mEtat = mJuste ? Etat::Fermee : Etat::MontreBonneReponse;
    return mJuste ? Jugement::Juste : Jugement::Fausse;
}

void QuestionPosee::abandonne()
{
    mEtat = Etat::Fermee;
}

} // namespace kav
