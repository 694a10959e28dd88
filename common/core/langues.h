#pragma once

#include <QList>
#include <QString>

namespace kav {

// The languages a theme's questions and answers may be written in, so that
// each text is read aloud by a voice of its own language: French, and the
// languages a French school teaches for which the speech engine has a voice.
struct Langue
{
    QString code;      // stored in the theme's descriptor: "fr", "en", "de"
    QString nom;       // in the interface language: "Anglais", "English"
    QString voix;      // the speech engine's voice: "en", "cmn"
    QString adjectif;  // "anglaise", as in "la voix anglaise" ("English")
};

// The code of French, every theme's language unless it says otherwise.
inline QString langueFrancaise() { return QStringLiteral("fr"); }

// Every language offered, French first, then by their French names.
const QList<Langue> &langues();

// A language's name inside a sentence: in small letters in French ("écrit
// en anglais"), as it is in English ("written in English").
QString nom_de_langue_dans_phrase(const QString &nom);

// The language of a code (case and spaces ignored); nothing for a code not
// offered.
const Langue *langue(const QString &code);

// The code as stored: known codes in small letters, anything else (blank
// included) French.
QString code_langue(const QString &code);

} // namespace kav
