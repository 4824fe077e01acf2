#!/usr/bin/env bash
# CPU time of a clean release build of the player (user + system seconds of every compiler and linker
# run), printed beside its limit. Slow (a whole build) and dependent on what else the machine does, so
# it is not part of CI: run it on a quiet machine. Usage: build-time.sh [LIMIT] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-700}
jobs=${2:-$(nproc)}

./scripts/install-deps.sh
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF >/dev/null
/usr/bin/time -f "%U %S %e" -o "$build/time" cmake --build "$build" -j "$jobs" --target game_app > "$build/log" ||
    { tail -40 "$build/log"; exit 1; }
read -r user sys wall < "$build/time"
warnings=$(grep -c "warning:" "$build/log" || true)
cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')
echo "release build of the player: $cpu CPU-s, ${wall} s on $jobs jobs, $warnings warnings (limit $limit CPU-s, no warning)"
[ "$cpu" -le "$limit" ] && [ "$warnings" -eq 0 ]
