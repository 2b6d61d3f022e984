#pragma once
// The Windows headers for the Windows parts. Their macros (WM_KEYDOWN, FALSE, ANSI_CHARSET...)
// are names of ours too: the headers that declare those are read first, so that the macros
// find them already parsed.

#include "ui/types.h"
#include "winapi/types.h"

#include <windows.h>
