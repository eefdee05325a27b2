#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need. Idempotent and quiet when
# everything is present. Run as root (or through sudo) on a fresh Debian 12 machine.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config ccache git mold
  libsqlite3-dev sqlite3
  postgresql libpq-dev
  libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev fontconfig fonts-liberation fonts-dejavu-core
  libqpdf-dev qpdf poppler-utils cups-client libxml2-utils
  libcurl4-openssl-dev libpugixml-dev libxlsxwriter-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev hunspell-en-us
  dpkg-dev file lintian clang-format-14
  qt6-base-dev xvfb xauth python3-aiosmtpd python3-cryptography python3-openpyxl
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
