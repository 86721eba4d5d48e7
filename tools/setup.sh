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

# The balance report (tools/balance.sh): its runs are parsed and plotted in Python.
BALANCE_PACKAGES=(python3 python3-matplotlib)

# Cloud backend: only needed to run server/ (the integration tests start it). Parse Server wants
# Node 20 or newer; a machine that already has node (with its own npm) keeps it.
SERVER_PACKAGES=(postgresql curl)
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then SERVER_PACKAGES+=(nodejs npm); fi

want=("${PACKAGES[@]}")
with_server=0
for arg in "$@"; do
  case "$arg" in
    --assets) BRELLITH_ASSET_TOOLS=1 ;;
    --server) with_server=1 ;;
    --balance) want+=("${BALANCE_PACKAGES[@]}") ;;
  esac
done
if [[ "${BRELLITH_ASSET_TOOLS:-0}" == "1" ]]; then
  want+=("${ASSET_PACKAGES[@]}")
fi
if ((with_server)); then
  want+=("${SERVER_PACKAGES[@]}")
fi

# The server's npm packages, pinned by server/package-lock.json; reinstalled when the lock changes.
setup_server_npm() {
  local server_dir stamp
  server_dir="$(cd "$(dirname "$0")/../server" && pwd)"
  stamp="$server_dir/node_modules/.package-lock.json"
  if [[ -f "$stamp" && ! "$server_dir/package-lock.json" -nt "$stamp" ]]; then
    echo "setup: server npm packages present"
    return 0
  fi
  if ! node -e 'process.exit(+process.versions.node.split(".")[0] >= 20 ? 0 : 1)'; then
    echo "setup: Parse Server needs Node 20 or newer (found $(node --version))" >&2
    return 1
  fi
  echo "setup: npm ci in server/"
  (cd "$server_dir" && npm ci --no-audit --no-fund --loglevel=error)
}

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
else
  SUDO=""
  if [[ "$(id -u)" != "0" ]]; then SUDO="sudo"; fi
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ((with_server)); then
  setup_server_npm
fi
