#pragma once

#include "questionnaire/questionnaireouvert.h"

#include <QList>
#include <QString>

#include <optional>

namespace kav {

// A change of the open questionnaire, kept as the slots and the title it
// touched, each with its value before and after: enough to undo and redo it,
// and small however long the questionnaire is. The blocks kept aside past
// the 200th slot never change while a questionnaire is open.
class ChangementQuestionnaire
{
public:
    // What differs from avant to apres.
    static ChangementQuestionnaire entre(const QuestionnaireOuvert &avant,
                                         const QuestionnaireOuvert &apres);

    bool vide() const { return mPlaces.isEmpty() && !mIntitule; }
    // The slots touched, in increasing order.
    QList<int> places() const;
    bool toucheIntitule() const { return mIntitule.has_value(); }

    void remetAvant(QuestionnaireOuvert &questionnaire) const;
    void remetApres(QuestionnaireOuvert &questionnaire) const;

    // This change followed by suite, as one change; slots that end as they
    // began are dropped.
    void absorbe(const ChangementQuestionnaire &suite);

private:
    struct Place
    {
        int n = 0;
        FicheQuestion avant;
        FicheQuestion apres;
    };
    struct Intitule
    {
        QString avant;
        QString apres;
    };
    QList<Place> mPlaces; // in increasing order of n
    std::optional<Intitule> mIntitule;
};

} // namespace kav
