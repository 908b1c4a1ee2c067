#!/usr/bin/env python3
"""Checks the desktop entry and AppStream data the build merged with their
translations.

Each carries, for every language of LINGUAS, the catalogue's translation of
every English text: Name[de], Comment[ja] and the like in the desktop entry,
<summary xml:lang="fr">, each paragraph, keyword and release note in the
AppStream data. Without those added lines, each file is its English template
byte for byte. And both pass Debian's checks: desktop-file-validate, and
appstreamcli validate --pedantic with no remark but those
appstream_accepted.txt lists, as the package test wants.

    check_desktop_files.py DESKTOP_ENTRY METAINFO TEMPLATES CATALOGUES
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from gettext_catalogue import entries, languages, translations

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LOCALIZED_KEY = re.compile(rb"^[A-Za-z0-9-]+\[[^]]+\]=")
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The remarks of appstreamcli validate --pedantic the AppStream data keeps, and why.
ACCEPTED_APPSTREAM_REMARKS = {
    line for line in (Path(__file__).parent / "appstream_accepted.txt").read_text().splitlines()
    if line and not line.startswith("#")}


def without_lines(data, added):
    return b"".join(line for line in data.splitlines(keepends=True) if not added(line))


def english_kept(generated, template):
    """Faults where a generated file, less its translations, is not its template."""
    data = generated.read_bytes()
    if generated.suffix == ".xml":
        english = without_lines(data, lambda line: b' xml:lang="' in line)
    else:
        english = without_lines(data, LOCALIZED_KEY.match)
    if english != template.read_bytes():
        return [f"{generated.name}: less its translations, it is not {template.name} byte for byte"]
    return []


def desktop_faults(path, catalogues):
    values = dict(line.split("=", 1) for line in path.read_text(encoding="utf-8").splitlines()
                  if "=" in line and not line.startswith("#"))
    faults = []
    used = set()
    for key in DESKTOP_KEYS:
        english = values.get(key)
        if english is None:
            faults.append(f"{path.name}: no {key}")
            continue
        used.add(english)
        for language, catalogue in catalogues.items():
            found = values.get(f"{key}[{language}]")
            if found is None:
                faults.append(f"{path.name}: no {key}[{language}]")
            elif found != catalogue.get(english):
                faults.append(f"{path.name}: {key}[{language}] is {found!r}, "
                              f"the catalogue says {catalogue.get(english)!r}")
    return faults, used


def plain(element):
    """An element's text with XML's white space collapsed (a no-break space is
    part of the text)."""
    return re.sub(r"[ \t\r\n]+", " ", "".join(element.itertext())).strip()


def metainfo_faults(path, catalogues, known):
    """Every element whose English text the catalogues translate is followed by
    its translations, one per language, as the catalogue says."""
    faults = []
    used = set()
    for parent in ElementTree.parse(path).getroot().iter():
        children = list(parent)
        for index, child in enumerate(children):
            english = plain(child)
            if child.get(LANG) is not None or english not in known:
                continue
            used.add(english)
            found = {}
            for sibling in children[index + 1:]:
                if sibling.tag != child.tag or sibling.get(LANG) is None:
                    break
                # XML's language tag (pt-BR, gettext 0.22 on) or the catalogue's name (pt_BR).
                found[sibling.get(LANG).replace("-", "_")] = plain(sibling)
            for language, catalogue in catalogues.items():
                if language not in found:
                    faults.append(f"{path.name}: no <{child.tag} xml:lang=\"{language}\"> for "
                                  f"{english[:40]!r}")
                elif found[language] != catalogue.get(english):
                    faults.append(f"{path.name}: <{child.tag} xml:lang=\"{language}\"> for "
                                  f"{english[:40]!r} is {found.get(language)!r}, "
                                  f"the catalogue says {catalogue.get(english)!r}")
    return faults, used


def validation_faults(desktop_entry, metainfo):
    faults = []
    with tempfile.TemporaryDirectory(dir=".") as scratch:
        entry = Path(scratch) / desktop_entry.name.removesuffix(".in")
        entry.write_text(desktop_entry.read_text(encoding="utf-8").replace(
            "@KELVOR_LAUNCHER_PATH@", "/usr/games/kelvor"), encoding="utf-8")
        check = subprocess.run(["desktop-file-validate", str(entry)],
                               capture_output=True, text=True)
        if check.returncode != 0 or check.stdout.strip():
            faults.append(f"desktop-file-validate: {check.stdout}{check.stderr}")
    check = subprocess.run(["appstreamcli", "validate", "--pedantic", "--no-net", str(metainfo)],
                           capture_output=True, text=True)
    lines = [line for line in check.stdout.splitlines() if re.match(r"[EWIP]: ", line)]
    remarks = [line for line in lines if not set(line.split()) & ACCEPTED_APPSTREAM_REMARKS]
    # A failure stands for its warnings or errors, all of them accepted then.
    failed_unexplained = check.returncode != 0 and not any(re.match("[EW]: ", x) for x in lines)
    if remarks or failed_unexplained:
        faults.append(f"appstreamcli validate: {check.stdout}{check.stderr}")
    return faults


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    desktop_entry, metainfo, templates, folder = (Path(arg) for arg in sys.argv[1:])
    catalogues = {language: translations(folder / f"{language}.po")
                  for language in languages(folder)}
    # Every English text of the catalogues, finished or not.
    known = {entry.source for language in catalogues
             for entry in entries(folder / f"{language}.po")}
    faults = english_kept(desktop_entry, templates / desktop_entry.name)
    faults += english_kept(metainfo, templates / metainfo.name)
    found, used_desktop = desktop_faults(desktop_entry, catalogues)
    faults += found
    found, used_metainfo = metainfo_faults(metainfo, catalogues, known)
    faults += found
    faults += [f"{text[:40]!r} of the catalogues is in neither file"
               for text in sorted(known - used_desktop - used_metainfo)]
    faults += validation_faults(desktop_entry, metainfo)
    for fault in faults:
        print(fault)
    print(f"{len(catalogues)} languages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
