#!/usr/bin/env bash
# every-scene.sh ROOT: fails for a screen that pushes a scene of its own and has no row in the benchmark's table of
# full screens. Those before the main screen, and the main screen itself, are timed by the start instead.
set -euo pipefail
cd "$1"
timed_by_the_start='^(QXGameSplash|QXGameLogin|QXGameCreateRole|QXStoryScene|QXMainUILayer)$'
missing=$(grep -rhoE 'LoadScene<\w+>' Classes/UIClass | sed -E 's/LoadScene<(\w+)>/\1/' | sort -u |
    grep -vE "$timed_by_the_start" | while read -r screen; do
        grep -q "{\"$screen\"" tests/bench/Screens.cpp || echo "$screen"
    done)
if [ -n "$missing" ]; then
    echo "These full screens have no row in tests/bench/Screens.cpp:" $missing >&2
    exit 1
fi
