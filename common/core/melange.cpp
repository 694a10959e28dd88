#include "melange.h"

#include "hasard.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace kav {

QString liste_melangee(int dernier, int premier, Hasard &hasard)
{
    // Each number is written as two digits, so only 00 to 99 can be listed: a
    // damaged count line of 150 or 1000000 gives the pairs up to 99, never a
    // broken list or an endless loop.
    dernier = std::min(dernier, 99);
    premier = std::max(premier, 0);
    QList<int> nombres;
    for (int v = premier; v <= dernier; ++v)
        nombres.append(v);

    // Fisher-Yates over the leading part that the list always shuffled.
    const int melanges = std::min<int>(dernier, nombres.size());
    for (int i = melanges - 1; i > 0; --i) {
        const int j = hasard.entier(i + 1);
        std::swap(nombres[i], nombres[j]);
    }

    QString s;
    for (int v : nombres)
        s += QString::number(v).rightJustified(2, QLatin1Char('0'));
    return s;
}

int prend_numero(QString &liste)
{
    if (liste.size() < 2)
        return 0;
    const int n = liste.left(2).toInt();
    liste.remove(0, 2);
    return n;
}

} // namespace kav
