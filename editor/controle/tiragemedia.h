#pragma once

#include "controle/controlemedia.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QPrinter;

namespace kav {

class Messages;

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

// The editor's way to print: on `imprimante` when one is given (tests),
// else on the default printer, else, with no printer at all, into the PDF
// "base.pdf" of the documents folder (" (2)", " (3)"... rather than over an
// earlier one), announced as "Aucune imprimante n'est installée : "
// + annonce + " dans le fichier" and its path. A failure is reported in a
// message titled `titre`. Returns the PDF written, or nothing.
QString imprime_avec_repli(const QList<LigneTirage> &lignes, QPrinter *imprimante,
                           const QString &base, const QString &annonce, Messages &messages,
                           const QString &titre);

} // namespace kav
