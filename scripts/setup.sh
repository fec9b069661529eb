#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Ondrel needs.
# Idempotent: when everything is present it does nothing.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build ccache pkg-config python3
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-server firebird3.0-utils
  libfmt-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev libssl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev
  clang
  libxml2-dev libxml2-utils xmlsec1 libxmlsec1-dev libyaml-cpp-dev
  zlib1g-dev
  libzip-dev libxlsxwriter-dev xlsx2csv
  libqpdf-dev poppler-utils
  acl e2fsprogs
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
