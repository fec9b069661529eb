#!/usr/bin/env python3
"""Says, at the end of a test run, how many tests ran, passed and failed, and how many did not run
and why, grouped by reason.

ctest counts a skipped test as passed in its closing line ("100% tests passed"), so a run on a
machine without something the tests need (the validators beside the clone, openssl, a kernel
that refuses a namespace) could be taken for a whole one. This tool reads the JUnit file that
ctest wrote (--output-junit) and prints, for instance:

    Testes desta passada: 1930 executados (passaram: 1929; falharam: 1); não executados: 70.
    Testes não executados: 70
      70 testes não executados: validadores ausentes em ../shared/validators (...); veja o README

A test's reason is the text its GTEST_SKIP() gave (the lines after "Skipped" in its output); a
test that did not start (its set-up test failed, or it is disabled) is counted with what ctest
says of it (ctest counts one whose executable is missing among the failed ones; here it did not
run). It changes nothing and exits 0 (2 when the file cannot be read). With ONDREL_CONTAGEM_FD
naming an open descriptor, it also writes there one line "EXECUTADOS PASSARAM FALHARAM
NAO_EXECUTADOS", which --total sums over the passes of a run (.ci/run):

    Testes da execução inteira (2 passadas): 1965 executados (passaram: 1964; falharam: 1); não executados: 75.

A pass that runs no test is a fault, CI or not: ctest found no test ("No tests were found!!!",
which it ends with exit code 0) or every test it found did not run; so is a test whose program
is missing (ctest's "Unable to find executable"), told as "o programa do teste não existe". Each
is said, and the tool exits 1.

Under CI (CI=true) a skip is a fault unless the machine explains it: a test skipped for a reason
that is not one of the lines of ONDREL_PULOS_PERMITIDOS (the list .ci/run keeps) is named with
its reason, and the tool exits 1. A disabled test is allowed only by its name, a line
"desativado: NAME": a failing test renamed DISABLED_... is a fault like any other.

    resumo_pulados.py build/junit-testes.xml   |   resumo_pulados.py --total COUNTS_FILE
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


def contagem(executados, passaram, falharam, nao_executados):
    nome = "executado" if executados == 1 else "executados"
    return (f"{executados} {nome} (passaram: {passaram}; falharam: {falharam}); "
            f"não executados: {nao_executados}.")


def total(caminho):
    """The sums of the passes' lines of a run."""
    somas, passadas = [0, 0, 0, 0], 0
    try:
        with open(caminho, encoding="utf-8") as f:
            for linha in f:
                numeros = [int(n) for n in linha.split()]
                if len(numeros) != 4:
                    continue
                somas = [a + b for a, b in zip(somas, numeros)]
                passadas += 1
    except (OSError, ValueError) as e:
        print(f"resumo_pulados: não foi possível ler {caminho}: {e}", file=sys.stderr)
        return 2
    nome = "passada" if passadas == 1 else "passadas"
    print(f"Testes da execução inteira ({passadas} {nome}): {contagem(*somas)}")
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--total":
        return total(argv[2])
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
    proibidos, sem_programa = [], []
    passaram = falharam = 0
    for caso in raiz.iter("testcase"):
        status = caso.get("status", "")
        pulado = caso.find("skipped")
        if pulado is None and status not in ("notrun", "disabled"):
            if status == "fail" or caso.find("failure") is not None or caso.find("error") is not None:
                falharam += 1
            else:
                passaram += 1
            continue
        saida = caso.findtext("system-out") or ""
        motivo = motivo_do_pulo(saida)
        ausente = re.search(r"^Unable to find executable:\s*(.*)$", saida, re.M)
        if ausente or (pulado is not None and pulado.get("message") == "Unable to find executable"):
            programa = ausente.group(1).strip() if ausente else "?"
            motivo = f"o programa do teste não existe: {programa}"
            sem_programa.append((caso.get("name", "?"), programa))
        elif motivo is None:
            if status == "disabled":
                motivo = "desativado"
            elif pulado is not None and pulado.get("message"):
                motivo = pulado.get("message")
            else:
                motivo = "não executado (sem motivo na saída)"
        motivos[motivo] += 1
        nome = caso.get("name", "?")
        permitido = f"desativado: {nome}" in permitidos if status == "disabled" else motivo in permitidos
        if sob_ci and not permitido and not motivo.startswith("o programa do teste não existe"):
            proibidos.append((nome, motivo))
    nao_executados = sum(motivos.values())
    numeros = (passaram + falharam, passaram, falharam, nao_executados)
    print(f"Testes desta passada: {contagem(*numeros)}")
    fd = os.environ.get("ONDREL_CONTAGEM_FD", "")
    if fd.isdigit():
        try:
            os.write(int(fd), (" ".join(map(str, numeros)) + "\n").encode())
        except OSError as e:
            print(f"resumo_pulados: não foi possível anotar a contagem: {e}", file=sys.stderr)
    if nao_executados == 0:
        print("Testes não executados: nenhum")
    else:
        print(f"Testes não executados: {nao_executados}")
        for motivo, n in sorted(motivos.items(), key=lambda m: (-m[1], m[0])):
            nome = "teste não executado" if n == 1 else "testes não executados"
            print(f"  {n} {nome}: {motivo}")
    rc = 0
    if sem_programa:
        print(f"Falha: {len(sem_programa)} teste(s) não executado(s) porque o programa do teste não existe "
              "(construa-o antes de rodar os testes):")
        for nome, programa in sorted(sem_programa):
            print(f"  {nome}: {programa}")
        rc = 1
    if numeros[0] == 0:
        if nao_executados == 0:
            print("Falha: nenhum teste foi executado nesta passada: o ctest não encontrou nenhum teste "
                  "(a pasta não é uma construção com testes, ou nenhum teste tem o rótulo ou o nome pedido).")
        else:
            quantos = "o único teste encontrado não rodou" if nao_executados == 1 else \
                f"os {nao_executados} testes encontrados não rodaram"
            print(f"Falha: nenhum teste foi executado nesta passada: {quantos}.")
        rc = 1
    if proibidos:
        print(f"Falha no CI: {len(proibidos)} teste(s) não executado(s) por motivo fora da lista de .ci/run:")
        for nome, motivo in sorted(proibidos):
            print(f"  {nome}: {motivo}")
        rc = 1
    return rc


if __name__ == "__main__":
    sys.exit(main(sys.argv))
