// The readers of a payroll month, over a company whose 10,000 employees' March is stored split
// between two service takers, against the same readers over a company whose twin March is stored
// whole (the same figures), in the same database, beside a third company with three years of
// months of 2,000 employees in both forms. Both sides fetch every row with the client library
// alone, interleaved three times; "razao" is split over whole (at most 1.5 wanted), and the rows
// must agree but for the company. The month relation's net pay (BDLIQUIDO, kept with each month as
// its pay items give it) is measured on its own too: the relation's rows of a company with their
// net against the same rows without it, whole and split ("razao" at most 1.5 wanted).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"

namespace ondrel::bench {

namespace {

constexpr int kColaboradoresFolhaMes = 10000;

// Company 1 whole, company 2 split (2/3 and 1/3), company 3 a long history in both forms.
const std::string& BancoFolhaMes() {
    const std::string n = std::to_string(kColaboradoresFolhaMes);
    return BancoBench(
        "folha-mes",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Inteira')",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Por tomador')",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Historico')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salario', '0.001.0.0')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'INSS', '0.002.1.0')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (103, 'IRRF', '0.003.1.0')",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDIRVER) values "
          "(101, 200001, 0, 1, 1)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 200001, 1, 4)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (103, 200001, 1, 0)",
          "execute block as declare i integer = 1; declare o integer; begin while (i <= " + n + ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, :i, 'A'); "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (2, :i, 'B'); "
          "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBINSSFN, BDINSSFN, "
          "BDBIRRFFN, BDIRRFFN, BDBFGTSFN, BDFGTSFN) values (1, :i, 202403, '2024-04-05', 3000, 270, 2730, 21, 3000, 240); "
          "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
          "(1, :i, 202403, 101, 30, 3000); "
          "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
          "(1, :i, 202403, 102, 9, 270); "
          "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
          "(1, :i, 202403, 103, 0, 21); "
          "o = 1; while (o <= 2) do begin "
          "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT, "
          "BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBFGTSFT, BDFGTSFT) values (2, :i, 202403, :o, '2024-04-05', "
          "iif(:o = 1, 2000, 1000), iif(:o = 1, 180, 90), iif(:o = 1, 1820, 910), iif(:o = 1, 14, 7), "
          "iif(:o = 1, 2000, 1000), iif(:o = 1, 160, 80)); "
          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
          "BDVALVFT) values (2, :i, 202403, :o, 101, iif(:o = 1, 20, 10), iif(:o = 1, 2000, 1000)); "
          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
          "BDVALVFT) values (2, :i, 202403, :o, 102, 9, iif(:o = 1, 180, 90)); "
          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
          "BDVALVFT) values (2, :i, 202403, :o, 103, 0, iif(:o = 1, 14, 7)); "
          "o = o + 1; end i = i + 1; end end",
          "execute block as declare i integer = 1; declare r integer; begin while (i <= 2000) do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (3, :i, 'C'); r = 202201; "
          "while (r <= 202412) do begin "
          "if (mod(:i, 2) = 0) then insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN) "
          "values (3, :i, :r, 1000); else begin "
          "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBINSSFT) values "
          "(3, :i, :r, 1, 500); insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
          "BDBINSSFT) values (3, :i, :r, 2, 500); end "
          "r = iif(mod(r, 100) = 12, r + 89, r + 1); end i = i + 1; end end"}});
}

// A reader of company prEmp's March.
using TLeitorFolhaMes = std::string (*)(int prEmp);

void BM_FolhaMes(benchmark::State& state, TLeitorFolhaMes prLeitor) {
    try {
        TConexaoBruta b(BancoFolhaMes());
        TLinhasBrutas porTomador, inteira;
        const auto Le = [&](int prEmp, TLinhasBrutas& destino) {
            Firebird::ITransaction* t = b.Inicia();
            destino = BuscaBruta(b, t, prLeitor(prEmp));
            t->commit(&b.St);
        };
        Intercala(
            state, [&](TCronometro&) { Le(2, porTomador); }, [&](TCronometro&) { Le(1, inteira); }, 3, true);
        if (porTomador.Quantas() != inteira.Quantas() || porTomador.Quantas() == 0)
            state.SkipWithError("the two forms read a different number of rows");
        state.counters["linhas"] = double(porTomador.Quantas());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The month relation's rows of a company with their net, against the same rows without it; the nets
// must be each employee's earnings less deductions (3000 - 270 - 21, a NUMERIC(18,4) read as it is
// stored).
void BM_FolhaMesLiquido(benchmark::State& state, int prEmp) {
    try {
        TConexaoBruta b(BancoFolhaMes());
        const std::string w = " from VW_FOLHA_NORMAL_MES where BDCODEMP = " + std::to_string(prEmp) + " and BDREFFN = 202403";
        TLinhasBrutas com, sem;
        const auto Le = [&](const std::string& prSql, TLinhasBrutas& destino) {
            Firebird::ITransaction* t = b.Inicia();
            destino = BuscaBruta(b, t, prSql);
            t->commit(&b.St);
        };
        Intercala(
            state, [&](TCronometro&) { Le("select BDCODCOL, BDINSSFN, BDIRRFFN, BDLIQUIDO" + w, com); },
            [&](TCronometro&) { Le("select BDCODCOL, BDINSSFN, BDIRRFFN" + w, sem); }, 5, true);
        if (com.Quantas() != sem.Quantas() || com.Quantas() != size_t(kColaboradoresFolhaMes))
            state.SkipWithError("the two reads give a different number of rows");
        for (size_t l = 0; l < com.Quantas(); ++l)
            if (com.At(l, 3) != 27090000) {
                state.SkipWithError("a month's net is not its earnings less deductions");
                break;
            }
        state.counters["linhas"] = double(com.Quantas());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

std::string LeRelacao(int e) {
    return "select BDCODCOL, BDINSSFN, BDIRRFFN, BDLIQUIDO from VW_FOLHA_NORMAL_MES where BDCODEMP = " +
           std::to_string(e) + " and BDREFFN = 202403";
}
std::string LeVerbas(int e) {
    return "select BDCODCOL, BDCODVER, BDREFVFN, BDVALVFN from VW_FOLHA_NORMAL_MES_VERBAS where BDCODEMP = " +
           std::to_string(e) + " and BDREFFN = 202403";
}
std::string LeINSS(int e) {
    return "select * from VW_INSS_FOL_NORMAL where BDCODEMP = " + std::to_string(e) + " and BDREF = 202403";
}
std::string LeBases(int e) {
    return "select * from VWRH_UNION_FN_FT_MES_BASES where BDCODEMP = " + std::to_string(e) + " and BDREFFN = 202403";
}
std::string LeIR(int e) {
    return "select BDCODCOL, BDTIPO, BDRENDTRIBUTAVEL, BDINSS, BDIR from SP_KRHF_DADOS_IR_FN('BDCODEMP = " +
           std::to_string(e) + "', null, 202403, 202403, 0, null, 0, 0, 0, false)";
}
// Each employee's month: a split month is one row per service taker, added up as the FGTS bases
// report does.
std::string LeFGTS(int e) {
    return "select BDCODCOL, sum(BDBFGTS), sum(BDFGTS) from SP_KRHF_DADOS_FGTS_FN('BDCODEMP = " + std::to_string(e) +
           "', null, 202403, 202403, 0, null) group by BDCODCOL";
}

BENCHMARK_CAPTURE(BM_FolhaMes, Relacao, &LeRelacao)->Name("FolhaMes/Relacao")->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMesLiquido, Inteira, 1)
    ->Name("FolhaMesLiquido/Inteira")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMesLiquido, PorTomador, 2)
    ->Name("FolhaMesLiquido/PorTomador")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMes, Verbas, &LeVerbas)->Name("FolhaMes/Verbas")->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMes, INSS, &LeINSS)->Name("FolhaMes/VW_INSS_FOL_NORMAL")->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMes, Bases, &LeBases)
    ->Name("FolhaMes/VWRH_UNION_FN_FT_MES_BASES")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMes, IR, &LeIR)->Name("FolhaMes/SP_KRHF_DADOS_IR_FN")->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolhaMes, FGTS, &LeFGTS)
    ->Name("FolhaMes/SP_KRHF_DADOS_FGTS_FN")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ondrel::bench
