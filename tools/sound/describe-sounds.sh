#!/usr/bin/env bash
# Prints a Markdown table of every sound of tools/sound/manifest.tsv as the program plays it:
# length, integrated loudness and true peak after the player's volume, spectral centroid and
# the share of the energy in each octave band; for comparing one version with another.
# Usage: tools/sound/describe-sounds.sh [ROOT]   (default: assets; after make-sounds.sh)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top"
root=${1:-assets}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
source tools/sound/measure.sh
volume EffectVolume effect_db
volume MusicVolume music_db
: "${effect_db:=0}" "${music_db:=0}"

bands=(0_250 250_500 500_1000 1000_2000 2000_4000 4000_8000 8000_top)
printf '| sound | seconds | LUFS heard | true peak dBFS | centroid Hz |'
printf ' %s |' "${bands[@]//_/-}"
printf '\n|---|---|---|---|---|'
printf -- '---|%.0s' "${bands[@]}"
printf '\n'
while IFS=$'\t' read -r pattern _ _ _ check players; do
  [[ -z "$pattern" || "$pattern" == \#* ]] && continue
  mapfile -t files < <(cd "$root" && compgen -G "$pattern" || true)
  for f in "${files[@]}"; do
    wav=$(decoded "$root/$f")
    measure "$wav"
    declare -A heard
    loop=()
    [ "$check" = loop ] && loop=(--loop)
    loud heard "$wav" "$(player_gain "$players")" "${loop[@]}"
    printf '| %s | %.2f | %.1f | %.1f | %.0f |' "$(basename "$f")" \
      "$(awk -v n="${m[frames]}" -v r="${m[rate]}" 'BEGIN { print n / r }')" \
      "${heard[integrated]}" "${heard[true_peak_db]}" "${m[centroid_hz]}"
    for b in "${bands[@]}"; do printf ' %.1f %% |' "$(awk -v s="${m[share_$b]}" 'BEGIN { print 100 * s }')"; done
    printf '\n'
  done
done < tools/sound/manifest.tsv
