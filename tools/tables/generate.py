#!/usr/bin/env python3
"""Writes the tables that follow from a rule. The others are kept by hand in assets/Data/GameData.

Usage: generate.py OUT_DIR
"""

import sys
from pathlib import Path

import levels
import names
import upgrades

TABLES = {
    "ConfigEquip": upgrades.equipment,
    "ConfigStage": upgrades.soldier_stages,
    "ConfigLevel": levels.matches,
    "ConfigLevelG": levels.tiers,
    "ConfigName": names.players,
}


def cell(value):
    if isinstance(value, list):
        return "|".join(cell(piece) for piece in value)
    text = f"{value:g}" if isinstance(value, float) else str(value)
    if "," in text or "\n" in text:
        raise ValueError(f"A cell cannot hold a comma or a line feed: {text!r}")
    return text


def write(path, rows):
    """Each row is a dictionary of the columns after the first, which is numbered from A1."""
    lines = [",".join(["ID", *rows[0]]), "Written by tools/tables/generate.py"]
    lines += [",".join([f"A{number}", *map(cell, row.values())]) for number, row in enumerate(rows, 1)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1], "Data", "GameData")
    folder.mkdir(parents=True, exist_ok=True)
    for name, make_rows in TABLES.items():
        write(folder / f"{name}.csv", list(make_rows()))


if __name__ == "__main__":
    main()
