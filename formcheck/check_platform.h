#pragma once
// What the form check needs of the platform it is built for.

#include <memory>

// Readies the platform to build the form out of sight and to leave nothing behind, for as long
// as the result lives.
std::shared_ptr<void> prepareCheckPlatform();

// What the form says to a user at start (missing fonts, say) is no concern of the build: the
// process's standard error says nothing of it for as long as the result lives.
std::shared_ptr<void> quietStandardError();
