#include "placement_check.h"

#include <cstdlib>

namespace {

// Only a control's outermost ring of pixels is compared: hover, focus, pressed and selected looks
// change what is inside it, while the frame stays. A pixel matches when no channel differs by more
// than this.
constexpr int channelTolerance = 16;
// Share of a control's uncovered ring that must match; rounded corners blend with what is behind.
constexpr double minimumMatch = 0.8;
// A control whose uncovered ring is shorter than this is not judged.
constexpr int minimumVisiblePixels = 20;
// How far off the place is compared with: a frame drawn a pixel off fits worse.
constexpr int nearby = 1;

bool matches(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= channelTolerance && std::abs(qGreen(a) - qGreen(b)) <= channelTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= channelTolerance;
}

// The pixels of the ring around the control's place, in its own coordinates, that the form shows
// and no other control overlaps.
std::vector<QPoint> uncoveredRing(const FormModel& model, std::size_t index, QSize client)
{
    const QRect place = model.controls()[index].place;
    std::vector<QPoint> pixels;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            if (y != 0 && y != place.height() - 1 && x != 0 && x != place.width() - 1)
                continue;
            const QPoint at = place.topLeft() + QPoint(x, y);
            if (QRect(QPoint(0, 0), client).contains(at) && model.controlsAt(at).size() == 1)
                pixels.emplace_back(x, y);
        }
    return pixels;
}

double fit(const QImage& frame, const QImage& look, QPoint origin, const std::vector<QPoint>& pixels)
{
    int matching = 0;
    for (const QPoint& pixel : pixels) {
        const QPoint at = origin + pixel;
        if (frame.rect().contains(at) && matches(frame.pixel(at), look.pixel(pixel)))
            ++matching;
    }
    return static_cast<double>(matching) / static_cast<double>(pixels.size());
}

}  // namespace

PlacementCheck::PlacementCheck(const QImage& firstFrame, const FormModel& model)
{
    for (const ModelControl& control : model.controls())
        looks_.push_back(firstFrame.copy(control.place));
}

std::string PlacementCheck::mismatch(const QImage& frame, const FormModel& model) const
{
    std::string problems;
    for (std::size_t index = 0; index < model.controls().size(); ++index) {
        const ModelControl& control = model.controls()[index];
        const std::vector<QPoint> pixels = uncoveredRing(model, index, frame.size());
        if (static_cast<int>(pixels.size()) < minimumVisiblePixels)
            continue;
        const QPoint place = control.place.topLeft();
        const double here = fit(frame, looks_[index], place, pixels);
        bool best = here >= minimumMatch;
        for (const QPoint off : {QPoint(nearby, 0), QPoint(-nearby, 0), QPoint(0, nearby), QPoint(0, -nearby)})
            best = best && here >= fit(frame, looks_[index], place + off, pixels);
        if (!best)
            problems += control.name + " is not at (" + std::to_string(place.x()) + "," + std::to_string(place.y()) +
                        ") (fit " + std::to_string(here) + "); ";
    }
    return problems;
}
