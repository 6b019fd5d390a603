#!/usr/bin/env bash
# record.sh LAUNCHER FOLDER [JOURNEY...]: plays these journeys, or all, and keeps their traffic and saves in the folder.
set -euo pipefail
launcher=$1 folder=$2
shift 2
journeys=$(dirname "$0")/../journeys
[ $# -gt 0 ] || set -- $(ls "$journeys" | sed -n 's/^\([^.]*\)\.txt$/\1/p')

rm -rf "$folder"
printf '%s\n' "$@" | xargs -P "$(nproc)" -I {} \
    env KELMORA_RECORD=1 KELMORA_KEEP_IN="$folder/{}" "$journeys/play.sh" "$launcher" "$journeys/{}.txt"
