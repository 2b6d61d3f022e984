/*
 * Reads a window's size, place and pixels over its own X connection. Size, origin and pixels are
 * requested anew on each call, so they follow a window that moves or resizes. A failed request
 * gives an empty size, a zero point or a null image; only a failed connection throws.
 */
#include "window_pixels.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// xcb hands over replies allocated with malloc, so they are released with free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

WindowPixels::WindowPixels(xcb_window_t window) : connection_(xcb_connect(nullptr, nullptr)), window_(window)
{
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server");
}

WindowPixels::~WindowPixels()
{
    xcb_disconnect(connection_);
}

QSize WindowPixels::size() const
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr), &std::free);
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

QPoint WindowPixels::origin() const
{
    // Translating the window's (0,0) to the root gives its place on the screen, whatever parent
    // window it has.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    Reply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, window_, root, 0, 0), nullptr),
        &std::free);
    return place ? QPoint(place->dst_x, place->dst_y) : QPoint();
}

QSize WindowPixels::screenSize() const
{
    // Comes from the data sent when the connection was made, so it costs no request.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    return {screen->width_in_pixels, screen->height_in_pixels};
}

QImage WindowPixels::grab() const
{
    const QSize size = this->size();
    if (size.isEmpty())
        return {};
    Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, 0, 0,
                                          static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), ~0u),
                            nullptr),
        &std::free);
    // The server refuses when the window has gone since size was read, or reaches past the screen.
    if (!image)
        return {};
    // The reply's buffer goes with the reply, so the image is copied out of it.
    return QImage(xcb_get_image_data(image.get()), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32)
        .copy();
}
