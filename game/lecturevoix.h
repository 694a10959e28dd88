#pragma once

#include <QString>

#include <optional>

class QSettings;

namespace kav {

class Voix;

// The switch "Lecture à voix haute" for one run of the game. Its state comes
// from the user's settings (kept between runs), or from the command line for
// this run only; a click on the title screen's switch turns it over and keeps
// the new state. A chosen theme may ask for reading: it then turns on for the
// rest of the run, unless the command line said no or the switch was turned
// by hand, whose word stands.
class LectureVoix
{
public:
    // reglages may be null (nothing read or kept); ligne: true for
    // --lecture, false for --sans-lecture, nothing when neither was given.
    LectureVoix(QSettings *reglages, std::optional<bool> ligne);

    // The settings key of the switch.
    static QString cle() { return QStringLiteral("jeu/lecture_voix"); }

    // Why the voice cannot read (voix may be null), in French; empty when it
    // can.
    static QString absence(const Voix *voix);

    // The state the switch stands in, whether or not a voice can speak.
    bool active() const { return mActive; }
    // A click on the switch.
    void bascule();
    // A theme chosen by a player, asking for reading or not.
    void theme_choisi(bool demandeLecture);

private:
    QSettings *mReglages = nullptr;
    std::optional<bool> mLigne;
    bool mActive = false;
    bool mALaMain = false;
};

} // namespace kav
