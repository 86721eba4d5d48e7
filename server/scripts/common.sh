# shellcheck shell=bash disable=SC2034
# Shared by start.sh, stop.sh and admin.sh: where a deployment lives and how to reach it.
# A deployment folder holds the PostgreSQL cluster, the generated keys, the ports and the logs.

SERVER_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DEFAULT_DEPLOY_DIR="${TMPDIR:-/tmp}/brellith-server"
PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"

log() { echo "server: $*" >&2; }
die() {
    log "$*"
    exit 1
}

# Runs a PostgreSQL tool as the cluster's owner: initdb refuses root.
as_pg() {
    if [[ "$(id -u)" == "0" ]]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

# A free TCP port on loopback, chosen by the kernel.
free_port() {
    node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close();});'
}

random_hex() {
    node -e 'console.log(require("crypto").randomBytes(24).toString("hex"))'
}

pid_alive() { [[ -f "$1" ]] && kill -0 "$(cat "$1")" 2>/dev/null; }

# Loads DEPLOY_DIR/ports.env and DEPLOY_DIR/secrets.env into the environment.
load_deployment() {
    [[ -f "$DEPLOY_DIR/ports.env" && -f "$DEPLOY_DIR/secrets.env" ]] ||
        die "no deployment in $DEPLOY_DIR (run server/start.sh first)"
    # shellcheck disable=SC1091
    source "$DEPLOY_DIR/ports.env"
    # shellcheck disable=SC1091
    source "$DEPLOY_DIR/secrets.env"
    PARSE_URL="http://127.0.0.1:$PARSE_PORT/parse"
}

# Waits up to $2 seconds for the URL to answer a health check.
wait_healthy() {
    local url="$1" seconds="$2" i
    for ((i = 0; i < seconds * 10; i++)); do
        if curl -sf -o /dev/null --max-time 2 "$url"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Sends TERM to the process in the pid file and waits for it to go.
stop_pid() {
    local file="$1" name="$2" pid i
    if ! pid_alive "$file"; then
        rm -f "$file"
        return 0
    fi
    pid="$(cat "$file")"
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 100; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        log "$name did not stop in 10 s; killing $pid"
        kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$file"
    log "$name stopped"
}
