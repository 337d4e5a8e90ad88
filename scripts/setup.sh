#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need,
# and with --test-peers the tests' npm peers too (scripts/test.sh asks for
# them; running the program does not need them). Safe to run again: apt-get
# and npm skip what is already there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang ccache pkg-config lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libqt6sql6-sqlite libqt6svg6 qt6-qpa-plugins libxcb1-dev
  libcurl4-openssl-dev libssl-dev zlib1g-dev libsqlite3-dev sqlite3
  xorriso
  fonts-liberation2 fonts-liberation fonts-dejavu-core fonts-dejavu-extra libfreetype-dev libfontconfig-dev
  xvfb xauth poppler-utils qpdf
  x11-session-utils x11-xserver-utils
  cups printer-driver-cups-pdf
  dynamite libstorm-dev tzdata openssl xdg-utils
  python3-aiosmtpd
  python3-pyftpdlib python3-openssl
  unrtf tidy
  imagemagick
  zip unzip
  fusefat dosfstools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
install_peers() {
  # Test peers from the npm registry: node-pkware, another implementation of the
  # implode format. Its tests are skipped when it cannot be had.
  [ "${1:-}" = --test-peers ] || return 0
  local peers
  peers="$(dirname "$0")/../tests/peers"
  if command -v npm >/dev/null && [ ! -d "$peers/node_modules/node-pkware" ]; then
    npm ci --prefix "$peers" --no-audit --no-fund --silent || echo "setup: node-pkware not installed; its tests will be skipped" >&2
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  install_peers "$@"
  exit 0
fi

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_peers "$@"
