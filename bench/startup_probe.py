#!/usr/bin/env python3
"""One start of the game on the current X display, watched from outside.

Prints two figures in milliseconds: from starting the process to the splash
being on screen (its title line drawn), and from pressing Space on the splash,
half a second after it appeared, to the first frame of the game window
(anything lit in it). The screen is
read straight from the X server, about once a millisecond.
Usage: startup_probe.py GAME CAPTION, where CAPTION is the game window's.
"""
import ctypes
import ctypes.util
import subprocess
import sys
import time

X11 = ctypes.CDLL(ctypes.util.find_library("X11"))
XTST = ctypes.CDLL(ctypes.util.find_library("Xtst"))
X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
X11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
X11.XFree.argtypes = [ctypes.c_void_p]
X11.XGetImage.restype = ctypes.c_void_p
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XDestroyImage.argtypes = [ctypes.c_void_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XFlush.argtypes = [ctypes.c_void_p]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XTST.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
X11.XSetErrorHandler(ERROR_HANDLER)  # a window read while it is unmapped is an ordinary miss
DISPLAY = X11.XOpenDisplay(None)
ROOT = X11.XDefaultRootWindow(DISPLAY)
ALL_PLANES, Z_PIXMAP, SPACE_KEYSYM = 0xFFFFFFFF, 2, 0x20


def window_named(name):
    root, parent, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_uint()
    children = ctypes.POINTER(ctypes.c_ulong)()
    if not X11.XQueryTree(DISPLAY, ROOT, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                          ctypes.byref(count)):
        return None
    found = None
    for i in range(count.value):
        title = ctypes.c_char_p()
        if X11.XFetchName(DISPLAY, children[i], ctypes.byref(title)) and title.value is not None:
            if title.value.decode() == name:
                found = children[i]
            X11.XFree(title)
    if children:
        X11.XFree(children)
    return found


def lit(window, x, y, width, height):
    """Whether any pixel of the window's rectangle is not black; False while unmapped."""
    image = X11.XGetImage(DISPLAY, window, x, y, width, height, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    header = XImage.from_address(image)
    data = ctypes.string_at(header.data, header.bytes_per_line * header.height)
    X11.XDestroyImage(image)
    return data.count(0) != len(data)


def wait_until(test, timeout=10.0):
    end = time.perf_counter() + timeout
    while time.perf_counter() < end:
        if test():
            return time.perf_counter()
        time.sleep(0.0005)
    sys.exit("startup_probe: timed out")


def main():
    game, caption = sys.argv[1], sys.argv[2]
    started = time.perf_counter()
    process = subprocess.Popen([game], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def splash_drawn():
            splash = window_named("Gravliths")
            return splash is not None and lit(splash, 20, 489, 920, 36)

        shown = wait_until(splash_drawn)
        # Half a second on, as a player would press at the earliest; the
        # splash uses its first moments to prepare the game window.
        time.sleep(0.5)
        # The pointer over the splash, so that the key goes to it.
        XTST.XTestFakeMotionEvent(DISPLAY, -1, 960, 540, 0)
        keycode = X11.XKeysymToKeycode(DISPLAY, SPACE_KEYSYM)
        XTST.XTestFakeKeyEvent(DISPLAY, keycode, 1, 0)
        XTST.XTestFakeKeyEvent(DISPLAY, keycode, 0, 0)
        X11.XFlush(DISPLAY)
        pressed = time.perf_counter()
        def first_frame():
            game_window = window_named(caption)
            return game_window is not None and lit(game_window, 0, 0, 1024, 768)

        framed = wait_until(first_frame)
        print(f"{(shown - started) * 1000:.1f} {(framed - pressed) * 1000:.1f}")
    finally:
        process.terminate()
        process.wait()


main()
