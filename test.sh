#!/usr/bin/env bash
# Installs what is missing, builds, and tests.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"
cd "$root"

usage() {
    cat <<'TEXT'
usage: ./test.sh [WHAT]
  (nothing)  check the formatting and the includes, and run all tests and journeys, the fights on ARM, then some of
             them under the sanitizers
  sanitize   all tests under the address and undefined-behaviour sanitizers
  tsan       the tests and journeys that run threads beside the game's, under the thread sanitizer
  fuzz [S]   run each fuzzer for five minutes, or S seconds
  soak       long runs of random taps, dropped lines, kills and cut saves, under the sanitizers
  gallery    draw every screen to build/gallery/
  arm        replay the recorded fights built for 64-bit ARM, under an emulator
  tidy       look for bugs with clang-tidy
  bench      measure speed and memory against their limits; wants an idle machine
  format     format the sources
JOBS=N runs N compilers and N tests at once (all cores by default); a journey is a launcher and a server of its own.
TEXT
}

jobs=${JOBS:-$(nproc)}

format() {
    find Classes cmake desktop engine jni server tests tools -name '*.cpp' -o -name '*.h' |
        xargs -P "$jobs" -n 40 clang-format-16 "$@"
}

run_tests() {
    ctest --test-dir "$1" -j "$jobs" --output-on-failure "${@:2}"
}

# The fight code alone, built for 64-bit ARM, replays the recorded fights under an emulator.
fights_on_arm() {
    build arm build-arm test_arm
    run_tests build-arm
}

what=${1:-all}
case $what in
    all | sanitize | tsan | fuzz | soak | gallery | arm | bench | tidy | format) install_packages ;;
    -h | --help) usage; exit ;;
    *) usage >&2; exit 2 ;;
esac

case $what in
    all)
        format --dry-run --Werror || { echo "Run ./test.sh format." >&2; exit 1; }
        scripts/check-includes.sh
        build default build
        run_tests build
        fights_on_arm
        build sanitize build-sanitize sanitized
        run_tests build-sanitize -L sanitize
        ;;
    sanitize)
        build sanitize build-sanitize
        run_tests build-sanitize
        ;;
    tsan)
        build tsan build-tsan thread_checked
        run_tests build-tsan -L threads
        ;;
    fuzz)
        build sanitize build-sanitize fuzzers
        tests/fuzz/all.sh build-sanitize "${2:-300}" "$jobs"
        ;;
    soak)
        build sanitize build-sanitize test_soak
        tests/soak/run.sh build-sanitize "$jobs"
        ;;
    gallery)
        build default build kelmora-gallery content
        build/bin/kelmora-gallery "${@:2}"
        ;;
    arm) fights_on_arm ;;
    tidy)
        build dev build-dev precompiled test_main  # for their precompiled headers
        # The fuzzers are left out: only the sanitizer build compiles them. Each run also counts what it passed over
        # in the system's headers, and only findings are of interest.
        find Classes desktop engine jni server tools tests -name '*.cpp' -not -path 'tests/fuzz/*' |
            xargs -P "$jobs" -n 1 clang-tidy-16 -p build-dev --quiet 2> >(grep -v '^[0-9]* warnings\? generated\.$' >&2)
        ;;
    bench)
        build default build kelmora-bench
        build/bin/kelmora-bench tests/journeys "${@:2}"
        ;;
    format) format -i ;;
esac
