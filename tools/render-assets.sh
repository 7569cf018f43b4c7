#!/usr/bin/env bash
# Renders every picture named in tools/art/*/manifest.tsv into its exact format and size, and
# again at twice its width and height as name@2x.ext beside it, for high-density screens.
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
# render SVG OUT FORMAT WIDTH HEIGHT
render() {
  rsvg-convert -w "$4" -h "$5" "$1" -o "$tmp/r.png"
  case "$3" in
    png|png-interlaced) "$tool" "$3" "$tmp/r.png" "$2" ;;
    jpeg-progressive|jpeg-baseline)
      "$tool" ppm "$tmp/r.png" "$tmp/r.ppm"
      local flags=(-quality 90 -optimize)
      [ "$3" = jpeg-progressive ] && flags+=(-progressive)
      cjpeg "${flags[@]}" -outfile "$2" "$tmp/r.ppm" ;;
    *) echo "render-assets: $g: unknown format $3 for $2" >&2; exit 1 ;;
  esac
  count=$((count + 1))
}
for g in "${groups[@]}"; do
  while IFS=$'\t' read -r src out format width height; do
    [[ -z "$src" || "$src" == \#* ]] && continue
    mkdir -p "$(dirname "$out")"
    render "tools/art/$g/$src" "$out" "$format" "$width" "$height"
    # The window icons come in sizes of their own, each drawn for its size.
    case "$(basename "$out")" in
      icon-*) ;;
      *) render "tools/art/$g/$src" "${out%.*}@2x.${out##*.}" "$format" $((2 * width)) $((2 * height)) ;;
    esac
  done < "tools/art/$g/manifest.tsv"
done
echo "render-assets: $count pictures rendered"
