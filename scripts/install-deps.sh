#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages only.
# Idempotent and quiet when everything is already there.
set -euo pipefail

packages=(cmake g++ ninja-build libgtest-dev googletest libjpeg-dev
          g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
          nasm
          wine wine32:i386 wine64 xvfb xauth x11-utils xdotool imagemagick
          clang clang-format clang-tidy libclang-rt-14-dev python3 dpkg-dev
          chromium
          libvulkan1:i386 mesa-vulkan-drivers:i386 libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386
          "mesa-vulkan-drivers:$(dpkg --print-architecture)" vulkan-tools mesa-utils
          python3-scipy)  # the statistics tests' reference (scipy.stats), for tests only

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

need_update=0
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  sudo_if_needed dpkg --add-architecture i386
  need_update=1
fi

# A source entry for libjpeg-turbo's Debian source package, derived from the binary entries so no
# mirror is named here.
src_list=/etc/apt/sources.list.d/vantrel-src.sources
if [ ! -f "$src_list" ]; then
  for f in /etc/apt/sources.list.d/debian.sources; do
    [ -f "$f" ] && sed 's/^Types: deb$/Types: deb-src/' "$f" | sudo_if_needed tee "$src_list" >/dev/null
  done
  if [ ! -f "$src_list" ] && [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
      | sudo_if_needed tee /etc/apt/sources.list.d/vantrel-src.list >/dev/null
  fi
  need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  echo "Installing: ${missing[*]:-(package lists only)}"
  export DEBIAN_FRONTEND=noninteractive
  sudo_if_needed apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    sudo_if_needed apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi
