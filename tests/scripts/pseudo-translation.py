#!/usr/bin/env python3
"""Turns a .ts file that lupdate made from the sources into the pseudo-language
the tests start the program in: every text wrapped in "[«" and "»]" and each
of its lines made 40 % longer, so that a text shown without the markers was
never marked, and one that no longer fits shows where a longer language
would be cut off. Place markers ("%1") stay as they are.

    pseudo-translation.py <in.ts> <out.ts>
"""
import math
import sys
import xml.etree.ElementTree as ElementTree


def pseudo(text):
    lines = []
    for line in text.split("\n"):
        longer = math.ceil(len(line) * 1.4) - len(line)
        lines.append(line + "~" * longer)
    return "[«" + "\n".join(lines) + "»]"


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
