// Uploads to the web product: 10,000 leaves of a generated company (each after its reason) go
// through GravaTabelaKalvoSocial to a local HTTP server: queued in one transaction and POSTed,
// 100 leaves a body, each reason once. The raw baseline of the same run fetches the same rows with
// the client library, builds the same bodies with nlohmann-json, inserts the queue rows with a
// prepared insert in one transaction and POSTs them with plain libcurl, marking each one sent.
// Reported: rows per second of each side, statements per row of ours and the ratio.
// ONDREL_BENCH_KALVO_AFASTAMENTOS sets the number of leaves (default 10,000).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <firebird/Interface.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchKalvoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "web/uClassKalvoSocial_Afastamento.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;

namespace {

// Counts leaves, not employees: the generator derives the employees from it, five leaves to one.
// Missing, non-numeric, zero or negative values give 10000.
int KalvoAfastamentos() {
    const char* e = std::getenv("ONDREL_BENCH_KALVO_AFASTAMENTOS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// 2,000 employees with five leaves each (up to the number asked), ten reasons.
const std::string& BancoKalvo() {
    const std::string n = std::to_string(KalvoAfastamentos());
    // Row i belongs to employee 1 + i / 5, which is inserted with its first leave. For i = 7 that
    // is employee 2, reason 8, from 2024-03-22 to 2024-04-01, 11 days counting both ends. Starts
    // 40 days apart keep the leaves of one employee from overlapping and their start dates
    // distinct. The note holds an accent and quotes, so both sides have to encode and escape text.
    // A count that is no multiple of five leaves the last employee with fewer: 12 gives employee 3
    // two leaves.
    return bench::BancoBench(
        "kalvo" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'Empresa', 'TRUE')",
          "execute block as declare i integer = 1; begin while (i <= 10) do begin "
          "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCARENSIT, BDGRUPOSIT, BDCODMOTESSIT) values (:i, "
          "'Motivo ' || :i, 15, 1, :i); i = i + 1; end end",
          "execute block as declare i integer = 0; declare c integer; begin while (i < " + n +
              ") do begin c = 1 + i / 5; "
              "if (mod(i, 5) = 0) then insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) "
              "values (1, :c, 0, 9000 + :c); "
              "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDCODSITAUX, BDDATAINISIT, "
              "BDDATAFIMSIT, BDDIASSIT, BDBENEFDEFERIDO, BDOBSERVACAO) values (1, :c, dateadd(mod(:i, 5) * 40 day to "
              "date '2024-01-02'), 1 + mod(:i, 10), 1 + mod(:i, 10), dateadd(mod(:i, 5) * 40 day to date "
              "'2024-01-02'), dateadd(mod(:i, 5) * 40 + 10 day to date '2024-01-02'), 11, 'TRUE', 'Licença \"' || "
              ":i || '\"'); i = i + 1; end end"}});
}

// The columns are read by position below, from l[0] to l[10], so a column added in the middle
// shifts the fields after it. Numbers are cast to text here and turned back into numbers by num.
// The left join keeps a leave whose employee is not found, with a null BDIDKALVO. The order fixes
// which leaves share a body and which one gives the body its key.
const char* const kSqlBruta =
    "select cast(SIT.BDCODEMP as varchar(20)), cast(COL.BDIDKALVO as varchar(20)), cast(SIT.BDCODCOL as varchar(20)), "
    "cast(SIT.BDCODSIT as varchar(20)), SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, "
    "cast(SIT.BDDIASSIT as varchar(20)), SIT.BDBENEFDEFERIDO, SIT.BDOBSERVACAO, case when exists (select 1 from "
    "KRH_EMP_TSITCOL_DEC L where L.BDCODEMP = SIT.BDCODEMP and L.BDCODCOL = SIT.BDCODCOL and L.BDDATAINISEFIP = "
    "SIT.BDDATAINISEFIP) then 'TRUE' else 'FALSE' end from KRH_EMP_TSITCOL SIT "
    "join TEMPRESAS EMP on (EMP.BDCODEMP = SIT.BDCODEMP) left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = "
    "SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL) where upper(EMP.BDKALVO) = 'TRUE' and SIT.BDCODEMP = 1 "
    "order by SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISEFIP";

using TLinhaTexto = bench::TLinhaKalvoBruta;

void BM_KalvoUploadAfastamentos(benchmark::State& state) {
    const std::string& db = BancoKalvo();
    const int n = KalvoAfastamentos();
    // The raw bodies and the key "MSIT.321." repeat this number as a literal, so it has to change
    // in those places too.
    WP_PERSONALIZACAO_CODIGO = 321;
    bench::TRigKalvo rig(db);
    // The value returned must be the number of leaves. Bodies of 100 leaves count as 100, and the
    // reasons must not be counted, or the run is marked as failed.
    auto nosso = [&](bench::TCronometro& c) {
        rig.Nosso(c, [&] {
            TComponent dono;
            TClassKalvoSocial_Afastamento up(&dono);
            up.FFiltroSQL = "SIT.BDCODEMP = 1";
            if (up.GravaTabelaKalvoSocial() != n) state.SkipWithError("rows");
        });
    };
    auto bruto = [&](bench::TCronometro& c) {
        rig.Bruto(c, [&](Firebird::ITransaction* tra) {
            const std::vector<TLinhaTexto> linhas = bench::TTextosBrutos(rig.Bruta, tra, kSqlBruta).Busca(tra);
            // The order by is needed: the loop takes the reason of code sit from position sit - 1,
            // which holds because the generated codes run from 1 to 10 without a gap.
            const std::vector<TLinhaTexto> motivos =
                bench::TTextosBrutos(rig.Bruta, tra,
                                     "select cast(BDCODSIT as varchar(20)), BDDESCSIT, cast(BDCARENSIT as varchar(20)), "
                                     "cast(BDGRUPOSIT as varchar(20)), cast(BDCODMOTESSIT as varchar(20)) from "
                                     "KRH_BASE_TPREPSIT order by BDCODSIT")
                    .Busca(tra);
            // A null column becomes a JSON null and "15" becomes the number 15, without quotes.
            // Text that is not a number would make stoll throw.
            auto num = [](const std::optional<std::string>& v) -> nlohmann::ordered_json {
                return v ? nlohmann::ordered_json(std::stoll(*v)) : nlohmann::ordered_json(nullptr);
            };
            // The text is kept as it came, and dump does the escaping: Licença "7" is written with
            // a backslash before each quote.
            auto txt = [](const std::optional<std::string>& v) -> nlohmann::ordered_json {
                return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
            };
            std::vector<bench::TCorpoKalvoBruto> corpos;
            // One flag more than there are reasons lets the code itself be the index; flag 0 stays
            // unused.
            std::vector<bool> motivoEnviado(motivos.size() + 1, false);
            nlohmann::ordered_json grupo = nlohmann::ordered_json::array();
            std::string chaveGrupo;
            // Turns the open group into one body and starts a new one. The test for an empty group
            // makes the last call harmless when the number of leaves is a multiple of 100: 10,000
            // leaves give 100 bodies and not 101, while 250 give bodies of 100, 100 and 50.
            auto fecha = [&] {
                if (grupo.empty()) return;
                corpos.push_back({54, "json_afastamento.php", chaveGrupo, grupo.dump()});
                grupo = nlohmann::ordered_json::array();
            };
            for (const TLinhaTexto& l : linhas) {
                const int sit = std::stoi(*l[3]);
                // A reason goes straight to the list while the group with its leaf is still open,
                // so it stands before the body that refers to it. The first ten leaves use the ten
                // reasons, so these come before the first group. A code outside the table sends no
                // reason, but its leave is still added.
                if (sit > 0 && sit < int(motivoEnviado.size()) && !motivoEnviado[sit]) {
                    motivoEnviado[sit] = true;
                    const TLinhaTexto& m = motivos[size_t(sit - 1)];
                    nlohmann::ordered_json o;
                    o["clienteId"] = 321;
                    o["motivoId"] = num(m[0]);
                    o["descricao"] = txt(m[1]);
                    o["carencia"] = num(m[2]);
                    o["estabilidadeGrupo"] = num(m[3]);
                    o["motivoESocialId"] = num(m[4]);
                    corpos.push_back({12, "json_motivo_afastamento.php", "MSIT.321." + *m[0], o.dump()});
                }
                // ordered_json writes the fields in the order they are assigned, so the order of
                // these lines is the order in the body. Fields without a value are set to null in
                // their place instead of being left out.
                nlohmann::ordered_json o;
                o["clienteId"] = 321;
                o["empresaId"] = num(l[0]);
                o["FuncionarioContribuinteId"] = num(l[1]);
                o["vFuncionarioContribuinteId"] = num(l[2]);
                o["motivoId"] = num(l[3]);
                o["lancamentoDataInicial"] = txt(l[4]);
                o["inicioAfastamento"] = txt(l[5]);
                o["fimAfastamento"] = txt(l[6]);
                for (const char* k : {"medicoId", "vMedicoId", "estabilidade"}) o[k] = nullptr;
                o["diasAfastado"] = num(l[7]);
                for (const char* k : {"tipoAcidente", "codigoCid", "qtdDiasAtestado", "inicioAtestado", "diasAtestado",
                                      "atestadoDataFinal"})
                    o[k] = nullptr;
                // No rows are generated in KRH_EMP_TSITCOL_DEC, so the exists column is 'FALSE'
                // and the field goes out as "0". These flags are the texts "1" and "0", not JSON
                // booleans, and a null counts as "0".
                const bool decorrente = l[10] && *l[10] == "TRUE";
                o["ehRecorrente"] = decorrente ? "1" : "0";
                for (const char* k : {"afastamentoDataPericia", "afastamentoNumeroBeneficio"}) o[k] = nullptr;
                o["ehDeferido"] = l[8] && *l[8] == "TRUE" ? "1" : "0";
                for (const char* k : {"dataParto", "estabilidadeDataFinal", "sindicatoId"}) o[k] = nullptr;
                o["observacao"] = txt(l[9]);
                // the generated leaves follow from no earlier one: no history
                for (const char* k : {"historicoItem_afastamentoId", "historicoItem_codigoSituacao",
                                      "historicoItem_codigoDescricaoSituacao", "historicoItem_AtestadoDataInicial",
                                      "historicoItem_AtestadoQtdDias", "historicoItem_AtestadoDataFinal"})
                    o[k] = nullptr;
                // The key comes from the first leave of the group, so this has to run before the
                // push_back. The first body gets "SIT.1.1.1"; the second starts at row 100, which
                // is employee 21 with reason 1, and gets "SIT.1.21.1".
                if (grupo.empty()) chaveGrupo = "SIT.1." + *l[2] + "." + *l[3];
                grupo.push_back(std::move(o));
                if (grupo.size() >= 100) fecha();
            }
            // Sends the remainder of fewer than 100 leaves, which the test in the loop does not
            // close.
            fecha();
            return corpos;
        });
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The unit is the leave, so the rates stay comparable if the number of leaves per body
    // changes.
    rig.Contadores(state, n, "afastamentos", "linha", "linhas");
}
BENCHMARK(BM_KalvoUploadAfastamentos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
