#include "tri.h"

#include <QCollator>

#include <algorithm>

namespace kav {

namespace {

const QCollator &collateur()
{
    static const QCollator c = [] {
        QCollator col{QLocale(QLocale::French, QLocale::France)};
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(true);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

} // namespace

int compare_francais(const QString &a, const QString &b)
{
    return collateur().compare(a, b);
}

void trie_francais(QStringList &noms)
{
    std::stable_sort(noms.begin(), noms.end(),
                     [](const QString &a, const QString &b) { return compare_francais(a, b) < 0; });
}

} // namespace kav
