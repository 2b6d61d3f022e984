/*
 * Puts a form value into words for messages: one function names the value's kind with its content
 * or its count, and the other sets that text against what was wanted.
 */
#include "ui/form_value.h"

#include "ui/number_text.h"
#include "ui/property_kinds.h"

namespace ui {

std::string describe(const FormValue& value)
{
    switch (value.kind) {
    case FormValue::Kind::Integer: return "the whole number " + std::to_string(value.integer);
    // Six digits, as a stream writes a double unless told otherwise.
    case FormValue::Kind::Float: return "the number " + numberText(value.real, 6);
    case FormValue::Kind::String: return "the string '" + value.text + "'";
    case FormValue::Kind::Identifier: return "the name '" + value.text + "'";
    case FormValue::Kind::Set: return "a set of " + std::to_string(value.items.size()) + " names";
    case FormValue::Kind::StringList: return "a list of " + std::to_string(value.items.size()) + " strings";
    }
    // Reached when kind matches no case above; without it the function would run off its end,
    // which is undefined.
    return {};
}

// With what as "a colour" and the integer 5, this gives "expected a colour, found the whole number
// 5".
std::string expectedMessage(const std::string& what, const FormValue& value)
{
    return "expected " + what + ", found " + describe(value);
}

}  // namespace ui
