/*
 * An undo-stack command holding one questionnaire change that was already applied when it was
 * pushed. Its first redo therefore does nothing. Later undos and redos rewrite the slots and then
 * ask the panel to show the command's slot. Typing commands merge when they share the field, the
 * slot and the run of typing.
 */
#include "questionnaire/commandequestionnaire.h"

namespace kav {

namespace {

// Ids of typing commands, one per field; other commands never merge.
constexpr int kIdFrappe = 0x4B510000;

} // namespace

CommandeQuestionnaire::CommandeQuestionnaire(QuestionnaireOuvert &questionnaire,
                                             ChangementQuestionnaire changement, const QString &texte,
                                             int place, Montre montre, Champ champ, int serie)
    : mQuestionnaire(questionnaire)
    , mChangement(std::move(changement))
    , mPlace(place)
    , mMontre(std::move(montre))
    , mChamp(champ)
    , mSerie(serie)
{
    setText(texte);
}

void CommandeQuestionnaire::undo()
{
    mChangement.remetAvant(mQuestionnaire);
    if (mMontre)
        mMontre(mPlace);
}

void CommandeQuestionnaire::redo()
{
    // QUndoStack::push calls redo at once, but the change is already in the slots, so that first
    // call only clears the flag.
    if (mFait) {
        mFait = false;
        return;
    }
    mChangement.remetApres(mQuestionnaire);
    if (mMontre)
        mMontre(mPlace);
}

int CommandeQuestionnaire::id() const
{
    // Champ::Aucun gives -1, which QUndoStack never merges; each typed field gets its own id, e.g.
    // Reponse1 (value 2) gives kIdFrappe + 2.
    return mChamp == Champ::Aucun ? -1 : kIdFrappe + static_cast<int>(mChamp);
}

bool CommandeQuestionnaire::mergeWith(const QUndoCommand *autre)
{
    const auto *suite = dynamic_cast<const CommandeQuestionnaire *>(autre);
    if (!suite || suite->mChamp != mChamp || suite->mPlace != mPlace || suite->mSerie != mSerie)
        return false;
    mChangement.absorbe(suite->mChangement);
    // Typed, then erased back to what it was: nothing is left to undo.
    if (mChangement.vide())
        setObsolete(true);
    return true;
}

} // namespace kav
