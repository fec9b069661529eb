// The `ondrel` command and safe database creation, run as a user runs them: the built command in
// a child process, on real embedded databases (template copies or databases it creates itself).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Processo.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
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

// Every file of a folder, so a test can tell that a refused command left nothing behind.
std::vector<std::string> Arquivos(const std::string& prPasta) {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(prPasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

const std::string kNaoOndrel = " não é um banco de dados do Ondrel (esquema incompleto ou de outro sistema).";

}  // namespace

TEST(OndrelCommand, HelpAndUsageErrors) {
    auto ajuda = Ondrel({"--help"});
    EXPECT_EQ(ajuda.Codigo, 0);
    EXPECT_EQ(ajuda.Erros, "");
    for (const char* opcao :
         {"--database CAMINHO", "--create", "--demo", "--competencia AAAAMM", "--create-template CAMINHO", "--help"})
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
        {{"--create-template", "t.fdb", "--demo"},
         "ondrel: --create-template não se combina com --database, --create ou --demo\n"},
        {{"--create-template", "t.fdb", "--competencia", "202403"},
         "ondrel: --create-template não se combina com --competencia\n"},
        {{"--competencia"}, "ondrel: a opção --competencia precisa de um mês no formato AAAAMM\n"},
        {{"--competencia", "202413"}, "ondrel: competência inválida: \"202413\" (use AAAAMM, por exemplo 202403)\n"},
        {{"--competencia", "03/2024"}, "ondrel: competência inválida: \"03/2024\" (use AAAAMM, por exemplo 202403)\n"},
        {{"--competencia", "2024031"}, "ondrel: competência inválida: \"2024031\" (use AAAAMM, por exemplo 202403)\n"},
    };
    TPastaTemp pasta("uso");
    for (auto& c : casos) {
        auto r = Ondrel(c.Args, pasta.Caminho());
        EXPECT_EQ(r.Codigo, 2) << c.Args[0];
        EXPECT_EQ(r.Erros, c.Erro + "Use \"ondrel --help\" para ver as opções.\n");
        EXPECT_EQ(r.Saida, "");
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
         "ondrel: A pasta " + (pasta / "sem") + " do banco de dados " + (pasta / "sem/pasta.fdb") + " não existe.\n"},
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
    EXPECT_EQ(r.Erros, "ondrel: A pasta var do banco de dados var/ondrel.fdb não existe.\n");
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

    // A file that is no database at all: one line, the engine's reason after ours.
    std::string lixo = pasta / "lixo.fdb";
    std::ofstream(lixo) << "não é um banco de dados\n";
    r = Ondrel({"--database", lixo});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros.rfind("ondrel: Não foi possível abrir o banco de dados " + lixo + ": ", 0), 0u) << r.Erros;
    EXPECT_EQ(LinhasCom(r.Erros, "ondrel:"), 1);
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
}

TEST(OndrelCommand, CreationKilledHalfwayLeavesNoDatabaseAtThePath) {
    TPastaTemp pasta("morta");
    std::string db = pasta / "rh.fdb";
    // The engine's locks of the process that is killed live in a folder of their own: killed while
    // it holds one, it would otherwise stop every other database process of the machine.
    fs::create_directories(pasta / "trava");
    int pid = Inicia(ONDREL_CLI, {"--create", "--database", db}, {"FIREBIRD_LOCK=" + (pasta / "trava")});
    // Killed while the schema loads, once the database exists under its temporary name.
    std::string temp = db + ".criando-" + std::to_string(pid);
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fs::exists(temp) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(fs::exists(temp));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st)) << "the creation ended before it could be killed";

    EXPECT_FALSE(fs::exists(db));
    auto r = Ondrel({"--database", db});
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(r.Erros, "ondrel: O banco de dados " + db + " não existe (use --create para criá-lo).\n");
    r = Ondrel({"--create", "--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(Conta(db, "select count(*) from ONDREL_ESQUEMA"), 1);
}

// The demonstration's fake people go only into a database made for them.
TEST(OndrelCommand, DemoIsWrittenOnlyWhenAskedAndNeverIntoARealCompany) {
    const std::string contratos = "select count(*) from KRH_EMP_TCOLCON";

    // An existing database is only shown.
    std::string db = NewDatabaseCopy("demo");
    auto r = Ondrel({"--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("Empresa de demonstração não cadastrada (use --demo para gravá-la).\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("Empresa de demonstração não cadastrada: nada foi calculado.\n"), std::string::npos);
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
    EXPECT_NE(r.Saida.find("tabelas e visões:"), std::string::npos) << "the listing still runs";
    EXPECT_EQ(Conta(db, contratos), 1);
    EXPECT_EQ(Conta(db, "select count(*) from KRH_EMP_TCOLCON_CAD"), 0);
    EXPECT_EQ(Conta(db, "select count(*) from TEMPRESAS where BDNOMEMP = 'Padaria Real Ltda'"), 1);
    r = Ondrel({"--database", db});
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("A empresa 1 não é a empresa de demonstração.\n"), std::string::npos);
    EXPECT_NE(r.Saida.find("A empresa 1 não é a empresa de demonstração: nada foi calculado.\n"), std::string::npos);
    EXPECT_EQ(Conta(db, "select count(*) from KRHF_EMP_TVSEMP"), 0) << "no pay item went into a real company";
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
    r = Ondrel({}, pasta.Caminho());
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
    EXPECT_EQ(tabela, "  TEMPRESAS                                tabela       1 linhas");
    EXPECT_EQ(visao, "  VW_DEMITIDOS                             visão        0 linhas");
    EXPECT_EQ(Length(tabela), Length(visao));
}
