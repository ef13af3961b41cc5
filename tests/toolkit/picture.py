"""Pictures for the tests: a PNG decoded once into RGB, the probes the tests
make of it, and the probe points of the figures the game draws
(probe_points.txt beside this file).

As a program it answers every probe of one PNG in one process, one line
each, in the order asked; a bad probe or picture ends it with one line on
stderr and status 2:

  picture.py PNG PROBE...
    pixel X,Y                 the colour, as R,G,B
    lit WxH+X+Y               how many pixels of the region are not black
    white WxH+X+Y             how many pixels of the region are pure white
    white-shape WxH+X+Y       a digest of where in the region the pure white
                              pixels are, the same for the same shape
    colour R,G,B WxH+X+Y      "BOX COUNT": the bounding box WxH+X+Y (within
                              the region) of the region's pixels within 3 %
                              of the colour, "none" when there are none, and
                              their number
    figure NAME LEFT SCALE    "ok", or what is wrong with the figure NAME of
                              probe_points.txt in a picture that has the
                              playfield's pixel (x, y) at (LEFT + floor(x *
                              SCALE), floor(y * SCALE)): at scale 1 its white
                              points exactly white, otherwise some pure white
                              in the 3 x 3 pixels round each; its black
                              points in none of the figure's colours (black,
                              or the scene beneath)
"""

import hashlib
import math
import os
import re
import struct
import subprocess
import sys

POINTS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "probe_points.txt")
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
# The distance within which a colour counts as the one looked for: 3 % of the
# largest distance in RGB.
COLOUR_FUZZ = 0.03 * 255 * math.sqrt(3)
# The colours each figure is drawn in: pure white, and for the title and the
# pause notice the glow either side of their strokes. A figure is drawn over
# the scene, which a paused game holds still under the notice: a black point
# that shows another colour shows a Gravlith or an explosion beneath, not a
# stroke of the figure.
TITLE_GLOW = (35, 95, 135)
FIGURE_COLOURS = {"title": (WHITE, TITLE_GLOW), "paused": (WHITE, TITLE_GLOW), "score": (WHITE,)}


class Failure(Exception):
    """A check that did not hold, or a picture or probe that makes no sense."""


def probe_points(figure):
    """The probe points of a figure as (x, y, colour) with colour WHITE or
    BLACK, in the order of the table."""
    points = []
    with open(POINTS_FILE) as table:
        for line in table:
            fields = line.split(None, 4)
            if not fields or fields[0].startswith("#") or fields[0] != figure:
                continue
            points.append((int(fields[1]), int(fields[2]), {"white": WHITE, "black": BLACK}[fields[3]]))
    if not points:
        raise Failure("%s has no figure %r" % (POINTS_FILE, figure))
    return points


class Picture:
    """An RGB picture, decoded from a PNG by ImageMagick."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_png(data):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise Failure("not a PNG")
        width, height = struct.unpack(">II", data[16:24])
        decoded = subprocess.run(["convert", "png:-", "-depth", "8", "rgb:-"], input=data, capture_output=True)
        if decoded.returncode != 0:
            raise Failure("ImageMagick could not decode a %d x %d PNG: %s"
                          % (width, height, decoded.stderr.decode(errors="replace").strip()))
        if len(decoded.stdout) != width * height * 3:
            raise Failure("a %d x %d PNG decoded to %d bytes" % (width, height, len(decoded.stdout)))
        return Picture(width, height, decoded.stdout)

    @staticmethod
    def from_file(path):
        try:
            with open(path, "rb") as png:
                data = png.read()
        except OSError as error:
            raise Failure("cannot read %s: %s" % (path, error.strerror))
        try:
            return Picture.from_png(data)
        except Failure as failure:
            raise Failure("%s: %s" % (path, failure))

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure("pixel %d,%d is not within the %d x %d picture" % (x, y, self.width, self.height))
        start = (y * self.width + x) * 3
        return tuple(self.rgb[start:start + 3])

    def count(self, left, top, right, bottom, test):
        """How many pixels of the box (right and bottom exclusive) pass test."""
        return sum(1 for y in range(top, bottom) for x in range(left, right) if test(self.pixel(x, y)))

    def rows(self, left, top, right, bottom):
        """The rows of the box as bytes, three to a pixel."""
        if not (0 <= left <= right <= self.width and 0 <= top <= bottom <= self.height):
            raise Failure("the box %d,%d..%d,%d is not within the %d x %d picture"
                          % (left, top, right, bottom, self.width, self.height))
        for y in range(top, bottom):
            start = (y * self.width + left) * 3
            yield self.rgb[start:start + (right - left) * 3]

    def lit(self, left, top, right, bottom):
        """How many pixels of the box are not black; black rows are skipped
        whole."""
        lit = 0
        for row in self.rows(left, top, right, bottom):
            if row.count(0) != len(row):
                lit += sum(1 for i in range(0, len(row), 3) if row[i] or row[i + 1] or row[i + 2])
        return lit

    def white(self, left, top, right, bottom):
        """How many pixels of the box are pure white."""
        white = 0
        for row in self.rows(left, top, right, bottom):
            if row.count(255) >= 3:
                white += sum(1 for i in range(0, len(row), 3) if row[i] == row[i + 1] == row[i + 2] == 255)
        return white

    def white_shape(self, left, top, right, bottom):
        """A digest of which pixels of the box are pure white."""
        shape = hashlib.sha256()
        for row in self.rows(left, top, right, bottom):
            shape.update(bytes(row[i] == row[i + 1] == row[i + 2] == 255 for i in range(0, len(row), 3)))
        return shape.hexdigest()

    def colour_box(self, colour, left, top, right, bottom):
        """The box (left, top, right, bottom), relative to the given one, of
        its pixels within COLOUR_FUZZ of colour, and their number; the box is
        None when there are none."""
        found, box = 0, None
        for y, row in enumerate(self.rows(left, top, right, bottom)):
            for x in range(len(row) // 3):
                if math.dist(row[3 * x:3 * x + 3], colour) <= COLOUR_FUZZ:
                    found += 1
                    box = (x, y, x + 1, y + 1) if box is None else (
                        min(box[0], x), min(box[1], y), max(box[2], x + 1), max(box[3], y + 1))
        return box, found

    def figure_fault(self, figure, left, scale):
        """What is wrong with the figure's probe points (see the program's
        figure probe), or None."""
        for x, y, colour in probe_points(figure):
            at_x, at_y = left + int(x * scale), int(y * scale)
            if colour == BLACK:
                shown = self.pixel(at_x, at_y)
                if shown in FIGURE_COLOURS[figure]:
                    return "%d,%d at %d,%d is lit, %s" % (x, y, at_x, at_y, ",".join(map(str, shown)))
            elif scale == 1:
                if self.pixel(at_x, at_y) != WHITE:
                    return "%d,%d is %s, not white" % (x, y, ",".join(map(str, self.pixel(at_x, at_y))))
            elif not self.white(at_x - 1, at_y - 1, at_x + 2, at_y + 2):
                return "no white near %d,%d at %d,%d" % (x, y, at_x, at_y)
        return None


def region(text):
    """WxH+X+Y as the box (left, top, right, bottom)."""
    match = re.fullmatch(r"(\d+)x(\d+)\+(\d+)\+(\d+)", text)
    if not match:
        raise Failure("%r is not a region WxH+X+Y" % text)
    width, height, left, top = map(int, match.groups())
    return left, top, left + width, top + height


def numbers(text, count):
    """count integers written with commas between them."""
    fields = text.split(",")
    if len(fields) != count or not all(field.isdigit() for field in fields):
        raise Failure("%r is not %d numbers with commas between them" % (text, count))
    return tuple(map(int, fields))


def answers(picture, probes):
    """The answer to each probe of the command line, in order."""
    probes = list(probes)
    while probes:
        kind = probes.pop(0)
        wanted = {"pixel": 1, "lit": 1, "white": 1, "white-shape": 1, "colour": 2, "figure": 3}.get(kind)
        if wanted is None:
            raise Failure("unknown probe %r" % kind)
        if len(probes) < wanted:
            raise Failure("probe %s wants %d arguments" % (kind, wanted))
        arguments, probes = probes[:wanted], probes[wanted:]
        if kind == "pixel":
            yield ",".join(map(str, picture.pixel(*numbers(arguments[0], 2))))
        elif kind == "lit":
            yield str(picture.lit(*region(arguments[0])))
        elif kind == "white":
            yield str(picture.white(*region(arguments[0])))
        elif kind == "white-shape":
            yield picture.white_shape(*region(arguments[0]))
        elif kind == "colour":
            box, found = picture.colour_box(numbers(arguments[0], 3), *region(arguments[1]))
            if box is None:
                yield "none 0"
            else:
                left, top, right, bottom = box
                yield "%dx%d+%d+%d %d" % (right - left, bottom - top, left, top, found)
        else:
            name, left, scale = arguments
            try:
                left, scale = int(left), float(scale)
            except ValueError:
                raise Failure("figure %s: %r and %r are not a left edge and a scale" % (name, left, scale))
            yield picture.figure_fault(name, left, scale) or "ok"


def main(arguments):
    if len(arguments) < 2:
        raise Failure("usage: picture.py PNG PROBE...")
    picture = Picture.from_file(arguments[0])
    # Every answer is found before any is printed: a bad probe prints none.
    print("\n".join(answers(picture, arguments[1:])))


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except Failure as failure:
        print("picture.py: %s" % failure, file=sys.stderr)
        sys.exit(2)
