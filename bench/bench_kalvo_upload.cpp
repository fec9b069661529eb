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

int KalvoAfastamentos() {
    const char* e = std::getenv("ONDREL_BENCH_KALVO_AFASTAMENTOS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// 2,000 employees with five leaves each (up to the number asked), ten reasons.
const std::string& BancoKalvo() {
    const std::string n = std::to_string(KalvoAfastamentos());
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

const char* const kSqlBruta =
    "select cast(SIT.BDCODEMP as varchar(20)), cast(COL.BDIDKALVO as varchar(20)), cast(SIT.BDCODCOL as varchar(20)), "
    "cast(SIT.BDCODSIT as varchar(20)), SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, "
    "cast(SIT.BDDIASSIT as varchar(20)), SIT.BDBENEFDEFERIDO, SIT.BDOBSERVACAO, case when exists (select 1 from "
    "KRH_EMP_TSITCOL_DEC L where L.BDCODEMP = SIT.BDCODEMP and L.BDCODCOL = SIT.BDCODCOL and L.BDDATAINISEFIP = "
    "SIT.BDDATAINISEFIP) then 'TRUE' else 'FALSE' end from KRH_EMP_TSITCOL SIT "
    "join TEMPRESAS EMP on (EMP.BDCODEMP = SIT.BDCODEMP) left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = "
    "SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL) where upper(EMP.BDKALVO) = 'TRUE' and SIT.BDCODEMP = 1 "
    "order by SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISEFIP";

using TLinhaTexto = std::vector<std::optional<std::string>>;

// Every column as text (dates as yyyy-mm-dd), nulls as none.
std::vector<TLinhaTexto> BuscaTextos(bench::TConexaoBruta& b, Firebird::ITransaction* tra, const char* sql) {
    using namespace Firebird;
    IStatement* st = b.Att->prepare(&b.St, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* out = st->getOutputMetadata(&b.St);
    const unsigned n = out->getCount(&b.St);
    std::vector<unsigned> off(n), noff(n), tipo(n);
    for (unsigned c = 0; c < n; ++c) {
        off[c] = out->getOffset(&b.St, c);
        noff[c] = out->getNullOffset(&b.St, c);
        tipo[c] = out->getType(&b.St, c) & ~1u;
    }
    std::vector<unsigned char> buf(out->getMessageLength(&b.St));
    IResultSet* rs = st->openCursor(&b.St, tra, nullptr, nullptr, out, 0);
    std::vector<TLinhaTexto> r;
    IUtil* util = b.Master->getUtilInterface();
    while (rs->fetchNext(&b.St, buf.data()) == IStatus::RESULT_OK) {
        TLinhaTexto l(n);
        for (unsigned c = 0; c < n; ++c) {
            if (*reinterpret_cast<short*>(&buf[noff[c]])) continue;
            if (tipo[c] == SQL_VARYING) {
                uint16_t len;
                std::memcpy(&len, &buf[off[c]], 2);
                l[c] = std::string(reinterpret_cast<char*>(&buf[off[c] + 2]), len);
            } else if (tipo[c] == SQL_TYPE_DATE) {
                ISC_DATE d;
                std::memcpy(&d, &buf[off[c]], 4);
                unsigned y, m, dd;
                util->decodeDate(d, &y, &m, &dd);
                char t[16];
                std::snprintf(t, sizeof t, "%04u-%02u-%02u", y, m, dd);
                l[c] = t;
            }
        }
        r.push_back(std::move(l));
    }
    rs->close(&b.St);
    out->release();
    st->free(&b.St);
    return r;
}

void BM_KalvoUploadAfastamentos(benchmark::State& state) {
    const std::string& db = BancoKalvo();
    const int n = KalvoAfastamentos();
    WP_PERSONALIZACAO_CODIGO = 321;
    teste::TServidorHTTPLocal srv;
    TConfigKalvoSocial cfg;
    cfg.URL = srv.URL("/api");
    SetConfigKalvoSocial(cfg);
    bench::TConexaoBruta bruta(db);
    auto limpa = [&] {
        using namespace Firebird;
        ITransaction* t = bruta.Inicia();
        bruta.Att->execute(&bruta.St, t, 0, "delete from KRH_KALVO_FILA", 3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&bruta.St);
    };
    uint64_t comandos = 0;
    int enviadasNossas = 0, enviadasBrutas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        limpa();
        c.Inicia();
        const uint64_t antes = TFBConnection::StatementsRun();
        const size_t recebidasAntes = srv.Recebidas().size();
        TComponent dono;
        TClassKalvoSocial_Afastamento up(&dono);
        up.FFiltroSQL = "SIT.BDCODEMP = 1";
        if (up.GravaTabelaKalvoSocial() != n) state.SkipWithError("rows");
        comandos = TFBConnection::StatementsRun() - antes;
        enviadasNossas = int(srv.Recebidas().size() - recebidasAntes);
    };
    auto bruto = [&](bench::TCronometro& c) {
        using namespace Firebird;
        limpa();
        c.Inicia();
        const size_t antes = srv.Recebidas().size();
        ITransaction* tra = bruta.Inicia();
        const std::vector<TLinhaTexto> linhas = BuscaTextos(bruta, tra, kSqlBruta);
        const std::vector<TLinhaTexto> motivos = BuscaTextos(
            bruta, tra,
            "select cast(BDCODSIT as varchar(20)), BDDESCSIT, cast(BDCARENSIT as varchar(20)), cast(BDGRUPOSIT as "
            "varchar(20)), cast(BDCODMOTESSIT as varchar(20)) from KRH_BASE_TPREPSIT order by BDCODSIT");
        auto num = [](const std::optional<std::string>& v) -> nlohmann::ordered_json {
            return v ? nlohmann::ordered_json(std::stoll(*v)) : nlohmann::ordered_json(nullptr);
        };
        auto txt = [](const std::optional<std::string>& v) -> nlohmann::ordered_json {
            return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
        };
        std::vector<bench::TCorpoKalvoBruto> corpos;
        std::vector<bool> motivoEnviado(motivos.size() + 1, false);
        nlohmann::ordered_json grupo = nlohmann::ordered_json::array();
        std::string chaveGrupo;
        auto fecha = [&] {
            if (grupo.empty()) return;
            corpos.push_back({54, "json_afastamento.php", chaveGrupo, grupo.dump()});
            grupo = nlohmann::ordered_json::array();
        };
        for (const TLinhaTexto& l : linhas) {
            const int sit = std::stoi(*l[3]);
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
            if (grupo.empty()) chaveGrupo = "SIT.1." + *l[2] + "." + *l[3];
            grupo.push_back(std::move(o));
            if (grupo.size() >= 100) fecha();
        }
        fecha();
        bench::GravaEEnviaKalvoBruto(bruta, tra, corpos, cfg.URL);
        enviadasBrutas = int(srv.Recebidas().size() - antes);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    SetConfigKalvoSocial({});
    state.counters["afastamentos"] = n;
    state.counters["corpos_nossos"] = enviadasNossas;
    state.counters["corpos_brutos"] = double(enviadasBrutas);
    state.counters["comandos_por_linha"] = double(comandos) / n;
    state.counters["nosso_linhas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_KalvoUploadAfastamentos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
