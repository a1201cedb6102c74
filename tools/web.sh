#!/usr/bin/env bash
# The browser build: tools/web.sh build | serve [PORT] | test
#   build  the static site in build-web/site (one folder with index.html), from the native build's assets
#   serve  serves that folder on 127.0.0.1 (default port 8080) for a try
#   test   installs what the browser tests need, builds, and runs them in headless Chromium
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$root/build-web/site
# The native build whose assets, icons and runner the site and its tests use (CI passes its Release tree).
native=${FERNHOLLOW_NATIVE_BUILD:-$root/build}
# Debian's emscripten finds its optimizer's JavaScript modules (acorn) here, whatever node is first on PATH.
export NODE_PATH=/usr/share/nodejs
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}

install() {
  local missing=()
  for package in "$@"; do dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package"); done
  ((${#missing[@]} == 0)) && return
  local sudo=()
  ((EUID != 0)) && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${missing[@]}" >/dev/null
}

build() {
  install emscripten libfmt-dev libstb-dev nlohmann-json3-dev
  # The assets and icons come from the native build's asset step (no program needed for them).
  if [[ ! -f $native/assets/fernhollow_icon.png || ! -d $native/icons ]]; then
    "$root/tools/setup.sh"
    "$root/tools/build.sh" "${native#"$root"/}"
  fi
  emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFERNHOLLOW_TESTS=OFF \
    -DFERNHOLLOW_WERROR=ON -DFERNHOLLOW_ASSET_DIR=/assets -DFERNHOLLOW_WEB_ASSETS="$native/assets" \
    -DFERNHOLLOW_WEB_ICONS="$native/icons" >/dev/null
  cmake --build "$root/build-web"
  echo "the site is in $site"
}

serve() {
  local port=${1:-8080}
  [[ -f $site/index.html ]] || build
  echo "Fernhollow at http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
}

run_tests() {
  install chromium
  build
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  (cd "$root/tests/web" && FERNHOLLOW_SITE="$site" FERNHOLLOW_NATIVE="$native/platform/fernhollow" \
    node --test --test-concurrency=1 ./*.test.mjs)
}

case ${1:-} in
  build) build ;;
  serve) serve "${2:-}" ;;
  test) run_tests ;;
  *) echo "usage: tools/web.sh build | serve [PORT] | test" >&2; exit 2 ;;
esac
