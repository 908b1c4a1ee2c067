#!/usr/bin/env python3
"""Checks the catalogues of the desktop entry and AppStream data
(translations/desktop/<language>.po).

LINGUAS lists the languages the game has catalogues for, each with its .po;
every catalogue is well formed (msgfmt --check) and holds exactly the English
texts of the templates (none missing, none left over, as xgettext finds them
now); every entry is finished (translated, not fuzzy); and every translation
keeps what must stay: the placeholders (%1 to %9, %n, @NAME@), the markup
(<em>, <code>), the game's name, and a search word list's form (words each
ending with a semicolon).

    check_desktop_catalogues.py CATALOGUES GAME_CATALOGUES TEMPLATES XGETTEXT MSGFMT ITS_DATA

GAME_CATALOGUES is the folder of the game's kelvor_<language>.ts, TEMPLATES
that of the English desktop entry and AppStream data, ITS_DATA the folder
holding AppStream's gettext/its rules.
"""

import os
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

from gettext_catalogue import entries, languages, read_entries

TEMPLATES = ["io.github.kelvor.Kelvor.desktop.in", "io.github.kelvor.Kelvor.metainfo.xml"]
KEPT = re.compile(r"%(?:[1-9]|n)|@[A-Z_]+@|</?(?:em|code)>|\bKelvor\b")


def kept(text):
    return sorted(Counter(KEPT.findall(text)).items())


def word_list_fault(source, text):
    """Why a translated search word list lost its form, or None."""
    if not source.endswith(";"):
        return None
    words = text.split(";")
    if words[-1] != "":
        return "does not end with a semicolon"
    if any(not word.strip() or word != word.strip() for word in words[:-1]):
        return "has an empty word or spaces around one"
    return None


def entry_faults(name, entry):
    where = f"{name}:{entry.line}: {entry.source[:60]!r}"
    if "fuzzy" in entry.flags:
        return [f"{where} is fuzzy"]
    if not entry.translation.strip():
        return [f"{where} is not translated"]
    faults = []
    if kept(entry.translation) != kept(entry.source):
        faults.append(f"{where}: the translation keeps {kept(entry.translation)}, "
                      f"the English has {kept(entry.source)}")
    form = word_list_fault(entry.source, entry.translation)
    if form:
        faults.append(f"{where}: the search word list {form}")
    return faults


def english_texts(xgettext, templates, its_data):
    """What xgettext finds for translation in the English templates now."""
    result = subprocess.run([xgettext, "--from-code=UTF-8", "-o", "-", *TEMPLATES],
                            cwd=templates, env={**os.environ, "GETTEXTDATADIRS": its_data},
                            check=True, capture_output=True, text=True)
    return {entry.source for entry in read_entries(result.stdout) if entry.source}


def main():
    if len(sys.argv) != 7:
        print(__doc__, file=sys.stderr)
        return 2
    folder, game_catalogues, templates, xgettext, msgfmt, its_data = sys.argv[1:]
    folder = Path(folder)
    faults = []
    listed = languages(folder)
    game = sorted(p.stem.removeprefix("kelvor_") for p in Path(game_catalogues).glob("kelvor_*.ts"))
    if sorted(listed) != game:
        faults.append(f"LINGUAS lists {sorted(listed)}; the game has catalogues for {game}")
    present = sorted(p.stem for p in folder.glob("*.po"))
    if sorted(listed) != present:
        faults.append(f"LINGUAS lists {sorted(listed)}; the folder holds catalogues for {present}")

    wanted = english_texts(xgettext, templates, its_data)
    for language in listed:
        path = folder / f"{language}.po"
        if not path.exists():
            continue
        check = subprocess.run([msgfmt, "--check", "-o", os.devnull, str(path)],
                               capture_output=True, text=True)
        if check.returncode != 0:
            faults.append(f"{path.name}: msgfmt --check: {check.stderr.strip()}")
            continue
        held = set()
        for entry in entries(path):
            faults.extend(entry_faults(path.name, entry))
            held.add(entry.source)
        faults += [f"{path.name}: {text[:60]!r} is missing; run update_translations"
                   for text in sorted(wanted - held)]
        faults += [f"{path.name}: {text[:60]!r} is no longer in the templates"
                   for text in sorted(held - wanted)]
    for fault in faults:
        print(fault)
    print(f"{len(listed)} desktop catalogues, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
