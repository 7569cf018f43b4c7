#!/bin/sh
# Starts the game with its installed picture and sound tree as the working directory, so it
# runs the same from a desktop menu, a terminal in any folder, or a relocated install.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../share/games/lagunov" || exit 1
exec "$here/../libexec/lagunov/lagunov" "$@"
