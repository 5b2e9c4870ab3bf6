#!/bin/sh
# check_install.sh BUILD SCRATCH VERSION FILES: installs the build into SCRATCH/prefix
# and checks what is there: exactly the files listed in FILES, a valid desktop entry, a
# MIME entry that claims *.vlt, compressed manual pages that render without warnings,
# and the installed programs' versions and output. Quiet on success.
set -eu
build=$1 scratch=$2 version=$3 files=$4
prefix=$scratch/prefix
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
    echo "check_install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log"; fail "cmake --install failed"; }

(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$scratch/found.txt"
LC_ALL=C sort "$files" | diff -u - "$scratch/found.txt" >&2 ||
    fail "the installed files differ from the list (- expected, + installed)"

# Its hints count too: without a main category the entry lands in a catch-all menu.
desktop-file-validate "$prefix/share/applications/vorlentia.desktop" >"$scratch/desktop.log" 2>&1 &&
    [ ! -s "$scratch/desktop.log" ] ||
    { cat "$scratch/desktop.log" >&2; fail "desktop-file-validate finds fault with the desktop entry"; }

# The MIME database built from the installed entry alone maps *.vlt to the layout type.
mkdir -p "$scratch/mime/packages"
cp "$prefix/share/mime/packages/vorlentia.xml" "$scratch/mime/packages/"
XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" >"$scratch/mime.log" 2>&1 || true
[ ! -s "$scratch/mime.log" ] || { cat "$scratch/mime.log" >&2; fail "update-mime-database complains"; }
grep -q '^[0-9]*:application/x-vorlentia-layout:\*\.vlt$' "$scratch/mime/globs2" ||
    fail "the MIME database does not map *.vlt to application/x-vorlentia-layout"
grep -q 'MimeType=application/x-vorlentia-layout;' "$prefix/share/applications/vorlentia.desktop" ||
    fail "the desktop entry does not open layout files"

for page in vorlentia vorlentia-gen; do
    file=$prefix/share/man/man1/$page.1.gz
    # Compressed as Debian wants it: at -9, without name or time stamp.
    gzip -dc "$file" | gzip -9n | cmp -s - "$file" || fail "$page.1.gz is not the output of gzip -9n"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" >"$scratch/$page.txt" 2>"$scratch/$page.err" ||
        fail "man cannot render $page.1"
    [ ! -s "$scratch/$page.err" ] || { cat "$scratch/$page.err" >&2; fail "$page.1 renders with warnings"; }
    grep -q "Vorlentia $version" "$scratch/$page.txt" || fail "$page.1 does not give version $version"
done

[ "$("$prefix/bin/vorlentia" --version)" = "vorlentia $version" ] ||
    fail "the installed vorlentia --version does not say $version"
[ "$("$prefix/bin/vorlentia-gen" --version)" = "vorlentia-gen $version, layout format version 2" ] ||
    fail "the installed vorlentia-gen --version does not say $version"

# The installed generator writes the Motif file of a layout, which builds into a program
# with the installed header and example.
cat >"$scratch/dialog.vlt" <<'LAYOUT'
{
  "format": "Vorlentia layout",
  "version": 1,
  "dialog": {"width": 420, "height": 218},
  "textHeight": 16,
  "widgetCounter": 2,
  "widgets": [
    {"class": "Button", "text": "Ok", "left": 20, "top": 20, "width": 36, "height": 30},
    {"class": "CheckBox", "text": "Bold", "left": 100, "top": 20, "width": 64, "height": 40}
  ]
}
LAYOUT
"$prefix/bin/vorlentia-gen" --motif "$scratch/dialog.c" "$scratch/dialog.vlt" ||
    fail "the installed vorlentia-gen failed"
grep -q 'Creation_Widget' "$scratch/dialog.c" || fail "the installed vorlentia-gen wrote no Motif file"
gcc -std=c99 -Wall -Werror -I"$prefix/include/vorlentia" -include vorlentia_motif.h \
    "$scratch/dialog.c" "$prefix/share/doc/vorlentia/examples/example.c" -o "$scratch/dialog" \
    -lXm -lXt -lX11 >&2 ||
    fail "the Motif file does not build with the installed companion header and example"
