#!/usr/bin/env bash
# Runs clang-tidy's short list (.clang-tidy) over the game's sources and tools, with a build's compile commands
# (tools/build.sh default builds them first). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p "$build/tidy"
# clang cannot read g++'s precompiled headers, so each file is checked with its own includes alone.
python3 - "$build/compile_commands.json" "$build/tidy/compile_commands.json" <<'PY'
import json, re, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    entry["command"] = re.sub(r" -include \S+cmake_pch\.hxx| -Winvalid-pch", "", entry["command"])
json.dump(commands, open(sys.argv[2], "w"))
PY
run-clang-tidy -p "$build/tidy" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/src/" "$PWD/tools/" "$PWD/bench/"
