// The form check on Windows: a form's windows are made hidden and stay so, and the Windows part
// tells a user nothing at start, so there is nothing to prepare or to silence.
#include "check_platform.h"

std::shared_ptr<void> prepareCheckPlatform()
{
    return nullptr;
}

std::shared_ptr<void> quietStandardError()
{
    return nullptr;
}
