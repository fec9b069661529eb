#!/usr/bin/env bash
# What a test run must leave as it found it, one item a line, for tools/compara_estado.py:
#   acima MODE UID:GID PATH      every folder from / down to the clone's parent
#   clone MODE UID:GID PATH      the clone
#   build MODE UID:GID PATH      the build folder and everything in it
#   firebird MODE UID:GID PATH   the engine's default lock folder (or: firebird ausente PATH)
#   temp UID PATH                every entry of /tmp, /var/tmp and /dev/shm, with its owner, but one
#                                that a live process holds locked
#   estado_maquina.sh CLONE BUILD
set -u
clone=$(cd "$1" && pwd -P)
build=$2
case $build in /*) ;; *) build=$clone/$build ;; esac
d=$(dirname "$clone")
while :; do
  stat -c 'acima %a %u:%g %n' "$d"
  [ "$d" != / ] || break
  d=$(dirname "$d")
done
stat -c 'clone %a %u:%g %n' "$clone"
[ -e "$build" ] && find "$build" -printf 'build %m %U:%G %p\n'
if [ -e /tmp/firebird ]; then stat -c 'firebird %a %u:%g %n' /tmp/firebird; else echo "firebird ausente - /tmp/firebird"; fi
# A scratch folder that a live process holds locked (flock) is another run's, in use: not listed.
# Its owner locks it right after making it and unlocks it only once it is removed, so the locks
# are read after the listing, and an entry gone meanwhile is not listed either.
entradas=$(for t in /tmp /var/tmp /dev/shm; do
  [ -d "$t" ] && find "$t" -mindepth 1 -maxdepth 1 -printf '%D %i %U %p\n'
done)
travados=$(grep -oE '[0-9a-f]+:[0-9a-f]+:[0-9]+' /proc/locks 2>/dev/null | sort -u)
printf '%s\n' "$entradas" | awk -v travados="$travados" '
  BEGIN { n = split(travados, l, "\n"); for (i = 1; i <= n; i++) em_uso[l[i]] = 1 }
  NF >= 4 {
    maior = int($1 / 256) % 4096; menor = $1 % 256 + int($1 / 1048576) * 256
    if (sprintf("%02x:%02x:%d", maior, menor, $2) in em_uso) next
    sub(/^[^ ]+ [^ ]+ /, ""); print "temp " $0
  }' | while IFS= read -r linha; do
  resto=${linha#temp }
  caminho=${resto#* }
  if [ -e "$caminho" ] || [ -L "$caminho" ]; then printf '%s\n' "$linha"; fi
done
exit 0
