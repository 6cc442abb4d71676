#!/usr/bin/env bash
# Installs what Bistro needs, builds it and starts the game.
# With a display it opens the game window (your own save, in $XDG_DATA_HOME/bistro). With none it
# plays the scripted demo off screen: a scripted player starts at the title and plays the first days
# as a new player meets them, in a fresh temporary data folder, and a picture of each screen it
# passes is written to out/demo/. Options are passed to bistro (see build/release/src/bistro --help),
# e.g. scripts/play.sh --demo-days 2 without a display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 4)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target bistro

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/bistro "$@"
fi

out=out/demo
echo "No display found: the scripted player plays the first days off screen; a picture of each screen goes to $out/"
mkdir -p "$out"
# Pictures of an earlier demo would mix with this one's.
find "$out" -maxdepth 1 -type f -name '[0-9][0-9]*-*.png' -delete
exec build/release/src/bistro --demo "$out" "$@"
