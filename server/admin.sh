#!/usr/bin/env bash
# Operator commands (master key, loopback only) for a running deployment:
#   server/admin.sh [--dir DIR] present CODE TYPE
#   server/admin.sh [--dir DIR] news LANG VERSION TEXT [URL] [--android-only|--ios-only] [--after-clear]
#   server/admin.sh [--dir DIR] list present|news LANG
# DIR defaults to $BRELLITH_SERVER_DIR, else the folder of the last start.sh, else start.sh's default.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

DEPLOY_DIR="${BRELLITH_SERVER_DIR:-}"
if [[ "${1:-}" == "--dir" ]]; then
    DEPLOY_DIR="${2:?--dir needs a folder}"
    shift 2
fi
if [[ -z "$DEPLOY_DIR" && -f "$SERVER_ROOT/run/deploy-dir" ]]; then
    DEPLOY_DIR="$(cat "$SERVER_ROOT/run/deploy-dir")"
fi
DEPLOY_DIR="${DEPLOY_DIR:-$DEFAULT_DEPLOY_DIR}"

load_deployment
PARSE_URL="$PARSE_URL" APP_ID="$APP_ID" MASTER_KEY="$MASTER_KEY" \
    exec node "$SERVER_ROOT/scripts/admin.js" "$@"
