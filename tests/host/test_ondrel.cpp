// The `ondrel` command and safe database creation, run as a user runs them: the built command in
// a child process, on real embedded databases (template copies or databases it creates itself).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Processo.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
#include "parser/uCalculoMes.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Counts rows with a short connection of its own, closed before the next command runs (an
// embedded database file serves one process at a time).
int Conta(const std::string& prBanco, const std::string& prSql) {
    TFBConnection c(HostConnectionParams(prBanco));
    int n = c.QueryValue(prSql).AsInteger();
    c.Disconnect();
    return n;
}

void Executa(const std::string& prBanco, const std::string& prSql) {
    TFBConnection c(HostConnectionParams(prBanco));
    ASSERT_EQ(c.RunScript({prSql}), "");
    c.Disconnect();
}

int LinhasCom(const std::string& prTexto, const std::string& prTrecho) {
    int n = 0;
    for (size_t p = prTexto.find(prTrecho); p != std::string::npos; p = prTexto.find(prTrecho, p + 1)) ++n;
    return n;
}

const std::string kNaoOndrel = " não é um banco de dados do Ondrel (esquema incompleto ou de outro sistema).";

}  // namespace

TEST(OndrelCommand, HelpAndUsageErrors) {
    auto ajuda = Ondrel({"--help"});
    EXPECT_EQ(ajuda.Codigo, 0);
    EXPECT_EQ(ajuda.Erros, "");
    for (const char* opcao : {"--database CAMINHO", "--create", "--demo", "--empresa N", "--competencia AAAAMM",
                              "--tabelas", "--create-template CAMINHO", "--help"})
        EXPECT_NE(ajuda.Saida.find(opcao), std::string::npos) << opcao;

    struct Caso {
        std::vector<std::string> Args;
        std::string Erro;
    };
    const Caso casos[] = {
        {{"--databse", "x.fdb"}, "ondrel: opção desconhecida: --databse\n"},
        {{"x.fdb"}, "ondrel: opção desconhecida: x.fdb\n"},
        {{"--database"}, "ondrel: a opção --database precisa de um caminho\n"},
        {{"--create", "--database"}, "ondrel: a opção --database precisa de um caminho\n"},
        {{"--create-template"}, "ondrel: a opção --create-template precisa de um caminho\n"},
        {{"--create-template", "t.fdb", "--demo"}, "ondrel: --create-template não se combina com --demo\n"},
        {{"--database", "x.fdb", "--create-template", "t.fdb"},
         "ondrel: --create-template não se combina com --database\n"},
        {{"--create-template", "t.fdb", "--competencia", "202403"},
         "ondrel: --create-template não se combina com --competencia\n"},
        {{"--tabelas", "--create-template", "t.fdb"}, "ondrel: --create-template não se combina com --tabelas\n"},
        {{"--create-template", "t.fdb", "--empresa", "1"}, "ondrel: --create-template não se combina com --empresa\n"},
        {{"--competencia"}, "ondrel: a opção --competencia precisa de um mês no formato AAAAMM\n"},
        {{"--competencia", "202413"},
         "ondrel: competência inválida: \"202413\" (use AAAAMM, por exemplo 202403; meses de 01 a 12)\n"},
        {{"--competencia", "03/2024"}, "ondrel: competência inválida: \"03/2024\" (use AAAAMM, por exemplo 202403)\n"},
        {{"--competencia", "2024031"}, "ondrel: competência inválida: \"2024031\" (use AAAAMM, por exemplo 202403)\n"},
        {{"--empresa"}, "ondrel: a opção --empresa precisa de um código de empresa\n"},
        {{"--empresa", "um"}, "ondrel: código de empresa inválido: \"um\" (use um número, por exemplo 1)\n"},
        {{"--empresa", "0"}, "ondrel: código de empresa inválido: \"0\" (use um número, por exemplo 1)\n"},
        {{"--empresa", "-1"}, "ondrel: código de empresa inválido: \"-1\" (use um número, por exemplo 1)\n"},
        {{"--empresa", "1234567890"},
         "ondrel: código de empresa inválido: \"1234567890\" (use um número, por exemplo 1)\n"},
        // Each option once: a second one is a mistake, not a choice.
        {{"--demo", "--demo"}, "ondrel: a opção --demo foi dada mais de uma vez\n"},
        {{"--database", "a.fdb", "--database", "b.fdb"}, "ondrel: a opção --database foi dada mais de uma vez\n"},
        {{"--empresa", "1", "--tabelas", "--empresa", "2"}, "ondrel: a opção --empresa foi dada mais de uma vez\n"},
        {{"--competencia", "202403", "--competencia", "202403"},
         "ondrel: a opção --competencia foi dada mais de uma vez\n"},
        {{"--tabelas", "--tabelas"}, "ondrel: a opção --tabelas foi dada mais de uma vez\n"},
        {{"--create", "--create"}, "ondrel: a opção --create foi dada mais de uma vez\n"},
        {{"-h", "--help"}, "ondrel: a opção --help foi dada mais de uma vez\n"},
    };
    TPastaTemp pasta("uso");
    for (auto& c : casos) {
        auto r = Ondrel(c.Args, pasta.Caminho());
        std::string args;
        for (auto& a : c.Args) args += a + " ";
        EXPECT_EQ(r.Codigo, 2) << args;
        EXPECT_EQ(r.Erros, c.Erro + "Use \"ondrel --help\" para ver as opções.\n") << args;
        EXPECT_EQ(r.Saida, "") << args;
    }
    EXPECT_TRUE(Arquivos(pasta.Caminho()).empty());
}

// What the command refuses to do with databases: each refusal is one line on stderr, exit 1,
// and nothing is created, removed or changed.
TEST(OndrelCommand, RefusesWithoutTouchingAnything) {
    TPastaTemp pasta("recusa");
    std::string existente = NewDatabaseCopy("recusa");
    std::string antes = LeArquivo(existente);
    struct Caso {
        std::vector<std::string> Args;
        std::string Erro;
    };
    const Caso casos[] = {
        {{"--database", pasta / "nao.fdb"},
         "ondrel: O banco de dados " + (pasta / "nao.fdb") + " não existe (use --create para criá-lo).\n"},
        {{"--create", "--database", pasta / "sem/pasta.fdb"},
         "ondrel: A pasta " + (pasta / "sem") + " do banco de dados " + (pasta / "sem/pasta.fdb") + " não existe: crie-a "
         "(mkdir -p " + (pasta / "sem") + ") ou dê em --database um caminho numa pasta que existe.\n"},
        {{"--create", "--database", existente},
         "ondrel: O banco de dados " + existente + " já existe; nada foi alterado.\n"},
        {{"--create", "--demo", "--database", existente},
         "ondrel: O banco de dados " + existente + " já existe; nada foi alterado.\n"},
        {{"--create-template", existente},
         "ondrel: O banco de dados " + existente + " já existe; nada foi alterado.\n"},
    };
    for (auto& c : casos) {
        auto r = Ondrel(c.Args, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 1) << c.Args.back();
        EXPECT_EQ(r.Erros, c.Erro);
        EXPECT_EQ(r.Saida, "");
    }
    EXPECT_TRUE(Arquivos(pasta.Caminho()).empty());
    EXPECT_TRUE(LeArquivo(existente) == antes) << "an existing database was changed";

    // The default database is made only in a var/ folder that exists (make run makes it).
    auto r = Ondrel({}, pasta.Caminho());
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros, "ondrel: A pasta var do banco de dados var/ondrel.fdb não existe: crie-a (mkdir -p var) ou dê "
                       "em --database um caminho numa pasta que existe.\n");
    EXPECT_TRUE(Arquivos(pasta.Caminho()).empty());
    RemoveCopy(existente);
}

TEST(OndrelCommand, DatabaseWithoutTheMarkerIsRefusedWithAMessage) {
    TPastaTemp pasta("marca");
    // An empty Firebird database, as another system or a creation cut short would leave.
    std::string vazio = pasta / "vazio.fdb";
    TFBConnection::CreateDatabase(HostConnectionParams(vazio), false);
    // An Ondrel database whose marker row is gone, and one made from another schema.
    std::string semLinha = NewDatabaseCopy("semmarca");
    Executa(semLinha, "delete from ONDREL_ESQUEMA");
    std::string outra = NewDatabaseCopy("outraversao");
    Executa(outra, "update ONDREL_ESQUEMA set BDVERSAO = '0123456789abcdef'");

    for (auto& db : {vazio, semLinha}) {
        try {
            OpenHostDatabase(db);
            ADD_FAILURE() << "opened " << db;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "O banco de dados " + db + kNaoOndrel);
        }
        CloseHostDatabase();
        auto r = Ondrel({"--database", db});
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db + kNaoOndrel + "\n");
        EXPECT_EQ(r.Saida, "");
    }
    auto r = Ondrel({"--database", outra});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + outra +
                           " foi criado com outra versão do esquema do Ondrel (0123456789abcdef; a deste programa é " +
                           SchemaVersion(DefaultSchemaDir()) + ").\n");

    // A file that is no database at all, shorter than a database's header: one line, told as such,
    // the engine's reason after ours.
    std::string lixo = pasta / "lixo.fdb";
    std::ofstream(lixo) << "não é um banco de dados\n";
    r = Ondrel({"--database", lixo});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros.rfind("ondrel: O arquivo " + lixo + " não é um banco de dados Firebird ou está danificado; ", 0),
              0u)
        << r.Erros;
    EXPECT_EQ(LinhasCom(r.Erros, "ondrel:"), 1);
    // A file of a database's size that holds no database: the engine's "not a valid database",
    // with how to validate it.
    std::string ruido = pasta / "ruido.fdb";
    std::ofstream(ruido) << std::string(64 * 1024, 'x');
    r = Ondrel({"--database", ruido});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros.rfind("ondrel: O arquivo " + ruido + " não é um banco de dados Firebird ou está danificado; "
                            "verifique-o com \"gfix -v -full " + ruido + "\". Erro do Firebird: ", 0),
              0u)
        << r.Erros;
    RemoveCopy(semLinha);
    RemoveCopy(outra);
}

TEST(OndrelCommand, CreationThatFailsLateLeavesNoDatabase) {
    // A schema whose last statement fails: everything else went in when it stops.
    TPastaTemp esquema("esquema");
    fs::copy(DefaultSchemaDir(), esquema.Caminho(), fs::copy_options::recursive);
    fs::create_directories(esquema / "zz");
    std::ofstream(esquema / "zz/FALHA.sql") << "insert into TABELA_QUE_NAO_EXISTE (BDCODIGO) values (1);\n";

    TPastaTemp pasta("criacao");
    std::string db = pasta / "rh.fdb";
    auto r = Ondrel({"--create", "--database", db}, "", {"ONDREL_SCHEMA_DIR=" + esquema.Caminho()});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros.rfind("ondrel: Falha ao aplicar o esquema do banco de dados:\nzz/FALHA.sql: ", 0), 0u) << r.Erros;
    EXPECT_EQ(LinhasCom(r.Erros, "ondrel:"), 1);
    EXPECT_TRUE(Arquivos(pasta.Caminho()).empty()) << "a half-built database or its temporary file stayed";

    // The next run creates it cleanly, and it opens.
    r = Ondrel({"--create", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Erros, "");
    EXPECT_EQ(r.Saida.rfind("Banco de dados: " + db + " (criado agora)\n", 0), 0u);
    EXPECT_EQ(Arquivos(pasta.Caminho()), std::vector<std::string>{"rh.fdb"});
    EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA where BDNOME = 'Ondrel'"), 1);
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS"), 0) << "--create alone writes no demonstration";
    // Built without forced writes, and turned to them before it took its name; a test template
    // keeps them off.
    EXPECT_EQ(Conta(db, "select MON$FORCED_WRITES from MON$DATABASE"), 1);
    std::string copia = NewDatabaseCopy("semgravacaoforcada");
    EXPECT_EQ(Conta(copia, "select MON$FORCED_WRITES from MON$DATABASE"), 0);
    RemoveCopy(copia);
}

// Killed at any moment of a creation (schema loading, forced writes being turned on, the marker,
// the demonstration), the path holds either nothing or a complete database.
TEST(OndrelCommand, CreationKilledAtAnyMomentLeavesNoHalfBuiltDatabase) {
    TPastaTemp pasta("morta");
    // The engine's locks of the process that is killed live in a folder of their own: killed while
    // it holds one, it would otherwise stop every other database process of the machine.
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    // How long a whole creation takes here, to spread the kills over it.
    auto inicio = std::chrono::steady_clock::now();
    auto r = Ondrel({"--create", "--demo", "--database", pasta / "medida.fdb"}, "", trava);
    ASSERT_EQ(r.Codigo, 0) << r.Erros;
    const auto duracao = std::chrono::steady_clock::now() - inicio;

    for (double fracao : {0.0, 0.3, 0.6, 0.9}) {
        SCOPED_TRACE(fracao);
        std::string db = pasta / ("rh" + std::to_string(int(fracao * 100)) + ".fdb");
        int pid = Inicia(ONDREL_CLI, {"--create", "--demo", "--database", db}, trava);
        // From the moment the database exists under its temporary name.
        std::string temp = db + ".criando-" + std::to_string(pid);
        auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(temp) && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(fs::exists(temp));
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::milliseconds>(duracao * fracao));
        ::kill(pid, SIGKILL);
        int st = 0;
        ::waitpid(pid, &st, 0);
        if (!WIFSIGNALED(st)) continue;   // it ended before the kill: nothing to check here

        if (fs::exists(db)) {
            // Named only once complete: it opens, with its marker row.
            EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA where BDNOME = 'Ondrel'"), 1);
            EXPECT_EQ(Ondrel({"--database", db}, "", trava).Codigo, 0);
        } else {
            r = Ondrel({"--database", db}, "", trava);
            EXPECT_EQ(r.Codigo, 1);
            EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db + " não existe (use --create para criá-lo).\n");
            fs::remove(temp);
            r = Ondrel({"--create", "--database", db}, "", trava);
            EXPECT_EQ(r.Codigo, 0) << r.Erros;
            EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA"), 1);
        }
    }
}

// The demonstration is written in one transaction: a run killed at any moment of it leaves the
// whole demonstration or none of it, and the next run shows it whole or says how to write it. A
// database whose demonstration was written in part (by an older program, step by step, or by one
// whose demonstration lacked what this one writes) is told as such, and --demo completes it.
TEST(OndrelCommand, DemoKilledAtAnyMomentIsWrittenWholeOrNotAtAll) {
    TPastaTemp pasta("demomorta");
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    auto Copia = [&](const std::string& prNome) {
        const std::string db = pasta / prNome;
        fs::copy_file(TemplatePath(), db);
        return db;
    };
    // What the demonstration writes, counted table by table.
    auto Retrato = [](const std::string& prBanco) {
        static const char* const kTabelas[] = {
            "TEMPRESAS", "KRH_EMP_TCOLCON", "KRH_EMP_TCOLCON_CAD", "KRH_EMP_TCOL_FIS", "KRHF_EMP_TVSEMP",
            "KRHF_EMP_TVSCOL", "KRH_EMP_TCOLCON_CALCDIA", "KRH_EMP_TDEP_REF", "KRH_EMP_TFALTAS_ITENS",
            "KRHF_TABELAS_TIRFAIXAS", "KRHF_BASE_TEMPESOCIAL", "KRH_BASE_TSINDTREF", "KRH_EMP_TCOL_ADM",
            "TEMPRESAS_CTACORRENTE", "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN", "KRH_EMP_TFERIAS",
            "KRH_EMP_TRESCISAO", "KRH_BASE_TPREPRESC", "ONDREL_ESQUEMA"};
        std::string sql = "select ''";
        for (const char* t : kTabelas) sql += std::string(" || ' ") + t + " ' || (select count(*) from " + t + ")";
        TFBConnection c(HostConnectionParams(prBanco));
        const std::string r = c.QueryValue(sql + " from RDB$DATABASE").AsString();
        c.Disconnect();
        return r;
    };
    const std::vector<std::string> demo = {"--demo", "--competencia", "202402", "--database"};
    auto Com = [](std::vector<std::string> prArgs, const std::string& prBanco) {
        prArgs.push_back(prBanco);
        return prArgs;
    };
    const std::string nada = Retrato(Copia("vazio.fdb"));
    const std::string completo = pasta / "completo.fdb";
    fs::copy_file(TemplatePath(), completo);
    auto inicio = std::chrono::steady_clock::now();
    auto r = Ondrel(Com(demo, completo), "", trava);
    ASSERT_EQ(r.Codigo, 0) << r.Erros;
    const auto duracao = std::chrono::steady_clock::now() - inicio;
    const std::string tudo = Retrato(completo);
    ASSERT_NE(tudo, nada);

    const std::string naoCadastrada = "Empresa de demonstração não cadastrada (use --demo para gravá-la).\n";
    const std::string incompleta =
        "A demonstração deste banco de dados está incompleta (use --demo para completá-la).\n";
    // The hook that kills the run acts only under the test run's switch: exported alone, as a
    // stray variable in a user's environment, it is ignored and the demonstration is written whole.
    {
        const std::string db = Copia("solto.fdb");
        std::vector<std::string> ambiente = trava;
        ambiente.push_back("ONDREL_TESTE_MATA_DEMO_APOS=1");
        ambiente.push_back("ONDREL_TEST_MODE=");
        r = Ondrel(Com(demo, db), "", ambiente);
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_EQ(Retrato(db), tudo);
        // (left in the folder like the complete one: removed here, the copies made after it failed
        // to open in this process)
    }
    // Killed inside the transaction, after each writing half and after the mark, before the commit:
    // nothing is kept. Past the last point the run ends as it should, with the whole demonstration.
    int mortes = 0;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE("morta após " + std::to_string(k));
        const std::string db = Copia("passo" + std::to_string(k) + ".fdb");
        std::vector<std::string> ambiente = trava;
        ambiente.push_back("ONDREL_TESTE_MATA_DEMO_APOS=" + std::to_string(k));
        ambiente.push_back("ONDREL_TEST_MODE=1");
        r = Ondrel(Com(demo, db), "", ambiente);
        if (r.Erros.empty()) {
            EXPECT_EQ(r.Codigo, 0) << r.Erros;
            EXPECT_EQ(Retrato(db), tudo);
            fs::remove(db);
            break;
        }
        // The work killed itself: the command says so, with what was kept.
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, "ondrel: O processo de trabalho parou com o sinal 9 (SIGKILL, encerrado à força) enquanto "
                           "gravava a demonstração no banco de dados " + db + "; a demonstração, gravada numa só "
                           "transação, ficou inteira ou não foi gravada, e nada mais foi gravado.\n");
        ++mortes;
        EXPECT_EQ(Retrato(db), nada);
        r = Ondrel({"--competencia", "202402", "--database", db}, "", trava);
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_NE(r.Saida.find(naoCadastrada), std::string::npos) << r.Saida;
        fs::remove(db);
    }
    // (the people, the pay items, the eSocial data and the bank data at least, and the mark)
    EXPECT_GE(mortes, 5);

    int inteiras = 0, vazias = 0;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const std::string db = Copia("rh" + std::to_string(k) + ".fdb");
        const int pid = Inicia(ONDREL_CLI, Com(demo, db), trava);
        // The command writes through its work process, which it starts at once.
        std::vector<int> trabalho;
        for (siginfo_t fim{}; (trabalho = FilhosDe(pid)).empty();) {
            if (::waitid(P_PID, id_t(pid), &fim, WEXITED | WNOHANG | WNOWAIT) == 0 && fim.si_pid != 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::milliseconds>(duracao * k / 21));
        ::kill(pid, SIGKILL);
        int st = 0;
        ::waitpid(pid, &st, 0);
        // The work dies with the command, a moment after it: until then it holds the file.
        for (int p : trabalho) EsperaFimDe(p);
        const std::string agora = Retrato(db);
        r = Ondrel({"--competencia", "202402", "--database", db}, "", trava);
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_EQ(r.Saida.find(incompleta), std::string::npos);
        if (agora == tudo) {
            ++inteiras;
            EXPECT_NE(r.Saida.find("Cálculo da competência 02/2024 da empresa 1 - Empresa Demonstração Ltda: 4 "
                                   "colaboradores"),
                      std::string::npos);
        } else {
            ++vazias;
            EXPECT_EQ(agora, nada) << "the demonstration was cut in the middle";
            EXPECT_NE(r.Saida.find(naoCadastrada), std::string::npos) << r.Saida;
        }
        fs::remove(db);
    }
    std::printf("demonstração: %d inteiras, %d vazias\n", inteiras, vazias);

    // Written in part: the company there, the stored payroll and the mark of a whole demonstration
    // missing. Told on every run until --demo completes it.
    Executa(completo, "delete from KRHF_EMP_TVERBAFN");
    Executa(completo, "delete from KRHF_EMP_TFOLHANORMAL");
    Executa(completo, "delete from ONDREL_ESQUEMA where BDNOME <> 'Ondrel'");
    r = Ondrel({"--competencia", "202402", "--database", completo}, "", trava);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find(incompleta), std::string::npos) << r.Saida;
    r = Ondrel(Com(demo, completo), "", trava);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida.find(incompleta), std::string::npos);
    EXPECT_EQ(Retrato(completo), tudo);

    // Marked by an earlier build, whose demonstration lacked what this one writes: told the same.
    Executa(completo, "update ONDREL_ESQUEMA set BDVERSAO = 'completa' where BDNOME <> 'Ondrel'");
    r = Ondrel({"--competencia", "202402", "--database", completo}, "", trava);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find(incompleta), std::string::npos) << r.Saida;
    r = Ondrel(Com(demo, completo), "", trava);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    r = Ondrel({"--competencia", "202402", "--database", completo}, "", trava);
    EXPECT_EQ(r.Saida.find(incompleta), std::string::npos) << r.Saida;
}

// A step that fails undoes the whole demonstration, the steps before it included: here the last
// one, on a database whose trigger refuses the stored payroll.
TEST(OndrelCommand, DemoWhoseLastStepFailsLeavesNothing) {
    const std::string db = NewDatabaseCopy("demorecusada");
    Executa(db, "create exception E_FOLHA_RECUSADA 'folha recusada'");
    Executa(db, "create trigger TRG_RECUSA_FOLHA for KRHF_EMP_TFOLHANORMAL before insert as begin exception "
                "E_FOLHA_RECUSADA; end");
    auto r = Ondrel({"--demo", "--competencia", "202402", "--database", db});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros.rfind("ondrel: Conta bancária, folha, férias e rescisão gravadas da empresa de demonstração: "
                            "Erro ao gravar a folha, as férias, a rescisão e as contas da demonstração: ",
                            0),
              0u)
        << r.Erros;
    EXPECT_EQ(LinhasCom(r.Erros, "ondrel: "), 1) << r.Erros;
    EXPECT_EQ(r.Saida.find("Contratos criados agora"), std::string::npos) << "nothing that was undone is told";
    EXPECT_NE(r.Saida.find("Empresa de demonstração não cadastrada (use --demo para gravá-la).\n"), std::string::npos);
    for (const char* t : {"TEMPRESAS", "KRH_EMP_TCOLCON", "KRHF_EMP_TVSEMP", "KRHF_BASE_TEMPESOCIAL", "TBANCOS"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Conta(db, std::string("select count(*) from ") + t), 0);
    }
    EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA"), 1);
    RemoveCopy(db);
}

// The demonstration's fake people go only into a database made for them.
TEST(OndrelCommand, DemoIsWrittenOnlyWhenAskedAndNeverIntoARealCompany) {
    const std::string contratos = "select count(*) from KRH_EMP_TCOLCON";

    // An existing database is only shown.
    std::string db = NewDatabaseCopy("demo");
    auto r = Ondrel({"--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("Empresa de demonstração não cadastrada (use --demo para gravá-la).\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("Empresa de demonstração não cadastrada: nada foi calculado (use --empresa N para "
                           "calcular a empresa N).\n"),
              std::string::npos);
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS"), 0);

    // Asked for: written once, the second run adds nothing.
    r = Ondrel({"--demo", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("Contratos criados agora: 4\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("Ana Paula Souza"), std::string::npos);
    r = Ondrel({"--demo", "--database", db, "--competencia", "202403"});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("Empresa de demonstração já cadastrada.\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("Empresa 1 - Empresa Demonstração Ltda, competência 03/2024"), std::string::npos);
    // The month of the demonstration (its lines are compared by the parser's tests).
    EXPECT_NE(r.Saida.find("Cálculo da competência 03/2024 da empresa 1 - Empresa Demonstração Ltda: "),
              std::string::npos)
        << r.Saida;
    EXPECT_EQ(Conta(db, contratos), 4);
    RemoveCopy(db);

    // Company 1 is a real employer: nothing is written, the command says why and fails, and its
    // people are not listed as the demonstration's either.
    db = NewDatabaseCopy("empresareal");
    Executa(db, "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Padaria Real Ltda', '98.765.432/0001-10')");
    Executa(db, "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 1, '111.444.777-35')");
    r = Ondrel({"--demo", "--database", db});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros,
              "ondrel: Colaboradores da empresa de demonstração: A empresa 1 (Padaria Real Ltda, CNPJ "
              "98.765.432/0001-10) não é a empresa de demonstração: nada foi gravado.\n");
    EXPECT_EQ(r.Saida.find("nada foi gravado"), std::string::npos);
    EXPECT_NE(r.Saida.find("A empresa 1 não é a empresa de demonstração: nada foi calculado (use --empresa 1 para "
                           "calculá-la).\n"),
              std::string::npos)
        << "the run goes on";
    EXPECT_EQ(Conta(db, contratos), 1);
    EXPECT_EQ(Conta(db, "select count(*) from KRH_EMP_TCOLCON_CAD"), 0);
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS where BDNOMEMP = 'Padaria Real Ltda'"), 1);
    r = Ondrel({"--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("A empresa 1 não é a empresa de demonstração.\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("A empresa 1 não é a empresa de demonstração: nada foi calculado (use --empresa 1 para "
                           "calculá-la).\n"),
              std::string::npos);
    EXPECT_EQ(Conta(db, "select count(*) from KRHF_EMP_TVSEMP"), 0) << "no pay item went into a real company";
    // Asked for by its code, the real company is calculated.
    r = Ondrel({"--database", db, "--empresa", "1", "--competencia", "202403"});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    // (its one employee, without an admission date, is in no month yet)
    EXPECT_NE(r.Saida.find("Cálculo da competência 03/2024 da empresa 1 - Padaria Real Ltda: nenhum colaborador na "
                           "competência.\n"),
              std::string::npos)
        << r.Saida;
    RemoveCopy(db);
}

// make run's first use: var/ondrel.fdb is created with the demonstration; later runs only show.
TEST(OndrelCommand, DefaultDatabaseIsCreatedOnceWithTheDemo) {
    TPastaTemp pasta("padrao");
    fs::create_directories(pasta / "var");
    auto r = Ondrel({}, pasta.Caminho());
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida.rfind("Banco de dados: var/ondrel.fdb (criado agora)\n", 0), 0u);
    EXPECT_NE(r.Saida.find("Contratos criados agora: 4\n"), std::string::npos);
    EXPECT_EQ(r.Saida.find("tabelas e visões"), std::string::npos) << "the listing is asked for with --tabelas";
    r = Ondrel({"--tabelas"}, pasta.Caminho());
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida.rfind("Banco de dados: var/ondrel.fdb\n", 0), 0u);
    EXPECT_EQ(r.Saida.find("Contratos criados agora"), std::string::npos);
    EXPECT_EQ(Arquivos(pasta / "var"), std::vector<std::string>{"ondrel.fdb"});

    // The listing is aligned by characters: "visão" has five of them in six bytes.
    std::string tabela, visao;
    std::istringstream linhas(r.Saida);
    for (std::string l; std::getline(linhas, l);) {
        if (l.rfind("  TEMPRESAS ", 0) == 0) tabela = l;
        if (l.rfind("  VW_DEMITIDOS ", 0) == 0) visao = l;
    }
    EXPECT_EQ(tabela, "  TEMPRESAS                                tabela       1 linha");
    // (the demonstration's termination is the view's one row)
    EXPECT_EQ(visao, "  VW_DEMITIDOS                             visão        1 linha");
    EXPECT_EQ(Length(tabela), Length(visao));
}

// The month's print: informative pay items marked and out of every total, empty pay items left
// out, no column heading over nothing, an employee with a failed pay item without totals and out
// of the company's, and the company's totals closing it.
TEST(OndrelCommand, MonthPrintMarksInformativeItemsAndClosesWithTheCompanyTotal) {
    auto verba = [](int prCodigo, const char* prDescricao, int prTipo, double prRef, double prValor,
                    std::string prErro = "") {
        TVerbaMes v;
        v.Verba = prCodigo;
        v.Descricao = prDescricao;
        v.Tipo = prTipo;
        v.Referencia = Currency(prRef);
        v.Valor = Currency(prValor);
        v.Erro = std::move(prErro);
        return v;
    };
    TCalculoMes c;
    c.Empresa = 7;
    c.NomeEmpresa = "Oficina Ltda";
    c.Competencia = 202402;
    c.Colaboradores = {
        {10, "Joana", {verba(1, "Salário", 0, 30, 3000), verba(2, "INSS", 1, 9, 270), verba(3, "Base FGTS", 2, 0, 3000),
                       verba(4, "Dias trabalhados", 3, 30, 0), verba(5, "Horas extras", 0, 0, 0),
                       verba(6, "Adicional", 0, 0, 0, "Erro na fórmula")}},
        {11, "Pedro", {verba(1, "Salário", 0, 0, 0), verba(2, "INSS", 1, 0, 0)}},
        {12, "Rui", {}},
        {13, "Sara", {verba(1, "Salário", 0, 30, 1500.5), verba(3, "Base FGTS", 2, 0, 1500.5)}},
    };
    char* buf = nullptr;
    size_t tam = 0;
    std::FILE* f = open_memstream(&buf, &tam);
    ImprimeCalculoMes(c, f);
    std::fclose(f);
    const std::string saida(buf, tam);
    std::free(buf);
    EXPECT_EQ(saida, R"(Cálculo da competência 02/2024 da empresa 7 - Oficina Ltda: 4 colaboradores

      10  Joana
           Verba  Descrição                        Referência          Valor
               1  Salário                               30,00       3.000,00
               2  INSS                                   9,00         270,00 -
               3  Base FGTS                              0,00       3.000,00 *
               4  Dias trabalhados                      30,00           0,00 *
               6  Adicional                      erro: Erro na fórmula
          Proventos, descontos e líquido não calculados: a fórmula da verba 6 falhou.

      11  Pedro
          verbas sem referência nem valor na competência

      12  Rui
          sem verbas na competência

      13  Sara
           Verba  Descrição                        Referência          Valor
               1  Salário                               30,00       1.500,50
               3  Base FGTS                              0,00       1.500,50 *
          Proventos 1.500,50  Descontos 0,00  Líquido 1.500,50

Total da empresa 7: 4 colaboradores (1 fora dos totais)  Proventos 1.500,50  Descontos 0,00  Líquido 1.500,50
fora dos totais: colaborador com verba cuja fórmula falhou, sem proventos, descontos e líquido calculados.
* verba informativa: fica fora dos proventos, dos descontos e do líquido.
)");

    // One employee, no informative pay item: no legend; no employee: one line, no total.
    c.Colaboradores = {{13, "Sara", {verba(1, "Salário", 0, 30, 1500.5)}}};
    f = open_memstream(&buf, &tam);
    ImprimeCalculoMes(c, f);
    std::fclose(f);
    std::string uma(buf, tam);
    std::free(buf);
    EXPECT_EQ(uma.rfind("Cálculo da competência 02/2024 da empresa 7 - Oficina Ltda: 1 colaborador\n", 0), 0u);
    EXPECT_NE(uma.find("\nTotal da empresa 7: 1 colaborador  Proventos 1.500,50  Descontos 0,00  Líquido 1.500,50\n"),
              std::string::npos);
    EXPECT_EQ(uma.find("verba informativa"), std::string::npos);
    c.Colaboradores.clear();
    f = open_memstream(&buf, &tam);
    ImprimeCalculoMes(c, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, tam),
              "Cálculo da competência 02/2024 da empresa 7 - Oficina Ltda: nenhum colaborador na competência.\n");
    std::free(buf);
}

// The command's options as a user runs them on one database with the demonstration: what each
// invocation prints (the lines that matter) and how it ends.
TEST(OndrelCommand, OptionsAndPrintsAsInvocations) {
    std::string db = NewDatabaseCopy("invocacoes");
    ASSERT_EQ(Ondrel({"--demo", "--database", db, "--competencia", "202403"}).Codigo, 0);
    Executa(db, "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (2, 'Filial Sem Pessoas Ltda', "
                "'11.222.333/0001-81')");
    const std::string kTotal1 =
        "\nTotal da empresa 1: 4 colaboradores  Proventos 17.634,08  Descontos 3.035,44  Líquido 14.598,64\n"
        "* verba informativa: fica fora dos proventos, dos descontos e do líquido.\n";
    const std::string kCalculo1 =
        "\nCálculo da competência 03/2024 da empresa 1 - Empresa Demonstração Ltda: 4 colaboradores\n";
    struct Caso {
        std::vector<std::string> Args;
        int Codigo;
        std::vector<std::string> Tem, NaoTem;
        std::string Erros;
    };
    const Caso casos[] = {
        // The demonstration company by default; Ana's empty hour discount is not printed.
        {{"--competencia", "202403"},
         0,
         {kCalculo1, kTotal1, "            9000  Salário contratual                     0,00       1.750,00 *\n"},
         {"tabelas e visões", "9002  Faltas em horas                        0,00           0,00"},
         ""},
        {{"--empresa", "1", "--competencia", "202403"}, 0, {kCalculo1, kTotal1}, {"tabelas e visões"}, ""},
        {{"--competencia", "202403", "--empresa", "2"},
         0,
         {"\nCálculo da competência 03/2024 da empresa 2 - Filial Sem Pessoas Ltda: nenhum colaborador na "
          "competência.\n"},
         {"Total da empresa", "Verba  Descrição"},
         ""},
        {{"--empresa", "3"}, 1, {}, {"Cálculo da competência"}, "ondrel: A empresa 3 não está cadastrada: nada foi calculado.\n"},
        {{"--tabelas", "--competencia", "202403"},
         0,
         {kTotal1 + "\n", "tabelas e visões:\n", "\n  TEMPRESAS                                tabela       2 linhas\n",
          // (the schema's row and the mark of a whole demonstration)
          "\n  ONDREL_ESQUEMA                           tabela       2 linhas\n",
          "\n  TSOFTWAREHOUSE                           tabela       1 linha\n"},
         {},
         ""},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> args = {"--database", db};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        std::string rotulo;
        for (auto& a : c.Args) rotulo += a + " ";
        SCOPED_TRACE(rotulo);
        auto r = Ondrel(args);
        EXPECT_EQ(r.Codigo, c.Codigo) << r.Erros;
        EXPECT_EQ(r.Erros, c.Erros);
        for (auto& t : c.Tem) EXPECT_NE(r.Saida.find(t), std::string::npos) << t << "\n--\n" << r.Saida;
        for (auto& t : c.NaoTem) EXPECT_EQ(r.Saida.find(t), std::string::npos) << t << "\n--\n" << r.Saida;
    }
    RemoveCopy(db);
}

// An employee terminated before the month is paid no more: the demonstration written for 02/2024
// stores Carla's termination on its last day; every later month lists the three others.
TEST(OndrelCommand, WhoLeftBeforeTheMonthIsNotCalculated) {
    std::string db = NewDatabaseCopy("depois_rescisao");
    ASSERT_EQ(Ondrel({"--demo", "--database", db, "--competencia", "202402"}).Codigo, 0);
    const struct {
        const char* Competencia;
        const char* Processos;
        const char* Cabecalho;
        bool ComCarla;
    } casos[] = {
        {"202402", "1", "Cálculo da competência 02/2024 da empresa 1 - Empresa Demonstração Ltda: 4 colaboradores\n",
         true},
        {"202403", "1", "Cálculo da competência 03/2024 da empresa 1 - Empresa Demonstração Ltda: 3 colaboradores\n",
         false},
        {"202403", "3", "Cálculo da competência 03/2024 da empresa 1 - Empresa Demonstração Ltda: 3 colaboradores\n",
         false},
        {"202601", "1", "Cálculo da competência 01/2026 da empresa 1 - Empresa Demonstração Ltda: 3 colaboradores\n",
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Competencia) + " em " + c.Processos + " processo(s)");
        auto r = Ondrel({"--database", db, "--competencia", c.Competencia, "--processos", c.Processos});
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_NE(r.Saida.find(c.Cabecalho), std::string::npos) << r.Saida;
        // (the demonstration's listing before the calculation names every contract stored, an ended
        // one with its termination)
        EXPECT_NE(r.Saida.find("       3  Carla Mendes             colaborador  admissão 01/09/2015  rescisão "
                               "29/02/2024  cabelos loiros"),
                  std::string::npos)
            << r.Saida;
        const size_t wCalculo = r.Saida.find("Cálculo da competência");
        ASSERT_NE(wCalculo, std::string::npos) << r.Saida;
        EXPECT_EQ(r.Saida.find("Carla Mendes", wCalculo) != std::string::npos, c.ComCarla) << r.Saida;
        EXPECT_NE(r.Saida.find("Total da empresa 1: "), std::string::npos) << r.Saida;
    }
    RemoveCopy(db);
}

// Paths are UTF-8: a database under a folder named with accents is created and opened.
TEST(OndrelCommand, DatabaseUnderAFolderNamedWithAccents) {
    TPastaTemp pasta("acentos");
    fs::create_directories(pasta / "Folha de pagamento/ação");
    const std::string db = pasta / "Folha de pagamento/ação/rh çã.fdb";
    auto r = Ondrel({"--create", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida.rfind("Banco de dados: " + db + " (criado agora)\n", 0), 0u) << r.Saida;
    r = Ondrel({"--demo", "--database", db, "--competencia", "202403"});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("Total da empresa 1: 4 colaboradores"), std::string::npos) << r.Saida;
    // The library opens it the same way in a host program.
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS"), 1);
    OpenHostDatabase(db);
    CloseHostDatabase();
    EXPECT_EQ(Arquivos(pasta / "Folha de pagamento/ação"), std::vector<std::string>{"rh çã.fdb"});
}

// An embedded file serves one process: a second one is told whose the file is and what to do.
TEST(OndrelCommand, EmbeddedFileHeldByAnotherProcessIsNamedWithTheWayOut) {
    std::string db = NewDatabaseCopy("emuso");
    {
        TFBConnection dono(HostConnectionParams(db));
        dono.Connect();
        auto r = Ondrel({"--database", db});
        EXPECT_EQ(r.Codigo, 1);
        EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db +
                               " está em uso por outro processo: o Firebird embutido abre um arquivo para um só "
                               "processo. Para usá-lo em vários processos ao mesmo tempo, sirva-o por um servidor "
                               "Firebird e use --database servidor:" + db + " (ou servidor/porta:" + db + ").\n");
        EXPECT_EQ(r.Saida, "");
        dono.Disconnect();
    }
    EXPECT_EQ(Ondrel({"--database", db}).Codigo, 0);
    RemoveCopy(db);
}

// A damaged file is not used until some statement stumbles: the first engine error that says so
// names the file and how to validate it, once, and the command stops there.
TEST(OndrelCommand, DamagedDatabaseIsNamedWithHowToValidateIt) {
    std::string modelo = NewDatabaseCopy("danificado");
    ASSERT_EQ(Ondrel({"--demo", "--database", modelo, "--competencia", "202403"}).Codigo, 0);
    const size_t kPagina = 16384;
    // Pages the command reads, found through the database's own page list: the pointer page of
    // the companies (type 4) and the index root of the contracts (type 6), overwritten with
    // noise. The noise's second byte is a page's flags: left as noise, the engine may take the
    // page for an encrypted one; cleared, for a page of the wrong type.
    auto Pagina = [&](const char* prTabela, int prTipo) {
        return size_t(Conta(modelo, "select min(p.rdb$page_number) from rdb$pages p join rdb$relations r on "
                                    "r.rdb$relation_id = p.rdb$relation_id where r.rdb$relation_name = '" +
                                        std::string(prTabela) + "' and p.rdb$page_type = " + std::to_string(prTipo)));
    };
    struct Dano {
        size_t Pagina;
        bool LimpaFlags;
    };
    const Dano danos[] = {{Pagina("TEMPRESAS", 4), false},
                          {Pagina("TEMPRESAS", 4), true},
                          {Pagina("KRH_EMP_TCOLCON", 6), true}};
    std::mt19937 gerador(20240301);
    for (const Dano& dano : danos) {
        SCOPED_TRACE(dano.Pagina);
        ASSERT_GT(dano.Pagina, 0u);
        std::string db = NewDatabaseCopy("avariado");
        fs::remove(db);
        fs::copy_file(modelo, db);
        {
            std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
            std::string ruido(kPagina, '\0');
            for (char& ch : ruido) ch = char(gerador());
            if (dano.LimpaFlags) ruido[1] = 0;
            f.seekp(std::streamoff(dano.Pagina * kPagina));
            f.write(ruido.data(), std::streamsize(ruido.size()));
        }
        auto r = Ondrel({"--database", db, "--competencia", "202403"});
        EXPECT_EQ(r.Codigo, 1);
        const std::string aviso = "O banco de dados " + db + " está danificado; verifique-o com \"gfix -v -full " + db +
                                  "\". Erro do Firebird: ";
        EXPECT_NE(r.Erros.find(aviso), std::string::npos) << r.Erros;
        EXPECT_EQ(LinhasCom(r.Erros, "está danificado"), 1) << r.Erros;
        EXPECT_EQ(r.Saida.find("Total da empresa"), std::string::npos);
        RemoveCopy(db);
    }
    RemoveCopy(modelo);
}

namespace {

// The texts of a stop: what the command tells for each thing its work may have been doing.
std::vector<std::string> TextosDeParada(const std::string& prBanco, const std::string& prSinal, bool prDemo) {
    const std::string nada = "nada foi gravado no banco de dados.\n";
    const std::string demo =
        "a demonstração, gravada numa só transação, ficou inteira ou não foi gravada, e nada mais foi gravado.\n";
    const std::string inicio = "ondrel: interrompido pelo usuário com o sinal " + prSinal + " ";
    std::vector<std::string> r = {inicio + "antes de abrir o banco de dados " + prBanco + "; " + nada,
                                  inicio + "enquanto lia o banco de dados " + prBanco + "; " + nada};
    if (!prDemo) {
        r.push_back(inicio + "enquanto calculava a competência 03/2024 com o banco de dados " + prBanco + "; " + nada);
        return r;
    }
    for (const char* a : {"enquanto lia o banco de dados ", "enquanto gravava a demonstração no banco de dados ",
                          "enquanto calculava a competência 03/2024 com o banco de dados "})
        r.push_back(inicio + a + prBanco + "; " + demo);
    return r;
}

bool Entre(const std::vector<std::string>& prTextos, const std::string& prTexto) {
    return std::find(prTextos.begin(), prTextos.end(), prTexto) != prTextos.end();
}

// A database where a read takes a while: the demonstration and a company 2 of 600 employees,
// whose month (with the list of the tables) the command reads.
class OndrelStop : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Pasta = new TPastaTemp("parada");
        fs::create_directories(*Pasta / "trava");
        Trava = {"FIREBIRD_LOCK=" + (*Pasta / "trava")};
        Grande = *Pasta / "grande.fdb";
        fs::copy_file(TemplatePath(), Grande);
        ASSERT_EQ(Ondrel({"--demo", "--database", Grande, "--competencia", "202403"}, "", Trava).Codigo, 0);
        TFBConnection c(HostConnectionParams(Grande));
        const std::string erro = c.RunScript(
            {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
             "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 190001, 'Empresa 2')",
             "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (2, 190001, 0)",
             "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (2, 190001, 1, 1)",
             "insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
             "BDFORMULAVALEMP) select 2, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, BDFORMULAVALEMP "
             "from KRHF_EMP_TVSEMP where BDCODEMP = 1",
             "execute block as declare c integer = 1; declare adm date; declare sal numeric(18,2); begin "
             "while (c <= 600) do begin adm = dateadd(c day to date '2015-01-05'); sal = 1400 + mod(c, 50) * 100; "
             "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDSEXOCOL) values (2, :c, 0, "
             ":adm, mod(:c, 2)); "
             "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values (2, :c, "
             "200001, 'Colaborador ' || :c, mod(:c, 2)); "
             "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (2, :c, "
             ":adm, 1, 1); "
             "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
             "BDHORASDIARIASCOL) values (2, :c, 200001, 220, 44, 7.3333); "
             "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values "
             "(2, :c, :adm, :sal, 0); "
             "c = c + 1; end end"});
        c.Disconnect();
        ASSERT_EQ(erro, "");
    }
    static void TearDownTestSuite() {
        delete Pasta;
        Pasta = nullptr;
    }
    static TPastaTemp* Pasta;
    static std::vector<std::string> Trava;
    static std::string Grande;
};
TPastaTemp* OndrelStop::Pasta = nullptr;
std::vector<std::string> OndrelStop::Trava;
std::string OndrelStop::Grande;

// The lines of an output, each one a mark a stop can wait for, of those after which the run still
// writes prResto bytes at least (the pipe and the work's own buffer hold a few pages: a mark nearer
// the end would let the work end before the signal comes). The first line, which names the
// database, is left out.
std::vector<std::string> Marcas(const std::string& prSaida, size_t prResto = 32 * 1024) {
    std::vector<std::string> r;
    size_t fim = prSaida.find('\n');
    for (size_t p = fim + 1; fim != std::string::npos && p + prResto < prSaida.size(); p = fim + 1) {
        fim = prSaida.find('\n', p);
        if (fim != std::string::npos && fim > p) r.push_back(prSaida.substr(p, fim - p) + "\n");
    }
    return r;
}

// The environment of a run whose work stops itself at the k-th writing point of the demonstration.
std::vector<std::string> ParaNaDemo(std::vector<std::string> prAmbiente, int prPonto) {
    prAmbiente.push_back("ONDREL_TESTE_PARA_DEMO_APOS=" + std::to_string(prPonto));
    prAmbiente.push_back("ONDREL_TEST_MODE=1");
    return prAmbiente;
}

const std::string kCalculoDaEmpresa2 = "Cálculo da competência 03/2024 da empresa 2 - Empresa 2: 600 colaboradores\n";

}  // namespace

// INT and TERM sent at seeded moments of a read (the month of 600 employees and the list of the
// tables) and of the writing of the demonstration (inside its transaction, and while it is shown),
// to the command alone or to its process group as Ctrl-C does: each run ends within 10 s of the
// signal, with the signal's exit code and the stop told in Portuguese with what was kept, and no
// process of the run is left. A stop inside the demonstration's transaction leaves none of it. The
// moments are marks of the output and the points of the writing, never delays: the same on a loaded
// machine.
TEST_F(OndrelStop, StopAtAnyMomentEndsTheRunWithTheSignalsCode) {
    const std::vector<std::string> leitura = {"--database", Grande, "--empresa", "2", "--competencia", "202403",
                                              "--tabelas"};
    const auto lida = Ondrel(leitura, "", Trava);
    ASSERT_EQ(lida.Codigo, 0) << lida.Erros;
    const std::vector<std::string> marcasDaLeitura = Marcas(lida.Saida);
    ASSERT_GT(marcasDaLeitura.size(), 100u);
    const std::string modelo = *Pasta / "modelo.fdb";
    fs::copy_file(TemplatePath(), modelo);
    const std::vector<std::string> demo = {"--demo", "--competencia", "202403", "--database"};
    auto ComDemo = [&](const std::string& prBanco) {
        std::vector<std::string> a = demo;
        a.push_back(prBanco);
        return a;
    };
    // What the demonstration writes, counted in a few of its tables.
    auto Retrato = [](const std::string& prBanco) {
        std::string sql = "select ''";
        for (const char* t : {"TEMPRESAS", "KRH_EMP_TCOLCON", "KRHF_EMP_TVSEMP", "KRHF_EMP_TVERBAFN",
                              "KRH_EMP_TRESCISAO", "ONDREL_ESQUEMA"})
            sql += std::string(" || ' ") + t + " ' || (select count(*) from " + t + ")";
        TFBConnection c(HostConnectionParams(prBanco));
        const std::string r = c.QueryValue(sql + " from RDB$DATABASE").AsString();
        c.Disconnect();
        return r;
    };
    const std::string nada = Retrato(modelo);
    const std::string inteira = *Pasta / "inteira.fdb";
    fs::copy_file(modelo, inteira);
    const auto escrita = Ondrel(ComDemo(inteira), "", Trava);
    ASSERT_EQ(escrita.Codigo, 0) << escrita.Erros;
    const std::vector<std::string> marcasDaEscrita = Marcas(escrita.Saida, 16 * 1024);
    const std::string tudo = Retrato(inteira);
    ASSERT_NE(tudo, nada);

    // For each signal, 20 stops: a read and a writing in turn, sent to the command alone and to its
    // group in turn; every other writing is stopped inside its transaction (at one of its first five
    // writing points), the others at a mark of what they show.
    for (const int sinal : {SIGINT, SIGTERM}) {
        const std::string nome = sinal == SIGINT ? "2 (SIGINT, interrupção)" : "15 (SIGTERM, pedido de término)";
        std::mt19937 gerador(static_cast<unsigned>(sinal));
        int gravando = 0;
        for (int i = 0; i < 20; ++i) {
            const bool escreve = i % 2;
            const bool naTransacao = escreve && i % 4 == 1;
            TMomento momento;
            std::vector<std::string> ambiente = Trava;
            std::string onde = "no início";
            if (naTransacao) {
                const int ponto = 1 + int(gerador() % 5);
                ambiente = ParaNaDemo(Trava, ponto);
                momento.TrabalhoParado = true;
                onde = "no ponto " + std::to_string(ponto) + " da gravação";
            } else if (i > 1) {
                const auto& marcas = escreve ? marcasDaEscrita : marcasDaLeitura;
                if (!marcas.empty()) momento.Marca = marcas[gerador() % marcas.size()];
                onde = "após \"" + momento.Marca + "\"";
            }
            SCOPED_TRACE(nome + (escreve ? " na demonstração, " : " na leitura, ") + onde);
            const std::string db =
                escreve ? *Pasta / ("demo-" + std::to_string(sinal) + "-" + std::to_string(i) + ".fdb") : Grande;
            if (escreve) fs::copy_file(modelo, db);
            const auto r = OndrelComSinal(escreve ? ComDemo(db) : leitura, ambiente, sinal,
                                          i / 2 % 2 ? TAlvoDoSinal::Grupo : TAlvoDoSinal::Comando, momento);
            EXPECT_TRUE(r.Enviado);
            EXPECT_FALSE(r.RestouProcesso);
            EXPECT_LT(r.Segundos, 10.0);
            EXPECT_EQ(r.Sinal, 0);
            EXPECT_EQ(r.Codigo, 128 + sinal) << r.Erros;
            EXPECT_TRUE(Entre(TextosDeParada(db, nome, escreve), r.Erros)) << r.Erros;
            if (escreve) {
                const std::string agora = Retrato(db);
                EXPECT_TRUE(agora == tudo || agora == nada) << agora;
                if (naTransacao) {
                    EXPECT_EQ(agora, nada);
                    EXPECT_NE(r.Erros.find("enquanto gravava a demonstração"), std::string::npos) << r.Erros;
                }
                fs::remove(db);
            }
            if (r.Erros.find("enquanto gravava a demonstração") != std::string::npos) ++gravando;
        }
        std::printf("%s: %d de 20 paradas enquanto gravava a demonstração\n", nome.c_str(), gravando);
        EXPECT_GE(gravando, 5);
    }
}

// A stop that reaches the command after its work has ended well, before the command itself has
// ended, is obeyed as well: the stop's exit code and its text, with what the work left.
TEST_F(OndrelStop, AStopAfterTheWorkEndedIsObeyed) {
    const std::string db = *Pasta / "apos-o-trabalho.fdb";
    fs::copy_file(TemplatePath(), db);
    for (const auto& [sinal, nome] : {std::pair{SIGINT, "2 (SIGINT, interrupção)"},
                                      std::pair{SIGTERM, "15 (SIGTERM, pedido de término)"}}) {
        SCOPED_TRACE(nome);
        TFimComSinal r;
        for (int i = 0; i < 10 && !r.Enviado; ++i)
            r = OndrelComSinal({"--database", db, "--competencia", "202403"}, Trava, sinal,
                               TAlvoDoSinal::ComandoAposOTrabalho);
        ASSERT_TRUE(r.Enviado);
        EXPECT_FALSE(r.RestouProcesso);
        EXPECT_EQ(r.Sinal, 0);
        EXPECT_EQ(r.Codigo, 128 + sinal) << r.Erros;
        EXPECT_EQ(r.Erros, std::string("ondrel: interrompido pelo usuário com o sinal ") + nome +
                               " enquanto lia o banco de dados " + db + "; nada foi gravado no banco de dados.\n");
    }
}

// A work that does not end after a stop (here held stopped while it calculates) is killed when its
// grace has passed: the command ends within 10 s with the stop's exit code, says so, and leaves no
// process behind.
TEST_F(OndrelStop, WorkThatDoesNotEndIsKilledAfterAShortGrace) {
    TMomento calculando;
    calculando.Marca = kCalculoDaEmpresa2;
    const auto r = OndrelComSinal({"--database", Grande, "--empresa", "2", "--competencia", "202403"}, Trava, SIGTERM,
                                  TAlvoDoSinal::Comando, calculando,
                                  [](int prTrabalho) { ::kill(prTrabalho, SIGSTOP); });
    ASSERT_TRUE(r.Enviado);
    EXPECT_LT(r.Segundos, 10.0);
    EXPECT_FALSE(r.RestouProcesso);
    EXPECT_EQ(r.Codigo, 143) << r.Erros;
    EXPECT_EQ(r.Erros, "ondrel: interrompido pelo usuário com o sinal 15 (SIGTERM, pedido de término) enquanto "
                       "calculava a competência 03/2024 com o banco de dados " + Grande +
                           "; nada foi gravado no banco de dados. O processo de trabalho não parou a tempo e foi "
                           "encerrado à força (SIGKILL).\n");
}

// The work dies by a fault's signal (SIGSEGV sent to it, on healthy copies) while it calculates the
// month of 600 employees, while it writes the demonstration (inside its transaction) and at marks of
// a read: the command names the signal and what the work was doing, says what was kept and advises
// checking the database with gfix, ends with exit code 1 and leaves no process; the demonstration
// is absent.
TEST_F(OndrelStop, WorkEndedByAFaultIsToldWithWhatItWasDoing) {
    const std::string modelo = *Pasta / "modelo-falha.fdb";
    fs::copy_file(TemplatePath(), modelo);
    const std::string sinal = "11 (SIGSEGV, falha de segmentação)";
    auto Texto = [&](const std::string& prAtividade, const std::string& prBanco, bool prDemo) {
        return "ondrel: O processo de trabalho parou com o sinal " + sinal + " " + prAtividade + prBanco + "; " +
               (prDemo ? "a demonstração, gravada numa só transação, ficou inteira ou não foi gravada, e nada mais foi "
                         "gravado"
                       : "nada foi gravado no banco de dados") +
               ". A causa pode ser uma falha do programa ou um dano no arquivo: verifique o banco de dados com "
               "\"gfix -v -full " + prBanco + "\".\n";
    };
    const std::vector<std::string> calculo = {"--database", Grande, "--empresa", "2", "--competencia", "202403"};
    const std::string calculando = "enquanto calculava a competência 03/2024 com o banco de dados ";
    TMomento noCalculo;
    noCalculo.Marca = kCalculoDaEmpresa2;
    for (int i = 0; i < 2; ++i) {
        const auto r = OndrelComSinal(calculo, Trava, SIGSEGV, TAlvoDoSinal::Trabalho, noCalculo);
        ASSERT_TRUE(r.Enviado);
        EXPECT_FALSE(r.RestouProcesso);
        EXPECT_EQ(r.Sinal, 0);
        EXPECT_EQ(r.Codigo, 1) << r.Erros;
        EXPECT_EQ(r.Erros, Texto(calculando, Grande, false));
    }
    TMomento naGravacao;
    naGravacao.TrabalhoParado = true;
    for (int ponto : {1, 3}) {
        SCOPED_TRACE("no ponto " + std::to_string(ponto) + " da gravação da demonstração");
        const std::string db = *Pasta / ("falha-" + std::to_string(ponto) + ".fdb");
        fs::copy_file(modelo, db);
        const auto r = OndrelComSinal({"--demo", "--competencia", "202403", "--database", db}, ParaNaDemo(Trava, ponto),
                                      SIGSEGV, TAlvoDoSinal::Trabalho, naGravacao);
        ASSERT_TRUE(r.Enviado);
        EXPECT_FALSE(r.RestouProcesso);
        EXPECT_EQ(r.Codigo, 1) << r.Erros;
        EXPECT_EQ(r.Erros, Texto("enquanto gravava a demonstração no banco de dados ", db, true));
        EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS"), 0);
        fs::remove(db);
    }
    // At marks of the read, which may still be reading or already calculating.
    const auto lida = Ondrel(calculo, "", Trava);
    const std::vector<std::string> marcas = Marcas(lida.Saida);
    ASSERT_FALSE(marcas.empty()) << lida.Erros;
    std::mt19937 gerador(11);
    for (int i = 0; i < 4; ++i) {
        TMomento m;
        m.Marca = marcas[gerador() % marcas.size()];
        SCOPED_TRACE("após \"" + m.Marca + "\"");
        const auto r = OndrelComSinal(calculo, Trava, SIGSEGV, TAlvoDoSinal::Trabalho, m);
        ASSERT_TRUE(r.Enviado);
        EXPECT_FALSE(r.RestouProcesso);
        EXPECT_EQ(r.Codigo, 1) << r.Erros;
        EXPECT_TRUE(r.Erros == Texto("enquanto lia o banco de dados ", Grande, false) ||
                    r.Erros == Texto(calculando, Grande, false))
            << r.Erros;
    }
}

// A stop the command was started with ignored stays ignored, for the command and for its work, as
// under nohup (HUP) or in a script's background job (INT): sent while the month is calculated, to
// the command or to its whole group, it changes nothing and the run ends well; sent while a database
// is created, the creation ends well. The stops not ignored are still obeyed.
TEST_F(OndrelStop, ASignalIgnoredAtStartStaysIgnored) {
    const auto kSemPrazo = std::chrono::seconds(600);
    const std::vector<std::string> calculo = {"--database", Grande, "--empresa", "2", "--competencia", "202403"};
    TMomento noCalculo;
    noCalculo.Marca = kCalculoDaEmpresa2;
    for (const int sinal : {SIGHUP, SIGINT})
        for (const TAlvoDoSinal alvo : {TAlvoDoSinal::Comando, TAlvoDoSinal::Grupo}) {
            SCOPED_TRACE(std::string(sigabbrev_np(sinal)) + (alvo == TAlvoDoSinal::Grupo ? " ao grupo" : " ao comando"));
            // (the run goes on to its end, however long a loaded machine makes it)
            const auto r = OndrelComSinal(calculo, Trava, sinal, alvo, noCalculo, {}, false, {sinal}, kSemPrazo);
            ASSERT_TRUE(r.Enviado);
            EXPECT_FALSE(r.RestouProcesso);
            EXPECT_EQ(r.Sinal, 0);
            EXPECT_EQ(r.Codigo, 0) << r.Erros;
            EXPECT_EQ(r.Erros, "");
            EXPECT_NE(r.Saida.find("\nTotal da empresa 2: 600 colaboradores"), std::string::npos);
        }
    const auto r = OndrelComSinal(calculo, Trava, SIGTERM, TAlvoDoSinal::Comando, noCalculo, {}, false, {SIGHUP});
    EXPECT_EQ(r.Codigo, 143) << r.Erros;

    const std::string db = *Pasta / "criada-com-int-ignorado.fdb";
    TMomento criando;
    criando.Condicao = [&](int prPid) { return fs::exists(db + ".criando-" + std::to_string(prPid)); };
    const auto c = OndrelComSinal({"--create", "--database", db}, Trava, SIGINT, TAlvoDoSinal::Comando, criando, {},
                                  true, {SIGINT}, kSemPrazo);
    ASSERT_TRUE(c.Enviado);
    EXPECT_EQ(c.Codigo, 0) << c.Erros;
    EXPECT_EQ(c.Erros, "");
    EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA where BDNOME = 'Ondrel'"), 1);
}

// A creation (with the demonstration) stopped by INT, TERM, HUP or QUIT ends within 10 s with the
// stop's exit code and says truly when the stop came and what was kept: stopped while the database
// is created (once its temporary file is there, and once that file has a seeded share of a whole
// database's size), nothing at its path and no temporary file of the creation, or, where the
// creation ended before the stop could cut it short, the whole database; stopped once it was
// created (its first line written), the whole database.
TEST(OndrelCommand, CreationStoppedEndsWithTheSignalsCodeAndSaysWhatWasKept) {
    TPastaTemp pasta("criacaoparada");
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    ASSERT_EQ(Ondrel({"--create", "--database", pasta / "medida.fdb"}, "", trava).Codigo, 0);
    const auto tamanho = fs::file_size(pasta / "medida.fdb");
    std::mt19937 gerador(15);
    int n = 0;
    for (const auto& [sinal, nome] :
         {std::pair{SIGINT, "2 (SIGINT, interrupção)"}, std::pair{SIGTERM, "15 (SIGTERM, pedido de término)"},
          std::pair{SIGHUP, "1 (SIGHUP, terminal desligado)"}, std::pair{SIGQUIT, "3 (SIGQUIT, pedido de saída)"}})
        for (const int quando : {0, 1, 2}) {
            const std::string pastaDoBanco = pasta / std::to_string(++n);
            fs::create_directories(pastaDoBanco);
            const std::string db = pastaDoBanco + "/rh.fdb";
            const uintmax_t parte = tamanho * (1 + gerador() % 8) / 10;
            TMomento momento;
            if (quando == 2) momento.Marca = "Banco de dados: " + db + " (criado agora)\n";
            else
                momento.Condicao = [&db, quando, parte](int prPid) {
                    std::error_code ec;
                    const auto t = fs::file_size(db + ".criando-" + std::to_string(prPid), ec);
                    return !ec && (quando == 0 || t >= parte);
                };
            SCOPED_TRACE(std::string(nome) + (quando == 0   ? " com o arquivo temporário criado"
                                              : quando == 1 ? " com " + std::to_string(parte) + " bytes"
                                                            : " depois de criar"));
            const auto r = OndrelComSinal({"--create", "--demo", "--database", db}, trava, sinal,
                                          TAlvoDoSinal::Comando, momento, {}, true);
            ASSERT_TRUE(r.Enviado);
            EXPECT_LT(r.Segundos, 10.0);
            EXPECT_FALSE(r.RestouProcesso);
            EXPECT_EQ(r.Sinal, 0);
            EXPECT_EQ(r.Codigo, 128 + sinal) << r.Erros;
            const std::string inicio = std::string("ondrel: interrompido pelo usuário com o sinal ") + nome + " ";
            const std::string naoCriado = inicio + "enquanto criava o banco de dados " + db +
                                          "; o banco de dados não foi criado.\n";
            const std::string criadoAoParar = inicio + "enquanto criava o banco de dados " + db +
                                              "; o banco de dados foi criado inteiro; nada mais foi gravado.\n";
            const std::string depois = inicio + "depois de criar o banco de dados " + db +
                                       "; o banco de dados foi criado inteiro; a demonstração, gravada numa só "
                                       "transação, ficou inteira ou não foi gravada, e nada mais foi gravado.\n";
            if (quando == 0) {
                EXPECT_EQ(r.Erros, naoCriado);
            } else if (quando == 2) {
                EXPECT_EQ(r.Erros, depois);
            }
            if (r.Erros == naoCriado) {
                EXPECT_EQ(Arquivos(pastaDoBanco), std::vector<std::string>{});
            } else {
                EXPECT_TRUE(r.Erros == criadoAoParar || r.Erros == depois) << r.Erros;
                EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA where BDNOME = 'Ondrel'"), 1);
                EXPECT_EQ(Arquivos(pastaDoBanco), std::vector<std::string>{"rh.fdb"});
            }
        }
}

// The command started without a standard descriptor (as a scheduler may start it) gives none of
// their numbers to the engine's files: nothing it writes goes into the engine's lock folder. A
// closed output (or one whose reader is gone, where SIGPIPE is ignored) ends the run with exit code
// 74 and says so on stderr where stderr is open; a closed input or error output changes nothing.
TEST(OndrelCommand, ClosedStandardDescriptorsAreNeverTheEnginesFiles) {
    TPastaTemp pasta("descritores");
    const std::string db = pasta / "rh.fdb";
    fs::copy_file(TemplatePath(), db);
    ASSERT_EQ(Ondrel({"--demo", "--database", db, "--competencia", "202403"}).Codigo, 0);
    const std::string fechada = "ondrel: a saída padrão está fechada; o resultado não foi escrito por inteiro.\n";
    const std::string total = "\nTotal da empresa 1: 4 colaboradores";
    struct Caso {
        std::string Descritores;   // 0, 1, 2: 'a' open, 'f' closed, 'q' a pipe nobody reads
        std::vector<std::string> Args;
        std::vector<int> Ignorados;
        int Codigo;
        std::string Erros;
    };
    const std::vector<std::string> mes = {"--competencia", "202403"};
    const Caso casos[] = {
        {"faa", mes, {}, 0, ""},
        {"afa", mes, {}, 74, fechada},
        {"aaf", mes, {}, 0, ""},
        {"ffa", mes, {}, 74, fechada},
        {"aff", mes, {}, 74, ""},
        {"fff", mes, {}, 74, ""},
        {"fff", {"--tabelas", "--competencia", "202403"}, {}, 74, ""},
        {"aaf", {"--empresa", "3"}, {}, 1, ""},
        {"afa", {"--empresa", "3"}, {}, 1, "ondrel: A empresa 3 não está cadastrada: nada foi calculado.\n" + fechada},
        {"aqa", mes, {SIGPIPE}, 74, "ondrel: quem lia a saída padrão a fechou; o resultado não foi escrito por inteiro.\n"},
        {"aqa", mes, {}, -1, ""},
    };
    int i = 0;
    for (const Caso& c : casos) {
        std::string rotulo = c.Descritores;
        for (const auto& a : c.Args) rotulo += " " + a;
        SCOPED_TRACE(rotulo);
        const std::string trava = pasta / ("trava-" + std::to_string(i++));
        fs::create_directories(trava);
        std::vector<std::string> args = {"--database", db};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const auto r = OndrelComDescritores(args, {"FIREBIRD_LOCK=" + trava}, c.Descritores, c.Ignorados);
        EXPECT_EQ(r.Codigo, c.Codigo) << r.Erros;
        EXPECT_EQ(r.Erros, c.Erros);
        if (c.Descritores[1] == 'a' && c.Codigo == 0) {
            EXPECT_NE(r.Saida.find(total), std::string::npos) << r.Saida;
        }
        for (const auto& e : fs::recursive_directory_iterator(trava)) {
            if (!e.is_regular_file()) continue;
            const std::string conteudo = LeArquivo(e.path().string());
            for (const char* texto : {"Banco de dados", "Colaborador", "ondrel: ", "Total da empresa"})
                EXPECT_EQ(conteudo.find(texto), std::string::npos) << e.path() << " holds \"" << texto << "\"";
        }
        fs::remove_all(trava);
    }
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS"), 1);
}
