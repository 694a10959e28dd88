#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace kav {

class Messages;

// The tag under which the update reminder's data file keeps the next day.
QString cle_rappel();

// 21 March or 21 September, whichever comes next after this month, written
// "dd-MM-yyyy".
QString prochain_rappel(const QDate &aujourdhui);

// What the reminder makes of its data file's bytes today.
struct ExamenRappel
{
    bool du = false;     // the recorded day has passed: remind now
    bool ecrire = false; // the file must be rewritten with texte
    QString texte;       // the new tagged text, when ecrire
};

// Any bytes are read as a tagged text. The recorded day is the value of the
// tag read "dd-MM-yyyy": a day before today makes the reminder due; today or
// later leaves everything as it is. No value, or a value that is not such a
// day, is replaced by the next day without a reminder. The new text holds
// every other line of the file as it was.
ExamenRappel examine_rappel(const QByteArray &octets, const QDate &aujourdhui,
                            Messages *messages = nullptr);

} // namespace kav
