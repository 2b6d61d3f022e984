#pragma once

#include <QImage>
#include <xcb/xcb.h>

// Where the pixels are read: what the screen shows, or what the window itself holds. Under a
// compositing manager the two differ until the manager has shown the window's latest drawing.
enum class PixelSource { Screen, Window };

// What the screen shows of a window (or what the window holds), as a window-sized image: the
// pixels on the screen are opaque, those of parts that reach past the screen's edge are left
// transparent. Works at any true-colour depth. Returns a null image after saying why on
// standard error.
QImage screenImage(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window,
                   PixelSource source = PixelSource::Screen);
