#!/usr/bin/env bash
# Starts the cloud backend: a private PostgreSQL cluster and Parse Server, both on loopback.
#   server/start.sh [--dashboard] [DIR]
# DIR (default: $TMPDIR/brellith-server) keeps the cluster, the generated keys, ports and logs.
# Idempotent: what already runs is left running. Writes DIR/client.json and server/run/client.json
# (the latter unless BRELLITH_SERVER_PRIVATE=1, so a test run leaves a developer's settings alone).
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

WITH_DASHBOARD=0
DEPLOY_DIR="$DEFAULT_DEPLOY_DIR"
for arg in "$@"; do
    case "$arg" in
    --dashboard) WITH_DASHBOARD=1 ;;
    -h | --help)
        sed -n '2,6p' "$0"
        exit 0
        ;;
    -*) die "unknown option $arg" ;;
    *) DEPLOY_DIR="$arg" ;;
    esac
done

[[ -d "$SERVER_ROOT/node_modules/parse-server" ]] || die "npm packages missing: run tools/setup.sh --server"
[[ -n "$PG_BIN" ]] || die "PostgreSQL missing: run tools/setup.sh --server"

mkdir -p "$DEPLOY_DIR"
DEPLOY_DIR="$(cd "$DEPLOY_DIR" && pwd)"
# The cluster's owner must pass through the folder, but nobody may list it.
chmod 711 "$DEPLOY_DIR"

# Ports and keys are chosen once per deployment and kept, so a restart keeps its address.
write_ports() {
    [[ -f "$DEPLOY_DIR/ports.env" ]] && return 0
    {
        echo "PG_PORT=${BRELLITH_PG_PORT:-$(free_port)}"
        echo "PARSE_PORT=${BRELLITH_PARSE_PORT:-$(free_port)}"
        echo "DASHBOARD_PORT=${BRELLITH_DASHBOARD_PORT:-$(free_port)}"
    } >"$DEPLOY_DIR/ports.env"
}

write_secrets() {
    [[ -f "$DEPLOY_DIR/secrets.env" ]] && return 0
    (
        umask 077
        {
            echo "APP_ID=$(random_hex)"
            echo "CLIENT_KEY=$(random_hex)"
            echo "MASTER_KEY=$(random_hex)"
            echo "DB_PASSWORD=$(random_hex)"
            echo "DASHBOARD_PASSWORD=$(random_hex)"
        } >"$DEPLOY_DIR/secrets.env"
    )
}

PG_DIR="$DEPLOY_DIR/pg"
PG_DATA="$PG_DIR/data"
PG_SOCK="$PG_DIR/sock"

pg_psql() {
    as_pg "$PG_BIN/psql" -X -q -h "$PG_SOCK" -p "$PG_PORT" -U postgres -d postgres -v ON_ERROR_STOP=1 "$@"
}

init_cluster() {
    [[ -f "$PG_DATA/PG_VERSION" ]] && return 0
    mkdir -p "$PG_DATA" "$PG_SOCK"
    chmod 700 "$PG_DIR" "$PG_DATA" "$PG_SOCK"
    [[ "$(id -u)" == "0" ]] && chown -R postgres:postgres "$PG_DIR"
    # The socket folder is private to the cluster's owner, so local connections may trust it.
    as_pg "$PG_BIN/initdb" -D "$PG_DATA" -U postgres -E UTF8 --locale=C \
        --auth-local=trust --auth-host=scram-sha-256 >"$DEPLOY_DIR/initdb.log"
    log "PostgreSQL cluster created in $PG_DATA"
}

start_postgres() {
    if as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" status >/dev/null 2>&1; then
        log "PostgreSQL already running on 127.0.0.1:$PG_PORT"
        return 0
    fi
    as_pg "$PG_BIN/pg_ctl" -D "$PG_DATA" -l "$PG_DIR/postgres.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $PG_PORT -k $PG_SOCK" start >/dev/null
    log "PostgreSQL started on 127.0.0.1:$PG_PORT"
}

# The app's role owns its database: PostgreSQL 15 no longer lets every role create in public.
ensure_database() {
    if [[ -z "$(pg_psql -tAc "SELECT 1 FROM pg_roles WHERE rolname = 'brellith'")" ]]; then
        pg_psql -c "CREATE ROLE brellith LOGIN PASSWORD '$DB_PASSWORD'"
    fi
    if [[ -z "$(pg_psql -tAc "SELECT 1 FROM pg_database WHERE datname = 'brellith'")" ]]; then
        pg_psql -c "CREATE DATABASE brellith OWNER brellith"
    fi
}

write_parse_config() {
    (
        umask 077
        cat >"$DEPLOY_DIR/parse.json" <<JSON
{
  "appId": "$APP_ID",
  "clientKey": "$CLIENT_KEY",
  "masterKey": "$MASTER_KEY",
  "masterKeyIps": ["127.0.0.1", "::1"],
  "databaseURI": "postgres://brellith:$DB_PASSWORD@127.0.0.1:$PG_PORT/brellith",
  "cloud": "$SERVER_ROOT/cloud/main.js",
  "host": "127.0.0.1",
  "port": $PARSE_PORT,
  "mountPath": "/parse",
  "serverURL": "$PARSE_URL",
  "allowClientClassCreation": false,
  "enableAnonymousUsers": true,
  "logsFolder": "$DEPLOY_DIR/logs",
  "logLevel": "warn"
}
JSON
    )
}

start_parse() {
    if pid_alive "$DEPLOY_DIR/parse.pid" && wait_healthy "$PARSE_URL/health" 1; then
        log "Parse Server already running at $PARSE_URL"
        return 0
    fi
    stop_pid "$DEPLOY_DIR/parse.pid" "Parse Server"
    # The logs folder also goes by environment: the logger starts before the config is read.
    (cd "$SERVER_ROOT" && PARSE_SERVER_LOGS_FOLDER="$DEPLOY_DIR/logs" \
        exec node node_modules/parse-server/bin/parse-server "$DEPLOY_DIR/parse.json" \
        >>"$DEPLOY_DIR/parse.log" 2>&1 </dev/null) &
    echo $! >"$DEPLOY_DIR/parse.pid"
    if ! wait_healthy "$PARSE_URL/health" 30; then
        tail -20 "$DEPLOY_DIR/parse.log" >&2
        die "Parse Server did not become healthy (log: $DEPLOY_DIR/parse.log)"
    fi
    log "Parse Server started at $PARSE_URL"
}

apply_schema() {
    PARSE_URL="$PARSE_URL" APP_ID="$APP_ID" MASTER_KEY="$MASTER_KEY" \
        node "$SERVER_ROOT/scripts/schema.js"
}

# What a game client needs; the master key stays in DIR/secrets.env.
write_client_settings() {
    local json
    json="{\"serverURL\": \"$PARSE_URL\", \"applicationId\": \"$APP_ID\", \"clientKey\": \"$CLIENT_KEY\"}"
    echo "$json" >"$DEPLOY_DIR/client.json"
    if [[ "${BRELLITH_SERVER_PRIVATE:-0}" != "1" ]]; then
        mkdir -p "$SERVER_ROOT/run"
        echo "$json" >"$SERVER_ROOT/run/client.json"
        echo "$DEPLOY_DIR" >"$SERVER_ROOT/run/deploy-dir"
    fi
}

start_dashboard() {
    local url="http://127.0.0.1:$DASHBOARD_PORT"
    (
        umask 077
        cat >"$DEPLOY_DIR/dashboard.json" <<JSON
{
  "apps": [{"serverURL": "$PARSE_URL", "appId": "$APP_ID", "masterKey": "$MASTER_KEY", "appName": "Brellith"}],
  "users": [{"user": "admin", "pass": "$DASHBOARD_PASSWORD"}],
  "trustProxy": 0
}
JSON
    )
    if pid_alive "$DEPLOY_DIR/dashboard.pid" && wait_healthy "$url/login" 1; then
        log "Parse Dashboard already running at $url"
        return 0
    fi
    stop_pid "$DEPLOY_DIR/dashboard.pid" "Parse Dashboard"
    (cd "$SERVER_ROOT" && exec node node_modules/parse-dashboard/bin/parse-dashboard \
        --config "$DEPLOY_DIR/dashboard.json" --host 127.0.0.1 --port "$DASHBOARD_PORT" \
        >>"$DEPLOY_DIR/dashboard.log" 2>&1 </dev/null) &
    echo $! >"$DEPLOY_DIR/dashboard.pid"
    if ! wait_healthy "$url/login" 30; then
        tail -20 "$DEPLOY_DIR/dashboard.log" >&2
        die "Parse Dashboard did not start (log: $DEPLOY_DIR/dashboard.log)"
    fi
    log "Parse Dashboard at $url (user admin, password in $DEPLOY_DIR/secrets.env)"
}

write_ports
write_secrets
load_deployment
init_cluster
start_postgres
ensure_database
write_parse_config
start_parse
apply_schema
write_client_settings
if ((WITH_DASHBOARD)); then start_dashboard; fi
log "ready: client settings in $DEPLOY_DIR/client.json"
