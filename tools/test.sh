#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: once in the normal build, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Tests and -Werror are switched on explicitly, so an
# earlier configuration of the same folders (tools/play.sh, a preset) cannot leave them out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" test
jobs=$(nproc)
"$root/tools/build.sh" build -DFERNHOLLOW_TESTS=ON -DFERNHOLLOW_WERROR=ON -DFERNHOLLOW_SANITIZE=OFF
(cd "$root/build" && ctest --output-on-failure --no-tests=error -j "$jobs")
"$root/tools/build.sh" build-asan -DFERNHOLLOW_TESTS=ON -DFERNHOLLOW_WERROR=ON -DFERNHOLLOW_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=Debug -DFERNHOLLOW_BUILD_ASSETS=OFF -DFERNHOLLOW_ASSET_DIR="$root/build/assets"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure --no-tests=error -j "$jobs")
