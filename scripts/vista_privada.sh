#!/usr/bin/env bash
# Runs a command, as root or as an unprivileged user, in a private view of the machine's folders
# (a mount namespace and a PID namespace of its own, gone with its last process), so that nothing
# it does to them outlives it, even when it is killed:
# - every process the command starts (tests, servers, watchers) ends with the view: when the
#   view's first process ends, or when the caller of this script dies, even by SIGKILL;
# - /tmp, /var/tmp and /dev/shm are empty memory folders of its own: what the command leaves
#   there, the engine's default lock folder /tmp/firebird included, goes with it, and is named
#   before it goes (under CI, CI=true, it fails the run);
# - the clone, its build and the validators (ONDREL_VALIDATORS_DIR, else ../shared/validators)
#   appear at their own paths; a folder above them that uid ONDREL_UID_TESTES (65534) cannot
#   cross is covered by a memory folder in which only the way down to them is made again, so that
#   user can reach them, and the real folder's mode is never touched; one of them that the user
#   cannot enter itself is seen through an overlay whose top folder lets it in; the command gets
#   the validators' real folder as ONDREL_VALIDATORS_DIR, since a ../shared link beside the clone
#   may lie in a covered folder;
# - with --usuario UID the command runs as that user, and the build is an overlay whose changes
#   (that user made its owner, the files the tests write) live in memory: the real build keeps
#   its owner and its files.
# Run it as root from the clone:
#   vista_privada.sh [--usuario UID] [--build DIR] -- COMMAND [ARGS...]   (the command's exit code)
# INT, TERM or HUP sent to the view's processes (to the caller's process group) stop the command,
# killed when it has not ended a few seconds later (scripts/parada.sh); the view then ends with
# the signal's status (130, 143, 129).
# The view's inner part (this script as the view's first process) runs only when started by the
# script itself: it refuses any other start, and undoes every mount it made when it fails.
set -euo pipefail
fonte=$(cd "$(dirname "$0")/.." && pwd -P)
source "$fonte/scripts/parada.sh"
parada_instala
uid= build=build origem=
while [ $# -gt 0 ]; do
  case $1 in
    --usuario) uid=$2; shift 2 ;;
    # Given only by this script to itself: a descriptor of the mount namespace it was started in.
    --vista-de) origem=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: vista_privada.sh [--usuario UID] [--build DIR] -- COMMAND [ARGS...]" >&2
  exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "vista_privada.sh: run it as root (it mounts folders in a namespace of its own)" >&2
  exit 2
fi
case $build in /*) ;; *) build=$fonte/$build ;; esac
build=$(cd "$build" && pwd -P)
# Whether this process already runs in the view is told by its namespaces and by a descriptor
# that only this script passes itself, never by a value a caller can write: the view's mounts
# must never land on the caller's folders.
if [ -z "$origem" ]; then
  # unshare ends with its child; the child (the view's first process) gets SIGKILL when unshare
  # dies, and takes every process of the view with it; unshare itself dies with this script's
  # caller. The child gets the mount namespace it was started from as an open descriptor.
  exec {ns_de_origem}</proc/self/ns/mnt
  exec setpriv --pdeathsig KILL -- unshare --mount --propagation private --pid --fork --mount-proc --kill-child -- \
    bash "$fonte/scripts/vista_privada.sh" --vista-de "$ns_de_origem" ${uid:+--usuario "$uid"} --build "$build" -- "$@"
fi
# The inner part runs only as the first process of a PID namespace whose /proc is its own (which
# unshare mounts in a mount namespace it makes for it), holding open a descriptor of the mount
# namespace it was started from, which is not the one it runs in.
recusa() {
  echo "vista_privada.sh: --vista-de is given by the script to itself, in the namespaces it makes" >&2
  exit 2
}
[ $$ -eq 1 ] && [ /proc/self -ef /proc/1 ] || recusa
case $origem in '' | *[!0-9]*) recusa ;; esac
de_origem=$(readlink "/proc/1/fd/$origem" 2>/dev/null) || recusa
case $de_origem in 'mnt:['*']') ;; *) recusa ;; esac
[ "$de_origem" != "$(readlink /proc/self/ns/mnt)" ] || recusa
# The command gets no way back to the caller's namespace.
exec {origem}<&-
# Every mount made below is undone when this part ends (gone with its namespace anyway, but
# never left behind by a failure), and none reaches another namespace.
montadas=()
desmonta() {
  local i
  parada_ignora
  for ((i = ${#montadas[@]} - 1; i >= 0; i--)); do umount -l -- "${montadas[i]}" 2>/dev/null || true; done
}
trap desmonta EXIT
monta() {  # monta MOUNT-ARGUMENTS... TARGET
  mount "$@" || return
  montadas+=("${!#}")
}
mount --make-rprivate /
umask 022
cruza=${ONDREL_UID_TESTES:-65534}
validadores=${ONDREL_VALIDATORS_DIR:-$(dirname "$fonte")/shared/validators}

# What the command must reach, each held open before anything is covered.
expor=("$fonte")
case $build/ in "$fonte"/*) ;; *) expor+=("$build") ;; esac
if [ -d "$validadores" ]; then
  validadores=$(cd "$validadores" && pwd -P)
  case $validadores/ in "$fonte"/*) ;; *) expor+=("$validadores") ;; esac
  export ONDREL_VALIDATORS_DIR=$validadores
fi
declare -A fd_de
for p in "${expor[@]}"; do
  exec {fd}<"$p"
  fd_de[$p]=$fd
done

# The folders to cover: the temporary ones, and the first folder on the way down to each path
# that the test user cannot cross.
cobrir=(/tmp /var/tmp /dev/shm)
for p in "${expor[@]}"; do
  d=
  IFS=/ read -r -a partes <<< "${p#/}"
  for parte in "${partes[@]}"; do
    d=$d/$parte
    [ "$d" != "$p" ] || break
    if ! setpriv --reuid "$cruza" --regid "$cruza" --clear-groups test -x "$d"; then
      cobrir+=("$d")
      break
    fi
  done
done
coberto() {  # whether $1 lies under a covered folder (or is one)
  local c
  for c in "${feitas[@]}"; do
    case $1/ in "$c"/*) return 0 ;; esac
  done
  return 1
}
feitas=()
while IFS= read -r c; do
  [ -d "$c" ] || continue
  ((${#feitas[@]})) && coberto "$c" && continue
  case $c in /tmp | /var/tmp | /dev/shm) modo=1777 ;; *) modo=0755 ;; esac
  monta -t tmpfs -o "mode=$modo" ondrel-vista "$c"
  feitas+=("$c")
done < <(printf '%s\n' "${cobrir[@]}" | sort -u)

# The paths made again under the covers, each bound to the real folder it held open. The folders
# made on the way down are locked for as long as the view lives: one of them may bear the name of
# a scratch folder (a clone inside a test's scratch folder), and a clean-up of abandoned scratch
# folders must not take it, nor what is bound below it, for one.
while IFS= read -r p; do
  coberto "$p" || continue
  mkdir -p "$p"
  monta --no-canonicalize --rbind "/proc/$$/fd/${fd_de[$p]}" "$p"
done < <(printf '%s\n' "${expor[@]}" | awk '{ print length($0) "\t" $0 }' | sort -n | cut -f2-)
for p in "${expor[@]}"; do
  coberto "$p" || continue
  d=$p
  until printf '%s\n' "${feitas[@]}" | grep -qxF -- "$d" || [ "$d" = / ]; do
    exec {fd}<"$d"
    flock -n "$fd" || true
    d=$(dirname "$d")
  done
done
for p in "${expor[@]}"; do
  fd=${fd_de[$p]}
  exec {fd}<&-
done

# A path the user cannot enter itself (a clone that `mktemp -d` made is 0700) is seen through an
# overlay whose top folder lets every user in; what is written there lives in memory, and the
# build, when it lies inside, is bound back over it, so the root pass still writes the real one.
n=0
for p in "${expor[@]}"; do
  [ "$p" != "$build" ] || continue
  setpriv --reuid "$cruza" --regid "$cruza" --clear-groups test -x "$p" -a -r "$p" && continue
  case $p in *,* | *:*)
    echo "vista_privada.sh: $p cannot be entered by uid $cruza, and a path with ',' or ':' cannot be overlaid" >&2
    exit 2 ;;
  esac
  capa=/tmp/.vista-capa-$((n += 1))
  mkdir -m 700 "$capa"
  mkdir -m 755 "$capa/alto" "$capa/trabalho"
  dentro=
  case $build/ in "$p"/*) dentro=1; exec {fd_build}<"$build" ;; esac
  monta -t overlay ondrel-vista -o "lowerdir=$p,upperdir=$capa/alto,workdir=$capa/trabalho" "$p"
  if [ -n "$dentro" ]; then
    monta --no-canonicalize --rbind "/proc/$$/fd/$fd_build" "$build"
    exec {fd_build}<&-
  fi
done

# Runs the command and waits for its end, naming what it left in the view's temporary folders.
# The first process of a PID namespace gets only the signals it handles: a stop is passed on to
# the command (which its caller's process group may have had already); stopped, the view ends
# with the signal's status, and every process of the view with it.
# The names are read NUL-separated and shown quoted where they need it (printf %q), whatever
# bytes they hold.
temporarias() { find /tmp /var/tmp /dev/shm -mindepth 1 -maxdepth 1 -print0 2>/dev/null | sort -z; }
roda() {
  local nome=$1 antes novas rc=0 n
  shift
  mapfile -d '' antes < <(temporarias)
  cd "$fonte"
  parada_etapa processo "$nome" env --default-signal=INT,QUIT "$@" || rc=$?
  novas=()
  while IFS= read -r -d '' n; do
    novas+=("$n")
  done < <(comm -z -13 <(printf '%s\0' "${antes[@]}") <(temporarias))
  if [ ${#novas[@]} -gt 0 ]; then
    echo "Deixados nas pastas temporárias da vista privada:"
    printf '  %q\n' "${novas[@]}"
    if [ "${CI:-}" = true ] && [ "$rc" -eq 0 ]; then rc=1; fi
  fi
  exit "$rc"
}

if [ -z "$uid" ]; then
  roda "$*" env TMPDIR=/tmp "$@"
fi

# The build as an overlay the user owns; its changes live in memory.
case $build in *,* | *:*)
  echo "vista_privada.sh: a build path with ',' or ':' cannot be overlaid: $build" >&2
  exit 2 ;;
esac
camada=/tmp/.vista-build
mkdir -m 700 "$camada"
mkdir "$camada/alto" "$camada/trabalho"
chmod --reference="$build" "$camada/alto"
monta -t overlay ondrel-build -o "lowerdir=$build,upperdir=$camada/alto,workdir=$camada/trabalho,metacopy=on" "$build" ||
  monta -t overlay ondrel-build -o "lowerdir=$build,upperdir=$camada/alto,workdir=$camada/trabalho" "$build"
chown -R "$uid:$uid" "$build"
# The engine's default lock folder as root's engine leaves it when it runs first: that user
# cannot use it, and the tests must not need it (each keeps its locks in a folder of its own).
mkdir -m 0770 /tmp/firebird
casa=$(mktemp -d /tmp/casa-XXXXXX)
chown "$uid:$uid" "$casa"
roda "$* (uid $uid)" setpriv --reuid "$uid" --regid "$uid" --clear-groups \
  env -u FIREBIRD_LOCK HOME="$casa" USER=nobody LOGNAME=nobody TMPDIR=/tmp "$@"
