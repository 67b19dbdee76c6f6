#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch root and checks what a
# machine would get: the command and its version, the declared dependencies, the units, and a
# trial run of the installed program on the demo installation.
# Usage: package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
source_dir=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorrin-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/quorrin_*.deb)
info=$(dpkg-deb -I "$deb")
for dependency in imagemagick fonts-dejavu-core libxml2 libcurl libzip libgmime libqt6widgets6; do
  grep -q "^ Depends:.*$dependency" <<<"$info" || fail "no dependency on $dependency"
done
contents=$(dpkg-deb -c "$deb")
grep -q './usr/share/doc/quorrin/Quorrin.ini.example' <<<"$contents" || fail "no example configuration"

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/quorrin usr/lib/quorrin/quorrin lib/systemd/system/quorrin@.service \
            lib/systemd/system/quorrin@.timer etc/quorrin/quorrin.env; do
  [ -e "$root/$file" ] || fail "$file is not installed"
done
[ "$(readlink "$root/usr/lib/quorrin/Quorrin.ini")" = /etc/quorrin/Quorrin.ini ] ||
  fail "the program does not find its configuration in /etc/quorrin"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quorrin" --version)
[ "$version" = "Quorrin 1.15.7.30" ] || fail "--version printed '$version'"

if command -v systemd-analyze >/dev/null; then
  mkdir -p "$scratch/units"
  sed "s#/usr/bin/quorrin#$root/usr/bin/quorrin#; s#/etc/quorrin#$root/etc/quorrin#" \
    "$root/lib/systemd/system/quorrin@.service" >"$scratch/units/quorrin@.service"
  cp "$root/lib/systemd/system/quorrin@.timer" "$scratch/units/"
  SYSTEMD_LOG_LEVEL=err systemd-analyze verify "$scratch/units/quorrin@largus.timer" ||
    fail "systemd-analyze rejects the units"
fi

# The installed program, with the demo installation around it, on a trial run: nothing can be
# sent (no server listens), yet everything is written as in a real run.
app=$scratch/app
mkdir -p "$app" "$scratch/c" "$scratch/win/TEMP"
cp "$root/usr/lib/quorrin/quorrin" "$app/"
cp "$source_dir/sample/Quorrin.ini" "$app/"
cp -r "$source_dir/sample/projects" "$scratch/c/"
set +e
(cd "$app" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  QUORRIN_DRIVE_C="$scratch/c" Windir="$scratch/win" TEMP="$scratch/win/TEMP" \
  ./quorrin --dry-run --report="$scratch/report.json" largus >"$scratch/memo" 2>&1)
status=$?
set -e
[ "$status" = 0 ] || { cat "$scratch/memo" >&2; fail "the trial run exited with $status"; }
grep -q "Essai" "$scratch/win/TEMP/TessilonLARGUS.log" || fail "the journal does not say it was a trial"
find "$scratch/win" -ipath '*/argus/*.csv' | grep -q . || fail "the trial run wrote no feed"
grep -q '"dryRun": true' "$scratch/report.json" || fail "no report of the trial run"
echo "package test: $(basename "$deb") installs and runs"
