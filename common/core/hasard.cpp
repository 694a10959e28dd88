/*
 * Random numbers from a Mersenne Twister, seeded either once from the system source mixed with the
 * clock, or from a fixed seed so that runs can be repeated.
 */
#include "hasard.h"

#include <chrono>
#include <cmath>

namespace kav {

HasardStandard::HasardStandard()
{
    std::random_device source;
    // seed_seq spreads the three 32-bit values over the generator's whole state, instead of
    // seeding it from one number.
    std::seed_seq graine{source(), source(),
                         static_cast<unsigned>(std::chrono::steady_clock::now()
                                                   .time_since_epoch()
                                                   .count())};
    mGenerateur.seed(graine);
}

HasardStandard::HasardStandard(unsigned graine)
    : mGenerateur(graine)
{
}

double HasardStandard::uniforme()
{
    // generate_canonical may round up to 1.0; the callers rely on [0, 1).
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(mGenerateur);
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

int HasardStandard::entier(int n)
{
    if (n <= 1)
        return 0;
    // For n = 6 the result is 0 to 5; the n <= 1 test above keeps the distribution from getting an
    // upper bound below its lower one.
    return std::uniform_int_distribution<int>(0, n - 1)(mGenerateur);
}

} // namespace kav
