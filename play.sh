#!/usr/bin/env bash
# Installs what is missing, builds, and plays. See ./play.sh --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

case "${1:-}" in
    -h | --help) cat "$root/desktop/usage.txt"; exit ;;
esac

install_packages
build default build game
exec "$root/build/bin/kelmora-desktop" "$@"
