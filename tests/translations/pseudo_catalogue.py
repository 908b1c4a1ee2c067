#!/usr/bin/env python3
"""Writes a pseudo-translation of the game's texts, for tests of layouts:
every text half as long again and its letters accented, its placeholders
(%1, %n), keyboard letters ("&") and line breaks kept.

    pseudo_catalogue.py SOURCE_CATALOGUE.ts PSEUDO_CATALOGUE.ts
"""

import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = str.maketrans("aeiouycnAEIOUYCN", "áéîõüýçñÅÉÎÕÜÝÇÑ")
# What a translation keeps as it is: placeholders, "&&", a keyboard letter's
# "&" with its letter, line breaks.
KEPT = re.compile(r"%(?:[1-9]|n)|&&|&.|\r|\n")


def pseudo(text):
    parts = []
    at = 0
    for kept in KEPT.finditer(text):
        parts.append(text[at:kept.start()].translate(ACCENTED))
        parts.append(kept.group())
        at = kept.end()
    parts.append(text[at:].translate(ACCENTED))
    accented = "".join(parts)
    # Half as long again, counting the letters shown.
    return accented + "·" * max(1, (len(text) + 1) // 2)


def main():
    tree = ElementTree.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        source = "".join(message.find("source").itertext())
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
