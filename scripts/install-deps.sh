#!/usr/bin/env bash
# Installs the Debian packages a task needs, if missing:
#   install-deps.sh play   building and playing the game
#   install-deps.sh test   that, and the tests, benchmarks and their X tools
set -euo pipefail
play=(build-essential cmake pkg-config libsdl2-dev console-data)
test=("${play[@]}" clang libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps x11-xserver-utils
      faketime openbox)
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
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
