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

// How a platform marks its texts up: Moodle's own format (HTML allowed),
// HTML, Markdown, or plain text where every character stands for itself.
enum class Balisage { Brut, Html, Markdown, Texte };

// The text with its markup removed; HTML's entities are left for
// decode_entites, which runs once the reader has put back its own escapes.
QString en_clair(const QString &texte, Balisage balisage);

// HTML's character entities made characters: every name HTML gives
// ("&eacute;", "&hellip;", "&nbsp;"...), and numbers in decimal or hexadecimal
// ("&#39;", "&#x27;"). An entity that names no character ("&foo;", "&#0;"),
// and an "&" that starts none, stay as written.
QString decode_entites(const QString &texte);

// HTML made text through Qt's own HTML reader: paragraphs, list items and
// "<br>" become line ends, entities characters, and pictures, sounds,
// videos, scripts and styles leave no text. Non-breaking spaces are kept.
QString html_en_texte(const QString &html);

// GIFT's escaped characters put out of the way, so that "\=" is never taken
// for the start of an answer (the format's detection needs it too).
QString protege_gift(const QString &texte);

} // namespace kav
