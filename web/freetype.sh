#!/usr/bin/env bash
# Builds FreeType for WebAssembly from Debian's own source package, the same version and
# patches as the native build's libfreetype6, so that the page renders the same glyphs.
# Leaves headers and libfreetype.a in build-web/freetype/install; quiet when they are there.
#   web/freetype.sh
# The source comes through a private deb-src list (apt's Dir:: options), so the machine's own
# apt configuration is left alone and no root is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD/build-web/freetype
install=$root/install
[ -f "$install/lib/libfreetype.a" ] && exit 0

version=$(dpkg-query -W -f='${source:Version}' libfreetype6 2>/dev/null || true)
if [ -z "$version" ]; then
  echo "web/freetype.sh: libfreetype6 is not installed (script/bootstrap installs it)" >&2
  exit 1
fi
echo "Building FreeType $version for WebAssembly in $root"
apt_dir=$root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/parts" "$root/source"
# The source of the suites the machine's own Debian packages come from: its apt sources signed
# by Debian's archive key, as deb-src.
: >"$apt_dir/sources.list"
for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$list" ] || continue
  grep -q debian-archive-keyring "$list" 2>/dev/null || [ "$list" = /etc/apt/sources.list ] || continue
  sed -n 's/^deb \(.*\)/deb-src \1/p' "$list" >>"$apt_dir/sources.list"
done
for sources in /etc/apt/sources.list.d/*.sources; do
  [ -f "$sources" ] || continue
  awk 'BEGIN { RS = ""; ORS = "\n\n" } /debian-archive-keyring/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$sources" >"$apt_dir/parts/$(basename "$sources")"
done
apt_options=(
  -o Dir::Etc::SourceList="$apt_dir/sources.list"
  -o Dir::Etc::SourceParts="$apt_dir/parts"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
  -o APT::Sandbox::User=root
)
source_dir=$(ls -d "$root"/source/freetype-*/ 2>/dev/null | head -n 1 || true)
if [ -z "$source_dir" ]; then
  apt-get "${apt_options[@]}" update -qq
  (cd "$root/source" && apt-get "${apt_options[@]}" source -qq "freetype=$version" >/dev/null)
  source_dir=$(ls -d "$root"/source/freetype-*/ | head -n 1)
fi

# Debian builds without bzip2 and HarfBuzz; the page needs no compressed fonts, PNG glyphs or
# WOFF2 either. FreeType's own zlib copy stays for gzip-compressed fonts.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$source_dir" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$install" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
  -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE >/dev/null
cmake --build "$root/build" -- -j6 >/dev/null
cmake --install "$root/build" >/dev/null
echo "FreeType for WebAssembly: $install"
