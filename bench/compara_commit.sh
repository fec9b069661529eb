#!/usr/bin/env bash
# Storing a payroll month, calculation included, in this tree's build against an earlier commit's:
# bench/folha_gravacao_comparada.cpp built against both libraries, each side on a database its own
# build made (the schemas differ), the two run alternately, one measurement at a time.
#
#   bench/compara_commit.sh [COMMIT]        (COMMIT: dc93829 by default)
#
# What it does, all under one temporary folder that it removes at the end (also on Ctrl-C):
# - checks COMMIT out in a git worktree there (removed with the folder) and builds its library
#   (target ondrel; from scratch about 13 minutes with -j 4, much less with ccache's objects);
# - builds this tree's library in ONDREL_BUILD (default build/ when configured, else a build of its
#   own in the temporary folder);
# - compiles the program against each library (this tree's bench/ headers make the same company on
#   both sides; the library's headers are each side's own);
# - for each size of TAMANHOS: starts both programs (each makes its database of N employees, or
#   reuses it when ONDREL_COMPARA_BANCOS names a folder to keep them in), runs one untimed round of
#   every measurement on each, then RODADAS rounds in which each measurement runs on one side and
#   at once on the other (which side goes first alternates every round), printing the current
#   time, the old time and their ratio; at the end, each measurement's medians and their ratio, and
#   the split month against its whole twin within each build.
#
# Wanted: whole month stored and recalculated at most 1.2 times the old
# build's; split month at most 1.5 times its whole twin in the same build; deleting a split month at
# most 2 times the old build's. The machine is shared: ratios are rough.
#
# Environment: TAMANHOS ("10000 40000"), RODADAS (5), JOBS (4, the build's parallel jobs),
# ONDREL_BUILD (this tree's build folder), ONDREL_COMPARA_BANCOS (a folder to keep the databases
# in between runs; by default they go with the temporary folder). On a loaded machine of 8 cores a
# round of both sides took about 2 minutes at 10,000 employees and about 5 at 40,000; the whole run
# with the defaults, the old library's build from ccache included, about 40 minutes.
set -euo pipefail

COMMIT=${1:-dc93829}
TAMANHOS=${TAMANHOS:-"10000 40000"}
RODADAS=${RODADAS:-5}
JOBS=${JOBS:-4}
RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MEDIDAS=(calculo inteira inteira-recalculo tomador tomador-recalculo tomador-apaga inteira-apaga)

HASH=$(git -C "$RAIZ" rev-parse --verify "$COMMIT^{commit}")
TMP=$(mktemp -d "${TMPDIR:-/tmp}/ondrel-compara.XXXXXX")
PIDS=()
WORKTREE=""

limpa() {
    local rc=$?
    trap - EXIT INT TERM
    exec 3>&- 4<&- 5>&- 6<&-
    for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
    if [ -n "$WORKTREE" ]; then
        git -C "$RAIZ" worktree remove --force "$WORKTREE" 2>/dev/null || true
    fi
    rm -rf "$TMP"
    git -C "$RAIZ" worktree prune 2>/dev/null || true
    exit "$rc"
}
trap limpa EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

echo "== $COMMIT ($HASH) em $TMP"
WORKTREE=$TMP/antigo
git -C "$RAIZ" worktree add --detach "$WORKTREE" "$HASH" >/dev/null

compila_biblioteca() {   # source folder, build folder
    if [ ! -f "$2/build.ninja" ]; then
        cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$TMP/cmake-$(basename "$2").log" 2>&1 ||
            { cat "$TMP/cmake-$(basename "$2").log"; return 1; }
    fi
    cmake --build "$2" -j "$JOBS" --target ondrel
}

echo "== biblioteca de $COMMIT"
compila_biblioteca "$WORKTREE" "$TMP/antigo-build"
ATUAL_BUILD=${ONDREL_BUILD:-$RAIZ/build}
if [ -z "${ONDREL_BUILD:-}" ] && [ ! -f "$ATUAL_BUILD/build.ninja" ]; then ATUAL_BUILD=$TMP/atual-build; fi
echo "== biblioteca atual ($ATUAL_BUILD)"
compila_biblioteca "$RAIZ" "$ATUAL_BUILD"

CXX_BIN=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$ATUAL_BUILD/CMakeCache.txt")
FB_INCLUDE=$(sed -n 's/^FIREBIRD_INCLUDE:[A-Z]*=//p' "$ATUAL_BUILD/CMakeCache.txt")
compila_programa() {   # source folder, build folder, program
    "${CXX_BIN:-c++}" -std=c++20 -O2 -DNDEBUG -I"$1/src" -I"$2/generated" -I"$RAIZ" -I"$RAIZ/tests" \
        ${FB_INCLUDE:+-I"$FB_INCLUDE"} "$RAIZ/bench/folha_gravacao_comparada.cpp" -o "$3" \
        -L"$2" -Wl,-rpath,"$2" -londrel -lfbclient
}
echo "== programa"
compila_programa "$WORKTREE" "$TMP/antigo-build" "$TMP/antigo-prog"
compila_programa "$RAIZ" "$ATUAL_BUILD" "$TMP/atual-prog"

BANCOS=${ONDREL_COMPARA_BANCOS:-$TMP/bancos}
RES=$TMP/resultados.txt
: >"$RES"

# Side A (fd 3 in, fd 4 out) is the current build, side B (5, 6) the old one.
pede() {   # fd in, fd out, measurement -> prints milliseconds
    local linha
    echo "$3" >&"$1"
    IFS= read -r -u "$2" linha || { echo "o programa terminou" >&2; return 1; }
    case "$linha" in
        "$3 "*) set -- $linha; echo "$2" ;;
        *) echo "$linha" >&2; return 1 ;;
    esac
}

mediana() { sort -g | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
med() { awk -v n="$1" -v m="$2" -v l="$3" '$1 == n && $2 == m && $3 == l {print $4}' "$RES" | mediana; }

for N in $TAMANHOS; do
    mkfifo "$TMP/a.in" "$TMP/a.out" "$TMP/b.in" "$TMP/b.out"
    "$TMP/atual-prog" "$BANCOS/atual" "$N" --comandos <"$TMP/a.in" >"$TMP/a.out" &
    PIDS+=($!)
    "$TMP/antigo-prog" "$BANCOS/$HASH" "$N" --comandos <"$TMP/b.in" >"$TMP/b.out" &
    PIDS+=($!)
    exec 3>"$TMP/a.in" 4<"$TMP/a.out" 5>"$TMP/b.in" 6<"$TMP/b.out"
    rm -f "$TMP/a.in" "$TMP/a.out" "$TMP/b.in" "$TMP/b.out"
    echo "== $N colaboradores: bancos (criados por cada build na primeira vez)"
    IFS= read -r -u 4 linha && [ "$linha" = "pronto $N" ] || { echo "lado atual: $linha" >&2; exit 1; }
    IFS= read -r -u 6 linha && [ "$linha" = "pronto $N" ] || { echo "lado $COMMIT: $linha" >&2; exit 1; }
    echo "== $N colaboradores: rodada de aquecimento (não medida)"
    for m in "${MEDIDAS[@]}"; do pede 3 4 "$m" >/dev/null; pede 5 6 "$m" >/dev/null; done
    printf '%-6s %-18s %6s %11s %11s %7s\n' N medida rodada atual_ms antigo_ms razao
    for r in $(seq 1 "$RODADAS"); do
        for m in "${MEDIDAS[@]}"; do
            if [ $((r % 2)) -eq 1 ]; then a=$(pede 3 4 "$m"); b=$(pede 5 6 "$m")
            else b=$(pede 5 6 "$m"); a=$(pede 3 4 "$m"); fi
            echo "$N $m atual $a" >>"$RES"
            echo "$N $m antigo $b" >>"$RES"
            printf '%-6s %-18s %6s %11s %11s %7s\n' "$N" "$m" "$r" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", a / b}')"
        done
    done
    echo fim >&3
    echo fim >&5
    exec 3>&- 4<&- 5>&- 6<&-
    for p in "${PIDS[@]}"; do wait "$p" || true; done
    PIDS=()
done

echo
echo "== medianas (ms) de $RODADAS rodadas; atual contra $COMMIT"
printf '%-6s %-18s %11s %11s %7s %s\n' N medida atual antigo razao desejado
for N in $TAMANHOS; do
    for m in "${MEDIDAS[@]}"; do
        a=$(med "$N" "$m" atual); b=$(med "$N" "$m" antigo)
        case "$m" in inteira | inteira-recalculo) alvo="<= 1.2" ;; tomador-apaga) alvo="<= 2" ;; *) alvo="" ;; esac
        printf '%-6s %-18s %11.1f %11.1f %7.2f %s\n' "$N" "$m" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN {print a / b}')" "$alvo"
    done
done
echo
echo "== mês por tomador contra o seu gêmeo inteiro, no mesmo build (medianas)"
printf '%-6s %-40s %7s %7s %s\n' N razao atual antigo desejado
for N in $TAMANHOS; do
    for par in "tomador inteira" "tomador-recalculo inteira-recalculo" "tomador-apaga inteira-apaga"; do
        set -- $par
        ra=$(awk -v a="$(med "$N" "$1" atual)" -v b="$(med "$N" "$2" atual)" 'BEGIN {printf "%.2f", a / b}')
        rb=$(awk -v a="$(med "$N" "$1" antigo)" -v b="$(med "$N" "$2" antigo)" 'BEGIN {printf "%.2f", a / b}')
        alvo=""; [ "$1" != tomador-apaga ] && alvo="<= 1.5 (atual)"
        printf '%-6s %-40s %7s %7s %s\n' "$N" "$1/$2" "$ra" "$rb" "$alvo"
    done
done
