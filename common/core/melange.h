#pragma once

#include <QString>

namespace kav {

class Hasard;

// A shuffled list of two-digit numbers written one after the other
// ("030102"). It holds premier..dernier; the first `dernier` pairs (all of
// them when premier is 1) are shuffled uniformly and any pair after them stays
// in place, so with premier 0 the pair of dernier stays last. Numbers above
// 99 or below 0 cannot be written as a pair and are left out.
QString liste_melangee(int dernier, int premier, Hasard &hasard);

// Takes the next two-digit number off the front of a shuffled list.
int prend_numero(QString &liste);

} // namespace kav
