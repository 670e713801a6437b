#!/usr/bin/env bash
# Cross-builds libjpeg (static) for mingw-w64 from Debian's libjpeg-turbo source package.
# Usage: build-libjpeg.sh PREFIX TOOLCHAIN_FILE   (skips all work when PREFIX holds the library)
set -euo pipefail
prefix=$(realpath -m "$1")
toolchain=$(realpath "$2")
[ -f "$prefix/lib/libjpeg.a" ] && exit 0

# Several build folders may set up at once: one builds, the others wait for it.
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/lib/libjpeg.a" ] && exit 0

work="$prefix.src"
rm -rf "$work" && mkdir -p "$work"
cd "$work"
echo "Fetching and cross-building libjpeg-turbo (static, $(basename "$toolchain" .cmake))..."
apt-get source -qq --download-only libjpeg-turbo >/dev/null 2>&1 || apt-get source --download-only libjpeg-turbo
dpkg-source -x --no-check ./libjpeg-turbo_*.dsc src >/dev/null
cmake -S src -B obj -G Ninja -DCMAKE_BUILD_TYPE=Release -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="-ffile-prefix-map=$work/=" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=ON >/dev/null
cmake --build obj >/dev/null
cmake --install obj >/dev/null
rm -rf "$work"
