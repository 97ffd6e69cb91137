#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the program needs.
# Idempotent and quiet: packages already present are left alone. Needs root (or sudo).
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  # Qt 6 and the Firebird client with its OO API headers
  qt6-base-dev qt6-base-dev-tools libgl-dev firebird-dev libfbclient2
  # the embedded engine for local database files, the server for multi-workstation tests, tools
  firebird3.0-server-core firebird3.0-server firebird3.0-utils
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev poppler-utils
  # fonts that print every Turkish letter
  fonts-dejavu-core
  # the formatting check, and screens looked at under a virtual display
  clang-format xvfb xauth imagemagick xdotool
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
