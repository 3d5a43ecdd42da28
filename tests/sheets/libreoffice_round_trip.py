#!/usr/bin/env python3
# The Quintrell Editor — the spreadsheet file through a real spreadsheet program and back.
#
# Exports a league, has LibreOffice Calc (headless) turn the file into an .ods and back into a
# CSV, and imports what comes back: once with the import options a person picks in Calc's
# dialog (UTF-8, comma, quote) and once with Calc's defaults under a UTF-8 locale. Untouched,
# the import must change nothing; after a few cells of the .ods are edited with odfpy, it must
# change exactly what the same edits through `quintrell edit` change.
#
# Usage: libreoffice_round_trip.py QUINTRELL SNAPSHOT SCRATCH
# Exit status 77 (the test is skipped) when soffice or odfpy is missing.
import os
import shutil
import subprocess
import sys

SKIPPED = 77

quintrell, snapshot, scratch = sys.argv[1:4]
soffice = shutil.which("soffice") or shutil.which("libreoffice")
if soffice is None:
    print("SKIPPED: soffice is not installed (Debian: libreoffice-calc-nogui)")
    sys.exit(SKIPPED)
try:
    from odf.opendocument import load
    from odf.table import Table, TableCell, TableRow
    from odf.text import P
except ImportError:
    print("SKIPPED: odfpy is not installed (Debian: python3-odf)")
    sys.exit(SKIPPED)

shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
home = os.path.join(scratch, "home")
os.makedirs(home)
environment = dict(os.environ, HOME=home, LC_ALL="C.UTF-8", LANG="C.UTF-8")
environment.pop("DISPLAY", None)
profile = "file://" + os.path.join(scratch, "profile")

# Calc's CSV options: comma (44), quote (34), UTF-8 (76), starting at line 1.
OPTIONS = "44,34,76,1"


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, text=True, env=environment,
                            timeout=240, **kwargs)
    if result.returncode != 0:
        sys.exit("failed (%d): %s\n%s%s" % (result.returncode, " ".join(command), result.stdout,
                                            result.stderr))
    return result.stdout


def calc(source, target_filter, outdir, infilter=None):
    os.makedirs(outdir, exist_ok=True)
    command = [soffice, "-env:UserInstallation=" + profile, "--headless", "--norestore"]
    if infilter:
        command.append("--infilter=" + infilter)
    command += ["--convert-to", target_filter, "--outdir", outdir, source]
    run(command)
    name = os.path.splitext(os.path.basename(source))[0] + "." + target_filter.split(":")[0]
    converted = os.path.join(outdir, name)
    if not os.path.exists(converted):
        sys.exit("soffice wrote no %s" % converted)
    return converted


def read(path):
    with open(path, "rb") as f:
        return f.read()


def cells_of(row):
    """The row's cells, each repeated cell once per column it stands for."""
    cells = []
    for cell in row.getElementsByType(TableCell):
        repeat = int(cell.getAttribute("numbercolumnsrepeated") or 1)
        cells += [cell] * min(repeat, 64)
    return cells


def text_of(cell):
    return "".join(str(p) for p in cell.getElementsByType(P))


def set_cell(cell, value):
    for p in list(cell.getElementsByType(P)):
        cell.removeChild(p)
    if isinstance(value, int):
        cell.setAttribute("valuetype", "float")
        cell.setAttribute("value", str(value))
    else:
        for attribute in ("value", "valuetype"):
            try:
                cell.removeAttribute(attribute)
            except KeyError:
                pass
        cell.setAttribute("valuetype", "string")
    cell.addElement(P(text=str(value)))


def edit_ods(ods, edited):
    """Edits a few cells; returns the `quintrell edit` operations that make the same changes."""
    document = load(ods)
    table = document.spreadsheet.getElementsByType(Table)[0]
    rows = table.getElementsByType(TableRow)
    header = [text_of(c) for c in cells_of(rows[0])]
    column = {name: header.index(name) for name in header if name}

    def find(kind, club, nth=0):
        found = [r for r in rows[1:] if [text_of(c) for c in cells_of(r)[:2]] == [kind, club]]
        return cells_of(found[nth])

    operations = []
    rovers = find("club", "5")
    set_cell(rovers[column["club name"]], "£ROVERS")
    operations += ["club-name", "5", "£ROVERS"]
    club3 = find("club", "3")
    set_cell(club3[column["balance"]], 123456)
    set_cell(club3[column["capacity"]], 61000)
    operations += ["balance", "3", "123456", "capacity", "3", "61"]
    first = find("player", "1")
    slot = text_of(first[column["slot"]])
    new_strength = 255 if text_of(first[column["strength"]]) != "255" else 1
    set_cell(first[column["strength"]], new_strength)
    operations += ["strength", "1", slot, str(new_strength)]
    renamed = find("player", "2", 1)
    slot = text_of(renamed[column["slot"]])
    set_cell(renamed[column["name"]], "McNEW")
    operations += ["player-name", "2", slot, "McNEW"]
    moved = find("player", "7", 2)
    slot = text_of(moved[column["slot"]])
    position = "11" if text_of(moved[column["position"]]) != "11" else "1"
    set_cell(moved[column["position"]], int(position))
    operations += ["position", "7", slot, position]
    document.save(edited)
    return operations


def import_back(csv, out):
    run([quintrell, "import", snapshot, csv, out])
    return read(out)


# The league with a "£" in a club's and a player's name, which Calc must read as UTF-8.
pounds = os.path.join(scratch, "pounds.sna")
run([quintrell, "edit", snapshot, pounds, "club-name", "1", "£ CITY", "player-name", "1", "1",
     "£LEE"])
snapshot = pounds
exported = os.path.join(scratch, "league.csv")
run([quintrell, "export", snapshot, exported])
original = read(snapshot)
failures = []

# The file as a person opens it (UTF-8 named in the dialog), and with Calc's defaults.
ways = {
    "options": dict(infilter="CSV:" + OPTIONS,
                    back="csv:Text - txt - csv (StarCalc):" + OPTIONS),
    "defaults": dict(infilter=None, back="csv"),
}
for way, settings in ways.items():
    folder = os.path.join(scratch, way)
    ods = calc(exported, "ods", os.path.join(folder, "ods"), settings["infilter"])
    back = calc(ods, settings["back"], os.path.join(folder, "back"))
    if import_back(back, os.path.join(folder, "unchanged.sna")) != original:
        failures.append("%s: the file Calc wrote back changed the game" % way)

    edited = os.path.join(folder, "edited", "league.ods")
    os.makedirs(os.path.dirname(edited))
    operations = edit_ods(ods, edited)
    edited_back = calc(edited, settings["back"], os.path.join(folder, "edited-back"))
    imported = import_back(edited_back, os.path.join(folder, "imported.sna"))
    expected_path = os.path.join(folder, "expected.sna")
    run([quintrell, "edit", snapshot, expected_path] + operations)
    if imported != read(expected_path):
        difference = subprocess.run([quintrell, "diff", expected_path,
                                     os.path.join(folder, "imported.sna")],
                                    capture_output=True, text=True).stdout
        failures.append("%s: the edited cells did not make the edits %s:\n%s" %
                        (way, " ".join(operations), difference))
    changes = run([quintrell, "diff", snapshot, os.path.join(folder, "imported.sna")])
    print("%s: %d lines of changes after the edit in Calc's file" % (way, len(changes.splitlines())))

if failures:
    sys.exit("\n".join(failures))
print("both round trips through LibreOffice Calc kept the game and made exactly the edits")
