#include "tri.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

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

bool avant(const QString &a, const QString &b)
{
    return compare_francais(a, b) < 0;
}

// Sorts with one collation key per name, made once, instead of a full
// collation for each of the n log n comparisons: on thousands of names the
// keys cost about what one pass of comparisons does. Comparing two keys
// gives the same answer as comparing their names (see compare_francais), and
// the sort is stable. Returns whether two names of the list are equal in that
// order.
bool trie_par_cles(QStringList &noms)
{
    const qsizetype n = noms.size();
    std::vector<QCollatorSortKey> cles;
    cles.reserve(size_t(n));
    for (const QString &nom : std::as_const(noms))
        cles.push_back(collateur().sortKey(nom));
    std::vector<qsizetype> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), qsizetype(0));
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&cles](qsizetype a, qsizetype b) { return cles[a].compare(cles[b]) < 0; });
    bool egaux = false;
    QStringList tries;
    tries.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && cles[ordre[i - 1]].compare(cles[ordre[i]]) == 0)
            egaux = true;
        tries.append(std::move(noms[ordre[i]]));
    }
    noms = std::move(tries);
    return egaux;
}

} // namespace

int compare_francais(const QString &a, const QString &b)
{
    return collateur().compare(a, b);
}

void trie_francais(QStringList &noms)
{
    // Folder listings and lists built in order often come sorted already: one
    // pass of comparisons then spares the sort.
    if (std::is_sorted(noms.cbegin(), noms.cend(), avant))
        return;
    trie_par_cles(noms);
}

bool trie_francais_sans_egaux(QStringList &noms)
{
    return !trie_par_cles(noms);
}

} // namespace kav
