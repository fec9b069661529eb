// The per-employee BlueSoft file of a generated company (30 pay items per employee, each mapped to
// its own event, plus the FGTS line), written through the export manager, against plain code in
// the same run that fetches the same rows with the client library, looks the events up and formats
// the same bytes. The outputs must be equal; "comandos" counts the statements our side ran.
// ONDREL_BENCH_BLUESOFT_COLABORADORES sets the company's size.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "exports/accounting/uExportacaoBlueSoftDBMGR.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

// An unset variable, text that atoi reads as zero, or a negative number falls back to 10,000
// employees.
int BlueSoftColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_BLUESOFT_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

const std::string& BancoBlueSoft() {
    const std::string n = std::to_string(BlueSoftColaboradores());
    // The size is part of the database name, so companies of different sizes don't share one. Pay
    // item 900 + i maps to event 100 + i, while the FGTS row, code 99 with event 8, has no entry
    // in the items table. Values vary by employee and item: employee 1 gets 10 + 1 + 0.25 = 11.25
    // for pay item 901.
    return bench::BancoBench(
        "bluesoft" + n,
        {{"insert into TEMPRESAS (BDCODEMP) values (1)",
          "insert into KRH_BASE_TPLANOBLUESOFT (BDCODPLABS, BDDESCPLABS) values (1, 'Plano')",
          "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS, BDFGTSFNBS, "
          "BDFGTSFEBD, BDFGTS13BS) values (1, 99, 1, 8, 'TRUE', 'FALSE', 'FALSE')",
          "execute block as declare i integer = 1; begin while (i <= 30) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (900 + :i, '0.' || lpad(:i, 3, '0') || "
          "'.0.001'); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (900 + :i, "
          "200001, mod(:i, 2), 0); "
          "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, :i, 0, "
          "100 + :i); "
          "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, :i, 900 + :i); "
          "i = i + 1; end end",
          "execute block as declare c integer = 1; declare i integer; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, :c, '2015-02-01'); "
              "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, :c, lpad(:c, 11, '0')); "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN) values "
              "(1, :c, 202412, 2000 + mod(:c, 100), 160.5); "
              "i = 1; while (i <= 30) do begin "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, "
              ":c, 202412, 900 + :i, 8.5, 10 * :i + mod(:c, 13) + 0.25); i = i + 1; end "
              "c = c + 1; end end"}});
}

// Money in cents as the file writes it: decimal comma, no trailing zeros.
std::string NumeroBruto(int64_t c) {
    // The sign is taken off first and written by hand, because integer division would lose it
    // below one unit: -50 gives 0 for the whole part and must come out as "-0,5".
    const int64_t a = c < 0 ? -c : c;
    std::string r = (c < 0 ? "-" : "") + std::to_string(a / 100);
    const int64_t f = a % 100;
    if (f != 0) {
        char b[8];
        // One digit when the cents end in zero, otherwise two with the leading zero kept: 850
        // gives "8,5", 1125 gives "11,25", 1605 gives "16,05" and 1600 stays "16".
        std::snprintf(b, sizeof b, f % 10 == 0 ? ",%lld" : ",%02lld", static_cast<long long>(f % 10 == 0 ? f / 10 : f));
        r += b;
    }
    return r;
}

// Runs both queries in one transaction and works on the fetched rows after the commit, building
// the whole file as text in memory.
std::string BrutoBlueSoft(bench::TConexaoBruta& prBruta, const std::string& prSQL) {
    Firebird::ITransaction* tra = prBruta.Inicia();
    const TResultadoBrutoBanco ev = BuscaBrutaBanco(
        prBruta, tra,
        "select VER.BDCLAVER, VBS.BDCODIGOBS from KRH_BASE_TVERBASBLUESOFT VBS join KRH_BASE_TITENSBLUESOFT IBS on "
        "(IBS.BDCODPLABS = VBS.BDCODPLABS and IBS.BDCODVERBS = VBS.BDCODVERBS) join KRH_BASE_TVERBAS VER on "
        "(VER.BDCODVER = IBS.BDCODVER) where VBS.BDCODPLABS = 1 and VBS.BDTIPOVERBS <> 1");
    const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prSQL);
    tra->commit(&prBruta.St);
    std::map<std::string, int64_t> eventos;
    // If a pay item class appears twice, emplace keeps its first event.
    for (const TLinhaBrutaBanco& l : ev.Linhas)
        eventos.emplace(TextoBrutoBanco(l, ev.Col("BDCLAVER")), InteiroBrutoBanco(l, ev.Col("BDCODIGOBS")));
    const int cCPF = r.Col("BDCPFCOL"), cCla = r.Col("BDCLAVER"), cRef = r.Col("BDREFERENCIA"), cVal = r.Col("BDVALOR"),
              cB = r.Col("BDBFGTSFN"), cF = r.Col("BDFGTSFN"), cCol = r.Col("BDCODCOL");
    // Keys "1.<cpf>.<event>" in text order; the FGTS line once per employee.
    std::map<std::string, std::string> linhas;
    // No employee has code -1, so the first row always writes an FGTS line. Rows of one employee
    // that weren't adjacent would only rewrite the same key.
    int64_t colAnterior = -1;
    for (const TLinhaBrutaBanco& l : r.Linhas) {
        const std::string cpf = TextoBrutoBanco(l, cCPF);
        // A class without an event makes at() throw, so an unmapped pay item stops the run instead
        // of being dropped.
        const std::string e = std::to_string(eventos.at(TextoBrutoBanco(l, cCla)));
        // The event is compared as text in the key, so "101" to "130" come before "8" and the FGTS
        // line closes each employee's block. A repeated key keeps the last row.
        linhas["1." + cpf + "." + e] = cpf + ";7;" + e + ";" + NumeroBruto(CentavosBrutoBanco(l, cRef, true)) + ";" +
                                       NumeroBruto(CentavosBrutoBanco(l, cVal, true));
        if (InteiroBrutoBanco(l, cCol) != colAnterior) {
            colAnterior = InteiroBrutoBanco(l, cCol);
            linhas["1." + cpf + ".8"] = cpf + ";7;8;" + NumeroBruto(CentavosBrutoBanco(l, cB, true)) + ";" +
                                        NumeroBruto(CentavosBrutoBanco(l, cF, true));
        }
    }
    std::string b;
    // Every line ends in CRLF, the last one included; the byte comparison depends on it.
    for (const auto& [k, v] : linhas) (b += v) += "\r\n";
    return b;
}

void BM_BlueSoftPorColaborador(benchmark::State& state) {
    const std::string& db = BancoBlueSoft();
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel-bench-bluesoft").string();
    std::filesystem::create_directories(pasta);
    std::string sql;
    {
        // The query text is taken from a manager of its own before the runs, with the same
        // arguments as the measured call, so both sides select the same rows.
        std::unique_ptr<TExportacaoBlueSoftMGR> m(TExportacaoBlueSoftMGR::CreateMgr(nullptr));
        m->Select_Processo("BDCODEMP = 1", "", "", 202412, 0, 1, 0, 1, true, false, nullptr, tcTodosFuncionarios);
        sql = m->SQLExportacao();
    }
    bench::TConexaoBruta bruta(db);
    std::string nossos, brutos;
    int comandos = 0;
    auto nosso = [&](bench::TCronometro&) {
        std::unique_ptr<TExportacaoBlueSoftMGR> m(TExportacaoBlueSoftMGR::CreateMgr(nullptr));
        int n = 0;
        // The observer holds a reference to the local n, so it must be removed before this lambda
        // returns.
        SetObservadorSQL([&n](const std::string&) { ++n; });
        m->Select_Processo("BDCODEMP = 1", "", "", 202412, 0, 1, 0, 1, true, false, nullptr, tcTodosFuncionarios);
        for (m->First(); !m->Eof(); m->Next()) m->Processo(7, 0, pasta);
        m->FimProcesso(pasta);
        SetObservadorSQL(nullptr);
        comandos = n;
        // Binary mode keeps the CRLF bytes as written. If the file can't be opened the string ends
        // up empty, which the check after the runs reports as an error.
        std::ifstream f(pasta + "/E1_FN_202412.txt", std::ios::binary);
        nossos.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    auto bruto = [&](bench::TCronometro&) { brutos = BrutoBlueSoft(bruta, sql); };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The folder can go before the comparison, since both outputs are already held in strings.
    std::filesystem::remove_all(pasta);
    if (nossos.empty() || nossos != brutos) state.SkipWithError("the two sides wrote different bytes");
    state.counters["bytes"] = double(nossos.size());
    state.counters["comandos"] = comandos;
    state.counters["colaboradores"] = BlueSoftColaboradores();
}
// With manual time the library reports the time handed to the state, not the time spent in the
// whole function, and the single iteration leaves the repeating to Intercala.
BENCHMARK(BM_BlueSoftPorColaborador)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
