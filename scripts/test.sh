#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DVARDEL_WERROR=ON
cmake --build build
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure
cd ..
# Each file reader under the fuzzer for a short while; a fault found fails the run.
for target in catalogue settings; do
  bash scripts/fuzz.sh "$target" 20
done
