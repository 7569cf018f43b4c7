#!/usr/bin/env bash
# Renders every picture named in tools/art/*/manifest.tsv into its exact format and size.
# Usage: tools/render-assets.sh [GROUP...]   (default: every group)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tool=build-tools/pngtool
mkdir -p build-tools
if [ ! -x "$tool" ] || [ tools/pngtool.cpp -nt "$tool" ]; then
  g++ -std=c++20 -O2 -Wall -Wextra -o "$tool" tools/pngtool.cpp $(pkg-config --cflags --libs libpng)
fi
groups=("$@")
if [ ${#groups[@]} -eq 0 ]; then
  for m in tools/art/*/manifest.tsv; do groups+=("$(basename "$(dirname "$m")")"); done
fi
# Groups that generate their SVGs from a script do so first.
for g in "${groups[@]}"; do
  if [ -x "tools/art/$g/generate.py" ]; then (cd "tools/art/$g" && ./generate.py); fi
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
count=0
for g in "${groups[@]}"; do
  while IFS=$'\t' read -r src out format width height; do
    [[ -z "$src" || "$src" == \#* ]] && continue
    mkdir -p "$(dirname "$out")"
    rsvg-convert -w "$width" -h "$height" "tools/art/$g/$src" -o "$tmp/r.png"
    case "$format" in
      png|png-interlaced) "$tool" "$format" "$tmp/r.png" "$out" ;;
      jpeg-progressive|jpeg-baseline)
        "$tool" ppm "$tmp/r.png" "$tmp/r.ppm"
        flags=(-quality 90 -optimize)
        [ "$format" = jpeg-progressive ] && flags+=(-progressive)
        cjpeg "${flags[@]}" -outfile "$out" "$tmp/r.ppm" ;;
      *) echo "render-assets: $g: unknown format $format for $out" >&2; exit 1 ;;
    esac
    count=$((count + 1))
  done < "tools/art/$g/manifest.tsv"
done
echo "render-assets: $count pictures rendered"
