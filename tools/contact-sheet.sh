#!/usr/bin/env bash
# Renders every picture of the game, built-in and run-time, on one page for review.
# Usage: tools/contact-sheet.sh [OUT.png]   (default: build/contact-sheet.png)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/contact-sheet.png}
mkdir -p "$(dirname "$out")"
cd "$top"
files=(src/pictures/builtin/*.jpg src/pictures/builtin/*.png
       assets/image/*.png assets/image/hodiny/*.png assets/image/hra/*.png assets/image/hra/*.jpg
       assets/image/encyklopedie/*.jpg)
# The @2x renderings repeat the same pictures at twice the size.
pictures=()
for f in "${files[@]}"; do [[ "$f" == *@2x.* ]] || pictures+=("$f"); done
files=("${pictures[@]}")
# A checkerboard behind each tile shows where pictures are transparent.
montage -label '%t\n%wx%h' -pointsize 11 \
  -texture pattern:checkerboard -geometry 200x200+6+6 -tile 8x "${files[@]}" "$out"
echo "contact-sheet: ${#files[@]} pictures on $out"
