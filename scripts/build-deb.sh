#!/usr/bin/env bash
# Builds the Debian package from this tree with Debian's own tools
# (dpkg-buildpackage over debian/), then checks it with lintian, which must
# report no error and no warning. The tree is copied into <work-folder> first,
# so the build's leftovers (debian/aubade, obj-*, the .changes beside the
# source) never land in the tree; the package goes to <output-folder>, and its
# path is the last line printed.
# Usage: scripts/build-deb.sh <work-folder> <output-folder> [jobs]
# The build uses ccache when CMAKE_CXX_COMPILER_LAUNCHER names it (CMake takes
# the launcher from the environment), with the cache in CCACHE_DIR, or in
# <work-folder>/ccache when that is unset.
set -euo pipefail
export LC_ALL=C
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(cd "$here/.." && pwd)

[ $# -ge 2 ] || { echo "usage: build-deb.sh <work-folder> <output-folder> [jobs]" >&2; exit 2; }
mkdir -p -- "$1" "$2"
work=$(cd -- "$1" && pwd)
output=$(cd -- "$2" && pwd)
jobs=${3:-$(nproc)}

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
tree=$work/aubade-$version
deb=aubade_${version}_$arch.deb

# The files of the tree, without the version control's, the build folders,
# the work and output folders, or what an earlier package build left.
skip=()
for folder in "$work" "$output"; do
  case "$folder/" in "$source_dir"/*) skip+=("--exclude=./${folder#"$source_dir"/}") ;; esac
done
rm -rf -- "$tree" "$work"/aubade_*
mkdir -p -- "$tree"
tar -C "$source_dir" --exclude-vcs --exclude='./build*' --exclude=./dist --exclude='./obj-*' "${skip[@]}" \
  --exclude=./debian/.debhelper --exclude=./debian/aubade --exclude=./debian/files \
  --exclude='./debian/*.substvars' --exclude='./debian/*debhelper*' -cf - . | tar -C "$tree" -xf -

if [ "${CMAKE_CXX_COMPILER_LAUNCHER:-}" = ccache ]; then
  export CCACHE_DIR=${CCACHE_DIR:-$work/ccache} CCACHE_BASEDIR=${CCACHE_BASEDIR:-$work}
fi
export DEB_BUILD_OPTIONS="parallel=$jobs nocheck noautodbgsym${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
(cd "$tree" && dpkg-buildpackage --build=binary --no-sign) >"$work/build.log" 2>&1 ||
  { tail -n 60 "$work/build.log" >&2; echo "build-deb: dpkg-buildpackage failed; see $work/build.log" >&2; exit 1; }

# Errors and warnings fail; what lintian only notes (info, pedantic) does not.
lintian --fail-on error,warning --tag-display-limit 0 "$work/$deb" >&2 ||
  { echo "build-deb: lintian found errors or warnings in $deb" >&2; exit 1; }

cp -f -- "$work/$deb" "$output/$deb"
printf '%s\n' "$output/$deb"
