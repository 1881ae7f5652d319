#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVORTH_SDL=ON -DVORTH_BENCH=ON \
  -DVORTH_SANITIZE= -DVORTH_WERROR=OFF >/dev/null
cmake --build build -j "$(nproc)" --target vorthandrelmiquax
exec ./build/vorthandrelmiquax
