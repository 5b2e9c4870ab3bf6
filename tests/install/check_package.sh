#!/bin/sh
# check_package.sh BUILD SCRATCH FILES: builds the Debian package with cpack -G DEB into
# SCRATCH and checks its contents (the files in FILES, under /usr), its
# dependencies, and that lintian finds neither an error nor a warning in it. Quiet on
# success.
set -eu
build=$1 scratch=$2 files=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
    echo "check_package: $*" >&2
    exit 1
}

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch") \
    >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
set -- "$scratch"/vorlentia_*.deb
[ -f "$1" ] || fail "cpack made no vorlentia_*.deb"
package=$1

dpkg-deb -c "$package" | awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' |
    LC_ALL=C sort >"$scratch/contents.txt"
LC_ALL=C sort "$files" | diff -u - "$scratch/contents.txt" >&2 ||
    fail "the package's files differ from the list (- expected, + packaged)"

depends=$(dpkg-deb -f "$package" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
    echo "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
for toolkit in libmotif libxaw tk8; do
    ! echo "$depends" | grep -q "$toolkit" || fail "Depends holds $toolkit: $depends"
done
[ "$(dpkg-deb -f "$package" Suggests)" = "libmotif-dev, libxaw7-dev, tk8.6, uil, libmrm4" ] ||
    fail "Suggests is not the three toolkits, uil and Mrm: $(dpkg-deb -f "$package" Suggests)"

command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"
lintian --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian finds fault with the package"; }

# The packaged programs, stripped, still run.
dpkg-deb -x "$package" "$scratch/unpacked"
for program in vorlentia vorlentia-gen; do
    "$scratch/unpacked/usr/bin/$program" --version >/dev/null || fail "the packaged $program does not run"
done
