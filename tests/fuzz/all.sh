#!/usr/bin/env bash
# all.sh BUILD SECONDS [JOBS]: records all journeys, then runs the fuzzers side by side, JOBS at a time (one for each
# core unless said), and says what each has found.
set -euo pipefail
here=$(dirname "$0") build=$1 seconds=$2
export JOBS=${3:-$(nproc)}
results=$build/fuzz
rm -rf "$results"
"$here/record.sh" "$build/bin/kelmora-desktop" "$results/recordings"

fuzz() {
    local log=$results/$1.log
    if "$here/run.sh" "$build/bin/fuzz_$1" "$results/recordings" -max_total_time="$seconds" -verbosity=1 2>"$log"; then
        local runs speed coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log")
        speed=$(sed -n 's/^stat::average_exec_per_sec: //p' "$log")
        coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)
        echo "$1: nothing found in $runs inputs, $speed a second; $coverage"
    else
        echo "$1: FAILED; see $log"
        return 1
    fi
}
export -f fuzz
export here build seconds results
basename -s .cpp "$here"/targets/*.cpp | xargs -P "$JOBS" -n 1 bash -c 'fuzz "$0"'
