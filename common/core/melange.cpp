#include "melange.h"

#include "hasard.h"

#include <QList>

#include <utility>

namespace kav {

QString liste_melangee(int dernier, int premier, Hasard &hasard)
{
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
