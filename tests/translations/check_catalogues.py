#!/usr/bin/env python3
"""Checks the game's message catalogues (translations/kelvor_*.ts).

Every entry of a catalogue is finished and not empty; every translation keeps
the placeholders of its English text (%1 to %9, %n) and its keyboard letter
(an "&" where the English has one); and no two items of one menu, or two
buttons of one window, share a keyboard letter.

    check_catalogues.py TRANSLATIONS_FOLDER [LUPDATE SOURCE_FOLDER]

With lupdate and the sources, also that every catalogue holds exactly the
texts the sources have for translation: none missing, none left over.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Catalogues still being written: their unfinished entries are not yet
# counted as faults (everything they do hold is checked). Empty this list as
# each language is completed.
EXPECTED_INCOMPLETE = set()

# Items that share the keyboard's Alt letters: the menus and the buttons of
# one window, by context and English text. Every context's own items with a
# letter are one such group as well.
SHARED_LETTERS = {
    "the main window's menu": [
        ("kelvor::MainFrame", "&Help"),
        ("kelvor::MainFrame", "&Start"),
        ("kelvor::MainFrame", "&About"),
        ("kelvor::MainFrame", "E&xit"),
    ],
    "the Playing Board's menu": [
        ("kelvor::BoardWindow", "&Directions"),
        ("ChildWindow", "E&xit"),
    ],
    "the About box's buttons": [
        ("kelvor::AboutBox", "OK"),
        ("kelvor::AboutBox", "&System Info..."),
    ],
}

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")

# The languages written right to left: their catalogues tell Qt "RTL" to lay
# the windows out that way, every other one "LTR".
RIGHT_TO_LEFT = {"ar", "he"}
WRITING_DIRECTION = ("QGuiApplication", "QT_LAYOUT_DIRECTION")


def keyboard_letter(text):
    """The letter after a single "&" ("&&" is a plain ampersand), or None."""
    i = 0
    while i < len(text) - 1:
        if text[i] == "&":
            if text[i + 1] != "&":
                return text[i + 1].casefold()
            i += 1
        i += 1
    return None


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def translations_of(message):
    """The finished texts of a message (one, or one per plural form), and
    why the message is not finished (or None)."""
    translation = message.find("translation")
    if translation is None:
        return [], "has no translation"
    kind = translation.get("type")
    if message.get("numerus") == "yes":
        texts = [form.text or "" for form in translation.findall("numerusform")]
    else:
        texts = [translation.text or ""]
    if kind in ("unfinished", "vanished", "obsolete"):
        return texts, f"is {kind}"
    if not texts or any(not text.strip() for text in texts):
        return texts, "is empty"
    return texts, None


def check_catalogue(path):
    """The faults of one catalogue, as lines."""
    language = path.stem.removeprefix("kelvor_")
    faults = []
    letters = {}  # (context, English) -> the translation's letter
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{path.name}: {name}: {source!r}"
            texts, unfinished = translations_of(message)
            if unfinished:
                if language not in EXPECTED_INCOMPLETE:
                    faults.append(f"{where} {unfinished}")
                continue
            if (name, source) == WRITING_DIRECTION:
                wanted = "RTL" if language.split("_")[0] in RIGHT_TO_LEFT else "LTR"
                if texts != [wanted]:
                    faults.append(f"{where}: {texts[0]!r} where the language wants {wanted!r}")
            for text in texts:
                if placeholders(text) != placeholders(source):
                    faults.append(
                        f"{where}: {text!r} has the placeholders {placeholders(text)}, "
                        f"the English {placeholders(source)}")
                if (keyboard_letter(text) is None) != (keyboard_letter(source) is None):
                    faults.append(f"{where}: {text!r} does not keep the keyboard letter")
            if keyboard_letter(texts[0]) is not None:
                letters[(name, source)] = keyboard_letter(texts[0])

    groups = dict(SHARED_LETTERS)
    for (name, source) in letters:
        groups.setdefault(f"the items of {name}", []).append((name, source))
    # A context whose items all belong to one named group is that group.
    for group in [g for g in groups if g not in SHARED_LETTERS]:
        if any(set(groups[group]) <= set(items) for items in SHARED_LETTERS.values()):
            del groups[group]
    for group, items in groups.items():
        seen = {}
        for item in items:
            letter = letters.get(item)
            if letter is None:
                continue
            if letter in seen:
                faults.append(f"{path.name}: in {group}, {seen[letter][1]!r} and {item[1]!r} "
                              f"share the letter {letter!r}")
            seen[letter] = item
    return faults


def texts_of(path):
    """The (context, English text, disambiguation) of a catalogue's live messages."""
    texts = set()
    for context in ElementTree.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                continue
            source = "".join(message.find("source").itertext())
            texts.add((context.findtext("name"), source, message.findtext("comment")))
    return texts


def sources_texts(lupdate, sources):
    """What lupdate finds for translation in the sources."""
    files = sorted(str(p) for p in Path(sources).rglob("*") if p.suffix in (".cpp", ".h"))
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / "kelvor_xx.ts"
        subprocess.run([lupdate, "-silent", "-locations", "none", *files, "-ts", str(fresh)],
                       check=True, stdout=subprocess.DEVNULL)
        return texts_of(fresh)


def check_up_to_date(path, wanted):
    """The faults of a catalogue that does not hold exactly the sources' texts."""
    held = texts_of(path)
    faults = [f"{path.name}: {name}: {source!r} is missing; run update_translations"
              for (name, source, _) in sorted(wanted - held, key=str)]
    faults += [f"{path.name}: {name}: {source!r} is no longer in the sources"
               for (name, source, _) in sorted(held - wanted, key=str)]
    return faults


def main():
    if len(sys.argv) not in (2, 4):
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    catalogues = sorted(folder.glob("kelvor_*.ts"))
    if not catalogues:
        print(f"no catalogues in {folder}", file=sys.stderr)
        return 1
    wanted = sources_texts(sys.argv[2], sys.argv[3]) if len(sys.argv) == 4 else None
    faults = []
    for path in catalogues:
        faults.extend(check_catalogue(path))
        if wanted is not None:
            faults.extend(check_up_to_date(path, wanted))
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} catalogues, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
