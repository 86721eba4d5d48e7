#!/usr/bin/env bash
# Installs the Debian packages Brellith needs to build, test and rebuild its assets.
# Idempotent: packages already present are skipped by apt-get.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  libfmt-dev libcli11-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
  clang-14 libclang-rt-14-dev
)
# Asset tools: only needed to rebuild art, music and fonts (the results are committed).
ASSET_PACKAGES=(
  librsvg2-bin imagemagick fonts-noto-cjk fonttools fluidsynth fluid-soundfont-gm sox libsox-fmt-all
)

want=("${PACKAGES[@]}")
if [[ "${1:-}" == "--assets" || "${BRELLITH_ASSET_TOOLS:-0}" == "1" ]]; then
  want+=("${ASSET_PACKAGES[@]}")
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [[ "$(id -u)" != "0" ]]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
