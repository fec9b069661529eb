#!/usr/bin/env bash
# Runs a command in a scratch folder of its own, as every test executable does for itself: a
# folder under TMPDIR with a name no other run or user shares, made TMPDIR for the command and
# removed after it, holding the database engine's lock folder (FIREBIRD_LOCK, unless one is set),
# so a lock folder that another user's engine made first does not stop the command.
#   pasta_propria.sh COMMAND [ARGS...]   -> the command's exit code
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/ondrel-tests-XXXXXX") || exit 1
chmod 755 "$dir"
export TMPDIR=$dir
if [ -z "${FIREBIRD_LOCK:-}" ]; then
  mkdir -m 700 "$dir/firebird-lock" && export FIREBIRD_LOCK=$dir/firebird-lock
fi
"$@"
rc=$?
rm -rf "$dir"
exit $rc
