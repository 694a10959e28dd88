#pragma once

#include <QString>

namespace kav {

// Text shaping shared by the readers of question banks (GIFT, Aiken, CSV):
// the forms the block wants, and the markup of school platforms made plain.

// Space, tab, CR or LF: the blanks the readers collapse.
bool espace(QChar c);

// One line: runs of spaces, tabs and line breaks become one space, and none
// is left at either end. Other spaces (the non-breaking one of French
// typography) are kept.
QString sur_une_ligne(const QString &texte);

// A text of several lines in the block's form: every line ended by CR LF,
// blank lines at either end dropped, nothing at all for a blank text.
QString en_texte(const QString &texte);

// Lower case without accents or surrounding blanks, to compare words.
QString normalise_mot(const QString &texte);

enum class Balisage { Brut, Html, Markdown };

// The text with its markup removed, HTML's entities made characters.
QString en_clair(const QString &texte, Balisage balisage);

// GIFT's escaped characters put out of the way, so that "\=" is never taken
// for the start of an answer (the format's detection needs it too).
QString protege_gift(const QString &texte);

} // namespace kav
