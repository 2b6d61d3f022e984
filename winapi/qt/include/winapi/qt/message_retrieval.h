#pragma once

namespace winapi {

// Makes the GUI thread's input into messages: from now on every mouse and key event that Qt takes
// for one of the program's top-level windows becomes one MSG, which passes the thread's
// WH_GETMESSAGE hooks with PM_REMOVE exactly once before it is delivered. Needs the
// QApplication; calling it again changes nothing.
void startMessageRetrieval();

}  // namespace winapi
