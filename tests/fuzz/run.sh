#!/usr/bin/env bash
# run.sh FUZZER RECORDINGS [OPTION...]: makes the fuzzer's seeds and runs it with these options of libFuzzer.
# An input that breaks something is left beside the fuzzer; give that file to it to see the fault again, and once it is
# mended put it in found/NAME/, whose inputs every run tries first.
set -euo pipefail
fuzzer=$1 recordings=$2
shift 2

# Saves are flushed to the disk, which in memory takes no time.
TMPDIR=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
export TMPDIR
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=quarantine_size_mb=16:allocator_release_to_os_interval_ms=-1
trap 'rm -rf "$TMPDIR"' EXIT

"$fuzzer" --seed "$recordings" "$TMPDIR/corpus" >/dev/null
found=$(dirname "$0")/found/$(basename "$fuzzer" | sed 's/^fuzz_//')
[ ! -d "$found" ] || cp "$found"/* "$TMPDIR/corpus"
# Leaks are looked for at the exit: a search after each input that leaves state behind would take all the time. No
# other process adds to the corpus, so it is not read again.
"$fuzzer" "$TMPDIR/corpus" -detect_leaks=0 -max_len=16384 -timeout=60 -close_fd_mask=1 -verbosity=0 \
    -reload=0 -print_funcs=0 -print_final_stats=1 -artifact_prefix="$fuzzer-" "$@"
