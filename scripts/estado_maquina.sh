#!/usr/bin/env bash
# What a test run must leave as it found it, one item a line, for tools/compara_estado.py:
#   acima MODE UID:GID PATH      every folder from / down to the clone's parent
#   clone MODE UID:GID PATH      the clone
#   build MODE UID:GID PATH      the build folder and everything in it
#   firebird MODE UID:GID PATH   the engine's default lock folder (or: firebird ausente PATH)
#   temp PATH                    every entry of /tmp, /var/tmp and /dev/shm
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
for t in /tmp /var/tmp /dev/shm; do
  [ -d "$t" ] && find "$t" -mindepth 1 -maxdepth 1 -printf 'temp %p\n'
done
exit 0
