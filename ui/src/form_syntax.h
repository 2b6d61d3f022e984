#pragma once
// The form description's text as a tree of objects and property settings.
//
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Style = [fsBold]
//     object List1: TCheckListBox
//       Items.Strings = ('AAA' 'BBB')
//     end
//   end
//
// Numbers may be signed, decimal or $-prefixed hexadecimal, or have a fraction and exponent.
// Strings are in single quotes, '' standing for one quote; #<number> adds the character with
// that code, and adjacent parts join. `//` starts a comment that runs to the end of the line.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/form_value.h"

namespace ui {

struct PropertySetting {
    std::vector<std::pair<std::string, SourcePosition>> path;  // "Font", "Name" in Font.Name
    FormValue value;
};

struct ObjectDescription {
    std::string name;
    std::string className;
    SourcePosition at;       // of the name
    SourcePosition classAt;  // of the class name
    std::vector<PropertySetting> properties;
    std::vector<ObjectDescription> children;
};

// Throws FormDescriptionError at the first thing that does not fit the grammar.
ObjectDescription parseFormDescription(std::string_view text);

}  // namespace ui
