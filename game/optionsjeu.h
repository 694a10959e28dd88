#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

namespace kav {

// What a class session asks of the game, from the command line and the
// user's settings (the command line first):
//   --une-partie      the program ends after one game, as it first did; the
//                     setting "jeu/une_partie" (true) does the same for
//                     every run.
//   --sans-resultats  the answers are not recorded; the setting
//                     "jeu/resultats" (false) does the same for every run.
//   --lecture, --sans-lecture
//                     reading aloud on or off for this run, whatever the
//                     title screen's switch keeps (LectureVoix).
struct OptionsJeu
{
    bool unePartie = false;
    bool resultats = true;
    // true for --lecture, false for --sans-lecture, nothing for neither (the
    // command line refuses both at once).
    std::optional<bool> lecture;

    // arguments as QCoreApplication::arguments() gives them (the program's
    // name first); reglages may be null (no setting read).
    static OptionsJeu lit(const QStringList &arguments, const QSettings *reglages);

    // The settings of this user: ~/.config/kavrilo/kavrilo.conf on Linux,
    // whatever the program's name.
    static QString organisation() { return QStringLiteral("kavrilo"); }
    static QString application() { return QStringLiteral("kavrilo"); }

    // The lines of the game's usage that name these options.
    static QString aide();
};

} // namespace kav
