#!/usr/bin/env bash
# Installs what is missing, builds the release preset and plays the sample content headlessly.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
./build/release/game "$@"
