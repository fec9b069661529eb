// The eSocial data spreadsheet of a generated company of 10,000 employees, five corrections each
// (CPF, birth date, birth city and state, nationality: 50,000 statements, the city and the country
// looked up), imported through the importer, against plain code that runs the same 50,000
// updates with the client library in one transaction (one prepared statement per form, the
// values bound). Both sides must leave the same data.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "esocial/uImportacaoDadosESocialDBMgr.h"
#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"

using namespace ondrel;

namespace {

// The environment can change the size of the company. Text that is not a number, zero or a
// negative value falls back to 10,000. The variable is read again on each call, so it must keep
// its value during the run for the database, the file and the checks to agree.
int PlanColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_PLANILHA_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// Padded to 11 digits: employee 1 gets 00020000001.
std::string PlanCpf(int c) {
    char b[16];
    std::snprintf(b, sizeof b, "%011d", 20000000 + c);
    return b;
}
// The spreadsheet carries the bare digits, while the plain side binds this form: employee 1 gives
// 000.200.000-01.
std::string PlanCpfMascara(int c) {
    const std::string s = PlanCpf(c);
    return s.substr(0, 3) + "." + s.substr(3, 3) + "." + s.substr(6, 3) + "-" + s.substr(9);
}
// Stopping at day 28 keeps the date valid in every month. Employee 29 gets 02/06/1989 from the
// three formulas. PlanConta repeats this one in SQL, so the two must change together.
int PlanDia(int c) { return c % 28 + 1; }
int PlanMes(int c) { return c % 12 + 1; }
int PlanAno(int c) { return 1960 + c % 40; }

const std::string& PlanBanco() {
    std::vector<std::string> s{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa gerada')",
                               "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
                               "insert into TUF (BDCODUF, BDSIGLAUF) values (33, 'RJ')",
                               "insert into TPAIS (BDCODPAIS, BDDESCPAIS) values (105, 'Brasil')",
                               "insert into TPAIS (BDCODPAIS, BDDESCPAIS) values (23, 'Alemanha')"};
    // The order fixes the codes: the fourth name gets 100 + 3 = 103, the city PlanBruto binds and
    // PlanConta expects.
    const char* cidades[] = {"São Paulo", "Campinas", "Santos", "São José dos Campos", "Ribeirão Preto"};
    for (int i = 0; i < 5; ++i)
        s.push_back("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (" + IntToStr(100 + i) + ", '" + cidades[i] +
                    "', 35)");
    s.push_back("insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (200, 'Rio de Janeiro', 33)");
    // The plain side only runs updates, so each employee needs a row in all three tables
    // beforehand; an update without its row would change nothing and the employee would drop out
    // of PlanConta.
    for (int c = 1; c <= PlanColaboradores(); ++c) {
        const std::string k = "1, " + IntToStr(c);
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (" + k + ", 'Colaborador " +
                    IntToStr(c) + "')");
        s.push_back("insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL) values (" + k + ")");
        s.push_back("insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL) values (" + k + ")");
    }
    // The size is part of the name, so companies of different sizes do not share a database name.
    return bench::BancoBench("planilha_esocial_" + IntToStr(PlanColaboradores()), {s});
}

// The spreadsheet, written once (Windows-1252, as the spreadsheet program saves it).
const std::string& PlanArquivo() {
    static std::string arquivo;
    if (!arquivo.empty()) return arquivo;
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time from writing into the same folder.
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-bench-planilha-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    // The path is captured by value because the cleanup runs after this function has returned; the
    // error code overload keeps a failed removal from throwing.
    bench::Limpezas().push_back([pasta] {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    });
    std::string t = "1 - Empresa gerada - 15/03/2024;;;;;;\r\nRelatório de inconsistências;\r\n";
    char data[16];
    for (int c = 1; c <= PlanColaboradores(); ++c) {
        std::snprintf(data, sizeof data, "%02d/%02d/%04d", PlanDia(c), PlanMes(c), PlanAno(c));
        t += ";COLABORADOR: " + std::to_string(c) + " - COLABORADOR " + std::to_string(c) + ";;;;;;\r\n";
        t += ";CPF;;" + PlanCpf(c) + ";;21;6;0\r\n";
        t += ";;Data de nascimento;" + std::string(data) + ";;27;3;0\r\n";
        // City, state and country are written without accents or in another case than in the
        // tables, so the importer has to match "sao jose dos campos" to "São José dos Campos" for
        // the check on city 103 to pass.
        t += ";Município de nascimento;;sao jose dos campos;;28;0;0\r\n";
        t += ";UF de nascimento;;sp;;29;14;0\r\n";
        t += ";Nacionalidade;;BRASIL;;31;0;0\r\n";
    }
    arquivo = (pasta / "planilha.csv").string();
    // Binary mode leaves the line ends as built. The temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(arquivo, std::ios::binary) << Utf8ToWin1252(t);
    return arquivo;
}

// Empties every column the corrections fill, on all rows, so that each run starts from the same
// state and values left by the other side cannot satisfy PlanConta.
void PlanLimpa(bench::TConexaoBruta& b) {
    Firebird::ITransaction* tra = b.Inicia();
    for (const char* s : {"update KRH_EMP_TCOLCON set BDCPFCOL = null, BDDATANASCCOL = null, BDCODCIDNASC = null",
                          "update KRH_EMP_TCOLCON_DOC set BDCPFCOL = null", "update KRH_EMP_TCOL_HIST set BDCODPAISNAS = null"})
        b.Att->execute(&b.St, tra, 0, s, 3, nullptr, nullptr, nullptr, nullptr);
    tra->commit(&b.St);
}

// Rows written as both sides must write them.
int64_t PlanConta(bench::TConexaoBruta& b) {
    Firebird::ITransaction* tra = b.Inicia();
    // Counts an employee only when all the conditions hold. A null fails its comparison, so a
    // missing CPF, city, country or date drops the employee; employee 30 must have day 30 mod 28 +
    // 1 = 3.
    const int64_t n = bench::BuscaBruta(b, tra,
                                        "select count(*) from KRH_EMP_TCOLCON c join KRH_EMP_TCOLCON_DOC d on "
                                        "d.BDCODEMP = c.BDCODEMP and d.BDCODCOL = c.BDCODCOL join KRH_EMP_TCOL_HIST h on "
                                        "h.BDCODEMP = c.BDCODEMP and h.BDCODCOL = c.BDCODCOL where c.BDCPFCOL = d.BDCPFCOL "
                                        "and c.BDCODCIDNASC = 103 and h.BDCODPAISNAS = 105 and extract(day from "
                                        "c.BDDATANASCCOL) = mod(c.BDCODCOL, 28) + 1")
                          .At(0, 0);
    tra->commit(&b.St);
    return n;
}

// The same updates with the client library: one prepared statement per form, values bound.
void PlanBruto(bench::TConexaoBruta& b) {
    Firebird::ITransaction* tra = b.Inicia();
    // Shared by the five statements, so parameter 0 is always the new value, 1 the company and 2
    // the employee.
    const char* onde = " where BDCODEMP = ? and BDCODCOL = ?";
    bench::TConsultaBruta cpf(b, tra, (std::string("update krh_emp_tcolcon set bdcpfcol = ?") + onde).c_str());
    bench::TConsultaBruta cpfDoc(b, tra, (std::string("update krh_emp_tcolcon_doc set bdcpfcol = ?") + onde).c_str());
    bench::TConsultaBruta nasc(b, tra, (std::string("update krh_emp_tcolcon set bddatanasccol = ?") + onde).c_str());
    bench::TConsultaBruta cid(b, tra, (std::string("update krh_emp_tcolcon set bdcodcidnasc = ?") + onde).c_str());
    bench::TConsultaBruta pais(b, tra, (std::string("update krh_emp_tcol_hist set bdcodpaisnas = ?") + onde).c_str());
    Firebird::IUtil* util = b.Master->getUtilInterface();
    auto executa = [&](bench::TConsultaBruta& q) { q.St->execute(&b.St, tra, q.In, q.BIn.data(), nullptr, nullptr); };
    for (int c = 1; c <= PlanColaboradores(); ++c) {
        const std::string m = PlanCpfMascara(c);
        // The CPF lives in two tables, which makes five updates per employee and 50,000 in all.
        for (bench::TConsultaBruta* q : {&cpf, &cpfDoc}) {
            q->Texto(0, m);
            q->Inteiro(1, 1);
            q->Inteiro(2, c);
            executa(*q);
        }
        nasc.Data(0, util->encodeDate(unsigned(PlanAno(c)), unsigned(PlanMes(c)), unsigned(PlanDia(c))));
        nasc.Inteiro(1, 1);
        nasc.Inteiro(2, c);
        executa(nasc);
        // City and country go in as known codes; the name lookups are work that only the importer
        // does.
        cid.Inteiros({103, 1, c});
        executa(cid);
        pais.Inteiros({105, 1, c});
        executa(pais);
    }
    // A single commit covers all the updates.
    tra->commit(&b.St);
}

void BM_PlanilhaESocial_Importacao(benchmark::State& state) {
    const std::string& db = PlanBanco();
    const std::string& arquivo = PlanArquivo();
    bench::TConexaoBruta bruta(db);
    SetDialogTestMode(true, mrOk);
    TComponent dono;
    TEdit edit;
    // The importer is given the addresses of this edit and of the list, so both must outlive every
    // call to Execute.
    edit.SetText(arquivo);
    TInconsistencias_QEV lista;
    TImportacaoDadosESocialDBMgr* imp = TImportacaoDadosESocialDBMgr::CreateMgr(&dono);
    imp->FArquivo = &edit;
    imp->SetInconsistencias_QEV(&lista);
    auto nosso = [&](bench::TCronometro& c) {
        // The cleaning comes before the stopwatch starts, on both sides, so only the writing is
        // measured.
        PlanLimpa(bruta);
        c.Inicia();
        imp->Execute();
    };
    auto bruto = [&](bench::TCronometro& c) {
        PlanLimpa(bruta);
        c.Inicia();
        PlanBruto(bruta);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    bench::TCronometro c;
    // After the alternating rounds the tables hold just the last side's data, so each side runs
    // once more, with no part in the timing, and is counted before the other cleans the tables.
    nosso(c);
    const int64_t nossas = PlanConta(bruta);
    const size_t comandos = imp->GetScriptImportacao().size();
    // Success needs a last dialog that mentions it and an empty list of inconsistencies; testing
    // for an empty register first keeps back() valid.
    const bool ok = !DialogosRegistrados().empty() &&
                    DialogosRegistrados().back().Texto.find("sucesso") != std::string::npos && lista.IsEmpty();
    bruto(c);
    const int64_t brutas = PlanConta(bruta);
    const int64_t n = PlanColaboradores();
    // Both counts must equal the number of employees, and the importer's script must hold five
    // commands for each: 50,000 for 10,000.
    if (!ok || nossas != n || brutas != n || comandos != size_t(n) * 5) state.SkipWithError("different rows");
    state.counters["comandos"] = double(comandos);
    state.counters["nosso_colaboradores_por_s"] = double(n) / (state.counters["nosso_ms"] / 1e3);
    // Clears the register so these dialogs are not found by whatever reads it next in the same
    // process.
    LimpaDialogosRegistrados();
}
BENCHMARK(BM_PlanilhaESocial_Importacao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
