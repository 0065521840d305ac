#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the libFuzzer target over the text helpers (tests/fuzz/) with clang
# into build-fuzz/ and runs it for a bounded time. A crash, a sanitizer
# report or a difference from the reference fails the run. The time can be
# raised for a longer search: ZORVIK_FUZZ_SECONDS=3600 bash tests/fuzz/run.sh
#
# The test command's stage "fuzz". Run alone, from anywhere:
#     bash tests/fuzz/run.sh
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
# The release's own clang (14 on Debian 12, 19 on Debian 13), whose compiler
# brings no libFuzzer of its own; its runtime libraries do. make runs the
# build that CMake writes.
zorvik_install cmake make clang libclang-rt-dev

seconds=${ZORVIK_FUZZ_SECONDS:-60}
build="$ZORVIK_ROOT/build-fuzz"

zorvik_configure "$build" -S "$ZORVIK_ROOT/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None
cmake --build "$build" --parallel "$(nproc)"

# The corpus grows across runs on one machine; CI starts from nothing.
mkdir -p "$build/corpus" "$build/artifacts"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# Texts up to 512 bytes: well past the 255 that the helpers' counts reach,
# and short enough for the quadratic reference search to stay fast.
status=0
"$build/fuzz_ustringi" -max_total_time="$seconds" -max_len=512 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/" "$build/corpus" >"$build/fuzz.log" 2>&1 || status=$?

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz.log")
if ((status != 0)); then
    grep -v -E '^#[0-9]+' "$build/fuzz.log" | tail -n 60
    echo "Fuzzing: FAILED (status $status) after ${executions:-an unknown number of} executions;" \
        "replay with: $build/fuzz_ustringi $build/artifacts/<file named above>"
    exit 1
fi
grep '^stat::' "$build/fuzz.log"
echo "Fuzzing: $executions executions in $seconds s, no crash and no difference"
