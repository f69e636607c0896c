#!/usr/bin/env python3
"""Turns a .ts file that lupdate made from the sources into the pseudo-language
the tests start the program in: every text wrapped in "[«" and "»]" and each
of its lines made 40 % longer, so that a text shown without the markers was
never marked, and one that no longer fits shows where a longer language
would be cut off. Place markers ("%1") stay as they are, outside the
markers: what fills them must bring markers of its own (or be the user's, a
file name), so an English value in a marked sentence still shows as English.

    pseudo-translation.py <in.ts> <out.ts>
"""
import math
import re
import sys
import xml.etree.ElementTree as ElementTree


PLACE_MARKER = re.compile(r"(%[1-9])")


def longer(text):
    lines = []
    for line in text.split("\n"):
        lines.append(line + "~" * (math.ceil(len(line) * 1.4) - len(line)))
    return "\n".join(lines)


def pseudo(text):
    pieces = []
    for piece in PLACE_MARKER.split(text):
        if PLACE_MARKER.fullmatch(piece):
            pieces.append(piece)
        elif piece:
            pieces.append("[«" + longer(piece) + "»]")
    return "".join(pieces)


def main():
    source, target = sys.argv[1], sys.argv[2]
    tree = ElementTree.parse(source)
    tree.getroot().set("language", "en_XA")
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        translation.text = pseudo(message.find("source").text or "")
        translation.attrib.pop("type", None)
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
