#pragma once

#include "core/theme.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kav {

// What GIFT has no place for travels in comments that other platforms skip
// and our import reads back: the help text, one comment a line, and the
// names of the pictures and sounds. Each comment is "// " + label + " : "
// + value.
struct CommentaireGift
{
    QString etiquette;
    QString FicheQuestion::*champ;
    bool texte; // a text of several lines, one comment for each line
};
const QList<CommentaireGift> &commentaires_gift();

// Escapes the characters that GIFT gives a meaning: ~ = # { } : and \.
QString echappe_gift(const QString &texte);

// A questionnaire as GIFT in UTF-8: the right answer "=", the others "~", the
// explanation as the general feedback, the help and media names as comments.
// Slots whose question is blank are left out.
QByteArray exporte_gift(const QString &intitule, const QList<FicheQuestion> &fiches);

} // namespace kav
