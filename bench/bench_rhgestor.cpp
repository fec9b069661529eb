// The RHGestor financial file (404) of a generated company of 10,000 employees (30 pay items each
// in the month; a tenth also paid through two service-taker allocations), written through
// GeraArquivo404, against plain code in the same run that fetches the rows of the same statement
// with the client library, totals the groups and formats the same bytes. The outputs must be
// equal; "comandos" counts the statements our side ran (the same whatever the company's size).
// ONDREL_BENCH_RHGESTOR_COLABORADORES sets the company's size.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchRHGestor.h"
#include "bench/BenchSupport.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

// Nine employees in ten get a normal payroll row and 30 pay items; each tenth gets two allocations
// instead, with one item of 55.50 in each. For 10,000 employees that is 270,000 and 2,000 value
// rows. Values vary by employee: number 14 has 20 + 1 + 0.25 = 21.25 for item 902, so rows mixed
// up between employees tend to show in the bytes.
const std::string& BancoRHGestor() {
    const std::string n = std::to_string(bench::ColaboradoresRHGestor());
    return bench::BancoBench(
        "rhgestor" + n,
        {{"insert into TEMPRESAS (BDCODEMP) values (1)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa de Teste Ltda')",
          "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 10, 'Operador')",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritorio')",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 8, 'Fabrica')",
          "execute block as declare i integer = 1; begin while (i <= 30) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (900 + :i, 'Verba ' || :i); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (900 + :i, "
          "200001, mod(:i, 3), mod(:i, 5)); i = i + 1; end end",
          "execute block as declare c integer = 1; declare i integer; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL) values (1, :c, '2015-02-01', "
              "'111.222.333-44'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :c, 200001, "
              "'Colaborador ' || :c); "
              "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, "
              ":c, '2015-02-01', 1, 10); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDSALBASECOL) values "
              "(1, :c, '2015-02-01', 1, 2000 + mod(:c, 100)); "
              "if (mod(:c, 10) <> 0) then begin "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBFGTSFN, BDFGTSFN) values "
              "(1, :c, 202412, 150, 2000, 160); "
              "i = 1; while (i <= 30) do begin "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, "
              ":c, 202412, 900 + :i, 8.5, 10 * :i + mod(:c, 13) + 0.25); i = i + 1; end end "
              "if (mod(:c, 10) = 0) then begin "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDTIPO, BDQTDTEMPO) values (1, :c, 1, 1, 7, '2024-01-01', 2, 50); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDTIPO, BDQTDTEMPO) values (1, :c, 2, 1, 8, '2024-01-01', 2, 50); "
              "i = 1; while (i <= 2) do begin "
              "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT) values (1, "
              ":c, 202412, :i, 10); "
              "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
              "BDVALVFT) values (1, :c, 202412, :i, 901, 1, 55.5); i = i + 1; end end "
              "c = c + 1; end end"}});
}

// Text cut to the width, blanks trimmed (the generated texts carry no accents).
std::string TextoBruto(const std::string& s, size_t n) {
    // The cut comes before the trim, so leading blanks use up width: "  abc" cut to 3 gives "a".
    // The width counts bytes, which equals characters only without accents.
    std::string r = s.substr(0, n);
    const size_t a = r.find_first_not_of(' '), b = r.find_last_not_of(' ');
    // A text of blanks alone, or an empty one, has no first character to find and gives an empty
    // field.
    return a == std::string::npos ? "" : r.substr(a, b - a + 1);
}

// Goes over the rows twice, since a line carries totals of its whole group, including rows that
// come after it. The first pass fills the two maps and the second formats the lines in the order
// of the query.
std::string BrutoRHGestor(bench::TConexaoBruta& prBruta, const std::string& prSQL) {
    Firebird::ITransaction* tra = prBruta.Inicia();
    const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prSQL);
    // The rows are already in memory, so the transaction can end before the totals and the text
    // are built.
    tra->commit(&prBruta.St);
    const int cEmp = r.Col("BDCODEMP"), cCol = r.Col("BDCODCOL"), cRef = r.Col("BDREF"), cTipo = r.Col("BDTIPOCALC"),
              cTV = r.Col("BDTIPOCODVER"), cVal = r.Col("BDVALV");
    const int cLiq = r.Col("BDLIQUIDO"), cMembro = r.Col("BDMEMBRO"), cChave = r.Col("BDCHAVECALC");
    // Earnings first and deductions second, in cents, for each company, employee, month and
    // calculation type.
    std::map<std::tuple<int64_t, int64_t, int64_t, int64_t>, std::pair<int64_t, int64_t>> totais;
    // Net values have a grouping of their own, by member, company, employee and calculation key,
    // so they cannot be derived from totais.
    std::map<std::tuple<int64_t, int64_t, int64_t, std::string>, int64_t> liquidos;
    for (const TLinhaBrutaBanco& l : r.Linhas) {
        // A key seen for the first time starts at zero for both sums.
        auto& t = totais[{InteiroBrutoBanco(l, cEmp), InteiroBrutoBanco(l, cCol), InteiroBrutoBanco(l, cRef),
                          InteiroBrutoBanco(l, cTipo)}];
        const std::string tv = TextoBrutoBanco(l, cTV);
        const int64_t v = CentavosBrutoBanco(l, cVal, true);
        // Kinds other than "P" and "D" enter neither sum, yet their rows are still written to the
        // file in the second pass.
        if (tv == "P") t.first += v;
        else if (tv == "D") t.second += v;
        // A null BDLIQUIDO means that the query brought no net value, so it is summed here as
        // earnings minus deductions: 100.00 and 30.00 give 10,000 - 3,000 = 7,000 cents. Rows that
        // bring a value keep it and stay out of this sum.
        if (l[cLiq].Nulo) {
            int64_t& liq = liquidos[{InteiroBrutoBanco(l, cMembro), InteiroBrutoBanco(l, cEmp), InteiroBrutoBanco(l, cCol),
                                     TextoBrutoBanco(l, cChave)}];
            if (tv == "P") liq += v;
            else if (tv == "D") liq -= v;
        }
    }
    // The UTF-8 byte order mark; it is part of the comparison, as are the header line and the line
    // ends.
    std::string b = "\xEF\xBB\xBF";
    // The header names end at a null pointer. Each name is followed by a semicolon, the last one
    // too, as in the data lines.
    for (const char* const* c = TRHGestor::CabecalhoArq404; *c; ++c) (b += *c) += ';';
    b += "\r\n";
    // These three lambdas format one column by its name: text cut and trimmed, whole numbers to a
    // given width, and money in cents to width 15.
    auto txt = [&](const TLinhaBrutaBanco& l, const char* n, size_t w) { return TextoBruto(TextoBrutoBanco(l, r.Col(n)), w); };
    auto z = [&](const TLinhaBrutaBanco& l, const char* n, int w) { return ZerosBrutoBanco(InteiroBrutoBanco(l, r.Col(n)), w); };
    auto m = [&](const TLinhaBrutaBanco& l, const char* n) { return ZerosBrutoBanco(CentavosBrutoBanco(l, r.Col(n), true), 15); };
    for (const TLinhaBrutaBanco& l : r.Linhas) {
        // The key must be built from the same four columns as in the first pass; any other would
        // silently create a new entry with zero totals.
        const auto& t = totais[{InteiroBrutoBanco(l, cEmp), InteiroBrutoBanco(l, cCol), InteiroBrutoBanco(l, cRef),
                                InteiroBrutoBanco(l, cTipo)}];
        // The cost centre code and name fill three pairs of columns below, so they are formatted
        // once.
        const std::string cc = z(l, "BDCODTPCC", 10), ncc = txt(l, "BDNOMCTA", 50);
        // The order here is the column order of the file. The net field repeats the null test of
        // the first pass: a null takes the summed value from liquidos, anything else is written
        // from the row.
        const std::string campos[] = {
            z(l, "BDCODEMP", 10), txt(l, "BDNOMEMP", 50), cc, ncc, cc, ncc, cc, ncc,
            DigitosBrutoBanco(TextoBrutoBanco(l, r.Col("BDCODTFUC")), 10), txt(l, "BDDESCTFUC", 50),
            z(l, "BDCODCOL", 10), txt(l, "BDNOMCOL", 50), bench::DataBrutaRHGestor(l, r.Col("BDDATAADMCOL")), txt(l, "BDCPFCOL", 18),
            ZerosBrutoBanco(std::atoi(TextoBrutoBanco(l, r.Col("BDMES")).c_str()), 2),
            ZerosBrutoBanco(std::atoi(TextoBrutoBanco(l, r.Col("BDANO")).c_str()), 4), z(l, "BDCODVER", 10),
            txt(l, "BDDESCVER", 50), txt(l, "BDTIPOCODVER", 1), txt(l, "BDREFQTDADE", 20), m(l, "BDVALV"),
            m(l, "BDSALBASECOL"), m(l, "BDVINSS"), ZerosBrutoBanco(t.first, 15), ZerosBrutoBanco(t.second, 15),
            m(l, "BDBFGTS"), m(l, "BDVFGTS"), m(l, "BDBFGTS13"), m(l, "BDVFGTS13"), m(l, "BDBIRRF"), m(l, "BDBIRRF13"),
            l[cLiq].Nulo ? ZerosBrutoBanco(liquidos[{InteiroBrutoBanco(l, cMembro), InteiroBrutoBanco(l, cEmp),
                                                      InteiroBrutoBanco(l, cCol), TextoBrutoBanco(l, cChave)}],
                                            15)
                         : m(l, "BDLIQUIDO"),
            m(l, "BDPROVFER"), m(l, "BDPROV13")};
        for (const std::string& v : campos) (b += v) += ';';
        b += "\r\n";
    }
    return b;
}

void BM_RHGestor404(benchmark::State& state) {
    const std::string& db = BancoRHGestor();
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel-bench-rhgestor").string();
    std::filesystem::create_directories(pasta);
    std::string sql;
    {
        // This object exists just to give the text of the statement, untimed, and is gone before
        // the runs start.
        bench::TRHGestorBench t(pasta, tteFinanceiro);
        // Must be the same selection as in the timed runs below, or the raw side would fetch the
        // rows of another statement.
        t.R->TiposCalc = TTiposCheckListBoxCalc{clbFolhaNormal};
        sql = t.R->GetSqlArquivo404();
    }
    // Opened once, outside the runs, so connecting is not part of the raw side's repetitions.
    bench::TConexaoBruta bruta(db);
    std::string nossos, brutos;
    int comandos = 0;
    auto nosso = [&](bench::TCronometro&) {
        // A new export object for each run, so nothing held in the object passes from one
        // repetition to the next.
        bench::TRHGestorBench t(pasta, tteFinanceiro);
        t.R->TiposCalc = TTiposCheckListBoxCalc{clbFolhaNormal};
        bench::GeraRHGestorBench(state, t, [](TRHGestor& r) { return r.GeraArquivo404(); }, "financeiro1.csv", comandos,
                                 nossos);
    };
    auto bruto = [&](bench::TCronometro&) { brutos = BrutoRHGestor(bruta, sql); };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The comparison below works on nossos and brutos in memory, so the folder can go first, even
    // when the benchmark then ends in an error.
    std::filesystem::remove_all(pasta);
    // Compares the output of the last run of each side, byte for byte; a difference in order,
    // rounding or padding is enough to fail.
    if (nossos != brutos) state.SkipWithError("the two sides wrote different bytes");
    state.counters["bytes"] = double(nossos.size());
    state.counters["comandos"] = comandos;
    state.counters["colaboradores"] = bench::ColaboradoresRHGestor();
}
BENCHMARK(BM_RHGestor404)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
