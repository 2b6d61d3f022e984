/*
 * Packs a set of enumerators into one 32-bit word, one bit per value, so that testing, inserting
 * and comparing are single integer operations.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ui {

// A set of the values of a small enumeration, as in `[biSystemMenu]`.
template <class E>
class Set {
public:
    constexpr Set() = default;
    constexpr Set(std::initializer_list<E> values)
    {
        for (E value : values)
            insert(value);
    }

    constexpr bool contains(E value) const { return (bits_ & bit(value)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr Set& insert(E value)
    {
        bits_ |= bit(value);
        return *this;
    }
    constexpr Set& operator<<(E value) { return insert(value); }
    friend constexpr bool operator==(Set, Set) = default;

private:
    // The enumerator's number is the shift count, so it must stay below 32: ssCtrl, number 2,
    // gives 1 << 2 = 4.
    static constexpr std::uint32_t bit(E value) { return std::uint32_t{1} << static_cast<unsigned>(value); }
    std::uint32_t bits_ = 0;
};

}  // namespace ui
