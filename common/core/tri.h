#pragma once

#include <QString>
#include <QStringList>

namespace kav {

// The order a French reader expects of a list shown on screen: accents next
// to their base letter ("Éveil" before "Zoologie"), letter case ignored, and
// numbers in number order ("Série 2" before "Série 10"). Equal names keep no
// particular order; callers that need a stable tie break add their own.
int compare_francais(const QString &a, const QString &b);

// Sorts names for display (stable, so equal names keep their order).
void trie_francais(QStringList &noms);

// The same sort; returns false when two of the names are equal in that order
// ("chat" and "CHAT", "img01" and "img1"), whose order then is the
// order they were given in. A caller holding the names in no particular order
// learns so whether the result depends on it.
bool trie_francais_sans_egaux(QStringList &noms);

} // namespace kav
