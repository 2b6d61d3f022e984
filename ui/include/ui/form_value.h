#pragma once
// The values a form description holds, as read, with where they stand in the text.

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct SourcePosition {
    int line = 1;
    int column = 1;
};

struct FormValue {
    enum class Kind { Integer, Float, String, Identifier, Set, StringList };

    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;                // a string's contents or an identifier
    std::vector<std::string> items;  // a set's identifiers or a string list's lines
    SourcePosition at;
};

// "the integer 5", "the string 'x'", ... for error messages.
std::string describe(const FormValue& value);

}  // namespace ui
