#!/bin/sh
# Runs playtest ($1) and the game ($2) from a folder outside the source tree, as from a build folder anywhere. The tool
# still plays on the tree's assets; the game looks for them only beside itself and above, as a player's copy does.
set -eu
build=$(dirname "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# A program looks from its own path, so each is linked or copied, not pointed to. What the build makes comes along.
for program in "$1" "$2"; do ln "$program" . 2>/dev/null || cp "$program" .; done
ln -s "$build/generated" generated

if ./"$(basename "$2")" --version >said 2>&1; then fail "the game started without assets: $(cat said)"; fi
grep -q 'There is no folder "assets"' said || fail "the game said: $(cat said)"

printf 'launch\nuntil visible(LobbyView.btnStart) == true\n' | ./"$(basename "$1")" - || fail "playtest found no assets"
