#!/bin/sh
# Instructions a steady frame and a load take, exactly: runs bench_frame (or another benchmark with
# counted stretches, bench/counted_stretch.h) under callgrind (only the
# timed stretches counted, each case dumped on its own) and prints each case's count.
#   bench/callgrind_frames.sh [path of bench_frame] [benchmark filter]
set -e
bench=${1:-build/default/bench_frame}
filter=${2:-.}
out=$(mktemp -d)
valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
    "$bench" --benchmark_filter="$filter" >/dev/null 2>"$out/valgrind.log" || {
    cat "$out/valgrind.log"; exit 1; }
for part in "$out"/cg.*.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$part")
    total=$(sed -n 's/^summary: //p' "$part")
    frames=$(echo "$name" | sed -n 's/.*frames=\([0-9]*\).*/\1/p')
    if [ -n "$frames" ]; then
        echo "$name: $((total / frames)) instructions a frame"
    else
        echo "$name: $total instructions"
    fi
done
rm -rf "$out"
