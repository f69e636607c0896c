#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora into corpus/<target>/.

The seeds are committed; run this again only to change them. Inputs that once
broke an invariant live beside them (named regression-*) and are kept as they are.

Window region pictures: byte 0 is the width - 1, byte 1 the height - 1, then one
byte per pixel, row by row, whose low two bits select white (0), 0xFFFFFFFF (1),
black (2) or a skin colour (3).
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
WHITE, ALPHA_WHITE, BLACK, SKIN = 0, 1, 2, 3


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def list_seeds():
    entry = b"/opt/aubade/default.mp3"
    days = [b"/music/%s.mp3" % d for d in (b"sun", b"mon", b"tue", b"wed", b"thu", b"fri", b"sat")]
    write("list_file", "default-cr", (entry + b"\r") * 7)
    write("list_file", "rewritten-crlf", b"".join(d + b"\r\n" for d in days))
    write("list_file", "lf", b"".join(d + b"\n" for d in days))
    write("list_file", "mixed-no-final-break", b"a\rb\nc\r\n\r\n\n\rd")
    write("list_file", "nul-inside", b"/a.mp3\r\n/b\0.mp3\r\n/c.mp3\r\n")
    write("list_file", "empty", b"")
    write("list_file", "nine-lines", b"".join(b"%d\r\n" % i for i in range(9)))


def picture(rows):
    height, width = len(rows), len(rows[0])
    return bytes([width - 1, height - 1]) + bytes(p for row in rows for p in row)


def rounded_rectangle(width, height, first_skin):
    rows = [[SKIN] * width for _ in range(height)]
    for i, first in enumerate(first_skin):
        for y in (i, height - 1 - i):
            for x in list(range(first)) + list(range(width - first, width)):
                rows[y][x] = WHITE
    return rows


def region_seeds():
    write("window_region", "rounded-rectangle", picture(rounded_rectangle(24, 16, [5, 3, 2, 1, 1])))
    holes = rounded_rectangle(20, 12, [2, 1])
    for y in range(2, 10):
        for x in range(3 + y % 4, 17, 4):
            holes[y][x] = WHITE
    holes[5][1] = WHITE
    write("window_region", "holes", picture(holes))
    white_row = [[ALPHA_WHITE if (x + y) % 3 else BLACK for x in range(12)] for y in range(8)]
    white_row[4] = [WHITE] * 12
    write("window_region", "all-white-row", picture(white_row))
    leading = [[WHITE] * 10 for _ in range(3)] + [[SKIN] * 10 for _ in range(4)]
    write("window_region", "white-top-rows", picture(leading))
    single = [[SKIN] * 8 for _ in range(5)]
    single[2] = [WHITE] * 3 + [SKIN] + [WHITE] * 4
    write("window_region", "one-pixel-row", picture(single))
    write("window_region", "one-pixel", bytes([0, 0, SKIN]))


if __name__ == "__main__":
    list_seeds()
    region_seeds()
