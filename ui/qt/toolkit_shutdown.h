#pragma once
// Shutting the toolkit down when the program's own objects are gone.

#include <memory>

class QApplication;

namespace ui {

// Destroys the toolkit; the program's own objects must be gone by then. On Wayland the toolkit's
// display now and then waits for ever for its event thread while it is torn down, leaving a
// process without windows that never ends; there the process ends with status 0 at the latest a
// second after this is called, as nothing of the program's own is left to tear down.
void shutDownToolkit(std::unique_ptr<QApplication>& toolkit);

}  // namespace ui
