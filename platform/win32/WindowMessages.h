#pragma once
#include <windows.h>

#include "platform/Platform.h"

class TWin32Platform;

// The event the program sees for a window message, the same for every
// window of the program; false for a message that gives none.
bool EventOfMessage(UINT Message, WPARAM WParam, LPARAM LParam, TEvent& Event);

// What a window does with a message it has no use of its own for: the event
// it gives goes to the platform's queue, every other message to the system's
// default handling.
LRESULT PassOnMessage(TWin32Platform& Platform, HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
