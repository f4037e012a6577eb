#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# only those that are missing, without questions. Sourced by run.sh and test.sh.
set -euo pipefail

DRAVIX_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev qt5-image-formats-plugins
  qttranslations5-l10n
  libbox2d-dev libmuparser-dev libeigen3-dev
  ngspice
  fonts-wqy-microhei fonts-arphic-ukai fonts-urw-base35 fonts-stix fonts-dejavu-core fonts-liberation2
  xvfb xauth pngcheck librsvg2-bin unicode-data python3 python3-sympy python3-openpyxl python3-mpmath python3-shapely coreutils poppler-utils
)

# What the generators of committed data files need (tools CI never runs).
DRAVIX_TOOL_PACKAGES=(python3-pil)

# What scripts/hosted_session.sh and scripts/editor_session.sh need besides
# (manual checks, never run by CI).
DRAVIX_SESSION_PACKAGES=(xdotool imagemagick)

# What scripts/plot_analytic_curves.sh needs to plot the analytic curves'
# equations beside their reviewed pictures (looked at, never run by CI).
DRAVIX_PLOT_PACKAGES=(gnuplot-nox imagemagick)

# What scripts/gen_object_packages.py needs to draw the object packages' pictures
# (run by hand when they are regenerated, never by CI).
DRAVIX_GENERATOR_PACKAGES=(python3-pil librsvg2-bin openclipart-svg fonts-wqy-microhei)

dravix_install_missing() {
  dravix_install_packages "${DRAVIX_PACKAGES[@]}"
}

dravix_install_tools() {
  dravix_install_packages "${DRAVIX_TOOL_PACKAGES[@]}"
}

dravix_install_session_tools() {
  dravix_install_packages "${DRAVIX_SESSION_PACKAGES[@]}"
}

dravix_install_plot_tools() {
  dravix_install_packages "${DRAVIX_PLOT_PACKAGES[@]}"
}

dravix_install_generator_tools() {
  dravix_install_packages "${DRAVIX_GENERATOR_PACKAGES[@]}"
}

dravix_install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
