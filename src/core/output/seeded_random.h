#pragma once

#include <cstdint>
#include <random>

#include "core/output/random_source.h"

namespace kuv {

// A random source that gives the same numbers for the same seed with every compiler and standard
// library: the 64-bit Mersenne Twister's output is fixed by the standard, and the reduction to a
// range is our own (the library's distributions differ between implementations).
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    int uniform(int a, int b) override;

private:
    std::mt19937_64 m_engine;
};

// A seed from the clock, different at every call in practice.
std::uint64_t clockSeed();

}  // namespace kuv
