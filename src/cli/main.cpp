// The `ondrel` command: the host stand-in's main job on a database (embedded by default).
// Exit codes: 0 success, 1 a failure while working (told on stderr), 2 a usage error.
#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "host/uDemo.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
#include "parser/uCalculoMes.h"

using namespace ondrel;
namespace fs = std::filesystem;

namespace {

const char* const kBancoPadrao = "var/ondrel.fdb";

const char* const kUso =
    "Uso: ondrel [--database CAMINHO] [--create] [--demo] [--competencia AAAAMM]\n"
    "     ondrel --create-template CAMINHO\n"
    "     ondrel --help\n"
    "\n"
    "Abre um banco de dados do Ondrel, mostra a empresa de demonstração, calcula o mês dela (as\n"
    "fórmulas das verbas de cada colaborador, sem gravar nada) e lista as tabelas e visões com o\n"
    "número de linhas de cada uma.\n"
    "\n"
    "Opções:\n"
    "  --database CAMINHO  o banco de dados: um arquivo (Firebird embutido) ou, num servidor\n"
    "                      Firebird, \"servidor:caminho\" ou \"servidor/porta:caminho\".\n"
    "                      Sem esta opção: var/ondrel.fdb, criado (com a demonstração) quando\n"
    "                      ainda não existe; a pasta var/ precisa existir.\n"
    "  --create            cria o banco de dados a partir do esquema (também num servidor);\n"
    "                      recusa um arquivo que já existe e uma pasta que não existe.\n"
    "  --demo              grava a empresa de demonstração (código 1) e seus colaboradores,\n"
    "                      só o que falta; nada grava se a empresa 1 for outra empresa.\n"
    "  --competencia AAAAMM\n"
    "                      a competência do cálculo do mês (por exemplo 202403); sem esta\n"
    "                      opção, o mês corrente.\n"
    "  --create-template CAMINHO\n"
    "                      para os testes: cria o banco de dados modelo, sem gravação\n"
    "                      forçada; recusa um caminho que já existe.\n"
    "  --help              mostra esta ajuda.\n"
    "\n"
    "Usuário e senha do banco: variáveis ONDREL_DB_USER (padrão SYSDBA) e ONDREL_DB_PASSWORD.\n"
    "Códigos de saída: 0 sucesso, 1 falha durante o trabalho, 2 uso incorreto.\n";

struct TOpcoes {
    std::string Banco;      // empty: the default path
    bool Cria = false;
    bool Demo = false;
    std::string Modelo;     // --create-template
    bool Ajuda = false;
    int Competencia = 0;    // yyyymm; 0: the current month
};

// Raised for a usage error (exit 2).
struct EUso {
    std::string Mensagem;
};

TOpcoes LeOpcoes(int argc, char** argv) {
    TOpcoes o;
    bool banco = false, modelo = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto argumento = [&]() -> std::string {
            if (i + 1 >= argc) throw EUso{"a opção " + a + " precisa de um caminho"};
            std::string v = argv[++i];
            if (v.empty()) throw EUso{"a opção " + a + " precisa de um caminho"};
            return v;
        };
        if (a == "--help" || a == "-h") o.Ajuda = true;
        else if (a == "--database") { o.Banco = argumento(); banco = true; }
        else if (a == "--create") o.Cria = true;
        else if (a == "--demo") o.Demo = true;
        else if (a == "--create-template") { o.Modelo = argumento(); modelo = true; }
        else if (a == "--competencia") {
            if (i + 1 >= argc) throw EUso{"a opção --competencia precisa de um mês no formato AAAAMM"};
            std::string v = argv[++i];
            bool digitos = v.size() == 6 && v.find_first_not_of("0123456789") == std::string::npos;
            if (!digitos || !CompetenciaValida(std::stoll(v)))
                throw EUso{"competência inválida: \"" + v + "\" (use AAAAMM, por exemplo 202403)"};
            o.Competencia = std::stoi(v);
        }
        else throw EUso{"opção desconhecida: " + a};
    }
    if (modelo && (banco || o.Cria || o.Demo))
        throw EUso{"--create-template não se combina com --database, --create ou --demo"};
    if (modelo && o.Competencia) throw EUso{"--create-template não se combina com --competencia"};
    return o;
}

int CriaModelo(const std::string& prCaminho) {
    // A throw-away copy for tests: no forced writes. Like any creation it refuses an existing
    // path; the test run removes its previous template itself.
    CreateDatabaseFromSchema(prCaminho, DefaultSchemaDir(), false);
    std::printf("Banco de dados modelo criado: %s\n", prCaminho.c_str());
    return 0;
}

void ListaTabelas() {
    TSQLMGRDoPool sql;
    sql->CommandText(
        "select trim(r.rdb$relation_name) as NOME, "
        "case when r.rdb$view_blr is null then 'tabela' else 'visão' end as TIPO "
        "from rdb$relations r where coalesce(r.rdb$system_flag, 0) = 0 order by 1");
    std::printf("%d tabelas e visões:\n", sql->RecordCount());
    for (sql->First(); !sql->Eof(); sql->Next()) {
        std::string nome = sql->FN("NOME").AsString();
        TSQLMGRDoPool cnt;
        cnt->CommandText("select count(*) as N from \"" + TString_QEV::GetStrTran(nome, "\"", "\"\"") + "\"");
        int linhas = cnt->FieldByName("N").AsInteger();
        // Padded by characters: "visão" is one byte longer than it looks.
        std::printf("  %s %s %6d linhas\n", TString_QEV::GetPreencheDireita(nome, 40).c_str(),
                    TString_QEV::GetPreencheDireita(sql->FN("TIPO").AsString(), 7).c_str(), linhas);
    }
}

int Executa(const TOpcoes& o) {
    bool padrao = o.Banco.empty();
    std::string db = padrao ? kBancoPadrao : o.Banco;
    bool criado = false;
    if (IsRemoteDatabasePath(db)) {
        if (o.Cria) {
            CreateDatabaseFromSchema(db, DefaultSchemaDir(), true);
            criado = true;
        }
    } else {
        bool existe = fs::exists(db);
        if (existe && o.Cria) throw Exception("O banco de dados " + db + " já existe; nada foi alterado.");
        if (!existe && !o.Cria && !padrao)
            throw Exception("O banco de dados " + db + " não existe (use --create para criá-lo).");
        if (!existe) {
            CreateDatabaseFromSchema(db, DefaultSchemaDir(), true);
            criado = true;
        }
    }
    OpenHostDatabase(db);
    std::printf("Banco de dados: %s%s\n", db.c_str(), criado ? " (criado agora)" : "");
    // Fake people go only where asked for, or into the default database this run has just made;
    // never into a database that may already hold a real employer.
    bool grava = o.Demo || (criado && padrao);
    // The competence of the run is the host's current month: the demonstration shows it, and
    // writes its month's absences there.
    int y, m, d;
    DecodeDate(Date(), y, m, d);
    WP_REFERENCIA = o.Competencia ? o.Competencia : y * 100 + m;
    int falhas = ExecutaDemo(stdout, stderr, grava);
    std::printf("\n");
    int erros = ExecutaCalculoMesDemo(WP_REFERENCIA, stdout);
    std::printf("\n");
    ListaTabelas();
    CloseHostDatabase();
    if (erros) std::fprintf(stderr, "ondrel: %d fórmula(s) de verba com erro no cálculo do mês.\n", erros);
    return falhas || erros ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    TOpcoes o;
    try {
        o = LeOpcoes(argc, argv);
    } catch (const EUso& e) {
        std::fprintf(stderr, "ondrel: %s\nUse \"ondrel --help\" para ver as opções.\n", e.Mensagem.c_str());
        return 2;
    }
    if (o.Ajuda) {
        std::fputs(kUso, stdout);
        return 0;
    }
    try {
        return o.Modelo.empty() ? Executa(o) : CriaModelo(o.Modelo);
    } catch (const Exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "ondrel: %s\n", e.Message.c_str());
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "ondrel: %s\n", e.what());
    }
    CloseHostDatabase();
    return 1;
}
