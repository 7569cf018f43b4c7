# Shell functions for the sound scripts, sourced from the top of the tree once
# build-tools/wavcheck and build-tools/loudness exist; they need $tmp, a scratch folder.

# measure FILE: loads wavcheck's "key value" lines into the array m
declare -A m
measure() {
  local key value
  m=()
  while read -r key value; do m[$key]=$value; done < <(build-tools/wavcheck "$1")
}

# loud NAME FILE GAIN_DB [--loop]: loads the loudness tool's "key value" lines into the
# array NAME (declared by the caller)
loud() {
  local -n into=$1
  local key value
  into=()
  while read -r key value; do into[$key]=$value; done < <(build-tools/loudness --gain "$3" "${@:4}" "$2")
}

# decoded FILE: prints the name of a 16-bit WAV file of its samples
decoded() {
  local out=$tmp/decoded/${1//\//_}.wav
  mkdir -p "$tmp/decoded"
  case "$1" in
    *.wav) echo "$1"; return ;;
    *.mp3) lame --quiet --decode "$1" "$out" < /dev/null ;;
    # The loudness meter reads 44.1 kHz, the rate the mixer plays everything at.
    *.ogg) sox "$1" -b 16 -r 44100 "$out" < /dev/null ;;
    *) echo "no decoder for $1" >&2; return 1 ;;
  esac
  echo "$out"
}

# volume NAME VAR: sets VAR to a player's volume in dB, from the audio sources, which set it
# as a percentage of the mixer's full volume of 128; empty when they do not say
volume() {
  local percent
  percent=$(sed -nE "s/.*$1 = MIX_MAX_VOLUME \* ([0-9]+) \/ 100.*/\1/p" src/audio/*.cpp | head -1)
  if [ -z "$percent" ]; then
    printf -v "$2" '%s' ''
    return
  fi
  printf -v "$2" '%s' "$(awk -v p="$percent" 'BEGIN { printf "%.4f", 20 * log(int(128 * p / 100) / 128) / log(10) }')"
}

# player_gain PLAYERS: prints the volume in dB of the players (comma-separated) of a sound
player_gain() {
  if [[ ",$1," == *,MainForm.MediaPlayer1,* ]]; then echo "$music_db"; else echo "$effect_db"; fi
}
