#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (the journal's among them) and
# the picture decoders with clang, libFuzzer and the address and
# undefined-behaviour sanitizers in build-fuzz/, then runs one.
# Usage: scripts/fuzz.sh catalogue|settings|picture|journal SECONDS
# The kept regression inputs run first; a fault found exits non-zero and
# leaves the input in build-fuzz/crashes/ (add it to fuzz/regressions/TARGET).
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
seconds=$2
build=build-fuzz

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DVARDEL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" --target "fuzz_$target" fuzz_seeds

# Fonts the metafiles' text loads stay cached for the life of the process.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"

corpus="$build/corpus/$target"
mkdir -p "$corpus" "$build/crashes"
"$build/fuzz/fuzz_seeds" "$target" "$corpus"
if [ "$target" = catalogue ]; then
  cp tests/fixtures/*.vrd "$corpus/"
fi

mapfile -t kept < <(find "fuzz/regressions/$target" -type f ! -name .keep)
if [ ${#kept[@]} -gt 0 ]; then
  "$build/fuzz/fuzz_$target" "${kept[@]}"
fi

"$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$build/crashes/$target-" "$corpus"
