#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVORTH_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target vorthandrelmiquax
exec ./build/vorthandrelmiquax
