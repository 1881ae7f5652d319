#!/usr/bin/env bash
# Builds everything and runs every test:
#   build/        g++, warnings as errors, every test (the end-to-end suite
#                 under Xvfb included)
#   build-asan/   all but the end-to-end tests under AddressSanitizer and
#                 UndefinedBehaviorSanitizer
#   build-tsan/   the platform's and the SDL front end's tests under
#                 ThreadSanitizer
#   build-clang/  clang, warnings as errors, all but the end-to-end tests
#   build-nosdl/  no window code at all: the platform and game tests
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs="$(nproc)"

configure() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  if ! cmake -S . -B "$dir" -DBUILD_TESTING=ON "$@" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    exit 1
  fi
}

configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTH_SDL=ON -DVORTH_BENCH=ON -DVORTH_SANITIZE= -DVORTH_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --no-tests=error

configure build-asan -DVORTH_WERROR=ON -DVORTH_SANITIZE=address,undefined -DVORTH_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure --no-tests=error -LE e2e

configure build-tsan -DVORTH_WERROR=ON -DVORTH_SANITIZE=thread -DVORTH_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target platform_tests sdl_tests
ctest --test-dir build-tsan -j "$jobs" --output-on-failure --no-tests=error -L 'platform|sdl'

configure build-clang -DCMAKE_CXX_COMPILER=clang++ -DVORTH_WERROR=ON -DVORTH_BENCH=ON -DVORTH_SANITIZE=
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang -j "$jobs" --output-on-failure --no-tests=error -LE e2e

configure build-nosdl -DVORTH_SDL=OFF -DVORTH_WERROR=ON -DVORTH_BENCH=ON -DVORTH_SANITIZE=
cmake --build build-nosdl -j "$jobs"
ctest --test-dir build-nosdl -j "$jobs" --output-on-failure --no-tests=error
