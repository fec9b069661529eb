#!/usr/bin/env bash
# Starts or stops a private Firebird server on loopback for tests of the remote path.
#   fbserver.sh start DIR PORT [OWNER_PID]   -> prints the password of SYSDBA (random, made now)
#   fbserver.sh stop DIR
# PORT 0 lets the script choose a port that no socket uses, below the kernel's ephemeral range
# (/proc/sys/net/ipv4/ip_local_port_range), so no outgoing connection takes it meanwhile; the
# port is written to DIR/server.port. The server is ready when the process started here, by its
# pid, listens on the port: never another user's server that happened to be there.
# The server has its own root folder, configuration and security database under DIR, so it
# neither needs nor touches the machine's own Firebird service. It lives no longer than its
# owner (OWNER_PID, by default the process that ran this script): a detached watcher stops it
# and removes DIR once the owner is gone, even when the owner was killed and never ran "stop".
set -euo pipefail
cmd=$1 dir=$2
fbroot=/usr/lib/x86_64-linux-gnu/firebird/3.0

# The start time of a process (field 22 of /proc/PID/stat), so a pid reused by another process
# is not taken for the owner.
start_time() {
  local s
  s=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  s=${s##*) }
  set -- $s
  echo "${20}"
}

# Whether some socket (any state, IPv4 or IPv6) uses local port $1.
port_in_use() {
  local hex
  hex=$(printf '%04X' "$1")
  awk -v h="$hex" 'FNR > 1 { p = $2; sub(/.*:/, "", p); if (p == h) f = 1 } END { exit !f }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# A free port below the ephemeral range (above it when that range starts too low).
free_port() {
  local lo hi min max p
  read -r lo hi < /proc/sys/net/ipv4/ip_local_port_range
  if [ "$lo" -gt 11024 ]; then min=10000 max=$((lo - 1)); else min=$((hi + 1)) max=65535; fi
  for _ in $(seq 1 100); do
    p=$((min + (RANDOM * 32768 + RANDOM) % (max - min + 1)))
    port_in_use "$p" || { echo "$p"; return 0; }
  done
  return 1
}

# Whether process $1 holds the socket listening on 127.0.0.1:$2.
listens() {
  local hex inode
  hex=$(printf '0100007F:%04X' "$2")
  for inode in $(awk -v a="$hex" '$2 == a && $4 == "0A" { print $10 }' /proc/net/tcp 2>/dev/null); do
    find "/proc/$1/fd" -lname "socket:\[$inode\]" 2>/dev/null | grep -q . && return 0
  done
  return 1
}

# Stops the server (TERM, then KILL if it lingers) and removes its folder.
stop_server() {
  local d=$1 pid
  if [ -f "$d/server.pid" ]; then
    pid=$(cat "$d/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" = Z ] && break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -rf "$d"
}

case "$cmd" in
start)
  port=$3
  owner=${4:-$PPID}
  owner_start=$(start_time "$owner") || { echo "fbserver: no process $owner" >&2; exit 1; }
  [ -x /usr/sbin/firebird ] || { echo "fbserver: /usr/sbin/firebird is not installed" >&2; exit 1; }
  rm -rf "$dir"; mkdir -p "$dir"
  for x in UDF lib plugins plugins.conf firebird.msg; do
    [ -e "$fbroot/$x" ] && ln -s "$fbroot/$x" "$dir/$x"
  done
  # The character-set module is copied, not linked: the server loads it only from a file that
  # really lies under its root folder, and without it no column of a character set other than
  # UTF8 (WIN1252 and its WIN_PTBR collation) can be created or read.
  [ -e "$fbroot/intl" ] && cp -rL "$fbroot/intl" "$dir/intl"
  # SuperClassic: each attachment keeps its own page cache and memory counters, so the workers of
  # one month, each on its own attachment, do not contend for them as they do in Super mode. The
  # set-up below reads it too (the security database and its user manager).
  write_conf() {
    cat > "$dir/firebird.conf" <<CONF
RemoteServicePort = $1
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
ServerMode = SuperClassic
AuthServer = Srp
UserManager = Srp
CONF
  }
  write_conf "$port"
  # The server turns the UTF-8 file names that clients send into the character set of its own
  # locale: started from a login without one (cron, ssh, a service: the POSIX locale), it would
  # refuse every accented path. It runs in a UTF-8 locale whatever the caller's.
  utf8=C.UTF-8
  locale -a 2>/dev/null | grep -qix 'C.utf-\?8' || utf8=$(locale -a 2>/dev/null | grep -i 'utf-\?8$' | head -n 1)
  [ -n "$utf8" ] || utf8=C.UTF-8
  # The server and its set-up keep their locks in their own folder: a server stopped by force
  # must not leave a lock held that every embedded process on the machine waits for.
  mkdir -p "$dir/lock"
  export FIREBIRD_LOCK="$dir/lock"
  # A security database of its own, made now by the engine (the user manager adds its tables on
  # first use), with a SYSDBA password of its own: nothing of the machine's Firebird service is
  # read, so any user can start the server.
  pass=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 16)
  mask=$(umask); umask 077
  if ! echo "create database '$dir/security3.fdb'; create or alter user SYSDBA password '$pass' using plugin Srp; commit;" |
       FIREBIRD="$dir" isql-fb -q -user SYSDBA >"$dir/isql.log" 2>&1; then
    echo "fbserver: the security database was not made:" >&2; cat "$dir/isql.log" >&2
    rm -rf "$dir"; exit 1
  fi
  umask "$mask"
  # The watcher: its own session, no terminal and none of our output streams (a reader of our
  # output must see its end when this script ends). It stops whatever server DIR holds.
  setsid bash "$0" watch "$dir" "$owner" "$owner_start" </dev/null >/dev/null 2>&1 &
  echo $! > "$dir/watcher.pid"
  # A chosen port another process takes between the choice and the server's bind is chosen
  # again; a port given by the caller is tried once.
  tries=1; [ "$port" = 0 ] && tries=5
  for _ in $(seq 1 "$tries"); do
    p=$port
    if [ "$p" = 0 ]; then p=$(free_port) || { echo "fbserver: no free port" >&2; break; }; fi
    write_conf "$p"
    FIREBIRD="$dir" LC_ALL=$utf8 nohup /usr/sbin/firebird >"$dir/server.log" 2>&1 &
    pid=$!
    echo "$pid" > "$dir/server.pid"
    for _ in $(seq 1 100); do
      if listens "$pid" "$p"; then echo "$p" > "$dir/server.port"; echo "$pass"; exit 0; fi
      kill -0 "$pid" 2>/dev/null && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
      # The server says so and stays up, listening nowhere.
      grep -q "Address already in use" "$dir/server.log" 2>/dev/null && break
      sleep 0.1
    done
    echo "fbserver: the server did not listen on port $p:" >&2; cat "$dir/server.log" >&2
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -f "$dir/watcher.pid" ] && kill "$(cat "$dir/watcher.pid")" 2>/dev/null || true
  stop_server "$dir"
  exit 1
  ;;
watch)
  owner=$3 owner_start=$4
  spid= sstart=
  while [ -d "$dir" ] && [ "$(start_time "$owner" || true)" = "$owner_start" ] &&
        [ "$(awk '{print $3}' "/proc/$owner/stat" 2>/dev/null)" != Z ]; do
    # The server as last seen, for a folder removed under it (a clean-up of a dead test's folder).
    if [ -f "$dir/server.pid" ]; then
      p=$(cat "$dir/server.pid" 2>/dev/null) && [ "$p" != "$spid" ] && spid=$p && sstart=$(start_time "$p" || true)
    fi
    sleep 0.5
  done
  if [ -d "$dir" ]; then
    stop_server "$dir"
  elif [ -n "$spid" ] && [ -n "$sstart" ] && [ "$(start_time "$spid" || true)" = "$sstart" ]; then
    kill "$spid" 2>/dev/null; sleep 2; kill -9 "$spid" 2>/dev/null
  fi
  exit 0
  ;;
stop)
  if [ -f "$dir/watcher.pid" ]; then kill "$(cat "$dir/watcher.pid")" 2>/dev/null || true; fi
  stop_server "$dir"
  ;;
esac
