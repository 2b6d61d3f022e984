#pragma once

#include <QImage>
#include <xcb/xcb.h>

// What the screen shows of a window, as a window-sized image: the pixels on the screen are
// opaque, those of parts that reach past the screen's edge are left transparent. Works at any
// true-colour depth. Returns a null image after saying why on standard error.
QImage screenImage(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window);
