#!/bin/sh
# Builds the libFuzzer targets of fuzz/targets.txt with clang and the sanitizers, outside the main
# build, for long fuzzing runs (the main build links the same targets with a plain driver and
# replays their seeds in ctest):
#   fuzz/build.sh                 -> every target, fuzz/out/fuzz_<name>
#   fuzz/build.sh parser          -> only the ones named
# Then, with a working corpus of its own (new inputs go there; the committed seeds stay as they are):
#   mkdir -p fuzz/corpus/parser
#   fuzz/out/fuzz_parser -dict=fuzz/formulas.dict -max_total_time=300 fuzz/corpus/parser fuzz/seeds/parser
#   fuzz/out/fuzz_importacao_xlsx -max_total_time=300 fuzz/corpus/importacao_xlsx fuzz/seeds/importacao_xlsx
set -e
cd "$(dirname "$0")/.."
mkdir -p fuzz/out
CXX=${CXX:-clang++}
FLAGS="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined"
framework=""
feitos=0
while IFS='|' read -r nome fontes modulos; do
  nome=$(echo $nome)
  case "$nome" in ''|'#'*) continue ;; esac
  if [ "$nome" = FRAMEWORK ]; then framework=$fontes; continue; fi
  if [ $# -gt 0 ]; then
    pedido=0
    for a in "$@"; do [ "$a" = "$nome" ] && pedido=1; done
    [ $pedido = 1 ] || continue
  fi
  libs=""
  [ -n "$(echo $modulos)" ] && libs=$(pkg-config --cflags --libs $modulos)
  # The source lists are unquoted on purpose: their globs expand here, from the repository's root.
  $CXX $FLAGS -Isrc fuzz/fuzz_$nome.cpp $fontes $framework $libs -o fuzz/out/fuzz_$nome
  echo "fuzz/out/fuzz_$nome"
  feitos=$((feitos+1))
done < fuzz/targets.txt
if [ $feitos = 0 ]; then
  echo "fuzz/build.sh: no target of fuzz/targets.txt matches: $*" >&2
  exit 1
fi
