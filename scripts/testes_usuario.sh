#!/usr/bin/env bash
# Runs the tests labelled "usuario" (those whose outcome depends on who runs them: the Firebird
# server, the small private disks, lock folders and folders of other users) as an unprivileged
# user, on the build that a root `make test` has just made, so that a test that passes only for
# root fails here. Run as root from the clone:
#   scripts/testes_usuario.sh            (BUILD=build, JOBS=nproc, ONDREL_UID_TESTES=65534)
# It changes nothing on the machine that outlives it: the tests run in a private view of its
# folders (scripts/vista_privada.sh), where the clone is reachable by that user, the build is an
# overlay that user owns, and /tmp, /var/tmp and /dev/shm are the run's own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
jobs=${JOBS:-$(nproc)}
uid=${ONDREL_UID_TESTES:-65534}
if [ "$(id -u)" -ne 0 ]; then
  echo "testes_usuario.sh: run it as root; it runs the tests as uid $uid" >&2
  exit 2
fi
exec bash scripts/vista_privada.sh --usuario "$uid" --build "$build" -- \
  bash scripts/roda_testes.sh "$build" "$jobs" -L usuario
