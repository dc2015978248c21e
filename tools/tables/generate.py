#!/usr/bin/env python3
"""Writes the tables that follow from a rule. The others are kept by hand in assets/Data/GameData.

Usage: generate.py OUT_DIR KEYS_HEADER

KEYS_HEADER receives the row keys of all the tables, generated and hand-kept, as one enumeration a table.
"""

import re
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


HAND_KEPT = Path(__file__).resolve().parents[2] / "assets" / "Data" / "GameData"


def write(path, rows):
    """Each row is a dictionary of the columns after the first, which is numbered from A1."""
    lines = [",".join(["ID", *rows[0]]), "Written by tools/tables/generate.py"]
    lines += [",".join([f"A{number}", *map(cell, row.values())]) for number, row in enumerate(rows, 1)]
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def row_keys(path):
    """The first cell of every line after the two header lines, as the game reads them."""
    lines = path.read_text(encoding="utf-8").split("\n")[2:]
    keys = [line.split(",")[0] for line in lines if line]
    for key in keys:
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", key):
            raise ValueError(f"{path.name}: the row key {key!r} cannot name an enumerator")
    if len(set(keys)) != len(keys):
        raise ValueError(f"{path.name}: a row key repeats")
    return keys


def write_keys(path, tables):
    """One enumeration of row keys a table, valued by line, and the keys' texts in the same order."""
    out = ["#pragma once", "", "// Written by tools/tables/generate.py from the tables' first column.", "",
           "#include <array>", "#include <string_view>", "", "namespace game {", ""]
    for name, keys in sorted(tables.items()):
        chunks = [keys[i:i + 12] for i in range(0, len(keys), 12)]
        out.append(f"enum class {name}Key {{")
        out += ["    " + ", ".join(chunk) + "," for chunk in chunks]
        out.append("};")
        out.append(f"inline constexpr std::array<std::string_view, {len(keys)}> k{name}KeyNames{{")
        out += ["    " + ", ".join(f'"{key}"' for key in chunk) + "," for chunk in chunks]
        out += ["};", ""]
    out += ["} // namespace game", ""]
    text = "\n".join(out)
    path.parent.mkdir(parents=True, exist_ok=True)
    # An unchanged header keeps its time, so that a change to a table's cells rebuilds nothing.
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder = Path(sys.argv[1], "Data", "GameData")
    folder.mkdir(parents=True, exist_ok=True)
    for name, make_rows in TABLES.items():
        write(folder / f"{name}.csv", list(make_rows()))
    sources = [*HAND_KEPT.glob("*.csv"), *(folder / f"{name}.csv" for name in TABLES)]
    write_keys(Path(sys.argv[2]), {path.stem: row_keys(path) for path in sources})


if __name__ == "__main__":
    main()
