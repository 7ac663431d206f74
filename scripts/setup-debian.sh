#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tevmar need, when
# they are missing. Runs apt as root, or through sudo.
set -euo pipefail
# The program: the compiler, Qt with its Russian translation, the X
# protocol's headers (the windows follow the window manager's news), the fonts.
# The tests of the real program on a desktop: a virtual X server, three
# window managers, and the tools that click it, maximise its windows and
# read them; the checker of the menu entries; Qt's GTK theme, to try the
# program under a dark desktop theme.
packages=(cmake make g++ qt6-base-dev qt6-translations-l10n qt6-gtk-platformtheme libgl-dev libxcb1-dev fonts-liberation2
          xvfb openbox metacity icewm xdotool wmctrl x11-utils desktop-file-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
