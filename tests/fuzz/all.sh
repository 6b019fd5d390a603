#!/usr/bin/env bash
# all.sh BUILD SECONDS: records all journeys, then runs the fuzzers side by side and says what each has found.
set -euo pipefail
here=$(dirname "$0") build=$1 seconds=$2
results=$build/fuzz
rm -rf "$results"
"$here/record.sh" "$build/bin/kelmora-desktop" "$results/recordings"

fuzz() {
    local log=$results/$1.log
    if "$here/run.sh" "$build/bin/fuzz_$1" "$results/recordings" -max_total_time="$seconds" 2>"$log"; then
        echo "$1: nothing found in $(sed -n 's/^stat::number_of_executed_units: //p' "$log") inputs"
    else
        echo "$1: FAILED; see $log"
        return 1
    fi
}
export -f fuzz
export here build seconds results
basename -s .cpp "$here"/targets/*.cpp | xargs -P "$(nproc)" -n 1 bash -c 'fuzz "$0"'
