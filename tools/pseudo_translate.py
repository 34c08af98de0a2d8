#!/usr/bin/env python3
"""Makes the pseudo-translation: a .ts file whose every text is its source text made 40 % longer.

    pseudo_translate.py IN.ts OUT.ts

The longer text keeps the source's letters (with accents on the vowels, to show a text that went
through the translation) and repeats its first letters at the end, so that it is about as wide
per letter as the real text. Placeholders (%1, %n), mnemonics (&) and line breaks are kept as
they are, so the program reads the pseudo-text exactly as it would a real translation.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans("aeiouAEIOU", "àéîõüÀÉÎÕÜ")
PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")


def lengthen_line(line):
    if not line.strip():
        return line
    # Blanks at the end stay at the end (a caption runs on into what follows it).
    stripped = line.rstrip()
    if stripped != line:
        return lengthen_line(stripped) + line[len(stripped):]
    # Placeholders are kept whole; only the words between them get accents.
    parts = PLACEHOLDER.split(line)
    marks = PLACEHOLDER.findall(line)
    text = parts[0].translate(ACCENTS)
    for mark, part in zip(marks, parts[1:]):
        text += mark + part.translate(ACCENTS)
    letters = [c for c in PLACEHOLDER.sub("", line).replace("&", "") if not c.isspace()]
    extra = math.ceil(len(PLACEHOLDER.sub("", line).replace("&", "")) * 0.4)
    if not letters:
        return text
    padding = "".join(letters[i % len(letters)] for i in range(extra)).translate(ACCENTS)
    return text + padding


def lengthen(source):
    return "\n".join(lengthen_line(line) for line in source.split("\n"))


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: pseudo_translate.py IN.ts OUT.ts\n")
        return 2
    tree = ET.parse(argv[1])
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            form = ET.SubElement(translation, "numerusform")
            form.text = lengthen(source)
            translation.text = None
        else:
            translation.text = lengthen(source)
    with open(argv[2], "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
