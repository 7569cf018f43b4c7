#!/usr/bin/env bash
# Runs the synthesiser's tests, then checks every sound of tools/sound/manifest.tsv in
# assets: that it is what make-sounds.sh makes today (byte for byte, so also that synthesis
# is deterministic), its format, length and loudness, clean edges, a gapless, click-free
# loop of the music, the brightness and shape each sound was designed for, and the mix as the
# program plays it: EBU R128 loudness after the players' volumes.
# Exits non-zero and names every failed check.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
manifest=tools/sound/manifest.tsv
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

source tools/sound/measure.sh

# within NAME VALUE LOW HIGH
within() {
  awk -v v="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(v >= lo && v <= hi) }' ||
    fail "$1 is $2, expected $3 .. $4"
}

g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -o build-tools/synth-test tools/sound/SynthTest.cpp \
  tools/sound/Score.cpp -lgtest -lgtest_main -lebur128 -pthread
build-tools/synth-test --gtest_brief=1 || fail "the synthesiser's own tests"

tools/sound/make-sounds.sh "$tmp/fresh" > /dev/null

# The mix as heard: every file scaled by its player's volume.
volume EffectVolume effect_db
volume MusicVolume music_db
for v in effect_db music_db; do
  [ -n "${!v}" ] || { fail "src/audio sets no ${v%_db} volume as NAME = MIX_MAX_VOLUME * N / 100"; printf -v "$v" 0; }
done

declare -A level peak momentary short_max
effects=() answers_and_ends=() tick='' music=''
while IFS=$'\t' read -r pattern maker target seconds check players; do
  [[ -z "$pattern" || "$pattern" == \#* ]] && continue
  name=${maker#*:}
  mapfile -t files < <(cd assets && compgen -G "$pattern" || true)
  [ ${#files[@]} -gt 0 ] || fail "assets/$pattern is missing"
  for f in "${files[@]}"; do
    file=assets/$f
    if ! cmp -s "$file" "$tmp/fresh/$f"; then
      fail "$file differs from a fresh synthesis: run tools/sound/make-sounds.sh"
    fi
    wav=$(decoded "$file") || { fail "$file cannot be decoded"; continue; }
    measure "$wav"
    label=$name
    [ ${#files[@]} -gt 1 ] && label=$f
    within "$label length in seconds" "$(awk -v n="${m[frames]}" -v r="${m[rate]}" 'BEGIN { print n / r }')" \
      "${seconds%-*}" "${seconds#*-}"
    [ "$check" = clip ] || [ "${m[rate]}" = 44100 ] || fail "$label: rate ${m[rate]}"
    gain=$(player_gain "$players")
    declare -A as_file heard
    case "$check" in
      effect | clip)
        [ "$check" = clip ] || [ "${m[channels]}" = 1 ] || fail "$label: ${m[channels]} channels, expected mono"
        if [ "$check" = clip ]; then
          within "$label peak dBFS" "${m[peak_db]}" -40 -0.5
        else
          within "$label peak dBFS" "${m[peak_db]}" -40 -3
        fi
        # It starts and stops at silence: no click at either end.
        within "$label first sample" "${m[edge_start]}" 0 0.002
        within "$label last sample" "${m[edge_end]}" 0 0.002
        loud as_file "$wav" 0
        loud heard "$wav" "$gain"
        ;;
      loop)
        info=$(soxi "$file")
        grep -q 'Channels *: 2' <<<"$info" || fail "$label: not stereo"
        # VBR: the shaker's air costs bits, so the rate follows the music's brightness.
        grep -Eq 'Bit Rate *: 1[4-9][0-9]k' <<<"$info" || fail "$label: bit rate is not 140-199k"
        # The first frame carries the Xing (or, at a constant rate, Info) header with the
        # LAME tag: the encoder delay and padding.
        head -c 4096 "$file" | grep -aEq 'Xing|Info' || fail "$label: no Xing/Info header"
        head -c 4096 "$file" | grep -aq 'LAME' || fail "$label: no LAME tag, so no gapless playback"
        within "$label peak dBFS" "${m[peak_db]}" -40 -8
        # A click at the seam stands out against the steps just before and after it.
        awk -v s="${m[seam]}" -v p="${m[seam_near_step]}" 'BEGIN { exit !(s <= p) }' ||
          fail "$label decoded: the seam jumps by ${m[seam]}, steps near it reach ${m[seam_near_step]}"
        decoded_frames=${m[frames]}
        measure "build-tools/sound/$name.wav"
        [ "$decoded_frames" = "${m[frames]}" ] ||
          fail "$label: decodes to $decoded_frames frames, rendered ${m[frames]}: the loop would gain a gap"
        awk -v s="${m[seam]}" -v p="${m[seam_near_step]}" 'BEGIN { exit !(s <= p) }' ||
          fail "$label as rendered: the seam jumps by ${m[seam]}, steps near it reach ${m[seam_near_step]}"
        loud as_file "$wav" 0 --loop
        loud heard "$wav" "$gain" --loop
        music=$label
        ;;
    esac
    # The MP3 coder moves the loudness a little; the effects are levelled exactly.
    within "$label loudness in LUFS" "${as_file[integrated]}" "$(awk -v t="$target" 'BEGIN { print t - 0.3 }')" \
      "$(awk -v t="$target" 'BEGIN { print t + 0.3 }')"
    level[$label]=${heard[integrated]}
    peak[$label]=${heard[true_peak_db]}
    momentary[$label]=${heard[momentary_max]}
    short_max[$label]=${heard[short_term_max]}
    printf 'check-sounds: %-9s as heard %6.1f LUFS integrated, %6.1f momentary, %6.1f short-term max, true peak %6.1f dBFS\n' \
      "$label" "${heard[integrated]}" "${heard[momentary_max]}" "${heard[short_term_max]}" "${heard[true_peak_db]}"
    if [ "$check" = effect ]; then
      effects+=("$label")
      [[ ",$players," == *,GameForm.MediaPlayer1,* ]] && tick=$label
      [[ ",$players," == *,GameForm.MediaPlayer2,* || ",$players," == *,EndGameForm.MediaPlayer1,* ]] &&
        answers_and_ends+=("$label")
    fi
  done
done < "$manifest"

# What each sound was designed for, as wavcheck measures it: sound, key, lowest, highest.
while read -r sound key low high; do
  wav=$(decoded "assets/$(awk -F'\t' -v n="synth:$sound" '$2 == n { print $1 }' "$manifest")") || continue
  measure "$wav"
  within "$sound $key" "${m[$key]}" "$low" "$high"
done <<'EOF'
music centroid_hz 900 2500
music share_above_1000 0.3 0.7
applause share_above_1000 0.6 1
cartoon share_1000_2000 0.15 1
household rise_ms 0.5 3
fanfare decay_swell_db 0 2
fanfare decay_step_db 0 4.5
horror share_above_1000 0.06 0.3
horror centroid_hz 450 900
EOF

if [ -n "$music" ] && [ -n "$tick" ] && [ ${#answers_and_ends[@]} -gt 0 ]; then
  # The answer and end sounds sit together, within 1.5 LU from the softest to the loudest.
  spread=$(for e in "${answers_and_ends[@]}"; do echo "${level[$e]}"; done |
    sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print hi - lo }')
  within "the answer and end sounds' spread in LU" "$spread" 0 1.5
  # Losing is not louder than winning.
  awk -v h="${level[horror]}" -v f="${level[fanfare]}" 'BEGIN { exit !(h <= f) }' ||
    fail "horror (${level[horror]} LUFS) is louder than the fanfare (${level[fanfare]} LUFS)"
  # The tick is heard over the music wherever in the piece it falls.
  awk -v t="${momentary[$tick]}" -v m="${short_max[$music]}" 'BEGIN { exit !(t >= m + 3) }' ||
    fail "the tick (${momentary[$tick]} LUFS) is not 3 LU above the music's loudest 3 s (${short_max[$music]} LUFS)"
  # Music and the two loudest effects, peaks falling together, stay below full scale.
  sum=$(for e in "${effects[@]}"; do echo "${peak[$e]}"; done | sort -gr | head -2 |
    awk -v m="${peak[$music]}" '{ s += 10 ^ ($1 / 20) } END { print s + 10 ^ (m / 20) }')
  within "music and the two loudest effects' true peaks together, of full scale" "$sum" 0 0.999
else
  fail "the manifest lacks the music, the tick or the answer and end sounds"
fi

if [ "$failures" -gt 0 ]; then
  echo "check-sounds: $failures failed" >&2
  exit 1
fi
echo "check-sounds: all sounds pass"
