#!/usr/bin/env bash
# Fails when a C++ or QML file is not in the project's form; --fix rewrites them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t cpp < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
mapfile -t qml < <(git ls-files --cached --others --exclude-standard '*.qml')
qmlformat=$(command -v qmlformat || echo /usr/lib/qt6/bin/qmlformat)
if [ "${1:-}" = "--fix" ]; then
    [ ${#cpp[@]} -eq 0 ] || clang-format -i "${cpp[@]}"
    for file in "${qml[@]}"; do "$qmlformat" -i "$file" && rm -f "$file~"; done
    exit 0
fi
bad=0
[ ${#cpp[@]} -eq 0 ] || clang-format --dry-run -Werror "${cpp[@]}" 2>/dev/null || bad=1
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
