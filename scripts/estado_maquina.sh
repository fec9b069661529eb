#!/usr/bin/env bash
# What a test run must leave as it found it, one item a line, for tools/compara_estado.py:
#   acima MODE UID:GID PATH      every folder from / down to the clone's parent
#   clone MODE UID:GID PATH      the clone
#   build MODE UID:GID PATH      the build folder and everything in it
#   firebird MODE UID:GID PATH   the engine's default lock folder (or: firebird ausente PATH)
#   temp UID DEVICES INODE PATH  every entry of /tmp, /var/tmp and /dev/shm, with its owner, its
#                                device (MAJOR:MINOR, or two of them, comma-separated) and inode
#   travado MAJOR:MINOR INODE    every file or folder that a live process holds locked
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
# A scratch folder that a live process holds locked (flock) is another run's, in use: the locks
# are listed with the entries, and tools/compara_estado.py tells them apart. Its owner locks it
# right after making it and unlocks it only once it is removed, so the locks are read after the
# listing, and an entry gone meanwhile is not listed. Inode numbers stay text from end to end
# (an awk's %d turns any from 2^31 up into 2147483647 under mawk); the device is given in both
# forms a lock may carry: the entry's own (stat) and its file system's (/proc/locks gives the
# superblock's, which differs from stat's on a btrfs subvolume), as decimal MAJOR:MINOR.
entradas=$(for t in /tmp /var/tmp /dev/shm; do
  [ -d "$t" ] || continue
  sistema=$(findmnt -n -o MAJ:MIN -T "$t" 2>/dev/null | tr -d ' ')
  find "$t" -mindepth 1 -maxdepth 1 -printf "%D %i %U ${sistema:--} %p\n"
done)
travas=$(grep -oE '[0-9a-f]+:[0-9a-f]+:[0-9]+' /proc/locks 2>/dev/null | sort -u)
printf '%s\n' "$entradas" | while IFS=' ' read -r dispositivo inode dono sistema caminho; do
  [ -n "$caminho" ] || continue
  [ -e "$caminho" ] || [ -L "$caminho" ] || continue
  proprio=$(((dispositivo >> 8) & 0xfff)):$(((dispositivo & 0xff) | ((dispositivo >> 12) & 0xfff00)))
  [ "$sistema" = - ] || [ "$sistema" = "$proprio" ] || proprio=$proprio,$sistema
  printf 'temp %s %s %s %s\n' "$dono" "$proprio" "$inode" "$caminho"
done
printf '%s\n' "$travas" | while IFS=: read -r maior menor inode; do
  [ -n "$inode" ] || continue
  printf 'travado %d:%d %s\n' "0x$maior" "0x$menor" "$inode"
done
exit 0
