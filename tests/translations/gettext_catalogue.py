"""Reads the gettext catalogues (.po) of the desktop entry and AppStream data.

Only what those catalogues use: one text per entry (no plurals), translator
comments, flags and obsolete entries, which are skipped.
"""

import re
from dataclasses import dataclass, field

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


@dataclass
class Entry:
    context: str | None = None
    source: str = ""
    translation: str = ""
    flags: set = field(default_factory=set)
    line: int = 0


def unquote(text):
    body = "".join(QUOTED.findall(text))
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def read_entries(text):
    """The live entries of a catalogue, the header (the entry with the empty
    English text) included."""
    entries = []
    entry, keyword = Entry(), None
    parts = {}

    def finish():
        nonlocal entry, parts
        if "msgid" in parts:
            entry.context = parts.get("msgctxt")
            entry.source = parts["msgid"]
            entry.translation = parts.get("msgstr", "")
            entries.append(entry)
        entry, parts = Entry(), {}

    for number, line in enumerate(text.splitlines(), start=1):
        if not line.strip():
            finish()
        elif line.startswith("#,"):
            entry.flags.update(flag.strip() for flag in line[2:].split(","))
        elif line.startswith("#"):
            continue  # comments, and obsolete entries ("#~")
        elif line.startswith('"'):
            parts[keyword] += unquote(line)
        else:
            keyword, _, rest = line.partition(" ")
            if "msgid" not in parts:
                entry.line = number
            parts[keyword] = unquote(rest)
    finish()
    return entries


def entries(path):
    """The live entries of a catalogue file, less its header."""
    with open(path, encoding="utf-8") as catalogue:
        return [entry for entry in read_entries(catalogue.read()) if entry.source]


def translations(path):
    """English text -> translation, for the finished entries of a catalogue."""
    return {entry.source: entry.translation for entry in entries(path)
            if entry.translation and "fuzzy" not in entry.flags}


def languages(folder):
    """The languages listed in a catalogue folder's LINGUAS, in its order."""
    with open(f"{folder}/LINGUAS", encoding="utf-8") as linguas:
        return [word for line in linguas if not line.startswith("#") for word in line.split()]
