// The accounting module's monthly files ("CONTROL.txt" and "CONTROLRESC.txt") and the XQ financial
// file of a generated company of 10,000 employees over three months (a normal payroll of five pay
// items a month, a tenth of employer-class workers, vacations, 2 % terminations in the second
// month), written through Exportar, against plain code in the same run that fetches the rows of
// the same monthly queries with the client library, adds them up and writes the same kind of
// lines. ONDREL_BENCH_KCON_COLABORADORES sets the company's size.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "exports/accounting/uExportaKCON.h"
#include "exports/accounting/uExportaXQ.h"

using namespace ondrel;

namespace {

// The same fallback as in the other benchmarks: only a number above zero replaces the default of
// 10000.
int KconColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_KCON_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

const std::string& BancoKcon() {
    const std::string n = std::to_string(KconColaboradores());
    // Employees whose number is a multiple of 10 get class 92, the others class 91. Pay item i of
    // employee c is worth 100 * i + mod(c, 13), so item 3 of employee 15 is 302. With 10,000
    // employees there are 150,000 pay item rows, 833 vacations and 200 terminations. The months
    // are 202400 + m for m from 1 to 3, which the period in TKconNosso has to cover.
    return bench::BancoBench(
        "kcon" + n,
        {{"insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (91, 1)",
          "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (92, 2)",
          "execute block as declare i integer = 1; begin while (i <= 5) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (900 + :i, '0.001.0.00' || :i); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (900 + :i, 200001, "
          "iif(:i = 2, 1, 0)); "
          "insert into KRH_EMP_CONF_KCON_VERBAS (BDCODEMP, BDCODVER, BDCODSER, BDSUMSALSER) values (1, 900 + :i, "
          "iif(:i <= 2, 500 + :i, 0), 'TRUE'); i = i + 1; end end",
          "insert into KRH_EMP_CONF_KCON (BDCODEMP, BDCODKCON, BDCTAQTDCOL, BDCTAQTDPRO, BDCTAQTDADM, BDCTAQTDDEM, "
          "BDCTAQTDATV, BDCTASALSER, BDCTALIQCOL, BDCTALIQPRO, BDCTALIQFER, BDCTALIQRES, BDFGTS, BDLIQGPSCOL, "
          "BDLIQGPSCON) values (1, 77, 101, 103, 105, 106, 108, 109, 110, 111, 114, 115, 201, 208, 209)",
          "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDEMPEMP, BDFUNEMP, BDAUTEMP, BDFAP, BDSALEDU, BDINCRA) "
          "values (1, 200001, 20, 20, 20, 1, 2.5, 0.2)",
          "execute block as declare c integer = 1; declare m integer; declare i integer; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, :c, '2015-02-01'); "
              "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :c, 200001); "
              "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :c, 200001, "
              "iif(mod(:c, 10) = 0, 92, 91)); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :c, 200001, "
              "'Colaborador ' || :c); "
              "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCRATCOL) values (1, :c, "
              "200001, 2); "
              "m = 1; while (m <= 3) do begin "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDBINSSFN, BDINSSFN) values "
              "(1, :c, 202400 + :m, 80, 1000 + mod(:c, 7), 90); "
              "i = 1; while (i <= 5) do begin "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :c, "
              "202400 + :m, 900 + :i, 100 * :i + mod(:c, 13)); i = i + 1; end m = m + 1; end "
              "if (mod(:c, 12) = 0) then insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, "
              "BDDATAPAGFE, BDLIQUIDO) values (1, :c, '2023-01-01', 1, '2024-02-10', 1500); "
              "if (mod(:c, 50) = 0) then insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, "
              "BDDATARESCISAO) values (1, :c, 1, '2024-02-20'); "
              "c = c + 1; end end"}});
}

// Keeps the edit fields and the two exporters that read them together. The exporters hold plain
// pointers to the fields, so an object must stay where it was built. The fields are declared
// before the exporters so that they are destroyed after them.
struct TKconNosso {
    TEdit_Codigo_Search_QEV Emp;
    TEdit_Date_Padrao_QEV RefIni{nullptr, tedReferencia}, RefFim{nullptr, tedReferencia}, DataIni, DataFim;
    TEdit_Diretorio_Padrao_QEV Dir, DirResc;
    TEdit_Codigo_Padrao Pag, Desp;
    std::unique_ptr<TExportaKCONMgr> Kcon{TExportaKCONMgr::CreateMgr(nullptr)};
    std::unique_ptr<TExportaXQMgr> XQ{TExportaXQMgr::CreateMgr(nullptr)};
    explicit TKconNosso(const std::string& prPasta) {
        Emp.Vale(1);
        // The fields take month and year as "01/2024", while the query methods called in the
        // benchmark take the same month as "202401".
        RefIni.SetText("01/2024");
        RefFim.SetText("03/2024");
        DataIni.SetText("01/01/2024");
        DataFim.SetText("31/03/2024");
        Pag.Vale(12);
        Desp.Vale(34);
        Dir.SetText(prPasta);
        // Both exports of this manager go to the folder given to the constructor, which the
        // benchmark deletes as a whole at the end.
        DirResc.SetText(prPasta);
        Kcon->FedCodEmp = &Emp;
        Kcon->FedRefIni = &RefIni;
        Kcon->FedRefFim = &RefFim;
        Kcon->FedDirExpMensal = &Dir;
        Kcon->FedDirRescisoes = &DirResc;
        Kcon->FedDataIni = &DataIni;
        Kcon->FedDataFim = &DataFim;
        Kcon->FedCtaPagamento = &Pag;
        Kcon->FedCtaDespesa = &Desp;
        // The second exporter shares the company, the period and the folder with the first, so a
        // change to one of these fields reaches both.
        XQ->FedCodEmp = &Emp;
        XQ->FedRefIni = &RefIni;
        XQ->FedRefFim = &RefFim;
        XQ->FedDirExp = &Dir;
        // The seven switches are turned on together, so the XQ export runs with none of these
        // parts left out.
        XQ->FLiqCol = XQ->FLiqCon = XQ->FLiqFer = XQ->FLiqResc = XQ->FFGTS = XQ->FLiqGPSCol = XQ->FLiqGPSCon = true;
    }
};

// The baseline: the rows of the same queries, added up in arrays and written as lines.
size_t BrutoKcon(bench::TConexaoBruta& prBruta, const std::vector<std::string>& prTextos, const std::string& prArquivo) {
    // One transaction covers the whole list of queries and is committed once at the end.
    Firebird::ITransaction* tra = prBruta.Inicia();
    // Binary mode keeps the "\r\n" of the format as it is; text mode on Windows would write a
    // second carriage return.
    std::ofstream f(prArquivo, std::ios::binary);
    size_t linhas = 0;
    char buf[96];
    for (const std::string& sql : prTextos) {
        bench::TLinhasBrutas r = bench::BuscaBruta(prBruta, tra, sql);
        // A new map for each query keeps its totals apart from those of the other months and
        // queries, and a key not seen before starts at 0.
        std::unordered_map<int64_t, int64_t> total;
        // Column 1 is taken as the key and column 2 as the amount for whichever query is running,
        // so the texts must return whole numbers in these two positions.
        for (size_t i = 0; i < r.Quantas(); ++i) total[r.At(i, 1)] += r.At(i, 2);
        // The map has no fixed order, so the lines of two runs may come in a different sequence
        // and the file should not be compared line by line.
        for (const auto& [col, v] : total) {
            // Key 42 with a total of 123456 gives "077000042000109", five spaces and
            // "00000001234": the division drops the last two digits without rounding. The widths
            // are minimums, but even the longest 64-bit values fit in the 96 bytes, so n is the
            // true length.
            const int n = std::snprintf(buf, sizeof buf, "%03d%06lld%06d     %011lld\r\n", 77, (long long)col, 109,
                                        (long long)(v / 100));
            f.write(buf, n);
            ++linhas;
        }
    }
    tra->commit(&prBruta.St);
    // The file is closed on return, so writing out its buffer is still part of the measured call.
    return linhas;
}

void BM_KconXQ(benchmark::State& state) {
    const std::string& db = BancoKcon();
    const int n = KconColaboradores();
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel-bench-kcon").string();
    std::filesystem::create_directories(pasta);
    std::vector<std::string> textos;
    {
        // This object exists only to produce the query texts and is gone before the measurement.
        // The texts come from the exporters themselves, six for each of three months and one for
        // the terminations, 19 in all.
        TKconNosso t(pasta);
        // These months must be the ones between RefIni and RefFim in TKconNosso, or the two sides
        // read different periods.
        for (const char* ref : {"202401", "202402", "202403"}) {
            textos.push_back(t.Kcon->GetSqlExpMensal(ref));
            textos.push_back(t.Kcon->GetSqlExpMensalVerbas(ref));
            textos.push_back(t.Kcon->GetSqlExpMensalImpostos(ref));
            textos.push_back(t.XQ->GetSqlExpMensal(ref));
            textos.push_back(t.XQ->GetSqlExpMensalVerbas(ref));
            textos.push_back(t.XQ->GetSqlExpMensalProvisao(ref));
        }
        textos.push_back(t.Kcon->GetSqlRescisoes());
    }
    // The raw connection is opened once here, outside both callbacks, so its cost is not part of
    // the raw side's time.
    bench::TConexaoBruta bruta(db);
    size_t linhasNossas = 0, linhasBrutas = 0;
    // Fields and exporters are built anew in each run, so no state of an earlier export is left.
    // If the first Exportar fails, the second is not called.
    auto nosso = [&](bench::TCronometro&) {
        TKconNosso t(pasta);
        if (!t.Kcon->Exportar() || !t.XQ->Exportar()) state.SkipWithError("no file");
        // Assigned and not added up, so the counter shows the lines of the last run, whatever the
        // number of runs.
        linhasNossas = size_t(t.Kcon->FArqMensalKCON->Count() + t.Kcon->FExpRescisaoKCON->Count() +
                              t.XQ->FArqMensalXQ->Count());
    };
    auto bruto = [&](bench::TCronometro&) { linhasBrutas = BrutoKcon(bruta, textos, pasta + "/bruto.txt"); };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The folder also holds the raw side's bruto.txt, so it can go only after the last run of both
    // sides.
    std::filesystem::remove_all(pasta);
    // The two counts need not be equal: the raw side writes one line for each distinct key of each
    // query, while the exporters follow their own layout.
    state.counters["linhas_nossas"] = double(linhasNossas);
    state.counters["linhas_brutas"] = double(linhasBrutas);
    state.counters["colaboradores"] = n;
}
BENCHMARK(BM_KconXQ)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
