#!/usr/bin/env bash
# taps-say-why.sh LAUNCHER: a script's tap that finds nothing, or does nothing that it could, says why.
set -uo pipefail
launcher=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# fails_with SCRIPT WORDS...: the script fails, and its error has each of those words.
fails_with() {
    local said words
    rm -rf "$data/run"
    if said=$("$launcher" --headless --seed 1 --data-dir "$data/run" --script - 2>&1 <<<"$1"); then
        echo "this script passed, and should have failed: $1" >&2
        return 1
    fi
    for words in "${@:2}"; do
        grep -qF -- "$words" <<<"$said" || { echo "$said"$'\n'"The error should have said: $words" >&2; return 1; }
    done
}

status=0
# The login screen's start button has its words in its picture.
# It waits a minute for the text, as any command that looks for something does.
fails_with $'wait-for QXServerSelectCell\ntap-text 开始游戏' \
    'drawn in its picture, and these show no label: tap one by its handler (' 'onLogin' || status=1
# Before the list of game servers, the start button asks for the account again.
fails_with 'tap onLogin' \
    'the login screen has no list of game servers yet, so onLogin asked for the account again' || status=1
exit $status
