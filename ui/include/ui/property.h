#pragma once

#include <type_traits>

namespace ui {

// A named value of an object that reads through a getter and writes through a setter, so that
// `control->Cursor = crSizeAll;` runs the setter's side effects.
template <class Owner, class T, auto Getter, auto Setter>
class Property {
public:
    explicit Property(Owner* owner) : owner_(owner) {}
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    Property& operator=(const T& value)
    {
        (owner_->*Setter)(value);
        return *this;
    }
    operator T() const { return (owner_->*Getter)(); }
    T operator->() const requires std::is_pointer_v<T> { return (owner_->*Getter)(); }
    friend bool operator==(const Property& property, const T& value) { return T(property) == value; }

private:
    Owner* owner_;
};

}  // namespace ui
