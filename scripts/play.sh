#!/usr/bin/env bash
# Installs what Bistro needs, builds it and starts the game. With no display it plays headless and
# writes screenshots to out/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc 2>/dev/null || echo 4)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target bistro

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/bistro "$@"
fi
mkdir -p out/screenshots
echo "No display found: playing headless, screenshots go to out/screenshots/"
exec build/release/src/bistro --headless --frames 600 --screenshot out/screenshots/last.png "$@"
