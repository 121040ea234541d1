#!/usr/bin/env bash
# Instructions (callgrind, repeatable) and peak resident memory of whole runs
# of the programs against a static C program that writes one line.
# Usage: bench/run.sh [build-dir]   (default build/release)
set -euo pipefail
dir=${1:-build/release}
command -v valgrind >/dev/null || { echo "needs valgrind"; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (apt-get install time)"; exit 1; }

instr() {  # instruction count of one run: $1 program, $2 input
    local out
    out=$(mktemp)
    printf '%s' "$2" | valgrind --tool=callgrind --callgrind-out-file="$out" "$1" >/dev/null 2>"$out.log"
    awk '/^summary:/ {print $2}' "$out"
    rm -f "$out" "$out.log"
}

peak_kb() {  # peak resident set in KB, the largest of five runs
    local max=0 kb
    for _ in 1 2 3 4 5; do
        kb=$(printf '%s' "$2" | /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1)
        [ "$kb" -gt "$max" ] && max=$kb
    done
    echo "$max"
}

floor_i=$(instr "$dir/bench/bench_floor" "")
floor_m=$(peak_kb "$dir/bench/bench_floor" "")
printf '%-12s %12s %9s %10s %9s\n' program instructions ratio peak_KB ratio
printf '%-12s %12d %9s %10d %9s\n' floor "$floor_i" 1.00 "$floor_m" 1.00

row() {  # $1 name, $2 input
    local p="$dir/$1/$1"
    [ -x "$p" ] || return 0
    local i m
    i=$(instr "$p" "$2")
    m=$(peak_kb "$p" "$2")
    awk -v n="$1" -v i="$i" -v fi="$floor_i" -v m="$m" -v fm="$floor_m" \
        'BEGIN { printf "%-12s %12d %9.2f %10d %9.2f\n", n, i, i / fi, m, m / fm }'
}

row postrech ""
row infrech $'((2+3)*4)\n'
row funkrech $'((2+3)*(sin(pi/2)))\n'
row direktrech $'2*(3+4)-sin(pi/2)\n'
