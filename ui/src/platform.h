#pragma once
// What the common code asks of the platform part it is built with.

#include <memory>
#include <string>

#include "ui/control_window.h"

namespace ui {

class TControl;

// Each control's window, made for the control, which gets its presses (see TControl::WindowPressed),
// inside likelyParent where the platform gains by knowing early where the window is going; the
// window has no parent until it is given one all the same.
std::unique_ptr<ControlWindow> makeButtonWindow(TControl& button, ControlWindow* likelyParent);
std::unique_ptr<ControlWindow> makeScrollBoxWindow(TControl& scrollBox, ControlWindow* likelyParent);
std::unique_ptr<PanelWindow> makePanelWindow(TControl& panel, ControlWindow* likelyParent);
std::unique_ptr<CheckListWindow> makeCheckListWindow(TControl& list, ControlWindow* likelyParent);
std::unique_ptr<FormWindow> makeFormWindow();

// Tells assistive technology news about window, which a screen reader speaks as it comes;
// nothing is shown on the screen.
void announce(winapi::HWND window, const std::string& news);

// The toolkit while it runs.
class ApplicationPlatform {
public:
    virtual ~ApplicationPlatform() = default;
    // Runs the message loop until quit is called.
    virtual void run() = 0;
    // Ends the message loop, and every modal loop running inside it.
    virtual void quit() = 0;
    // Tells the user of an error in a window, where the platform has one to show.
    virtual void showError(const std::string& message) = 0;
};

// Starts the toolkit and the window system's message retrieval.
std::unique_ptr<ApplicationPlatform> startApplicationPlatform();

// The largest coordinate and size a window may have on this platform.
int windowExtentLimit();

}  // namespace ui
