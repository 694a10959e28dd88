#pragma once

#include <QString>

namespace kav {

// A teacher's text made ready for the French speech engine: the written
// forms that it reads wrong become the words a French teacher says.
//   "3 × 4", "3 x 4", "3 * 4"     -> "3 fois 4"
//   "10 − 2", "10 - 2", "10 – 2"  -> "10 moins 2"; "−3", "-3" -> "moins 3"
//   "12 : 3"                      -> "12 divisé par 3"
//   "5 < 7", "9 > 2", "3 = 3"     -> "est plus petit que", "est plus grand
//                                    que", "égale" (also "≤", "≥", "≠")
//   "8 h 30", "8h05", "1 h"       -> "8 heures 30", "8 heures 5", "une heure"
//   "15 min"                      -> "15 minutes"
//   "20 °C"                       -> "20 degrés Celsius"
//   "3 m²", "5 cm³"               -> "3 mètres carrés", "5 centimètres cubes"
// Signs count only between or before numbers: a colon after a word
// ("Complète : ..."), a clock time "12:30" (read right as it is), a range
// "1914-1918", an "h" inside a word and every other text are left as they
// are. Forms the engine already reads right ("7 + 5", "½", "12 ÷ 3", "90°")
// are not touched either.
QString prepare_texte_voix(const QString &texte);

} // namespace kav
