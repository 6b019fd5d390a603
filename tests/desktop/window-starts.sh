#!/usr/bin/env bash
# window-starts.sh LAUNCHER [STARTS]: in a window on a bare display, with no window manager and no session bus, every
# start of the launcher reaches the login screen in time; so does one right after a run on the same data folder was
# ended by SIGTERM or by SIGKILL. Exits 77, which the test takes as skipped, when there is no Xvfb to give a display.
set -uo pipefail
launcher=$1 starts=${2:-24}
# A start takes a few seconds; one that has not reached the login screen in this time hangs.
limit=${KELMORA_START_LIMIT:-40}
command -v Xvfb >/dev/null || { echo "There is no Xvfb, so no display to open windows on: skipped."; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and says which.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
# With no session bus to be found, the window's start asks the bus's own launcher for one, as a bare machine does.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER DBUS_SESSION_BUS_ADDRESS

printf 'wait-for QXServerSelectCell\n' >"$work/open.txt"
printf 'wait-for QXServerSelectCell\nshot %s\nwait 600\n' "$work/opened.png" >"$work/stay.txt"

opened=0 hung=0 failed=0 before=
# start N [SIGNAL]: one start; with a signal, it stays open once it has opened and is then ended by that signal.
start() {
    local number=$1 signal=${2:-} pid status waited=0 name
    name="start $number${before:+, after a run ended by SIG$before,}"
    rm -f "$work/opened.png"
    if [ -z "$signal" ]; then
        timeout -k 5 "$limit" "$launcher" --data-dir "$work/data" --script "$work/open.txt" >"$work/run.log" 2>&1
        status=$?
    else
        "$launcher" --data-dir "$work/data" --script "$work/stay.txt" >"$work/run.log" 2>&1 &
        pid=$!
        while [ ! -s "$work/opened.png" ] && kill -0 "$pid" 2>/dev/null && [ "$waited" -lt $((limit * 10)) ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        if [ -s "$work/opened.png" ]; then status=0; elif kill -0 "$pid" 2>/dev/null; then status=124; else status=1; fi
        kill -s "$signal" "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
    before=$signal
    case $status in
        0) opened=$((opened + 1)) ;;
        124 | 137)
            hung=$((hung + 1))
            echo "$name hung: no login screen within $limit s" >&2
            ;;
        *)
            failed=$((failed + 1))
            echo "$name failed:" >&2
            tail -n 5 "$work/run.log" >&2
            ;;
    esac
}

# In turn: a start that quits by itself, one that is ended by SIGTERM, one by SIGKILL; each next start finds what the
# one before left.
signals=("" TERM KILL)
for number in $(seq "$starts"); do start "$number" "${signals[number % 3]}"; done
echo "$opened of $starts starts opened the window to the login screen; $hung hung, $failed failed."
[ "$opened" -eq "$starts" ]
