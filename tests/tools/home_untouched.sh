#!/usr/bin/env bash
# The test programs and the tools, started with a home that holds a scenario, leave that home byte for byte as it
# was: with a temporary folder that cannot be written they stop and say why, and with one that can be written they
# leave nothing in it either.
#   home_untouched.sh BIN_FOLDER
set -euo pipefail
bin="$(cd "$1" && pwd)"
work="$(mktemp -d)"
cd "$work"
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
home="$work/home"
library="$home/.local/share/quillmere"
mkdir -p "$library/scenarios/Kept" "$home/.config" "$home/.cache" "$work/backup/Kept"
printf 'scen_title:Kept\n' | tee "$library/scenarios/Kept/scenario.txt" >"$work/backup/Kept/scenario.txt"
printf '[General]\nappLanguage=s:German\nisAutoSaveOn=i:0\n' >"$library/settings.ini"

# Every entry with its kind and mode, and every file with its bytes' digest.
state() {
    (cd "$home" && find . -printf '%p %y %m\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z |
        xargs -0 -r sha256sum)
}
before="$(state)"
cp -a "$home" "$work/pristine"
failed=0
fail() {
    echo "$*"
    failed=1
}
# Puts a changed home back, so that each program is judged by what it did itself.
check_home() {
    local now
    now="$(state)"
    if [ "$now" != "$before" ]; then
        fail "$1 changed the home folder:"$'\n'"$(diff <(echo "$before") <(echo "$now") | sed 's/^/  /')"
        rm -rf "$home"
        cp -a "$work/pristine" "$home"
    fi
}

# A folder the programs cannot write: its owner's write bit off, or, for root, who writes anyway, a read-only mount of
# it in a mount namespace of its own. And a folder below a file, which cannot be made at all.
readonly_tmp="$work/readonly"
missing_tmp="$work/file/tmp"
: >"$work/file"
mkdir "$readonly_tmp"
chmod a-w "$readonly_tmp"
readonly_wrap=()
if [ -w "$readonly_tmp" ]; then
    readonly_wrap=(unshare -m sh -c 'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" "$0" && exec "$@"'
        "$readonly_tmp")
    if ! "${readonly_wrap[@]}" sh -c '! touch "$0/probe"' "$readonly_tmp" 2>/dev/null; then
        echo "No read-only folder can be had here: only a temporary folder that names no folder is tried"
        readonly_tmp=""
    fi
fi

# Runs a program of the build with the scratch home, the temporary folder given and the settings of `given`, its
# standard input the second argument.
given=()
run() {
    local tmp="$1" input="$2" program="$3"
    shift 3
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_RUNTIME_DIR HOME="$home" TMPDIR="$tmp" \
        ${given[@]+"${given[@]}"} QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy \
        ${wrap[@]+"${wrap[@]}"} "$bin/$program" "$@" <<<"$input" >"$work/out" 2>&1
}

tools=(drive gallery monkey download_check bench)
for unwritable in "$readonly_tmp" "$missing_tmp"; do
    [ -n "$unwritable" ] || continue
    wrap=()
    [ "$unwritable" != "$readonly_tmp" ] || wrap=(${readonly_wrap[@]+"${readonly_wrap[@]}"})
    for program in "$bin"/test_* "${tools[@]}"; do
        program="$(basename "$program")"
        [ -x "$bin/$program" ] || continue
        args=()
        case "$program" in
        gallery) args=("$work/shots" en 1280x720 MainMenuWindow) ;;
        monkey) args=(--actions 5) ;;
        download_check) args=("$work/backup/Kept") ;;
        bench) args=(--benchmark_filter=none) ;;
        esac
        if run "$unwritable" "tap ClickCreate" "$program" ${args[@]+"${args[@]}"}; then
            fail "$program ran with TMPDIR=$unwritable, which it cannot write"
        elif ! grep -q "cannot make a scratch folder" "$work/out"; then
            fail "$program did not say that it could not make its scratch folder: $(tail -3 "$work/out")"
        fi
        check_home "$program, with TMPDIR=$unwritable,"
    done
done

# The same tools with a temporary folder of their own that they can write, and a copy of the app that is killed.
wrap=()
tmp="$work/tmp"
mkdir "$tmp"
run "$tmp" "tap ClickCreate" drive || fail "drive failed: $(tail -3 "$work/out")"
run "$tmp" "" gallery "$work/shots" en 1280x720 MainMenuWindow || fail "gallery failed: $(tail -3 "$work/out")"
run "$tmp" "" monkey --actions 20 || fail "monkey failed: $(tail -3 "$work/out")"
run "$tmp" "" download_check "$work/backup/Kept" || fail "download_check failed: $(tail -3 "$work/out")"
[ ! -x "$bin/test_editing" ] || run "$tmp" "" test_editing --gtest_filter='Ending.ACopyThatWasKilled*' ||
    fail "test_editing failed: $(tail -3 "$work/out")"
check_home "The tools, with a temporary folder they can write,"
left="$(ls -A "$tmp")"
[ -z "$left" ] || fail "left in the temporary folder: $left"
# Given the author's own data folder by name, the driver refuses it.
given=(XDG_DATA_HOME="$home/.local/share")
if run "$tmp" "tap ClickCreate" drive; then
    fail "drive worked in the author's own data folder"
fi
check_home "drive, given the author's own data folder,"
exit "$failed"
