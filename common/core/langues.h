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
    QString nom;       // in French for the teacher: "Anglais"
    QString voix;      // the speech engine's voice: "en", "cmn"
    QString adjectif;  // "anglaise", as in "la voix anglaise"
};

// The code of French, every theme's language unless it says otherwise.
inline QString langueFrancaise() { return QStringLiteral("fr"); }

// Every language offered, French first, then by their French names.
const QList<Langue> &langues();

// The language of a code (case and spaces ignored); nothing for a code not
// offered.
const Langue *langue(const QString &code);

// The code as stored: known codes in small letters, anything else (blank
// included) French.
QString code_langue(const QString &code);

} // namespace kav
