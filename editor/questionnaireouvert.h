#pragma once

#include "core/theme.h"

#include <QList>
#include <QString>

#include <array>

namespace kav {

// The questionnaire open in the editor: 200 question slots numbered from 1.
// A slot is filled when its question, trimmed, is not empty. Blocks of the
// file past the 200th have no slot; they are kept aside and written back
// after the saved slots, so saving never drops them.
class QuestionnaireOuvert
{
public:
    static constexpr int kPlaces = 200;

    enum class Lecture { Lu, Absent, Illisible };

    // Slot n from 1 to 200; any other number reads as an empty record.
    const FicheQuestion &fiche(int n) const;
    // Slot n from 1 to 200, to change; other numbers are a programming error.
    FicheQuestion &modifiable(int n);

    bool remplie(int n) const;

    // Stores a question and its answers into slot n. An empty question (once
    // trimmed) stores nothing: the slot keeps everything it held. Line breaks
    // pasted into the boxes become spaces, so that a block keeps its lines.
    bool ranger(int n, const QString &question, const std::array<QString, 5> &reponses);

    // Deletes slot n: the questions after it move up by one as far as the
    // save's walk reaches (across single empty slots), and two empty slots
    // never end up in a row where the deletion joined them, so no question
    // after the deleted one is lost or hidden.
    void supprimer(int n);

    // Where ">>" lands from slot n: forward while below 200 and the slot or
    // the next one is filled.
    int fin(int depuis) const;

    // The number of slots a save writes: the questionnaire ends before the
    // first two empty slots in a row; a full questionnaire is 200 long.
    int longueur() const;

    void vider();

    // The editor's reading of a file. A missing file leaves the slots empty.
    Lecture charger(const QString &chemin);
    const QString &intitule() const { return mIntitule; }
    // Blocks of the file past the 200th, kept aside.
    const QList<FicheQuestion> &surplus() const { return mSurplus; }

    // The blocks a save writes: slots 1 to the length, then the blocks kept
    // aside.
    QList<FicheQuestion> blocsAEnregistrer() const;

private:
    std::array<FicheQuestion, kPlaces> mFiches;
    QList<FicheQuestion> mSurplus;
    QString mIntitule;
};

} // namespace kav
