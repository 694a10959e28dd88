#pragma once

#include <QString>

namespace kav {

// The text as French typography shows it: the spaces before "?", "!", ":",
// ";" and "»" and after "«" become no-break spaces, so that a line never
// begins with one of these signs nor ends with "«". Only spaces the text
// already holds change: "8:30" and "Quoi?" stay as typed. For the screen
// only: files and speech keep the teacher's text.
QString espaces_insecables(const QString &texte);

} // namespace kav
