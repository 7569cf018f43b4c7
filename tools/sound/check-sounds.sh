#!/usr/bin/env bash
# Runs the synthesiser's tests, then checks the six sounds in assets/sound: that they are
# what make-sounds.sh makes today
# (byte for byte, so also that synthesis is deterministic), their formats and lengths,
# clean edges on the effects, a gapless, click-free loop of the music, and the mix as the
# program plays it: EBU R128 loudness after the players' volumes.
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

# loud NAME FILE GAIN_DB [--loop]: loads the loudness tool's "key value" lines into the
# array NAME (declared by the caller)
loud() {
  local -n into=$1
  into=()
  while read -r key value; do into[$key]=$value; done < <(build-tools/loudness --gain "$3" "${@:4}" "$2")
}

# within NAME VALUE LOW HIGH
within() {
  awk -v v="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$1 is $2, expected $3 .. $4"
}

g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o build-tools/synth-test tools/sound/SynthTest.cpp \
  tools/sound/Score.cpp -lgtest -lgtest_main -lebur128 -pthread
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
  within "$effect peak dBFS" "${m[peak_db]}" -40 -3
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
  # VBR: the shaker's air costs bits, so the rate follows the music's brightness.
  grep -Eq 'Bit Rate *: 1[4-9][0-9]k' <<<"$info" || fail "music: bit rate is not 140-199k"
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
  awk -v s="${m[seam]}" -v p="${m[seam_near_step]}" 'BEGIN { exit !(s <= p) }' ||
    fail "music decoded: the seam jumps by ${m[seam]}, steps near it reach ${m[seam_near_step]}"
fi

# The mix as heard: every file scaled by its player's volume, which the program sets as a
# percentage of the mixer's full volume of 128.
volume() { # volume NAME VAR: sets VAR to the player's volume in dB, from the audio sources
  local percent
  percent=$(sed -nE "s/.*$1 = MIX_MAX_VOLUME \* ([0-9]+) \/ 100.*/\1/p" src/audio/*.cpp | head -1)
  [ -n "$percent" ] || { fail "no $1 = MIX_MAX_VOLUME * N / 100 in src/audio"; percent=100; }
  printf -v "$2" '%s' "$(awk -v p="$percent" 'BEGIN { printf "%.4f", 20 * log(int(128 * p / 100) / 128) / log(10) }')"
}
volume EffectVolume effect_db
volume MusicVolume music_db
if [ -f "$tmp/decoded.wav" ]; then
  declare -A music_heard tick fanfare horror level peak
  loud music_heard "$tmp/decoded.wav" "$music_db" --loop
  for effect in applause cartoon household fanfare horror; do
    declare -A e
    loud e "$assets/$effect.wav" "$effect_db"
    level[$effect]=${e[integrated]}
    peak[$effect]=${e[peak_db]}
    [ "$effect" = household ] && tick_loudest=${e[momentary_max]}
    printf 'check-sounds: %-9s as heard %6.1f LUFS integrated, %6.1f momentary, peak %6.1f dBFS\n' \
      "$effect" "${e[integrated]}" "${e[momentary_max]}" "${e[peak_db]}"
  done
  printf 'check-sounds: %-9s as heard %6.1f LUFS integrated, %6.1f .. %6.1f short-term, peak %6.1f dBFS\n' \
    music "${music_heard[integrated]}" "${music_heard[short_term_min]}" "${music_heard[short_term_max]}" \
    "${music_heard[peak_db]}"

  # The answer and end sounds sit together, within 1.5 LU from the softest to the loudest.
  spread=$(printf '%s\n' "${level[applause]}" "${level[cartoon]}" "${level[fanfare]}" "${level[horror]}" |
    sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print hi - lo }')
  within "the answer and end sounds' spread in LU" "$spread" 0 1.5
  # Losing is not louder than winning.
  awk -v h="${level[horror]}" -v f="${level[fanfare]}" 'BEGIN { exit !(h <= f) }' ||
    fail "horror (${level[horror]} LUFS) is louder than the fanfare (${level[fanfare]} LUFS)"
  # The tick is heard over the music wherever in the piece it falls.
  awk -v t="$tick_loudest" -v m="${music_heard[short_term_max]}" 'BEGIN { exit !(t >= m + 3) }' ||
    fail "the tick ($tick_loudest LUFS) is not 3 LU above the music's loudest 3 s (${music_heard[short_term_max]} LUFS)"
  # Music and the two loudest effects, peaks falling together, stay below full scale.
  sum=$(printf '%s\n' "${peak[@]}" | sort -gr | head -2 |
    awk -v m="${music_heard[peak_db]}" '{ s += 10 ^ ($1 / 20) } END { print s + 10 ^ (m / 20) }')
  within "music and the two loudest effects' peaks together, of full scale" "$sum" 0 0.999
fi

if [ "$failures" -gt 0 ]; then
  echo "check-sounds: $failures failed" >&2
  exit 1
fi
echo "check-sounds: all sounds pass"
