#pragma once
// The toolkit's own connection to the X server, for the few requests Qt has no call for.

#include <string_view>

#include <xcb/xcb.h>

namespace windowsystem {

// Null unless the program runs on X11.
xcb_connection_t* x11Connection();

// The atom of that name, interned once per name and program.
xcb_atom_t x11Atom(xcb_connection_t* connection, std::string_view name);

}  // namespace windowsystem
