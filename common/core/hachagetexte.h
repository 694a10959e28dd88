#pragma once

// Sets and tables of texts for the work on thousands of names (the media
// check of a theme): the standard containers with a hash of our own.
//
// Qt 6.4's hash, which every QHash and QSet takes, is slow on this project's
// machines for the short names a theme holds: on a processor with AES
// instructions it uses 256-bit vector code that costs about 160 ns for a
// twelve-byte name, and it returns without clearing the upper halves of the
// vector registers, so that every SSE instruction afterwards (the string
// comparisons of the table, Qt's UTF-16 code) pays a transition penalty; a
// QSet<QString> of 10,000 names took 160 ns a look-up. SipHash-1-3 keyed at
// random for the process takes about 15 ns and keeps what the seeded hash
// gave: names read from a teacher's files cannot be made to collide on
// purpose.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace kav {

// SipHash-c-d of `octets` under the key (k0, k1), the 16 bytes of the key
// read as two little-endian words.
std::uint64_t siphash(std::uint64_t k0, std::uint64_t k1, const void *octets, std::size_t taille,
                      int tours, int toursFinaux) noexcept;

// SipHash-1-3 of `octets` with the process's random key.
std::size_t hache_octets(const void *octets, std::size_t taille) noexcept;

struct HachageTexte
{
    std::size_t operator()(const QString &texte) const noexcept
    {
        return hache_octets(texte.constData(), std::size_t(texte.size()) * sizeof(QChar));
    }
};

struct HachageOctets
{
    std::size_t operator()(std::string_view octets) const noexcept
    {
        return hache_octets(octets.data(), octets.size());
    }
};

using EnsembleTextes = std::unordered_set<QString, HachageTexte>;
template <typename T>
using TableTextes = std::unordered_map<QString, T, HachageTexte>;

} // namespace kav
