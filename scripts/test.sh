#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# A packager's build, with neither tests nor benchmarks, must not need
# GoogleTest, Google Benchmark or Qt 6 Test: configure one where they cannot be
# found and check that the program would build (a dry run, seconds).
cmake -S . -B build-packager --no-warn-unused-cli -G Ninja \
  -DVARDEL_BUILD_TESTS=OFF -DVARDEL_BUILD_BENCHMARKS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >/dev/null
ninja -C build-packager -n vardel >/dev/null

cmake -S . -B build -G Ninja -DVARDEL_WERROR=ON
cmake --build build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

# The whole suite once more under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer: any report fails the test that made it.
cmake -S . -B build-asan -G Ninja -DVARDEL_WERROR=ON -DVARDEL_SANITIZE=ON \
  -DVARDEL_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan
(cd build-asan &&
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1 \
  LSAN_OPTIONS="suppressions=$PWD/../tests/sanitizers/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure)

# Each file reader and the picture decoders under the fuzzer for a short
# while; a fault found fails the run.
for target in catalogue settings journal picture; do
  bash scripts/fuzz.sh "$target" 20
done
