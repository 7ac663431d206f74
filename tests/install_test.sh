#!/usr/bin/env bash
# Installs the built program into a fresh prefix, as a teacher does once,
# and checks what the desktop's menu needs: both programs, a valid menu
# entry for each that starts its program and shows the icon. The prefix is
# given once as an absolute path and once as a relative one; either way the
# install manifest lists every installed file, so that removing what it
# lists removes the program. The build's own manifest is left as it was.
#
#   install_test.sh BUILD_DIR
set -u
export LC_ALL=C.UTF-8   # the Russian texts are read as letters
build=$(cd "$1" && pwd)
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing"; exit 1; }
root=$(mktemp -d)
manifest="$build/install_manifest.txt"
[ -e "$manifest" ] && cp -p "$manifest" "$root/manifest.before"
restore() {
  if [ -e "$root/manifest.before" ]; then cp -p "$root/manifest.before" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$root"
}
trap restore EXIT
failed=0
fail() { echo "$*"; failed=1; }

# check PREFIX: what an install into PREFIX (absolute) must have left
check() {
  local prefix=$1
  for program in Tevmar Tevmar1; do
    [ -x "$prefix/bin/$program" ] || fail "no $prefix/bin/$program"
  done
  local icon="$prefix/share/icons/hicolor/64x64/apps/tevmar.png"
  [ -s "$icon" ] || fail "no icon at $icon"
  for entry in tevmar:Tevmar tevmar1:Tevmar1; do
    local file="$prefix/share/applications/${entry%%:*}.desktop"
    local program="$prefix/bin/${entry#*:}"
    [ -f "$file" ] || { fail "no $file"; continue; }
    local report
    report=$(desktop-file-validate "$file" 2>&1) || fail "$file: $report"
    [ -z "$report" ] || fail "$file: $report"
    grep -qx "Exec=\"$program\"" "$file" || fail "$file does not start $program"
    grep -qx "Icon=$icon" "$file" || fail "$file does not show $icon"
    grep -qP '^Name=.*\p{Cyrillic}' "$file" || fail "$file has no Russian name"
    grep -qP '^Comment=.*\p{Cyrillic}' "$file" || fail "$file has no Russian comment"
  done
  # every installed file is in the manifest, and nothing else
  diff <(find "$prefix" -type f | sort) <(sort "$manifest") >/dev/null \
    || fail "the manifest does not list exactly what was installed into $prefix"
}

prefix="$root/школьные программы"   # a blank and Cyrillic letters in the path
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
check "$prefix"

mkdir "$root/here"
(cd "$root/here" && cmake --install "$build" --prefix "relative prefix" >/dev/null) \
  || fail "cmake --install with a relative prefix failed"
check "$root/here/relative prefix"

# removing what the manifest lists leaves no file behind
xargs -d '\n' rm -f < "$manifest"
left=$(find "$root/here/relative prefix" -type f)
[ -z "$left" ] || fail "left after removing the manifest's files: $left"

[ $failed -eq 0 ] && echo "installed and valid"
exit $failed
