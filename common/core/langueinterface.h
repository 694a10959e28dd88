#pragma once

#include <QString>
#include <QStringList>

namespace kav {

// The language both programs speak to a person in: their windows, messages,
// pictures with words, and the game's own spoken words. French is the
// source; English is the one translation. Questions keep their theme's own
// languages whatever this is.

// "fr" or "en". Chosen once: the value given to fixe_langue_interface (the
// --langue option), else the system's (LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG), French when none of them names English.
QString langue_interface();

// Sets it for the rest of the run; a code other than "fr" or "en" is refused
// (false) and changes nothing.
bool fixe_langue_interface(const QString &code);

// The language that these variables' values name, as langue_interface reads
// them: LANGUAGE is a colon-separated list of preferences, the others one
// locale each ("en_GB.UTF-8"). A "C" or "POSIX" locale names none.
QString langue_systeme(const QString &language, const QString &lcAll,
                       const QString &lcMessages, const QString &lang);

// The interface languages offered, French first.
QStringList langues_interface();

} // namespace kav
