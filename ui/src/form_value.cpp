#include "ui/form_value.h"

#include <sstream>

#include "ui/property_kinds.h"

namespace ui {

std::string describe(const FormValue& value)
{
    std::ostringstream text;
    switch (value.kind) {
    case FormValue::Kind::Integer: text << "the whole number " << value.integer; break;
    case FormValue::Kind::Float: text << "the number " << value.real; break;
    case FormValue::Kind::String: text << "the string '" << value.text << "'"; break;
    case FormValue::Kind::Identifier: text << "the name '" << value.text << "'"; break;
    case FormValue::Kind::Set: text << "a set of " << value.items.size() << " names"; break;
    case FormValue::Kind::StringList: text << "a list of " << value.items.size() << " strings"; break;
    }
    return text.str();
}

std::string expectedMessage(const std::string& what, const FormValue& value)
{
    return "expected " + what + ", found " + describe(value);
}

}  // namespace ui
