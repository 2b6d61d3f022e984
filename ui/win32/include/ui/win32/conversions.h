#pragma once
// The class library's texts, colours, pointers and fonts in the Windows API's terms.

#include <string>
#include <string_view>

#include "ui/font.h"
#include "ui/types.h"

#include "ui/win32/windows_api.h"

namespace ui {

std::wstring wideText(std::string_view utf8);
// Does nothing without a window.
void setWindowText(HWND window, std::string_view utf8);
// A system colour resolves through GetSysColor.
COLORREF colorRef(TColor color);
// Null for crDefault, where the parent's pointer shows, and for crNone, where none does.
HCURSOR cursorHandle(TCursor cursor);
// The font at the given density: TFont.Height is LOGFONTW.lfHeight at 96 dots an inch. Fonts
// are kept for the program's life, one per description, so a window never outlives its font.
HFONT fontHandle(const TFont& font, UINT dpi);

}  // namespace ui
