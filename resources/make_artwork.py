#!/usr/bin/env python3
"""Draws the editor's three pictures and writes them as PNG files next to this script.

    icon.png      34 x 27   window icon
    emblem.png   150 x 119  emblem in the status line
    wordmark.png 254 x 88   wordmark in the status line

Only the standard library is used, so the pictures can be redrawn anywhere:
    python3 resources/make_artwork.py

Shapes are drawn as distance fields, which gives smooth edges without supersampling.
"""

import math
import os
import struct
import zlib

AMBER = (0xFF, 0xAB, 0x00)
DARK_AMBER = (0x80, 0x56, 0x00)
GREY = (0x44, 0x44, 0x44)
BLACK = (0x00, 0x00, 0x00)


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied

    def blend(self, colour, coverage_at, bounds=None):
        """Composites `colour` over the canvas with the coverage (0..1) of each pixel centre."""
        x0, y0, x1, y1 = bounds if bounds else (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        r, g, b = (c / 255.0 for c in colour)
        for y in range(y0, y1):
            for x in range(x0, x1):
                a = coverage_at(x + 0.5, y + 0.5)
                if a <= 0.0:
                    continue
                a = min(a, 1.0)
                p = self.pixels[y * self.width + x]
                keep = 1.0 - a
                p[0] = r * a + p[0] * keep
                p[1] = g * a + p[1] * keep
                p[2] = b * a + p[2] * keep
                p[3] = a + p[3] * keep

    def write_png(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)  # no filter
            for x in range(self.width):
                r, g, b, a = self.pixels[y * self.width + x]
                if a > 0.0:
                    r, g, b = r / a, g / a, b / a
                rows.extend(int(round(min(max(v, 0.0), 1.0) * 255)) for v in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)  # 8-bit RGBA
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) \
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def coverage(distance):
    """Coverage of a pixel whose centre lies `distance` pixels outside a shape's edge."""
    return min(max(0.5 - distance, 0.0), 1.0)


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else min(max(((px - ax) * dx + (py - ay) * dy) / length2, 0.0), 1.0)
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def stroke(canvas, colour, polylines, width):
    """Strokes polylines (lists of points) with round ends and joins."""
    half = width / 2.0
    segments = [(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]) for p in polylines for i in range(len(p) - 1)]
    xs = [v for s in segments for v in (s[0], s[2])]
    ys = [v for s in segments for v in (s[1], s[3])]
    bounds = (min(xs) - half - 1, min(ys) - half - 1, max(xs) + half + 1, max(ys) + half + 1)

    def cover(x, y):
        return coverage(min(segment_distance(x, y, *s) for s in segments) - half)

    canvas.blend(colour, cover, bounds)


def arc(cx, cy, rx, ry, start_degrees, end_degrees, steps=48):
    """Points along an elliptical arc; 0 degrees points right, angles grow clockwise (y down)."""
    points = []
    for i in range(steps + 1):
        a = math.radians(start_degrees + (end_degrees - start_degrees) * i / steps)
        points.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return points


def fill_rounded_rect(canvas, colour, x, y, w, h, radius):
    cx, cy = x + w / 2.0, y + h / 2.0
    hx, hy = w / 2.0 - radius, h / 2.0 - radius

    def cover(px, py):
        qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0)
        return coverage(outside - radius)

    canvas.blend(colour, cover, (x - 1, y - 1, x + w + 1, y + h + 1))


def fill_circle(canvas, colour, cx, cy, radius):
    canvas.blend(colour, lambda x, y: coverage(math.hypot(x - cx, y - cy) - radius),
                 (cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1))


# Letters as polylines in a box one unit high; each entry is (advance width, polylines).
LETTERS = {
    "K": (0.78, [[(0, 0), (0, 1)], [(0.74, 0), (0.04, 0.56)], [(0.27, 0.38), (0.76, 1)]]),
    "O": (0.92, [arc(0.46, 0.5, 0.46, 0.5, 0, 360, 64)]),
    "R": (0.78, [[(0, 1), (0, 0), (0.5, 0)] + arc(0.5, 0.25, 0.25, 0.25, -90, 90, 24) + [(0.5, 0.5), (0, 0.5)],
                 [(0.4, 0.5), (0.76, 1)]]),
    "V": (0.9, [[(0, 0), (0.45, 1), (0.9, 0)]]),
    "E": (0.68, [[(0.68, 0), (0, 0), (0, 1), (0.68, 1)], [(0, 0.5), (0.54, 0.5)]]),
    "N": (0.8, [[(0, 1), (0, 0), (0.8, 1), (0.8, 0)]]),
}


def draw_text(canvas, colour, text, x, y, height, weight, spacing):
    """Draws `text` with its top-left corner at x, y; returns the x after the last letter."""
    polylines = []
    for ch in text:
        advance, lines = LETTERS[ch]
        polylines += [[(x + px * height, y + py * height) for px, py in line] for line in lines]
        x += advance * height + spacing
    stroke(canvas, colour, polylines, weight)
    return x - spacing


def text_width(text, height, spacing):
    return sum(LETTERS[ch][0] * height for ch in text) + spacing * (len(text) - 1)


def draw_encoder(canvas, cx, cy, radius, ring_width, pointer_degrees):
    """An encoder: a dark knob, its amber LED ring open at the bottom, and a pointer."""
    fill_circle(canvas, GREY, cx, cy, radius * 0.62)
    stroke(canvas, DARK_AMBER, [arc(cx, cy, radius, radius, 135, 405)], ring_width)
    stroke(canvas, AMBER, [arc(cx, cy, radius, radius, 135, pointer_degrees)], ring_width)
    a = math.radians(pointer_degrees)
    stroke(canvas, AMBER, [[(cx + radius * 0.18 * math.cos(a), cy + radius * 0.18 * math.sin(a)),
                            (cx + radius * 0.55 * math.cos(a), cy + radius * 0.55 * math.sin(a))]],
           max(1.5, ring_width * 0.8))


def make_icon():
    c = Canvas(34, 27)
    fill_rounded_rect(c, BLACK, 0, 0, 34, 27, 5)
    stroke(c, AMBER, [[(4.5, 1), (29.5, 1)], [(4.5, 26), (29.5, 26)]], 1.2)
    draw_encoder(c, 17, 14, 9.5, 2.4, 300)
    return c


def make_emblem():
    c = Canvas(150, 119)
    # Three encoders above three faders: the face of the controllers in small.
    for i, pointer in enumerate((220, 300, 370)):
        draw_encoder(c, 33 + i * 42, 34, 17, 4, pointer)
    for i, level in enumerate((0.35, 0.7, 0.5)):
        x = 33 + i * 42
        stroke(c, GREY, [[(x, 66), (x, 110)]], 4)
        knob_y = 110 - level * 44
        fill_rounded_rect(c, AMBER, x - 11, knob_y - 4, 22, 8, 2)
    return c


def make_wordmark():
    c = Canvas(254, 88)
    height, weight, spacing = 40, 6, 7
    width = text_width("KORVEN", height, spacing)
    x = (254 - width) / 2.0
    draw_text(c, AMBER, "KORVEN", x, 12, height, weight, spacing)
    stroke(c, DARK_AMBER, [[(x, 72), (x + width, 72)]], 2)
    fill_rounded_rect(c, AMBER, x + width - 24, 69, 24, 6, 2)
    return c


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in (("icon.png", make_icon), ("emblem.png", make_emblem), ("wordmark.png", make_wordmark)):
        make().write_png(os.path.join(here, name))


if __name__ == "__main__":
    main()
