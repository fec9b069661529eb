#!/usr/bin/env bash
# Installs this build into a temporary prefix, builds examples/host against the installed
# package, once with CMake (find_package(Ondrel)) and once with a plain compile given its flags by
# pkg-config, and runs both on a database that the installed `ondrel` command creates with the
# demonstration; the example must list the demonstration's people. The installed tree alone is
# used: no ONDREL_SCHEMA_DIR, the schema comes from the prefix.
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
# The library is linked by its versioned name, which the example asks for.
lib=$(find "$tmp/prefix" -name "libondrel.so.0.*" -type f)
readelf -d "$lib" | grep -q "Library soname: \[libondrel.so.0\]" || { echo "host_example: $lib has no SONAME libondrel.so.0" >&2; exit 1; }
readelf -d "$tmp/build/ondrel_example" | grep -q "Shared library: \[libondrel.so.0\]" \
  || { echo "host_example: the example does not ask for libondrel.so.0" >&2; exit 1; }

# The same example built with pkg-config alone, as a plain compile, runs from a prefix outside the
# loader's folders: the link that pkg-config gives carries the library's folder.
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$tmp/prefix" -name ondrel.pc)")
cxx=(c++)
command -v ccache >/dev/null && cxx=(ccache c++)
"${cxx[@]}" "$example/main.cpp" $(pkg-config --cflags --libs ondrel) -o "$tmp/ondrel_example_pc" \
  >"$tmp/pkgconfig.log" 2>&1 || { cat "$tmp/pkgconfig.log"; exit 1; }
env -u LD_LIBRARY_PATH "$tmp/ondrel_example_pc" "$tmp/x.fdb" 1 >"$tmp/example_pc.out"
diff "$tmp/example.out" "$tmp/example_pc.out" || { echo "host_example: the pkg-config build prints otherwise" >&2; exit 1; }
