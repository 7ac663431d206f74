#!/usr/bin/env bash
# Installs the built program into a fresh prefix, as a teacher does once,
# and checks what the desktop's menu needs: both programs, a valid menu
# entry for each that starts its program and shows the icon.
#
#   install_test.sh BUILD_DIR
set -u
export LC_ALL=C.UTF-8   # the Russian texts are read as letters
build=$1
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/школьные программы"   # a blank and Cyrillic letters in the path
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
failed=0
fail() { echo "$*"; failed=1; }
for program in Tevmar Tevmar1; do
  [ -x "$prefix/bin/$program" ] || fail "no $prefix/bin/$program"
done
icon="$prefix/share/icons/hicolor/64x64/apps/tevmar.png"
[ -s "$icon" ] || fail "no icon at $icon"
for entry in tevmar:Tevmar tevmar1:Tevmar1; do
  file="$prefix/share/applications/${entry%%:*}.desktop"
  program="$prefix/bin/${entry#*:}"
  [ -f "$file" ] || { fail "no $file"; continue; }
  report=$(desktop-file-validate "$file" 2>&1) || fail "$file: $report"
  [ -z "$report" ] || fail "$file: $report"
  grep -qx "Exec=\"$program\"" "$file" || fail "$file does not start $program"
  grep -qx "Icon=$icon" "$file" || fail "$file does not show $icon"
  grep -qP '^Name=.*\p{Cyrillic}' "$file" || fail "$file has no Russian name"
  grep -qP '^Comment=.*\p{Cyrillic}' "$file" || fail "$file has no Russian comment"
done
[ $failed -eq 0 ] && echo "installed and valid"
exit $failed
