#!/usr/bin/env bash
# Fails when a C++ or QML file is not in the project's form; --fix rewrites them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# The project's own files, found without git, so that a copy of the tree without its history is checked too;
# the folders skipped are those that .gitignore names.
sources() {
    find . \( -path './build*' -o -path ./.cache -o -path ./.git -o -name node_modules \) -prune -o \
        -type f \( "$@" \) -print | sort
}
mapfile -t cpp < <(sources -name '*.cpp' -o -name '*.h')
mapfile -t qml < <(sources -name '*.qml')
if [ ${#cpp[@]} -eq 0 ] || [ ${#qml[@]} -eq 0 ]; then
    echo "check-format: found no C++ or QML files under $root" >&2
    exit 1
fi
qmlformat=$(command -v qmlformat || echo /usr/lib/qt6/bin/qmlformat)
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${cpp[@]}"
    for file in "${qml[@]}"; do "$qmlformat" -i "$file" && rm -f "$file~"; done
    exit 0
fi
bad=0
clang-format --dry-run -Werror "${cpp[@]}" 2>/dev/null || bad=1
for file in "${qml[@]}"; do
    if ! "$qmlformat" "$file" | cmp -s - "$file"; then
        echo "Not in form: $file" >&2
        bad=1
    fi
done
if [ $bad -ne 0 ]; then
    echo "Run tools/check-format.sh --fix" >&2
    exit 1
fi
