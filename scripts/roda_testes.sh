#!/usr/bin/env bash
# Runs the tests of a build as `make test` does, and leaves nothing behind in the temporary folders:
# - the scratch folders that killed test processes of earlier runs left are removed first
#   (scripts/limpa_pastas_testes.sh), and so is the JUnit file of an earlier run, so that a run
#   that stops before writing its own is not summarised with the earlier one's skips;
# - ctest and every test run with TMPDIR in a folder of this run's own, locked while it runs and
#   removed at its end, even when the run is stopped by a signal;
# - a file or folder of this user that appeared during the run in /tmp, /dev/shm or /var/tmp
#   (ONDREL_PASTAS_TEMPORARIAS, joined by ':'), by a program that does not heed TMPDIR, is named,
#   and under CI (CI=true) fails the run;
# - the run ends by saying how many tests ran, passed and failed, and how many did not run and why
#   (tools/resumo_pulados.py, which under CI also fails a skip whose reason .ci/run does not list),
#   keeping ctest's exit code and its closing line.
#   roda_testes.sh BUILD JOBS [CTEST OPTIONS...]
set -uo pipefail
fonte=$(cd "$(dirname "$0")/.." && pwd)
build=$1 jobs=$2
shift 2
cd "$build" || exit 2
rm -f junit-testes.xml
base=${TMPDIR:-/tmp}
bash "$fonte/scripts/limpa_pastas_testes.sh" "$base"

IFS=: read -r -a temporarias <<< "${ONDREL_PASTAS_TEMPORARIAS:-/tmp:/dev/shm:/var/tmp}"
# This user's entries of the temporary folders, NUL-separated (a name may hold any byte).
entradas() {
  local t
  for t in "${temporarias[@]}"; do
    [ -d "$t" ] && find "$t" -mindepth 1 -maxdepth 1 -user "$(id -u)" -print0 2>/dev/null
  done | sort -z
}
mapfile -d '' antes < <(entradas)

propria=
for _ in 1 2 3 4 5; do
  propria=$(mktemp -d "$base/ondrel-tests-XXXXXX") || exit 2
  exec 9<"$propria"
  if flock -n 9 && [ "$(stat -L -c %i "/proc/$$/fd/9")" = "$(stat -c %i "$propria" 2>/dev/null)" ]; then break; fi
  exec 9<&-
  propria=
done
[ -n "$propria" ] || { echo "roda_testes.sh: no scratch folder under $base" >&2; exit 2; }
chmod 755 "$propria"
# A further stop does not cut the clean-up short.
trap 'trap "" INT TERM HUP; rm -rf -- "$propria"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

rc=0
# The descriptor that .ci/run counts the passes' tests on is for the summary only, not the tests.
if [[ ${ONDREL_CONTAGEM_FD:-} =~ ^[0-9]+$ ]]; then contagem=$ONDREL_CONTAGEM_FD; else contagem=; fi
if [ -n "$contagem" ]; then
  ONDREL_CONTAGEM_FD= TMPDIR=$propria ctest --output-on-failure -j "$jobs" --output-junit junit-testes.xml "$@" {contagem}>&- || rc=$?
else
  TMPDIR=$propria ctest --output-on-failure -j "$jobs" --output-junit junit-testes.xml "$@" || rc=$?
fi
python3 "$fonte/tools/resumo_pulados.py" junit-testes.xml || { r=$?; [ "$rc" -ne 0 ] || rc=$r; }

# What appeared meanwhile, shown quoted where a name needs it (printf %q).
novas=()
while IFS= read -r -d '' n; do
  [ "$n" = "$propria" ] || novas+=("$n")
done < <(comm -z -13 <(printf '%s\0' "${antes[@]}") <(entradas))
rm -rf -- "$propria"
exec 9<&-
if [ ${#novas[@]} -gt 0 ]; then
  echo "Deixados nas pastas temporárias durante os testes:"
  printf '  %q\n' "${novas[@]}"
  if [ "${CI:-}" = true ] && [ "$rc" -eq 0 ]; then rc=1; fi
fi
exit $rc
