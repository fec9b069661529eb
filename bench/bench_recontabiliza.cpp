// Re-posting a company's period: 10,000 stored calculations of 20 pay items each, re-posted
// through a result manager derived here (ReContabiliza: the calculations, each one's pay items,
// one entry per calculation - a debit line per pay item and the credit of the total - kept in the
// accounting batch) and the batch written (GetListaInsertContabilizacao and one script), against
// the client library alone running the same selects, prepared once, and the same inserts under
// keys from the same generator, in one transaction. The two sides run in turn in one benchmark
// (median and range of each, and their ratio), with the calculations per second and the
// statements the manager runs per calculation.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "calc/uCalculoPadraoDBMGR.h"
#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

constexpr int kCalculosRecont = 10000;
constexpr int kVerbasRecont = 20;

// The tables come in a first group and the rows in a second, because Firebird cannot prepare an
// insert into a table whose creation is not yet committed. Item v of calculation i is worth 100 +
// v + mod(i, 7) * 0.01, so item 3 of calculation 9 is 103.02; the smallest amount is 101.00, so
// neither side meets a zero.
const std::string& BancoRecont() {
    return ondrel::bench::BancoBench(
        "recontabiliza",
        {{"CREATE TABLE BENCH_CALC (BDCODEMP INTEGER NOT NULL, BDCODCOL INTEGER NOT NULL, BDREF INTEGER, BDDATA DATE, "
          "BDCODEMPSUC INTEGER, BDDESCAUX VARCHAR(60), PRIMARY KEY (BDCODEMP, BDCODCOL))",
          "CREATE TABLE BENCH_VERBA (BDCODEMP INTEGER NOT NULL, BDCODCOL INTEGER NOT NULL, BDCODVER INTEGER NOT NULL, "
          "BDTIPVER INTEGER, BDVALOR NUMERIC(18,4), BDCLASSVER VARCHAR(20), PRIMARY KEY (BDCODEMP, BDCODCOL, BDCODVER))"},
         {"execute block as declare i integer = 1; declare v integer; begin while (i <= " +
          std::to_string(kCalculosRecont) +
          ") do begin "
          "insert into BENCH_CALC values (1, :i, 202403, '03/31/2024', 0, 'Colaborador ' || :i); v = 1; "
          "while (v <= " + std::to_string(kVerbasRecont) +
          ") do begin insert into BENCH_VERBA values (1, :i, :v, 0, 100 + :v + mod(:i, 7) * 0.01, '1.001.1'); "
          "v = v + 1; end i = i + 1; end end"}});
}

// RecontBruto reads this select by position (1 is BDCODCOL, 3 is BDDATA), so columns may be added
// at the end but not reordered. BDDESCAUX is selected twice, the second time under the name
// BDNOMCOL.
const char* const kRecontCalc =
    "select calc.BDCODEMP, calc.BDCODCOL, calc.BDREF, calc.BDDATA, calc.BDCODEMPSUC, calc.BDDESCAUX, calc.BDDESCAUX BDNOMCOL from BENCH_CALC calc";
// RecontBruto takes the item code from column 2 and the amount from column 4. The alias calc has
// to stay, since the shared where clause and the filter per calculation refer to it.
const char* const kRecontVerbas =
    "select calc.BDCODEMP, calc.BDCODCOL, v.BDCODVER, v.BDTIPVER, v.BDVALOR, v.BDCLASSVER from BENCH_CALC calc join "
    "BENCH_VERBA v on (v.BDCODEMP = calc.BDCODEMP and v.BDCODCOL = calc.BDCODCOL)";
// Starts with a space because it is glued to either select, and further conditions are appended to
// it. The year is fixed here and must agree with the period RecontNosso passes to ReContabiliza.
const char* const kRecontWhere = " where calc.BDCODEMP = 1 and calc.BDDATA between '01/01/2024' and '12/31/2024'";

// Supplies the base manager with fixed SQL and with the posting rule of one calculation. The
// overrides ignore the period and company arguments, so the rows selected depend on the constants
// above and, for a single calculation, on its code.
class TRecontBenchMGR : public TCalculoPadraoMGR {
public:
    using TCalculoPadraoMGR::TCalculoPadraoMGR;
    std::string ClassName() const override { return "TRecontBenchMGR"; }
    bool DeveContabilizar() override { return true; }
    std::string GetOrdemCalc_Online() override { return " order by calc.BDCODCOL"; }
    std::string GetSqlCalc_Online(TDateTime, TDateTime, int) override { return kRecontCalc; }
    std::string GetSqlVerbas_Online(TDateTime, TDateTime, int, int) override { return kRecontVerbas; }
    std::string GetWhereCalc_Online(TDateTime, TDateTime, int, int, TComponent*) override { return kRecontWhere; }
    std::string GetWhereCalc_Online_Col(TDateTime a, TDateTime b, int p, int e, TComponent* i, int c) override {
        return GetWhereCalc_Online(a, b, p, e, i) + " and calc.BDCODCOL = " + IntToStr(c);
    }
    // Builds the entry of one calculation: debits to 1000 + item code and one credit to 2000 with
    // their sum. For calculation 9 with its 20 items posted, the debits go to 1001 through 1020,
    // from 101.02 to 120.02, and the credit is 2210.40, which makes 21 lines.
    void ContabilizaClient() override {
        Currency total;
        TLinhaContabilizacao l;
        l.CodEmp = RC_GetCodEmpSuc();
        l.Plano = 5;
        l.Data = RC_GetData();
        l.Complemento = RC_GetNomeCol();
        for (FClientVerbas->First(); !FClientVerbas->Eof(); FClientVerbas->Next()) {
            // A refused item is left out before the sum, so it is missing from both sides and the
            // entry still balances.
            if (!ContabilizaVerba()) continue;
            l.Debito = 1000 + RCV_GetCodVer();
            l.Valor = RCV_GetValor();
            total += l.Valor;
            FContabiliza->AddLancamento(l);
        }
        // The same record is reused for the credit line, so the last item's debit account has to
        // be cleared or the line would carry both accounts. The line is added even when no item
        // was posted, as in RecontBruto.
        l.Debito = 0;
        l.Credito = 2000;
        l.Valor = total;
        FContabiliza->AddLancamento(l);
    }
};

// Our side: the re-posting and the batch written. Answers the entry lines written; the time of
// each of the three steps goes to prTempos (milliseconds).
int RecontNosso(double* prTempos) {
    auto agora = [] { return std::chrono::duration<double, std::milli>(
                          std::chrono::steady_clock::now().time_since_epoch()).count(); };
    const double t0 = agora();
    std::unique_ptr<TRecontBenchMGR> m(TDAOFactory::Create<TRecontBenchMGR>(
        nullptr, "dmRHEmpresaConsulta", "tbRecont", "", dtFireBird, tpTable, std::string()));
    TContabilizacaoMGR* lote = m->Criar_Contabilizacao(200);
    TInconsistencias_QEV inc;
    m->ReContabiliza(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 5, 1, &inc);
    const double t1 = agora();
    const std::vector<std::string> l = lote->GetListaInsertContabilizacao();
    const double t2 = agora();
    const std::string erro = TDAOFactory::Executa_Script(l);
    // Added up over the runs; the benchmark divides by their number. The script's time is recorded
    // before a failure is thrown.
    prTempos[0] += t1 - t0;
    prTempos[1] += t2 - t1;
    prTempos[2] += agora() - t2;
    if (!erro.empty()) throw Exception(erro);
    // The number of insert statements stands for the number of entry lines, which holds as long as
    // the list has one insert per line; the benchmark compares it with RecontBruto's count.
    return int(l.size());
}

// The same with the client library: the calculations, each one's pay items through one prepared
// select, the batch's keys from the generator in one call and the lines through one prepared
// insert, in one transaction.
int RecontBruto(bench::TConexaoBruta& raw) {
    using namespace Firebird;
    ITransaction* tra = raw.Inicia();
    const bench::TLinhasBrutas calcs =
        bench::BuscaBruta(raw, tra, std::string(kRecontCalc) + kRecontWhere + " order by calc.BDCODCOL");
    IStatement* ver = raw.Att->prepare(
        &raw.St, tra, 0, (std::string(kRecontVerbas) + kRecontWhere + " and calc.BDCODCOL = ?").c_str(), 3,
        IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* vin = ver->getInputMetadata(&raw.St);
    IMessageMetadata* vout = ver->getOutputMetadata(&raw.St);
    std::vector<unsigned char> bin(vin->getMessageLength(&raw.St)), bout(vout->getMessageLength(&raw.St));
    *reinterpret_cast<short*>(&bin[vin->getNullOffset(&raw.St, 0)]) = 0;
    const unsigned offCol = vin->getOffset(&raw.St, 0);
    const unsigned offVer = vout->getOffset(&raw.St, 2), offVal = vout->getOffset(&raw.St, 4);
    IStatement* ins = raw.Att->prepare(
        &raw.St, tra, 0,
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA, BDCODPLAPADRAO, BDCODHIST, BDCODTPHI, "
        "BDDEBITO, BDCREDITO, BDVALOR, BDCOMPL, BDTRANSACAO) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* iin = ins->getInputMetadata(&raw.St);
    std::vector<unsigned char> ib(iin->getMessageLength(&raw.St));
    std::vector<unsigned> io, in;
    for (unsigned c = 0; c < iin->getCount(&raw.St); ++c) {
        io.push_back(iin->getOffset(&raw.St, c));
        in.push_back(iin->getNullOffset(&raw.St, c));
        *reinterpret_cast<short*>(&ib[in.back()]) = 0;
    }
    // Keys of every batch in one call of the generator.
    const bench::TLinhasBrutas chave = bench::BuscaBruta(
        raw, tra, "select gen_id(GEN_KSUC_EMPRESAS_TLAN, " + std::to_string(calcs.Quantas()) + ") from RDB$DATABASE");
    // gen_id returns the last key of the reserved block, so k starts one below the first. If the
    // generator stood at 500, the call returns 10500, k starts at 500, and the increment before
    // use gives the calculations 501 through 10500.
    int64_t k = chave.At(0, 0) - int64_t(calcs.Quantas());
    auto i32 = [&](unsigned c, int32_t v) { std::memcpy(&ib[io[c]], &v, 4); };
    auto txt = [&](unsigned c, const std::string& v) {
        const uint16_t n = uint16_t(v.size());
        std::memcpy(&ib[io[c]], &n, 2);
        std::memcpy(&ib[io[c] + 2], v.data(), n);
    };
    auto nulo = [&](unsigned c, bool v) { *reinterpret_cast<short*>(&ib[in[c]]) = v ? -1 : 0; };
    int linhas = 0;
    for (size_t r = 0; r < calcs.Quantas(); ++r) {
        const int32_t col = int32_t(calcs.At(r, 1));
        std::memcpy(&bin[offCol], &col, 4);
        ++k;
        int seq = 0;
        int64_t total = 0;
        const std::string compl_ = "Colaborador " + std::to_string(col);
        auto linha = [&](int32_t deb, int32_t cred, int64_t valor) {
            i32(0, 1);
            // Copies the low four bytes of the 64-bit key, which works on a little-endian machine
            // while the key fits in 32 bits.
            std::memcpy(&ib[io[1]], &k, 4);
            i32(2, ++seq);
            // Row r starts at r * Colunas in the flat array. A Firebird DATE is a four-byte day
            // number, so it is passed on without conversion.
            std::memcpy(&ib[io[3]], &calcs.V[r * calcs.Colunas + 3], 4);
            i32(4, 5);
            i32(5, 0);
            i32(6, 0);
            // Account zero means no account on this side and goes as NULL; the number is still
            // written, but the server ignores it when the flag is set.
            nulo(7, deb == 0);
            i32(7, deb);
            nulo(8, cred == 0);
            i32(8, cred);
            // The amount travels as the scaled integer it was fetched as, 103.02 being 1030200
            // with four decimals, so both columns need the same scale.
            std::memcpy(&ib[io[9]], &valor, 8);
            txt(10, compl_);
            txt(11, "");
            ins->execute(&raw.St, tra, iin, ib.data(), nullptr, nullptr);
            ++linhas;
        };
        IResultSet* rs = ver->openCursor(&raw.St, tra, vin, bin.data(), vout, 0);
        while (rs->fetchNext(&raw.St, bout.data()) == IStatus::RESULT_OK) {
            int32_t codver;
            int64_t valor;
            std::memcpy(&codver, &bout[offVer], 4);
            std::memcpy(&valor, &bout[offVal], 8);
            if (valor == 0) continue;
            total += valor;
            linha(1000 + codver, 0, valor);
        }
        // The cursor has to be closed before the next calculation reopens it, since a prepared
        // statement holds one open cursor at a time.
        rs->close(&raw.St);
        linha(0, 2000, total);
    }
    tra->commit(&raw.St);
    vin->release();
    vout->release();
    iin->release();
    ver->free(&raw.St);
    ins->free(&raw.St);
    return linhas;
}

void BM_Recontabiliza_Empresa(benchmark::State& state) {
    bench::TConexaoBruta raw(BancoRecont());
    int nossas = -1, brutas = -2;
    uint64_t instrucoes = 0;
    double tempos[3] = {0, 0, 0};
    int vezes = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            const uint64_t antes = TFBConnection::StatementsRun();
            nossas = RecontNosso(tempos);
            ++vezes;
            instrucoes = TFBConnection::StatementsRun() - antes;
        },
        [&](bench::TCronometro&) { brutas = RecontBruto(raw); }, 3, false);
    // Both sides should give 210,000 lines: 10,000 entries of 20 debits and one credit.
    if (nossas != brutas)
        state.SkipWithError(("lines differ: " + std::to_string(nossas) + " / " + std::to_string(brutas)).c_str());
    state.counters["linhas"] = nossas;
    state.counters["nosso_calculos_por_s"] = kCalculosRecont / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_calculos_por_s"] = kCalculosRecont / (state.counters["bruto_ms"] / 1e3);
    state.counters["instrucoes_por_calculo"] = double(instrucoes) / kCalculosRecont;
    // A mean over the runs, whereas nosso_ms is a median, so the three steps need not add up to
    // it.
    state.counters["nosso_recontabiliza_ms"] = tempos[0] / vezes;
    state.counters["nosso_lista_ms"] = tempos[1] / vezes;
    state.counters["nosso_script_ms"] = tempos[2] / vezes;
}
BENCHMARK(BM_Recontabiliza_Empresa)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
