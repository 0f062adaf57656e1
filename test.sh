#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, with no display, sound device or network.
#   ./test.sh             the ordinary build, in build/
#   ./test.sh --sanitize  under AddressSanitizer and UBSan, in build-sanitize/
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
folder=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
    folder=build-sanitize
    options=(-DCMAKE_BUILD_TYPE=Debug -DQUILLMERE_SANITIZE=ON)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi
"$root/tools/install-packages.sh"
"$root/tools/check-format.sh"
"$root/tools/build.sh" "$folder" "${options[@]}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
ctest --test-dir "$root/$folder" --output-on-failure -j "${QUILLMERE_JOBS:-$(nproc)}"
