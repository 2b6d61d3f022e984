/*
 * Tracks where each control should be: press starts a move, pointerAt shifts the held control, and
 * keep or restore ends it. Places are worked out from the move's start, not from the last step, so
 * clamping leaves no drift.
 */
#include "form_model.h"

#include <algorithm>

FormModel::FormModel()
    : controls_{
          {"Panel1", {33, 34, 161, 63}},     {"Button1", {118, 6, 75, 25}},
          {"BitBtn1", {35, 6, 75, 25}},      {"ScrollBox1", {34, 99, 158, 75}},
          {"CheckListBox1", {34, 178, 73, 41}}, {"Chart1", {33, 223, 251, 145}},
      }
{
}

std::vector<std::size_t> FormModel::controlsAt(QPoint point) const
{
    std::vector<std::size_t> found;
    for (std::size_t index = 0; index < controls_.size(); ++index)
        if (controls_[index].place.contains(point))
            found.push_back(index);
    return found;
}

std::optional<std::size_t> FormModel::controlAt(QPoint point) const
{
    const std::vector<std::size_t> found = controlsAt(point);
    if (found.size() != 1 || !QRect(QPoint(0, 0), clientSize_).contains(point))
        return std::nullopt;
    return found.front();
}

void FormModel::press(QPoint pointer)
{
    // A second press during a move starts nothing new; it counts only as a pointer position.
    if (move_)
        return pointerAt(pointer);
    if (const std::optional<std::size_t> control = controlAt(pointer))
        move_ = Move{*control, controls_[*control].place.topLeft(), pointer};
}

void FormModel::pointerAt(QPoint pointer)
{
    if (!move_)
        return;
    const QPoint held(std::clamp(pointer.x(), 0, clientSize_.width() - 1),
                      std::clamp(pointer.y(), 0, clientSize_.height() - 1));
    // With Button1 at (118,6) pressed at (120,10), a pointer at (400,10) is held at x 333, so the
    // control goes to (331,6).
    controls_[move_->control].place.moveTopLeft(move_->startPlace + held - move_->startPointer);
}

void FormModel::keep()
{
    move_.reset();
}

void FormModel::restore()
{
    if (move_)
        controls_[move_->control].place.moveTopLeft(move_->startPlace);
    move_.reset();
}
