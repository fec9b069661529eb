#!/usr/bin/env bash
# Runs a command in a scratch folder of its own, as every test executable does for itself: a
# folder under TMPDIR with a name no other run or user shares, made TMPDIR for the command and
# removed after it, holding the database engine's lock folder (FIREBIRD_LOCK, unless one is set),
# so a lock folder that another user's engine made first does not stop the command. The folder is
# locked (flock) while the command runs: scripts/limpa_pastas_testes.sh removes it only once no
# process holds it, when this script was killed before its end.
#   pasta_propria.sh COMMAND [ARGS...]   -> the command's exit code
set -u
for _ in 1 2 3 4 5; do
  dir=$(mktemp -d "${TMPDIR:-/tmp}/ondrel-tests-XXXXXX") || exit 1
  exec 9<"$dir"
  # Ours when the lock is ours and the folder is still there (a clean-up may have taken it first).
  if flock -n 9 && [ -d "$dir" ] && [ "$(stat -L -c %i "/proc/$$/fd/9")" = "$(stat -c %i "$dir")" ]; then break; fi
  exec 9<&-
  dir=
done
[ -n "$dir" ] || { echo "pasta_propria.sh: no scratch folder" >&2; exit 1; }
chmod 755 "$dir"
export TMPDIR=$dir
if [ -z "${FIREBIRD_LOCK:-}" ]; then
  mkdir -m 700 "$dir/firebird-lock" && export FIREBIRD_LOCK=$dir/firebird-lock
fi
"$@"
rc=$?
rm -rf "$dir"
exit $rc
