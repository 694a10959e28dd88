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
//
// A block whose question is blank is never written: in the game it is a
// question with no text, and two of them in a row would end the slots' walk
// and hide, then drop, every question after them. Reading leaves such blocks
// out, and saving closes up an empty slot left between questions; both say
// how many were taken out (see BlocsVides).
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

    // Opens an empty slot at n, the questions from n on moving down by one.
    // Only before a question that follows a question (or at slot 1), so that
    // no two empty slots end up in a row, and not when the move would push a
    // question past slot 200. False when refused; nothing changes then.
    bool inserer(int n);
    // Whether inserer(n) would be accepted.
    bool insertionPossible(int n) const;

    // Swaps the questions of slots a and b, both filled; false otherwise.
    bool echanger(int a, int b);

    // Where ">>" lands from slot n: forward while below 200 and the slot or
    // the next one is filled.
    int fin(int depuis) const;

    // The number of slots a save writes: the questionnaire ends before the
    // first two empty slots in a row; a full questionnaire is 200 long.
    int longueur() const;

    void vider();

    // Blocks with a blank question taken out, by charger or refermer.
    struct BlocsVides
    {
        int retires = 0;     // blocks or slots taken out
        int avecContenu = 0; // of which held an answer, a text or a media name
    };

    // The editor's reading of a file. A missing file leaves the slots empty.
    // Blocks whose question is blank are left out, the questions after them
    // moving up: every question of the file is reachable and saved.
    Lecture charger(const QString &chemin);
    // The same reading from lines already read (unsaved work kept aside).
    void prendre(const LectureQuestionnaire &lecture);
    // What charger left out of the file it read.
    const BlocsVides &videsALaLecture() const { return mVidesLecture; }

    // Closes up the empty slots that stand between questions (up to the
    // save's length), so that a save writes no block without a question.
    // Gives what was taken out.
    BlocsVides refermer();

    // The French sentence that tells the author what was taken out; empty
    // when nothing was.
    static QString texteVides(const BlocsVides &vides, bool aLaLecture);
    const QString &intitule() const { return mIntitule; }
    void setIntitule(const QString &intitule) { mIntitule = intitule; }
    // Blocks of the file past the 200th, kept aside.
    const QList<FicheQuestion> &surplus() const { return mSurplus; }

    // The blocks a save writes: the filled slots 1 to the length, then the
    // blocks kept aside. An empty slot is skipped: call refermer first to
    // make the slots agree with what is written.
    QList<FicheQuestion> blocsAEnregistrer() const;

private:
    std::array<FicheQuestion, kPlaces> mFiches;
    QList<FicheQuestion> mSurplus;
    QString mIntitule;
    BlocsVides mVidesLecture;
};

// The questionnaire as the teacher knows it, in the questions put about it:
// "SERIE_03 — Les animaux", the file's name and the title.
QString titre_questionnaire(const QString &chemin, const QString &intitule);

} // namespace kav
