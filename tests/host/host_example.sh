#!/usr/bin/env bash
# Installs this build into a temporary prefix, builds examples/host against the installed
# package (find_package(Ondrel)) and runs it on a database that the installed `ondrel` command
# creates with the demonstration; the example must list the demonstration's people. The
# installed tree alone is used: no ONDREL_SCHEMA_DIR, the schema comes from the prefix.
#   host_example.sh BUILD_DIR EXAMPLE_SOURCE_DIR
set -euo pipefail
build=$1 example=$2
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ondrel-host-example.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
unset ONDREL_SCHEMA_DIR

cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$example" -B "$tmp/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$tmp/prefix" "${launcher[@]}" >"$tmp/configure.log" || { cat "$tmp/configure.log"; exit 1; }
cmake --build "$tmp/build" >"$tmp/build.log" || { cat "$tmp/build.log"; exit 1; }

# The installed command finds its library and its schema inside the prefix; the example finds
# the library through the path CMake built into it.
"$tmp/prefix/bin/ondrel" --create --demo --database "$tmp/x.fdb" >"$tmp/ondrel.out"
"$tmp/build/ondrel_example" "$tmp/x.fdb" 1 | tee "$tmp/example.out"

grep -q "^Empresa 1: 4 contratos$" "$tmp/example.out"
for nome in "Ana Paula Souza" "Bruno Carvalho Lima" "Carla Mendes" "Roberto Alves"; do
  grep -q "$nome" "$tmp/example.out" || { echo "host_example: $nome missing from the example's output" >&2; exit 1; }
done
# The pkg-config file names the same library and include folder.
PKG_CONFIG_PATH="$tmp/prefix/lib/pkgconfig" pkg-config --cflags --libs ondrel | grep -q -- "-londrel"
