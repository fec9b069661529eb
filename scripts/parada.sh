# shellcheck shell=bash
# Sourced by .ci/run and scripts/vista_privada.sh: a stop (INT, TERM or HUP) is a stop at every
# moment of the script. The script runs its steps one at a time, each a child started by
# `parada_etapa`:
# - a stop that comes while a step runs (or starts) is passed on to it, and the step is waited
#   for; one that has not ended PRAZO_DA_PARADA seconds after the stop (it ignores the signal,
#   or waits for a child that does) is killed (SIGKILL);
# - a stop that comes while no step runs ends the script at once;
# - a stopped script runs no other step and exits with the signal's status (130, 143, 129),
#   through its EXIT trap.
# The script calls `parada_instala` before anything that a stop must end, and `parada_ignora`
# first in its EXIT trap.
PRAZO_DA_PARADA=5
parada_sinal=       # the first stop received, INT, TERM or HUP
_parada_pid=        # the step that runs
_parada_alvo=       # what a stop is passed to: the step's process group (-PGID) or the step itself
_parada_na_etapa=   # set while a step is started and waited for
_parada_nome=       # the name of the step that runs, for the messages

parada_instala() {
  trap '_parada_recebe INT' INT
  trap '_parada_recebe TERM' TERM
  trap '_parada_recebe HUP' HUP
}

# The first thing an EXIT trap does: a further stop (a second Ctrl-C, TERM then TERM) must not cut
# its clean-up short. What the clean-up starts ignores the stops too, so a stop sent to the
# process group does not end it either.
parada_ignora() {
  trap '' INT TERM HUP
}

# Exits with the status of the stop received.
parada_sai() {
  exit $((128 + $(kill -l "$parada_sinal")))
}

_parada_recebe() {
  [ -n "$parada_sinal" ] || parada_sinal=$1
  [ -n "$_parada_na_etapa" ] || parada_sai
  [ -z "$_parada_pid" ] || _parada_passa "$1"
}

# To the step's process group, or to the step itself while it has not made its group yet.
_parada_passa() {
  kill -s "$1" -- "$_parada_alvo" 2>/dev/null || kill -s "$1" -- "$_parada_pid" 2>/dev/null || true
}

# parada_etapa grupo|processo NAME COMMAND [ARGS...]: runs COMMAND as a child and returns its
# exit status; "grupo": the command makes a process group of its own (setsid), which a stop is
# passed to; "processo": a stop is passed to the command alone. NAME names the step in the
# messages. Stopped, the script exits (parada_sai) once the command has ended or been killed.
parada_etapa() {
  local modo=$1 r fim
  _parada_nome=$2
  shift 2
  [ -z "$parada_sinal" ] || parada_sai
  _parada_na_etapa=1
  "$@" &
  _parada_pid=$!
  if [ "$modo" = grupo ]; then _parada_alvo=-$_parada_pid; else _parada_alvo=$_parada_pid; fi
  # A stop that came while the command was being started, before it could be named.
  [ -z "$parada_sinal" ] || _parada_passa "$parada_sinal"
  while :; do
    wait "$_parada_pid" && r=0 || r=$?
    # Ended, or the wait was cut by a stop (the shell reaps an ended child at once, so a step
    # that still answers is still running).
    kill -0 "$_parada_pid" 2>/dev/null || break
    [ -n "$parada_sinal" ] || continue
    fim=$((SECONDS + PRAZO_DA_PARADA))
    while kill -0 "$_parada_pid" 2>/dev/null && [ "$SECONDS" -le "$fim" ]; do
      sleep 0.1
    done
    if kill -0 "$_parada_pid" 2>/dev/null; then
      echo "== a etapa \"$_parada_nome\" não parou em $PRAZO_DA_PARADA s depois de SIG$parada_sinal: encerrada (SIGKILL) ==" >&2
      _parada_passa KILL
    fi
  done
  _parada_pid= _parada_alvo= _parada_na_etapa= _parada_nome=
  [ -z "$parada_sinal" ] || parada_sai
  return "$r"
}
