#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once in the normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc)
"$root/tools/build.sh" build
(cd "$root/build" && ctest --output-on-failure -j "$jobs")
"$root/tools/build.sh" build-asan -DFERNHOLLOW_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DFERNHOLLOW_BUILD_ASSETS=OFF -DFERNHOLLOW_ASSET_DIR="$root/build/assets"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$jobs")
