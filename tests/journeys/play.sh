#!/usr/bin/env bash
# play.sh LAUNCHER NAME.txt: plays a journey from an empty data folder, then NAME.2.txt, NAME.3.txt... on what it left.
# KELMORA_KEEP_IN names a data folder that stays.
set -euo pipefail
launcher=$1 first=$2
data=${KELMORA_KEEP_IN:-$(mktemp -d)}
[ -n "${KELMORA_KEEP_IN:-}" ] || trap 'rm -rf "$data"' EXIT

shopt -s nullglob
for script in "$first" "${first%.txt}".[2-9].txt; do
    "$launcher" --headless --seed "${KELMORA_SEED:-1}" --data-dir "$data" --script "$script"
done
