#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor: ./run.sh [scenario archive]
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/tools/install-packages.sh"
"$root/tools/build.sh" build -DCMAKE_BUILD_TYPE="${QUILLMERE_BUILD_TYPE:-Release}"
exec "$root/build/bin/quillmere" "$@"
