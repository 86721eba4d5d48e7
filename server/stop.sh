#!/usr/bin/env bash
# Stops the dashboard, Parse Server and PostgreSQL of a deployment started by start.sh.
#   server/stop.sh [DIR]      (default: the folder start.sh used by default)
# Idempotent: stopping what is not running is not an error. The data stays in DIR.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

DEPLOY_DIR="${1:-$DEFAULT_DEPLOY_DIR}"
if [[ ! -d "$DEPLOY_DIR" ]]; then
    log "nothing to stop in $DEPLOY_DIR"
    exit 0
fi

stop_pid "$DEPLOY_DIR/dashboard.pid" "Parse Dashboard"
stop_pid "$DEPLOY_DIR/parse.pid" "Parse Server"

PG_DATA="$DEPLOY_DIR/pg/data"
if [[ -n "$PG_BIN" && -f "$PG_DATA/PG_VERSION" ]] &&
    as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" status >/dev/null 2>&1; then
    as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" -m fast -w -t 30 stop >/dev/null
    log "PostgreSQL stopped"
fi
