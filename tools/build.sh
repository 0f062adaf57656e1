#!/usr/bin/env bash
# Configures and builds one build folder: tools/build.sh FOLDER [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1"
shift
export CCACHE_DIR="${CCACHE_DIR:-$root/.cache/ccache}"
jobs="${QUILLMERE_JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/$folder" -G Ninja "$@" >/dev/null
# Progress lines are dropped; compiler messages and the failure itself are kept.
ninja -C "$root/$folder" -j "$jobs" | { grep -v '^\[' || true; }
