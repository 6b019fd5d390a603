#!/usr/bin/env bash
# record.sh LAUNCHER FOLDER [JOURNEY...]: plays these journeys, or all, and keeps their traffic and saves in the folder.
# JOBS says how many play at once; one for each core unless said.
set -euo pipefail
launcher=$(realpath "$1") folder=$(realpath -m "$2")
shift 2
journeys=$(realpath "$(dirname "$0")/../journeys")
[ $# -gt 0 ] || set -- $(ls "$journeys" | sed -n 's/^\([^.]*\)\.txt$/\1/p')

rm -rf "$folder"
# Journeys that take screenshots write them where they are played, so they play out of the way.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf '%s\n' "$@" | xargs -P "${JOBS:-$(nproc)}" -I {} \
    env KELMORA_RECORD=1 KELMORA_KEEP_IN="$folder/{}" "$journeys/play.sh" "$launcher" "$journeys/{}.txt"
