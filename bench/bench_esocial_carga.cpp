// The admission loader's load against the same statements fetched with the client library alone,
// in the same run. A generated company of 10,000 active employees, each with its registration,
// contract documents, documents by month, disability data, admission, FGTS data, link and
// salary by date, union link and two dependants. The Ondrel side runs the loader's whole
// CarregarDados (employee query, dependants, exams, occupations, each result copied into its
// dataset); the baseline prepares, executes and fetches the very statements the loader ran
// (captured from one run) at the same competence month.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "esocial/uComponentesTela.h"
#include "esocial/uESocialCarregaCadastro.h"
#include "framework/DateUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

// The number goes into the generated SQL as the loop's upper bound and into the colaboradores
// counter, so a change here resizes the data and the report together.
constexpr int kColaboradoresESocial = 10000;
// Both sides must read the same month: the loader gets it through the screen object, the raw
// connection through the W_ANOMES context variable. The generated rows by month carry 202001, so
// they are already in force in 202403.
constexpr int kRefESocial = 202403;

const std::string& BancoESocialCarga() {
    // Becomes the bound of the while loop inside the execute block, which is one string built from
    // adjacent literals around this number.
    const std::string n = std::to_string(kColaboradoresESocial);
    // The single-row tables come first because the employee rows point at their codes (city 1,
    // plan 5, function 1, union 1, centre 10). One execute block then inserts all rows of an
    // employee before moving to the next, deriving values from the counter c. Employee 7 gets
    // marital status mod(7, 6) = 1, schooling mod(7, 13) = 7, sex 1, CPF 00000000007, PIS
    // 11111111117 and a salary of 2007.
    return ondrel::bench::BancoBench(
        "esocial_carga",
        {{"insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
          "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)",
          "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (1, 'Brasil', 105)",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa', '11.222.333/0001-81')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, 'Empresa Ltda', 10)",
          "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 202001, 5)",
          "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (5, 1, 'Analista', 252105)",
          "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
          "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDCNPJSINTRAB) values (1, '33.000.000/0001-00')",
          "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDDATBASEST) values (1, 202001, 105)",
          "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDCODESOCIAL) values (0, '03')",
          "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM) values "
          "(10, 1, 'Tomador', '22.333.444/0001-55', 1)",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (10, 1, 'Centro', 1)",
          "execute block as declare c integer = 1; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDESTCIVCOL, BDGRAUINSTCOL, "
              "BDCODCID, BDENDCOL, BDNUMCOL, BDCEPCOL, BDDDDCOL, BDFONECOL, BDEMAILCOL, BDCODPAISRES) values "
              "(1, :c, 202001, 'Colaborador ' || :c, mod(:c, 6), mod(:c, 13), 1, 'Rua ' || :c, '10', '01000-000', 11, "
              "'3333-' || :c, 'c' || :c || '@x.com', 1); "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL, "
              "BDCODCIDNASC, BDSTATUSQC) values (1, :c, 0, '2020-01-10', '1990-05-20', mod(:c, 2), 1, 2); "
              "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :c, 202001, 1); "
              "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL, BDPISCOL) values (1, :c, "
              "lpad(:c, 11, '0'), lpad(:c, 11, '1')); "
              "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL, BDCTPSCOL, BDSERIECTPSCOL, "
              "BDCODUF) values (1, :c, 202001, 'RG' || :c, 'CT' || :c, '001', 35); "
              "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCORCOL, BDDEFFIS) values "
              "(1, :c, 202001, mod(:c, 6), 'FALSE'); "
              "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL, BDTIPOADMCOL, BDREGTRAB, "
              "BDCODTIPOADMSOCIAL) values (1, :c, 'R' || :c, 1, 0, 1); "
              "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL, "
              "BDDATAOPCAOFGTSCOL) values (1, :c, 202001, 101, '2020-01-10'); "
              "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL, "
              "BDHORASSEMANAISCOL, BDHORASDIARIASCOL) values (1, :c, 202001, 0, 220, 44, 8); "
              "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values "
              "(1, :c, '2020-01-10', 5, 1); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values "
              "(1, :c, '2020-01-10', 2000 + :c); "
              "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :c, 202001, 1); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
              "(1, :c, 1, 10, 1, '2020-01-10'); "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :c, 1); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
              "BDDATANASCDPN, BDDEPIRDPN, BDSALFAMDPN) values (1, :c, 1, 202001, 0, 'Filho ' || :c, '2012-06-01', "
              "'TRUE', 'TRUE'); "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :c, 2); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
              "BDDATANASCDPN, BDDEPIRDPN) values (1, :c, 2, 202001, 1, 'Cônjuge ' || :c, '1991-01-01', 'FALSE'); "
              "c = c + 1; end end"}});
}

// The loader's whole load; answers the rows copied into its datasets.
int64_t CarregaS2200(TComponentesTela& prTela) {
    // The event object is local, so each call builds the loader and its datasets anew and no rows
    // of an earlier pass enter the sum.
    TESocialS2200_mirto ev;
    // Only the address is stored; the screen object belongs to the caller and must live until
    // CarregarDados returns.
    ev.FComponentTela = &prTela;
    ev.CarregarDados();
    // The first count is widened to 64 bits, which makes the whole sum 64-bit.
    return int64_t(ev.FClientColaboradores->RecordCount()) + ev.FClientDependentes->RecordCount() +
           ev.FClientExames->RecordCount() + ev.FClientCBO->RecordCount();
}

// Runs the loader once untimed to learn its statements and its row count, prepares the raw
// connection for the same month, then lets Intercala time both sides and turns the times into rows
// per second.
void BM_ESocialCarga_S2200(benchmark::State& state) {
    const std::string& db = BancoESocialCarga();
    TEdit_Codigo_Search_QEV empresa;
    // Company 1 is the only one the generated database holds.
    empresa.SetText("1");
    TComponentesTela tela;
    tela.SetedEmpresa(&empresa);
    // The date lies in the month given to SetRef below; change both together, or the screen would
    // describe two different months.
    tela.SetData(EncodeDate(2024, 3, 15));
    tela.SetRef(kRefESocial);
    // The statements the loader runs, captured once.
    std::vector<std::string> textos;
    // The observer holds a reference to the local vector. It must be removed before the timed
    // passes, or each of them would append the same statements again and the baseline would fetch
    // them several times.
    SetObservadorSQL([&](const std::string& s) { textos.push_back(s); });
    const int64_t linhas = CarregaS2200(tela);
    SetObservadorSQL(nullptr);
    bench::TConexaoBruta bruta(db);
    {
        // The baseline reads the views at the same competence month.
        Firebird::ITransaction* tra = bruta.Inicia();
        // Variables in USER_SESSION belong to one connection, so the value the loader's own
        // connection may have set isn't visible here and has to be set again.
        bench::BuscaBruta(bruta, tra, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '" +
                                          std::to_string(kRefESocial) + "') from rdb$database");
        // Ending the transaction does not clear USER_SESSION variables, as it would those of
        // USER_TRANSACTION, so the month holds for the later fetches on this connection.
        tra->commit(&bruta.St);
    }
    int64_t linhasBrutas = 0, linhasNossas = 0;
    // Neither side touches its stopwatch, since neither has set-up of its own to leave out: the
    // loader call and the fetch of the captured statements are the whole work.
    bench::Intercala(
        state, [&](bench::TCronometro&) { linhasNossas = CarregaS2200(tela); },
        [&](bench::TCronometro&) { linhasBrutas = bench::BuscaTodasBrutas(bruta, textos); }, 5, true);
    // Keeps the compiler from treating the timed loader's result as unused.
    benchmark::DoNotOptimize(linhasNossas);
    // This count comes from the untimed capture run; the raw count beside it comes from the last
    // timed pass. Reporting both lets a reader compare how many rows each side handled.
    state.counters["linhas"] = double(linhas);
    state.counters["linhas_brutas"] = double(linhasBrutas);
    state.counters["colaboradores"] = double(kColaboradoresESocial);
    // Milliseconds are turned into seconds first: 40,000 rows in 500 ms give 40,000 / 0.5 = 80,000
    // rows per second. The time must already be in the counters, so this has to stay after
    // Intercala.
    state.counters["nosso_linhas_por_s"] = double(linhas) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhasBrutas) / (state.counters["bruto_ms"] / 1e3);
}
// One fixed iteration stops the library from repeating the function to reach its minimum time, and
// manual time makes it report the time handed to it instead of the time around the whole function.
BENCHMARK(BM_ESocialCarga_S2200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
