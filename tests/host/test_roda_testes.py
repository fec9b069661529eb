#!/usr/bin/env python3
"""The tool that runs the tests (scripts/roda_testes.sh, what `make test` runs) and its checker of
skips (tools/resumo_pulados.py), on small CTest projects of their own:
- under CI a skip whose reason .ci/run does not list fails the run, naming the test and the reason;
- a broken test server script (a failing isql-fb put first on PATH) fails the run, naming the test;
- the run leaves nothing in the temporary folders, removes the scratch folders of test processes
  that no longer run (but not one still in use), and never summarises an earlier run's JUnit file.

    test_roda_testes.py SOURCE_DIR TEST_HOST_EXECUTABLE
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

FONTE = None
TEST_HOST = None


def junit(casos):
    """A JUnit file as ctest writes it, from (name, status, output) triples."""
    linhas = ['<?xml version="1.0" encoding="UTF-8"?>', '<testsuite name="x" tests="%d">' % len(casos)]
    for nome, status, saida in casos:
        pulado = '<skipped message="Skipped"/>' if status == "skipped" else ""
        linhas.append(f'<testcase name="{nome}" classname="{nome}" status="{status}">{pulado}'
                      f'<system-out>{saida}</system-out></testcase>')
    linhas.append("</testsuite>")
    return "\n".join(linhas)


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
    def resumo(self, casos, ambiente):
        with tempfile.TemporaryDirectory() as d:
            arq = os.path.join(d, "junit.xml")
            with open(arq, "w") as f:
                f.write(junit(casos))
            return roda([sys.executable, os.path.join(FONTE, "tools/resumo_pulados.py"), arq], ambiente)

    def test_pulos_sob_ci(self):
        casos = [("A.permitido", "skipped", pulo("a machine reason")),
                 ("A.falha", "skipped", pulo("validadores ausentes")),
                 ("A.Filho", "disabled", ""),
                 ("A.passou", "run", "")]
        lista = "desativado\na machine reason\n"
        tabela = [
            # (environment, exit code, lines the output must hold, lines it must not)
            ({}, 0, ["  1 teste não executado: validadores ausentes", "  1 teste não executado: desativado"],
             ["Falha no CI"]),
            ({"CI": "true", "ONDREL_PULOS_PERMITIDOS": lista}, 1,
             ["  A.falha: validadores ausentes"], ["  A.permitido:", "  A.Filho:"]),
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
        r = self.resumo([("A.falha", "skipped", pulo("x"))], {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "x"})
        self.assertEqual(r.returncode, 0, r.stdout)


class ComparaEstado(unittest.TestCase):
    """What .ci/run finds changed on the machine between its two listings."""

    ANTES = ("acima 700 0:0 /root\nacima 755 0:0 /\nclone 755 0:0 /root/ci\n"
             "build 755 0:0 /root/ci/build\nbuild 644 0:0 /root/ci/build/a.o\n"
             "firebird ausente - /tmp/firebird\ntemp /tmp/de-antes\n")

    def compara(self, depois):
        with tempfile.TemporaryDirectory() as d:
            for nome, texto in (("antes", self.ANTES), ("depois", depois)):
                with open(os.path.join(d, nome), "w") as f:
                    f.write(texto)
            return roda([sys.executable, os.path.join(FONTE, "tools/compara_estado.py"),
                         os.path.join(d, "antes"), os.path.join(d, "depois"), "0"])

    def test_mudancas(self):
        a = self.ANTES
        tabela = [
            (a, None),
            # Files the run wrote in its build, as the one who ran; a temporary entry that went.
            (a.replace("temp /tmp/de-antes\n", "") + "build 644 0:0 /root/ci/build/junit-testes.xml\n", None),
            (a.replace("acima 700 0:0 /root", "acima 701 0:0 /root"), "acima: /root: 700 0:0 -> 701 0:0"),
            (a.replace("build 755 0:0 /root/ci/build\n", "build 755 65534:65534 /root/ci/build\n"),
             "build: /root/ci/build: 755 0:0 -> 755 65534:65534"),
            (a + "build 644 65534:65534 /root/ci/build/Testing\n", "build: /root/ci/build/Testing: novo, de 65534:65534"),
            (a.replace("firebird ausente - /tmp/firebird", "firebird 770 0:0 /tmp/firebird"),
             "firebird: /tmp/firebird: ausente -> 770 0:0"),
            (a + "temp /dev/shm/resto\n", "deixado em pasta temporária: /dev/shm/resto"),
        ]
        for depois, mudanca in tabela:
            with self.subTest(mudanca=mudanca):
                r = self.compara(depois)
                self.assertEqual(r.returncode, 0 if mudanca is None else 1, r.stdout + r.stderr)
                if mudanca:
                    self.assertIn(f"  {mudanca}\n", r.stdout)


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
        dono = subprocess.Popen(["flock", em_uso, "sleep", "60"])
        try:
            for _ in range(100):
                if subprocess.run(["flock", "-n", em_uso, "true"]).returncode != 0:
                    break
                subprocess.run(["sleep", "0.05"])
            r = self.roda_testes(build, {"CI": "true"})
        finally:
            dono.kill()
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
            ("Suja.shm", f'touch "{self.vigiada}/resto"', ""),
        ])
        r = self.roda_testes(build, {"CI": "true", "ONDREL_PULOS_PERMITIDOS": "desativado"})
        self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
        self.assertIn("  Pula.semMotivoDaMaquina: falta algo\n", r.stdout)
        self.assertIn(f"Deixados nas pastas temporárias durante os testes:\n  {self.vigiada}/resto\n", r.stdout)
        # Outside CI both are told, and the run keeps ctest's code.
        os.remove(os.path.join(self.vigiada, "resto"))
        r = self.roda_testes(build, {})
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertIn("  1 teste não executado: falta algo\n", r.stdout)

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
