// The expiry alerts of an alert run: 10,000 alerts appended one by one (PostAlerta) and written by
// one CommitAlerta, against a prepared insert of the same rows through the client library alone,
// run alternately in one benchmark (medians, ranges and their ratio). The table is emptied,
// untimed, before each side.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_BASE_ALERTA_VENCDBMGR.h"

using namespace ondrel;

namespace {

// Also the row count each side must leave behind and the numerator of the rates, so both loops
// have to run to this same value.
constexpr int kAlertas = 10000;

// An empty script list means the schema alone. BancoBench builds the database once per name, so
// later calls only answer its path.
const std::string& BancoAlertas() { return ondrel::bench::BancoBench("alertas", {}); }

// Executa_Script reports failure as text. It is thrown here because leftover rows would make the
// count after the run exceed kAlertas.
void LimpaAlertasBench() {
    std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{"delete from KRH_BASE_ALERTA_VENC"});
    if (!err.empty()) throw Exception(err);
}

std::string DescricaoAlertaBench(int i) { return "Exame periódico do colaborador " + IntToStr(i) + " vence em breve"; }

// The literals are repeated in AlertasBrutos; change both together or the two sides no longer
// write the same rows.
void AlertasNossos() {
    std::unique_ptr<TKRH_BASE_ALERTA_VENCMGR> m(TKRH_BASE_ALERTA_VENCMGR::CreateMgr(nullptr, true));
    for (int i = 1; i <= kAlertas; ++i)
        m->PostAlerta(1, i, 2, 7, 3, 4, "31/01/2025", "Cadastros\\Colaboradores\\ASO", DescricaoAlertaBench(i),
                      "1;" + IntToStr(i), "BDDATAVENCASO");
    m->CommitAlerta();
}

void AlertasBrutos(bench::TConexaoBruta& raw) {
    using namespace Firebird;
    auto& st = raw.St;
    const char* sql =
        "insert into KRH_BASE_ALERTA_VENC (BDCODEMP, BDCOLCON, BDTIPOALERTA, BDCODUSU, BDCADASTRO, BDTIPO, "
        "BDCIENTE, BDDATAVENC, BDDATAALERTA, BDHORAALERTA, BDCAMINHO, BDDESCRICAO, BDCHAVECAD, BDCAMPO) "
        "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    ITransaction* tra = raw.Inicia();
    IStatement* stmt = raw.Att->prepare(&st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&st);
    std::vector<unsigned char> b(in->getMessageLength(&st));
    const unsigned n = in->getCount(&st);
    std::vector<unsigned> off(n);
    // One message buffer serves every row. No column is ever null, so the null flags are cleared
    // once and the loop only overwrites values.
    for (unsigned c = 0; c < n; ++c) {
        off[c] = in->getOffset(&st, c);
        *reinterpret_cast<short*>(&b[in->getNullOffset(&st, c)]) = 0;
    }
    auto inteiro = [&](unsigned c, int32_t v) { std::memcpy(&b[off[c]], &v, 4); };
    // A varying text is a 2-byte length followed by its bytes: "FALSE" stores 5, then five
    // characters. Bytes left by a longer earlier row lie past the length and are ignored.
    auto texto = [&](unsigned c, const std::string& v) {
        uint16_t len = uint16_t(v.size());
        std::memcpy(&b[off[c]], &len, 2);
        std::memcpy(&b[off[c] + 2], v.data(), len);
    };
    IUtil* util = raw.Master->getUtilInterface();
    const ISC_DATE venc = util->encodeDate(2025, 1, 31);
    int ano, mes, dia;
    DecodeDate(Now(), ano, mes, dia);
    // Today's date is encoded once for the whole run, while the hour is formatted again for each
    // row.
    const ISC_DATE hoje = util->encodeDate(unsigned(ano), unsigned(mes), unsigned(dia));
    for (int i = 1; i <= kAlertas; ++i) {
        // Positions are zero-based and follow the column list of the insert, so reordering that
        // list means renumbering these calls.
        inteiro(0, 1);
        inteiro(1, i);
        inteiro(2, 2);
        inteiro(3, 7);
        inteiro(4, 3);
        inteiro(5, 4);
        texto(6, "FALSE");
        std::memcpy(&b[off[7]], &venc, 4);
        std::memcpy(&b[off[8]], &hoje, 4);
        texto(9, FormatDateTime("hh:nn", Now()));
        texto(10, "Cadastros\\Colaboradores\\ASO");
        texto(11, DescricaoAlertaBench(i));
        texto(12, "1;" + IntToStr(i));
        texto(13, "BDDATAVENCASO");
        stmt->execute(&st, tra, in, b.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&st);
    // Until this commit the rows are invisible to ContaAlertasBench, which reads through the data
    // layer and not through this attachment.
    tra->commit(&st);
}

int ContaAlertasBench() {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_BASE_ALERTA_VENC", 0);
    return q->FN("N").AsInteger();
}

void BM_Alertas_PostCommit(benchmark::State& state) {
    // BancoAlertas comes first: it opens the host database that the data layer's calls below rely
    // on.
    bench::TConexaoBruta raw(BancoAlertas());
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            LimpaAlertasBench();
            c.Inicia();
            AlertasNossos();
            // The count runs after Inicia, so its time is included, on both sides alike.
            if (ContaAlertasBench() != kAlertas) state.SkipWithError("wrong row count");
        },
        [&](bench::TCronometro& c) {
            LimpaAlertasBench();
            c.Inicia();
            AlertasBrutos(raw);
            if (ContaAlertasBench() != kAlertas) state.SkipWithError("wrong row count");
        },
        5, true);
    // Intercala fills the medians, so the rates must follow it. A median of 250 ms gives 10000 /
    // 0.25 = 40000 alerts per second.
    state.counters["nosso_alertas_por_s"] = kAlertas / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_alertas_por_s"] = kAlertas / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_Alertas_PostCommit)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
