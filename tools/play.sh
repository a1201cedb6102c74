#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a desktop window. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" build -DFERNHOLLOW_TESTS=OFF
exec "$root/build/platform/fernhollow" "$@"
