/*
 * Exact arithmetic on numbers held as 32-bit limbs, lowest first, with 64-bit intermediates
 * carrying between them. Zero is the empty vector, and operations that could leave zero limbs at
 * the top trim them, because comparison and bitLength rely on the top limb being nonzero. The free
 * functions divide and roundsUp build long division and rounding from shifts, comparisons and
 * subtraction.
 */
#include "big_natural.h"

#include <algorithm>
#include <bit>

namespace ui {

BigNatural::BigNatural(std::uint64_t value)
{
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

void BigNatural::multiply(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // This cannot overflow: the largest limb times the largest factor, plus a 32-bit carry,
        // still stays below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves every limb zero, and trimming brings the number back to the empty form.
    trim();
}

void BigNatural::add(std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::size_t index = 0; carry != 0 && index < limbs_.size(); ++index) {
        const std::uint64_t sum = limbs_[index] + carry;
        limbs_[index] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // Adding to zero also ends here: the loop has no limb to visit, so the addend becomes the
    // first one.
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void BigNatural::multiplyByPowerOfTen(int exponent)
{
    constexpr std::uint32_t powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    // 10^9 is the largest power of ten that fits a limb. An exponent of 20 multiplies by 10^9
    // twice and then by 10^2; it must not be negative, as what is left indexes the table.
    for (; exponent >= 9; exponent -= 9)
        multiply(powers[9]);
    multiply(powers[exponent]);
}

void BigNatural::shiftLeft(int bits)
{
    // Zero must stay empty, or the insertion below would give it zero limbs.
    if (isZero() || bits == 0)
        return;
    const int whole = bits / 32;
    const int part = bits % 32;
    // Skipped for whole limbs, since shifting a 32-bit value right by 32 is undefined. A shift of
    // 70 moves the bits by 6 here and adds two zero limbs below.
    if (part != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t shifted = (limb << part) | carry;
            carry = limb >> (32 - part);
            limb = shifted;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
}

void BigNatural::subtract(const BigNatural& other)
{
    std::uint32_t borrow = 0;
    for (std::size_t index = 0; index < limbs_.size(); ++index) {
        // Widened to 64 bits because a full limb plus the borrow needs 33.
        const std::uint64_t taken = std::uint64_t{index < other.limbs_.size() ? other.limbs_[index] : 0} + borrow;
        borrow = limbs_[index] < taken ? 1 : 0;
        limbs_[index] = static_cast<std::uint32_t>(limbs_[index] - taken);
    }
    trim();
}

int BigNatural::bitLength() const
{
    if (isZero())
        return 0;
    return static_cast<int>(limbs_.size() - 1) * 32 + std::bit_width(limbs_.back());
}

void BigNatural::trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::strong_ordering operator<=>(const BigNatural& left, const BigNatural& right)
{
    // With no zero limbs at the top, the number with more limbs is the larger; equal lengths are
    // compared from the top limb down.
    if (left.limbs_.size() != right.limbs_.size())
        return left.limbs_.size() <=> right.limbs_.size();
    return std::lexicographical_compare_three_way(left.limbs_.rbegin(), left.limbs_.rend(), right.limbs_.rbegin(),
                                                  right.limbs_.rend());
}

std::uint64_t divide(BigNatural& remainder, const BigNatural& divisor, int quotientBits)
{
    std::uint64_t quotient = 0;
    // Binary long division from the highest quotient bit. For 23 / 5 with 3 bits, 20 is
    // subtracted, then 10 and 5 no longer fit in 3, giving quotient 4 and remainder 3.
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        BigNatural shifted = divisor;
        shifted.shiftLeft(bit);
        if (remainder >= shifted) {
            remainder.subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
    }
    return quotient;
}

bool roundsUp(const BigNatural& remainder, const BigNatural& divisor, std::uint64_t quotient)
{
    BigNatural twice = remainder;
    // Doubling the remainder compares it with half the divisor without a fraction. 7 / 2 leaves 1,
    // a tie, and the odd 3 rounds up; 5 / 2 ties too, but the even 2 stays.
    twice.shiftLeft(1);
    const auto order = twice <=> divisor;
    return order > 0 || (order == 0 && quotient % 2 == 1);
}

}  // namespace ui
