#pragma once

#include <QString>

namespace kav {

// A teacher's text made ready for the speech engine's voice of its language
// (a code of langues.h; empty: French): the written forms that this voice
// reads wrong become the words a teacher of that language says. Languages
// without rules here are left as they are.
//
// French:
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
//
// English (the voice reads "×", "−", "=", "÷", "≤", "≥", "≠", clock times
// "8:30", "am", "pm", "%" and "50p" right already):
//   "3 x 4", "3 * 4"              -> "3 times 4"
//   "10 - 2", "10 – 2"            -> "10 minus 2"
//   "12 : 3"                      -> "12 divided by 3"
//   "5 < 7", "9 > 2"              -> "is less than", "is greater than"
//   "1/2", "3/4", "2/3", "5/12"   -> "one half", "three quarters", "two
//                                    thirds", "5 over 12"
//   "20 °C", "68 °F"              -> "20 degrees Celsius", "Fahrenheit"
//   "3 m²", "5 cm³"               -> "3 square metres", "5 cubic centimetres"
//   "2 km", "5 kg", "1 l", "15 min", "2 h", "30 km/h", "60 mph"
//                                 -> "2 kilometres", "5 kilograms", "1 litre",
//                                    "15 minutes", "2 hours", "30 kilometres
//                                    per hour", "60 miles per hour"
//   "£5", "$1", "€4"              -> "5 pounds", "1 dollar", "4 euros"
// with the same care as in French for a colon after a word or in a clock
// time, a range "1914-1918", and a date "12/05/2024".
QString prepare_texte_voix(const QString &texte, const QString &langue = QString());

} // namespace kav
