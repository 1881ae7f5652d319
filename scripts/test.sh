#!/usr/bin/env bash
# Builds everything and runs every test: the plain build (warnings as
# errors, end-to-end suite under Xvfb included), all tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the platform's and
# the SDL front end's tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVORTH_SDL=ON -DVORTH_BENCH=ON \
  -DVORTH_SANITIZE= -DVORTH_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error

cmake -S . -B build-asan -DVORTH_WERROR=ON -DVORTH_SANITIZE=address,undefined -DVORTH_BENCH=OFF -DBUILD_TESTING=ON >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure --no-tests=error -LE e2e

cmake -S . -B build-tsan -DVORTH_WERROR=ON -DVORTH_SANITIZE=thread -DVORTH_BENCH=OFF -DBUILD_TESTING=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target platform_tests sdl_tests
ctest --test-dir build-tsan -j "$jobs" --output-on-failure --no-tests=error -L 'platform|sdl'
