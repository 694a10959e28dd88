#pragma once

#include "core/voix.h"

namespace kav {

// The voice the editor uses: it only makes WAV files of a text, which needs
// the French speech data but no sound output, so that a teacher's machine
// without speakers and the command line on a server can still give a theme
// its voice. It never speaks aloud: dit() says nothing and never finishes.
class VoixEnregistreuse : public Voix
{
public:
    // Why the speech data cannot be used; empty when it can.
    QString absence() const override;
    void dit(const QString &texte, std::function<void()> fini = {}) override;
    void arrete() override {}
    bool parle() const override { return false; }
    // The text made ready for the engine (signs between numbers, hours,
    // units), spoken at the rate set, written whole as 16-bit mono PCM.
    bool enregistre(const QString &texte, const QString &chemin, QString *erreur = nullptr) override;
    void setDebit(int motsParMinute) override { mDebit = motsParMinute; }
    int debit() const override { return mDebit; }

private:
    int mDebit = kDebitEnfants;
};

} // namespace kav
