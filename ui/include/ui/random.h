#pragma once
// The program's pseudo-random generator, shared by everything on the GUI thread.

#include <cstdint>

namespace ui {

// Seeds the generator from the system clock, so that every start draws other numbers.
void Randomize();
// Seeds the generator with seed; the same seed gives the same draws again.
void SetRandSeed(std::uint64_t seed);
// The seed the generator was last seeded with.
std::uint64_t RandSeed();
// A whole number n with 0 <= n < range, every value equally likely; range must be positive.
int Random(int range);

}  // namespace ui
