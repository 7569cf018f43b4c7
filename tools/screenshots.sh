#!/usr/bin/env bash
# Takes docs/screenshot-*.png from the built program in a private X server.
# Usage: tools/screenshots.sh [BUILD_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
cd "$root/tests/e2e"
LAGUNOV_PROGRAM="$build/lagunov" LAGUNOV_SOURCE_DIR="$root" PYTHONDONTWRITEBYTECODE=1 \
  python3 screenshots.py "$root/docs"
ls -l "$root"/docs/screenshot-*.png
