#include "tri.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <vector>

namespace kav {

namespace {

// One collator a thread: a QCollator prepares its ICU collator on first use
// and is not to be shared between threads (the media check sorts its two
// lists at the same time). Making one costs microseconds once ICU's data is
// loaded.
const QCollator &collateur()
{
    thread_local const QCollator c = [] {
        QCollator col{QLocale(QLocale::French, QLocale::France)};
        col.setCaseSensitivity(Qt::CaseInsensitive);
        col.setNumericMode(true);
        col.setIgnorePunctuation(false);
        return col;
    }();
    return c;
}

// Sorts with one collation key per name, made once, instead of a full
// collation for each of the n log n comparisons: on thousands of names the
// keys cost about one pass of comparisons. Comparing two keys gives the same
// answer as comparing their names (see compare_francais), and the sort is
// stable. A list already in order (as lists built in order often are) is
// left as it is. Returns whether two names of the list are equal in that
// order.
bool trie_par_cles(QStringList &noms)
{
    const qsizetype n = noms.size();
    std::vector<QCollatorSortKey> cles;
    cles.reserve(static_cast<size_t>(n));
    for (const QString &nom : std::as_const(noms))
        cles.push_back(collateur().sortKey(nom));

    std::vector<qsizetype> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), qsizetype(0));
    const auto avant = [&cles](qsizetype a, qsizetype b) { return cles[a].compare(cles[b]) < 0; };
    const bool enOrdre = std::is_sorted(ordre.cbegin(), ordre.cend(), avant);
    if (!enOrdre)
        std::stable_sort(ordre.begin(), ordre.end(), avant);
    bool egaux = false;
    for (qsizetype i = 1; i < n && !egaux; ++i)
        egaux = cles[ordre[i - 1]].compare(cles[ordre[i]]) == 0;
    if (enOrdre)
        return egaux;

    QStringList tries;
    tries.reserve(n);
    for (const qsizetype i : ordre)
        tries.append(std::move(noms[i]));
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
    trie_par_cles(noms);
}

bool trie_francais_sans_egaux(QStringList &noms)
{
    return !trie_par_cles(noms);
}

} // namespace kav
