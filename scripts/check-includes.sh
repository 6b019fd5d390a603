#!/usr/bin/env bash
# Refuses an include that climbs out of its folder or names an absolute path. The compiler looks for such a file
# beside the including one, whatever its layer sees, so it would cross any layer; a header goes by its name alone, or
# by its path below an include folder of a layer that the including target uses (cmake/Layers.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

wrong=$(grep -rnHE --include='*.cpp' --include='*.h' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<](\.\.|\.\./[^">]*|[^">]*/\.\.(/[^">]*)?|/[^">]*)[">]' \
    Classes desktop engine jni server tests tools || true)
[ -z "$wrong" ] && exit 0
sed -E 's/^([^:]*:[0-9]*):[[:space:]]*(.*)$/\1: \2 climbs out of its folder, past the layers: include a header by its name, from a layer that this one uses (cmake\/Layers.cmake)/' <<<"$wrong" >&2
exit 1
