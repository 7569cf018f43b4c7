#!/usr/bin/env bash
# Runs the synthesiser's tests, then checks the six sounds in assets/sound: that they are
# what make-sounds.sh makes today
# (byte for byte, so also that synthesis is deterministic), their formats and lengths,
# their loudness, clean edges on the effects, and a gapless, click-free loop of the music.
# Exits non-zero and names every failed check.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
assets=assets/sound
music=Korvo_-_Flowers_for_the_Loved.mp3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# measure FILE: loads wavcheck's "key value" lines into the array m
declare -A m
measure() {
  m=()
  while read -r key value; do m[$key]=$value; done < <(build-tools/wavcheck "$1")
}

# within NAME VALUE LOW HIGH
within() {
  awk -v v="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$1 is $2, expected $3 .. $4"
}

g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o build-tools/synth-test tools/sound/SynthTest.cpp \
  tools/sound/Score.cpp -lgtest -lgtest_main -pthread
build-tools/synth-test --gtest_brief=1 || fail "the synthesiser's own tests"

tools/sound/make-sounds.sh "$tmp/fresh" > /dev/null
for f in applause.wav cartoon.wav household.wav fanfare.wav horror.wav "$music"; do
  if [ ! -f "$assets/$f" ]; then
    fail "$assets/$f is missing"
  elif ! cmp -s "$assets/$f" "$tmp/fresh/$f"; then
    fail "$assets/$f differs from a fresh synthesis: run tools/sound/make-sounds.sh"
  fi
done

# effect, shortest and longest length in seconds
while read -r effect shortest longest; do
  file=$assets/$effect.wav
  [ -f "$file" ] || continue
  measure "$file"
  [ "${m[rate]}" = 44100 ] || fail "$effect: rate ${m[rate]}"
  [ "${m[channels]}" = 1 ] || fail "$effect: ${m[channels]} channels, expected mono"
  within "$effect length" "$(awk -v n="${m[frames]}" 'BEGIN { print n / 44100 }')" "$shortest" "$longest"
  within "$effect peak dBFS" "${m[peak_db]}" -3.5 -2.5
  # It starts and stops at silence: no click at either end.
  within "$effect first sample" "${m[edge_start]}" 0 0.002
  within "$effect last sample" "${m[edge_end]}" 0 0.002
done <<'EOF'
applause 0.5 2.99
cartoon 0.3 1.49
household 0.3 0.6
fanfare 1.0 3.99
horror 1.0 3.99
EOF

file=$assets/$music
if [ -f "$file" ]; then
  info=$(soxi "$file")
  grep -q 'Sample Rate *: 44100' <<<"$info" || fail "music: not 44100 Hz"
  grep -q 'Channels *: 2' <<<"$info" || fail "music: not stereo"
  grep -Eq 'Bit Rate *: 1[4-7][0-9]k' <<<"$info" || fail "music: bit rate is not about 160k"
  # The first frame carries the Xing (or, at a constant rate, Info) header with the LAME
  # tag: the encoder delay and padding.
  head -c 4096 "$file" | grep -aEq 'Xing|Info' || fail "music: no Xing/Info header"
  head -c 4096 "$file" | grep -aq 'LAME' || fail "music: no LAME tag, so no gapless playback"

  measure build-tools/sound/music.wav
  rendered=${m[frames]}
  # The rendered turn of the loop joins up exactly.
  awk -v s="${m[seam]}" -v p="${m[seam_near_step]}" 'BEGIN { exit !(s <= p) }' ||
    fail "music as rendered: the seam jumps by ${m[seam]}, steps near it reach ${m[seam_near_step]}"

  lame --quiet --decode "$file" "$tmp/decoded.wav"
  measure "$tmp/decoded.wav"
  [ "${m[frames]}" = "$rendered" ] ||
    fail "music: decodes to ${m[frames]} frames, rendered $rendered: the loop would gain a gap"
  within "music length" "$(awk -v n="${m[frames]}" 'BEGIN { print n / 44100 }')" 60 95
  within "music peak dBFS" "${m[peak_db]}" -40 -8
  within "music RMS dBFS" "${m[rms_db]}" -25.5 -22.5
  awk -v s="${m[seam]}" -v p="${m[seam_near_step]}" 'BEGIN { exit !(s <= p) }' ||
    fail "music decoded: the seam jumps by ${m[seam]}, steps near it reach ${m[seam_near_step]}"
fi

if [ "$failures" -gt 0 ]; then
  echo "check-sounds: $failures failed" >&2
  exit 1
fi
echo "check-sounds: all sounds pass"
