#!/usr/bin/env bash
# layout-folders.sh ROOT: fails for a layout that lies in another folder of content/layouts than the class that loads
# it does in Classes/UIClass, so that the two trees stay one. The launcher's own dialogs are in Desktop/.
set -euo pipefail
cd "$1"
misplaced=()
while IFS= read -r layout; do
    folder=$(dirname "${layout#content/layouts/}")
    [ "$folder" = Desktop ] && continue
    name=$(basename "$layout" .xml)
    grep -qs --include='*.cpp' -F "\"$name.ccbi\"" "Classes/UIClass/$folder"/*.cpp || misplaced+=("$layout")
done < <(find content/layouts -name '*.xml' | sort)
if [ ${#misplaced[@]} -gt 0 ]; then
    echo "These layouts are not in the folder of their class under Classes/UIClass:" "${misplaced[@]}" >&2
    exit 1
fi
