#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs the packages that are missing, then configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."

installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# A line of packages.txt names one package, or alternatives split by "|" for what the releases name differently.
missing=()
while read -r line; do
    read -r -a choices <<<"${line//|/ }"
    ((${#choices[@]})) || continue
    have=
    for package in "${choices[@]}"; do installed "$package" && have=1 && break; done
    [[ $have ]] || missing+=("${choices[*]}")
done < <(grep -v '^#' packages.txt)

if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    chosen=()
    for entry in "${missing[@]}"; do
        read -r -a choices <<<"$entry"
        pick=
        for package in "${choices[@]}"; do
            candidate=$(apt-cache policy "$package" 2>/dev/null | sed -n 's/^ *Candidate: //p')
            [[ $candidate && $candidate != '(none)' ]] && pick=$package && break
        done
        chosen+=("${pick:-${choices[0]}}")
    done
    echo "Installing ${chosen[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${chosen[@]}"
fi

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset" --target "${@:-all}"
