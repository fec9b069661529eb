#!/usr/bin/env python3
"""Compares two listings of scripts/estado_maquina.sh, taken before and after a test run, and says
what the run changed on the machine:
- a folder above the clone, the clone or the engine's default lock folder whose mode or owner
  changed (or that appeared or went);
- an entry of the build whose mode or owner changed, or a new one owned by another user than the
  one who ran (the files a run writes in its build are its own);
- an entry of /tmp, /var/tmp or /dev/shm that was not there before, of one of the run's users,
  under one of the names the run's programs give there (NOMES_DA_EXECUCAO), and that no live
  process holds locked (a "travado" line of the same device and inode: another run's scratch
  folder, in use). The machine is shared: another job's files (a compiler's /tmp/cc*.s, another
  run's folders) come and go meanwhile, and the tests themselves run with temporary folders of
  their own, judged before they go. Devices and inode numbers are compared as text, whatever
  their size.
It exits 0 when nothing changed, 1 otherwise.

    compara_estado.py ANTES DEPOIS [UID [UID_TESTES]]   (UID: who ran, by default the caller;
                                                         UID_TESTES: who else ran tests)
"""
import os
import sys

# The names the run's programs give in the temporary folders: the scratch folders of the test
# runner and of each test process, and the layers and home of the private view.
NOMES_DA_EXECUCAO = ("ondrel-tests-", ".vista-", "casa-")


def le(caminho):
    """The listing's items by (type, path), and its locked files as "MAJOR:MINOR INODE" texts."""
    itens, travados = {}, set()
    with open(caminho, encoding="utf-8", errors="surrogateescape") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if not linha:
                continue
            tipo, resto = linha.split(" ", 1)
            if tipo == "travado":
                travados.add(resto)
            elif tipo == "temp":
                dono, dispositivos, inode, nome = resto.split(" ", 3)
                itens[(tipo, nome)] = (dono, [f"{d} {inode}" for d in dispositivos.split(",")])
            else:
                modo, dono, nome = resto.split(" ", 2)
                itens[(tipo, nome)] = None if modo == "ausente" else f"{modo} {dono}"
    return itens, travados


def main(argv):
    if len(argv) not in (3, 4, 5):
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    (antes, _), (depois, travados) = le(argv[1]), le(argv[2])
    quem = int(argv[3]) if len(argv) >= 4 else os.getuid()
    usuarios = {str(quem)} | ({str(int(argv[4]))} if len(argv) == 5 else set())
    mudancas = []
    for chave in sorted(set(antes) | set(depois)):
        tipo, nome = chave
        a, d = antes.get(chave), depois.get(chave)
        if a is None and d is None:
            continue
        if tipo == "temp":
            if a is not None or d is None:
                continue
            dono, chaves = d
            if (dono in usuarios and os.path.basename(nome).startswith(NOMES_DA_EXECUCAO)
                    and not travados.intersection(chaves)):
                mudancas.append(f"deixado em pasta temporária: {nome}")
        elif tipo == "build":
            if a is not None and d is not None and a != d:
                mudancas.append(f"build: {nome}: {a} -> {d}")
            elif a is None and d is not None and d.split(" ")[1].split(":")[0] != str(quem):
                mudancas.append(f"build: {nome}: novo, de {d.split(' ')[1]}")
        elif a != d:
            mudancas.append(f"{tipo}: {nome}: {a or 'ausente'} -> {d or 'ausente'}")
    if mudancas:
        print("A execução mudou a máquina:")
        for m in mudancas:
            print(f"  {m}")
        return 1
    print("A execução não mudou a máquina (pastas acima do clone, build, /tmp/firebird, pastas temporárias).")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
