#!/usr/bin/env python3
"""Writes the splash-picture seeds of the fuzz corpus: small valid PNGs of
every colour type and bit depth, with and without transparency, some
interlaced, two at the side limit, and three the splash refuses. The bytes depend on nothing but this
script, so running it again rewrites the same files.

usage: make_picture_seeds.py FOLDER"""
import struct
import sys
import zlib
from pathlib import Path

GRAY, RGB, PALETTE, GRAY_ALPHA, RGBA = 0, 2, 3, 4, 6
CHANNELS = {GRAY: 1, RGB: 3, PALETTE: 1, GRAY_ALPHA: 2, RGBA: 4}
# Adam7: each pass's first column and row, then its steps.
PASSES = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]
WIDTH, HEIGHT = 11, 7  # odd sides: partly filled bytes and Adam7 passes


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def sample(x, y, channel, depth):
    """A pattern that differs from pixel to pixel and channel to channel."""
    return (x * 37 + y * 101 + channel * 59) % (1 << depth)


def packed_row(xs, y, colour, depth):
    samples = [sample(x, y, c, depth) for x in xs for c in range(CHANNELS[colour])]
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return bytes(samples)
    bits = "".join(format(s, f"0{depth}b") for s in samples)
    bits += "0" * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else b if pb <= pc else c


def filtered(row, prior, kind, step):
    """The row with filter kind applied; step is the bytes of a whole pixel."""
    out = bytearray([kind])
    for i, value in enumerate(row):
        left = row[i - step] if i >= step else 0
        up = prior[i]
        corner = prior[i - step] if i >= step else 0
        predictor = [0, left, up, (left + up) // 2, paeth(left, up, corner)][kind]
        out.append((value - predictor) % 256)
    return bytes(out)


def image_data(width, height, colour, depth, interlaced):
    step = max(1, CHANNELS[colour] * depth // 8)
    passes = PASSES if interlaced else [(0, 0, 1, 1)]
    data = bytearray()
    for x0, y0, dx, dy in passes:
        xs, ys = range(x0, width, dx), range(y0, height, dy)
        if not xs or not ys:
            continue  # an empty pass has no rows at all
        prior = None
        for n, y in enumerate(ys):
            row = packed_row(xs, y, colour, depth)
            prior = prior or bytes(len(row))
            data += filtered(row, prior, n % 5, step)  # every filter in turn
            prior = row
    return zlib.compress(bytes(data), 9)


def png(colour, depth, interlaced=False, transparent=False, width=WIDTH, height=HEIGHT):
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, int(interlaced)))
    if colour == PALETTE:
        entries = 1 << depth
        out += chunk(b"PLTE", bytes((i * 255 // max(1, entries - 1), (i * 97) % 256, 255 - i % 256)[k]
                                    for i in range(entries) for k in range(3)))
        if transparent:
            out += chunk(b"tRNS", bytes((i * 255 // entries) for i in range(entries)))
    elif transparent:
        # One colour of the pattern taken as transparent.
        key = [sample(1, 0, c, depth) for c in range(CHANNELS[colour])]
        out += chunk(b"tRNS", b"".join(struct.pack(">H", k) for k in key))
    out += chunk(b"IDAT", image_data(width, height, colour, depth, interlaced))
    return out + chunk(b"IEND", b"")


NAMES = {GRAY: "gray", RGB: "rgb", PALETTE: "palette", GRAY_ALPHA: "gray-alpha", RGBA: "rgba"}
DEPTHS = {GRAY: (1, 2, 4, 8, 16), RGB: (8, 16), PALETTE: (1, 2, 4, 8), GRAY_ALPHA: (8, 16), RGBA: (8, 16)}
MAX_SIDE = 8192  # the largest side the splash accepts


def seeds():
    for colour, depths in DEPTHS.items():
        for depth in depths:
            yield f"{NAMES[colour]}{depth}", png(colour, depth)
        low, high = depths[0], depths[-1]
        yield f"{NAMES[colour]}{high}-interlaced", png(colour, high, interlaced=True)
        if colour in (GRAY, RGB, PALETTE):
            yield f"{NAMES[colour]}{low}-transparent", png(colour, low, transparent=True)
            yield f"{NAMES[colour]}{low}-transparent-interlaced", png(colour, low, True, True)
    yield "gray1-widest", png(GRAY, 1, width=MAX_SIDE, height=1)
    yield "gray1-tallest", png(GRAY, 1, width=1, height=MAX_SIDE)
    yield "rgba8-one-pixel", png(RGBA, 8, width=1, height=1)
    # Pictures the splash must refuse, leaving it black.
    whole = png(RGB, 8)
    yield "rgb8-truncated", whole[:len(whole) // 2]
    yield "rgb8-damaged", whole[:-20] + bytes([whole[-20] ^ 0xFF]) + whole[-19:]
    yield "gray1-too-wide", png(GRAY, 1, width=MAX_SIDE + 1, height=1)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds():
        (folder / f"{name}.png").write_bytes(data)


if __name__ == "__main__":
    main()
