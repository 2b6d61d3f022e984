#pragma once
// What the form should look like after the input given so far: where each control is, in the
// order they are stacked, and the move in progress.

#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QSize>

struct ModelControl {
    std::string name;
    QRect place;
};

class FormModel {
public:
    FormModel();

    // In the form description's order. Which of two overlapping controls shows is the toolkit's
    // business, so the model never says and nothing relies on it.
    const std::vector<ModelControl>& controls() const { return controls_; }
    // The controls whose windows hold the point (in client coordinates).
    std::vector<std::size_t> controlsAt(QPoint point) const;
    // The one control whose window holds the point, if only one does and the form shows it.
    std::optional<std::size_t> controlAt(QPoint point) const;

    void setClientSize(QSize size) { clientSize_ = size; }
    QSize clientSize() const { return clientSize_; }

    bool moving() const { return move_.has_value(); }
    // A press of a button that starts a move when it lands on a control.
    void press(QPoint pointer);
    // The pointer went somewhere, possibly outside the form; a move holds it inside.
    void pointerAt(QPoint pointer);
    // The move ends with the control where it is, or back where it started.
    void keep();
    void restore();

private:
    struct Move {
        std::size_t control;
        QPoint startPlace;
        QPoint startPointer;
    };

    std::vector<ModelControl> controls_;
    QSize clientSize_{334, 374};
    std::optional<Move> move_;
};
