#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor: ./run.sh [scenario archive]
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-packages.sh"
"$root/tools/build.sh" build -DCMAKE_BUILD_TYPE="${QUILLMERE_BUILD_TYPE:-Release}"
# Without a display Qt's own message talks of reinstalling, which would not help.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "Quillmere needs a display, and this terminal has none (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "Without one, run it as 'xvfb-run ./run.sh' (this script installed xvfb-run), or with" >&2
    echo "QT_QPA_PLATFORM=offscreen, which draws into memory only." >&2
    exit 1
fi
exec "$root/build/bin/quillmere" "$@"
