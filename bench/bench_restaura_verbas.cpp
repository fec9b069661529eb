// The template restore and the payslip printing query against the client library alone.
//
// Restore: a generated template of 500 or 1,500 pay items with two attribute rows each (every
// other one tied to an eSocial rubric) restored whole at every template month
// (RestauraVerba("0", false, 1), rubric events to a counting registry), against the same
// statements - the delete, the catalogue and attribute upserts, the tie lookup and the tie
// upsert - prepared once with parameters and run over the template's rows in one transaction.
// Also reported: the prepared statements the restore's connection holds afterwards, which must
// be the same for both sizes (no statement text per pay item).
//
// Printing: GetImpressaoVerbasFolha over 5,000 employees with 30 pay items in one month, against
// a raw fetch of the same two calls of KRHF_SP_VERBAS_FOLHA (rows and sums) and plain C++ that
// gives every row its sum.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uevtTabRubricaMirto.h"
#include "payitems/uVerbasDBMGR.h"
#include "payitems/uVerbasPadraoDBMGR.h"

using namespace ondrel;

namespace {

// Builds a template of prVerbas pay items with two rows each, for 201801 and 202301, which differ
// in description, base factor, formula and one flag, so a test can tell which month was written
// last. Even codes are tied to rubric 1000. The key k joins two remainders: c = 1234 gives mod 900
// = 334 and mod 1000 = 234, so '0.334.0.1.234', exactly the 13 characters that k holds.
const std::string& BancoTemplate(int prVerbas) {
    // The size goes into both the database name and the loop bound, so the 500 and 1,500 item
    // templates get separate names and are not mistaken for each other.
    const std::string n = std::to_string(prVerbas);
    return bench::BancoBench(
        "restaura" + n,
        {{"execute block as declare c integer = 1; declare k varchar(13); begin while (c <= " + n +
          ") do begin k = '0.' || lpad(mod(c, 900), 3, '0') || '.0.1.' || lpad(mod(c, 1000), 3, '0'); "
          "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDAPEVERPD, BDDESCVERPD, BDDESCREDVERPD, "
          "BDCLAVERPD, BDSITVERPD, BDTIPOVERPD, BDSITMATVERPD, BDBASESALRAISPD, BDTIPOCODVERPD, BDINSSVERPD, "
          "BDFGTSVERPD, BDIRVERPD, BDTIPOREFVERPD, BDBASESFVERPD, BDHEVERPD, BDPISVERPD, BDFORMVALVERPD, "
          "BDCODINCIDINSS, BDCODINCIDFGTS, BDCODINCIDIRRF, BDINCIDPISVERPD, BDCODINCIDPIS) values (:c, 201801, "
          "'AP' || :c, 'Verba ' || :c, 'V' || :c, :k, 1, 1, 'TRUE', 'FALSE', mod(:c, 4), 1, 1, 0, 1, 0, 1.5, "
          "'TRUE', 'SALARIO * 2', 11, 11, 11, 0, 11); "
          "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDAPEVERPD, BDDESCVERPD, BDDESCREDVERPD, "
          "BDCLAVERPD, BDSITVERPD, BDTIPOVERPD, BDSITMATVERPD, BDBASESALRAISPD, BDTIPOCODVERPD, BDINSSVERPD, "
          "BDFGTSVERPD, BDIRVERPD, BDTIPOREFVERPD, BDBASESFVERPD, BDHEVERPD, BDPISVERPD, BDFORMVALVERPD, "
          "BDCODINCIDINSS, BDCODINCIDFGTS, BDCODINCIDIRRF, BDINCIDPISVERPD, BDCODINCIDPIS) values (:c, 202301, "
          "'AP' || :c, 'Verba ' || :c || ' nova', 'V' || :c, :k, 1, 1, 'FALSE', 'FALSE', mod(:c, 4), 1, 1, 0, 1, "
          "0, 2.25, 'FALSE', 'SALARIO * 3', 11, 11, 11, 0, 11); "
          "if (mod(:c, 2) = 0) then insert into KRH_BASE_TRUBRICAES_VER_PD (BDCODVER, BDCHAVE) values (:c, 1000); "
          "c = c + 1; end end",
          "insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')"}});
}

// The 47 target columns of the attribute upsert. Values are bound by position, so this list and
// kRestAtributosPD must keep the same order and length; a name moved in one of them would write a
// value into the wrong column.
const char* const kRestAtributos =
    "BDCODVER,BDREFVER,BDTIPOCODVER,BDINSSVER,BDFGTSVER,BDIRVER,BDTIPOREFVER,BDBASESFVER,BDPISVER,BDBASEHEVER,"
    "BDBASEMAIORVER,BDRAISVER,BDBASEGPSVER,BDMENORESVER,BDPROPVER,BDBASEVTVER,BDREEMBGPSVER,BDHEVER,"
    "BDGRAVAFICHAHNVER,BDCCPRINCIPALVER,BDFORMREFVER,BDFORMVALVER,BDBASEDSRHEVER,BDBASEDSRRVVER,BDFORMREFAUXVER,"
    "BDDEDFORMREFAUXVER,BDDEDFORMREFVER,BDDEDFORMVALVER,BDRENDISENTOIRVER,BDFORMINTVER,BDSIMPLESNACIONAL,"
    "BDBASE13HN,BDBASEFERHN,BDBASEAVHN,BDPAGAESTOUROVER,BDGARANTIAMINVER,BDINDRESC,BDNAOCONVHORASVER,"
    "BDBASEDSRHNVER,BDBASEDSROUVER,BDREMINTERMVER,BDCODINCIDINSS,BDCODINCIDFGTS,BDCODINCIDIRRF,BDINCIDPISVER,"
    "BDCODINCIDPIS,BDDESCCOMPULSORIOVER";
// The template's columns, in the order of kRestAtributos. The first two, code and month, feed the
// MATCHING key of the upsert.
const char* const kRestAtributosPD =
    "BDCODVERPD,BDREFVERPD,BDTIPOCODVERPD,BDINSSVERPD,BDFGTSVERPD,BDIRVERPD,BDTIPOREFVERPD,BDBASESFVERPD,BDPISVERPD,"
    "BDBASEHEVERPD,BDBASEMAIORVERPD,BDRAISVERPD,BDBASEGPSVERPD,BDMENORESVERPD,BDPROPVERPD,BDBASEVTVERPD,"
    "BDREEMBGPSVERPD,BDHEVERPD,BDGRAVAFICHAHNVERPD,BDCCPRINCIPALVERPD,BDFORMREFVERPD,BDFORMVALVERPD,"
    "BDBASEDSRHEVERPD,BDBASEDSRRVVERPD,BDFORMREFAUXVERPD,BDDEDFORMREFAUXVERPD,BDDEDFORMREFVERPD,"
    "BDDEDFORMVALVERPD,BDRENDISENTOIRVERPD,BDFORMINTVERPD,BDSIMPLESNACIONALPD,BDBASE13HNPD,BDBASEFERHNPD,"
    "BDBASEAVHNPD,BDPAGAESTOUROVERPD,BDGARANTIAMINVERPD,BDINDRESCPD,BDNAOCONVHORASVERPD,BDBASEDSRHNVERPD,"
    "BDBASEDSROUVERPD,BDREMINTERMVERPD,BDCODINCIDINSS,BDCODINCIDFGTS,BDCODINCIDIRRF,BDINCIDPISVERPD,"
    "BDCODINCIDPIS,BDDESCCOMPULSORIOVERPD";

// Gives n parameter marks separated by commas: 3 gives "?,?,?" and 0 gives an empty text. The
// comma goes before each mark but the first, so none is left at the end.
std::string Interrogacoes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? ",?" : "?";
    return s;
}

// Executes prInsere once per row of prSelect, the row's message as the statement's parameters.
int64_t RestExecutaPorLinha(bench::TConexaoBruta& b, Firebird::ITransaction* tra, const std::string& prSelect,
                            Firebird::IStatement* prInsere) {
    using namespace Firebird;
    IStatement* sel = b.Att->prepare(&b.St, tra, 0, prSelect.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    // This one description of the select's row serves twice: it lays out the buffer that is
    // fetched into and tells prInsere how to read its parameters. The select must therefore return
    // as many columns as prInsere has marks, in the same order.
    IMessageMetadata* meta = sel->getOutputMetadata(&b.St);
    // One row's buffer, reused for the whole cursor; each fetch overwrites the row before it,
    // which has already been executed by then.
    std::vector<unsigned char> buf(meta->getMessageLength(&b.St));
    IResultSet* rs = sel->openCursor(&b.St, tra, nullptr, nullptr, meta, 0);
    int64_t n = 0;
    // The loop ends at the first answer other than RESULT_OK, which includes the normal end of the
    // cursor. An empty select executes nothing and gives 0.
    while (rs->fetchNext(&b.St, buf.data()) == IStatus::RESULT_OK) {
        prInsere->execute(&b.St, tra, meta, buf.data(), nullptr, nullptr);
        ++n;
    }
    // The cursor is closed before the statement it came from is freed. prInsere and the
    // transaction belong to the caller and stay open, so the same transaction can take further
    // passes.
    rs->close(&b.St);
    meta->release();
    sel->free(&b.St);
    return n;
}

void BM_RestauraVerbas(benchmark::State& state) {
    const int wVerbas = int(state.range(0));
    const std::string& banco = BancoTemplate(wVerbas);
    int64_t eventos = 0;
    // The lambda holds a reference to the local eventos, so it must be unregistered before this
    // function returns.
    RegistraExecutorTabRubrica([&](const TevtTabRubricaMirto&, bool) { ++eventos; });
    bool ok = true;
    auto nosso = [&](bench::TCronometro&) {
        // A new manager for each run, so no state kept in the manager object carries over from one
        // run to the next.
        std::unique_ptr<TVerbasPadraoMGR> m(TVerbasPadraoMGR::CreateMgr(nullptr, true));
        // Reset per run, so the counter reported at the end is that of the last run and not a sum
        // over the repetitions.
        eventos = 0;
        // The call stands to the left of && so that it still runs after an earlier failure; one
        // false answer keeps ok false to the end.
        ok = m->RestauraVerba("0", false, 1) && ok;
    };
    int64_t brutas = 0;
    auto bruto = [&](bench::TCronometro&) {
        using namespace Firebird;
        // The connection is opened inside the run, so the statements below are prepared again in
        // each repetition rather than once for the benchmark.
        bench::TConexaoBruta b(banco);
        ITransaction* tra = b.Inicia();
        // Both template months, 201801 and 202301, are above 190001, so the attribute rows left by
        // an earlier run go away here and the upserts below insert them anew.
        b.Att->execute(&b.St, tra, 0, "delete from KRH_BASE_TVERBAS_REF where BDREFVER > 190001", 3, nullptr,
                       nullptr, nullptr, nullptr);
        // Matches on the code alone: the catalogue has one row per pay item, so the second
        // template month overwrites what the first wrote. The 20 marks follow the 20 columns of
        // the select that feeds it.
        IStatement* cat = b.Att->prepare(
            &b.St, tra, 0,
            "UPDATE OR INSERT INTO KRH_BASE_TVERBAS (BDCODVER,BDAPEVER,BDDESCVER,BDDESCREDVER,BDCLAVER,BDSITVER,"
            "BDBASESALRAIS,BDSITMATVER,BDSITDOEVER,BDSITACITRABVER,BDSITMILITARVER,BDSITMATEMPVER,BDSITACITRAB15VER,"
            "BDSITDOETRABVER,BDSITLICVENCVER,BDSITDOE15VER,BDSITSINDICALVER,BDSITAPOINVVER,BDSITOUTRASVER,BDTIPOVER) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) MATCHING (BDCODVER)",
            3, 0);
        // Matches on code and month, so both months stay: 500 pay items leave 1,000 attribute
        // rows. The 47 must equal the number of names in kRestAtributos, or the statement will not
        // prepare.
        IStatement* atr = b.Att->prepare(&b.St, tra, 0,
                                         ("UPDATE OR INSERT INTO KRH_BASE_TVERBAS_REF (" + std::string(kRestAtributos) +
                                          ") VALUES (" + Interrogacoes(47) + ") MATCHING (BDCODVER,BDREFVER)")
                                             .c_str(),
                                         3, 0);
        // The order by month decides the result: pay item 7 is written as 'Verba 7' from 201801
        // and then as 'Verba 7 nova' from 202301, which remains. The row count is kept for the
        // check after the runs.
        brutas = RestExecutaPorLinha(
            b, tra,
            "select BDCODVERPD, BDAPEVERPD, BDDESCVERPD, BDDESCREDVERPD, BDCLAVERPD, BDSITVERPD, BDBASESALRAISPD, "
            "BDSITMATVERPD, BDSITDOEVERPD, BDSITACITRABVERPD, BDSITMILITARVERPD, BDSITMATEMPVERPD, "
            "BDSITACITRAB15VERPD, BDSITDOETRABVERPD, BDSITLICVENCVERPD, BDSITDOE15VERPD, BDSITSINDICALVERPD, "
            "BDSITAPOINVVERPD, BDSITOUTRASPD, BDTIPOVERPD from KRH_BASE_TVERBAS_PADRAO order by BDCODVERPD, BDREFVERPD",
            cat);
        RestExecutaPorLinha(b, tra,
                            "select " + std::string(kRestAtributosPD) +
                                " from KRH_BASE_TVERBAS_PADRAO order by BDCODVERPD, BDREFVERPD",
                            atr);
        // The tie: looked up per row, written where there is one.
        {
            // The inner block ends the life of both queries before the transaction is committed
            // below.
            bench::TConsultaBruta busca(b, tra, "select BDCHAVE from KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = ?");
            // The code is bound twice, once for the subquery that reads the key and once for
            // BDCODVER, hence {c, c} in the call.
            bench::TConsultaBruta grava(b, tra,
                                        "UPDATE OR INSERT INTO KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) VALUES "
                                        "((select BDCHAVE from KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = ?), ?) "
                                        "MATCHING (BDCODVER)");
            // One entry per template row, not per pay item, so a code comes twice. With 500 pay
            // items that is 1,000 lookups and, with 250 of them tied, 500 writes.
            const bench::TLinhasBrutas codigos =
                bench::BuscaBruta(b, tra, "select BDCODVERPD from KRH_BASE_TVERBAS_PADRAO order by BDCODVERPD, BDREFVERPD");
            for (size_t i = 0; i < codigos.Quantas(); ++i) {
                const int32_t c = int32_t(codigos.At(i, 0));
                int64_t chave = 0;
                // A key of 0 counts as no tie, just like a lookup that finds no row.
                if (busca.Busca(tra, {c}, &chave) && chave != 0) grava.Grava(tra, {c, c});
            }
        }
        cat->free(&b.St);
        atr->free(&b.St);
        tra->commit(&b.St);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Must come before eventos goes out of scope, since the registered lambda refers to it.
    RegistraExecutorTabRubrica(nullptr);
    if (!ok) state.SkipWithError("the restore answered false");
    // Two template months per pay item: 1,000 rows for 500 items. A short count would mean that
    // the baseline did less work than the restore it is compared with.
    if (brutas != 2 * wVerbas) state.SkipWithError("the baseline did not restore every template row");
    state.counters["eventos"] = double(eventos);
    // Reported and not checked here: the figure for 500 is to be read against the one for 1,500.
    state.counters["preparadas"] = double(GetDataModule("dmQEV").Connection().PreparedCount());
    // Template rows over seconds: 1,000 rows in 200 ms give 1,000 / 0.2 = 5,000 per second. The
    // times must already be in the counters, so this stays after Intercala.
    state.counters["nosso_linhas_por_s"] = 2.0 * wVerbas / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = 2.0 * wVerbas / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RestauraVerbas)->Arg(500)->Arg(1500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kFolhaColaboradores = 5000;
// Has to stay below 1,000, because the raw side packs the pay item code into the last three
// decimal digits of its key.
constexpr int kFolhaVerbas = 30;

// Stores 10 * v + mod(c, 7) for employee c and pay item v, all in 202403. Item 1 thus adds up to
// 50,000 + 14,997 = 64,997 over the 5,000 employees, which helps when checking a sum by hand.
const std::string& BancoFolha() {
    return bench::BancoBench(
        "impressaofolha",
        {{"execute block as declare c integer = 1; declare v integer; begin while (c <= " +
              std::to_string(kFolhaColaboradores) +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, :c, 'Colaborador ' "
              "|| :c); insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :c, "
              "202001, mod(:c, 3)); v = 1; while (v <= " +
              std::to_string(kFolhaVerbas) +
              ") do begin insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, "
              "BDVALVFN) values (1, :c, 202403, :v, 1, :v * 10 + mod(:c, 7)); v = v + 1; end c = c + 1; end end",
          "execute block as declare v integer = 1; begin while (v <= " + std::to_string(kFolhaVerbas) +
              ") do begin insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (:v, "
              "'0.001.0.1.' || lpad(:v, 3, '0'), 'Verba ' || :v, 1); insert into KRH_BASE_TVERBAS_REF (BDCODVER, "
              "BDREFVER, BDTIPOCODVER) values (:v, 202001, mod(:v, 2)); v = v + 1; end end"}});
}

void BM_ImpressaoVerbasFolha(benchmark::State& state) {
    const std::string& banco = BancoFolha();
    // Both raw statements share this text, so rows and sums come from the same arguments. The
    // company, month and zero filters must stay in line with those given to
    // GetImpressaoVerbasFolha.
    const std::string chamada = "KRHF_SP_VERBAS_FOLHA('BDCODEMP = 1', '', 0, 0, 202403, 202403, 0, 0, 0, 0, 0, "
                                "202403, '03/31/2024')";
    int64_t linhasNosso = 0, linhasBruto = 0;
    double somaNosso = 0, somaBruto = 0;
    auto nosso = [&](bench::TCronometro&) {
        std::unique_ptr<TVerbasMGR> m(TVerbasMGR::CreateMgr(nullptr, false));
        m->GetImpressaoVerbasFolha("BDCODEMP = 1", "", false, 0, 0, 202403, 202403, 0, 0, 0, 0, 202403);
        // The dataset is reached through the manager, which is destroyed when the lambda ends, so
        // the count and the first sum are copied out here.
        TClientDataSet& ds = *m->GetClientDataSet();
        linhasNosso = ds.RecordCount();
        ds.First();
        // The sum is read as text from the first row; text that is not a number gives 0.
        somaNosso = StrToFloatDef(ds.FieldByName("BDSUMVALV").AsString(), 0);
    };
    auto bruto = [&](bench::TCronometro&) {
        bench::TConexaoBruta b(banco);
        Firebird::ITransaction* tra = b.Inicia();
        // The 30 blanks give the fetched rows a bdSUMVALV column; the sums themselves go into
        // somaDaLinha.
        const bench::TLinhasBrutas linhas =
            bench::BuscaBruta(b, tra, "select X.*, '" + std::string(30, ' ') + "' bdSUMVALV from " + chamada + " X");
        const bench::TLinhasBrutas somas = bench::BuscaBruta(
            b, tra, "select bdcodemp, bdREFVER, bdcodver, sum(bdvalv) as bdSUMVALV from " + chamada +
                        " group by bdcodemp, bdREFVER, bdcodver");
        tra->commit(&b.St);
        std::unordered_map<int64_t, int64_t> porChave;
        // Packs company, month and pay item into one integer: 1, 202403 and 5 give (1,000,000 +
        // 202,403) * 1,000 + 5 = 1,202,403,005. Months have six digits and codes stay below 1,000,
        // so two groups cannot share a key.
        for (size_t i = 0; i < somas.Quantas(); ++i)
            porChave[(somas.At(i, 0) * 1000000 + somas.At(i, 1)) * 1000 + somas.At(i, 2)] = somas.At(i, 3);
        std::vector<int64_t> somaDaLinha(linhas.Quantas());
        // Columns: BDCODEMP 0, BDREFVER 3, BDCODVER 5.
        for (size_t i = 0; i < linhas.Quantas(); ++i) {
            // The packing must be the same as in the map above, though the columns sit at other
            // positions here.
            auto it = porChave.find((linhas.At(i, 0) * 1000000 + linhas.At(i, 3)) * 1000 + linhas.At(i, 5));
            somaDaLinha[i] = it == porChave.end() ? 0 : it->second;
        }
        linhasBruto = int64_t(linhas.Quantas());
        somaBruto = somaDaLinha.empty() ? 0 : double(somaDaLinha[0]);
        benchmark::DoNotOptimize(somaDaLinha.data());
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The second condition matters when both sides agree on a wrong count, such as two empty
    // results: 5,000 * 30 = 150,000 rows are required.
    if (linhasNosso != linhasBruto || linhasNosso != kFolhaColaboradores * kFolhaVerbas)
        state.SkipWithError("the two sides read different rows");
    state.counters["linhas"] = double(linhasNosso);
    state.counters["soma_primeira"] = somaNosso;
    // The raw sum is not reported; this keeps its computation from being optimized away.
    benchmark::DoNotOptimize(somaBruto);
    state.counters["nosso_linhas_por_s"] = linhasNosso / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = linhasBruto / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_ImpressaoVerbasFolha)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
