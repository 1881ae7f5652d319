#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, if missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev console-data libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xdotool x11-apps x11-xserver-utils faketime openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
