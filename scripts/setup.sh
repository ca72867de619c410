#!/usr/bin/env bash
# Installs whatever the build and the tests need on Debian 12 (only what is
# missing), through sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev zlib1g-dev libjpeg-dev libpugixml-dev libzip-dev libdw-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  fonts-liberation2 pngcheck unrtf
  python3 python3-aiosmtpd universal-ctags
  python3-dbfread python3-vobject python3-icalendar dbview crudini xxd
  libssl-dev libxml2-utils unzip
  nodejs tidy chromium
  libcurl4-openssl-dev
  xvfb xauth xclip jq xdotool openbox x11-utils x11-xkb-utils python3-pil
  qpdf poppler-utils cups printer-driver-cups-pdf imagemagick
  desktop-file-utils shared-mime-info dpkg-dev lintian
)
# Only where tools/gen_afm_metrics.py runs (the committed metrics table is
# generated from it): fonts-urw-base35


missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
