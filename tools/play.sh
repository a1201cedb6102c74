#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a desktop window. Arguments go to the game.
# Shares the build/ folder with tools/test.sh but builds only the program and its assets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
options=(-DFERNHOLLOW_WERROR=ON)
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A first configuration leaves the tests out, whose libraries playing does not need; one made by
# tools/test.sh keeps them.
[ -f "$root/build/CMakeCache.txt" ] || options+=(-DFERNHOLLOW_TESTS=OFF)
cmake -S "$root" -B "$root/build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$root/build" --target fernhollow asset_manifest
exec "$root/build/platform/fernhollow" "$@"
