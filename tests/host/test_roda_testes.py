#!/usr/bin/env python3
"""The tool that runs the tests (scripts/roda_testes.sh, what `make test` runs) and its checker of
skips (tools/resumo_pulados.py), on small CTest projects of their own:
- under CI a skip whose reason .ci/run does not list fails the run, naming the test and the reason;
- a broken test server script (a failing isql-fb put first on PATH) fails the run, naming the test;
- the run leaves nothing in the temporary folders, removes the scratch folders of test processes
  that no longer run (but not one still in use), and never summarises an earlier run's JUnit file;
- each pass counts what ran, passed, failed and did not run, and the run sums its passes;
- a pass that runs no test, or a test whose program is missing, fails and says why;
- the comparison of the machine's state tells another run's locked scratch folder by device and
  inode as text, whatever the size of the number and on a btrfs subvolume;
- the listing of the machine, in a mount namespace of the test's own with /dev/shm mounted twice,
  runs no name and names every leftover, whatever bytes the names hold, and fails when it
  cannot list;
- as root, the CI run itself (.ci/run and its private view) on a small clone at a path uid 65534
  cannot cross: it finds the validators through a ../shared link in both passes, fails on what the
  run leaves but not on another job's temporary files, stops when told at each moment (in the
  build, in the listing of the machine, inside the view; a step that ignores the stop is killed,
  and named), Ctrl-C in a test of the root pass ends it, also when it was started ignoring INT,
  a second stop does not cut its clean-up short, and nothing of it outlives it, even killed (the
  next run removes its state), says its counts in Portuguese, allows a disabled
  test by its name only; a leftover variable does not make the view skip its own namespace, its
  inner part started by hand is refused and mounts nothing, and the view's clean-up of abandoned
  scratch folders never takes a clone that lies below one.

    test_roda_testes.py SOURCE_DIR TEST_HOST_EXECUTABLE
"""
import fcntl
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest
import uuid

FONTE = None
TEST_HOST = None


def junit(casos):
    """A JUnit file as ctest writes it, from (name, status, output) triples."""
    linhas = ['<?xml version="1.0" encoding="UTF-8"?>', '<testsuite name="x" tests="%d">' % len(casos)]
    for nome, status, saida in casos:
        pulado = {"skipped": '<skipped message="Skipped"/>', "fail": '<failure message=""/>'}.get(status, "")
        status = "notrun" if status == "skipped" else status
        linhas.append(f'<testcase name="{nome}" classname="{nome}" status="{status}">{pulado}'
                      f'<system-out>{saida}</system-out></testcase>')
    linhas.append("</testsuite>")
    return "\n".join(linhas)


# A test of the label "usuario": each pass of the CI run has a test to run.
PASSA_COMO_USUARIO = ("Usuario.passa", "true", "LABELS usuario")


def pulo(motivo):
    return f"[ RUN      ] A.b\nx.cpp:12: Skipped\n{motivo}\n\n[  SKIPPED ] A.b (0 ms)\n"


def roda(args, ambiente=None, **kw):
    env = dict(os.environ)
    env.pop("CI", None)
    env.pop("ONDREL_PULOS_PERMITIDOS", None)
    env.update(ambiente or {})
    return subprocess.run(args, env=env, capture_output=True, text=True, **kw)


def projeto(pasta, testes):
    """A CTest project: (name, shell command, extra properties) per test."""
    os.makedirs(pasta, exist_ok=True)
    with open(os.path.join(pasta, "CTestTestfile.cmake"), "w") as f:
        for nome, comando, props in testes:
            f.write(f'add_test([=[{nome}]=] "/bin/sh" "-c" [=[{comando}]=])\n')
            f.write(f'set_tests_properties([=[{nome}]=] PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]" '
                    f'{props})\n')


class ChecadorDePulos(unittest.TestCase):
    def resumo(self, casos, ambiente, **kw):
        with tempfile.TemporaryDirectory() as d:
            arq = os.path.join(d, "junit.xml")
            with open(arq, "w") as f:
                f.write(junit(casos))
            return roda([sys.executable, os.path.join(FONTE, "tools/resumo_pulados.py"), arq], ambiente, **kw)

    def test_pulos_sob_ci(self):
        casos = [("A.permitido", "skipped", pulo("a machine reason")),
                 ("A.falha", "skipped", pulo("validadores ausentes")),
                 ("A.Filho", "disabled", ""),
                 ("A.DISABLED_outro", "disabled", ""),
                 ("A.passou", "run", "")]
        lista = "desativado: A.Filho\na machine reason\n"
        tabela = [
            # (environment, exit code, lines the output must hold, lines it must not)
            ({}, 0, ["  1 teste não executado: validadores ausentes", "  2 testes não executados: desativado"],
             ["Falha no CI"]),
            # A disabled test is allowed by its name only.
            ({"CI": "true", "ONDREL_PULOS_PERMITIDOS": lista}, 1,
             ["  A.falha: validadores ausentes", "  A.DISABLED_outro: desativado"], ["  A.permitido:", "  A.Filho:"]),
            ({"CI": "true", "ONDREL_PULOS_PERMITIDOS": "desativado\na machine reason\n"}, 1,
             ["  A.Filho: desativado", "  A.DISABLED_outro: desativado"], ["  A.permitido:"]),
            ({"CI": "true"}, 1, ["  A.falha: validadores ausentes", "  A.Filho: desativado",
                                 "  A.permitido: a machine reason"], []),
            ({"CI": "false", "ONDREL_PULOS_PERMITIDOS": ""}, 0, [], ["Falha no CI"]),
        ]
        for ambiente, codigo, tem, nao_tem in tabela:
            with self.subTest(ambiente=ambiente):
                r = self.resumo(casos, ambiente)
                self.assertEqual(r.returncode, codigo, r.stdout + r.stderr)
                for t in tem:
                    self.assertIn(t + "\n", r.stdout)
                for t in nao_tem:
                    self.assertNotIn(t, r.stdout)
        r = self.resumo([("A.falha", "skipped", pulo("x")), ("A.passou", "run", "")],
                        {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "x"})
        self.assertEqual(r.returncode, 0, r.stdout)

    def test_passada_que_nada_roda_falha(self):
        # A pass that runs no test is red, CI or not, and says why: ctest found none (it says "No
        # tests were found!!!" and exits 0), none it found ran (skipped with allowed reasons,
        # disabled), or a test's program is missing.
        tabela = [
            ([], "Falha: nenhum teste foi executado nesta passada: o ctest não encontrou nenhum teste "
                 "(a pasta não é uma construção com testes, ou nenhum teste tem o rótulo ou o nome pedido).\n"),
            ([("A.pulado", "skipped", pulo("x"))],
             "Falha: nenhum teste foi executado nesta passada: o único teste encontrado não rodou.\n"),
            ([("A.pulado", "skipped", pulo("x")), ("A.Filho", "disabled", "")],
             "Falha: nenhum teste foi executado nesta passada: os 2 testes encontrados não rodaram.\n"),
            ([("A.passou", "run", ""), ("A.sem", "notrun", "Unable to find executable: /build/test_x")],
             "Falha: 1 teste(s) não executado(s) porque o programa do teste não existe "
             "(construa-o antes de rodar os testes):\n  A.sem: /build/test_x\n"),
        ]
        for casos, falha in tabela:
            for ambiente in ({}, {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "x\ndesativado: A.Filho"}):
                with self.subTest(casos=casos, ambiente=ambiente):
                    r = self.resumo(casos, ambiente)
                    self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                    self.assertIn(falha, r.stdout)

    def test_contagem_da_passada_e_da_execucao(self):
        # What ran, passed, failed and did not run, in a pass (a test whose program is missing did
        # not run, though ctest counts it as failed) and over a run's passes, summed from the
        # lines each pass writes on the descriptor the run gives it.
        casos = [("A.passou", "run", ""), ("A.outro", "run", ""), ("A.falhou", "fail", ""),
                 ("A.pulado", "skipped", pulo("falta algo")), ("A.Filho", "disabled", ""),
                 ("A.sem", "notrun", "Unable to find executable: /x")]
        with tempfile.TemporaryDirectory() as d:
            contagem = os.path.join(d, "contagem")
            with open(contagem, "w") as f:
                f.write("1 1 0 0\n")
            with open(contagem, "a") as f:
                r = self.resumo(casos, {"ONDREL_CONTAGEM_FD": str(f.fileno())}, pass_fds=(f.fileno(),))
            # The missing program fails the pass (test_passada_que_nada_roda_falha).
            self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
            self.assertIn("Testes desta passada: 3 executados (passaram: 2; falharam: 1); não executados: 3.\n"
                          "Testes não executados: 3\n", r.stdout)
            r = roda([sys.executable, os.path.join(FONTE, "tools/resumo_pulados.py"), "--total", contagem])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual(r.stdout, "Testes da execução inteira (2 passadas): "
                                   "4 executados (passaram: 3; falharam: 1); não executados: 3.\n")


def listagem(texto):
    """A listing of tools/compara_estado.py (JSON) from lines "TYPE FIELDS... PATH"."""
    lista = {"acima": [], "clone": None, "build": [], "firebird": None, "temp": [], "travado": []}
    for linha in texto.splitlines():
        tipo, resto = linha.split(" ", 1)
        if tipo == "travado":
            lista["travado"].append(resto)
        elif tipo == "temp":
            dono, dispositivos, inode, nome = resto.split(" ", 3)
            lista["temp"].append([nome, int(dono), dispositivos.split(","), inode])
        else:
            modo, dono, nome = resto.split(" ", 2)
            if modo == "ausente":
                continue
            uid, gid = dono.split(":")
            item = [nome, modo, int(uid), int(gid)]
            if tipo in ("acima", "build"):
                lista[tipo].append(item)
            else:
                lista[tipo] = item
    return json.dumps(lista)


class ComparaEstado(unittest.TestCase):
    """What .ci/run finds changed on the machine between its two listings."""

    ANTES = ("acima 700 0:0 /root\nacima 755 0:0 /\nclone 755 0:0 /root/ci\n"
             "build 755 0:0 /root/ci/build\nbuild 644 0:0 /root/ci/build/a.o\n"
             "firebird ausente - /tmp/firebird\ntemp 0 254:0 12 /tmp/de-antes\n")

    def compara(self, depois):
        with tempfile.TemporaryDirectory() as d:
            for nome, texto in (("antes", self.ANTES), ("depois", depois)):
                with open(os.path.join(d, nome), "w") as f:
                    f.write(listagem(texto))
            return roda([sys.executable, os.path.join(FONTE, "tools/compara_estado.py"),
                         os.path.join(d, "antes"), os.path.join(d, "depois"), "0", "65534"])

    def test_mudancas(self):
        a = self.ANTES
        tabela = [
            (a, None),
            # Files the run wrote in its build, as the one who ran; a temporary entry that went.
            (a.replace("temp 0 254:0 12 /tmp/de-antes\n", "") + "build 644 0:0 /root/ci/build/junit-testes.xml\n", None),
            # Another job's entries on a shared machine: a compiler's, another run's mktemp -d.
            (a + "temp 1000 254:0 13 /tmp/ccA1b2C3.s\ntemp 0 254:0 14 /tmp/tmp.Xy12Ab\n", None),
            # Another run's scratch folder in use (locked), whatever the size of its inode number,
            # and on a btrfs subvolume, whose lock carries the file system's device, not stat's.
            (a + "temp 0 254:0 2147483648 /tmp/ondrel-tests-vivo01\ntravado 254:0 2147483648\n"
                 "temp 0 254:0 18446744073709551615 /tmp/ondrel-tests-vivo02\ntravado 254:0 18446744073709551615\n"
                 "temp 0 0:52,0:40 3000000000 /tmp/ondrel-tests-vivo03\ntravado 0:40 3000000000\n", None),
            (a.replace("acima 700 0:0 /root", "acima 701 0:0 /root"), "acima: /root: 700 0:0 -> 701 0:0"),
            (a.replace("build 755 0:0 /root/ci/build\n", "build 755 65534:65534 /root/ci/build\n"),
             "build: /root/ci/build: 755 0:0 -> 755 65534:65534"),
            (a + "build 644 65534:65534 /root/ci/build/Testing\n", "build: /root/ci/build/Testing: novo, de 65534:65534"),
            (a.replace("firebird ausente - /tmp/firebird", "firebird 770 0:0 /tmp/firebird"),
             "firebird: /tmp/firebird: ausente -> 770 0:0"),
            # What the run's users leave under the run's names.
            (a + "temp 0 254:0 15 /tmp/ondrel-tests-q1W2e3\n", "deixado em pasta temporária: /tmp/ondrel-tests-q1W2e3"),
            (a + "temp 65534 254:0 16 /dev/shm/casa-AbC123\n", "deixado em pasta temporária: /dev/shm/casa-AbC123"),
            (a + "temp 0 254:0 17 /tmp/.vista-capa-1\n", "deixado em pasta temporária: /tmp/.vista-capa-1"),
            # A lock of another file: a number cut at 2^31 - 1 (as an awk's %d gives it), another
            # device, the same number as another field.
            (a + "temp 0 254:0 3000000000 /tmp/ondrel-tests-morto1\ntravado 254:0 2147483647\n",
             "deixado em pasta temporária: /tmp/ondrel-tests-morto1"),
            (a + "temp 0 254:0 3000000000 /tmp/ondrel-tests-morto2\ntravado 254:1 3000000000\n",
             "deixado em pasta temporária: /tmp/ondrel-tests-morto2"),
            (a + "temp 0 254:0 3000000000 /tmp/ondrel-tests-morto3\ntravado 254:0 30000000000\n",
             "deixado em pasta temporária: /tmp/ondrel-tests-morto3"),
        ]
        for depois, mudanca in tabela:
            with self.subTest(mudanca=mudanca):
                r = self.compara(depois)
                self.assertEqual(r.returncode, 0 if mudanca is None else 1, r.stdout + r.stderr)
                if mudanca:
                    self.assertIn(f"  {mudanca}\n", r.stdout)


# Run in a mount namespace of the test's own (as root, or as the root of a user namespace of its
# own): /tmp, /var/tmp and /dev/shm are empty memory folders, /dev/shm mounted twice (stacked, as
# on machines where the system mounts it twice); entries of another user under names that hold a
# newline and forged listing lines, a leading dash and bytes that are not UTF-8; what the run
# leaves in each folder; then the listing tool's comparison, again with nothing left, and once
# more with the mount table gone (/proc covered). Prints the results as JSON.
NA_VISTA_DO_TESTE = r"""
import fcntl, json, os, subprocess, sys
programa, modo = sys.argv[1], sys.argv[2]
with open(programa, "rb") as f:
    texto = f.read()
for t in ("/tmp", "/var/tmp", "/dev/shm", "/dev/shm"):
    if os.path.isdir(t):
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "ondrel-teste", t], check=True)
with open("/proc/self/mountinfo") as f:
    pilha = [l.split()[2] for l in f if l.split()[4] == "/dev/shm"]
clone = "/tmp/ci/main"
os.makedirs(clone + "/build/sub")
os.makedirs(clone + "/tools")
with open(clone + "/tools/compara_estado.py", "wb") as f:
    f.write(texto)
outro, testes = (4242, 65534) if modo == "root" else (0, 0)
def cria(caminho, dono):
    os.close(os.open(caminho, os.O_CREAT | os.O_EXCL | os.O_WRONLY, 0o644))
    os.chown(caminho, dono, dono)
    return caminho
alheios = [b"x\nBASH_VERSINFO[$(id>PROVA)] 1 0 - .", b"y\n09 1 0 - .", b"-rf", b"--help", b"\xff\xfe",
           b"$(id>PROVA)"]
if modo == "root":
    alheios.append(b"ondrel-tests-\nde outro")
pastas = [b"/tmp", b"/var/tmp", b"/dev/shm"]
for t in pastas:
    for n in alheios:
        cria(t + b"/" + n, outro)
def compara():
    r = subprocess.run([sys.executable, "tools/compara_estado.py", "compara", "/tmp/ci/antes", ".", "build",
                        "0", "65534"], cwd=clone, capture_output=True, text=True)
    return [r.returncode, r.stdout, r.stderr]
r = subprocess.run([sys.executable, "tools/compara_estado.py", "lista", ".", "build", "/tmp/ci/antes"], cwd=clone,
                   capture_output=True, text=True)
resultados = {"pilha": pilha, "lista": [r.returncode, r.stdout, r.stderr]}
for t in pastas:
    for n in alheios:
        cria(t + b"/" + n + b"2", outro)
restos = [cria(b"/tmp/ondrel-tests-resto", 0), cria(b"/var/tmp/casa-resto", testes),
          cria(b"/dev/shm/.vista-resto", testes), cria(b"/dev/shm/ondrel-tests-\n09 1 0 - .", 0),
          cria(b"/tmp/ondrel-tests-\xff", 0), cria(b"/var/tmp/ondrel-tests--rf", 0)]
cria(b"/tmp/-n", 0)
em_uso = os.open(cria(b"/dev/shm/ondrel-tests-em-uso", 0), os.O_RDONLY)
fcntl.flock(em_uso, fcntl.LOCK_EX)
resultados["com_restos"] = compara()
for c in restos:
    os.remove(c)
resultados["sem_restos"] = compara()
subprocess.run(["mount", "-t", "tmpfs", "ondrel-teste", "/proc"], check=True)
resultados["sem_proc"] = compara()
resultados["prova"] = [os.path.join(d, f) for d, _, fs in os.walk("/tmp/ci") for f in fs if f.startswith("PROVA")]
print(json.dumps(resultados))
"""


def namespace_de_montagem():
    """The command that runs a program in a mount namespace of its own, and how ("root": the
    machine's root; "userns": the root of a user namespace); a reason when the kernel refuses."""
    if os.geteuid() == 0:
        como = (["unshare", "--mount", "--propagation", "private", "--"], "root")
    else:
        como = (["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private", "--"], "userns")
    r = subprocess.run(como[0] + ["true"], capture_output=True, text=True)
    if r.returncode != 0:
        return None, f"o kernel recusa um namespace de montagem: {r.stderr.strip()}"
    return como, None


class EstadoDaMaquina(unittest.TestCase):
    """The listing of the machine that .ci/run takes before and after the tests, and its
    comparison (tools/compara_estado.py), read from the file system itself."""

    def test_nomes_sao_dados_e_todo_resto_e_nomeado(self):
        como, motivo = namespace_de_montagem()
        if motivo:
            self.skipTest(motivo)
        prefixo, modo = como
        with tempfile.TemporaryDirectory() as d:
            r = subprocess.run(prefixo + [sys.executable, "-c", NA_VISTA_DO_TESTE,
                                          os.path.join(FONTE, "tools/compara_estado.py"), modo],
                               capture_output=True, text=True, cwd=d)
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            self.assertEqual(os.listdir(d), [])
        res = json.loads(r.stdout)
        self.assertGreaterEqual(len(res["pilha"]), 2, res["pilha"])
        self.assertEqual(res["lista"], [0, "", ""])
        # No command of a name ran.
        self.assertEqual(res["prova"], [])
        # Every leftover, in each folder, named (escaped where it holds a newline or a byte that
        # is not UTF-8); another user's entries, a name that is not the run's and a scratch
        # folder in use are not.
        rc, saida, erros = res["com_restos"]
        self.assertEqual(rc, 1, saida + erros)
        self.assertTrue(saida.startswith("A execução mudou a máquina:\n"), saida)
        self.assertEqual(sorted(saida.splitlines()[1:]), sorted("  deixado em pasta temporária: " + n for n in [
            "/tmp/ondrel-tests-resto", "/var/tmp/casa-resto", "/dev/shm/.vista-resto",
            "$'/dev/shm/ondrel-tests-\\n09 1 0 - .'", "$'/tmp/ondrel-tests-\\xff'", "/var/tmp/ondrel-tests--rf"]))
        # No false red.
        rc, saida, erros = res["sem_restos"]
        self.assertEqual(rc, 0, saida + erros)
        self.assertIn("A execução não mudou a máquina", saida)
        # A listing that cannot be taken is red, with its cause.
        rc, saida, erros = res["sem_proc"]
        self.assertEqual(rc, 2, saida + erros)
        self.assertEqual(saida, "")
        self.assertIn("Falha na listagem da máquina: não foi possível ler a tabela de montagens "
                      "(/proc/self/mountinfo)", erros)


def sem_vista():
    """Why CI's private view cannot be tried here (None when it can)."""
    if os.geteuid() != 0:
        return "a vista privada do CI monta pastas e só roda como root"
    if subprocess.run(["unshare", "--mount", "--pid", "--fork", "--mount-proc", "true"],
                      capture_output=True).returncode != 0:
        return "o kernel recusa os namespaces de montagem e de PID"
    return None


# The process ids whose command line holds a text (the fake tests mark theirs with a token).
def processos_com(marca):
    achados = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if marca.encode() in f.read():
                    achados.append(int(pid))
        except OSError:
            pass
    return achados


def espera(condicao, segundos):
    fim = time.monotonic() + segundos
    while time.monotonic() < fim:
        if condicao():
            return True
        time.sleep(0.1)
    return condicao()


class ExecucaoDoCI(unittest.TestCase):
    """The CI run (.ci/run, with the scripts and tools it calls) on a small clone of shell tests at a
    path uid 65534 cannot cross (a mkdtemp folder, 0700), with ../shared a link to the validators'
    real folder, as on a CI machine whose clone lies in root's home."""

    ARQUIVOS = [".ci/run", "scripts/parada.sh", "scripts/vista_privada.sh", "scripts/roda_testes.sh", "scripts/testes_usuario.sh",
                "scripts/limpa_pastas_testes.sh", "tools/compara_estado.py", "tools/resumo_pulados.py"]

    @classmethod
    def setUpClass(cls):
        motivo = sem_vista()
        if motivo:
            raise unittest.SkipTest(motivo)

    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="ci-")
        self.clone = os.path.join(self.raiz, "main")
        self.build = os.path.join(self.clone, "build")
        for rel in self.ARQUIVOS:
            os.makedirs(os.path.dirname(os.path.join(self.clone, rel)), exist_ok=True)
            shutil.copy2(os.path.join(FONTE, rel), os.path.join(self.clone, rel))
        with open(os.path.join(self.clone, "Makefile"), "w") as f:
            f.write("build:\n\t@mkdir -p $(BUILD)\n")
        os.makedirs(self.build)
        os.makedirs(os.path.join(self.raiz, "tmp"))
        # ../shared: a link to the validators' real folder, elsewhere.
        real = os.path.join(self.raiz, "outro lugar", "compartilhado")
        os.makedirs(os.path.join(real, "validators"))
        with open(os.path.join(real, "validators", "marca"), "w") as f:
            f.write("x\n")
        os.symlink(real, os.path.join(self.raiz, "shared"))
        self.marca = f"marca-do-teste-{uuid.uuid4().hex}"

    def tearDown(self):
        for pid in processos_com(self.marca):
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        subprocess.run(["rm", "-rf", self.raiz])

    def projeto(self, testes):
        """The clone's tests: (name, shell command, extra properties) per test."""
        projeto(self.build, testes)

    def inicia(self, ambiente=None, pass_fds=()):
        env = dict(os.environ)
        for v in ("ONDREL_PULOS_PERMITIDOS", "ONDREL_VALIDATORS_DIR", "ONDREL_UID_TESTES", "BUILD"):
            env.pop(v, None)
        env.update({"CI": "true", "JOBS": "2", "TMPDIR": os.path.join(self.raiz, "tmp")})
        env.update(ambiente or {})
        # As from a terminal: a session of its own, SIGINT not ignored (a background job ignores it).
        return subprocess.Popen(["env", "--default-signal=INT,QUIT", "bash", os.path.join(self.clone, ".ci/run")],
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                start_new_session=True, pass_fds=pass_fds)

    def termina(self, p, segundos):
        """The run's output once it ends; None when it did not end in time (it is then killed)."""
        try:
            return p.communicate(timeout=segundos)[0]
        except subprocess.TimeoutExpired:
            for pid in processos_com(self.marca) + [-p.pid]:
                try:
                    os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass
            p.communicate(timeout=30)
            return None

    def roda_ci(self, testes):
        self.projeto(testes)
        p = self.inicia()
        saida = self.termina(p, 300)
        self.assertIsNotNone(saida, "a execução não terminou")
        return p.returncode, saida

    def test_validadores_pelo_link_nas_duas_passadas(self):
        clone = self.clone
        acha = (f'v=${{ONDREL_VALIDATORS_DIR:-{clone}/../shared/validators}}; test -r "$v/marca" || '
                "printf 'x.cpp:1: Skipped\\nvalidadores ausentes em ../shared/validators\\n\\n[  SKIPPED ] V.acha\\n'")
        rc, saida = self.roda_ci([("V.acha", acha, "LABELS usuario")])
        self.assertEqual(rc, 0, saida)
        self.assertEqual(saida.count("Testes não executados: nenhum\n"), 2, saida)
        self.assertIn("== testes do rótulo \"usuario\"", saida)

    def test_pastas_temporarias(self):
        # Another job's files in the machine's /tmp while the run goes on: a compiler's, as another
        # user, another run's mktemp -d and scratch folder, as root. The test waits until they are
        # there.
        comecou = os.path.join(self.build, "comecou")
        siga = os.path.join(self.build, "siga")
        espera_outro = (f'touch "{comecou}"; i=0; while [ ! -e "{siga}" ] && [ $i -lt 600 ]; do sleep 0.1; '
                        f'i=$((i + 1)); done; test -e "{siga}"')
        self.projeto([("Outro.job", espera_outro, ""), PASSA_COMO_USUARIO])
        alheios, em_uso = [], None
        try:
            p = self.inicia()
            self.assertTrue(espera(lambda: os.path.exists(comecou), 120), "o teste não começou")
            fd, cc = tempfile.mkstemp(prefix="cc", suffix=".s", dir="/tmp")
            os.close(fd)
            alheios.append(cc)
            os.chown(cc, 65534, 65534)
            alheios.append(tempfile.mkdtemp(prefix="tmp.", dir="/tmp"))
            # A test run of the same user outside a view, its scratch folder in use (locked).
            alheios.append(tempfile.mkdtemp(prefix="ondrel-tests-", dir="/tmp"))
            em_uso = os.open(alheios[-1], os.O_RDONLY)
            fcntl.flock(em_uso, fcntl.LOCK_EX)
            open(siga, "w").close()
            saida = self.termina(p, 300)
        finally:
            for a in alheios:
                subprocess.run(["rm", "-rf", a])
            if em_uso is not None:
                os.close(em_uso)
        self.assertIsNotNone(saida, "a execução não terminou")
        self.assertEqual(p.returncode, 0, saida)
        self.assertIn("A execução não mudou a máquina", saida)

        # What a test leaves, as another user too, fails the run, named.
        os.remove(comecou)
        os.remove(siga)
        # Each name on a line of its own, quoted where it holds a newline.
        rc, saida = self.roda_ci([("Suja.shm", "setpriv --reuid 65534 --regid 65534 --clear-groups "
                                   "touch /dev/shm/resto-de-teste \"$(printf '/dev/shm/linha\\nforjada')\"", ""),
                                  PASSA_COMO_USUARIO])
        self.assertEqual(rc, 1, saida)
        self.assertIn("Deixados nas pastas temporárias da vista privada:\n  $'/dev/shm/linha\\nforjada'\n"
                      "  /dev/shm/resto-de-teste\n", saida)

    def test_parada(self):
        # A stop at each moment of the run: in the build, in the listing of the machine's state
        # between the build and the first pass, in a pass (inside the view). What runs then
        # ignores INT, TERM and HUP and keeps a watcher that left its process group (as a server
        # does); the build's is a recipe, which make waits for.
        comecou = os.path.join(self.build, "comecou")
        eterno = (f"trap '' INT TERM HUP; setsid sh -c 'while :; do sleep 1; done' {self.marca} & "
                  f"touch \"{comecou}\"; exec sh -c 'while :; do sleep 1; done' {self.marca}")
        # The listing (the run's first python3) is held while the file "segura" is there.
        segura = os.path.join(self.raiz, "segura")
        falsos = os.path.join(self.raiz, "bin")
        os.makedirs(falsos)
        with open(os.path.join(falsos, "python3"), "w") as f:
            f.write(f'#!/bin/sh\nif rm "{segura}" 2>/dev/null; then\n  {eterno}\nfi\nexec "{sys.executable}" "$@"\n')
        os.chmod(os.path.join(falsos, "python3"), 0o755)
        caminho = {"PATH": f"{falsos}:{os.environ.get('PATH', '/usr/bin:/bin')}"}
        self.projeto([("Longo.eterno", eterno, "")])
        momentos = {
            # (what holds the moment, the step the run names when it kills it)
            "na construção": (lambda: self.makefile(f"build:\n\t@{eterno.replace('$', '$$')}\n"),
                              "construção (make build)"),
            "na listagem do estado da máquina": (lambda: open(segura, "w").close(),
                                                 "listagem da máquina antes dos testes"),
            "numa passada, dentro da vista": (lambda: None, None),
        }
        sinais = [
            # (how the run is told, signal, exit code; None: killed)
            ("Ctrl-C no terminal", signal.SIGINT, 130),
            ("TERM do sistema de CI ao processo da execução", signal.SIGTERM, 143),
            ("HUP ao processo da execução", signal.SIGHUP, 129),
            ("SIGKILL", signal.SIGKILL, None),
        ]
        for momento, (prepara, etapa) in momentos.items():
            for como, sinal, codigo in sinais:
                with self.subTest(momento=momento, como=como):
                    self.makefile("build:\n\t@mkdir -p $(BUILD)\n")
                    for resto in (comecou, segura):
                        if os.path.exists(resto):
                            os.remove(resto)
                    prepara()
                    p = self.inicia(caminho)
                    if not espera(lambda: os.path.exists(comecou), 120):
                        self.termina(p, 0)
                        self.fail("o momento não chegou")
                    if como.startswith("Ctrl-C"):
                        os.killpg(p.pid, sinal)
                    else:
                        p.send_signal(sinal)
                    # A step that does not stop is killed after a grace of a few seconds.
                    saida = self.termina(p, 20)
                    self.assertIsNotNone(saida, "a execução não parou")
                    if codigo is not None:
                        self.assertEqual(p.returncode, codigo, saida)
                        self.assertIn(f"== execução interrompida por SIG{sinal.name[3:]} ==", saida)
                        self.assertNotIn("== testes do rótulo", saida)
                        if momento != "numa passada, dentro da vista":
                            self.assertNotIn("Test project", saida)
                        # The step that did not stop is named. (HUP ends the first process of
                        # the step's PID namespace, and the step with it; in a pass, the tests'
                        # runner ends, and the view with it.)
                        if etapa and sinal != signal.SIGHUP:
                            self.assertIn(f'== a etapa "{etapa}" não parou em 5 s depois de {sinal.name}: '
                                          f'encerrada (SIGKILL) ==', saida)
                    self.assertTrue(espera(lambda: not processos_com(self.marca), 10),
                                    f"processos da execução sobreviveram a ela: {processos_com(self.marca)}")

    def inicia_ignorando_int(self, ambiente=None):
        """The run started as a background job of a script (`setsid .ci/run &`): a session of its
        own, SIGINT ignored."""
        env = dict(os.environ)
        for v in ("ONDREL_PULOS_PERMITIDOS", "ONDREL_VALIDATORS_DIR", "ONDREL_UID_TESTES", "BUILD"):
            env.pop(v, None)
        env.update({"CI": "true", "JOBS": "2", "TMPDIR": os.path.join(self.raiz, "tmp")})
        env.update(ambiente or {})
        return subprocess.Popen(["bash", os.path.join(self.clone, ".ci/run")], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, start_new_session=True,
                                preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_IGN))

    def projeto_com_teste_longo(self):
        """Four shell tests, one of the root pass a long sleep; returns the file its start makes."""
        comecou = os.path.join(self.build, "comecou")
        if os.path.exists(comecou):
            os.remove(comecou)
        self.projeto([("A.um", "true", ""), ("A.dois", "true", ""),
                      ("A.longo", f"touch \"{comecou}\"; sh -c 'sleep 120' {self.marca}", ""),
                      PASSA_COMO_USUARIO])
        return comecou

    def test_ctrl_c_numa_passada_root(self):
        # INT to the run's process group while a test of the root pass sleeps: the run ends within
        # the grace, as TERM does, started as from a terminal or as a script's background job.
        for como, inicia in (("como de um terminal", self.inicia), ("ignorando INT", self.inicia_ignorando_int)):
            for sinal, codigo in ((signal.SIGINT, 130), (signal.SIGTERM, 143)):
                with self.subTest(como=como, sinal=sinal.name):
                    comecou = self.projeto_com_teste_longo()
                    p = inicia()
                    if not espera(lambda: os.path.exists(comecou), 120):
                        self.termina(p, 0)
                        self.fail("o teste longo não começou")
                    os.killpg(p.pid, sinal)
                    saida = self.termina(p, 20)
                    self.assertIsNotNone(saida, "a execução não parou")
                    self.assertEqual(p.returncode, codigo, saida)
                    self.assertIn(f"== execução interrompida por {sinal.name} ==", saida)
                    self.assertNotIn("== testes do rótulo", saida)
                    self.assertTrue(espera(lambda: not processos_com(self.marca), 10),
                                    f"processos da execução sobreviveram a ela: {processos_com(self.marca)}")
                    self.assertEqual(os.listdir(os.path.join(self.raiz, "tmp")), [])

    def test_sigkill_nao_deixa_o_estado(self):
        # The run killed (SIGKILL) in its root pass leaves its state folder; the next run removes it.
        comecou = self.projeto_com_teste_longo()
        p = self.inicia()
        self.assertTrue(espera(lambda: os.path.exists(comecou), 120), "o teste longo não começou")
        p.kill()
        self.termina(p, 20)
        self.assertTrue(espera(lambda: not processos_com(self.marca), 10),
                        f"processos da execução sobreviveram a ela: {processos_com(self.marca)}")
        rc, saida = self.roda_ci([("A.um", "true", ""), PASSA_COMO_USUARIO])
        self.assertEqual(rc, 0, saida)
        self.assertEqual(os.listdir(os.path.join(self.raiz, "tmp")), [])

    def test_segunda_parada_na_limpeza(self):
        # A second stop while the run cleans up (its state folder's removal is held by an `rm`
        # put first on PATH): a second Ctrl-C to the process group, TERM then TERM to the run.
        # The clean-up ends, the state folder goes, and the run says it was stopped.
        tmp = os.path.join(self.raiz, "tmp")
        segura, limpando, solta = (os.path.join(self.raiz, n) for n in ("segura", "limpando", "solta"))
        falsos = os.path.join(self.raiz, "bin")
        os.makedirs(falsos)
        with open(os.path.join(falsos, "rm"), "w") as f:
            f.write(textwrap.dedent(f"""\
                #!/bin/sh
                for a; do alvo=$a; done
                if [ "$(dirname -- "$alvo")" = "{tmp}" ] && /bin/rm "{segura}" 2>/dev/null; then
                  touch "{limpando}"
                  i=0; while [ ! -e "{solta}" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
                fi
                exec /bin/rm "$@"
                """))
        os.chmod(os.path.join(falsos, "rm"), 0o755)
        caminho = {"PATH": f"{falsos}:{os.environ.get('PATH', '/usr/bin:/bin')}"}
        for como, sinal, codigo in (("Ctrl-C duas vezes", signal.SIGINT, 130),
                                    ("TERM duas vezes", signal.SIGTERM, 143)):
            with self.subTest(como=como):
                for resto in (limpando, solta):
                    if os.path.exists(resto):
                        os.remove(resto)
                comecou = self.projeto_com_teste_longo()
                p = self.inicia(caminho)
                self.assertTrue(espera(lambda: os.path.exists(comecou), 120), "o teste longo não começou")
                open(segura, "w").close()
                para = (lambda: os.killpg(p.pid, sinal)) if sinal == signal.SIGINT else (lambda: p.send_signal(sinal))
                para()
                if not espera(lambda: os.path.exists(limpando), 20):
                    self.termina(p, 0)
                    self.fail("a limpeza não começou")
                para()
                time.sleep(0.5)
                open(solta, "w").close()
                saida = self.termina(p, 20)
                self.assertIsNotNone(saida, "a execução não parou")
                self.assertEqual(p.returncode, codigo, saida)
                self.assertIn(f"== execução interrompida por {sinal.name} ==", saida)
                self.assertEqual(os.listdir(tmp), [])

    def test_segunda_parada_na_limpeza_da_vista(self):
        # A second Ctrl-C while the private view undoes its mounts (the first `umount` it runs is
        # held, by one put first on PATH, which says each mount it undoes): every mount is still
        # undone, down to the first one made (/dev/shm, the first of its covers). The held one
        # waits on files of the clone, which the view shows until it undoes that mount; the
        # folder of the false `umount` is reached through a descriptor the run inherits, which
        # no mount covers.
        segura, limpando, solta = (os.path.join(self.clone, n) for n in ("segura", "limpando", "solta"))
        falsos = os.path.join(self.raiz, "bin")
        os.makedirs(falsos)
        with open(os.path.join(falsos, "umount"), "w") as f:
            f.write(textwrap.dedent(f"""\
                #!/bin/sh
                if /bin/rm "{segura}" 2>/dev/null; then
                  touch "{limpando}"
                  i=0; while [ ! -e "{solta}" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
                fi
                for a; do alvo=$a; done
                echo "desmontada: $alvo"
                exec /bin/umount "$@"
                """))
        os.chmod(os.path.join(falsos, "umount"), 0o755)
        comecou = self.projeto_com_teste_longo()
        pasta = os.open(falsos, os.O_RDONLY)
        try:
            p = self.inicia({"PATH": f"/proc/self/fd/{pasta}:{os.environ.get('PATH', '/usr/bin:/bin')}"},
                            pass_fds=(pasta,))
        finally:
            os.close(pasta)
        self.assertTrue(espera(lambda: os.path.exists(comecou), 120), "o teste longo não começou")
        open(segura, "w").close()
        os.killpg(p.pid, signal.SIGINT)
        if not espera(lambda: os.path.exists(limpando), 4):
            self.termina(p, 0)
            self.fail("a vista não começou a desmontar")
        os.killpg(p.pid, signal.SIGINT)
        time.sleep(0.5)
        open(solta, "w").close()
        saida = self.termina(p, 20)
        self.assertIsNotNone(saida, "a execução não parou")
        self.assertEqual(p.returncode, 130, saida)
        self.assertNotIn("não parou em 5 s", saida)
        desmontadas = [l.split(": ", 1)[1] for l in saida.splitlines() if l.startswith("desmontada: ")]
        self.assertGreater(len(desmontadas), 3, saida)
        self.assertEqual(desmontadas[-1], "/dev/shm", saida)

    def makefile(self, texto):
        with open(os.path.join(self.clone, "Makefile"), "w") as f:
            f.write(".PHONY: build\n" + texto)

    def test_contagem_em_portugues(self):
        # Each pass says what ran, passed, failed and did not run, after ctest's own closing line,
        # and the run ends with the sums beside what it says of the machine.
        rc, saida = self.roda_ci([("A.passa", "true", "LABELS usuario"), ("A.falha", "false", ""),
                                  ("GravacaoRescisaoMorta.Filho", "false", "DISABLED TRUE")])
        self.assertNotEqual(rc, 0, saida)
        raiz, usuario = saida.split("== testes do rótulo")
        self.assertIn("50% tests passed, 1 tests failed out of 2\n", raiz)
        self.assertIn("Testes desta passada: 2 executados (passaram: 1; falharam: 1); não executados: 1.\n"
                      "Testes não executados: 1\n  1 teste não executado: desativado\n", raiz)
        self.assertIn("100% tests passed, 0 tests failed out of 1\n", usuario)
        self.assertIn("Testes desta passada: 1 executado (passaram: 1; falharam: 0); não executados: 0.\n"
                      "Testes não executados: nenhum\n", usuario)
        self.assertIn("\nTestes da execução inteira (2 passadas): 3 executados (passaram: 2; falharam: 1); "
                      "não executados: 1.\nA execução não mudou a máquina", usuario)

    def test_so_o_desativado_pelo_nome(self):
        # As gtest_discover_tests adds a DISABLED_ test: under its name without the prefix, disabled.
        filho = ("GravacaoRescisaoMorta.Filho", "false", "DISABLED TRUE")
        rc, saida = self.roda_ci([filho, PASSA_COMO_USUARIO])
        self.assertEqual(rc, 0, saida)
        rc, saida = self.roda_ci([filho, ("Calculo.falhava", "false", "DISABLED TRUE"), PASSA_COMO_USUARIO])
        self.assertEqual(rc, 1, saida)
        self.assertIn("  Calculo.falhava: desativado\n", saida)
        self.assertNotIn("  GravacaoRescisaoMorta.Filho: desativado", saida)


class VistaPrivada(unittest.TestCase):
    """Whether scripts/vista_privada.sh already runs in its view is told by its namespaces and a
    descriptor it passes itself, not by a variable or a value: tried in a mount namespace of the
    test's own, so that a fault mounts nothing on the machine's folders."""

    def test_variavel_vazada_nao_faz_a_vista(self):
        motivo = sem_vista()
        if motivo:
            self.skipTest(motivo)
        script = ('fora=$(readlink /proc/self/ns/mnt); '
                  f'dentro=$(ONDREL_DENTRO_DA_VISTA=1 bash "{FONTE}/scripts/vista_privada.sh" --build "$1" -- '
                  'readlink /proc/self/ns/mnt); echo "$fora"; echo "$dentro"')
        with tempfile.TemporaryDirectory() as build:
            r = roda(["unshare", "--mount", "--propagation", "private", "--", "bash", "-c", script, "-", build])
        fora, dentro = (r.stdout.splitlines() + ["", ""])[:2]
        self.assertTrue(fora.startswith("mnt:"), r.stdout + r.stderr)
        self.assertTrue(dentro.startswith("mnt:"), r.stdout + r.stderr)
        self.assertNotEqual(fora, dentro, r.stdout + r.stderr)

    def test_a_parte_de_dentro_recusa_quem_nao_e_o_script(self):
        # The view's inner part started by hand as the first process of a PID namespace in the
        # caller's mount namespace: with a made-up value, with a descriptor of the caller's own
        # mount namespace, with one of another mount namespace (a process's of its own); and not
        # as a first process. Each is refused, and nothing stays mounted.
        motivo = sem_vista()
        if motivo:
            self.skipTest(motivo)
        script = ('montagens() { cut -d" " -f5 /proc/self/mountinfo | sort; }; antes=$(montagens); '
                  'unshare --mount --propagation private sleep 60 & outro=$!; '
                  'while [ "$(readlink /proc/$outro/ns/mnt)" = "$(readlink /proc/self/ns/mnt)" ]; do sleep 0.05; done; '
                  f'$3 bash "{FONTE}/scripts/vista_privada.sh" --vista-de "$2" --build "$1" -- true 8</proc/self/ns/mnt '
                  '9</proc/$outro/ns/mnt; echo "saiu com $?"; kill $outro; '
                  '[ "$antes" = "$(montagens)" ] && echo "nada ficou montado"')
        tabela = [
            ("mnt:[4026531840]", "unshare --pid --fork"),
            ("8", "unshare --pid --fork"),
            ("9", "unshare --pid --fork"),
            ("9", ""),
        ]
        for valor, como in tabela:
            with self.subTest(valor=valor, como=como):
                with tempfile.TemporaryDirectory() as build:
                    r = roda(["unshare", "--mount", "--propagation", "private", "--", "bash", "-c", script, "-",
                              build, valor, como])
                self.assertIn("saiu com 2\nnada ficou montado\n", r.stdout, r.stdout + r.stderr)
                self.assertIn("vista_privada.sh: --vista-de is given by the script to itself", r.stderr)

    def test_limpeza_de_pastas_abandonadas_nao_leva_o_clone(self):
        # A clone inside a test's scratch folder (as the CI run's own tests make one): in the view,
        # the folders on the way down are made again, one of them under a scratch folder's name,
        # and the clean-up of abandoned scratch folders that the test runner does first must leave
        # them, and the real clone bound below, alone. In a /tmp of the test's own.
        motivo = sem_vista()
        if motivo:
            self.skipTest(motivo)
        script = (
            'mount -t tmpfs ondrel-teste /tmp && chmod 1777 /tmp && d=$(mktemp -d /tmp/ondrel-tests-XXXXXX) && '
            'chmod 755 "$d" && mkdir -m 700 "$d/ci" && mkdir -p "$d/ci/main/build" && '
            'cp -r "$1/scripts" "$d/ci/main/" && cd "$d/ci/main" && '
            'bash scripts/vista_privada.sh --build build -- bash scripts/limpa_pastas_testes.sh /tmp; '
            'ls "$d/ci/main/scripts/vista_privada.sh"')
        r = roda(["unshare", "--mount", "--propagation", "private", "--", "bash", "-c", script, "-", FONTE])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)


class FerramentaDosTestes(unittest.TestCase):
    def setUp(self):
        self.raiz = tempfile.mkdtemp(prefix="roda-")
        self.base = os.path.join(self.raiz, "tmp")
        self.vigiada = os.path.join(self.raiz, "shm")
        os.makedirs(self.base)
        os.makedirs(self.vigiada)

    def tearDown(self):
        subprocess.run(["rm", "-rf", self.raiz])

    def roda_testes(self, build, ambiente):
        amb = {"TMPDIR": self.base, "ONDREL_PASTAS_TEMPORARIAS": f"{self.base}:{self.vigiada}"}
        amb.update(ambiente)
        return roda(["bash", os.path.join(FONTE, "scripts/roda_testes.sh"), build, "2"], amb, timeout=600)

    def test_nada_fica_e_restos_de_outra_execucao_saem(self):
        build = os.path.join(self.raiz, "build com espaço")
        projeto(build, [
            # A test killed before its end: its scratch folder and a file of it stay in TMPDIR.
            ("Morto.deixaPasta", 'mkdir "$TMPDIR/ondrel-tests-abc123" && echo x > "$TMPDIR/lixo"', ""),
            ("Ok.passa", "true", ""),
        ])
        # An earlier run's JUnit file, with a skip; a killed process's folder and one in use.
        with open(os.path.join(build, "junit-testes.xml"), "w") as f:
            f.write(junit([("Velho.pulado", "skipped", pulo("motivo de uma execução anterior"))]))
        abandonada = os.path.join(self.base, "ondrel-tests-morto1")
        em_uso = os.path.join(self.base, "ondrel-tests-vivo1")
        os.makedirs(abandonada)
        os.makedirs(em_uso)
        dono = subprocess.Popen(["flock", em_uso, "sleep", "60"], start_new_session=True)
        try:
            for _ in range(100):
                if subprocess.run(["flock", "-n", em_uso, "true"]).returncode != 0:
                    break
                subprocess.run(["sleep", "0.05"])
            r = self.roda_testes(build, {"CI": "true"})
        finally:
            os.killpg(dono.pid, signal.SIGKILL)
            dono.wait()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("Testes não executados: nenhum\n", r.stdout)
        self.assertNotIn("execução anterior", r.stdout)
        self.assertEqual(sorted(os.listdir(self.base)), ["ondrel-tests-vivo1"])
        self.assertEqual(os.listdir(self.vigiada), [])

    def test_sob_ci_falha_um_pulo_e_o_que_fica_fora_de_tmpdir(self):
        build = os.path.join(self.raiz, "build")
        projeto(build, [
            ("Pula.semMotivoDaMaquina", "printf 'x.cpp:3: Skipped\\nfalta algo\\n\\n[  SKIPPED ] P.q\\n'", ""),
            ("Suja.shm", f'touch "{self.vigiada}/resto" "{self.vigiada}/linha\nforjada"', ""),
        ])
        r = self.roda_testes(build, {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "desativado"})
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("  Pula.semMotivoDaMaquina: falta algo\n", r.stdout)
        # Every name on a line of its own, quoted where it holds a newline.
        self.assertIn(f"Deixados nas pastas temporárias durante os testes:\n  $'{self.vigiada}/linha\\nforjada'\n"
                      f"  {self.vigiada}/resto\n", r.stdout)
        # Outside CI both are told, and the run keeps ctest's code.
        os.remove(os.path.join(self.vigiada, "resto"))
        os.remove(os.path.join(self.vigiada, "linha\nforjada"))
        r = self.roda_testes(build, {})
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("  1 teste não executado: falta algo\n", r.stdout)

    def test_passada_que_nada_roda_falha(self):
        # ctest finds no test (a build without tests, a label no test carries: "No tests were
        # found!!!" and exit 0), or a test's program is missing: the pass fails and says why.
        build = os.path.join(self.raiz, "build")
        projeto(build, [("A.passa", "true", "")])
        with open(os.path.join(build, "CTestTestfile.cmake"), "a") as f:
            f.write(f'add_test([=[A.sem]=] [=[{self.raiz}/nao-construido/test_x]=])\n')
        vazia = os.path.join(self.raiz, "vazia")
        projeto(vazia, [])
        nenhum = "Falha: nenhum teste foi executado nesta passada: o ctest não encontrou nenhum teste"
        tabela = [
            (vazia, [], nenhum),
            (build, ["-L", "usuario"], nenhum),
            (build, [], "Falha: 1 teste(s) não executado(s) porque o programa do teste não existe "
                        f"(construa-o antes de rodar os testes):\n  A.sem: {self.raiz}/nao-construido/test_x\n"),
        ]
        for pasta, opcoes, falha in tabela:
            for ambiente in ({}, {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "desativado"}):
                with self.subTest(pasta=pasta, opcoes=opcoes, ambiente=ambiente):
                    amb = {"TMPDIR": self.base, "ONDREL_PASTAS_TEMPORARIAS": f"{self.base}:{self.vigiada}"}
                    amb.update(ambiente)
                    r = roda(["bash", os.path.join(FONTE, "scripts/roda_testes.sh"), pasta, "2"] + opcoes, amb,
                             timeout=600)
                    self.assertNotEqual(r.returncode, 0, r.stdout + r.stderr)
                    self.assertIn(falha, r.stdout)
                    self.assertEqual(os.listdir(self.base), [])

    def test_script_do_servidor_quebrado_falha_o_ci(self):
        # The switch: a failing isql-fb first on PATH, so scripts/fbserver.sh cannot make the
        # server's security database, as a regression in the script would.
        falso = os.path.join(self.raiz, "bin")
        os.makedirs(falso)
        with open(os.path.join(falso, "isql-fb"), "w") as f:
            f.write("#!/bin/sh\necho 'falha simulada do isql-fb' >&2\nexit 1\n")
        os.chmod(os.path.join(falso, "isql-fb"), 0o755)
        nome = "TestServer.CommandCreatesAndOpensADatabaseUnderAnAccentedFolder"
        build = os.path.join(self.raiz, "build")
        os.makedirs(build)
        with open(os.path.join(build, "CTestTestfile.cmake"), "w") as f:
            f.write(f'add_test([=[{nome}]=] [=[{TEST_HOST}]=] [=[--gtest_filter={nome}]=])\n')
            f.write(f'set_tests_properties([=[{nome}]=] PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]" '
                    f'ENVIRONMENT [=[PATH={falso}:{os.environ.get("PATH", "/usr/bin:/bin")};ONDREL_TEST_MODE=1]=])\n')
        r = self.roda_testes(build, {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "desativado"})
        self.assertNotEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn(f"(Failed)", r.stdout)
        self.assertIn(nome, r.stdout)
        self.assertIn("falha simulada do isql-fb", r.stdout)
        self.assertEqual(os.listdir(self.base), [])


if __name__ == "__main__":
    FONTE, TEST_HOST = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
