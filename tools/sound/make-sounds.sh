#!/usr/bin/env bash
# Synthesises the game's six sounds: five WAV effects and the MP3 background music.
# Usage: tools/sound/make-sounds.sh [OUTDIR]   (default: assets/sound)
# The rendered music, before encoding, is kept as build-tools/sound/music.wav; into
# assets/sound it also draws the music's spectrogram, docs/music-frequencies.png.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
out=${1:-assets/sound}
work=build-tools/sound
mkdir -p "$work" "$out"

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

build-tools/synth "$work"
for effect in applause cartoon household fanfare horror; do
  cp "$work/$effect.wav" "$out/$effect.wav"
done
# VBR -V2 (about 150-160 kbit/s here) keeps the quiet pad and reverb that constant 160
# kbit/s thins out. lame's Xing/LAME tag records the encoder delay and padding, so gapless
# decoders give back exactly the rendered samples and the loop has no gap.
lame --quiet -V2 --noreplaygain "$work/music.wav" "$out/Korvo_-_Flowers_for_the_Loved.mp3"
# The brightness of the whole piece at a glance, for the docs.
if [ "$out" = assets/sound ]; then
  sox "$work/music.wav" -n remix - spectrogram -x 1200 -y 513 -z 100 \
    -t "Background music, one turn of the loop (both channels)" -o docs/music-frequencies.png
fi
echo "make-sounds: six sounds written to $out"
