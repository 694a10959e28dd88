#pragma once

#include <QList>
#include <QString>
#include <QTimer>

#include <functional>

namespace kav {

class Voix;

// Reads texts aloud one after the other through the voice, each with the
// answer row it lights up while it is heard. A voice that can says them as
// one stream, with its pause between them, and tells when each begins to be
// heard; otherwise the next text starts when the voice says the previous one
// was heard whole. Either way a reading that is stopped never goes on by
// itself. An optional silence comes first, while a sound of
// the teacher plays. Without a voice, or with one that cannot speak, nothing
// is said and nothing is lit. Each text is said by the voice of its
// language; a text whose language this machine has no voice for is left
// out, never read by another voice.
class LectureAVoix
{
public:
    static constexpr int kAucuneLigne = -1;

    struct Morceau
    {
        QString texte;
        int ligne = kAucuneLigne; // the row lit while it is read
        QString langue;           // a code of langues.h; empty: French
    };

    explicit LectureAVoix(Voix *voix);
    ~LectureAVoix();
    LectureAVoix(const LectureAVoix &) = delete;
    LectureAVoix &operator=(const LectureAVoix &) = delete;

    bool possible() const;

    // Starts reading from the first text, after `attenteMs` of silence;
    // whatever was being read stops first. Blank texts, and texts in a
    // language the voice cannot speak, are left out.
    void lit(const QList<Morceau> &morceaux, int attenteMs = 0);
    // Stops at once: the voice is silenced, nothing more is said and the row
    // goes dark. Does nothing when nothing is being read.
    void arrete();

    bool en_cours() const { return mEnCours; }
    // The row being read, kAucuneLigne when none.
    int ligne() const { return mLigne; }

    // Told each time the lit row changes.
    void setChangementLigne(std::function<void(int ligne)> f) { mChangement = std::move(f); }

private:
    void suivant();
    void allume(int ligne);

    Voix *mVoix = nullptr;
    QList<Morceau> mMorceaux;
    qsizetype mProchain = 0;
    int mLigne = kAucuneLigne;
    bool mEnCours = false;
    // Each reading has its number: a late word from one that was stopped or
    // replaced is ignored.
    unsigned mNumero = 0;
    QTimer mAttente;
    std::function<void(int)> mChangement;
};

} // namespace kav
