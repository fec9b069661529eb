#!/usr/bin/env bash
# Removes the scratch folders (ondrel-tests-XXXXXX) that test processes left in a temporary folder
# when they crashed or were killed: each process holds a lock on its folder (flock) while it runs,
# so a folder of this user that no process locks is left over. A folder of another user, or one
# still locked, stays.
#   limpa_pastas_testes.sh [FOLDER]   (by default TMPDIR, else /tmp)
set -u
base=${1:-${TMPDIR:-/tmp}}
for d in "$base"/ondrel-tests-*; do
  [ -d "$d" ] && [ ! -L "$d" ] && [ -O "$d" ] || continue
  # The lock is taken on the folder itself and held while it is removed, so a process that made
  # the folder a moment ago finds it gone (or locked) and makes another.
  # Nothing mounted below it is taken with it.
  ( exec 9<"$d" && flock -n 9 && rm -rf --one-file-system -- "$d" ) 2>/dev/null || true
done
exit 0
