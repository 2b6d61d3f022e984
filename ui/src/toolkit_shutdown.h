#pragma once
// Shutting the toolkit down when the program's own objects are gone.

#include <memory>

class QApplication;

namespace ui {

// Destroys the toolkit. On Wayland its display now and then waits for ever for its event thread
// here, leaving a process without windows that never ends; there the process ends with status 0
// once the toolkit has taken a second, as nothing of the program's own is left to tear down.
void shutDownToolkit(std::unique_ptr<QApplication>& toolkit);

}  // namespace ui
