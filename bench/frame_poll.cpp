// Waits for a top-level window named Form1 to show its first painted frame (the form's colour in
// an empty spot and the panel's grey), then prints the monotonic clock in nanoseconds and the
// window's id. Start it before the program, so that the program's start-up is all it waits for.
// Usage: frame-poll <timeout-seconds>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QColor>
#include <xcb/xcb.h>

#include "window_pixels.h"

namespace {

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Places in the form's client area: one that no control covers, one inside the panel.
constexpr QPoint emptySpot{300, 100};
constexpr QPoint panelSpot{40, 40};
constexpr QRgb formColour = qRgb(210, 214, 205);
constexpr QRgb panelColour = qRgb(128, 128, 128);

std::optional<xcb_window_t> windowNamed(xcb_connection_t* connection, xcb_window_t root, const std::string& name)
{
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
                                       &std::free);
    if (!tree)
        return std::nullopt;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
        Reply<xcb_get_property_reply_t> title(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, children[index], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                   nullptr),
            &std::free);
        if (title && std::string(static_cast<const char*>(xcb_get_property_value(title.get())),
                                 static_cast<std::size_t>(xcb_get_property_value_length(title.get()))) == name)
            return children[index];
    }
    return std::nullopt;
}

bool painted(const QImage& frame)
{
    return frame.rect().contains(emptySpot) && frame.pixel(emptySpot) == formColour &&
           frame.pixel(panelSpot) == panelColour;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: frame-poll <timeout-seconds>\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "frame-poll: cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
    std::optional<xcb_window_t> window;
    while (!window && std::chrono::steady_clock::now() < deadline) {
        window = windowNamed(connection, root, "Form1");
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (window) {
        const WindowPixels pixels(*window);
        while (std::chrono::steady_clock::now() < deadline) {
            if (painted(pixels.grab())) {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("%lld %u\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), *window);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    std::fprintf(stderr, "frame-poll: no painted Form1 window\n");
    return 1;
}
