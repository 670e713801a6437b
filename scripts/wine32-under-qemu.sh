#!/usr/bin/env bash
# Makes 32-bit Wine usable on a kernel that cannot execute 32-bit code: Wine's i386 loader runs
# under qemu's user-mode emulator. Prints the folder to put first on PATH (it holds `wine`).
#   scripts/wine32-under-qemu.sh <folder of our own, e.g. build/deps/wine32-qemu>
#
# Debian 12's own qemu-user is far too slow for Wine (it ignores MAP_FIXED_NOREPLACE, so Wine's
# address-space reservation loops for over a minute); the release's backports carry a qemu that
# works. It is fetched with a private apt configuration and unpacked into the folder: the system's
# apt sources and installed packages stay as they are, and no binfmt handler is registered.
set -euo pipefail

dir=$(realpath -m "$1")
wrapper="$dir/usr/lib/wine/wine"
if [ -x "$wrapper" ] && [ -x "$dir/qemu/usr/bin/qemu-i386" ] && grep -q -- --version "$wrapper"; then
  echo "$dir/bin"; exit 0
fi

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# A backports entry derived from the system's own Debian entry, so no mirror is named here.
. /etc/os-release
apt_dir="$dir/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
system_sources=/etc/apt/sources.list.d/debian.sources
if [ -f "$system_sources" ]; then
  # The first stanza is the main archive (the security archive carries no backports).
  awk -v suite="$VERSION_CODENAME-backports" '
    /^$/ { if (seen) exit } { seen = 1 }
    /^Suites:/ { print "Suites: " suite; next }
    /^Types:/ { print "Types: deb"; next }
    { print }' "$system_sources" >"$apt_dir/sources.list.d/backports.sources"
else
  grep -m1 -E '^deb .*debian/? ' /etc/apt/sources.list \
    | awk -v suite="$VERSION_CODENAME-backports" '{ $3 = suite; print }' >"$apt_dir/sources.list.d/backports.list"
fi
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
             -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "Debug::NoLocking=1")
# As root, apt would hand the download to its own user, which cannot write into our folder.
[ "$(id -u)" -ne 0 ] || apt_options+=(-o "APT::Sandbox::User=root")
echo "Fetching qemu-user from $VERSION_CODENAME-backports (32-bit Wine will run under emulation)..." >&2
apt-get -qq "${apt_options[@]}" update >&2
(cd "$apt_dir/archives" && apt-get -qq "${apt_options[@]}" download "qemu-user/$VERSION_CODENAME-backports" >&2)
rm -rf "$dir/qemu"
dpkg-deb -x "$(ls "$apt_dir"/archives/qemu-user_*.deb | head -n 1)" "$dir/qemu"
"$dir/qemu/usr/bin/qemu-i386" --version >/dev/null

# Wine re-executes its loader as "<folder of argv[0]>/wine" for every new Windows process, so the
# wrapper lives in a copy of Wine's layout: the real loader beside it, the rest linked.
mkdir -p "$dir/usr/lib/wine" "$dir/bin"
cp /usr/lib/wine/wine "$dir/usr/lib/wine/wine.i386"
ln -sfn /usr/lib/wine/wineserver "$dir/usr/lib/wine/wineserver"
ln -sfn /usr/lib/i386-linux-gnu "$dir/usr/lib/i386-linux-gnu"
ln -sfn /usr/share "$dir/usr/share"
# Without re-executing itself the loader takes every argument for a program, --version included.
cat >"$wrapper.tmp" <<EOF
#!/bin/sh
qemu="$dir/qemu/usr/bin/qemu-i386"
[ "\$*" = --version ] && exec "\$qemu" -L / "$dir/usr/lib/wine/wine.i386" --version
WINELOADERNOEXEC=1 exec "\$qemu" -L / -0 "$wrapper" "$dir/usr/lib/wine/wine.i386" "\$@"
EOF
chmod +x "$wrapper.tmp"
mv "$wrapper.tmp" "$wrapper"
ln -sfn "$wrapper" "$dir/bin/wine"
ln -sfn /usr/lib/wine/wineserver "$dir/bin/wineserver"
echo "$dir/bin"
