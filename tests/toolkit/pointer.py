"""Whether the mouse pointer shows where it is now on the X display that
DISPLAY names: prints "shown", or "hidden" for a cursor whose every pixel is
transparent, as the X server's cursor extension (XFixes) gives it. No display
or no extension ends it with one line on stderr and status 2.

  pointer.py
"""

import ctypes
import sys


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def pointer_shown():
    try:
        x11 = ctypes.CDLL("libX11.so.6")
        xfixes = ctypes.CDLL("libXfixes.so.3")
    except OSError as error:
        raise SystemExit("pointer.py: %s" % error)
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x11.XFree.argtypes = [ctypes.c_void_p]
    xfixes.XFixesQueryExtension.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("pointer.py: cannot open the display")
    try:
        event, error = ctypes.c_int(), ctypes.c_int()
        if not xfixes.XFixesQueryExtension(display, ctypes.byref(event), ctypes.byref(error)):
            raise SystemExit("pointer.py: the display has no XFixes extension")
        image = xfixes.XFixesGetCursorImage(display)
        if not image:
            raise SystemExit("pointer.py: the display gave no cursor image")
        try:
            cursor = image.contents
            # Each pixel is ARGB in the low 32 bits of an unsigned long.
            return any(cursor.pixels[i] >> 24 & 0xFF for i in range(cursor.width * cursor.height))
        finally:
            x11.XFree(image)
    finally:
        x11.XCloseDisplay(display)


if __name__ == "__main__":
    if len(sys.argv) != 1:
        print("usage: pointer.py", file=sys.stderr)
        sys.exit(2)
    try:
        print("shown" if pointer_shown() else "hidden")
    except SystemExit as failure:
        print(failure, file=sys.stderr)
        sys.exit(2)
