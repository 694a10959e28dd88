/*
 * Records one change of the open questionnaire as the slots and the title that differ, each with
 * its value before and after, so that it can be undone, redone, or merged with a later change into
 * a single step; the touched slots stay sorted by number.
 */
#include "questionnaire/changementquestionnaire.h"

#include <algorithm>

namespace kav {

ChangementQuestionnaire ChangementQuestionnaire::entre(const QuestionnaireOuvert &avant,
                                                       const QuestionnaireOuvert &apres)
{
    ChangementQuestionnaire c;
    // Visiting slots 1 to kPlaces in increasing order leaves mPlaces sorted, which absorbe's
    // binary search needs.
    for (int n = 1; n <= QuestionnaireOuvert::kPlaces; ++n) {
        if (avant.fiche(n) != apres.fiche(n))
            c.mPlaces.append({n, avant.fiche(n), apres.fiche(n)});
    }
    if (avant.intitule() != apres.intitule())
        c.mIntitule = Intitule{avant.intitule(), apres.intitule()};
    return c;
}

QList<int> ChangementQuestionnaire::places() const
{
    QList<int> n;
    n.reserve(mPlaces.size());
    for (const Place &p : mPlaces)
        n.append(p.n);
    return n;
}

void ChangementQuestionnaire::remetAvant(QuestionnaireOuvert &questionnaire) const
{
    for (const Place &p : mPlaces)
        questionnaire.modifiable(p.n) = p.avant;
    if (mIntitule)
        questionnaire.setIntitule(mIntitule->avant);
}

void ChangementQuestionnaire::remetApres(QuestionnaireOuvert &questionnaire) const
{
    for (const Place &p : mPlaces)
        questionnaire.modifiable(p.n) = p.apres;
    if (mIntitule)
        questionnaire.setIntitule(mIntitule->apres);
}

void ChangementQuestionnaire::absorbe(const ChangementQuestionnaire &suite)
{
    for (const Place &s : suite.mPlaces) {
        // Binary search on the sorted list: a slot already touched keeps its first before value
        // and takes the later after value, while a new slot is inserted where the order still
        // holds.
        auto it = std::lower_bound(mPlaces.begin(), mPlaces.end(), s.n,
                                   [](const Place &p, int n) { return p.n < n; });
        if (it != mPlaces.end() && it->n == s.n)
            it->apres = s.apres;
        else
            mPlaces.insert(it, s);
    }
    // A slot typed and then erased back (A to B, then B to A) ends with before equal to after, so
    // it is dropped and nothing is left to undo for it.
    mPlaces.erase(std::remove_if(mPlaces.begin(), mPlaces.end(),
                                 [](const Place &p) { return p.avant == p.apres; }),
                  mPlaces.end());
    if (suite.mIntitule) {
        if (mIntitule)
            mIntitule->apres = suite.mIntitule->apres;
        else
            mIntitule = suite.mIntitule;
    }
    if (mIntitule && mIntitule->avant == mIntitule->apres)
        mIntitule.reset();
}

} // namespace kav
