# What play.sh and test.sh share: installing the missing packages, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local wanted installed missing sudo=
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the likes of packages.txt." >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort || true)
    missing=$(comm -23 <(echo "$wanted") <(echo "$installed") | xargs)
    [ -n "$missing" ] || return 0

    echo "Installing: $missing" >&2
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq >&2 </dev/null
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2 </dev/null
}

# build PRESET FOLDER [TARGET...]. It leaves standard input and output to the game.
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2 </dev/null
    ninja -C "$folder" ${JOBS:+-j "$JOBS"} "$@" >&2 </dev/null
}
