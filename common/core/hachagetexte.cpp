/*
 * Computes a keyed SipHash of a byte range, and through hache_octets the hash that the text
 * containers use. The key is drawn once from the system's random source, the first time any hash
 * is asked for. siphash reads the bytes as 64-bit little-endian words and passes each one through
 * the compression rounds. A last word carries the length and the leftover bytes, and the final
 * rounds follow it.
 */
#include "hachagetexte.h"

#include <QRandomGenerator>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

namespace kav {

namespace {

struct Cle
{
    std::uint64_t k0;
    std::uint64_t k1;
};

const Cle &cle_du_processus()
{
    // A function-local static is set up once, on the first call, and the language makes that
    // thread-safe; every hash in the process then shares this key, so the same text always gives
    // the same hash within one run.
    static const Cle cle{QRandomGenerator::system()->generate64(),
                         QRandomGenerator::system()->generate64()};
    return cle;
}

constexpr std::uint64_t tourne(std::uint64_t x, int b)
{
    // b has to be between 1 and 63, because with 0 the right shift would be by 64, which is
    // undefined; the calls here use only 13, 16, 17, 21 and 32.
    return (x << b) | (x >> (64 - b));
}

struct Etat
{
    std::uint64_t v0, v1, v2, v3;

    void tour()
    {
        v0 += v1;
        v1 = tourne(v1, 13);
        v1 ^= v0;
        v0 = tourne(v0, 32);
        v2 += v3;
        v3 = tourne(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = tourne(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = tourne(v1, 17);
        v1 ^= v2;
        v2 = tourne(v2, 32);
    }
};

// Eight bytes in little-endian order, whatever the processor's.
std::uint64_t mot(const unsigned char *p, std::size_t n)
{
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < n; ++i)
        m |= std::uint64_t(p[i]) << (8 * i);
    return m;
}

} // namespace

std::uint64_t siphash(std::uint64_t k0, std::uint64_t k1, const void *octets, std::size_t taille,
                      int tours, int toursFinaux) noexcept
{
    Etat e{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
           k1 ^ 0x7465646279746573ULL};
    const auto compresse = [&e, tours](std::uint64_t m) {
        e.v3 ^= m;
        for (int i = 0; i < tours; ++i)
            e.tour();
        e.v0 ^= m;
    };
    const auto *p = static_cast<const unsigned char *>(octets);
    const std::size_t entiers = taille / 8;
    for (std::size_t i = 0; i < entiers; ++i, p += 8) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        std::uint64_t m;
        std::memcpy(&m, p, 8);
#else
        const std::uint64_t m = mot(p, 8);
#endif
        compresse(m);
    }
    // By now p points past the full words. For 13 bytes there is one full word, then (13 << 56) |
    // the five bytes left; for a size that is a multiple of 8, mot reads nothing and only the
    // length is left.
    compresse((std::uint64_t(taille) << 56) | mot(p, taille % 8));
    e.v2 ^= 0xff;
    for (int i = 0; i < toursFinaux; ++i)
        e.tour();
    return e.v0 ^ e.v1 ^ e.v2 ^ e.v3;
}

std::size_t hache_octets(const void *octets, std::size_t taille) noexcept
{
    const Cle &cle = cle_du_processus();
    return std::size_t(siphash(cle.k0, cle.k1, octets, taille, 1, 3));
}

} // namespace kav
