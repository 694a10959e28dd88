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
    const auto avant = [](const QString &a, const QString &b) { return compare_francais(a, b) < 0; };
    // Folder listings and lists built in order often come sorted already: one
    // pass of comparisons then spares the sort's n log n.
    if (std::is_sorted(noms.cbegin(), noms.cend(), avant))
        return;
    std::stable_sort(noms.begin(), noms.end(), avant);
}

} // namespace kav
