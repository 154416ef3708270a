#!/bin/sh
# Starts the game given as $1 the way a player does, on the display that ctest provides, from a foreign folder.
set -eu
source=$(cd "$(dirname "$0")/../.." && pwd)
folder=$(mktemp -d)
running=
trap '[ -z "$running" ] || kill "$running"; rm -rf "$folder"' EXIT
cd "$folder"

# The game beside its assets, as a player has it, wherever the build folder lies.
mkdir game
ln "$1" game/ 2>/dev/null || cp "$1" game/
ln -s "$source/assets" game/assets
ln -s "$(dirname "$1")/generated" game/generated
game=$folder/game/$(basename "$1")

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command fails, and says one line that contains the text.
refuses() {
    text=$1
    shift
    if timeout 60 "$@" >said 2>&1; then fail "$* succeeded"; fi
    [ "$(wc -l <said)" = 1 ] && grep -q -- "$text" said || fail "$* said: $(cat said)"
}

"$game" --help | grep -q -- --save-dir || fail "no help"
"$game" --version | grep -q '^Brackwater [0-9]' || fail "no version"
refuses --bogus "$game" --bogus
refuses WIDTHxHEIGHT "$game" --size 100x
refuses absent.json "$game" --remote-config absent.json
refuses "is a folder" "$game" --remote-config .
refuses "name is empty" env XDG_DATA_HOME="$folder/data" "$game" --save-dir ""
refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --save-dir save
refuses "save folder" "$game" --save-dir /dev/null/save

mkdir save
echo junk >save/save.sqlite
"$game" --save-dir save --size 207x448 2>log &
running=$!
timeout 60 sh -c 'until grep -q damaged log; do sleep 0.1; done' || fail "no word of the damaged save: $(cat log)"
refuses "already running" "$game" --save-dir save

kill "$running"
status=0
wait "$running" || status=$?
running=
[ "$status" = 0 ] || fail "the game ended with $status: $(cat log)"
grep -q junk save/save.sqlite.damaged-1 || fail "the damaged save was not kept"
