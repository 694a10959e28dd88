#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

// The speaking voice that reads questions and answers aloud for pupils who
// cannot read yet, and that makes WAV files of a text for the editor. Like
// the sound player it plays one thing at a time: speaking stops the sound
// that plays, and a sound that starts stops the speech.
class Voix
{
public:
    virtual ~Voix() = default;

    // Why the voice cannot speak (no speech data, no sound output), in
    // French for the settings; empty when it can.
    virtual QString absence() const = 0;
    bool disponible() const { return absence().isEmpty(); }

    // Texts carry their language, a code of langues.h ("en"); empty is
    // French, the language of the programs' own words. Each language has a
    // voice of its own, which this machine may lack: why it cannot speak
    // that language, empty when it can. Never another voice instead.
    virtual QString absence_langue(const QString &langue) const { return langue.isEmpty() ? absence() : QString(); }
    bool parle_langue(const QString &langue) const { return absence_langue(langue).isEmpty(); }

    // Starts speaking the text at once, with the voice of its language, and
    // returns without waiting. Stops what this voice was saying. `fini` runs
    // on the calling thread once the whole text has been heard; it never
    // runs for a text that arrete() or a later dit() cut short. A voice
    // unavailable for that language says nothing and never calls `fini`.
    virtual void dit(const QString &texte, std::function<void()> fini = {},
                     const QString &langue = QString()) = 0;
    // Says the texts one after the other as one stream of sound, with a
    // pause of about kPauseMs between them, each by the voice of its
    // language (`langues`, one for each text; missing or empty: French).
    // `debut(i)` runs as text i begins to be heard (by the samples the
    // output has played, not by a guess), `fini` once the last has been
    // heard; neither runs once arrete() or another text cut the stream
    // short. False when this voice cannot say texts as one stream: the
    // caller then says them one by one with dit().
    virtual bool dit_suite(const QStringList &textes, std::function<void(int)> debut,
                           std::function<void()> fini, const QStringList &langues = {})
    {
        Q_UNUSED(textes);
        Q_UNUSED(debut);
        Q_UNUSED(fini);
        Q_UNUSED(langues);
        return false;
    }
    // The pause between two texts of a stream: a teacher's own rhythm.
    static constexpr int kPauseMs = 250;
    // Gets ready to speak soon, without waiting: a voice whose start is
    // slow starts in the background, so that the first text is not late.
    virtual void prepare() {}
    // Stops at once; nothing said after it returns.
    virtual void arrete() = 0;
    virtual bool parle() const = 0;

    // Writes the spoken text into a 16-bit PCM WAV file, rewritten whole;
    // false with a French reason when it cannot. Needs the speech data but
    // no sound output.
    virtual bool enregistre(const QString &texte, const QString &chemin,
                            QString *erreur = nullptr, const QString &langue = QString()) = 0;

    // Speaking rate in words a minute; young children follow about 130.
    static constexpr int kDebitEnfants = 130;
    virtual void setDebit(int motsParMinute) = 0;
    virtual int debit() const = 0;
};

} // namespace kav
