#!/usr/bin/env bash
# Configures and builds one build folder: tools/build.sh FOLDER [cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="$1"
shift
# The compiler cache is ccache's own, shared by every clone; paths are hashed relative to the clone and the
# precompiled headers are cacheable, so a clean build or a clone elsewhere finds the compiles it has made before.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
jobs="${QUILLMERE_JOBS:-$(nproc)}"
cmake -S "$root" -B "$root/$folder" -G Ninja "$@" >/dev/null
# Progress lines are dropped; compiler messages and the failure itself are kept.
ninja -C "$root/$folder" -j "$jobs" | { grep -v '^\[' || true; }
