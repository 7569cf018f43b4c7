#!/usr/bin/env bash
# Installs the Debian packages the project needs, and only those that are missing.
# Usage: tools/install-deps.sh [--list] [build|test|assets|bench|fuzz]...  (default: build test)
# --list prints the sets' packages, one a line, and installs nothing.
set -euo pipefail

list=
if [ "${1:-}" = --list ]; then
  list=1
  shift
fi

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libsdl2-mixer-dev libmpg123-dev
       libvorbis-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev libglib2.0-dev fonts-lato fonts-liberation2 libxcb1-dev
       dpkg-dev)
test=(googletest libgtest-dev xvfb xdotool x11-utils x11-apps xauth lame vorbis-tools sox
      desktop-file-utils appstream strace xclip imagemagick python3 libx11-6 binutils
      locales libc-l10n pulseaudio pulseaudio-utils lintian python3-fonttools libebur128-dev)
assets=(librsvg2-bin libjpeg-turbo-progs sox libsox-fmt-mp3 lame imagemagick python3 python3-fonttools
        python3-pil libebur128-dev
        googletest libgtest-dev festival festvox-czech-dita vorbis-tools)
bench=(libbenchmark-dev x11-utils xvfb xdotool libx11-dev libxtst6 python3 pulseaudio pulseaudio-utils)
fuzz=(clang libclang-rt-dev)
# A window manager, a session bus and AT-SPI for the real-window tests that need them, and
# mount for the one that hides the sound libraries from the game.
test+=(openbox dbus-daemon python3-pyatspi at-spi2-core mount)

sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(build test)
wanted=()
for s in "${sets[@]}"; do
  case "$s" in
    build) wanted+=("${build[@]}") ;;
    test) wanted+=("${test[@]}") ;;
    assets) wanted+=("${assets[@]}") ;;
    bench) wanted+=("${bench[@]}") ;;
    fuzz) wanted+=("${fuzz[@]}") ;;
    *) echo "install-deps: unknown set $s" >&2; exit 2 ;;
  esac
done

if [ -n "$list" ]; then
  printf '%s\n' "${wanted[@]}"
  exit 0
fi

missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
