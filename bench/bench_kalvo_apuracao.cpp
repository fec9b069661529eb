// The month's time-attendance preview sent to the web product: 2,000 generated employee-months
// (March 2024, punches on the working days, overtime and absences) are evaluated (untimed) and
// stored through GravaPonto, which sends each month through the upload to a local HTTP server
// (31 days a body). The upload's own calls are timed apart from GravaPonto's writes. The raw
// baseline of the same run fetches the same days, punches and pay items with the client library,
// builds the same bodies with nlohmann-json, inserts the queue rows and POSTs them with plain
// libcurl, marking each one sent. Reported: employee-months per second, statements per
// employee-month of the upload and the ratio of the upload to the baseline ("razao").
// ONDREL_BENCH_KALVO_MESES sets the number of employee-months (default 2,000).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <firebird/Interface.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "../tests/time/Codigos.h"
#include "bench/BenchPonto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uTime_QEV.h"
#include "support/ServidorHTTPLocal.h"
#include "time/uApuracaoPontoMirto.h"
#include "web/uClassKalvoSocial_ApuracaoPonto.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::teste;

namespace {

using Clock = std::chrono::steady_clock;

// An unset, non-numeric, zero or negative setting falls back to 2,000, since atoi gives 0 for text
// without leading digits; "12x" counts as 12.
int KalvoMeses() {
    const char* e = std::getenv("ONDREL_BENCH_KALVO_MESES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 2000;
}

// Fills the database once per process: a later call gets the first path back and its prMeses is
// ignored. The number of months is part of the database name, so different sizes do not share one.
const std::string& KalvoBanco(int prMeses) {
    static std::string caminho;
    if (!caminho.empty()) return caminho;
    DadosTeste modelo;
    VerbasBase(modelo);
    std::vector<std::string> base = {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP, BDKALVO) values (1, 'Empresa', 0, 'TRUE')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa')",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP, BDMESDSREMP, BDFECHAMESEMP) values (1, "
        "200001, 'FALSE', 0, 0)",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (1, 'Sindicato')",
        "insert into KRH_BASE_TSINDTREF (BDCODSINTRAB, BDREFST, BDINIHORANOTST, BDFIMHORANOTST) values (1, 200001, "
        "'1899-12-30 22:00', '1899-12-30 05:00')",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
        "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL, BDINTERVARIAVEL) values (1, 'Dia', 0, 0)",
        "insert into KRH_BASE_TQH_HORAS values (1, 1, '08:00', '12:00', null, null)",
        "insert into KRH_BASE_TQH_HORAS values (1, 2, '13:00', '17:00', null, null)",
        "insert into KRHP_BASE_CONF (BDCODEMP, BDCODSINTRAB) values (0, 0)",
        "insert into KRHP_BASE_CONF_REF (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDMINTOLFALTA, BDMINTOLHORAEXTRA) values "
        "(0, 0, 200001, 5, 10)",
        "insert into KRHP_BASE_CONF_VERBA (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDVERBAHE, BDVERBAHENOT, BDVERBAHEDOM, "
        "BDVERBAHEDOMNOT, BDVERBADESCDSRHOR, BDVERBADESCDSRDIA) values (0, 0, 200001, 30, 31, 32, 33, 1, 0)",
        "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON) values (1, 150, "
        "'json_apuracao.php')",
    };
    // Days 1 to 5 get schedule 1, days 0 and 6 get null, and the last column is 1 for day 0 alone.
    // The insert names no columns, so the values must follow the table's own order.
    for (int d = 0; d < 7; ++d)
        base.push_back("insert into KRH_BASE_TQH_DIAS values (1, 1, " + IntToStr(d) + ", " +
                       (d >= 1 && d <= 5 ? "1" : "null") + ", " + (d == 0 ? "1" : "0") + ")");
    // The reference rows are stored under 200001, the value the baseline's join asks for; with
    // another one its type columns would come back null. BDTIPOCODVER is 0 for each item, so the
    // baseline writes "P" as the tipoVerba of them all.
    for (const auto& [codigo, v] : modelo.Verbas) {
        base.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (" + IntToStr(codigo) +
                       ", 'Verba " + IntToStr(codigo) + "', '" + (v.IsFaltaNJust ? "0.007.0.1.001" : "0.001.0.0.001") +
                       "')");
        const int tipo = v.TipoRef == rvpHora ? 1 : v.TipoRef == rvpDia ? 2 : 0;
        base.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (" +
                       IntToStr(codigo) + ", 200001, " + IntToStr(tipo) + ", 0)");
    }
    caminho = ondrel::bench::BancoBench("kalvoponto" + IntToStr(prMeses), {base});
    TFBConnection& c = GetDataModule("dmPontoEmpresaCadastro").Connection();
    // The fixed seed gives the same random sequence in each process, so results of separate
    // executions rest on the same punches.
    std::mt19937 rng(20240301);
    int64_t codigo = 1;
    for (int col = 1; col <= prMeses; ++col) {
        bench::GravaFuncionarioPonto(c, col, bench::BatidasMarco2024(rng, false), codigo);
    }
    // One commit closes the whole load. The baseline reads through a connection of its own, which
    // can see these rows only once they are committed.
    c.Commit();
    return caminho;
}

// The engine's upload with its own calls timed and their statements counted.
struct TUploadCronometrado : TUploadApuracaoPonto {
    // The totals are static because the objects are made by a registered factory and the benchmark
    // holds none of them. They add up over all instances, so they must be zeroed before a measured
    // run.
    static inline double Segundos = 0;
    static inline uint64_t Comandos = 0;
    std::unique_ptr<TClassKalvoSocial_ApuracaoPonto> Up;
    explicit TUploadCronometrado(TComponent* prOwner) : Up(std::make_unique<TClassKalvoSocial_ApuracaoPonto>(prOwner)) {}
    // Adds to the totals the time f takes and the growth of TFBConnection's statement counter
    // meanwhile. Building Up is not wrapped, so its cost stays on GravaPonto's side. If f throws,
    // neither total changes.
    template <class F>
    void Mede(F&& f) {
        const auto t = Clock::now();
        const uint64_t c = TFBConnection::StatementsRun();
        f();
        Comandos += TFBConnection::StatementsRun() - c;
        Segundos += std::chrono::duration<double>(Clock::now() - t).count();
    }
    void SetOrigem(const std::string& s) override { Mede([&] { Up->SetOrigem(s); }); }
    void SetTotaisVerbasAgrupadas(TClientDataSet* t) override { Mede([&] { Up->SetTotaisVerbasAgrupadas(t); }); }
    void SetMensagens(TStrings* m) override { Mede([&] { Up->SetMensagens(m); }); }
    void AddApuracao(int a, int b, int c, bool o, const std::string& e, TDateTime d) override {
        Mede([&] { Up->AddApuracao(a, b, c, o, e, d); });
    }
    void GravaTabelaKalvoSocial() override { Mede([&] { Up->GravaTabelaKalvoSocial(); }); }
    void Clear() override { Mede([&] { Up->Clear(); }); }
};

using TLinhaTexto = std::vector<std::optional<std::string>>;

// The rows of a prepared select with integer parameters, every column read as text.
std::vector<TLinhaTexto> KalvoBusca(bench::TConsultaBruta& q, Firebird::ITransaction* tra,
                                    const std::vector<int32_t>& prParams) {
    using namespace Firebird;
    q.Inteiros(prParams);
    IResultSet* rs = q.St->openCursor(&q.B.St, tra, q.In, q.BIn.data(), q.Out, 0);
    std::vector<TLinhaTexto> r;
    // Any result other than RESULT_OK ends the loop, the normal end of data included.
    while (rs->fetchNext(&q.B.St, q.BOut.data()) == IStatus::RESULT_OK) {
        TLinhaTexto l(q.Colunas);
        for (unsigned c = 0; c < q.Colunas; ++c) {
            // A nonzero indicator means null. The entry then stays without a value, which the
            // callers can tell apart from an empty string.
            if (*reinterpret_cast<short*>(&q.BOut[q.Out->getNullOffset(&q.B.St, c)])) continue;
            const unsigned off = q.Out->getOffset(&q.B.St, c);
            // Reads the varchar layout: a two-byte length, then that many bytes with no
            // terminator. This is why the selects cast numbers and dates to varchar; a column of
            // another type would have its first bytes taken for a length.
            uint16_t len;
            std::memcpy(&len, &q.BOut[off], 2);
            l[c] = std::string(reinterpret_cast<char*>(&q.BOut[off + 2]), len);
        }
        r.push_back(std::move(l));
    }
    // The cursor has to be closed before the same prepared statement can be opened again for the
    // next employee.
    rs->close(&q.B.St);
    return r;
}

// Write callback for libcurl, which without one would print the reply to standard output. It must
// return the number of bytes it was given, s * n; any other value makes libcurl abort the
// transfer.
size_t KalvoPontoRecebe(char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    return s * n;
}

void BM_KalvoUploadApuracaoPonto(benchmark::State& state) {
    const int meses = KalvoMeses();
    const std::string& db = KalvoBanco(meses);
    WP_PERSONALIZACAO_CODIGO = 321;
    TServidorHTTPLocal srv;
    TConfigKalvoSocial cfg;
    cfg.URL = srv.URL("/api");
    SetConfigKalvoSocial(cfg);
    // From here the engine gets the timed wrapper whenever it asks the factory for an upload,
    // which lets the upload's share be split from the rest of GravaPonto.
    RegistraUploadApuracaoPonto([](TComponent* o) -> std::unique_ptr<TUploadApuracaoPonto> {
        return std::make_unique<TUploadCronometrado>(o);
    });
    bench::TConexaoBruta bruta(db);
    // Empties the queue so that each side starts with no queue rows. In the execute call, length 0
    // means the text ends at its terminator, and 3 is the SQL dialect.
    auto limpa = [&] {
        Firebird::ITransaction* t = bruta.Inicia();
        bruta.Att->execute(&bruta.St, t, 0, "delete from KRH_KALVO_FILA", 3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&bruta.St);
    };
    // ours: every month evaluated untimed, then stored and sent
    limpa();
    TUploadCronometrado::Segundos = 0;
    TUploadCronometrado::Comandos = 0;
    double gravaSeg = 0;
    uint64_t gravaComandos = 0;
    const size_t recebidasAntes = srv.Recebidas().size();
    for (int col = 1; col <= meses; ++col) {
        // Loading and calculating come first because GravaPonto stores the calculated month, and
        // both stay ahead of the clock. The time and statements taken around GravaPonto include
        // those of the upload, which are subtracted when the counters are filled.
        TApuracaoPontoMirto p(nullptr, 1, col, "202403");
        p.CarregaPonto();
        p.pCalculaPonto(true);
        const auto t = Clock::now();
        const uint64_t c = TFBConnection::StatementsRun();
        p.GravaPonto(opApuracao, true);
        gravaComandos += TFBConnection::StatementsRun() - c;
        gravaSeg += std::chrono::duration<double>(Clock::now() - t).count();
    }
    // Taken as a difference, so requests the server received before the loop are left out.
    const size_t corposNossos = srv.Recebidas().size() - recebidasAntes;
    // Puts the plain upload back, so whatever runs later in this process no longer passes through
    // the timing wrapper.
    RegistraUploadApuracaoPonto([](TComponent* o) -> std::unique_ptr<TUploadApuracaoPonto> {
        return std::make_unique<TClassKalvoSocial_ApuracaoPonto>(o);
    });

    // the baseline: the same days, punches and pay items fetched, bodies built, queued and POSTed
    limpa();
    // The baseline's clock starts after the queue is emptied and covers preparing the statements
    // as well as the fetches, bodies, queue writes and requests.
    const auto t0 = Clock::now();
    {
        using namespace Firebird;
        using J = nlohmann::ordered_json;
        ITransaction* tra = bruta.Inicia();
        // Gives one row per punch; the left join keeps a day without punches as a single row with
        // a null hour. The order by date and column matters, because the loop that builds the body
        // relies on the rows of a day being next to each other.
        bench::TConsultaBruta dias(
            bruta, tra,
            "select cast(PT.BDCODPONTO as varchar(20)), cast(PT.BDDATA as varchar(10)), PT.BDOBSERVACAO, H.BDHORA "
            "from KRHP_EMP_PONTO PT left join KRHP_EMP_PONTO_HORA H on (H.BDCODPONTO = PT.BDCODPONTO) where "
            "PT.BDCODEMP = 1 and PT.BDCODCOL = ? and PT.BDREFPONTO = 202403 order by PT.BDDATA, H.BDCOLUNA");
        // The left joins also yield days without pay items, and the last condition drops them.
        // Each row therefore has a day number and an item number, which the loop reads without
        // testing for null.
        bench::TConsultaBruta verbas(
            bruta, tra,
            "select cast(V.BDCODPONTO as varchar(20)), cast(V.BDCODVERBA as varchar(20)), cast(V.BDREFERENCIA as "
            "varchar(30)), VER.BDDESCVER, cast(R.BDTIPOREFVER as varchar(5)), cast(R.BDTIPOCODVER as varchar(5)) from "
            "KRHP_EMP_PONTO PT left join KRHP_EMP_PONTO_VERBA V on (V.BDCODPONTO = PT.BDCODPONTO) left join "
            "KRH_BASE_TVERBAS VER on (VER.BDCODVER = V.BDCODVERBA) left join KRH_BASE_TVERBAS_REF R on (R.BDCODVER = "
            "V.BDCODVERBA and R.BDREFVER = 200001) where PT.BDCODEMP = 1 and PT.BDCODCOL = ? and PT.BDREFPONTO = "
            "202403 and V.BDCODVERBA is not null");
        // The body, a blob, is the only parameter. The queue number comes from the generator and
        // returns to the program, which needs it to mark the row after sending.
        bench::TConsultaBruta ins(bruta, tra,
                                  "insert into KRH_KALVO_FILA (BDCODFILA, BDCODTIPO, BDENDPOINT, BDOPERACAO, BDJSON, "
                                  "BDSTATUS, BDTIPOENVIO, BDCHAVE, BDCODEMP, BDTENTATIVAS) values "
                                  "(gen_id(GEN_KRH_KALVO_FILA, 1), 150, 'json_apuracao.php', 0, ?, 0, '0', "
                                  "'APURACAO.PREV.1.202403', 1, 0) returning BDCODFILA");
        bench::TConsultaBruta upd(bruta, tra,
                                  "update KRH_KALVO_FILA set BDSTATUS = 2, BDTENTATIVAS = BDTENTATIVAS + 1, "
                                  "BDSTATUSHTTP = ?, BDDATAENVIO = current_timestamp where BDCODFILA = ?");
        tra->commit(&bruta.St);
        for (int col = 1; col <= meses; ++col) {
            ITransaction* t = bruta.Inicia();
            const auto ds = KalvoBusca(dias, t, {col});
            const auto vs = KalvoBusca(verbas, t, {col});
            // Items are grouped by the day's BDCODPONTO, the same text the day rows carry in their
            // first column. The totals add up each item over the whole month, and the map keeps
            // them in order of item number.
            std::map<std::string, J> porDiaVerbas;
            std::map<int, double> totais;
            for (const TLinhaTexto& v : vs) {
                const double ref = std::stod(v[2].value_or("0"));
                totais[std::stoi(*v[1])] += ref;
                J o;
                o["verbaId"] = std::stoi(*v[1]);
                o["descricao"] = v[3].value_or("");
                o["tipo"] = v[4].value_or("");
                o["tipoVerba"] = v[5] && *v[5] == "0" ? "P" : v[5] && *v[5] == "1" ? "D" : "O";
                o["tipoApuracao"] = "7";
                char q[32];
                std::snprintf(q, sizeof q, "%.2f", ref);
                o["quantidade"] = q;
                o["hora"] = "";
                // A new key starts as a null JSON value, and push_back turns it into an array, so
                // the first item of a day needs no special case.
                porDiaVerbas[*v[0]].push_back(std::move(o));
            }
            // Starting from an explicit array makes a month without items come out as [] and not
            // null. Each entry joins item and total: item 30 with 1.5 becomes "30;1.50".
            J agrupadas = J::array();
            for (const auto& [verba, ref] : totais) {
                char q[32];
                std::snprintf(q, sizeof q, "%d;%.2f", verba, ref);
                agrupadas.push_back(q);
            }
            const J tot = {{"totalColuna", J::array({"horaExtraNormal=0.00", "horaExtraNoturna=0.00",
                                                      "faltasHora=0.00", "faltasDia=0.00"})},
                           {"verbasAgrupadas", agrupadas}};
            J corpo = J::array();
            std::string diaAtual;
            for (const TLinhaTexto& d : ds) {
                // A change of day number opens a new object, and the following rows of that day
                // only add punches to it. Four punches give four rows but one object with four
                // entries in horarios. The month's totals are copied into each day.
                if (*d[0] != diaAtual) {
                    diaAtual = *d[0];
                    J o;
                    o["clienteId"] = 321;
                    o["empresaId"] = 1;
                    o["vFuncionarioContribuinteId"] = col;
                    o["data"] = *d[1];
                    o["referencia"] = "03/2024";
                    o["observacao"] = d[2] ? J(*d[2]) : J(nullptr);
                    o["oficial"] = "0";
                    auto it = porDiaVerbas.find(diaAtual);
                    // A day without pay items carries an empty string here, not an empty array.
                    o["verbas"] = it == porDiaVerbas.end() ? J("") : it->second;
                    o["horarios"] = J::array();
                    o["totais"] = tot;
                    corpo.push_back(std::move(o));
                }
                // A day without punches arrives with a null hour and keeps its empty horarios
                // array.
                if (d[3]) corpo.back()["horarios"].push_back({{"hora", *d[3]}});
            }
            const std::string json = corpo.dump();
            ISC_QUAD id;
            // createBlob fills id, and the insert stores that id in place of the text. Both must
            // happen in the same transaction, since a new blob belongs to the one that created it
            // until a row refers to it.
            IBlob* bl = bruta.Att->createBlob(&bruta.St, t, &id, 0, nullptr);
            // The length of a blob segment is a 16-bit number, so a long body cannot go in one
            // call. A body of 70,000 bytes is written as 32,000, 32,000 and 6,000.
            for (size_t p = 0; p < json.size(); p += 32000)
                bl->putSegment(&bruta.St, unsigned(std::min<size_t>(32000, json.size() - p)), json.data() + p);
            bl->close(&bruta.St);
            std::memcpy(&ins.BIn[ins.Off[0]], &id, sizeof id);
            ins.St->execute(&bruta.St, t, ins.In, ins.BIn.data(), ins.Out, ins.BOut.data());
            int64_t fila;
            std::memcpy(&fila, &ins.BOut[ins.Out->getOffset(&bruta.St, 0)], 8);
            // The queue row is committed with status 0 before the request, so no transaction stays
            // open during the network call. The update that marks it sent runs in a transaction of
            // its own.
            t->commit(&bruta.St);
            std::string resp;
            // one handle per request, as the queue's sender (the server closes every connection)
            CURL* h = curl_easy_init();
            curl_slist* cab = nullptr;
            cab = curl_slist_append(cab, "Content-Type: application/json; charset=utf-8");
            cab = curl_slist_append(cab, "X-Tipo-Arquivo: 150");
            cab = curl_slist_append(cab, "X-Tipo-Envio: 0");
            // as the queue's sender: a large body does not wait for a "100 Continue"
            cab = curl_slist_append(cab, "Expect:");
            const std::string url = cfg.URL + "/json_apuracao.php";
            curl_easy_setopt(h, CURLOPT_URL, url.c_str());
            // libcurl keeps only the pointer to the body, so json must stay alive and unchanged
            // until the transfer ends. The size is given apart, so libcurl does not have to look
            // for a terminator.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, json.data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(json.size()));
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, KalvoPontoRecebe);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &resp);
            curl_easy_perform(h);
            long status = 0;
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            // The header list is not copied by libcurl either, so it can be freed only after
            // curl_easy_perform has returned.
            curl_slist_free_all(cab);
            curl_easy_cleanup(h);
            ITransaction* tu = bruta.Inicia();
            upd.Inteiro(0, int32_t(status));
            // The queue number is 64-bit, so its eight bytes are copied straight into the second
            // parameter's place; Inteiro above receives a 32-bit status.
            std::memcpy(&upd.BIn[upd.Off[1]], &fila, 8);
            upd.St->execute(&bruta.St, tu, upd.In, upd.BIn.data(), nullptr, nullptr);
            tu->commit(&bruta.St);
        }
    }
    const double brutoSeg = std::chrono::duration<double>(Clock::now() - t0).count();
    // The server ends with this function, so the configuration that points to its address is
    // cleared first.
    SetConfigKalvoSocial({});
    // All the work is already done when this loop runs; it only hands over the upload's total as
    // the time of the single iteration. The baseline's time appears in the counters alone.
    for (auto _ : state) state.SetIterationTime(TUploadCronometrado::Segundos);
    const double upSeg = TUploadCronometrado::Segundos;
    state.counters["meses"] = meses;
    state.counters["corpos_nossos"] = double(corposNossos);
    state.counters["upload_ms"] = upSeg * 1e3;
    // GravaPonto's own share: 5 s measured around it with 2 s spent in the upload gives 3,000 ms.
    state.counters["gravaponto_ms"] = (gravaSeg - upSeg) * 1e3;
    state.counters["bruto_ms"] = brutoSeg * 1e3;
    state.counters["upload_meses_por_s"] = meses / upSeg;
    state.counters["bruto_meses_por_s"] = meses / brutoSeg;
    state.counters["comandos_upload_por_mes"] = double(TUploadCronometrado::Comandos) / meses;
    state.counters["comandos_gravaponto_por_mes"] = double(gravaComandos - TUploadCronometrado::Comandos) / meses;
    // Below 1 the upload was faster than the baseline: 2 s against 4 s gives 0.5.
    state.counters["razao"] = upSeg / brutoSeg;
}
BENCHMARK(BM_KalvoUploadApuracaoPonto)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
