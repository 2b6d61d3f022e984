/*
 * Lends out Qt's own X11 connection and resolves atom names, remembering each answer.
 */
#include "windowsystem/x11_connection.h"

#include <cstdlib>
#include <map>
#include <string>

#include <QGuiApplication>

namespace windowsystem {

xcb_connection_t* x11Connection()
{
    // Null without an application or when Qt runs on a platform other than X11.
    const auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t x11Atom(xcb_connection_t* connection, std::string_view name)
{
    // Keyed by name alone: atoms belong to the server, so one fetched over one connection serves
    // its others.
    static std::map<std::string, xcb_atom_t, std::less<>> atoms;
    if (const auto known = atoms.find(name); known != atoms.end())
        return known->second;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    atoms.emplace(name, atom);
    return atom;
}

}  // namespace windowsystem
