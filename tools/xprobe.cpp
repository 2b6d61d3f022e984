// Looks at and pokes the X server for the end-to-end tests and `make run`:
//   xprobe shot <file.png> [window]   saves what the screen shows of the window (or the whole
//                                     screen); parts past the screen's edge are transparent
//   xprobe pixel <x> <y> [window]     prints the colour at a point of the window (or screen) as "r g b"
//   xprobe drawn <x> <y> <window>     the same, read from what the window holds: under a compositing
//                                     manager, what the program drew, shown on the screen or not yet
//   xprobe count <x> <y> <w> <h> <r> <g> <b> [window]
//                                     prints how many pixels of that area are near that colour
//   xprobe cursor                     prints a fingerprint of the pointer's current shape
//   xprobe close <window>             asks the window to close, as a window manager's close button does
// Windows are given as numbers (decimal or 0x-hex), as xdotool prints them.

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <QColor>
#include <QRect>
#include <QImage>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "screen_image.h"

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

int shot(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window, const char* file)
{
    const QImage pixels = screenImage(connection, screen, window);
    if (pixels.isNull())
        return 1;
    if (!pixels.save(file, "PNG")) {
        std::fprintf(stderr, "xprobe: cannot write %s\n", file);
        return 1;
    }
    return 0;
}

int pixel(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window, int x, int y,
          PixelSource source)
{
    const QImage pixels = screenImage(connection, screen, window, source);
    if (pixels.isNull())
        return 1;
    if (!pixels.valid(x, y)) {
        std::fprintf(stderr, "xprobe: %d,%d is outside the window\n", x, y);
        return 1;
    }
    if (qAlpha(pixels.pixel(x, y)) == 0) {
        std::fprintf(stderr, "xprobe: %d,%d of the window is past the screen's edge\n", x, y);
        return 1;
    }
    const QColor colour = pixels.pixelColor(x, y);
    std::printf("%d %d %d\n", colour.red(), colour.green(), colour.blue());
    return 0;
}

// Near: each channel within 16 of the colour's, so that the cores of smoothed glyphs count as
// their colour and other colours do not.
int count(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window, const QRect& area,
          const QColor& colour)
{
    const QImage pixels = screenImage(connection, screen, window);
    if (pixels.isNull())
        return 1;
    constexpr int tolerance = 16;
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!pixels.valid(x, y) || qAlpha(pixels.pixel(x, y)) == 0)
                continue;
            const QColor seen = pixels.pixelColor(x, y);
            found += std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance &&
                     std::abs(seen.blue() - colour.blue()) <= tolerance;
        }
    }
    std::printf("%d\n", found);
    return 0;
}

// The same shape always gives the same fingerprint: its size, hot spot and a hash of its pixels.
int cursor(xcb_connection_t* connection)
{
    Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 4, 0), nullptr), &std::free);
    Reply<xcb_xfixes_get_cursor_image_reply_t> image(
        xcb_xfixes_get_cursor_image_reply(connection, xcb_xfixes_get_cursor_image(connection), nullptr), &std::free);
    if (!version || !image) {
        std::fprintf(stderr, "xprobe: cannot read the pointer's shape\n");
        return 1;
    }
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(image.get());
    const int count = xcb_xfixes_get_cursor_image_cursor_image_length(image.get());
    std::uint64_t hash = 1469598103934665603u;
    for (int i = 0; i < count; ++i)
        hash = (hash ^ pixels[i]) * 1099511628211u;
    std::printf("%ux%u+%u+%u:%016llx\n", image->width, image->height, image->xhot, image->yhot,
                static_cast<unsigned long long>(hash));
    return 0;
}

int close(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // A request flushed just before the disconnect can be dropped unread when the server sees the
    // hang-up first; a reply proves that the server has read everything sent before it.
    Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    if (!focus) {
        std::fprintf(stderr, "xprobe: the X server did not answer after the close request\n");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    const bool known = (command == "shot" && (argc == 3 || argc == 4)) ||
                       (command == "pixel" && (argc == 4 || argc == 5)) || (command == "drawn" && argc == 5) ||
                       (command == "count" && (argc == 9 || argc == 10)) || (command == "cursor" && argc == 2) ||
                       (command == "close" && argc == 3);
    if (!known) {
        std::fprintf(stderr, "usage: xprobe shot <file.png> [window] | pixel <x> <y> [window] | drawn <x> <y> <window> |"
                             " count <x> <y> <w> <h> <r> <g> <b> [window] | cursor | close <window>\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const auto windowArgument = [&](int index) {
        return argc > index ? static_cast<xcb_window_t>(std::strtoul(argv[index], nullptr, 0)) : screens.data->root;
    };
    int result = 0;
    if (command == "shot")
        result = shot(connection, *screens.data, windowArgument(3), argv[2]);
    else if (command == "count")
        result = count(connection, *screens.data, windowArgument(9),
                       QRect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])),
                       QColor(std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8])));
    else if (command == "cursor")
        result = cursor(connection);
    else if (command == "pixel" || command == "drawn")
        result = pixel(connection, *screens.data, windowArgument(4), std::atoi(argv[2]), std::atoi(argv[3]),
                       command == "pixel" ? PixelSource::Screen : PixelSource::Window);
    else
        result = close(connection, windowArgument(2));
    xcb_disconnect(connection);
    return result;
}
