#!/usr/bin/env bash
# Makes every sound of tools/sound/manifest.tsv. synth renders its rows as WAV files, which
# are copied, or for an .mp3 encoded; a row made by another TOOL is made by
# tools/sound/make-TOOL.sh ROOT FILE NAME LUFS, with the row's columns.
# Usage: tools/sound/make-sounds.sh [ROOT]   (default: assets; files go where the manifest
# says under ROOT). The rendered music, before encoding, is kept as
# build-tools/sound/music.wav; into assets it also draws the music's spectrogram,
# docs/music-frequencies.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
root=${1:-assets}
manifest=tools/sound/manifest.tsv
work=build-tools/sound
mkdir -p "$work"

build() { # build NAME SOURCES... when any source is newer than the tool
  local tool=build-tools/$1
  shift
  local stale=0
  [ -x "$tool" ] || stale=1
  for s in "$@" tools/sound/*.h; do [ "$s" -nt "$tool" ] && stale=1; done
  if [ "$stale" = 1 ]; then
    g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o "$tool" "$@" -lebur128
  fi
}
build synth tools/sound/synth.cpp tools/sound/Effects.cpp tools/sound/Instruments.cpp \
  tools/sound/Music.cpp tools/sound/Score.cpp
build wavcheck tools/sound/wavcheck.cpp
build loudness tools/sound/loudness.cpp

build-tools/synth "$manifest" "$work"
made=0
while IFS=$'\t' read -r file maker lufs _; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  tool=${maker%%:*}
  name=${maker#*:}
  mkdir -p "$(dirname "$root/$file")"
  case "$tool:$file" in
    synth:*.wav) cp "$work/$name.wav" "$root/$file" ;;
    # VBR -V2 keeps the quiet pad and reverb that a constant rate thins out. lame's
    # Xing/LAME tag records the encoder delay and padding, so gapless decoders give back
    # exactly the rendered samples and the loop has no gap.
    synth:*.mp3) lame --quiet -V2 --noreplaygain "$work/$name.wav" "$root/$file" ;;
    *)
      [ -x "tools/sound/make-$tool.sh" ] || { echo "make-sounds: nothing makes $file by $maker" >&2; exit 1; }
      "tools/sound/make-$tool.sh" "$root" "$file" "$name" "$lufs" < /dev/null
      ;;
  esac
  made=$((made + 1))
done < "$manifest"
# The brightness of the whole piece at a glance, for the docs.
if [ "$root" = assets ]; then
  sox "$work/music.wav" -n remix - spectrogram -x 1200 -y 513 -z 100 \
    -t "Background music, one turn of the loop (both channels)" -o docs/music-frequencies.png
fi
echo "make-sounds: $made sounds written under $root"
