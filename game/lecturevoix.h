#pragma once

#include <QString>

#include <optional>

class QSettings;

namespace kav {

class Voix;

// The switch "Lecture à voix haute" for one run of the game. It starts as the
// teacher set it: the command line for this run (--lecture, --sans-lecture),
// else the user's setting, kept between runs. A click or a tap on the title
// screen's switch turns it over for the rest of the run and is never kept: a
// pupil's tap during a class does not decide the next class. A theme chosen
// for a game may ask for reading: it is then on for that game only, unless
// the command line said no or the switch was turned by hand on that game's
// title screen, whose word stands.
class LectureVoix
{
public:
    // reglages may be null (nothing read); ligne: true for --lecture, false
    // for --sans-lecture, nothing when neither was given.
    LectureVoix(const QSettings *reglages, std::optional<bool> ligne);

    // The settings key of the switch, under which the teacher keeps it.
    static QString cle() { return QStringLiteral("jeu/lecture_voix"); }

    // Why the voice cannot read (voix may be null), in French; empty when it
    // can.
    static QString absence(const Voix *voix);

    // Whether the game being set up or played is read aloud, whether or not
    // a voice can speak.
    bool active() const;
    // The run's switch, without the wish of any theme.
    bool interrupteur() const { return mInterrupteur; }
    // A click on the switch.
    void bascule();
    // The themes chosen so far for this game, asking for reading or not;
    // each call replaces the last one's answer.
    void theme_choisi(bool demandeLecture);
    // A new game's title screen: the last game's themes and taps no longer
    // weigh on it, only the switch as it stands.
    void nouvelle_partie();

private:
    std::optional<bool> mLigne;
    bool mInterrupteur = false;
    bool mSouhaitTheme = false;
    bool mALaMain = false;
};

} // namespace kav
