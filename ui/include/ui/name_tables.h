#pragma once
// The identifiers a form description may use for enumerations, sets and named constants.

#include <string>
#include <utility>
#include <vector>

#include "ui/types.h"

namespace ui {

template <class E>
using NameTable = std::vector<std::pair<std::string, E>>;

const NameTable<TColor>& colorNames();
const NameTable<TCursor>& cursorNames();
const NameTable<TFontCharset>& charsetNames();
const NameTable<TFontStyle>& fontStyleNames();
const NameTable<TBorderIcon>& borderIconNames();
const NameTable<TPosition>& positionNames();

}  // namespace ui
