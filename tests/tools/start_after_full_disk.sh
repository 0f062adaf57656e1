#!/usr/bin/env bash
# A start on a disk that fills at once, then a start on a disk with room: the second reaches the create menu, so a
# full disk during the first start has left nothing behind (a cut-off cache, settings, a lock) that stops the app.
set -euo pipefail
drive="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy
# Files may grow to 1 KB only; a write past that fails as on a full disk instead of ending the process.
(
    ulimit -f 1
    trap '' XFSZ
    printf 'tap ClickCreate\nlist\n' | "$drive" >"$work/full.log" 2>&1 || true
)
if ! printf 'tap ClickCreate\nlist\n' | "$drive" >"$work/next.log" 2>&1 || ! grep -q '^window CreateMenuWindow' "$work/next.log"; then
    echo "The start after a start on a full disk did not reach the create menu:"
    cat "$work/next.log"
    exit 1
fi
