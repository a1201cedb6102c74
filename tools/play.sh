#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a desktop window. Arguments go to the game.
# Shares the build/ folder with tools/test.sh but builds only the program and its assets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build" -G Ninja "${launcher[@]}" -DFERNHOLLOW_WERROR=ON >/dev/null
cmake --build "$root/build" --target fernhollow asset_manifest
exec "$root/build/platform/fernhollow" "$@"
