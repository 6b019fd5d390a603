#!/usr/bin/env bash
# record.sh LAUNCHER FOLDER [JOURNEY...]: plays these journeys, or all, and keeps their traffic and saves in the folder.
# JOBS says how many play at once; one for each core unless said.
set -euo pipefail
launcher=$1 folder=$2
shift 2
journeys=$(dirname "$0")/../journeys
[ $# -gt 0 ] || set -- $(ls "$journeys" | sed -n 's/^\([^.]*\)\.txt$/\1/p')

rm -rf "$folder"
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -I {} \
    env KELMORA_RECORD=1 KELMORA_KEEP_IN="$folder/{}" "$journeys/play.sh" "$launcher" "$journeys/{}.txt"
