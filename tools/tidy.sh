#!/usr/bin/env bash
# Runs clang-tidy's short list (.clang-tidy) over the game's sources, tools and tests, with a build's compile commands
# (tools/build.sh default builds them first). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
mkdir -p "$build/tidy"
# clang cannot read g++'s precompiled headers, so each file of the game is checked with its own includes alone. The
# tests lean on theirs (GoogleTest, fmt), so they read a copy of its text instead.
python3 - "$build/compile_commands.json" "$build/tidy/compile_commands.json" <<'PY'
import json, os, re, shutil, sys
commands = json.load(open(sys.argv[1]))
for entry in commands:
    command = entry["command"]
    header = re.search(r" -include (\S+/tests\.dir/cmake_pch\.hxx)", command)
    if header:
        copy = os.path.join(os.path.dirname(os.path.abspath(sys.argv[2])), "tests-headers.hxx")
        shutil.copyfile(header.group(1), copy)
        command = command.replace(header.group(0), " -include " + copy)
    entry["command"] = re.sub(r" -include \S+cmake_pch\.hxx| -Winvalid-pch", "", command)
json.dump(commands, open(sys.argv[2], "w"))
PY
run-clang-tidy -p "$build/tidy" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$PWD/src/" "$PWD/tools/" "$PWD/bench/" "$PWD/tests/"
