/*
 * Reads a window's pixels from the X server and turns them into a window-sized ARGB image. The
 * window's place on the root and the server's pixel layout come first, then the window is clipped
 * to the screen and just the visible part is fetched in one request. Each pixel is assembled from
 * its bytes, split by the channel masks and scaled to 8 bits. A failure prints a line and gives a
 * null image, whereas a window wholly off the screen gives a valid, transparent one.
 */
#include "screen_image.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QRect>

namespace {

// xcb hands over replies allocated with malloc, so they are released with free, not delete. A
// failed request gives a null reply, for which the deleter is not run.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// How the server lays out the pixels of an image of the screen's depth.
struct PixelLayout {
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    bool mostSignificantByteFirst = false;
    std::uint32_t masks[3] = {};  // red, green, blue
};

// Sizes come from the pixmap format of the root's depth, masks from the root's visual. Whatever is
// not found stays zero and is turned down by the checks at the end.
std::optional<PixelLayout> layoutOf(const xcb_setup_t& setup, const xcb_screen_t& screen)
{
    PixelLayout layout;
    layout.mostSignificantByteFirst = setup.image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem; xcb_format_next(&formats)) {
        if (formats.data->depth == screen.root_depth) {
            layout.bitsPerPixel = formats.data->bits_per_pixel;
            layout.scanlinePad = formats.data->scanline_pad;
        }
    }
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t& visual = *visuals.data;
            if (visual.visual_id != screen.root_visual)
                continue;
            // In the other classes a pixel is a colormap index, which masks cannot split into
            // channels.
            if (visual._class != XCB_VISUAL_CLASS_TRUE_COLOR && visual._class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                return std::nullopt;
            layout.masks[0] = visual.red_mask;
            layout.masks[1] = visual.green_mask;
            layout.masks[2] = visual.blue_mask;
        }
    }
    // pixelAt fills 32 bits from whole bytes, the stride divides by scanlinePad, and channel
    // divides by a value that is zero for an empty mask.
    const bool whole = layout.bitsPerPixel % 8 == 0 && layout.bitsPerPixel > 0 && layout.bitsPerPixel <= 32;
    const bool everyChannel = layout.masks[0] != 0 && layout.masks[1] != 0 && layout.masks[2] != 0;
    if (!whole || layout.scanlinePad == 0 || !everyChannel)
        return std::nullopt;
    return layout;
}

// Shifts make the result independent of this machine's byte order: bytes 34 12 (hex) give 0x1234
// with the least significant first, 0x3412 otherwise.
std::uint32_t pixelAt(const std::uint8_t* bytes, int size, bool mostSignificantFirst)
{
    std::uint32_t pixel = 0;
    for (int index = 0; index < size; ++index) {
        const int shift = 8 * (mostSignificantFirst ? size - 1 - index : index);
        pixel |= static_cast<std::uint32_t>(bytes[index]) << shift;
    }
    return pixel;
}

// One channel scaled to 0..255, rounded to the nearest.
int channel(std::uint32_t pixel, std::uint32_t mask)
{
    // For mask 0xF800 the shift is 11 and largest is 31, so a value of 16 gives (4080 + 15) / 31 =
    // 132.
    const int shift = std::countr_zero(mask);
    const std::uint32_t largest = mask >> shift;
    const std::uint32_t value = (pixel & mask) >> shift;
    return static_cast<int>((value * 255 + largest / 2) / largest);
}

}  // namespace

QImage screenImage(xcb_connection_t* connection, const xcb_screen_t& screen, xcb_window_t window,
                   PixelSource source)
{
    Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &std::free);
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0),
                                        nullptr),
        &std::free);
    if (!geometry || !origin) {
        std::fprintf(stderr, "xprobe: no window 0x%x\n", window);
        return {};
    }
    const std::optional<PixelLayout> layout = layoutOf(*xcb_get_setup(connection), screen);
    if (!layout) {
        std::fprintf(stderr, "xprobe: the screen's pixels are not true colour at whole bytes a pixel\n");
        return {};
    }
    const QRect onWindow(QPoint(origin->dst_x, origin->dst_y), QSize(geometry->width, geometry->height));
    const QRect visible = onWindow.intersected(QRect(0, 0, screen.width_in_pixels, screen.height_in_pixels));
    QImage image(onWindow.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (visible.isEmpty())
        return image;
    // Read from the root window (what the screen shows there) or from the window itself, and
    // never past the screen's edge.
    const QPoint offset = visible.topLeft() - onWindow.topLeft();
    const bool fromScreen = source == PixelSource::Screen;
    // The root and the window count from different origins. With the window's left edge at -10,
    // reading starts at x 0 on the root but at x 10 in the window, and lands in image column 10
    // either way.
    const QPoint from = fromScreen ? visible.topLeft() : offset;
    Reply<xcb_get_image_reply_t> pixels(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, fromScreen ? screen.root : window,
                                          static_cast<std::int16_t>(from.x()), static_cast<std::int16_t>(from.y()),
                                          static_cast<std::uint16_t>(visible.width()),
                                          static_cast<std::uint16_t>(visible.height()), ~0u),
                            nullptr),
        &std::free);
    if (!pixels) {
        std::fprintf(stderr, "xprobe: cannot read the pixels of 0x%x\n", window);
        return {};
    }
    const int bytesPerPixel = layout->bitsPerPixel / 8;
    const int rowBits = visible.width() * layout->bitsPerPixel;
    // Rows are padded to whole scanline units: 5 pixels of 24 bits are 120 bits, which a pad of 32
    // rounds up to 128, or 16 bytes.
    const int stride = (rowBits + layout->scanlinePad - 1) / layout->scanlinePad * layout->scanlinePad / 8;
    if (xcb_get_image_data_length(pixels.get()) < stride * visible.height()) {
        std::fprintf(stderr, "xprobe: the server sent fewer pixels than asked for\n");
        return {};
    }
    const std::uint8_t* data = xcb_get_image_data(pixels.get());
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            const std::uint32_t pixel =
                pixelAt(data + y * stride + x * bytesPerPixel, bytesPerPixel, layout->mostSignificantByteFirst);
            // qRgb sets alpha to 255, which tells pixels that were read from the transparent fill.
            image.setPixel(offset.x() + x, offset.y() + y,
                           qRgb(channel(pixel, layout->masks[0]), channel(pixel, layout->masks[1]),
                                channel(pixel, layout->masks[2])));
        }
    }
    return image;
}
