#pragma once

#include <random>

namespace kav {

// One random source per run, seeded once, injectable for tests.
class Hasard
{
public:
    virtual ~Hasard() = default;
    // Uniform in [0, 1).
    virtual double uniforme() = 0;
    // Uniform whole number in [0, n); 0 when n <= 1.
    virtual int entier(int n) = 0;
};

class HasardStandard : public Hasard
{
public:
    HasardStandard();                       // seeded once from the system
    explicit HasardStandard(unsigned graine); // fixed seed

    double uniforme() override;
    int entier(int n) override;

private:
    std::mt19937 mGenerateur;
};

} // namespace kav
