#!/usr/bin/env bash
# Installs what is missing, builds, and plays. See ./play.sh --help.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

install_packages
build default build game
exec "$root/build/bin/kelmora-desktop" "$@"
