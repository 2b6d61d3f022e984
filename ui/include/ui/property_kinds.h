/*
 * Makes the PropertyInfo entries through which a description's values reach an object's setters.
 * Most kinds supply only a conversion function, which convertedProperty uses twice: check runs it
 * to accept or refuse a value, and apply runs it again to get the value to set. Events follow the
 * same two steps with a handler lookup, while an object property only leads on to the entries of
 * another class. Apply repeats no test, so check must have accepted the same value, in an
 * equivalent context, beforehand.
 */
#pragma once
// Typed property entries for class descriptions: each checks a read value's type and range
// before anything is built, then hands the converted value to a setter.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/class_info.h"
#include "ui/name_tables.h"

namespace ui {

using CheckResult = std::optional<std::string>;

// "expected <what>, found <value>".
std::string expectedMessage(const std::string& what, const FormValue& value);

namespace detail {

// Returns a pointer into the table, so it is good only while the table lives unchanged. Names
// match exactly, case included, and the first of two equal names wins.
template <class E>
const E* lookUp(const NameTable<E>& names, const std::string& name)
{
    const auto found = std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == name; });
    return found == names.end() ? nullptr : &found->second;
}

template <class E>
std::string namesOf(const NameTable<E>& names)
{
    std::string list;
    // The separator goes before each name but the first: False and True give "False, True".
    for (const auto& [name, value] : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

// A property whose value converts on its own: convert returns nothing for a value that does not fit.
template <class C, class Convert, class Setter>
PropertyInfo convertedProperty(std::string name, std::string what, Convert convert, Setter set)
{
    PropertyInfo info;
    info.name = std::move(name);
    // The lambdas keep their own copies of convert, what and set, since the entry outlives this
    // call.
    info.check = [convert, what](const FormValue& value, const ReadContext&) -> CheckResult {
        if (convert(value))
            return std::nullopt;
        return expectedMessage(what, value);
    };
    // The result of convert is dereferenced untested, which is undefined for a value that check
    // refused. The cast is unchecked too: object must really be a C.
    info.apply = [convert, set](TPersistent& object, const FormValue& value, const ReadContext&) {
        set(static_cast<C&>(object), *convert(value));
    };
    return info;
}

template <class T>
std::optional<T> integerIn(const FormValue& value, std::int64_t low, std::int64_t high)
{
    // The range is compared in 64 bits before the narrowing cast, so low and high must both fit in
    // T.
    if (value.kind != FormValue::Kind::Integer || value.integer < low || value.integer > high)
        return std::nullopt;
    return static_cast<T>(value.integer);
}

template <class E>
std::optional<E> namedIn(const FormValue& value, const NameTable<E>& names)
{
    // A quoted string is refused even if its text is in the table: True is accepted, 'True' is
    // not.
    if (value.kind != FormValue::Kind::Identifier)
        return std::nullopt;
    const E* found = lookUp(names, value.text);
    return found ? std::optional<E>(*found) : std::nullopt;
}

}  // namespace detail

template <class C, class Setter>
PropertyInfo integerProperty(std::string name, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), "a whole number",
        [](const FormValue& v) {
            // 2147483648 is refused here instead of wrapping to a negative int.
            return detail::integerIn<int>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        },
        set);
}

template <class C, class Setter>
PropertyInfo floatProperty(std::string name, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), "a number",
        [](const FormValue& v) -> std::optional<double> {
            // A whole number is accepted as well, so 2 gives 2.0; beyond 2^53 the conversion may
            // round.
            if (v.kind == FormValue::Kind::Integer)
                return static_cast<double>(v.integer);
            if (v.kind == FormValue::Kind::Float)
                return v.real;
            return std::nullopt;
        },
        set);
}

template <class C, class Setter>
PropertyInfo boolProperty(std::string name, Setter set)
{
    // Being static, the table outlives this call and the lambda can use it without capturing it.
    static const NameTable<bool> names{{"False", false}, {"True", true}};
    return detail::convertedProperty<C>(
        std::move(name), "True or False", [](const FormValue& v) { return detail::namedIn(v, names); }, set);
}

template <class C, class Setter>
PropertyInfo stringProperty(std::string name, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), "a string",
        [](const FormValue& v) {
            return v.kind == FormValue::Kind::String ? std::optional<std::string>(v.text) : std::nullopt;
        },
        set);
}

template <class C, class Setter>
PropertyInfo stringListProperty(std::string name, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), "a list of strings in parentheses",
        [](const FormValue& v) {
            // An empty list is still a StringList and yields an empty vector, which counts as a
            // value, not as a refusal.
            return v.kind == FormValue::Kind::StringList ? std::optional<std::vector<std::string>>(v.items)
                                                         : std::nullopt;
        },
        set);
}

template <class C, class E, class Setter>
PropertyInfo enumProperty(std::string name, const NameTable<E>& names, Setter set)
{
    // The list of names is copied into the message now, but the lambda keeps a reference to the
    // table itself: names must outlive the entry, so never pass a temporary.
    return detail::convertedProperty<C>(
        std::move(name), "one of " + detail::namesOf(names),
        [&names](const FormValue& v) { return detail::namedIn(v, names); }, set);
}

template <class C, class E, class Setter>
PropertyInfo setProperty(std::string name, const NameTable<E>& names, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), "a set in brackets of " + detail::namesOf(names),
        [&names](const FormValue& v) -> std::optional<Set<E>> {
            if (v.kind != FormValue::Kind::Set)
                return std::nullopt;
            Set<E> result;
            for (const std::string& item : v.items) {
                const E* found = detail::lookUp(names, item);
                // One unknown name refuses the whole set, so a set is never applied in part. Empty
                // brackets pass and give an empty set.
                if (found == nullptr)
                    return std::nullopt;
                result.insert(*found);
            }
            return result;
        },
        set);
}

// A number or one of the names of a table of constants (colours, cursors, character sets).
template <class C, class T, class Setter>
PropertyInfo constantProperty(std::string name, std::string what, const NameTable<T>& names, std::int64_t low,
                              std::int64_t high, Setter set)
{
    return detail::convertedProperty<C>(
        std::move(name), what + " or one of " + detail::namesOf(names),
        [&names, low, high](const FormValue& v) -> std::optional<T> {
            if (v.kind == FormValue::Kind::Identifier)
                return detail::namedIn(v, names);
            // Going through 32 unsigned bits makes the signed and unsigned spellings of a number
            // agree: -16777201 and 4278190095 both become 0xFF00000F before the cast to T. The
            // bounds passed in must keep numbers within 32 bits, or the upper bits would be lost.
            if (const auto number = detail::integerIn<std::int64_t>(v, low, high))
                return static_cast<T>(static_cast<std::uint32_t>(*number));
            return std::nullopt;
        },
        set);
}

template <class C, class Setter>
PropertyInfo colorProperty(std::string name, Setter set)
{
    // The bounds run from the lowest signed to the highest unsigned 32-bit number, so a colour may
    // be written either way.
    return constantProperty<C, TColor>(std::move(name), "a colour number", colorNames(),
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::uint32_t>::max(), set);
}

template <class C, class Setter>
PropertyInfo cursorProperty(std::string name, Setter set)
{
    return constantProperty<C, TCursor>(std::move(name), "a cursor number", cursorNames(),
                                        std::numeric_limits<TCursor>::min(), std::numeric_limits<TCursor>::max(),
                                        set);
}

template <class C, class Setter>
PropertyInfo charsetProperty(std::string name, Setter set)
{
    // 0 and 255 are both accepted; 256 is refused rather than cut down to 0.
    return constantProperty<C, TFontCharset>(std::move(name), "a character set number", charsetNames(), 0, 255, set);
}

// An event bound to the handler of the form that the description names.
template <class C, class Event, class Setter>
PropertyInfo eventProperty(std::string name, Setter set)
{
    PropertyInfo info;
    info.name = std::move(name);
    // The tests build on one another: only an identifier can name a handler, and only a handler
    // that was found can be asked for its argument types.
    info.check = [](const FormValue& value, const ReadContext& context) -> CheckResult {
        if (value.kind != FormValue::Kind::Identifier)
            return expectedMessage("the name of a handler of " + context.formClass, value);
        const Handler* handler = context.findHandler(value.text);
        if (handler == nullptr)
            return context.formClass + " has no handler named '" + value.text + "'";
        // A handler bound as a TNotifyEvent is refused for an event of type TMouseEvent, and the
        // other way round.
        if (!std::holds_alternative<Event>(*handler))
            return "the handler '" + value.text + "' of " + context.formClass + " takes other arguments than this event passes";
        return std::nullopt;
    };
    // The handler is looked up afresh, so context must still hold it under that name and with the
    // same type as when check ran.
    info.apply = [set](TPersistent& object, const FormValue& value, const ReadContext& context) {
        set(static_cast<C&>(object), std::get<Event>(*context.findHandler(value.text)));
    };
    return info;
}

// An object that the description sets properties of, as in `Font.Name`.
template <class C, class N, class Get>
PropertyInfo objectProperty(std::string name, Get get)
{
    // Check and apply stay unset, because the entry takes no value itself: nested tells which
    // class describes the properties after the dot, and nestedObject yields the object to set them
    // on. For those entries' casts to hold, get must return an N.
    PropertyInfo info;
    info.name = std::move(name);
    info.nested = &N::classInfo();
    info.nestedObject = [get](TPersistent& object) -> TPersistent& { return get(static_cast<C&>(object)); };
    return info;
}

}  // namespace ui
