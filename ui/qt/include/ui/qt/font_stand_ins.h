#pragma once
// The free fonts that stand in for the Japanese families a form may name.

#include <functional>
#include <optional>
#include <string>

#include <QString>

namespace ui {

// Registers, once and before the first font lookup, each Japanese family's installed stand-ins as
// Qt's substitutions for it, so that a lookup never searches for a family that is not there.
// When a family has no stand-in installed, says so once on standard error.
void registerFontStandIns();

// The line that tells the user which stand-ins to install, or nothing when every Japanese family
// has one installed.
std::optional<std::string> missingFontsNotice(const std::function<bool(const QString& family)>& installed);

}  // namespace ui
