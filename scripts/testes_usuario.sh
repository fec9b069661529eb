#!/usr/bin/env bash
# Runs the tests labelled "usuario" (those whose outcome depends on who runs them: the Firebird
# server, the small private disks, lock folders and folders of other users) as an unprivileged
# user, on the build that a root `make test` has just made, so that a test that passes only for
# root fails here. Run as root from the clone:
#   scripts/testes_usuario.sh            (BUILD=build, JOBS=nproc, ONDREL_UID_TESTES=65534)
# The build folder is handed to that user (it writes the test template and ctest's logs there);
# the clone and ../shared must be readable by it; a folder above the clone that others cannot
# cross is opened for crossing (o+x) and said so.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
jobs=${JOBS:-$(nproc)}
uid=${ONDREL_UID_TESTES:-65534}
if [ "$(id -u)" -ne 0 ]; then
  echo "testes_usuario.sh: run it as root; it runs the tests as uid $uid" >&2
  exit 2
fi
raiz=$(pwd)
como() { setpriv --reuid "$uid" --regid "$uid" --clear-groups "$@"; }

# Every folder from / to the clone must let that user cross it: one that does not is opened for
# crossing (o+x, nothing more), and said so.
d=$raiz
while [ "$d" != / ]; do
  if ! como test -x "$d"; then
    echo "testes_usuario.sh: $d opened for crossing (o+x) for uid $uid"
    chmod o+x "$d"
  fi
  d=$(dirname "$d")
done
chown -R "$uid:$uid" "$build"
# The engine's shared lock folder as root leaves it when it runs first: that user cannot use it,
# and the tests must not need it (each keeps its locks in a folder of its own).
[ -d /tmp/firebird ] || mkdir -m 0770 /tmp/firebird

casa=$(mktemp -d)
chown "$uid:$uid" "$casa"
rc=0
(cd "$build" && como env -u FIREBIRD_LOCK HOME="$casa" USER=nobody LOGNAME=nobody TMPDIR=/tmp \
   ctest -L usuario --output-on-failure -j "$jobs" --output-junit junit-usuario.xml) || rc=$?
python3 tools/resumo_pulados.py "$build/junit-usuario.xml" || true
rm -rf "$casa"
exit $rc
