#pragma once

#include "questionnaire/changementquestionnaire.h"

#include <QUndoCommand>

#include <functional>

namespace kav {

// One change of the open questionnaire on the editor's undo stack. It is
// made after the change is done: its first redo only records, later ones put
// the slots back and show the question. Undo and redo change the slots and
// the title only, never a file.
class CommandeQuestionnaire : public QUndoCommand
{
public:
    // What the panel shows after an undo or a redo: the slot, or 0 to stay
    // on the question shown (a change of the title alone).
    using Montre = std::function<void(int place)>;

    // The fields typed into: consecutive keystrokes in one of them, on the
    // same slot and in one run of typing, become one command.
    enum class Champ { Aucun = -1, Question = 0, Reponse0, Reponse1, Reponse2, Reponse3, Reponse4, Intitule };

    CommandeQuestionnaire(QuestionnaireOuvert &questionnaire, ChangementQuestionnaire changement,
                          const QString &texte, int place, Montre montre,
                          Champ champ = Champ::Aucun, int serie = 0);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *autre) override;

    const ChangementQuestionnaire &changement() const { return mChangement; }
    int place() const { return mPlace; }

private:
    QuestionnaireOuvert &mQuestionnaire;
    ChangementQuestionnaire mChangement;
    int mPlace;
    Montre mMontre;
    Champ mChamp;
    int mSerie;
    bool mFait = true; // done before being pushed: the first redo is a no-op
};

} // namespace kav
