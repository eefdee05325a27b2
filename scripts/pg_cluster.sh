#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests and the demo: "start" makes one in a temporary
# folder, listening on the loopback only on a free port of its own, and prints its URL; "stop"
# stops it and removes the folder. The server refuses to run as root, so under root it runs as
# an unprivileged user made here when missing. The cluster's folder is remembered in the file
# named by QALPR_PG_STATE (default: one per user in the temporary folder).
set -euo pipefail

BIN=/usr/lib/postgresql/15/bin
USER_NAME=qalpg
STATE=${QALPR_PG_STATE:-${TMPDIR:-/tmp}/qalpr_pg_cluster.$(id -u)}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$USER_NAME" -- "$@"
  else
    "$@"
  fi
}

free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 20000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  echo "pg_cluster: no free port found" >&2
  return 1
}

start() {
  [ -x "$BIN/initdb" ] || { echo "pg_cluster: $BIN/initdb is missing (run scripts/setup.sh)" >&2; exit 1; }
  local role
  role=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    id -u "$USER_NAME" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$USER_NAME"
    role=$USER_NAME
  fi
  local dir port
  dir=$(mktemp -d "${TMPDIR:-/tmp}/qalpr_pg.XXXXXX")
  chmod 0700 "$dir"
  [ "$(id -u)" -eq 0 ] && chown "$USER_NAME" "$dir"
  port=$(free_port)
  as_owner "$BIN/initdb" -D "$dir/data" -U "$role" -A trust --encoding=UTF8 --locale=C >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; rm -rf "$dir"; exit 1; }
  # Loopback only; a throwaway cluster needs no durability, so it does not wait on the disk.
  # Tests make and drop whole companies at once, each holding a lock per table and index, and
  # count the statements a path sends (and how often each is planned) in the server's statement
  # statistics.
  as_owner "$BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200 -c max_locks_per_transaction=512 -c shared_preload_libraries=pg_stat_statements -c pg_stat_statements.max=50000 -c pg_stat_statements.track_planning=on" \
    start >/dev/null || { cat "$dir/server.log" >&2; rm -rf "$dir"; exit 1; }
  as_owner "$BIN/createdb" -h 127.0.0.1 -p "$port" -U "$role" qalpr
  echo "$dir" >"$STATE"
  echo "postgresql://$role@127.0.0.1:$port/qalpr"
}

stop() {
  [ -f "$STATE" ] || return 0
  local dir
  dir=$(cat "$STATE")
  if [ -d "$dir/data" ]; then
    as_owner "$BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
  case "$dir" in
    "${TMPDIR:-/tmp}"/qalpr_pg.*) rm -rf "$dir" ;;
  esac
  rm -f "$STATE"
}

case "${1:-}" in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop" >&2; exit 2 ;;
esac
