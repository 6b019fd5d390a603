#!/bin/bash
# preemptible.sh NM OUTPUT ARCHIVE... writes the list of the library's symbols that stay preemptible: its variables and
# data members, which a program that uses it may define again (an inline variable, the static variable of an inline
# function) and must then share, one copy for both. Everything else that the library defines, its functions and the
# tables and names of its types, it binds within itself as it is linked: a copy elsewhere behaves alike.
set -euo pipefail
nm=$1 output=$2
shift 2
{
    echo '{'
    "$nm" --defined-only --extern-only "$@" | awk '$2 ~ /^[BDGRSVu]$/ && $3 !~ /^_ZT[CISTV]/ { print "  \"" $3 "\";" }' |
        sort -u
    echo '};'
} >"$output.new"
mv "$output.new" "$output"
