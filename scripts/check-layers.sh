#!/usr/bin/env bash
# Checks which way the code includes: the engine and platform include nothing of the game, foundation
# includes only the engine and platform, and no game subsystem includes the puzzles (the content, the
# tests and the benchmarks place and test them). Prints every include that breaks a rule and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0
report() {  # rule, offending lines
    [ -n "$2" ] || return 0
    echo "layers: $1:"
    echo "$2" | sed 's/^/  /'
    failed=1
}
includes() {  # pattern, folders...: "file:#include ..." lines
    local pattern=$1
    shift
    grep -rE "^#include \"$pattern/" "$@" --include='*.h' --include='*.cpp' || true
}

game='(foundation|logic|player|objects|progress|puzzles|frontend|services)'
middle='(logic|player|objects|progress|puzzles|frontend|services)'
report "the engine and platform include nothing of the game" "$(includes "$game" src/engine src/platform)"
report "foundation includes only the engine and platform" "$(includes "$middle" src/foundation)"
report "no game subsystem includes the puzzles" \
    "$(includes puzzles src/foundation src/logic src/player src/objects src/progress src/frontend src/services)"
[ "$failed" -eq 0 ] && echo "layers: every include goes the allowed way"
exit "$failed"
