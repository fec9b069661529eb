#!/usr/bin/env python3
"""Says, at the end of a test run, how many tests did not run and why, grouped by reason.

ctest counts a skipped test as passed in its closing line ("100% tests passed"), so a run on a
machine without something the tests need (the validators beside the clone, openssl, a kernel
that refuses a namespace) could be taken for a whole one. This tool reads the JUnit file that
ctest wrote (--output-junit) and prints, for instance:

    Testes não executados: 70
      70 testes não executados: validadores ausentes em ../shared/validators (...); veja o README

A test's reason is the text its GTEST_SKIP() gave (the lines after "Skipped" in its output); a
test that did not start (its set-up test failed, or it is disabled) is counted with what ctest
says of it. It changes nothing and exits 0 (2 when the file cannot be read).

Under CI (CI=true) a skip is a fault unless the machine explains it: a test skipped for a reason
that is not one of the lines of ONDREL_PULOS_PERMITIDOS (the list .ci/run keeps) is named with
its reason, and the tool exits 1. A disabled test is allowed only by its name, a line
"desativado: NAME": a failing test renamed DISABLED_... is a fault like any other.

    resumo_pulados.py build/junit-testes.xml
"""
import collections
import os
import re
import sys
import xml.etree.ElementTree as ET


def motivo_do_pulo(saida):
    """The reason a gtest test gave for its skip, from its output; None when it gave none."""
    linhas = saida.splitlines()
    for i, linha in enumerate(linhas):
        if re.search(r":\d+: Skipped$", linha) or linha.strip() == "Skipped":
            texto = []
            for seguinte in linhas[i + 1:]:
                if not seguinte.strip() or seguinte.startswith("[") or seguinte.startswith("Google Test trace:"):
                    break
                texto.append(seguinte.strip())
            if texto:
                return " ".join(texto)
    return None


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    try:
        raiz = ET.parse(argv[1]).getroot()
    except (OSError, ET.ParseError) as e:
        print(f"resumo_pulados: não foi possível ler {argv[1]}: {e}", file=sys.stderr)
        return 2
    motivos = collections.Counter()
    sob_ci = os.environ.get("CI", "") == "true"
    permitidos = {l.strip() for l in os.environ.get("ONDREL_PULOS_PERMITIDOS", "").splitlines() if l.strip()}
    proibidos = []
    for caso in raiz.iter("testcase"):
        status = caso.get("status", "")
        pulado = caso.find("skipped")
        if pulado is None and status not in ("notrun", "disabled"):
            continue
        saida = caso.findtext("system-out") or ""
        motivo = motivo_do_pulo(saida)
        if motivo is None:
            if status == "disabled":
                motivo = "desativado"
            elif pulado is not None and pulado.get("message"):
                motivo = pulado.get("message")
            else:
                motivo = "não executado (sem motivo na saída)"
        motivos[motivo] += 1
        nome = caso.get("name", "?")
        permitido = f"desativado: {nome}" in permitidos if status == "disabled" else motivo in permitidos
        if sob_ci and not permitido:
            proibidos.append((nome, motivo))
    total = sum(motivos.values())
    if total == 0:
        print("Testes não executados: nenhum")
    else:
        print(f"Testes não executados: {total}")
        for motivo, n in sorted(motivos.items(), key=lambda m: (-m[1], m[0])):
            nome = "teste não executado" if n == 1 else "testes não executados"
            print(f"  {n} {nome}: {motivo}")
    if proibidos:
        print(f"Falha no CI: {len(proibidos)} teste(s) não executado(s) por motivo fora da lista de .ci/run:")
        for nome, motivo in sorted(proibidos):
            print(f"  {nome}: {motivo}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
