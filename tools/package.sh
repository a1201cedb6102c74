#!/usr/bin/env bash
# Builds the Release Debian package as a packager would (GCC, no -Werror, no tests), reusing the assets of
# the build/ tree when it has them, validates its desktop entry and AppStream metainfo, and checks the
# package with lintian.
#   tools/package.sh [DIR]   (default build-release; the .deb lands in DIR)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-release}
"$root/tools/setup.sh" test
assets=()
if [ -f "$root/build/assets/manifest.txt" ]; then
  assets=(-DFERNHOLLOW_BUILD_ASSETS=OFF -DFERNHOLLOW_ASSET_DIR="$root/build/assets")
fi
"$root/tools/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DFERNHOLLOW_TESTS=OFF "${assets[@]}"
desktop-file-validate "$root"/packaging/*.desktop
appstreamcli validate --no-net --explain "$root/$dir"/*.metainfo.xml
(cd "$root/$dir" && rm -f fernhollow_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$root/$dir"/fernhollow_*.deb)
# Debian's checks of the package: any error or warning fails (informational notes are shown).
lintian --display-info --fail-on error,warning "$deb"
echo "$deb"
