#pragma once
// Reads a window's size and pixels straight from the X server.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <xcb/xcb.h>

class WindowPixels {
public:
    explicit WindowPixels(xcb_window_t window);
    ~WindowPixels();
    WindowPixels(const WindowPixels&) = delete;
    WindowPixels& operator=(const WindowPixels&) = delete;

    // Empty when the window is gone.
    QSize size() const;
    // Where the window's top left corner is on the screen, and the screen's size.
    QPoint origin() const;
    QSize screenSize() const;
    QImage grab() const;

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
};
