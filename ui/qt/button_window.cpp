/*
 * Backs a button control with a Qt push button: the factory wraps the control in a new widget, and
 * the window passes captions on to it but ignores the control's colour.
 */
#include <QPushButton>

#include "platform.h"
#include "ui/qt/control_widget.h"
#include "ui/qt/window.h"

namespace ui {
namespace {

class ButtonWindow final : public QtWindow<ControlWindow> {
public:
    explicit ButtonWindow(TControl& button) : QtWindow(new ControlWidget<QPushButton>(button)) {}

    void setCaption(const std::string& caption) override
    {
        // Without a push button the caption is dropped.
        if (auto* button = widgetAs<QPushButton>())
            button->setText(QString::fromStdString(caption));
    }

    // A button's face belongs to the style.
    void paintBackground(TColor) override {}
};

}  // namespace

std::unique_ptr<ControlWindow> makeButtonWindow(TControl& button, ControlWindow*)
{
    return std::make_unique<ButtonWindow>(button);
}

}  // namespace ui
