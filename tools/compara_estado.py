#!/usr/bin/env python3
"""Lists what a test run must leave as it found it, and compares that listing with the machine
after the run, saying what the run changed:
- a folder above the clone, the clone or the engine's default lock folder whose mode or owner
  changed (or that appeared or went);
- an entry of the build whose mode or owner changed, or a new one owned by another user than the
  one who ran (the files a run writes in its build are its own);
- an entry of /tmp, /var/tmp or /dev/shm that was not there before, of one of the run's users,
  under one of the names the run's programs give there (NOMES_DA_EXECUCAO), and that no live
  process holds locked (a lock of /proc/locks on the same device and inode: another run's
  scratch folder, in use). The machine is shared: another job's files (a compiler's /tmp/cc*.s,
  another run's folders) come and go meanwhile, and the tests themselves run with temporary
  folders of their own, judged before they go.

The folders are read with the file system's own calls (scandir, lstat), so a name is data
whatever bytes it holds (a newline, a leading dash, bytes that are not UTF-8): it is never split
out of a line of text, and it is shown escaped ($'...') when it holds such bytes. An entry's
device is given in both forms a lock may carry: the entry's own (lstat) and its file system's
(the mount that shows the folder, read from /proc/self/mountinfo; /proc/locks gives the
superblock's, which differs from lstat's on a btrfs subvolume); of mounts stacked on the same
folder, the one on top. Inode numbers are kept whole. An error while listing (a folder that
cannot be read, /proc/locks or the mount table missing) is told with its cause, and the tool
exits 2: a run whose machine could not be listed is never taken for one that changed nothing.

    compara_estado.py lista CLONE BUILD LISTAGEM        writes the listing (JSON) to LISTAGEM
    compara_estado.py compara LISTAGEM CLONE BUILD [UID [UID_TESTES]]
                                                        lists again and compares
    compara_estado.py ANTES DEPOIS [UID [UID_TESTES]]   compares two listings

UID: who ran, by default the caller; UID_TESTES: who else ran tests. The comparison exits 0 when
nothing changed, 1 otherwise.
"""
import json
import os
import re
import stat
import sys
import unicodedata

# The names the run's programs give in the temporary folders: the scratch folders of the test
# runner and of each test process (and the run's own state folder), and the layers and home of
# the private view.
NOMES_DA_EXECUCAO = ("ondrel-tests-", ".vista-", "casa-")
TEMPORARIAS = ("/tmp", "/var/tmp", "/dev/shm")


class ErroDeListagem(Exception):
    pass


def mostra(nome):
    """A name as a line can show it: itself, or $'...' with escapes when it holds a control
    character, a quote or backslash among those, or bytes that are not UTF-8."""
    partes, escapou = [], False
    for c in nome:
        o = ord(c)
        if 0xDC80 <= o <= 0xDCFF:        # a byte that is not UTF-8 (surrogateescape)
            partes.append(f"\\x{o - 0xDC00:02x}")
            escapou = True
        elif c in "\n\t\r":
            partes.append({"\n": "\\n", "\t": "\\t", "\r": "\\r"}[c])
            escapou = True
        elif unicodedata.category(c) in ("Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp"):
            partes.append(f"\\x{o:02x}" if o < 0x100 else f"\\u{o:04x}")
            escapou = True
        else:
            partes.append(c)
    if not escapou:
        return nome
    texto = "".join(p if p not in ("'", "\\") else "\\" + p for p in partes)
    return "$'" + texto + "'"


def _caminho(b):
    return os.fsdecode(b)


def _dispositivo(d):
    return f"{os.major(d)}:{os.minor(d)}"


def _item(caminho, st):
    return [_caminho(caminho), format(stat.S_IMODE(st.st_mode), "o"), st.st_uid, st.st_gid]


def _lstat(caminho):
    """lstat, None when the entry went meanwhile; any other error stops the listing."""
    try:
        return os.lstat(caminho)
    except FileNotFoundError:
        return None
    except OSError as e:
        raise ErroDeListagem(f"não foi possível ler {mostra(_caminho(caminho))}: {e.strerror}") from e


def _entradas(pasta):
    """The entries of a folder (bytes paths), [] when it went meanwhile or is not a folder."""
    try:
        with os.scandir(pasta) as it:
            return [e.path for e in it]
    except (FileNotFoundError, NotADirectoryError):
        return []
    except OSError as e:
        raise ErroDeListagem(f"não foi possível ler a pasta {mostra(_caminho(pasta))}: {e.strerror}") from e


def _desescapa(campo):
    """A field of /proc/self/mountinfo, whose space, tab, newline and backslash are octal escapes."""
    return re.sub(rb"\\([0-7]{3})", lambda m: bytes([int(m.group(1), 8)]), campo)


def _montagens():
    """(mount id, parent id, MAJOR:MINOR, mount point as bytes) of this process's mounts."""
    try:
        with open("/proc/self/mountinfo", "rb") as f:
            linhas = f.read().splitlines()
    except OSError as e:
        raise ErroDeListagem(f"não foi possível ler a tabela de montagens (/proc/self/mountinfo): {e.strerror}") from e
    montagens = []
    for linha in linhas:
        campos = linha.split(b" ")
        if len(campos) < 5:
            raise ErroDeListagem(f"linha inesperada em /proc/self/mountinfo: {mostra(os.fsdecode(linha))}")
        montagens.append((campos[0], campos[1], campos[2].decode(), _desescapa(campos[4])))
    return montagens


def _sistema_de(pasta, montagens):
    """The device (MAJOR:MINOR) of the mount that shows a folder: the one on the longest mount
    point above it, and of mounts stacked there, the top one (no other there has it as parent)."""
    real = os.path.realpath(pasta)
    melhor = None
    for _, _, _, ponto in montagens:
        if real == ponto or real.startswith(ponto.rstrip(b"/") + b"/"):
            if melhor is None or len(ponto) > len(melhor):
                melhor = ponto
    if melhor is None:
        raise ErroDeListagem(f"nenhuma montagem mostra {mostra(_caminho(pasta))} em /proc/self/mountinfo")
    ali = [m for m in montagens if m[3] == melhor]
    pais = {m[1] for m in ali}
    topo = [m for m in ali if m[0] not in pais]
    return (topo or ali)[-1][2]


def _travas():
    """Every file or folder a live process holds locked, as "MAJOR:MINOR INODE" (decimal)."""
    try:
        with open("/proc/locks", "rb") as f:
            texto = f.read()
    except FileNotFoundError:
        return []
    except OSError as e:
        raise ErroDeListagem(f"não foi possível ler /proc/locks: {e.strerror}") from e
    travas = set()
    for m in re.finditer(rb"(?<![0-9a-f:])([0-9a-f]+):([0-9a-f]+):([0-9]+)(?![0-9a-f:])", texto):
        travas.add(f"{int(m.group(1), 16)}:{int(m.group(2), 16)} {int(m.group(3))}")
    return sorted(travas)


def lista(clone, build):
    """The listing of the machine, as a JSON-ready dict."""
    clone = os.path.realpath(os.fsencode(clone))
    build = os.fsencode(build)
    if not build.startswith(b"/"):
        build = os.path.join(clone, build)
    listagem = {"acima": [], "clone": None, "build": [], "firebird": None, "temp": [], "travado": []}
    d = os.path.dirname(clone)
    while True:
        st = _lstat(d)
        if st is None:
            raise ErroDeListagem(f"a pasta {mostra(_caminho(d))} acima do clone não existe")
        listagem["acima"].append(_item(d, st))
        if d == b"/":
            break
        d = os.path.dirname(d)
    st = _lstat(clone)
    if st is None:
        raise ErroDeListagem(f"o clone {mostra(_caminho(clone))} não existe")
    listagem["clone"] = _item(clone, st)
    st = _lstat(build)
    if st is not None:
        pilha = [(build, st)]
        while pilha:
            caminho, st = pilha.pop()
            listagem["build"].append(_item(caminho, st))
            if stat.S_ISDIR(st.st_mode):
                for e in _entradas(caminho):
                    st_e = _lstat(e)
                    if st_e is not None:
                        pilha.append((e, st_e))
    st = _lstat(b"/tmp/firebird")
    listagem["firebird"] = None if st is None else _item(b"/tmp/firebird", st)
    # A scratch folder that a live process holds locked (flock) is another run's, in use. Its
    # owner locks it right after making it and unlocks it only once it is removed, so the locks
    # are read after the entries.
    montagens = _montagens()
    for t in TEMPORARIAS:
        t = os.fsencode(t)
        try:
            st = os.stat(t)
        except FileNotFoundError:
            continue
        except OSError as e:
            raise ErroDeListagem(f"não foi possível ler {mostra(_caminho(t))}: {e.strerror}") from e
        if not stat.S_ISDIR(st.st_mode):
            raise ErroDeListagem(f"{mostra(_caminho(t))} não é uma pasta")
        sistema = _sistema_de(t, montagens)
        for e in sorted(_entradas(t)):
            st_e = _lstat(e)
            if st_e is None:
                continue
            dispositivos = [_dispositivo(st_e.st_dev)]
            if sistema != dispositivos[0]:
                dispositivos.append(sistema)
            listagem["temp"].append([_caminho(e), st_e.st_uid, dispositivos, str(st_e.st_ino)])
    listagem["travado"] = _travas()
    return listagem


def le(caminho):
    """A listing written by `lista`."""
    try:
        with open(caminho, encoding="ascii") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        raise ErroDeListagem(f"não foi possível ler a listagem {caminho}: {e}") from e


def itens_de(listagem):
    """A listing's items by (type, path), and its locked files as "MAJOR:MINOR INODE" texts."""
    try:
        itens = {}
        for tipo in ("acima", "build"):
            for nome, modo, uid, gid in listagem[tipo]:
                itens[(tipo, nome)] = f"{modo} {uid}:{gid}"
        for tipo in ("clone", "firebird"):
            if listagem[tipo] is not None:
                nome, modo, uid, gid = listagem[tipo]
                itens[(tipo, nome)] = f"{modo} {uid}:{gid}"
        for nome, dono, dispositivos, inode in listagem["temp"]:
            itens[("temp", nome)] = (str(dono), [f"{d} {inode}" for d in dispositivos])
        return itens, set(listagem["travado"])
    except (KeyError, TypeError, ValueError) as e:
        raise ErroDeListagem(f"listagem malformada: {e!r}") from e


def compara(antes, depois, travados, quem, usuarios):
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
                mudancas.append(f"deixado em pasta temporária: {mostra(nome)}")
        elif tipo == "build":
            if a is not None and d is not None and a != d:
                mudancas.append(f"build: {mostra(nome)}: {a} -> {d}")
            elif a is None and d is not None and d.split(" ")[1].split(":")[0] != str(quem):
                mudancas.append(f"build: {mostra(nome)}: novo, de {d.split(' ')[1]}")
        elif a != d:
            mudancas.append(f"{tipo}: {mostra(nome)}: {a or 'ausente'} -> {d or 'ausente'}")
    if mudancas:
        print("A execução mudou a máquina:")
        for m in mudancas:
            print(f"  {m}")
        return 1
    print("A execução não mudou a máquina (pastas acima do clone, build, /tmp/firebird, pastas temporárias).")
    return 0


def usuarios_de(args):
    quem = int(args[0]) if args else os.getuid()
    return quem, {str(quem)} | ({str(int(args[1]))} if len(args) == 2 else set())


def main(argv):
    uso = __doc__.strip().split("\n\n")[-2]
    try:
        if len(argv) == 5 and argv[1] == "lista":
            texto = json.dumps(lista(argv[2], argv[3]))
            try:
                with open(argv[4], "w", encoding="ascii") as f:
                    f.write(texto + "\n")
            except OSError as e:
                raise ErroDeListagem(f"não foi possível gravar a listagem em {mostra(argv[4])}: {e.strerror}") from e
            return 0
        if 5 <= len(argv) <= 7 and argv[1] == "compara":
            quem, usuarios = usuarios_de(argv[5:])
            antes, _ = itens_de(le(argv[2]))
            depois, travados = itens_de(lista(argv[3], argv[4]))
            return compara(antes, depois, travados, quem, usuarios)
        if 3 <= len(argv) <= 5 and argv[1] not in ("lista", "compara"):
            quem, usuarios = usuarios_de(argv[3:])
            (antes, _), (depois, travados) = itens_de(le(argv[1])), itens_de(le(argv[2]))
            return compara(antes, depois, travados, quem, usuarios)
    except ErroDeListagem as e:
        print(f"Falha na listagem da máquina: {e}", file=sys.stderr)
        return 2
    print(uso, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
