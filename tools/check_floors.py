#!/usr/bin/env python3
"""Checks that every include of the program's own sources points down the
floors of the house (README, "Architecture") and never sideways or up.

Each folder below names the folders it may include besides itself; what a
floor may include, the floors above it may include too. Tests, benchmarks,
fuzz targets and tools stand outside the house and are not checked.
Prints every include that breaks the rules and exits with 1 when there is one.
"""
import os
import re
import sys

SUBSYSTEMS = ["vouchers", "view", "evaluations", "printing", "openitems", "exchange"]

# folder -> the folders right below it that it may include
BELOW = {
    "resources/ldg": [],
    "platform/dos": [],
    "platform/res": ["platform/dos"],
    "platform/help": ["platform/dos"],
    "platform/qt": ["platform/dos", "platform/res"],
    "platform/print": ["platform/qt"],
    "platform/helpview": ["platform/qt", "platform/help"],
    "platform/testing": ["platform/qt"],
    "bwcc": ["platform/qt"],
    "buttons/core": [],
    "buttons/embed": ["buttons/core"],
    "buttons/dll": ["buttons/core", "platform/qt"],
    # The installer: its work on the PC, then its dialogs over the window layer.
    "resources/installer": [],
    "installer/core": ["platform/dos"],
    "installer/ui": ["installer/core", "platform/qt", "resources/installer"],
    # The program's floors without Qt.
    "common/core": ["platform/dos", "resources/ldg"],
    "state/core": ["common/core"],
    "year/core": ["state/core"],
}
for sub in SUBSYSTEMS:
    BELOW[sub + "/core"] = ["year/core"]
BELOW["app/core"] = [sub + "/core" for sub in SUBSYSTEMS]
# The floors with windows: the shared ui over every core, each subsystem's
# ui over the shared one, the frame over all of them.
BELOW["common/ui"] = [sub + "/core" for sub in SUBSYSTEMS] + [
    "platform/print", "platform/helpview"]
UI = ["year", "state"] + SUBSYSTEMS
for sub in UI:
    BELOW[sub + "/ui"] = ["common/ui"]
BELOW["app/ui"] = ["app/core"] + [sub + "/ui" for sub in UI]
BELOW["app/program"] = ["app/ui"]

OUTSIDE = ("tests/", "bench/", "fuzz/", "tools/")


def allowed(folder, memo={}):
    if folder not in memo:
        result = {folder}
        for below in BELOW.get(folder, []):
            result |= allowed(below)
        memo[folder] = result
    return memo[folder]


def owner(path):
    """The folder of BELOW that holds `path`, or None."""
    best = None
    for folder in BELOW:
        if path.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main(root):
    include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
    faults = []
    unknown = []
    for dirpath, dirnames, filenames in os.walk(root):
        rel_dir = os.path.relpath(dirpath, root)
        dirnames[:] = [d for d in dirnames if not d.startswith(".") and d != "build"]
        for name in filenames:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.normpath(os.path.join(rel_dir, name))
            if path.startswith(OUTSIDE):
                continue
            folder = owner(path)
            if folder is None:
                unknown.append(path)
                continue
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = include.match(line)
                    if not m or "/" not in m.group(1):
                        continue
                    target = owner(m.group(1))
                    if target is None or target not in allowed(folder):
                        faults.append(f"{path}:{number}: {folder} may not include {m.group(1)}")
    for path in unknown:
        print(f"{path}: lies on no floor; name its folder in tools/check_floors.py")
    for fault in faults:
        print(fault)
    if faults or unknown:
        return 1
    print("every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
