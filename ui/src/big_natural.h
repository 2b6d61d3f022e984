#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace ui {

// An unsigned integer of any size, with the few operations that converting between decimal text
// and binary floating point exactly needs.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value = 0);

    void multiply(std::uint32_t factor);
    void add(std::uint32_t addend);
    void multiplyByPowerOfTen(int exponent);
    void shiftLeft(int bits);
    // Requires other <= *this.
    void subtract(const BigNatural& other);
    int bitLength() const;
    bool isZero() const { return limbs_.empty(); }

    friend std::strong_ordering operator<=>(const BigNatural& left, const BigNatural& right);
    friend bool operator==(const BigNatural& left, const BigNatural& right) = default;

private:
    void trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

// Divides remainder by divisor, leaving the remainder in it, where the quotient is known to be
// below 2^quotientBits (at most 64).
std::uint64_t divide(BigNatural& remainder, const BigNatural& divisor, int quotientBits);

// Whether a quotient rounds up to the nearest integer, ties to even, given what its division left.
bool roundsUp(const BigNatural& remainder, const BigNatural& divisor, std::uint64_t quotient);

}  // namespace ui
