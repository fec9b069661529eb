// The income-tax bases report over a year of a company of 5,000 employees: twelve monthly payrolls
// of six pay items each, out of a catalogue of 30 pay items of three kinds (earnings with
// income-tax incidence, deductions among them the INSS and the tax withheld, and bases without
// incidence), and a salary advance in every month. GetSqlRelBasesIRRFNovo by month of payment for
// the twelve months and a walk over every row reading the money columns, against the same text's
// rows fetched with the client library alone, the same columns touched. The two sides run in turn
// in one benchmark (median and range of each, and their ratio); the rows and employees per second
// of each side are reported.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

constexpr int kBasesIRColaboradores = 5000;

const std::string& BancoBasesIR() {
    const std::string n = std::to_string(kBasesIRColaboradores);
    return ondrel::bench::BancoBench(
        "bases_irrf",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa', '11.111.111/0001-11')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Ltda')",
          "insert into TCODREC (BDCODREC, BDDESCREC) values (561, 'Trabalho assalariado')",
          "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDCODRECESTR) values (4, 'Mensalista', 561, 473)",
          // Pay items 1-10 earnings with income-tax incidence, 11 the INSS, 12 the tax, 13-20 other
          // deductions, 21-30 bases without incidence.
          "execute block as declare v integer = 1; begin while (v <= 30) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (:v, "
          "iif(:v = 11, '9.010.0.0.001', iif(:v = 12, '9.010.1.0.001', iif(:v <= 10, '0.001.0.0.' || lpad(:v, 3, '0'), "
          "iif(:v <= 20, '0.050.0.0.' || lpad(:v, 3, '0'), '8.001.0.0.' || lpad(:v, 3, '0'))))), 'Verba ' || :v); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (:v, 200001, "
          "iif(:v <= 10, 0, iif(:v <= 20, 1, 2)), iif(:v <= 10, 1, 0)); v = v + 1; end end",
          "execute block as declare i integer = 1; declare m integer; declare r integer; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
              "(1, :i, 0, lpad(:i, 11, '0'), date '2020-01-10'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODPAISRES) values (1, :i, "
              "202001, 'Colaborador ' || :i, 30); "
              "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :i, 202001, 4); "
              "m = 1; while (m <= 12) do begin r = 202300 + m; "
              "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDDEPFN) values (1, :i, :r, "
              "dateadd(:m - 1 month to date '2023-01-28'), 189.59); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, "
              "1 + mod(:i, 10), 3000 + :i); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, "
              "1 + mod(:i + 1, 10), 500); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, 11, 330); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, 12, 120); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, "
              "13 + mod(:i, 8), 50); "
              "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :i, :r, "
              "21 + mod(:i, 10), 3500); "
              "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, :i, "
              "dateadd(:m - 1 month to date '2023-01-15'), :r); "
              "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDVALVAD) values (1, :i, "
              "dateadd(:m - 1 month to date '2023-01-15'), 1, 1200); "
              "m = m + 1; end "
              "i = i + 1; end end"}});
}

const char* const kBasesIRColunas[] = {"BDBASEFN", "BDIRFN", "BDBASEADSAL", "BDIRADSAL", "BDBASEFERIAS",
                                       "BDIRFERIAS", "BDBASE13SAL", "BDIR13SAL", "BDTOTAL"};

// Both sides in turn, three times each: the text captured once, outside the timing; each side runs
// the report for the year and reads the same money columns of every row.
void BM_BasesIRRF_Ano(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoBasesIR();
    std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgrCons(nullptr));
    auto abre = [&] {
        return m->GetSqlRelBasesIRRFNovo(0, "", 202301, 202312, false, false, tcTodosFuncionarios, false, false, "",
                                         false, "", "", "FOL.BDCODEMP = 1", "", false, false, false);
    };
    abre();
    const std::string texto = m->GetCommandText();
    const int esperadas = m->RecordCount();
    if (esperadas != 12 * kBasesIRColaboradores) state.SkipWithError("wrong row count");
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    auto nosso = [&](bench::TCronometro&) {
        abre();
        double soma = 0;
        for (m->First(); !m->Eof(); m->Next())
            for (const char* c : kBasesIRColunas) soma += m->FieldByName(c).AsFloat();
        benchmark::DoNotOptimize(soma);
        if (m->RecordCount() != esperadas) state.SkipWithError("wrong row count");
    };
    // The same text with the client library alone, in a transaction whose session competence is
    // the one the manager sets (the views of the contract read it).
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        att->execute(&st, tra, 0, "select rdb$set_context('USER_SESSION', 'W_ANOMES', '202312') from rdb$database", 3,
                     nullptr, nullptr, nullptr, nullptr);
        IStatement* stmt = att->prepare(&st, tra, 0, texto.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(&st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        std::vector<unsigned> offs, noffs, tipos, escalas;
        for (const char* c : kBasesIRColunas)
            for (unsigned i = 0; i < meta->getCount(&st); ++i)
                if (UpperCase(meta->getAlias(&st, i)) == c) {
                    offs.push_back(meta->getOffset(&st, i));
                    noffs.push_back(meta->getNullOffset(&st, i));
                    tipos.push_back(meta->getType(&st, i) & ~1u);
                    escalas.push_back(unsigned(-meta->getScale(&st, i)));
                }
        IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
        double soma = 0;
        int linhas = 0;
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            for (size_t k = 0; k < offs.size(); ++k) {
                if (*reinterpret_cast<short*>(&buf[noffs[k]])) continue;
                double d = 1;
                for (unsigned e = 0; e < escalas[k]; ++e) d *= 10;
                if (tipos[k] == SQL_INT64) {
                    int64_t v;
                    std::memcpy(&v, &buf[offs[k]], 8);
                    soma += double(v) / d;
                } else if (tipos[k] == SQL_LONG) {
                    int32_t v;
                    std::memcpy(&v, &buf[offs[k]], 4);
                    soma += double(v) / d;
                } else if (tipos[k] == SQL_DOUBLE) {
                    double v;
                    std::memcpy(&v, &buf[offs[k]], 8);
                    soma += v;
                }
            }
            ++linhas;
        }
        rs->close(&st);
        meta->release();
        stmt->free(&st);
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
        if (linhas != esperadas) state.SkipWithError("wrong row count");
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["linhas"] = esperadas;
    state.counters["nosso_linhas_por_s"] = esperadas / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = esperadas / (state.counters["bruto_ms"] / 1e3);
    state.counters["nosso_colaboradores_por_s"] = kBasesIRColaboradores / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_BasesIRRF_Ano)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
