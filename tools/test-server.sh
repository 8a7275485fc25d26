#!/usr/bin/env bash
# A throwaway database server for one test run: a fresh cluster in a temporary folder, on a free
# port of this machine only, with no password (trust) for the user "tork".
#   bash tools/test-server.sh start STATE_DIR   starts it; STATE_DIR/url then names it
#   bash tools/test-server.sh stop STATE_DIR    stops it and removes its folder
#   bash tools/test-server.sh resume STATE_DIR  starts a lasting cluster kept in STATE_DIR/cluster
#                                               (made the first time), for the benchmarks' practices
#   bash tools/test-server.sh pause STATE_DIR   stops that cluster and keeps its files
# The server refuses to run as root, so under root it runs as "nobody".
# With TORK_TEST_SERVER_TLS naming a folder that holds server.crt and server.key, the server
# also offers TLS with that certificate.
set -euo pipefail

action="${1:-}"
state="${2:-}"
if [ -z "$action" ] || [ -z "$state" ]; then
  echo "usage: bash tools/test-server.sh start|stop|resume|pause STATE_DIR" >&2
  exit 2
fi
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "tools/test-server.sh: no database server is installed (Debian package postgresql-15)" >&2
  exit 1
fi

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

stop() {
  if [ -f "$state/cluster" ]; then
    cluster="$(cat "$state/cluster")"
    if [ -d "$cluster/data" ]; then as_owner "$bin/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true; fi
    rm -rf "$cluster"
  fi
  rm -f "$state/cluster" "$state/url"
}

case "$action" in
  stop) stop; exit 0 ;;
  pause)
    if [ -d "$state/cluster/data" ]; then as_owner "$bin/pg_ctl" -D "$state/cluster/data" -m fast -w stop >/dev/null 2>&1 || true; fi
    rm -f "$state/url"
    exit 0 ;;
  start|resume) ;;
  *) echo "usage: bash tools/test-server.sh start|stop|resume|pause STATE_DIR" >&2; exit 2 ;;
esac

mkdir -p "$state"
if [ "$action" = resume ]; then
  cluster="$state/cluster"
  mkdir -p "$cluster"
  # One a run that was killed left running.
  if [ -d "$cluster/data" ]; then as_owner "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null 2>&1 || true; fi
else
  stop   # what an interrupted run left behind
  cluster="$(mktemp -d /tmp/tork-test-server.XXXXXX)"
  echo "$cluster" > "$state/cluster"
fi
chmod 755 "$cluster"
if [ "$(id -u)" -eq 0 ]; then chown nobody "$cluster"; fi
if [ ! -f "$cluster/data/PG_VERSION" ]; then
  rm -rf "$cluster/data"
  as_owner "$bin/initdb" -D "$cluster/data" -U tork -A trust -E UTF8 --locale=C.UTF-8 --no-sync >"$cluster/initdb.log" 2>&1 || {
    cat "$cluster/initdb.log" >&2; exit 1; }
fi

tls_options=""
if [ -n "${TORK_TEST_SERVER_TLS:-}" ]; then
  # The server takes a key only when its own user alone can read it.
  install -m 600 "$TORK_TEST_SERVER_TLS/server.crt" "$TORK_TEST_SERVER_TLS/server.key" "$cluster/"
  if [ "$(id -u)" -eq 0 ]; then chown nobody "$cluster/server.crt" "$cluster/server.key"; fi
  tls_options="-c ssl=on -c ssl_cert_file=$cluster/server.crt -c ssl_key_file=$cluster/server.key"
fi

# A port nobody listens on: the server refuses to start on a taken one, so try another.
for attempt in $(seq 1 20); do
  port=$(( 20000 + (RANDOM % 20000) ))
  if as_owner "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 30 \
       -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -F -c full_page_writes=off -c synchronous_commit=off -c max_connections=200 $tls_options" \
       start >/dev/null 2>&1; then
    echo "postgresql://tork@127.0.0.1:$port/postgres" > "$state/url"
    echo "test server: postgresql://tork@127.0.0.1:$port"
    exit 0
  fi
done
cat "$cluster/server.log" >&2 || true
echo "tools/test-server.sh: the server did not start" >&2
exit 1
