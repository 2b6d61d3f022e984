/*
 * Draws pseudo-random integers from one engine that the whole program shares, and remembers the
 * seed last set so that a sequence can be repeated.
 */
#include "ui/random.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

namespace ui {
namespace {

struct Generator {
    std::uint64_t seed = 0;
    std::mt19937_64 engine{0};
};

Generator& generator()
{
    // Built on first use with seed 0, so a program that sets no seed draws the same numbers in
    // each run.
    static Generator instance;
    return instance;
}

}  // namespace

void Randomize()
{
    SetRandSeed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void SetRandSeed(std::uint64_t seed)
{
    generator().seed = seed;
    generator().engine.seed(seed);
}

std::uint64_t RandSeed()
{
    return generator().seed;
}

int Random(int range)
{
    if (range <= 0)
        throw std::invalid_argument("Random needs a positive range, not " + std::to_string(range));
    // Both bounds are inclusive: a range of 6 gives 0 to 5.
    return std::uniform_int_distribution<int>(0, range - 1)(generator().engine);
}

}  // namespace ui
