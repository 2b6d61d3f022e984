#pragma once
// The calls of the system's accessibility libraries (oleacc, oleaut32, UI Automation's) that the
// windows' objects make. The libraries are loaded when a window is first asked for an object,
// not at start: most runs have no assistive technology, and loaded they cost memory from the
// first moment. Where a library or a call is missing, each call fails as the call itself would.

#include <string_view>

#include "ui/win32/windows_api.h"

#include <oleacc.h>

namespace ui {

// A call of a library of the system's, the library loaded for it from system32 alone, never from
// the program's folder, where anyone may have put a library of that name; null where either is
// missing.
template <class Function>
Function* libraryCall(const wchar_t* library, const char* name)
{
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module != nullptr ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                             : nullptr;
}

// The answer to WM_GETOBJECT that hands object over; 0 where it cannot be handed over.
LRESULT resultFromObject(IAccessible& object, WPARAM wParam);
// The system's own object for a part of window (its frame, its client area); null on failure.
IAccessible* standardObject(HWND window, LONG objectId);
// A string the client frees; null where it cannot be made.
BSTR systemString(std::wstring_view text);
void freeSystemString(BSTR text);
// Whether a client has asked for an object, so that the libraries are loaded.
bool accessibilityLoaded();

}  // namespace ui
