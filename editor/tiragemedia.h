#pragma once

#include "controlemedia.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QPrinter;

namespace kav {

// One printed line of the media check.
struct LigneTirage
{
    QString texte;
    bool gras = false;

    bool operator==(const LigneTirage &autre) const
    {
        return texte == autre.texte && gras == autre.gras;
    }
};

// The printed lists: the bold heading with the date, then each list that is
// not empty under its bold title, four entries to a line at columns 1, 20,
// 40 and 60 (an entry that would start past its column begins a new line).
QList<LigneTirage> lignes_tirage(const QDateTime &quand, const ListesMedia &listes);

// Lays the lines out on the printer in a fixed-pitch font, so the columns
// stand where the characters say. False when the printer reports an error.
bool imprime_lignes(const QList<LigneTirage> &lignes, QPrinter &imprimante);

} // namespace kav
