#pragma once
// Says whether a window's pixels show each control where the model has it: the uncovered part of
// every control's frame must look as it did at start-up, and fit there at least as well as a pixel
// off in any direction.

#include <string>
#include <vector>

#include <QImage>

#include "form_model.h"

class PlacementCheck {
public:
    // Takes each control's look from a first frame with every control at its design place.
    PlacementCheck(const QImage& firstFrame, const FormModel& model);

    // Empty when the frame fits the model, else what does not.
    std::string mismatch(const QImage& frame, const FormModel& model) const;

private:
    std::vector<QImage> looks_;
};
