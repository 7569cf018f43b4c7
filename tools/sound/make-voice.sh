#!/usr/bin/env bash
# Makes the voice's group of the sound manifest: every spoken clip, by Festival's Czech voice,
# levelled to the answer sounds (which is the manifest's loudness for the group).
# Usage: tools/sound/make-voice.sh ROOT FILE NAME LUFS, as make-sounds.sh calls it.
set -euo pipefail
root=$1
file=$2
python3 "$(dirname "$0")/voice/render.py" "$root/$(dirname "$file")" > /dev/null
