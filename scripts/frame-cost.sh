#!/usr/bin/env bash
# The steady frame's cost in instructions, counted by callgrind (deterministic, whatever else the machine
# does): each content script that ends in the chapter is played, then left idle, once for 1000 frames
# past its end and once for 3000; the cost is the difference of the two totals over the 2000 frames.
# Fails when a script's cost is above the limit. Usage: frame-cost.sh [LIMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-7500}
scripts=(play_through.txt boiler.txt chest.txt powers.txt)

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target game_app > "${TMPDIR:-/tmp}/frame-cost-build.log" || { tail -40 "${TMPDIR:-/tmp}/frame-cost-build.log"; exit 1; }
player=build/release/game

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of SCRIPT with IDLE more frames after it, in a fresh data folder; the player plays a script's
# frames and 120 more, so the idle line asks for 120 fewer. Leaves the total in $work/NAME.IDLE.ir.
play() {
    local script=$1 idle=$2
    local run="$work/$script.$idle"
    mkdir -p "$run/data"
    { cat "content/scripts/$script"; printf '\nframes %d\n' $((idle - 120)); } > "$run/script.txt"
    if ! valgrind --tool=callgrind --callgrind-out-file="$run/callgrind.out" \
        "$player" --script "$run/script.txt" --data-dir "$run/data" > "$run/trace" 2> "$run/valgrind.log"; then
        echo "frame-cost: $script failed under callgrind:"
        tail -20 "$run/valgrind.log"
        return 1
    fi
    awk '$1 == "summary:" { print $2 }' "$run/callgrind.out" > "$work/$script.$idle.ir"
}

pids=()
for script in "${scripts[@]}"; do
    for idle in 1000 3000; do
        play "$script" "$idle" &
        pids+=($!)
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ $status -eq 0 ] || exit 1

failed=0
for script in "${scripts[@]}"; do
    short=$(cat "$work/$script.1000.ir")
    long=$(cat "$work/$script.3000.ir")
    cost=$(( (long - short) / 2000 ))
    if [ "$cost" -gt "$limit" ]; then
        echo "frame-cost: $script: $cost instructions a steady frame, above the limit of $limit"
        failed=1
    else
        echo "frame-cost: $script: $cost instructions a steady frame (limit $limit)"
    fi
done
exit $failed
