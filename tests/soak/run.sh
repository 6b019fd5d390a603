#!/usr/bin/env bash
# run.sh BUILD_DIR [JOBS [FILTER]]: makes the long runs (or those that the GoogleTest filter names) side by side, keeps
# their logs in BUILD_DIR/soak, and prints the totals.
set -euo pipefail
program=$1/bin/test_soak logs=$1/soak jobs=${2:-$(nproc)} filter=${3:-Long*}
rm -rf "$logs"
mkdir -p "$logs"

run_one() {
    local log=$logs/${1//\//.}
    if KELMORA_FAILURE_SHOT=$log.png "$program" --gtest_filter="$1" >"$log.log" 2>&1; then
        echo "passed  $1"
    else
        echo "FAILED  $1: see $log.log"
        return 1
    fi
}
export -f run_one
export program logs

status=0
"$program" --gtest_list_tests --gtest_filter="$filter" | awk '/^[^ ]/ { suite = $1 } /^ / { print suite $1 }' |
    xargs -P "$jobs" -I {} bash -c 'run_one {}' || status=1

# The tests print "total: COUNT WHAT", "seen: CLASS" and "registered: CLASS".
echo
cat "$logs"/*.log | awk -v unseen="$logs/unseen.txt" '
    $1 == "total:" { count = $2; $1 = $2 = ""; sum[$0] += count }
    # The server writes to the same log, and a line of its own may cut into a name.
    $1 == "seen:" && $2 ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { seen[$2] = 1 }
    $1 == "registered:" && $2 ~ /^[A-Za-z_][A-Za-z0-9_]*$/ { registered[$2] = 1 }
    END {
        printf "" >unseen
        for (name in registered) {
            ++sum["  classes registered"]
            if (name in seen) ++sum["  registered classes seen by the monkey"]
            else print "never seen: " name >unseen
        }
        for (what in sum) printf "%8d%s\n", sum[what], what
    }' | sort -rn
sort "$logs/unseen.txt"
exit $status
