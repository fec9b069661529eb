// The RAIS export of a generated company: a year of normal payroll with 20 pay items a month,
// 13th-salary advance and 13th salary, vacations, 5 % terminations and RAIS-sheet rows, written
// through Exportar, against plain code in the same run that fetches the same value rows with the
// client library, files them per employee and month in arrays and writes the same records. Also
// counted: the distinct statements (literals lifted) of an export of 1,000 and of the whole
// company, which must be equal. ONDREL_BENCH_RAIS_COLABORADORES sets the company's size (default
// 10,000).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uExportaRais.h"

using namespace ondrel;

namespace {

// The year goes into the generated rows and into the export's year field. The minimum wage row
// 201901 is a literal in the script and has to follow a change of year.
constexpr int kAno = 2019;

// Text without a leading positive number falls back to 10,000. The size governs the generated
// company and the rates, but not the smaller export, which selects the codes 1 to 1000 whatever is
// set here.
int RaisColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_RAIS_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// Each employee gets 12 * 20 = 240 payroll item rows and one row each for the advance (item 200),
// the 13th salary (201) and the vacation (202), so the default company has 2,430,000 value rows.
const std::string& BancoRais() {
    const std::string n = std::to_string(RaisColaboradores());
    // Amounts are 50 + i + mod(c, 13): item 3 of employee 14 is worth 50 + 3 + 1 = 54. Months are
    // formed as 201900 + m, so m = 3 gives 201903. Employees divisible by 20 get a termination in
    // December and those divisible by 50 a RAIS sheet. The BDCLAVER of items 200 and 201 begins
    // with 4 and 5, and the baseline sorts the values by that digit.
    return ondrel::bench::BancoBench(
        "rais" + n,
        {{"insert into TESCRITORIO (BDCODESC, BDNOMESC, BDCNPJESC) values (7, 'Escritorio', '11222333000181')",
          "insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC, BDNOMECONT, BDDATANASCCONT) values (12, 7, 'Contador', "
          "'05/20/1970')",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDSITEMP) values (1, 'Empresa', "
          "'12.345.678/0001-11', 0)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCONTRH, BDEMAILEMP, BDDDDEMP, BDFONEEMP) "
          "values (1, 201501, 'Empresa', 12, 'e@x.com', 11, '32221111')",
          "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS) values (1, 201501, 515)",
          "insert into KRHF_BASE_TEMPRAIS (BDCODEMP, BDREFEMP, BDCODTPPONT, BDDATABASEEMP) values (1, 201501, 1, 5)",
          "insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) values (201901, 998)",
          "execute block as declare i integer = 1; begin while (i <= 20) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (100 + :i, case when :i = 20 then '0.004.0.001' "
          "else '0.002.0.' || lpad(:i, 3, '0') end); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (100 + :i, 200001, "
          "'TRUE', 0); i = i + 1; end "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (200, '4.001.0.001'); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (200, 200001, 'TRUE', 0); "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (201, '5.001.0.001'); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (201, 200001, 'TRUE', 0); "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (202, '0.100.0.001'); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (202, 200001, 'TRUE', 0); "
          "end",
          "execute block as declare c integer = 1; declare m integer; declare i integer; begin while (c <= " +
              n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :c, 0, "
              "'02/01/2015'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :c, 201501, "
              "'Colaborador ' || :c); "
              "m = 1; while (m <= 12) do begin i = 1; while (i <= 20) do begin "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :c, " +
              std::to_string(kAno) +
              "00 + :m, 100 + :i, 50 + :i + mod(:c, 13)); i = i + 1; end m = m + 1; end "
              "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13) values (1, :c, " + std::to_string(kAno) + "11); "
              "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values (1, :c, " +
              std::to_string(kAno) + "11, 200, 900); "
              "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, :c, " + std::to_string(kAno) + "12); "
              "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (1, :c, " +
              std::to_string(kAno) + "12, 201, 1800); "
              "insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA) values (1, :c, 1, '07/01/" +
              std::to_string(kAno) + "'); "
              "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDVALVFA) values (1, :c, "
              "1, '07/01/" + std::to_string(kAno) + "', 202, 2400); "
              "if (mod(:c, 20) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, "
              "BDREFRESCISAO) values (1, :c, '12/20/" + std::to_string(kAno) + "', " + std::to_string(kAno) + "12); "
              "if (mod(:c, 50) = 0) then insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, "
              "BDGRATIFICACAOFRAIS) values (1, :c, " + std::to_string(kAno) + "06, 300); "
              "c = c + 1; end end"}});
}

// Our side: the export of the company through the driver, as the export screen runs it.
struct TRaisNosso {
    // The driver keeps the addresses of these controls, so an object of this type must stay where
    // it was built: a copy would have a driver pointing at the controls of the first one.
    TComponent Form;
    TEdit_Codigo_Search_QEV EdEmp;
    TEdit_Codigo_Search EdCol;
    TEdit_Date_Padrao_QEV EdAno{nullptr, tedAno};
    TEdit EdCaminho;
    TfrStatusProcesso Status;
    TExportaRaisMgr* Drv;
    explicit TRaisNosso(const std::string& prPasta) {
        // The form gets its name before it is handed to CreateMgr, so the driver is created on a
        // form already named.
        Form.Name = "frProcessoExportacaoRAIS";
        // Created with Form as its owner and not deleted in this struct.
        Drv = TExportaRaisMgr::CreateMgr(&Form);
        Drv->FedCodEmp = &EdEmp;
        Drv->FedCodCol = &EdCol;
        Drv->FedAno = &EdAno;
        Drv->FedCaminho = &EdCaminho;
        Drv->FStatus = &Status;
        EdAno.SetText(std::to_string(kAno));
        EdCaminho.SetText(prPasta);
        // Company 1 is chosen and EdCol stays empty, which exports the whole company; a caller
        // adds employees to EdCol to narrow it.
        EdEmp.Vale(1);
    }
};

// The statement counts are taken first, outside the rounds, because they need exports of their
// own. Then our export and the plain one alternate, both writing into the same temporary folder.
void BM_RaisExportacao(benchmark::State& state) {
    const std::string& db = BancoRais();
    const int n = RaisColaboradores();
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel-bench-rais").string();
    // distinct statements of 1,000 employees and of the whole company
    auto distintos = [&](const std::string& prFiltro) {
        // The list of distinct statements is shared by the whole class, so it is cleared before
        // each export; otherwise the second count would include the first.
        TDadosEmpresa::LimpaComandosDistintos();
        TRaisNosso r(pasta);
        // The text is only tested for being empty: "1000" is not converted, and the selection is
        // fixed by the loop below.
        if (!prFiltro.empty()) {
            for (int c = 1; c <= 1000; ++c) r.EdCol.AddMultiSelect(c);
        }
        r.Drv->Exportar();
        return TDadosEmpresa::QtdComandosDistintos();
    };
    // Equal figures show that the number of different statements does not grow with the number of
    // employees; a query run with a new shape per employee would push the second one up.
    const int dist1000 = distintos("1000");
    const int distTodos = distintos("");
    // the baseline's statements: the value rows of our own value query, and the employees
    std::string sqlVerbas;
    {
        // Company and year have to be set before GetSqlVerbas is called, as the text is built for
        // them. The object is used for its SQL alone and goes away with the block.
        TComponent dono;
        TDadosEmpresa e(&dono);
        e.FCodEmp = 1;
        e.FAno = kAno;
        // The outer select fixes the column order the baseline relies on: 0 employee, 1 reference,
        // 2 BDTIPOFICHA, 3 value, 4 pay item, 5 termination reference. It also keeps those
        // positions steady if the inner query gains columns.
        sqlVerbas = "select R.BDCODCOL, R.BDREFFN, R.BDTIPOFICHA, R.BDVALV, R.BDCODVER, R.BDREFRESCISAO from (" +
                    e.GetSqlVerbas() + ") R";
    }
    bench::TConexaoBruta bruta(db);
    size_t linhasNossas = 0, linhasBrutas = 0;
    auto nosso = [&](bench::TCronometro&) {
        // The form and driver are built anew in each round, so no state is carried over from the
        // round before and their creation counts in our time.
        TRaisNosso r(pasta);
        if (!r.Drv->Exportar()) state.SkipWithError("no file");
        std::ifstream f(pasta + "/Rais0001200007_1.dec", std::ios::binary);
        std::string l;
        // Set back to zero because the rounds repeat; the count of the last one is reported. If
        // the file cannot be opened, the loop does not run and the count stays 0.
        linhasNossas = 0;
        while (std::getline(f, l)) ++linhasNossas;
    };
    auto bruto = [&](bench::TCronometro&) {
        using namespace Firebird;
        ITransaction* tra = bruta.Inicia();
        // pay items: which go to the month's base, the advance, the 13th salary
        bench::TLinhasBrutas vers = bench::BuscaBruta(
            bruta, tra,
            "select BDCODVER, case when BDCLAVER starting with '4' then 2 when BDCLAVER starting with '5' then 3 else "
            "1 end from KRH_BASE_TVERBAS");
        // Turns the pay item into its destination: 101 to 120 and 202 give 1 (month's base), 200
        // gives 2 (advance) and 201 gives 3 (13th salary).
        std::unordered_map<int64_t, int64_t> base;
        for (size_t i = 0; i < vers.Quantas(); ++i) base[vers.At(i, 0)] = vers.At(i, 1);
        bench::TLinhasBrutas v = bench::BuscaBruta(bruta, tra, sqlVerbas);
        // The order by decides the order of the employee records, since porCol is a hash map
        // without an order of its own.
        bench::TLinhasBrutas cols = bench::BuscaBruta(
            bruta, tra, "select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 order by BDCODCOL");
        // The three results are already in memory, so the transaction is not needed for the rest.
        tra->commit(&bruta.St);
        struct TValores {
            // Thirteen places let the month be the index, with place 0 unused. The zeros matter,
            // because amounts are added to entries that the map has just created.
            int64_t Meses[13] = {}, A13[13] = {}, D13[13] = {};
        };
        std::unordered_map<int64_t, TValores> porCol;
        for (size_t i = 0; i < v.Quantas(); ++i) {
            if (v.At(i, 5) != 0) continue;   // the termination month's second reading
            // The remainder takes the month out of the reference: 201907 % 100 = 7. The next test
            // keeps values such as 0 or 13 from indexing outside the arrays.
            const int m = int(v.At(i, 1) % 100);
            if (m < 1 || m > 12) continue;
            // The entry is created by the first accepted row, so an employee whose rows were all
            // skipped does not appear in the map; the writing loop relies on that.
            TValores& t = porCol[v.At(i, 0)];
            // An item missing from the map yields 0 and falls to the month's base with kind 1. The
            // amounts are added as raw scaled integers, without rounding.
            const int64_t b = base[v.At(i, 4)];
            (b == 2 ? t.A13 : b == 3 ? t.D13 : t.Meses)[m] += v.At(i, 3);
        }
        // Does nothing if our side has already made the folder, and lets the baseline run by
        // itself if not.
        std::filesystem::create_directories(pasta);
        std::ofstream f(pasta + "/bruto.dec", std::ios::binary);
        // Records have a fixed width of 551 characters. A start of 6 + 16 + 1 = 23 characters is
        // filled with 528 blanks, and the line end makes 553 bytes. A start longer than 551 would
        // make substr throw.
        const std::string brancos(551, ' ');
        int seq = 1;
        auto linha = [&](const std::string& prInicio) {
            // Adding the blanks that remain after the start's length gives the same width whatever
            // the start holds.
            std::string l = prInicio + brancos.substr(prInicio.size());
            f.write(l.data(), std::streamsize(l.size()));
            f.write("\r\n", 2);
        };
        char num[16];
        // seq is raised as each record is numbered, so the two opening records take 000001 and
        // 000002 and the employees begin at 000003.
        std::snprintf(num, sizeof num, "%06d", seq++);
        linha(std::string(num) + "1234567800011100" + "0");
        std::snprintf(num, sizeof num, "%06d", seq++);
        linha(std::string(num) + "1234567800011100" + "1");
        // Assigned, not added, so that each round starts its count again with the two opening
        // records.
        linhasBrutas = 2;
        for (size_t i = 0; i < cols.Quantas(); ++i) {
            auto it = porCol.find(cols.At(i, 0));
            // Employees without values are left out before a number is drawn, so the sequence has
            // no gaps.
            if (it == porCol.end()) continue;
            std::snprintf(num, sizeof num, "%06d", seq++);
            linha(std::string(num) + "1234567800011100" + "2");
            ++linhasBrutas;
        }
        // The closing record takes the next number: with 10,000 employees written it is 010003,
        // which is also the total of lines.
        std::snprintf(num, sizeof num, "%06d", seq++);
        linha(std::string(num) + "1234567800011100" + "9");
        ++linhasBrutas;
    };
    // Three rounds of each side; the times needed for the rates below are in the counters after
    // this call.
    bench::Intercala(state, nosso, bruto, 3, false);
    // The folder can go only after the last round, because both sides write into it again each
    // time.
    std::filesystem::remove_all(pasta);
    // The two line counts let a reader see whether both sides wrote files of comparable length.
    state.counters["linhas_nossas"] = double(linhasNossas);
    state.counters["linhas_brutas"] = double(linhasBrutas);
    state.counters["comandos_distintos_1000"] = dist1000;
    state.counters["comandos_distintos_todos"] = distTodos;
    // Employees per second, from milliseconds: 10,000 in 4,000 ms are 2,500.
    state.counters["nosso_colaboradores_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RaisExportacao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
