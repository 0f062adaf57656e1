#!/usr/bin/env bash
# Installs whatever the build and the tests need that this Debian machine lacks; does nothing when all is there.
set -euo pipefail
list="$(dirname "$0")/packages.txt"
mapfile -t wanted < <(grep -v '^#' "$list" | tr -s ' \t' '\n' | sed '/^$/d')
missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
# Some tests run under German number formatting: without that locale, setlocale would quietly stay in C.
locale_missing() { ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
[ ${#missing[@]} -eq 0 ] && ! locale_missing && exit 0
if ! command -v apt-get >/dev/null; then
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Missing packages: ${missing[*]}. Install their equivalents and run again." >&2
        exit 1
    fi
    echo "The tests need the locale de_DE.UTF-8; generate it before running them." >&2
    exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing packages or locale: ${missing[*]:-de_DE.UTF-8}. Run $0 as root (su -c \"$0\") and again." >&2
        exit 1
    fi
    sudo="sudo"
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    $sudo apt-get update -qq
    # debconf's note that it configures without apt-utils is harmless and is dropped; every other message stays.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" 2>&1 \
        >/dev/null | { grep -v 'since apt-utils is not installed' || true; } >&2
fi
if locale_missing; then
    echo "Generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi
