#!/usr/bin/env bash
# Installs what is missing, builds the player with the release preset and plays the sample content headlessly:
# the sample script from a fresh start into the chapter; any options are passed to the player.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target game_app
if [ $# -eq 0 ]; then
  set -- --script content/scripts/play_through.txt --data-dir game-data
fi
./build/release/game "$@"
