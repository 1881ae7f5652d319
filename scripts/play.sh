#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
log=build/configure.log
mkdir -p build
if ! cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DVORTH_SDL=ON -DVORTH_BENCH=OFF \
  -DVORTH_SANITIZE= -DVORTH_WERROR=OFF >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
cmake --build build -j "$(nproc)" --target vorthandrelmiquax
exec ./build/vorthandrelmiquax
