#!/usr/bin/env bash
# Installs every Debian package the project builds, tests or runs with.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  zlib1g-dev libpng-dev libfreetype-dev libftgl-dev libagg-dev libloki-dev
  libboost-dev liblo-dev liblo-tools libpugixml-dev libsdl2-dev libx11-dev libutfcpp-dev
  # salted hashes of the access codes (PBKDF2, constant-time compare)
  libssl-dev
  libgl1-mesa-dev libglu1-mesa-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  # headless display, fonts (xfonts-base: the X fonts of SDL's alert panels)
  xvfb xauth xfonts-base ttf-bitstream-vera fonts-unifont
  # test tools: private network namespaces, unprivileged runs
  iproute2 util-linux procps
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages present"
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
