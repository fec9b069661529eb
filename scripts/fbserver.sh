#!/usr/bin/env bash
# Starts or stops a private Firebird server on loopback for tests of the remote path.
#   fbserver.sh start DIR PORT   -> prints the password of SYSDBA (random, made now)
#   fbserver.sh stop DIR
# The server has its own root folder, configuration and security database under DIR, so it
# neither needs nor touches the machine's own Firebird service.
set -euo pipefail
cmd=$1 dir=$2
fbroot=/usr/lib/x86_64-linux-gnu/firebird/3.0
case "$cmd" in
start)
  port=$3
  rm -rf "$dir"; mkdir -p "$dir"
  for x in UDF intl lib plugins plugins.conf firebird.msg; do
    [ -e "$fbroot/$x" ] && ln -s "$fbroot/$x" "$dir/$x"
  done
  cp /var/lib/firebird/3.0/system/security3.fdb "$dir/security3.fdb"
  chmod 600 "$dir/security3.fdb"
  cat > "$dir/firebird.conf" <<CONF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
ServerMode = Super
AuthServer = Srp
UserManager = Srp
CONF
  pass=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  echo "create or alter user SYSDBA password '$pass' using plugin Srp; commit;" |
    FIREBIRD="$dir" isql-fb -q -user SYSDBA "$dir/security3.fdb" >/dev/null
  FIREBIRD="$dir" nohup /usr/sbin/firebird >"$dir/server.log" 2>&1 &
  echo $! > "$dir/server.pid"
  for _ in $(seq 1 50); do
    if (exec 3<>/dev/tcp/127.0.0.1/"$port") 2>/dev/null; then echo "$pass"; exit 0; fi
    sleep 0.1
  done
  echo "fbserver: server did not start" >&2; cat "$dir/server.log" >&2; exit 1
  ;;
stop)
  if [ -f "$dir/server.pid" ]; then kill "$(cat "$dir/server.pid")" 2>/dev/null || true; fi
  rm -rf "$dir"
  ;;
esac
